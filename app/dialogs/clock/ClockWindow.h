// The small window behind the status bar's time panel: the date and time as
// a live QR Code with the same text along its bottom edge, over a
// background and a frame whose colour gradients turn. It is one label built
// through the engine's object model in a label view of its own, redrawn
// every 100 ms; the barcode and text contents come from the render events,
// as in the main window.
//
// A frameless modal window: a click on the symbol, the time text or the
// frame closes it, and so does Esc.
#pragma once

#include "app/editors/IEditor.h"
#include "platform/Event.h"

#include <QDateTime>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {
class LabelPrinter;
class LabelGroup;
class Barcode;
class Text;
class Graphic;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class ClockWindow final : public QDialog, public IEditor {
public:
    // now: the clock (the system's by default; tests give a fixed one).
    explicit ClockWindow(QWidget *parent = nullptr, std::function<QDateTime()> now = {});
    ~ClockWindow() override;

    // IEditor: the window changes nothing of the job.
    QString Caption() const override { return windowTitle(); }
    void ShowModal(QWidget *owner) override;
    bool Success() const override { return false; }

    // The date and time as the label shows them: the locale's short date and
    // long time.
    static QString TimeText(const QDateTime &moment);

    // One step of the animation: the contents when the time text changed,
    // the frame's gradient 5 degrees on, the background's 5 back, and a
    // redraw.
    void Tick();

    kvLabelPrinter5::LabelPrinter &Control() const { return *lbpMain_; }
    std::shared_ptr<kvLabelPrinter5::LabelGroup> Group() const;
    std::shared_ptr<kvLabelPrinter5::Barcode> Symbol() const;
    std::shared_ptr<kvLabelPrinter5::Text> TimeLine() const;
    std::shared_ptr<kvLabelPrinter5::Graphic> Frame() const;
    QString LastTimeText() const { return lastTimeText_; }
    QTimer &Timer() { return tmrTime_; }

private:
    void BuildLabel();

    std::function<QDateTime()> now_;
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> lbpMain_;
    QTimer tmrTime_;
    QString lastTimeText_;
    std::vector<platform::Connection> handlers_;
};

} // namespace Quillmark5
