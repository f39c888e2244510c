// A preloaded library that notes, inside one run of a program, when its
// start-up phases end: the dynamic loading done (this library's constructor
// runs once every library is mapped and bound) and the first opening of each
// file whose path contains a given text. bench/app_print/run reads the marks
// to say where the time of one and the same run goes.
//
//   LD_PRELOAD=libphase_clock.so
//   PHASE_CLOCK_OUT=FILE               the marks are appended here
//   PHASE_CLOCK_MARKS="job=.lpa;csv=records.csv;pdf=.pdf"
//   BENCH_SPAWN_AT=SECONDS             CLOCK_MONOTONIC at the spawn (spawn_time.py)
//
// Each mark is one line "NAME SECONDS", seconds since the spawn, written when
// it happens (the program may end without running destructors).
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kMaxMarks = 8;

struct Mark {
    char name[32];
    char text[256];
    std::atomic<bool> seen{false};
};

Mark g_marks[kMaxMarks];
int g_markCount = 0;
double g_spawnAt = -1;
const char *g_out = nullptr;

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

using OpenFn = int (*)(const char *, int, ...);
using OpenAtFn = int (*)(int, const char *, int, ...);

int RawAppend(const char *line)
{
    static OpenFn realOpen = reinterpret_cast<OpenFn>(dlsym(RTLD_NEXT, "open"));
    if (!g_out || !realOpen)
        return -1;
    const int fd = realOpen(g_out, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    const ssize_t written = write(fd, line, std::strlen(line));
    close(fd);
    return written < 0 ? -1 : 0;
}

void Note(const char *name)
{
    if (g_spawnAt < 0)
        return;
    char line[96];
    std::snprintf(line, sizeof line, "%s %.4f\n", name, Now() - g_spawnAt);
    RawAppend(line);
}

void Opened(const char *path)
{
    if (!path)
        return;
    for (int i = 0; i < g_markCount; ++i) {
        Mark &m = g_marks[i];
        if (!m.seen.load(std::memory_order_relaxed) && std::strstr(path, m.text) && !m.seen.exchange(true))
            Note(m.name);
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

mode_t ModeOf(int flags, va_list args)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(args, int)) : 0;
}

// The C library's functions these stand in for.
template <typename Fn> Fn Real(const char *name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

} // namespace

// The mode argument of an open call, present only when a file may be made.
#define PHASE_CLOCK_MODE(flags)                                                                                        \
    va_list args;                                                                                                      \
    va_start(args, flags);                                                                                             \
    const mode_t mode = ModeOf(flags, args);                                                                           \
    va_end(args);                                                                                                      \
    Opened(path)

extern "C" {

__attribute__((visibility("default"))) int open(const char *path, int flags, ...)
{
    static const OpenFn real = Real<OpenFn>("open");
    PHASE_CLOCK_MODE(flags);
    return real(path, flags, mode);
}

__attribute__((visibility("default"))) int open64(const char *path, int flags, ...)
{
    static const OpenFn real = Real<OpenFn>("open64");
    PHASE_CLOCK_MODE(flags);
    return real(path, flags, mode);
}

__attribute__((visibility("default"))) int openat(int dir, const char *path, int flags, ...)
{
    static const OpenAtFn real = Real<OpenAtFn>("openat");
    PHASE_CLOCK_MODE(flags);
    return real(dir, path, flags, mode);
}

__attribute__((visibility("default"))) int openat64(int dir, const char *path, int flags, ...)
{
    static const OpenAtFn real = Real<OpenAtFn>("openat64");
    PHASE_CLOCK_MODE(flags);
    return real(dir, path, flags, mode);
}

} // extern "C"
