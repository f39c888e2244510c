#include "app/mainwindow/ToolPalette.h"

#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/selection/SelectionGestures.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/FramePlacement.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "app/widgets/LabelCountBox.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/DataHolder.h"
#include "engine/model/IMoveable.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/print/PrintSettings.h"
#include "platform/ComError.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// Twips per pixel of the stored rectangle.
constexpr int kTwipsPerPixel = 15;

struct ToolSpec {
    const char *key;
    bool group;
    int32_t toolTip;
    int32_t insertMode;
};

// The buttons after the count box's placeholder; an empty key is a
// separator.
constexpr ToolSpec kTools[] = {
    {"", false, 0, -1},
    {"MOUSE", true, 110065, kInsertSelect},
    {"FRMBARCODE", true, 110066, kInsertBarcode},
    {"FRMTEXT", true, 110067, kInsertText},
    {"FRMGRAPHIC", true, 110068, kInsertGraphic},
    {"FRMPAGEBOX", true, 110069, kInsertPageBox},
    {"START", true, 110070, kInsertStartPosition},
    {"", false, 0, -1},
    {"PAGESETUP", false, 110071, -1},
    {"FRMLABEL", false, 110072, -1},
    {"DATAWIZ", false, 104057, -1},
    {"ELEMENTSETUP", false, 110073, -1},
    {"", false, 0, -1},
    {"CUT", false, 110074, -1},
    {"COPY", false, 110075, -1},
    {"PASTE", false, 110076, -1},
    {"ERASE", false, 110077, -1},
    {"", false, 0, -1},
    {"ZORDER", false, 110078, -1},
    {"ZORDERBACK", false, 110079, -1},
    {"", false, 0, -1},
    {"ALIGN", false, 104074, -1},
    {"EQUALIZE", false, 104082, -1},
    {"CENTER", false, 104087, -1},
    {"FIT", false, 104089, -1},
};

// The item set of popup 12 a button asks for; 0 for the other buttons.
int32_t OperationOf(const QString &key)
{
    if (key == QLatin1String("ALIGN"))
        return 1;
    if (key == QLatin1String("EQUALIZE"))
        return 2;
    if (key == QLatin1String("CENTER"))
        return 3;
    if (key == QLatin1String("FIT"))
        return 4;
    return 0;
}

} // namespace

const char *const ToolPalette::kDefaultCoordinates = "735|1860|3090|5055";

std::vector<ToolButtonStrip::Entry> ToolPalette::Entries()
{
    std::vector<ToolButtonStrip::Entry> entries;
    for (const ToolSpec &tool : kTools)
        entries.push_back({QString::fromLatin1(tool.key), tool.group});
    return entries;
}

int32_t ToolPalette::ToolTipId(const QString &key)
{
    for (const ToolSpec &tool : kTools)
        if (key == QLatin1String(tool.key))
            return tool.toolTip;
    return 0;
}

int32_t ToolPalette::InsertModeOf(const QString &key)
{
    if (key.isEmpty())
        return -1;
    for (const ToolSpec &tool : kTools)
        if (key == QLatin1String(tool.key))
            return tool.insertMode;
    return -1;
}

