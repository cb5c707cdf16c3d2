#pragma once
// The menu's play control until the main screen exists: a tap anywhere while the level waits on
// the menu starts the level's start sequence, as the play button will.
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

class TapToPlay : public engine::Cloneable<TapToPlay> {
public:
    void Update() override;
    void Press();
};

// A full-screen control with its prompt, on `canvas`, under the HUD panel's siblings.
void BuildTapToPlay(engine::Canvas& canvas);
