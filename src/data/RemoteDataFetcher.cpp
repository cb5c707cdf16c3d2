/*
 * Drives the start-up chain that puts the five game-design tables in force: a delayed dependency
 * check, then a fetch and a delayed read that run independently of each other. A fetched set is
 * parsed while it is being activated and waits in activatedTables_; if it is there when
 * DelayGetData runs, it is moved into RemoteDataController without a second parse. Otherwise
 * DelayGetData reads the texts the configuration holds at that moment and lets the controller
 * parse them. Both routes fill empty values through TextsOf, so they follow the same fallback
 * rule.
 */
#include "data/RemoteDataFetcher.h"

#include "data/RemoteDataController.h"
#include "platform/log/Log.h"
#include "platform/remote/RemoteConfig.h"

#include <array>
#include <chrono>
#include <exception>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

constexpr float kDependencyCheckDelay = 0.6f;
// Counted from InitializeRemote, which also starts the fetch: a set activated within this delay is
// used by the coming read, a later one misses it.
constexpr float kReadTablesDelay = 0.5f;

// The remote key of each table and the default text used when its value is empty, in the
// order the tables are read and stored.
struct RemoteTable {
    std::string_view key;
    std::string DefaultTableTexts::*fallback;
};
// View() takes the texts by position, so the order here has to stay Level, Upgrade, Shop,
// DailyReward, FortuneWheel.
constexpr std::array<RemoteTable, 5> kRemoteTables{{
    {GameTableNames::Level, &DefaultTableTexts::levels},
    {GameTableNames::Upgrade, &DefaultTableTexts::upgrades},
    {GameTableNames::Shop, &DefaultTableTexts::shop},
    {GameTableNames::DailyReward, &DefaultTableTexts::dailyReward},
    {GameTableNames::FortuneWheel, &DefaultTableTexts::fortuneWheel},
}};

// The five texts in read order: each key's value, or its default text when the value is empty.
using TableTexts = std::array<std::string, kRemoteTables.size()>;
// valueOf lets one loop serve both the active configuration and a fetched set that is not active
// yet. The choice is made per table: when only the shop value is empty, index 2 takes
// fallbacks.shop and the other four keep their remote texts.
template <typename ValueOf>
TableTexts TextsOf(ValueOf valueOf, const DefaultTableTexts& fallbacks) {
    TableTexts texts;
    for (std::size_t i = 0; i < kRemoteTables.size(); ++i) {
        texts[i] = valueOf(kRemoteTables[i].key);
        if (texts[i].empty()) texts[i] = fallbacks.*kRemoteTables[i].fallback;
    }
    return texts;
}

GameTableTexts View(const TableTexts& texts) { return {texts[0], texts[1], texts[2], texts[3], texts[4]}; }

struct DefaultTableFile {
    std::string_view name;
    std::string DefaultTableTexts::*text;
};
constexpr std::array<DefaultTableFile, 5> kDefaultTableFiles{{
    {"levels.json", &DefaultTableTexts::levels},
    {"upgrades.json", &DefaultTableTexts::upgrades},
    {"shop.json", &DefaultTableTexts::shop},
    {"daily_reward.json", &DefaultTableTexts::dailyReward},
    {"fortune_wheel.json", &DefaultTableTexts::fortuneWheel},
}};

// A missing file skips the copy and an empty one copies nothing, so the single emptiness check
// covers both. Binary mode keeps the bytes as stored, without newline translation.
std::string ReadDefaultTable(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    if (text.str().empty()) {
        engine::Log::Info("RemoteDataFetcher: default table {} is missing, empty or unreadable; using empty text",
                          path.string());
    }
    return std::move(text).str();
}

}  // namespace

void RemoteDataFetcher::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void RemoteDataFetcher::Start() { Invoke(&RemoteDataFetcher::DelayRemote, kDependencyCheckDelay); }

void RemoteDataFetcher::DelayRemote() {
    // The answer is posted to a later frame; the handle drops it if this object is gone by then.
    engine::Ref<RemoteDataFetcher> self(this);
    try {
        engine::RemoteConfig::Instance().CheckDependencies([self](engine::DependencyStatus status) {
            if (self) self->OnDependenciesChecked(status);
        });
    } catch (const std::exception& e) {
        engine::Log::Info("RemoteDataFetcher: dependency check could not start ({}); tables not loaded", e.what());
    }
}

// Any status but Available ends the chain here: no fetch is started and DelayGetData is not
// scheduled, so the default texts are not loaded either and the controller keeps its lists.
void RemoteDataFetcher::OnDependenciesChecked(engine::DependencyStatus status) {
    dependencyStatus = status;
    if (status != engine::DependencyStatus::Available) {
        engine::Log::Info("Could not resolve all RemoteConfig dependencies: {}", engine::ToString(status));
        return;
    }
    InitializeRemote();
}

