/*
 * Settles a wheel prize before the wheel moves: a spin draws a stopping angle into currentRng,
 * GrantPrize saves the prize for that angle, and four chained turns then bring the wheel there for
 * ReceivePrize to show and report it. Free spins enter through SpinIt, which also restarts the
 * wait for the next one; video spins enter through SpinItVIP, which takes no free spin. Both share
 * the draw, the grant and the turning. currentRng and won_ carry the result from start to stop, so
 * neither may change while spinning is true.
 */
#include "rewards/FortuneWheelController.h"

#include "core/Utils.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "data/RemoteDataController.h"
#include "data/SaveKeys.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "rewards/ChangeCostumePlayer.h"
#include "services/ControlAds.h"
#include "services/SendEventAnalytics.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Indexed by SpinRewardTypes value: 0, 1 and 2 are the gem slots, 3 the costume, 4 the free spin
// and 5 the upgrade. GrantPrize and ReceivePrize switch on these angles as literals, so an angle
// changed here must change there too, or the stop falls into their default case and gives nothing.
constexpr std::array<int, 6> kSlotAngles{330, 90, 210, 30, 270, 150};
constexpr float kCloseButtonDelay = 2.5f;

// Returns a reference, so the fallback is a static empty list: without tables callers see zero
// rows, not a dangling temporary.
const std::vector<DataFortuneWheel>& WheelRows() {
    static const std::vector<DataFortuneWheel> none;
    const RemoteDataController* tables = RemoteDataController::Instance();
    return tables ? tables->fortuneWheelData : none;
}

// Gems of diamond slot `row`: the row at that fixed position, 0 when the table is shorter.
int DiamondAmount(size_t row) {
    const std::vector<DataFortuneWheel>& rows = WheelRows();
    if (row < rows.size()) return rows[row].Amount;
    engine::Log::Info("FortuneWheel: the wheel table has no row {} for a gem slot; granting 0", row);
    return 0;
}

