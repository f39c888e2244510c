// The page-box editor: building the window, handing a page box in, the
// buttons and the handlers of its controls. The values live in
// PageBoxFormValues (PageBoxForm.h); this file binds the widgets to them.
#include "app/editors/pagebox/PageBoxEditor.h"
#include "app/help/HelpLinks.h"

#include "app/editors/activeitem/ActiveItemDialog.h"
#include "app/editors/activeitem/ActiveItemInsertion.h"
#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/common/ColorTab.h"
#include "app/editors/common/PositionTab.h"
#include "app/editors/common/FontControls.h"
#include "app/editors/common/PicturePanel.h"
#include "app/editors/pagebox/PageBoxActiveText.h"
#include "app/host/JobHost.h"
#include "app/menus/PopupDispatcher.h"
#include "app/shell/DialogPlacement.h"
#include "app/shell/TextBoxSelection.h"
#include "app/shell/AlignmentCombo.h"
#include "app/shell/InchPicker.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "app/widgets/KeyboardReach.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/cLimitEdit.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/PageBox.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QFormLayout>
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
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// Where the editor was last closed and on which tab, for the run.
DialogPlacement &PageBoxPlacement()
{
    static DialogPlacement placement;
    return placement;
}

QIcon ResourceIconOrNone(const QString &name)
{
    try {
        return IconFromResource(name);
    } catch (const std::exception &) {
        return QIcon();
    }
}

QComboBox *NewList(QWidget *parent, std::initializer_list<int32_t> textIds, int32_t tooltipId = 0)
{
    auto *list = new QComboBox(parent);
    for (const int32_t id : textIds)
        list->addItem(GetText(id));
    list->setCurrentIndex(-1);
    if (tooltipId)
        list->setToolTip(GetText(tooltipId));
    return list;
}

QLineEdit *NewNumberBox(QWidget *parent, int maxLength, int32_t tooltipId = 0)
{
    auto *box = new QLineEdit(parent);
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    // Wide enough for its longest number, not for the whole row.
    const int digits = std::max(maxLength, 8) + 2;
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString(digits, u'0')) + 12);
    if (tooltipId)
        box->setToolTip(GetText(tooltipId));
    return box;
}

QLabel *NewLabel(int32_t textId, QWidget *buddy)
{
    auto *label = new QLabel(GetText(textId));
    label->setBuddy(buddy);
    return label;
}

} // namespace

PageBoxEditor::PageBoxEditor(QWidget *parent)
    : EditorFrame(parent),
      numbers_(std::make_unique<Helper>())
{
    setObjectName(QStringLiteral("frmPageBox"));
    BuildWindow();
}

PageBoxEditor::~PageBoxEditor()
{
    for (QLineEdit *box : {txtFrame_, txtTextRot_})
        numbers_->LimitToNumbersOff(box);
}

// ---- building ------------------------------------------------------------------

void PageBoxEditor::BuildWindow()
{
    tabs_ = new QTabWidget(this);
    picture_ = new PicturePanel(tabs_);
    connections_.push_back(picture_->Changed.Connect([this] { EnableApply(); }));
    tabs_->addTab(picture_, GetText(110498));
    tabs_->addTab(BuildTextTab(), GetText(110782));
    tabs_->addTab(BuildFontTab(), GetText(109005));
    // The colour pages; by default black text and border on white.
    const platform::OleColor defaults[] = {0x000000, 0xFFFFFF, 0x000000};
    for (size_t i = 0; i < colors_.size(); ++i) {
        colors_[i] = new ColorTab(defaults[i], true, tabs_);
        connections_.push_back(colors_[i]->Changed.Connect([this] { EnableApply(); }));
    }
    tabs_->addTab(colors_[0], GetText(110793));
    tabs_->addTab(BuildBackgroundTab(), GetText(110307));
    tabs_->addTab(BuildBorderTab(), GetText(102070));
    tabs_->addTab(BuildShapeTab(), GetText(110500));
    tabs_->addTab(BuildPagesTab(), GetText(110783));
    tabs_->addTab(BuildPositionTab(), GetText(104027));
    // Every tab's caption in view.
    tabs_->setMinimumWidth(tabs_->tabBar()->sizeHint().width() + 24);

    FrameOptions frame;
    frame.autoDefault = true;
    SetUpFrame(tabs_, frame);
    // Once every control has its text: the tabs take keys nothing else uses.
    AddEditorTabMnemonics(tabs_);

    // The numeric filters: no minus sign.
    for (QLineEdit *box : {txtFrame_, txtTextRot_})
        numbers_->LimitToNumbersOn(box, kvNT_Decimal);
    AttachBoxHandlers();

    // The tab used last, the first tab the first time.
    tabs_->setCurrentIndex(std::clamp<int>(PageBoxPlacement().LastTab, 0, tabs_->count() - 1));
    UpdateCaption();
}

