#include "app/dialogs/layout/LayoutDialog.h"
#include "app/help/HelpLinks.h"

#include "app/dialogs/layout/CatalogueSearch.h"
#include "app/dialogs/layout/CatalogueTab.h"
#include "app/dialogs/layout/LayoutPageRules.h"
#include "app/dialogs/layout/LayoutPreview.h"
#include "app/dialogs/layout/LayoutTransaction.h"
#include "app/host/JobHost.h"
#include "app/shell/AppPaths.h"
#include "app/shell/DialogPlacement.h"
#include "app/shell/EZTwain.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/InchPicker.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/PictureFile.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TabMnemonics.h"
#include "app/shell/TextBoxSelection.h"
#include "app/shell/TextTable.h"
#include "app/widgets/KeyboardReach.h"
#include "app/widgets/SelectionCombo.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/cLimitEdit.h"
#include "engine/model/ImagePlus.h"
#include "platform/ComError.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// Where the dialog was and which tab it showed, for the run.
DialogPlacement &Placement()
{
    static DialogPlacement placement;
    return placement;
}

// Set by SetRememberedTab: a kept dialog turns to the remembered tab at its
// next opening too.
bool &RememberedTabRequested()
{
    static bool requested = false;
    return requested;
}

} // namespace

void LayoutDialog::SetRememberedTab(int16_t tab)
{
    Placement().LastTab = tab;
    RememberedTabRequested() = true;
}

namespace {

QString Colon(int32_t id)
{
    return GetText(id) + QStringLiteral(":");
}

// A label with its access key: where the text table puts it, else on the
// first letter.
QString AccessColon(int32_t id)
{
    const QString text = GetText(id);
    return (text.contains(QLatin1Char('&')) ? text : QStringLiteral("&") + text) + QStringLiteral(":");
}

QLineEdit *MeasureBox(const QString &name, int32_t toolTip = 0)
{
    auto *box = new QLineEdit;
    box->setObjectName(name);
    box->setMaxLength(10);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000.0000")) + 16);
    AttachInchPicker(box);
    if (toolTip)
        box->setToolTip(GetText(toolTip));
    return box;
}

void FillList(QComboBox *combo, const std::vector<ListItem> &items)
{
    for (const ListItem &item : items)
        combo->addItem(GetText(item.textId), item.value);
}

// Sets a combo's index without its handlers running.
void SetIndex(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
}

constexpr int kThumbWidth = 212;
constexpr int kThumbHeight = 208;

} // namespace

LayoutDialog::LayoutDialog(QWidget *parent)
    : EditorFrame(parent)
{
    setObjectName(QStringLiteral("frmLayout"));
    setSizeGripEnabled(false);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tbsMain"));
    tabs_->addTab(BuildCatalogueTab(), GetText(110817));
    tabs_->addTab(BuildPageTab(), GetText(110655).remove(QLatin1Char('.')));
    tabs_->addTab(BuildScreenImageTab(), GetText(110760));
    // The identity and options tab has a caption of its own: the editors'
    // "Position" tab names what they hold, which this tab does not.
    tabs_->addTab(BuildIdentityTab(), GetText(120404));

    preview_ = CreateLabelPrinter();
    preview_->View()->setObjectName(QStringLiteral("lbpLayout"));
    preview_->View()->setToolTip(GetText(110718));
    preview_->View()->setMinimumSize(184, 278);
    // The preview answers the mouse alone; Tab passes it by.
    preview_->View()->setFocusPolicy(Qt::NoFocus);
    notice_ = new QLabel(GetText(110717));
    notice_->setObjectName(QStringLiteral("lblErr"));
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setWordWrap(true);
    notice_->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    previewStack_ = new QStackedWidget;
    previewStack_->addWidget(preview_->View());
    previewStack_->addWidget(notice_);
    previewStack_->setFixedWidth(200);
    // Hidden on the last tab, the preview keeps its room: the frame stays
    // the same size on every tab.
    QSizePolicy keepRoom = previewStack_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    previewStack_->setSizePolicy(keepRoom);

    auto *top = new QHBoxLayout;
    top->addWidget(tabs_, 1);
    top->addWidget(previewStack_);

    // No default button: Enter belongs to the catalogue's search.
    FrameOptions frame;
    frame.okIsDefault = false;
    SetUpFrame(top, frame);
    // A fixed frame: as large as its pages need, and no larger.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        SelectTabPane();
        // The catalogue turned to (its access key, a click) is there to
        // search: the focus goes to the search box, not to whatever control
        // follows the page left in the focus chain.
        if (tab == 0 && isActiveWindow())
            catalogue_->FocusSearchBox();
    });
    // Its access key on the catalogue already shown, the Search button
    // pressed a moment ago: back to the search box as well.
    tabs_->tabBar()->installEventFilter(this);
    ConnectPageTab();
    ConnectScreenImageTab();
    ConnectPreview();
    // Once every control has its text: the tabs take keys nothing else uses.
    AddTabMnemonics(tabs_);
}

