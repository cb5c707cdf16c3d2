#pragma once
#include "app/CommandLine.h"

class RunRecorder;
namespace engine {
class World;
}

// Runs frames on a fixed clock of 1/fps s, as fast as the machine allows, recording each one into
// `recorder` when there is one. Returns the exit code.
int RunHeadless(engine::World& world, const AppOptions& options, RunRecorder* recorder);
