// The program's settings store, addressed the way the rest of the program
// expects: a root, a key path and a value name. Behind it are two INI files
// read and written through QSettings:
//   current user   $XDG_CONFIG_HOME/Quillmark/Quillmark.ini (read and write)
//   local machine  /etc/xdg/Quillmark/Quillmark.ini (QSettings' system
//                  scope; read only: every write fails with 26001 and
//                  changes nothing)
// A key path ("Settings\Window") becomes nested groups; "/" or "\" inside a
// group or value name is escaped, so any name round-trips. An INI file keeps
// no types: numbers come back as text, byte arrays as bytes. Texts are
// stored and returned exactly as written (nothing is expanded).
//
// Like the rest of the program, an object is made per use: set ClassKey,
// SectionKey, ValueKey (and Default before a read, Valuetype before a write),
// then call one operation. No file stays open between calls.
//
// Errors are platform::ComError with the source "<program>.cRegistry":
//   26001       a key that cannot be created, deleted or opened for writing
//               (also every write to the local machine), a value that cannot
//               be deleted, a Valuetype 3 write of something that is not a
//               byte array (no source, no description)
//   0x800469A9  the file refused the write, or Valuetype is not 1 to 5
//   0x800469AA  listing the subkeys failed
#pragma once

#include "platform/WriteFailure.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class QSettings;

namespace Quillmark5 {

class RegistryChange;

// Roots, as 32-bit numbers.
constexpr int32_t kHKeyClassesRoot = static_cast<int32_t>(0x80000000u); // not served: every access fails
constexpr int32_t kHKeyCurrentUser = static_cast<int32_t>(0x80000001u);
constexpr int32_t kHKeyLocalMachine = static_cast<int32_t>(0x80000002u);

// Stored types (Valuetype).
enum RegistryValueType : int32_t {
    kRegSz = 1,
    kRegExpandSz = 2, // written like kRegSz: nothing is expanded
    kRegBinary = 3,
    kRegDword = 4,
    kRegDwordBigEndian = 5, // written like kRegDword
    kRegMultiSz = 7,
};

constexpr int32_t kErrRegistryKey = 26001;
constexpr int32_t kErrRegistryWrite = static_cast<int32_t>(0x800469A9u);
constexpr int32_t kErrRegistryEnumerate = static_cast<int32_t>(0x800469AAu);

// The files behind the two roots ("" for a root that is not served).
QString SettingsFileFor(int32_t root);

class Registry {
public:
    int32_t ClassKey() const { return classKey_; }
    void SetClassKey(int32_t root) { classKey_ = root; }
    const QString &SectionKey() const { return sectionKey_; }
    void SetSectionKey(const QString &path) { sectionKey_ = path; }
    const QString &ValueKey() const { return valueKey_; }
    void SetValueKey(const QString &name) { valueKey_ = name; }
    const QVariant &Default() const { return default_; }
    void SetDefault(const QVariant &value) { default_ = value; }
    int32_t Valuetype() const { return valuetype_; }
    void SetValuetype(int32_t type) { valuetype_ = type; }
    // The value the last successful write stored.
    const QVariant &LastValue() const { return lastValue_; }
    // Why the last write of this object failed (which file, what stopped
    // it); nothing after a write that worked or refused for another reason.
    const std::optional<platform::WriteFailure> &LastFailure() const { return failure_; }

    // The key can be read (it holds a value or a subkey, or was created).
    bool KeyExists() const;
    // Creates the key path, every missing level included. True, or 26001.
    bool CreateKey();
    // Deletes the key; refused (26001, nothing deleted) while it has
    // subkeys or when it does not exist.
    bool DeleteKey();
    // Deletes the value ValueKey. A failure gives false, or 26001 when
    // reportFailures.
    bool DeleteValue(bool reportFailures);

    // The value ValueKey: a text, or a byte array for a stored byte array;
    // an empty text reads as an empty QVariant. A missing key or value gives
    // Default and leaves Valuetype alone; otherwise Valuetype becomes the
    // type found (kRegSz or kRegBinary).
    QVariant Value();
    // Stores value as Valuetype says:
    //   1, 2  the value as text (reals with ".", dates ISO 8601, Booleans
    //         "True"/"False")
    //   3     a byte array (anything else: 26001 without description)
    //   4, 5  an integer that fits 32 bits, or a Boolean as 1/0; any other
    //         value is skipped without an error
    void SetValue(const QVariant &value);
    // Stores several texts under the key in one write of the file: all of
    // them or, when the file refuses the write (0x800469A9), none.
    void SetTexts(const QList<std::pair<QString, QString>> &values);

    // Names of the values (the unnamed value as "") and of the subkeys. An
    // unreadable key gives an empty list. Always true.
    bool EnumerateValues(QStringList &names, int32_t &count) const;
    bool EnumerateSections(QStringList &names, int32_t &count) const;

    // Reads root\keyPath\valueName as text without touching the object's
    // properties; false and an empty result when the value is missing or
    // its text is 1024 bytes or longer. A byte array leaves result alone.
    bool GetKeyValue(int32_t root, const QString &keyPath, const QString &valueName, QString &result) const;

private:
    enum class WriteOutcome { Written, Refused, NotOpened, NotWritten };
    // Opens the root's file, lets change make its changes (false: it
    // refuses, nothing is written) and writes them. A file whose contents
    // cannot be written back whole is set aside as damaged and the change
    // made again on a new file. Sets LastFailure when nothing was written.
    WriteOutcome WriteChange(const std::function<bool(QSettings &, RegistryChange &)> &change);
    // Writes named values under the key in one write: 26001 with
    // description when the file cannot be opened, 0x800469A9 when the
    // write fails.
    void SetStored(const QList<std::pair<QString, QVariant>> &values, const QString &description);
    [[noreturn]] void RaiseKeyError(int32_t number, const QString &description) const;
    QString RootText() const;

    int32_t classKey_ = 0;
    QString sectionKey_;
    QString valueKey_;
    QVariant lastValue_;
    QVariant default_;
    int32_t valuetype_ = 0;
    std::optional<platform::WriteFailure> failure_;
};

// The text a value is stored as: reals written with "." in the shortest
// form that reads back the same, dates and times in ISO 8601, Booleans as
// "True"/"False", texts unchanged.
QString SettingText(const QVariant &value);

// The number an integer value of any width holds, when it fits 32 bits;
// nothing for other values (Booleans, reals, texts ...).
std::optional<int32_t> DwordValue(const QVariant &value);
// The value is of one of the integer types.
bool IsIntegerValue(const QVariant &value);

} // namespace Quillmark5
