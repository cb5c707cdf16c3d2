#pragma once
// The bot's path, kept between searches: a search costs about a quarter of a headless frame, and a
// path stays the way for as long as what it was found for holds. It is searched for again only
// when the goal's cell changes, the runner is no longer on it (pushed off, a detour, a fall from
// a top) or the grid's layout or hazards changed; otherwise it is walked on to where the runner is.
#include "bot/NavGrid.h"
#include "platform/math/Vector.h"

#include <optional>
#include <vector>

class KeptPath {
public:
    // Waypoints from a runner with its feet at `from` toward `to`, as NavGrid::PathTo gives them.
    const std::vector<engine::Vector3>& Toward(const NavGrid& grid, const engine::Vector3& from,
                                               const engine::Vector3& to);
    // The next Toward searches afresh.
    void Forget() { start_.reset(); }

    // How many searches Toward has made.
    int searches() const { return searches_; }

private:
    // Whether the runner standing at `standing` is still on the kept path; if so the waypoints it
    // has passed are dropped.
    bool WalkOn(const NavGrid& grid, const NavGrid::Standing& standing);

    std::vector<engine::Vector3> path_;
    std::vector<int> cells_;  // the cell of each waypoint
    std::optional<NavGrid::Standing> start_;  // where the search started; none when forgotten
    std::optional<int> goal_;
    unsigned revision_ = 0;
    int searches_ = 0;
};
