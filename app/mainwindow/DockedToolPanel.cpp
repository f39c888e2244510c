// The main window's layout around the label view: the docked tool panel on
// one of the four sides (one or two columns on the left and right, by the
// height left), its count box and grip strip, the tool icons, and the tool
// palette's placement.
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/EventHook.h"
#include "app/mainwindow/FadeColors.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/ToolButtonStrip.h"
#include "app/mainwindow/ToolPalette.h"
#include "app/mainwindow/WindowLayout.h"

#include "app/shell/IconSizes.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/ToolbarIconSizes.h"
#include "app/widgets/LabelCountBox.h"
#include "engine/control/LabelPrinter.h"
#include "platform/ComError.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace Quillmark5 {

namespace {

// The grip strip of an upright panel, above the count box, in pixels.
constexpr int kGripStrip = 16;
// The grip strip of a panel across, left of the count box.
constexpr int kGripStripAcross = 8;

} // namespace

DockedToolPanel::DockedToolPanel(MainWindow &window) : window_(window) {}

DockedToolPanel::~DockedToolPanel()
{
    // The hook calls into this object: it goes before the widgets it
    // watches send their last events.
    delete hook_;
}

void DockedToolPanel::Create()
{
    QWidget *centre = window_.centralWidget();
    // The view and the panel are placed by FormResize, not by a layout.
    delete centre->layout();
    picToolbar_ = new QWidget(centre);
    picToolbar_->setObjectName(QStringLiteral("picToolbar"));
    picToolbar_->setMouseTracking(true);
    picToolbar_->hide();
    tlbToolbox_ = new ToolButtonStrip(ToolPalette::Entries(), picToolbar_);
    tlbToolbox_->setObjectName(QStringLiteral("tlbToolbox"));
    CreateCountBox();
    handlers_.push_back(tlbToolbox_->ButtonClick.Connect([this](const QString &key) {
        if (frmToolBox_)
            frmToolBox_->ButtonClick(key);
    }));
    hook_ = new EventHook([this](QObject *watched, QEvent *event) { return PanelEvent(watched, event); }, &window_);
    hook_->Watch(centre);
    hook_->Watch(picToolbar_);
    hook_->Watch(window_.Toolbar().tlbMain());
    hook_->Watch(tlbToolbox_);
}

void DockedToolPanel::CreateCountBox()
{
    lbcCount_ = new LabelCountBox(picToolbar_);
    lbcCount_->setObjectName(QStringLiteral("lbcCount"));
    lbcCount_->SheetSize = [this] {
        const auto &c = *window_.lbpMain();
        return int32_t(c.LabelCols()) * c.LabelRows();
    };
    handlers_.push_back(lbcCount_->QuantityChange.Connect([this](int32_t group, int32_t quantity) {
        if (frmToolBox_)
            frmToolBox_->QuantityChange(group, quantity);
    }));
    handlers_.push_back(lbcCount_->MouseMove.Connect([this] { picToolbar_->unsetCursor(); }));
}

bool DockedToolPanel::PanelEvent(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize) {
        if (watched == window_.centralWidget() || watched == window_.Toolbar().tlbMain())
            FormResize();
        return false;
    }
    if (watched == tlbToolbox_) {
        if (type == QEvent::Enter || type == QEvent::MouseMove)
            picToolbar_->unsetCursor();
        return false;
    }
    if (watched != picToolbar_)
        return false;
    if (type == QEvent::Paint) {
        PaintPanel();
        return true;
    }
    PanelMouse(event);
    return false;
}

void DockedToolPanel::PaintPanel()
{
    QPainter painter(picToolbar_);
    const int h = picToolbar_->height();
    const FadeColors colors = frmToolBox_ ? frmToolBox_->Colors() : FadeColors::FromDesktop();
    const MainWindowState &state = window_.State();
    const int strip = WindowLayout::FadeStrip(state.ShowToolBox, state.IconToolSize);
    PaintDoubleFade(painter, picToolbar_->rect(), colors, strip, h - strip);
}

void DockedToolPanel::PanelMouse(QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const bool grip = OnPanelGrip(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (grip)
            picToolbar_->setCursor(CursorFromResource(QStringLiteral("CLICK")));
        else
            picToolbar_->unsetCursor();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && frmToolBox_ && OnPanelGrip(mouse->position().toPoint()))
            frmToolBox_->ShowSettingsMenu();
    }
}

bool DockedToolPanel::OnPanelGrip(const QPoint &point) const
{
    const int32_t placement = ShowToolBox();
    if (!WindowLayout::Docked(placement) || !lbcCount_)
        return false;
    return WindowLayout::Upright(placement) ? point.y() < lbcCount_->y() : point.x() < lbcCount_->x();
}

bool DockedToolPanel::HoldsFocus(const QWidget *focus) const
{
    auto within = [focus](const QWidget *owner) {
        return owner && focus && (focus == owner || owner->isAncestorOf(focus));
    };
    return frmToolBox_ && (focus == frmToolBox_ || within(frmToolBox_->Count()) || within(lbcCount_));
}

