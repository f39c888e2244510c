// The engine's widgets side as the engine proper sees it. The engine is two
// libraries: kvLabelPrinter5, which needs only Qt Core and Gui (a job, its
// drawing, printing to the PDF printer, export), and kvLabelPrinter5Widgets,
// which holds what needs Qt Widgets or Qt PrintSupport (the control's window
// and preview, the number filter, Qt's dialogs, the print system's queues).
// The widgets library installs its WidgetsSide from a static registration when
// it is loaded: at the start of a program that links it, or when the engine
// opens it by its soname on the first need of a program that does not (a
// window-free print asks the print system for its queues). A window-free
// program that never needs the print system maps no widgets module at all.
#pragma once

#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace kvLabelPrinter5 {

class ControlView;
class DevModeRecord;
class DialogSeam;
class LabelPrinter;
class NumberFilter;
class PrintDevice;

// What the print system tells about one of its queues.
struct QueueDefaults {
    QString makeAndModel;
    QPageSize pageSize;
    bool grayScale = false;
    int duplex = 1; // 1 none, 2 long side, 3 short side
    QList<int> resolutions;
};

class WidgetsSide {
public:
    virtual ~WidgetsSide() = default;

    // The print system (Qt PrintSupport).
    virtual QStringList QueueNames() = 0;
    // Empty when the print system names no default.
    virtual QString DefaultQueueName() = 0;
    virtual std::optional<QueueDefaults> ReadQueueDefaults(const QString &name) = 0;
    // A queue and a default exist.
    virtual bool PrintersAvailable() = 0;
    virtual std::unique_ptr<PrintDevice> MakeQueuePrintDevice(const QString &printerName,
                                                              const DevModeRecord &devMode) = 0;

    // The window side (Qt Widgets).
    virtual std::shared_ptr<DialogSeam> MakeDialogSeam() = 0;
    virtual std::unique_ptr<NumberFilter> MakeNumberFilter() = 0;
    // A new window of the control; it attaches itself to the control.
    virtual ControlView &MakeView(LabelPrinter &control) = 0;
};

// Called once by the widgets library when it is loaded.
void InstallWidgetsSide(WidgetsSide &side);

// The installed widgets side; when none is installed yet, opens the widgets
// library by its soname (which installs it). Null with why set when the
// library cannot be loaded; the callers then answer as a machine without a
// print system would, or make no window.
WidgetsSide *FindWidgetsSide(QString *why = nullptr);

// The soname of the widgets library ("libkvLabelPrinter5Widgets.so.5").
const char *WidgetsLibrarySoname();

} // namespace kvLabelPrinter5
