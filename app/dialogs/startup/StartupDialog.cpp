#include "app/dialogs/startup/StartupDialog.h"

#include "app/dialogs/startup/StartupLists.h"
#include "app/help/HelpLinks.h"
#include "app/mainwindow/BusyPointer.h"
#include "app/host/JobHost.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "app/widgets/LinkLabel.h"
#include "app/widgets/SelectionCombo.h"
#include "engine/control/LabelPrinter.h"
#include "platform/ComError.h"
#include "platform/widgets/DialogFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

namespace Quillmark5 {

namespace {

// The window's design size and its columns, in pixels at 96 dots per inch.
constexpr int kStartupWidth = 760;
constexpr int kStartupHeight = 507;
constexpr int kStartupColumnWidth = 206;
constexpr int kStartupColumnLeft[3] = {38, 294, 544};
constexpr int kStartupUpperTop = 180;
constexpr int kStartupLowerTop = 376;
// Link colours: the normal grey and the hover blue.
const QColor kStartupLinkColor(0x44, 0x44, 0x44);
const QColor kStartupLinkHover(0x34, 0xB2, 0xF7);
// The help pages of the help links 14 to 17.
constexpr int32_t kStartupHelpTopics[4] = {1780, 1300, 4220, 2500};
constexpr int32_t kStartupHelpTexts[4] = {110131, 111092, 111090, 110367};
constexpr int32_t kStartupHelpTopic = 4200;

QString StartupTextWithoutAmpersands(int32_t id)
{
    return GetText(id).remove(QLatin1Char('&'));
}

void ClearStartupLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            delete widget;
        else if (QLayout *inner = item->layout())
            ClearStartupLayout(inner);
        delete item;
    }
}

// The links of a column, top to bottom (those beside an icon sit in a row
// of their own).
std::vector<LinkLabel *> LinksOf(QLayout *layout)
{
    std::vector<LinkLabel *> links;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (auto *link = dynamic_cast<LinkLabel *>(item->widget()))
            links.push_back(link);
        else if (QLayout *inner = item->layout())
            for (LinkLabel *innerLink : LinksOf(inner))
                links.push_back(innerLink);
    }
    return links;
}

} // namespace

StartupDialog::StartupDialog(IJobHost *host, QWidget *parent) : QDialog(parent), host_(host)
{
    setObjectName(QStringLiteral("frmStartup"));
    platform::UseDialogFrame(this);
    setAutoFillBackground(true);
    try {
        background_ = QPixmap::fromImage(ResourceImage(QStringLiteral("BACK_STARTUP"), QStringLiteral("JPG")));
    } catch (const platform::ComError &) {
        // Without its picture the window shows its plain background.
    }
    BuildWindow();
    InstallHelpKey(this, kStartupHelpTopic);
    chkShowAtStartup_->setChecked(ReadSetting(QStringLiteral("ShowStartUp"), true).toBool());
    loaded_ = true;
    FillTexts();
}

StartupDialog::~StartupDialog() = default;

