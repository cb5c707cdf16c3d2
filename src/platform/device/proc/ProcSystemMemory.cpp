// The machine's memory size, from the operating system.
#include "platform/device/SystemMemory.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace engine {

namespace {

// Memory sizes are computed in long long, so a figure past INT_MAX megabytes saturates here
// instead of wrapping to a negative int.
int ClampToInt(long long value) {
    if (value < 0) return 0;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// MemTotal of /proc/meminfo (Linux and Android), in MB; nullopt when unreadable.
std::optional<int> MemInfoTotalMB() {
    std::FILE* file = std::fopen("/proc/meminfo", "r");
    if (!file) return std::nullopt;
    std::optional<int> result;
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        long long kilobytes = 0;
        if (std::strncmp(line, "MemTotal:", 9) == 0 && std::sscanf(line + 9, "%lld", &kilobytes) == 1) {
            // The figure is in kB, so 2097152 gives 2048 MB. Zero or less leaves the result empty,
            // which sends the caller on to sysconf.
            if (kilobytes > 0) result = ClampToInt(kilobytes / 1024);
            break;
        }
    }
    std::fclose(file);
    return result;
}

std::optional<int> SysconfTotalMB() {
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGESIZE)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        // Widening before the multiplication matters where long has 32 bits: 1048576 pages of 4096
        // bytes overflow it, yet come out here as 4096 MB.
        return ClampToInt(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    }
#endif
    return std::nullopt;
}

}  // namespace

int RealSystemMemoryMB() {
    static const int megabytes = [] {
        if (auto mb = MemInfoTotalMB()) return *mb;
        if (auto mb = SysconfTotalMB()) return *mb;
        return 0;
    }();
    return megabytes;
}

}  // namespace engine
