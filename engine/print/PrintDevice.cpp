#include "engine/print/PrintDevice.h"

#include "engine/print/Printers.h"

#include <QPrinter>

namespace kvLabelPrinter5 {

PrintDevice::~PrintDevice() = default;

bool PrintDevice::StartDocument(const QString &documentName)
{
    if (DocumentOpen())
        EndDocument();
    QPaintDevice *device = OpenDevice(documents_ + 1, documentName);
    if (!device)
        return false;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device)) {
        painter_.reset();
        CloseDevice(false);
        return false;
    }
    ++documents_;
    firstPage_ = true;
    pageOpen_ = false;
    return true;
}

QPainter *PrintDevice::StartPage()
{
    if (!DocumentOpen() || pageOpen_)
        return nullptr;
    if (!firstPage_ && !NewPage())
        return nullptr;
    firstPage_ = false;
    pageOpen_ = true;
    ++pages_;
    painter_->save();
    painter_->resetTransform();
    const QPointF offset = PrintableOffset() * (Resolution() / 25.4);
    painter_->translate(-offset.x(), -offset.y());
    return painter_.get();
}

bool PrintDevice::EndPage()
{
    if (!pageOpen_ || !painter_)
        return false;
    painter_->restore();
    pageOpen_ = false;
    return painter_->isActive();
}

bool PrintDevice::EndDocument()
{
    if (!painter_)
        return false;
    if (pageOpen_)
        EndPage();
    const bool ok = painter_->end();
    painter_.reset();
    CloseDevice(ok);
    return ok;
}

void PrintDevice::AbortDocument()
{
    if (!painter_)
        return;
    pageOpen_ = false;
    OnAbort();
    if (painter_->isActive())
        painter_->end();
    painter_.reset();
    CloseDevice(false);
}

// ----- the PDF printer -------------------------------------------------------

PdfPrintDevice::PdfPrintDevice(const QString &fileName, const DevModeRecord &devMode)
    : fileName_(fileName), devMode_(devMode)
{
}

PdfPrintDevice::~PdfPrintDevice()
{
    AbortDocument();
}

QPaintDevice *PdfPrintDevice::OpenDevice(int document, const QString &documentName)
{
    current_ = PdfDocumentFileName(fileName_, document);
    writer_ = std::make_unique<PdfWriter>(current_);
    writer_->SetCreator(QStringLiteral("kvLabelPrinter5"));
    writer_->SetTitle(documentName);
    writer_->SetPageLayout(QPageLayout(devMode_.PageSize(), devMode_.PageOrientation(), QMarginsF(0, 0, 0, 0)));
    if (devMode_.Resolution() > 0)
        writer_->SetResolution(devMode_.Resolution());
    return writer_.get();
}

void PdfPrintDevice::OnAbort()
{
    if (writer_)
        writer_->Discard();
}

void PdfPrintDevice::CloseDevice(bool ok)
{
    // A document that did not end well never took the file's name, so
    // there is nothing to remove.
    writer_.reset();
    if (ok)
        written_ << current_;
    current_.clear();
}

bool PdfPrintDevice::NewPage()
{
    return writer_ && writer_->NewPage();
}

double PdfPrintDevice::Resolution() const
{
    return writer_ ? writer_->Resolution() : 1200;
}

// ----- a CUPS queue ----------------------------------------------------------

QueuePrintDevice::QueuePrintDevice(const QString &printerName, const DevModeRecord &devMode)
    : printerName_(printerName), devMode_(devMode)
{
}

QueuePrintDevice::~QueuePrintDevice()
{
    AbortDocument();
}

QPaintDevice *QueuePrintDevice::OpenDevice(int, const QString &documentName)
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(printerName_);
    if (!printer_->isValid() || printer_->printerName() != printerName_) {
        printer_.reset();
        return nullptr;
    }
    devMode_.ApplyTo(*printer_);
    // The job makes its copies itself.
    printer_->setCopyCount(1);
    printer_->setDocName(documentName);
    printer_->setCreator(QStringLiteral("kvLabelPrinter5"));
    return printer_.get();
}

void QueuePrintDevice::OnAbort()
{
    if (printer_)
        printer_->abort();
}

void QueuePrintDevice::CloseDevice(bool)
{
    printer_.reset();
}

bool QueuePrintDevice::NewPage()
{
    return printer_ && printer_->newPage();
}

double QueuePrintDevice::Resolution() const
{
    return printer_ ? printer_->resolution() : 1200;
}

QPointF QueuePrintDevice::PrintableOffset() const
{
    // Full-page mode: the painter's origin is the paper's corner.
    return {};
}

} // namespace kvLabelPrinter5
