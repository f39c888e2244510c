#include "app/dialogs/datawizard/DataWizardWindow.h"

#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/WizardControls.h"
#include "app/help/HelpLinks.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "app/widgets/OptionItem.h"
#include "app/widgets/RecordListView.h"
#include "app/widgets/KeyboardReach.h"
#include "platform/ComError.h"
#include "platform/widgets/DialogFrame.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

// The wizard's step table and header picture sit in the program's static
// library: nothing would pull their object file in without this reference.
static void InitDataWizardResources()
{
    Q_INIT_RESOURCE(DataWizard);
}

namespace Quillmark5 {

namespace {

QByteArray ShippedWizardSteps()
{
    static const bool loaded = (InitDataWizardResources(), true);
    (void)loaded;
    QFile file(QStringLiteral(":/datawizard/steps.xml"));
    if (!file.open(QIODevice::ReadOnly) || file.size() > WizardStepTable::kMaxBytes)
        return QByteArray();
    return file.readAll();
}

QPixmap WizardHeaderPicture(const QSize &size)
{
    InitDataWizardResources();
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/datawizard/header.svg"));
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return picture;
}

QFont WizardHeadingFont(const QFont &base)
{
    QFont font = base;
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

QPushButton *WizardButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    PressOnEnterWhenFocused(button);
    button->setMinimumSize(90, 28);
    return button;
}

} // namespace

DataWizardWindow::DataWizardWindow(QWidget *parent) : QDialog(parent)
{
    BuildWindow();
    state_.SetMessageOwner(this);
    state_.ShowPage = [this](int32_t page) { BuildPage(page); };
    state_.ValidatePage = [this](int32_t page) { return CheckPage(page); };
    connections_.push_back(state_.PageShown.Connect([this] { ShowButtons(); }));
    connections_.push_back(state_.RecordCountChanged.Connect([this] { lblCount_->setText(state_.RecordCountText()); }));
    connections_.push_back(state_.LoadStarted.Connect([this](bool fullLoad) {
        prgProg_->setRange(0, 100);
        prgProg_->setValue(0);
        prgProg_->setToolTip(QString());
        prgProg_->setVisible(fullLoad);
        cmdCancel_->setVisible(fullLoad);
        lblCount_->clear();
    }));
    connections_.push_back(state_.ProgressChanged.Connect([this](const DataWizardProgress &p) { ShowProgress(p); }));
    connections_.push_back(state_.LoadEnded.Connect([this] {
        prgProg_->hide();
        cmdCancel_->hide();
    }));
    ConnectPageEvents();
    ConnectRecordList();
    InstallHelpKey(this, [this] { return state_.HelpTopic(); });
}

DataWizardWindow::~DataWizardWindow()
{
    if (ToggleInvisibleTarget() == this)
        SetToggleInvisibleTarget(nullptr);
}

void DataWizardWindow::BuildWindow()
{
    platform::UseDialogFrame(this);
    setFixedSize(kClientWidth, kClientHeight);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 12);
    root->setSpacing(6);

    // The header band: our picture with the wizard's name over it.
    auto *band = new QWidget(this);
    band->setFixedHeight(60);
    auto *bandGrid = new QGridLayout(band);
    bandGrid->setContentsMargins(0, 0, 0, 0);
    imgTop_ = new QLabel(band);
    imgTop_->setScaledContents(true);
    imgTop_->setPixmap(WizardHeaderPicture(QSize(kClientWidth, 60)));
    lblTop_ = new QLabel(band);
    lblTop_->setAlignment(Qt::AlignCenter);
    lblTop_->setFont(WizardHeadingFont(font()));
    lblTop_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    bandGrid->addWidget(imgTop_, 0, 0);
    bandGrid->addWidget(lblTop_, 0, 0);
    root->addWidget(band);

    lblPosition_ = new QLabel(this);
    lblPosition_->setAlignment(Qt::AlignCenter);
    lblPosition_->setFont(WizardHeadingFont(font()));
    lblPosition_->setForegroundRole(QPalette::Highlight);
    lblPosition_->setMinimumHeight(32);
    root->addWidget(lblPosition_);

