#include "scenes/feedback/TimerPulse.h"

#include "flow/GameManager.h"
#include "ui/UIController.h"

#include <cmath>

namespace {
constexpr float kBeat = 0.3f;  // share of the scale gained at each beat
}  // namespace

void TimerPulse::LateUpdate() {
    UIController* ui = UIController::Instance();
    const GameManager* manager = GameManager::Instance();
    if (!ui || !ui->txtTime) return;
    engine::Transform* text = ui->txtTime->transform();
    const bool running = manager && manager->gameState == GameState::GameStart && ui->_isTime;
    const bool pulse = running && ui->timePlay > 0 && ui->timePlay < warnBelow;
    if (pulse && !pulsing_) rest_ = text->localScale();
    if (!pulse && pulsing_) text->SetLocalScale(rest_);
    pulsing_ = pulse;
    if (!pulse) return;
    // A beat on each whole second left: sharp rise, slow fall.
    const float sinceBeat = std::ceil(ui->timePlay) - ui->timePlay;
    const float swell = kBeat * std::exp(-6.0f * sinceBeat);
    text->SetLocalScale(rest_ * (1.0f + swell));
}
