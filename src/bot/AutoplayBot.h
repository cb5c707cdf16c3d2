#pragma once
// The autoplay bot's hands: while a level runs it steers the player with the on-screen joystick,
// through Input like a finger. In the gem mission it runs to the nearest remaining gem, in a
// "Catch" level at the hunted enemy, along a path over the map (NavGrid, kept while it holds:
// KeptPath) that keeps clear of chasers and hazards; it bends away from chasers that come close, never steers into a jump that
// would carry it out of the play area, and detours sideways for a moment when it stops closing in
// on its goal. It reads the scene and never writes game state.
#include "bot/BotSceneView.h"
#include "bot/JoystickFinger.h"
#include "bot/KeptPath.h"
#include "bot/NavGrid.h"
#include "bot/StuckWatch.h"
#include "platform/animation/WarnOnce.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

class GameManager;
class PlayerController;

class AutoplayBot final : public engine::Cloneable<AutoplayBot> {
public:
    void Update() override;

private:
    struct Goal {
        const engine::GameObject* object;
        engine::Vector3 position;
    };

    // The finger is up while this returns false.
    bool ShouldSteer(const GameManager& manager, const PlayerController& player) const;
    // True when the press did not take (a press during a stun, a missed area): lift and retry.
    bool PressFailed(const PlayerController& player) const;
    std::optional<Goal> ChooseGoal(const GameManager& manager, const engine::Vector3& player) const;
    engine::Vector3 ChooseHeading(const GameManager& manager, const NavGrid& grid, const engine::Vector3& player,
                                  const Goal& goal, const std::vector<engine::Vector3>& path, bool busy);

    // The map as it was last read, and the path to the goal.
    NavMapReader navMapReader_;
    std::optional<NavGrid> grid_;
    float readAt_ = 0.0f;
    KeptPath path_;

    JoystickFinger finger_;
    StuckWatch stuck_;
    const engine::GameObject* goalObject_ = nullptr;
    engine::Vector2 heldAxes_;  // the stick as the finger holds it
    engine::WarnOnce warn_;
};
