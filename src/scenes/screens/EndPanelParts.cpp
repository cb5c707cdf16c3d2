/*
 * Builds the common pieces of the end-of-level panels and registers their pop-in motions. Panel
 * has to come first, because it adds the PopInSequence that Title and GemLine look up on the panel
 * they are given. Those two return their text objects, so the caller can keep them and replace the
 * placeholder words later.
 */
#include "scenes/screens/EndPanelParts.h"

#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/ScreenMotions.h"
#include "ui/motion/UIAnimations.h"

using namespace ScreenKit;

namespace EndPanelParts {

namespace {

// The panel must already carry a PopInSequence, since the lookup is used unchecked. Elements are
// listed in call order, so Title followed by GemLine puts the title first.
void PopsIn(engine::GameObject* panel, UIAnimations* element) {
    panel->GetComponent<PopInSequence>()->elements.emplace_back(element);
}

}  // namespace

engine::GameObject* Panel(const std::string& name, engine::Transform* parent) {
    engine::GameObject* panel = FullScreen(name, parent);
    panel->AddComponent<PopInSequence>();
    panel->SetActive(false);
    return panel;
}

engine::Text* Title(engine::GameObject* panel, const std::string& word, engine::Color wordColour) {
    engine::GameObject* title = Element("Title", panel->transform(), {1000, 300}, kTop, {0, -300});
    engine::Text* level = Label(Element("TxtLevel", title->transform(), {1000, 150}, kCentre, {0, 60}), "Level 1", 130);
    Label(Element("Word", title->transform(), {1000, 100}, kCentre, {0, -80}), word, 80, wordColour);
    // The motion goes on the parent of both labels, so the level and the word move as one element.
    PopsIn(panel, AddMotion(title));
    return level;
}

engine::Text* GemLine(engine::GameObject* panel) {
    constexpr engine::Vector2 kSize{520, 140};
    engine::GameObject* line = Element("GemLine", panel->transform(), kSize, kBottom, {0, 760});
    Pill(line, Colours::kShade);
    Picture(Element("Gem", line->transform(), {120, 120}, {0, 0.5f}, {80, 0}), ScreenIcons::Get("gem"));
    engine::Text* text = Label(Element("TxtGems", line->transform(), {340, 120}, kCentre, {60, 0}), "+ 0", 80,
                               Colours::kGold);
    PopsIn(panel, AddMotion(line));
    return text;
}

}  // namespace EndPanelParts
