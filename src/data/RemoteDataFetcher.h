#pragma once
// Loads the five game-design tables at app start: each from the remote configuration, or from
// the default text stored with the loading scene when the remote value is empty, and hands them
// to RemoteDataController as one set. It also fetches fresh values for the next reads and
// activates them once the fetch succeeds.
#include "data/GameTables.h"
#include "platform/remote/RemoteConfigTypes.h"
#include "platform/scene/World.h"

#include <filesystem>
#include <optional>
#include <string>

// The default texts of the five tables as read from the asset folder.
struct DefaultTableTexts {
    std::string levels;
    std::string upgrades;
    std::string shop;
    std::string dailyReward;
    std::string fortuneWheel;

    GameTableTexts View() const { return {levels, upgrades, shop, dailyReward, fortuneWheel}; }
};

class RemoteDataFetcher : public engine::Cloneable<RemoteDataFetcher> {
public:
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;

    // Default texts, used for a table whose remote value is empty.
    std::string jsonLevelData;
    std::string jsonUpgradeData;
    std::string jsonShopData;
    std::string jsonDailyRewardData;
    std::string jsonWheelData;

    void Awake() override;
    void Start() override;

    void DelayRemote();
    void InitializeRemote();
    void FetchDataAsync();
    void FetchComplete(engine::TaskResult task);
    void DelayGetData();
    void DebugLog(const std::string& s);

private:
    void OnDependenciesChecked(engine::DependencyStatus status);
    // Activates the values of a successful fetch once its five tables parse and keep their rules
    // as a set; otherwise logs why there are none.
    void ApplyLastFetch();
    // Why a fetched set's tables would be rejected, or empty when they form a valid set, whose
    // tables it then keeps in activatedTables_ (Activate makes a set that passes active).
    std::string CheckTables(const engine::RemoteValues& values);
    DefaultTableTexts Fallbacks() const;

    // The tables of the set the last fetch activated, parsed and checked against the scene's
    // limits, until they are handed to RemoteDataController: one parse per fetched set.
    std::optional<GameTables> activatedTables_;
};

// The five tables a set of remote values carries: each key's value, or the fallback text for a
// key that is missing or empty; parsed and checked as one set.
GameTablesResult ParseRemoteTables(const engine::RemoteValues& values, const DefaultTableTexts& fallbacks,
                                   const GameTableLimits& limits);

// Reads <assetDir>/tables/*.json. A file that cannot be read is logged and reads as empty text,
// which the table loading then rejects, so the lists already in force stay.
DefaultTableTexts LoadDefaultTableTexts(const std::filesystem::path& assetDir);
