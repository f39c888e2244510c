// The main window's layout around the label view: the docked tool panel on
// one of the four sides (one or two columns on the left and right, by the
// height left), its count box and grip strip, the automatic icon size of
// the main toolbar, the tool icons, and the tool palette's placement.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MainWindowToolbarParts.h"
#include "app/mainwindow/ToolPalette.h"

#include "app/shell/IconSizes.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/ToolbarIconSizes.h"
#include "app/widgets/LabelCountBox.h"
#include "engine/control/LabelPrinter.h"
#include "platform/ComError.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace Quillmark5 {

namespace {

// The grip strip of an upright panel, above the count box, in pixels.
constexpr int kGripStrip = 16;
// The grip strip of a panel across, left of the count box.
constexpr int kGripStripAcross = 8;

bool Docked(int32_t placement)
{
    return placement >= kToolBoxLeft && placement <= kToolBoxBottom;
}

bool Upright(int32_t placement)
{
    return placement == kToolBoxLeft || placement == kToolBoxRight;
}

} // namespace

void MainWindow::CreateToolBoxPanel()
{
    QWidget *centre = centralWidget();
    // The view and the panel are placed by FormResize, not by a layout.
    delete centre->layout();
    picToolbar_ = new QWidget(centre);
    picToolbar_->setObjectName(QStringLiteral("picToolbar"));
    picToolbar_->setMouseTracking(true);
    picToolbar_->hide();
    tlbToolbox_ = new ToolButtonStrip(ToolPalette::Entries(), picToolbar_);
    tlbToolbox_->setObjectName(QStringLiteral("tlbToolbox"));
    lbcCount_ = new LabelCountBox(picToolbar_);
    lbcCount_->setObjectName(QStringLiteral("lbcCount"));
    lbcCount_->SheetSize = [this] { return int32_t(lbpMain_->LabelCols()) * lbpMain_->LabelRows(); };
    toolbarHandlers_.push_back(tlbToolbox_->ButtonClick.Connect([this](const QString &key) {
        if (frmToolBox_)
            frmToolBox_->ButtonClick(key);
    }));
    toolbarHandlers_.push_back(lbcCount_->QuantityChange.Connect([this](int32_t group, int32_t quantity) {
        if (frmToolBox_)
            frmToolBox_->QuantityChange(group, quantity);
    }));
    toolbarHandlers_.push_back(lbcCount_->MouseMove.Connect([this] { picToolbar_->unsetCursor(); }));

    panelHook_ = new EventHook([this](QObject *watched, QEvent *event) { return ToolBoxPanelEvent(watched, event); },
                               this);
    panelHook_->Watch(centre);
    panelHook_->Watch(picToolbar_);
    panelHook_->Watch(tlbMain_);
    panelHook_->Watch(tlbToolbox_);
}

bool MainWindow::ToolBoxPanelEvent(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize) {
        if (watched == centralWidget() || watched == tlbMain_)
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
        QPainter painter(picToolbar_);
        const int h = picToolbar_->height();
        const FadeColors colors = frmToolBox_ ? frmToolBox_->Colors() : FadeColors::FromDesktop();
        const int strip = Upright(state_.ShowToolBox) ? 16 : state_.IconToolSize == 0 ? 4
                                                          : state_.IconToolSize == 1 ? 6
                                                                                     : 8;
        PaintDoubleFade(painter, picToolbar_->rect(), colors, strip, h - strip);
        return true;
    }
    if (type == QEvent::MouseMove) {
        const bool grip = OnPanelGrip(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (grip)
            picToolbar_->setCursor(CursorFromResource(QStringLiteral("CLICK")));
        else
            picToolbar_->unsetCursor();
    } else if (type == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && frmToolBox_ && OnPanelGrip(mouse->position().toPoint()))
            frmToolBox_->ShowSettingsMenu();
    }
    return false;
}

bool MainWindow::OnPanelGrip(const QPoint &point) const
{
    if (!Docked(state_.ShowToolBox) || !lbcCount_)
        return false;
    return Upright(state_.ShowToolBox) ? point.y() < lbcCount_->y() : point.x() < lbcCount_->x();
}

