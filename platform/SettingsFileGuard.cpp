#include "platform/SettingsFileGuard.h"
#include "platform/MemoryBudget.h"
#include "platform/RegularFile.h"
#include "platform/WriteFailure.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryFile>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A character code from an escape; codes outside ASCII cannot make a mark.
char FromCode(uint32_t code) { return code < 0x80 ? char(code) : '\x7f'; }

} // namespace

bool HoldsSerializedValue(const QByteArray &iniText)
{
    QByteArray plain;
    plain.reserve(iniText.size());
    const qsizetype n = iniText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = iniText[i];
        if (c == '\\' && i + 1 < n) {
            const char e = iniText[++i];
            if (e == 'x' || e == 'X') {
                uint32_t code = 0;
                while (i + 1 < n && IsHex(iniText[i + 1])) {
                    const char h = iniText[++i];
                    const uint32_t digit = h <= '9' ? uint32_t(h - '0') : uint32_t((h | 0x20) - 'a' + 10);
                    code = code < 0x1000000 ? code * 16 + digit : 0x1000000;
                }
                plain += FromCode(code);
            } else if (IsOctal(e)) {
                uint32_t code = uint32_t(e - '0');
                while (i + 1 < n && IsOctal(iniText[i + 1])) {
                    const uint32_t digit = uint32_t(iniText[++i] - '0');
                    code = code < 0x1000000 ? code * 8 + digit : 0x1000000;
                }
                plain += FromCode(code);
            } else if (e != ' ' && e != '\t' && e != '\r' && e != '\n' && e != '\0') {
                plain += e; // \\, \", \; and the rest stand for themselves
            }
            continue;
        }
        // Blanks, quotes, line ends (continued lines included) and zero
        // bytes (a text in UTF-16) are left out.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '\0' || c == '\\')
            continue;
        plain += c;
    }
    return plain.contains("@Variant(") || plain.contains("@DateTime(");
}

namespace {

std::atomic<SettingsSetAsideSink> gSetAsideSink{nullptr};

// What is found under a settings file's name, links followed.
enum class Found { Nothing, RegularFile, Folder, Other };

Found WhatIsAt(const QString &path, struct stat &st)
{
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? Found::RegularFile : S_ISDIR(st.st_mode) ? Found::Folder : Found::Other;
    return Found::Nothing; // a link that leads nowhere included
}

} // namespace

void SetSettingsSetAsideSink(SettingsSetAsideSink sink) { gSetAsideSink = sink; }

bool SetSettingsFileAside(const QString &path)
{
    // The first free name of "<path>.damaged", "<path>.damaged-2", ...: a
    // copy set aside before is never replaced. The rename itself refuses a
    // name taken meanwhile; a file system that cannot refuse it is asked
    // before. The names tried are bounded by the files there are.
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1;; ++n) {
        const QString aside = path + QStringLiteral(".damaged") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        const QByteArray to = QFile::encodeName(aside);
        int moved = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
            struct stat st;
            if (::lstat(to.constData(), &st) == 0)
                errno = EEXIST;
            else
                moved = ::rename(from.constData(), to.constData());
        }
        if (moved != 0 && errno == EEXIST)
            continue;
        if (moved != 0)
            return false;
        if (const SettingsSetAsideSink sink = gSetAsideSink)
            sink(path, aside);
        return true;
    }
}

qint64 MaxSettingsFileSize()
{
    return MemoryBudget() / 8;
}

