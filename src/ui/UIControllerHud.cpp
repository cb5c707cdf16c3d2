// The in-level display: the level timer, gem flights to the counter and short messages.
#include "data/PlayerPrefsController.h"
#include "flow/GameManager.h"
#include "map/SCR_Pool.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenSystem.h"
#include "runners/PlayerController.h"
#include "ui/UIController.h"
#include "ui/motion/DiamondUI.h"
#include "ui/motion/GemFly.h"
#include "ui/motion/SmallMotions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Only the warning in ShowTimeBar reads this count; the bands themselves are written out in
// TimeColourIndex, so a change to one needs the other.
constexpr size_t kTimeColourCount = 5;
constexpr float kGemFlightSeconds = 1.0f;
// The game-over screen multiplies its gem count by a constant of its own with the same name; the
// two must agree, or that screen shows a sum other than the one credited here.
constexpr int kDiamondsPerGem = 10;

// The bar's colour for a fill: none at exactly 0.8, where the colour is left as it was.
std::optional<size_t> TimeColourIndex(float fill) {
    // Each band includes its lower edge: 45 of 60 seconds is a fill of 0.75 and gives 1, while 0.2
    // still gives 3.
    if (fill > 0.8f) return 0;
    if (fill >= 0.6f && fill < 0.8f) return 1;
    if (fill >= 0.4f && fill < 0.6f) return 2;
    if (fill >= 0.2f && fill < 0.4f) return 3;
    if (fill < 0.2f) return 4;
    return std::nullopt;
}

}  // namespace

// Each part is rounded down: 65.25 gives 1 minute, 65 % 60 = 5 seconds and fmod(6525, 100) = 25,
// so "01:05.25".
std::string FormatTimeLeft(float seconds) {
    const float t = std::max(seconds, 0.0f);
    const int minutes = static_cast<int>(std::floor(t / 60.0f));
    const int wholeSeconds = static_cast<int>(std::floor(t)) % 60;
    const int hundredths = static_cast<int>(std::floor(std::fmod(t * 100.0f, 100.0f)));
    return fmt::format("{:02}:{:02}.{:02}", minutes, wholeSeconds, hundredths);
}

// Runs each frame from Update. The frame that takes timePlay to zero or below still draws it,
// clamped by FormatTimeLeft; the level ends on the next call.
void UIController::loadTimePlay() {
    GameManager* manager = GameManager::Instance();
    if (!_isTime || !manager || manager->gameState != GameState::GameStart) return;
    if (timePlay <= 0) {
        if (txtTime) txtTime->text = "00:00:00";
        if (PlayerController* player = PlayerController::Instance) player->playAnimDie();
        // Set before GameOver, so that whatever GameOver runs already sees that time ran out.
        manager->timeUp = true;
        manager->GameOver();
        return;
    }
    // The guard avoids a division by zero while no full time is set; the bar then stays as it is
    // and the countdown still runs.
    if (tempTimePlay > 0) ShowTimeBar(timePlay / tempTimePlay);
    timePlay -= engine::Time::deltaTime;
    if (txtTime) txtTime->text = FormatTimeLeft(timePlay);
}

void UIController::ShowTimeBar(float fill) {
    if (!fillTime) return;
    fillTime->fillAmount = fill;
    const std::optional<size_t> colour = TimeColourIndex(fill);
    if (!colour) return;
    // The colours are scene data and may be fewer than the bands, so the index is checked; the
    // fill amount is already updated by then.
    if (*colour < colorsChange.size()) {
        fillTime->color = colorsChange[*colour];
    } else {
        warn_("UIController: colorsChange has {} of the {} timer colours; the bar keeps its colour",
              colorsChange.size(), kTimeColourCount);
    }
}

void UIController::StarFly(const engine::Vector3& worldPosition) {
    const GameManager* manager = GameManager::Instance();
    engine::GameObject* target = nullptr;
    if (manager && manager->isMapChase) {
        target = posFlyDiamond.get();
        isStarFly = true;
    } else if (const DiamondUI* row = diamondShow ? diamondShow->GetComponent<DiamondUI>() : nullptr) {
        if (row->imgEndIcon) target = row->imgEndIcon->gameObject();
    }
    // Each new gem overwrites this field, so a flight carries its own target in its callback
    // instead of reading it back.
    EndPos = target;
    if (!target || !Pr_diamondFly || !canvasScaler) {
        // Nothing to fly to: the gem still counts.
        warn_("UIController: a gem has no flight (target, template or canvas missing); it is credited at once");
        ArriveGem(nullptr, target);
        return;
    }
    engine::GameObject* flying = engine::Instantiate(Pr_diamondFly.get(), canvasScaler->transform());
    flying->transform()->SetPosition(CanvasPointOf(worldPosition, *canvasScaler));
    flying->SetActive(true);
    flying->transform()->SetLocalScale(engine::Vector3::one());
    // The target's position is read once, at launch: a target that moves during the flight is not
    // followed.
    engine::Tweens::Move(flying->transform(), target->transform()->position(), kGemFlightSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self = engine::Ref<UIController>(this), flyingRef = engine::Ref<engine::GameObject>(flying),
                     targetRef = engine::Ref<engine::GameObject>(target)] {
            // The scene can be reloaded during the flight, hence the check before the controller
            // is used.
            if (self) self->ArriveGem(flyingRef, targetRef);
        });
}

// Ends both the flown and the flightless case, so either argument may be null. The credit comes
// before UpdateUiDiamond, which can then show the new total.
void UIController::ArriveGem(engine::Ref<engine::GameObject> flying, engine::Ref<engine::GameObject> target) {
    PlayerPrefsController::SetDiamond(kDiamondsPerGem);
    if (diamondShow) {
        if (target) PlayStarFever(*target);
        if (auto* row = diamondShow->GetComponent<DiamondUI>()) row->showDiamondUi();
    }
    UpdateUiDiamond();
    if (flying) engine::Destroy(flying.get());
}

bool UIController::SavedOrTold(engine::SettingsBatch& batch) {
    if (batch.Commit()) return true;
    ShowMessager(kNotSavedMessage);
    return false;
}

bool UIController::SavedOrToldOnScreen(engine::SettingsBatch& batch) {
    // Without a controller the batch is still committed and the result means the same; only the
    // message is lost.
    if (UIController* ui = Instance()) return ui->SavedOrTold(batch);
    return batch.Commit();  // the store logs a failed save; there is no screen to say it on
}

void UIController::ShowMessager(const std::string& text) {
    if (!objMessager) {
        engine::Log::Info("UIController: no message template; \"{}\" is not shown", text);
        return;
    }
    engine::GameObject* message = SCR_Pool::GetFreeObject(objMessager.get());
    if (auto* canvasMessage = message->GetComponentInChildren<CanvasMessage>()) canvasMessage->ShowText(text);
}
