#include "app/editors/text/TextEditor.h"
#include "app/help/HelpLinks.h"

#include "app/editors/activeitem/ActiveItemDialog.h"
#include "app/editors/activeitem/ActiveItemInsertion.h"
#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/common/ColorTab.h"
#include "app/editors/common/FontControls.h"
#include "app/editors/common/PositionTab.h"
#include "app/host/JobHost.h"
#include "app/menus/PopupDispatcher.h"
#include "app/shell/AlignmentCombo.h"
#include "app/shell/DialogPlacement.h"
#include "app/shell/InchPicker.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextBoxSelection.h"
#include "app/shell/TextTable.h"
#include "app/widgets/CaptionGroupBox.h"
#include "app/widgets/ColorPicker.h"
#include "app/widgets/KeyboardReach.h"
#include "engine/control/Helper.h"
#include "engine/control/cLimitEdit.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/Text.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"
#include "platform/VbFormat.h"
#include "platform/VbMath.h"

#include <QAction>
#include <QGuiApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

DialogPlacement &Placement()
{
    static DialogPlacement placement;
    return placement;
}

QLabel *Label(int textId, QWidget *parent, QWidget *buddy = nullptr)
{
    auto *label = new QLabel(GetText(textId), parent);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QLineEdit *Box(QWidget *parent, int maxLength, int tooltipId = 0)
{
    auto *box = new QLineEdit(parent);
    box->setMaxLength(maxLength);
    if (tooltipId)
        box->setToolTip(GetText(tooltipId));
    return box;
}

QSlider *Slider(QWidget *parent, int maximum, int pageStep, int tick)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, maximum);
    slider->setPageStep(pageStep);
    slider->setSingleStep(1);
    slider->setTickInterval(tick);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

int IndexOfData(const QComboBox *combo, int32_t flag)
{
    const int found = combo->findData(flag);
    return found < 0 ? 0 : found;
}

// A measure box left empty or with no number shows 0; every box shows its
// value in the current unit.
void NormaliseMeasure(QLineEdit *box)
{
    bool ok = false;
    const float mm = ParseMeasure(box->text(), &ok);
    box->setText(FormatMeasure(ok ? mm : 0.0f));
}

} // namespace

TextEditor::TextEditor()
    : EditorFrame(nullptr),
      helper_(std::make_unique<Helper>())
{
    // text-ids: 110782 109005 102069 110307 102070 110866 110500 104027
    setObjectName(QStringLiteral("frmText"));
    SetLoading(true);
    tabs_ = new QTabWidget(this);
    // All eight tabs in view: the window is as wide as the tab row.
    tabs_->tabBar()->setUsesScrollButtons(false);
    tabs_->addTab(BuildContentTab(), GetText(110782));
    tabs_->addTab(BuildFormatTab(), GetText(109005));
    BuildColorTabs();
    tabs_->addTab(BuildShapeTab(), GetText(110500));
    tabs_->addTab(BuildPositionTab(), GetText(104027));
    SetUpFrame(tabs_, FrameOptions{});

    // Numeric filters of the boxes that take numbers.
    for (QLineEdit *box : {frameSize_, outlineSize_, textRotation_})
        helper_->LimitToNumbersOn(box, kvNT_Decimal);
    for (QLineEdit *box : {frameSize_, outlineSize_, textRotation_, angle_})
        box->installEventFilter(this);

    // Once every control has its text: the tabs take keys nothing else uses.
    AddEditorTabMnemonics(tabs_);
    tabs_->setCurrentIndex(std::clamp<int>(Placement().LastTab, 0, tabs_->count() - 1));
    // At least 640 x 480, the room a text of some lines wants; the frame
    // keeps that size.
    const QSize wanted = sizeHint().expandedTo(QSize(640, 480));
    tabs_->setMinimumSize(tabs_->sizeHint() + (wanted - sizeHint()));
    RefreshCaption();
    SetLoading(false);
}

TextEditor::~TextEditor()
{
    for (QLineEdit *box : {frameSize_, outlineSize_, textRotation_}) {
        try {
            helper_->LimitToNumbersOff(box);
        } catch (const platform::ComError &) {
        }
    }
    ClearColorMenuTarget();
}

