/*
 * Picks a path without creating it; a variable that is set but empty counts as unset, and without
 * HOME the choice falls to the working directory.
 */
#include "app/DataDirectory.h"

#include <cstdlib>

std::filesystem::path ResolveDataDirectory(const std::string& requested) {
    if (!requested.empty()) return requested;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vaulter";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "vaulter";
    }
    return std::filesystem::current_path() / "vaulter-data";
}
