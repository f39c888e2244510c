// The status bar: fourteen panels by key, what a click on one does, the
// page, zoom, label, group, paper, label-size and layout displays with the
// page panel's blink after a page change, the page buttons that can act,
// the lock keys and the clock.
#include "app/mainwindow/StatusPanels.h"
#include "app/mainwindow/StatusTexts.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/EventHook.h"
#include "app/mainwindow/StatusPanelRow.h"
#include "app/mainwindow/StatusPanel.h"

#include "app/shell/MessageBoxes.h"
#include "app/shell/Measures.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/Startup.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/print/PrintSettings.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/ComError.h"
#include "platform/VbFormat.h"

#include <QAction>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QMouseEvent>
#include <QStatusBar>
#include <QtGui/qguiapplication_platform.h>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// The status bar of the window. A notice (QStatusBar::showMessage) is shown
// by a label of the bar in as many lines as the window's width needs, so it
// is read whole however long it is; the bar does not draw it a second time
// in its one line.
class NoticeStatusBar : public QStatusBar {
public:
    explicit NoticeStatusBar(QWidget *parent) : QStatusBar(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (currentMessage().isEmpty())
            QStatusBar::paintEvent(event);
    }
};

// The panels in their order, and when each gives way where the status bar
// is too narrow for all (the highest number first; 0 always stays). The
// program's title is in the window's title and the about box, the lock
// keys and the clock on the keyboard and the desktop; the job's own
// figures go last.
const struct {
    const char *key;
    int givesWay;
} kPanels[] = {{"APP", 9},    {"PAGE", 0},  {"LABELS", 1}, {"GROUPS", 4}, {"PAPERSIZE", 2},
               {"LABELSIZE", 3}, {"LAYOUT", 0}, {"ZOOM", 0},   {"VIEW", 0},   {"LOCK", 0},
               {"CAPS", 8},   {"NUM", 7},   {"DATE", 5},   {"TIME", 6}};

// The panels a left click acts on.
bool Clickable(const QString &key)
{
    return key == QLatin1String("APP") || key == QLatin1String("ZOOM") || key == QLatin1String("LAYOUT") ||
           key == QLatin1String("VIEW");
}

constexpr int kBlinkTicks = 6;
constexpr int kBlinkIntervalMs = 150;

// The state of the lock keys as the X server reports it: bit 0 Caps Lock,
// bit 1 Num Lock; false where the platform does not tell.
bool KeyboardIndicators(unsigned &state)
{
#if QT_CONFIG(xcb)
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return false;
    using IndicatorState = int (*)(void *display, unsigned device, unsigned *state);
    static const auto query =
        reinterpret_cast<IndicatorState>(QLibrary::resolve(QStringLiteral("X11"), 6, "XkbGetIndicatorState"));
    constexpr unsigned kUseCoreKeyboard = 0x0100;
    return query && query(x11->display(), kUseCoreKeyboard, &state) == 0;
#else
    Q_UNUSED(state);
    return false;
#endif
}

} // namespace

StatusPanels::StatusPanels(MainWindow &window) : window_(window) {}

StatusPanels::~StatusPanels()
{
    // The hook calls into this object: it goes before the panels it
    // watches send their last events.
    delete hook_;
}

void StatusPanels::Create()
{
    CreatePanels();
    StartTimers();
    FollowLabelView();
    UpdatePageDisplay(1, 1);
}

void StatusPanels::CreatePanels()
{
    QStatusBar *bar = new NoticeStatusBar(&window_);
    window_.setStatusBar(bar);
    bar->setObjectName(QStringLiteral("stbMain"));
    hook_ = new EventHook([this](QObject *watched, QEvent *event) { return PanelEvent(watched, event); }, &window_);
    const QCursor click = CursorFromResource(QStringLiteral("CLICK"));
    auto *row = new StatusPanelRow(bar);
    // Not permanent: a message of the window (QStatusBar::showMessage)
    // takes the row's place while it is shown, where the row left it no
    // room at all.
    bar->addWidget(row, 1);
    // The status bar hides the row for a message only while the row is
    // shown, and not for good: a message given before the window first
    // shows was drawn over the panels. The row makes way for every message
    // itself, and comes back when the message goes.
    auto *notice = new QLabel(bar);
    notice->setObjectName(QStringLiteral("stbNotice"));
    notice->setWordWrap(true);
    notice->setTextFormat(Qt::PlainText);
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notice->hide();
    bar->addWidget(notice, 1);
    QObject::connect(bar, &QStatusBar::messageChanged, row, [row, notice](const QString &message) {
        row->setVisible(message.isEmpty());
        notice->setText(message);
        notice->setVisible(!message.isEmpty());
    });
    for (const auto &entry : kPanels) {
        const QString key = QString::fromLatin1(entry.key);
        auto *panel = new StatusPanel(key, row);
        // The layout's name takes what the others leave.
        row->AddPanel(panel, entry.givesWay, key == QLatin1String("LAYOUT"));
        panels_[key] = panel;
        hook_->Watch(panel);
        if (Clickable(key))
            panel->setCursor(click);
    }
    // The version as the program shows it to the user: major.minor.0.revision.
    SetPanelText(QStringLiteral("APP"),
                 ProgramTitle() + QStringLiteral(" %1.%2.0.%3").arg(ProgramMajor()).arg(ProgramMinor()).arg(ProgramRevision()),
                 ProgramTitle());
    panels_[QStringLiteral("VIEW")]->setToolTip(GetText(110658));
    panels_[QStringLiteral("LOCK")]->setToolTip(GetText(110659));
    try {
        panels_[QStringLiteral("ZOOM")]->SetPicture(IconFromResource(QStringLiteral("TLBZOOM16")));
        panels_[QStringLiteral("LAYOUT")]->SetPicture(IconFromResource(QStringLiteral("TLBPAGESETUP16")));
    } catch (const platform::ComError &) {
    }
}

