/*
 * Claims a directory through an open file descriptor: Take creates the directory, opens the lock
 * file in it and asks flock for an exclusive lock. Only when all three succeed does the descriptor
 * pass to a new object, whose destructor closes it; on failure `lock` is left as it was.
 */
#include "platform/storage/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

DataDirectoryLock::Result DataDirectoryLock::Take(const std::filesystem::path& dir,
                                                  std::unique_ptr<DataDirectoryLock>& lock, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = "cannot create the data directory " + dir.string() + ": " + ec.message();
        return Result::Failed;
    }
    const std::filesystem::path file = dir / kFileName;
    // Read-only is enough for flock, and leaves a lock file of another user usable.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Copied at once, because building the message may overwrite errno.
        const int why = errno;
        const bool readOnly = why == EACCES || why == EROFS;
        error = (readOnly ? "the data directory " + dir.string() + " is not writable: "
                          : "cannot lock the data directory " + dir.string() + " (" + file.string() + "): ") +
                std::strerror(why);
        return Result::Failed;
    }
    int rc = 0;
    // LOCK_NB makes a held lock fail at once instead of blocking the caller; a call interrupted by
    // a signal has decided nothing, so it is repeated.
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        // Saved before close, which may set errno itself.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            error = "another copy of the game is using the data directory " + dir.string() +
                    "; close it, or give this one another --data-dir";
            return Result::InUse;
        }
        error = "cannot lock the data directory " + dir.string() + " (" + file.string() + "): " + std::strerror(why);
        return Result::Failed;
    }
    lock.reset(new DataDirectoryLock(fd));
    return Result::Owned;
}

DataDirectoryLock::~DataDirectoryLock() { ::close(fd_); }  // closing releases the lock

}  // namespace engine
