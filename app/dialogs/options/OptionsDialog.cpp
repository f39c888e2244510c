#include "app/dialogs/options/OptionsDialog.h"
#include "app/shell/TextBoxSelection.h"

#include "app/dialogs/ColorDialog.h"
#include "app/help/HelpLinks.h"
#include "app/host/JobHost.h"
#include "app/mainwindow/MainWindowOptions.h"
#include "app/menus/PopupDispatcher.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TabMnemonics.h"
#include "app/shell/TextTable.h"
#include "app/widgets/ColorSwatch.h"
#include "app/widgets/SelectionCombo.h"
#include "app/widgets/KeyboardReach.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"
#include "platform/ComError.h"
#include "platform/widgets/DialogFrame.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Quillmark5 {

using kvLabelPrinter5::ColorPlus;

namespace {

struct OptionsPageInfo {
    const char *key;
    int32_t caption;
    int32_t tooltip;
    int32_t helpTopic;
};

constexpr OptionsPageInfo kOptionsPages[kOptionsPageCount] = {
    {"GENERALI", 102001, 102002, 1680}, {"PAGINA", 102003, 102004, 1580},   {"RIGHELLI", 102005, 102006, 1600},
    {"MARGINI", 102007, 102008, 1620},  {"SELEZIONE", 102009, 102010, 1640}, {"STAMPA", 102011, 102012, 1660},
    {"INTERFACCIA", 102013, 102014, 2600},
};

// The swatches' size: the design size of the colour rows.
constexpr QSize kSwatchSize(97, 24);
constexpr QSize kPageAreaSize(600, 400);
// The note's colour, a dark blue.
const QColor kNoteColor(0x01, 0x5A, 0xAA);

QString WithColon(const QString &text)
{
    return text + QLatin1Char(':');
}

} // namespace

OptionsDialog::OptionsDialog(QWidget *parent)
    : QDialog(parent),
      helper_(std::make_unique<kvLabelPrinter5::Helper>())
{
    platform::UseDialogFrame(this);
    setObjectName(QStringLiteral("frmOptions"));
    auto *outer = new QVBoxLayout(this);
    tbsMain_ = new QTabWidget(this);
    tbsMain_->setObjectName(QStringLiteral("tbsMain"));
    for (int32_t page = 0; page < kOptionsPageCount; ++page) {
        auto *tab = new QWidget;
        auto *layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        tabPages_.push_back(tab);
        tbsMain_->addTab(tab, QString());
    }
    // The page area is at least as large as the designed window's tab strip;
    // a page whose texts need more (a long translation) widens it when shown.
    tbsMain_->setMinimumSize(kPageAreaSize);
    outer->addWidget(tbsMain_, 1);

    auto *buttons = new QHBoxLayout;
    imgHelp_ = new QToolButton(this);
    imgHelp_->setObjectName(QStringLiteral("imgHelp"));
    imgHelp_->setAutoRaise(true);
    imgHelp_->setIconSize(QSize(32, 32));
    connect(imgHelp_, &QToolButton::clicked, this, [this] { ShowHelpTopic(PageHelpTopic(page_)); });
    buttons->addWidget(imgHelp_);
    cmdDefault_ = new QPushButton(this);
    cmdDefault_->setObjectName(QStringLiteral("cmdDefault"));
    cmdDefault_->setAutoDefault(false);
    PressOnEnterWhenFocused(cmdDefault_);
    connect(cmdDefault_, &QPushButton::clicked, this, [this] { ResetToDefaults(); });
    buttons->addWidget(cmdDefault_);
    buttons->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        cmdDo_[i] = new QPushButton(this);
        cmdDo_[i]->setObjectName(QStringLiteral("cmdDo%1").arg(i));
        cmdDo_[i]->setAutoDefault(false);
        PressOnEnterWhenFocused(cmdDo_[i]);
        connect(cmdDo_[i], &QPushButton::clicked, this, [this, i] { PressButton(i); });
        buttons->addWidget(cmdDo_[i]);
    }
    cmdDo_[0]->setDefault(true);
    cmdDo_[1]->setEnabled(false);
    outer->addLayout(buttons);
    // A fixed frame, that grows with a page whose texts need more room.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(tbsMain_, &QTabWidget::currentChanged, this, [this](int index) {
        if (!building_ && index >= 0 && index != page_)
            ShowPage(index);
    });
    InstallHelpKey(this, [this] { return PageHelpTopic(page_); });
    InitHelpIcon(imgHelp_);
    LoadDialogTexts();
}

