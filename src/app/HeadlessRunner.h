#pragma once
#include "app/CommandLine.h"

namespace engine {
class World;
}

// Runs frames on a fixed clock of 1/fps s, as fast as the machine allows. Returns the exit code.
int RunHeadless(engine::World& world, const AppOptions& options);
