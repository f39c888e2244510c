// The main window's status bar: fourteen panels by key, what a click on one
// does, the page, zoom, label, group, paper, label-size and layout displays
// with the page panel's blink after a page change, the lock keys and the
// clock.
#pragma once

#include "platform/Event.h"

#include <QString>
#include <QTimer>
#include <cstdint>
#include <map>
#include <vector>

class QEvent;
class QObject;

namespace Quillmark5 {

class EventHook;
class MainWindow;
class StatusPanel;

class StatusPanels {
public:
    // How long a message of the window stands in the status bar in place
    // of the panels.
    static constexpr int kMessageMs = 15000;
    explicit StatusPanels(MainWindow &window);
    ~StatusPanels();
    StatusPanels(const StatusPanels &) = delete;
    StatusPanels &operator=(const StatusPanels &) = delete;

    // Builds the panels in the window's status bar, starts the clock and
    // follows the label view's page, zoom and drawings.
    void Create();

    // The status panel of a key; null for an unknown key.
    StatusPanel *Panel(const QString &key) const;
    // Writes a panel's text with two blanks around it; an empty toolTip
    // leaves the panel's tooltip.
    void SetPanelText(const QString &key, const QString &text, const QString &toolTip);
    // The LABELS and GROUPS panels after groups or quantities changed; read
    // again after every drawing of the sheet.
    void SetLabelNumber();
    // The PAPERSIZE, LAYOUT and LABELSIZE panels after the sheet changed.
    void UpdateLayoutInfo();
    // The panel "VIEW" after a change of the kinds shown.
    void UpdateViewPanel();
    // The PAGE panel (with its blink) and the page buttons.
    void UpdatePageDisplay(int32_t page, int32_t pageCount);
    void UpdateZoomPanel(int16_t zoom);
    void UpdateKeyPanels();
    // Every panel that shows the job: labels, groups, paper, layout, label
    // size, the kinds shown, and the page (blinking only when it changed).
    void ShowJob();
    // Every panel that shows the job or the view, from the label view.
    void ShowAll();

private:
    void CreatePanels();
    void StartTimers();
    void FollowLabelView();
    bool PanelEvent(QObject *watched, QEvent *event);
    void PanelClick(const QString &key);
    void PageBlinkTick();
    void UpdateClockPanels();

    MainWindow &window_;
    std::map<QString, StatusPanel *> panels_;
    EventHook *hook_ = nullptr;
    QTimer tmrPageChange_;
    int32_t pageBlinkTicks_ = 0;
    QTimer tmrClock_;
    int32_t pressedButton_ = 0;
    bool clickBusy_ = false;
    std::vector<platform::Connection> handlers_;
};

} // namespace Quillmark5
