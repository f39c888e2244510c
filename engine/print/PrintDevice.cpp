#include "engine/print/PrintDevice.h"

#include "engine/print/Printers.h"
#include "platform/UserFolders.h"
#include "platform/WriteFailure.h"

#include <QFileInfo>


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

QString PdfPrintDevice::FailureReason() const
{
    if (writer_ && failure_.isEmpty()) {
        NoteWriterFailure();
        return writer_->ErrorString();
    }
    return failure_;
}

void PdfPrintDevice::NoteWriterFailure() const
{
    // The file and the error number, for the host to say why in its own
    // words (the reason above is the system's, for a log).
    if (writer_ && writer_->ErrorNumber() != 0)
        platform::NoteSaveFailure(current_, writer_->ErrorNumber());
}

QPaintDevice *PdfPrintDevice::OpenDevice(int document, const QString &documentName)
{
    if (fileName_.isEmpty()) {
        failure_ = QStringLiteral("there is no documents folder to write the PDF file to (HOME is not set)");
        platform::NoteSaveFailure(platform::NoHomeFailure());
        return nullptr;
    }
    current_ = PdfDocumentFileName(fileName_, document);
    if (document == 1)
        PdfWriter::RemoveAbandonedTemporaries(QFileInfo(current_).absolutePath());
    writer_ = std::make_unique<PdfWriter>(current_);
    writer_->SetCreator(QStringLiteral("kvLabelPrinter5"));
    writer_->SetTitle(documentName);
    writer_->SetPageLayout(QPageLayout(devMode_.PageSize(), devMode_.PageOrientation(), QMarginsF(0, 0, 0, 0)));
    if (devMode_.Resolution() > 0)
        writer_->SetResolution(devMode_.Resolution());
    // A file that cannot be made is told here, in the system's words.
    if (!writer_->Open()) {
        failure_ = writer_->ErrorString();
        NoteWriterFailure();
        writer_.reset();
        current_.clear();
        return nullptr;
    }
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
    if (writer_ && failure_.isEmpty()) {
        failure_ = writer_->ErrorString();
        NoteWriterFailure();
    }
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

// ----- a queue whose print system cannot be loaded -------------------------

UnavailableQueueDevice::UnavailableQueueDevice(const QString &printerName, const QString &reason)
    : reason_(QStringLiteral("The printer %1 cannot be reached: %2").arg(printerName, reason))
{
}

QPaintDevice *UnavailableQueueDevice::OpenDevice(int, const QString &)
{
    return nullptr;
}

} // namespace kvLabelPrinter5