QWidget *TextEditor::BuildContentTab()
{
    // text-ids: 110965-110972
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    toolbar_ = new QToolBar(page);
    ReachToolbarByTab(toolbar_);
    toolbar_->setIconSize(QSize(32, 32));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    struct Button {
        const char *key;
        int textId;
    };
    const Button buttons[] = {{"FIELD", 110965}, {"COUNTER", 110966}, {"REFERENCE", 110967}, {nullptr, 0},
                              {"PREVIEW", 110968}};
    for (const Button &b : buttons) {
        if (!b.key) {
            toolbar_->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        QIcon icon;
        try {
            icon = IconFromResource(key);
        } catch (const platform::ComError &) {
        }
        QAction *action = toolbar_->addAction(icon, GetText(b.textId));
        action->setObjectName(key);
        action->setToolTip(GetText(b.textId + 4));
        if (key == QLatin1String("PREVIEW"))
            action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, key] { ToolbarCommand(key); });
    }
    layout->addWidget(toolbar_);

    box_ = new ActiveTextBox(page);
    box_->setObjectName(QStringLiteral("atbText"));
    box_->SetMultiLine(true);
    KeepEnterIn(box_);
    layout->addWidget(box_, 1);
    connections_.push_back(box_->Change.Connect([this] { MarkChanged(); }));
    connections_.push_back(box_->GetPreviewText.Connect(
        [this](std::shared_ptr<RtfStringEx> &item, QString &text, QString soFar) {
            if (item)
                text = PreviewText(*item, soFar);
        }));
    connections_.push_back(box_->ActiveTextClick.Connect([this](std::shared_ptr<RtfStringEx> &item) { EditItem(item); }));
    connections_.push_back(box_->ActiveTextValidate.Connect([this](int32_t type, int32_t, QString field, bool &cancel) {
        if (type == kvest_Field)
            cancel = !FieldAvailable(field);
    }));
    return page;
}

QWidget *TextEditor::BuildFormatTab()
{
    // text-ids: 110857-110862 110788 110789 110792 109027 110912 110890 107002 110913
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    fonts_ = new FontControls(FontControls::SizeMode::Points, page);
    fonts_->FontLabel()->hide();
    layout->addWidget(fonts_);
    connections_.push_back(fonts_->Changed.Connect([this] { MarkChanged(); }));

    auto *frames = new QHBoxLayout;
    auto *circleGroup = new QButtonGroup(page);
    std::array<CaptionGroupBox *, 2> groups{};
    for (int i = 0; i < 2; ++i) {
        groups[size_t(i)] = new CaptionGroupBox(GetText(i == 0 ? 110857 : 110859), CaptionGroupBox::OptionCaption, page);
        circleFrame_[size_t(i)] = groups[size_t(i)];
        circle_[size_t(i)] = qobject_cast<QRadioButton *>(groups[size_t(i)]->CaptionButton());
        circleGroup->addButton(circle_[size_t(i)], i);
        frames->addWidget(groups[size_t(i)], 1);
    }
    circleGroup->setExclusive(true);
    connect(circleGroup, &QButtonGroup::idClicked, this, [this](int id) { CircleChosen(id); });

    // Straight text.
    auto *straight = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        align_[size_t(i)] = new QComboBox(page);
        FillAlignmentCombo(align_[size_t(i)], i == 0);
        alignLabel_[size_t(i)] = Label(i == 0 ? 110788 : 110789, page, align_[size_t(i)]);
        straight->addWidget(alignLabel_[size_t(i)], i, 0);
        straight->addWidget(align_[size_t(i)], i, 1);
        ConnectChange(align_[size_t(i)]);
    }
    textFit_ = new QComboBox(page);
    textFit_->addItems({GetText(110890), GetText(107002), GetText(110913)});
    textFitLabel_ = Label(110912, page, textFit_);
    straight->addWidget(textFitLabel_, 2, 0);
    straight->addWidget(textFit_, 2, 1);
    ConnectChange(textFit_);
    textRotation_ = Box(page, 3, 110858);
    textRotationLabel_ = Label(109027, page, textRotation_);
    straight->addWidget(textRotationLabel_, 3, 0);
    straight->addWidget(textRotation_, 3, 1);
    ConnectChange(textRotation_);
    wrap_ = new QCheckBox(GetText(110792), page);
    straight->addWidget(wrap_, 4, 0, 1, 2);
    ConnectChange(wrap_);
    qobject_cast<QVBoxLayout *>(groups[0]->layout())->addLayout(straight);

    // Text on a circle.
    auto *round = new QGridLayout;
    angleSlider_ = Slider(page, 359, 32, 45);
    angle_ = Box(page, 3);
    angle_->setMaximumWidth(60);
    angleLabel_ = Label(110860, page, angle_);
    round->addWidget(angleLabel_, 0, 0);
    round->addWidget(angleSlider_, 0, 1);
    round->addWidget(angle_, 0, 2);
    extension_ = Slider(page, 100, 10, 10);
    extensionLabel_ = Label(110862, page, extension_);
    round->addWidget(extensionLabel_, 1, 0);
    round->addWidget(extension_, 1, 1, 1, 2);
    reverse_ = new QCheckBox(GetText(110861), page);
    round->addWidget(reverse_, 2, 0, 1, 3);
    round->setRowStretch(3, 1);
    qobject_cast<QVBoxLayout *>(groups[1]->layout())->addLayout(round);
    connect(angleSlider_, &QSlider::valueChanged, this, [this](int v) { AngleSliderMoved(v); });
    ConnectChange(angle_);
    ConnectChange(extension_);
    ConnectChange(reverse_);

    layout->addLayout(frames);
    layout->addStretch(1);
    return page;
}

