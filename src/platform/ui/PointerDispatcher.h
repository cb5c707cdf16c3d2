#pragma once
// Turns the primary pointer's state each frame into UI pointer events (see PointerEvents.h).
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEvents.h"

#include <functional>
#include <optional>

namespace engine {

struct PointerFrame {
    bool down = false;  // went down this frame
    bool up = false;    // went up this frame
    bool held = false;
    Vector2 position;   // UI world coordinates
};

class PointerDispatcher {
public:
    using Raycast = std::function<GameObject*(Vector2 uiPoint)>;

    void Process(const PointerFrame& frame, const Raycast& raycast);

private:
    struct Press {
        Ref<GameObject> down, up, drag, click;
        Vector2 position;
    };
    std::optional<Press> press_;
};

}  // namespace engine
