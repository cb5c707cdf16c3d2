#pragma once
// One costume tile of the shop. It keeps its look in step with the saved state through the
// dispatcher: CheckChooseCostume refreshes the selected look, CheckUnlockCostume the locked look.
// An owned costume's tile selects it; a locked one's asks for a rewarded video that unlocks it.
#include "platform/ads/AdRecords.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ItemShop : public engine::Cloneable<ItemShop> {
public:
    int idItem = 0;
    int levelUnlock = 0;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Image> imgIconLock;
    engine::Ref<engine::Image> imgIcon1;  // normal face
    engine::Ref<engine::Image> imgIcon2;  // chosen face
    engine::Ref<engine::GameObject> objIconLock;     // cover until the level is reached or owned
    engine::Ref<engine::GameObject> objIconDefault;  // has the tile's button
    engine::Ref<engine::GameObject> objIconChoose;
    engine::Ref<engine::GameObject> bgSelected;
    engine::Ref<engine::GameObject> objButtonVideo;
    engine::Ref<engine::GameObject> vCheck;

    void Start() override;
    void OnDestroy() override;

    void SetInfoItem(int id, int unlockLevel, engine::TexturePtr lockedPicture, engine::TexturePtr picture);
    void CheckUnlock();
    void CheckChoose();
    void ButtonSelect();
    void ButtonVideo();
    void UnlockThisCostume();
    void OncompleteRewardVideo(const engine::AdPlacement& placement);
    void OnFailRewardVideo(const engine::AdError& error);

private:
    bool listening_ = false;
};
