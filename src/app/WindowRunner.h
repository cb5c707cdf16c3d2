#pragma once
#include "app/CommandLine.h"

class RunRecorder;
namespace engine {
class World;
}

// Runs frames in a window on the real clock, drawing each one (and recording it into `recorder`
// when there is one), until the window closes, the game quits, --frames runs out or the
// --screenshot is taken. Returns the exit code.
int RunWindowed(engine::World& world, const AppOptions& options, RunRecorder* recorder);
