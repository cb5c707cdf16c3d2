// The player's speed boost with its ghost trail, and its invisibility.
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "platform/log/Log.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"

#include <string>

namespace {

constexpr float kBoostSpeedFactor = 1.5f;
constexpr float kGhostInterval = 0.1f;
// Counted per ghost; a little more than the interval, so the boost ends a cycle early.
constexpr float kCountPerGhost = 0.11f;
constexpr int kBoosterPercentPerStep = 100;

}  // namespace

// Saves the present speed before overwriting it, since the last cycle puts it back. While
// isRunFast is up, TakeOff, ClimbStart, ResetLeoTuong and DefaultRun leave the speed alone, so
// jumps and climbs do not end the boost's pace.
void PlayerController::RunFast() {
    speedOldGhost = speed;
    speed = kBoostSpeedFactor * speedDefault;
    isRunFast = true;
    boostRoutine_ = StartCoroutine(BoostRoutine());
    DressGhostTemplate();
}

// Runs one cycle of the boost: sample the clip and its time, leave a ghost of them, wait, then
// either start the next cycle as a new coroutine or restore the speed.
engine::Coroutine PlayerController::BoostRoutine() {
    const std::string clip = anim ? anim->GetCurrentClipName() : std::string();
    const float normalizedTime = anim ? anim->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.0f;
    // Standing still leaves no ghost, but the boost still counts down.
    if (!clip.empty() && clip != RunnerAnimator::State::Idle) {
        LeaveGhost(PlayerprefSave::CurrentCostume(), clip, normalizedTime);
    }
    co_await engine::WaitForSeconds(kGhostInterval);
    countTimeGhost += kCountPerGhost;
    // With a limit of 5 the count is 4.95 after 45 cycles and 5.06 after 46, so the boost lasts 46
    // waits, about 4.6 seconds. The int drops any fraction of the limit.
    const int limit = timeGhost * (1 + PlayerPrefsController::BoosterPlayer() / kBoosterPercentPerStep);
    if (countTimeGhost < static_cast<float>(limit)) {
        // The handle has to follow the newest cycle, because CutBoost tests it.
        boostRoutine_ = StartCoroutine(BoostRoutine());
        co_return;
    }
    countTimeGhost = 0;
    isRunFast = false;
    speed = speedOldGhost;
}

// Clears isRunFast along with the base class's work; left set, it would keep the parkour from
// setting its own speeds.
void PlayerController::CutBoost() {
    if (!boostRoutine_) return;
    Runner::CutBoost();
    isRunFast = false;
}

// The result points into the catalogue's own list, so callers borrow it and must check for null.
const Character* PlayerController::CurrentCostume() const {
    const int costume = PlayerprefSave::CurrentCostume();
    const auto* catalogue = gameManager ? gameManager->Costumes() : nullptr;
    if (!catalogue || costume < 0 || costume >= static_cast<int>(catalogue->characters.size())) {
        engine::Log::Info("PlayerController: costume {} is not in the catalogue; the look is left as it is", costume);
        return nullptr;
    }
    return &catalogue->characters[static_cast<size_t>(costume)];
}

void PlayerController::DressGhostTemplate() {
    // The template's model → skin → costume renderer.
    engine::Transform* node = ghostPlayer ? ghostPlayer->transform() : nullptr;
    // A missing child makes node null for the remaining steps, so an incomplete template ends in
    // the log below. The last step needs at least two children.
    for (const int child : {0, 0, 1}) {
        node = node && node->childCount() > child ? node->GetChild(child) : nullptr;
    }
    skinnedMeshGhost = node ? node->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (!skinnedMeshGhost) {
        engine::Log::Info("PlayerController: the ghost template has no costume renderer; ghosts keep their look");
        return;
    }
    if (const Character* costume = CurrentCostume()) {
        skinnedMeshGhost->sharedMesh = costume->mesh_skin;
        skinnedMeshGhost->material = costume->material;
    }
}

engine::Coroutine PlayerController::Invisibility() {
    const Character* costume = CurrentCostume();
    const engine::TexturePtr costumeTexture = costume && costume->material ? costume->material->mainTexture : nullptr;
    if (materialCostomerAlpha) materialCostomerAlpha->mainTexture = costumeTexture;
    if (materialBaseAlpha) materialBaseAlpha->mainTexture = costumeTexture;
    if (meshRendererBase) meshRendererBase->material = materialBaseAlpha;
    if (meshRendererCostomer) meshRendererCostomer->material = materialCostomerAlpha;
    // Chasing enemies lose their target; a chasing player has none to hide.
    if (!_isChase && gameManager) gameManager->SetChasedRunner(nullptr);
    _isInvi = true;

    co_await engine::WaitForSeconds(timeDelayInvisible);

    _isInvi = false;
    if (!_isChase && gameManager) gameManager->SetChasedRunner(transform());
    // Looked up afresh, as the saved costume may differ from the one read before the wait.
    const Character* current = CurrentCostume();
    if (meshRendererCostomer && current) meshRendererCostomer->material = current->material;
    if (meshRendererBase) meshRendererBase->material = materialBase;
}
