#pragma once
// A grid over a map's play area on which the bot finds its way: on the ground, up walls, along
// their tops and down again. The runner cannot stop a jump once it has started, so a jump (off a
// wall top, or a vault) is only planned where all of its flight stays well inside the play area:
// a player that leaves the play area is locked where it stands.
//
// The moves between cells follow from the layout alone (walls, blockers, vaults, the play area)
// and are worked out once per layout; chasers and hazards only add costs, which Refresh reads
// again without rebuilding the moves. PathTo is an A* search over those moves.
#include "bot/NavMap.h"
#include "platform/math/Vector.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class NavGrid {
public:
    static constexpr float kCellSize = 0.1f;
    // Kept between the body's centre and the edge of the play area.
    static constexpr float kEdgeMargin = 0.12f;
    // Walls lower than the wall-contact probe are not climbed; they stop a runner.
    static constexpr float kLowestClimbable = 0.18f;
    // How far a jump carries at most (a vault, the jump down off a wall top), and one from a top
    // at least kHighJumpFrom high, which ends in a landing roll.
    static constexpr float kJumpCarry = 0.9f;
    static constexpr float kHighJumpCarry = 1.4f;
    static constexpr float kHighJumpFrom = 0.5f;
    // Seconds a path would rather run than pass right by a chaser, and how near counts.
    static constexpr float kChaserCost = 8.0f;
    static constexpr float kChaserReach = 1.0f;
    // Seconds a path would rather run than cross a hazard, and the berth it gives one.
    static constexpr float kHazardCost = 6.0f;
    static constexpr float kHazardBerth = 0.12f;

    explicit NavGrid(const NavMap& map);

    // Takes the map's chasers and hazards as they are now; the moves are rebuilt only when its
    // layout differs from the one the grid was built on.
    void Refresh(const NavMap& map);
    // Counts the changes of the layout and of the hazards: a path found before one may no longer be
    // the way. Chasers move all the time and do not count.
    unsigned revision() const { return revision_; }

    // Waypoints on the ground plane from `from` (its height tells a wall top from the ground
    // beside it) toward `to`: the last one is `to`'s cell, or the reachable cell nearest to it.
    // Empty when `from` is not over the grid.
    std::vector<engine::Vector3> PathTo(const engine::Vector3& from, const engine::Vector3& to) const;
    // Whether PathTo from `from` gets all the way to `to`'s cell (`to` over the grid).
    bool Reaches(const engine::Vector3& from, const engine::Vector3& to) const;

    // Whether running from `from` along `heading` for the next stretch is safe: it does not leave
    // the play area, and a jump it leads into (off a wall top, also one it is about to climb, or
    // a vault) lands well inside.
    bool IsSafeHeading(const engine::Vector3& from, const engine::Vector3& heading) const;

    // Where a runner with its feet at `feet` stands: its cell, or the wall-top cell under it
    // when it is up on a wall (its centre may hang just past the wall's edge).
    struct Standing {
        int cell;
        bool onTop;
        bool operator==(const Standing&) const = default;
    };
    std::optional<Standing> StandingAt(const engine::Vector3& feet) const;
    // The cell under a point, if it is over the grid.
    std::optional<int> IndexAt(const engine::Vector3& point) const;
    // Whether cells `a` and `b` are open ground and touch, at a side or a corner.
    bool OpenNeighbours(int a, int b) const;
    // The cell PathTo aims for on its way to `to`; none on a grid without cells.
    std::optional<int> GoalIndexOf(const engine::Vector3& to) const;

    // The middle of the play area (the origin when the map has none).
    engine::Vector3 Centre() const;
    // Whether a point is inside the play area with the margin kept.
    bool IsSafe(const engine::Vector3& point) const;
    // Whether a point is inside the play area at all: a jump's flight must stay there.
    bool IsInPlayArea(const engine::Vector3& point) const;

