#pragma once
// The game's ad objects in a world of their own: scene 0 starts the SDK from a surviving object
// (with the overlay), scene 1 holds the facade, as in the game. A journal keeps the analytics
// event names and the callbacks' calls in one timeline.
#include "platform/ads/AdSdk.h"
#include "platform/analytics/AnalyticsSink.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "scenes/ads/AdObjects.h"
#include "services/ControlAds.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ads_test {

using engine::AdFill;
using Journal = std::vector<std::string>;

// The local network's rewarded video length (an interstitial is shorter).
constexpr float kVideoSeconds = 5.0f;

// Analytics event names and the callbacks' calls, in one timeline.
class JournalSink final : public engine::AnalyticsSink {
public:
    explicit JournalSink(Journal& journal) : journal_(journal) {}
    void Record(const engine::AnalyticsEvent& event) override { journal_.push_back(event.name); }

private:
    Journal& journal_;
};

class ControlAdsScene : public test_kit::SceneTest {
protected:
    explicit ControlAdsScene(AdFill fill = AdFill::Grant) : SceneTest(Options(fill)) {
        services.AddAnalyticsSink(sink);
        world.scenes().Register(0, [] { BuildAdStart(AdAppKeys::Current()); });
        world.scenes().Register(1, [] { BuildControlAds(); });
        world.scenes().LoadScene(0);
        Step(2);
        world.scenes().LoadScene(1);
        Step(2);
        journal.clear();
    }

    static RunOptions Options(AdFill fill) {
        RunOptions options;
        options.adFill = fill;
        options.adAppKeys.android = "secret-app-key-1234";
        return options;
    }

    // The frame loop's order: the SDK delivers its events, then the world runs.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            ads.Update(frameSeconds);
            Frame();
        }
    }
    void StepFor(float seconds) { Step(static_cast<int>(seconds / frameSeconds) + 2); }

    // A request whose callbacks write `label` into the journal.
    void Request(const std::string& label) {
        ControlAds::instance->ShowVideoAds([this, label](const engine::AdPlacement&) { journal.push_back(label + ".comple"); },
                                           [this, label](const engine::AdError&) { journal.push_back(label + ".close"); });
    }

    Journal journal;
    engine::Log::Capture log;
    engine::AdSdk& ads = services.ads();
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
