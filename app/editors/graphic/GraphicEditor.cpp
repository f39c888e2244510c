#include "app/editors/graphic/GraphicEditor.h"
#include "app/help/HelpLinks.h"

#include "app/editors/common/ColorTab.h"
#include "app/editors/common/PositionTab.h"
#include "app/editors/common/PicturePanel.h"
#include "app/menus/PopupDispatcher.h"
#include "app/shell/DialogPlacement.h"
#include "app/shell/TextBoxSelection.h"
#include "app/shell/InchPicker.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "app/widgets/ColorPicker.h"
#include "app/widgets/SelectionCombo.h"
#include "engine/control/Helper.h"
#include "engine/control/cLimitEdit.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphic.h"
#include "engine/model/HatchStyles.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace kvLabelPrinter5;

namespace Quillmark5 {

namespace {

constexpr platform::OleColor kBlack = 0x000000;
constexpr platform::OleColor kYellow = 0x00FFFF;
constexpr platform::OleColor kWindowColor = 0x80000005;
constexpr platform::OleColor kGrayText = 0x80000011;
constexpr int kHatchPatterns = 53;
const QSize kHatchSample(48, 24);
const QSize kLineSample(40, 18);

// The placement and last tab of the editor for the run.
DialogPlacement &Placement()
{
    static DialogPlacement placement;
    return placement;
}

// A line sample of the line lists: width in pixels, dash style, the three
// caps, orientation and border.
struct LineSample {
    float width;
    int32_t mode;
    int32_t startCap;
    int32_t endCap;
    int32_t dashCap;
    int32_t orientation;
    int32_t border;
};

std::vector<LineSample> LineSamples(int list)
{
    std::vector<LineSample> samples;
    switch (list) {
    case 0:
    case 1:
        for (int i = 0; i < 7; ++i) {
            const int32_t cap = ListIndexToLineCap(i);
            const float width = cap < kvLC_LineCapSquareAnchor ? 11.0f : 9.0f;
            samples.push_back({width, kvLS_LineStyleSolid, list == 0 ? cap : kvLC_LineCapFlat,
                               list == 1 ? cap : kvLC_LineCapFlat, kvDC_DashCapFlat, kvLO_Horizontal, 2});
        }
        break;
    case 2:
        for (int32_t mode = 0; mode < 5; ++mode)
            samples.push_back({3.0f, mode, kvLC_LineCapFlat, kvLC_LineCapFlat, kvDC_DashCapFlat, kvLO_Horizontal, 2});
        break;
    case 3:
        for (int i = 0; i < 3; ++i)
            samples.push_back({9.0f, kvLS_LineStyleDot, kvLC_LineCapFlat, kvLC_LineCapFlat, ListIndexToDashCap(i),
                               kvLO_Horizontal, 2});
        break;
    default:
        samples.push_back({3.0f, kvLS_LineStyleSolid, kvLC_LineCapFlat, kvLC_LineCapFlat, kvDC_DashCapFlat,
                           kvLO_Horizontal, 2});
        samples.push_back({9.0f, kvLS_LineStyleSolid, kvLC_LineCapFlat, kvLC_LineCapFlat, kvDC_DashCapRound,
                           kvLO_Vertical, 0});
        break;
    }
    return samples;
}

QIcon IconOf(const platform::PicturePtr &picture)
{
    return picture ? QIcon(QPixmap::fromImage(picture->Image())) : QIcon();
}

// Selects the item at index when the list holds it; otherwise the
// selection stays.
void SelectListIndex(SelectionCombo *list, int index)
{
    if (index >= 0 && index < list->count())
        list->setCurrentIndex(index);
}

QLabel *AddLabeled(QGridLayout *grid, int row, int32_t textId, QWidget *control, int column = 0)
{
    auto *label = new QLabel(GetText(textId));
    label->setBuddy(control);
    grid->addWidget(label, row, column);
    grid->addWidget(control, row, column + 1);
    return label;
}

} // namespace

GraphicEditor::GraphicEditor(QWidget *parent)
    : EditorFrame(parent),
      helper_(std::make_unique<Helper>())
{
    Build();
    // Once every control has its text: the tabs take keys nothing else uses.
    AddEditorTabMnemonics(tbsMain_);
    ConnectRules();
    RefreshCaption();
    // The samples are drawn first with the boxes unchecked, in grey.
    loaded_ = true;
    FillHatchPictures();
    FillLinePictures();
}

GraphicEditor::~GraphicEditor()
{
    for (QLineEdit *box : {txtFrame_, txtLine_})
        helper_->LimitToNumbersOff(box);
}

// --- Building ------------------------------------------------------------------------------

void GraphicEditor::Build()
{
    tbsMain_ = new QTabWidget(this);
    tbsMain_->setObjectName(QStringLiteral("tbsMain"));
    // All eight tabs in view: the window is as wide as the tab row.
    tbsMain_->tabBar()->setUsesScrollButtons(false);

    PicturePanel::Options options;
    options.buttons = PicturePanel::FieldButton | PicturePanel::LoadButton | PicturePanel::TwainButton |
                      PicturePanel::ClipartButton | PicturePanel::EraseButton;
    picture_ = new PicturePanel(options);
    tbsMain_->addTab(picture_, GetText(110498));

    colors_[0] = new ColorTab(kBlack, true);
    tbsMain_->addTab(colors_[0], GetText(110306));

    colors_[1] = new ColorTab(kYellow, true);
    chkBack_ = new QCheckBox(GetText(109023));
    colors_[1]->TopRow()->addWidget(chkBack_);
    colors_[1]->TopRow()->addStretch(1);
    tbsMain_->addTab(colors_[1], GetText(110307));

    colors_[2] = new ColorTab(kBlack, true);
    chkFrame_ = new QCheckBox(GetText(110517));
    lblFrame_ = new QLabel(GetText(110518));
    txtFrame_ = new QLineEdit;
    txtFrame_->setMaxLength(10);
    txtFrame_->setMaximumWidth(90);
    lblFrame_->setBuddy(txtFrame_);
    colors_[2]->TopRow()->addWidget(chkFrame_);
    colors_[2]->TopRow()->addSpacing(12);
    colors_[2]->TopRow()->addWidget(lblFrame_);
    colors_[2]->TopRow()->addWidget(txtFrame_);
    colors_[2]->TopRow()->addStretch(1);
    tbsMain_->addTab(colors_[2], GetText(102070));

    tbsMain_->addTab(BuildHatchPage(), GetText(110499));
    tbsMain_->addTab(BuildLinePage(), GetText(110501));
    tbsMain_->addTab(BuildShapePage(), GetText(110500));
    tbsMain_->addTab(BuildPositionPage(), GetText(104027));

    SetUpFrame(tbsMain_, FrameOptions{});

    helper_->LimitToNumbersOn(txtFrame_, kvNT_Decimal);
    helper_->LimitToNumbersOn(txtLine_, kvNT_Decimal);
    for (QLineEdit *box : {txtFrame_, txtLine_})
        AttachInchPicker(box);
    for (QLineEdit *box : {txtFrame_, txtLine_})
        box->installEventFilter(this);
}

QWidget *GraphicEditor::BuildHatchPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    chkHatch_ = new QCheckBox(GetText(110519));
    grid->addWidget(chkHatch_, 0, 0, 1, 2);
    imcHatch_ = new SelectionCombo;
    imcHatch_->setObjectName(QStringLiteral("imcHatch"));
    imcHatch_->setIconSize(kHatchSample);
    imcHatch_->setMaxVisibleItems(12);
    // text-ids: 110520-110572
    for (int i = 0; i < kHatchPatterns; ++i)
        imcHatch_->addItem(GetText(110520 + i));
    grid->addWidget(imcHatch_, 1, 0, 1, 2);
    chkHatchReverse_ = new QCheckBox(GetText(110861));
    grid->addWidget(chkHatchReverse_, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget *GraphicEditor::BuildLinePage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    chkLine_ = new QCheckBox(GetText(110577));
    grid->addWidget(chkLine_, 0, 0, 1, 4);
    struct ListText {
        int first;
        int count;
    };
    // text-ids: 110583-110589 110590-110594 110595-110597
    const ListText items[5] = {{110583, 7}, {110583, 7}, {110590, 5}, {110595, 3}, {102056, 2}};
    const int32_t labels[5] = {110578, 110579, 110580, 110581, 110582};
    const int labelIndex[5] = {0, 1, 2, 3, 5};
    // Start and end cap, dash style and dash cap in two columns, the
    // orientation and the width below.
    const QPoint places[5] = {{1, 0}, {1, 2}, {2, 0}, {2, 2}, {3, 0}};
    for (int i = 0; i < 5; ++i) {
        auto *list = new SelectionCombo;
        list->setObjectName(QStringLiteral("imcLine%1").arg(i));
        list->setIconSize(kLineSample);
        for (int k = 0; k < items[i].count; ++k)
            list->addItem(GetText(items[i].first + k));
        imcLine_[size_t(i)] = list;
        lblLine_[size_t(labelIndex[i])] = AddLabeled(grid, places[i].x(), labels[i], list, places[i].y());
    }
    txtLine_ = new QLineEdit;
    txtLine_->setMaxLength(10);
    lblLine_[4] = AddLabeled(grid, 3, 110518, txtLine_, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget *GraphicEditor::BuildShapePage()
{
    auto *page = new QWidget;
    auto *box = new QVBoxLayout(page);
    optShape_[0] = new QRadioButton(GetText(110573));
    optShape_[1] = new QRadioButton(GetText(110574));
    optShape_[2] = new QRadioButton(GetText(110576));
    box->addWidget(optShape_[0]);
    box->addWidget(optShape_[1]);
    auto *corner = new QHBoxLayout;
    corner->addSpacing(24);
    lblRoundRect_ = new QLabel(GetText(110575));
    sldRoundRect_ = new QSlider(Qt::Horizontal);
    sldRoundRect_->setRange(0, 50);
    sldRoundRect_->setPageStep(5);
    lblRoundRect_->setBuddy(sldRoundRect_);
    corner->addWidget(lblRoundRect_);
    corner->addWidget(sldRoundRect_, 1);
    box->addLayout(corner);
    box->addWidget(optShape_[2]);
    box->addStretch(1);
    return page;
}

QWidget *GraphicEditor::BuildPositionPage()
{
    position_ = new PositionTab;
    return position_;
}

void GraphicEditor::ConnectRules()
{
    auto changed = [this] { EnableApply(); };
    connect(tbsMain_, &QTabWidget::currentChanged, this, [this] { ShowCurrentTab(); });
    for (QRadioButton *option : optShape_)
        connect(option, &QRadioButton::clicked, this, [this] { ShapeClicked(); });
    connect(sldRoundRect_, &QSlider::valueChanged, this, changed);
    connect(chkBack_, &QCheckBox::clicked, this, [this] { BackClicked(); });
    connect(chkFrame_, &QCheckBox::clicked, this, [this] { FrameClicked(); });
    connect(chkHatch_, &QCheckBox::clicked, this, [this] { HatchClicked(); });
    connect(chkHatchReverse_, &QCheckBox::clicked, this, [this] {
        FillHatchPictures();
        EnableApply();
    });
    connect(imcHatch_, &QComboBox::activated, this, changed);
    connect(chkLine_, &QCheckBox::clicked, this, [this] { LineClicked(); });
    for (int i = 0; i < 5; ++i) {
        connect(imcLine_[size_t(i)], &QComboBox::activated, this, [this, i] {
            if (i == 2)
                DashCapRule();
            EnableApply();
            if (i == 4)
                FillLinePictures();
        });
    }
    connections_.push_back(position_->Changed.Connect(changed));
    connections_.push_back(position_->NameChanged.Connect([this] { RefreshCaption(); }));
    for (QLineEdit *box : {txtFrame_, txtLine_})
        connect(box, &QLineEdit::textEdited, this, changed);
    for (QLineEdit *box : {txtFrame_, txtLine_})
        connect(box, &QLineEdit::editingFinished, this, [this, box] { NormaliseMeasureBox(box); });

    connections_.push_back(picture_->Changed.Connect(changed));
    connections_.push_back(picture_->PictureReplaced.Connect([this] { field_.clear(); }));
    connections_.push_back(picture_->FieldClicked.Connect([this] { FieldClicked(); }));
    for (int i = 0; i < 3; ++i) {
        connections_.push_back(colors_[size_t(i)]->Changed.Connect([this, i] {
            if (loading_)
                return;
            if (i == 0)
                picturesStale_ = true;
            EnableApply();
        }));
    }
}

// --- The edit ---------------------------------------------------------------------------------

QString GraphicEditor::Caption() const
{
    return windowTitle();
}

void GraphicEditor::SetObject(const std::shared_ptr<IMoveable> &object)
{
    picture_->Clear();
    graphic_ = std::dynamic_pointer_cast<Graphic>(object);
    success_ = false;
    wantsDataWizard_ = false;
    if (!graphic_)
        return;
    snapshot_ = GraphicSnapshot::Take(*graphic_);
    LoadControls();
}

std::shared_ptr<IMoveable> GraphicEditor::Object() const
{
    return graphic_;
}

void GraphicEditor::Dispose()
{
    picture_->Clear();
    snapshot_.ForeColors.reset();
    snapshot_.BackColors.reset();
    snapshot_.BorderColors.reset();
    graphic_.reset();
}

bool GraphicEditor::TakeDataWizardRequest()
{
    return std::exchange(wantsDataWizard_, false);
}

void GraphicEditor::LoadControls()
{
    const GraphicSnapshot &s = snapshot_;
    loading_ = true;
    if (s.Shape >= 0 && s.Shape < 3)
        optShape_[size_t(s.Shape)]->setChecked(true);
    ShapeClicked();
    sldRoundRect_->setValue(platform::RoundToInt(double(s.ShapeRoundRectRatio) * 100.0));

    const std::shared_ptr<ColorPlus> fills[3] = {s.ForeColors, s.BackColors, s.BorderColors};
    for (int i = 0; i < 3; ++i)
        colors_[size_t(i)]->LoadFill(fills[i]);

    chkBack_->setChecked(s.BackStyle == kvBS_Opaque);
    BackClicked();
    chkFrame_->setChecked(s.BorderStyle == kvBS_Opaque);
    FrameClicked();
    txtFrame_->setText(FormatMeasure(s.BorderSize));

    chkHatch_->setChecked(s.HatchStyle == kvBS_Opaque);
    SelectListIndex(imcHatch_, s.HatchPattern);
    chkHatchReverse_->setChecked(chkHatch_->isChecked() && s.HatchReverse);
    HatchClicked();

    PositionValues position = PositionValues::FromMeasures(s.PhysicalL, s.PhysicalT, s.PhysicalW, s.PhysicalH, 0.0);
    // Shown as the box keeps it: 359.96 rounds to 360, which is 0.
    position.SetText(PositionValues::kRotation, RotationBoxText(RotationText(s.Rotation)));
    position_->Load(position, s.Name, s.MouseAware);

    chkLine_->setChecked(s.LineStyle == kvBS_Opaque);
    SelectListIndex(imcLine_[0], LineCapToListIndex(s.LineStartCap));
    SelectListIndex(imcLine_[1], LineCapToListIndex(s.LineEndCap));
    SelectListIndex(imcLine_[2], s.LineMode);
    SelectListIndex(imcLine_[3], DashCapToListIndex(s.LineDashCap));
    SelectListIndex(imcLine_[4], s.LineOrientation);
    LineClicked();
    txtLine_->setText(FormatMeasure(s.LineSize));

    // The picture page: the stored picture, or its source bytes.
    if (const auto image = graphic_->ImagePlus()) {
        picture_->SetJob(graphic_->GetLabelPrinterPtr(), image);
        picture_->Load(*image, s.PictureStream, s.SourceBytes);
    }
    field_.clear();
    loading_ = false;
    if (s.DataMode == 2)
        AddField(s.DataField);
    RefreshCaption();
    picturesStale_ = false;
    SetChanged(false);
}

void GraphicEditor::AddField(const QString &field)
{
    try {
        picture_->ShowPlaceholder(ResourceBytes(QStringLiteral("FIELDIMAGE"), QStringLiteral("GIF")));
        field_ = field;
        EnableApply();
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description(), MbIconStop, this);
    }
}

GraphicEdit GraphicEditor::CurrentEdit() const
{
    GraphicEdit edit;
    for (int i = 0; i < 3; ++i) {
        if (optShape_[size_t(i)]->isChecked()) {
            edit.Shape = i;
            break;
        }
    }
    edit.RoundRect = sldRoundRect_->value();
    edit.Back = chkBack_->isChecked();
    edit.Frame = chkFrame_->isChecked();
    edit.FrameWidth = txtFrame_->text();
    edit.Hatch = chkHatch_->isChecked();
    edit.HatchIndex = imcHatch_->currentIndex();
    edit.HatchReverse = chkHatchReverse_->isChecked();
    edit.Line = chkLine_->isChecked();
    for (int i = 0; i < 5; ++i)
        edit.LineIndex[size_t(i)] = imcLine_[size_t(i)]->currentIndex();
    edit.LineWidth = txtLine_->text();
    const PositionValues position = position_->Values();
    for (int i = 0; i < 4; ++i)
        edit.Coordinates[size_t(i)] = position.Text(PositionValues::Field(i));
    edit.Rotation = position.Text(PositionValues::kRotation);
    edit.Name = position_->Name();
    edit.MouseAware = position_->MouseAware();
    edit.ForeColors = colors_[0]->Fill();
    edit.BackColors = colors_[1]->Fill();
    edit.BorderColors = colors_[2]->Fill();
    edit.Field = field_;
    edit.Picture = picture_->Values();
    return edit;
}

bool GraphicEditor::ApplyGraphic()
{
    if (!graphic_)
        return false;
    const GraphicApplyResult result = Quillmark5::ApplyGraphic(*graphic_, CurrentEdit());
    if (!result.Written) {
        if (result.Tab > 0)
            ShowTab(result.Tab);
        ShowMessage(GetText(result.TextId), result.Style, this);
        QWidget *focus = nullptr;
        if (result.Focus == kFocusSizeList)
            focus = picture_->ZoomList();
        else if (result.Focus == kFocusAlignList)
            focus = picture_->AlignList();
        else if (result.Focus == kFocusHatchList)
            focus = imcHatch_;
        else if (result.Focus == kFocusWidthBox)
            focus = position_->Box(PositionValues::kWidth);
        else if (result.Focus == kFocusHeightBox)
            focus = position_->Box(PositionValues::kHeight);
        else if (result.Focus >= kFocusLineList)
            focus = imcLine_[size_t(result.Focus - kFocusLineList)];
        if (focus && focus->isEnabled())
            focus->setFocus();
        return false;
    }
    SetChanged(false);
    return true;
}

void GraphicEditor::ClickButton(int index)
{
    if (index == 0) {
        if (graphic_)
            snapshot_.Restore(*graphic_);
        success_ = false;
    } else {
        NormaliseBoxes();
        if (Changed()) {
            if (!ApplyGraphic())
                return;
            // The element changed: the caller records it even when the
            // window is then closed with its close box.
            success_ = true;
        }
        if (index == 2)
            success_ = true;
    }
    SaveFormPosition(this, Placement(), int16_t(tbsMain_->currentIndex()));
    if (index != 1)
        Finish(index);
}

void GraphicEditor::Finish(int index)
{
    EndRun(index == 2);
}

void GraphicEditor::ShowModal(QWidget *owner)
{
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    tbsMain_->setCurrentIndex(Placement().LastTab);
    PlaceForm(this, Placement());
    exec();
}

void GraphicEditor::ShowHelp() { ShowHelpTopic(2120); }

bool GraphicEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
    }
    return EditorFrame::eventFilter(watched, event);
}

