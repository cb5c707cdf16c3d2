#pragma once
// What the win and loss panels share: the level title, the gem line and the shape of a panel.
#include "scenes/screens/UiKit.h"

namespace EndPanelParts {

inline constexpr engine::Vector2 kBigButton{760, 180};
inline constexpr engine::Vector2 kSmallButton{560, 150};
inline constexpr float kBigButtonAboveBottom = 500;
inline constexpr float kSmallButtonAboveBottom = 290;

// A full-screen panel, hidden, whose title elements pop in as it shows.
engine::GameObject* Panel(const std::string& name, engine::Transform* parent);
// "Level n" and a word under it, at the top; returns the level text.
engine::Text* Title(engine::GameObject* panel, const std::string& word, engine::Color wordColour);
// A gem icon and "+ N"; returns the text.
engine::Text* GemLine(engine::GameObject* panel);

}  // namespace EndPanelParts
