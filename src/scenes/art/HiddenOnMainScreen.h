#pragma once
// Keeps its object's mesh renderer off while the level waits on its main screen (and the start
// banner): the menu's close-up lens would blow a play aid up across the top bar and the logo.
// Without a level (a showcase) the look always shows.
#include "platform/scene/Component.h"

namespace Art {

class HiddenOnMainScreen : public engine::Cloneable<HiddenOnMainScreen> {
public:
    // From the first frame it shows in, and again each frame, as the level moves on.
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace Art
