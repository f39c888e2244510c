#include "app/shell/Registry.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/SettingsNotices.h"
#include "platform/RegularFile.h"

#include "platform/ComError.h"
#include "platform/SettingsFileGuard.h"
#include "platform/SettingsFileLock.h"
#include "platform/UserFolders.h"
#include "platform/WriteFailure.h"

#if __has_include("app/shell/TextTable.h")
#include "app/shell/TextTable.h"
#define QUILLMARK_HAS_TEXT_TABLE 1
#endif

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTime>

#include <cerrno>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Quillmark5 {

namespace {

// A created key that holds nothing keeps this value, since an INI file has
// no empty groups. Stored names never hold a raw "@" (it is escaped), so the
// reserved names cannot clash with a value's name.
const QString kKeyMarker = QStringLiteral("@Key");
// The key's unnamed value.
const QString kUnnamedValue = QStringLiteral("@Default");

QString Text(int32_t id)
{
#ifdef QUILLMARK_HAS_TEXT_TABLE
    return GetText(id);
#else
    Q_UNUSED(id);
    return QString(); // the wording comes from the text table
#endif
}

bool IsEscaped(QChar c)
{
    return c == u'%' || c == u'/' || c == u'\\' || c == u'@';
}

QString EscapeName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (IsEscaped(c))
            out += QLatin1Char('%') + QString::number(c.unicode(), 16).rightJustified(2, u'0').toUpper();
        else
            out += c;
    }
    return out;
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

QString UnescapeName(const QString &stored)
{
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] == u'%' && i + 2 < stored.size()) {
            const int hi = HexDigit(stored[i + 1]);
            const int lo = HexDigit(stored[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += QChar(static_cast<char16_t>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out += stored[i];
    }
    return out;
}

// "Settings\Window" -> "Settings/Window", each level escaped.
QString GroupPath(const QString &sectionKey)
{
    QStringList levels;
    for (const QString &level : sectionKey.split(u'\\', Qt::SkipEmptyParts))
        levels << EscapeName(level);
    return levels.join(u'/');
}

QString StoredValueName(const QString &valueName)
{
    return valueName.isEmpty() ? kUnnamedValue : EscapeName(valueName);
}

QString Join(const QString &group, const QString &name)
{
    return group.isEmpty() ? name : group + u'/' + name;
}

void OnSettingsSetAside(const QString &path, const QString &aside) { NoteSettingsSetAside(path, aside); }

// The user's file, or nullptr when it may not be parsed: a file QSettings
// must not parse, or cannot read whole, is set aside (the user learns where
// it went) and the program goes on with a new one.
std::unique_ptr<QSettings> OpenUserFile(const QString &file)
{
    static const bool listening = (platform::SetSettingsSetAsideSink(&OnSettingsSetAside), true);
    Q_UNUSED(listening);
    if (!platform::SettingsFileSafeToRead(file, true))
        return nullptr;
    platform::KeepSettingsFileParsed(file);
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

std::unique_ptr<QSettings> OpenScope(int32_t root)
{
    const QString file = SettingsFileFor(root);
    if (file.isEmpty())
        return nullptr;
    if (root == kHKeyCurrentUser)
        return OpenUserFile(file);
    // The machine's file (read-only) that must not be parsed is passed over.
    if (!platform::SettingsFileSafeToRead(file, false))
        return nullptr;
    platform::KeepSettingsFileParsed(file);
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

bool GroupExists(QSettings &s, const QString &group)
{
    if (group.isEmpty())
        return true;
    s.beginGroup(group);
    const bool found = !s.childKeys().isEmpty() || !s.childGroups().isEmpty();
    s.endGroup();
    return found;
}

QString ParentGroup(const QString &group)
{
    const qsizetype slash = group.lastIndexOf(u'/');
    return slash < 0 ? QString() : group.left(slash);
}

} // namespace

// Keeps the previous state of the keys a write touches, so that a file that
// refuses the write leaves QSettings' shared cache as the file is.
class RegistryChange {
public:
    explicit RegistryChange(QSettings &s) : s_(s) {}
    // A value the file already holds as given is not written again: a
    // setting stored unchanged (the tool box's place at every quit) costs
    // no rewrite of a large file.
    void Set(const QString &key, const QVariant &value)
    {
        if (s_.contains(key) && s_.value(key) == value)
            return;
        Remember(key);
        s_.setValue(key, value);
    }
    void Remove(const QString &key)
    {
        Remember(key);
        s_.remove(key);
    }
    void RemoveGroup(const QString &group)
    {
        for (const QString &key : s_.allKeys())
            if (key.startsWith(group + u'/'))
                Remember(key);
        s_.remove(group);
    }
    // Writes the file; on failure puts every touched key back, says why in
    // failure and returns false. A write that fails only because the file's
    // contents do not read back as they were written (a line QSettings
    // cannot write back whole) is a Damaged file.
    bool Commit(platform::WriteFailure &failure)
    {
        if (saved_.empty())
            return true;
        const std::optional<QByteArray> before = platform::SettingsFileBytes(s_.fileName());
        s_.sync();
        // A FormatError only says that some lines of the file were dropped.
        const bool refused = s_.status() == QSettings::AccessError;
        if (!refused && platform::SettingsWrittenWhole(s_)) {
            FlushFolderOf(s_.fileName());
            return true;
        }
        failure = platform::ExplainWriteFailure(s_.fileName(), 0, before ? before->size() * 2 : 0);
        if (!refused && failure.kind == platform::WriteFailureKind::Unknown)
            failure.kind = platform::WriteFailureKind::Damaged;
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                s_.setValue(it->first, *it->second);
            else
                s_.remove(it->first);
        }
        s_.sync();
        // A file cut short that QSettings cannot replace gets its old bytes.
        if (before && s_.status() != QSettings::AccessError && !platform::SettingsWrittenWhole(s_))
            platform::PutBackSettingsFile(s_.fileName(), *before);
        return false;
    }

private:
    void Remember(const QString &key)
    {
        if (s_.contains(key))
            saved_.emplace_back(key, s_.value(key));
        else
            saved_.emplace_back(key, std::nullopt);
    }
    QSettings &s_;
    std::vector<std::pair<QString, std::optional<QVariant>>> saved_;
};

namespace {

QString SourceName()
{
    QString program = QStringLiteral("Quillmark5");
    if (QCoreApplication::instance())
        program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return program + QStringLiteral(".cRegistry");
}

template <typename T>
QString ShortestText(T number)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

QString SettingsFileFor(int32_t root)
{
    if (root == kHKeyCurrentUser) {
        const QString config = platform::UserLocation(QStandardPaths::GenericConfigLocation);
        if (config.isEmpty())
            return QString();
        return config + QStringLiteral("/Quillmark/Quillmark.ini");
    }
    if (root == kHKeyLocalMachine)
        return QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Quillmark"),
                         QStringLiteral("Quillmark"))
            .fileName();
    return QString();
}

QString SettingText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Float:
        return ShortestText(value.toFloat());
    case QMetaType::Double:
        return ShortestText(value.toDouble());
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return value.toTime().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(Qt::ISODate);
    default:
        return value.toString();
    }
}

