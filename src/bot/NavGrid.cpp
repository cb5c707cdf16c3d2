// The grid itself: cells from the map's boxes, and where a runner stands on them.
#include "bot/NavGrid.h"
#include "bot/NavGridRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

using engine::Bounds;
using engine::Vector3;
using namespace NavGridRules;

namespace {

bool ContainsOnGround(const Bounds& box, const Vector3& p) {
    return p.x >= box.min().x && p.x <= box.max().x && p.z >= box.min().z && p.z <= box.max().z;
}

// A box whose side lies on a cell line, give or take the rounding of a turned map, touches the
// cells on that line without overlapping them: the grid reads a map the same at every quarter turn.
constexpr float kTouchTolerance = 1e-4f;

bool Overlaps(const Bounds& box, float x0, float z0, float x1, float z1) {
    return box.min().x < x1 - kTouchTolerance && box.max().x > x0 + kTouchTolerance &&
           box.min().z < z1 - kTouchTolerance && box.max().z > z0 + kTouchTolerance;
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

// How much a chaser at `distance` adds to a cell: steeply more as it comes near.
float ChaserPenalty(float distance) {
    const float closeness = std::max(0.0f, 1.0f - distance / NavGrid::kChaserReach);
    return NavGrid::kChaserCost * closeness * closeness;
}

bool SameBoxes(const std::vector<Bounds>& a, const std::vector<Bounds>& b) {
    return std::ranges::equal(a, b, [](const Bounds& x, const Bounds& y) {
        return x.center == y.center && x.extents == y.extents;
    });
}

}  // namespace

NavGrid::NavGrid(const NavMap& map) : hazards_(map.hazards) {
    BuildLayout(map);
    SetPenalties(map);
    BuildSteps();
}

void NavGrid::Refresh(const NavMap& map) {
    if (!SameLayout(map)) {
        const unsigned revision = revision_ + 1;
        *this = NavGrid(map);
        revision_ = revision;
        return;
    }
    if (!SameBoxes(map.hazards, hazards_)) {
        hazards_ = map.hazards;
        ++revision_;
    }
    SetPenalties(map);
}

bool NavGrid::SameLayout(const NavMap& map) const {
    return SameBoxes(map.playArea, layout_.playArea) && SameBoxes(map.walls, layout_.walls) &&
           SameBoxes(map.blockers, layout_.blockers) && SameBoxes(map.vaults, layout_.vaults);
}

void NavGrid::BuildLayout(const NavMap& map) {
    layout_ = NavMap{map.playArea, map.walls, map.blockers, map.vaults, {}, {}};
    if (map.playArea.empty()) return;
    float minX = std::numeric_limits<float>::max(), minZ = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxZ = maxX;
    for (const Bounds& area : map.playArea) {
        minX = std::min(minX, area.min().x);
        minZ = std::min(minZ, area.min().z);
        maxX = std::max(maxX, area.max().x);
        maxZ = std::max(maxZ, area.max().z);
        playArea_.push_back(area);
        safeArea_.push_back(ShrunkOnGround(area, kEdgeMargin));
    }
    origin_ = {minX, 0.0f, minZ};
    columns_ = std::max(1, static_cast<int>(std::ceil((maxX - minX) / kCellSize)));
    rows_ = std::max(1, static_cast<int>(std::ceil((maxZ - minZ) / kCellSize)));
    cells_.resize(static_cast<size_t>(columns_ * rows_));
    centres_.reserve(cells_.size());
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            centres_.push_back({origin_.x + (column + 0.5f) * kCellSize, 0.0f, origin_.z + (row + 0.5f) * kCellSize});
        }
    }

    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const int index = row * columns_ + column;
            Cell& cell = cells_[static_cast<size_t>(index)];
            if (!IsSafe(CenterOf(index))) continue;  // stays Outside
            const float x0 = origin_.x + column * kCellSize, z0 = origin_.z + row * kCellSize;
            const float x1 = x0 + kCellSize, z1 = z0 + kCellSize;
            const auto overlapping = [&](const Bounds& box) { return Overlaps(box, x0, z0, x1, z1); };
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
                continue;
            } else {
                cell.kind = Kind::Open;
            }
            cell.vault = std::ranges::any_of(map.vaults, [&](const Bounds& zone) { return ContainsOnGround(zone, CenterOf(index)); });
        }
    }
}

