#include "data/RemoteDataController.h"
#include "data/RemoteDataFetcher.h"
#include "platform/remote/RemoteConfigFixture.h"
#include "platform/scene/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr float kFrame = 0.02f;
constexpr int kSceneMarker = -7;  // marks the lists the scene stored, before any load

template <typename Record>
std::vector<Record> MarkedList(int Record::*field) {
    Record record{};
    record.*field = kSceneMarker;
    return {record};
}

template <typename Record>
bool IsMarked(const std::vector<Record>& list, int Record::*field) {
    // The size is checked too, so a longer list whose first row happens to carry the marker does
    // not count as untouched.
    return list.size() == 1 && list[0].*field == kSceneMarker;
}

const DefaultTableTexts& Defaults() {
    static const DefaultTableTexts texts = LoadDefaultTableTexts(VAULTER_ASSET_DIR);
    return texts;
}

// The default level table with every reward changed, so its rows tell where they came from.
std::string RemoteLevelText() {
    // Starting from the default text keeps the table valid, so the parser accepts it and the
    // Reward of 777 alone sets its rows apart.
    json levels = json::parse(Defaults().levels);
    for (json& row : levels["ListDataLevels"]) row["Reward"] = 777;
    return levels.dump();
}

// The default level table with one value of its first record (a gem level) changed.
std::string LevelTextWithFirstRecord(const char* field, int value) {
    json levels = json::parse(Defaults().levels);
    levels["ListDataLevels"][0][field] = value;
    return levels.dump();
}

std::string RemoteShopText() { return R"({"ListDataShops":[{"SkinID":3,"Level":40}]})"; }

// Lists as JSON, so whole tables compare in one expectation.
template <typename Record>
json AsJson(const std::vector<Record>& list) {
    // The conversion uses the record type's own JSON mapping, so a member outside that mapping
    // would not be compared.
    return list;
}

json RemoteLevels() { return AsJson(engine::Json::Parse<ListDataLevel>(RemoteLevelText())->ListDataLevels); }
json RemoteShop() { return AsJson(engine::Json::Parse<ListDataShop>(RemoteShopText())->ListDataShops); }

class RemoteDataFetcherTest : public remote_test::RemoteConfigFixture {
protected:
    // The loading scene: the table holder with its stored lists and the loader with its defaults.
    void StartLoadingScene() {
        // emplace destroys a world left from an earlier round before it builds the next, so tests
        // that loop can call this again. controller_ and fetcher_ are invalid from here until they
        // are set below.
        world_.emplace();
        world_->scenes().Register(1, [] { engine::GameObject::Create("Game"); });

        engine::GameObject* holder = engine::GameObject::Create("RemoteDataController");
        engine::DontDestroyOnLoad(holder);
        controller_ = holder->AddComponent<RemoteDataController>();
        controller_->levelData = MarkedList(&DataLevel::Level);
        controller_->upgradeData = MarkedList(&DataUpGrade::Level);
        controller_->shopData = MarkedList(&ShopData::SkinID);
        controller_->dailyRewardData = MarkedList(&DataDailyReward::Reward);
        controller_->fortuneWheelData = MarkedList(&DataFortuneWheel::Amount);

        fetcher_ = engine::GameObject::Create("RemoteDataFetcher")->AddComponent<RemoteDataFetcher>();
        fetcher_->jsonLevelData = Defaults().levels;
        fetcher_->jsonUpgradeData = Defaults().upgrades;
        fetcher_->jsonShopData = Defaults().shop;
        fetcher_->jsonDailyRewardData = Defaults().dailyReward;
        fetcher_->jsonWheelData = Defaults().fortuneWheel;
    }

    // The tolerance keeps rounding in the summed frame times from adding a frame: 1.2 s is 60
    // frames of 0.02 s. A time already past runs no frames.
    void RunUntil(double seconds) {
        while (world_->timeSeconds() < seconds - 1e-6) world_->Frame(kFrame);
    }

