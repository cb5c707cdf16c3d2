#include "bot/AutoplayDirector.h"

#include "core/Utils.h"
#include "data/PlayerPrefsController.h"
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "ui/TutorialManager.h"
#include "ui/UIController.h"

#include <algorithm>

namespace {

bool AdOnScreen() { return engine::AdSdk::Instance().Showing().has_value(); }

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// Active, enabled and not held back at zero scale (the main screen pops its elements in from
// nothing, and keeps the upgrade cards there while the tutorial holds them back).
bool Pressable(const engine::Ref<engine::Button>& button) {
    if (!button || !button->isActiveAndEnabled()) return false;
    const engine::Vector3 scale = button->transform()->lossyScale();
    return scale.x != 0 && scale.y != 0;
}

}  // namespace

void AutoplayDirector::Update() {
    thumb_.Update();
    if (phase_ == Phase::Done) return;
    GameManager* manager = GameManager::Instance();
    if (!manager) return;  // not in the game scene
    const float now = engine::Time::time;
    if (manager != level_.get()) {
        level_ = manager;
        upgradeBought_ = false;
        EnterPhase(Phase::WaitingToPress, now);
    }
    switch (phase_) {
        case Phase::WaitingToPress:
            PressPlay(*manager, now);
            break;
        case Phase::Playing:
            WatchRun(*manager, now);
            break;
        case Phase::EndScreen:
            OnEndScreen(*manager, now);
            break;
        case Phase::Leaving:  // the button reloads the scene, at once or after the key chest
            if (!AdOnScreen()) chest_.Step(thumb_, now, kPressDelaySeconds);
            for (std::string& win : chest_.TakeWins()) wonBeforePlay_.push_back(std::move(win));
            break;
        case Phase::Done:
            break;
    }
}

bool AutoplayDirector::PressWhenSettled(std::string_view button, float now) {
    if (AdOnScreen()) {
        phaseSince_ = now;  // a pause after the ad, too
        return false;
    }
    if (now - phaseSince_ < kPressDelaySeconds) return false;
    return thumb_.Tap(button);
}

bool AutoplayDirector::DoTutorialStep(float now) {
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) return false;
    const bool stepShows = Shown(tutorial->tutorialHP) || Shown(tutorial->tutorialBooster) ||
                           Shown(tutorial->tutorialDmg);
    if (!stepShows) return false;
    if (NotSavedMessageShown()) {
        // The step cannot be saved and its veil takes every other tap: the game cannot go on.
        engine::Log::Info("autoplay: the tutorial's step cannot be saved; quitting after {} runs", runs_.size());
        EnterPhase(Phase::Done, now);
        engine::Application::Quit();
        return true;
    }
    if (PressWhenSettled("BtnTutorialUpgrade", now)) EnterPhase(Phase::WaitingToPress, now);
    return true;  // the veil takes every other tap while a step shows
}

bool AutoplayDirector::BuyCheapestUpgrade(float now) {
    const UIController* ui = UIController::Instance();
    if (upgradeBought_ || !ui || ui->dataUpGrade.empty()) return false;
    struct Offer {
        const char* button;
        const engine::Ref<engine::Button>& coin;
        UIController::TypeItemUpgrade type;
    };
    const Offer offers[] = {{"BtnCoinHitPoint", ui->btnCoinHitPoint, UIController::TypeItemUpgrade::HITPOINT},
                            {"BtnCoinDamage", ui->btnCoinDamage, UIController::TypeItemUpgrade::DAMEGE},
                            {"BtnCoinBooster", ui->btnCoinBooster, UIController::TypeItemUpgrade::BOOSTER}};
    const Offer* cheapest = nullptr;
    int cheapestPrice = 0;
    for (const Offer& offer : offers) {
        // Only a gem button that shows and reacts is an offer the gems cover.
        if (!Pressable(offer.coin)) continue;
        const int level = UIController::GetLevelItem(offer.type);
        if (level < 0 || static_cast<size_t>(level) >= ui->dataUpGrade.size()) continue;
        const int price = ui->dataUpGrade[static_cast<size_t>(level)].Price;
        if (price > PlayerPrefsController::Diamond()) continue;
        if (!cheapest || price < cheapestPrice) {
            cheapest = &offer;
            cheapestPrice = price;
        }
    }
    if (!cheapest) return false;
    if (PressWhenSettled(cheapest->button, now)) {
        upgradeBought_ = true;
        EnterPhase(Phase::WaitingToPress, now);
    }
    return true;
}

