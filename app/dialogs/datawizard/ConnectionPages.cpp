#include "app/dialogs/datawizard/ConnectionPages.h"

#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/WizardControls.h"
#include "app/shell/TextTable.h"
#include "app/widgets/OptionItem.h"
#include "engine/control/OptionInput.h"
#include "engine/control/cLimitEdit.h"
#include "platform/RecordSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Quillmark5 {

namespace {

// The width of a box that takes a name or a password.
constexpr int kConnectionNameBoxWidth = 240;
constexpr int kConnectionOtherSeparatorWidth = 120;
constexpr int kConnectionPortBoxWidth = 80;

// The caption of the SQL Server box that logs on with this computer's
// login instead of a user name and password.
constexpr int32_t kConnectionTrustedLoginText = 300139;

bool ConnectionReadsTables(const DataWizardChoices &c)
{
    return c.Family == kFamilyServers || c.Kind == SourceKind::Access;
}

// Every page opens with its description as label 0.
void ConnectionDescription(DataWizardPage &page, int32_t textId)
{
    page.AddPageLabel(0, GetText(textId));
}

// A box for a name or a password, 240 pixels wide.
QLineEdit *ConnectionNameBox(DataWizardPage &page, int16_t index, const QString &text)
{
    QLineEdit *box = page.AddPageTextBox(index, text);
    box->setFixedWidth(kConnectionNameBoxWidth);
    return box;
}

// A password box: the text is masked by the platform's own echo and never
// handed to input methods or the clipboard.
QLineEdit *ConnectionPasswordBox(DataWizardPage &page, const QString &password)
{
    QLineEdit *box = ConnectionNameBox(page, kTextPassword, password);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

// The height of an option item of one line. The option glyph is centred
// in the item and a title without a description sits at its top, so a
// title item is exactly one bold line high; a description item leaves the
// room its text asks for.
int ConnectionOptionHeight(bool title)
{
    QFont font = DataWizardPage::PageControlFont();
    font.setBold(title);
    const int line = QFontMetrics(font).height();
    return title ? line : line + 4;
}

// The two full-width option items of a page that asks one of two things
// (header, table or query): the first shows its caption as a title, the
// second as a description.
void ConnectionChoicePair(DataWizardPage &page, int16_t first, const QString &firstTitle, int16_t second,
                          const QString &secondText, int32_t checked)
{
    OptionItem *a = page.AddPageOptionItem(first, firstTitle, QString());
    OptionItem *b = page.AddPageOptionItem(second, QString(), secondText);
    a->setFixedHeight(ConnectionOptionHeight(true));
    b->setFixedHeight(ConnectionOptionHeight(false));
    if (checked == first)
        a->SetChecked(true);
    else if (checked == second)
        b->SetChecked(true);
}

// Pages without a box to type in leave the focus on Next.
void ConnectionFocusNext(DataWizardWindow &window)
{
    window.NextButton()->setFocus();
}

} // namespace

int32_t PasswordPageTextId(const DataWizardChoices &choices)
{
    return choices.Kind == SourceKind::Mailvane ? 110435 : 110436;
}

int32_t TableOrQueryPageTextId(const DataWizardChoices &choices)
{
    return ConnectionReadsTables(choices) ? 110483 : 110484;
}

int32_t TableOrQueryTableItemTextId(const DataWizardChoices &choices)
{
    return ConnectionReadsTables(choices) ? 110486 : 110485;
}

int32_t TablePageTextId(const DataWizardChoices &choices)
{
    return ConnectionReadsTables(choices) ? 110480 : 110481;
}

QFont QueryBoxFont()
{
    // "Courier New" resolves to its metric twin where it is not installed;
    // the fixed-pitch hint and the system's fixed font catch the rest.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(9);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(9);
    }
    return font;
}

void BuildHeaderPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    const DataWizardChoices &c = window.State().Choices();
    ConnectionDescription(page, 110431);
    // Any header value but 1 and 0 leaves both unticked; the page's check
    // then asks for a choice.
    const int32_t checked = c.Header == 1 ? 31 : c.Header == 0 ? 32 : -1;
    ConnectionChoicePair(page, kItemHeaderYes, GetText(110432), kItemHeaderNo, GetText(110433), checked);
}

void BuildSeparatorPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    const DataWizardChoices &c = window.State().Choices();
    ConnectionDescription(page, 110465);

    const QFont normal = DataWizardPage::PageControlFont();
    QFont bold = normal;
    bold.setBold(true);
    struct Item {
        int16_t index;
        int32_t textId;
        bool title;
    };
    static constexpr Item kItems[] = {
        {kItemSeparatorTab, 110466, true},     {kItemSeparatorTab + 1, 110467, false},
        {kItemSeparatorTab + 2, 110468, false}, {kItemSeparatorTab + 3, 110469, false},
        {kItemSeparatorOther, 110470, false}};
    for (const Item &item : kItems) {
        const QString caption = GetText(item.textId);
        if (item.index == 41)
            page.BeginRow();
        OptionItem *option = page.AddPageOptionItem(item.index, item.title ? caption : QString(),
                                                    item.title ? QString() : caption);
        // As wide as its caption: the title is measured in bold.
        const int captionWidth = QFontMetrics(item.title ? bold : normal).horizontalAdvance(caption);
        option->setFixedSize(captionWidth + option->GetOptionWidth() + 36, ConnectionOptionHeight(item.title));
        if (c.Separator == item.index - 37)
            option->SetChecked(true);
    }
    // The other separator beside its item: shown whatever the choice (it
    // may hold a reopened link's delimiter), typed into only with item 41.
    QLineEdit *other = page.AddPageTextBox(kTextOtherSeparator, c.SeparatorText);
    other->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    other->setFixedWidth(kConnectionOtherSeparatorWidth);
    other->setEnabled(c.Separator == 4);
    kvLabelPrinter5::FocusInputWhenChosen(page.OptionItemAt(kItemSeparatorOther)->OptionButton(), other);
    page.AddStretch();
    page.EndRow();
    ConnectionFocusNext(window);
}

void BuildPasswordPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    const DataWizardChoices &c = window.State().Choices();
    ConnectionDescription(page, PasswordPageTextId(c));
    ConnectionPasswordBox(page, c.Password)->setFocus();
}

void BuildUserPassPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    const DataWizardChoices &c = window.State().Choices();
    ConnectionDescription(page, 110489);
    bool enabled = true;
    if (InfoOf(c.Kind).Uses(kFieldTrusted)) {
        // The check box stands twice the gap below the description.
        page.AddSpacing(DataWizardPage::kGap);
        QCheckBox *trusted = page.AddPageCheckBox(kCheckTrusted, GetText(kConnectionTrustedLoginText));
        trusted->setChecked(c.Trusted);
        enabled = !c.Trusted;
    }
    QLabel *userLabel = page.AddPageLabel(8, GetText(110490));
    QLineEdit *user = ConnectionNameBox(page, kTextUser, c.UserID);
    page.SetLabelBuddy(8, user);
    QLabel *passwordLabel = page.AddPageLabel(9, GetText(110491));
    passwordLabel->setFixedWidth(kConnectionNameBoxWidth);
    QLineEdit *password = ConnectionPasswordBox(page, c.Password);
    page.SetLabelBuddy(9, password);
    for (QWidget *w : std::initializer_list<QWidget *>{userLabel, user, passwordLabel, password})
        w->setEnabled(enabled);
    if (enabled)
        user->setFocus();
}

void BuildServerPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    ConnectionDescription(page, 110472);
    page.AddPageTextBox(kTextServer, window.State().Choices().Server)->setFocus();
}

void BuildPortPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    ConnectionDescription(page, 110438);
    QLineEdit *port = page.AddPageTextBox(kTextPort, window.State().Choices().Port);
    port->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    port->setMaxLength(kPortDigits);
    port->setFixedWidth(kConnectionPortBoxWidth);
    // Digits only; the page's check refuses a number outside 1 to 65535.
    page.LimitTextBoxToNumbers(6, kvLabelPrinter5::kvNT_Integer);
    port->setFocus();
}

void BuildTableOrQueryPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    const DataWizardChoices &c = window.State().Choices();
    ConnectionDescription(page, TableOrQueryPageTextId(c));
    const int32_t checked = c.TableOrQuery == 1 ? 33 : c.TableOrQuery == 2 ? 34 : -1;
    ConnectionChoicePair(page, kItemTable, GetText(TableOrQueryTableItemTextId(c)), kItemQuery, GetText(110487),
                         checked);
    ConnectionFocusNext(window);
}

void BuildTablePage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    const DataWizardChoices &c = window.State().Choices();
    ConnectionDescription(page, TablePageTextId(c));
    QComboBox *tables =
        page.AddPageComboBox(kComboTable, c.Tables.get(), QStringLiteral("RealName"), QString(), c.TableIndex);
    // No stored position (or one the list no longer has): the first table.
    if (tables->currentIndex() < 0 && tables->count() > 0)
        tables->setCurrentIndex(0);
    tables->setFocus();
}

void BuildQueryPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    ConnectionDescription(page, 110440);
    QPlainTextEdit *sql = page.SqlBox();
    sql->setFont(QueryBoxFont());
    sql->setPlainText(window.State().Choices().Table);
    page.ShowSingleControl(sql, 1);
    sql->setFocus();
}

void RegisterConnectionPages()
{
    RegisterDataWizardPageBuild(QStringLiteral("header"), BuildHeaderPage);
    RegisterDataWizardPageBuild(QStringLiteral("separator"), BuildSeparatorPage);
    RegisterDataWizardPageBuild(QStringLiteral("password"), BuildPasswordPage);
    RegisterDataWizardPageBuild(QStringLiteral("user_pass"), BuildUserPassPage);
    RegisterDataWizardPageBuild(QStringLiteral("server"), BuildServerPage);
    RegisterDataWizardPageBuild(QStringLiteral("port"), BuildPortPage);
    RegisterDataWizardPageBuild(QStringLiteral("table_or_query"), BuildTableOrQueryPage);
    RegisterDataWizardPageBuild(QStringLiteral("table"), BuildTablePage);
    RegisterDataWizardPageBuild(QStringLiteral("query"), BuildQueryPage);
}

} // namespace Quillmark5
