#include "app/editors/barcode/BarcodeEditor.h"
#include "app/help/HelpLinks.h"
#include "app/host/JobHost.h"

#include "app/editors/activeitem/ActiveItemInsertion.h"
#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/common/ColorTab.h"
#include "app/editors/common/FontControls.h"
#include "app/editors/common/PositionTab.h"
#include "app/menus/PopupDispatcher.h"
#include "app/shell/ActiveTextDialog.h"
#include "app/shell/ColorArithmetic.h"
#include "app/shell/DesktopColors.h"
#include "app/shell/DialogPlacement.h"
#include "app/shell/InchPicker.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "app/widgets/ColorPicker.h"
#include "app/widgets/LinkLabel.h"
#include "app/widgets/SelectionCombo.h"
#include "app/widgets/KeyboardReach.h"
#include "engine/barcode/Barcode.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Geometrics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"
#include "platform/VbFormat.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

using namespace kvLabelPrinter5;

namespace Quillmark5 {

namespace {

// text-ids: 103002 103003 103009 104027 109002 109005 109012 109014 109015
// text-ids: 109016 109017 109018 109022 109023 109024 109025 109027 109028
// text-ids: 110010 110011 109013 110307 110372 110964 110965 110966 110968
// text-ids: 110969 110970 110972 110973 111009 111010 111029 111030 111116
// text-ids: 111121

enum ButtonIndex : int32_t { kCancel = 0, kApply = 1, kOk = 2 };
enum TabIndex : int32_t { kTabSymbology = 1, kTabBarColor = 2, kTabBackground = 3, kTabFont = 4, kTabPosition = 5 };

constexpr platform::OleColor kBlack = 0x000000;
constexpr platform::OleColor kWhite = 0xFFFFFF;

DialogPlacement &Placement()
{
    static DialogPlacement placement;
    return placement;
}

// The item dialog on an item already in the content.
bool EditExistingItem(QWidget *owner, const QString &caption, const std::shared_ptr<RtfStringEx> &item,
                      const std::shared_ptr<IMoveable> &element, int32_t groupIndex)
{
    ActiveTextDialogFactory factory = SetActiveTextDialogFactory(nullptr);
    SetActiveTextDialogFactory(factory);
    if (!factory)
        return false;
    std::unique_ptr<ActiveTextDialog> dialog = factory();
    return dialog && dialog->Edit(owner, caption, item, element, groupIndex);
}

QImage QuickInfoPicture(int32_t kind)
{
    QIcon icon;
    switch (kind) {
    case kInfoDescription: icon = GetStandardIcon(32516); break;
    case kInfoValid: icon = IconFromResource(QStringLiteral("CHECKMARK32")); break;
    case kInfoError: icon = GetStandardIcon(32513); break;
    case kInfoWarning: icon = GetStandardIcon(32515); break;
    default: break;
    }
    return icon.pixmap(32, 32).toImage();
}

// The symbology picture with its bars in color: every pixel moves from white
// towards the colour by its darkness, the darkest pixel of the picture (the
// bar colour, however the drawing blended it) taking the colour itself.
QImage TintBars(const QImage &picture, platform::OleColor color)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int darkest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::max(darkest, 255 - qGray(image.pixel(x, y)));
    if (darkest == 0)
        return image;
    const QColor c = platform::ToQColor(TranslateColor(color));
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int t = std::min(255, (255 - qGray(line[x])) * 255 / darkest);
            auto mix = [t](int channel) { return (255 * (255 - t) + channel * t) / 255; };
            line[x] = qRgba(mix(c.red()), mix(c.green()), mix(c.blue()), qAlpha(line[x]));
        }
    }
    return image;
}

QComboBox *NewList(const QStringList &items, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(items);
    return combo;
}

// A label's caption with its access key where the text table puts it, on
// the first letter when the text has none.
QString KeyedCaption(const QString &text)
{
    return text.contains(u'&') ? text : u'&' + text;
}

int32_t IndexOf(const QWidget *control)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentIndex();
    return 0;
}

bool Ticked(const QWidget *control)
{
    const auto *box = qobject_cast<const QCheckBox *>(control);
    return box && box->isChecked();
}

void SetIndex(QWidget *control, int32_t index)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

void SetTicked(QWidget *control, bool ticked)
{
    if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(ticked);
}

} // namespace

