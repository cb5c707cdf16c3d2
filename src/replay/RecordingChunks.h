#pragma once
// The payloads of a recording's chunks other than frames (FrameCoder.h): each encoder's bytes are
// what its decoder reads back; a decoder answers false for bytes that are no such payload.
#include "replay/Recording.h"

#include <string>
#include <string_view>

std::string EncodeHeader(const RecordingHeader& header);
bool DecodeHeader(std::string_view bytes, RecordingHeader& header);

std::string EncodeStore(const std::vector<engine::SettingsEntry>& entries);
bool DecodeStore(std::string_view bytes, std::vector<engine::SettingsEntry>& entries);

std::string EncodeRemote(const std::optional<std::string>& file);
bool DecodeRemote(std::string_view bytes, std::optional<std::string>& file);

std::string EncodeEnd(const RunDigest& digest);
bool DecodeEnd(std::string_view bytes, RunDigest& digest);
