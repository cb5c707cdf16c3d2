#pragma once
// The costume shop: fills one tile per costume the first time the panel shows, drives the preview
// model (the selected costume, one pose further along the cycle at each refresh), shows a short
// notice and leaves by reloading the game scene.
#include "core/BehaviourSingleton.h"
#include "data/DataCharacter.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/schedule/Coroutine.h"
#include "platform/ui/Text.h"

#include <array>
#include <string_view>
#include <vector>

class ControlShop : public BehaviourSingleton<ControlShop> {
public:
    // The preview's poses, in the order the refreshes show them.
    static constexpr std::array<std::string_view, 5> kPreviewPoses{"idle", "Win", "Idle_2", "Land_roll", "Run"};
    // Costumes from this id on are worn without the base body in the preview.
    static constexpr int kFirstCostumeWithoutBase = 6;

    std::vector<engine::Ref<engine::GameObject>> itemShop;  // the tiles, each with an ItemShop
    int temp = 0;  // costume i fills tile i - temp
    DataCharacterPtr dataCharacter;
    engine::Ref<engine::SkinnedMeshRenderer> meshRendererCostume;
    engine::Ref<engine::GameObject> baseMesh;
    engine::Ref<engine::Animator> animCharacter;
    int tempAnim = 0;
    engine::Ref<engine::GameObject> effTop;
    engine::Ref<engine::GameObject> panelLoad;
    engine::Ref<engine::GameObject> TextNotification;
    engine::Ref<engine::Text> txtName;

    void Start() override;

    void showName(int id);
    void btnReturnGameplay();
    void ShowThongBao();

private:
    engine::Coroutine NoticeForASecond();
    engine::Coroutine LoadMainScene();

    engine::CoroutineHandle notification_;
    bool noticeRunning_ = false;
};
