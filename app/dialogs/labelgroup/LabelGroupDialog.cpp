#include "app/dialogs/labelgroup/LabelGroupDialog.h"
#include "app/shell/TabMnemonics.h"
#include "app/shell/TextBoxSelection.h"

#include "app/dialogs/labelgroup/RecordsTab.h"
#include "app/editors/common/ColorTab.h"
#include "app/help/HelpLinks.h"
#include "app/host/JobHost.h"
#include "app/shell/CompactPath.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"
#include "app/widgets/ColorPicker.h"
#include "app/widgets/SelectionCombo.h"
#include "platform/Picture.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Quillmark5 {

namespace {

// The tooltip of a source kind this system has no reader for.
constexpr int32_t kSourceKindNotHere = 110666;

// The longest separator of the user's own, and a bound no shown word meets.
constexpr int kCustomSeparatorLength = 10;
constexpr int kShownWordLength = 32767;

QString LabelGroupColon(int32_t id)
{
    return GetText(id) + QStringLiteral(":");
}

void LabelGroupSetText(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}

void LabelGroupSetItems(QComboBox *box, const QStringList &items, int index)
{
    QStringList current;
    for (int i = 0; i < box->count(); ++i)
        current << box->itemText(i);
    if (current != items) {
        box->clear();
        box->addItems(items);
    }
    if (box->currentIndex() != index)
        box->setCurrentIndex(index);
}

QRegularExpressionValidator *LabelGroupDigits(int maxDigits, QObject *parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(maxDigits)), parent);
}

} // namespace

DialogPlacement &LabelGroupDialog::Placement()
{
    static DialogPlacement placement;
    return placement;
}

LabelGroupDialog::LabelGroupDialog(QWidget *parent)
    : EditorFrame(parent)
{
    setObjectName(QStringLiteral("frmLabel"));
    setSizeGripEnabled(false);

    records_ = new RecordsTab;
    state_ = std::make_unique<LabelGroupState>(records_->State());
    state_->applyRecords = [this](kvLabelPrinter5::LabelGroup &group, QWidget *) {
        return records_->ApplyRecords(group);
    };

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tbsMain"));
    tabs_->addTab(BuildGeneralTab(), GetText(102001));
    tabs_->addTab(BuildBackgroundTab(), GetText(110307));
    tabs_->addTab(BuildDataTab(), GetText(110482));
    tabs_->addTab(records_, GetText(110607));

    prgProg_ = new QProgressBar;
    prgProg_->setObjectName(QStringLiteral("prgProg"));
    prgProg_->setRange(0, 100);
    prgProg_->setTextVisible(false);
    prgProg_->hide();

    FrameOptions frame;
    frame.autoDefault = true;
    SetUpFrame(tabs_, frame);
    InsertInRow(prgProg_, 1);
    buttons_ = {CancelButton(), ApplyButton(), OkButton()};
    imgHelp_ = HelpButton();
    // The table button's caption and the password label are set by the
    // kind of source, after this.
    AddTabMnemonics(tabs_, {GetText(110647), GetText(110649), GetText(110652), GetText(110491)});

    ConnectState();
    setWindowTitle(state_->Caption());
}

LabelGroupDialog::~LabelGroupDialog()
{
    connections_.clear();
}

QWidget *LabelGroupDialog::BuildGeneralTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("picTab1"));
    auto *layout = new QVBoxLayout(page);
    auto *frame = new QGroupBox(GetText(102001));
    auto *grid = new QGridLayout(frame);
    txtCopies_ = new QLineEdit;
    txtCopies_->setObjectName(QStringLiteral("txtCopies"));
    // Digits only; a number too long is refused with a message, never cut.
    txtCopies_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), txtCopies_));
    txtCopies_->installEventFilter(this);
    txtName_ = new QLineEdit;
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->setMaxLength(32);
    txtName_->setToolTip(GetText(109018));
    txtName_->installEventFilter(this);
    auto *copiesLabel = new QLabel(LabelGroupColon(110611));
    copiesLabel->setBuddy(txtCopies_);
    auto *nameLabel = new QLabel(LabelGroupColon(109017));
    nameLabel->setBuddy(txtName_);
    grid->addWidget(copiesLabel, 0, 0);
    grid->addWidget(txtCopies_, 0, 1);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(txtName_, 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addWidget(frame);
    layout->addStretch();

    connect(txtCopies_, &QLineEdit::textEdited, this, [this](const QString &text) {
        // A refused text leaves the box with what it held.
        state_->SetCopiesText(text, this);
        ShowState();
    });
    connect(txtName_, &QLineEdit::textEdited, this, [this](const QString &text) {
        state_->SetName(text);
        setWindowTitle(state_->Caption());
    });
    return page;
}