void MainWindow::FormResize()
{
    // The view is placed from the start; the icons only once the toolbars
    // are loaded.
    if (!picToolbar_)
        return;
    if (toolbarsLoaded_ && state_.IconMainSize == kIconSizeAuto && !isMinimized()) {
        const int32_t pixels = ToolbarIconPixels(tlbMain_, kIconSizeAuto);
        if (pixels != lastAutoIconPixels_) {
            lastAutoIconPixels_ = pixels;
            IconLoadMain();
        }
    }
    QWidget *centre = centralWidget();
    const int32_t W = centre->width();
    const int32_t H = centre->height();
    const QSize b = tlbToolbox_->ButtonSize();
    QWidget *view = lbpMain_->View();
    const int32_t placement = state_.ShowToolBox;
    if (Upright(placement)) {
        const int32_t wide = 2 * b.width() + 4;
        const int32_t need = 24 * b.height() + 64;
        const int32_t narrow = b.width();
        const int32_t h = std::max(0, H);
        const bool two = h < need;
        const int32_t panel = two ? wide : narrow;
        picToolbar_->setProperty("Tag", two ? QStringLiteral("1") : QStringLiteral("0"));
        if (placement == kToolBoxLeft) {
            picToolbar_->setGeometry(0, 0, panel, h);
            view->setGeometry(panel, 0, std::max(0, W - panel), h);
        } else {
            picToolbar_->setGeometry(std::max(0, W - panel), 0, panel, h);
            view->setGeometry(0, 0, std::max(0, W - panel), h);
        }
    } else if (placement == kToolBoxTop || placement == kToolBoxBottom) {
        const int32_t bh = b.height();
        const int32_t h = std::max(0, H - bh);
        if (placement == kToolBoxTop) {
            picToolbar_->setGeometry(0, 0, W, bh);
            view->setGeometry(0, bh, W, h);
        } else {
            picToolbar_->setGeometry(0, std::max(0, H - bh), W, bh);
            view->setGeometry(0, 0, W, h);
        }
    } else {
        view->setGeometry(0, 0, W, std::max(0, H));
    }
    ArrangeToolBoxPanel();
}

void MainWindow::ArrangeToolBoxPanel()
{
    if (!picToolbar_)
        return;
    const int32_t placement = state_.ShowToolBox;
    const QSize panel = picToolbar_->size();
    if (Upright(placement)) {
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

void MainWindow::ApplyToolBoxPlacement()
{
    const int32_t placement = state_.ShowToolBox;
    if (frmToolBox_) {
        if (placement == kToolBoxFloating) {
            picToolbar_->hide();
            frmToolBox_->show();
            frmToolBox_->raise();
        } else {
            frmToolBox_->hide();
            picToolbar_->setVisible(Docked(placement));
        }
    }
    FormResize();
}

void MainWindow::ToolbarResize()
{
    ArrangeToolBoxPanel();
    if (frmToolBox_)
        frmToolBox_->Activate(true);
}

void MainWindow::IconLoadTool()
{
    if (!frmToolBox_)
        return;
    const int32_t pixels = ToolbarIconPixels(nullptr, std::clamp(state_.IconToolSize, 0, 2));
    if (pixels == toolIconPixels_)
        return;
    toolIconPixels_ = pixels;
    frmToolBox_->hide();
    picToolbar_->hide();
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
    frmToolBox_->UpdateCustom(state_.IconToolSize);
    lbcCount_->SetToolSize(state_.IconToolSize);
    FormResize();
    SetShowToolBox(state_.ShowToolBox);
}

void MainWindow::UpdateToolBoxIcons()
{
    if (frmToolBox_)
        frmToolBox_->UpdateIconState();
}

void MainWindow::LoadToolbarsAndPalette()
{
    if (toolbarsLoaded_ || state_.CommandLinePrint)
        return;
    toolbarsLoaded_ = true;
    LoadIconSizes();
    IconLoadMain();
    frmToolBox_ = new ToolPalette(this);
    frmToolBox_->AttachDocked(tlbToolbox_, lbcCount_);
    UpdateToolBoxCount = [this](const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group) {
        if (frmToolBox_)
            frmToolBox_->UpdateCount(group);
    };
    IconLoadTool();
    LoadToolbarLanguage();
    lbcCount_->LimitEditStart();
    UpdatePageDisplay(lbpMain_->Page(), lbpMain_->PageCount());
    UpdateZoomPanel(lbpMain_->Zoom());
    UpdateLayoutInfo();
    UpdateViewPanel();
    ApplyLockState();
    UpdateToolBoxIcons();
    SetShowToolBox(state_.ShowToolBox);
}

} // namespace Quillmark5
