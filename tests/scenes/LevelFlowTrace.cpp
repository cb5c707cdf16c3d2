/*
 * Turns sampled player frames and hit-point readings into ordered evidence for tests. Record
 * appends one frame per call, so an index into the trace is also its order in time. FindInOrder
 * returns such indices, and Any and All take them as half-open bounds, which lets a test find its
 * steps first and then check what held between them. Describe folds neighbouring frames with equal
 * labels into one line. The hit-point log keeps only changes, each stamped with the engine's time.
 */
#include "scenes/LevelFlowTrace.h"

#include "platform/time/Time.h"
#include "runners/AnimParameter.h"
#include "runners/PlayerController.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {

const char* StateName(StatePlayer state) {
    switch (state) {
        case StatePlayer::Idle: return "Idle";
        case StatePlayer::Run: return "Run";
        case StatePlayer::Climb: return "Climb";
        case StatePlayer::Jump: return "Jump";
        case StatePlayer::EndGame: return "EndGame";
    }
    // A value outside the cases still prints, so a failure message never lacks a state.
    return "?";
}

// What a span of the description has in common; positions, times and speeds vary within one.
std::string Label(const PlayerFrame& frame) {
    std::string flags;
    // Each name carries its own leading space, so the flags join without separators: climbing and
    // airborne together give " leoTuong _isJump", and no flags add nothing.
    for (auto [on, name] : {std::pair{frame.climbing, " leoTuong"}, std::pair{frame.toppingOut, " endLeoTuong"},
                            std::pair{frame.action, " isAction"}, std::pair{frame.airborne, " _isJump"},
                            std::pair{frame.jumpRoll, " isJumpRoll"}}) {
        if (on) flags += name;
    }
    return fmt::format("{} anim={} jump={}{}", StateName(frame.state), frame.anim, frame.jumpClip, flags);
}

}  // namespace

void PlayerTrace::Record(const PlayerController& player) {
    PlayerFrame frame;
    frame.time = engine::Time::time;
    frame.at = player.transform()->position();
    frame.state = player.statePlayer;
    // Without an animator the sample keeps an empty name and clip 0.
    if (player.anim) {
        frame.anim = player.anim->GetCurrentAnimatorStateInfo(0).name;
        frame.jumpClip = player.anim->GetInteger(AnimParameter::jump);
    }
    frame.climbing = player.leoTuong;
    frame.toppingOut = player.endLeoTuong;
    frame.action = player.isAction;
    frame.airborne = player._isJump;
    frame.jumpRoll = player.isJumpRoll;
    frame.speed = player.speed;
    frames_.push_back(std::move(frame));
}

::testing::AssertionResult PlayerTrace::FindInOrder(const std::vector<FlowStep>& steps,
                                                    std::vector<std::size_t>& at) const {
    at.clear();
    std::size_t from = 0;
    for (const FlowStep& step : steps) {
        // When the last match was the final frame, `from` equals the size; the range is then empty
        // and the step counts as not found.
        const auto found = std::find_if(frames_.begin() + static_cast<std::ptrdiff_t>(from), frames_.end(), step.holds);
        if (found == frames_.end()) {
            return ::testing::AssertionFailure() << "no \"" << step.name << "\" after the frame at "
                                                 << (from > 0 ? frames_[from - 1].time : 0.0f) << " s\n"
                                                 << Describe();
        }
        at.push_back(static_cast<std::size_t>(found - frames_.begin()));
        // Moving past the match keeps one frame from serving two steps: a match at 7 starts the
        // next search at 8.
        from = at.back() + 1;
    }
    return ::testing::AssertionSuccess();
}

bool PlayerTrace::Any(std::size_t from, std::size_t to,
                      const std::function<bool(const PlayerFrame&)>& holds) const {
    to = std::min(to, frames_.size());
    // The comparison comes first, so a `from` past the end never forms an iterator; an empty range
    // gives false.
    return from < to && std::any_of(frames_.begin() + static_cast<std::ptrdiff_t>(from),
                                    frames_.begin() + static_cast<std::ptrdiff_t>(to), holds);
}

bool PlayerTrace::All(std::size_t from, std::size_t to,
                      const std::function<bool(const PlayerFrame&)>& holds) const {
    to = std::min(to, frames_.size());
    // Clamping `from` keeps the range valid. With 10 frames, All(12, 20) checks [10, 10) and is
    // true, so an empty range passes here but not in Any.
    return std::all_of(frames_.begin() + static_cast<std::ptrdiff_t>(std::min(from, to)),
                       frames_.begin() + static_cast<std::ptrdiff_t>(to), holds);
}

std::string PlayerTrace::Describe() const {
    std::string text;
    for (std::size_t begin = 0; begin < frames_.size();) {
        const std::string label = Label(frames_[begin]);
        std::size_t end = begin + 1;
        while (end < frames_.size() && Label(frames_[end]) == label) ++end;
        const PlayerFrame& first = frames_[begin];
        const PlayerFrame& last = frames_[end - 1];
        // Heights and z are those of the span's first and last frames, not its extremes, and the
        // speed is the last frame's.
        text += fmt::format("  {:6.2f}-{:6.2f} s  {}  y {:.2f}..{:.2f} z {:.2f}..{:.2f} speed {:.2f}\n", first.time,
                            last.time, label, first.at.y, last.at.y, first.at.z, last.at.z, last.speed);
        begin = end;
    }
    return text;
}

bool HitPointLog::Record(int hitPoints) {
    if (hitPoints == last_) return false;
    // The old value must be stored before last_ is overwritten, or `from` would equal `to`.
    changes_.push_back({engine::Time::time, last_, hitPoints});
    last_ = hitPoints;
    return true;
}

std::string HitPointLog::Describe() const {
    std::string text;
    for (const HitPointChange& change : changes_)
        text += fmt::format("  {:6.2f} s  {} -> {}\n", change.time, change.from, change.to);
    return text;
}