// --- Control rules -------------------------------------------------------------------------------

void GraphicEditor::EnableApply()
{
    if (!loading_)
        SetChanged(true);
}

void GraphicEditor::RefreshCaption()
{
    const QString name = position_->Name();
    setWindowTitle(name.isEmpty() ? GetText(110606) : GetText(110606) + QStringLiteral(" - ") + name);
}

int GraphicEditor::CurrentTab() const
{
    return tbsMain_->currentIndex() + 1;
}

void GraphicEditor::ShowTab(int tab)
{
    if (tab >= 1 && tab <= tbsMain_->count())
        tbsMain_->setCurrentIndex(tab - 1);
}

void GraphicEditor::ShowCurrentTab()
{
    const int tab = CurrentTab();
    if (picturesStale_ && (tab == kTabHatch || tab == kTabLine)) {
        FillHatchPictures();
        FillLinePictures();
        picturesStale_ = false;
    }
}

void GraphicEditor::ShapeClicked()
{
    EnableApply();
    const bool round = optShape_[1]->isChecked();
    sldRoundRect_->setEnabled(round);
    lblRoundRect_->setEnabled(round);
}

void GraphicEditor::BackClicked()
{
    colors_[1]->SetEnabledColors(chkBack_->isChecked());
    EnableApply();
}

