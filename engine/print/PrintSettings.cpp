#include "engine/print/PrintSettings.h"

#include "engine/control/EngineErrors.h"
#include "engine/control/PaperSizes.h"
#include "engine/control/WidgetsSide.h"
#include "engine/print/PrintDevice.h"
#include "engine/print/Printers.h"
#include "platform/VbMath.h"

#include <cmath>
#include <limits>

namespace kvLabelPrinter5 {

namespace {

constexpr int32_t kErrInvalidValue = 380;

// Tenths of a millimetre for a 16-bit field; values that do not fit are
// clamped so that the record stays valid.
int16_t Tenths(float mm)
{
    const double t = platform::RoundHalfEven(static_cast<double>(mm) * 10.0);
    return static_cast<int16_t>(std::clamp(t, -32768.0, 32767.0));
}

int16_t Field16(int32_t v)
{
    return static_cast<int16_t>(
        std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

} // namespace

PrintSettings::PrintSettings() = default;

void PrintSettings::LoadDefaults() const
{
    pending_ = false;
    // Settings are never made const: the values are the object's own.
    auto *self = const_cast<PrintSettings *>(this);
    // The PDF printer needs no print server; the default printer is asked
    // for when the printer is needed.
    defaultUnasked_ = true;
    if (!self->TakePrinterDefaults(PdfPrinterName())) {
        self->copies_ = 1;
        self->pageFrom_ = self->pageTo_ = self->pageMin_ = self->pageMax_ = 1;
    }
}

void PrintSettings::AskDefaultPrinter() const
{
    defaultUnasked_ = false;
    auto *self = const_cast<PrintSettings *>(this);
    const QString name = DefaultPrinterName();
    if (name == deviceName_)
        return;
    if (!valuesSet_) {
        self->TakePrinterDefaults(name);
        return;
    }
    // The job's values stay; the printer's own device mode takes them.
    const auto d = kvLabelPrinter5::ReadPrinterDefaults(name);
    if (!d)
        return;
    self->deviceName_ = d->deviceName;
    self->port_ = d->port;
    self->driverName_ = d->driverName;
    self->StoreDevMode(QByteArray());
}

PrintSettings::~PrintSettings() = default;

void PrintSettings::SethDlgOwner(int32_t v)
{
    if (!locked_)
        hDlgOwner_ = v;
}
void PrintSettings::SetPageFrom(int16_t v)
{
    Ready();
    if (!locked_)
        pageFrom_ = v;
}
void PrintSettings::SetPageTo(int16_t v)
{
    Ready();
    if (!locked_)
        pageTo_ = v;
}
void PrintSettings::SetPageMin(int16_t v)
{
    Ready();
    if (!locked_)
        pageMin_ = v;
}
void PrintSettings::SetPageMax(int16_t v)
{
    Ready();
    if (!locked_)
        pageMax_ = v;
}
void PrintSettings::SetShowHelpButton(bool v)
{
    if (!locked_)
        showHelpButton_ = v;
}
void PrintSettings::SetPreventNoDefPrinter(bool v)
{
    if (!locked_)
        preventNoDefPrinter_ = v;
}
void PrintSettings::SetNoNetworkButton(bool v)
{
    if (!locked_)
        noNetworkButton_ = v;
}
void PrintSettings::SetDisablePageNums(bool v)
{
    if (!locked_)
        disablePageNums_ = v;
}
void PrintSettings::SetDisablePageSelect(bool v)
{
    if (!locked_)
        disablePageSelect_ = v;
}
void PrintSettings::SetPageSelection(int32_t v)
{
    if (!locked_)
        pageSelection_ = v;
}
void PrintSettings::SetZoom(int16_t v)
{
    Ready();
    if (!locked_)
        zoom_ = v;
}
void PrintSettings::SetDocumentName(const QString &v)
{
    if (!locked_)
        documentName_ = v;
}
void PrintSettings::SetPort(const QString &v)
{
    Ready();
    if (!locked_)
        port_ = v;
}
void PrintSettings::SetDriverName(const QString &v)
{
    Ready();
    if (!locked_)
        driverName_ = v;
}

void PrintSettings::SetCollate(bool v)
{
    Ready();
    if (locked_ || v == collate_)
        return;
    collate_ = v;
    WriteDevMode();
}

void PrintSettings::SetCopies(int16_t v)
{
    Ready();
    if (locked_ || v == copies_)
        return;
    copies_ = v;
    WriteDevMode();
}

void PrintSettings::SetPaperWidth(float v)
{
    Ready();
    if (locked_ || v == paperWidth_)
        return;
    if (!(v > 0))
        RaiseLibraryError(kErrInvalidValue);
    paperWidth_ = v;
    paperSize_ = kvPSUser;
    WriteDevMode();
}

void PrintSettings::SetPaperHeight(float v)
{
    Ready();
    if (locked_ || v == paperHeight_)
        return;
    if (!(v > 0))
        RaiseLibraryError(kErrInvalidValue);
    paperHeight_ = v;
    paperSize_ = kvPSUser;
    WriteDevMode();
}

void PrintSettings::SetDeviceName(const QString &v)
{
    Ready();
    if (locked_)
        return;
    if (v == deviceName_) {
        // The printer that stood in is now the chosen one.
        defaultUnasked_ = false;
        return;
    }
    if (!ReadPrinterDefaults(v))
        RaiseLibraryError(kErrInvalidValue);
    deviceName_ = v;
}

void PrintSettings::SetPaperSize(int32_t v)
{
    Ready();
    if (locked_ || v == paperSize_)
        return;
    paperSize_ = v;
    paperWidth_ = PaperWidthOfSize(v);
    paperHeight_ = PaperHeightOfSize(v);
    WriteDevMode();
}

void PrintSettings::SetPaperBin(int32_t v)
{
    Ready();
    if (locked_ || v == paperBin_)
        return;
    paperBin_ = v;
    WriteDevMode();
}

void PrintSettings::SetPaperOrientation(int32_t v)
{
    Ready();
    if (locked_ || v == paperOrientation_)
        return;
    if (v != kvPOPortrait && v != kvPOLandscape)
        RaiseLibraryError(kErrInvalidValue);
    paperOrientation_ = v;
    WriteDevMode();
}

void PrintSettings::SetPrintQuality(int32_t v)
{
    Ready();
    if (locked_ || v == printQuality_)
        return;
    printQuality_ = v;
    WriteDevMode();
}

void PrintSettings::SetColorMode(int32_t v)
{
    Ready();
    if (locked_ || v == colorMode_)
        return;
    if (v != kvCM_Monochrome && v != kvCM_Color)
        RaiseLibraryError(kErrInvalidValue);
    colorMode_ = v;
    WriteDevMode();
}

void PrintSettings::SetDuplex(int32_t v)
{
    Ready();
    if (locked_ || v == duplex_)
        return;
    if (v < kvPD_Simplex || v > kvPD_Vertical)
        RaiseLibraryError(kErrInvalidValue);
    duplex_ = v;
    valuesSet_ = true;
}

void PrintSettings::SetLayout(int32_t ePaperSize, int32_t ePaperOrientation, float snPaperWidth, float snPaperHeight)
{
    Ready();
    if (locked_ || ePaperSize == 0 || (ePaperOrientation != kvPOPortrait && ePaperOrientation != kvPOLandscape) ||
        snPaperWidth == 0 || snPaperHeight == 0)
        return;
    // A negative length is no paper: refused, so that no rewrite puts it
    // into the device mode.
    if (!(snPaperWidth > 0) || !(snPaperHeight > 0))
        RaiseLibraryError(kErrInvalidValue);
    if (ePaperSize == paperSize_ && ePaperOrientation == paperOrientation_ && snPaperWidth == paperWidth_ &&
        snPaperHeight == paperHeight_)
        return;
    paperOrientation_ = ePaperOrientation;
    paperSize_ = ePaperSize;
    paperWidth_ = snPaperWidth;
    paperHeight_ = snPaperHeight;
    WriteDevMode();
}

std::unique_ptr<PrintDevice> PrintSettings::CreateDevice() const
{
    Resolve();
    if (devMode_.isEmpty() || !IsInstalledPrinter(deviceName_))
        return nullptr;
    const DevModeRecord record = Record();
    if (deviceName_ == PdfPrinterName()) {
        const QString file = pdfFileName_.isEmpty() ? DefaultPdfFileName(documentName_) : pdfFileName_;
        return std::make_unique<PdfPrintDevice>(file, record);
    }
    QString why;
    if (WidgetsSide *side = FindWidgetsSide(&why))
        return side->MakeQueuePrintDevice(deviceName_, record);
    return std::make_unique<UnavailableQueueDevice>(deviceName_, why);
}

DevModeRecord PrintSettings::Record() const
{
    if (auto parsed = DevModeRecord::Parse(devMode_))
        return *parsed;
    if (auto defaults = kvLabelPrinter5::ReadPrinterDefaults(deviceName_))
        return defaults->devMode;
    return DevModeRecord::Make(deviceName_);
}

void PrintSettings::StoreDevMode(const QByteArray &bytes)
{
    if (DevModeRecord::Parse(bytes)) {
        devMode_ = bytes;
        return;
    }
    // Not a record: the printer's defaults with our values written in.
    devMode_.clear();
    if (auto defaults = kvLabelPrinter5::ReadPrinterDefaults(deviceName_))
        devMode_ = defaults->devMode.Bytes();
    else
        devMode_ = DevModeRecord::Make(deviceName_).Bytes();
    DevModeRecord record = *DevModeRecord::Parse(devMode_);
    WriteFieldsInto(record);
    devMode_ = record.Bytes();
}

void PrintSettings::WriteFieldsInto(DevModeRecord &record) const
{
    record.SetOrientation(Field16(paperOrientation_));
    record.SetCopies(copies_);
    record.SetDuplex(Field16(duplex_));
    record.SetPaperWidth(Tenths(paperWidth_));
    record.SetPaperLength(Tenths(paperHeight_));
    record.SetPaperSize(Field16(paperSize_));
    record.SetPrintQuality(Field16(printQuality_));
    record.SetColor(Field16(colorMode_));
    record.SetDefaultSource(Field16(paperBin_));
    record.SetCollate(collate_ ? 1 : 0);
    record.SetScale(zoom_);
    record.SetFields(kDevModeWrittenFields);
}

void PrintSettings::SetDevModeBytes(const QByteArray &bytes)
{
    Ready();
    if (locked_)
        return;
    StoreDevMode(bytes);
}

void PrintSettings::WriteDevMode()
{
    Ready();
    valuesSet_ = true;
    if (locked_ || devMode_.isEmpty())
        return;
    DevModeRecord record = Record();
    WriteFieldsInto(record);
    devMode_ = record.Bytes();
    Update.Raise();
}

bool PrintSettings::ReadPrinterDefaults(const QString &printerName)
{
    Ready();
    if (!TakePrinterDefaults(printerName))
        return false;
    defaultUnasked_ = false;
    valuesSet_ = false;
    Update.Raise();
    return true;
}

bool PrintSettings::TakePrinterDefaults(const QString &printerName)
{
    const auto d = kvLabelPrinter5::ReadPrinterDefaults(printerName);
    if (!d)
        return false;
    const DevModeRecord &dm = d->devMode;
    deviceName_ = d->deviceName;
    port_ = d->port;
    driverName_ = d->driverName;
    copies_ = dm.Copies();
    duplex_ = dm.Duplex();
    paperOrientation_ = dm.Orientation();
    paperSize_ = dm.PaperSize();
    colorMode_ = dm.Color();
    printQuality_ = dm.PrintQuality();
    zoom_ = dm.Scale();
    paperBin_ = dm.DefaultSource();
    collate_ = dm.Collate() != 0;
    paperWidth_ = dm.PaperWidth() / 10.0f;
    paperHeight_ = dm.PaperLength() / 10.0f;
    devMode_ = dm.Bytes();
    return true;
}

float PrintSettings::PaperWidthOfSize(int32_t paperSize)
{
    return kvLabelPrinter5::PaperWidthOfSize(paperSize);
}

float PrintSettings::PaperHeightOfSize(int32_t paperSize)
{
    return kvLabelPrinter5::PaperHeightOfSize(paperSize);
}

void PrintSettings::StoreSelectionValues(const PrinterSelection &s, bool names)
{
    valuesSet_ = true;
    if (names) {
        defaultUnasked_ = false;
        pageFrom_ = s.pageFrom;
        pageTo_ = s.pageTo;
        pageMin_ = s.pageMin;
        pageMax_ = s.pageMax;
        pageSelection_ = s.pageSelection;
        port_ = s.port;
        driverName_ = s.driverName;
        deviceName_ = s.deviceName;
    }
    collate_ = s.collate;
    copies_ = s.copies;
    zoom_ = s.zoom;
    duplex_ = s.duplex;
    paperSize_ = s.paperSize;
    paperBin_ = s.paperBin;
    paperOrientation_ = s.paperOrientation;
    printQuality_ = s.printQuality;
    colorMode_ = s.colorMode;
    if (s.paperSize == kvPSUser) {
        paperWidth_ = s.paperWidth;
        paperHeight_ = s.paperHeight;
    } else {
        paperWidth_ = PaperWidthOfSize(s.paperSize);
        paperHeight_ = PaperHeightOfSize(s.paperSize);
    }
    StoreDevMode(s.devMode);
}

void PrintSettings::ApplyPrinterSelection(const PrinterSelection &s)
{
    Ready();
    if (locked_ || !IsInstalledPrinter(s.deviceName))
        return;
    StoreSelectionValues(s, true);
    Update.Raise();
}

void PrintSettings::ApplyDocumentProperties(const PrinterSelection &s)
{
    Ready();
    if (locked_)
        return;
    StoreSelectionValues(s, false);
    Update.Raise();
}

} // namespace kvLabelPrinter5
