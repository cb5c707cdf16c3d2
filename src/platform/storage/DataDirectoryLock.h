#pragma once
// One process at a time owns a data directory. Two copies of the game on one store would each
// read a state the other has moved on from (both claim today's gift, both take the free spin)
// and overwrite each other's progress. The owner holds an OS lock (flock) on
// <dir>/prefs.sqlite.lock while this object lives; the OS drops it when the process ends,
// however it ends, so a crash never leaves the directory locked.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataDirectoryLock {
public:
    static constexpr const char* kFileName = "prefs.sqlite.lock";

    enum class Result { Owned, InUse, Failed };

    // Creates the directory when missing and takes the lock. On Owned, `lock` holds it; otherwise
    // `error` says why (InUse: another process owns the directory).
    static Result Take(const std::filesystem::path& dir, std::unique_ptr<DataDirectoryLock>& lock,
                       std::string& error);

    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    explicit DataDirectoryLock(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace engine