BarcodeEditor::BarcodeEditor(QWidget *parent)
    : EditorFrame(parent)
{
    setObjectName(QStringLiteral("frmBarcode"));
    BuildWindow();
    ApplyTexts();
    for (const SymbologyEntry &entry : SymbologyEntries()) {
        QImage icon;
        try {
            icon = ResourceImage(QString::fromLatin1(entry.Icon), QStringLiteral("GIF"), QSize(48, 24));
        } catch (const platform::ComError &) {
        }
        icons_.push_back(icon);
    }
    TintSymbologyIcons();
    // Every symbology's name in view, whichever is chosen.
    imcBarcode_->setMinimumWidth(imcBarcode_->sizeHint().width());
    tabs_->setCurrentIndex(std::clamp<int>(Placement().LastTab, 0, tabs_->count() - 1));
    ShowCurrentTab();
    RefreshCaption();
    loaded_ = true;
}

BarcodeEditor::~BarcodeEditor()
{
    connections_.clear();
    snapshot_.Clear();
}

// ---- construction -----------------------------------------------------------

void BarcodeEditor::BuildWindow()
{
    auto *layout = new QVBoxLayout;
    tabs_ = new QTabWidget(this);
    layout->addWidget(tabs_);

    tabs_->addTab(BuildSymbologyPage(), QString());

    barColors_ = new ColorTab(kBlack, false, this);
    tabs_->addTab(barColors_, QString());
    backColors_ = new ColorTab(kWhite, true, this);
    chkBack_ = new QCheckBox(backColors_);
    backColors_->TopRow()->addWidget(chkBack_);
    backColors_->TopRow()->addStretch(1);
    tabs_->addTab(backColors_, QString());
    tabs_->addTab(BuildFontPage(), QString());
    tabs_->addTab(BuildPositionPage(), QString());

    SetUpFrame(layout, FrameOptions{});

    connect(tabs_, &QTabWidget::currentChanged, this, [this] { ShowCurrentTab(); });
    connect(chkBack_, &QCheckBox::toggled, this, [this](bool on) {
        backColors_->SetEnabledColors(on);
        EnableApply();
    });
    connections_.push_back(barColors_->Changed.Connect([this] {
        TintSymbologyIcons();
        EnableApply();
    }));
    connections_.push_back(backColors_->Changed.Connect([this] { EnableApply(); }));
}