QWidget *PageBoxEditor::BuildTextTab()
{
    auto *page = new QWidget(tabs_);
    tlbText_ = new QToolBar(page);
    ReachToolbarByTab(tlbText_);
    tlbText_->setIconSize(QSize(32, 32));
    tlbText_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Caption and tooltip from the button's tag: the text of the tag and
    // of the tag + 4.
    const auto button = [this](const QString &key, int32_t tag) {
        QAction *action = tlbText_->addAction(ResourceIconOrNone(key), GetText(tag));
        action->setObjectName(key);
        action->setToolTip(GetText(tag + 4));
        return action;
    };
    reference_ = button(QStringLiteral("REFERENCE"), 110967);
    tlbText_->addSeparator();
    preview_ = button(QStringLiteral("PREVIEW"), 110968);
    preview_->setCheckable(true);
    // The reference popup opens from the button's own click.
    connect(reference_, &QAction::triggered, this, [this] { ShowPopup(kPopupReference, 0, 0, this); });
    connect(preview_, &QAction::toggled, this, [this](bool pressed) { PreviewToggled(pressed); });

    atbText_ = new ActiveTextBox(page);
    atbText_->SetMultiLine(true);
    KeepEnterIn(atbText_);
    connections_.push_back(atbText_->Change.Connect([this] { EnableApply(); }));
    connections_.push_back(atbText_->ActiveTextClick.Connect(
        [this](std::shared_ptr<RtfStringEx> &item) { ItemClicked(item); }));
    connections_.push_back(atbText_->GetPreviewText.Connect(
        [this](std::shared_ptr<RtfStringEx> &item, QString &preview, QString soFar) {
            PreviewText(item, preview, soFar);
        }));
    connections_.push_back(atbText_->ActiveTextValidate.Connect(
        [](int32_t kind, int32_t reference, QString, bool &cancel) {
            cancel = !PageBoxAcceptsItem(kind, reference);
        }));

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(tlbText_);
    layout->addWidget(atbText_, 1);
    return page;
}

QWidget *PageBoxEditor::BuildFontTab()
{
    auto *page = new QWidget(tabs_);
    font_ = new FontControls(FontControls::SizeMode::Points, page);
    connections_.push_back(font_->Changed.Connect([this] { EnableApply(); }));
    for (int i = 0; i < 2; ++i) {
        cboAlign_[size_t(i)] = new QComboBox(page);
        FillAlignmentCombo(cboAlign_[size_t(i)], i == 0);
        cboAlign_[size_t(i)]->setCurrentIndex(-1);
        ConnectChange(cboAlign_[size_t(i)]);
    }
    cboTextFit_ = NewList(page, {110890, 107002, 110913});
    ConnectChange(cboTextFit_);
    txtTextRot_ = NewNumberBox(page, 3);
    chkWrap_ = new QCheckBox(GetText(110792), page);
    ConnectChange(chkWrap_);

    auto *form = new QFormLayout;
    form->addRow(NewLabel(110788, cboAlign_[0]), cboAlign_[0]);
    form->addRow(NewLabel(110789, cboAlign_[1]), cboAlign_[1]);
    form->addRow(NewLabel(110912, cboTextFit_), cboTextFit_);
    form->addRow(NewLabel(109027, txtTextRot_), txtTextRot_);
    form->addRow(QString(), chkWrap_);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(font_);
    layout->addLayout(form);
    layout->addStretch(1);
    return page;
}