void TextEditor::BuildColorTabs()
{
    // text-ids: 109023 110517 110518 110854 110855 110856
    const struct {
        int textId;
        platform::OleColor defaultColor;
    } pages[] = {{102069, 0}, {110307, 0xFFFFFF}, {102070, 0}, {110866, 0}};
    for (size_t i = 0; i < colorTabs_.size(); ++i) {
        colorTabs_[i] = new ColorTab(pages[i].defaultColor, true, this);
        colorTabs_[i]->Picker()->SetParentTabIndex(int32_t(i) + 3);
        connections_.push_back(colorTabs_[i]->Changed.Connect([this] { MarkChanged(); }));
        tabs_->addTab(colorTabs_[i], GetText(pages[i].textId));
    }
    back_ = new QCheckBox(GetText(109023), this);
    colorTabs_[1]->TopRow()->addWidget(back_);
    colorTabs_[1]->TopRow()->addStretch(1);
    connect(back_, &QCheckBox::toggled, this, [this] { FollowBackground(); });

    frame_ = new QCheckBox(GetText(110517), this);
    frameSize_ = Box(this, 10);
    frameSize_->setMaximumWidth(110);
    frameSizeLabel_ = Label(110518, this, frameSize_);
    colorTabs_[2]->TopRow()->addWidget(frame_);
    colorTabs_[2]->TopRow()->addWidget(frameSizeLabel_);
    colorTabs_[2]->TopRow()->addWidget(frameSize_);
    colorTabs_[2]->TopRow()->addStretch(1);
    connect(frame_, &QCheckBox::toggled, this, [this] { FollowFrame(); });
    ConnectChange(frameSize_);
    AttachInchPicker(frameSize_);

    outline_ = new QCheckBox(GetText(110854), this);
    outlineSize_ = Box(this, 10);
    outlineSize_->setMaximumWidth(110);
    outlineSizeLabel_ = Label(110518, this, outlineSize_);
    auto *fills = new QToolBar(this);
    fills->setIconSize(QSize(24, 24));
    auto *fillGroup = new QButtonGroup(this);
    for (const bool full : {true, false}) {
        const QString key = QString::fromLatin1(full ? "FILLFULL" : "FILLEMPTY");
        auto *button = new QToolButton(fills);
        button->setObjectName(key);
        button->setCheckable(true);
        button->setAutoRaise(true);
        try {
            button->setIcon(IconFromResource(key));
        } catch (const platform::ComError &) {
        }
        button->setToolTip(GetText(full ? 110855 : 110856));
        fills->addWidget(button);
        fillGroup->addButton(button);
        (full ? fillFull_ : fillEmpty_) = button;
        connect(button, &QToolButton::clicked, this, [this] { MarkChanged(); });
    }
    fillGroup->setExclusive(true);
    fillFull_->setChecked(true);
    colorTabs_[3]->TopRow()->addWidget(outline_);
    colorTabs_[3]->TopRow()->addWidget(outlineSizeLabel_);
    colorTabs_[3]->TopRow()->addWidget(outlineSize_);
    colorTabs_[3]->TopRow()->addWidget(fills);
    colorTabs_[3]->TopRow()->addStretch(1);
    connect(outline_, &QCheckBox::toggled, this, [this] { FollowOutline(); });
    ConnectChange(outlineSize_);
    AttachInchPicker(outlineSize_);
}

