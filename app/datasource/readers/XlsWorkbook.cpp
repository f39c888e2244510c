#include "app/datasource/readers/XlsWorkbook.h"
#include "app/datasource/ProviderReader.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "app/shell/TextTable.h"
#include "platform/DateSerial.h"
#include "platform/LazyLibrary.h"
#include "platform/MemoryBudget.h"
#include "platform/SpawnProgram.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <freexl.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillmark5::readers {

int64_t XlsMaxFileBytes()
{
    return platform::MemoryBudget();
}

int64_t XlsMaxTransferBytes()
{
    return platform::MemoryBudget();
}

static_assert(kXlsMaxSheetRows == kSheetMaxRows);

namespace {
// What FreeXL reads of a long text, and what to do about a longer one.
QString LongTextLimit()
{
    return QStringLiteral("A text may take at most two records of the workbook's string table: %1 characters such "
                          "as Latin letters, %2 of others (such as Cyrillic or Greek letters), fewer when other "
                          "texts come before it. Shorten the longer texts or save the workbook as .xlsx.")
        .arg(kXlsMaxOneByteText)
        .arg(kXlsMaxTwoByteText);
}

// The most bytes of characters two records of the string table hold
// (8,224 bytes each, less the table's count, the text's length and flags,
// and the flags that start the second record): a text FreeXL gives longer
// than this it has misread.
constexpr qsizetype kXlsTwoRecordsOfText = 8224 - 8 - 3 + 8224 - 1;

// The bytes the string table stores a text's characters in: one each when
// every character fits one byte, else two per UTF-16 unit.
qsizetype StringTableBytes(const QString &text)
{
    const bool oneByte = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    return oneByte ? text.size() : 2 * text.size();
}
} // namespace

QString FreeXlErrorText(int code)
{
    switch (code) {
    case kXlsNoSheets:
        return QStringLiteral("The .xls reader found no sheet in the workbook: it loses every sheet when a cell holds "
                              "a text longer than it reads. ") +
               LongTextLimit();
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("The file does not exist or cannot be read.");
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("Not enough memory to read the workbook.");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
        return QStringLiteral("The file is no valid compound document.");
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_INVALID_MINI_STREAM:
    case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY:
        return QStringLiteral("The compound document is damaged or truncated.");
    case FREEXL_BIFF_INVALID_BOF:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("The file holds no workbook.");
    case FREEXL_BIFF_INVALID_SST:
    case FREEXL_BIFF_ILLEGAL_SST_INDEX:
        return QStringLiteral("The workbook's string table is damaged.");
    case FREEXL_INVALID_CHARACTER:
    case FREEXL_UNSUPPORTED_CHARSET:
        return QStringLiteral("The workbook's character set cannot be read.");
    case FREEXL_ILLEGAL_RK_VALUE:
        return QStringLiteral("The workbook holds a damaged number.");
    case FREEXL_CRAFTED_FILE:
        return QStringLiteral("The workbook is severely damaged.");
    default:
        return QStringLiteral("The workbook cannot be read (error %1).").arg(code);
    }
}

namespace {

// Reads the reading program's records; false when they are malformed.
class XlsPipeReader {
public:
    explicit XlsPipeReader(const QByteArray &data) : data_(data) {}
    bool AtEnd() const { return pos_ >= data_.size(); }
    template <typename T> bool Get(T &value)
    {
        if (data_.size() - pos_ < qsizetype(sizeof value))
            return false;
        std::memcpy(&value, data_.constData() + pos_, sizeof value);
        pos_ += sizeof value;
        return true;
    }
    bool Text(QByteArray &text)
    {
        uint32_t n = 0;
        if (!Get(n) || data_.size() - pos_ < qsizetype(n))
            return false;
        text = data_.mid(pos_, n);
        pos_ += n;
        return true;
    }

private:
    const QByteArray &data_;
    qsizetype pos_ = 0;
};

// The workbook's day number of a date FreeXL wrote: FreeXL counts the days
// from 1900-01-01 (day 1) or 1904-01-01 (day 0) with every fourth year a leap
// year, 2100 and the other whole centuries included. Counted back the same
// way, its text gives the day the workbook holds, whatever calendar FreeXL
// shows it in. -1 for a text that is no such date.
int64_t FreeXlDayNumber(QStringView text, bool date1904)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return -1;
    bool ok[3] = {};
    const int year = text.first(4).toInt(&ok[0]);
    const int month = text.sliced(5, 2).toInt(&ok[1]);
    const int day = text.sliced(8, 2).toInt(&ok[2]);
    const int base = date1904 ? 1904 : 1900;
    if (!ok[0] || !ok[1] || !ok[2] || year < base || month < 1 || month > 12 || day < 1)
        return -1;
    static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0;
    if (day > kMonthDays[month - 1] + (leap && month == 2 ? 1 : 0))
        return -1;
    int64_t days = int64_t(year - base) * 365 + (year - base + 3) / 4;
    for (int m = 1; m < month; ++m)
        days += kMonthDays[m - 1] + (leap && m == 2 ? 1 : 0);
    days += day - 1;
    return date1904 ? days : days + 1;
}

