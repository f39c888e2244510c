#include "platform/SettingsFileGuard.h"
#include "platform/MemoryBudget.h"
#include "platform/RegularFile.h"
#include "platform/WriteFailure.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryFile>
#include <atomic>
#include <sys/stat.h>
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
    const QString aside = path + QStringLiteral(".damaged");
    if (!QFileInfo(aside).isDir())
        QFile::remove(aside);
    if (!QFile::rename(path, aside))
        return false;
    if (const SettingsSetAsideSink sink = gSetAsideSink)
        sink(path, aside);
    return true;
}

qint64 MaxSettingsFileSize()
{
    return MemoryBudget() / 8;
}

bool SettingsFileSafeToRead(const QString &path, bool moveAside)
{
    struct stat st {};
    const Found found = WhatIsAt(path, st);
    if (found == Found::Nothing)
        return true;
    if (found == Found::Folder)
        return false;
    // Files found safe, by name, with the size and time they had then.
    static QMutex mutex;
    static QHash<QString, std::pair<qint64, qint64>> checked;
    const std::pair<qint64, qint64> stamp{qint64(st.st_size),
                                          qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    if (found == Found::RegularFile) {
        QMutexLocker lock(&mutex);
        const auto it = checked.constFind(path);
        if (it != checked.constEnd() && *it == stamp)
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
        safe = text && !HoldsSerializedValue(*text);
    }
    {
        QMutexLocker lock(&mutex);
        if (safe) {
            checked.insert(path, stamp);
            return true;
        }
        checked.remove(path);
    }
    return moveAside && SetSettingsFileAside(path);
}

void KeepCopyOfUnreadableSettings(QSettings &s)
{
    [[maybe_unused]] const QStringList keys = s.allKeys();
    if (s.status() != QSettings::FormatError)
        return;
    static QMutex mutex;
    static QSet<QString> copied; // the file's name, size and time
    const QString file = s.fileName();
    const QFileInfo info(file);
    const QString stamp = file + u'|' + QString::number(info.size()) + u'|'
                          + QString::number(info.lastModified().toMSecsSinceEpoch());
    {
        const QMutexLocker lock(&mutex);
        if (copied.contains(stamp))
            return;
        copied.insert(stamp);
    }
    const QString aside = file + QStringLiteral(".damaged");
    if (!QFileInfo(aside).isDir())
        QFile::remove(aside);
    if (QFile::copy(file, aside))
        if (const SettingsSetAsideSink sink = gSetAsideSink)
            sink(file, aside);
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
    QTemporaryFile copy;
    if (!copy.open() || copy.write(*bytes) != bytes->size() || !copy.flush() || copy.error() != QFileDevice::NoError)
        return true;
    copy.close();
    QSettings check(copy.fileName(), QSettings::IniFormat);
    QStringList written = check.allKeys();
    QStringList held = s.allKeys();
    written.sort();
    held.sort();
    if (written != held)
        return false;
    for (const QString &key : held)
        if (check.value(key) != s.value(key))
            return false;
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