private:
    enum class Kind : std::uint8_t { Open, Wall, Blocked, Outside };
    struct Cell {
        Kind kind = Kind::Outside;
        float top = 0.0f;    // wall tops
        bool vault = false;  // in a "jump" zone: running in launches a vault, on the ground or a top
        float penalty = 0.0f;  // seconds added for entering: hazards, chasers
    };
    // A move to cell `to` for `cost` seconds, plus for a jump the worst penalty of the cells it
    // flies over: flights_[flightBegin, flightEnd).
    struct Step {
        int to;
        float cost;
        int flightBegin = 0;
        int flightEnd = 0;
    };
    // The first step from each cell, on the ground and up on a wall top; one extra at the end.
    struct StepIndex {
        std::vector<int> ground;
        std::vector<int> top;
    };
    // PathTo's working state, kept between searches so that a search allocates nothing: a cell's
    // cost, way in and estimate hold only while its stamp is the current search's. A cell's
    // entries lie together, as the search reads them together.
    struct SearchNode {
        unsigned stamp = 0;
        float cost;
        float estimate;
        int previous;
    };
    struct Search {
        std::vector<SearchNode> nodes;                // by cell
        std::vector<std::pair<float, int>> open;  // a heap: the cost so far plus the estimate, and the cell
        unsigned current = 0;
    };

    // The A* search from `standing` toward `goal` (a point over the grid, on the ground): the
    // reached cell nearest to it, with the way back in search_.
    int SearchToward(const Standing& standing, const engine::Vector3& goal) const;
    // The nearest point over the grid, on the ground.
    engine::Vector3 OnGrid(const engine::Vector3& point) const;
    engine::Vector3 CenterOf(int index) const { return centres_[static_cast<size_t>(index)]; }
    void BuildLayout(const NavMap& map);
    void SetPenalties(const NavMap& map);
    bool SameLayout(const NavMap& map) const;
    // Every cell's moves into steps_, once per layout.
    void BuildSteps();
    // Moves from `from`, which counts as on the ground when `onTheGround`, appended to steps_.
    void AddStepsFrom(int from, bool onTheGround);
    // Where a jump from cell `from` along `direction` lands; the cells under its flight are added
    // to `flownOver` when given.
    std::optional<int> JumpLanding(int from, const engine::Vector3& direction, std::vector<int>* flownOver) const;
    // A step's cost with the penalties of now.
    float CostOf(const Step& step) const;
    // Whether a runner that goes on along `direction` comes to no harm, following up to
    // `jumpsLeft` jumps: running on the ground from `at` (in `cell`), running on over the top of
    // wall cell `cell` for `lookAhead`, or jumping from `from`.
    bool GroundRunIsSafe(const engine::Vector3& at, int cell, const engine::Vector3& direction, int jumpsLeft) const;
    bool TopRunIsSafe(int cell, const engine::Vector3& direction, int jumpsLeft, float lookAhead) const;
    bool LandingIsSafe(int from, const engine::Vector3& direction, int jumpsLeft) const;
    // The way a runner faces once it has squared up to the wall cell `wall`, coming from `from`.
    engine::Vector3 SquaredUp(int from, int wall) const;
    const Cell& At(int index) const { return cells_[static_cast<size_t>(index)]; }

    engine::Vector3 origin_;  // the corner of cell 0 (lowest x and z)
    int columns_ = 0;         // along x
    int rows_ = 0;            // along z
    std::vector<Cell> cells_;
    std::vector<engine::Vector3> centres_;  // CenterOf of every cell
    std::vector<int> penalised_;            // the cells SetPenalties gave a penalty
    std::vector<engine::Bounds> playArea_;
    std::vector<engine::Bounds> safeArea_;
    NavMap layout_;  // what the cells and moves were built from; no chasers or hazards
    std::vector<engine::Bounds> hazards_;  // as the last Refresh found them
    unsigned revision_ = 0;
    std::vector<Step> steps_;
    std::vector<int> flights_;
    StepIndex stepIndex_;
    float fewestSecondsPerMetre_ = 0.0f;  // the least any step costs for its distance
    mutable Search search_;
};
