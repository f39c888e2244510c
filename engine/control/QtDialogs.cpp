#include "engine/control/QtDialogs.h"

#include "engine/print/Printers.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace kvLabelPrinter5 {

bool QtDialogs::ChooseColor(const ColorDialogRequest &request, CustomColors &customColors,
                               platform::OleColor &chosenRgb)
{
    // Qt keeps one set of custom colours for the process: the helper's set
    // goes in before the dialog and comes back after it.
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, platform::ToQColor(customColors[static_cast<size_t>(i)]));
    QColorDialog dialog(platform::ToQColor(request.initialRgb), request.owner);
    const bool ok = dialog.exec() == QDialog::Accepted;
    for (int i = 0; i < 16; ++i)
        customColors[static_cast<size_t>(i)] = platform::FromQColor(QColorDialog::customColor(i));
    if (ok)
        chosenRgb = platform::FromQColor(dialog.selectedColor());
    return ok;
}

void ConfigureFileDialog(QFileDialog &dialog, const FileDialogRequest &request)
{
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    if (!request.initialDir.isEmpty())
        dialog.setDirectory(request.initialDir);
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.flags & 2) == 0);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (request.flags & 512)
            dialog.setFileMode(QFileDialog::ExistingFiles);
        else if (request.flags & 4096)
            dialog.setFileMode(QFileDialog::ExistingFile);
        else
            dialog.setFileMode(QFileDialog::AnyFile);
    }
    QStringList nameFilters;
    for (const FileFilter &f : request.filters)
        nameFilters << QtNameFilter(f);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        const qsizetype index =
            request.filterIndex >= 1 && request.filterIndex <= nameFilters.size() ? request.filterIndex - 1 : 0;
        dialog.selectNameFilter(nameFilters.at(index));
    }
    if (!request.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

void ReadFileDialog(const QFileDialog &dialog, const FileDialogRequest &request, FileDialogResult &result)
{
    result.files = dialog.selectedFiles();
    const QStringList nameFilters = dialog.nameFilters();
    result.filterIndex =
        request.filters.empty() ? 0 : static_cast<int32_t>(nameFilters.indexOf(dialog.selectedNameFilter()) + 1);
    // Qt's dialog has no read-only box: the start tick comes back.
    result.readOnlyChecked = (request.flags & 1) != 0;
}

bool QtDialogs::GetFileName(const FileDialogRequest &request, FileDialogResult &result)
{
    QFileDialog dialog(request.owner);
    ConfigureFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ReadFileDialog(dialog, request, result);
    return !result.files.isEmpty();
}

bool QtDialogs::ChooseFont(const FontDialogRequest &request, FontDialogResult &result)
{
    QFontDialog dialog(request.font, request.owner);
    QFontDialog::FontDialogOptions options;
    if (request.flags & 0x20000) // scalable fonts only
        options |= QFontDialog::ScalableFonts;
    if (request.flags & 0x4000) // fixed-pitch fonts only
        options |= QFontDialog::MonospacedFonts;
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    result.font = dialog.selectedFont();
    // Qt's font dialog offers no colour: the start colour is kept.
    result.color = request.color;
    return true;
}

void ReadPrinterChoice(const QPrinter &printer, const PrintDialogRequest &request, PrintDialogResult &result)
{
    // Qt's print-to-file entry stands for the PDF printer.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        result.deviceName = PdfPrinterName();
        result.pdfFileName = printer.outputFileName();
    } else {
        result.deviceName = printer.printerName();
        result.pdfFileName.clear();
    }
    result.driverName = request.driverName;
    result.port = request.port;
    result.pageSelection = printer.printRange() == QPrinter::PageRange   ? 1
                           : printer.printRange() == QPrinter::Selection ? 2
                                                                         : 0;
    result.pageFrom = result.pageSelection == 1 ? printer.fromPage() : request.pageFrom;
    result.pageTo = result.pageSelection == 1 ? printer.toPage() : request.pageTo;
    result.copies = printer.copyCount();
    result.collate = printer.collateCopies();
    const QPageLayout layout = printer.pageLayout();
    result.orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    result.paperWidthMm = static_cast<float>(paper.width());
    result.paperHeightMm = static_cast<float>(paper.height());
    switch (printer.duplex()) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto: result.duplex = 2; break;
    case QPrinter::DuplexShortSide: result.duplex = 3; break;
    default: result.duplex = 1; break;
    }
    result.colorMode = printer.colorMode() == QPrinter::GrayScale ? 1 : 2;
}

bool QtDialogs::PrintDialog(const PrintDialogRequest &request, PrintDialogResult &result)
{
    QPrinter printer(QPrinter::HighResolution);
    // Qt's dialogs list the system's queues; the PDF printer is the print
    // dialog's print-to-file entry, showing its file.
    const bool pdf = !request.setup && request.deviceName == PdfPrinterName();
    if (pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(request.pdfFileName);
    } else if (!request.deviceName.isEmpty()) {
        printer.setPrinterName(request.deviceName);
    }
    bool ok = false;
    if (request.setup) {
        QPageSetupDialog dialog(&printer, request.owner);
        ok = dialog.exec() == QDialog::Accepted;
    } else {
        QPrintDialog dialog(&printer, request.owner);
        dialog.setMinMax(request.pageMin, request.pageMax);
        dialog.setFromTo(request.pageFrom, request.pageTo);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, (request.flags & 8) == 0);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, (request.flags & 4) == 0);
        if (request.flags & 2)
            dialog.setPrintRange(QAbstractPrintDialog::PageRange);
        else if (request.flags & 1)
            dialog.setPrintRange(QAbstractPrintDialog::Selection);
        ok = dialog.exec() == QDialog::Accepted;
    }
    if (!ok)
        return false;
    ReadPrinterChoice(printer, request, result);
    return true;
}

QString QtDialogs::BrowseFolder(const FolderDialogRequest &request)
{
    QFileDialog dialog(request.owner, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    // Folders only, unless the caller asks for files too.
    dialog.setOption(QFileDialog::ShowDirsOnly, (request.flags & 16384) == 0);
    if (!request.initialPath.isEmpty())
        dialog.setDirectory(request.initialPath);
    else if (!request.rootPath.isEmpty())
        dialog.setDirectory(request.rootPath);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace kvLabelPrinter5
