#pragma once
// While it lives, no regular file of this process grows past the size a given file has now (plus
// `room` bytes), as on a full disk: writes beyond it fail (EFBIG), or are cut short where they
// cross it, rather than kill the process (SIGXFSZ ignored).
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>

class DiskFull {
public:
    explicit DiskFull(const std::filesystem::path& file, std::uintmax_t room = 0) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = before_;
        full.rlim_cur = static_cast<rlim_t>(std::filesystem::file_size(file) + room);
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit before_{};
    void (*previousHandler_)(int) = nullptr;
};