QWidget *PageBoxEditor::BuildBackgroundTab()
{
    ColorTab *page = colors_[1];
    chkBack_ = new QCheckBox(GetText(109023), page);
    connect(chkBack_, &QCheckBox::clicked, this, [this] { BackgroundToggled(); });
    page->TopRow()->addWidget(chkBack_);
    page->TopRow()->addStretch(1);
    return page;
}

QWidget *PageBoxEditor::BuildBorderTab()
{
    ColorTab *page = colors_[2];
    chkFrame_ = new QCheckBox(GetText(110517), page);
    txtFrame_ = NewNumberBox(page, 10);
    lblFrame_ = NewLabel(110518, txtFrame_);
    connect(chkFrame_, &QCheckBox::clicked, this, [this] { BorderToggled(); });
    page->TopRow()->addWidget(chkFrame_);
    page->TopRow()->addWidget(lblFrame_);
    page->TopRow()->addWidget(txtFrame_);
    page->TopRow()->addStretch(1);
    return page;
}

QWidget *PageBoxEditor::BuildShapeTab()
{
    auto *page = new QWidget(tabs_);
    auto *layout = new QVBoxLayout(page);
    const int32_t captions[] = {110573, 110574, 110576};
    for (int i = 0; i < 3; ++i) {
        optShape_[size_t(i)] = new QRadioButton(GetText(captions[i]), page);
        connect(optShape_[size_t(i)], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ShapeChosen();
        });
        layout->addWidget(optShape_[size_t(i)]);
    }
    sldRoundRect_ = new QSlider(Qt::Horizontal, page);
    sldRoundRect_->setRange(0, 50);
    lblRoundRect_ = NewLabel(110575, sldRoundRect_);
    connect(sldRoundRect_, &QSlider::valueChanged, this, [this] { EnableApply(); });
    auto *corner = new QHBoxLayout;
    corner->addWidget(lblRoundRect_);
    corner->addWidget(sldRoundRect_, 1);
    layout->addLayout(corner);
    layout->addStretch(1);
    return page;
}

QWidget *PageBoxEditor::BuildPagesTab()
{
    auto *page = new QWidget(tabs_);
    cboPage_ = NewList(page, {110795, 110796, 110797, 110798, 110799}, 110794);
    connect(cboPage_, &QComboBox::currentIndexChanged, this, [this] { PageRowChanged(); });
    chkNoPage_[0] = new QCheckBox(GetText(110800), page);
    chkNoPage_[1] = new QCheckBox(GetText(110801), page);
    ConnectChange(chkNoPage_[0]);
    ConnectChange(chkNoPage_[1]);
    cboPosition_ = NewList(page, {110803, 110804}, 110802);
    ConnectChange(cboPosition_);

    auto *form = new QFormLayout;
    form->addRow(NewLabel(110879, cboPage_), cboPage_);
    form->addRow(QString(), chkNoPage_[0]);
    form->addRow(QString(), chkNoPage_[1]);
    form->addRow(NewLabel(110878, cboPosition_), cboPosition_);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addStretch(1);
    return page;
}

QWidget *PageBoxEditor::BuildPositionTab()
{
    position_ = new PositionTab(tabs_);
    // Like every number box of this window.
    position_->SetNumbersCentred(true);
    connections_.push_back(position_->Changed.Connect([this] { EnableApply(); }));
    connections_.push_back(position_->NameChanged.Connect([this] { UpdateCaption(); }));
    return position_;
}

void PageBoxEditor::ConnectChange(QObject *control)
{
    if (auto *list = qobject_cast<QComboBox *>(control))
        connect(list, &QComboBox::currentIndexChanged, this, [this] { EnableApply(); });
    else if (auto *box = qobject_cast<QCheckBox *>(control))
        connect(box, &QCheckBox::toggled, this, [this] { EnableApply(); });
}

// The entry boxes: every change enables Apply, getting the focus selects
// the text, leaving rewrites it by the box's rule; the lengths offer the
// inch fractions.
void PageBoxEditor::AttachBoxHandlers()
{
    for (QLineEdit *box : {txtFrame_, txtTextRot_}) {
        connect(box, &QLineEdit::textChanged, this, [this] { EnableApply(); });
        connect(box, &QLineEdit::editingFinished, this, [this, box] { LeaveBox(box); });
        box->installEventFilter(this);
    }
    AttachInchPicker(txtFrame_);
}

