// The countdown to the next free wheel spin, stepped once a second on every screen.
#include "core/Utils.h"
#include "data/PlayerprefSave.h"
#include "ui/UIController.h"

#include <fmt/format.h>

namespace {

constexpr engine::Vector3 kCountdownPlace{85, 35, 0};
constexpr engine::Vector3 kSpinReadyPlace{85, 5, 0};

void ShowParentOf(const engine::Ref<engine::Text>& text, bool shown) {
    if (!text) return;
    if (engine::Transform* parent = text->transform()->parent()) parent->gameObject()->SetActive(shown);
}

int SecondsSinceFreeSpin() { return Utils::timeNow() - PlayerprefSave::TimeStartSpin(); }

}  // namespace

int UIController::SavedSpinWaitLeft() {
    const int elapsed = SecondsSinceFreeSpin();
    // A start stamp later than now (the clock fell back at new year) counts as run out.
    return elapsed >= 0 ? PlayerprefSave::TimeSpin() - elapsed : 0;
}

void UIController::LoadSpin() {
    timeDachay = SecondsSinceFreeSpin();
    timeNextSpin = SavedSpinWaitLeft();
    ChangePosTxtSpinUI(false);
    // A spin restarts the countdown: the one running stops, so the seconds tick once.
    StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountDownSpin());
}

engine::Coroutine UIController::CountDownSpin() {
    if (timeNextSpin > 0) {
        _isSpin = false;
        if (iconInfo) iconInfo->SetActive(false);
        if (txtTimeNextSpin) txtTimeNextSpin->gameObject()->SetActive(true);
        ShowParentOf(txtTimeNextSpin_UI, true);
        --timeNextSpin;
        const std::string left = fmt::format("{:02}:{:02}", timeNextSpin / 60, timeNextSpin % 60);
        if (txtTimeNextSpin) txtTimeNextSpin->text = left;
        if (txtTimeNextSpin_UI) txtTimeNextSpin_UI->text = left;
    }
    co_await engine::WaitForSeconds(1.0f);
    if (timeNextSpin <= 0) {
        ClearSpinTimer();
        ChangePosTxtSpinUI(true);
    } else {
        countdown_ = StartCoroutine(CountDownSpin());
    }
}

void UIController::ClearSpinTimer() {
    timeNextSpin = 0;
    _isSpin = true;
    if (iconInfo) iconInfo->SetActive(true);
    if (txtTimeNextSpin) txtTimeNextSpin->gameObject()->SetActive(false);
    ShowParentOf(txtTimeNextSpin_UI, false);
}

void UIController::ChangePosTxtSpinUI(bool isSpinReady) {
    if (tfTxtSpin) tfTxtSpin->SetLocalPosition(isSpinReady ? kSpinReadyPlace : kCountdownPlace);
}
