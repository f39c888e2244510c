// The wizard's connection pages built in the real window: what each page
// shows for the choices it is opened with, the texts that follow the kind
// of source, the masked password boxes, the port box that takes digits
// only, the trusted login of SQL Server, the table list with awkward
// names, the query box, and that building a page changes no choice.
#include "app/dialogs/datawizard/ConnectionPages.h"
#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"

#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/widgets/OptionItem.h"
#include "platform/RecordSet.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace platform;

namespace {

// A window opened on one page: its step table is the single row
// "<step>, summary", so the page is reached without running any other
// page's check. The choices are set after the window's load (which may
// restore a stored link) and the page is built again from them.
struct PageWindow {
    std::unique_ptr<DataWizardWindow> window = std::make_unique<DataWizardWindow>();
    DataWizardPage &page() const { return window->Page(); }
    DataWizardChoices &choices() const { return window->State().Choices(); }
    void Rebuild() const { window->State().ShowCurrentPage(); }
};

PageWindow OpenOn(const char *step, const std::function<void(DataWizardChoices &)> &preset = {}, bool show = false)
{
    PageWindow w;
    w.window->SetStepTableBytes(QByteArray("<wizardsteps version=\"1\"><row db_type=\"t\" step01=\"") + step +
                                "\" step02=\"summary\"/></wizardsteps>");
    w.window->LoadWindow();
    if (preset)
        preset(w.choices());
    w.Rebuild();
    if (show) {
        w.window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    }
    return w;
}

std::shared_ptr<RecordSet> TableList(std::initializer_list<const char *> names)
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("RealName", adVarWChar, 255);
    rs->Open();
    for (const char *name : names)
        rs->AddNew({QString::fromUtf8(name)});
    rs->MoveFirst();
    return rs;
}

QString Description(const PageWindow &w)
{
    QLabel *label = w.page().Label(0);
    return label ? label->text() : QStringLiteral("<no description>");
}

// The option items of the page that are ticked, in index order.
std::vector<int> Ticked(const DataWizardPage &page, int from, int to)
{
    std::vector<int> ticked;
    for (int i = from; i <= to; ++i)
        if (OptionItem *item = page.OptionItemAt(int16_t(i)); item && item->Checked())
            ticked.push_back(i);
    return ticked;
}

} // namespace

// Registers the connection pages for one test and puts back the build
// hooks the steps had before, so that other tests of the program see the
// registry as they left it.
class ConnectionPagesScope {
public:
    ConnectionPagesScope()
    {
        for (const char *step : kSteps) {
            const DataWizardPageHooks *hooks = DataWizardPageHooksOf(WizardPageOfStep(QString::fromLatin1(step)));
            previous_.push_back(hooks ? hooks->build : nullptr);
        }
        RegisterConnectionPages();
    }
    ~ConnectionPagesScope()
    {
        for (size_t i = 0; i < std::size(kSteps); ++i)
            RegisterDataWizardPageBuild(QString::fromLatin1(kSteps[i]), previous_[i]);
    }
    ConnectionPagesScope(const ConnectionPagesScope &) = delete;
    ConnectionPagesScope &operator=(const ConnectionPagesScope &) = delete;

    static constexpr const char *kSteps[] = {"header", "separator", "password", "user_pass", "server",
                                             "port",   "table_or_query", "table", "query"};

private:
    std::vector<std::function<void(DataWizardWindow &)>> previous_;
};

class ConnectionPagesTest : public ::testing::Test {
protected:
    void SetUp() override { QuillmarkTest::UseEnglishTexts(); }
    QuillmarkTest::MessageSeamScope messages;
    ConnectionPagesScope pages;
};