LayoutDialog::~LayoutDialog()
{
    Unload();
}

QWidget *LayoutDialog::BuildCatalogueTab()
{
    catalogue_ = new CatalogueTab;
    catalogue_->IsLayout = [this](const QString &path) { return IsLayoutFile(*preview_, path); };
    catalogue_->LayoutChosen = [this](const QString &path) { LoadLayoutFile(path); };
    catalogue_->LayoutActivated = [this] { PressButton(2); };
    catalogue_->SearchRunningChanged = [this](bool running) { CatalogueSearchRunning(running); };
    return catalogue_;
}

QWidget *LayoutDialog::BuildPageTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("picTab2"));

    auto *paper = new QGroupBox(GetText(110665));
    paperSize_ = new QComboBox;
    paperSize_->setObjectName(QStringLiteral("cboPaperSize"));
    FillList(paperSize_, PaperSizeItems());
    size_[0] = MeasureBox(QStringLiteral("txtSize0"), 110750);
    size_[1] = MeasureBox(QStringLiteral("txtSize1"), 110751);
    orientation_ = new QComboBox;
    orientation_->setObjectName(QStringLiteral("cboOrientation"));
    orientation_->addItem(GetText(102057));
    orientation_->addItem(GetText(102056));
    paperType_ = new QComboBox;
    paperType_->setObjectName(QStringLiteral("cboPaper"));
    paperType_->addItem(GetText(110269));
    paperType_->addItem(GetText(110712));
    auto *paperGrid = new QGridLayout(paper);
    paperGrid->addWidget(new QLabel(Colon(110664)), 0, 0, 1, 2);
    paperGrid->addWidget(paperSize_, 1, 0, 1, 2);
    paperGrid->addWidget(new QLabel(GetText(109014)), 2, 0);
    paperGrid->addWidget(new QLabel(GetText(109015)), 2, 1);
    paperGrid->addWidget(size_[0], 3, 0);
    paperGrid->addWidget(size_[1], 3, 1);
    auto *orientationLabel = new QLabel(AccessColon(110843));
    orientationLabel->setBuddy(orientation_);
    paperGrid->addWidget(orientationLabel, 4, 0);
    paperGrid->addWidget(orientation_, 4, 1);
    paperGrid->addWidget(new QLabel(GetText(111063)), 5, 0);
    paperGrid->addWidget(paperType_, 5, 1);

    auto *grid = new QGroupBox(GetText(110709));
    for (int i = 0; i < 2; ++i) {
        colRow_[i] = new QLineEdit;
        colRow_[i]->setObjectName(QStringLiteral("txtColRow%1").arg(i));
        colRow_[i]->setMaxLength(2);
    }
    shape_ = new QComboBox;
    shape_->setObjectName(QStringLiteral("cboShape"));
    for (int32_t id : {110714, 110715, 110716})
        shape_->addItem(GetText(id));
    roundRect_ = new QSlider(Qt::Horizontal);
    roundRect_->setObjectName(QStringLiteral("sldRoundRect"));
    roundRect_->setRange(0, 50);
    // The corner-ratio label of the editors' shape pages: the colour
    // control's gradient tooltip is no caption for a slider of corners.
    roundRectLabel_ = new QLabel(AccessColon(110575));
    roundRectLabel_->setBuddy(roundRect_);
    auto *gridForm = new QGridLayout(grid);
    gridForm->addWidget(new QLabel(GetText(110710)), 0, 0);
    gridForm->addWidget(colRow_[0], 0, 1);
    gridForm->addWidget(new QLabel(GetText(110711)), 1, 0);
    gridForm->addWidget(colRow_[1], 1, 1);
    gridForm->addWidget(new QLabel(Colon(110500)), 2, 0);
    gridForm->addWidget(shape_, 2, 1);
    gridForm->addWidget(roundRectLabel_, 3, 0);
    gridForm->addWidget(roundRect_, 3, 1);

    auto *margins = new QGroupBox(GetText(110721));
    auto *marginForm = new QFormLayout(margins);
    marginForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // text-ids: 110722-110734
    for (int i = 0; i < 6; ++i) {
        margins_[i] = MeasureBox(QStringLiteral("txtMargine%1").arg(i), 110729 + i);
        const int32_t label = i < 4 ? 110722 + i : 110726 + (i - 4);
        marginForm->addRow(GetText(label), margins_[i]);
    }
    tolerance_ = MeasureBox(QStringLiteral("txtTollerance"), 110735);
    marginForm->addRow(GetText(110728), tolerance_);

    labelSize_ = new QLabel;
    labelSize_->setObjectName(QStringLiteral("lblSize"));
    labelSize_->setAlignment(Qt::AlignCenter);
    labelSize_->setStyleSheet(QStringLiteral("font-weight: bold; color: palette(highlight);"));

    auto *left = new QVBoxLayout;
    left->addWidget(paper);
    left->addWidget(grid);
    left->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(margins);
    right->addStretch(1);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(columns, 1);
    layout->addWidget(labelSize_);

    for (QLineEdit *box : {size_[0], size_[1], colRow_[0], colRow_[1], margins_[0], margins_[1], margins_[2],
                           margins_[3], margins_[4], margins_[5], tolerance_})
        box->installEventFilter(this);
    return page;
}

