#include "bot/AutoplayBot.h"

#include "bot/BotSceneView.h"
#include "bot/NavGrid.h"
#include "bot/SteeringPolicy.h"
#include "flow/GameManager.h"
#include "platform/ads/AdOverlay.h"
#include "platform/time/Time.h"
#include "runners/PlayerController.h"

#include <algorithm>
#include <limits>

namespace {

// Frames from the press until the player has seen it (input phase, then its LateUpdate).
constexpr int kFramesToTakeHold = 2;

// The map, its chasers and hazards are read again this often: about one cell of running.
constexpr float kReadMapSeconds = 0.1f;

// The runner steers at the path point this many cells ahead: enough to smooth the grid's steps.
constexpr size_t kLookAheadCells = 2;

float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    return engine::Vector3{d.x, 0.0f, d.z}.magnitude();
}

float PathLength(const engine::Vector3& from, const std::vector<engine::Vector3>& path) {
    float length = 0.0f;
    engine::Vector3 at = from;
    for (const engine::Vector3& point : path) {
        length += GroundDistance(at, point);
        at = point;
    }
    return length;
}

}  // namespace

void AutoplayBot::Update() {
    const GameManager* manager = GameManager::Instance();
    const PlayerController* player = PlayerController::Instance;
    if (!manager || !player || !ShouldSteer(*manager, *player)) {
        finger_.Lift();
        goalObject_ = nullptr;
        readAt_ = std::numeric_limits<float>::lowest();  // read afresh; the grid keeps its moves if the map stays
        path_.Forget();
        return;
    }
    if (PressFailed(*player)) {
        finger_.Lift();
        return;
    }
    const engine::Vector3 at = player->transform()->position();
    const float now = engine::Time::time;
    if (!grid_ || now - readAt_ >= kReadMapSeconds) {
        const NavMap map = navMapReader_.Read(*manager, *player);
        if (map.playArea.empty()) {
            warn_("autoplay: map {} has no play area (no \"boundMove\" volume); the bot steers straight at its goals",
                  manager->idmap + 1);
        }
        if (grid_) {
            grid_->Refresh(map);
        } else {
            grid_.emplace(map);
        }
        readAt_ = now;
    }
    // With nothing to run to, keep clear of the edges.
    const Goal goal = ChooseGoal(*manager, at).value_or(Goal{nullptr, grid_->Centre()});
    const std::vector<engine::Vector3>& path = path_.Toward(*grid_, at, goal.position);
    // Climbs, jumps and stuns are slow but are not being stuck.
    const bool busy = player->isAction || player->leoTuong || player->endLeoTuong || player->_isJump || player->_isStun;
    const engine::Vector2 axes = JoystickAxes(ChooseHeading(*manager, *grid_, at, goal, path, busy));
    // A climbing runner lets go of the wall when the stick swings across an axis: hold it still.
    if (!player->leoTuong || !finger_.down()) heldAxes_ = axes;
    finger_.Steer(*player->joystick, heldAxes_);
}

bool AutoplayBot::ShouldSteer(const GameManager& manager, const PlayerController& player) const {
    // An ad's overlay covers the stick until it goes (a continue resumes the level under it).
    return manager.gameState == GameState::GameStart && !engine::AdOverlay::Up() && player._isLive && player.joystick &&
           player.joystick->isActiveAndEnabled();
}

bool AutoplayBot::PressFailed(const PlayerController& player) const {
    if (!finger_.down() || finger_.framesDown() < kFramesToTakeHold) return false;
    if (!player.joystick->held()) return true;
    // A press while stunned does not turn steering on; once the stun is over, press again.
    return !player._isJoystick && !player._isStun;
}

std::optional<AutoplayBot::Goal> AutoplayBot::ChooseGoal(const GameManager& manager,
                                                         const engine::Vector3& player) const {
    if (manager.isMapChase) {
        const engine::GameObject* hunted = HuntedEnemy(manager);
        if (!hunted) return std::nullopt;
        return Goal{hunted, hunted->transform()->position()};
    }
    const std::vector<GemInSight> gems = RemainingGems(manager);
    std::vector<engine::Vector3> positions(gems.size());
    std::ranges::transform(gems, positions.begin(), &GemInSight::position);
    const std::optional<size_t> nearest = NearestOnGround(player, positions);
    if (!nearest) return std::nullopt;
    return Goal{gems[*nearest].pickup, gems[*nearest].position};
}

engine::Vector3 AutoplayBot::ChooseHeading(const GameManager& manager, const NavGrid& grid,
                                           const engine::Vector3& player, const Goal& goal,
                                           const std::vector<engine::Vector3>& path, bool busy) {
    const float now = engine::Time::time;
    const engine::Vector3 aim = path.empty() ? goal.position : path[std::min(kLookAheadCells, path.size()) - 1];
    const float distance = path.empty() ? GroundDistance(player, goal.position) : PathLength(player, path);
    if (goal.object != goalObject_ || busy) {
        goalObject_ = goal.object;
        stuck_.Restart(now, distance);
    } else {
        stuck_.Observe(now, distance);
    }
    // In a "Catch" level no enemy chases, so nothing pushes the hunter off its prey.
    const engine::Vector3 heading = HeadingTo(player, aim, ChaserPositions(manager));
    const std::optional<bool> detourLeft = stuck_.DetourToLeft(now);
    return SafeHeadingNear(grid, player, detourLeft ? SidewaysOf(heading, *detourLeft) : heading);
}
