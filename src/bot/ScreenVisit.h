#pragma once
// What the bot's visits to the reward screens share: the pause a screen gets before each tap, the
// test for a part of a screen that a tap can reach, and the short "screen:prize" notes of what each
// visit won, kept for the run's summary.
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <string>
#include <utility>
#include <vector>

// The wait before a tap: a screen settles (pops in, answers the last tap) for the press delay
// from the moment the clock was restarted.
class TapPause {
public:
    void Restart(float now) { since_ = now; }
    float Elapsed(float now) const { return now - since_; }
    bool Waiting(float now, float pressDelay) const { return Elapsed(now) < pressDelay; }

private:
    float since_ = 0.0f;
};

// "Could not save your progress" is on screen: the last tap's grant was not made, and tapping
// again will not make it while the disk stays full.
bool NotSavedMessageShown();

class ScreenVisit {
public:
    // The notes gathered since the last call.
    std::vector<std::string> TakeWins();

protected:
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    void Win(std::string note) { wins_.push_back(std::move(note)); }

private:
    std::vector<std::string> wins_;
};
