/*
 * Keeps three layers of values: defaults, the active set that reads prefer, and a fetched set that
 * waits for Activate. Fetch answers from the throttle or cache state when it can, and otherwise
 * starts one worker thread, which posts its outcome to the main thread. Finish then records that
 * outcome and answers all the callbacks waiting on it. Reset ends a running fetch and raises a
 * generation number, so a completion already in the queue is ignored.
 */
#include "platform/remote/RemoteConfig.h"

#include "platform/log/Log.h"
#include "platform/remote/http/HttpConfigFetch.h"
#include "platform/schedule/MainThreadQueue.h"

namespace engine {

namespace {

// `completed` is true in all three results, so callers must look at `faulted` and `canceled` to
// learn whether the operation worked.
TaskResult Succeeded() { return {.canceled = false, .faulted = false, .completed = true}; }
TaskResult Faulted() { return {.canceled = false, .faulted = true, .completed = true}; }
TaskResult Canceled() { return {.canceled = true, .faulted = false, .completed = true}; }

}  // namespace

RemoteConfig& RemoteConfig::Instance() {
    static RemoteConfig instance;
    return instance;
}

RemoteConfig::RemoteConfig() {
    // Statics die in reverse order of construction: touching the queue first makes it outlive
    // this object, whose destructor still posts (canceled callbacks) and joins a worker that posts.
    MainThreadQueue::Instance();
}

RemoteConfig::~RemoteConfig() { Reset(); }

// Reset also clears the defaults, so SetDefaults has to come after this call.
void RemoteConfig::Configure(std::string url, std::filesystem::path dataDir, RemoteConfigOptions options) {
    Reset();
    configured_ = true;
    url_ = std::move(url);
    options_ = options;
    file_.emplace(std::move(dataDir));
    active_ = file_->Load();
}

void RemoteConfig::CheckDependencies(DependencyCallback callback) {
    // Taken at the time of the call; a Configure or Reset before the callback runs does not change
    // what it reports.
    const auto status = configured_ ? DependencyStatus::Available : DependencyStatus::UnavailableNotConfigured;
    MainThreadQueue::Instance().Post([callback = std::move(callback), status] {
        if (callback) callback(status);
    });
}

void RemoteConfig::SetDefaults(RemoteValues defaults) { defaults_ = std::move(defaults); }

void RemoteConfig::Fetch(std::chrono::seconds cacheExpiration, FetchCallback callback) {
    if (fetching_) {
        // The joining caller's `cacheExpiration` is ignored, and it gets the result of the request
        // already running.
        waiting_.push_back(std::move(callback));
        return;
    }

    const auto now = WallClock::now();
    // Checked before the cache, so during a throttle even a caller whose cached values are still
    // fresh gets a fault.
    if (now < info_.throttledEndTime) {
        Log::Info("RemoteConfig: fetch throttled until {}; no request sent", FormatWallClock(info_.throttledEndTime));
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        return CompleteAtOnce(std::move(callback), Faulted());
    }
    // The epoch means no fetch has succeeded, so there is nothing to reuse. With an expiration of
    // 3600 s, a call 3599 s after the last success succeeds without a request, while one at 3600 s
    // asks the server.
    if (info_.fetchTime != WallClock::time_point{} && now - info_.fetchTime < cacheExpiration) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.lastFetchFailureReason = FetchFailureReason::Invalid;
        return CompleteAtOnce(std::move(callback), Succeeded());
    }

    const auto target = SplitHttpUrl(url_);
    if (!target) {
        Log::Info("RemoteConfig: fetch failed: {}", !configured_  ? "not configured"
                                                    : url_.empty() ? "no URL configured"
                                                                   : "not an http(s) URL");
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        return CompleteAtOnce(std::move(callback), Faulted());
    }