bool IsIntegerValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

std::optional<int32_t> DwordValue(const QVariant &value)
{
    if (!IsIntegerValue(value))
        return std::nullopt;
    if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong) {
        const qulonglong n = value.toULongLong();
        if (n > qulonglong(std::numeric_limits<int32_t>::max()))
            return std::nullopt;
        return static_cast<int32_t>(n);
    }
    const qlonglong n = value.toLongLong();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(n);
}

QString Registry::RootText() const
{
    return QString::number(classKey_);
}

void Registry::RaiseKeyError(int32_t number, const QString &description) const
{
    throw platform::ComError(number, SourceName(), description);
}

bool Registry::KeyExists() const
{
    auto s = OpenScope(classKey_);
    return s && GroupExists(*s, GroupPath(sectionKey_));
}

namespace {
// The user's file, ready to be written, or nullptr (with failure saying why)
// when the root is not writable (the local machine is never written), its
// folder cannot be made or the file cannot be read.
std::unique_ptr<QSettings> OpenForWrite(int32_t root, platform::WriteFailure &failure)
{
    const QString file = SettingsFileFor(root);
    if (root != kHKeyCurrentUser) {
        failure = {file, platform::WriteFailureKind::ReadOnly, QString()};
        return nullptr;
    }
    if (file.isEmpty()) {
        failure = platform::NoHomeFailure();
        return nullptr;
    }
    errno = 0;
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        failure = platform::ExplainWriteFailure(file, errno);
        return nullptr;
    }
    auto s = OpenUserFile(file);
    if (!s) {
        failure = platform::ExplainWriteFailure(file);
        return nullptr;
    }
    // A lock left empty by a writer that was killed would hold the write up
    // for half a minute.
    platform::ClearAbandonedSettingsLock(file);
    return s;
}
} // namespace