void StartupDialog::BuildWindow()
{
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(kStartupColumnLeft[0], 0, kStartupWidth - kStartupColumnLeft[2] - kStartupColumnWidth,
                             10);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    for (int column = 0; column < 3; ++column)
        grid->setColumnMinimumWidth(2 * column, kStartupColumnWidth);
    grid->setColumnMinimumWidth(1, kStartupColumnLeft[1] - kStartupColumnLeft[0] - kStartupColumnWidth);
    grid->setColumnMinimumWidth(3, kStartupColumnLeft[2] - kStartupColumnLeft[1] - kStartupColumnWidth);

    // Row 0: the language list at the top right, above the upper titles.
    imcLang_ = new SelectionCombo(this);
    imcLang_->setObjectName(QStringLiteral("imcLang"));
    imcLang_->setFixedWidth(125);
    const QStringList names = LanguageList();
    for (int32_t language = 1; language <= names.size(); ++language) {
        // A language without its flag is listed without one.
        imcLang_->addItem(LanguageFlagIcon(language), names[language - 1]);
    }
    connect(imcLang_, &QComboBox::activated, this, [this](int index) { LanguageChosen(index); });
    auto *top = new QVBoxLayout;
    top->setContentsMargins(0, 70, 0, 0);
    top->addWidget(imcLang_, 0, Qt::AlignRight | Qt::AlignTop);
    top->addStretch();
    grid->addLayout(top, 0, 4);
    grid->setRowMinimumHeight(0, kStartupUpperTop);

    // The section titles: 1, 2, 4 above the upper links, 3 and 5 above the
    // lower ones.
    const struct {
        int32_t index;
        int32_t textId;
        int row;
        int column;
    } titles[] = {{1, 111084, 1, 0}, {2, 111087, 1, 2}, {4, 111089, 1, 4}, {3, 111094, 3, 0}, {5, 110099, 3, 4}};
    for (const auto &t : titles) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblTitle%1").arg(t.index));
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() + 1);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->setFixedWidth(kStartupColumnWidth);
        grid->addWidget(label, t.row, t.column, Qt::AlignLeft | Qt::AlignBottom);
        titles_[t.index] = {label, t.textId};
    }
    grid->setRowMinimumHeight(1, kStartupUpperTop - 156);

    auto column = [grid](int row, int gridColumn) {
        auto *links = new QVBoxLayout;
        links->setContentsMargins(0, 4, 0, 0);
        links->setSpacing(2);
        auto *holder = new QVBoxLayout;
        holder->addLayout(links);
        holder->addStretch();
        grid->addLayout(holder, row, gridColumn);
        return links;
    };
    newJobLinks_ = column(2, 0);
    recentLinks_ = column(2, 2);
    exampleLinks_ = column(2, 4);
    dataLinks_ = column(4, 0);
    helpLinks_ = column(4, 4);
    grid->setRowMinimumHeight(2, kStartupLowerTop - kStartupUpperTop - 24);
    grid->setRowStretch(5, 1);

    // The bottom row: the start check box under column 1, the unit list at
    // the right.
    chkShowAtStartup_ = new QCheckBox(this);
    chkShowAtStartup_->setObjectName(QStringLiteral("chkShowAtStartup"));
    grid->addWidget(chkShowAtStartup_, 6, 0, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
    auto *units = new QHBoxLayout;
    lblUom_ = new QLabel(this);
    lblUom_->setObjectName(QStringLiteral("lblUom"));
    cboUom_ = new QComboBox(this);
    cboUom_->setObjectName(QStringLiteral("cboUom"));
    cboUom_->setMinimumWidth(96);
    cboUom_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(cboUom_, &QComboBox::currentIndexChanged, this, [this](int index) { UnitChosen(index); });
    units->addStretch();
    units->addWidget(lblUom_);
    units->addWidget(cboUom_);
    grid->addLayout(units, 6, 4, Qt::AlignBottom);
    grid->setRowMinimumHeight(6, 30);
}

void StartupDialog::paintEvent(QPaintEvent *event)
{
    if (!background_.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), background_);
    }
    QDialog::paintEvent(event);
}

LinkLabel *StartupDialog::ActionLink(int32_t action) const
{
    const auto found = actions_.find(action);
    return found == actions_.end() ? nullptr : found->second;
}

QLabel *StartupDialog::SectionTitle(int32_t index) const
{
    const auto found = titles_.find(index);
    return found == titles_.end() ? nullptr : found->second.first;
}

QComboBox *StartupDialog::LanguageBox() const
{
    return imcLang_;
}

