// A printing device on a queue of the print system (CUPS) through QPrinter.
// Part of the engine's widgets library; the engine proper makes one through
// WidgetsSide::MakeQueuePrintDevice.
#pragma once

#include "engine/print/PrintDevice.h"

#include <memory>

class QPrinter;

namespace kvLabelPrinter5 {

// A CUPS queue through QPrinter.
class QueuePrintDevice : public PrintDevice {
public:
    QueuePrintDevice(const QString &printerName, const DevModeRecord &devMode);
    ~QueuePrintDevice() override;
    QPointF PrintableOffset() const override;

protected:
    QPaintDevice *OpenDevice(int document, const QString &documentName) override;
    void OnAbort() override;
    void CloseDevice(bool ok) override;
    bool NewPage() override;
    double Resolution() const override;

private:
    QString printerName_;
    DevModeRecord devMode_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace kvLabelPrinter5