QWidget *BarcodeEditor::BuildSymbologyPage()
{
    auto *page = new QWidget(this);
    auto *pageLayout = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    pageLayout->addLayout(top);

    optionGrid_ = new QGridLayout;
    top->addLayout(optionGrid_, 1);
    auto *symbologies = new SelectionCombo(page); // type-ahead over the captions
    imcBarcode_ = symbologies;
    imcBarcode_->setIconSize(QSize(48, 24));
    // Its size follows its entries and their pictures (set below).
    imcBarcode_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const SymbologyEntry &entry : SymbologyEntries())
        imcBarcode_->addItem(QString::fromLatin1(entry.Caption));
    auto *listLabel = new QLabel(page);
    listLabel->setObjectName(QStringLiteral("lbl0"));
    listLabel->setBuddy(imcBarcode_);
    optionGrid_->addWidget(listLabel, 0, 0, Qt::AlignRight);
    optionGrid_->addWidget(imcBarcode_, 0, 1);
    connect(imcBarcode_, &QComboBox::currentIndexChanged, this, [this] {
        if (loaded_)
            SymbologyClicked();
    });

    for (int32_t o = 0; o < kBarcodeOptionCount; ++o) {
        const auto option = BarcodeOption(o);
        QWidget *control = nullptr;
        if (OptionIsCheckBox(option)) {
            auto *box = new QCheckBox(page);
            connect(box, &QCheckBox::toggled, this, [this] { EnableApply(); });
            control = box;
        } else {
            auto *combo = NewList(OptionItems(option), page);
            combo->setMaxVisibleItems(16);
            connect(combo, &QComboBox::activated, this, [this, option] {
                if (option == kOptHuman) {
                    const bool shown = IndexOf(options_[kOptHuman]) > 0;
                    options_[kOptUPCAStyle]->setEnabled(shown);
                    optionLabels_[kOptUPCAStyle]->setEnabled(shown);
                }
                EnableApply();
            });
            auto *label = new QLabel(page);
            label->setBuddy(combo);
            optionLabels_[size_t(o)] = label;
            optionGrid_->addWidget(label, OptionRow(option), 0, Qt::AlignRight);
            control = combo;
        }
        options_[size_t(o)] = control;
        optionGrid_->addWidget(control, OptionRow(option), 1);
    }
    optionGrid_->setColumnStretch(1, 1);
    optionGrid_->setRowStretch(5, 1);
    for (int row = 0; row <= 4; ++row)
        optionGrid_->setRowMinimumHeight(row, 26);

    // Quick info on the right.
    auto *infoColumn = new QVBoxLayout;
    top->addLayout(infoColumn, 1);
    shpQuickInfo_ = new QFrame(page);
    shpQuickInfo_->setFrameShape(QFrame::StyledPanel);
    shpQuickInfo_->setAutoFillBackground(true);
    QPalette infoPalette = shpQuickInfo_->palette();
    infoPalette.setColor(QPalette::Window, infoPalette.color(QPalette::ToolTipBase));
    infoPalette.setColor(QPalette::WindowText, infoPalette.color(QPalette::ToolTipText));
    shpQuickInfo_->setPalette(infoPalette);
    auto *info = new QGridLayout(shpQuickInfo_);
    imgQuickInfo_ = new QLabel(shpQuickInfo_);
    imgQuickInfo_->setFixedSize(32, 32);
    lblQuickInfoTitle_ = new QLabel(shpQuickInfo_);
    QFont bold = lblQuickInfoTitle_->font();
    bold.setBold(true);
    lblQuickInfoTitle_->setFont(bold);
    lblQuickInfoTitle_->setWordWrap(true);
    lblQuickInfo_ = new QLabel(shpQuickInfo_);
    lblQuickInfo_->setWordWrap(true);
    lblQuickInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = lblQuickInfo_->font();
    small.setPointSizeF(8);
    lblQuickInfo_->setFont(small);
    info->addWidget(imgQuickInfo_, 0, 0, 2, 1, Qt::AlignTop);
    info->addWidget(lblQuickInfoTitle_, 0, 1);
    info->addWidget(lblQuickInfo_, 1, 1);
    info->setRowStretch(1, 1);
    info->setColumnStretch(1, 1);
    shpQuickInfo_->setMinimumSize(260, 130);
    infoColumn->addWidget(shpQuickInfo_, 1);
    lblQuickInfoHelp_ = new LinkLabel(QString(), page);
    lblQuickInfoHelp_->setFont(small);
    lblQuickInfoHelp_->setCursor(CursorFromResource(QStringLiteral("CLICK")));
    lblQuickInfoHelp_->SetNormalColor(palette().color(QPalette::Highlight));
    infoColumn->addWidget(lblQuickInfoHelp_, 0, Qt::AlignHCenter);
    connections_.push_back(lblQuickInfoHelp_->Clicked.Connect([this] { RequestHelp(); }));

    // Content toolbar and box.
    tlbText_ = new QToolBar(page);
    ReachToolbarByTab(tlbText_);
    tlbText_->setIconSize(QSize(32, 32));
    tlbText_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto addAction = [this](const char *key) {
        QAction *action = tlbText_->addAction(QString());
        action->setObjectName(QString::fromLatin1(key));
        try {
            action->setIcon(IconFromResource(QString::fromLatin1(key)));
        } catch (const platform::ComError &) {
        }
        return action;
    };
    actField_ = addAction("FIELD");
    actCounter_ = addAction("COUNTER");
    tlbText_->addSeparator();
    actPreview_ = addAction("PREVIEW");
    actPreview_->setCheckable(true);
    connect(tlbText_, &QToolBar::actionTriggered, this, [this](QAction *action) { ToolbarClicked(action); });
    pageLayout->addWidget(tlbText_);

    atbCode_ = new ActiveTextBox(page);
    atbCode_->setMinimumHeight(70);
    KeepEnterIn(atbCode_);
    pageLayout->addWidget(atbCode_, 1);
    connections_.push_back(atbCode_->Change.Connect([this] { EnableApply(); }));
    connections_.push_back(atbCode_->GetPreviewText.Connect(
        [this](std::shared_ptr<RtfStringEx> &chunk, QString &preview, QString) { PreviewTextOfChunk(chunk, preview); }));
    connections_.push_back(atbCode_->SetPreviewText.Connect([this](QString &text) { PreviewCheckDigits(text); }));
    connections_.push_back(
        atbCode_->ActiveTextClick.Connect([this](std::shared_ptr<RtfStringEx> &item) { ContentItemClicked(item); }));
    connections_.push_back(atbCode_->ActiveTextValidate.Connect(
        [this](int32_t kind, int32_t, QString field, bool &cancel) { ValidateContentItem(kind, field, cancel); }));
    return page;
}

QWidget *BarcodeEditor::BuildFontPage()
{
    fontPage_ = new QWidget(this);
    auto *layout = new QVBoxLayout(fontPage_);
    fontControls_ = new FontControls(FontControls::SizeMode::Percent, fontPage_);
    layout->addWidget(fontControls_);
    layout->addStretch(1);
    connections_.push_back(fontControls_->Changed.Connect([this] { EnableApply(); }));
    return fontPage_;
}

QWidget *BarcodeEditor::BuildPositionPage()
{
    position_ = new PositionTab(this);
    cboAutosize_ = NewList(AutosizeItems(), position_);
    auto *autosizeLabel = new QLabel(position_);
    autosizeLabel->setObjectName(QStringLiteral("lbl1"));
    position_->AddRow(autosizeLabel, cboAutosize_);
    connect(cboAutosize_, &QComboBox::activated, this, [this] {
        RefreshAutosizeState();
        EnableApply();
    });
    connections_.push_back(position_->Changed.Connect([this] { EnableApply(); }));
    connections_.push_back(position_->NameChanged.Connect([this] { RefreshCaption(); }));
    return position_;
}

