// Finding the way: the moves a runner can make from a cell, and the cheapest path over them.
#include "bot/NavGrid.h"
#include "bot/NavGridRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <functional>

using engine::Vector3;
using namespace NavGridRules;

namespace {

// The eight moves between neighbouring cells; the first four are along the world axes.
constexpr int kMoves[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int kAxisMoves = 4;

float ClimbCost(float height) { return std::max(height, 0.0f) / kClimbSpeed + kTopOutSeconds; }

// The search's estimate of the cost still to go must never be more than the cheapest way there:
// it is the distance at the fewest seconds per metre that any of the map's moves costs, a hair
// less so that rounding cannot push it over.
constexpr float kEstimateMargin = 0.999f;

}  // namespace

void NavGrid::BuildSteps() {
    const size_t count = cells_.size();
    stepIndex_.ground.assign(count + 1, 0);
    stepIndex_.top.assign(count + 1, 0);
    for (size_t index = 0; index < count; ++index) {
        stepIndex_.ground[index] = static_cast<int>(steps_.size());
        AddStepsFrom(static_cast<int>(index), true);  // a runner may start anywhere
    }
    stepIndex_.ground[count] = static_cast<int>(steps_.size());
    for (size_t index = 0; index < count; ++index) {
        stepIndex_.top[index] = static_cast<int>(steps_.size());
        if (cells_[index].kind == Kind::Wall) AddStepsFrom(static_cast<int>(index), false);
    }
    stepIndex_.top[count] = static_cast<int>(steps_.size());

    // Ground steps are a cell for its length, tops cost more and climbs more still; only a high
    // jump, flying far for its time, comes to less than a second per metre.
    float fewest = std::numeric_limits<float>::max();
    const auto fewestFrom = [&](const std::vector<int>& first, size_t index) {
        for (int s = first[index]; s < first[index + 1]; ++s) {
            const Step& step = steps_[static_cast<size_t>(s)];
            const float metres = (CenterOf(step.to) - CenterOf(static_cast<int>(index))).magnitude();
            if (metres > 0.0f) fewest = std::min(fewest, step.cost / metres);
        }
    };
    for (size_t index = 0; index < count; ++index) {
        fewestFrom(stepIndex_.ground, index);
        fewestFrom(stepIndex_.top, index);
    }
    fewestSecondsPerMetre_ = fewest == std::numeric_limits<float>::max() ? 0.0f : fewest * kEstimateMargin;
}

float NavGrid::CostOf(const Step& step) const {
    float flownOver = 0.0f;  // the worst penalty under a jump's flight
    for (int i = step.flightBegin; i < step.flightEnd; ++i) {
        flownOver = std::max(flownOver, At(flights_[static_cast<size_t>(i)]).penalty);
    }
    return step.cost + flownOver;
}

void NavGrid::AddStepsFrom(int from, bool onTheGround) {
    std::vector<Step>& steps = steps_;
    const Cell& here = At(from);
    const int row = from / columns_, column = from % columns_;
    const auto kindAt = [&](int c, int r) {
        return (c < 0 || r < 0 || c >= columns_ || r >= rows_) ? Kind::Outside : At(r * columns_ + c).kind;
    };
    // The top of a wall cell; other cells have none.
    const auto topAt = [&](int c, int r) { return kindAt(c, r) == Kind::Wall ? At(r * columns_ + c).top : -1.0f; };
    for (int move = 0; move < 8; ++move) {
        const int dc = kMoves[move][0], dr = kMoves[move][1];
        const int column2 = column + dc, row2 = row + dr;
        const Kind kind = kindAt(column2, row2);
        const bool diagonal = move >= kAxisMoves;
        // No cutting corners: a diagonal move needs both cells beside it to be of its own kind.
        if (diagonal && (kindAt(column + dc, row) != kind || kindAt(column, row + dr) != kind)) continue;
        const Vector3 direction = Vector3{static_cast<float>(dc), 0.0f, static_cast<float>(dr)}.normalized();
        const float length = (diagonal ? std::sqrt(2.0f) : 1.0f) * kCellSize;
        const int to = row2 * columns_ + column2;
        if (kind == Kind::Outside && onTheGround) continue;
        // A jump from `launch`: a vault as the runner runs into a "jump" zone, on the ground or a
        // top, or the jump down as it runs off a top's edge.
        const auto jumpFrom = [&](int launch) {
            const int flightBegin = static_cast<int>(flights_.size());
            const std::optional<int> landing = JumpLanding(launch, direction, &flights_);
            if (landing && LandingIsSafe(launch, direction, kChainedJumps)) {
                steps.push_back({*landing, length + kJumpSeconds, flightBegin, static_cast<int>(flights_.size())});
            } else {
                flights_.resize(static_cast<size_t>(flightBegin));
            }
        };

        if (onTheGround) {
            if (kind == Kind::Open && At(to).vault) {
                jumpFrom(to);
            } else if (kind == Kind::Open) {
                steps.push_back({to, length});
            } else if (kind == Kind::Wall && !diagonal && kindAt(column2 + dr, row2 + dc) == Kind::Wall &&
                       kindAt(column2 - dr, row2 - dc) == Kind::Wall &&
                       TopRunIsSafe(to, direction, kChainedJumps, kTopOutCarry)) {
                // A runner squares up to a wall before it climbs, so walls are met face on, and
                // not at a corner, where the climb can end beside the top instead of on it; and
                // only where running on over its top cannot end in a jump out of the play area.
                steps.push_back({to, length + ClimbCost(At(to).top)});
            }
            continue;
        }
        // On a wall top: along it, up onto a higher one, or off it in a jump. Tops are narrow and a
        // runner falls off them easily, so running along one costs more than on the ground.
        const auto sameTop = [&](int c, int r) { return std::fabs(topAt(c, r) - here.top) <= kSameTop; };
        if (kind == Kind::Wall && sameTop(column2, row2) &&
            (!diagonal || (sameTop(column + dc, row) && sameTop(column, row + dr)))) {
            if (At(to).vault) {
                jumpFrom(to);
            } else {
                steps.push_back({to, length * kTopRunFactor});
            }
        } else if (kind == Kind::Wall && At(to).top > here.top) {
            if (!diagonal) steps.push_back({to, length + ClimbCost(At(to).top - here.top)});
        } else {
            jumpFrom(from);
        }
    }
}

std::vector<Vector3> NavGrid::PathTo(const Vector3& from, const Vector3& to) const {
    const std::optional<Standing> standing = StandingAt(from);
    if (!standing) return {};
    const int start = standing->cell;
    const Vector3 goal = OnGrid(to);
    const int goalIndex = *IndexAt(goal);
    const int best = SearchToward(*standing, goal);

    std::vector<Vector3> path;
    for (int index = best; index != start; index = search_.nodes[static_cast<size_t>(index)].previous) {
        path.push_back(CenterOf(index));
    }
    std::ranges::reverse(path);
    if (path.empty() || best == goalIndex) path.push_back(goal);
    return path;
}

bool NavGrid::Reaches(const Vector3& from, const Vector3& to) const {
    const std::optional<Standing> standing = StandingAt(from);
    const Vector3 goal{to.x, 0.0f, to.z};
    const std::optional<int> goalIndex = IndexAt(goal);
    return standing && goalIndex && SearchToward(*standing, goal) == *goalIndex;
}

int NavGrid::SearchToward(const Standing& standing, const Vector3& goal) const {
    const int start = standing.cell;
    const int goalIndex = *IndexAt(goal);

    // A fresh search: every cell's cost is unknown until its stamp says otherwise.
    Search& search = search_;
    const size_t count = cells_.size();
    if (search.nodes.size() != count || ++search.current == 0) {
        search.nodes.assign(count, SearchNode{});
        search.current = 1;
    }
    const unsigned current = search.current;
    const Vector3 goalCentre = CenterOf(goalIndex);
    const auto costOf = [&](int index) {
        const SearchNode& node = search.nodes[static_cast<size_t>(index)];
        return node.stamp == current ? node.cost : std::numeric_limits<float>::infinity();
    };
    // Reached at `spent` by way of `previous`; the estimate is worked out once per search.
    const auto reach = [&](int index, float spent, int previous) {
        SearchNode& node = search.nodes[static_cast<size_t>(index)];
        if (node.stamp != current) {
            node.stamp = current;
            node.estimate = (CenterOf(index) - goalCentre).magnitude() * fewestSecondsPerMetre_;
        }
        node.cost = spent;
        node.previous = previous;
        search.open.push_back({spent + node.estimate, index});
        std::push_heap(search.open.begin(), search.open.end(), std::greater<>{});
    };
    search.open.clear();
    reach(start, 0.0f, -1);

    int best = start;
    float bestDistance = (CenterOf(start) - goal).magnitude();
    while (!search.open.empty()) {
        std::pop_heap(search.open.begin(), search.open.end(), std::greater<>{});
        const auto [ranked, index] = search.open.back();
        search.open.pop_back();
        const SearchNode& node = search.nodes[static_cast<size_t>(index)];
        const float spent = node.cost;
        if (ranked > spent + node.estimate) continue;  // reached more cheaply since
        // A goal on the line between two cells is as near the one beside it: reaching its own
        // cell is what ends the search.
        if (index == goalIndex) return index;
        const float distance = (CenterOf(index) - goal).magnitude();
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
        const bool onTheGround = At(index).kind != Kind::Wall || (index == start && !standing.onTop);
        const std::vector<int>& first = onTheGround ? stepIndex_.ground : stepIndex_.top;
        for (int s = first[static_cast<size_t>(index)]; s < first[static_cast<size_t>(index) + 1]; ++s) {
            const Step& step = steps_[static_cast<size_t>(s)];
            // Most steps fly over nothing, and cost what they were built with.
            const float stepCost = step.flightBegin == step.flightEnd ? step.cost : CostOf(step);
            const float reached = spent + stepCost + At(step.to).penalty;
            if (reached < costOf(step.to)) reach(step.to, reached, index);
        }
    }

    return best;
}
