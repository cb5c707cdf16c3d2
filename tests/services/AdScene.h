#pragma once
// The game's ad objects in a world of their own: scene 0 starts the SDK from a surviving object
// (with the overlay), scene 1 holds the facade, as in the game. A journal keeps the analytics
// event names and the callbacks' calls in one timeline.
#include "platform/ads/AdSdk.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsSink.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "scenes/ads/AdObjects.h"
#include "services/ControlAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ads_test {

using engine::AdFill;
using Journal = std::vector<std::string>;

constexpr float kFrame = 0.02f;
constexpr float kVideoSeconds = 0.5f;

// Analytics event names and the callbacks' calls, in one timeline.
class JournalSink final : public engine::AnalyticsSink {
public:
    explicit JournalSink(Journal& journal) : journal_(journal) {}
    void Record(const engine::AnalyticsEvent& event) override { journal_.push_back(event.name); }

private:
    Journal& journal_;
};

class ControlAdsScene : public ::testing::Test {
protected:
    explicit ControlAdsScene(AdFill fill = AdFill::Grant) : ads(Config(fill)) {
        engine::AdSdk::Install(&ads);
        engine::Analytics::Instance().AddSink(sink);
        world.scenes().Register(0, [] { BuildAdStart(AdAppKeys{"secret-app-key-1234", ""}); });
        world.scenes().Register(1, [] { BuildControlAds(); });
        world.scenes().LoadScene(0);
        RunFrames(2);
        world.scenes().LoadScene(1);
        RunFrames(2);
        journal.clear();
    }
    ~ControlAdsScene() override { engine::Analytics::Instance().RemoveSink(*sink); }

    static engine::AdSdkConfig Config(AdFill fill) {
        engine::AdSdkConfig config;
        config.fill = fill;
        config.rewardedVideoSeconds = kVideoSeconds;
        config.interstitialSeconds = kVideoSeconds;
        return config;
    }

    // The frame loop's order: the SDK delivers its events, then the world runs.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            ads.Update(kFrame);
            world.Frame(kFrame);
        }
    }
    void RunFor(float seconds) { RunFrames(static_cast<int>(seconds / kFrame) + 2); }

    // A request whose callbacks write `label` into the journal.
    void Request(const std::string& label) {
        ControlAds::instance->ShowVideoAds([this, label](const engine::AdPlacement&) { journal.push_back(label + ".comple"); },
                                           [this, label](const engine::AdError&) { journal.push_back(label + ".close"); });
    }

    Journal journal;
    engine::Log::Capture log;
    engine::World world;
    engine::AdSdk ads;
    std::shared_ptr<JournalSink> sink = std::make_shared<JournalSink>(journal);
};

class ControlAdsNoFill : public ControlAdsScene {
protected:
    ControlAdsNoFill() : ControlAdsScene(AdFill::None) {}
};

class ControlAdsFailing : public ControlAdsScene {
protected:
    ControlAdsFailing() : ControlAdsScene(AdFill::Fail) {}
};

}  // namespace ads_test