bool PageBoxEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != atbText_ && event->type() == QEvent::FocusIn) {
        if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            // After the focus change has settled, or the click's caret wins.
            QMetaObject::invokeMethod(box, [box] { SelectAllText(box); }, Qt::QueuedConnection);
        }
    }
    return EditorFrame::eventFilter(watched, event);
}

// ---- the editor protocol ----------------------------------------------------------------

IJobHost *PageBoxEditor::Host() const { return MainJobHost(); }

LabelPrinter *PageBoxEditor::Screen() const
{
    IJobHost *host = Host();
    return host ? host->Control() : nullptr;
}

void PageBoxEditor::ShowModal(QWidget *owner)
{
    setWindowModality(Qt::ApplicationModal);
    if (owner) {
        // Owned by the window without becoming its child: the main window
        // keeps the editor itself.
        winId();
        if (QWindow *handle = windowHandle(); handle && owner->window()->windowHandle())
            handle->setTransientParent(owner->window()->windowHandle());
    }
    if (!placed_) {
        adjustSize();
        PlaceForm(this, PageBoxPlacement());
        placed_ = true;
    }
    exec();
}

void PageBoxEditor::SetObject(const std::shared_ptr<IMoveable> &object)
{
    auto box = std::dynamic_pointer_cast<PageBox>(object);
    success_ = false;
    written_ = false;
    m_oPageBox = box;
    atbText_->SetText(QString());
    if (!box)
        return;
    snapshot_.Take(*box);
    FillWindow();
}

std::shared_ptr<IMoveable> PageBoxEditor::Object() const { return m_oPageBox; }

void PageBoxEditor::Dispose()
{
    m_oPageBox.reset();
    snapshot_.Release();
    picture_->Clear();
}

// ---- filling and writing -------------------------------------------------------------------

void PageBoxEditor::FillWindow()
{
    // The lists whose row a box may leave as it is start from the window.
    values_.pageRow = cboPage_->currentIndex();
    values_.horizontalRow = cboAlign_[0]->currentIndex();
    values_.verticalRow = cboAlign_[1]->currentIndex();
    FillControls(*m_oPageBox, snapshot_, values_);
    WriteControls(values_);
    const PageBoxSnapshot::Data &taken = snapshot_.Values();
    // A page box is the main window's job's.
    picture_->SetJob(nullptr, m_oPageBox->ImagePlus());
    picture_->Load(*m_oPageBox->ImagePlus(), taken.picture, taken.pictureSource);
    // The text in the edit view.
    loading_ = true;
    atbText_->SetText(QString());
    if (m_oPageBox->RtfExs()->Count() > 0)
        atbText_->SetData(m_oPageBox.get());
    loading_ = false;
    ReleasePreview();
    atbText_->SetViewMode(0);
    SetChanged(false);
}

void PageBoxEditor::WriteControls(const PageBoxFormValues &v)
{
    loading_ = true;
    optShape_[size_t(std::clamp(v.shape, 0, 2))]->setChecked(true);
    sldRoundRect_->setValue(v.cornerSlider);
    // A picker switched off takes no colours: each is on while it is
    // loaded, then its check box decides.
    for (ColorTab *page : colors_)
        page->SetEnabledColors(true);
    colors_[0]->LoadFill(v.foreColors);
    colors_[1]->LoadFill(v.backColors);
    chkBack_->setChecked(v.opaqueBackground);
    colors_[2]->LoadFill(v.borderColors);
    chkFrame_->setChecked(v.border);
    txtFrame_->setText(v.borderWidth);
    cboPage_->setCurrentIndex(v.pageRow);
    chkNoPage_[0]->setChecked(v.excludeFirst);
    chkNoPage_[1]->setChecked(v.excludeLast);
    cboPosition_->setCurrentIndex(v.positionRow);
    chkWrap_->setChecked(v.wrapText);
    font_->SetFont(v.font);
    cboAlign_[0]->setCurrentIndex(v.horizontalRow);
    cboAlign_[1]->setCurrentIndex(v.verticalRow);
    cboTextFit_->setCurrentIndex(v.textFitRow);
    PositionValues position;
    for (int i = 0; i < 4; ++i)
        position.SetText(PositionValues::Field(i), v.coordinates[size_t(i)]);
    position.SetText(PositionValues::kRotation, v.rotation);
    position_->Load(position, v.name, v.mouseAware);
    txtTextRot_->setText(v.textRotation);
    // What the handlers of these controls make of them.
    BackgroundToggled();
    BorderToggled();
    PageRowChanged();
    ShapeChosen();
    UpdateCaption();
    loading_ = false;
}

