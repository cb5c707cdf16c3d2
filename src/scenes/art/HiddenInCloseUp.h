#pragma once
// Keeps its object's mesh renderer off while the main camera looks through a narrow lens: the
// menu's close-up (and the level's start banner over it) would blow a play aid up across the top
// bar and the logo. The look shows as the camera zooms out to the play lens, and wherever a
// camera frames the game as play does.
#include "platform/scene/Component.h"

namespace Art {

class HiddenInCloseUp : public engine::Cloneable<HiddenInCloseUp> {
public:
    // Degrees of vertical field of view. The close-up's 30° magnifies more than twice as much as
    // play's 70°; a wider overview keeps its badges.
    static constexpr float kNarrowestShownLens = 40.0f;

    // From the first frame it shows in, and again each frame, as the camera moves on.
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace Art