TEST_F(ConnectionPagesTest, EveryPageShowsItsDescriptionTitleAndHelpForTheSource)
{
    struct Case {
        const char *step;
        int32_t family, kind;
        int32_t description, title, help;
    };
    const Case cases[] = {
        {"header", 1, 3, 110431, 110434, 2535},
        {"separator", 1, 12, 110465, 110471, 2545},
        {"password", 1, 2, 110436, 110437, 2540},
        {"password", 1, 4, 110436, 110437, 2540},
        {"password", 3, 11, 110435, 110437, 2540}, // the bulk-mail list
        {"port", 2, 6, 110438, 110439, 2555},
        {"server", 2, 7, 110472, 110473, 2560},
        {"user_pass", 2, 8, 110489, 110492, 2570},
        {"table_or_query", 2, 6, 110483, 110488, 2580},
        {"table_or_query", 1, 2, 110483, 110488, 2580}, // Access reads tables
        {"table_or_query", 1, 1, 110484, 110488, 2580}, // Excel reads sheets
        {"table_or_query", 1, 5, 110484, 110488, 2580},
        {"table", 2, 8, 110480, 110482, 2582},
        {"table", 1, 2, 110480, 110482, 2582},
        {"table", 1, 1, 110481, 110482, 2582},
        {"query", 2, 7, 110440, 110441, 2584},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(std::string(test.step) + " kind " + std::to_string(test.kind));
        const PageWindow w = OpenOn(test.step, [&](DataWizardChoices &c) {
            c.Family = test.family;
            c.Kind = KindOfWizardNumber(test.kind);
        });
        EXPECT_EQ(Description(w), GetText(test.description));
        EXPECT_EQ(w.window->PageTitle()->text(), GetText(test.title));
        EXPECT_EQ(w.window->State().HelpTopic(), test.help);
    }
    const PageWindow excel = OpenOn("table_or_query", [](DataWizardChoices &c) { c.Kind = SourceKind::Excel; });
    EXPECT_EQ(excel.page().OptionItemAt(33)->Title(), GetText(110485)) << "a sheet";
    const PageWindow mysql = OpenOn("table_or_query", [](DataWizardChoices &c) {
        c.Family = 2;
        c.Kind = SourceKind::MySql;
    });
    EXPECT_EQ(mysql.page().OptionItemAt(33)->Title(), GetText(110486)) << "a table";
    EXPECT_EQ(mysql.page().OptionItemAt(34)->Text(), GetText(110487));
    EXPECT_TRUE(mysql.page().OptionItemAt(34)->Title().isEmpty());
}