PageBoxFormValues PageBoxEditor::ReadControls() const
{
    PageBoxFormValues v = values_;
    v.pictureSizeRow = picture_->ZoomList()->currentIndex();
    v.pictureAlignRow = picture_->AlignList()->currentIndex();
    v.alphaSlider = picture_->AlphaSlider()->value();
    v.gammaSlider = picture_->GammaSlider()->value();
    for (int i = 0; i < 3; ++i)
        v.rgbSliders[size_t(i)] = picture_->RgbSlider(i)->value();
    v.interpolationRow = picture_->InterpolationList()->currentIndex();
    v.picture = picture_->PictureBytes();
    v.pictureSource = picture_->PictureSourceBytes();
    v.pictureHeldAsSource = picture_->WorkingImage() && picture_->WorkingImage()->ImageType() == kvIP_Gdiplus;
    v.shape = 0;
    for (int i = 0; i < 3; ++i) {
        if (optShape_[size_t(i)]->isChecked()) {
            v.shape = i;
            break;
        }
    }
    v.cornerSlider = sldRoundRect_->value();
    v.foreColors = colors_[0]->Fill();
    v.backColors = colors_[1]->Fill();
    v.borderColors = colors_[2]->Fill();
    v.opaqueBackground = chkBack_->isChecked();
    v.border = chkFrame_->isChecked();
    v.borderWidth = txtFrame_->text();
    v.pageRow = cboPage_->currentIndex();
    v.excludeFirst = chkNoPage_[0]->isChecked();
    v.excludeLast = chkNoPage_[1]->isChecked();
    v.positionRow = cboPosition_->currentIndex();
    std::shared_ptr<RtfStringExs> content;
    v.content = atbText_->GetRtfExCollection(content) ? content : nullptr;
    v.wrapText = chkWrap_->isChecked();
    v.font = font_->Font();
    v.horizontalRow = cboAlign_[0]->currentIndex();
    v.verticalRow = cboAlign_[1]->currentIndex();
    v.textFitRow = cboTextFit_->currentIndex();
    v.textRotation = txtTextRot_->text();
    const PositionValues position = position_->Values();
    for (int i = 0; i < 4; ++i)
        v.coordinates[size_t(i)] = position.Text(PositionValues::Field(i));
    v.rotation = position.Text(PositionValues::kRotation);
    v.mouseAware = position_->MouseAware();
    v.name = position_->Name();
    return v;
}

bool PageBoxEditor::ValidateWindow()
{
    const auto fault = ValidateSelections(ReadControls());
    if (!fault)
        return true;
    SelectTab(fault->tab);
    ShowMessage(GetText(fault->textId), MbIconInformation, this);
    QWidget *list = nullptr;
    switch (fault->list) {
    case kPageBoxListPages: list = cboPage_; break;
    case kPageBoxListPictureSize: list = picture_->ZoomList(); break;
    case kPageBoxListPictureAlign: list = picture_->AlignList(); break;
    case kPageBoxListHorizontal: list = cboAlign_[0]; break;
    case kPageBoxListVertical: list = cboAlign_[1]; break;
    }
    if (list && list->isEnabled())
        list->setFocus();
    return false;
}

bool PageBoxEditor::Apply()
{
    if (!m_oPageBox)
        return false;
    // The boxes show what is written, also when the focus never left one.
    position_->NormaliseBoxes();
    for (QLineEdit *box : {txtFrame_, txtTextRot_})
        LeaveBox(box);
    if (!ValidateWindow())
        return false;
    if (!ApplyToPageBox(ReadControls(), *m_oPageBox, Screen(), this))
        return false;
    SetChanged(false);
    return true;
}

