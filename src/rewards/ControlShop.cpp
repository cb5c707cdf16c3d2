/*
 * Pairs the costume catalogue with the shop's tiles and the preview model. Start hands each
 * costume's id, unlock level and pictures to its tile and then has the tile check its state; later
 * calls to showName swap the mesh and material on one shared renderer and step the pose. The
 * notice and the exit run as coroutines, so their waits don't hold up the frame.
 */
#include "rewards/ControlShop.h"

#include "data/RemoteDataController.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "rewards/ItemShop.h"
#include "services/SendEventAnalytics.h"

namespace {

constexpr int kMainScene = 1;

}  // namespace

void ControlShop::Start() {
    if (!dataCharacter) return;
    const RemoteDataController* tables = RemoteDataController::Instance();
    for (size_t i = 0; i < dataCharacter->characters.size(); ++i) {
        const Character& costume = dataCharacter->characters[i];
        // With temp = 1, costume 0 gives tile -1 and is logged and passed over, while costume 1
        // fills tile 0.
        const int tile = static_cast<int>(i) - temp;
        ItemShop* item = tile >= 0 && tile < static_cast<int>(itemShop.size()) && itemShop[static_cast<size_t>(tile)]
                             ? itemShop[static_cast<size_t>(tile)]->GetComponent<ItemShop>()
                             : nullptr;
        if (!item) {
            engine::Log::Info("ControlShop: costume {} has no tile (tile {} of {})", costume.Id_Character, tile,
                              itemShop.size());
            continue;
        }
        const int level = tables ? tables->getLevelUnlockCharacter(costume.Id_Character) : 0;
        item->SetInfoItem(costume.Id_Character, level, costume.spLock, costume.spIcon);
        item->CheckUnlock();
        item->CheckChoose();
    }
}

// The id is used as a catalogue position; one outside it returns before the model or the pose
// changes.
void ControlShop::showName(int id) {
    const int count = dataCharacter ? static_cast<int>(dataCharacter->characters.size()) : 0;
    if (id < 0 || id >= count) {
        engine::Log::Info("ControlShop: costume {} is not in the catalogue of {}", id, count);
        return;
    }
    const Character& costume = dataCharacter->characters[static_cast<size_t>(id)];
    if (meshRendererCostume) {
        meshRendererCostume->sharedMesh = costume.mesh_skin;
        meshRendererCostume->material = costume.material;
    }
    if (baseMesh) baseMesh->SetActive(id < kFirstCostumeWithoutBase);
    if (animCharacter) animCharacter->Play(kPreviewPoses[static_cast<size_t>(tempAnim)], -1, 0.0f);
    // tempAnim already names the next pose: at 4 "Run" plays, then it wraps to 0 for "idle".
    tempAnim = (tempAnim + 1) % static_cast<int>(kPreviewPoses.size());
}

void ControlShop::ShowThongBao() {
    // A notice still running is stopped first, or its timer would hide the new one early; a
    // finished one needs no stop.
    if (noticeRunning_) StopCoroutine(notification_);
    if (TextNotification) TextNotification->SetActive(false);
    notification_ = StartCoroutine(NoticeForASecond());
}

engine::Coroutine ControlShop::NoticeForASecond() {
    noticeRunning_ = true;
    if (TextNotification) TextNotification->SetActive(true);
    co_await engine::WaitForSeconds(1.0f);
    if (TextNotification) TextNotification->SetActive(false);
    noticeRunning_ = false;
}

void ControlShop::btnReturnGameplay() {
    SendEventAnalytics::SendEvent_button_click("btn_shop_back_home");
    if (effTop) effTop->SetActive(false);
    if (panelLoad) panelLoad->SetActive(true);
    StartCoroutine(LoadMainScene());
}

engine::Coroutine ControlShop::LoadMainScene() {
    co_await engine::WaitForSeconds(0.1f);
    // The new scene dresses the player from the saved costume.
    engine::SceneManager::LoadAsync(kMainScene);
}
