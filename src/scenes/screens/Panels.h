#pragma once
// The game scene's screens, one builder per panel. Each fills the UIController fields its widgets
// stand for (they are the controller's scene data) and binds its buttons to the controller.
#include "platform/scene/Transform.h"
#include "data/DataCharacter.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Canvas.h"

class UIController;
class UIAnimations;
class TutorialManager;
class Setting;

// Sorting orders of the screens' own canvases, over the main canvas (0).
inline constexpr int kStartSceneOrder = 5;
inline constexpr int kShopOrder = 7;
inline constexpr int kRewardDialogOrder = 8;  // the wheel, the daily gift
inline constexpr int kEndScreensOrder = 10;
inline constexpr int kUnlockSkinOrder = 12;  // the new-costume dialog, over the win screen
inline constexpr int kKeyChestOrder = 14;  // the key chest, opened from the win screen
inline constexpr int kMessageOrder = 20;

// On the main canvas, above the HUD.
void BuildMainScreenPanel(UIController& ui, Setting& setting, engine::Transform* mainCanvas);
// On the main screen; returns its pop-in.
UIAnimations* BuildUpgradePanel(UIController& ui, engine::Transform* mainScreen);
void BuildDiamondCounter(UIController& ui, engine::Transform* mainCanvas);
// The gear button on the main screen (returns its pop-in) and the settings panel it opens.
UIAnimations* BuildSettingsButton(Setting& setting, engine::Transform* mainScreen);
void BuildSettingsPanel(UIController& ui, Setting& setting, engine::Transform* mainCanvas);
// Over everything else on the main canvas.
void BuildTutorialOverlays(TutorialManager& tutorial, engine::Transform* mainCanvas);
void BuildGuide(UIController& ui, engine::Transform* hud);
// On canvases of their own.
void BuildStartScene(UIController& ui);
void BuildEndScreens(UIController& ui);
void BuildWinPanel(UIController& ui, engine::Transform* endScreens);
void BuildLosePanel(UIController& ui, engine::Transform* endScreens);
// The player's model, which the shop turns and dresses as its preview.
struct ShopPreview {
    engine::Ref<engine::SkinnedMeshRenderer> costume;
    engine::Ref<engine::GameObject> baseBody;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> model;
};
void BuildShopPanel(UIController& ui, const ShopPreview& preview, DataCharacterPtr catalogue);
void BuildWheelPanel(UIController& ui, DataCharacterPtr catalogue);
void BuildDailyPanel(UIController& ui, const DataCharacter& catalogue);
// After the end screens, whose canvas it puts away while it shows.
void BuildUnlockSkinDialog(UIController& ui, const DataCharacter& catalogue);
void BuildChestPanel(UIController& ui, DataCharacterPtr catalogue);
// The flying gem and the short message.
void BuildScreenTemplates(UIController& ui, engine::Canvas& mainCanvas);

// Rays that grow and fade each time the returned (inactive) object shows: the counters' burst.
engine::GameObject* BuildBurst(engine::Transform* parent, engine::Vector2 position, float radius);