// Only the cells near each chaser and hazard are visited, and only the cells given a penalty last
// time are cleared: a map has thousands of cells and the penalties are read again ten times a
// second. Chasers add up in the order given, then a hazard.
void NavGrid::SetPenalties(const NavMap& map) {
    for (const int index : penalised_) cells_[static_cast<size_t>(index)].penalty = 0.0f;
    penalised_.clear();
    if (cells_.empty()) return;
    const auto penalise = [&](int index, float penalty) {
        float& cell = cells_[static_cast<size_t>(index)].penalty;
        if (cell == 0.0f) penalised_.push_back(index);
        cell += penalty;
    };
    // Each cell that might touch [x0, x1] x [z0, z1] and has a penalty at all, with its column and row.
    const auto forCellsNear = [&](float x0, float z0, float x1, float z1, const auto& visit) {
        const int c0 = std::max(0, static_cast<int>(std::floor((x0 - origin_.x) / kCellSize)) - 1);
        const int r0 = std::max(0, static_cast<int>(std::floor((z0 - origin_.z) / kCellSize)) - 1);
        const int c1 = std::min(columns_ - 1, static_cast<int>(std::floor((x1 - origin_.x) / kCellSize)) + 1);
        const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor((z1 - origin_.z) / kCellSize)) + 1);
        for (int row = r0; row <= r1; ++row) {
            for (int column = c0; column <= c1; ++column) {
                const int index = row * columns_ + column;
                if (At(index).kind != Kind::Outside) visit(index, column, row);
            }
        }
    };
    for (const Vector3& chaser : map.chasers) {
        forCellsNear(chaser.x - kChaserReach, chaser.z - kChaserReach, chaser.x + kChaserReach, chaser.z + kChaserReach,
                     [&](int index, int, int) {
                         const Vector3 at = CenterOf(index);
                         const float distance = Vector3{chaser.x - at.x, 0.0f, chaser.z - at.z}.magnitude();
                         if (distance < kChaserReach) penalise(index, ChaserPenalty(distance));
                     });
    }
    // A cell near several hazards pays for one: the chasers' cells are done, so the hazards' are
    // marked first and each marked cell paid once.
    std::vector<int> nearHazard;
    for (const Bounds& hazard : map.hazards) {
        const Bounds grown = Grown(hazard, kHazardBerth);
        forCellsNear(grown.min().x, grown.min().z, grown.max().x, grown.max().z, [&](int index, int column, int row) {
            const float x0 = origin_.x + column * kCellSize, z0 = origin_.z + row * kCellSize;
            if (Overlaps(grown, x0, z0, x0 + kCellSize, z0 + kCellSize)) nearHazard.push_back(index);
        });
    }
    // The iterator forms: clang 14 cannot read the subrange libstdc++ 12's ranges::unique returns,
    // and the browser's libc++ has neither range algorithm.
    std::sort(nearHazard.begin(), nearHazard.end());
    nearHazard.erase(std::unique(nearHazard.begin(), nearHazard.end()), nearHazard.end());
    for (const int index : nearHazard) penalise(index, kHazardCost);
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
            // The top at the height of the feet, then the nearest: a runner on a terrace's edge
            // stands on it, not on the lower step beside it.
            const float distance = std::fabs(feet.y - cell.top) * kHeightOverDistance +
                                   (CenterOf(candidate) - Vector3{feet.x, 0.0f, feet.z}).magnitude();
            if (distance < nearest) {
                nearest = distance;
                top = candidate;
            }
        }
    }
    return top ? Standing{*top, true} : Standing{*index, false};
}

Vector3 NavGrid::Centre() const {
    return origin_ + Vector3{columns_ * kCellSize, 0.0f, rows_ * kCellSize} * 0.5f;
}

bool NavGrid::IsSafe(const Vector3& point) const {
    return std::ranges::any_of(safeArea_, [&](const Bounds& area) { return ContainsOnGround(area, point); });
}

bool NavGrid::IsInPlayArea(const Vector3& point) const {
    return std::ranges::any_of(playArea_, [&](const Bounds& area) { return ContainsOnGround(area, point); });
}

Vector3 NavGrid::OnGrid(const Vector3& point) const {
    return {std::clamp(point.x, origin_.x, origin_.x + columns_ * kCellSize - 1e-3f), 0.0f,
            std::clamp(point.z, origin_.z, origin_.z + rows_ * kCellSize - 1e-3f)};
}

bool NavGrid::OpenNeighbours(int a, int b) const {
    return At(a).kind == Kind::Open && At(b).kind == Kind::Open && std::abs(a % columns_ - b % columns_) <= 1 &&
           std::abs(a / columns_ - b / columns_) <= 1;
}

std::optional<int> NavGrid::GoalIndexOf(const Vector3& to) const {
    if (cells_.empty()) return std::nullopt;
    return IndexAt(OnGrid(to));
}

std::optional<int> NavGrid::IndexAt(const Vector3& point) const {
    const int column = static_cast<int>(std::floor((point.x - origin_.x) / kCellSize));
    const int row = static_cast<int>(std::floor((point.z - origin_.z) / kCellSize));
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return std::nullopt;
    return row * columns_ + column;
}