// The part of a day of a time FreeXL wrote, rounded to the second: a time in
// the last half second of a day is "24:00:00", the next midnight.
bool FreeXlTimeOfDay(const QString &text, double &fraction)
{
    if (text == QLatin1StringView("24:00:00")) {
        fraction = 1;
        return true;
    }
    const QTime t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    fraction = platform::DateSerialFromTime(t);
    return t.isValid();
}

bool XlsDateCell(uint8_t type, const QByteArray &raw, bool date1904, SheetCell &cell)
{
    const QString text = QString::fromLatin1(raw);
    double serial = 0;
    if (type == FREEXL_CELL_TIME) {
        if (!FreeXlTimeOfDay(text, serial))
            return false;
    } else {
        const int64_t day = FreeXlDayNumber(QStringView(text).first(std::min<qsizetype>(text.size(), 10)), date1904);
        if (day < 0)
            return false;
        double time = 0;
        if (text.size() > 10 && (text[10] != u' ' || !FreeXlTimeOfDay(text.mid(11), time)))
            return false;
        serial = SheetDateSerial(double(day), date1904) + time;
        if (!platform::IsValidDateSerial(serial))
            return false;
    }
    cell.number = serial;
    cell.kind = SheetCellKind::Date;
    return true;
}

QString ReaderNotStartedText(const QString &why)
{
    return QStringLiteral("The workbook reader could not be started (%1).").arg(why);
}

// Starts the reading program on the file with its standard output on
// `output`: its process id, or -1 with a description. Nothing but the
// program's own start runs in the new process (a fork of this threaded
// program could hang on a lock another thread held at the fork).
pid_t StartXlsReader(const QString &path, int output, QString &description)
{
    const QString program = XlsReaderProgramPath();
    const QByteArray program8 = QFile::encodeName(program);
    const QByteArray path8 = QFile::encodeName(path);
    char *argv[] = {const_cast<char *>(program8.constData()), const_cast<char *>(path8.constData()), nullptr};
    platform::SpawnDescriptors descriptors;
    descriptors.output = output;
    const pid_t pid = platform::SpawnProgram(argv, nullptr, descriptors);
    if (pid < 0)
        description = ReaderNotStartedText(program + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    return pid;
}

// Runs the reading program on the file; its records, or false with a
// description.
bool RunXlsReader(const QString &path, QByteArray &records, QString &description)
{
    if (platform::LazyLibrary::IsUnavailable(KV_SONAME_FREEXL)) {
        description = platform::LazyLibrary::UnavailableText(KV_SONAME_FREEXL);
        return false;
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        description = ReaderNotStartedText(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const pid_t pid = StartXlsReader(path, fds[1], description);
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return false;
    }
    QDeadlineTimer deadline(kXlsReadTimeoutMs);
    bool overrun = false;
    bool tooLarge = false;
    char chunk[65536];
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            overrun = true;
            break;
        }
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (records.size() + n > XlsMaxTransferBytes()) {
            overrun = true;
            tooLarge = true;
            break;
        }
        records.append(chunk, n);
    }
    ::close(fds[0]);
    if (overrun)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (tooLarge) {
        description = GetText(300523).arg(path, platform::MemoryFigureText(XlsMaxTransferBytes(), InterfaceLocale()));
        return false;
    }
    if (overrun) {
        description = QStringLiteral("The workbook takes too long to read.");
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        description = QStringLiteral("The workbook is damaged: its reader stopped on it.");
        return false;
    }
    return true;
}

} // namespace

QString XlsReaderProgramPath()
{
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void *>(&XlsReaderProgramPath), &self) || !self.dli_fname)
        return QString::fromLatin1(kXlsReaderProgram);
    const QDir libraries = QFileInfo(QFile::decodeName(self.dli_fname)).absoluteDir();
    return QDir::cleanPath(libraries.absoluteFilePath(QStringLiteral("../bin/") + QLatin1StringView(kXlsReaderProgram)));
}