OptionsDialog::~OptionsDialog()
{
    clearing_ = true;
    if (ColorMenuTarget() == static_cast<IColorMenu *>(this))
        ClearColorMenuTarget();
}

DialogPlacement &OptionsDialog::Placement()
{
    static DialogPlacement placement;
    return placement;
}

int32_t OptionsDialog::PageHelpTopic(int32_t page)
{
    return page >= 0 && page < kOptionsPageCount ? kOptionsPages[page].helpTopic : 0;
}

QString OptionsDialog::PageKey(int32_t page)
{
    return page >= 0 && page < kOptionsPageCount ? QString::fromLatin1(kOptionsPages[page].key) : QString();
}

void OptionsDialog::SetOptionsPage(int32_t page)
{
    page_ = page >= 0 && page < kOptionsPageCount ? page : 0;
}

void OptionsDialog::ShowModeless(QWidget *owner, std::function<void()> cleanUp)
{
    cleanUp_ = std::move(cleanUp);
    host_ = JobHostOf(owner);
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    if (host_) {
        settings_ = std::make_unique<OptionSettings>(*host_->Control(), host_, font());
        settings_->BuildSettings();
    }
    // The dialog opens on the page of the last OK, Apply or Cancel (the
    // first page when there was none): a page left by the close box is not
    // remembered.
    const DialogPlacement &placement = Placement();
    const int32_t page = placement.Saved ? placement.LastTab : 0;
    ShowPage(page >= 0 && page < kOptionsPageCount ? page : 0);
    SetApplyEnabled(false);
    setWindowModality(Qt::WindowModal);
    // The owner is disabled while the dialog is open; the dialog is not.
    setEnabled(true);
    PlaceForm(this, placement);
    show();
    raise();
    activateWindow();
}

void OptionsDialog::LoadDialogTexts()
{
    for (int32_t page = 0; page < kOptionsPageCount; ++page) {
        const OptionsPageInfo &info = kOptionsPages[page];
        tbsMain_->setTabText(page, GetText(info.caption).trimmed());
        tbsMain_->setTabToolTip(page, GetText(info.tooltip));
    }
    setWindowTitle(GetText(102019));
    cmdDefault_->setText(GetText(102020));
    cmdDefault_->setToolTip(GetText(102021));
    cmdDo_[0]->setText(GetText(103002));
    cmdDo_[1]->setText(GetText(103003));
    cmdDo_[2]->setText(GetText(103009));
    imgHelp_->setToolTip(GetText(103001).trimmed());
    // The tabs stay in view above every page: their keys are taken before
    // any row's, from the letters the buttons leave.
    QSet<QChar> used = ButtonAndTabKeys(false);
    for (int32_t page = 0; page < kOptionsPageCount; ++page)
        tbsMain_->setTabText(page, WithFreeAccessKey(tbsMain_->tabText(page), used));
}

QSet<QChar> OptionsDialog::ButtonAndTabKeys(bool withTabs) const
{
    QStringList captions;
    for (const QPushButton *button : {cmdDefault_, cmdDo_[0], cmdDo_[1], cmdDo_[2]})
        captions << button->text();
    for (int page = 0; withTabs && page < tbsMain_->count(); ++page)
        captions << tbsMain_->tabText(page);
    QSet<QChar> used;
    for (const QString &caption : captions)
        if (const QChar key = CaptionAccessKey(caption); !key.isNull())
            used.insert(key);
    return used;
}

// The row captions come from texts without access keys: each gets a letter
// that no tab, button or earlier row of the page uses, so Alt and the letter
// put the focus into the row's control.
void OptionsDialog::GiveRowsAccessKeys()
{
    std::vector<QLabel *> captions;
    for (int row = 0; row < rows_->rowCount(); ++row) {
        QLayoutItem *item = rows_->itemAt(row, QFormLayout::LabelRole);
        auto *caption = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        if (caption && caption->buddy())
            captions.push_back(caption);
    }
    // The captions with the fewest letters choose first: a short one
    // ("Page") would find all its letters taken by the long ones.
    const auto letters = [](const QLabel *caption) {
        QSet<QChar> distinct;
        for (const QChar c : caption->text())
            if (c.isLetterOrNumber())
                distinct.insert(c.toLower());
        return distinct.size();
    };
    std::stable_sort(captions.begin(), captions.end(),
                     [&letters](const QLabel *a, const QLabel *b) { return letters(a) < letters(b); });
    QSet<QChar> used = ButtonAndTabKeys(true);
    for (QLabel *caption : captions)
        caption->setText(WithFreeAccessKey(caption->text(), used));
}