Registry::WriteOutcome Registry::WriteChange(const std::function<bool(QSettings &, RegistryChange &)> &change)
{
    failure_.reset();
    for (int attempt = 0;; ++attempt) {
        platform::WriteFailure failure;
        WriteOutcome outcome = WriteOutcome::NotOpened;
        {
            auto s = OpenForWrite(classKey_, failure);
            if (s) {
                RegistryChange touched(*s);
                if (!change(*s, touched))
                    return WriteOutcome::Refused;
                outcome = touched.Commit(failure) ? WriteOutcome::Written : WriteOutcome::NotWritten;
            }
        }
        if (outcome == WriteOutcome::Written)
            return outcome;
        // A file that cannot be written back whole is set aside like any
        // damaged settings file, and the change made again on a new one.
        if (attempt == 0 && failure.kind == platform::WriteFailureKind::Damaged
            && platform::SetSettingsFileAside(failure.path))
            continue;
        failure_ = failure;
        return outcome;
    }
}

bool Registry::CreateKey()
{
    const QString group = GroupPath(sectionKey_);
    const WriteOutcome outcome = WriteChange([&group](QSettings &s, RegistryChange &change) {
        if (!GroupExists(s, group))
            change.Set(Join(group, kKeyMarker), QString());
        return true;
    });
    if (outcome != WriteOutcome::Written)
        RaiseKeyError(kErrRegistryKey, Text(110212) + sectionKey_);
    return true;
}

bool Registry::DeleteKey()
{
    const QString description = Text(110213) + RootText() + QStringLiteral(", ") + Text(110214) + sectionKey_;
    const QString group = GroupPath(sectionKey_);
    const WriteOutcome outcome = WriteChange([&group](QSettings &s, RegistryChange &change) {
        if (group.isEmpty() || !GroupExists(s, group))
            return false;
        s.beginGroup(group);
        const bool hasSubkeys = !s.childGroups().isEmpty();
        s.endGroup();
        if (hasSubkeys)
            return false;
        change.RemoveGroup(group);
        // The parent key stays, even when this was all it held.
        const QString parent = ParentGroup(group);
        if (!parent.isEmpty() && !GroupExists(s, parent))
            change.Set(Join(parent, kKeyMarker), QString());
        return true;
    });
    if (outcome != WriteOutcome::Written)
        RaiseKeyError(kErrRegistryKey, description);
    return true;
}

bool Registry::DeleteValue(bool reportFailures)
{
    const QString where = RootText() + QStringLiteral(", ") + Text(110214) + sectionKey_;
    const QString group = GroupPath(sectionKey_);
    const QString key = Join(group, StoredValueName(valueKey_));
    bool keyFound = false;
    const WriteOutcome outcome = WriteChange([&](QSettings &s, RegistryChange &change) {
        keyFound = GroupExists(s, group);
        if (!keyFound || !s.contains(key))
            return false;
        change.Remove(key);
        if (!group.isEmpty() && !GroupExists(s, group))
            change.Set(Join(group, kKeyMarker), QString());
        return true;
    });
    if (outcome == WriteOutcome::Written)
        return true;
    if (reportFailures) {
        if (!keyFound)
            RaiseKeyError(kErrRegistryKey, Text(110215) + where + u' ' + Text(110216));
        RaiseKeyError(kErrRegistryKey, Text(110213) + where + QStringLiteral(", ") + Text(110217) + valueKey_);
    }
    return false;
}

