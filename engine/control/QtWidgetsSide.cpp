// The engine's widgets side (kvLabelPrinter5Widgets), installed for the
// engine proper when this library is loaded: the print system's queues
// through Qt PrintSupport, Qt's dialogs, the number filter and the control's
// window.
#include "engine/control/LabelPrinter.h"
#include "engine/control/LabelPrinterView.h"
#include "engine/control/QtDialogs.h"
#include "engine/control/WidgetsSide.h"
#include "engine/control/cLimitEdit.h"
#include "engine/print/QueuePrintDevice.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace kvLabelPrinter5 {

namespace {

class QtWidgetsSide final : public WidgetsSide {
public:
    QStringList QueueNames() override { return QPrinterInfo::availablePrinterNames(); }

    QString DefaultQueueName() override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        return info.isNull() ? QString() : info.printerName();
    }

    std::optional<QueueDefaults> ReadQueueDefaults(const QString &name) override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull())
            return std::nullopt;
        QueueDefaults d;
        d.makeAndModel = info.makeAndModel();
        d.pageSize = info.defaultPageSize();
        d.grayScale = info.defaultColorMode() == QPrinter::GrayScale;
        d.duplex = info.defaultDuplexMode() == QPrinter::DuplexLongSide    ? 2
                   : info.defaultDuplexMode() == QPrinter::DuplexShortSide ? 3
                                                                           : 1;
        d.resolutions = info.supportedResolutions();
        return d;
    }

    bool PrintersAvailable() override
    {
        return !QPrinterInfo::availablePrinterNames().isEmpty() && !QPrinterInfo::defaultPrinter().isNull();
    }

    std::unique_ptr<PrintDevice> MakeQueuePrintDevice(const QString &printerName,
                                                      const DevModeRecord &devMode) override
    {
        return std::make_unique<QueuePrintDevice>(printerName, devMode);
    }

    std::shared_ptr<DialogSeam> MakeDialogSeam() override { return std::make_shared<QtDialogs>(); }

    std::unique_ptr<NumberFilter> MakeNumberFilter() override { return std::make_unique<cLimitEdit>(); }

    ControlView &MakeView(LabelPrinter &control) override { return *new LabelPrinterView(control); }
};

// The registration, run when the library is loaded.
const bool g_installed = [] {
    static QtWidgetsSide side;
    InstallWidgetsSide(side);
    return true;
}();

} // namespace

} // namespace kvLabelPrinter5