void BarcodeEditor::ApplyTexts()
{
    // The symbology text is the list's label too: its access key belongs to
    // the label, and the tab takes a key of its own below.
    const int32_t tabTexts[] = {110964, 109022, 110307, 109005, 104027};
    for (int i = 0; i < 5; ++i)
        tabs_->setTabText(i, GetText(tabTexts[i]).remove(u'&'));
    findChild<QLabel *>(QStringLiteral("lbl0"))->setText(KeyedCaption(GetText(110964)) + u':');
    findChild<QLabel *>(QStringLiteral("lbl1"))->setText(KeyedCaption(GetText(111116)));
    chkBack_->setText(GetText(109023));
    for (int32_t o = 0; o < kBarcodeOptionCount; ++o) {
        const auto option = BarcodeOption(o);
        if (auto *box = qobject_cast<QCheckBox *>(options_[size_t(o)]))
            box->setText(OptionLabel(option));
        if (optionLabels_[size_t(o)])
            optionLabels_[size_t(o)]->setText(OptionLabel(option));
        options_[size_t(o)]->setToolTip(OptionTooltip(option));
    }
    const int32_t toolTexts[] = {110965, 110966, 110968};
    QAction *tools[] = {actField_, actCounter_, actPreview_};
    for (int i = 0; i < 3; ++i) {
        tools[i]->setText(GetText(toolTexts[i]));
        tools[i]->setToolTip(GetText(toolTexts[i] + 4));
    }
    lblQuickInfoHelp_->setText(GetText(111030));
    // Last: the tabs take keys no control of the window uses.
    AddEditorTabMnemonics(tabs_);
}

// ---- the protocol -----------------------------------------------------------

void BarcodeEditor::SetObject(const std::shared_ptr<IMoveable> &object)
{
    barcode_ = std::dynamic_pointer_cast<kvLabelPrinter5::Barcode>(object);
    success_ = false;
    wantsWizard_ = false;
    snapshot_.Clear();
    if (atbCode_->ViewMode() == 1)
        SetPreviewMode(false);
    atbCode_->SetText(QString());
    if (!barcode_)
        return;
    snapshot_.Take(*barcode_);
    LoadControls();
}

std::shared_ptr<IMoveable> BarcodeEditor::Object() const { return barcode_; }

void BarcodeEditor::Dispose() { snapshot_.Clear(); }

bool BarcodeEditor::TakeDataWizardRequest()
{
    const bool wants = wantsWizard_;
    wantsWizard_ = false;
    return wants;
}

void BarcodeEditor::ShowModal(QWidget *owner)
{
    // Owned by the caller: over the owner's window, not its child.
    winId();
    if (owner && windowHandle() && owner->window()->windowHandle())
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    setWindowModality(Qt::ApplicationModal);
    PlaceForm(this, Placement());
    WarnAboutDroppedItems(owner ? owner : this);
    exec();
}

void BarcodeEditor::WarnAboutDroppedItems(QWidget *owner)
{
    if (droppedItems_ > 0)
        ShowMessage(GetText(111121), MbIconExclamation, owner);
}