QWidget *LabelGroupDialog::BuildBackgroundTab()
{
    colors_ = new ColorTab(0xFFFFFF, true);
    colors_->setObjectName(QStringLiteral("cpsColors"));
    chkBack_ = new QCheckBox(GetText(109023));
    chkBack_->setObjectName(QStringLiteral("chkBack"));
    colors_->TopRow()->addWidget(chkBack_);
    colors_->TopRow()->addStretch();
    connect(chkBack_, &QCheckBox::clicked, this, [this](bool on) {
        colors_->SetEnabledColors(on);
        state_->SetBackOpaque(on);
    });
    connections_.push_back(colors_->Changed.Connect([this] {
        if (!showing_)
            state_->SetBackColors(colors_->Fill());
    }));
    return colors_;
}

QWidget *LabelGroupDialog::BuildDataTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("picTab3"));
    auto *outer = new QVBoxLayout(page);
    auto *frame = new QGroupBox;
    outer->addWidget(frame);
    auto *grid = new QGridLayout(frame);

    imcSourceType_ = new SelectionCombo;
    imcSourceType_->setObjectName(QStringLiteral("imcSourceType"));
    imcSourceType_->setIconSize(QSize(24, 24));
    QFont comboFont = imcSourceType_->font();
    comboFont.setPointSize(11);
    imcSourceType_->setFont(comboFont);
    auto *model = new QStandardItemModel(imcSourceType_);
    for (const SourceKindInfo &item : SourceKinds()) {
        auto *entry = new QStandardItem(GetText(item.listTextId));
        entry->setData(item.listCode, Qt::UserRole);
        if (item.kind != SourceKind::None)
            if (const platform::PicturePtr icon = DataSourceIcon(item.listCode, 0x80000005u, 24))
                entry->setIcon(QIcon(QPixmap::fromImage(icon->Image())));
        if (!item.readable) {
            entry->setEnabled(false);
            entry->setToolTip(GetText(kSourceKindNotHere));
        }
        model->appendRow(entry);
    }
    imcSourceType_->setModel(model);
    grid->addWidget(imcSourceType_, 0, 1, 1, 2);

    const auto label = [](QWidget *buddy = nullptr) {
        auto *l = new QLabel;
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (buddy)
            l->setBuddy(buddy);
        return l;
    };

    // Row 1: the file, or the user with the port or the trusted login.
    txtDataFile_ = new QLineEdit;
    txtDataFile_->setObjectName(QStringLiteral("txtDataFile"));
    txtDataFile_->setReadOnly(true);
    txtDataFile_->installEventFilter(this);
    cmdDataFile_ = new QPushButton(GetText(110621));
    cmdDataFile_->setObjectName(QStringLiteral("cmdDataFile"));
    txtDataUser_ = new QLineEdit;
    txtDataUser_->setObjectName(QStringLiteral("txtDataUser"));
    chkDataSqlTrusted_ = new QCheckBox(GetText(300139));
    chkDataSqlTrusted_->setObjectName(QStringLiteral("chkDataSqlTrusted"));
    txtDataPort_ = new QLineEdit;
    txtDataPort_->setObjectName(QStringLiteral("txtDataPort"));
    txtDataPort_->setMaxLength(5);
    txtDataPort_->setAlignment(Qt::AlignCenter);
    txtDataPort_->setValidator(LabelGroupDigits(5, txtDataPort_));
    lblFile_ = label(txtDataFile_);
    lblFile_->setText(LabelGroupColon(110612));
    lblUser_ = label(txtDataUser_);
    lblUser_->setText(LabelGroupColon(110651));
    lblPort_ = label(txtDataPort_);
    lblPort_->setText(LabelGroupColon(110617));
    grid->addWidget(lblFile_, 1, 0);
    grid->addWidget(lblUser_, 1, 0);
    grid->addWidget(txtDataFile_, 1, 1, 1, 2);
    grid->addWidget(txtDataUser_, 1, 1);
    // The trusted login's text is long: it takes the port's two columns,
    // so the user's box keeps its width.
    grid->addWidget(chkDataSqlTrusted_, 1, 2, 1, 2);
    grid->addWidget(lblPort_, 1, 2);
    grid->addWidget(cmdDataFile_, 1, 3);
    grid->addWidget(txtDataPort_, 1, 3);

    // Row 2: the password or the separator, and the version.
    txtDataPass_ = new QLineEdit;
    txtDataPass_->setObjectName(QStringLiteral("txtDataPass"));
    txtDataPass_->setEchoMode(QLineEdit::Password);
    cboDataSep_ = new QComboBox;
    cboDataSep_->setObjectName(QStringLiteral("cboDataSep"));
    // The last item, a separator of one's own, takes the data wizard's word
    // for it without its colon.
    cboDataSep_->addItems({GetText(110654), GetText(110467), GetText(110468), GetText(110469),
                           GetText(110470).remove(QLatin1Char(':'))});
    txtDataSep_ = new QLineEdit;
    txtDataSep_->setObjectName(QStringLiteral("txtDataSep"));
    txtDataSep_->setMaxLength(kCustomSeparatorLength);
    txtDataSep_->setAlignment(Qt::AlignCenter);
    auto *separatorRow = new QWidget;
    auto *separatorLayout = new QHBoxLayout(separatorRow);
    separatorLayout->setContentsMargins(0, 0, 0, 0);
    separatorLayout->addWidget(cboDataSep_, 1);
    separatorLayout->addWidget(txtDataSep_, 1);
    separatorRow->setObjectName(QStringLiteral("separatorRow"));
    cboDataVersion_ = new QComboBox;
    cboDataVersion_->setObjectName(QStringLiteral("cboDataVersion"));
    lblPassword_ = label(txtDataPass_);
    lblVersion_ = label(cboDataVersion_);
    lblVersion_->setText(LabelGroupColon(110614));
    grid->addWidget(lblPassword_, 2, 0);
    grid->addWidget(txtDataPass_, 2, 1);
    grid->addWidget(separatorRow, 2, 1);
    grid->addWidget(lblVersion_, 2, 2);
    grid->addWidget(cboDataVersion_, 2, 3);

    // Row 3: the server or the header box, and the database.
    txtDataServer_ = new QLineEdit;
    txtDataServer_->setObjectName(QStringLiteral("txtDataServer"));
    chkDataHdr_ = new QCheckBox(GetText(110618));
    chkDataHdr_->setObjectName(QStringLiteral("chkDataHdr"));
    txtDataDb_ = new QLineEdit;
    txtDataDb_->setObjectName(QStringLiteral("txtDataDb"));
    lblServer_ = label(txtDataServer_);
    lblServer_->setText(LabelGroupColon(110613));
    lblDatabase_ = label(txtDataDb_);
    lblDatabase_->setText(LabelGroupColon(110615));
    grid->addWidget(lblServer_, 3, 0);
    grid->addWidget(txtDataServer_, 3, 1);
    grid->addWidget(chkDataHdr_, 3, 1, 1, 2);
    grid->addWidget(lblDatabase_, 3, 2);
    grid->addWidget(txtDataDb_, 3, 3);

    // Row 4 and 5: the table list and the query.
    cboDataSchema_ = new QComboBox;
    cboDataSchema_->setObjectName(QStringLiteral("cboDataSchema"));
    cmdDataSchema_ = new QPushButton(GetText(110622));
    cmdDataSchema_->setObjectName(QStringLiteral("cmdDataSchema"));
    lblTable_ = label(cboDataSchema_);
    txtDataSql_ = new QPlainTextEdit;
    txtDataSql_->setObjectName(QStringLiteral("txtDataSql"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(9);
    txtDataSql_->setFont(mono);
    txtDataSql_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtDataSql_->setTabChangesFocus(true);
    grid->addWidget(lblTable_, 4, 0);
    grid->addWidget(cboDataSchema_, 4, 1, 1, 2);
    grid->addWidget(cmdDataSchema_, 4, 3);
    grid->addWidget(txtDataSql_, 5, 1, 1, 3);

    // The notices of kind 0 and of the kinds without settings.
    lblNoData_ = new QLabel(GetText(110643) + QStringLiteral("\n") + GetText(110644) + QStringLiteral("\n\n") +
                            GetText(110645));
    lblNoData_->setObjectName(QStringLiteral("lblNoData"));
    lblNoData_->setWordWrap(true);
    lblNoData_->setForegroundRole(QPalette::Highlight);
    lblDataNoSettings_ = new QLabel(GetText(110653));
    lblDataNoSettings_->setObjectName(QStringLiteral("lblDataNoSettings"));
    lblDataNoSettings_->setWordWrap(true);
    lblDataNoSettings_->setForegroundRole(QPalette::Highlight);
    cmdDataWizard_ = new QPushButton(GetText(110308));
    cmdDataWizard_->setObjectName(QStringLiteral("cmdDataWizard"));
    grid->addWidget(lblNoData_, 1, 1, 3, 3);
    grid->addWidget(lblDataNoSettings_, 1, 1, 3, 3);
    grid->addWidget(cmdDataWizard_, 4, 3);

    // Row 6 to 8: the quantity field, auto update and collation.
    cboDataQuantity_ = new QComboBox;
    cboDataQuantity_->setObjectName(QStringLiteral("cboDataQuantity"));
    cmdDataFields_ = new QPushButton(GetText(110899));
    cmdDataFields_->setObjectName(QStringLiteral("cmdDataFields"));
    lblQuantity_ = label(cboDataQuantity_);
    lblQuantity_->setText(LabelGroupColon(110897));
    chkAutoUpdate_ = new QCheckBox(GetText(110619));
    chkAutoUpdate_->setObjectName(QStringLiteral("chkAutoUpdate"));
    chkCollate_ = new QCheckBox(GetText(110620));
    chkCollate_->setObjectName(QStringLiteral("chkCollate"));
    grid->addWidget(lblQuantity_, 6, 0);
    grid->addWidget(cboDataQuantity_, 6, 1, 1, 2);
    grid->addWidget(cmdDataFields_, 6, 3);
    grid->addWidget(chkAutoUpdate_, 7, 1, 1, 3);
    grid->addWidget(chkCollate_, 8, 1, 1, 3);
    // The records to print, as the records tab counts them.
    lblRecords_ = new QLabel;
    lblRecords_->setObjectName(QStringLiteral("lblRecords0"));
    grid->addWidget(lblRecords_, 10, 0, 1, 4);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(9, 1);
    // Room for a user name, a password and a server's name; the version list
    // as wide as its longest entry.
    const int entryWidth = fontMetrics().averageCharWidth() * 18;
    for (QLineEdit *edit : {txtDataFile_, txtDataUser_, txtDataPass_, txtDataServer_})
        edit->setMinimumWidth(entryWidth);
    int widestVersion = 0;
    for (const SourceKindInfo &item : SourceKinds())
        for (const SourceVersionItem &version : SourceVersions(item.kind))
            widestVersion = std::max(widestVersion, cboDataVersion_->fontMetrics().horizontalAdvance(version.text));
    QStyleOptionComboBox option;
    option.initFrom(cboDataVersion_);
    cboDataVersion_->setMinimumWidth(
        cboDataVersion_->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widestVersion, cboDataVersion_->fontMetrics().height()),
                               cboDataVersion_)
            .width());

    connect(imcSourceType_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) {
                if (index >= 0)
                    state_->ChooseKind(KindOfSourceListPosition(index));
            });
    connect(cboDataVersion_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { state_->ChooseVersion(index); });
    connect(cmdDataFile_, &QPushButton::clicked, this, [this] { state_->BrowseDataFile(this); });
    connect(txtDataUser_, &QLineEdit::textEdited, this, [this](const QString &t) { state_->SetUser(t); });
    connect(txtDataPass_, &QLineEdit::textEdited, this, [this](const QString &t) { state_->SetPassword(t); });
    connect(txtDataServer_, &QLineEdit::textEdited, this, [this](const QString &t) { state_->SetServer(t); });
    connect(txtDataPort_, &QLineEdit::textEdited, this, [this](const QString &t) { state_->SetPort(t); });
    connect(txtDataDb_, &QLineEdit::textEdited, this, [this](const QString &t) { state_->SetDatabase(t); });
    connect(txtDataSep_, &QLineEdit::textEdited, this, [this](const QString &t) { state_->SetSeparatorText(t); });
    connect(cboDataSep_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { state_->ChooseSeparator(index); });
    connect(chkDataHdr_, &QCheckBox::clicked, this, [this](bool on) { state_->SetUseHeader(on); });
    connect(chkDataSqlTrusted_, &QCheckBox::clicked, this, [this](bool on) { state_->SetTrusted(on); });
    connect(cboDataSchema_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { state_->ChooseTable(index); });
    connect(cmdDataSchema_, &QPushButton::clicked, this, [this] { state_->ReadTableList(this); });
    connect(txtDataSql_, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            state_->SetSqlText(txtDataSql_->toPlainText());
    });
    connect(cboDataQuantity_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { state_->ChooseQuantity(index); });
    connect(cmdDataFields_, &QPushButton::clicked, this, [this] { state_->ReadFieldNames(); });
    connect(chkAutoUpdate_, &QCheckBox::clicked, this, [this](bool on) { state_->SetAutoUpdate(on); });
    connect(chkCollate_, &QCheckBox::clicked, this, [this](bool on) { state_->SetCollate(on); });
    connect(cmdDataWizard_, &QPushButton::clicked, this, [this] { WizardClicked(); });
    return page;
}

