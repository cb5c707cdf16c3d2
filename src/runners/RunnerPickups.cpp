// Pickup effects and blows both runners share, and the hit-point bar's fill.
#include "map/Item.h"
#include "map/MapSetup.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderers.h"
#include "platform/schedule/Coroutine.h"
#include "platform/ui/UiTweens.h"
#include "runners/Runner.h"
#include "runners/RunnerAnimatorNames.h"

#include <algorithm>
#include <functional>

namespace {

using engine::GameObject;

constexpr float kPlaceDelay = 0.01f;      // bomb and ice appear a moment after the touch
constexpr float kJumpPadHideDelay = 0.5f;
constexpr float kHolderHideDelay = 2.0f;
constexpr float kHealEffectSeconds = 1.5f;
constexpr float kShieldSeconds = 3.0f;
constexpr float kBarTweenSeconds = 0.2f;
constexpr float kBlastPush = 100.0f;
constexpr engine::Vector3 kBlastStunOffset{0, 0.1f, -0.15f};
constexpr engine::Vector3 kStunOffset{0, 0.3f, 0};

constexpr std::string_view kHiddenFlag = "hiden";
constexpr std::string_view kJumpPadTrigger = "jump";

// Both parameters are taken by value because the coroutine resumes after its caller has returned.
// The action may run when its objects are gone, so it has to test the references it captured.
engine::Coroutine AfterSeconds(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    action();
}

// A pickup without a parent is its own holder, so the result can be used without a null test.
GameObject* HolderOf(GameObject* pickup) {
    engine::Transform* parent = pickup->transform()->parent();
    return parent ? parent->gameObject() : pickup;
}

// The object stays visible but can't be touched again through its box while a delayed effect is
// pending.
void DisableBoxCollider(GameObject* pickup) {
    if (auto* box = pickup->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

}  // namespace

void Runner::ShowFor(const engine::Ref<GameObject>& effect, float seconds) {
    if (!effect) return;
    effect->SetActive(true);
    StartCoroutine(AfterSeconds(seconds, [effect] {
        if (effect) effect->SetActive(false);
    }));
}

bool Runner::ApplySharedPickup(GameObject* pickup, ItemType type) {
    // The delayed actions below capture this reference rather than the raw pointer, so they can
    // tell whether the pickup still exists when they run.
    engine::Ref<GameObject> held = pickup;
    const HostRef<LevelHost> manager = gameManager;
    switch (type) {
        case ItemType::Bom:
            DisableBoxCollider(pickup);
            StartCoroutine(AfterSeconds(kPlaceDelay, [this, held, manager] {
                // If the pickup is gone, no blast is placed and OnBlastPlaced is not called. The
                // ice case differs: it calls OnBlastPlaced either way.
                if (!held) return;
                held->SetActive(false);
                if (manager) manager->PoolObject("boom", held->transform()->position());
                OnBlastPlaced(ItemType::Bom);
            }));
            return true;
        // Returning true without an effect still sends the pickup through DisposePickup, but skips
        // ApplyOwnPickup.
        case ItemType::Laze:
            return true;
        case ItemType::Ice:
            pickup->SetActive(false);
            StartCoroutine(AfterSeconds(kPlaceDelay, [this, held, manager] {
                if (manager && held) manager->PoolObject("ice", held->transform()->position());
                OnBlastPlaced(ItemType::Ice);
            }));
            return true;
        case ItemType::Jump:
            DisableBoxCollider(pickup);
            // The pad's animator sits on the holder, so the pad can play its clip for the half
            // second before the pickup is hidden.
            if (auto* pad = HolderOf(pickup)->GetComponent<engine::Animator>()) pad->SetTrigger(kJumpPadTrigger);
            StartCoroutine(AfterSeconds(kJumpPadHideDelay, [held] {
                if (held) held->SetActive(false);
            }));
            JumpItem();
            return true;
        case ItemType::HP:
            pickup->SetActive(false);
            // Heals half the maximum, rounded down and capped. With a maximum of 5, 2 points
            // become 4, and 4 become 5.
            HpPlayer = std::min(MaxHpPlayer, HpPlayer + MaxHpPlayer / 2);
            ShowFor(effHP, kHealEffectSeconds);
            FillAmountHp();
            return true;
        case ItemType::Mud:
            pickup->SetActive(false);
            // The mud goes where the holder stands, and DisposePickup leaves that holder active.
            if (gameManager) gameManager->PoolObject("mud", HolderOf(pickup)->transform()->position());
            return true;
        case ItemType::Shield:
            pickup->SetActive(false);
            ShowFor(effElectric, kShieldSeconds);
            return true;
        case ItemType::Diamond:
        case ItemType::Enerzy:
        case ItemType::Invi:
            return false;
    }
    return false;
}

void Runner::TakePickup(GameObject* pickup) {
    const Item* item = pickup->GetComponent<Item>();
    if (!item) {
        engine::Log::Info("{}: the pickup {} has no Item; it is left alone", gameObject()->name(), pickup->name());
        return;
    }
    const ItemType type = item->ItemType;
    // Shared effects hide the pickup themselves, some at once and some after a delay. The runner's
    // own kinds are hidden here before their effect runs.
    if (!ApplySharedPickup(pickup, type)) {
        pickup->SetActive(false);
        ApplyOwnPickup(pickup, type);
    }
    // Disposal follows even when the effect ended the level, as the player's last gem does.
    DisposePickup(pickup, type);
}

void Runner::DisposePickup(GameObject* pickup, ItemType type) {
    const engine::Ref<GameObject> holder = HolderOf(pickup);
    if (type != ItemType::Mud) {
        if (auto* fade = holder->GetComponent<engine::Animator>()) fade->SetBool(kHiddenFlag, true);
        // The wait leaves time for the fade. It runs on the runner, not on the holder it is about
        // to hide.
        StartCoroutine(AfterSeconds(kHolderHideDelay, [holder] {
            if (holder) holder->SetActive(false);
        }));
    }
    if (auto* item = pickup->GetComponent<Item>()) item->eatItem();
    // The runner decides what comes back: the player skips gems and hands other kinds to MapSetup.
    RespawnPickup(pickup, type);
    if (gameManager) gameManager->PoolObject("eff_trigger", holder->transform()->position());
}

MapSetup* Runner::CurrentMapSetup() const {
    const GameObject* map = gameManager ? gameManager->getMapLevel() : nullptr;
    MapSetup* setup = map ? map->GetComponent<MapSetup>() : nullptr;
    if (!setup) engine::Log::Info("{}: no active map with a MapSetup; the pickup is not placed again", gameObject()->name());
    // May be null, so the caller has to test it before placing anything.
    return setup;
}

void Runner::StunBombs(const engine::Vector3& /*posBoom*/) {
    if (_isAttackBoom) return;
    // Set before the blow because the player's Attacked reads it: a blow that would kill an
    // unchasing player then leaves 1 point and a knockout. With a maximum of 100 the blast deals
    // 50, so 80 points become 30, but 40 become 1. The flag also turns away further blasts until
    // it is cleared, by StunTimer at the latest for the player.
    _isAttackBoom = true;
    PushOut();
    if (anim && (ReplayDieOnBlast() || !checkAnimPlay(RunnerAnimator::State::Die))) {
        anim->Play(RunnerAnimator::State::Die, -1, 0.0f);
    }
    CutBoost();
    // A chasing runner is pushed and stunned but loses no hit points.
    if (!_isChase) Attacked(MaxHpPlayer / 2);
}

void Runner::PushOut() {
    // A runner already stunned gets no second push or stun, though StunBombs still goes on to the
    // pose, the boost and the blow.
    if (_isStun) return;
    if (rig) {
        // Stopping first keeps the runner's own speed out of the push, which goes along world -z
        // whatever way it faces.
        rig->SetVelocity(engine::Vector3::zero());
        rig->AddForce(engine::Vector3::back() * kBlastPush, engine::ForceMode::Force);
    }
    Stun(true, true);
}

void Runner::ShowStunKind(bool check, bool isStunBoom) {
    if (isStunBoom) {
        if (effStun) {
            effStun->SetActive(true);
            effStun->transform()->SetLocalPosition(kBlastStunOffset);
        }
        // Returning here leaves the animator's speed alone; at 0 the blast pose would freeze.
        return;
    }
    // StunTimer ends both kinds of stun through this branch on the player, so the speed returns to
    // 1 and the effect to its usual offset.
    if (anim) anim->SetSpeed(check ? 0.0f : 1.0f);
    if (effStun) effStun->transform()->SetLocalPosition(kStunOffset);
}

// A zone without a mesh counts as not showing, so the player keeps its default speed there.
bool Runner::MudShows(const engine::Collider* zone) {
    const auto* mesh = zone->gameObject()->GetComponent<engine::MeshRenderer>();
    return mesh && mesh->enabled();
}

void Runner::TweenHpFill() {
    // The casts keep the fraction: 50 of 200 gives 0.25, where integer division would give 0. A
    // maximum of 0 reads as an empty bar instead of dividing by zero. fillHp changes at once,
    // while the image follows over the tween.
    fillHp = MaxHpPlayer > 0 ? static_cast<float>(HpPlayer) / static_cast<float>(MaxHpPlayer) : 0.0f;
    if (imgFillHp) engine::Tweens::Fill(imgFillHp.get(), fillHp, kBarTweenSeconds);
}

// Changes the bar alone; HpPlayer must be set separately.
void Runner::FillHpAtOnce() {
    fillHp = 1.0f;
    if (imgFillHp) imgFillHp->fillAmount = 1.0f;
}
