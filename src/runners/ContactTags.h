#pragma once
// Tags of the map's trigger colliders that a runner reacts to on contact.
#include <string_view>

namespace ContactTag {
inline constexpr std::string_view Item = "item";                   // a pickup proper
inline constexpr std::string_view Slide = "slide";                 // a slide zone
inline constexpr std::string_view Jump = "jump";                   // a vault zone
inline constexpr std::string_view Boom = "item_boom_attack";       // a bomb blast
inline constexpr std::string_view Ice = "item_ice_attack";         // an ice block
inline constexpr std::string_view Mud = "item_mud_attack";         // a mud field
inline constexpr std::string_view Electric = "item_electric_attack";  // a shield's aura
}  // namespace ContactTag