void BarcodeEditor::LoadControls()
{
    const auto &b = *barcode_;
    const int32_t type = b.CodeType();
    imcBarcode_->blockSignals(true);
    imcBarcode_->setCurrentIndex(CodeTypeToListIndex(type));
    imcBarcode_->blockSignals(false);
    SymbologyClicked();

    SetIndex(options_[kOptFrame], b.Frame());
    SetIndex(options_[kOptUPCAStyle], b.UPCAStyle());
    SetTicked(options_[kOptUPCE], type == kvUPCE);
    SetTicked(options_[kOptFullAscii], type == kvCode39Extended || type == kvCode93Extended);
    SetIndex(options_[kOptChecksum], b.OptionalCheckSum());
    SetIndex(options_[kOptCode11], b.Code11CheckDigits());
    // An ITF-14 whose check digit goes into the bars only has it added all
    // the same: the list shows the second choice, and the element keeps its
    // option while that choice stands.
    itf14BarsOnly_ = type == kvITF14 && b.OptionalCheckSum() == kvOC_BarcodeOnly;
    SetIndex(options_[kOptItf14], b.OptionalCheckSum() == kvOC_None ? 0 : 1);

    atbCode_->SetData(barcode_.get());
    if (atbCode_->ViewMode() != 0)
        atbCode_->SetViewMode(0);
    actPreview_->setChecked(false);
    actField_->setEnabled(true);
    actCounter_->setEnabled(true);
    tlbText_->setVisible(true);
    // Items the content box does not take (references, fields the group's
    // records lack) are not shown; count them to tell the user.
    int32_t itemsIn = 0;
    for (const auto &chunk : *b.RtfExs())
        itemsIn += chunk->ExStringType() != kvest_PlainText ? 1 : 0;
    std::shared_ptr<RtfStringExs> shown;
    int32_t itemsShown = 0;
    if (atbCode_->GetRtfExCollection(shown) && shown)
        for (const auto &chunk : *shown)
            itemsShown += chunk->ExStringType() != kvest_PlainText ? 1 : 0;
    droppedItems_ = std::max(0, itemsIn - itemsShown);

    const auto g = b.Geometrics();
    position_->Load(PositionValues::FromMeasures(g->PhysicalL(), g->PhysicalT(), g->PhysicalW(), g->PhysicalH(),
                                                 g->Rotation()),
                    b.Name(), b.MouseAware());
    RefreshCaption();
    cboAutosize_->setCurrentIndex(std::clamp<int>(b.Autosize(), 0, cboAutosize_->count() - 1));
    RefreshAutosizeState();

    // The list names the element's family, also one it lacks (an alias
    // such as Arial); an element without a name shows the default face.
    QString family = b.FontName();
    if (family.isEmpty())
        family = QFontInfo(QFont(family)).family();
    QFont font(family);
    font.setPointSizeF(9);
    fontControls_->SetFont(font);
    fontControls_->SetSizeFactor(b.FontSize());
    loadedFontName_ = b.FontName();
    shownFamily_ = fontControls_->Font().family();

    chkBack_->setChecked(b.BackStyle() == kvBS_Opaque);
    backColors_->SetEnabledColors(chkBack_->isChecked());
    barColors_->LoadColor(b.ColorFore(), b.Tag().toString());
    // Settings left from an earlier colour (the colour changed elsewhere)
    // give way to the element's colour.
    if (const auto shownBar = barColors_->Fill(); shownBar && shownBar->Color1() != TranslateColor(b.ColorFore()))
        barColors_->LoadColor(b.ColorFore());
    backColors_->LoadFill(b.BackColors());
    TintSymbologyIcons();

    SetIndex(options_[kOptHuman], b.HumanReadable());
    options_[kOptUPCAStyle]->setEnabled(b.HumanReadable() > 0);
    optionLabels_[kOptUPCAStyle]->setEnabled(b.HumanReadable() > 0);

    SetIndex(options_[kOptDataMatrixEncoding], b.DataMatrixEncoding());
    SetIndex(options_[kOptDataMatrixSize], b.DataMatrixSymbolSize());
    SetIndex(options_[kOptQREncoding], b.QRCodeEncoding());
    SetIndex(options_[kOptQRSize], b.QRCodeSymbolSize());
    SetIndex(options_[kOptQRLevel], b.QRCodeErrorCorrectionLevel());
    SetIndex(options_[kOptQRStringEncoding], b.QRCodeStringEncoding());
    SetTicked(options_[kOptGs1Sequence], b.GS1128CheckAISequence());
    SetIndex(options_[kOptPdf417Encoding], b.PDF417EncodingMode());
    SetIndex(options_[kOptPdf417Level], b.PDF417ErrorCorrectionLevel());
    SetIndex(options_[kOptCode128Encoding], b.Code128Encoding());

    lblQuickInfoHelp_->SetHoverColor(platform::ToQColor(TranslateColor(BrowserLinkColor(1))));
    ShowCurrentTab();
    SetChanged(false);
}

// ---- symbology list and options -----------------------------------------------

int32_t BarcodeEditor::CurrentCodeType() const
{
    return ListIndexToCodeType(imcBarcode_->currentIndex(), Ticked(options_[kOptUPCE]),
                               Ticked(options_[kOptFullAscii]));
}

void BarcodeEditor::SymbologyClicked()
{
    const int32_t t = CurrentCodeType();
    for (int32_t o = 0; o < kBarcodeOptionCount; ++o) {
        const bool visible = OptionVisible(BarcodeOption(o), t);
        options_[size_t(o)]->setHidden(!visible);
        if (optionLabels_[size_t(o)])
            optionLabels_[size_t(o)]->setHidden(!visible);
    }
    RefreshHumanReadableState(t);
    EnableApply();
    if (atbCode_->ViewMode() == 1)
        SetPreviewMode(false);
    ShowSymbologyInfo();
}

void BarcodeEditor::ShowSymbologyInfo()
{
    SetQuickInfo(kInfoDescription, GetText(111029), GetText(SymbologyQuickInfo(CurrentCodeType())));
}