void LabelGroupDialog::ConnectState()
{
    connections_.push_back(state_->ControlsChanged.Connect([this] { ShowState(); }));
    connections_.push_back(
        state_->ApplyEnabledChanged.Connect([this] { buttons_[1]->setEnabled(state_->ApplyEnabled()); }));
    connections_.push_back(state_->LoadingChanged.Connect([this](bool loading) { ShowLoading(loading); }));
    connections_.push_back(state_->ProgressChanged.Connect([this](const LoadPercent &p) { ShowProgress(p); }));
    connections_.push_back(state_->DataTabWanted.Connect([this] { tabs_->setCurrentIndex(2); }));
    connections_.push_back(state_->LabelNumberChanged.Connect([this] { SetLabelNumberOfMain(); }));
    connections_.push_back(records_->LabelNumberChanged.Connect([this] { SetLabelNumberOfMain(); }));
    connections_.push_back(records_->State().CounterChanged.Connect([this] { ShowRecordCounter(); }));
}

void LabelGroupDialog::SetLabelNumberOfMain()
{
    if (IJobHost *host = MainJobHost())
        host->SetLabelNumber();
}

void LabelGroupDialog::SetGroup(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group)
{
    state_->SetGroup(group);
    tabs_->setCurrentIndex(std::clamp<int>(Placement().LastTab, 0, tabs_->count() - 1));
    state_->Load();
    showing_ = true;
    colors_->LoadFill(state_->BackColors());
    showing_ = false;
    ShowState();
}