void GraphicEditor::FrameClicked()
{
    const bool on = chkFrame_->isChecked();
    lblFrame_->setEnabled(on);
    txtFrame_->setEnabled(on);
    colors_[2]->SetEnabledColors(on);
    EnableApply();
}

void GraphicEditor::HatchClicked()
{
    const bool on = chkHatch_->isChecked();
    imcHatch_->setEnabled(on);
    chkHatchReverse_->setEnabled(on);
    EnableApply();
    FillHatchPictures();
}

void GraphicEditor::LineClicked()
{
    EnableApply();
    const bool on = chkLine_->isChecked();
    for (QLabel *label : lblLine_)
        label->setEnabled(on);
    for (SelectionCombo *list : imcLine_)
        list->setEnabled(on);
    txtLine_->setEnabled(on);
    DashCapRule();
    FillLinePictures();
}

void GraphicEditor::DashCapRule()
{
    // Dashes have caps; the solid line (the first style) has none.
    const bool dashed = chkLine_->isChecked() && imcLine_[2]->currentIndex() > 0;
    imcLine_[3]->setEnabled(dashed);
    lblLine_[3]->setEnabled(dashed);
}

void GraphicEditor::NormaliseMeasureBox(QLineEdit *box)
{
    const QString text = box->text().trimmed();
    bool ok = true;
    const float value = ParseMeasure(text, &ok);
    box->setText(FormatMeasure(ok ? value : 0.0f));
}

