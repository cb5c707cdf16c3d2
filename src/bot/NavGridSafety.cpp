// What a runner that goes on along a heading is in for: climbs it cannot stop, top-outs that carry
// it on, and jumps whose flight must stay in the play area.
#include "bot/NavGrid.h"
#include "bot/NavGridRules.h"

#include <algorithm>

using engine::Vector3;
using namespace NavGridRules;

bool NavGrid::IsSafeHeading(const Vector3& from, const Vector3& heading) const {
    const std::optional<Standing> standing = StandingAt(from);
    if (!standing) return false;
    const Vector3 direction = Vector3{heading.x, 0.0f, heading.z}.normalized();
    // Up on a top the runner steers; one that is still to climb it is carried on by the top-out.
    if (standing->onTop) return TopRunIsSafe(standing->cell, direction, kChainedJumps, kHeadingLookAhead);
    return GroundRunIsSafe({from.x, 0.0f, from.z}, standing->cell, direction, kChainedJumps);
}

bool NavGrid::GroundRunIsSafe(const Vector3& at, int cell, const Vector3& direction, int jumpsLeft) const {
    int last = cell;
    for (float along = kFlightSample; along <= kHeadingLookAhead + 1e-4f; along += kFlightSample) {
        const std::optional<int> index = IndexAt(at + direction * along);
        if (!index) return false;
        if (*index == last) continue;
        switch (At(*index).kind) {
            case Kind::Outside: return false;
            case Kind::Blocked: return true;  // it stops there
            case Kind::Wall:
                // A runner squares up to a wall, climbs it, tops out and runs on the way it faces.
                return TopRunIsSafe(*index, SquaredUp(last, *index), jumpsLeft, kTopOutCarry);
            case Kind::Open:
                if (At(*index).vault) return jumpsLeft > 0 && LandingIsSafe(*index, direction, jumpsLeft - 1);
                break;
        }
        last = *index;
    }
    return true;
}

bool NavGrid::TopRunIsSafe(int cell, const Vector3& direction, int jumpsLeft, float lookAhead) const {
    const Vector3 at = CenterOf(cell);
    int last = cell;
    // Beyond the look-ahead there is time to steer; a top that ends within it is run off.
    for (float along = kFlightSample; along <= lookAhead + 1e-4f; along += kFlightSample) {
        const std::optional<int> index = IndexAt(at + direction * along);
        if (!index) return false;
        if (*index == last) continue;
        // Along the same top, unless a vault launches it from there, or up a higher one, which is
        // a climb like any other.
        const Cell& next = At(*index);
        if (next.kind == Kind::Wall && next.top > At(last).top + kSameTop) {
            return TopRunIsSafe(*index, SquaredUp(last, *index), jumpsLeft, kTopOutCarry);
        }
        if (next.kind == Kind::Wall && next.top >= At(last).top - kSameTop) {
            if (next.vault) return jumpsLeft > 0 && LandingIsSafe(*index, direction, jumpsLeft - 1);
            last = *index;
            continue;
        }
        return jumpsLeft > 0 && LandingIsSafe(last, direction, jumpsLeft - 1);
    }
    return true;
}

bool NavGrid::LandingIsSafe(int from, const Vector3& direction, int jumpsLeft) const {
    const std::optional<int> landing = JumpLanding(from, direction, nullptr);
    if (!landing) return false;
    // Landing against a wall climbs it; landing on the ground runs on.
    if (At(*landing).kind == Kind::Wall) return TopRunIsSafe(*landing, direction, jumpsLeft, kTopOutCarry);
    return GroundRunIsSafe(CenterOf(*landing), *landing, direction, jumpsLeft);
}

Vector3 NavGrid::SquaredUp(int from, int wall) const {
    int dc = wall % columns_ - from % columns_;
    int dr = wall / columns_ - from / columns_;
    // Met at a corner: the face it meets is the one across the x step if that cell is wall.
    if (dc != 0 && dr != 0) {
        if (At(from + dc).kind == Kind::Wall) {
            dr = 0;
        } else {
            dc = 0;
        }
    }
    return Vector3{static_cast<float>(dc), 0.0f, static_cast<float>(dr)}.normalized();
}

std::optional<int> NavGrid::JumpLanding(int from, const Vector3& direction, std::vector<int>* flownOver) const {
    const Vector3 start = CenterOf(from);
    const Vector3 unit = direction.normalized();
    const bool high = At(from).kind == Kind::Wall && At(from).top >= kHighJumpFrom - kSameTop;
    const float carry = high ? kHighJumpCarry : kJumpCarry;
    for (float along = kFlightSample; along <= carry + 1e-4f; along += kFlightSample) {
        const Vector3 point = start + unit * along;
        if (!IsInPlayArea(point)) return std::nullopt;
        const std::optional<int> below = IndexAt(point);
        if (flownOver && below && (flownOver->empty() || flownOver->back() != *below)) flownOver->push_back(*below);
    }
    const std::optional<int> landing = IndexAt(start + unit * (carry - kLandingShortfall));
    if (!landing || At(*landing).kind == Kind::Blocked) return std::nullopt;
    return landing;
}
