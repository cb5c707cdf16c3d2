#pragma once
// Base of everything the UI draws (images, texts). A graphic fills its element's rectangle; when it
// is a raycast target, pointer events that land on it go to its object (and up its parents).
#include "platform/scene/Component.h"
#include "platform/ui/UiLocalQuad.h"
#include "platform/ui/UiRect.h"

#include <vector>

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void Awake() override;

    // Appends this graphic's quads for its element's local rectangle, before effects.
    virtual void Populate(const UiRect& rect, std::vector<UiLocalQuad>& out) const = 0;
};

}  // namespace engine