QWidget *LayoutDialog::BuildScreenImageTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("picTab3"));

    picToolbar_ = new QToolBar;
    ReachToolbarByTab(picToolbar_);
    picToolbar_->setObjectName(QStringLiteral("tlbPic"));
    picToolbar_->setIconSize(QSize(32, 32));
    picToolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const struct {
        const char *key;
        int32_t caption;
        int32_t toolTip;
    } buttons[] = {{"LOADIMAGE", 111060, 110660}, {"TWAIN", 111061, 110661}, {"ERASE", 111062, 110662}};
    for (const auto &b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        if (key == QLatin1String("ERASE"))
            picToolbar_->addSeparator();
        QAction *action = picToolbar_->addAction(GetText(b.caption));
        action->setObjectName(key);
        action->setToolTip(GetText(b.toolTip));
        try {
            action->setIcon(IconFromResource(key));
        } catch (const platform::ComError &) {
        }
        connect(action, &QAction::triggered, this, [this, key] { PictureToolbar(key); });
        if (key == QLatin1String("TWAIN"))
            twain_ = action;
    }
    twain_->setEnabled(cEZTwain::Available());

    picZoom_ = new QComboBox;
    picZoom_->setObjectName(QStringLiteral("cboPicZoom"));
    picZoom_->setToolTip(GetText(110506));
    FillList(picZoom_, SizingItems());
    picAlign_ = new QComboBox;
    picAlign_->setObjectName(QStringLiteral("cboPicAlign"));
    picAlign_->setToolTip(GetText(110929));
    FillList(picAlign_, AlignmentItems());
    picAlignLabel_ = new QLabel(GetText(110919));
    alpha_ = new QSlider(Qt::Horizontal);
    alpha_->setObjectName(QStringLiteral("sldAlpha"));
    alpha_->setRange(0, 255);
    interpolation_ = new QComboBox;
    interpolation_->setObjectName(QStringLiteral("cboInterpol"));
    interpolation_->setToolTip(GetText(110515));
    for (int32_t id : InterpolationTextIds())
        interpolation_->addItem(GetText(id));

    auto *settings = new QVBoxLayout;
    settings->addWidget(new QLabel(GetText(110503)));
    settings->addWidget(picZoom_);
    settings->addWidget(picAlignLabel_);
    settings->addWidget(picAlign_);
    settings->addWidget(new QLabel(GetText(110737)));
    settings->addWidget(alpha_);
    settings->addWidget(new QLabel(GetText(110507)));
    settings->addWidget(interpolation_);
    settings->addStretch(1);

    picFrame_ = new QFrame;
    picFrame_->setObjectName(QStringLiteral("shpImg"));
    picFrame_->setFrameShape(QFrame::Box);
    picFrame_->setFixedSize(kThumbWidth + 2, kThumbHeight + 2);
    picThumb_ = new QLabel(picFrame_);
    picThumb_->setObjectName(QStringLiteral("imgPic"));
    picThumb_->setGeometry(1, 1, kThumbWidth, kThumbHeight);

    auto *middle = new QHBoxLayout;
    middle->addLayout(settings, 1);
    middle->addWidget(picFrame_, 0, Qt::AlignTop);

    auto *note = new QLabel(GetText(110736));
    note->setObjectName(QStringLiteral("lbl14"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: palette(dark);"));

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(picToolbar_);
    layout->addLayout(middle, 1);
    layout->addWidget(note);
    return page;
}

QWidget *LayoutDialog::BuildIdentityTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("picTab4"));

    identity_ = new QGroupBox(GetText(110738));
    auto *identity = identity_;
    auto *identityForm = new QFormLayout(identity);
    brand_ = new QLineEdit;
    brand_->setObjectName(QStringLiteral("txtBrand"));
    model_ = new QLineEdit;
    model_->setObjectName(QStringLiteral("txtModel"));
    description_ = new QLineEdit;
    description_->setObjectName(QStringLiteral("txtDescription"));
    identityForm->addRow(GetText(110868), brand_);
    identityForm->addRow(GetText(110869), model_);
    identityForm->addRow(GetText(110870), description_);
    for (QLineEdit *box : {brand_, model_, description_}) {
        box->setMaxLength(255);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { EnableApply(); });
    }

    auto *order = new QGroupBox(GetText(110909));
    rendering_ = new SelectionCombo;
    rendering_->setObjectName(QStringLiteral("imcRendering"));
    rendering_->setIconSize(QSize(24, 24));
    const struct {
        int32_t text;
        const char *picture;
    } orders[] = {{110911, "RENDER_COLROW"}, {110910, "RENDER_ROWCOL"}};
    for (const auto &o : orders) {
        QIcon icon;
        try {
            icon = QIcon(QPixmap::fromImage(
                ResourceImage(QString::fromLatin1(o.picture), QStringLiteral("GIF"), QSize(24, 24))));
        } catch (const platform::ComError &) {
        }
        rendering_->addItem(icon, GetText(o.text));
    }
    connect(rendering_, &QComboBox::currentIndexChanged, this, [this] {
        if (settingsReady_)
            EnableApply();
    });
    auto *orderLayout = new QVBoxLayout(order);
    orderLayout->addWidget(rendering_);

    auto *resize = new QGroupBox(GetText(110742));
    auto *resizeLayout = new QVBoxLayout(resize);
    // text-ids: 110743-110744
    for (int i = 0; i < 2; ++i) {
        resize_[i] = new QRadioButton(GetText(110743 + i));
        resize_[i]->setObjectName(QStringLiteral("optResize%1").arg(i));
        resizeLayout->addWidget(resize_[i]);
        connect(resize_[i], &QRadioButton::clicked, this, [this, i] {
            EnableApply();
            resizeFonts_->setEnabled(i == 1);
            resizePageBoxes_->setEnabled(i == 1);
        });
    }
    resize_[0]->setChecked(true);
    resizeFonts_ = new QCheckBox(GetText(110745));
    resizeFonts_->setObjectName(QStringLiteral("chkResizeFont"));
    resizePageBoxes_ = new QCheckBox(GetText(110746));
    resizePageBoxes_->setObjectName(QStringLiteral("chkResizePBX"));
    for (QCheckBox *box : {resizeFonts_, resizePageBoxes_}) {
        box->setEnabled(false);
        box->setContentsMargins(20, 0, 0, 0);
        resizeLayout->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this] { EnableApply(); });
    }

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(identity);
    layout->addWidget(order);
    layout->addWidget(resize);
    layout->addStretch(1);
    return page;
}