int32_t DockedToolPanel::ShowToolBox() const
{
    return window_.State().ShowToolBox;
}

void DockedToolPanel::SetShowToolBox(int32_t placement)
{
    window_.State().ShowToolBox = placement;
    ApplyToolBoxPlacement();
}

void DockedToolPanel::FormResize()
{
    // The view is placed from the start; the icons only once the toolbars
    // are loaded.
    if (!picToolbar_)
        return;
    window_.Toolbar().FitAutoIcons();
    const int32_t placement = ShowToolBox();
    const WindowLayout::Result place =
        WindowLayout::Place(placement, window_.centralWidget()->size(), tlbToolbox_->ButtonSize());
    if (WindowLayout::Upright(placement))
        picToolbar_->setProperty("Tag", place.twoColumns ? QStringLiteral("1") : QStringLiteral("0"));
    if (WindowLayout::Docked(placement))
        picToolbar_->setGeometry(place.panel);
    window_.lbpMain()->View()->setGeometry(place.view);
    ArrangeToolBoxPanel();
}

void DockedToolPanel::ArrangeToolBoxPanel()
{
    if (!picToolbar_)
        return;
    const QSize panel = picToolbar_->size();
    if (WindowLayout::Upright(ShowToolBox())) {
        const bool two = picToolbar_->property("Tag").toString() == QLatin1String("1");
        lbcCount_->SetOrientation(two ? LabelCountBox::kHorizontal : LabelCountBox::kVertical);
        lbcCount_->move(std::max(0, (panel.width() - lbcCount_->width()) / 2), kGripStrip);
        const int32_t top = lbcCount_->y() + lbcCount_->height() + 2;
        tlbToolbox_->Arrange(false, two ? 2 : 1);
        tlbToolbox_->setGeometry(0, top, panel.width(), std::max(0, panel.height() - top));
    } else {
        lbcCount_->SetOrientation(LabelCountBox::kHorizontal);
        lbcCount_->move(kGripStripAcross, std::max(0, (panel.height() - lbcCount_->height()) / 2));
        const int32_t left = lbcCount_->x() + lbcCount_->width() + 2;
        tlbToolbox_->Arrange(true, 1);
        tlbToolbox_->setGeometry(left, 0, std::max(0, panel.width() - left), panel.height());
    }
    lbcCount_->Relayout();
    picToolbar_->update();
}

void DockedToolPanel::ApplyToolBoxPlacement()
{
    const int32_t placement = ShowToolBox();
    if (frmToolBox_) {
        if (placement == kToolBoxFloating) {
            picToolbar_->hide();
            frmToolBox_->show();
            frmToolBox_->raise();
        } else {
            frmToolBox_->hide();
            picToolbar_->setVisible(WindowLayout::Docked(placement));
        }
    }
    FormResize();
}

void DockedToolPanel::ToolbarResize()
{
    ArrangeToolBoxPanel();
    if (frmToolBox_)
        frmToolBox_->Activate(true);
}

void DockedToolPanel::IconLoadTool()
{
    if (!frmToolBox_)
        return;
    const int32_t size = window_.State().IconToolSize;
    const int32_t pixels = ToolbarIconPixels(nullptr, std::clamp(size, 0, 2));
    if (pixels == toolIconPixels_)
        return;
    toolIconPixels_ = pixels;
    frmToolBox_->hide();
    picToolbar_->hide();
    LoadToolIcons(pixels);
    frmToolBox_->UpdateCustom(size);
    lbcCount_->SetToolSize(size);
    FormResize();
    SetShowToolBox(ShowToolBox());
}

void DockedToolPanel::LoadToolIcons(int32_t pixels)
{
    for (ToolButtonStrip *strip : {frmToolBox_->Strip(), tlbToolbox_}) {
        for (const QString &key : strip->Keys()) {
            QIcon icon;
            try {
                icon = IconFromResource(QStringLiteral("TBX") + key + QString::number(pixels));
            } catch (const platform::ComError &) {
            }
            strip->Button(key)->setIcon(icon);
        }
        strip->SetIconPixels(pixels);
    }
}

void DockedToolPanel::UpdateToolBoxIcons()
{
    if (frmToolBox_)
        frmToolBox_->UpdateIconState();
}

void DockedToolPanel::LoadLanguage()
{
    if (frmToolBox_)
        frmToolBox_->LoadLanguage();
    if (lbcCount_)
        lbcCount_->LoadLanguage();
}

void DockedToolPanel::LoadPalette()
{
    if (frmToolBox_)
        return;
    frmToolBox_ = new ToolPalette(&window_);
    frmToolBox_->AttachDocked(tlbToolbox_, lbcCount_);
    UpdateToolBoxCount = [this](const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group) {
        if (frmToolBox_)
            frmToolBox_->UpdateCount(group);
    };
    IconLoadTool();
}

} // namespace Quillmark5