    // Frames of zero length: the main thread keeps turning (and takes remote completions) while
    // the game clock stands still, so a test can wait for the network at a chosen moment.
    template <typename Predicate>
    bool RunFramesUntil(Predicate done) {
        // This limit is in real time, as the game clock does not move here. A condition that stays
        // false ends the wait after 10 s and does not hang the run.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world_->Frame(0.0f);
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    bool RunFramesUntilLogged(std::string_view line) {
        return RunFramesUntil([&] { return log_.Contains(line); });
    }

    // Starts the loading scene and lets its fetch end before the tables are read at ~1.1 s.
    void StartAndLoadAfterFetch() {
        StartLoadingScene();
        // 0.7 s lies after the fetch starts at about 0.6 s and before the tables are read at about
        // 1.1 s. The clock is held there until the fetch ends, so the read sees its outcome.
        RunUntil(0.7);
        // Either line ends the wait, since failed fetches come through here too. Lines from an
        // earlier start would match as well, so log_ must be cleared before a second one. A failed
        // ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(RunFramesUntil([&] {
            return log_.Contains("Fetch completed successfully!") || log_.Contains("Fetch encountered an error.");
        }));
        RunUntil(1.2);
    }

    bool HoldsSceneTables() const {
        return IsMarked(controller_->levelData, &DataLevel::Level) &&
               IsMarked(controller_->upgradeData, &DataUpGrade::Level) &&
               IsMarked(controller_->shopData, &ShopData::SkinID) &&
               IsMarked(controller_->dailyRewardData, &DataDailyReward::Reward) &&
               IsMarked(controller_->fortuneWheelData, &DataFortuneWheel::Amount);
    }

    // Every table but those a test checks on its own equals the default text's.
    void ExpectDefaultTables(bool levels = true, bool shop = true) const {
        // The expected lists are parsed from the same asset texts and not written out as numbers,
        // so editing a default table does not break these tests.
        const GameTablesResult expected = ParseGameTables(Defaults().View());
        ASSERT_TRUE(expected) << expected.error;
        if (levels) {
            EXPECT_EQ(AsJson(controller_->levelData), AsJson(expected.tables->levelData));
        }
        EXPECT_EQ(AsJson(controller_->upgradeData), AsJson(expected.tables->upgradeData));
        if (shop) {
            EXPECT_EQ(AsJson(controller_->shopData), AsJson(expected.tables->shopData));
        }
        EXPECT_EQ(AsJson(controller_->dailyRewardData), AsJson(expected.tables->dailyRewardData));
        EXPECT_EQ(AsJson(controller_->fortuneWheelData), AsJson(expected.tables->fortuneWheelData));
    }

    std::optional<engine::World> world_;
    // The world owns both components, so after world_.reset() these pointers dangle until
    // StartLoadingScene() sets them again.
    RemoteDataController* controller_ = nullptr;
    RemoteDataFetcher* fetcher_ = nullptr;
};

using RemoteDataFetcherStartup = RemoteDataFetcherTest;
using RemoteDataFetcherFailures = RemoteDataFetcherTest;
using RemoteDataFetcherDefaults = RemoteDataFetcherTest;

TEST_F(RemoteDataFetcherStartup, WithoutRemoteValuesFallbacksAreStoredAtAboutOnePointOneSeconds) {
    ConfigureWithServer();
    // An empty object has no table keys, so the tables must come from the default texts. That
    // holds whether or not the fetch has ended by the read, so this test does not wait for it.
    server_.ServeJson("{}");
    StartLoadingScene();

    RunUntil(0.58);
    EXPECT_EQ(server_.Hits(), 0) << "nothing is asked before 0.6 s";
    RunUntil(1.0);
    EXPECT_TRUE(log_.Contains("RemoteConfig configured and ready!"));
    EXPECT_TRUE(log_.Contains("Fetching data..."));
    EXPECT_EQ(fetcher_->dependencyStatus, engine::DependencyStatus::Available);
    EXPECT_TRUE(HoldsSceneTables()) << "the read waits 0.5 s after initialization";

    RunUntil(1.2);
    ExpectDefaultTables();

    // The loading scene hands over to the game scene at 3 s; loader and tables stay.
    RunUntil(3.0);
    world_->scenes().LoadScene(1);
    // StartLoadingScene() calls DontDestroyOnLoad for the table holder alone, so the fetcher's
    // object has to outlive the scene change by its own doing.
    world_->Frame(kFrame);
    EXPECT_NE(world_->Find("RemoteDataFetcher"), nullptr);
    ASSERT_EQ(RemoteDataController::Instance(), controller_);
    ExpectDefaultTables();
}

