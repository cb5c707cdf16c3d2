#pragma once
// Keeps a flat look (a unit quad facing +y) turned square to the main camera, after the camera
// has moved for the frame.
#include "platform/scene/Component.h"

namespace Art {

class FaceCamera : public engine::Cloneable<FaceCamera> {
public:
    void LateUpdate() override;
};

}  // namespace Art