void BarcodeEditor::RefreshHumanReadableState(int32_t codeType)
{
    const bool hasText = HasHumanReadableText(codeType);
    options_[kOptHuman]->setHidden(!hasText);
    optionLabels_[kOptHuman]->setHidden(!hasText);
    fontPage_->setEnabled(hasText && IndexOf(options_[kOptHuman]) > 0);
}

void BarcodeEditor::RefreshAutosizeState()
{
    const bool manual = cboAutosize_->currentIndex() == kvAS_Manual;
    position_->SetSizeEditable(manual);
}

void BarcodeEditor::EnableApply()
{
    if (loaded_)
        SetChanged(true);
}

// ---- quick info ---------------------------------------------------------------

void BarcodeEditor::SetQuickInfo(int32_t kind, const QString &title, const QString &text)
{
    if (kind != quickInfoKind_) {
        imgQuickInfo_->setPixmap(QPixmap::fromImage(QuickInfoPicture(kind)));
        quickInfoKind_ = kind;
    }
    if (lblQuickInfoTitle_->text() != title)
        lblQuickInfoTitle_->setText(title);
    if (lblQuickInfo_->text() != text)
        lblQuickInfo_->setText(text);
}

QString BarcodeEditor::QuickInfoTitle() const { return lblQuickInfoTitle_->text(); }
QString BarcodeEditor::QuickInfoText() const { return lblQuickInfo_->text(); }

void BarcodeEditor::RefreshQuickInfo()
{
    if (!barcode_)
        return;
    ContentCheckResult result;
    {
        ScreenUpdateOff screen(barcode_->GetLabelPrinterPtr());
        result = CheckEditorContent(*barcode_, Values(), Hooks());
    }
    int32_t kind = 0, title = 0;
    QuickInfoOfResult(result.Code, kind, title);
    SetQuickInfo(kind, GetText(title), result.Text);
}

int32_t BarcodeEditor::CurrentHelpTopic() const
{
    const int32_t tab = tabs_->currentIndex() + 1;
    if (tab != kTabSymbology)
        return tab == tabs_->count() ? 2005 : 2000;
    return SymbologyHelpTopic(CurrentCodeType());
}

void BarcodeEditor::RequestHelp()
{
    lastHelpTopic_ = CurrentHelpTopic();
    HelpRequested.Raise(lastHelpTopic_);
    ShowHelpTopic(lastHelpTopic_);
}

void BarcodeEditor::keyReleaseEvent(QKeyEvent *event)
{
    EditorFrame::keyReleaseEvent(event);
}

// ---- content ------------------------------------------------------------------

std::shared_ptr<LabelGroup> BarcodeEditor::Group() const
{
    try {
        return barcode_ ? barcode_->Parent() : nullptr;
    } catch (const platform::ComError &) {
        return nullptr;
    }
}

QString BarcodeEditor::RenderContent(const std::shared_ptr<RtfStringExs> &chunks) const
{
    if (IJobHost *host = MainJobHost())
        return host->RenderBarcodeString(Group(), chunks, 1);
    // Without the main window there are no records: plain text and counters.
    QString out;
    if (chunks)
        for (const auto &chunk : *chunks) {
            if (chunk->ExStringType() == kvest_PlainText)
                out += chunk->PlainText();
            else if (chunk->ExStringType() == kvest_Counter)
                out += chunk->GetCounter(1);
        }
    return out;
}

WriteBackHooks BarcodeEditor::Hooks()
{
    WriteBackHooks hooks;
    hooks.RenderContent = [this](const std::shared_ptr<RtfStringExs> &chunks) { return RenderContent(chunks); };
    hooks.ShowFirstPage = [this] { ShowTab(kTabSymbology); };
    hooks.FocusContent = [this] { atbCode_->setFocus(); };
    hooks.Owner = this;
    return hooks;
}

void BarcodeEditor::ValidateContentItem(int32_t kind, const QString &field, bool &cancel)
{
    try {
        if (kind == kvest_Reference) {
            cancel = true;
        } else if (kind == kvest_Field) {
            cancel = true;
            const auto group = Group();
            const auto holder = group ? group->DataHolder() : nullptr;
            const auto rs = holder && holder->HasRecordset() ? holder->Recordset() : nullptr;
            if (rs) {
                const platform::FieldCollection &fields = rs->Fields();
                for (int32_t i = 0; i < fields.Count() && cancel; ++i)
                    cancel = fields.Item(i).Name() != field;
            }
        }
    } catch (...) {
        cancel = true;
    }
}