ToolPalette::ToolPalette(MainWindow *main)
    : QWidget(main, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , main_(main)
    , strip_(new ToolButtonStrip(Entries(), this))
    , count_(new LabelCountBox(this))
    , colors_(FadeColors::FromDesktop())
{
    setObjectName(QStringLiteral("frmToolBox"));
    setWindowTitle(QString());
    setMouseTracking(true);
    strip_->setObjectName(QStringLiteral("tlbToolbox"));
    count_->setObjectName(QStringLiteral("lbcCount"));
    count_->SetOrientation(LabelCountBox::kHorizontal);
    count_->SheetSize = [main] { return int32_t(main->lbpMain()->LabelCols()) * main->lbpMain()->LabelRows(); };
    count_->LimitEditStart();
    connections_.push_back(strip_->ButtonClick.Connect([this](const QString &key) { ButtonClick(key); }));
    connections_.push_back(count_->QuantityChange.Connect(
        [this](int32_t group, int32_t quantity) { QuantityChange(group, quantity); }));
    connections_.push_back(count_->MouseMove.Connect([this] { unsetCursor(); }));
    RestorePlacement();
}

ToolPalette::~ToolPalette()
{
    if (placementRead_)
        StorePlacement();
}

void ToolPalette::AttachDocked(ToolButtonStrip *strip, LabelCountBox *count)
{
    dockedStrip_ = strip;
    dockedCount_ = count;
}

// ---------------------------------------------------------------- placement

void ToolPalette::RestorePlacement()
{
    const QStringList parts =
        ReadSetting(QStringLiteral("ToolBoxCoor"), QString::fromLatin1(kDefaultCoordinates)).toString().split('|');
    placementRead_ = true;
    if (parts.size() < 4)
        return;
    bool okLeft = false;
    bool okTop = false;
    const double left = parts[0].trimmed().toDouble(&okLeft);
    const double top = parts[1].trimmed().toDouble(&okTop);
    if (!okLeft || !okTop)
        return;
    const QPoint wanted(int(left / kTwipsPerPixel), int(top / kTwipsPerPixel));
    // Its frame where it was, inside the screen it opens on (a palette left
    // on a screen that is no longer there comes back).
    PlaceFrame(this, QRect(wanted, WindowFrame(this).size()), false);
}

void ToolPalette::StorePlacement()
{
    const QRect frame = WindowFrame(this);
    WriteSetting(QStringLiteral("ToolBoxCoor"), QStringLiteral("%1|%2|%3|%4")
                                                    .arg(frame.left() * kTwipsPerPixel)
                                                    .arg(frame.top() * kTwipsPerPixel)
                                                    .arg(frame.width() * kTwipsPerPixel)
                                                    .arg(frame.height() * kTwipsPerPixel));
}

// ---------------------------------------------------------------- layout

void ToolPalette::Activate(bool force)
{
    if (!force && layoutDone_)
        return;
    layoutDone_ = true;
    LayoutPalette();
}

void ToolPalette::UpdateCustom(int32_t size)
{
    count_->SetToolSize(size);
    const QSize b = strip_->ButtonSize();
    setFixedSize(2 * b.width() + 4, 11 * b.height() + 42 + kHandleStrip);
    LayoutPalette();
}

void ToolPalette::LayoutPalette()
{
    count_->move(2, kHandleStrip);
    const int top = count_->y() + count_->height() + 2;
    strip_->Arrange(false, 2);
    strip_->setGeometry(0, top, width(), std::max(0, height() - top));
    update();
}

void ToolPalette::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutPalette();
}

void ToolPalette::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintDoubleFade(painter, rect(), colors_, kHandleStrip, height() - kHandleStrip);
}

void ToolPalette::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        colors_ = FadeColors::FromDesktop();
        update();
    }
}

// ---------------------------------------------------------------- mouse and keys

void ToolPalette::closeEvent(QCloseEvent *event)
{
    // The palette never closes: its close box docks it at the left.
    event->ignore();
    main_->ToolPanel().SetShowToolBox(kToolBoxLeft);
}

void ToolPalette::mouseMoveEvent(QMouseEvent *event)
{
    if (event->position().y() < strip_->y())
        setCursor(CursorFromResource(QStringLiteral("CLICK")));
    else
        unsetCursor();
}

void ToolPalette::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        ShowSettingsMenu();
}

void ToolPalette::keyPressEvent(QKeyEvent *event)
{
    // F1 is the palette's own help page; every other key is the main
    // window's. Keys a box of the palette took never come here.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            main_->ShowHelpTopic(kHelpTopic);
        return;
    }
    main_->ToolPaletteKey(event->key(), event->modifiers(), event->isAutoRepeat());
}

void ToolPalette::ShowSettingsMenu()
{
    tmrMenu_.Request(kPopupToolBox);
}

// ---------------------------------------------------------------- commands