void StatusPanels::StartTimers()
{
    tmrPageChange_.setInterval(kBlinkIntervalMs);
    QObject::connect(&tmrPageChange_, &QTimer::timeout, [this] { PageBlinkTick(); });
    tmrClock_.setInterval(1000);
    QObject::connect(&tmrClock_, &QTimer::timeout, [this] {
        UpdateKeyPanels();
        UpdateClockPanels();
    });
    tmrClock_.start();
    UpdateKeyPanels();
    UpdateClockPanels();
}

void StatusPanels::FollowLabelView()
{
    LabelPrinter &c = *window_.lbpMain();
    handlers_.push_back(
        c.PageChange.Connect([this](int32_t page, int32_t pageCount) { UpdatePageDisplay(page, pageCount); }));
    handlers_.push_back(c.PageCountChange.Connect([this](int32_t page, int32_t pageCount) {
        UpdatePageDisplay(page, pageCount);
        try {
            PrintSettings &ps = *window_.lbpMain()->PrintSettings();
            ps.SetPageFrom(1);
            ps.SetPageTo(static_cast<int16_t>(std::clamp(pageCount, 1, 32767)));
            ps.SetPageMax(ps.PageTo());
            ps.SetPageMin(1);
        } catch (const platform::ComError &) {
        }
    }));
    handlers_.push_back(c.ZoomEvent.Connect([this](int16_t zoom) { UpdateZoomPanel(zoom); }));
    // Every change of the groups or their quantities ends in a drawing of
    // the sheet, whatever made it (an edit, an undo, a paste, a dialog, a
    // data refresh, a new or opened job), and the label range is the one of
    // the page that drawing showed: the panels are read after each.
    handlers_.push_back(c.PreviewRenderComplete.Connect([this](int32_t &, int32_t &, int32_t &) { SetLabelNumber(); }));
}

void StatusPanels::ShowJob()
{
    LabelPrinter &c = *window_.lbpMain();
    const StatusPanel *page = Panel(QStringLiteral("PAGE"));
    if (!page || page->Text().trimmed() != StatusTexts::Page(c.Page(), c.PageCount()))
        UpdatePageDisplay(c.Page(), c.PageCount());
    SetLabelNumber();
    UpdateLayoutInfo();
    UpdateViewPanel();
}

void StatusPanels::ShowAll()
{
    LabelPrinter &c = *window_.lbpMain();
    UpdatePageDisplay(c.Page(), c.PageCount());
    UpdateZoomPanel(c.Zoom());
    ShowJob();
    UpdateKeyPanels();
}

StatusPanel *StatusPanels::Panel(const QString &key) const
{
    const auto found = panels_.find(key);
    return found == panels_.end() ? nullptr : found->second;
}

void StatusPanels::SetPanelText(const QString &key, const QString &text, const QString &toolTip)
{
    StatusPanel *panel = Panel(key);
    if (!panel)
        return;
    panel->SetText(QStringLiteral("  ") + text + QStringLiteral("  "));
    if (!toolTip.isEmpty())
        panel->setToolTip(toolTip);
}

bool StatusPanels::PanelEvent(QObject *watched, QEvent *event)
{
    auto *panel = dynamic_cast<StatusPanel *>(watched);
    if (!panel)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressedButton_ = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton ? 1 : 2;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (panel->rect().contains(mouse->position().toPoint()))
            PanelClick(panel->Key());
    }
    return false;
}

void StatusPanels::PanelClick(const QString &key)
{
    // A click that arrives while another one runs its dialog is dropped.
    if (clickBusy_)
        return;
    clickBusy_ = true;
    struct Done {
        bool &busy;
        ~Done() { busy = false; }
    } done{clickBusy_};
    if (pressedButton_ != 1)
        return;
    MainWindow &w = window_;
    if (key == QLatin1String("APP")) {
        w.Dialogs().ShowAboutBox();
    } else if (key == QLatin1String("ZOOM")) {
        w.Menus().ShowXPPopup(kPopupZoom);
    } else if (key == QLatin1String("VIEW")) {
        w.Menus().ShowXPPopup(kPopupView);
    } else if (key == QLatin1String("LAYOUT")) {
        w.Dialogs().SetSheet();
    } else if (key == QLatin1String("LOCK")) {
        if (QAction *lock = w.Toolbar().ToolbarAction(QStringLiteral("LOCK")); lock && w.State().PositionsLocked) {
            lock->setChecked(false);
            w.Toolbar().ApplyLockState();
        }
    } else if (key == QLatin1String("TIME")) {
        w.Dialogs().ShowEasterEgg();
    }
}

