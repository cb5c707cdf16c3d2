#include "bot/KeptPath.h"

#include <algorithm>

using engine::Vector3;

const std::vector<Vector3>& KeptPath::Toward(const NavGrid& grid, const Vector3& from, const Vector3& to) {
    const std::optional<NavGrid::Standing> standing = grid.StandingAt(from);
    const std::optional<int> goal = grid.GoalIndexOf(to);
    const bool kept = standing && start_ && goal == goal_ && grid.revision() == revision_ && WalkOn(grid, *standing);
    if (kept) return path_;

    path_ = grid.PathTo(from, to);
    ++searches_;
    cells_.clear();
    for (const Vector3& point : path_) cells_.push_back(*grid.IndexAt(point));
    start_ = standing;
    goal_ = goal;
    revision_ = grid.revision();
    return path_;
}

bool KeptPath::WalkOn(const NavGrid& grid, const NavGrid::Standing& standing) {
    if (standing == *start_) return true;
    const auto on = [&](int cell) { return cell == standing.cell; };
    // A runner that cuts a corner on open ground steps beside the path, not off it.
    const auto beside = [&](int cell) { return !standing.onTop && grid.OpenNeighbours(cell, standing.cell); };
    auto at = std::find_if(cells_.begin(), cells_.end(), on);
    if (at == cells_.end()) {
        if (beside(start_->cell)) return true;
        at = std::find_if(cells_.begin(), cells_.end(), beside);
        if (at == cells_.end()) return false;
    }
    // Past the start, at a waypoint's cell: the rest of the path lies ahead, and on the last cell
    // that waypoint itself.
    const auto passed = std::min(at - cells_.begin() + 1, static_cast<std::ptrdiff_t>(cells_.size()) - 1);
    path_.erase(path_.begin(), path_.begin() + passed);
    cells_.erase(cells_.begin(), cells_.begin() + passed);
    start_ = standing;
    return true;
}
