// Helper::ShowPrinter: the printer dialogs on a PrintSettings.
#include "engine/control/EngineErrors.h"
#include "engine/control/Helper.h"
#include "engine/print/DevMode.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <cmath>

namespace kvLabelPrinter5 {

namespace {

constexpr int32_t kErrDriverOffset = 1004;
constexpr int32_t kErrDevMode = 1005;
constexpr int32_t kErrPrinterDialog = 1007;

int16_t Tenths(float mm)
{
    return static_cast<int16_t>(std::clamp(std::lround(static_cast<double>(mm) * 10.0), 1L, 32767L));
}

// The job values the dialog opens on: the settings' own.
PrintDialogJobValues JobValuesOf(const PrintSettings &ps)
{
    PrintDialogJobValues job;
    job.paperWidthMm = ps.PaperWidth();
    job.paperHeightMm = ps.PaperHeight();
    job.orientation = ps.PaperOrientation();
    job.copies = ps.Copies();
    job.collate = ps.Collate();
    job.duplex = ps.Duplex();
    job.colorMode = ps.ColorMode();
    return job;
}

// True when the answer names another paper or orientation than the dialog
// opened on: the user picked it. The same sheet within half a millimetre
// (the tolerance of the paper table) is the one the dialog was given.
bool PaperPicked(const PrintDialogJobValues &start, const PrintDialogResult &r)
{
    if (!(r.paperWidthMm > 0 && r.paperHeightMm > 0))
        return false;
    if (r.orientation != start.orientation)
        return true;
    const auto near = [](float a, float b) { return std::abs(a - b) <= 0.5f; };
    return !near(std::min(r.paperWidthMm, r.paperHeightMm), std::min(start.paperWidthMm, start.paperHeightMm)) ||
           !near(std::max(r.paperWidthMm, r.paperHeightMm), std::max(start.paperWidthMm, start.paperHeightMm));
}

// The job values of a dialog's answer written into a device mode. A paper
// the user did not pick is the settings' own, exactly as they hold it (its
// code, a user size's width and height, its orientation), also where the
// device mode is another printer's.
void WriteAnswer(DevModeRecord &dm, const PrintDialogResult &r, const PrintSettings &ps, bool paperPicked)
{
    if (paperPicked) {
        const float w = std::min(r.paperWidthMm, r.paperHeightMm);
        const float h = std::max(r.paperWidthMm, r.paperHeightMm);
        dm.SetPaperSize(DevModeRecord::PaperCodeOf(QPageSize(QSizeF(w, h), QPageSize::Millimeter)));
        dm.SetPaperWidth(Tenths(w));
        dm.SetPaperLength(Tenths(h));
        dm.SetOrientation(r.orientation == kvPOLandscape ? kvPOLandscape : kvPOPortrait);
    } else {
        dm.SetPaperSize(static_cast<int16_t>(ps.PaperSize()));
        dm.SetPaperWidth(Tenths(ps.PaperWidth()));
        dm.SetPaperLength(Tenths(ps.PaperHeight()));
        dm.SetOrientation(static_cast<int16_t>(ps.PaperOrientation()));
    }
    dm.SetCopies(static_cast<int16_t>(std::clamp(r.copies, 1, 32767)));
    dm.SetCollate(r.collate ? 1 : 0);
    dm.SetDuplex(static_cast<int16_t>(r.duplex >= kvPD_Simplex && r.duplex <= kvPD_Vertical ? r.duplex : 1));
    dm.SetColor(static_cast<int16_t>(r.colorMode == kvCM_Monochrome ? kvCM_Monochrome : kvCM_Color));
    dm.SetFields(kDevModeWrittenFields);
}

// The selection a device mode gives, the rest from the settings.
PrinterSelection SelectionOf(const PrintSettings &ps, const DevModeRecord &dm)
{
    PrinterSelection sel;
    sel.pageFrom = ps.PageFrom();
    sel.pageTo = ps.PageTo();
    sel.pageMin = ps.PageMin();
    sel.pageMax = ps.PageMax();
    sel.pageSelection = ps.PageSelection();
    sel.port = ps.Port();
    sel.driverName = ps.DriverName();
    sel.deviceName = ps.DeviceName();
    sel.collate = dm.Collate() != 0;
    sel.copies = dm.Copies();
    sel.zoom = dm.Scale();
    sel.paperWidth = dm.PaperWidth() / 10.0f;
    sel.paperHeight = dm.PaperLength() / 10.0f;
    sel.duplex = dm.Duplex();
    sel.paperSize = dm.PaperSize();
    sel.paperBin = dm.DefaultSource();
    sel.paperOrientation = dm.Orientation();
    sel.printQuality = dm.PrintQuality();
    sel.colorMode = dm.Color();
    sel.devMode = dm.Bytes();
    return sel;
}

} // namespace

bool Helper::ShowPrinter(PrintSettings &ps, int32_t DialogType)
{
    if (DialogType < kvPD_Standard || DialogType > kvPD_Advanced)
        return false;

    PrintDialogSettings d;
    d.driverName = ps.DriverName();
    d.deviceName = ps.DeviceName();
    d.port = ps.Port();
    d.showHelpButton = ps.ShowHelpButton();
    d.preventNoDefPrinter = ps.PreventNoDefPrinter();
    d.noNetworkButton = ps.NoNetworkButton();
    d.disablePageNums = ps.DisablePageNums();
    d.disablePageSelect = ps.DisablePageSelect();
    d.pageSelection = ps.PageSelection();
    d.pageFrom = ps.PageFrom();
    d.pageTo = ps.PageTo();
    d.pageMin = ps.PageMin();
    d.pageMax = ps.PageMax();
    d.job = JobValuesOf(ps);
    // The file the PDF printer would write now, unless one was chosen.
    if (ps.DeviceName() == PdfPrinterName())
        d.pdfFileName = ps.PdfFileName().isEmpty() ? DefaultPdfFileName(ps.DocumentName()) : ps.PdfFileName();

    if (DialogType == kvPD_Document || DialogType == kvPD_Advanced) {
        if (!IsInstalledPrinter(ps.DeviceName()))
            RaiseLibraryError(kErrPrinterDialog);
        auto dm = DevModeRecord::Parse(ps.GetDevModeBytes());
        if (!dm)
            RaiseLibraryError(kErrDevMode);
        // The page setup of the printer stands in for the driver's own
        // document-properties dialogs.
        PrintDialogResult r;
        if (!ShowPrintDialog(d, kvPD_PrintSetup, r))
            return false;
        WriteAnswer(*dm, r, ps, PaperPicked(d.job, r));
        ps.ApplyDocumentProperties(SelectionOf(ps, *dm));
        return true;
    }

    PrintDialogResult r;
    if (!ShowPrintDialog(d, DialogType, r))
        return false;
    QString device = r.deviceName.trimmed();
    // A dialog that names no printer leaves the PDF printer chosen.
    if (device.isEmpty() && ps.DeviceName() == PdfPrinterName())
        device = ps.DeviceName();
    if (device.isEmpty())
        RaiseLibraryError(kErrDriverOffset);
    const auto defaults = ReadPrinterDefaults(device);
    if (!defaults)
        RaiseLibraryError(kErrPrinterDialog);
    // The current device mode when the printer stays, else the new
    // printer's own.
    std::optional<DevModeRecord> dm;
    if (device == ps.DeviceName())
        dm = DevModeRecord::Parse(ps.GetDevModeBytes());
    if (!dm)
        dm = defaults->devMode;
    WriteAnswer(*dm, r, ps, PaperPicked(d.job, r));
    PrinterSelection sel = SelectionOf(ps, *dm);
    sel.deviceName = device;
    sel.port = defaults->port;
    sel.driverName = defaults->driverName;
    sel.pageFrom = static_cast<int16_t>(std::clamp(r.pageFrom, -32768, 32767));
    sel.pageTo = static_cast<int16_t>(std::clamp(r.pageTo, -32768, 32767));
    sel.pageSelection = r.pageSelection;
    ps.ApplyPrinterSelection(sel);
    // A file typed into the dialog; the one it was shown keeps the
    // settings' own choice (a fresh name at each print when none was set).
    if (device == PdfPrinterName() && !r.pdfFileName.isEmpty() && r.pdfFileName != d.pdfFileName)
        ps.SetPdfFileName(r.pdfFileName);
    return true;
}

} // namespace kvLabelPrinter5
