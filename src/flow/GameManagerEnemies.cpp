// Enemies, spawn points, the map's gem and item lists, pooled effects.
#include "flow/GameManager.h"
#include "map/Item.h"
#include "map/SCR_Pool.h"
#include "platform/log/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "runners/Enemy.h"

#include <algorithm>

namespace {

// The scene's enemy and two added ones.
constexpr int kMaxEnemies = 3;

constexpr std::string_view kPlayerTag = "Player";

// The Item of a placed pickup: it sits on the pooled root's first child.
const Item* PickupItem(const engine::GameObject* root) {
    if (!root || root->transform()->childCount() == 0) return nullptr;
    return root->transform()->GetChild(0)->gameObject()->GetComponent<Item>();
}

}  // namespace

// Walks enemys in place, so the action must not add or remove entries. Null entries and objects
// without an Enemy are passed over.
void GameManager::ForEachEnemy(const std::function<void(Enemy&)>& action) const {
    for (const auto& object : enemys) {
        if (Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr) action(*enemy);
    }
}

// An index out of range or an unset point falls back to point 0: with two points, index 5 gives
// point 0. The result is null when point 0 is missing as well, so callers must test it.
engine::Transform* GameManager::SpawnPoint(int index) const {
    const int count = static_cast<int>(posInstancEnemy.size());
    if (index >= 0 && index < count && posInstancEnemy[static_cast<size_t>(index)]) {
        return posInstancEnemy[static_cast<size_t>(index)].get();
    }
    if (count > 0 && posInstancEnemy.front()) return posInstancEnemy.front().get();
    engine::Log::Info("GameManager: the map has no enemy spawn point {} and no point 0", index);
    return nullptr;
}

void GameManager::InstanceEnemy(bool /*isChase*/) {
    // countEnemy counts additions and is not lowered by removeEnermy0, so a beaten enemy does not
    // free a place for another.
    if (_isTest || countEnemy >= kMaxEnemies) return;
    // Tested before countEnemy goes up, so a missing template does not use up a place.
    if (!pr_Enemy || !pr_Enemy->GetComponent<Enemy>()) {
        engine::Log::Info("GameManager: no enemy template with an Enemy; no enemy added");
        return;
    }
    ++countEnemy;
    // Spawn point 1 is never used: the first added enemy takes point 2, the next point 3.
    int spawn = countEnemy;
    // The size is cast to int before the subtraction, so an empty list gives -1 and spawn becomes
    // 0 instead of the bound wrapping round. With three points the last index is 2: countEnemy 2
    // takes point 2, and countEnemy 3 goes back to point 0.
    if (spawn > static_cast<int>(posInstancEnemy.size()) - 1) spawn = 0;
    const engine::Transform* point = SpawnPoint(spawn);
    // With no usable point the clone appears where the template stands.
    const engine::Vector3 position = point ? point->position() : pr_Enemy->transform()->position();

    engine::GameObject* clone = engine::Instantiate(pr_Enemy.get(), position, engine::Quaternion::identity());
    Enemy* enemy = clone->GetComponent<Enemy>();
    // GameStart sets this flag on the enemies listed at that moment; one added during play has
    // missed that pass.
    if (gameState == GameState::GameStart) enemy->_isLive = true;
    // The enemy gets the role opposite to the player's, as in setChase, and loadIsChase has to
    // follow the new flag.
    enemy->_isChase = !isMapChase;
    enemy->gameManager = this;
    enemy->loadIsChase();
    // From here on ForEachEnemy reaches the clone, so it is listed after its fields are set.
    enemys.emplace_back(clone);
}

// The lists are shared, not copied: an erase here is seen by whoever else holds them. Both must be
// non-null before removeListDiamond or removeListItem runs, as those dereference them directly.
void GameManager::ShareMapLists(std::shared_ptr<SceneObjectList> gems, std::shared_ptr<SceneObjectList> items) {
    listsDiamond = std::move(gems);
    listsItem = std::move(items);
}

void GameManager::removeListDiamond(engine::GameObject* obj) {
    const Item* taken = obj ? obj->GetComponent<Item>() : nullptr;
    if (!taken) {
        engine::Log::Info("GameManager: removeListDiamond got no pickup");
        return;
    }
    // Gems cloned from one template share their id, so this drops one gem, not a particular one.
    auto& gems = *listsDiamond;
    const auto match = std::find_if(gems.begin(), gems.end(), [&](const engine::Ref<engine::GameObject>& gem) {
        const Item* item = PickupItem(gem.get());
        return item && item->id == taken->id;
    });
    // Erasing end() is undefined, so a gem that is no longer listed leaves the list untouched.
    if (match != gems.end()) gems.erase(match);
}

void GameManager::removeListItem(engine::GameObject* obj) {
    const Item* taken = obj ? obj->GetComponent<Item>() : nullptr;
    if (!taken) {
        engine::Log::Info("GameManager: removeListItem got no pickup");
        return;
    }
    // Unlike the gem list, this drops all entries that match both id and type, so two items cloned
    // from one template go together.
    std::erase_if(*listsItem, [&](const engine::Ref<engine::GameObject>& entry) {
        const Item* item = PickupItem(entry.get());
        return item && item->id == taken->id && item->ItemType == taken->ItemType;
    });
}

