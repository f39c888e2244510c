#include "engine/print/DevMode.h"

#include "engine/control/PaperSizes.h"
#include "platform/Cp1252.h"

#include <cmath>

namespace kvLabelPrinter5 {

DevModeRecord::DevModeRecord() : bytes_(kPublicSize, '\0')
{
    SetU16(kOffSpecVersion, kSpecVersion);
    SetU16(kOffSize, kPublicSize);
}

std::optional<DevModeRecord> DevModeRecord::Parse(const QByteArray &bytes)
{
    if (bytes.size() < kOffDriverExtra + 2)
        return std::nullopt;
    auto u16 = [&](int off) {
        return static_cast<uint16_t>(static_cast<uint8_t>(bytes[off]) |
                                     (static_cast<uint16_t>(static_cast<uint8_t>(bytes[off + 1])) << 8));
    };
    const int size = u16(kOffSize);
    const int extra = u16(kOffDriverExtra);
    if (size < kMinPublicSize || size > kMaxPublicSize)
        return std::nullopt;
    if (static_cast<qsizetype>(size) + extra > bytes.size())
        return std::nullopt;
    DevModeRecord record;
    record.bytes_ = bytes.left(size + extra);
    return record;
}

DevModeRecord DevModeRecord::Make(const QString &deviceName)
{
    DevModeRecord record;
    QByteArray name = platform::ToCp1252(deviceName).left(kDeviceNameSize - 1);
    std::copy(name.begin(), name.end(), record.bytes_.begin());
    record.SetU16(kOffDriverExtra, 0);
    return record;
}

QString DevModeRecord::DeviceName() const
{
    QByteArray name = bytes_.left(kDeviceNameSize);
    const qsizetype nul = name.indexOf('\0');
    if (nul >= 0)
        name.truncate(nul);
    return platform::FromCp1252(name);
}

uint16_t DevModeRecord::U16(int off) const
{
    if (off + 2 > bytes_.size())
        return 0;
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes_[off]) |
                                 (static_cast<uint16_t>(static_cast<uint8_t>(bytes_[off + 1])) << 8));
}

void DevModeRecord::SetU16(int off, uint16_t v)
{
    if (off + 2 > bytes_.size())
        return;
    bytes_[off] = static_cast<char>(v & 0xFF);
    bytes_[off + 1] = static_cast<char>(v >> 8);
}

uint32_t DevModeRecord::Fields() const
{
    return static_cast<uint32_t>(U16(kOffFields)) | (static_cast<uint32_t>(U16(kOffFields + 2)) << 16);
}

void DevModeRecord::SetFields(uint32_t fields)
{
    SetU16(kOffFields, static_cast<uint16_t>(fields & 0xFFFF));
    SetU16(kOffFields + 2, static_cast<uint16_t>(fields >> 16));
}

int16_t DevModeRecord::PaperCodeOf(const QPageSize &size)
{
    const QSizeF mm = size.size(QPageSize::Millimeter);
    const double w = std::min(mm.width(), mm.height());
    const double h = std::max(mm.width(), mm.height());
    for (int32_t code = kFirstPaperSize; code <= kLastPaperSize; ++code) {
        const double cw = PaperWidthOfSize(code);
        const double ch = PaperHeightOfSize(code);
        // The table's envelope B6 and the ledger are given landscape.
        if (std::abs(std::min(cw, ch) - w) <= 0.5 && std::abs(std::max(cw, ch) - h) <= 0.5)
            return static_cast<int16_t>(code);
    }
    return kvPSUser;
}