TEST_F(RemoteDataFetcherStartup, RemoteLevelTableReplacesOnlyTheLevels) {
    ConfigureWithServer();
    server_.ServeJson(json{{"Data_Level", RemoteLevelText()}}.dump());
    StartAndLoadAfterFetch();

    EXPECT_TRUE(log_.Contains("Remote data loaded and ready (last fetch time "));
    EXPECT_EQ(AsJson(controller_->levelData), RemoteLevels());
    ExpectDefaultTables(/*levels=*/false);
}

TEST_F(RemoteDataFetcherStartup, ActivatedValuesServeTheNextStartWithoutServer) {
    ConfigureWithServer();
    server_.ServeJson(json{{"Data_Level", RemoteLevelText()}}.dump());
    StartLoadingScene();
    RunUntil(0.7);
    ASSERT_TRUE(RunFramesUntilLogged("Remote data loaded and ready"));

    // The world goes first, so no component of the old scene is left when the service is reset.
    // Configure then gets an empty server address but the same directory, where the activated
    // values were saved.
    world_.reset();
    Config().Reset();
    Config().Configure("", dataDir_);
    log_.Clear();
    StartLoadingScene();
    RunUntil(1.2);

    EXPECT_TRUE(log_.Contains("Fetch failed for unknown reason"));
    EXPECT_EQ(AsJson(controller_->levelData), RemoteLevels());
    ExpectDefaultTables(/*levels=*/false);
}

// A fetched set is parsed and checked before it is activated: one whose table text is invalid is
// refused as a whole, so the tables come from the values held before (here none: the defaults),
// and nothing is saved.
TEST_F(RemoteDataFetcherFailures, NonEmptyInvalidRemoteTextIsNeverActivated) {
    // One text is not JSON, one has a number in place of its list, and one is a single blank. The
    // blank must be refused like the others and not be taken for an absent value.
    const struct {
        const char* key;
        std::string text;
    } cases[] = {
        {"Data_Level", "{not json"},
        {"Data_Shop", R"({"ListDataShops":5})"},
        {"Data_FortuneWheel", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::filesystem::remove(SavedFile());
        ConfigureWithServer();
        server_.ServeJson(json{{c.key, c.text}}.dump());
        log_.Clear();
        StartAndLoadAfterFetch();

        EXPECT_TRUE(log_.Contains(std::string("fetched values refused, keeping the active ones: ") + c.key));
        EXPECT_FALSE(log_.Contains("Remote data loaded and ready"));
        ExpectDefaultTables();
        EXPECT_FALSE(std::filesystem::exists(SavedFile()));
    }
}

// The smallest payloads that replaced a good saved set, so that the next offline start fell back
// to the defaults, and sets whose levels cannot be won (no time, a gem level without gems): each
// is refused, and the saved set serves that start.
TEST_F(RemoteDataFetcherFailures, ABadPayloadNeverReplacesTheLastGoodSet) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string cases[] = {deep, R"({"ListDataLevels":[{"Map":1e400}]})", R"({"ListDataLevels":[{"Map":"1"}]})",
                                 LevelTextWithFirstRecord("Time_LV", 0),
                                 LevelTextWithFirstRecord("Gem_Collect", 0)};
    const auto SavedText = [this] {
        std::ifstream file(SavedFile());
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };
    for (const std::string& bad : cases) {
        SCOPED_TRACE(bad.substr(0, 40));
        std::filesystem::remove(SavedFile());
        ConfigureWithServer();
        ActivateFromServer(json{{"Data_Level", RemoteLevelText()}}.dump());
        const std::string good = SavedText();
        ASSERT_FALSE(good.empty());

        server_.ServeJson(json{{"Data_Level", bad}}.dump());
        log_.Clear();
        StartAndLoadAfterFetch();
        EXPECT_TRUE(log_.Contains("fetched values refused, keeping the active ones: Data_Level: "));
        EXPECT_EQ(SavedText(), good);
        EXPECT_EQ(AsJson(controller_->levelData), RemoteLevels()) << "the held good set serves this start";

        world_.reset();
        Config().Reset();
        Config().Configure("", dataDir_);  // offline
        StartLoadingScene();
        RunUntil(1.2);
        EXPECT_EQ(AsJson(controller_->levelData), RemoteLevels()) << "and the next offline one";
    }
}

