#include "bot/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

using engine::Bounds;
using engine::Vector3;

namespace {

// The eight moves between neighbouring cells; the first four are along the world axes.
constexpr int kMoves[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int kAxisMoves = 4;

// Costs are in seconds of running at the default speed of 1.
constexpr float kClimbSpeed = 0.8f;
constexpr float kTopOutSeconds = 0.5f;
constexpr float kJumpSeconds = 0.8f;  // the flight and its landing
constexpr float kSameTop = 0.05f;     // wall tops this close in height are one surface
// On a wall top when the feet are no lower than this under it; else beside or up its face.
constexpr float kOnTopTolerance = 0.1f;
// A jump's flight is checked at this spacing, and lands about here.
constexpr float kFlightSample = 0.05f;
constexpr float kLandingDistance = 0.8f;
// How far ahead a heading is checked: a little more than a frame's run plus the turn that follows,
// and how far along a wall top it climbs onto, where it cannot steer until it has topped out.
constexpr float kHeadingLookAhead = 0.3f;
constexpr float kTopLookAhead = 0.5f;
// Feet this high are up on something.
constexpr float kAboveGround = 0.1f;

bool Overlaps(const Bounds& box, float x0, float z0, float x1, float z1) {
    return box.min().x < x1 && box.max().x > x0 && box.min().z < z1 && box.max().z > z0;
}

bool ContainsOnGround(const Bounds& box, const Vector3& p) {
    return p.x >= box.min().x && p.x <= box.max().x && p.z >= box.min().z && p.z <= box.max().z;
}

Bounds ShrunkOnGround(const Bounds& box, float margin) {
    Bounds shrunk = box;
    shrunk.extents.x = std::max(0.0f, box.extents.x - margin);
    shrunk.extents.z = std::max(0.0f, box.extents.z - margin);
    return shrunk;
}

Bounds Grown(const Bounds& box, float margin) {
    Bounds grown = box;
    grown.extents += Vector3{margin, 0.0f, margin};
    return grown;
}

float ClimbCost(float height) { return std::max(height, 0.0f) / kClimbSpeed + kTopOutSeconds; }

}  // namespace

NavGrid::NavGrid(const NavMap& map) {
    if (map.playArea.empty()) return;
    float minX = std::numeric_limits<float>::max(), minZ = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxZ = maxX;
    for (const Bounds& area : map.playArea) {
        minX = std::min(minX, area.min().x);
        minZ = std::min(minZ, area.min().z);
        maxX = std::max(maxX, area.max().x);
        maxZ = std::max(maxZ, area.max().z);
        safeArea_.push_back(ShrunkOnGround(area, kEdgeMargin));
    }
    origin_ = {minX, 0.0f, minZ};
    columns_ = std::max(1, static_cast<int>(std::ceil((maxX - minX) / kCellSize)));
    rows_ = std::max(1, static_cast<int>(std::ceil((maxZ - minZ) / kCellSize)));
    cells_.resize(static_cast<size_t>(columns_ * rows_));

    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const int index = row * columns_ + column;
            Cell& cell = cells_[static_cast<size_t>(index)];
            if (!IsSafe(CenterOf(index))) continue;  // stays Outside
            const float x0 = origin_.x + column * kCellSize, z0 = origin_.z + row * kCellSize;
            const float x1 = x0 + kCellSize, z1 = z0 + kCellSize;
            const auto overlapping = [&](const Bounds& box) { return Overlaps(box, x0, z0, x1, z1); };
            cell.hazard = std::ranges::any_of(map.hazards, [&](const Bounds& hazard) {
                return Overlaps(Grown(hazard, kHazardBerth), x0, z0, x1, z1);
            });
            if (std::ranges::any_of(map.blockers, overlapping)) {
                cell.kind = Kind::Blocked;
                continue;
            }
            float top = -1.0f;
            for (const Bounds& wall : map.walls) {
                if (overlapping(wall)) top = std::max(top, wall.max().y);
            }
            if (top >= kLowestClimbable) {
                cell.kind = Kind::Wall;
                cell.top = top;
            } else if (top >= 0.0f) {
                cell.kind = Kind::Blocked;
            } else if (std::ranges::any_of(map.vaults, [&](const Bounds& z) { return ContainsOnGround(z, CenterOf(index)); })) {
                cell.kind = Kind::Vault;
            } else {
                cell.kind = Kind::Open;
            }
        }
    }
}