// ---------------------------------------------------------------- page, zoom, labels

void StatusPanels::UpdatePageDisplay(int32_t page, int32_t pageCount)
{
    SetPanelText(QStringLiteral("PAGE"), StatusTexts::Page(page, pageCount), QString());
    // The blink starts again with every change.
    tmrPageChange_.stop();
    pageBlinkTicks_ = 0;
    if (StatusPanel *panel = Panel(QStringLiteral("PAGE")))
        panel->setEnabled(true);
    tmrPageChange_.start();
    const bool backwards = pageCount >= 2 && page > 1;
    const bool forwards = pageCount >= 2 && page < pageCount;
    window_.Toolbar().EnablePageButtons(backwards, forwards);
    SetLabelNumber();
}

void StatusPanels::PageBlinkTick()
{
    StatusPanel *panel = Panel(QStringLiteral("PAGE"));
    if (!panel) {
        tmrPageChange_.stop();
        return;
    }
    // Greyed on the odd ticks: three times within 900 ms.
    panel->setEnabled(pageBlinkTicks_ % 2 == 1);
    if (++pageBlinkTicks_ >= kBlinkTicks) {
        tmrPageChange_.stop();
        pageBlinkTicks_ = 0;
        panel->setEnabled(true);
    }
}

void StatusPanels::UpdateZoomPanel(int16_t zoom)
{
    SetPanelText(QStringLiteral("ZOOM"), StatusTexts::Zoom(zoom), QString());
    StatusPanel *panel = Panel(QStringLiteral("ZOOM"));
    if (!panel)
        return;
    if (const auto tip = StatusTexts::ZoomToolTip(window_.lbpMain()->ZoomMode()))
        panel->setToolTip(*tip);
}

void StatusPanels::SetLabelNumber()
{
    LabelPrinter &c = *window_.lbpMain();
    const auto groups = c.LabelGroups();
    int64_t total = 0;
    for (const auto &group : *groups)
        total += group->Quantity();
    SetPanelText(QStringLiteral("LABELS"),
                 StatusTexts::Labels(c.IndexOfFirstLabel().toLongLong(), c.IndexOfLastLabel().toLongLong(), total),
                 GetText(110316));
    SetPanelText(QStringLiteral("GROUPS"), StatusTexts::Groups(groups->Count()), GetText(110315));
}

void StatusPanels::UpdateLayoutInfo()
{
    LabelPrinter &c = *window_.lbpMain();
    SetPanelText(QStringLiteral("PAPERSIZE"), StatusTexts::Size(c.PaperWidth(), c.PaperHeight()), GetText(110312));
    SetPanelText(QStringLiteral("LAYOUT"), StatusTexts::Layout(c.LayoutBrand(), c.LayoutName()), GetText(110871));
    SetPanelText(QStringLiteral("LABELSIZE"), StatusTexts::Size(c.LabelWidth(), c.LabelHeight()), GetText(110314));
}

void StatusPanels::UpdateViewPanel()
{
    StatusPanel *panel = Panel(QStringLiteral("VIEW"));
    if (!panel)
        return;
    const auto &visible = ElementKindVisible();
    const bool all = std::all_of(visible.begin(), visible.end(), [](bool shown) { return shown; });
    if (all) {
        panel->setToolTip(GetText(110658));
        panel->SetPicture(QIcon());
    } else {
        try {
            panel->SetPicture(IconFromResource(QStringLiteral("TLBVIEW16")));
        } catch (const platform::ComError &) {
        }
        panel->setToolTip(GetText(110258));
    }
}

// ---------------------------------------------------------------- keys and clock

void StatusPanels::UpdateKeyPanels()
{
    unsigned state = 0;
    const bool known = KeyboardIndicators(state);
    const struct {
        const char *key;
        const char *text;
        unsigned bit;
        int32_t tip;
    } keys[] = {{"CAPS", "CAPS", 1u, 110656}, {"NUM", "NUM", 2u, 110657}};
    for (const auto &k : keys) {
        StatusPanel *panel = Panel(QString::fromLatin1(k.key));
        if (!panel)
            continue;
        panel->SetWanted(known);
        if (!known)
            continue;
        SetPanelText(QString::fromLatin1(k.key), QString::fromLatin1(k.text), GetText(k.tip).trimmed());
        panel->setEnabled((state & k.bit) != 0);
    }
}

void StatusPanels::UpdateClockPanels()
{
    const QDateTime now = QDateTime::currentDateTime();
    // In the interface language, whatever the system's locale.
    const QLocale locale = InterfaceLocale();
    SetPanelText(QStringLiteral("DATE"), locale.toString(now.date(), QLocale::ShortFormat), QString());
    SetPanelText(QStringLiteral("TIME"), locale.toString(now.time(), QLocale::ShortFormat), QString());
}

} // namespace Quillmark5
