#pragma once
// The key chest: a row of closed boxes and three keys. Each tap on a box spends a key and opens
// it; every box holds coins but one, the best box, which holds a costume the player has reached
// but doesn't own (or, with none, a larger coin prize). With the keys spent it offers three more
// for a rewarded video, twice per visit, and a way back; leaving reloads the game scene.
#include "data/DataCharacter.h"
#include "data/ListIconUnlock.h"
#include "platform/ads/AdRecords.h"
#include "platform/scene/GameObject.h"
#include "platform/schedule/Coroutine.h"
#include "platform/ui/Text.h"

#include <vector>

class ItemReward;

class ControlBestReward : public engine::Cloneable<ControlBestReward> {
public:
    static constexpr int kKeysPerVisit = 3;
    static constexpr int kVideosPerVisit = 2;
    static constexpr float kKeyRowHideSeconds = 0.7f;
    // Coins for an ordinary box that finds listCoin empty (the scene holds too few amounts).
    static constexpr int kFallbackCoin = 20;

    static inline engine::Ref<ControlBestReward> Instance;  // the newest chest

    DataCharacterPtr dataCharacter;
    std::vector<engine::Ref<engine::GameObject>> itemReward;  // the boxes, each with an ItemReward
    std::vector<int> listCoin;  // amounts for the ordinary boxes, taken out as they are dealt
    int specialRewardCoin = 250;
    std::vector<ListIconUnlock> listIconUnlocks;
    int indexIconReward = 0;
    int idCostume = 0;
    std::vector<engine::Ref<engine::GameObject>> keyRewards;  // key icons, animator bool "hiden"
    engine::Ref<engine::GameObject> showKey;  // the key row
    engine::Ref<engine::GameObject> btnVideoKey, btnBack, btnClose;
    int countViewVideo = 0;
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::GameObject> obj3d;    // the costume preview, with a ChangeCostumePlayer
    engine::Ref<engine::GameObject> objCoin;  // the coin picture shown instead
    engine::Ref<engine::GameObject> effectTop, panelLoad;
    engine::Ref<engine::GameObject> TextNotification;

    void Awake() override;
    void Start() override;

    // The balance, less the coin prizes saved at a tap whose box has not shown them yet.
    void updateCoin();
    // A box that could not be saved (a full disk) stays closed with its key: the back button
    // shows, so the visit can end; the keys not spent count toward the next chest.
    void OfferWayBack();
    void CoinPrizeSaved(int amount);
    void CoinPrizeShown(int amount);
    void showUIkey(bool shown);
    void setOpenByKey();
    void showButton();
    void setOnclickItemReward(bool enabled);
    void btnViewVideoKeyClick();
    void btnCloseClick();
    void btnReturnGameplay();
    void OnCompliteVideo();
    void OnFailVideo();
    void ShowThongBao();

private:
    void CollectCostumes();
    void DealBoxes();
    void DealBestBox(ItemReward& best);
    int TakeCoinAmount();
    void ShowKeyCount();
    engine::Coroutine DressPreview();
    engine::Coroutine KeyRowAfter(bool shown);
    engine::Coroutine NoticeForASecond();
    engine::Coroutine LoadMainScene();

    engine::CoroutineHandle notification_;
    bool leaving_ = false;
    bool shortListLogged_ = false;
    int coinsNotShown_ = 0;
};