void LabelGroupDialog::ForceDataMode(const QString &dataFile, int32_t dataType)
{
    state_->ForceDataMode(dataFile, dataType, this);
    ShowState();
}

void LabelGroupDialog::ShowState()
{
    if (showing_)
        return;
    showing_ = true;
    const LabelGroupState &s = *state_;
    LabelGroupSetText(txtCopies_, s.CopiesText());
    LabelGroupSetText(txtName_, s.Name());
    setWindowTitle(s.Caption());
    chkBack_->setChecked(s.BackOpaque());
    colors_->SetEnabledColors(s.BackOpaque());
    buttons_[1]->setEnabled(s.ApplyEnabled());
    ShowDataTab();
    showing_ = false;
}

void LabelGroupDialog::ShowDataTab()
{
    const LabelGroupState &s = *state_;
    const LabelGroupState::SourceView v = s.View();
    if (imcSourceType_->currentIndex() != SourceListPosition(s.Kind()))
        imcSourceType_->setCurrentIndex(SourceListPosition(s.Kind()));

    lblNoData_->setVisible(v.noData);
    cmdDataWizard_->setVisible(v.wizard);
    lblDataNoSettings_->setVisible(v.noSettings);

    lblFile_->setVisible(v.file);
    txtDataFile_->setVisible(v.file);
    cmdDataFile_->setVisible(v.file);
    const QString shown = s.FileShown();
    txtDataFile_->setToolTip(shown);
    LabelGroupSetText(txtDataFile_, CompactPath(shown, txtDataFile_, true));

    lblUser_->setVisible(v.user);
    txtDataUser_->setVisible(v.user);
    lblUser_->setEnabled(v.userEnabled);
    txtDataUser_->setEnabled(v.userEnabled);
    LabelGroupSetText(txtDataUser_, s.User());
    chkDataSqlTrusted_->setVisible(v.trusted);
    chkDataSqlTrusted_->setChecked(s.Trusted());
    lblPort_->setVisible(v.port);
    txtDataPort_->setVisible(v.port);
    LabelGroupSetText(txtDataPort_, s.Port());

    lblPassword_->setVisible(v.password || v.separator);
    lblPassword_->setText(LabelGroupColon(v.passwordLabel));
    lblPassword_->setBuddy(v.separator ? static_cast<QWidget *>(cboDataSep_) : txtDataPass_);
    lblPassword_->setEnabled(v.separator || v.userEnabled);
    txtDataPass_->setVisible(v.password);
    txtDataPass_->setEnabled(v.userEnabled);
    LabelGroupSetText(txtDataPass_, s.Password());
    cboDataSep_->parentWidget()->setVisible(v.separator);
    if (cboDataSep_->currentIndex() != s.SeparatorIndex())
        cboDataSep_->setCurrentIndex(s.SeparatorIndex());
    txtDataSep_->setEnabled(s.SeparatorEditable());
    // Ten characters bound only what the user types for a separator of his
    // own: the words shown for the tab and the space are shown whole.
    txtDataSep_->setMaxLength(s.SeparatorEditable() ? kCustomSeparatorLength : kShownWordLength);
    LabelGroupSetText(txtDataSep_, s.SeparatorText());

    lblVersion_->setVisible(v.version);
    cboDataVersion_->setVisible(v.version);
    QStringList versions;
    for (const SourceVersionItem &item : SourceVersions(s.Kind()))
        versions << item.text;
    LabelGroupSetItems(cboDataVersion_, versions, s.VersionIndex());

    lblServer_->setVisible(v.server);
    txtDataServer_->setVisible(v.server);
    LabelGroupSetText(txtDataServer_, s.Server());
    chkDataHdr_->setVisible(v.header);
    chkDataHdr_->setChecked(s.UseHeader());
    lblDatabase_->setVisible(v.database);
    txtDataDb_->setVisible(v.database);
    LabelGroupSetText(txtDataDb_, s.Database());

    lblTable_->setVisible(v.table);
    lblTable_->setText(LabelGroupColon(v.tableLabel));
    cboDataSchema_->setVisible(v.table);
    cmdDataSchema_->setVisible(v.table);
    cmdDataSchema_->setText(GetText(v.tableButton));
    LabelGroupSetItems(cboDataSchema_, s.Tables(), s.TableIndex());
    txtDataSql_->setVisible(v.sql);
    if (txtDataSql_->toPlainText() != s.SqlText())
        txtDataSql_->setPlainText(s.SqlText());

    lblQuantity_->setVisible(v.quantity);
    cboDataQuantity_->setVisible(v.quantity);
    LabelGroupSetItems(cboDataQuantity_, s.QuantityItems(), s.QuantityIndex());
    cmdDataFields_->setVisible(v.fields);
    chkAutoUpdate_->setVisible(v.autoUpdate);
    chkAutoUpdate_->setEnabled(s.AutoUpdateEnabled());
    chkAutoUpdate_->setChecked(s.AutoUpdate());
    chkCollate_->setVisible(v.collate);
    chkCollate_->setEnabled(s.CollateEnabled());
    chkCollate_->setChecked(s.Collate());
    ShowRecordCounter();
}