// Counts free and video spins alike. It has to run before GenerateRandomPrize, whose fixed prizes
// go by the raised count.
int RaiseSpinCount() {
    const int count = engine::PlayerPrefs::GetInt(SaveKeys::SpinTime) + 1;
    engine::PlayerPrefs::SetInt(SaveKeys::SpinTime, count);
    return count;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

int FortuneWheelController::SlotAngle(int rewardType) {
    if (!IsSpinRewardType(rewardType)) return kEmptySlotAngle;
    return kSlotAngles[static_cast<size_t>(rewardType)];
}

// A row fills as many consecutive entries as its Rate, so a uniform draw hits it Rate times in
// 100. Rates 40, 35 and 30 take entries 0-39, 40-74 and 75-99, and the third row's last 5 are
// dropped. The test for a full table comes before the write, which keeps the index inside the
// array.
FortuneWheelController::PrizeTable FortuneWheelController::BuildPrizeTable(const std::vector<DataFortuneWheel>& rows) {
    PrizeTable table{};
    int at = 0;
    for (const DataFortuneWheel& row : rows) {
        if (row.Rate < 0) {
            engine::Log::Info("FortuneWheel: wheel row with RewardType {} has a negative Rate {}; skipped", row.RewardType,
                              row.Rate);
            continue;
        }
        // The row still takes its entries: skipping it would leave them to Diamond1 and turn its
        // share of the draws into gems.
        if (!IsSpinRewardType(row.RewardType)) {
            engine::Log::Info("FortuneWheel: RewardType {} names no slot; its draws stop on the empty slot and grant nothing",
                              row.RewardType);
        }
        for (int i = 0; i < row.Rate; ++i) {
            if (at == kPrizeSlots) {
                engine::Log::Info("FortuneWheel: wheel rates add up to more than {}; the rest is left out", kPrizeSlots);
                return table;
            }
            table[static_cast<size_t>(at++)] = row.RewardType;
        }
    }
    // Whatever the rates leave short of 100 stays Diamond1.
    return table;
}

void FortuneWheelController::OnEnable() {
    if (videoBtn) {
        videoBtn->transform()->SetLocalScale(videoBtn->scaleToPos);
        const UIController* ui = UIController::Instance();
        if (ui && ui->timeNextSpin > 0) {
            videoBtn->isRepeating = true;
            videoBtn->ScaleUpRepeat();
        }
    }
    // Scale zero hides the close button at each opening until ShowCloseButtonLater scales it in.
    if (noThanksBtn) {
        noThanksBtn->transform()->SetLocalScale(engine::Vector3::zero());
        StartCoroutine(ShowCloseButtonLater());
    }
}

// Clears the pulse flag as well as the scale, since ButtonAfterPrize starts a new pulse only when
// the flag is off.
void FortuneWheelController::OnDisable() {
    Show(prizeParticle, false);
    if (videoBtn) {
        videoBtn->isRepeating = false;
        videoBtn->transform()->SetLocalScale(videoBtn->scaleToPos);
    }
    if (noThanksBtn) noThanksBtn->transform()->SetLocalScale(engine::Vector3::zero());
}

void FortuneWheelController::Start() {
    const UIController* ui = UIController::Instance();
    SwapBtn(ui && ui->timeNextSpin > 0);
    if (!ArrPrizes) ArrPrizes = BuildPrizeTable(WheelRows());
    Show(emptySlot, std::any_of(ArrPrizes->begin(), ArrPrizes->end(), [](int type) { return !IsSpinRewardType(type); }));
    const std::vector<DataFortuneWheel>& rows = WheelRows();
    // Each label reads the row at its own position, the one DiamondAmount grants from, with the
    // same 0 for a missing row.
    for (size_t i = 0; i < diamondRewardTxt.size(); ++i) {
        if (diamondRewardTxt[i]) diamondRewardTxt[i]->text = std::to_string(i < rows.size() ? rows[i].Amount : 0);
    }
    int best = 0;
    // Taken over all rows whatever their RewardType; an empty table gives 0.
    for (const DataFortuneWheel& row : rows) best = std::max(best, row.Amount);
    if (txtBestDiamondSpin) txtBestDiamondSpin->text = std::to_string(best);
    // Called for the icon it sets; GrantPrize asks for the id again when a costume is won.
    getIdCharacterInSpin();
    idUpgrate = getIdUprateInSpin();
    showIconUpgrate(idUpgrate);
}

void FortuneWheelController::Update() {
    // The countdown ends on UIController's clock; the labels follow it.
    const UIController* ui = UIController::Instance();
    // The two flags are opposites while the labels are right, so equal values mean a swap is due:
    // _isSpin turned true with the video label still up (byVideoShown_ true) leads to
    // SwapBtn(false). A turning wheel keeps its labels.
    if (ui && !spinning && byVideoShown_ == ui->_isSpin) SwapBtn(!ui->_isSpin);
}

void FortuneWheelController::SpinIt() {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    // One spin at a time: a new one would cancel the turning one, whose prize is saved already.
    if (spinning) {
        engine::Log::Info("FortuneWheel: the wheel is turning; the spin button waits for it to stop");
        return;
    }
    if (!ui->_isSpin) {
        // Without a free spin the same button asks for a video, but just while a wait runs; at a
        // wait of 0 with _isSpin still false the tap does nothing.
        if (ui->timeNextSpin > 0) btnVideoAdsSpinClick();
        return;
    }
    SendEventAnalytics::SendEvent_button_click("btn_spin_Click");
    // TakeFreeSpin clears this member at once, and the batch covers saved settings, not members,
    // so a failed save has to put it back by hand.
    const bool spinAgainBefore = isSpinAgain;
    {
        // The spin taken, its wait and its prize are one change: no stop keeps one without the
        // others. The claim reads the saved wait inside that change, since another process on
        // the same save may have taken the spin since the countdown last looked.
        engine::SettingsBatch batch;
        // Tested before the first write, so this return leaves no half-taken spin in the batch.
        if (UIController::SavedSpinWaitLeft() > 0) {
            engine::Log::Info("FortuneWheel: the free spin was taken elsewhere; the countdown goes on from the saved wait");
            ui->LoadSpin();
            return;
        }
        RaiseSpinCount();
        currentRng = GenerateRandomPrize();
        TakeFreeSpin();
        // The countdown restarts from the new wait before a won free spin is saved over it, so
        // that one shows only when the wheel stops.
        ui->LoadSpin();
        // Has to follow TakeFreeSpin: a won free spin saves a start stamp of 0 and the SpinAgain
        // flag, which TakeFreeSpin would overwrite with the current time and delete.
        GrantPrize();
        if (!UIController::SavedOrToldOnScreen(batch)) {
            // Nothing of the spin is kept, so none starts: the free spin is still there to take.
            isSpinAgain = spinAgainBefore;
            ui->LoadSpin();
            ui->ClearSpinTimer();
            ui->ChangePosTxtSpinUI(true);
            return;
        }
    }
    // Set once the save has held. ReceivePrize clears it at the end of the turn, so setting it
    // before a failed save would leave the button refusing taps with no turn under way.
    spinning = true;
    ui->_isSpin = false;
    StartTurning();
}

// Stamps the start of the next wait and settles its length. A spin won on the wheel keeps the
// present length; any other free spin lengthens it first.
void FortuneWheelController::TakeFreeSpin() {
    isSpinAgain = engine::PlayerPrefs::GetInt(SaveKeys::SpinAgain) != 0;
    PlayerprefSave::SetTimeStartSpin(Utils::timeNow());
    if (!isSpinAgain) LengthenWait();
    // Applies on both paths, so an over-long saved wait is cut even when this spin did not
    // lengthen it.
    if (PlayerprefSave::TimeSpin() >= PlayerprefSave::kLongestSpinWait) {
        PlayerprefSave::SetTimeSpin(PlayerprefSave::kLongestSpinWait);
    }
    // The flag excuses one spin from the longer wait; left in place, it would stop the wait from
    // growing at later spins too.
    engine::PlayerPrefs::DeleteKey(SaveKeys::SpinAgain);
    isSpinAgain = false;
}

void FortuneWheelController::LengthenWait() {
    int wait = PlayerprefSave::TimeSpin();
    if (wait < kFirstWait) {
        // A missing or broken wait would give a free spin at every visit.
        engine::Log::Info("FortuneWheel: saved wait {} s is below the first wait; starting from {} s", wait, kFirstWait);
        wait = kFirstWait;
    }
    const int count = PlayerprefSave::CountSpin();
    // Adds a fifth of the wait, cut to whole seconds, once per earlier count. From 300 s and count
    // 0 the wait stays 300, then becomes 300 + 1 * 60 = 360, then 360 + 2 * 72 = 504, until
    // TakeFreeSpin's cap holds it.
    PlayerprefSave::SetTimeSpin(wait + count * static_cast<int>(static_cast<float>(wait) * 0.2f));
    PlayerprefSave::SetCountSpin(count + 1);
}

void FortuneWheelController::btnVideoAdsSpinClick() {
    SendEventAnalytics::SendEvent_button_click("btn_Ads_Spin_Click");
    if (!ControlAds::ShowVideoAdsFor(*this, &FortuneWheelController::OncompleteRewardVideo,
                                     &FortuneWheelController::OnFailRewardVideo)) {
        engine::Log::Info("FortuneWheel: no ads facade; no spin by video");
    }
}

void FortuneWheelController::OncompleteRewardVideo(const engine::AdPlacement&) {
    // A reward for a wheel that was closed meanwhile, or one that is turning, grants no second spin.
    if (spinning || !gameObject()->activeInHierarchy()) {
        engine::Log::Info("FortuneWheel: video reward while the wheel is {}; no spin",
                          spinning ? "turning" : "closed");
        return;
    }
    SpinItVIP();
}

// Nothing to undo: asking for the video changed neither the spin count nor the wait.
void FortuneWheelController::OnFailRewardVideo(const engine::AdError&) {}

// Never calls TakeFreeSpin, so a video spin neither lengthens the wait nor raises CountSpin; the
// wait changes just when the prize is a free spin.
void FortuneWheelController::SpinItVIP() {
    {
        // The spin counted and its prize are one change, saved as the wheel starts to turn; a
        // spin that cannot be saved does not start.
        engine::SettingsBatch batch;
        RaiseSpinCount();
        getIdCharacterInSpin();
        currentRng = GenerateRandomPrize();
        GrantPrize();
        if (!UIController::SavedOrToldOnScreen(batch)) return;
    }
    spinning = true;
    StartTurning();
}

// Returns a stopping angle, not a reward type. The count already includes the spin being drawn, so
// 2 means the second spin, which is always an upgrade.
int FortuneWheelController::GenerateRandomPrize() {
    const int spins = engine::PlayerPrefs::GetInt(SaveKeys::SpinTime);
    if (spins == 2) {
        engine::Log::Info("2nd Time");
        return SlotAngle(static_cast<int>(SpinRewardTypes::Upgrade));
    }
    // Spins 10, 20, 30 and so on skip the table and choose evenly between the third gem slot and
    // the upgrade. The test for 0 is needed because 0 % 10 is 0 as well.
    if (spins != 0 && spins % 10 == 0) {
        engine::Log::Info("every 10 times");
        return engine::Random::Range(0, 2) == 0 ? SlotAngle(static_cast<int>(SpinRewardTypes::Diamond3))
                                                : SlotAngle(static_cast<int>(SpinRewardTypes::Upgrade));
    }
    if (!ArrPrizes) ArrPrizes = BuildPrizeTable(WheelRows());
    return SlotAngle((*ArrPrizes)[static_cast<size_t>(engine::Random::Range(0, kPrizeSlots))]);
}

// fmod keeps the sign of its input, so a negative angle is lifted by one turn: -750 gives -30,
// then 330.
float FortuneWheelController::WheelAngle() const {
    const float z = std::fmod(transform()->localEulerAngles().z, 360.0f);
    return z < 0 ? z + 360.0f : z;
}

// Starting from zero makes the first target absolute: for slot 330 it is 330 - 1800 = -1470, which
// stands at 330 again because 1800 is five whole turns.
void FortuneWheelController::StartTurning() {
    transform()->SetLocalEulerAngles(engine::Vector3::zero());
    StartStage(static_cast<float>(currentRng) - 1800.0f, 0.75f, &FortuneWheelController::SpinItSlower);
}

// The callback holds a Ref and asks it again when the stage ends, so a wheel that is gone by then
// is not called.
void FortuneWheelController::StartStage(float target, float duration, void (FortuneWheelController::*next)()) {
    engine::Ref<FortuneWheelController> self(this);
    RotationUpdateToAngle({0, 0, target}, duration, [self, next] {
        if (FortuneWheelController* wheel = self.get()) (wheel->*next)();
    });
}

void FortuneWheelController::SpinItSlower() {
    StartStage(WheelAngle() - 1080.0f, 0.75f, &FortuneWheelController::SpinItSlowerer);
}

// 1350 is 3.75 turns, so this stage ends off the slot: from 330 it stops at 60. The last stage's
// 810 (2.25 turns) makes up the rest, 60 - 810 = -750, which is 330 again. Change either number
// and the two must still add up to whole turns.
void FortuneWheelController::SpinItSlowerer() {
    StartStage(WheelAngle() - 1350.0f, 1.5f, &FortuneWheelController::SpinItSlowest);
}

void FortuneWheelController::SpinItSlowest() {
    engine::Log::Info("done");
    StartStage(WheelAngle() - 810.0f, 1.5f, &FortuneWheelController::ReceivePrize);
}

// Clears won_ first so nothing of the previous spin is reported, then records what it saves for
// ReceivePrize. An angle without a case grants nothing.
void FortuneWheelController::GrantPrize() {
    won_ = {};
    switch (currentRng) {
        case 330:
        case 90:
        case 210:
            // Gem slots read table rows 0, 1 and 2 by position, not by RewardType, so the wheel
            // table must keep its gem rows first and in this order.
            won_.gems = DiamondAmount(currentRng == 330 ? 0 : currentRng == 90 ? 1 : 2);
            PlayerPrefsController::SetDiamond(won_.gems);
            break;
        case 30:
            won_.costume = getIdCharacterInSpin();
            PlayerprefSave::UnlockCostume(won_.costume);
            break;
        case 150:
            // Uses the upgrade whose icon is on the wheel, and keeps the choice in won_ because
            // ShowUpgradeWon picks a new idUpgrate.
            won_.upgrade = std::clamp(idUpgrate, 0, 2);
            won_.upgraded = choseUpgrate(won_.upgrade);
            break;
        case 270:
            // A start stamp of 0, as on a first run: the wait is over, and a restart finds the
            // won spin as well.
            PlayerprefSave::SetTimeStartSpin(0);
            engine::PlayerPrefs::SetInt(SaveKeys::SpinAgain, 1);
            break;
        default:
            break;
    }
}

void FortuneWheelController::ReceivePrize() {
    spinning = false;
    // Off and on again, so the burst restarts even if the last one is still active.
    if (prizeParticle) {
        prizeParticle->SetActive(false);
        prizeParticle->SetActive(true);
    }
    UIController* ui = UIController::Instance();
    // CountSpin grows with the free spins that lengthened the wait; it is not the SpinTime count
    // that steers the draw.
    const int count = PlayerprefSave::CountSpin();
    switch (currentRng) {
        case 330:
        case 90:
        case 210:
            SendEventAnalytics::SendEvent_spin_reward(count, "gem", won_.gems);
            break;
        case 30:
            ChangeCostumePlayer::WearNow();  // saved as worn when the spin started; shown now it stops
            SendEventAnalytics::SendEvent_character("character_unlock", "spin", won_.costume,
                                                    PlayerprefSave::CheckUnlockCostume(won_.costume));
            SendEventAnalytics::SendEvent_spin_reward(count, "unlock_character", 0);
            break;
        case 150:
            ShowUpgradeWon();
            break;
        case 270:
            if (ui) ui->ClearSpinTimer();
            isSpinAgain = true;
            SendEventAnalytics::SendEvent_spin_reward(count, "spin_again", 0);
            break;
        default:
            engine::Log::Info("FortuneWheel: the wheel stopped at {} degrees, a slot with no prize", currentRng);
            break;
    }
    if (ui) {
        ui->UpdateUIMain();
        ui->ShowItemUpgrade();
    }
    // A won free spin skips the video button's pulse; Update swaps the labels when _isSpin turns
    // true.
    if (currentRng == 270) return;
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(ButtonAfterPrize());
    } else if (ui) {
        ui->LoadSpin();
        SwapBtn(ui->timeNextSpin > 0);
    }
}

