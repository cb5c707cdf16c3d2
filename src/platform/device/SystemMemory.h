#pragma once
// Where the device's real memory size comes from: the operating system natively (proc/), the
// browser on the web (web/).

namespace engine {

// Total memory in MB, read once; 0 if unknown.
int RealSystemMemoryMB();

}  // namespace engine