void BarcodeEditor::PreviewTextOfChunk(std::shared_ptr<RtfStringEx> &chunk, QString &preview)
{
    try {
        switch (chunk->ExStringType()) {
        case kvest_PlainText: preview = chunk->Caption(); break;
        case kvest_Counter: preview = chunk->GetCounter(1); break;
        case kvest_Field: {
            preview = chunk->Caption();
            const auto group = Group();
            const auto holder = group ? group->DataHolder() : nullptr;
            const auto rs = holder && holder->HasRecordset() ? holder->Recordset() : nullptr;
            if (!rs || rs->RecordCount() == 0)
                break;
            const platform::FieldCollection &fields = rs->Fields();
            for (int32_t i = 0; i < fields.Count(); ++i) {
                if (fields.Item(i).Name() != chunk->Field())
                    continue;
                rs->MoveFirst();
                const QVariant value = rs->Fields().Item(i).Value();
                // An empty format is the plain conversion ("True", the
                // user's decimal separator), as in the text editor.
                preview = value.isNull() ? QString() : platform::Format(value, chunk->Format());
                break;
            }
            break;
        }
        default: break;
        }
    } catch (...) {
    }
}

void BarcodeEditor::PreviewCheckDigits(QString &text)
{
    if (!barcode_)
        return;
    try {
        text = PreviewWithCheckDigits(*barcode_, CurrentCodeType(), text, IndexOf(options_[kOptItf14]),
                                      IndexOf(options_[kOptChecksum]));
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description(), MbIconStop, this);
    }
}

void BarcodeEditor::ContentItemClicked(std::shared_ptr<RtfStringEx> &item)
{
    if (!item || !barcode_)
        return;
    try {
        const int32_t kind = item->ExStringType();
        const QString caption = kind == kvest_Counter ? GetText(111010) : kind == kvest_Field ? GetText(111009)
                                                                                                 : QString();
        const auto group = Group();
        if (EditExistingItem(this, caption, item, barcode_, group ? group->Index() : 0))
            atbCode_->ActiveTextUpdate(item);
    } catch (const platform::ComError &) {
    }
}

void BarcodeEditor::InsertItem(int32_t kind, const QString &field, int32_t counterType)
{
    // The box tells of the item it inserts as of any change of its content.
    const auto group = Group();
    InsertActiveItem(*atbCode_, this, barcode_, group ? group->Index() : 0, kind, field, counterType);
}

void BarcodeEditor::AddField(const QString &field) { InsertItem(kvest_Field, field, 0); }

void BarcodeEditor::AddCounter(int32_t counterType) { InsertItem(kvest_Counter, QString(), counterType); }

// ---- toolbar ------------------------------------------------------------------

void BarcodeEditor::ToolbarClicked(QAction *action)
{
    if (action == actField_) {
        const auto group = Group();
        const auto holder = group ? group->DataHolder() : nullptr;
        if (holder && holder->HasRecordset()) {
            ShowPopup(kPopupDataField, group->Index(), 0, this);
        } else if (ShowMessage(GetText(110973), MbYesNo | MbIconQuestion, this) == MrYes) {
            wantsWizard_ = true;
            QDialog::done(QDialog::Rejected);
        }
    } else if (action == actCounter_) {
        ShowPopup(kPopupCounter, 0, 0, this);
    } else if (action == actPreview_) {
        SetPreviewMode(actPreview_->isChecked());
    }
}

void BarcodeEditor::SetPreviewMode(bool on)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    actPreview_->setChecked(on);
    atbCode_->SetViewMode(on ? 1 : 0);
    actField_->setEnabled(!on);
    actCounter_->setEnabled(!on);
    if (on)
        RefreshQuickInfo();
    else
        ShowSymbologyInfo();
    QApplication::restoreOverrideCursor();
}

// ---- pages --------------------------------------------------------------------

void BarcodeEditor::ShowTab(int32_t n)
{
    tabs_->setCurrentIndex(n - 1);
    ShowCurrentTab();
}

void BarcodeEditor::ShowCurrentTab()
{
    const int32_t i = tabs_->currentIndex() + 1;
    const int32_t t = CurrentCodeType();
    if (i == kTabFont) {
        fontControls_->SetSampleText(QString());
        QLineEdit *sample = fontControls_->Sample();
        QPalette colors = sample->palette();
        colors.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
        if (HasHumanReadableText(t) && IndexOf(options_[kOptHuman]) > 0 && barcode_) {
            const int32_t mode = atbCode_->ViewMode();
            if (mode == 0) {
                atbCode_->SetViewMode(1);
                RefreshQuickInfo();
            }
            QString p = atbCode_->Text();
            if (p.isEmpty() && quickInfoKind_ == kInfoError) {
                p = GetText(110372) + QStringLiteral(": ") + QuickInfoText();
                colors.setColor(QPalette::Text, Qt::red);
            }
            fontControls_->SetSampleText(p);
            if (atbCode_->ViewMode() != mode) {
                ShowSymbologyInfo();
                atbCode_->SetViewMode(mode);
            }
        }
        sample->setPalette(colors);
    }
    RefreshHumanReadableState(t);
}

