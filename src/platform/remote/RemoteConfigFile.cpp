/*
 * Keeps one set of string values on disk between runs. Load passes the file's text to
 * ParseRemoteValues and returns an empty set when the file is missing, unreadable or rejected, so
 * trouble shows only in the log. Save runs the other way: the text from RemoteValuesToJson goes to
 * a temp file through WriteDurably, and only a complete one takes over the real name.
 */
#include "platform/remote/RemoteConfigFile.h"

#include "platform/log/Log.h"
#include "platform/remote/RemoteValuesJson.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace engine {

namespace {

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = std::move(buffer).str();
    // An empty file sets failbit on `buffer`, not on `in`, so it counts as read and leaves the
    // verdict to the parser.
    return !in.bad();
}

// Writes and flushes to disk, so the rename that follows never exposes a half-written file.
bool WriteDurably(const std::filesystem::path& path, const std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    // write may take fewer bytes than offered: if 4 of 10 go out, the next turn offers the 6 from
    // offset 4. An interrupted call is retried; any other error leaves `written` short, which
    // makes `ok` false.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    // Read errno before close, which may overwrite it.
    if (!ok) error = std::strerror(errno);
    ::close(fd);
    return ok;
}

}  // namespace

RemoteConfigFile::RemoteConfigFile(std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), path_(dataDir_ / kFileName) {}

RemoteValues RemoteConfigFile::Load() const {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return {};

    std::string text;
    std::string problem = "unreadable";
    if (ReadFile(path_, text)) {
        auto values = ParseRemoteValues(text);
        if (values) return *values;
        problem = values.error;
    }

    auto aside = path_;
    // += extends the file name itself, where /= would add a path component.
    aside += ".corrupt";
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        Log::Info("RemoteConfig: saved values in {} ignored ({}); could not move it aside: {}",
                  path_.string(), problem, ec.message());
    } else {
        Log::Info("RemoteConfig: saved values in {} ignored ({}); moved to {}", path_.string(), problem,
                  aside.string());
    }
    return {};
}

void RemoteConfigFile::Save(const RemoteValues& values) const {
    std::error_code ec;
    // `ec` goes unchecked here because a missing directory makes the open in WriteDurably fail,
    // and that is logged.
    std::filesystem::create_directories(dataDir_, ec);
    auto temp = path_;
    temp += ".tmp";
    std::string error;
    if (!WriteDurably(temp, RemoteValuesToJson(values), error)) {
        Log::Info("RemoteConfig: could not write {}: {}", temp.string(), error);
        std::filesystem::remove(temp, ec);
        return;
    }
    std::filesystem::rename(temp, path_, ec);
    if (ec) {
        Log::Info("RemoteConfig: could not replace {}: {}", path_.string(), ec.message());
        std::filesystem::remove(temp, ec);
    }
}

}  // namespace engine
