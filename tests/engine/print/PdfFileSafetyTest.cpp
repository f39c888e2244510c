// How the PDF writer puts its file on the disk: the document is made with the
// mode of any new file without touching the process umask (which other
// threads share), and it is on the disk before it takes the target's name.
//
// The test program's own umask, fsync and rename stand in front of the C
// library's (the writer lives in a shared library) and note every call made
// while a document is written.
#include "engine/print/PdfWriter.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace KV_UNITY_ID {

namespace {

bool g_noting = false;
std::vector<std::string> g_calls;
ino_t g_renamed = 0; // the inode of the file the last rename moved
// While set, each lock the writer takes notes the files of that folder
// under a temporary's name that do not hold a whole header yet.
std::string g_watched;
int g_locks = 0;
std::vector<std::string> g_bare;

template <typename F> F Next(const char *name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

std::string PathOf(int fd)
{
    char buf[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

} // namespace

extern "C" mode_t umask(mode_t mask)
{
    static const auto real = Next<mode_t (*)(mode_t)>("umask");
    if (g_noting)
        g_calls.push_back("umask");
    return real(mask);
}

// A file is known by its inode: one begun without a name keeps the name of
// none in /proc after it took one.
extern "C" int fsync(int fd)
{
    static const auto real = Next<int (*)(int)>("fsync");
    struct stat st {};
    if (g_noting)
        g_calls.push_back(::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode) ? "fsync inode " + std::to_string(st.st_ino)
                                                                         : "fsync " + PathOf(fd));
    return real(fd);
}

extern "C" int rename(const char *from, const char *to)
{
    static const auto real = Next<int (*)(const char *, const char *)>("rename");
    struct stat st {};
    if (g_noting) {
        g_renamed = ::lstat(from, &st) == 0 ? st.st_ino : 0;
        g_calls.push_back(std::string("rename ") + from + " " + to);
    }
    return real(from, to);
}

extern "C" int flock(int fd, int operation)
{
    static const auto real = Next<int (*)(int, int)>("flock");
    if (!g_watched.empty()) {
        ++g_locks;
        if (DIR *dir = ::opendir(g_watched.c_str())) {
            while (const dirent *entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                struct stat st {};
                if (name.find(".printing-") != std::string::npos &&
                    ::stat((g_watched + "/" + name).c_str(), &st) == 0 && st.st_size < 15)
                    g_bare.push_back(name + " (" + std::to_string(st.st_size) + " bytes)");
            }
            ::closedir(dir);
        }
    }
    return real(fd, operation);
}

// A print killed at any moment leaves under a temporary's name only a file
// that the next print can tell as its own (its header is in it): the file
// takes that name once it is locked and begun. Before, it was made under
// the name empty, and one killed then stayed for good.
TEST(PdfFileSafety, ATemporaryNameNeverShowsAFileWithoutItsHeader)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    g_bare.clear();
    g_locks = 0;
    g_watched = QFile::encodeName(dir.path()).toStdString();
    bool ended = false;
    {
        kvLabelPrinter5::PdfWriter writer(dir.filePath(QStringLiteral("out.pdf")));
        QPainter p;
        if (p.begin(&writer)) {
            p.fillRect(QRectF(10, 10, 100, 50), Qt::black);
            ended = p.end();
        }
    }
    g_watched.clear();
    ASSERT_TRUE(ended);
    EXPECT_GT(g_locks, 0);
    EXPECT_TRUE(g_bare.empty()) << testing::PrintToString(g_bare);
}

TEST(PdfFileSafety, TheDocumentHasTheModeOfANewFileAndIsOnTheDiskBeforeItTakesItsName)
{
    const mode_t masks[] = {022, 027, 077, 0};
    for (const mode_t mask : masks) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString target = QDir(dir.path()).canonicalPath() + QStringLiteral("/out.pdf");
        const mode_t saved = ::umask(mask);
        g_calls.clear();
        g_renamed = 0;
        g_noting = true;
        bool ended = false;
        {
            kvLabelPrinter5::PdfWriter writer(target);
            QPainter p;
            if (p.begin(&writer)) {
                p.fillRect(QRectF(10, 10, 100, 50), Qt::black);
                ended = p.end();
            }
        }
        g_noting = false;
        ::umask(saved);
        ASSERT_TRUE(ended) << std::oct << mask;

        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask) << std::oct << mask;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.pdf")});

        // Nothing changed the umask; the file was synced under its
        // temporary name, then renamed, then the folder synced.
        const std::string folder = QFile::encodeName(QDir(dir.path()).canonicalPath()).toStdString();
        const std::string file = QFile::encodeName(target).toStdString();
        std::vector<std::string> kinds;
        std::string temporary;
        for (const std::string &call : g_calls) {
            if (call.rfind("rename ", 0) == 0 && call.size() > file.size() &&
                call.compare(call.size() - file.size() - 1, std::string::npos, " " + file) == 0) {
                temporary = call.substr(7, call.size() - 7 - file.size() - 1);
                kinds.push_back("rename");
            } else if (call == "fsync " + folder) {
                kinds.push_back("fsync folder");
            } else if (g_renamed != 0 && call == "fsync inode " + std::to_string(g_renamed)) {
                kinds.push_back("fsync renamed file");
            } else {
                kinds.push_back(call);
            }
        }
        ASSERT_FALSE(temporary.empty()) << testing::PrintToString(g_calls);
        EXPECT_TRUE(temporary.rfind(file + ".", 0) == 0) << temporary;
        EXPECT_EQ(kinds, (std::vector<std::string>{"fsync renamed file", "rename", "fsync folder"}))
            << testing::PrintToString(g_calls);
    }
}

} // namespace KV_UNITY_ID
