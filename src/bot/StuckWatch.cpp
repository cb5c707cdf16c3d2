/*
 * Keeps the best distance to the goal and the time it was reached. Observe starts a detour once
 * patience runs out, and DetourToLeft reports its side until it ends.
 */
#include "bot/StuckWatch.h"

void StuckWatch::Restart(float now, float distance) {
    bestDistance_ = distance;
    lastProgress_ = now;
    detourUntil_ = -1.0f;
    restartAfterDetour_ = false;
    started_ = true;
}

void StuckWatch::Observe(float now, float distance) {
    if (!started_) {
        Restart(now, distance);
        return;
    }
    // Distances are not judged during a detour, which may lead away from the goal.
    if (now < detourUntil_) return;
    if (restartAfterDetour_) {
        // After a detour the goal gets a fresh chance from wherever the runner now is.
        restartAfterDetour_ = false;
        Restart(now, distance);
        return;
    }
    // Measured from the best distance, so small gains add up: after 2.0, 1.95 does not count yet
    // but 1.85 does.
    if (distance <= bestDistance_ - kProgressDistance) {
        bestDistance_ = distance;
        lastProgress_ = now;
        return;
    }
    if (now - lastProgress_ < kPatienceSeconds) return;
    // Restart leaves the side alone, so detours alternate across goals too; the first goes left.
    detourLeft_ = !detourLeft_;
    detourUntil_ = now + kDetourSeconds;
    restartAfterDetour_ = true;
}

std::optional<bool> StuckWatch::DetourToLeft(float now) const {
    if (now < detourUntil_) return detourLeft_;
    return std::nullopt;
}