engine::Coroutine FortuneWheelController::ShowCloseButtonLater() {
    co_await engine::WaitForSeconds(kCloseButtonDelay);
    if (noThanksBtn) noThanksBtn->scalingToShow();
}

// The pulse flag is tested after the wait, because OnEnable may have started the pulse already and
// a second one must not be added.
engine::Coroutine FortuneWheelController::ButtonAfterPrize() {
    const UIController* ui = UIController::Instance();
    SwapBtn(ui && ui->timeNextSpin > 0);
    co_await engine::WaitForSeconds(1.0f);
    if (videoBtn && !videoBtn->isRepeating) {
        videoBtn->isRepeating = true;
        videoBtn->ScaleUpRepeat();
    }
}

// Levels run up to the row count less one: with 10 rows, level 8 is raised to 9 and level 9 is
// refused. A missing or empty table gives a last level of 0, so nothing is raised.
bool FortuneWheelController::choseUpgrate(int chosen) {
    const RemoteDataController* tables = RemoteDataController::Instance();
    // Capped at the upgrade table's last row, as the upgrade panel caps its purchases.
    const int lastLevel = tables && !tables->upgradeData.empty() ? static_cast<int>(tables->upgradeData.size()) - 1 : 0;
    const int upgrade = std::clamp(chosen, 0, 2);
    const auto type = static_cast<UIController::TypeItemUpgrade>(upgrade);
    const std::string_view item = UIController::UpgradeName(type);
    const int level = UIController::GetLevelItem(type);
    if (level >= lastLevel) {
        engine::Log::Info("FortuneWheel: {} is at the upgrade table's last level {}; not raised", item, lastLevel);
        return false;
    }
    if (upgrade == 0) {
        engine::Log::Info("choseUpgrate LevelHitpoint");
        PlayerPrefsController::SetLevelHitpoint(level + 1);
    } else if (upgrade == 1) {
        engine::Log::Info("choseUpgrate LevelDamage");
        PlayerPrefsController::SetLevelDamage(level + 1);
    } else {
        engine::Log::Info("choseUpgrate LevelBooster");
        PlayerPrefsController::SetLevelBooster(level + 1);
    }
    return true;
}