QWidget *TextEditor::BuildShapeTab()
{
    // text-ids: 110573-110576
    auto *page = new QWidget(this);
    auto *layout = new QGridLayout(page);
    auto *group = new QButtonGroup(page);
    const int texts[] = {110573, 110574, 110576};
    for (int i = 0; i < 3; ++i) {
        shape_[size_t(i)] = new QRadioButton(GetText(texts[i]), page);
        group->addButton(shape_[size_t(i)], i);
    }
    roundRect_ = Slider(page, 50, 10, 5);
    roundRectLabel_ = Label(110575, page, roundRect_);
    layout->addWidget(shape_[0], 0, 0, 1, 2);
    layout->addWidget(shape_[1], 1, 0, 1, 2);
    layout->addWidget(roundRectLabel_, 2, 0);
    layout->addWidget(roundRect_, 2, 1);
    layout->addWidget(shape_[2], 3, 0, 1, 2);
    layout->setColumnMinimumWidth(0, 150);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(4, 1);
    connect(group, &QButtonGroup::idClicked, this, [this] { ShapeChosen(); });
    ConnectChange(roundRect_);
    return page;
}

QWidget *TextEditor::BuildPositionTab()
{
    // Six characters: a rotation typed with two decimals is rounded on leaving.
    position_ = new PositionTab(this, PositionValues::kLongRotationLength);
    connections_.push_back(position_->Changed.Connect([this] { MarkChanged(); }));
    connections_.push_back(position_->NameChanged.Connect([this] { RefreshCaption(); }));
    return position_;
}

void TextEditor::ConnectChange(QObject *control)
{
    if (auto *box = qobject_cast<QLineEdit *>(control))
        connect(box, &QLineEdit::textChanged, this, [this] { MarkChanged(); });
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { MarkChanged(); });
    else if (auto *check = qobject_cast<QAbstractButton *>(control))
        connect(check, &QAbstractButton::toggled, this, [this] { MarkChanged(); });
    else if (auto *slider = qobject_cast<QSlider *>(control))
        connect(slider, &QSlider::valueChanged, this, [this] { MarkChanged(); });
}

void TextEditor::ShowHelp() { ShowHelpTopic(2060); }

QString TextEditor::Caption() const { return windowTitle(); }

void TextEditor::RefreshCaption()
{
    // text-ids: 110867
    const QString name = position_ ? position_->Name() : QString();
    setWindowTitle(name.isEmpty() ? GetText(110867) : GetText(110867) + QStringLiteral(" - ") + name);
}

void TextEditor::SetObject(const std::shared_ptr<IMoveable> &object)
{
    SetText(std::dynamic_pointer_cast<Text>(object));
}

std::shared_ptr<IMoveable> TextEditor::Object() const { return editing_.Element(); }

void TextEditor::Dispose() { editing_.Dispose(); }

bool TextEditor::TakeDataWizardRequest()
{
    const bool wanted = wizardRequested_;
    wizardRequested_ = false;
    return wanted;
}

void TextEditor::SetText(const std::shared_ptr<Text> &text)
{
    editing_.Begin(text);
    wizardRequested_ = false;
    // A use ended by the close box may have left the preview on.
    LeavePreview();
    SetLoading(true);
    box_->SetText(QString());
    SetLoading(false);
    if (text)
        LoadControls();
}

