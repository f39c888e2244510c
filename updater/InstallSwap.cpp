#include "updater/InstallSwap.h"

#include "updater/FileHelpers.h"
#include "updater/UpdateLog.h"

#include "platform/MemoryBudget.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OrvoUpdate {

namespace {

const QLatin1String kStagingPrefix(".orvoupdate-staging-");
const QLatin1String kJournalName("journal");
const QByteArray kJournalHeader("OrvoUpdate install journal 1");
// A journal is ours, but still read with bounds: it lists every file an
// archive installed, so both follow the memory budget (as the archive's own
// count of entries does), the file and the entries read from it each.
qint64 MaxJournalBytes() { return platform::MemoryBudget(); }

std::function<void(const QString &)> &InstallStepHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

void SwapStepDone(const QString &name)
{
    if (InstallStepHook())
        InstallStepHook()(name);
}

QString ErrnoText(const QString &path)
{
    return QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral(": ") + path;
}

bool PathExists(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString OldPath(const QString &staging, qsizetype n) { return staging + QStringLiteral("/old-") + QString::number(n); }

QString NewPath(const QString &staging, qsizetype n) { return staging + QStringLiteral("/new-") + QString::number(n); }

QByteArray JournalText(const QVector<InstallSwap::Entry> &entries)
{
    QByteArray text = kJournalHeader + '\n';
    for (const InstallSwap::Entry &entry : entries)
        text += QByteArray::number(entry.n) + '\t' + (entry.hadOld ? '1' : '0') + '\t'
                + QUrl::toPercentEncoding(entry.destination, "/") + '\n';
    return text;
}

// The entries of the journal in staging; false when it cannot be read or
// names a destination outside installFolder.
bool ReadJournal(const QString &staging, const QString &installFolder, QVector<InstallSwap::Entry> *entries,
                 QString *error)
{
    QFile file;
    const QString path = staging + QLatin1Char('/') + kJournalName;
    std::optional<QByteArray> text;
    if (platform::OpenRegularFile(file, path) && file.size() <= MaxJournalBytes())
        text = platform::ReadWholeWithin(file, MaxJournalBytes());
    if (!text) {
        *error = QStringLiteral("The journal cannot be read: ") + path;
        return false;
    }
    const QByteArrayView bytes(*text);
    const QString inside = QDir::cleanPath(installFolder) + QLatin1Char('/');
    // Line by line: a line of the journal is held only as the entry it makes.
    qsizetype at = bytes.indexOf('\n');
    if (at < 0)
        at = bytes.size();
    if (bytes.first(at) != kJournalHeader) {
        *error = QStringLiteral("The journal is not one of ours: ") + path;
        return false;
    }
    QSet<qsizetype> seen;
    int64_t held = 0;
    for (++at; at < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            end = bytes.size();
        const QList<QByteArray> fields = bytes.sliced(at, end - at).toByteArray().split('\t');
        at = end + 1;
        bool number = false;
        InstallSwap::Entry entry;
        entry.n = fields.value(0).toLongLong(&number);
        entry.hadOld = fields.value(1) == "1";
        entry.destination = QUrl::fromPercentEncoding(fields.value(2));
        held += int64_t(sizeof entry) + 2 * entry.destination.size() + 64;
        if (fields.size() != 3 || !number || entry.n < 0 || seen.contains(entry.n)
            || (fields.at(1) != "0" && fields.at(1) != "1") || QDir::cleanPath(entry.destination) != entry.destination
            || !entry.destination.startsWith(inside)) {
            *error = QStringLiteral("The journal has a wrong line: ") + path;
            return false;
        }
        if (held > MaxJournalBytes()) {
            *error = QStringLiteral("The journal lists more files than memory holds: ") + path;
            return false;
        }
        seen.insert(entry.n);
        entries->append(entry);
    }
    return true;
}

// Puts the old file back at every destination of entries, last first. Safe
// to run again after it was stopped: a kept old file is renamed back, a new
// file that had no old one is removed once it has left the staging folder.
bool RollBack(const QString &staging, const QVector<InstallSwap::Entry> &entries, QString *error)
{
    bool ok = true;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const QByteArray destination = QFile::encodeName(it->destination);
        if (it->hadOld) {
            const QString old = OldPath(staging, it->n);
            if (PathExists(old) && ::rename(QFile::encodeName(old).constData(), destination.constData()) != 0) {
                *error = ErrnoText(it->destination);
                ok = false;
                continue;
            }
        } else if (!PathExists(NewPath(staging, it->n)) && PathExists(it->destination)
                   && ::unlink(destination.constData()) != 0) {
            *error = ErrnoText(it->destination);
            ok = false;
            continue;
        }
        SyncFolder(QFileInfo(it->destination).absolutePath());
        SwapStepDone(QStringLiteral("rolled back ") + QString::number(it->n));
    }
    return ok;
}

// Removes a staging folder that holds no journal, a file at a time.
bool RemoveStagingFolder(const QString &staging)
{
    const QDir folder(staging);
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else
            ::unlink(QFile::encodeName(path).constData());
        SwapStepDone(QStringLiteral("removed ") + name);
    }
    const bool removed = ::rmdir(QFile::encodeName(staging).constData()) == 0;
    SyncFolder(QFileInfo(staging).absolutePath());
    SwapStepDone(QStringLiteral("removed staging"));
    return removed;
}