void FortuneWheelController::ShowUpgradeWon() {
    UIController* ui = UIController::Instance();
    const auto type = static_cast<UIController::TypeItemUpgrade>(won_.upgrade);
    // The burst plays over the raised card of the upgrade panel, which the wheel covers for now.
    if (ui) ui->ShowUpgradeParticle(type);
    SendEventAnalytics::SendEvent_spin_reward(PlayerprefSave::CountSpin(), "upgrade_item", 0);
    // An upgrade held at the last row was not granted: only the wheel's own prize report goes out.
    if (won_.upgraded) {
        SendEventAnalytics::SendEvent_upgrade_item("spin", UIController::UpgradeName(type),
                                                   UIController::GetLevelItem(type), 0);
    }
    if (ui) ui->ShowItemUpgrade();
    // The next offer is picked here, after the stop, so the icon of the won upgrade stays on the
    // wheel while it turns.
    idUpgrate = getIdUprateInSpin();
    showIconUpgrate(idUpgrate);
}

// Finds the upgrade by its name; an unknown name gives level 0.
int FortuneWheelController::GetLevelItem(std::string_view item) {
    for (const auto type : UIController::kUpgradeTypes) {
        if (item == UIController::UpgradeName(type)) return UIController::GetLevelItem(type);
    }
    return 0;
}

