#pragma once
// Notices when the bot stops getting closer to its goal (a wall it cannot climb, the map's
// bounds, a corner) and then calls for a sideways detour for a while. Detours alternate sides,
// so a second try goes round the other way.
#include <optional>

class StuckWatch {
public:
    static constexpr float kPatienceSeconds = 1.5f;  // without progress before a detour
    static constexpr float kDetourSeconds = 0.8f;
    static constexpr float kProgressDistance = 0.1f;  // closer by this much counts as progress

    // A new goal: progress is measured afresh from `distance`; a running detour ends.
    void Restart(float now, float distance);
    // Feeds the current distance to the goal at time `now`.
    void Observe(float now, float distance);
    // While a detour runs: whether it goes to the left of the heading.
    std::optional<bool> DetourToLeft(float now) const;

private:
    float bestDistance_ = 0.0f;
    float lastProgress_ = 0.0f;
    float detourUntil_ = -1.0f;
    bool detourLeft_ = false;
    bool restartAfterDetour_ = false;
    bool started_ = false;
};