// Ends a swap whose outcome is settled: the journal goes first (the commit,
// or the end of a rollback), then the rest.
bool DropJournalAndFolder(const QString &staging)
{
    const QString journal = staging + QLatin1Char('/') + kJournalName;
    if (PathExists(journal)) {
        if (::unlink(QFile::encodeName(journal).constData()) != 0)
            return false;
        SyncFolder(staging);
    }
    SwapStepDone(QStringLiteral("journal removed"));
    return RemoveStagingFolder(staging);
}

// Takes the lock that marks a staging folder in use (flock on the folder
// itself): the copy that runs the installation holds it until it has
// removed the folder, and the kernel lets it go when that copy dies. The
// descriptor, or -1 when another copy holds the lock or the folder cannot
// be opened.
int LockStagingFolder(const QString &staging, bool wait)
{
    const int fd = ::open(QFile::encodeName(staging).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

void SetInstallStepHook(std::function<void(const QString &step)> hook) { InstallStepHook() = std::move(hook); }

InstallSwap::InstallSwap(const QString &installFolder) : installFolder_(QDir::cleanPath(installFolder))
{
    QByteArray pattern = QFile::encodeName(installFolder_ + QLatin1Char('/') + kStagingPrefix + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(pattern.data()))
        return;
    path_ = QFile::decodeName(pattern);
    lock_ = LockStagingFolder(path_, true);
    SyncFolder(installFolder_);
    SwapStepDone(QStringLiteral("staging"));
}

InstallSwap::~InstallSwap()
{
    if (Ready() && !journalLeft_)
        DropJournalAndFolder(path_);
    if (lock_ >= 0)
        ::close(lock_);
}

QString InstallSwap::StagedPath(qsizetype n) const { return NewPath(path_, n); }

bool InstallSwap::AddStaged(qsizetype n, const QString &destination, QString *error)
{
    if (!SyncFile(StagedPath(n), error))
        return false;
    entries_.append(Entry{n, false, QDir::cleanPath(destination)});
    SwapStepDone(QStringLiteral("staged ") + QString::number(n));
    return true;
}

bool InstallSwap::Swap(const std::function<bool(const QString &)> &beforeRename, QString *error)
{
    error->clear();
    // Keep every old file.
    for (Entry &entry : entries_) {
        const QByteArray destination = QFile::encodeName(entry.destination);
        struct stat info {};
        entry.hadOld = ::lstat(destination.constData(), &info) == 0;
        if (!entry.hadOld)
            continue;
        const QString old = OldPath(path_, entry.n);
        if (::link(destination.constData(), QFile::encodeName(old).constData()) != 0
            && !(S_ISREG(info.st_mode) && CopyFileDurably(entry.destination, old, error))) {
            if (error->isEmpty())
                *error = ErrnoText(entry.destination);
            return false;
        }
        SwapStepDone(QStringLiteral("kept ") + QString::number(entry.n));
    }
    if (!SyncFolder(path_, error) || !WriteFileDurably(path_ + QLatin1Char('/') + kJournalName, JournalText(entries_), error))
        return false;
    SwapStepDone(QStringLiteral("journal"));

    for (const Entry &entry : entries_) {
        bool renamed = false;
        if (beforeRename && !beforeRename(entry.destination))
            *error = QStringLiteral("Cannot replace ") + entry.destination;
        else if (::rename(QFile::encodeName(StagedPath(entry.n)).constData(),
                          QFile::encodeName(entry.destination).constData())
                 != 0)
            *error = ErrnoText(entry.destination);
        else
            renamed = SyncFolder(QFileInfo(entry.destination).absolutePath(), error);
        if (!renamed) {
            QString rollbackError;
            if (!RollBack(path_, entries_, &rollbackError)) {
                journalLeft_ = true;
                WriteLog(QStringLiteral("Rollback failed: ") + rollbackError);
            }
            return false;
        }
        SwapStepDone(QStringLiteral("swapped ") + QString::number(entry.n));
    }
    return Finish(error);
}

bool InstallSwap::Finish(QString *error)
{
    // The commit: without its journal the staging folder is only removed.
    const QString journal = path_ + QLatin1Char('/') + kJournalName;
    if (::unlink(QFile::encodeName(journal).constData()) != 0) {
        *error = ErrnoText(journal);
        QString rollbackError;
        journalLeft_ = !RollBack(path_, entries_, &rollbackError);
        return false;
    }
    SyncFolder(path_);
    DropJournalAndFolder(path_);
    path_.clear();
    return true;
}

namespace {

// A program killed while it wrote a file durably leaves that file's
// temporary beside it (".orvo-" and six characters). Once this copy holds
// the lock none of them is being written, so they are dropped from the
// folders files are installed into (the layout of InstallTargets.h).
void RemoveStrayTemporaries(const QString &installFolder)
{
    for (const char *sub : {"", "bin", "lib", "share/quillmark/help"}) {
        const QDir folder(QDir(installFolder).filePath(QString::fromLatin1(sub)));
        if (!folder.exists())
            continue;
        const QStringList names =
            folder.entryList({QStringLiteral(".orvo-??????")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QString &name : names) {
            if (QFile::remove(folder.filePath(name)))
                WriteLog(QStringLiteral("Removed the temporary file of a stopped copy: ") + folder.filePath(name));
        }
    }
}

} // namespace

bool FinishInterruptedInstalls(const QString &installFolder)
{
    if (installFolder.isEmpty())
        return true;
    RemoveStrayTemporaries(installFolder);
    const QDir folder(installFolder);
    const QStringList names = folder.entryList({kStagingPrefix + QLatin1Char('*')},
                                               QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    bool ok = true;
    for (const QString &name : names) {
        const QString staging = folder.filePath(name);
        // Another copy may be installing or restoring from this folder right
        // now (another user of the installation, or a session whose runtime
        // folder differs): it is not a stopped one.
        const int lock = LockStagingFolder(staging, false);
        if (lock < 0) {
            WriteLog(QStringLiteral("A staging folder is in use by a running copy: ") + staging);
            continue;
        }
        if (!PathExists(staging + QLatin1Char('/') + kJournalName)) {
            RemoveStagingFolder(staging);
            WriteLog(QStringLiteral("Removed the staging folder of a stopped installation: ") + staging);
            ::close(lock);
            continue;
        }
        QVector<InstallSwap::Entry> entries;
        QString error;
        if (!ReadJournal(staging, installFolder, &entries, &error) || !RollBack(staging, entries, &error)) {
            WriteLog(QStringLiteral("A stopped installation cannot be rolled back: ") + error);
            ok = false;
            ::close(lock);
            continue;
        }
        DropJournalAndFolder(staging);
        ::close(lock);
        WriteLog(QStringLiteral("Rolled back a stopped installation: ") + staging);
    }
    return ok;
}

} // namespace OrvoUpdate