TEST_F(ConnectionPagesTest, YesOrNoPagesTickOnlyTheItemTheChoiceNames)
{
    struct Case {
        const char *step;
        int32_t value;
        std::vector<int> ticked;
    };
    const Case cases[] = {
        {"header", 1, {31}},
        {"header", 0, {32}},
        {"header", 2, {}}, // neither: the page's check then asks
        {"header", -1, {}},
        {"table_or_query", 1, {33}},
        {"table_or_query", 2, {34}},
        {"table_or_query", 0, {}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(std::string(test.step) + " " + std::to_string(test.value));
        const bool header = std::string(test.step) == "header";
        const PageWindow w = OpenOn(test.step, [&](DataWizardChoices &c) {
            (header ? c.Header : c.TableOrQuery) = test.value;
        });
        EXPECT_EQ(header ? Ticked(w.page(), 31, 32) : Ticked(w.page(), 33, 34), test.ticked);
        EXPECT_EQ(header ? w.choices().Header : w.choices().TableOrQuery, test.value) << "building records nothing";
    }

    const PageWindow header = OpenOn("header", [](DataWizardChoices &c) { c.Header = 2; });
    EXPECT_EQ(header.page().OptionItemAt(31)->Title(), GetText(110432));
    EXPECT_EQ(header.page().OptionItemAt(31)->ToolTipText(), GetText(110432));
    EXPECT_EQ(header.page().OptionItemAt(32)->Text(), GetText(110433));
    header.page().OptionItemAt(32)->SetChecked(true);
    EXPECT_EQ(header.choices().Header, 0);
    header.page().OptionItemAt(31)->SetChecked(true);
    EXPECT_EQ(header.choices().Header, 1);
    header.Rebuild();
    EXPECT_EQ(Ticked(header.page(), 31, 32), std::vector<int>{31}) << "coming back shows the choice";

    // Switching between table and query forgets the table or SQL text, so
    // the query page opens empty after a table was chosen.
    const PageWindow toq = OpenOn("table_or_query", [](DataWizardChoices &c) {
        c.TableOrQuery = 1;
        c.Table = QStringLiteral("Orders");
    });
    toq.page().OptionItemAt(34)->SetChecked(true);
    EXPECT_EQ(toq.choices().TableOrQuery, 2);
    EXPECT_TRUE(toq.choices().Table.isEmpty());
}

TEST_F(ConnectionPagesTest, SeparatorPageTicksTheChoiceAndKeepsTheOtherBoxBesideItsItem)
{
    for (int16_t separator = 0; separator <= 4; ++separator) {
        SCOPED_TRACE(separator);
        const PageWindow w = OpenOn("separator", [&](DataWizardChoices &c) {
            c.Separator = separator;
            c.SeparatorText = QStringLiteral("|");
        });
        EXPECT_EQ(Ticked(w.page(), 37, 41), std::vector<int>{37 + separator});
        QLineEdit *other = w.page().TextBox(4);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->text(), "|") << "a reopened link's delimiter shows even with a fixed choice";
        EXPECT_EQ(other->isEnabled(), separator == 4);
        EXPECT_EQ(other->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    {
        const PageWindow shown = OpenOn("separator", [](DataWizardChoices &c) { c.Separator = 4; }, true);
        EXPECT_EQ(shown.window->focusWidget(), shown.window->NextButton()) << "even with the other box open";
    }

    const PageWindow w = OpenOn(
        "separator",
        [](DataWizardChoices &c) {
            c.Separator = 1;
            c.SeparatorText.clear();
        },
        true);
    DataWizardPage &page = w.page();
    EXPECT_EQ(w.window->focusWidget(), w.window->NextButton());
    EXPECT_EQ(page.OptionItemAt(37)->Title(), GetText(110466));
    // Every item is wide enough for its caption on one line.
    for (int16_t i = 37; i <= 41; ++i) {
        OptionItem *item = page.OptionItemAt(i);
        const QString caption = i == 37 ? item->Title() : item->Text();
        QFont font = DataWizardPage::PageControlFont();
        font.setBold(i == 37);
        const int captionLeft = item->OptionGeometry().right() + 1 + 4;
        EXPECT_LE(captionLeft + QFontMetrics(font).horizontalAdvance(caption), item->width()) << i;
        EXPECT_LT(item->width(), page.width() / 2) << "as wide as its caption, not the page";
    }
    QLineEdit *other = page.TextBox(4);
    const QRect otherItem = page.OptionItemAt(41)->geometry();
    const QRect box = other->geometry();
    EXPECT_GT(box.left(), otherItem.right()) << "the box sits right of its item";
    EXPECT_LT(box.top(), otherItem.bottom());
    EXPECT_GT(box.bottom(), otherItem.top());

    page.OptionItemAt(41)->SetChecked(true);
    EXPECT_TRUE(other->isEnabled());
    EXPECT_TRUE(other->text().isEmpty()) << "the fixed choice had emptied the other separator";
    QTest::keyClicks(other, "#");
    EXPECT_EQ(w.choices().Separator, 4);
    EXPECT_EQ(w.choices().SeparatorText, "#");
    page.OptionItemAt(40)->SetChecked(true);
    EXPECT_FALSE(other->isEnabled());
    EXPECT_EQ(w.choices().Separator, 3);
    EXPECT_TRUE(w.choices().SeparatorText.isEmpty());
}

TEST_F(ConnectionPagesTest, PasswordBoxesAreMaskedByTheirOwnEchoAndRecordWhatIsTyped)
{
    const QString secret = QStringLiteral("s3cr3t;'\"]");
    for (const char *step : {"password", "user_pass"}) {
        SCOPED_TRACE(step);
        const PageWindow w = OpenOn(
            step,
            [](DataWizardChoices &c) {
                c.Family = 2;
                c.Kind = SourceKind::MySql;
                c.Password = QStringLiteral("old");
            },
            true);
        QLineEdit *password = w.page().TextBox(5);
        ASSERT_NE(password, nullptr);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_EQ(password->text(), "old");
        EXPECT_FALSE(password->displayText().contains("old"));
        EXPECT_NE(password->font().family(), "Webdings");
        password->selectAll();
        QTest::keyClicks(password, secret);
        EXPECT_EQ(w.choices().Password, secret);
        EXPECT_FALSE(password->displayText().contains("s3cr3t"));
    }
    const PageWindow w = OpenOn("password", [](DataWizardChoices &c) { c.Kind = SourceKind::Access; }, true);
    EXPECT_EQ(w.window->focusWidget(), w.page().TextBox(5));
}

TEST_F(ConnectionPagesTest, UserPageOffersTheTrustedLoginForSqlServerOnly)
{
    struct Case {
        const char *name;
        int32_t kind;
        bool trusted;
        bool checkBox, enabled;
    };
    const Case cases[] = {
        {"MySQL", 6, true, false, true}, // the flag means nothing without the box
        {"Oracle", 7, false, false, true},
        {"SQL Server", 8, false, true, true},
        {"SQL Server, trusted", 8, true, true, false},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const PageWindow w = OpenOn(
            "user_pass",
            [&](DataWizardChoices &c) {
                c.Family = 2;
                c.Kind = KindOfWizardNumber(test.kind);
                c.Trusted = test.trusted;
                c.UserID = QStringLiteral("reader");
            },
            true);
        DataWizardPage &page = w.page();
        QCheckBox *box = page.CheckBox(1);
        EXPECT_EQ(box != nullptr, test.checkBox);
        if (box) {
            EXPECT_EQ(box->isChecked(), test.trusted);
            EXPECT_EQ(box->text(), GetText(300139));
        }
        QWidget *four[] = {page.Label(8), page.TextBox(8), page.Label(9), page.TextBox(5)};
        for (QWidget *control : four) {
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->isEnabled(), test.enabled);
        }
        EXPECT_EQ(page.TextBox(8)->text(), "reader");
        EXPECT_EQ(page.Label(8)->buddy(), page.TextBox(8)) << "the label's access key";
        EXPECT_EQ(page.Label(9)->buddy(), page.TextBox(5));
        for (QLabel *label : {page.Label(8), page.Label(9)})
            EXPECT_FALSE(QKeySequence::mnemonic(label->text()).isEmpty())
                << "an access key reaches the box: " << label->text().toStdString();
        if (test.enabled) {
            EXPECT_EQ(w.window->focusWidget(), page.TextBox(8));
        } else {
            EXPECT_FALSE(page.isAncestorOf(w.window->focusWidget())) << "no box has the focus";
        }
        // The user label starts a gap below the description, or below the
        // check box that stands twice the gap below it.
        const int descriptionBottom = page.Label(0)->geometry().bottom() + 1;
        if (box) {
            EXPECT_EQ(box->geometry().top() - descriptionBottom, 2 * DataWizardPage::kGap);
            EXPECT_EQ(page.Label(8)->geometry().top() - (box->geometry().bottom() + 1), DataWizardPage::kGap);
        } else {
            EXPECT_EQ(page.Label(8)->geometry().top() - descriptionBottom, DataWizardPage::kGap);
        }
    }

    const PageWindow w = OpenOn(
        "user_pass",
        [](DataWizardChoices &c) {
            c.Family = 2;
            c.Kind = SourceKind::SqlServer;
        },
        true);
    QCheckBox *trusted = w.page().CheckBox(1);
    trusted->click();
    EXPECT_TRUE(w.choices().Trusted);
    EXPECT_FALSE(w.page().TextBox(8)->isEnabled());
    EXPECT_FALSE(w.page().Label(9)->isEnabled());
    trusted->click();
    EXPECT_FALSE(w.choices().Trusted);
    EXPECT_TRUE(w.page().TextBox(5)->isEnabled());
    QTest::keyClicks(w.page().TextBox(8), "sa");
    EXPECT_EQ(w.choices().UserID, "sa");
}

TEST_F(ConnectionPagesTest, ServerAndPortBoxesShowTheChoiceAndThePortTakesFiveDigitsOnly)
{
    const PageWindow server = OpenOn("server", [](DataWizardChoices &c) { c.Server = "db.example"; }, true);
    QLineEdit *name = server.page().TextBox(7);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "db.example");
    EXPECT_EQ(server.window->focusWidget(), name);
    name->clear();
    QTest::keyClicks(name, "127.0.0.1");
    EXPECT_EQ(server.choices().Server, "127.0.0.1");

    const PageWindow w = OpenOn("port", {}, true);
    QLineEdit *port = w.page().TextBox(6);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->text(), "3306") << "a new link starts on the usual port";
    EXPECT_EQ(w.window->focusWidget(), port);
    EXPECT_EQ(port->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(w.page().NumbersOnlyMarker(6), 1);
    struct Case {
        const char *typed;
        const char *shown;
    };
    for (const Case &test : {Case{"3307", "3307"}, Case{"-1", "1"}, Case{"12a3.4 5", "12345"},
                             Case{"6553599", "65535"}}) {
        SCOPED_TRACE(test.typed);
        port->clear();
        QTest::keyClicks(port, test.typed);
        EXPECT_EQ(port->text(), test.shown);
        EXPECT_EQ(w.choices().Port, test.shown);
    }

    const PageWindow again = OpenOn("port", [](DataWizardChoices &c) { c.Port = "13306"; });
    EXPECT_EQ(again.page().TextBox(6)->text(), "13306");
    QPointer<QLineEdit> box = again.page().TextBox(6);
    again.page().ClearPage();
    ASSERT_FALSE(box.isNull());
    EXPECT_FALSE(box->property("ztLimitEdit").isValid()) << "leaving the page takes the digit filter off";
}