QVariant Registry::Value()
{
    auto s = OpenScope(classKey_);
    if (!s)
        return default_;
    const QString key = Join(GroupPath(sectionKey_), StoredValueName(valueKey_));
    if (!s->contains(key))
        return default_;
    const QVariant stored = s->value(key);
    switch (stored.typeId()) {
    case QMetaType::QString: {
        valuetype_ = kRegSz;
        const QString text = stored.toString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case QMetaType::QStringList: // an unquoted list typed into the file
        valuetype_ = kRegSz;
        return stored.toStringList().join(u',');
    case QMetaType::QByteArray:
        valuetype_ = kRegBinary;
        return stored;
    default:
        // A serialised value of another type written into the file by hand:
        // its text when it has one.
        if (!stored.canConvert<QString>() || stored.toString().isEmpty())
            return default_;
        valuetype_ = kRegSz;
        return stored.toString();
    }
}

void Registry::SetValue(const QVariant &value)
{
    const QString description = Text(110218) + RootText() + QStringLiteral(", ") + Text(110214) + sectionKey_ +
                                QStringLiteral(", ") + Text(110217) + valueKey_ + u' ' + Text(110219) +
                                SettingText(lastValue_);
    QVariant stored;
    switch (valuetype_) {
    case kRegSz:
    case kRegExpandSz:
        stored = SettingText(value);
        break;
    case kRegBinary:
        if (value.typeId() != QMetaType::QByteArray)
            throw platform::ComError(kErrRegistryKey, QString(), QString());
        stored = value;
        break;
    case kRegDword:
    case kRegDwordBigEndian:
        // Only whole numbers: a Boolean, a real or a text is skipped without
        // a word, as callers expect (the settings store turns a Boolean into
        // its number first).
        if (auto n = DwordValue(value)) {
            stored = QString::number(*n);
        } else {
            lastValue_ = value;
            return;
        }
        break;
    default:
        RaiseKeyError(kErrRegistryWrite, description);
    }
    SetStored({{valueKey_, stored}}, description);
    lastValue_ = value;
}

void Registry::SetTexts(const QList<std::pair<QString, QString>> &values)
{
    QList<std::pair<QString, QVariant>> stored;
    for (const auto &[name, text] : values)
        stored.push_back({name, text});
    SetStored(stored, Text(110218) + RootText() + QStringLiteral(", ") + Text(110214) + sectionKey_);
}

void Registry::SetStored(const QList<std::pair<QString, QVariant>> &values, const QString &description)
{
    const QString group = GroupPath(sectionKey_);
    const WriteOutcome outcome = WriteChange([&](QSettings &s, RegistryChange &change) {
        for (const auto &[name, value] : values)
            change.Set(Join(group, StoredValueName(name)), value);
        if (s.contains(Join(group, kKeyMarker)))
            change.Remove(Join(group, kKeyMarker));
        return true;
    });
    if (outcome == WriteOutcome::NotOpened)
        RaiseKeyError(kErrRegistryKey, description);
    if (outcome != WriteOutcome::Written)
        RaiseKeyError(kErrRegistryWrite, description);
}

namespace {
// The settings opened inside the key's group, or nullptr when the key
// cannot be read.
std::unique_ptr<QSettings> OpenKeyForListing(int32_t root, const QString &sectionKey)
{
    auto s = OpenScope(root);
    const QString group = GroupPath(sectionKey);
    if (!s || !GroupExists(*s, group))
        return nullptr;
    if (!group.isEmpty())
        s->beginGroup(group);
    return s;
}
} // namespace

bool Registry::EnumerateValues(QStringList &names, int32_t &count) const
{
    names.clear();
    if (auto s = OpenKeyForListing(classKey_, sectionKey_)) {
        for (const QString &stored : s->childKeys()) {
            if (stored != kKeyMarker)
                names << (stored == kUnnamedValue ? QString() : UnescapeName(stored));
        }
    }
    count = static_cast<int32_t>(names.size());
    return true;
}

bool Registry::EnumerateSections(QStringList &names, int32_t &count) const
{
    names.clear();
    if (auto s = OpenKeyForListing(classKey_, sectionKey_)) {
        for (const QString &stored : s->childGroups()) {
            const QString name = UnescapeName(stored);
            if (name.size() > 254) // longer names end the walk
                break;
            names << name;
        }
    }
    count = static_cast<int32_t>(names.size());
    return true;
}

bool Registry::GetKeyValue(int32_t root, const QString &keyPath, const QString &valueName, QString &result) const
{
    Registry reader;
    reader.SetClassKey(root);
    reader.SetSectionKey(keyPath);
    reader.SetValueKey(valueName);
    reader.SetDefault(QVariant());
    reader.SetValuetype(0);
    auto s = OpenScope(root);
    if (!s || !s->contains(Join(GroupPath(keyPath), StoredValueName(valueName)))) {
        result.clear();
        return false;
    }
    const QVariant value = reader.Value();
    if (reader.Valuetype() == kRegBinary)
        return true;
    const QString text = value.toString();
    if (text.toUtf8().size() + 1 >= 1024) {
        result.clear();
        return false;
    }
    result = text;
    return true;
}

} // namespace Quillmark5