void StartupDialog::FillTexts()
{
    if (!loaded_)
        return;
    setWindowTitle(GetText(110100));
    for (auto &[index, title] : titles_)
        title.first->setText(GetText(title.second));
    BuildActions();
    chkShowAtStartup_->setText(GetText(100020));
    lblUom_->setText(GetText(110309) + QLatin1Char(':'));

    // The lists change their selection without acting on it.
    loaded_ = false;
    imcLang_->setCurrentIndex(imcLang_->findText(LanguageField(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    cboUom_->clear();
    cboUom_->addItems({GetText(110310), GetText(110311)});
    const bool inches = host_ && host_->Control() && host_->Control()->RulersMode() == 2;
    cboUom_->setCurrentIndex(inches ? 1 : 0);
    loaded_ = true;
}

void StartupDialog::ClearActions()
{
    for (QVBoxLayout *links : {newJobLinks_, recentLinks_, exampleLinks_, dataLinks_, helpLinks_})
        ClearStartupLayout(links);
    actions_.clear();
    paths_.clear();
}

QLabel *StartupDialog::FolderIcon()
{
    auto *icon = new QLabel(this);
    const QIcon folder = QIcon::fromTheme(QStringLiteral("folder-open"), style()->standardIcon(QStyle::SP_DirOpenIcon));
    icon->setPixmap(folder.pixmap(16, 16));
    icon->setFixedSize(16, 16);
    return icon;
}

LinkLabel *StartupDialog::AddAction(QVBoxLayout *column, int32_t action, const QString &caption, bool wrap,
                                    const QString &path)
{
    auto *link = new LinkLabel(QString(), this);
    link->setObjectName(QStringLiteral("lblAction%1").arg(action));
    QFont font = link->font();
    font.setUnderline(false);
    link->setFont(font);
    link->SetNormalColor(kStartupLinkColor);
    link->SetHoverColor(kStartupLinkHover);
    link->setWordWrap(wrap);
    link->setAccessibleName(caption);
    const bool besideIcon = action == kOpenJob || action == kOpenExample;
    const int width = kStartupColumnWidth - (besideIcon ? 22 : 0);
    // One-line links are cut at the column's width.
    link->setText(wrap ? caption : link->fontMetrics().elidedText(caption, Qt::ElideRight, width));
    link->setMaximumWidth(width);
    if (!path.isEmpty()) {
        link->setToolTip(path);
        paths_[link] = path;
    }
    // The handler goes with the link.
    link->Clicked.Connect([this, action] { RunAction(action); }).Release();
    if (besideIcon) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(FolderIcon(), 0, Qt::AlignTop);
        row->addWidget(link, 1);
        column->addLayout(row);
    } else {
        column->addWidget(link);
    }
    actions_[action] = link;
    return link;
}

void StartupDialog::BuildActions()
{
    ClearActions();
    try {
        AddAction(newJobLinks_, kNewFromCatalogue, StartupTextWithoutAmpersands(111085), true);
        AddAction(newJobLinks_, kNewByHand, StartupTextWithoutAmpersands(111086), true);

        int32_t action = kFirstRecent;
        for (const StartupEntry &entry : RecentStartupEntries())
            AddAction(recentLinks_, action++, entry.title, false, entry.path);
        AddAction(recentLinks_, kOpenJob, StartupTextWithoutAmpersands(104071), true);

        const QString folder = ExampleFolder();
        const std::vector<StartupEntry> examples = ExampleEntries(folder);
        exampleFolder_ = examples.empty() ? QString() : folder;
        action = kFirstExample;
        for (const StartupEntry &entry : examples)
            AddAction(exampleLinks_, action++, entry.title, false, entry.path);
        AddAction(exampleLinks_, kOpenExample, StartupTextWithoutAmpersands(111091), false);

        AddAction(dataLinks_, kDataWizard, StartupTextWithoutAmpersands(110168), true);
        for (int i = 0; i < 4; ++i)
            AddAction(helpLinks_, kFirstHelpLink + i, StartupTextWithoutAmpersands(kStartupHelpTexts[i]), false);
    } catch (const std::exception &) {
        // What was placed stays.
    }
    // Tab: the language list, the links section by section, then the check
    // box and the unit list (links built anew would otherwise come last).
    QWidget *previous = imcLang_;
    for (QVBoxLayout *links : {newJobLinks_, recentLinks_, exampleLinks_, dataLinks_, helpLinks_})
        for (LinkLabel *link : LinksOf(links)) {
            setTabOrder(previous, link);
            previous = link;
        }
    setTabOrder(previous, chkShowAtStartup_);
    setTabOrder(chkShowAtStartup_, cboUom_);
}

void StartupDialog::RunAction(int32_t action)
{
    if ((action >= kFirstRecent && action < kOpenJob) || (action >= kFirstExample && action < kOpenExample)) {
        LinkLabel *link = ActionLink(action);
        const auto found = paths_.find(link);
        if (found == paths_.end())
            return;
        fileToLoad_ = found->second;
        Close(action);
    } else if (action == kNewFromCatalogue || action == kNewByHand || action == kDataWizard) {
        Close(action);
    } else if (action == kOpenJob || action == kOpenExample) {
        // The open dialog over this window; cancelled, the window stays.
        const bool opened = host_ && (action == kOpenJob ? host_->LoadJob(this, QString(), true)
                                                         : host_->LoadJob(this, exampleFolder_, false));
        if (opened)
            Close(action);
    } else if (action >= kFirstHelpLink && action <= kLastHelpLink) {
        ShowHelpTopic(kStartupHelpTopics[action - kFirstHelpLink]);
    }
}

void StartupDialog::Close(int32_t action)
{
    selectedAction_ = action;
    StoreShowAtStart();
    done(QDialog::Accepted);
}

void StartupDialog::reject()
{
    StoreShowAtStart();
    QDialog::reject();
}

void StartupDialog::StoreShowAtStart()
{
    try {
        WriteSetting(QStringLiteral("ShowStartUp"), chkShowAtStartup_->isChecked());
    } catch (const platform::ComError &) {
        // A settings file that cannot be written keeps its value.
    }
}

void StartupDialog::LanguageChosen(int index)
{
    if (!loaded_ || index < 0)
        return;
    BusyPointer busy;
    setUpdatesEnabled(false);
    SetLanguageIndex(index + 1);
    try {
        WriteSetting(QStringLiteral("Language"), CurrentLanguageName());
    } catch (const platform::ComError &) {
        // The language still changes for this run.
    }
    if (host_)
        host_->LoadLanguage();
    FillTexts();
    setUpdatesEnabled(true);
}

void StartupDialog::UnitChosen(int index)
{
    if (!loaded_ || index < 0 || !host_ || !host_->Control())
        return;
    try {
        host_->Control()->SetRulersMode(index + 1);
        host_->UpdateLayoutInfo();
        host_->UnloadCachedEditForms();
    } catch (const platform::ComError &) {
        // The unit stays as the control has it.
    }
}

} // namespace Quillmark5
