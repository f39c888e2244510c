// The update-information file: what the publisher offers, read from the
// bytes of its download, and which installed files are older than that.
//
// The file is text, one byte one character (Windows-1252), lines ended by
// CR LF:
//   line 0   the length of the whole file in bytes (line breaks included)
//   line 1   address of a "details" page (may be empty)
//   line 2.. records, fields separated by ",", empty lines skipped:
//            2 fields  advertisement: key, address ("|" becomes the
//                      language code)
//            8 fields  component: display name, file name, folder kind,
//                      day/month/year of the offered version, SHA-256 of the
//                      archive, archive size in bytes, archive address,
//                      register flag
// Any other record, a folder kind other than "app", "help" and "html", a file
// name with a folder part, a hash that is not 64 hex digits or an archive
// address that is not https refuses the whole file; so does a component
// whose install target cannot be worked out or is a folder, or is the
// target of another component too.
#pragma once

#include "updater/UpdateComponents.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QVector>
#include <functional>

namespace OrvoUpdate {

// The longest update-information file that is read; a longer download is
// refused as corrupted. Reading holds the text about twenty times over at
// worst (a line of its own for every three bytes, "x" and a CR LF), so a
// thirty-second of the memory budget (platform::MemoryBudget): far beyond
// any real file, and a server that sends without end is stopped there.
qint64 MaxInformationFileBytes();

enum class InformationOutcome {
    Empty,            // no bytes (text 55)
    TwoLines,         // exactly two lines (text 56)
    LengthMismatch,   // the length line does not match (text 57)
    IncorrectRecord,  // a record that is not an advertisement or a valid component (text 58)
    RecordError,      // a record could not be read, e.g. a date part that is no number (texts 30 + 60)
    Read,             // the records were read
};

struct Advertisement {
    QString Key;
    // As written in the file; "|" not yet replaced.
    QString Address;
};

struct UpdateInformationFile {
    InformationOutcome Outcome = InformationOutcome::Empty;
    // The reason of IncorrectRecord and RecordError, for the log.
    QString ErrorDescription;
    QString DetailsAddress;
    // Every component in file order; Present is not yet known.
    QVector<ComponentRecord> Components;
    QVector<Advertisement> Advertisements;
};

// Reads the bytes; touches neither the file system nor any state.
UpdateInformationFile ReadUpdateInformation(const QByteArray &bytes);

// The day number of "d/m/y" with the carries of a calendar (day 32 of
// January is 1 February, month 13 January of the next year; two-digit years
// 0-29 are 2000-2029, 30-99 1930-1999). Each part is a number rounded to a
// 16-bit integer. False with a description for a part that is no number,
// is out of range, or a date outside the years 100 to 9999.
bool ComponentDateOf(const QString &text, int32_t *dayNumber, QString *error);

// The day number of a moment in local time, rounded to the nearest whole day
// (exactly half a day to the even day).
int32_t RoundedDayNumber(const QDateTime &when);
// The local midnight that starts a day number (what a downloaded archive is
// stamped with).
QDateTime DateTimeOfDayNumber(int32_t dayNumber);

// https with a host; http only to a loopback host, and only while the
// update information itself comes over loopback http (the machine setting a
// test on this machine uses).
bool IsAcceptableDownloadAddress(const QUrl &address);

// "999 KB", "0.98 MB", "0.49 KB": kilobytes below 1000 KB, megabytes with
// the locale's separators above.
QString FormatByteSize(qint64 bytes);

// Opens an address in the desktop's handler; tests replace it.
using AddressOpener = std::function<void(const QUrl &address)>;
// Installs opener (nullptr: the desktop's); returns the one it replaces.
AddressOpener SetAddressOpener(AddressOpener opener);
void OpenAddress(const QUrl &address);

// The whole check of the downloaded file, into RunState(): status line, log,
// details address, the Present flags, NeededComponents and the totals;
// opens the first advertisement not yet seen in update modes 0 and 2 (https
// only; one per run).
// True when at least one component needs an update. The update window
// fills its list and beeps (mode 0) after it.
// tooLong: the download passed MaxInformationFileBytes and was not kept.
bool ParseUpdateInformation(const QByteArray &bytes, bool tooLong = false);

} // namespace OrvoUpdate
