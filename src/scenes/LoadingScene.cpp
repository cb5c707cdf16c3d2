/*
 * Builds the first scene from the table texts shipped in the asset folder. The same texts go to
 * the controller that holds the tables and to the remote fetcher, so both start from equal data.
 */
#include "scenes/LoadingScene.h"

#include "core/LoadingController.h"
#include "core/ObjectDontDestroy.h"
#include "data/RemoteDataController.h"
#include "data/RemoteDataFetcher.h"
#include "platform/scene/World.h"
#include "scenes/ads/AdObjects.h"
#include "scenes/LoadingScreen.h"
#include "scenes/maps/MapTableLimits.h"

void BuildLoadingScene() {
    using engine::GameObject;
    const DefaultTableTexts defaults = LoadDefaultTableTexts(VAULTER_ASSET_DIR);

    GameObject* tables = GameObject::Create("RemoteDataController");
    tables->AddComponent<ObjectDontDestroy>();
    auto* controller = tables->AddComponent<RemoteDataController>();
    // Set before LoadTables, so the limits are already in place when the first tables arrive.
    controller->limits = MapTableLimits(std::filesystem::path(VAULTER_ASSET_DIR) / "maps");
    // The lists the scene ships with: in force until (and unless) the remote loader replaces them.
    controller->LoadTables(defaults.View());

    GameObject* remote = GameObject::Create("RemoteDataFetcher");
    auto* fetcher = remote->AddComponent<RemoteDataFetcher>();
    fetcher->jsonLevelData = defaults.levels;
    fetcher->jsonUpgradeData = defaults.upgrades;
    fetcher->jsonShopData = defaults.shop;
    fetcher->jsonDailyRewardData = defaults.dailyReward;
    fetcher->jsonWheelData = defaults.fortuneWheel;

    BuildAdStart(AdAppKeys::Current());

    auto* loader = GameObject::Create("LoadingController")->AddComponent<LoadingController>();
    // The bar takes its duration from the loader itself, so a new delay there needs no second
    // change here.
    BuildLoadingScreen(loader->timeDelayLoad);
}
