/*
 * Checks what survives on disk when the remote config is configured again over the same data
 * directory. Activated values come back, values that were only fetched do not, and an unusable
 * save is set aside so that defaults apply until the next activation.
 */
#include "RemoteConfigFixture.h"

namespace remote_test {
namespace {

using RemoteConfigPersistence = RemoteConfigFixture;

TEST_F(RemoteConfigPersistence, ActivatedValuesAreActiveAfterARestartOffline) {
    ConfigureWithServer();
    ActivateFromServer(R"({"Data_Level":"saved levels","Quote":"a \"b\"\n"})");
    // Fetched but never activated: must not be what the next start reads.
    server_.ServeJson(R"({"Data_Level":"unactivated"})");
    ASSERT_TRUE(FetchAndWait());

    // Reset followed by Configure on the same directory plays the part of a restart.
    Config().Reset();
    Config().Configure("", dataDir_);
    EXPECT_EQ(Config().GetString("Data_Level"), "saved levels");
    EXPECT_EQ(Config().GetString("Quote"), "a \"b\"\n");
    EXPECT_FALSE(std::filesystem::exists(dataDir_ / "remote_config.json.tmp"));
}

TEST_F(RemoteConfigPersistence, CorruptSaveIsLoggedMovedAsideAndReplacedByTheNextActivation) {
    // JSON that is cut off, valid JSON that is not an object, and an object whose value is not a
    // string.
    for (const std::string corrupt : {"{\"Data_Level\":", "[\"a\"]", "{\"Data_Level\":7}"}) {
        SCOPED_TRACE(corrupt);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before Configure looks for them.
        std::ofstream(SavedFile(), std::ios::binary) << corrupt;
        log_.Clear();

        ConfigureWithServer();
        Config().SetDefaults({{"Data_Level", "default"}});
        EXPECT_TRUE(log_.Contains("ignored"));
        EXPECT_EQ(Config().GetString("Data_Level"), "default");
        auto aside = SavedFile();
        aside += ".corrupt";
        EXPECT_EQ(ReadText(aside), corrupt) << "kept for inspection";

        ActivateFromServer(R"({"Data_Level":"fresh"})");
        Config().Configure("", dataDir_);
        EXPECT_EQ(Config().GetString("Data_Level"), "fresh");
    }
}

}  // namespace
}  // namespace remote_test