void OptionsDialog::SetApplyEnabled(bool enabled)
{
    cmdDo_[1]->setEnabled(enabled);
}

// ------------------------------------------------------------------ pages

void OptionsDialog::ClearPage()
{
    clearing_ = true;
    swatchHandlers_.clear();
    if (ColorMenuTarget() == static_cast<IColorMenu *>(this))
        ClearColorMenuTarget();
    for (auto &[key, control] : controls_)
        if (auto *box = qobject_cast<QLineEdit *>(control))
            helper_->LimitToNumbersOff(box);
    controls_.clear();
    captions_.clear();
    lblFont_ = nullptr;
    lblNote_ = nullptr;
    imgPos_ = nullptr;
    rows_ = nullptr;
    if (picTab_) {
        picTab_->hide();
        delete picTab_;
        picTab_ = nullptr;
    }
    clearing_ = false;
}

void OptionsDialog::ShowPage(int32_t page)
{
    ClearPage();
    page_ = page;
    if (!settings_)
        return;
    const bool applyEnabled = cmdDo_[1]->isEnabled();
    building_ = true;
    if (tbsMain_->currentIndex() != page)
        tbsMain_->setCurrentIndex(page);

    picTab_ = new QWidget(tabPages_[size_t(page)]);
    picTab_->setObjectName(QStringLiteral("picTab"));
    auto *column = new QVBoxLayout(picTab_);
    auto *top = new QHBoxLayout;
    rows_ = new QFormLayout;
    rows_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rows_->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    rows_->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    rows_->setRowWrapPolicy(QFormLayout::DontWrapRows);
    rows_->setHorizontalSpacing(8);
    rows_->setVerticalSpacing(8);
    top->addSpacing(16);
    top->addLayout(rows_, 1);
    imgPos_ = new QLabel(picTab_);
    imgPos_->setObjectName(QStringLiteral("imgPos"));
    try {
        imgPos_->setPixmap(IconFromResource(QStringLiteral("OPT") + PageKey(page)).pixmap(48, 48));
    } catch (const platform::ComError &) {
        // A page without its picture still works.
    }
    top->addWidget(imgPos_, 0, Qt::AlignTop | Qt::AlignRight);
    column->addSpacing(16);
    column->addLayout(top);
    column->addStretch(1);
    tabPages_[size_t(page)]->layout()->addWidget(picTab_);

    BuildPage(page);
    GiveRowsAccessKeys();
    building_ = false;
    SetApplyEnabled(applyEnabled);
    picTab_->show();
    // The page's controls, made after the button row, come before it in the
    // Tab order: tabs, page, help, Default, OK, Apply, Cancel.
    const QList<QWidget *> row{imgHelp_, cmdDefault_, cmdDo_[0], cmdDo_[1], cmdDo_[2]};
    QList<QWidget *> order;
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (!row.contains(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            order << w;
    order << row;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    tbsMain_->setMinimumSize(tbsMain_->minimumSizeHint().expandedTo(kPageAreaSize));
    PageShown.Raise(page);
}

void OptionsDialog::BuildPage(int32_t page)
{
    const OptionSettings &s = *settings_;
    switch (page) {
    case kOptionsGeneral:
        AddCheckRow("WarningDelete", 102088);
        AddCheckRow("ShowToolTip", 102090);
        AddTextListRow("WarningMerge", 102094, {102093, 102092, 102091});
        AddCheckRow("EditAutoStart", 102100);
        AddTextListRow("UnitOfMeasure", 110309, {110310, 110311});
        break;
    case kOptionsSheet:
        AddColorRow("ColorBack", 102045);
        AddColorRow("ColorEdge", 102044);
        AddColorRow("ColorEmpty", 102046);
        AddColorRow("ColorOutline", 102047);
        AddColorRow("ColorPaper", 102003, true);
        AddNumberRow("ShadowSize", 102048, 2);
        AddNumberRow("EmptySpace", 102049, 2);
        AddNoteRow(false);
        break;
    case kOptionsRulers:
        AddColorRow("ColorRulerHBack", 102050);
        AddColorRow("ColorRulerHFore", 102051);
        AddColorRow("ColorRulerVBack", 102052);
        AddColorRow("ColorRulerVFore", 102053);
        AddFontRow("FontRuler", 102054);
        AddTextListRow("RulerView", 102058, {110890, 102056, 102057, 102043});
        AddCheckRow("MouseTracking", 102059);
        AddNoteRow(false);
        break;
    case kOptionsMargins:
        // This page's rows start two rows lower.
        AddRowSpace(2);
        AddColorRow("ColorMargins", 102060);
        AddTextListRow("MarginMode", 102061, {102062, 102063, 102064, 102065, 102066, 102067});
        AddNoteRow(false);
        break;
    case kOptionsSelection:
        AddColorRow("SelectionFillColor", 102069);
        AddOpacityRow("SelectionFillOpacity", 102071);
        AddColorRow("SelectionFrameColor", 102070);
        AddTextListRow("SelectionFrameMode", 102072, {102062, 102063, 102064, 102065, 102066, 102067});
        AddCheckRow("MoveContents", 102075);
        AddNoteRow(false);
        break;
    case kOptionsPrint: {
        AddCheckRow("LoadLastPrinter", 102076);
        AddCheckRow("UpdateLayout", 102077);
        const auto numbers = [](int32_t count) {
            QStringList entries;
            for (int32_t n = 1; n <= count; ++n)
                entries << QString::number(n);
            return entries;
        };
        const kvLabelPrinter5::LabelPrinter &c = *host_->Control();
        AddListRow("StartRow", 102078, numbers(c.LabelRows()), s.GetCurrent("StartRow").toInt());
        AddListRow("StartCol", 102079, numbers(c.LabelCols()), s.GetCurrent("StartCol").toInt());
        AddCheckRow("ResetStart", 102080);
        AddNumberRow("MaxJobPages", 102081, 3);
        AddTextListRow("CropMarksMode", 102086, {102085, 102084, 102083, 102082, 102047});
        AddColorRow("CropMarksColor", 110036);
        AddNoteRow(true);
        break;
    }
    case kOptionsInterface:
        AddLanguageRow("Language", 102042);
        AddTextListRow("MainIconSize", 102031, {102025, 102026, 102027, 102028, 102029, 102030});
        {
            QStringList entries;
            for (int32_t id = 102033; id <= 102037; ++id)
                entries << GetText(id);
            AddListRow("ShowToolBox", 102039, entries,
                       OptionSettings::ToolBoxIndexFromValue(s.GetCurrent("ShowToolBox").toInt()));
        }
        AddTextListRow("ToolbarIconSize", 102040, {102025, 102026, 102027});
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------ row builders

QLabel *OptionsDialog::AddRowCaption(const QString &key, int32_t textId, bool trimmed)
{
    const QString text = GetText(textId);
    auto *label = new QLabel(WithColon(trimmed ? text.trimmed() : text), picTab_);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    captions_[key] = label;
    return label;
}

void OptionsDialog::AddCheckRow(const QString &key, int32_t textId)
{
    QLabel *caption = AddRowCaption(key, textId);
    auto *box = new QCheckBox(picTab_);
    box->setObjectName(key);
    box->setChecked(settings_->GetCurrent(key).toBool());
    caption->setBuddy(box);
    // A click on the caption ticks the box, as on a check box's own text.
    caption->installEventFilter(this);
    connect(box, &QCheckBox::toggled, this, [this, key](bool checked) {
        settings_->SetCurrent(key, checked);
        EnableApply();
    });
    controls_[key] = box;
    rows_->addRow(caption, box);
}

void OptionsDialog::AddListRow(const QString &key, int32_t textId, const QStringList &entries, int32_t value)
{
    QLabel *caption = AddRowCaption(key, textId);
    auto *list = new QComboBox(picTab_);
    list->setObjectName(key);
    list->addItems(entries);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumWidth(kSwatchSize.width());
    // A value beyond the last entry shows the first.
    list->setCurrentIndex(value >= 0 && value < entries.size() ? value : 0);
    connect(list, &QComboBox::currentIndexChanged, this, [this, key](int index) {
        if (index < 0)
            return;
        settings_->SetCurrent(key, key == QLatin1String("ShowToolBox")
                                       ? OptionSettings::ToolBoxValueFromIndex(index)
                                       : int32_t(index));
        EnableApply();
    });
    caption->setBuddy(list);
    controls_[key] = list;
    rows_->addRow(caption, list);
}

void OptionsDialog::AddTextListRow(const QString &key, int32_t textId, std::initializer_list<int32_t> entries)
{
    QStringList texts;
    for (int32_t id : entries)
        texts << GetText(id).trimmed();
    AddListRow(key, textId, texts, settings_->GetCurrent(key).toInt());
}

void OptionsDialog::AddNumberRow(const QString &key, int32_t textId, int maxLength)
{
    QLabel *caption = AddRowCaption(key, textId);
    auto *box = new QLineEdit(picTab_);
    box->setObjectName(key);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(77);
    helper_->LimitToNumbersOn(box, kvLabelPrinter5::kvNT_Integer);
    box->setMaxLength(maxLength);
    box->setText(QString::number(settings_->GetCurrent(key).toInt()));
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, [this] { EnableApply(); });
    caption->setBuddy(box);
    controls_[key] = box;
    rows_->addRow(caption, box);
}

void OptionsDialog::ValidateNumberBox(QLineEdit *box)
{
    if (!box || clearing_ || !settings_)
        return;
    const QString key = box->objectName();
    QString text = box->text().trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (page_ == kOptionsPrint) {
        // At least one page per print job.
        if (!ok || value == 0)
            text = QStringLiteral("100");
    } else if (!ok) {
        text = QStringLiteral("0");
    }
    if (text != box->text())
        box->setText(text);
    settings_->SetCurrent(key, text.toInt());
}

void OptionsDialog::SetSwatchColor(ColorSwatch *swatch, uint32_t color)
{
    if (swatch && swatch->Colors())
        swatch->Colors()->SetSolid(color);
}

void OptionsDialog::AddColorRow(const QString &key, int32_t textId, bool trimmed)
{
    QLabel *caption = AddRowCaption(key, textId, trimmed);
    auto *swatch = new ColorSwatch(picTab_);
    swatch->setObjectName(key);
    swatch->setFixedSize(kSwatchSize);
    swatch->SetTag(key);
    SetSwatchColor(swatch, settings_->GetCurrent(key).toUInt());
    swatchHandlers_.push_back(swatch->Click.Connect([this, key] { EditSwatchColor(key); }));
    swatchHandlers_.push_back(swatch->MouseUp.Connect([this, key](int16_t &button, int16_t &, float &, float &) {
        if (button != 2)
            return;
        colorMenuKey_ = key;
        SetColorMenuTarget(this);
        tmrPopup_.Request(kPopupColor);
    }));
    caption->setBuddy(swatch);
    controls_[key] = swatch;
    rows_->addRow(caption, swatch);
}

void OptionsDialog::AddFontRow(const QString &key, int32_t textId)
{
    QLabel *caption = AddRowCaption(key, textId);
    lblFont_ = new QLabel(picTab_);
    lblFont_->setObjectName(QStringLiteral("lblFont"));
    lblFont_->setFrameShape(QFrame::StyledPanel);
    lblFont_->setFrameShadow(QFrame::Sunken);
    lblFont_->setAutoFillBackground(true);
    lblFont_->setBackgroundRole(QPalette::Base);
    lblFont_->setMinimumWidth(kSwatchSize.width() * 2);
    lblFont_->setMinimumHeight(kSwatchSize.height());
    lblFont_->setCursor(CursorFromResource(QStringLiteral("CLICK")));
    // The label stands for a button: Tab reaches it and Space or Enter
    // opens the font dialog, as a click does.
    lblFont_->setFocusPolicy(Qt::StrongFocus);
    lblFont_->installEventFilter(this);
    ShowFontLabel(settings_->GetCurrent(key).value<QFont>());
    caption->setBuddy(lblFont_);
    controls_[key] = lblFont_;
    rows_->addRow(caption, lblFont_);
}

QString OptionsDialog::FontLabelText(const QFont &font)
{
    const double size = font.pointSizeF();
    QString text = font.family() + QLatin1Char(' ') + QLocale().toString(size, 'g', 6);
    if (font.bold())
        text += QStringLiteral(", ") + GetText(103005);
    if (font.italic())
        text += QStringLiteral(", ") + GetText(103006);
    if (font.underline())
        text += QStringLiteral(", ") + GetText(103007);
    if (font.strikeOut())
        text += QStringLiteral(", ") + GetText(103008);
    return text;
}

void OptionsDialog::ShowFontLabel(const QFont &font)
{
    if (!lblFont_)
        return;
    // The face and its style at the dialog's size: a large ruler font would
    // not fit the row.
    QFont shown = font;
    shown.setPointSizeF(this->font().pointSizeF());
    lblFont_->setFont(shown);
    const QString text = FontLabelText(font);
    lblFont_->setText(text);
    lblFont_->setToolTip(text);
}

void OptionsDialog::AddOpacityRow(const QString &key, int32_t textId)
{
    QLabel *caption = AddRowCaption(key, textId);
    auto *slider = new QSlider(Qt::Horizontal, picTab_);
    slider->setObjectName(QStringLiteral("sldSelOpacity"));
    slider->setRange(0, 255);
    slider->setSingleStep(1);
    slider->setPageStep(16);
    slider->setTickInterval(16);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setFixedWidth(kSwatchSize.width() * 2);
    slider->setValue(settings_->GetCurrent(key).toInt());
    connect(slider, &QSlider::valueChanged, this, [this, key](int value) {
        settings_->SetCurrent(key, int32_t(value));
        EnableApply();
    });
    caption->setBuddy(slider);
    controls_[key] = slider;
    rows_->addRow(caption, slider);
}

void OptionsDialog::AddLanguageRow(const QString &key, int32_t textId)
{
    QLabel *caption = AddRowCaption(key, textId);
    auto *combo = new SelectionCombo(picTab_);
    combo->setObjectName(QStringLiteral("imcImg0"));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const QStringList names = LanguageList();
    for (int32_t language = 1; language <= names.size(); ++language) {
        // A language without its flag is listed without one.
        combo->addItem(LanguageFlagIcon(language), names[language - 1]);
    }
    const int32_t value = settings_->GetCurrent(key).toInt();
    combo->setCurrentIndex(value >= 1 && value <= combo->count() ? value - 1 : 0);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, key](int index) {
        if (index < 0)
            return;
        settings_->SetCurrent(key, int32_t(index + 1));
        EnableApply();
    });
    caption->setBuddy(combo);
    controls_[key] = combo;
    rows_->addRow(caption, combo);
}

void OptionsDialog::AddNoteRow(bool bold)
{
    lblNote_ = new QLabel(GetText(bold ? 102018 : 102017), picTab_);
    lblNote_->setObjectName(QStringLiteral("lblNote"));
    lblNote_->setAlignment(Qt::AlignCenter);
    lblNote_->setWordWrap(true);
    QFont font = lblNote_->font();
    font.setBold(bold);
    lblNote_->setFont(font);
    QPalette palette = lblNote_->palette();
    palette.setColor(QPalette::WindowText, kNoteColor);
    lblNote_->setPalette(palette);
    picTab_->layout()->addWidget(lblNote_);
}

void OptionsDialog::AddRowSpace(int rows)
{
    auto *space = new QWidget(picTab_);
    space->setFixedHeight(rows * rowPitch_ - rows_->verticalSpacing());
    rows_->addRow(space);
}

QWidget *OptionsDialog::Control(const QString &key) const
{
    const auto found = controls_.find(key);
    return found == controls_.end() ? nullptr : found->second;
}

ColorSwatch *OptionsDialog::Swatch(const QString &key) const
{
    return dynamic_cast<ColorSwatch *>(Control(key));
}

QLabel *OptionsDialog::Caption(const QString &key) const
{
    const auto found = captions_.find(key);
    return found == captions_.end() ? nullptr : found->second;
}

// ---------------------------------------------------------------- editing

bool OptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (clearing_)
        return QDialog::eventFilter(watched, event);
    if (auto *box = qobject_cast<QLineEdit *>(watched)) {
        if (event->type() == QEvent::FocusOut)
            ValidateNumberBox(box);
        else if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
    } else if (watched == lblFont_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseRulerFont();
            return true;
        }
    } else if (watched == lblFont_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The focus shows as the selection colour, a label drawing no focus
        // frame of its own.
        const bool focused = event->type() == QEvent::FocusIn;
        lblFont_->setBackgroundRole(focused ? QPalette::Highlight : QPalette::Base);
        lblFont_->setForegroundRole(focused ? QPalette::HighlightedText : QPalette::Text);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (watched == lblFont_) {
                ChooseRulerFont();
                return true;
            }
            if (auto *label = qobject_cast<QLabel *>(watched))
                if (auto *box = qobject_cast<QCheckBox *>(label->buddy())) {
                    box->toggle();
                    return true;
                }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OptionsDialog::EditSwatchColor(const QString &key)
{
    ColorSwatch *swatch = Swatch(key);
    if (!swatch || !swatch->Colors())
        return;
    platform::OleColor color = swatch->Colors()->Color1();
    QString state = ReadSetting(OptionColorSettingName(key), QString()).toString();
    if (!EditColorSetting(this, color, state))
        return;
    SetSwatchColor(swatch, color);
    SetApplyEnabled(true);
    StoreSetting(OptionColorSettingName(key), state);
    settings_->SetCurrent(key, QVariant::fromValue(uint32_t(color)));
}

void OptionsDialog::ChooseRulerFont()
{
    if (!settings_ || !host_)
        return;
    const QFont start = settings_->GetCurrent("FontRuler").value<QFont>();
    std::shared_ptr<QFont> chosen;
    int32_t flags = 0;
    platform::OleColor color = 0;
    try {
        if (!host_->Control()->Helper()->ShowChooseFont(this, start, chosen, flags, color) || !chosen)
            return;
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description(), MbIconStop, this);
        return;
    }
    settings_->SetCurrent("FontRuler", QVariant::fromValue(*chosen));
    ShowFontLabel(*chosen);
    SetApplyEnabled(true);
}

