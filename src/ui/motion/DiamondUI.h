#pragma once
// A row of gem slots that light one by one as gems arrive; calls past the last slot keep
// showing the last one.
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

#include <vector>

class DiamondUI : public engine::Cloneable<DiamondUI> {
public:
    int count = 0;                                 // the next slot to light
    engine::Ref<engine::Image> imgEndIcon;          // where flying gems go
    std::vector<engine::Ref<engine::GameObject>> OnDiamond;  // the lit mark of each slot
    engine::TexturePtr spHiden;                     // not used by the code
    engine::TexturePtr spShow;                      // not used by the code

    void showDiamondUi();
};
