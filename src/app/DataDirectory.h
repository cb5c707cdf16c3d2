#pragma once
#include <filesystem>
#include <string>

// --data-dir if given, else $XDG_DATA_HOME/vaulter, else ~/.local/share/vaulter.
std::filesystem::path ResolveDataDirectory(const std::string& requested);