void OptionsDialog::Copy()
{
    CopiedColorSettings().clear();
    if (ColorSwatch *swatch = Swatch(colorMenuKey_); swatch && swatch->Colors())
        CopiedColorSettings() = CpsSettingsFromColor(swatch->Colors()->Color1());
}

void OptionsDialog::Paste()
{
    if (CopiedColorSettings().isEmpty())
        return;
    ColorSwatch *swatch = Swatch(colorMenuKey_);
    const std::shared_ptr<ColorPlus> copied = CopiedColorPlus();
    if (!swatch || !copied)
        return;
    swatch->SetColors(copied);
    settings_->SetCurrent(colorMenuKey_, QVariant::fromValue(uint32_t(swatch->Colors()->Color1())));
    SetApplyEnabled(true);
}

void OptionsDialog::Default()
{
    ColorSwatch *swatch = Swatch(colorMenuKey_);
    if (!swatch)
        return;
    SetSwatchColor(swatch, settings_->Setting(colorMenuKey_).Default.toUInt());
    settings_->SetCurrent(colorMenuKey_, QVariant::fromValue(uint32_t(swatch->Colors()->Color1())));
    SetApplyEnabled(true);
}

void OptionsDialog::ResetToDefaults()
{
    if (!settings_)
        return;
    settings_->ResetPage(page_);
    ShowPage(page_);
    SetApplyEnabled(true);
}