void GraphicEditor::NormaliseBoxes()
{
    for (QLineEdit *box : {txtFrame_, txtLine_})
        NormaliseMeasureBox(box);
    position_->NormaliseBoxes();
}

// --- Sample pictures ----------------------------------------------------------------------------

void GraphicEditor::FillHatchPictures()
{
    if (!loaded_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int selected = imcHatch_->currentIndex();
    imcHatch_->setUpdatesEnabled(false);
    try {
        const platform::OleColor color =
            chkHatch_->isChecked() ? colors_[0]->Fill()->Color1() : kGrayText;
        const bool reverse = chkHatchReverse_->isChecked();
        for (int i = 0; i < kHatchPatterns && i < imcHatch_->count(); ++i)
            imcHatch_->setItemIcon(i, IconOf(helper_->HatchedPicture(kHatchSample.width(), kHatchSample.height(), 2,
                                                                     kWindowColor, color, i, reverse)));
        ++hatchBuilds_;
    } catch (const platform::ComError &) {
        // The list keeps its texts; the pictures come with the next build.
    }
    if (selected >= 0)
        imcHatch_->setCurrentIndex(selected);
    imcHatch_->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

void GraphicEditor::FillLinePictures()
{
    if (!loaded_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const std::shared_ptr<ColorPlus> color = LineSampleColor(
            chkLine_->isChecked(), imcLine_[4]->currentIndex() == kvLO_Vertical, colors_[0]->Fill());
        for (int i = 0; i < 5; ++i) {
            SelectionCombo *list = imcLine_[size_t(i)];
            const int selected = list->currentIndex();
            list->setUpdatesEnabled(false);
            const std::vector<LineSample> samples = LineSamples(i);
            for (size_t k = 0; k < samples.size() && int(k) < list->count(); ++k) {
                const LineSample &s = samples[k];
                list->setItemIcon(int(k), IconOf(helper_->LinePicture(kLineSample.width(), kLineSample.height(),
                                                                      s.border, color, kWindowColor, s.width, s.mode,
                                                                      s.startCap, s.endCap, s.dashCap,
                                                                      s.orientation)));
            }
            if (selected >= 0)
                list->setCurrentIndex(selected);
            list->setUpdatesEnabled(true);
        }
        ++lineBuilds_;
    } catch (const platform::ComError &) {
        for (SelectionCombo *list : imcLine_)
            list->setUpdatesEnabled(true);
    }
    QApplication::restoreOverrideCursor();
}

// --- Picture toolbar: FIELD ------------------------------------------------------------------------

void GraphicEditor::FieldClicked()
{
    if (!graphic_)
        return;
    const std::shared_ptr<LabelGroup> group = graphic_->Parent();
    if (group && group->DataHolder() && group->DataHolder()->HasRecordset()) {
        ShowPopup(kPopupDataField, group->Index(), 0, this);
        return;
    }
    if (ShowMessage(GetText(110973), MbYesNo | MbIconQuestion, this) == MrYes) {
        // The data wizard opens once the editor has closed; nothing is
        // written or restored.
        wantsDataWizard_ = true;
        hide();
        if (isModal())
            done(QDialog::Rejected);
    }
}

} // namespace Quillmark5