void LayoutDialog::ConnectPageTab()
{
    connect(paperSize_, &QComboBox::currentIndexChanged, this, [this] { PaperSizeChosen(); });
    connect(orientation_, &QComboBox::currentIndexChanged, this, [this] { OrientationChosen(); });
    connect(paperType_, &QComboBox::currentIndexChanged, this, [this] {
        EnableApply();
        UpdatePreview();
    });
    connect(shape_, &QComboBox::currentIndexChanged, this, [this] {
        EnableApply();
        UpdatePreview();
        roundRect_->setEnabled(shape_->currentIndex() == 1);
        roundRectLabel_->setEnabled(roundRect_->isEnabled());
    });
    connect(roundRect_, &QSlider::valueChanged, this, [this] {
        EnableApply();
        UpdatePreview();
    });
    for (QLineEdit *box : size_)
        connect(box, &QLineEdit::textChanged, this, [this] {
            ShowLabelSize();
            EnableApply();
            UpdatePreview();
        });
    for (QLineEdit *box : {colRow_[0], colRow_[1], margins_[0], margins_[1], margins_[2], margins_[3], margins_[4],
                           margins_[5]})
        connect(box, &QLineEdit::textChanged, this, [this] {
            ShowLabelSize();
            EnableApply();
            UpdatePreview();
            SetPageChanged();
        });
    connect(tolerance_, &QLineEdit::textChanged, this, [this] {
        EnableApply();
        UpdatePreview();
    });
}

void LayoutDialog::ConnectScreenImageTab()
{
    connect(picZoom_, &QComboBox::currentIndexChanged, this, [this] {
        if (!settingsReady_ || !transaction_ || !transaction_->WorkingScreenImage())
            return;
        ScreenImageSettingChanged();
        picAlign_->setEnabled(picZoom_->currentIndex() < 2);
        picAlignLabel_->setEnabled(picAlign_->isEnabled());
    });
    connect(picAlign_, &QComboBox::currentIndexChanged, this, [this] {
        if (!settingsReady_ || !transaction_ || !transaction_->WorkingScreenImage())
            return;
        ScreenImageSettingChanged();
    });
    connect(alpha_, &QSlider::valueChanged, this, [this] {
        if (!settingsReady_ || !transaction_ || !transaction_->WorkingScreenImage())
            return;
        transaction_->WorkingScreenImage()->SetAlpha(OpacityOf(alpha_->value()));
        RefreshScreenImageThumbnail();
        EnableApply();
        UpdatePreview();
    });
    connect(interpolation_, &QComboBox::currentIndexChanged, this, [this] {
        if (!settingsReady_ || !transaction_ || !transaction_->WorkingScreenImage())
            return;
        transaction_->WorkingScreenImage()->SetInterpolationMode(interpolation_->currentIndex() + 1);
        RefreshScreenImageThumbnail();
        EnableApply();
        UpdatePreview();
    });
}