    // The framed page area with the count line and the load's progress.
    auto *frame = new QGroupBox(this);
    auto *frameColumn = new QVBoxLayout(frame);
    frameColumn->setContentsMargins(12, 0, 12, 8);
    page_ = new DataWizardPage(frame);
    // The pages start at 96 pixels from the window's left edge.
    page_->setContentsMargins(60, 0, 0, 0);
    frameColumn->addWidget(page_, 1);
    auto *countRow = new QHBoxLayout;
    lblCount_ = new QLabel(frame);
    lblCount_->setForegroundRole(QPalette::Highlight);
    prgProg_ = new QProgressBar(frame);
    prgProg_->setTextVisible(false);
    prgProg_->setFixedHeight(15);
    prgProg_->hide();
    cmdCancel_ = WizardButton(GetText(110826), frame);
    cmdCancel_->setMinimumSize(92, 23);
    cmdCancel_->hide();
    countRow->addWidget(lblCount_);
    countRow->addWidget(prgProg_, 1);
    countRow->addWidget(cmdCancel_);
    frameColumn->addLayout(countRow);
    auto *frameRow = new QHBoxLayout;
    frameRow->setContentsMargins(12, 0, 12, 0);
    frameRow->addWidget(frame);
    root->addLayout(frameRow, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 19, 0);
    imgHelp_ = new QToolButton(this);
    imgHelp_->setAutoRaise(true);
    imgHelp_->setIconSize(QSize(32, 32));
    imgHelp_->setFocusPolicy(Qt::NoFocus);
    InitHelpIcon(imgHelp_);
    cmdBack_ = WizardButton(GetText(110317), this);
    cmdNext_ = WizardButton(GetText(110318), this);
    cmdOk_ = WizardButton(GetText(103002), this);
    cmdOk_->setDefault(true);
    cmdEsc_ = WizardButton(GetText(103009), this);
    buttons->addWidget(imgHelp_);
    buttons->addSpacing(85);
    buttons->addWidget(cmdBack_);
    buttons->addWidget(cmdNext_);
    buttons->addStretch(1);
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdEsc_);
    root->addLayout(buttons);
    cmdBack_->setEnabled(false);
    cmdNext_->setEnabled(false);
    cmdOk_->setEnabled(false);

    connect(imgHelp_, &QToolButton::clicked, this, [this] { ShowHelpTopic(state_.HelpTopic()); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { MoveBack(); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { MoveNext(); });
    connect(cmdOk_, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cmdEsc_, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { state_.RequestCancel(); });
    for (QWidget *w : std::initializer_list<QWidget *>{cmdBack_, cmdNext_, cmdOk_, cmdEsc_, page_->SqlBox(),
                                                        page_->RecordList()})
        WatchEnter(w);
}

// The wizard's title, in the caption and the header band.
static QString DataWizardTitleText()
{
    return GetText(110367);
}

QString DataWizardWindow::Caption() const
{
    return DataWizardTitleText();
}

void DataWizardWindow::LoadWindow()
{
    if (windowLoaded_)
        return;
    windowLoaded_ = true;
    setWindowTitle(DataWizardTitleText());
    lblTop_->setText(DataWizardTitleText());
    if (const DataWizardRestoreHook &restore = DataWizardRestore())
        restore(state_);
    QString error;
    const QByteArray bytes = useOwnStepBytes_ ? stepBytes_ : ShippedWizardSteps();
    if (state_.LoadStepTable(bytes, error)) {
        state_.UpdateRecordCount();
        state_.ShowCurrentPage();
    } else {
        ShowFailurePage(error);
    }
    state_.SetLoaded(true);
    if (cmdNext_->isEnabled() && !page_->isAncestorOf(focusWidget()))
        cmdNext_->setFocus();
}

void DataWizardWindow::ShowModal(QWidget *owner)
{
    if (owner && owner != parentWidget())
        setParent(owner, windowFlags());
    LoadWindow();
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void DataWizardWindow::SetPageTitle(int32_t textId)
{
    lblPosition_->setText(textId ? GetText(textId) : QString());
}

// The page shown when the step table cannot be read. There is no page
// before it and none can be built without the table, so Back stays off and
// the message's last line asks the user to close the wizard: Cancel is the
// way out.
void DataWizardWindow::ShowFailurePage(const QString &error)
{
    page_->ClearPage();
    const QString text = GetText(110369) + QStringLiteral("\n\n") + (error.isEmpty() ? GetText(110368) : error) +
                         QStringLiteral("\n\n") + GetText(110370) + QStringLiteral("\n") + GetText(110371);
    QLabel *label = page_->AddPageLabel(3, text);
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(red);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    page_->AddStretch();
    SetPageTitle(110372);
    ShowButtons();
}

// --- pages ----------------------------------------------------------------------------

void DataWizardWindow::BuildPage(int32_t page)
{
    page_->ClearPage();
    SetPageTitle(WizardPageTitleId(page));
    if (const DataWizardPageHooks *hooks = DataWizardPageHooksOf(page); hooks && hooks->build) {
        // A page that cannot be filled (records that fail to read) keeps
        // what it built; the user is told and can go back.
        try {
            hooks->build(*this);
        } catch (const platform::ComError &e) {
            ShowPageFailure(e);
        }
    }
    page_->FinishPage();
    GrowToFitPage();
    QWidget *previous = nullptr;
    for (QWidget *control : page_->TabChain()) {
        WatchEnter(control);
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    for (QWidget *button : std::initializer_list<QWidget *>{cmdBack_, cmdNext_, cmdOk_, cmdEsc_}) {
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
}

// The window is made for the page area's usual contents; a page whose
// controls need more height than it has (a larger system font, a longer
// translation, several lines where one was planned) makes the window
// taller by what is missing. It stays that tall for the pages after it.
void DataWizardWindow::GrowToFitPage()
{
    QLayout *root = layout();
    const int needed =
        root->hasHeightForWidth() ? root->totalMinimumHeightForWidth(width()) : root->totalMinimumSize().height();
    if (needed > height())
        setFixedHeight(needed);
}

bool DataWizardWindow::CheckPage(int32_t page)
{
    if (page == kPageSummary)
        return true;
    if (const DataWizardPageHooks *hooks = DataWizardPageHooksOf(page)) {
        try {
            if (hooks->validate && !hooks->validate(*this))
                return false;
            if (hooks->load && !state_.RunLoad(hooks->fullLoad, [this, hooks](cDataSource &source) {
                    return hooks->load(*this, source);
                }))
                return false;
        } catch (const platform::ComError &e) {
            ShowPageFailure(e);
            return false;
        }
    }
    state_.UpdateRecordCount();
    return true;
}

void DataWizardWindow::ShowPageFailure(const platform::ComError &e)
{
    ShowMessage(e.Description().isEmpty() ? GetText(110204) : e.Description(), MbOk | MbIconStop, this);
}

void DataWizardWindow::ShowButtons()
{
    cmdBack_->setEnabled(state_.BackEnabled());
    cmdNext_->setEnabled(state_.NextEnabled());
    cmdOk_->setEnabled(state_.OkEnabled());
    cmdEsc_->setEnabled(state_.EscapeEnabled());
    if (cmdOk_->isEnabled())
        cmdOk_->setFocus();
    else if (state_.Loaded() && cmdNext_->isEnabled() && !page_->isAncestorOf(focusWidget()))
        cmdNext_->setFocus();
}

void DataWizardWindow::MoveNext()
{
    state_.Next();
}

void DataWizardWindow::MoveBack()
{
    state_.Back();
}

void DataWizardWindow::Confirm()
{
    if (state_.Ok())
        accept();
}

void DataWizardWindow::reject()
{
    if (state_.Escape())
        QDialog::reject();
}

void DataWizardWindow::closeEvent(QCloseEvent *event)
{
    if (!state_.CanClose()) {
        event->ignore();
        return;
    }
    // The close box closes also where Cancel is disabled (the summary
    // page); QDialog's own handling would go through Cancel.
    event->accept();
    done(QDialog::Rejected);
}

void DataWizardWindow::WatchEnter(QWidget *widget)
{
    if (widget)
        widget->installEventFilter(this);
}

bool DataWizardWindow::IsWindowButton(const QObject *object) const
{
    return object && (object == cmdBack_ || object == cmdNext_ || object == cmdOk_ || object == cmdEsc_);
}

bool DataWizardWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // Enter is Next on every page but the query page (the SQL box takes
        // the line break) and the summary page (the default button OK takes
        // it).
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && plain && state_.EnterActsAsNext()) {
            MoveNext();
            return true;
        }
        // Down and Up choose among the page's items from the buttons too: a
        // page of choices opens with the focus on Next, and the arrows
        // choose there at once, as on the items themselves.
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && plain && IsWindowButton(watched) &&
            !state_.Busy() && !state_.Building()) {
            if (OptionItem *next = OptionItem::NextByArrow(page_->OptionItems(), nullptr, key->key())) {
                next->ChooseFromKeyboard();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- the page controls' handlers --------------------------------------------------------

void DataWizardWindow::ConnectPageEvents()
{
    connections_.push_back(page_->OptionItemChecked.Connect([this](int32_t index) {
        if (state_.Building())
            return;
        // The separator page's other-separator box follows its items.
        if (QLineEdit *other = page_->TextBox(kTextOtherSeparator);
            other && index >= kItemSeparatorTab && index <= kItemSeparatorOther) {
            other->setEnabled(index == kItemSeparatorOther);
            other->setText(index == kItemSeparatorOther ? state_.SeparatorText() : QString());
        }
        RecordOptionItem(state_, index);
    }));
    connections_.push_back(page_->ComboClicked.Connect([this](int32_t index, const QString &text, int32_t position) {
        if (state_.Building())
            return;
        if (index == kComboFilterMode) {
            const DataWizardState::FilterControls on = state_.FilterModeChosen(position);
            if (on.applies)
                ShowFilterControls(on);
            return;
        }
        RecordComboChoice(state_, index, text, position);
    }));
    connections_.push_back(page_->TextChanged.Connect(
        [this](int32_t index, const QString &text) { RecordText(state_, index, text); }));
    connections_.push_back(page_->CheckClicked.Connect([this](int32_t index, bool ticked) {
        if (state_.Building())
            return;
        RecordCheck(state_, index, ticked);
        if (index == kCheckSorted) {
            for (QWidget *w : std::initializer_list<QWidget *>{page_->Control(WizardControl::Label, 4), page_->Control(WizardControl::ComboBox, kComboSortField)})
                if (w)
                    w->setEnabled(ticked);
            // An option item keeps its own enabled flag (its arrow follows it).
            for (OptionItem *item : {page_->OptionItemAt(kItemSortAscending), page_->OptionItemAt(kItemSortDescending)})
                if (item)
                    item->SetEnabled(ticked);
        } else if (index == kCheckTrusted) {
            for (QWidget *w : std::initializer_list<QWidget *>{page_->Control(WizardControl::Label, 8), page_->Control(WizardControl::TextBox, kTextUser),
                               page_->Control(WizardControl::Label, 9), page_->Control(WizardControl::TextBox, kTextPassword)})
                if (w)
                    w->setEnabled(!ticked);
        }
    }));
    connections_.push_back(page_->OptionButtonClicked.Connect([this](int32_t index) {
        if (index == 0 || index == 1)
            state_.JoinChosen(page_->OptionButton(0) && page_->OptionButton(0)->isChecked());
    }));
    connections_.push_back(page_->ButtonClicked.Connect([this](int32_t index) {
        if (!state_.Building() && index == 0 && BrowseRequested)
            BrowseRequested(*this);
    }));
    connections_.push_back(page_->SqlChanged.Connect([this] {
        if (!state_.Building())
            state_.Choices().Table = page_->SqlBox()->toPlainText();
    }));
}

void DataWizardWindow::UpdateFilterControls()
{
    const QComboBox *mode = page_->ComboBox(1);
    const DataWizardState::FilterControls on = state_.FilterModeChosen(mode ? mode->currentIndex() : -1);
    if (on.applies)
        ShowFilterControls(on);
}

void DataWizardWindow::ShowFilterControls(const DataWizardState::FilterControls &on)
{
    using W = WizardControl;
    const std::pair<W, int16_t> first[] = {{W::Label, 5}, {W::ComboBox, kComboFilterField1}, {W::Label, 6},
                                           {W::ComboBox, kComboFilterOperator1}, {W::Label, 7},
                                           {W::TextBox, kTextFilterValue1}};
    const std::pair<W, int16_t> second[] = {{W::ComboBox, kComboFilterField2}, {W::ComboBox, kComboFilterOperator2},
                                            {W::TextBox, kTextFilterValue2},
                                            {W::OptionButton, 0}, {W::OptionButton, 1}};
    for (const auto &[kind, index] : first)
        if (QWidget *w = page_->Control(kind, index))
            w->setEnabled(on.first);
    for (const auto &[kind, index] : second)
        if (QWidget *w = page_->Control(kind, index))
            w->setEnabled(on.second);
}

// --- the record list ------------------------------------------------------------------

void DataWizardWindow::ConnectRecordList()
{
    RecordsTabState &records = state_.RecordList();
    RecordListView *list = page_->RecordList();
    connections_.push_back(records.ColumnsChanged.Connect([this] { ShowRecordListColumns(); }));
    connections_.push_back(records.ListCountChanged.Connect([list](int32_t count) {
        list->SetItemCount(count);
        list->Refresh();
    }));
    connections_.push_back(records.ListRefresh.Connect([list] {
        RecordListModel *model = list->Model();
        if (list->ListCount() > 0 && list->ColumnCount() > 0)
            Q_EMIT model->dataChanged(model->index(0, 0),
                                      model->index(list->ListCount() - 1, list->ColumnCount() - 1));
        list->Refresh();
    }));
    connections_.push_back(list->ItemInfoCallback.Connect(
        [this](int32_t item, int32_t subItem, QString &text, int32_t &image) {
            state_.RecordList().ItemInfo(item, subItem, text, image);
        }));
    connections_.push_back(list->ItemClick.Connect(
        [this](int32_t button, int32_t, int32_t, int32_t item, int32_t subItem, int32_t flags) {
            OnListClick(button, item, subItem, flags);
        }));
}

void DataWizardWindow::ShowRecordListColumns()
{
    RecordListView *list = page_->RecordList();
    list->ClearColumns();
    for (const QString &caption : state_.RecordList().ColumnCaptions())
        list->AddColumn(caption);
    if (list->ColumnCount() > 0)
        list->horizontalHeader()->resizeSection(0, list->verticalHeader()->defaultSectionSize() + 8);
}

void DataWizardWindow::OnListClick(int32_t button, int32_t item, int32_t subItem, int32_t flags)
{
    // Only the record's own tick (the picture of the first column) takes
    // clicks; the greyed boxes of Boolean fields are read-only.
    if (flags != RecordListView::kHitOnItemIcon || subItem != 0)
        return;
    if (button == 2) {
        SetToggleInvisibleTarget(this);
        popup_.Request(kPopupHiddenItems);
        return;
    }
    state_.ToggleMark(item);
}

void DataWizardWindow::ToggleInvisible(int32_t choice)
{
    setCursor(Qt::WaitCursor);
    state_.ToggleInvisible(choice);
    unsetCursor();
}

// --- progress -------------------------------------------------------------------------

void DataWizardWindow::ShowProgress(const DataWizardProgress &progress)
{
    if (progress.busyIndicator) {
        if (prgProg_->maximum() != 0)
            prgProg_->setRange(0, 0);
        return;
    }
    if (prgProg_->minimum() != 0 || prgProg_->maximum() != 100)
        prgProg_->setRange(0, 100);
    if (prgProg_->toolTip() != progress.toolTip)
        prgProg_->setToolTip(progress.toolTip);
    if (prgProg_->value() != progress.value)
        prgProg_->setValue(progress.value);
}

void RegisterDataWizard()
{
    RegisterDataWizardPages();
    RegisteredEditorWindows().dataWizard = [] { return std::make_unique<DataWizardWindow>(); };
}

} // namespace Quillmark5
