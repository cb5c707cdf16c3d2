#pragma once
// A runner's status effects, each a child of the runner's root, hidden until the runner code
// shows it. The stun effect's local position is the code's to set (over the head, or behind).
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

#include <string_view>

inline constexpr std::string_view kElectricAttackTag = "item_electric_attack";
inline constexpr std::string_view kHurtFlashState = "attacked";

namespace RunnerEffects {

engine::GameObject* BuildHeal(engine::Transform* runner);
engine::GameObject* BuildStun(engine::Transform* runner);
// The shield: a trigger zone around the body that stuns the other runners it touches.
engine::GameObject* BuildElectricAura(engine::Transform* runner);
engine::GameObject* BuildRunSmoke(engine::Transform* runner);
// A puff at the feet; it hides itself after the puff so the next landing can show it again.
engine::GameObject* BuildLandingSmoke(engine::Transform* runner);
// A red pulse around the body, played as state "attacked".
engine::Animator* BuildHurtFlash(engine::Transform* runner);

}  // namespace RunnerEffects
