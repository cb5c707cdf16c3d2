// Preloaded into the game by crash-points: counts the writes to the settings store's files
// (prefs.sqlite and its -wal and -shm) and, when told to, kills the process with SIGKILL just
// before the N-th, so the files hold exactly what a kill at that moment leaves.
//
//   VAULTER_KILL_BEFORE_WRITE=N   SIGKILL before the N-th write (1-based); unset or 0: never
//   VAULTER_WRITE_COUNT_FILE=F    on a normal exit, write the number of writes seen to F
//
// SQLite's unix layer writes with pwrite64 and write, and sizes files with ftruncate64; each call
// on a store file counts as one write. The -shm is written through a shared mapping too, which
// no call shows; it holds only a cache of the WAL's index, rebuilt after a crash.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<long> writes{0};

long KillAt() {
    static const long at = [] {
        const char* text = getenv("VAULTER_KILL_BEFORE_WRITE");
        return text ? atol(text) : 0L;
    }();
    return at;
}

bool IsStoreFile(int fd) {
    char link[64];
    char target[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    const char* base = strrchr(target, '/');
    base = base ? base + 1 : target;
    return strncmp(base, "prefs.sqlite", 12) == 0 &&
           (base[12] == '\0' || strcmp(base + 12, "-wal") == 0 || strcmp(base + 12, "-shm") == 0);
}

void BeforeWrite(int fd) {
    if (!IsStoreFile(fd)) return;
    const long n = ++writes;
    if (n == KillAt()) kill(getpid(), SIGKILL);
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

struct CountReport {
    ~CountReport() {
        const char* file = getenv("VAULTER_WRITE_COUNT_FILE");
        if (!file) return;
        if (FILE* out = fopen(file, "w")) {
            fprintf(out, "%ld\n", writes.load());
            fclose(out);
        }
    }
} report;

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    BeforeWrite(fd);
    return next(fd, data, size);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    BeforeWrite(fd);
    return next(fd, data, size, offset);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    BeforeWrite(fd);
    return next(fd, data, size, offset);
}

int ftruncate64(int fd, off64_t length) {
    static const auto next = Next<int (*)(int, off64_t)>("ftruncate64");
    BeforeWrite(fd);
    return next(fd, length);
}

int ftruncate(int fd, off_t length) {
    static const auto next = Next<int (*)(int, off_t)>("ftruncate");
    BeforeWrite(fd);
    return next(fd, length);
}

}  // extern "C"
