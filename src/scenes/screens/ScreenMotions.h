#pragma once
// Scene-side motion of the screens: a burst of rays that plays each time its object shows, a
// message that rises as it shows, and the close-up camera view behind the end-of-level screens.
#include "platform/animation/AnimatorController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"

#include "platform/schedule/Coroutine.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class UiBurst : public engine::Cloneable<UiBurst> {
public:
    float seconds = 0.5f;
    void OnEnable() override;
};

class MessageRise : public engine::Cloneable<MessageRise> {
public:
    float rise = 160.0f;  // reference units over the message's display time
    float seconds = 1.2f;
    void OnEnable() override;

private:
    std::optional<engine::Vector3> restAt_;
};

// While shown, the game camera frames the player in close-up (the end pose shows between the
// panels); hiding it gives the rig its framing back.
class WinOverView : public engine::Cloneable<WinOverView> {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Framing {
        float fieldOfView;
        engine::Vector3 followOffset;
        engine::Vector3 trackedObjectOffset;
    };
    std::optional<Framing> saved_;
};

// A counter's "starFever" pop: the bone named `bone` under the animator's object grows and
// settles, then the state returns to its rest.
engine::ControllerPtr StarFeverController(const std::string& bone);

class UIAnimations;

// Pops its elements in one after another each time its object shows.
class PopInSequence : public engine::Cloneable<PopInSequence> {
public:
    std::vector<engine::Ref<UIAnimations>> elements;
    float interval = 0.12f;
    void OnEnable() override;

private:
    engine::Coroutine PopAll();
};

// Starts the pulse of the UIAnimations on its object each time the object shows.
class PulseOnEnable : public engine::Cloneable<PulseOnEnable> {
public:
    void OnEnable() override;
};

// Greys its button's pictures out while the button is disabled (an offer already taken).
class DimWhenDisabled : public engine::Cloneable<DimWhenDisabled> {
public:
    float dimmedAlpha = 0.4f;
    void LateUpdate() override;

private:
    std::optional<bool> shownEnabled_;
    std::vector<std::pair<engine::Ref<engine::Graphic>, float>> graphics_;  // with their own alpha
};