void LayoutDialog::ConnectPreview()
{
    LabelPrinter &p = *preview_;
    previewHandlers_.push_back(
        p.MouseMovePage.Connect([this](int16_t &, int16_t &, float &x, float &y, float &, float &) {
            try {
                const int16_t row = preview_->HitTestRow(x, y);
                if (row > 0)
                    preview_->SetStartRow(row);
            } catch (const std::exception &) {
            }
        }));
    previewHandlers_.push_back(p.MouseMoveLabel.Connect(
        [this](int16_t &, int16_t &, float &, float &, float &, float &, LabelGroupRef, int32_t &, int32_t &row) {
            try {
                preview_->SetStartRow(static_cast<int16_t>(row));
            } catch (const std::exception &) {
            }
        }));
    previewHandlers_.push_back(p.MouseLeave.Connect([this] {
        try {
            preview_->SetStartRow(1);
        } catch (const std::exception &) {
        }
    }));
    previewHandlers_.push_back(p.MouseDownPage.Connect(
        [this](int16_t &, int16_t &, float &, float &, float &, float &) { pressArmed_ = true; }));
    previewHandlers_.push_back(p.MouseUpPage.Connect(
        [this](int16_t &button, int16_t &, float &, float &, float &, float &) { RowCutRelease(button); }));
}

void LayoutDialog::RowCutRelease(int16_t button)
{
    if (!pressArmed_)
        return;
    const std::shared_ptr<LabelPrinter> main = control_.lock();
    LabelPrinter &p = *preview_;
    try {
        p.SetScreenUpdate(false);
        if (button == 1) {
            if (const std::optional<RowCut> cut = CutRows(p)) {
                p.SetStartRow(1);
                previewSuspended_ = true;
                margins_[kMarginBottom]->setText(FormatMeasure(cut->marginBottom));
                colRow_[1]->setText(QString::number(cut->rows));
                previewSuspended_ = false;
                UpdatePreview();
            }
        } else if (button == 2 && main) {
            p.SetMarginBottom(main->MarginBottom());
            p.SetLabelRows(main->LabelRows());
            previewSuspended_ = true;
            margins_[kMarginBottom]->setText(FormatMeasure(main->MarginBottom()));
            colRow_[1]->setText(QString::number(main->LabelRows()));
            previewSuspended_ = false;
        }
    } catch (const std::exception &) {
    }
    previewSuspended_ = false;
    try {
        p.SetScreenUpdate(true);
    } catch (const std::exception &) {
    }
    pressArmed_ = false;
}

void LayoutDialog::Prepare(LabelPrinter &control, bool reused)
{
    if (!reused || !loaded_ || control_.lock().get() != &control) {
        RememberedTabRequested() = false;
        Load(control);
        return;
    }
    if (std::exchange(RememberedTabRequested(), false))
        tabs_->setCurrentIndex(Placement().LastTab);
    transaction_->InitSettings();
    SetUserSizeEditable(control.PaperSize());
    // An edit of the sheet in an earlier opening still counts: OK asks for
    // the label size again (loading a catalogue layout clears it).
    LoadSettings(control);
    RefreshScreenImageThumbnail();
    ShowLabelSize();
    UpdatePreview();
    transaction_->SetApplyEnabled(false);
}

void LayoutDialog::Load(LabelPrinter &control)
{
    Unload();
    control_ = control.weak_from_this();
    settingsReady_ = false;
    transaction_ = std::make_unique<LayoutTransaction>(control);
    transaction_->Owner = this;
    transaction_->ApplyEnabledChanged = [this](bool enabled) { SetChanged(enabled); };
    if (MainJobHost()) {
        QPointer<QWidget> window(MainWindowWidget());
        transaction_->UpdateLayoutInfo = [window] {
            if (IJobHost *host = JobHostOf(window))
                host->UpdateLayoutInfo();
        };
        transaction_->SetLabelNumber = [window] {
            if (IJobHost *host = JobHostOf(window))
                host->SetLabelNumber();
        };
    }

    setWindowTitle(GetText(110118) + QStringLiteral(" - ") + GetText(110309) + QStringLiteral(": ") +
                   GetText(control.RulersMode() == kvRM_Centimeters ? 110310 : 110311));

    transaction_->InitSettings();
    SetUserSizeEditable(control.PaperSize());
    transaction_->ReadSavedResizeOptions();
    catalogue_->SetRoot(LayoutsFolder());
    catalogue_->SetManualMode(ReadSetting(QStringLiteral("LayoutSearchMode"), false).toBool());
    LoadSettings(control);
    settingsReady_ = true;
    RefreshScreenImageThumbnail();

    LayoutForm form = Form();
    form.resize = transaction_->SavedResizeOptions();
    FillControls(form);

    const std::shared_ptr<Helper> helper = control.Helper();
    for (QLineEdit *box : {size_[0], size_[1], margins_[0], margins_[1], margins_[2], margins_[3], margins_[4],
                           margins_[5], tolerance_})
        helper->LimitToNumbersOn(box, kvNT_Decimal);
    for (QLineEdit *box : colRow_)
        helper->LimitToNumbersOn(box, kvNT_Integer);

    const DialogPlacement &placement = Placement();
    tabs_->setCurrentIndex(placement.LastTab);
    SetUpLayoutPreview(*preview_, control);
    loaded_ = true;
    SelectTabPane();
    adjustSize();
    PlaceForm(this, placement);
    ShowLabelSize();
    UpdatePreview();
    transaction_->PageChanged = false;
    transaction_->SetApplyEnabled(false);
}

