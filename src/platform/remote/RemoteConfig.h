#pragma once
// Remote configuration: string values by key, fetched over HTTP(S) as one JSON object of strings.
//
// Every call is made on the main thread. Network work runs on a worker thread, and every
// completion is posted to MainThreadQueue, so callbacks run on the main thread, never inside the
// call that started them. Fetched values take effect only on Activate, which also saves them so
// the next start (even offline) begins with them.
#include "platform/remote/RemoteConfigFile.h"
#include "platform/remote/RemoteConfigTypes.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class FetchCancel;
struct FetchOutcome;

class RemoteConfig {
public:
    using DependencyCallback = std::function<void(DependencyStatus)>;
    using FetchCallback = std::function<void(TaskResult)>;
    // Judges a fetched set as a whole before it may replace the active one: an empty text
    // accepts it, any other text is the reason it is refused.
    using ValuesCheck = std::function<std::string(const RemoteValues&)>;

    static RemoteConfig& Instance();

    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;
    ~RemoteConfig();

    // Starts afresh (as Reset) and makes the values saved by the last Activate in `dataDir` the
    // active ones. An empty `url` leaves the service usable offline; its fetches fail at once.
    void Configure(std::string url, std::filesystem::path dataDir, RemoteConfigOptions options = {});
    void CheckDependencies(DependencyCallback callback);

    // Values read when no active value exists; replaces earlier defaults.
    void SetDefaults(RemoteValues defaults);

    // Asks the server unless the last successful fetch is younger than `cacheExpiration`.
    // A fetch made while another is in flight shares its result.
    void Fetch(std::chrono::seconds cacheExpiration, FetchCallback callback);
    const FetchInfo& Info() const { return info_; }

    // Makes the fetched values (all of them, replacing the active set) the active ones and saves
    // them, once `check` (if given) accepts them. A refused set is logged and dropped: the active
    // set and its saved file stay, so one bad payload never replaces the last good one. False
    // when there is nothing new to activate or the set was refused.
    bool Activate(const ValuesCheck& check = {});

    // The active value, else the default, else "".
    std::string GetString(const std::string& key) const;

    // Cancels a fetch in flight (its callbacks report canceled), joins the worker and forgets
    // everything held in memory. Returns without waiting for a slow server.
    void Reset();

private:
    RemoteConfig();

    void CompleteAtOnce(FetchCallback callback, TaskResult result);
    void Finish(std::uint64_t generation, FetchOutcome outcome);
    void Apply(FetchOutcome& outcome, TaskResult& result);

    bool configured_ = false;
    std::string url_;
    std::optional<RemoteConfigFile> file_;
    RemoteConfigOptions options_;
    RemoteValues defaults_;
    RemoteValues active_;
    std::optional<RemoteValues> fetched_;  // fetched and not yet activated
    FetchInfo info_;

    std::thread worker_;
    std::shared_ptr<FetchCancel> cancel_;
    std::vector<FetchCallback> waiting_;  // callbacks of the fetch in flight
    bool fetching_ = false;
    std::uint64_t generation_ = 0;  // tells a stale completion (posted before a Reset) from a live one
};

}  // namespace engine