void TextEditor::LoadControls()
{
    const std::shared_ptr<Text> &text = editing_.Element();
    const TextControls c = TextControlsFromElement(*text);
    SetLoading(true);
    box_->SetData(text.get());
    box_->SetViewMode(0);
    for (const char *key : {"FIELD", "COUNTER", "REFERENCE"})
        ToolAction(QString::fromLatin1(key))->setEnabled(true);
    ToolAction(QStringLiteral("PREVIEW"))->setChecked(false);

    wrap_->setChecked(c.wrap);
    PositionValues position;
    position.SetText(PositionValues::kLeft, c.left);
    position.SetText(PositionValues::kTop, c.top);
    position.SetText(PositionValues::kWidth, c.width);
    position.SetText(PositionValues::kHeight, c.height);
    position.SetText(PositionValues::kRotation, c.rotation);
    position_->Load(position, c.name, c.mouseAware);
    fonts_->SetFont(c.font);
    align_[0]->setCurrentIndex(IndexOfData(align_[0], c.alignment & (kvTA_Left | kvTA_Center | kvTA_Right)));
    align_[1]->setCurrentIndex(IndexOfData(align_[1], c.alignment & (kvTA_Top | kvTA_Middle | kvTA_Bottom)));
    textFit_->setCurrentIndex(c.textFit);
    circle_[c.circle ? 1 : 0]->setChecked(true);
    CircleChosen(c.circle ? 1 : 0);
    angle_->setText(c.startAngleText);
    angleSlider_->setValue(c.startAngle);
    extension_->setValue(c.extension);
    reverse_->setChecked(c.reverse);
    textRotation_->setText(c.textRotation);

    colorTabs_[0]->LoadFill(c.foreColors);
    colorTabs_[1]->SetEnabledColors(true);
    colorTabs_[1]->LoadFill(c.backColors);
    back_->setChecked(c.background);
    FollowBackground();
    frameSize_->setText(c.frameSize);
    colorTabs_[2]->SetEnabledColors(true);
    colorTabs_[2]->LoadFill(c.borderColors);
    frame_->setChecked(c.frame);
    FollowFrame();
    outlineSize_->setText(c.outlineSize);
    colorTabs_[3]->SetEnabledColors(true);
    colorTabs_[3]->LoadFill(c.outlineColors);
    outline_->setChecked(c.outlined);
    FollowOutline();
    outlinePending_ = true;

    shape_[size_t(std::clamp(c.shape, 0, 2))]->setChecked(true);
    ShapeChosen();
    roundRect_->setValue(c.roundRect);
    RefreshCaption();
    SetLoading(false);
    SetChanged(false);
}

TextControls TextEditor::Controls() const
{
    TextControls c;
    box_->GetRtfExCollection(c.chunks);
    c.font = fonts_->Font();
    c.alignment = align_[0]->currentData().toInt() | align_[1]->currentData().toInt();
    c.textFit = std::max(0, textFit_->currentIndex());
    c.wrap = wrap_->isChecked();
    c.textRotation = textRotation_->text();
    c.circle = circle_[1]->isChecked();
    c.startAngleText = angle_->text();
    c.startAngle = angleSlider_->value();
    c.extension = extension_->value();
    c.reverse = reverse_->isChecked();
    c.foreColors = colorTabs_[0]->Fill();
    c.backColors = colorTabs_[1]->Fill();
    c.borderColors = colorTabs_[2]->Fill();
    c.outlineColors = colorTabs_[3]->Fill();
    c.background = back_->isChecked();
    c.frame = frame_->isChecked();
    c.frameSize = frameSize_->text();
    c.outlined = outline_->isChecked();
    c.outlineSize = outlineSize_->text();
    c.outlineFilled = fillFull_->isChecked();
    c.shape = 0;
    for (int i = 0; i < 3; ++i)
        if (shape_[size_t(i)]->isChecked())
            c.shape = i;
    c.roundRect = roundRect_->value();
    const PositionValues position = position_->Values();
    c.left = position.Text(PositionValues::kLeft);
    c.top = position.Text(PositionValues::kTop);
    c.width = position.Text(PositionValues::kWidth);
    c.height = position.Text(PositionValues::kHeight);
    c.rotation = position.Text(PositionValues::kRotation);
    c.mouseAware = position_->MouseAware();
    c.name = position_->Name();
    return c;
}

void TextEditor::ButtonClicked(int index)
{
    // text-ids: 110605
    if (!editing_.Element()) {
        hide();
        return;
    }
    if (index == 0) {
        editing_.Cancel();
    } else {
        // A long text takes a while to lay out on the sheet: the hourglass
        // shows the window is at work.
        bool wrote = false;
        {
            struct Hourglass {
                Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
                ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
            } hourglass;
            wrote = index == 2 ? editing_.Ok(Controls(), Changed()) : editing_.Apply(Controls(), Changed());
        }
        if (!wrote) {
            ShowMessage(GetText(110605), MbIconStop, this);
            return;
        }
    }
    SetChanged(false);
    SaveFormPosition(this, Placement(), int16_t(tabs_->currentIndex()));
    if (index == 1)
        return;
    EndUse();
}