void LayoutDialog::Unload()
{
    if (!loaded_)
        return;
    loaded_ = false;
    settingsReady_ = false;
    if (const std::shared_ptr<LabelPrinter> control = control_.lock()) {
        const std::shared_ptr<Helper> helper = control->Helper();
        for (QLineEdit *box : {size_[0], size_[1], colRow_[0], colRow_[1], margins_[0], margins_[1], margins_[2],
                               margins_[3], margins_[4], margins_[5], tolerance_})
            helper->LimitToNumbersOff(box);
    }
    picThumb_->clear();
}

void LayoutDialog::LoadSettings(const LabelPrinter &source)
{
    settingsReady_ = false;
    const LayoutForm form = transaction_->LoadSettings(source, Form());
    // The remembered user size is kept in portrait order.
    const bool turned = source.PaperOrientation() == kvPOLandscape;
    userPaperWidth_ = turned ? source.PaperHeight() : source.PaperWidth();
    userPaperHeight_ = turned ? source.PaperWidth() : source.PaperHeight();
    lastOrientation_ = form.orientation;
    FillControls(form);
    settingsReady_ = true;
}

void LayoutDialog::FillControls(const LayoutForm &form)
{
    const bool ready = settingsReady_;
    settingsReady_ = false;
    for (int i = 0; i < 6; ++i)
        margins_[i]->setText(form.margins[i]);
    tolerance_->setText(form.tolerance);
    size_[0]->setText(form.paperWidth);
    size_[1]->setText(form.paperHeight);
    colRow_[0]->setText(form.columns);
    colRow_[1]->setText(form.rows);
    SetIndex(orientation_, form.orientation);
    lastOrientation_ = form.orientation;
    SetIndex(paperType_, form.paperType);
    SetIndex(picZoom_, form.sizing);
    SetIndex(picAlign_, form.alignment);
    picAlign_->setEnabled(form.sizing < 2);
    picAlignLabel_->setEnabled(form.sizing < 2);
    alpha_->setValue(form.transparency);
    SetIndex(interpolation_, form.interpolation);
    brand_->setText(form.brand);
    model_->setText(form.model);
    description_->setText(form.description);
    roundRect_->setValue(form.roundRect);
    SetIndex(rendering_, form.rendering);
    const int paperIndex = paperSize_->findData(form.paperCode);
    if (paperIndex >= 0)
        SetIndex(paperSize_, paperIndex);
    else if (paperSize_->currentIndex() < 0)
        SetIndex(paperSize_, paperSize_->count() - 1);
    SetIndex(shape_, form.shape);
    roundRect_->setEnabled(form.shape == 1);
    roundRectLabel_->setEnabled(form.shape == 1);
    resize_[form.resize.elements ? 1 : 0]->setChecked(true);
    resizeFonts_->setChecked(form.resize.fonts);
    resizePageBoxes_->setChecked(form.resize.pageBoxes);
    resizeFonts_->setEnabled(form.resize.elements);
    resizePageBoxes_->setEnabled(form.resize.elements);
    settingsReady_ = ready;
}

LayoutForm LayoutDialog::Form() const
{
    LayoutForm f;
    f.paperCode = paperSize_->currentIndex() < 0 ? -1 : paperSize_->currentData().toInt();
    f.paperWidth = size_[0]->text();
    f.paperHeight = size_[1]->text();
    f.orientation = orientation_->currentIndex();
    f.paperType = paperType_->currentIndex();
    f.columns = colRow_[0]->text();
    f.rows = colRow_[1]->text();
    for (int i = 0; i < 6; ++i)
        f.margins[i] = margins_[i]->text();
    f.tolerance = tolerance_->text();
    f.shape = shape_->currentIndex();
    f.roundRect = roundRect_->value();
    f.rendering = rendering_->currentIndex();
    f.brand = brand_->text();
    f.model = model_->text();
    f.description = description_->text();
    f.sizing = picZoom_->currentIndex();
    f.alignment = picAlign_->currentIndex();
    f.transparency = alpha_->value();
    f.interpolation = interpolation_->currentIndex();
    f.resize.elements = resize_[1]->isChecked();
    f.resize.fonts = resizeFonts_->isChecked();
    f.resize.pageBoxes = resizePageBoxes_->isChecked();
    return f;
}

