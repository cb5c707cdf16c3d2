#pragma once
// The saved chest keys as a row of key pictures, lit for each key won: key i is lit while i is
// below the saved keyReward. Placed outside the chest (on the win screen), read as it first shows.
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

#include <vector>

class ShowKeyGamePlay : public engine::Cloneable<ShowKeyGamePlay> {
public:
    std::vector<engine::Ref<engine::Image>> keyRewards;
    engine::TexturePtr spKeyOn;
    engine::TexturePtr spKeyOff;

    void Start() override;
};
