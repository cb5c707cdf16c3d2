#pragma once
// Puts the autoplay bot and its run loop into the current world, on an object that survives
// scene loads. Call once, before or after the first scene is loaded.
#include "bot/AutoplayDirector.h"

#include <functional>
#include <string>

// `levels` runs, then the app is asked to quit (0: play on); each run's summary line goes to
// `onRunRecorded`.
AutoplayDirector* StartAutoplay(int levels, std::function<void(const std::string&)> onRunRecorded);