void LabelGroupDialog::ShowRecordCounter()
{
    // Shown while there are records to count.
    lblRecords_->setVisible(state_->WorkingRecordset() != nullptr);
    lblRecords_->setText(records_->State().CounterText());
}

void LabelGroupDialog::ShowProgress(const LoadPercent &percent)
{
    if (percent.busy) {
        prgProg_->setRange(0, 0);
    } else {
        if (prgProg_->maximum() != 100)
            prgProg_->setRange(0, 100);
        prgProg_->setValue(percent.value);
    }
    prgProg_->setToolTip(percent.toolTip);
}

void LabelGroupDialog::ShowLoading(bool loading)
{
    // While a source loads only Cancel acts: it asks the load to stop.
    tabs_->tabBar()->setEnabled(!loading);
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->widget(i)->setEnabled(!loading);
    imgHelp_->setEnabled(!loading);
    buttons_[1]->setVisible(!loading);
    buttons_[2]->setVisible(!loading);
    prgProg_->setVisible(loading);
    if (loading) {
        prgProg_->setRange(0, 100);
        prgProg_->setValue(0);
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
    }
}

int32_t LabelGroupDialog::HelpTopic() const
{
    switch (tabs_->currentIndex()) {
    case 2: return 1840;
    case 3: return 1920;
    default: return 1800;
    }
}