namespace {

// Files found safe, by name, with the size and time they had then and
// whether every line was found to read.
struct CheckedFile {
    std::pair<qint64, qint64> stamp;
    bool everyLineReads = false;
};

struct CheckedFiles {
    QMutex mutex;
    QHash<QString, CheckedFile> files;
    QSet<QString> copiesCleared; // files whose left check copies were looked for
};

CheckedFiles &Checked()
{
    static CheckedFiles checked;
    return checked;
}

std::pair<qint64, qint64> StampOf(const struct stat &st)
{
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// A copy of a settings file that QSettings parses away from its shared
// cache of the file, which would not show an error it met before. It lies
// beside the file as "<file>.check-XXXXXX", held under a lock while it
// lives: a copy a killed run left is found by its name and cleared by the
// next check of that file (ClearLeftCheckCopies), and one that another
// running program is reading is not, as it is locked.
class CheckCopy {
public:
    explicit CheckCopy(const QString &settingsPath)
        : file_(settingsPath + QStringLiteral(".check-XXXXXX"))
    {
    }
    // False when no copy could be made beside the file (a folder the user
    // cannot write): the caller then has nothing to tell.
    bool Write(const QByteArray &bytes)
    {
        if (!file_.open() || ::flock(file_.handle(), LOCK_EX | LOCK_NB) != 0)
            return false;
        if (file_.write(bytes) != bytes.size() || !file_.flush() || file_.error() != QFileDevice::NoError)
            return false;
        return true;
    }
    QString FileName() const { return file_.fileName(); }

private:
    QTemporaryFile file_; // removed, and its lock let go, when it ends
};

// Removes the check copies of the settings file at path that no running
// program holds.
void ClearLeftCheckCopies(const QString &path)
{
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const QStringList left = folder.entryList({info.fileName() + QStringLiteral(".check-*")},
                                              QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : left) {
        const QByteArray local = QFile::encodeName(folder.filePath(name));
        // Not followed: only a file of our own making is cleared.
        const int fd = ::open(local.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(local.constData());
        ::close(fd);
    }
}

// Whether QSettings reads every line of the INI text. No copy: taken as
// readable.
bool EveryLineReads(const QString &path, const QByteArray &iniText)
{
    CheckCopy copy(path);
    if (!copy.Write(iniText))
        return true;
    QSettings check(copy.FileName(), QSettings::IniFormat);
    // The status shows the lines dropped only once the keys are listed.
    [[maybe_unused]] const QStringList keys = check.allKeys();
    return check.status() != QSettings::FormatError;
}

} // namespace

bool SettingsFileSafeToRead(const QString &path, bool moveAside)
{
    CheckedFiles &checked = Checked();
    {
        // What a killed run left beside the file goes once a run.
        QMutexLocker lock(&checked.mutex);
        if (!checked.copiesCleared.contains(path)) {
            checked.copiesCleared.insert(path);
            ClearLeftCheckCopies(path);
        }
    }
    struct stat st {};
    const Found found = WhatIsAt(path, st);
    if (found == Found::Nothing)
        return true;
    if (found == Found::Folder)
        return false;
    const std::pair<qint64, qint64> stamp = StampOf(st);
    if (found == Found::RegularFile) {
        QMutexLocker lock(&checked.mutex);
        const auto it = checked.files.constFind(path);
        if (it != checked.files.constEnd() && it->stamp == stamp && (it->everyLineReads || !moveAside))
            return true;
    }
    bool safe = false;
    if (found == Found::RegularFile && st.st_size <= MaxSettingsFileSize()) {
        // Opened without blocking and checked on its descriptor: a pipe
        // put in its place meanwhile is refused too.
        QFile file;
        if (!OpenRegularFile(file, path))
            return false; // QSettings cannot read it either
        const std::optional<QByteArray> text = ReadWholeWithin(file, MaxSettingsFileSize());
        safe = text && !HoldsSerializedValue(*text) && (!moveAside || EveryLineReads(path, *text));
    }
    {
        QMutexLocker lock(&checked.mutex);
        if (safe) {
            checked.files.insert(path, {stamp, moveAside});
            return true;
        }
        checked.files.remove(path);
    }
    return moveAside && SetSettingsFileAside(path);
}

void KeepSettingsFileParsed(const QString &path)
{
    // Never destroyed: an object ending after QSettings' own cache at exit
    // would have nothing to hand its file back to.
    static QMutex mutex;
    static auto *kept = new std::vector<std::pair<QString, std::unique_ptr<QSettings>>>();
    constexpr size_t kFilesKept = 4;
    QMutexLocker lock(&mutex);
    for (auto it = kept->begin(); it != kept->end(); ++it) {
        if (it->first == path) {
            std::rotate(kept->begin(), it, it + 1);
            return;
        }
    }
    if (kept->size() >= kFilesKept)
        kept->pop_back();
    kept->insert(kept->begin(), {path, std::make_unique<QSettings>(path, QSettings::IniFormat)});
}

std::optional<QByteArray> SettingsFileBytes(const QString &path)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return std::nullopt;
    return ReadWholeWithin(file, MaxSettingsFileSize());
}

// The file is read back through a copy of its own, away from QSettings'
// shared cache; when no copy can be made there is nothing to tell and the
// write counts.
bool SettingsWrittenWhole(QSettings &s)
{
    const std::optional<QByteArray> bytes = SettingsFileBytes(s.fileName());
    if (!bytes)
        return s.allKeys().isEmpty();
    CheckCopy copy(s.fileName());
    if (!copy.Write(*bytes))
        return true;
    QSettings check(copy.FileName(), QSettings::IniFormat);
    QStringList written = check.allKeys();
    QStringList held = s.allKeys();
    written.sort();
    held.sort();
    if (written != held)
        return false;
    for (const QString &key : held)
        if (check.value(key) != s.value(key))
            return false;
    // What was just written and read back whole needs no check before the
    // next read.
    struct stat st {};
    if (::stat(QFile::encodeName(s.fileName()).constData(), &st) == 0 && S_ISREG(st.st_mode)
        && !HoldsSerializedValue(*bytes)) {
        CheckedFiles &checked = Checked();
        QMutexLocker lock(&checked.mutex);
        checked.files.insert(s.fileName(), {StampOf(st), true});
    }
    return true;
}

void PutBackSettingsFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return;
    }
    CommitWhole(file);
}

} // namespace platform
