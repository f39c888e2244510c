#include "app/printing/PdfJobFile.h"

#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

namespace Quillmark5 {

using namespace kvLabelPrinter5;

void PdfJobFile::Prepare(PrintSettings &settings, const QString &documentName, bool fixFile)
{
    Release(settings);
    settings.SetDocumentName(documentName);
    if (!fixFile || settings.DeviceName() != PdfPrinterName() || !settings.PdfFileName().isEmpty())
        return;
    fixed_ = DefaultPdfFileName(documentName);
    settings.SetPdfFileName(fixed_);
}

void PdfJobFile::Release(PrintSettings &settings)
{
    if (!fixed_.isEmpty() && settings.PdfFileName() == fixed_)
        settings.SetPdfFileName(QString());
    fixed_.clear();
}

} // namespace Quillmark5
