#pragma once
#include "app/CommandLine.h"

class RunRecorder;
namespace engine {
class World;
}

// Whether this front end's frames can be recorded (the desktop's; not yet a browser page's, which
// is never closed but killed, and sleeps while hidden).
extern const bool kWindowedRunsRecorded;

// Runs frames in a window on the real clock, drawing each one (and recording it into `recorder`
// when there is one), until the window closes, the game quits, --frames runs out or the
// --screenshot is taken. Returns the exit code.
int RunWindowed(engine::World& world, const AppOptions& options, RunRecorder* recorder);
