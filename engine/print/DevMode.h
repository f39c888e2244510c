// The printer's device mode as the engine keeps it: a little-endian record in
// the layout of the classic ANSI device-mode structure (a 32-byte device
// name, version words, the size of the public part, the size of the driver's
// private bytes, the fields mask, then the 16-bit paper and job fields), the
// driver's private bytes following the public part unchanged. Label files
// carry these bytes as they are, so the layout is part of the file format.
//
// Bytes from a file are untrusted: Parse checks every length against the
// bytes that are there and answers nothing for a record that does not hold
// together; the caller then keeps the printer's defaults.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QPrinter;

namespace kvLabelPrinter5 {

// Bits of the fields mask.
enum DevModeField : uint32_t {
    DM_ORIENTATION = 0x1,
    DM_PAPERSIZE = 0x2,
    DM_PAPERLENGTH = 0x4,
    DM_PAPERWIDTH = 0x8,
    DM_SCALE = 0x10,
    DM_COPIES = 0x100,
    DM_DEFAULTSOURCE = 0x200,
    DM_PRINTQUALITY = 0x400,
    DM_COLOR = 0x800,
    DM_DUPLEX = 0x1000,
    DM_YRESOLUTION = 0x2000,
    DM_COLLATE = 0x8000,
};

// The eleven fields a rewrite of the print settings writes.
constexpr uint32_t kDevModeWrittenFields = 0x9F1F;

class DevModeRecord {
public:
    // Byte offsets of the public part.
    static constexpr int kDeviceNameSize = 32;
    static constexpr int kOffSpecVersion = 32;
    static constexpr int kOffDriverVersion = 34;
    static constexpr int kOffSize = 36;
    static constexpr int kOffDriverExtra = 38;
    static constexpr int kOffFields = 40;
    static constexpr int kOffOrientation = 44;
    static constexpr int kOffPaperSize = 46;
    static constexpr int kOffPaperLength = 48;
    static constexpr int kOffPaperWidth = 50;
    static constexpr int kOffScale = 52;
    static constexpr int kOffCopies = 54;
    static constexpr int kOffDefaultSource = 56;
    static constexpr int kOffPrintQuality = 58;
    static constexpr int kOffColor = 60;
    static constexpr int kOffDuplex = 62;
    static constexpr int kOffYResolution = 64;
    static constexpr int kOffTTOption = 66;
    static constexpr int kOffCollate = 68;
    static constexpr int kOffFormName = 70;
    // The smallest public part that holds every field above (through the
    // collation word) and the size of the full public part we write.
    static constexpr int kMinPublicSize = 70;
    static constexpr int kPublicSize = 156;
    // Larger public parts or private parts are not believed.
    static constexpr int kMaxPublicSize = 4096;
    static constexpr int kMaxDriverExtra = 65535;
    static constexpr uint16_t kSpecVersion = 0x0401;

    DevModeRecord();

    // The record in the bytes, or nothing when they are not one: fewer bytes
    // than the fixed head, a public size outside kMinPublicSize..kMaxPublicSize,
    // or fewer bytes than the public size plus the private size. Bytes past
    // the record are dropped.
    static std::optional<DevModeRecord> Parse(const QByteArray &bytes);

    // A fresh record (full public part, no private bytes) for the printer.
    static DevModeRecord Make(const QString &deviceName);

    // The whole record: public part and private bytes.
    const QByteArray &Bytes() const { return bytes_; }

    QString DeviceName() const;
    uint16_t Size() const { return U16(kOffSize); }
    uint16_t DriverExtra() const { return U16(kOffDriverExtra); }
    QByteArray DriverPrivate() const { return bytes_.mid(Size(), DriverExtra()); }

    uint32_t Fields() const;
    void SetFields(uint32_t fields);

    int16_t Orientation() const { return I16(kOffOrientation); }
    void SetOrientation(int16_t v) { SetI16(kOffOrientation, v); }
    int16_t PaperSize() const { return I16(kOffPaperSize); }
    void SetPaperSize(int16_t v) { SetI16(kOffPaperSize, v); }
    // Tenths of a millimetre, portrait.
    int16_t PaperLength() const { return I16(kOffPaperLength); }
    void SetPaperLength(int16_t v) { SetI16(kOffPaperLength, v); }
    int16_t PaperWidth() const { return I16(kOffPaperWidth); }
    void SetPaperWidth(int16_t v) { SetI16(kOffPaperWidth, v); }
    int16_t Scale() const { return I16(kOffScale); }
    void SetScale(int16_t v) { SetI16(kOffScale, v); }
    int16_t Copies() const { return I16(kOffCopies); }
    void SetCopies(int16_t v) { SetI16(kOffCopies, v); }
    int16_t DefaultSource() const { return I16(kOffDefaultSource); }
    void SetDefaultSource(int16_t v) { SetI16(kOffDefaultSource, v); }
    // Negative: a draft..high level; positive: dots per inch.
    int16_t PrintQuality() const { return I16(kOffPrintQuality); }
    void SetPrintQuality(int16_t v) { SetI16(kOffPrintQuality, v); }
    int16_t Color() const { return I16(kOffColor); }
    void SetColor(int16_t v) { SetI16(kOffColor, v); }
    int16_t Duplex() const { return I16(kOffDuplex); }
    void SetDuplex(int16_t v) { SetI16(kOffDuplex, v); }
    int16_t YResolution() const { return I16(kOffYResolution); }
    void SetYResolution(int16_t v) { SetI16(kOffYResolution, v); }
    int16_t Collate() const { return I16(kOffCollate); }
    void SetCollate(int16_t v) { SetI16(kOffCollate, v); }

    // The paper as a page size: a code of the paper table, else the portrait
    // width and length of the record (tenths of a millimetre), else A4.
    QPageSize PageSize() const;
    QPageLayout::Orientation PageOrientation() const;
    // Resolution in dots per inch: a positive print quality, else the
    // y resolution when positive, else 0 (the device's own).
    int Resolution() const;

    // The record's job values on a QPrinter: page size and orientation
    // (no margins), duplex, colour mode, resolution (when the record names
    // one), copies and collation. Defined in the engine's widgets library
    // (print/DevModePrinter.cpp), which links Qt PrintSupport.
    void ApplyTo(QPrinter &printer) const;
    // The same values as CUPS job options ("media=A4",
    // "orientation-requested=3", "sides=one-sided", "print-color-mode=color",
    // "copies=1", "Collate=False", "printer-resolution=300dpi").
    QStringList CupsOptions() const;
    // Takes the options CupsOptions writes (others are ignored); a media
    // name or a value that is not understood leaves its field as it was.
    void ApplyCupsOptions(const QStringList &options);

    // The paper code of a page size: the table code whose portrait size
    // matches within half a millimetre, else 256 (user size).
    static int16_t PaperCodeOf(const QPageSize &size);

private:
    uint16_t U16(int off) const;
    int16_t I16(int off) const { return static_cast<int16_t>(U16(off)); }
    void SetU16(int off, uint16_t v);
    void SetI16(int off, int16_t v) { SetU16(off, static_cast<uint16_t>(v)); }

    QByteArray bytes_;
};

} // namespace kvLabelPrinter5