bool XlsWorkbook::OpenFile(const QString &path, QString &description)
{
    sheets_.clear();
    grids_.clear();
    sheetErrors_.clear();
    const QFileInfo info(path);
    if (!info.isFile()) {
        description = FileCannotBeOpenedText(path);
        return false;
    }
    if (info.size() > XlsMaxFileBytes()) {
        description = FileOverBudgetText(path, info.size(), XlsMaxFileBytes());
        return false;
    }
    QByteArray records;
    if (!RunXlsReader(path, records, description))
        return false;
    XlsPipeReader in(records);
    const QString damaged = QStringLiteral("The workbook is damaged: its reader stopped on it.");
    int current = -1;
    bool ended = false;
    bool date1904 = false;
    while (!in.AtEnd() && !ended) {
        char tag = 0;
        in.Get(tag);
        switch (tag) {
        case 'L': {
            QByteArray why;
            in.Text(why);
            description = QStringLiteral("The library %1 cannot be loaded (%2).")
                              .arg(QString::fromLatin1(KV_SONAME_FREEXL), QString::fromLocal8Bit(why));
            return false;
        }
        case 'E': {
            int32_t rc = 0;
            in.Get(rc);
            description = FreeXlErrorText(rc);
            return false;
        }
        case 'P':
            description = QStringLiteral("The workbook is protected by a password.");
            return false;
        case 'M': {
            uint32_t mode = 0;
            if (!in.Get(mode)) {
                description = damaged;
                return false;
            }
            date1904 = mode == FREEXL_BIFF_DATEMODE_1904;
            break;
        }
        case 'N': {
            QByteArray name;
            if (!in.Text(name)) {
                description = damaged;
                return false;
            }
            sheets_.append(name.isEmpty() ? QStringLiteral("Sheet%1").arg(sheets_.size() + 1) : QString::fromUtf8(name));
            grids_.emplace_back();
            sheetErrors_.emplace_back();
            break;
        }
        case 'S': {
            uint32_t index = 0;
            if (!in.Get(index) || index >= grids_.size()) {
                description = damaged;
                return false;
            }
            current = static_cast<int>(index);
            break;
        }
        case 'F': {
            int32_t rc = 0;
            if (!in.Get(rc) || current < 0) {
                description = damaged;
                return false;
            }
            sheetErrors_[current] = rc == kXlsSheetTooLarge
                ? QStringLiteral("The sheet claims more cells than the format has room for: at most %1.")
                      .arg(kXlsMaxSheetCells)
                : FreeXlErrorText(rc);
            break;
        }
        case 'C': {
            uint32_t row = 0;
            uint16_t col = 0;
            uint8_t type = 0;
            if (current < 0 || !in.Get(row) || !in.Get(col) || !in.Get(type)) {
                description = damaged;
                return false;
            }
            SheetCell cell;
            cell.row = static_cast<int32_t>(row);
            cell.col = col;
            bool ok = true;
            if (type == FREEXL_CELL_INT) {
                int32_t v = 0;
                ok = in.Get(v);
                cell.kind = SheetCellKind::Number;
                cell.number = v;
            } else if (type == FREEXL_CELL_DOUBLE) {
                double v = 0;
                ok = in.Get(v);
                cell.kind = SheetCellKind::Number;
                cell.number = v;
            } else {
                QByteArray text;
                ok = in.Text(text);
                if (type == FREEXL_CELL_TEXT || type == FREEXL_CELL_SST_TEXT) {
                    cell.kind = SheetCellKind::Text;
                    cell.text = QString::fromUtf8(text);
                    if (type == FREEXL_CELL_SST_TEXT && StringTableBytes(cell.text) > kXlsTwoRecordsOfText) {
                        description = QStringLiteral("The .xls reader misread the texts of the workbook (at sheet "
                                                     "\"%1\", row %2, column %3): a cell holds a text longer "
                                                     "than it reads. ")
                                          .arg(current < sheets_.size() ? sheets_[current] : QString())
                                          .arg(row + 1)
                                          .arg(col + 1) +
                                      LongTextLimit();
                        return false;
                    }
                } else if (type == FREEXL_CELL_DATE || type == FREEXL_CELL_DATETIME || type == FREEXL_CELL_TIME) {
                    XlsDateCell(type, text, date1904, cell);
                }
            }
            if (!ok) {
                description = damaged;
                return false;
            }
            if (cell.kind != SheetCellKind::Empty)
                grids_[current].cells.push_back(std::move(cell));
            break;
        }
        case 'X':
            ended = true;
            break;
        default:
            description = damaged;
            return false;
        }
    }
    if (!ended) {
        description = damaged;
        return false;
    }
    return true;
}

SheetGrid XlsWorkbook::ReadSheet(int index)
{
    if (index < 0 || index >= sheets_.size())
        RaiseReaderError(QStringLiteral("The workbook has no sheet %1.").arg(index + 1));
    if (!sheetErrors_[index].isEmpty())
        RaiseReaderError(sheetErrors_[index]);
    return grids_[index];
}

} // namespace Quillmark5::readers
