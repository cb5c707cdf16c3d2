/*
 * Feeds the remote config a table of bad answers and checks that each one faults while the
 * activated value stays. One good value is activated first. Each case then swaps the handler,
 * fetches once, and compares the result, the fetch info, the log, the request count and the bytes
 * sent. All cases run against the same held value, so damage done by one of them shows in its own
 * last check.
 */
#include "RemoteConfigFixture.h"

namespace remote_test {
namespace {

using RemoteConfigHostile = RemoteConfigFixture;

constexpr std::size_t kFiftyMegabytes = 50u << 20;

TestServer::Handler Json(std::string body) {
    return [body = std::move(body)](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "application/json");
    };
}

// A depth of 2 gives {"k":[[]]}, which is valid JSON, so only the depth can be the reason to
// refuse it.
std::string DeeplyNested(int depth) {
    return R"({"k":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST_F(RemoteConfigHostile, BadAnswersFaultAndLeaveHeldValuesAlone) {
    std::atomic<std::size_t> bytesServed{0};
    const auto fiftyMegabytes = [&](bool declareLength) {
        // declareLength is captured by value because the handler outlives this call; the byte
        // counter is shared by reference with the test.
        return [&, declareLength](const httplib::Request&, httplib::Response& response) {
            // Static because the content providers run after the handler has returned and still
            // need the chunk.
            static const std::string chunk(64 * 1024, ' ');
            if (declareLength) {
                // The length is announced up front. 800 chunks of 64 KiB make exactly 50 MiB, so
                // the provider can ignore the offset and length it is given.
                response.set_content_provider(kFiftyMegabytes, "application/json",
                                              [&](std::size_t, std::size_t, httplib::DataSink& sink) {
                                                  bytesServed += chunk.size();
                                                  return sink.write(chunk.data(), chunk.size());
                                              });
                return;
            }
            // No size is announced here, so the client can notice the excess only by counting what
            // it receives.
            response.set_chunked_content_provider("application/json", [&](std::size_t, httplib::DataSink& sink) {
                bytesServed += chunk.size();
                if (bytesServed >= kFiftyMegabytes) sink.done();
                return sink.write(chunk.data(), chunk.size());
            });
        };
    };

    const struct {
        const char* name;
        TestServer::Handler handler;
        const char* logged;
    } cases[] = {
        {"not JSON", Json("<html>oops</html>"), "not JSON"},
        {"empty body", Json(""), "not JSON"},
        {"array", Json(R"(["Data_Level"])"), "array"},
        {"number value", Json(R"({"Data_Level":1})"), "not a string"},
        {"object value", Json(R"({"Data_Level":{"a":"b"}})"), "not a string"},
        {"deep nesting", Json(DeeplyNested(100000)), "rejected"},
        {"50 MB declared", fiftyMegabytes(true), "larger than"},
        {"50 MB chunked", fiftyMegabytes(false), "larger than"},
        {"redirect loop",
         [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/config"); },
         "redirects are not followed"},
        {"server error", [](const httplib::Request&, httplib::Response& response) { response.status = 500; },
         "HTTP status 500"},
    };

    ConfigureWithServer();
    ActivateFromServer(R"({"Data_Level":"held"})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Serve(c.handler);
        bytesServed = 0;
        // The redirect case points back to /config, so following it even once would raise the
        // count by more than one.
        const int hitsBefore = server_.Hits();
        log_.Clear();

        const auto result = FetchAndWait();
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->faulted);
        EXPECT_EQ(Config().Info().lastFetchStatus, engine::LastFetchStatus::Failure);
        EXPECT_EQ(Config().Info().lastFetchFailureReason, engine::FetchFailureReason::Error);
        EXPECT_TRUE(log_.Contains(c.logged)) << "expected a log line with: " << c.logged;
        EXPECT_EQ(server_.Hits(), hitsBefore + 1) << "one request, no redirects followed";
        // The limit is 12.5 MiB, or 200 chunks. It is loose because the server counts bytes it
        // hands to the socket, which can run ahead of what the client has read.
        EXPECT_LT(bytesServed.load(), kFiftyMegabytes / 4) << "the cap must stop the download early";

        EXPECT_FALSE(Config().Activate()) << "nothing was fetched";
        EXPECT_EQ(Config().GetString("Data_Level"), "held");
    }
}

}  // namespace
}  // namespace remote_test