void LayoutDialog::EnableApply()
{
    if (transaction_)
        transaction_->SetApplyEnabled(true);
    else
        SetChanged(true);
}

void LayoutDialog::SetPageChanged()
{
    // Filling the controls is no edit of the sheet.
    if (settingsReady_ && transaction_)
        transaction_->PageChanged = true;
}

void LayoutDialog::SetUserSizeEditable(int32_t code)
{
    const bool user = code == kUserPaperCode;
    for (QLineEdit *box : size_) {
        box->setReadOnly(!user);
        box->setFocusPolicy(user ? Qt::StrongFocus : Qt::NoFocus);
        box->setCursor(user ? Qt::IBeamCursor : Qt::ArrowCursor);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, QApplication::palette().color(user ? QPalette::Base : QPalette::Button));
        box->setPalette(palette);
    }
}

void LayoutDialog::PaperSizeChosen()
{
    if (!settingsReady_)
        return;
    const int32_t code = paperSize_->currentData().toInt();
    float width = code == kUserPaperCode ? userPaperWidth_ : PaperWidthMm(code);
    float height = code == kUserPaperCode ? userPaperHeight_ : PaperHeightMm(code);
    if (orientation_->currentIndex() != 0)
        std::swap(width, height);
    size_[0]->setText(FormatMeasure(width));
    size_[1]->setText(FormatMeasure(height));
    SetUserSizeEditable(code);
    EnableApply();
    UpdatePreview();
    SetPageChanged();
}

void LayoutDialog::OrientationChosen()
{
    if (!settingsReady_)
        return;
    const int index = orientation_->currentIndex();
    if (index == lastOrientation_)
        return;
    lastOrientation_ = index;
    const std::pair<QLineEdit *, QLineEdit *> pairs[] = {
        {colRow_[0], colRow_[1]},
        {size_[0], size_[1]},
        {margins_[kMarginLeft], margins_[kMarginTop]},
        {margins_[kMarginRight], margins_[kMarginBottom]},
        {margins_[kGapX], margins_[kGapY]},
    };
    // One preview update for the whole turn.
    previewSuspended_ = true;
    for (const auto &[a, b] : pairs) {
        const QString first = a->text();
        a->setText(b->text());
        b->setText(first);
    }
    previewSuspended_ = false;
    EnableApply();
    UpdatePreview();
    SetPageChanged();
}

bool LayoutDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tabs_->tabBar() && event->type() == QEvent::Shortcut)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (tabs_->currentIndex() == 0)
                    catalogue_->FocusSearchBox();
            },
            Qt::QueuedConnection);
    if (event->type() == QEvent::FocusOut)
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && box->parentWidget() != identity_)
            BoxLeft(box);
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QMetaObject::invokeMethod(box, [box] { SelectAllText(box); }, Qt::QueuedConnection);
    return EditorFrame::eventFilter(watched, event);
}

void LayoutDialog::BoxLeft(QLineEdit *box)
{
    const QString text = box->text();
    QString left;
    if (box == colRow_[0] || box == colRow_[1]) {
        left = LeftCountText(text);
    } else if (box == tolerance_) {
        left = LeftToleranceText(text);
    } else if (box == size_[0] || box == size_[1]) {
        // The side of the remembered user size (portrait order) that this
        // box shows in the orientation in force.
        const bool turned = orientation_->currentIndex() != 0;
        float &remembered = ((box == size_[0]) != turned) ? userPaperWidth_ : userPaperHeight_;
        const float value = text.isEmpty() ? remembered : ParseMeasure(text);
        left = FormatMeasure(value);
        if (paperSize_->currentData().toInt() == kUserPaperCode)
            remembered = value;
    } else {
        left = LeftMeasureText(text);
    }
    if (left != text)
        box->setText(left);
}

void LayoutDialog::ShowLabelSize()
{
    const std::shared_ptr<LabelPrinter> control = control_.lock();
    if (!settingsReady_ || !control)
        return;
    float width = 0;
    float height = 0;
    ComputeLabelSize(*control, Form(), width, height);
    labelSize_->setText(LabelSizeText(width, height));
}

void LayoutDialog::UpdatePreview()
{
    if (!settingsReady_ || previewSuspended_ || !transaction_)
        return;
    const auto &image = transaction_->WorkingScreenImage();
    previewOk_ = UpdateLayoutPreview(*preview_, Form(), transaction_->ScreenImageBytes(),
                                     image ? image->InterpolationMode() : kvIM_HighQuality);
    SelectTabPane();
}

void LayoutDialog::SelectTabPane()
{
    const bool last = tabs_->currentIndex() == tabs_->count() - 1;
    previewStack_->setVisible(!last);
    previewStack_->setCurrentIndex(previewOk_ ? 0 : 1);
}

