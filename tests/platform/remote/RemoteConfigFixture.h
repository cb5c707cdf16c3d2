/*
 * Gives the remote config tests a live loopback server and a new temporary data directory for each
 * test. A test installs a handler, starts a fetch and runs MainThreadQueue on its own thread until
 * the posted completion arrives. The server answers on other threads, so the handler and the
 * release flag share one mutex. Teardown keeps a fixed order: blocked handlers are let go, the
 * services end, the queue is drained, and then the directory goes.
 */
#pragma once
// A real HTTP server on 127.0.0.1 and a fresh RemoteConfig with its own data directory.
#include "platform/log/Log.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/schedule/MainThreadQueue.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace remote_test {

using namespace std::chrono_literals;

// Serves GET /config with a handler the test can swap at any time.
class TestServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    TestServer() {
        server_.Get("/config", [this](const httplib::Request& request, httplib::Response& response) {
            ++hits_;
            // Copied under the lock but called outside it: a handler may call WaitForRelease,
            // which takes the same mutex, and Serve must be able to swap handlers while an old one
            // still runs.
            Handler handler;
            {
                std::lock_guard lock(mutex_);
                handler = handler_;
            }
            if (handler) handler(request, response);
        });
        // Binding happens before the thread starts, so the port the system picked is known and
        // Url() is valid as soon as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() only works once the server runs.
        for (int i = 0; i < 1000 && !server_.is_running(); ++i) std::this_thread::sleep_for(1ms);
    }

    ~TestServer() {
        // A handler still blocked in WaitForRelease would hold up the join below until its limit
        // ran out.
        Release();
        server_.stop();
        thread_.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }
    int Hits() const { return hits_; }

    void Serve(Handler handler) {
        std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
    }

    void ServeJson(std::string body) {
        Serve([body = std::move(body)](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/json");
        });
    }

    // A handler that must not answer blocks here until Release (or the limit).
    void WaitForRelease(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        // The predicate covers spurious wake-ups and a Release that came before the wait. The flag
        // is never set back, so later waits return at once.
        released_.wait_for(lock, limit, [this] { return isReleased_; });
    }

    void Release() {
        {
            std::lock_guard lock(mutex_);
            isReleased_ = true;
        }
        released_.notify_all();
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> hits_{0};
    std::mutex mutex_;
    Handler handler_;
    std::condition_variable released_;
    bool isReleased_ = false;
};

// Runs frames until `done` holds or the limit passes.
template <typename Predicate>
bool RunFramesUntil(Predicate done, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Posted completions run here, on the calling thread, so a callback can write to the
        // test's locals without a lock.
        engine::MainThreadQueue::Instance().RunPending();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// A missing file reads as an empty string; binary mode keeps the bytes exactly as saved.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RemoteConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        services_.emplace();
        engine::MainThreadQueue::Instance().RunPending();
        std::string pattern = (std::filesystem::temp_directory_path() / "vaulter-remote-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the string must be writable and holds the real
        // path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataDir_ = pattern;
    }

    void TearDown() override {
        server_.Release();
        services_.reset();
        // Callbacks still queued run now, so they cannot fire during the next test.
        engine::MainThreadQueue::Instance().RunPending();
        std::filesystem::remove_all(dataDir_);
    }

    engine::RemoteConfig& Config() { return engine::RemoteConfig::Instance(); }
    std::filesystem::path SavedFile() const { return dataDir_ / "remote_config.json"; }

    void ConfigureWithServer(engine::RemoteConfigOptions options = {}) {
        Config().Configure(server_.Url(), dataDir_, options);
    }

    // Starts a fetch and runs frames until its callback has run.
    std::optional<engine::TaskResult> FetchAndWait(std::chrono::seconds cacheExpiration = 0s) {
        std::optional<engine::TaskResult> result;
        Config().Fetch(cacheExpiration, [&](engine::TaskResult r) { result = r; });
        EXPECT_FALSE(result) << "completions are posted, never run inside Fetch";
        RunFramesUntil([&] { return result.has_value(); });
        // Empty when no completion came within the limit, which is why callers test the optional
        // before they read it.
        return result;
    }

    // Activates `body` as the held values, so a test can show that a bad fetch leaves them alone.
    void ActivateFromServer(const std::string& body) {
        server_.ServeJson(body);
        const auto result = FetchAndWait();
        ASSERT_TRUE(result && !result->faulted);
        ASSERT_TRUE(Config().Activate());
    }

    TestServer server_;
    std::filesystem::path dataDir_;
    std::optional<RunServices> services_;
    engine::Log::Capture log_;
};

}  // namespace remote_test
