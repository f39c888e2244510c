#include "engine/print/QueuePrintDevice.h"

#include <QPrinter>

namespace kvLabelPrinter5 {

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