void ToolPalette::ButtonClick(const QString &key)
{
    MainWindow &m = *main_;
    MainWindowState &state = m.State();
    LabelPrinter &c = *m.lbpMain();
    try {
        const int32_t mode = InsertModeOf(key);
        if (mode >= 0) {
            settingInsertMode_ = true;
            m.Gestures().SetInsertMode(mode);
            settingInsertMode_ = false;
            for (ToolButtonStrip *strip : {strip_, dockedStrip_})
                if (strip && strip->Button(key))
                    strip->Button(key)->setChecked(true);
            if (mode == kInsertSelect)
                c.SetMousePointer(0);
            return;
        }
        if (const int32_t operation = OperationOf(key)) {
            tmrMenu_.Request(kPopupMultiOperation, state.LastGroupClicked, operation);
            return;
        }
        const auto groups = c.LabelGroups();
        std::shared_ptr<LabelGroup> target = state.LastSelGroup;
        if (!target && groups->Count() == 1)
            target = groups->Item(1);
        if (key == QLatin1String("PAGESETUP")) {
            m.Dialogs().SetSheet();
        } else if (key == QLatin1String("FRMLABEL")) {
            if (target)
                m.Dialogs().SetLabelGroup(target, QString(), 0);
        } else if (key == QLatin1String("DATAWIZ")) {
            if (target)
                m.Dialogs().ShowDataWizard();
        } else if (key == QLatin1String("ELEMENTSETUP")) {
            m.Dialogs().SetMoveable();
        } else if (key == QLatin1String("CUT")) {
            m.Editing().CutMoveable();
        } else if (key == QLatin1String("COPY")) {
            m.Editing().CopyMoveable();
        } else if (key == QLatin1String("PASTE")) {
            m.Editing().PasteMoveble();
        } else if (key == QLatin1String("ERASE")) {
            m.Editing().DeleteMoveble();
        } else if (key == QLatin1String("ZORDER") || key == QLatin1String("ZORDERBACK")) {
            if (state.LastSelMov) {
                const bool front = key == QLatin1String("ZORDER");
                state.LastSelMov->zOrder(front);
                m.Session().SaveState(GetText(front ? 110078 : 110079).trimmed());
                m.Session().SetIsDirty(true);
            }
        }
    } catch (const platform::ComError &e) {
        settingInsertMode_ = false;
        ShowMessage(e.Description().isEmpty() ? GetText(110204) : e.Description(), MbIconStop, &m);
    }
}

void ToolPalette::UpdateIconState()
{
    MainWindow &m = *main_;
    const MainWindowState &state = m.State();
    const int32_t groupCount = m.lbpMain()->LabelGroups()->Count();
    const bool hasGroups = groupCount > 0;
    const bool pageBox = state.LastSelMov && state.LastSelMov->MoveableType() == kvET_PageBox;
    const bool element = state.LastSelMov && !pageBox;
    const bool groupOrOnly = state.LastSelGroup || groupCount == 1;
    const int32_t buffer = m.Editing().IsCopyPaste();
    auto enable = [this](const char *key, bool on) {
        if (QToolButton *button = strip_->Button(QString::fromLatin1(key)))
            button->setEnabled(on);
    };
    for (const char *key : {"FRMBARCODE", "FRMTEXT", "FRMGRAPHIC", "START"})
        enable(key, hasGroups);
    for (const char *key : {"CUT", "COPY", "ERASE"})
        enable(key, element || pageBox);
    enable("PASTE", ((element && buffer == 1 && groupOrOnly) || (pageBox && buffer == 2)) &&
                        m.Editing().CanPasteMoveable());
    enable("FRMLABEL", groupOrOnly);
    enable("DATAWIZ", groupOrOnly);
    for (const char *key : {"ELEMENTSETUP", "ZORDER", "ZORDERBACK", "CENTER", "FIT"})
        enable(key, element);
    enable("ALIGN", element && state.IsMulti);
    enable("EQUALIZE", element && state.IsMulti);
    // A change made elsewhere shows the tool in force (the pointer after an
    // insertion or Esc).
    if (!settingInsertMode_) {
        for (const ToolSpec &tool : kTools)
            if (tool.insertMode == state.InsertMode && tool.group)
                strip_->Button(QString::fromLatin1(tool.key))->setChecked(true);
    }
    Mirror(settingInsertMode_);
    if (!hasGroups) {
        count_->SetQuantity(0, true, 0, QString());
        if (dockedCount_)
            dockedCount_->SetQuantity(0, true, 0, QString());
    }
}

