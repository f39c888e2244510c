#include "platform/SettingsFileGuard.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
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

bool SettingsFileSafeToRead(const QString &path, bool moveAside)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    // Files found safe, by name, with the size and time they had then.
    static QMutex mutex;
    static QHash<QString, std::pair<qint64, qint64>> checked;
    const std::pair<qint64, qint64> stamp{info.size(), info.lastModified().toMSecsSinceEpoch()};
    {
        QMutexLocker lock(&mutex);
        const auto it = checked.constFind(path);
        if (it != checked.constEnd() && *it == stamp)
            return true;
    }
    bool safe = false;
    if (info.size() <= kMaxSettingsFileSize) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return true; // QSettings cannot read it either
        const QByteArray text = file.read(kMaxSettingsFileSize + 1);
        safe = text.size() <= kMaxSettingsFileSize && !HoldsSerializedValue(text);
    }
    QMutexLocker lock(&mutex);
    if (safe) {
        checked.insert(path, stamp);
        return true;
    }
    checked.remove(path);
    if (!moveAside)
        return false;
    const QString aside = path + QStringLiteral(".damaged");
    QFile::remove(aside);
    return QFile::rename(path, aside);
}

} // namespace platform
