#include "engine/print/Printers.h"

#include "engine/control/PaperSizes.h"
#include "engine/control/WidgetsSide.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kvLabelPrinter5 {

namespace {

constexpr int kMaxNameLength = 256;

// Whether a print server could answer at all. Without one the print system
// has no queue and no default to offer, and loading its client (Qt's print
// support, the CUPS library and their connection attempts) would only cost
// time: a server named in the environment or a client.conf, the local
// server's socket, or something listening on the local IPP port.
bool PrintServerReachable()
{
    if (!qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        return true;
    const QString home = QDir::homePath();
    for (const QString &f : {home + QStringLiteral("/.cups/client.conf"), QStringLiteral("/etc/cups/client.conf"),
                             QStringLiteral("/run/cups/cups.sock"), QStringLiteral("/var/run/cups/cups.sock")})
        if (QFileInfo::exists(f))
            return true;
    for (const int family : {AF_INET, AF_INET6}) {
        const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            continue;
        int rc;
        if (family == AF_INET) {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(631);
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&a), sizeof a);
        } else {
            sockaddr_in6 a{};
            a.sin6_family = AF_INET6;
            a.sin6_port = htons(631);
            a.sin6_addr = in6addr_loopback;
            rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&a), sizeof a);
        }
        ::close(fd);
        if (rc == 0)
            return true;
    }
    return false;
}

// The print system is asked through the engine's widgets library (Qt
// PrintSupport), opened on the first question. Where that library cannot be
// loaded the machine answers as one without a print system: no queue and no
// default, so that only the PDF printer is offered.
WidgetsSide *PrintSystem()
{
    return PrintServerReachable() ? FindWidgetsSide() : nullptr;
}

QStringList SystemPrinterNames()
{
    WidgetsSide *side = PrintSystem();
    if (!side)
        return {};
    QStringList names = side->QueueNames();
    names.removeAll(PdfPrinterName());
    return names;
}

// The job fields every fresh record of ours carries.
void FillDefaults(DevModeRecord &dm, const QPageSize &page, int16_t color, int16_t duplex, int resolution)
{
    const QSizeF mm = page.size(QPageSize::Millimeter);
    dm.SetOrientation(kvPOPortrait);
    const int16_t code = DevModeRecord::PaperCodeOf(page);
    dm.SetPaperSize(code);
    const double w = IsTablePaperSize(code) ? PaperWidthOfSize(code) : std::min(mm.width(), mm.height());
    const double h = IsTablePaperSize(code) ? PaperHeightOfSize(code) : std::max(mm.width(), mm.height());
    dm.SetPaperWidth(static_cast<int16_t>(std::lround(std::min(w * 10, 32767.0))));
    dm.SetPaperLength(static_cast<int16_t>(std::lround(std::min(h * 10, 32767.0))));
    dm.SetScale(100);
    dm.SetCopies(1);
    dm.SetDefaultSource(7); // automatic
    dm.SetPrintQuality(static_cast<int16_t>(resolution));
    dm.SetYResolution(static_cast<int16_t>(resolution));
    dm.SetColor(color);
    dm.SetDuplex(duplex);
    dm.SetCollate(0);
    dm.SetFields(kDevModeWrittenFields | DM_YRESOLUTION);
}

} // namespace

QString PdfPrinterName()
{
    return QStringLiteral("Print to PDF file");
}

QStringList PrinterNames()
{
    QStringList names = SystemPrinterNames();
    names << PdfPrinterName();
    return names;
}

bool IsInstalledPrinter(const QString &name)
{
    return name == PdfPrinterName() || SystemPrinterNames().contains(name, Qt::CaseSensitive);
}

namespace {

DefaultPrinterLookup &Lookup()
{
    static DefaultPrinterLookup lookup;
    return lookup;
}

} // namespace

DefaultPrinterLookup SetDefaultPrinterLookup(DefaultPrinterLookup lookup)
{
    return std::exchange(Lookup(), std::move(lookup));
}

QString DefaultPrinterName()
{
    if (const DefaultPrinterLookup &lookup = Lookup()) {
        const QString name = lookup();
        return name.isEmpty() ? PdfPrinterName() : name;
    }
    WidgetsSide *side = PrintSystem();
    const QString name = side ? side->DefaultQueueName() : QString();
    return name.isEmpty() ? PdfPrinterName() : name;
}

std::optional<PrinterDefaults> ReadPrinterDefaults(const QString &name)
{
    if (name.isEmpty() || name.size() >= kMaxNameLength)
        return std::nullopt;
    if (name == PdfPrinterName()) {
        PrinterDefaults d{name, QStringLiteral("FILE:"), QStringLiteral("PDF"), DevModeRecord::Make(name)};
        FillDefaults(d.devMode, QPageSize(QPageSize::A4), 2, 1, 1200);
        return d;
    }
    if (!SystemPrinterNames().contains(name, Qt::CaseSensitive))
        return std::nullopt;
    WidgetsSide *side = PrintSystem();
    const std::optional<QueueDefaults> info = side ? side->ReadQueueDefaults(name) : std::nullopt;
    if (!info)
        return std::nullopt;
    QString driver = info->makeAndModel;
    if (driver.isEmpty())
        driver = QStringLiteral("CUPS");
    const QString port = QStringLiteral("CUPS:") + name;
    if (driver.size() >= kMaxNameLength || port.size() >= kMaxNameLength)
        return std::nullopt;
    PrinterDefaults d{name, port, driver, DevModeRecord::Make(name)};
    QPageSize page = info->pageSize;
    if (!page.isValid())
        page = QPageSize(QPageSize::A4);
    const int16_t color = info->grayScale ? 1 : 2;
    const int16_t duplex = static_cast<int16_t>(info->duplex == 2 || info->duplex == 3 ? info->duplex : 1);
    int resolution = 0;
    const QList<int> &resolutions = info->resolutions;
    if (!resolutions.isEmpty())
        resolution = std::clamp(resolutions.constLast(), 0, 32767);
    FillDefaults(d.devMode, page, color, duplex, resolution > 0 ? resolution : 300);
    return d;
}

QString DefaultPdfFileName(const QString &stem)
{
    // Without a home the documents folder would be "/Documents" at the
    // root of the file system.
    if (qEnvironmentVariableIsEmpty("HOME"))
        return QString();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    // A relative HOME makes a relative folder, which every later step
    // would take against another working folder.
    folder = QDir(folder).absolutePath();
    QDir().mkpath(folder);
    QString base = stem;
    // A document name may hold characters a file name cannot.
    for (QChar &c : base)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            c = QLatin1Char('_');
    base = base.trimmed();
    if (base.isEmpty() || base.startsWith(QLatin1Char('.')))
        base = QStringLiteral("Labels");
    for (int n = 1;; ++n) {
        const QString path = QDir(folder).filePath(QStringLiteral("%1 %2.pdf").arg(base).arg(n));
        if (!QFileInfo::exists(path))
            return path;
    }
}

QString PdfDocumentFileName(const QString &fileName, int document)
{
    if (document <= 1)
        return fileName;
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1);
    return suffix.isEmpty() ? QStringLiteral("%1 (%2)").arg(base).arg(document)
                            : QStringLiteral("%1 (%2).%3").arg(base).arg(document).arg(suffix);
}

} // namespace kvLabelPrinter5