TEST_F(ConnectionPagesTest, TablePageListsEveryNameAndSelectsTheStoredOrFirstTable)
{
    const auto names = {"Orders", "O'Brien [old]", "a\"b]c", "Kunden äöü"};
    struct Case {
        const char *name;
        bool withList;
        int16_t index;
        int current;
    };
    const Case cases[] = {
        {"the stored position", true, 2, 2},
        {"none stored", true, -1, 0},
        {"beyond the list", true, 9, 0},
        {"below -1", true, -5, 0},
        {"an empty list", false, -1, -1},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const PageWindow w = OpenOn("table", [&](DataWizardChoices &c) {
            c.Family = 1;
            c.Kind = SourceKind::Access;
            c.Tables = test.withList ? TableList(names) : TableList({});
            c.TableIndex = test.index;
        });
        QComboBox *combo = w.page().ComboBox(0);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), test.withList ? 4 : 0);
        EXPECT_EQ(combo->currentIndex(), test.current);
        EXPECT_EQ(w.choices().TableIndex, test.index) << "building records nothing";
        if (test.withList) {
            EXPECT_EQ(combo->itemText(1), "O'Brien [old]");
            EXPECT_EQ(combo->itemText(2), "a\"b]c");
        }
    }
    const PageWindow absent = OpenOn("table", [](DataWizardChoices &c) { c.Tables.reset(); });
    EXPECT_EQ(absent.page().ComboBox(0)->count(), 0);

    const PageWindow w = OpenOn(
        "table",
        [&](DataWizardChoices &c) {
            c.Tables = TableList(names);
            c.TableIndex = -1;
        },
        true);
    QComboBox *combo = w.page().ComboBox(0);
    EXPECT_EQ(w.window->focusWidget(), combo);
    combo->setCurrentIndex(1);
    Q_EMIT combo->activated(1);
    EXPECT_EQ(w.choices().Table, "O'Brien [old]");
    EXPECT_EQ(w.choices().TableIndex, 1);
    w.Rebuild();
    EXPECT_EQ(w.page().ComboBox(0)->currentIndex(), 1) << "coming back shows the chosen table";
}