// Picks the first costume in catalogue order that is not owned and sets its icon on the way, so
// repeated calls agree until one is unlocked. With no catalogue, or with all costumes owned, it
// returns 0 and leaves the icon as it was.
int FortuneWheelController::getIdCharacterInSpin() {
    if (!dataCharacter) return 0;
    for (const Character& costume : dataCharacter->characters) {
        if (PlayerprefSave::CheckUnlockCostume(costume.Id_Character)) continue;
        if (iconShowCharacter) iconShowCharacter->sprite = costume.spIcon;
        return costume.Id_Character;
    }
    return 0;
}

int FortuneWheelController::getIdUprateInSpin() {
    const std::array<int, 3> levels{PlayerPrefsController::LevelHitpoint(), PlayerPrefsController::LevelDamage(),
                                    PlayerPrefsController::LevelBooster()};
    // Equal levels give a random pick that can differ from call to call, so callers keep the
    // result in idUpgrate for the icon and the grant to share.
    if (levels[0] == levels[1] && levels[1] == levels[2]) return engine::Random::Range(0, 3);
    int chosen = 0;
    for (int i = 1; i < 3; ++i) {
        if (levels[static_cast<size_t>(i)] < levels[static_cast<size_t>(i - 1)]) chosen = i;
    }
    return chosen;
}

void FortuneWheelController::showIconUpgrate(int chosen) {
    static constexpr std::array<std::string_view, 3> kLines{"showIconUpgrate LevelHitpoint", "showIconUpgrate LevelDamage",
                                                            "showIconUpgrate LevelBooster"};
    if (chosen < 0 || chosen > 2) return;
    engine::Log::Info("{}", kLines[static_cast<size_t>(chosen)]);
    const engine::TexturePtr& icon = chosen == 0 ? spHit : chosen == 1 ? spDame : spBooster;
    if (iconUpgrate) iconUpgrate->sprite = icon;
}

void FortuneWheelController::SwapBtn(bool byVideo) {
    // Remembered for Update, which compares it with _isSpin to see whether the labels are out of
    // date.
    byVideoShown_ = byVideo;
    Show(spinTxt, !byVideo);
    Show(freeTxt, byVideo);
    Show(videoIconImg, byVideo);
}