void LabelGroupDialog::ShowHelp()
{
    ShowHelpTopic(HelpTopic());
}

void LabelGroupDialog::HelpKey() { ShowHelpTopic(1800); }

void LabelGroupDialog::PressButton(int index)
{
    if (!state_->Press(index, this))
        return;
    SaveFormPosition(this, Placement(), static_cast<int16_t>(tabs_->currentIndex()));
    if (index != 1)
        EndRun(index == 2);
}

void LabelGroupDialog::WizardClicked()
{
    if (!state_->Press(0, this))
        return;
    SaveFormPosition(this, Placement(), static_cast<int16_t>(tabs_->currentIndex()));
    wizardRequested_ = true;
    done(QDialog::Rejected);
}

void LabelGroupDialog::ShowModal(QWidget *owner)
{
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    setWindowModality(Qt::ApplicationModal);
    adjustSize();
    PlaceForm(this, Placement());
    ShowState();
    exec();
}

bool LabelGroupDialog::CloseBoxCloses()
{
    // During a load the close box asks the load to stop, as Cancel does,
    // and the dialog stays.
    if (!state_->LoadingData())
        return true;
    state_->RequestCancelLoad();
    return false;
}

void LabelGroupDialog::ClosedByBox()
{
    // Nothing is restored or remembered.
    state_->ClosedByBox();
}

bool LabelGroupDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtCopies_ && event->type() == QEvent::FocusOut)
        state_->CopiesLeft();
    if ((watched == txtCopies_ || watched == txtName_) && event->type() == QEvent::FocusIn)
        SelectAllText(static_cast<QLineEdit *>(watched));
    if (watched == txtDataFile_ && event->type() == QEvent::Resize)
        txtDataFile_->setText(CompactPath(state_->FileShown(), txtDataFile_, true));
    return EditorFrame::eventFilter(watched, event);
}

void RegisterLabelGroupDialog()
{
    RegisteredEditorWindows().labelGroupDialog = [] { return std::make_unique<LabelGroupDialog>(); };
}

} // namespace Quillmark5