TEST_F(ConnectionPagesTest, QueryPageEditsTheSqlTextInAFixedPitchBoxWhereEnterBreaksTheLine)
{
    const PageWindow w = OpenOn("query", [](DataWizardChoices &c) { c.Table = "SELECT *"; }, true);
    QPlainTextEdit *sql = w.page().SqlBox();
    ASSERT_TRUE(sql->isVisible());
    EXPECT_EQ(sql->toPlainText(), "SELECT *");
    EXPECT_EQ(w.choices().Table, "SELECT *");
    EXPECT_TRUE(QFontInfo(sql->font()).fixedPitch());
    EXPECT_EQ(sql->font().pointSize(), 9);
    EXPECT_EQ(w.window->focusWidget(), sql);
    EXPECT_GT(sql->geometry().top(), w.page().Label(0)->geometry().bottom()) << "below the description";
    EXPECT_GT(sql->height(), 5 * QFontMetrics(sql->font()).height()) << "the box fills the page";

    QTextCursor end = sql->textCursor();
    end.movePosition(QTextCursor::End);
    sql->setTextCursor(end);
    QTest::keyClick(sql, Qt::Key_Return);
    QTest::keyClicks(sql, "FROM `a``b`");
    EXPECT_EQ(w.choices().Table, "SELECT *\nFROM `a``b`");
    EXPECT_EQ(w.window->State().CurrentStepIndex(), kPageQuery) << "Enter stays on the page";
}

