// The .xls reading program: FreeXL on one workbook, every sheet's cells to
// standard output in the records of XlsRecords.h. The main program starts it
// for each workbook it reads (XlsWorkbook.cpp) and bounds its time and what
// it hands back. Uses no Qt; FreeXL is opened by its soname, so that a
// machine without it gets a text naming it.
//
//   QuillmarkXlsReader <workbook>
#include "app/datasource/readers/XlsRecords.h"

#include <freexl.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace Quillmark5::readers;

namespace {

#define KV_FREEXL_FUNCTIONS(F)                                                                                         \
    F(freexl_open)                                                                                                     \
    F(freexl_get_info) F(freexl_get_worksheet_name) F(freexl_select_active_worksheet) F(freexl_worksheet_dimensions)   \
        F(freexl_get_cell_value) F(freexl_close)

struct FreeXlFunctions {
#define KV_FREEXL_MEMBER(name) decltype(&::name) name = nullptr;
    KV_FREEXL_FUNCTIONS(KV_FREEXL_MEMBER)
#undef KV_FREEXL_MEMBER
};

class RecordWriter {
public:
    explicit RecordWriter(int fd) : fd_(fd) {}
    template <typename T> void Put(const T &value) { Bytes(&value, sizeof value); }
    void Bytes(const void *p, size_t n)
    {
        buffer_.append(static_cast<const char *>(p), n);
        if (buffer_.size() >= 1 << 16)
            Flush();
    }
    void Text(const char *text)
    {
        const uint32_t n = text ? static_cast<uint32_t>(std::strlen(text)) : 0;
        Put(n);
        Bytes(text ? text : "", n);
    }
    void Flush()
    {
        size_t done = 0;
        while (done < buffer_.size()) {
            const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                _exit(3);
            done += static_cast<size_t>(n);
        }
        buffer_.clear();
    }

private:
    int fd_;
    std::string buffer_;
};

// FreeXL's functions, or false with the loader's words in `why`.
bool LoadFreeXl(FreeXlFunctions &x, std::string &why)
{
    dlerror();
    void *handle = dlopen(KV_SONAME_FREEXL, RTLD_NOW | RTLD_LOCAL);
    bool ok = handle != nullptr;
#define KV_FREEXL_RESOLVE(name)                                                                                        \
    if (ok) {                                                                                                          \
        x.name = reinterpret_cast<decltype(x.name)>(dlsym(handle, #name));                                             \
        ok = x.name != nullptr;                                                                                        \
    }
    KV_FREEXL_FUNCTIONS(KV_FREEXL_RESOLVE)
#undef KV_FREEXL_RESOLVE
    if (!ok) {
        const char *text = dlerror();
        why = text ? text : "unknown reason";
    }
    return ok;
}

int ReadWorkbook(const FreeXlFunctions &x, const char *path, RecordWriter &w)
{
    const void *handle = nullptr;
    const int rc = x.freexl_open(path, &handle);
    if (rc != FREEXL_OK) {
        w.Put('E');
        w.Put(int32_t(rc));
        return 0;
    }
    unsigned int value = 0;
    if (x.freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value == FREEXL_BIFF_OBFUSCATED) {
        w.Put('P');
        return 0;
    }
    unsigned int dateMode = 0;
    if (x.freexl_get_info(handle, FREEXL_BIFF_DATEMODE, &dateMode) == FREEXL_OK) {
        w.Put('M');
        w.Put(uint32_t(dateMode));
    }
    unsigned int count = 0;
    if (x.freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0) {
        w.Put('E');
        w.Put(kXlsNoSheets);
        return 0;
    }
    count = std::min(count, kXlsMaxSheets);
    for (unsigned int i = 0; i < count; ++i) {
        const char *name = nullptr;
        w.Put('N');
        w.Text(x.freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) == FREEXL_OK ? name
                                                                                                       : nullptr);
    }
    for (unsigned int i = 0; i < count; ++i) {
        w.Put('S');
        w.Put(uint32_t(i));
        unsigned int rows = 0;
        unsigned short columns = 0;
        int sheetRc = x.freexl_select_active_worksheet(handle, static_cast<unsigned short>(i));
        if (sheetRc == FREEXL_OK)
            sheetRc = x.freexl_worksheet_dimensions(handle, &rows, &columns);
        // A sheet that claims more than the format has room for is refused
        // before any cell is sent; what the cells take is bounded as they
        // are handed over, and the records by the load's memory budget.
        if (sheetRc == FREEXL_OK && (rows > kXlsMaxSheetRows || int64_t(rows) * columns > kXlsMaxSheetCells))
            sheetRc = kXlsSheetTooLarge;
        for (unsigned int r = 0; sheetRc == FREEXL_OK && r < rows; ++r) {
            for (unsigned short c = 0; sheetRc == FREEXL_OK && c < columns; ++c) {
                FreeXL_CellValue v;
                sheetRc = x.freexl_get_cell_value(handle, r, c, &v);
                if (sheetRc != FREEXL_OK || v.type == FREEXL_CELL_NULL)
                    continue;
                w.Put('C');
                w.Put(uint32_t(r));
                w.Put(uint16_t(c));
                w.Put(uint8_t(v.type));
                if (v.type == FREEXL_CELL_INT)
                    w.Put(int32_t(v.value.int_value));
                else if (v.type == FREEXL_CELL_DOUBLE)
                    w.Put(v.value.double_value);
                else
                    w.Text(v.value.text_value);
            }
        }
        if (sheetRc != FREEXL_OK) {
            w.Put('F');
            w.Put(int32_t(sheetRc));
        }
    }
    w.Put('X');
    x.freexl_close(handle);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    // The records go to standard output alone: anything a library prints
    // there would break them, so its standard output is the null device.
    const int records = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (records < 0 || null < 0 || ::dup2(null, STDOUT_FILENO) < 0)
        return 3;
    for (int sig : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGPIPE})
        std::signal(sig, SIG_DFL);
    const rlimit cpu = {kXlsReadTimeoutMs / 1000, kXlsReadTimeoutMs / 1000};
    setrlimit(RLIMIT_CPU, &cpu);
    RecordWriter w(records);
    FreeXlFunctions x;
    std::string why;
    if (!LoadFreeXl(x, why)) {
        w.Put('L');
        w.Text(why.c_str());
    } else {
        ReadWorkbook(x, argv[1], w);
    }
    w.Flush();
    return 0;
}
