// A preloaded library that notes, inside one run of a program, when its
// phases end: the dynamic loading done (this library's constructor runs once
// every library is mapped and bound), and for each file whose path contains a
// given text its first opening, the closing of the first one opened for
// reading (the file read) and the end of the thread that read it (where a
// worker thread reads and parses a file, its records built).
// bench/app_print/run reads the marks to say where the time of one and the
// same run goes.
//
//   LD_PRELOAD=libphase_clock.so
//   PHASE_CLOCK_OUT=FILE               the marks are appended here
//   PHASE_CLOCK_MARKS="job=.lpa;csv=records.csv;pdf=/out"
//   BENCH_SPAWN_AT=SECONDS             CLOCK_MONOTONIC at the spawn (spawn_time.py)
//
// Each mark is one line "NAME SECONDS", "NAME_read SECONDS" or
// "NAME_thread_end SECONDS", seconds since the spawn, written when it happens
// (the program may end without running destructors).
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr int kMaxMarks = 8;

struct Mark {
    char name[32];
    char text[256];
    std::atomic<bool> opened{false};
    std::atomic<int> readFd{-1}; // the first descriptor opened for reading, until its close
    std::atomic<bool> readTaken{false};
};

Mark g_marks[kMaxMarks];
int g_markCount = 0;
double g_spawnAt = -1;
const char *g_out = nullptr;
std::atomic<bool> g_watching{false}; // a descriptor is watched
thread_local int t_readMark = -1;    // the mark whose file this thread opened for reading

using OpenFn = int (*)(const char *, int, ...);
using OpenAtFn = int (*)(int, const char *, int, ...);
using CloseFn = int (*)(int);
using WriteFn = ssize_t (*)(int, const void *, size_t);

// The C library's functions these stand in for.
template <typename Fn> Fn Real(const char *name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void Note(const char *name, const char *suffix = "")
{
    static const OpenFn realOpen = Real<OpenFn>("open");
    static const WriteFn realWrite = Real<WriteFn>("write");
    static const CloseFn realClose = Real<CloseFn>("close");
    if (g_spawnAt < 0 || !g_out || !realOpen || !realWrite || !realClose)
        return;
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%s%s %.4f\n", name, suffix, Now() - g_spawnAt);
    const int fd = realOpen(g_out, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    if (realWrite(fd, line, size_t(length)) < 0) {
        // Nothing to do: the mark is missing from the list, which the script shows.
    }
    realClose(fd);
}

void Opened(const char *path, int flags, int fd)
{
    if (!path)
        return;
    for (int i = 0; i < g_markCount; ++i) {
        Mark &m = g_marks[i];
        if (!std::strstr(path, m.text))
            continue;
        if (!m.opened.exchange(true))
            Note(m.name);
        if (fd < 0 || (flags & O_DIRECTORY)) // a folder opened is no file read
            continue;
        if ((flags & O_ACCMODE) == O_RDONLY && !m.readTaken.exchange(true)) {
            m.readFd.store(fd);
            g_watching.store(true);
            t_readMark = i;
        }
    }
}

void Closed(int fd)
{
    if (!g_watching.load(std::memory_order_relaxed))
        return;
    for (int i = 0; i < g_markCount; ++i) {
        int expected = fd;
        if (g_marks[i].readFd.compare_exchange_strong(expected, -1))
            Note(g_marks[i].name, "_read");
    }
}

__attribute__((constructor)) void Start()
{
    const char *at = std::getenv("BENCH_SPAWN_AT");
    g_out = std::getenv("PHASE_CLOCK_OUT");
    if (!at || !g_out)
        return;
    g_spawnAt = std::atof(at);
    const char *marks = std::getenv("PHASE_CLOCK_MARKS");
    for (const char *p = marks; p && *p && g_markCount < kMaxMarks;) {
        const char *end = std::strchr(p, ';');
        const size_t length = end ? size_t(end - p) : std::strlen(p);
        const char *equals = static_cast<const char *>(std::memchr(p, '=', length));
        if (equals) {
            Mark &m = g_marks[g_markCount++];
            std::snprintf(m.name, sizeof m.name, "%.*s", int(equals - p), p);
            std::snprintf(m.text, sizeof m.text, "%.*s", int(p + length - equals - 1), equals + 1);
        }
        p = end ? end + 1 : p + length;
    }
    Note("loaded");
}

struct ThreadStart {
    void *(*routine)(void *);
    void *argument;
};

// Runs a new thread's routine; notes its end where it read a marked file.
void *Trampoline(void *start)
{
    const ThreadStart s = *static_cast<ThreadStart *>(start);
    delete static_cast<ThreadStart *>(start);
    void *result = s.routine(s.argument);
    if (t_readMark >= 0)
        Note(g_marks[t_readMark].name, "_thread_end");
    return result;
}

mode_t ModeOf(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0;
}

} // namespace

// The mode argument of an open call, present only when a file may be made.
#define PHASE_CLOCK_MODE(flags)                                                                                        \
    va_list args;                                                                                                      \
    va_start(args, flags);                                                                                             \
    const mode_t mode = ModeOf(flags, args);                                                                           \
    va_end(args)

extern "C" {

__attribute__((visibility("default"))) int open(const char *path, int flags, ...)
{
    static const OpenFn real = Real<OpenFn>("open");
    PHASE_CLOCK_MODE(flags);
    const int fd = real(path, flags, mode);
    Opened(path, flags, fd);
    return fd;
}

__attribute__((visibility("default"))) int open64(const char *path, int flags, ...)
{
    static const OpenFn real = Real<OpenFn>("open64");
    PHASE_CLOCK_MODE(flags);
    const int fd = real(path, flags, mode);
    Opened(path, flags, fd);
    return fd;
}

__attribute__((visibility("default"))) int openat(int dir, const char *path, int flags, ...)
{
    static const OpenAtFn real = Real<OpenAtFn>("openat");
    PHASE_CLOCK_MODE(flags);
    const int fd = real(dir, path, flags, mode);
    Opened(path, flags, fd);
    return fd;
}

__attribute__((visibility("default"))) int openat64(int dir, const char *path, int flags, ...)
{
    static const OpenAtFn real = Real<OpenAtFn>("openat64");
    PHASE_CLOCK_MODE(flags);
    const int fd = real(dir, path, flags, mode);
    Opened(path, flags, fd);
    return fd;
}

__attribute__((visibility("default"))) int close(int fd)
{
    static const CloseFn real = Real<CloseFn>("close");
    Closed(fd);
    return real(fd);
}

using PthreadCreateFn = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);

__attribute__((visibility("default"))) int pthread_create(pthread_t *thread, const pthread_attr_t *attributes,
                                                          void *(*routine)(void *), void *argument)
{
    static const PthreadCreateFn real = Real<PthreadCreateFn>("pthread_create");
    auto *start = new ThreadStart{routine, argument};
    const int error = real(thread, attributes, Trampoline, start);
    if (error != 0)
        delete start;
    return error;
}

} // extern "C"