TEST_F(ConnectionPagesTest, BuildingAPageLeavesEveryChoiceAsItWas)
{
    const auto preset = [](DataWizardChoices &c) {
        c.Family = 2;
        c.Kind = SourceKind::SqlServer;
        c.Header = 0;
        c.Separator = 4;
        c.SeparatorText = ":";
        c.Password = "pw";
        c.UserID = "u";
        c.Trusted = true;
        c.Server = "srv";
        c.Port = "1433";
        c.TableOrQuery = 2;
        c.Table = "SELECT 1";
        c.Tables = TableList({"t1", "t2"});
        c.TableIndex = -1;
    };
    for (const char *step : ConnectionPagesScope::kSteps) {
        SCOPED_TRACE(step);
        const PageWindow w = OpenOn(step, preset, true);
        const DataWizardChoices &c = w.choices();
        EXPECT_EQ(c.Header, 0);
        EXPECT_EQ(c.Separator, 4);
        EXPECT_EQ(c.SeparatorText, ":");
        EXPECT_EQ(c.Password, "pw");
        EXPECT_EQ(c.UserID, "u");
        EXPECT_TRUE(c.Trusted);
        EXPECT_EQ(c.Server, "srv");
        EXPECT_EQ(c.Port, "1433");
        EXPECT_EQ(c.TableOrQuery, 2);
        EXPECT_EQ(c.Table, "SELECT 1");
        EXPECT_EQ(c.TableIndex, -1);
    }
}

// Not part of the suite: saves a picture of every connection page as the
// window shows it, for the documentation. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/test_app_dialogs_datawizard
//       --gtest_also_run_disabled_tests --gtest_filter='*SaveConnectionPagePictures*'
// The pictures go to $QUILLMARK_PICTURES (else the current folder) as
// datawizard-connect-<step>.png.
TEST_F(ConnectionPagesTest, DISABLED_SaveConnectionPagePictures)
{
    const QString folder = qEnvironmentVariableIsSet("QUILLMARK_PICTURES")
                               ? qEnvironmentVariable("QUILLMARK_PICTURES")
                               : QDir::currentPath();
    auto tables = RecordSet::Create();
    tables->Fields().Append("RealName", adVarWChar, 255);
    tables->Open();
    for (const char *name : {"Customers", "O'Brien [old]", "Orders"})
        tables->AddNew({QString::fromUtf8(name)});
    struct Shot {
        const char *step;
        std::function<void(DataWizardChoices &)> preset;
    };
    const Shot shots[] = {
        {"header", [](DataWizardChoices &c) { c.Kind = SourceKind::DelimitedText, c.Header = 1; }},
        {"separator", [](DataWizardChoices &c) { c.Kind = SourceKind::DelimitedText, c.Separator = 4, c.SeparatorText = "~"; }},
        {"password", [](DataWizardChoices &c) { c.Kind = SourceKind::Access, c.Password = "secret"; }},
        {"user_pass", [](DataWizardChoices &c) { c.Family = 2, c.Kind = SourceKind::SqlServer, c.UserID = "reader", c.Password = "pw"; }},
        {"server", [](DataWizardChoices &c) { c.Family = 2, c.Kind = SourceKind::MySql, c.Server = "127.0.0.1"; }},
        {"port", [](DataWizardChoices &c) { c.Family = 2, c.Kind = SourceKind::MySql; }},
        {"table_or_query", [](DataWizardChoices &c) { c.Family = 2, c.Kind = SourceKind::MySql, c.TableOrQuery = 1; }},
        {"table", [&](DataWizardChoices &c) { c.Family = 2, c.Kind = SourceKind::MySql, c.Tables = tables, c.TableIndex = 1; }},
        {"query",
         [](DataWizardChoices &c) {
             c.Family = 2, c.Kind = SourceKind::MySql, c.TableOrQuery = 2;
             c.Table = "SELECT Name, City, Copies\nFROM Customers\nWHERE City <> ''\nORDER BY Name";
         }},
    };
    for (const Shot &shot : shots) {
        DataWizardWindow window;
        window.SetStepTableBytes(QByteArray("<wizardsteps version=\"1\"><row db_type=\"t\" step01=\"db_family\" "
                                            "step02=\"") +
                                 shot.step + "\" step03=\"summary\"/></wizardsteps>");
        window.LoadWindow();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Reached by Next from a first page, so that Back shows as it
        // would, then built again from the choices of the picture.
        ASSERT_TRUE(window.State().Next());
        shot.preset(window.State().Choices());
        window.State().ShowCurrentPage();
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
        QTest::qWait(100);
        const QString path = folder + QStringLiteral("/datawizard-connect-%1.png").arg(shot.step);
        EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    }
}

} // namespace KV_UNITY_ID
