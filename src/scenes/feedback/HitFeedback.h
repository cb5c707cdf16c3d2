#pragma once
// A blow on the player: a red flash, a short camera shake and the hit sound, whenever the
// player's hit points drop during a level run.
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "scenes/feedback/CameraShake.h"
#include "scenes/feedback/ScreenFlash.h"

class HitFeedback : public engine::Cloneable<HitFeedback> {
public:
    engine::Ref<ScreenFlash> flash;
    engine::Ref<CameraShake> shake;
    engine::Ref<engine::AudioSource> sound;

    void LateUpdate() override;

private:
    int lastHp_ = -1;  // unknown until the first frame with a player
};