TEST_F(RemoteDataFetcherFailures, ThrottledFetchOnlyLogsAndActiveValuesStillServe) {
    ConfigureWithServer();
    ActivateFromServer(json{{"Data_Shop", RemoteShopText()}}.dump());
    server_.Serve([](const httplib::Request&, httplib::Response& response) {
        response.status = 429;
        response.set_header("Retry-After", "120");
    });
    log_.Clear();
    StartAndLoadAfterFetch();

    EXPECT_TRUE(log_.Contains("Fetch encountered an error."));
    EXPECT_TRUE(log_.Contains("Fetch throttled until "));
    EXPECT_FALSE(log_.Contains("Remote data loaded and ready"));
    EXPECT_EQ(AsJson(controller_->shopData), RemoteShop());
    ExpectDefaultTables(/*levels=*/true, /*shop=*/false);
}

TEST_F(RemoteDataFetcherFailures, SilentServerNeverHoldsUpFramesOrTables) {
    engine::RemoteConfigOptions options;
    // The client gives up after 500 ms while the handler may hold the request for 10 s, so the
    // timeout is what ends the fetch.
    options.readTimeout = 500ms;
    ConfigureWithServer(options);
    server_.Serve([this](const httplib::Request&, httplib::Response&) { server_.WaitForRelease(10s); });
    StartLoadingScene();

    // This is game time and passes quickly, as these frames do not sleep. The fetch is still
    // pending as long as they take less real time than the 500 ms timeout.
    RunUntil(1.2);
    EXPECT_EQ(Config().Info().lastFetchStatus, engine::LastFetchStatus::Pending)
        << "the tables are read while the fetch is still out";
    ExpectDefaultTables();

    ASSERT_TRUE(RunFramesUntilLogged("Fetch failed for unknown reason"));
    EXPECT_TRUE(log_.Contains("Fetch encountered an error."));
    ExpectDefaultTables();
}

TEST_F(RemoteDataFetcherFailures, UnavailableServiceLoadsNoTables) {
    StartLoadingScene();  // the service was never configured
    // 3 s is well past the 1.1 s at which a working service leads to loaded tables, so the marker
    // rows mean the read was skipped and is not just late.
    RunUntil(3.0);

    EXPECT_EQ(fetcher_->dependencyStatus, engine::DependencyStatus::UnavailableNotConfigured);
    EXPECT_TRUE(log_.Contains("Could not resolve all RemoteConfig dependencies: UnavailableNotConfigured"));
    EXPECT_FALSE(log_.Contains("RemoteConfig configured and ready!"));
    EXPECT_TRUE(HoldsSceneTables());
    EXPECT_EQ(server_.Hits(), 0);
}

TEST_F(RemoteDataFetcherDefaults, AssetTextsFormAValidSet) {
    const GameTablesResult tables = ParseGameTables(Defaults().View());
    EXPECT_TRUE(tables) << tables.error;
}

TEST_F(RemoteDataFetcherDefaults, MissingFileIsLoggedAndReadsEmpty) {
    std::filesystem::create_directories(dataDir_ / "tables");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // loader reads it.
    std::ofstream(dataDir_ / "tables" / "levels.json") << Defaults().levels;
    std::filesystem::create_directories(dataDir_ / "tables" / "shop.json");  // unreadable: a directory

    const DefaultTableTexts texts = LoadDefaultTableTexts(dataDir_);
    EXPECT_EQ(texts.levels, Defaults().levels);
    EXPECT_EQ(texts.shop, "");
    EXPECT_EQ(texts.fortuneWheel, "");
    EXPECT_TRUE(log_.Contains("shop.json is missing, empty or unreadable"));
    EXPECT_TRUE(log_.Contains("fortune_wheel.json is missing, empty or unreadable"));
    EXPECT_FALSE(log_.Contains("levels.json"));
}

}  // namespace