void TextEditor::EndUse()
{
    if (isVisible())
        done(QDialog::Rejected);
    LeavePreview();
}

void TextEditor::LeavePreview()
{
    QAction *preview = ToolAction(QStringLiteral("PREVIEW"));
    if (box_->ViewMode() == 1 || preview->isChecked()) {
        preview->setChecked(false);
        ToolbarCommand(QStringLiteral("PREVIEW"));
    }
}

void TextEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The outline fill buttons show the element's fill style once per use;
    // later activations keep what the user chose.
    if (outlinePending_ && editing_.Element()) {
        outlinePending_ = false;
        (editing_.Element()->OutlineFillStyle() == kvBS_Transparent ? fillEmpty_ : fillFull_)->setChecked(true);
    }
}

void TextEditor::ShowModal(QWidget *owner)
{
    if (firstShow_) {
        firstShow_ = false;
        tabs_->setCurrentIndex(std::clamp<int>(Placement().LastTab, 0, tabs_->count() - 1));
    }
    winId();
    if (owner && windowHandle() && owner->window()->windowHandle())
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    PlaceForm(this, Placement());
    // Opened on the text page, the caret is in the text: the user types at once.
    if (tabs_->currentIndex() == 0)
        box_->setFocus(Qt::OtherFocusReason);
    setWindowModality(Qt::ApplicationModal);
    exec();
}

bool TextEditor::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return EditorFrame::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        SelectAllText(box);
    } else if (event->type() == QEvent::FocusOut) {
        const bool wasLoading = Loading();
        const bool changed = Changed();
        // Correcting a box's text is no change of its own.
        SetLoading(true);
        if (box == textRotation_ || box == angle_) {
            box->setText(RotationBoxText(box->text()));
            if (box == angle_) {
                syncingAngle_ = true;
                angleSlider_->setValue(int(platform::RoundHalfEven(RotationBoxValue(angle_->text()))));
                syncingAngle_ = false;
            }
        } else {
            NormaliseMeasure(box);
        }
        SetLoading(wasLoading);
        SetChanged(changed);
    }
    return EditorFrame::eventFilter(watched, event);
}

void TextEditor::CircleChosen(int index)
{
    const bool straight = index == 0;
    for (QWidget *w : std::initializer_list<QWidget *>{alignLabel_[0], alignLabel_[1], align_[0], align_[1], wrap_,
                                                         textRotationLabel_, textRotation_, textFitLabel_, textFit_})
        w->setEnabled(straight);
    for (QWidget *w :
         std::initializer_list<QWidget *>{angleLabel_, extensionLabel_, angle_, angleSlider_, extension_, reverse_})
        w->setEnabled(!straight);
    MarkChanged();
}

void TextEditor::AngleSliderMoved(int value)
{
    if (syncingAngle_)
        return;
    syncingAngle_ = true;
    angle_->setText(QString::number(value));
    MarkChanged();
    syncingAngle_ = false;
}

void TextEditor::ShapeChosen()
{
    roundRect_->setEnabled(shape_[1]->isChecked());
    roundRectLabel_->setEnabled(roundRect_->isEnabled());
    MarkChanged();
}

void TextEditor::FollowBackground()
{
    colorTabs_[1]->SetEnabledColors(back_->isChecked());
    MarkChanged();
}

void TextEditor::FollowFrame()
{
    const bool on = frame_->isChecked();
    frameSizeLabel_->setEnabled(on);
    frameSize_->setEnabled(on);
    colorTabs_[2]->SetEnabledColors(on);
    MarkChanged();
}

void TextEditor::FollowOutline()
{
    const bool on = outline_->isChecked();
    outlineSizeLabel_->setEnabled(on);
    outlineSize_->setEnabled(on);
    fillFull_->setEnabled(on);
    fillEmpty_->setEnabled(on);
    colorTabs_[3]->SetEnabledColors(on);
    MarkChanged();
}

QAction *TextEditor::ToolAction(const QString &key) const { return toolbar_->findChild<QAction *>(key); }

std::shared_ptr<LabelGroup> TextEditor::Group() const
{
    try {
        return editing_.Element() ? editing_.Element()->Parent() : nullptr;
    } catch (const platform::ComError &) {
        return nullptr;
    }
}

int32_t TextEditor::GroupIndex() const
{
    const auto group = Group();
    return group ? group->Index() : 0;
}

