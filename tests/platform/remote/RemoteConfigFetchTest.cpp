/*
 * Drives the remote config service against a scripted local HTTP server and checks results,
 * status, values and request counts. A test sets the server's answer, configures the service,
 * starts a fetch and runs frames until the callback has delivered a TaskResult. Fetched values
 * become readable only through a later Activate. Server handlers run while the main thread is
 * still running frames, so the flags they share with a test are atomic.
 */
#include "RemoteConfigFixture.h"

namespace remote_test {
namespace {

using engine::FetchFailureReason;
using engine::LastFetchStatus;
using engine::WallClock;

using RemoteConfigFetch = RemoteConfigFixture;

TEST_F(RemoteConfigFetch, FetchedValuesReadOnlyAfterActivate) {
    ConfigureWithServer();
    Config().SetDefaults({{"Data_Level", ""}, {"Data_Shop", "default shop"}});
    server_.ServeJson(R"({"Data_Level":"[levels]","Extra":"x"})");

    // Taken before the request, so a fetchTime at or after it must come from this fetch.
    const auto before = WallClock::now();
    const auto result = FetchAndWait();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->completed);
    EXPECT_FALSE(result->faulted);
    EXPECT_FALSE(result->canceled);
    EXPECT_EQ(Config().Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_GE(Config().Info().fetchTime, before);
    EXPECT_EQ(Config().GetString("Data_Level"), "") << "not active before Activate";

    EXPECT_TRUE(Config().Activate());
    // The first call used up the fetched set, and a second needs another successful fetch.
    EXPECT_FALSE(Config().Activate()) << "nothing new to activate";
    EXPECT_EQ(Config().GetString("Data_Level"), "[levels]");
    // The answer has no such key, so the default shows through. The next check is the reverse: a
    // key without a default is readable once the server sends it.
    EXPECT_EQ(Config().GetString("Data_Shop"), "default shop");
    EXPECT_EQ(Config().GetString("Extra"), "x");
    EXPECT_EQ(Config().GetString("Unknown"), "");
}

TEST_F(RemoteConfigFetch, ActivationReplacesTheWholeSet) {
    ConfigureWithServer();
    Config().SetDefaults({{"Data_Level", ""}, {"Data_Upgrade", ""}});
    ActivateFromServer(R"({"Data_Level":"old levels","Data_Upgrade":"old upgrades"})");

    // This answer leaves out Data_Upgrade. If activation merged sets instead of replacing them,
    // the old upgrades would still be readable.
    ActivateFromServer(R"({"Data_Level":"new levels"})");
    EXPECT_EQ(Config().GetString("Data_Level"), "new levels");
    EXPECT_EQ(Config().GetString("Data_Upgrade"), "") << "a key the server dropped falls back to its default";
}

TEST_F(RemoteConfigFetch, WithoutUsableServerFailsWithErrorAndDefaultsRemain) {
    const struct {
        const char* name;
        std::string url;
    } cases[] = {
        {"no URL", ""},
        {"not http", "ftp://127.0.0.1/config"},
        {"connection refused", "http://127.0.0.1:1/config"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Config().Configure(c.url, dataDir_);
        Config().SetDefaults({{"Data_Level", "fallback"}});

        std::optional<engine::DependencyStatus> status;
        // Availability does not depend on a usable URL, so each of these rows reports Available
        // although its fetch then fails.
        Config().CheckDependencies([&](engine::DependencyStatus s) { status = s; });
        ASSERT_TRUE(RunFramesUntil([&] { return status.has_value(); }));
        EXPECT_EQ(*status, engine::DependencyStatus::Available) << "the service works offline";

        // Otherwise the message from an earlier row could satisfy the log check below.
        log_.Clear();
        const auto result = FetchAndWait();
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->faulted);
        EXPECT_EQ(Config().Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(Config().Info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_TRUE(log_.Contains("fetch failed"));
        // A failed fetch leaves nothing to activate, so the defaults stay in effect.
        EXPECT_FALSE(Config().Activate());
        EXPECT_EQ(Config().GetString("Data_Level"), "fallback");
    }
    // None of the rows points at the fixture's server, so a hit would mean a request went to the
    // wrong place.
    EXPECT_EQ(server_.Hits(), 0);
}

TEST_F(RemoteConfigFetch, UnconfiguredServiceIsUnavailable) {
    std::optional<engine::DependencyStatus> status;
    // Nothing has called Configure in this test, and that alone makes the service unavailable.
    Config().CheckDependencies([&](engine::DependencyStatus s) { status = s; });
    ASSERT_TRUE(RunFramesUntil([&] { return status.has_value(); }));
    EXPECT_EQ(*status, engine::DependencyStatus::UnavailableNotConfigured);

    // The fetch must still finish and report a fault, not leave its caller waiting.
    const auto result = FetchAndWait();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->faulted);
}

TEST_F(RemoteConfigFetch, TooManyRequestsThrottlesWithoutFurtherRequests) {
    // A plain number of seconds is used as given. A value in HTTP date form falls back to 60 s,
    // and a number too large for 64 bits is capped at 86400 s, one day.
    const struct {
        const char* retryAfter;
        std::chrono::seconds expected;
    } cases[] = {
        {"120", 120s},
        {"", 60s},
        {"Wed, 21 Oct 2015 07:28:00 GMT", 60s},
        {"99999999999999999999", 86400s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.retryAfter);
        // Configuring again has to lift the throttle left by the previous row; otherwise this
        // row's first fetch would never reach the server.
        ConfigureWithServer();
        server_.Serve([&](const httplib::Request&, httplib::Response& response) {
            response.status = 429;
            if (*c.retryAfter) response.set_header("Retry-After", c.retryAfter);
        });
        // The hit count runs on across rows, so each row compares against its own starting value.
        const int hitsBefore = server_.Hits();

        const auto before = WallClock::now();
        const auto first = FetchAndWait();
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->faulted);
        const auto& info = Config().Info();
        EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
        // The service reads the clock somewhere between before and now, so the end time is checked
        // as a window with 1 s of slack: for 120 s, from before + 119 s to now + 121 s.
        EXPECT_GE(info.throttledEndTime, before + c.expected - 1s);
        EXPECT_LE(info.throttledEndTime, WallClock::now() + c.expected + 1s);

        const auto second = FetchAndWait();
        ASSERT_TRUE(second);
        EXPECT_TRUE(second->faulted);
        EXPECT_EQ(Config().Info().lastFetchFailureReason, FetchFailureReason::Throttled);
        EXPECT_EQ(server_.Hits(), hitsBefore + 1) << "no request while throttled";
    }
}

TEST_F(RemoteConfigFetch, SilentServerTimesOutAndKeepsValues) {
    engine::RemoteConfigOptions options;
    // Far shorter than the 10 s the server may hold the request and the 5 s allowed for running
    // frames, so the timeout is what ends the fetch.
    options.readTimeout = 200ms;
    ConfigureWithServer(options);
    // Puts a set in place first, so the test can tell that a failed fetch leaves it alone.
    ActivateFromServer(R"({"Data_Level":"held"})");
    server_.Serve([&](const httplib::Request&, httplib::Response&) { server_.WaitForRelease(10s); });

    log_.Clear();
    std::optional<engine::TaskResult> result;
    Config().Fetch(0s, [&](engine::TaskResult r) { result = r; });
    // Pending must show as soon as Fetch returns, before the test runs any frame.
    EXPECT_EQ(Config().Info().lastFetchStatus, LastFetchStatus::Pending);
    ASSERT_TRUE(RunFramesUntil([&] { return result.has_value(); }, 5s));
    EXPECT_TRUE(result->faulted);
    EXPECT_EQ(Config().Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(log_.Contains("fetch failed"));
    EXPECT_FALSE(Config().Activate());
    EXPECT_EQ(Config().GetString("Data_Level"), "held");
}

TEST_F(RemoteConfigFetch, MainThreadKeepsRunningFramesWhileTheServerWorks) {
    // The server answers only after the main thread has run frames past Fetch, which a Fetch
    // that blocked until the answer could never allow.
    std::atomic<int> framesAfterFetch{0};
    server_.Serve([&](const httplib::Request&, httplib::Response& response) {
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        // The deadline keeps a blocking Fetch from hanging the test: after 3 s the handler gives
        // up and answers 500, which shows as a fault.
        while (framesAfterFetch < 3 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        if (framesAfterFetch >= 3) response.set_content(R"({"k":"v"})", "application/json");
        else response.status = 500;
    });
    engine::RemoteConfigOptions options;
    // Longer than the handler's 3 s limit, so the handler's answer decides the outcome, not a read
    // timeout.
    options.readTimeout = 5s;
    ConfigureWithServer(options);

    std::optional<engine::TaskResult> result;
    Config().Fetch(0s, [&](engine::TaskResult r) { result = r; });
    ASSERT_TRUE(RunFramesUntil([&] {
        // The wait condition doubles as the frame counter; at 3 the handler stops waiting and
        // sends its answer.
        ++framesAfterFetch;
        return result.has_value();
    }));
    EXPECT_FALSE(result->faulted);
}

TEST_F(RemoteConfigFetch, ResetCancelsAFetchInFlightWithoutWaitingForTheServer) {
    std::atomic<bool> entered{false};
    server_.Serve([&](const httplib::Request&, httplib::Response&) {
        entered = true;
        server_.WaitForRelease(30s);
    });
    engine::RemoteConfigOptions options;
    // As long as the server's own wait, so neither can end the fetch within the 10 s allowed for
    // Reset.
    options.readTimeout = 30s;
    ConfigureWithServer(options);

    std::optional<engine::TaskResult> result;
    Config().Fetch(0s, [&](engine::TaskResult r) { result = r; });
    // Waits until the handler is running, so the request is truly in flight when Reset is called.
    ASSERT_TRUE(RunFramesUntil([&] { return entered.load(); }));

    const auto start = std::chrono::steady_clock::now();
    Config().Reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "Reset must not wait out the read timeout";
    // The callback must still arrive after a cancel, marked as canceled, so that no caller is left
    // waiting.
    ASSERT_TRUE(RunFramesUntil([&] { return result.has_value(); }, 1s));
    EXPECT_TRUE(result->canceled);
}

TEST_F(RemoteConfigFetch, RecentFetchIsReusedWithinCacheExpiration) {
    ConfigureWithServer();
    server_.ServeJson(R"({"k":"v"})");
    ASSERT_TRUE(FetchAndWait());
    ASSERT_EQ(server_.Hits(), 1);

    // The fetch above is far younger than 3600 s, so this one succeeds without a request and the
    // hit count stays at 1.
    const auto cached = FetchAndWait(3600s);
    ASSERT_TRUE(cached);
    EXPECT_FALSE(cached->faulted);
    EXPECT_EQ(server_.Hits(), 1);

    // An expiration of 0 rules out reuse, however recent the last fetch is.
    ASSERT_TRUE(FetchAndWait(0s));
    EXPECT_EQ(server_.Hits(), 2);
}

TEST_F(RemoteConfigFetch, OverlappingFetchesShareOneRequest) {
    ConfigureWithServer();
    server_.ServeJson(R"({"k":"v"})");
    std::optional<engine::TaskResult> first, second;
    Config().Fetch(0s, [&](engine::TaskResult r) { first = r; });
    // Called before any frame has run, so it joins the fetch already under way. Even with an
    // expiration of 0 it sends no second request, yet both callbacks must be called.
    Config().Fetch(0s, [&](engine::TaskResult r) { second = r; });
    ASSERT_TRUE(RunFramesUntil([&] { return first && second; }));
    EXPECT_FALSE(first->faulted);
    EXPECT_FALSE(second->faulted);
    EXPECT_EQ(server_.Hits(), 1);
}

}  // namespace
}  // namespace remote_test
