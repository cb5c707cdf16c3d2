#pragma once
// A component that changes how the graphic on its object is drawn (outline, shadow...). Effects
// apply in component order, each to what the previous ones produced.
#include "platform/scene/Component.h"
#include "platform/ui/UiLocalQuad.h"

#include <vector>

namespace engine {

class UiEffect : public Component {
public:
    virtual void Modify(std::vector<UiLocalQuad>& quads) const = 0;
};

}  // namespace engine