    fetching_ = true;
    waiting_.push_back(std::move(callback));
    info_.lastFetchStatus = LastFetchStatus::Pending;
    info_.lastFetchFailureReason = FetchFailureReason::Invalid;
    cancel_ = std::make_shared<FetchCancel>();
    // The worker gets copies and a shared cancel handle, and touches no members, so no lock is
    // needed. Assigning to a joinable std::thread would terminate the program; Finish and Reset
    // both join before they clear `fetching_`, which keeps this assignment valid.
    worker_ = std::thread([target = *target, options = options_, cancel = cancel_, generation = generation_] {
        auto outcome = RunHttpFetch(target, options, *cancel);
        MainThreadQueue::Instance().Post([generation, outcome = std::move(outcome)]() mutable {
            RemoteConfig::Instance().Finish(generation, std::move(outcome));
        });
    });
}

bool RemoteConfig::Activate(const ValuesCheck& check) {
    if (!fetched_) return false;
    if (check) {
        if (const std::string reason = check(*fetched_); !reason.empty()) {
            Log::Info("RemoteConfig: fetched values refused, keeping the active ones: {}", reason);
            // Dropped, so a second Activate returns false until another fetch succeeds.
            fetched_.reset();
            return false;
        }
    }
    active_ = std::move(*fetched_);
    fetched_.reset();
    // A failed save is logged there and does not change the result: the values are active for this
    // run either way.
    file_->Save(active_);  // a fetch needs Configure, which set the file
    return true;
}

std::string RemoteConfig::GetString(const std::string& key) const {
    // A key that is active with empty text still hides its default.
    if (const auto it = active_.find(key); it != active_.end()) return it->second;
    if (const auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

void RemoteConfig::Reset() {
    // Must precede the join, which would otherwise wait for the request to run its course.
    if (cancel_) cancel_->Cancel();
    if (worker_.joinable()) worker_.join();
    // The joined worker may already have queued its Finish. If that fetch started at generation 4,
    // this makes it 5, and Finish(4) returns without touching the new state.
    ++generation_;
    for (auto& callback : waiting_) CompleteAtOnce(std::move(callback), Canceled());
    waiting_.clear();
    fetching_ = false;
    cancel_.reset();

    configured_ = false;
    url_.clear();
    file_.reset();
    options_ = {};
    defaults_.clear();
    active_.clear();
    fetched_.reset();
    // Forgets the throttle and the last fetch time too, so the next Fetch is held back by neither.
    info_ = {};
}

void RemoteConfig::CompleteAtOnce(FetchCallback callback, TaskResult result) {
    MainThreadQueue::Instance().Post([callback = std::move(callback), result] {
        if (callback) callback(result);
    });
}

void RemoteConfig::Finish(std::uint64_t generation, FetchOutcome outcome) {
    if (generation != generation_) return;  // Reset already reported this fetch as canceled
    // Also leaves `worker_` free for the next fetch, which a callback below may start.
    worker_.join();  // it posted this as its last act
    fetching_ = false;
    cancel_.reset();

    TaskResult result = Succeeded();
    Apply(outcome, result);
    // Moved out first: a callback may start the next fetch.
    auto callbacks = std::move(waiting_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    waiting_.clear();
    // Iterates over the local list, so a callback that calls Fetch or Reset cannot disturb the
    // loop; the remaining callbacks still get this result.
    for (auto& callback : callbacks) {
        if (callback) callback(result);
    }
}

// `result` arrives as a success, and only the throttled and failed cases overwrite it.
void RemoteConfig::Apply(FetchOutcome& outcome, TaskResult& result) {
    const auto now = WallClock::now();
    switch (outcome.kind) {
        case FetchOutcome::Kind::Fetched:
            Log::Info("RemoteConfig: fetched {} values", outcome.values.size());
            // Replaces an earlier fetched set that was not activated; the active values stay as
            // they are.
            fetched_ = std::move(outcome.values);
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.lastFetchFailureReason = FetchFailureReason::Invalid;
            // Set on success only, so a failed fetch does not extend the life of the cache.
            info_.fetchTime = now;
            return;
        case FetchOutcome::Kind::Throttled:
            info_.throttledEndTime = now + outcome.retryAfter;
            Log::Info("RemoteConfig: server throttled fetches until {}", FormatWallClock(info_.throttledEndTime));
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Throttled;
            result = Faulted();
            return;
        case FetchOutcome::Kind::Failed:
            Log::Info("RemoteConfig: fetch failed: {}; keeping the values held", outcome.error);
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
            result = Faulted();
            return;
    }
}

}  // namespace engine