void PageBoxEditor::CommandDo(int index)
{
    if (index == 0) {
        if (m_oPageBox)
            snapshot_.Restore(*m_oPageBox, Screen());
        written_ = false;
    } else if (Changed()) {
        if (!Apply())
            return;
        written_ = true;
    }
    success_ = index == 2;
    SaveFormPosition(this, PageBoxPlacement(), int16_t(tabs_->currentIndex()));
    if (index == 1)
        return;
    ReleasePreview();
    EndRun(index == 2);
}

void PageBoxEditor::ShowHelp() { ShowHelpTopic(2180); }

void PageBoxEditor::keyReleaseEvent(QKeyEvent *event)
{
    EditorFrame::keyReleaseEvent(event);
}

void PageBoxEditor::SelectTab(int tab)
{
    if (tab >= 1 && tab <= tabs_->count())
        tabs_->setCurrentIndex(tab - 1);
}

int PageBoxEditor::SelectedTab() const { return tabs_->currentIndex() + 1; }

// ---- handlers --------------------------------------------------------------------------------

void PageBoxEditor::EnableApply()
{
    if (!loading_)
        SetChanged(true);
}

void PageBoxEditor::PageRowChanged()
{
    const bool exclusions = cboPage_->currentIndex() < 3;
    chkNoPage_[0]->setEnabled(exclusions);
    chkNoPage_[1]->setEnabled(exclusions);
    EnableApply();
}

void PageBoxEditor::BackgroundToggled()
{
    colors_[1]->SetEnabledColors(chkBack_->isChecked());
    EnableApply();
}

void PageBoxEditor::BorderToggled()
{
    const bool on = chkFrame_->isChecked();
    lblFrame_->setEnabled(on);
    txtFrame_->setEnabled(on);
    colors_[2]->SetEnabledColors(on);
    EnableApply();
}

void PageBoxEditor::ShapeChosen()
{
    const bool rounded = optShape_[1]->isChecked();
    sldRoundRect_->setEnabled(rounded);
    lblRoundRect_->setEnabled(rounded);
    EnableApply();
}

void PageBoxEditor::UpdateCaption()
{
    const QString name = position_->Name();
    setWindowTitle(name.isEmpty() ? GetText(110816) : GetText(110816) + QStringLiteral(" - ") + name);
}

void PageBoxEditor::LeaveBox(QLineEdit *box)
{
    const QString text = box->text();
    const QString shown = box == txtTextRot_ ? RotationBoxText(text) : MeasureBoxText(text);
    if (shown != text)
        box->setText(shown);
}

// ---- the text tab ---------------------------------------------------------------------------------

void PageBoxEditor::PreviewToggled(bool pressed)
{
    try {
        atbText_->SetViewMode(pressed ? 1 : 0);
        reference_->setEnabled(atbText_->ViewMode() == 0);
    } catch (const std::exception &) {
    }
}

void PageBoxEditor::ReleasePreview()
{
    if (preview_->isChecked())
        preview_->setChecked(false); // runs PreviewToggled
}

void PageBoxEditor::AddReference(int32_t reference)
{
    // The box tells of the item it inserts as of any change of its content.
    InsertActiveItem(*atbText_, this, m_oPageBox, 0, kvest_Reference, QString(), reference);
}

void PageBoxEditor::ItemClicked(std::shared_ptr<RtfStringEx> &item)
{
    try {
        if (!item)
            return;
        const QString caption = item->ExStringType() == kvest_Reference ? GetText(111011) : QString();
        if (EditActiveItem(this, caption, item, m_oPageBox, 0))
            atbText_->ActiveTextUpdate(item);
    } catch (const std::exception &) {
        // The item stays as it was.
    }
}

void PageBoxEditor::PreviewText(std::shared_ptr<RtfStringEx> &item, QString &preview, const QString &textSoFar)
{
    if (!item)
        return;
    IJobHost *host = Host();
    preview = PageBoxPreviewText(*item, textSoFar, [host](int32_t reference, const QString &soFar) {
        return host ? host->GetReferencePreview(reference, nullptr, soFar) : QVariant();
    });
}

} // namespace Quillmark5