void ToolPalette::Mirror(bool skipTools)
{
    if (!dockedStrip_)
        return;
    for (const QString &key : strip_->Keys()) {
        QToolButton *docked = dockedStrip_->Button(key);
        if (!docked || (skipTools && InsertModeOf(key) >= 0))
            continue;
        QToolButton *own = strip_->Button(key);
        docked->setEnabled(own->isEnabled());
        if (own->isCheckable() && own->isChecked())
            docked->setChecked(true);
    }
}

void ToolPalette::LoadLanguage()
{
    setWindowTitle(QString());
    for (const QString &key : strip_->Keys()) {
        const int32_t id = ToolTipId(key);
        const QString tip = id ? GetText(id).trimmed() : QString();
        strip_->Button(key)->setToolTip(tip);
        if (dockedStrip_ && dockedStrip_->Button(key))
            dockedStrip_->Button(key)->setToolTip(tip);
    }
    const auto groups = main_->lbpMain()->LabelGroups();
    const int32_t shown = count_->GroupIndex();
    if (shown >= 1 && shown <= groups->Count())
        UpdateCount(groups->Item(shown));
    count_->LoadLanguage();
}

void ToolPalette::UpdateCount(const std::shared_ptr<LabelGroup> &group)
{
    try {
        if (!group) {
            count_->SetQuantity(0, false, 0, QString());
            if (dockedCount_)
                dockedCount_->SetQuantity(0, false, 0, QString());
            return;
        }
        const bool linked = group->DataHolder() && group->DataHolder()->HasRecordset();
        const QString tip = GetFilledText(linked ? 300487 : 300488, {group->Name()});
        count_->SetQuantity(group->Index(), linked, group->Quantity(), tip);
        if (dockedCount_)
            dockedCount_->SetQuantity(group->Index(), linked, group->Quantity(), tip);
    } catch (const platform::ComError &) {
    }
}

void ToolPalette::QuantityChange(int32_t groupIndex, int32_t newQuantity)
{
    MainWindow &m = *main_;
    LabelPrinter &c = *m.lbpMain();
    c.SetScreenUpdate(false);
    try {
        const auto groups = c.LabelGroups();
        if (newQuantity > 0 && groupIndex >= 1 && groupIndex <= groups->Count()) {
            const auto group = groups->Item(groupIndex);
            bool changed = false;
            // A group linked to records takes its quantity from them.
            if (!(group->DataHolder() && group->DataHolder()->HasRecordset()) && group->Quantity() != newQuantity) {
                group->SetQuantity(newQuantity);
                changed = group->Quantity() == newQuantity;
            }
            // The page that holds the group's last label.
            if (groups->Count() == 1) {
                c.SetPage(c.PageCount());
            } else {
                int64_t labels = 0;
                for (int32_t i = 1; i <= groupIndex; ++i)
                    labels += groups->Item(i)->Quantity();
                const int64_t skipped = c.RenderingOrder() == kvRO_ColThenRow
                                            ? int64_t(c.StartRow() - 1) * c.LabelCols() + (c.StartCol() - 1)
                                            : int64_t(c.StartCol() - 1) * c.LabelRows() + (c.StartRow() - 1);
                const int64_t perSheet = std::max<int64_t>(1, int64_t(c.LabelCols()) * c.LabelRows());
                const int64_t page = (labels + skipped + perSheet - 1) / perSheet;
                if (c.PageCount() >= page)
                    c.SetPage(static_cast<int32_t>(page));
            }
            PrintSettings &ps = *c.PrintSettings();
            if (c.PageCount() < ps.PageFrom())
                ps.SetPageFrom(static_cast<int16_t>(c.PageCount()));
            if (c.PageCount() < ps.PageTo())
                ps.SetPageTo(static_cast<int16_t>(c.PageCount()));
            // One step of the job's history, and the job has changed.
            if (changed) {
                m.Session().SaveState(GetText(110898).trimmed());
                m.Session().SetIsDirty(true);
            }
        }
    } catch (const platform::ComError &) {
    }
    c.SetScreenUpdate(true);
    // The label range is the one of the page last drawn: read it once the
    // page the change moved to is drawn.
    m.StatusPanels().SetLabelNumber();
}

} // namespace Quillmark5