void GameManager::removeEnermy0() {
    // Acts when the hunted runner is an enemy; when the player is the one hunted there is nothing
    // to remove.
    if (!objectIsRunner || objectIsRunner->CompareTag(kPlayerTag)) return;
    const Enemy* runner = objectIsRunner->GetComponent<Enemy>();
    if (!runner) {
        engine::Log::Info("GameManager: the runner {} is not an enemy", objectIsRunner->name());
        return;
    }
    // Copied first, so the predicate does not read through the runner while its own entry is being
    // dropped.
    const int id = runner->idEnemy;
    std::erase_if(enemys, [id](const engine::Ref<engine::GameObject>& object) {
        Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr;
        if (!enemy || enemy->idEnemy != id) return false;
        // Cleared here because PlayAnimWin walks enemys and will no longer find this one.
        enemy->_isLive = false;
        enemy->_isMove = false;
        return true;
    });
    // Tested after the erase has finished, since GameWin walks the same list. GameWin ignores the
    // call unless the level is in play.
    if (enemys.empty()) GameWin();
}

engine::GameObject* GameManager::getMapLevel() const {
    // idmap equal to maps.size() is already out of range; callers get null and must test for it.
    if (idmap < 0 || idmap >= static_cast<int>(maps.size())) return nullptr;
    return maps[static_cast<size_t>(idmap)].get();
}

engine::GameObject* GameManager::PoolObject(std::string_view tagPool, const engine::Vector3& pos) {
    // Blasts hurt only in their first moment; the OffPool on their template takes them back later.
    constexpr float kBlastWindow = 0.1f;
    constexpr float kMudSeconds = 5.0f;
    constexpr float kMudFadeSeconds = 1.0f;
    constexpr float kFlashSeconds = 5.0f;
    constexpr engine::Vector3 kRaise{0, 0.2f, 0};

    const bool isBlast = tagPool == "boom" || tagPool == "ice";
    engine::GameObject* source = tagPool == "boom"          ? pr_Boom.get()
                                 : tagPool == "ice"         ? pr_Ice.get()
                                 : tagPool == "mud"         ? pr_mud.get()
                                 : tagPool == "eff_trigger" ? pr_effTrigger.get()
                                                            : nullptr;
    // Covers both an unknown tag and a known tag whose template is not set.
    if (!source) {
        engine::Log::Info("GameManager: no pooled effect for the tag \"{}\"", tagPool);
        return nullptr;
    }
    engine::GameObject* effect = SCR_Pool::GetFreeObject(source);
    const bool raised = tagPool == "ice" || tagPool == "eff_trigger";
    // Ice and trigger effects sit 0.2 above the given point: a y of 0 becomes 0.2. Blast "boom"
    // and mud are placed exactly on it.
    effect->transform()->SetPosition(raised ? pos + kRaise : pos);

    if (isBlast) {
        engine::CapsuleCollider* blast = effect->GetComponent<engine::CapsuleCollider>();
        if (!blast) {
            engine::Log::Info("GameManager: the {} blast has no capsule collider; it hurts no one", tagPool);
            return effect;
        }
        // A reused blast comes back with the collider its last use switched off, so it is enabled
        // again here.
        blast->SetEnabled(true);
        // The collider is passed as a parameter, not captured: parameters are copied into the
        // coroutine's frame, while captures would die with this temporary lambda at the first
        // wait. The Ref is tested again after the wait because the object may be gone by then.
        StartCoroutine([](engine::Ref<engine::CapsuleCollider> collider) -> engine::Coroutine {
            co_await engine::WaitForSeconds(kBlastWindow);
            if (collider) collider->SetEnabled(false);
        }(blast));
    } else if (tagPool == "mud") {
        const engine::Transform* root = effect->transform();
        const engine::Transform* model = root->childCount() > 0 ? root->GetChild(0) : nullptr;
        engine::MeshRenderer* puddle = model ? model->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!puddle) engine::Log::Info("GameManager: the mud puddle has no mesh under its first child");
        StartCoroutine([](engine::Ref<engine::GameObject> mud,
                          engine::Ref<engine::MeshRenderer> mesh) -> engine::Coroutine {
            // The previous use ended with the mesh off, so a reused puddle has to be made visible
            // again. It is drawn for 5 seconds, and the object itself goes inactive at 6.
            if (mesh) mesh->SetEnabled(true);
            co_await engine::WaitForSeconds(kMudSeconds);
            if (mesh) mesh->SetEnabled(false);
            co_await engine::WaitForSeconds(kMudFadeSeconds);
            if (mud) mud->SetActive(false);
        }(effect, puddle));
    } else {
        // Reached for "eff_trigger" alone, as the other known tags were handled above.
        StartCoroutine([](engine::Ref<engine::GameObject> flash) -> engine::Coroutine {
            co_await engine::WaitForSeconds(kFlashSeconds);
            if (flash) flash->SetActive(false);
        }(effect));
    }
    return effect;
}
