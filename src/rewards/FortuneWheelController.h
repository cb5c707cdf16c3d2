#pragma once
// The fortune wheel: six slots at fixed angles, a free spin whenever UIController's wait has run
// out and a spin per rewarded video in between. A spin turns the wheel in four slowing stages
// (4.5 s) and grants the slot's prize as it stops. The 100-entry prize table is built from the
// wheel table once per app run.
#include "data/DataCharacter.h"
#include "data/DataFortuneWheel.h"
#include "data/SpinRewardTypes.h"
#include "platform/ads/AdRecords.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/schedule/Coroutine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/motion/BehaviorController.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

class UIAnimations;

// It sits on the wheel picture, which its rotation tweens turn.
class FortuneWheelController : public engine::Cloneable<FortuneWheelController, BehaviorController> {
public:
    static constexpr int kPrizeSlots = 100;
    static constexpr int kFirstWait = 300;
    static constexpr int kEmptySlotAngle = 0;  // where a RewardType that names no prize stops
    using PrizeTable = std::array<int, kPrizeSlots>;
    // Built before the first wheel's first frame; kept for the app run.
    static inline std::optional<PrizeTable> ArrPrizes;

    // Stopping angle (degrees of z) of a SpinRewardTypes value; 0 for a value that names no slot.
    static int SlotAngle(int rewardType);
    static PrizeTable BuildPrizeTable(const std::vector<DataFortuneWheel>& rows);

    bool spinning = false;
    int currentRng = 0;
    bool isSpinAgain = false;
    int idUpgrate = 0;  // 0 hit points, 1 damage, 2 booster
    std::array<engine::Ref<engine::Text>, 3> diamondRewardTxt;
    engine::Ref<engine::Text> txtBestDiamondSpin;
    engine::Ref<engine::Image> iconShowCharacter;
    engine::Ref<engine::Image> iconUpgrate;
    engine::TexturePtr spHit, spDame, spBooster;
    DataCharacterPtr dataCharacter;
    engine::Ref<engine::GameObject> prizeParticle;
    engine::Ref<UIAnimations> videoBtn;
    engine::Ref<UIAnimations> noThanksBtn;
    engine::Ref<engine::GameObject> spinTxt, freeTxt, videoIconImg;
    // The mark at 0°, where draws of a RewardType that names no prize stop; shown while the prize
    // table holds such draws.
    engine::Ref<engine::GameObject> emptySlot;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void SpinIt();
    void btnVideoAdsSpinClick();
    void OncompleteRewardVideo(const engine::AdPlacement& placement);
    void OnFailRewardVideo(const engine::AdError& error);
    void SpinItVIP();
    int GenerateRandomPrize();
    void SpinItSlower();
    void SpinItSlowerer();
    void SpinItSlowest();
    // Saves the prize of currentRng. A spin saves it as it starts, in the batch that takes the
    // spin, so no stop keeps one without the other; ReceivePrize shows it when the wheel stops.
    void GrantPrize();
    void ReceivePrize();
    // Raises upgrade `chosen` (0..2) one level; false when it is at the upgrade table's last row.
    bool choseUpgrate(int chosen);
    static int GetLevelItem(std::string_view item);
    int getIdCharacterInSpin();
    int getIdUprateInSpin();
    void showIconUpgrate(int chosen);
    void SwapBtn(bool byVideo);

private:
    // What the spin under way won, as GrantPrize saved it, for ReceivePrize to show and report.
    struct WonPrize {
        int gems = 0;
        int costume = 0;
        int upgrade = 0;
        bool upgraded = false;
    };

    void StartTurning();
    void StartStage(float turn, float duration, void (FortuneWheelController::*next)());
    float WheelAngle() const;
    void TakeFreeSpin();
    void LengthenWait();
    void ShowUpgradeWon();
    engine::Coroutine ButtonAfterPrize();
    engine::Coroutine ShowCloseButtonLater();

    bool byVideoShown_ = true;
    WonPrize won_;
};