void BarcodeEditor::RefreshCaption()
{
    const QString name = position_->Name();
    setWindowTitle(name.isEmpty() ? GetText(109002) : GetText(109002) + QStringLiteral(" - ") + name);
}

void BarcodeEditor::TintSymbologyIcons()
{
    platform::OleColor c = kBlack;
    if (const auto fill = barColors_->Fill())
        c = fill->Color1();
    tinted_.clear();
    for (size_t k = 0; k < icons_.size(); ++k) {
        tinted_.push_back(TintBars(icons_[k], c));
        if (int(k) < imcBarcode_->count())
            imcBarcode_->setItemIcon(int(k), QIcon(QPixmap::fromImage(tinted_.back())));
    }
}

// ---- values, buttons, write-back ------------------------------------------------

BarcodeEditorValues BarcodeEditor::Values() const
{
    BarcodeEditorValues v;
    v.ListIndex = imcBarcode_->currentIndex();
    v.UPCE = Ticked(options_[kOptUPCE]);
    v.FullAscii = Ticked(options_[kOptFullAscii]);
    v.Checksum = IndexOf(options_[kOptChecksum]);
    v.Itf14 = IndexOf(options_[kOptItf14]);
    if (v.Itf14 == kvOC_BarcodeAndText && itf14BarsOnly_)
        v.Itf14 = kvOC_BarcodeOnly;
    v.Code11 = IndexOf(options_[kOptCode11]);
    v.DataMatrixEncoding = IndexOf(options_[kOptDataMatrixEncoding]);
    v.DataMatrixSize = IndexOf(options_[kOptDataMatrixSize]);
    v.QREncoding = IndexOf(options_[kOptQREncoding]);
    v.QRSize = IndexOf(options_[kOptQRSize]);
    v.QRLevel = IndexOf(options_[kOptQRLevel]);
    v.QRStringEncoding = IndexOf(options_[kOptQRStringEncoding]);
    v.Pdf417Encoding = IndexOf(options_[kOptPdf417Encoding]);
    v.Pdf417Level = IndexOf(options_[kOptPdf417Level]);
    v.Gs1Sequence = Ticked(options_[kOptGs1Sequence]);
    v.Code128Encoding = IndexOf(options_[kOptCode128Encoding]);
    v.Human = IndexOf(options_[kOptHuman]);
    v.Frame = IndexOf(options_[kOptFrame]);
    v.UPCAStyle = IndexOf(options_[kOptUPCAStyle]);
    std::shared_ptr<RtfStringExs> chunks;
    if (atbCode_->GetRtfExCollection(chunks))
        v.Chunks = chunks;
    if (const auto bar = barColors_->Fill()) {
        v.BarColor = bar->Color1();
        v.BarSettings = bar->Tag().toString();
    }
    v.BackFill = backColors_->Fill();
    v.BackOpaque = chkBack_->isChecked();
    // A font the list does not hold (a name from another machine, an
    // alias) stays until the user picks another.
    const QString family = fontControls_->Font().family();
    v.FontName = family == shownFamily_ ? loadedFontName_ : family;
    v.FontSize = float(fontControls_->SizeFactor());
    const PositionValues position = position_->Values();
    for (size_t i = 0; i < 4; ++i)
        v.Coordinates[i] = position.Text(PositionValues::Field(i));
    v.RotationText = position.Text(PositionValues::kRotation);
    v.Autosize = cboAutosize_->currentIndex();
    v.MouseAware = position_->MouseAware();
    v.Name = position_->Name();
    return v;
}

bool BarcodeEditor::ApplyBarcode()
{
    if (!barcode_)
        return false;
    // The boxes' own checks, also when Enter pressed OK without leaving them.
    position_->NormaliseBoxes();
    if (ApplyBarcodeValues(*barcode_, Values(), Hooks()) != kWritten)
        return false;
    SetChanged(false);
    return true;
}

void BarcodeEditor::RestoreSnapshot()
{
    if (!barcode_)
        return;
    try {
        snapshot_.Restore(*barcode_);
    } catch (const platform::ComError &) {
        // what could be restored stays
    }
}

void BarcodeEditor::ClickButton(int32_t index)
{
    if (index == kCancel) {
        RestoreSnapshot();
    } else if (Changed()) {
        if (!ApplyBarcode())
            return;
    }
    success_ = index == kOk;
    SaveFormPosition(this, Placement(), int16_t(tabs_->currentIndex()));
    if (index == kApply)
        return;
    if (atbCode_->ViewMode() == 1)
        SetPreviewMode(false);
    EndRun(index == kOk);
}

} // namespace Quillmark5