void RemoteDataFetcher::InitializeRemote() {
    engine::RemoteValues defaults;
    // Empty defaults make a key without a remote value read as empty, which is what TextsOf takes
    // as the sign to use the fallback text.
    for (const RemoteTable& table : kRemoteTables) defaults.emplace(table.key, "");
    engine::RemoteConfig::Instance().SetDefaults(std::move(defaults));
    DebugLog("RemoteConfig configured and ready!");
    FetchDataAsync();
    // Scheduled without waiting for the fetch result, so a slow or failed fetch does not hold the
    // tables back.
    Invoke(&RemoteDataFetcher::DelayGetData, kReadTablesDelay);
}

void RemoteDataFetcher::FetchDataAsync() {
    DebugLog("Fetching data...");
    engine::Ref<RemoteDataFetcher> self(this);
    engine::RemoteConfig::Instance().Fetch(std::chrono::seconds{0}, [self](engine::TaskResult task) {
        if (self) self->FetchComplete(task);
    });
}

void RemoteDataFetcher::FetchComplete(engine::TaskResult task) {
    if (task.canceled) {
        DebugLog("Fetch canceled.");
    } else if (task.faulted) {
        DebugLog("Fetch encountered an error.");
    } else if (task.completed) {
        DebugLog("Fetch completed successfully!");
    }
    ApplyLastFetch();
}

void RemoteDataFetcher::ApplyLastFetch() {
    auto& config = engine::RemoteConfig::Instance();
    const engine::FetchInfo& info = config.Info();
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Success:
            // Tables kept from an earlier fetch must go first: if the new set is rejected,
            // DelayGetData would otherwise hand over the old ones.
            activatedTables_.reset();
            // The check also fills activatedTables_. It captures a bare this, so it relies on
            // Activate calling it before returning.
            if (!config.Activate([this](const engine::RemoteValues& values) { return CheckTables(values); })) return;
            DebugLog(fmt::format("Remote data loaded and ready (last fetch time {}).",
                                 engine::FormatWallClock(info.fetchTime)));
            return;
        case engine::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled) {
                DebugLog("Fetch throttled until " + engine::FormatWallClock(info.throttledEndTime));
            } else {
                DebugLog("Fetch failed for unknown reason");
            }
            return;
        case engine::LastFetchStatus::Pending:
            DebugLog("Latest Fetch call still pending.");
            return;
    }
}

void RemoteDataFetcher::DelayGetData() {
    RemoteDataController* controller = RemoteDataController::Instance();
    if (!controller) {
        engine::Log::Info("RemoteDataFetcher: no RemoteDataController in the scene; tables not loaded");
        return;
    }
    if (activatedTables_) {
        controller->StoreTables(std::move(*activatedTables_));
        // Moving the tables out leaves the optional engaged, so without the reset a second call
        // would store moved-from tables.
        activatedTables_.reset();
        return;
    }
    const auto& config = engine::RemoteConfig::Instance();
    const TableTexts texts = TextsOf([&config](std::string_view key) { return config.GetString(std::string(key)); },
                                     Fallbacks());
    controller->LoadTables(View(texts));
}

std::string RemoteDataFetcher::CheckTables(const engine::RemoteValues& values) {
    const RemoteDataController* controller = RemoteDataController::Instance();
    GameTablesResult result = ParseRemoteTables(values, Fallbacks(),
                                                controller ? controller->limits : DefaultTableLimits());
    if (!result) return result.error;
    // Checked against other limits than the scene's, they are parsed again when it loads them.
    if (controller) activatedTables_ = std::move(result.tables);
    return {};
}

DefaultTableTexts RemoteDataFetcher::Fallbacks() const {
    return {jsonLevelData, jsonUpgradeData, jsonShopData, jsonDailyRewardData, jsonWheelData};
}

void RemoteDataFetcher::DebugLog(const std::string& s) { engine::Log::Write(s); }

GameTablesResult ParseRemoteTables(const engine::RemoteValues& values, const DefaultTableTexts& fallbacks,
                                   const GameTableLimits& limits) {
    const auto valueOf = [&values](std::string_view key) {
        const auto it = values.find(std::string(key));
        return it != values.end() ? it->second : std::string();
    };
    // The temporary array of texts lives until this full expression ends, so it is still there
    // while ParseGameTables runs.
    return ParseGameTables(View(TextsOf(valueOf, fallbacks)), limits);
}

DefaultTableTexts LoadDefaultTableTexts(const std::filesystem::path& assetDir) {
    DefaultTableTexts texts;
    for (const DefaultTableFile& file : kDefaultTableFiles) {
        texts.*file.text = ReadDefaultTable(assetDir / "tables" / file.name);
    }
    return texts;
}