QPageSize DevModeRecord::PageSize() const
{
    const int16_t code = PaperSize();
    if (IsTablePaperSize(code))
        return QPageSize(QSizeF(PaperWidthOfSize(code), PaperHeightOfSize(code)), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    if (PaperWidth() > 0 && PaperLength() > 0)
        return QPageSize(QSizeF(PaperWidth() / 10.0, PaperLength() / 10.0), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    return QPageSize(QPageSize::A4);
}

QPageLayout::Orientation DevModeRecord::PageOrientation() const
{
    return Orientation() == kvPOLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

int DevModeRecord::Resolution() const
{
    if (PrintQuality() > 0)
        return PrintQuality();
    if (YResolution() > 0)
        return YResolution();
    return 0;
}

QStringList DevModeRecord::CupsOptions() const
{
    QStringList options;
    const QPageSize page = PageSize();
    QString media = page.id() != QPageSize::Custom ? page.key() : QString();
    if (media.isEmpty()) {
        const QSizeF mm = page.size(QPageSize::Millimeter);
        media = QStringLiteral("Custom.%1x%2mm").arg(mm.width()).arg(mm.height());
    }
    options << QStringLiteral("media=") + media;
    options << QStringLiteral("orientation-requested=%1").arg(Orientation() == kvPOLandscape ? 4 : 3);
    options << (Duplex() == 2   ? QStringLiteral("sides=two-sided-long-edge")
                : Duplex() == 3 ? QStringLiteral("sides=two-sided-short-edge")
                                : QStringLiteral("sides=one-sided"));
    options << (Color() == 1 ? QStringLiteral("print-color-mode=monochrome")
                             : QStringLiteral("print-color-mode=color"));
    options << QStringLiteral("copies=%1").arg(std::max<int>(1, Copies()));
    options << (Collate() != 0 ? QStringLiteral("Collate=True") : QStringLiteral("Collate=False"));
    if (Resolution() > 0)
        options << QStringLiteral("printer-resolution=%1dpi").arg(Resolution());
    return options;
}

void DevModeRecord::ApplyCupsOptions(const QStringList &options)
{
    for (const QString &option : options) {
        const qsizetype eq = option.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString name = option.left(eq);
        const QString value = option.mid(eq + 1);
        bool ok = false;
        if (name == QLatin1String("media")) {
            QPageSize page;
            if (value.startsWith(QLatin1String("Custom.")) && value.endsWith(QLatin1String("mm"))) {
                const QStringList wh = value.mid(7, value.size() - 9).split(QLatin1Char('x'));
                bool okW = false, okH = false;
                if (wh.size() == 2) {
                    const double w = wh[0].toDouble(&okW);
                    const double h = wh[1].toDouble(&okH);
                    if (okW && okH && w > 0 && h > 0 && w < 3276.7 && h < 3276.7)
                        page = QPageSize(QSizeF(w, h), QPageSize::Millimeter);
                }
            } else {
                for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
                    if (QPageSize::key(static_cast<QPageSize::PageSizeId>(id)) == value) {
                        page = QPageSize(static_cast<QPageSize::PageSizeId>(id));
                        break;
                    }
                }
            }
            if (page.isValid()) {
                const QSizeF mm = page.size(QPageSize::Millimeter);
                SetPaperSize(PaperCodeOf(page));
                SetPaperWidth(static_cast<int16_t>(std::lround(std::min(mm.width(), mm.height()) * 10)));
                SetPaperLength(static_cast<int16_t>(std::lround(std::max(mm.width(), mm.height()) * 10)));
            }
        } else if (name == QLatin1String("orientation-requested")) {
            const int v = value.toInt(&ok);
            if (ok && (v == 3 || v == 4))
                SetOrientation(v == 4 ? kvPOLandscape : kvPOPortrait);
        } else if (name == QLatin1String("sides")) {
            if (value == QLatin1String("one-sided"))
                SetDuplex(1);
            else if (value == QLatin1String("two-sided-long-edge"))
                SetDuplex(2);
            else if (value == QLatin1String("two-sided-short-edge"))
                SetDuplex(3);
        } else if (name == QLatin1String("print-color-mode")) {
            if (value == QLatin1String("monochrome"))
                SetColor(1);
            else if (value == QLatin1String("color"))
                SetColor(2);
        } else if (name == QLatin1String("copies")) {
            const int v = value.toInt(&ok);
            if (ok && v >= 1 && v <= 32767)
                SetCopies(static_cast<int16_t>(v));
        } else if (name == QLatin1String("Collate")) {
            if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                SetCollate(1);
            else if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                SetCollate(0);
        } else if (name == QLatin1String("printer-resolution") && value.endsWith(QLatin1String("dpi"))) {
            const int v = value.chopped(3).toInt(&ok);
            if (ok && v > 0 && v <= 32767) {
                SetPrintQuality(static_cast<int16_t>(v));
                SetYResolution(static_cast<int16_t>(v));
            }
        }
    }
}

} // namespace kvLabelPrinter5
