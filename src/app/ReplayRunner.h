#pragma once
#include "app/CommandLine.h"

// Plays --replay back (headless, or in a window with --replay-speed), then checks it produced the
// recorded analytics and saved store. Returns the exit code (0 when it did; see the --help footer).
int RunReplay(const AppOptions& options);
