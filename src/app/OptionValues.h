#pragma once
// Strict readers of command-line values: the whole text must be the value, so "1.5" is no frame
// count, "-1" no seed and "nan" no frame rate. A text of the wrong kind throws
// CLI::ConversionError (exit 104), a value out of range CLI::ValidationError (exit 105); each
// message names the option and the value it got.
#include "platform/device/Device.h"
#include "platform/window/WindowSize.h"

#include <cstdint>
#include <string>

int ReadWholeNumber(const std::string& option, const std::string& text, int low, int high);
std::uint64_t ReadSeed(const std::string& option, const std::string& text);
// A finite decimal number in [low, high].
float ReadNumber(const std::string& option, const std::string& text, float low, float high);
// YYYY-MM-DDTHH:MM:SS, a time that exists (no 30 February, no hour 24).
engine::LocalDateTime ReadClock(const std::string& option, const std::string& text);
// WxH in pixels.
engine::WindowSize ReadWindowSize(const std::string& option, const std::string& text);
// An http:// or https:// URL.
std::string ReadHttpUrl(const std::string& option, const std::string& text);
// Any text but the empty one (which would silently mean the default).
std::string ReadNonEmpty(const std::string& option, const std::string& text);
