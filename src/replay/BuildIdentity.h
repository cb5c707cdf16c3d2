#pragma once
// Which build this is: the source's commit (with "-dirty" for uncommitted changes), as the build
// found it. Recordings carry it, since only the build that made one replays it exactly.
#include <string>

std::string BuildIdentity();