bool LayoutDialog::PreviewShown() const
{
    return previewStack_->isVisibleTo(const_cast<LayoutDialog *>(this)) && previewStack_->currentIndex() == 0;
}

void LayoutDialog::ScreenImageSettingChanged()
{
    transaction_->WorkingScreenImage()->SetPictureAlign(
        ScreenImageAlignFlags(picZoom_->currentIndex(), picAlign_->currentIndex()));
    RefreshScreenImageThumbnail();
    PlaceScreenImageThumbnail();
}

void LayoutDialog::RefreshScreenImageThumbnail()
{
    const std::shared_ptr<LabelPrinter> control = control_.lock();
    if (!control || !transaction_ || !transaction_->WorkingScreenImage()) {
        picThumb_->clear();
        return;
    }
    try {
        const platform::PicturePtr picture = control->Helper()->PictureFromImagePlus(
            picThumb_->width(), picThumb_->height(), transaction_->WorkingScreenImage(), true, 0xFFFFFF);
        picThumb_->setPixmap(picture ? QPixmap::fromImage(picture->Image()) : QPixmap());
    } catch (const std::exception &) {
        picThumb_->clear();
    }
}

void LayoutDialog::PlaceScreenImageThumbnail()
{
    // The thumbnail shows the whole frame with the picture placed in it as
    // the sheet places it.
    picThumb_->setGeometry(1, 1, kThumbWidth, kThumbHeight);
    EnableApply();
    UpdatePreview();
}

void LayoutDialog::PictureToolbar(const QString &key)
{
    if (!transaction_)
        return;
    QString path;
    try {
        if (key == QLatin1String("LOADIMAGE")) {
            path = ChoosePictureFile(this);
            if (path.isEmpty())
                return;
            QByteArray bytes;
            ReadPickedPictureFile(path, bytes);
            transaction_->TakeScreenImage(bytes);
        } else if (key == QLatin1String("TWAIN")) {
            cEZTwain twain;
            twain.setHWndOwner(this);
            if (twain.SelectImageSource()) {
                const QByteArray bytes = twain.AquireToByteArray();
                if (!bytes.isEmpty())
                    transaction_->TakeScreenImage(bytes);
            }
        } else if (key == QLatin1String("ERASE")) {
            transaction_->EraseScreenImage();
        }
        RefreshScreenImageThumbnail();
        PlaceScreenImageThumbnail();
    } catch (const platform::ComError &e) {
        ShowMessage(PictureLoadFailureText(e.Number(), e.Description(), path), MbIconStop, this);
    }
}

void LayoutDialog::PressButton(int index)
{
    if (!transaction_ || catalogue_->SearchRunning())
        return;
    if (!transaction_->Press(index, Form()))
        return;
    WriteSetting(QStringLiteral("LayoutSearchMode"), catalogue_->ManualMode());
    if (index == 0)
        picThumb_->clear();
    SaveFormPosition(this, Placement(), static_cast<int16_t>(tabs_->currentIndex()));
    if (index != 1)
        EndRun(index == 2);
}

void LayoutDialog::ShowModal(QWidget *owner)
{
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    setWindowModality(Qt::ApplicationModal);
    exec();
}

bool LayoutDialog::Success() const
{
    return transaction_ && transaction_->Success();
}

bool LayoutDialog::LeftChanges() const
{
    return transaction_ && transaction_->LeftChanges();
}

void LayoutDialog::ShowHelp()
{
    ShowHelpTopic(kLayoutHelpTopic);
}

void LayoutDialog::keyReleaseEvent(QKeyEvent *event)
{
    EditorFrame::keyReleaseEvent(event);
}

void LayoutDialog::changeEvent(QEvent *event)
{
    EditorFrame::changeEvent(event);
    // Each time the dialog becomes active on the catalogue tab, the search
    // box is ready for typing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && tabs_->currentIndex() == 0)
        catalogue_->FocusSearchBox();
}

void LayoutDialog::CatalogueSearchRunning(bool running)
{
    // Nothing that leaves the tab or closes the dialog while a search runs;
    // after it Apply is on.
    tabs_->tabBar()->setEnabled(!running);
    for (int i = 0; i < tabs_->count(); ++i)
        if (i != tabs_->currentIndex())
            tabs_->setTabEnabled(i, !running);
    for (int i : {kCancel, kApply, kOk})
        FrameButtonAt(i)->setEnabled(!running);
    if (!running)
        EnableApply();
}

bool LayoutDialog::CloseBoxCloses()
{
    // Not while a catalogue search runs.
    return !catalogue_->SearchRunning();
}

void LayoutDialog::ClosedByBox()
{
    // The close box leaves the layout as it stands; the next opening loads
    // the dialog afresh.
    Unload();
}

} // namespace Quillmark5