std::optional<NavGrid::Standing> NavGrid::StandingAt(const Vector3& feet) const {
    const std::optional<int> index = IndexAt(feet);
    if (!index) return std::nullopt;
    if (feet.y < kAboveGround) return Standing{*index, false};
    std::optional<int> top;
    float nearest = std::numeric_limits<float>::max();
    const int row = *index / columns_, column = *index % columns_;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int r = row + dr, c = column + dc;
            if (r < 0 || c < 0 || r >= rows_ || c >= columns_) continue;
            const int candidate = r * columns_ + c;
            const Cell& cell = At(candidate);
            if (cell.kind != Kind::Wall || feet.y < cell.top - kOnTopTolerance) continue;
            const float distance = (CenterOf(candidate) - Vector3{feet.x, 0.0f, feet.z}).magnitude();
            if (distance < nearest) {
                nearest = distance;
                top = candidate;
            }
        }
    }
    return top ? Standing{*top, true} : Standing{*index, false};
}

bool NavGrid::IsSafeHeading(const Vector3& from, const Vector3& heading) const {
    const std::optional<Standing> standing = StandingAt(from);
    if (!standing) return false;
    const Vector3 direction = Vector3{heading.x, 0.0f, heading.z}.normalized();
    const Vector3 start{from.x, 0.0f, from.z};
    bool onTop = standing->onTop;
    int last = standing->cell;
    float toppedAt = 0.0f;  // where the runner got onto the top it is on
    for (float along = kFlightSample; along <= kHeadingLookAhead + kTopLookAhead + 1e-4f; along += kFlightSample) {
        if (!onTop && along > kHeadingLookAhead) return true;
        // A thick top leaves time to steer before its far edge.
        if (onTop && along - toppedAt > kTopLookAhead) return true;
        const std::optional<int> index = IndexAt(start + direction * along);
        if (!index) return false;
        if (*index == last) continue;
        const Cell& cell = At(*index);
        if (onTop) {
            // Along the same top, or up onto a higher one.
            if (cell.kind == Kind::Wall && cell.top >= At(last).top - kSameTop) {
                last = *index;
                continue;
            }
            return Jump(last, direction, 0.0f).has_value();
        }
        switch (cell.kind) {
            case Kind::Outside: return false;
            case Kind::Vault: return Jump(*index, direction, 0.0f).has_value();
            case Kind::Blocked: return true;  // it stops there
            case Kind::Wall:
                // It climbs, tops out and runs on the way it faced: across a thin wall and off.
                onTop = true;
                toppedAt = along;
                break;
            case Kind::Open: break;
        }
        last = *index;
    }
    return true;
}

Vector3 NavGrid::Centre() const {
    return origin_ + Vector3{columns_ * kCellSize, 0.0f, rows_ * kCellSize} * 0.5f;
}

bool NavGrid::IsSafe(const Vector3& point) const {
    return std::ranges::any_of(safeArea_, [&](const Bounds& area) { return ContainsOnGround(area, point); });
}

std::optional<int> NavGrid::IndexAt(const Vector3& point) const {
    const int column = static_cast<int>(std::floor((point.x - origin_.x) / kCellSize));
    const int row = static_cast<int>(std::floor((point.z - origin_.z) / kCellSize));
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return std::nullopt;
    return row * columns_ + column;
}

Vector3 NavGrid::CenterOf(int index) const {
    const int row = index / columns_, column = index % columns_;
    return {origin_.x + (column + 0.5f) * kCellSize, 0.0f, origin_.z + (row + 0.5f) * kCellSize};
}

std::optional<NavGrid::Step> NavGrid::Jump(int from, const Vector3& direction, float extraCost) const {
    const Vector3 start = CenterOf(from);
    const Vector3 unit = direction.normalized();
    bool overHazard = false;
    for (float along = kFlightSample; along <= kJumpCarry + 1e-4f; along += kFlightSample) {
        const Vector3 point = start + unit * along;
        if (!IsSafe(point)) return std::nullopt;
        const std::optional<int> below = IndexAt(point);
        overHazard = overHazard || (below && At(*below).hazard);
    }
    const std::optional<int> landing = IndexAt(start + unit * kLandingDistance);
    if (!landing || At(*landing).kind == Kind::Blocked || At(*landing).kind == Kind::Outside) return std::nullopt;
    return Step{*landing, extraCost + kJumpSeconds + (overHazard ? kHazardCost : 0.0f)};
}

