// A run recorded as the app records it replays to the same analytics and saved store, every
// time; a replay that is fed anything else is told apart.
#include "bot/Autoplay.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"
#include "replay/BuildIdentity.h"
#include "replay/RunRecorder.h"
#include "replay/Replayer.h"
#include "replay/RunFrames.h"
#include "run/RunServices.h"
#include "scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr engine::LocalDateTime kStart{2027, 1, 4, 23, 59, 30};  // the date changes during the run

class ReplayTest : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder); }

    // A run recorded as the app records it: `play` runs its frames.
    // `play` may call checkpoint() as a page being hidden does; unfinished, the run is killed.
    Recording Record(std::uint64_t seed, bool headless, const std::function<void(engine::World&, RunFrames&)>& play,
                     bool finished = true) {
        fs::create_directories(folder);
        {
            RunOptions options = RunOptions::Seeded(seed);
            options.clock = kStart;
            options.remoteConfigDir = folder;
            RunServices run(std::move(options));
            RecordingStart start;
            start.header = {BuildIdentity(), "test", seed, kStart, engine::AdFill::Grant, headless, false};
            start.store = run.store().Entries();
            std::string error;
            auto recorder = RunRecorder::Open(folder / "run.vrec", start, &error);
            EXPECT_TRUE(recorder) << error;
            run.AddAnalyticsSink(recorder->analytics());

            engine::World world;
            StartGame(world);
            if (headless) StartAutoplay(1, {});
            world.Frame(0.0f);
            RunFrames frames(world, recorder.get());
            checkpoint = [&] { recorder->Checkpoint(run.store()); };
            play(world, frames);
            if (finished) recorder->Finish(run.store());
        }
        RecordingRead read = ReadRecording(folder / "run.vrec");
        EXPECT_TRUE(read.recording) << read.reason;
        return read.recording ? *read.recording : Recording{};
    }

    // The bot plays a level headless (as --headless --autoplay --levels 1 --record).
    Recording RecordAutoplay(std::uint64_t seed) {
        return Record(seed, true, [](engine::World&, RunFrames& frames) {
            for (int i = 0; i < kMostFrames && !engine::Application::QuitRequested(); ++i) frames.Step(1.0f / 60.0f);
        });
    }

    static constexpr int kMostFrames = 60 * 60 * 3;
    std::function<void()> checkpoint;
    fs::path folder = fs::temp_directory_path() / ("vaulter-replay-test-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(ReplayTest, ARecordedAutoplayRunReplaysToItsAnalyticsAndStoreEveryTime) {
    const Recording recording = RecordAutoplay(5);
    ASSERT_GT(recording.end.frames, 600u);
    ASSERT_GT(recording.end.analyticsEvents, 5u);
    const ReplayOutcome first = Replay(recording);
    EXPECT_FALSE(first.stopped);
    EXPECT_EQ(first.produced, recording.end) << DescribeDifference(recording.end, first.produced);
    EXPECT_EQ(Replay(recording).produced, first.produced);
}

// A window lays its UI out for its screen when it draws, which a replay does not: PLAY tapped
// where a 540x960 window shows it still starts the level.
TEST_F(ReplayTest, AWindowsTapOnPlayStartsTheLevelInTheReplayToo) {
    const Recording recording = Record(3, false, [](engine::World& world, RunFrames& frames) {
        const auto drawnFrames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                frames.Step(RecordableFrameSeconds(1.0 / 60.0 + 0.002 * (i % 3)));
                engine::BuildUiDrawList(world, engine::Screen::width, engine::Screen::height);
            }
        };
        drawnFrames(600);
        engine::Input::PointerDown({270.0f, 795.0f});
        engine::Input::PointerUp({270.0f, 795.0f});
        drawnFrames(400);
    });
    ASSERT_GT(recording.end.analyticsEvents, 0u) << "PLAY was not tapped";
    const ReplayOutcome replay = Replay(recording);
    EXPECT_EQ(replay.produced, recording.end) << DescribeDifference(recording.end, replay.produced);
}

TEST_F(ReplayTest, AReplayFedAnythingElseDiffers) {
    const Recording recording = RecordAutoplay(11);
    struct Case {
        const char* what;
        std::function<void(Recording&)> change;
        const char* difference;
    };
    const Case cases[] = {
        {"slower frames", [](Recording& r) { for (RecordedFrame& f : r.frames) f.deltaSeconds *= 1.5f; }, "analytics differ"},
        {"no input", [](Recording& r) { for (RecordedFrame& f : r.frames) f.events.clear(); }, "analytics differ"},
        {"a day later", [](Recording& r) { r.header.clock.day += 1; }, "saved store differs"},
        {"a day asleep", [](Recording& r) { r.frames.front().sleptSeconds = 24 * 3600; }, "saved store differs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recording changed = recording;
        c.change(changed);
        const std::string difference = DescribeDifference(recording.end, Replay(changed).produced);
        EXPECT_NE(difference.find(c.difference), std::string::npos) << difference;
    }
}

TEST_F(ReplayTest, OnlyThisBuildsRecordingsOfOfflineRunsReplay) {
    RecordingHeader header;
    header.build = BuildIdentity();
    EXPECT_EQ(WhyNotReplayable(header, BuildIdentity()), "");
    header.build = "0123abcd";
    EXPECT_EQ(WhyNotReplayable(header, "4567ef"), "made by build 0123abcd; this is build 4567ef");
    header.build = BuildIdentity();
    header.liveRemoteConfig = true;
    EXPECT_NE(WhyNotReplayable(header, BuildIdentity()).find("remote configuration"), std::string::npos);
}

// A hidden page keeps a checkpoint and is killed, so its last frames never reach a closing chunk:
// the replay is checked up to the checkpoint, and the frames after it do not count.
TEST_F(ReplayTest, ARunKilledInTheBackgroundReplaysToItsLastCheckpoint) {
    const Recording recording = Record(
        7, true,
        [this](engine::World&, RunFrames& frames) {
            for (int i = 0; i < 900; ++i) frames.Step(1.0f / 60.0f);
            checkpoint();
            for (int i = 0; i < 300; ++i) frames.Step(1.0f / 60.0f);
        },
        false);
    ASSERT_TRUE(recording.endsAtCheckpoint);
    ASSERT_EQ(recording.end.frames, 900u);
    const ReplayOutcome replay = Replay(recording);
    EXPECT_EQ(replay.produced, recording.end) << DescribeDifference(recording.end, replay.produced);
}
