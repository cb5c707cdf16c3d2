#pragma once
// Implemented by components that answer animation events: an event at a clip's time calls every
// receiver on the animator's object with the event's method name.
//
//   class Footsteps : public Cloneable<Footsteps>, public AnimationEventReceiver {
//       bool OnAnimationEvent(std::string_view name) override {
//           if (name != "Step") return false;
//           ...
//           return true;
//       }
//   };
#include <string_view>

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Returns whether the name meant something to this receiver.
    virtual bool OnAnimationEvent(std::string_view name) = 0;
};

}  // namespace engine