void TextEditor::ToolbarCommand(const QString &key)
{
    // text-ids: 110973
    try {
        if (key == QLatin1String("FIELD")) {
            const auto group = Group();
            const auto holder = group ? group->DataHolder() : nullptr;
            if (holder && holder->HasRecordset()) {
                ShowPopup(kPopupDataField, group->Index(), 0, this);
            } else if (ShowMessage(GetText(110973), MbYesNo | MbIconQuestion, this) == MrYes) {
                wizardRequested_ = true;
                EndUse();
            }
        } else if (key == QLatin1String("COUNTER")) {
            ShowPopup(kPopupCounter, 0, 0, this);
        } else if (key == QLatin1String("REFERENCE")) {
            ShowPopup(kPopupReference, 0, 0, this);
        } else if (key == QLatin1String("PREVIEW")) {
            const bool preview = ToolAction(key)->isChecked();
            box_->SetViewMode(preview ? 1 : 0);
            for (const char *k : {"FIELD", "COUNTER", "REFERENCE"})
                ToolAction(QString::fromLatin1(k))->setEnabled(box_->ViewMode() == 0);
        }
    } catch (const platform::ComError &) {
    }
}

void TextEditor::Insert(int32_t kind, const QString &field, int32_t value)
{
    if (editing_.Element())
        InsertActiveItem(*box_, this, editing_.Element(), GroupIndex(), kind, field, value);
}

void TextEditor::AddField(const QString &field) { Insert(kvest_Field, field, 0); }

void TextEditor::AddCounter(int32_t counterType) { Insert(kvest_Counter, QString(), counterType); }

void TextEditor::AddReference(int32_t referenceType) { Insert(kvest_Reference, QString(), referenceType); }

QString TextEditor::PreviewText(RtfStringEx &item, const QString &textSoFar) const
{
    QString text;
    try {
        switch (item.ExStringType()) {
        case kvest_PlainText:
            text = item.Caption();
            break;
        case kvest_Reference: {
            QVariant value;
            if (IJobHost *host = MainJobHost())
                value = host->GetReferencePreview(item.Reference(), Group(), textSoFar);
            platform::FormatOptions options;
            options.firstDayOfWeek = 1;
            options.firstWeekOfYear = 1;
            text = platform::Format(value, item.Format(), options);
            break;
        }
        case kvest_Counter:
            text = item.GetCounter(1);
            break;
        case kvest_Field: {
            text = item.Caption();
            const auto group = Group();
            const auto holder = group ? group->DataHolder() : nullptr;
            const auto records = holder && holder->HasRecordset() ? holder->Recordset() : nullptr;
            if (!records || records->RecordCount() == 0)
                break;
            platform::FieldCollection &fields = records->Fields();
            for (int32_t i = 0; i < fields.Count(); ++i) {
                if (fields.Item(i).Name() != item.Field())
                    continue;
                records->MoveFirst();
                const QVariant value = records->Fields().Item(i).Value();
                text = value.isNull() ? QString() : platform::Format(value, item.Format());
                break;
            }
            break;
        }
        default:
            break;
        }
    } catch (const std::exception &) {
    }
    return text;
}

bool TextEditor::FieldAvailable(const QString &field) const
{
    try {
        const auto group = Group();
        const auto holder = group ? group->DataHolder() : nullptr;
        if (!holder || !holder->HasRecordset() || !holder->Recordset())
            return false;
        const platform::FieldCollection &fields = holder->Recordset()->Fields();
        for (int32_t i = 0; i < fields.Count(); ++i)
            if (fields.Item(i).Name() == field)
                return true;
    } catch (const std::exception &) {
    }
    return false;
}

void TextEditor::EditItem(std::shared_ptr<RtfStringEx> &item)
{
    // text-ids: 111009-111011
    if (!item)
        return;
    try {
        QString caption;
        switch (item->ExStringType()) {
        case kvest_Reference:
            caption = GetText(111011);
            break;
        case kvest_Counter:
            caption = GetText(111010);
            break;
        case kvest_Field:
            caption = GetText(111009);
            break;
        default:
            break;
        }
        if (EditActiveItem(this, caption, item, editing_.Element(), GroupIndex()))
            box_->ActiveTextUpdate(item);
    } catch (const std::exception &) {
    }
}

} // namespace Quillmark5
