#pragma once
// One box of the key chest. Closed, it idles on a delay of its own, so the row never bobs in step.
// A tap spends a saved key and saves the prize with it (a tap that cannot be saved leaves the box
// closed and the key unspent); the lid opens at once, the burst comes
// 0.5 s later and the prize shows 0.7 s after that. A box opens once per visit.
#include "platform/scene/GameObject.h"
#include "platform/schedule/Coroutine.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ControlBestReward;

class ItemReward : public engine::Cloneable<ItemReward> {
public:
    static constexpr float kIdleDelayMin = 1.0f;
    static constexpr float kIdleDelayMax = 5.0f;
    static constexpr float kBurstAfter = 0.5f;   // from the tap
    static constexpr float kPrizeAfter = 0.7f;   // from the burst
    static constexpr engine::Vector3 kClosedAt{0, -80, -150};
    static constexpr engine::Vector3 kOpenedAt{0, -80, -450};

    bool _isOpen = false;
    bool isRewardCoin = true;  // coins, or the costume of the controller's idCostume
    int coin = 0;
    engine::Ref<engine::GameObject> rewardCoin;  // the opened coin prize
    engine::Ref<engine::GameObject> object3d;    // the opened costume prize
    engine::Ref<engine::Transform> box;
    engine::Ref<engine::GameObject> effBoxOff;   // the closed box, with its idle animator
    engine::Ref<engine::GameObject> effBoxOpen;  // the box opening
    engine::Ref<engine::GameObject> effBox;      // the burst
    engine::Ref<engine::Image> imgIcon;          // the costume's picture
    engine::Ref<engine::Text> txtCoin;
    float timedelayAnim = 0.0f;

    void OnEnable() override;

    // Coins (`isCoin`) of `amount`, or the costume whose picture is `picture` (may be empty).
    void setInfoItemReward(bool isCoin, int amount, engine::TexturePtr picture);
    void setOnclickButton(bool enabled);
    void OnItemClick();

private:
    engine::Coroutine IdleAfterDelay();
    engine::Coroutine OpenBox();
    // Spends the key and saves the prize; false when that cannot be saved (the box stays closed).
    bool SavePrize(ControlBestReward* chest);

    engine::CoroutineHandle idleDelay_;
    int coinsSaved_ = 0;  // what the tap added to the balance, shown when the box opens
};