void NavGrid::StepsFrom(int from, bool onTheGround, std::vector<Step>& steps) const {
    steps.clear();
    const Cell& here = At(from);
    const int row = from / columns_, column = from % columns_;
    const auto kindAt = [&](int c, int r) {
        return (c < 0 || r < 0 || c >= columns_ || r >= rows_) ? Kind::Outside : At(r * columns_ + c).kind;
    };
    for (int move = 0; move < 8; ++move) {
        const int dc = kMoves[move][0], dr = kMoves[move][1];
        const int column2 = column + dc, row2 = row + dr;
        const Kind kind = kindAt(column2, row2);
        const bool diagonal = move >= kAxisMoves;
        // No cutting corners: a diagonal move needs both cells beside it to be of its own kind.
        if (diagonal && (kindAt(column + dc, row) != kind || kindAt(column, row + dr) != kind)) continue;
        const Vector3 direction{static_cast<float>(dc), 0.0f, static_cast<float>(dr)};
        const float length = direction.magnitude() * kCellSize;
        const int to = row2 * columns_ + column2;
        if (kind == Kind::Outside && onTheGround) continue;

        if (onTheGround) {
            if (kind == Kind::Open) {
                steps.push_back({to, length});
            } else if (kind == Kind::Vault) {
                if (auto jump = Jump(to, direction, length)) steps.push_back(*jump);
            } else if (kind == Kind::Wall && !diagonal && kindAt(column2 + dr, row2 + dc) == Kind::Wall &&
                       kindAt(column2 - dr, row2 - dc) == Kind::Wall) {
                // A runner squares up to a wall before it climbs, so walls are met face on, and
                // not at a corner, where the climb can end beside the top instead of on it.
                steps.push_back({to, length + ClimbCost(At(to).top)});
            }
            continue;
        }
        // On a wall top: along it, up onto a higher one, or off it in a jump.
        if (kind == Kind::Wall && std::fabs(At(to).top - here.top) <= kSameTop) {
            steps.push_back({to, length});
        } else if (kind == Kind::Wall && At(to).top > here.top) {
            if (!diagonal) steps.push_back({to, length + ClimbCost(At(to).top - here.top)});
        } else if (auto jump = Jump(from, direction, length)) {
            steps.push_back(*jump);
        }
    }
}

std::vector<Vector3> NavGrid::PathTo(const Vector3& from, const Vector3& to) const {
    const std::optional<Standing> standing = StandingAt(from);
    if (!standing) return {};
    const int start = standing->cell;
    const Vector3 goal{std::clamp(to.x, origin_.x, origin_.x + columns_ * kCellSize - 1e-3f), 0.0f,
                       std::clamp(to.z, origin_.z, origin_.z + rows_ * kCellSize - 1e-3f)};
    const int goalIndex = *IndexAt(goal);

    const size_t count = cells_.size();
    std::vector<float> cost(count, std::numeric_limits<float>::infinity());
    std::vector<int> previous(count, -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<size_t>(start)] = 0.0f;
    open.push({0.0f, start});

    int best = start;
    float bestDistance = (CenterOf(start) - goal).magnitude();
    std::vector<Step> steps;
    while (!open.empty()) {
        const auto [spent, index] = open.top();
        open.pop();
        if (spent > cost[static_cast<size_t>(index)]) continue;
        const float distance = (CenterOf(index) - goal).magnitude();
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
        if (index == goalIndex) break;
        const bool onTheGround = At(index).kind != Kind::Wall || (index == start && !standing->onTop);
        StepsFrom(index, onTheGround, steps);
        for (const Step& step : steps) {
            const float reached = spent + step.cost + (At(step.to).hazard ? kHazardCost : 0.0f);
            if (reached < cost[static_cast<size_t>(step.to)]) {
                cost[static_cast<size_t>(step.to)] = reached;
                previous[static_cast<size_t>(step.to)] = index;
                open.push({reached, step.to});
            }
        }
    }

    std::vector<Vector3> path;
    for (int index = best; index != start; index = previous[static_cast<size_t>(index)]) path.push_back(CenterOf(index));
    std::ranges::reverse(path);
    if (path.empty() || best == goalIndex) path.push_back(goal);
    return path;
}