void AutoplayDirector::PressPlay(const GameManager& manager, float now) {
    if (manager.gameState != GameState::GameReady) return;
    // A tutorial step's veil takes every other tap, so a step that shows goes first; the daily
    // gift's dialog comes before any step (the step waits for it to close).
    if (DoTutorialStep(now)) return;
    if (!AdOnScreen() && rewards_.Step(thumb_, now, kPressDelaySeconds)) {
        phaseSince_ = now;  // a pause after the reward screens, too
        return;
    }
    for (std::string& win : rewards_.TakeWins()) wonBeforePlay_.push_back(std::move(win));
    if (BuyCheapestUpgrade(now)) return;
    if (!PressWhenSettled("BtnPlay", now)) return;
    current_ = RunSummary{};
    current_.rewards.swap(wonBeforePlay_);
    current_.run = static_cast<int>(runs_.size()) + 1;
    current_.levelLabel = manager.DataLevel.Level;
    current_.savedLevel = PlayerPrefsController::Level();
    current_.map = manager.DataLevel.Map;
    current_.mission = manager.isMapChase ? "Catch" : std::string(Utils::Trim(manager.DataLevel.Mission_Enemy));
    current_.upgradeHitpoint = PlayerPrefsController::LevelHitpoint();
    current_.upgradeDamage = PlayerPrefsController::LevelDamage();
    current_.upgradeBooster = PlayerPrefsController::LevelBooster();
    cutOffAt_ = now + kStartSequenceSeconds + static_cast<float>(std::max(0, manager.DataLevel.Time_LV)) +
                kCutOffMarginSeconds;
    EnterPhase(Phase::Playing, now);
}

void AutoplayDirector::WatchRun(const GameManager& manager, float now) {
    const UIController* ui = UIController::Instance();
    const bool endScreen = ui && (Shown(ui->panelGameWin) || Shown(ui->panelGameOver));
    if (endScreen) {
        // The result as the level ended, whatever late calls do to the state afterwards.
        current_.won = Shown(ui->panelGameWin);
        current_.reason = current_.won ? "" : manager.timeUp ? "time_up" : "unbloody";
        videoAsked_ = false;
        EnterPhase(Phase::EndScreen, now);
        return;
    }
    if (now < cutOffAt_) return;
    engine::Log::Info("autoplay: run {} has not ended {:.0f} s after play was pressed; cut off and counted as lost",
                      current_.run, now - phaseSince_);
    current_.won = false;
    current_.reason = "cut_off";
    Record(manager);
    EnterPhase(Phase::Done, now);
    engine::Application::Quit();
}

void AutoplayDirector::OnEndScreen(const GameManager& manager, float now) {
    const UIController* ui = UIController::Instance();
    if (!ui) return;
    // A new costume offered over the win screen is declined: the bot takes no video for it.
    if (Shown(ui->unlockNewSkinUI)) {
        if (PressWhenSettled("BtnNoThanksSkin", now)) EnterPhase(Phase::EndScreen, now);
        return;
    }
    const bool videoReady = engine::AdSdk::Instance().IsRewardedVideoAvailable();
    if (current_.won) {
        if (!videoAsked_ && videoReady && ui->btnX5 && ui->btnX5->enabled()) {
            if (PressWhenSettled("BtnX5", now)) {
                videoAsked_ = true;
                current_.x5 = true;
                EnterPhase(Phase::EndScreen, now);
            }
            return;
        }
        if (!PressWhenSettled("BtnNext", now)) return;
    } else {
        if (!videoAsked_ && videoReady && current_.continues == 0) {
            if (PressWhenSettled("BtnContinue", now)) {
                videoAsked_ = true;
                EnterPhase(Phase::EndScreen, now);
            }
            return;
        }
        if (videoAsked_ && !Shown(ui->panelGameOver)) {
            // The video continued the level: back to playing it. The lose screen is the sign, not
            // the state: the resumed level may have ended again before this frame.
            ++current_.continues;
            cutOffAt_ = now + static_cast<float>(std::max(0, manager.DataLevel.Time_LV)) + kCutOffMarginSeconds;
            EnterPhase(Phase::Playing, now);
            return;
        }
        if (!PressWhenSettled("BtnRetry", now)) return;
    }
    Record(manager);
    EnterPhase(levels > 0 && static_cast<int>(runs_.size()) >= levels ? Phase::Done : Phase::Leaving, now);
}

void AutoplayDirector::Record(const GameManager& /*manager*/) {
    current_.gems = Utils::DiamondGameplay;
    const UIController* ui = UIController::Instance();
    current_.secondsLeft = ui ? std::max(0, static_cast<int>(ui->timePlay)) : 0;
    runs_.push_back(current_);
    if (onRunRecorded) onRunRecorded(FormatRunSummary(current_));
    if (levels > 0 && static_cast<int>(runs_.size()) >= levels) engine::Application::Quit();
}

void AutoplayDirector::EnterPhase(Phase phase, float now) {
    phase_ = phase;
    phaseSince_ = now;
}