// ------------------------------------------------------ OK, Apply, Cancel

void OptionsDialog::PressButton(int index)
{
    if (busy_ || index < 0 || index > 2)
        return;
    busy_ = true;
    try {
        if (index < 2 && settings_) {
            // A number typed but not yet left counts.
            ValidateNumberBox(qobject_cast<QLineEdit *>(focusWidget()));
            if (cmdDo_[1]->isEnabled()) {
                const bool closing = index == 0;
                if (settings_->ApplySettings()) {
                    LoadDialogTexts();
                    if (!closing)
                        ShowPage(page_);
                }
                SetApplyEnabled(false);
            }
        } else if (index == 2 && settings_) {
            settings_->RestoreInitialSettings();
        }
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description(), MbIconStop, this);
    }
    SaveFormPosition(this, Placement(), static_cast<int16_t>(page_));
    busy_ = false;
    if (index != 1) {
        hide();
        if (cleanUp_)
            cleanUp_();
    }
}

void OptionsDialog::reject()
{
    // Escape is Cancel.
    PressButton(2);
}

void OptionsDialog::closeEvent(QCloseEvent *event)
{
    // The close box applies and restores nothing.
    event->accept();
    hide();
    if (cleanUp_)
        cleanUp_();
}

void RegisterOptionsDialog()
{
    RegisteredEditorWindows().optionsDialog = [] { return std::make_unique<OptionsDialog>(); };
}

} // namespace Quillmark5
