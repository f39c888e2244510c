// The data wizard end to end, for every kind of source this system reads:
// the link is made in the real window (opened by the main window's
// command), committed, printed to PDF, saved, opened again and shown again
// in the wizard. The records are the members of fixtures/ (make_fixtures.py)
// in each file kind, the clipboard and a MariaDB table of the test server,
// read through QMYSQL and through MariaDB's ODBC driver.
#include "WizardE2eFixture.h"

#include "app/datasource/servers/MariaDbTestServer.h"
#include "app/datasource/servers/ServerReader.h"

#include "MembersLink.h"
#include "MembersTable.h"

#include <QClipboard>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

// What every link of these tests prints: the members in Berlin or whose
// name holds "ied", Carla unticked, by name descending, each as often as
// its Qty says.
const QStringList kPrinted{"Frieda", "Frieda", "Emil", "Anna", "Anna"};

const MembersLink kKinds[] = {
    {"Csv", 0, 5, -1, "members.csv", 38, nullptr, nullptr, "Name", "City", "Qty", 6, false, ServerAccess::Automatic},
    {"Clipboard", 0, 14, -1, nullptr, 37, nullptr, nullptr, "Name", "City", "Qty", 22, false,
     ServerAccess::Automatic},
    {"Xlsx", 0, 3, 17, "members.xlsx", -1, "Members", nullptr, "Name", "City", "Qty", 19, false,
     ServerAccess::Automatic},
    {"Xls", 0, 3, 18, "members.xls", -1, "Members", nullptr, "Name", "City", "Qty", 1, false, ServerAccess::Automatic},
    {"Dbase", 0, 6, 26, "members.dbf", -1, nullptr, nullptr, "NAME", "CITY", "QTY", 7, false, ServerAccess::Automatic},
    {"Lotus", 0, 7, 30, "members.wk1", -1, "", nullptr, "Name", "City", "Qty", 10, false, ServerAccess::Automatic},
    {"MySqlTable", 1, 8, 15, nullptr, -1, kMembersTable, nullptr, "Name", "City", "Qty", 14, true,
     ServerAccess::Native},
    {"MySqlQuery", 1, 8, 15, nullptr, -1, nullptr, kMembersQuery, "Name", "City", "Qty", 14, true,
     ServerAccess::Native},
    {"OdbcTable", 1, 8, 15, nullptr, -1, kMembersTable, nullptr, "Name", "City", "Qty", 14, true, ServerAccess::Odbc},
    {"OdbcQuery", 1, 8, 15, nullptr, -1, nullptr, kMembersQuery, "Name", "City", "Qty", 14, true, ServerAccess::Odbc},
};

QByteArray FixtureBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The source kind an option item of file_type or dbtype stands for.
SourceKind KindOfItem(int16_t item)
{
    switch (item) {
    case 14: return SourceKind::Clipboard;
    case 8: return SourceKind::MySql;
    default: return KindOfWizardNumber(item - 2); // 3 Excel ... 7 Lotus
    }
}

class WizardKindTest : public WizardEndToEnd, public ::testing::WithParamInterface<MembersLink> {
protected:
    void SetUp() override
    {
        WizardEndToEnd::SetUp();
        previousAccess_ = SetDefaultServerAccess(GetParam().access);
    }
    void TearDown() override
    {
        SetDefaultServerAccess(previousAccess_);
        WizardEndToEnd::TearDown();
    }

    // Works the current page as the user making the link does.
    void Act(WizardDriver &w, const QString &step) { ActOnPage(w, GetParam(), server_, step); }

    // What the page shows when the link is opened again.
    void Expect(WizardDriver &w, const QString &step)
    {
        const MembersLink &k = GetParam();
        SCOPED_TRACE(step.toStdString());
        using Items = std::vector<int16_t>;
        if (step == "db_family") {
            EXPECT_EQ(w.TickedItems(), Items{k.family});
        } else if (step == "file_type" || step == "dbtype") {
            EXPECT_EQ(w.TickedItems(), Items{k.kindItem});
        } else if (step == "file_version" || step == "dbversion") {
            if (k.version >= 0) {
                EXPECT_EQ(w.TickedItems(), Items{k.version});
            }
        } else if (step == "file_location") {
            QLineEdit *box = w.Page().TextBox(0);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->toolTip(), MembersFixture(QString::fromLatin1(k.file)));
            EXPECT_TRUE(box->isReadOnly());
        } else if (step == "header") {
            EXPECT_EQ(w.TickedItems(), Items{31});
        } else if (step == "separator") {
            EXPECT_EQ(w.TickedItems(), Items{k.separator});
        } else if (step == "password") {
            ASSERT_NE(w.Page().TextBox(5), nullptr);
            EXPECT_EQ(w.Page().TextBox(5)->echoMode(), QLineEdit::Password);
        } else if (step == "port") {
            ASSERT_NE(w.Page().TextBox(6), nullptr);
            EXPECT_EQ(w.Page().TextBox(6)->text(), server_.port);
        } else if (step == "server") {
            ASSERT_NE(w.Page().TextBox(7), nullptr);
            EXPECT_EQ(w.Page().TextBox(7)->text(), server_.host);
        } else if (step == "database") {
            ASSERT_NE(w.Page().TextBox(1), nullptr);
            EXPECT_EQ(w.Page().TextBox(1)->text(), server_.database);
        } else if (step == "user_pass") {
            ASSERT_NE(w.Page().TextBox(8), nullptr);
            EXPECT_EQ(w.Page().TextBox(8)->text(), server_.user);
            ASSERT_NE(w.Page().TextBox(5), nullptr);
            EXPECT_EQ(w.Page().TextBox(5)->echoMode(), QLineEdit::Password);
        } else if (step == "table_or_query") {
            EXPECT_EQ(w.TickedItems(), Items{int16_t(k.query ? 34 : 33)});
        } else if (step == "table") {
            ASSERT_NE(w.Page().ComboBox(0), nullptr);
            EXPECT_EQ(w.Page().ComboBox(0)->currentText(), w.Choices().Table);
            EXPECT_TRUE(w.Choices().Table.startsWith(WithMembersTable(k.table, server_)));
        } else if (step == "query") {
            EXPECT_EQ(w.Page().SqlBox()->toPlainText(), WithMembersTable(k.query, server_));
        } else if (step == "quantity") {
            ASSERT_NE(w.Page().ComboBox(7), nullptr);
            EXPECT_EQ(w.Page().ComboBox(7)->currentText(), QString::fromLatin1(k.qtyField));
        } else if (step == "sorting") {
            ASSERT_NE(w.Page().CheckBox(0), nullptr);
            EXPECT_TRUE(w.Page().CheckBox(0)->isChecked());
            ASSERT_NE(w.Page().ComboBox(2), nullptr);
            EXPECT_EQ(w.Page().ComboBox(2)->currentText(), QString::fromLatin1(k.nameField));
            EXPECT_EQ(w.TickedItems(), Items{36});
        } else if (step == "filtering") {
            DataWizardPage &p = w.Page();
            ASSERT_TRUE(p.ComboBox(1) && p.ComboBox(3) && p.ComboBox(4) && p.ComboBox(5) && p.ComboBox(6));
            ASSERT_TRUE(p.TextBox(2) && p.TextBox(3) && p.OptionButton(0) && p.OptionButton(1));
            EXPECT_EQ(p.ComboBox(1)->currentIndex(), 2);
            EXPECT_EQ(p.ComboBox(3)->currentText(), QString::fromLatin1(k.cityField));
            EXPECT_EQ(p.ComboBox(4)->currentIndex(), 0);
            EXPECT_EQ(p.TextBox(2)->text(), QStringLiteral("Berlin"));
            EXPECT_TRUE(p.OptionButton(1)->isChecked()) << "the stored join \"0\" is OR";
            EXPECT_EQ(p.ComboBox(5)->currentText(), QString::fromLatin1(k.nameField));
            EXPECT_EQ(p.ComboBox(6)->currentIndex(), 1);
            EXPECT_EQ(p.TextBox(3)->text(), QStringLiteral("ied"));
        }
    }

    // Next from page to page, working each with act, until the step
    // `until` is reached.
    void WalkTo(WizardDriver &w, const QString &until, const std::function<void(const QString &)> &act)
    {
        for (int guard = 0; guard < 20 && w.Step() != until; ++guard) {
            const QString step = w.Step();
            SCOPED_TRACE("on the page " + step.toStdString());
            act(step);
            if (::testing::Test::HasFatalFailure())
                return;
            ASSERT_TRUE(w.Next()) << "Next kept the page " << step.toStdString() << ": "
                                  << w.LastMessage().toStdString();
        }
        ASSERT_EQ(w.Step(), until);
    }

    ServerLogin server_;
    ServerAccess previousAccess_ = ServerAccess::Automatic;
};

} // namespace

TEST_P(WizardKindTest, ALinkMadeInTheWizardPrintsTheChosenRecordsAndReopens)
{
    const MembersLink &k = GetParam();
    std::unique_ptr<MembersTable> members;
    if (k.server) {
        QM_REQUIRE_MARIADB(server);
        members = std::make_unique<MembersTable>(server.host, server.port, server.database, server.user,
                                                 server.password);
        ASSERT_TRUE(members->Ok()) << members->Error().toStdString();
        server_ = {server.host, server.port, server.database, server.user, server.password, members->Name()};
        if (k.access == ServerAccess::Odbc) {
            ASSERT_FALSE(RegisterMariaDbOdbcDriver().isEmpty()) << "MariaDB's ODBC driver is not installed";
        }
    }
    if (k.kindItem == 14)
        QGuiApplication::clipboard()->setText(QString::fromUtf8(FixtureBytes(MembersFixture(QStringLiteral("members.txt")))));

    auto window = StartedWindow(QString::fromLatin1(k.nameField));
    QString widths;
    const bool done = RunWizard(*window, [&](WizardDriver &w) {
        WalkTo(w, QStringLiteral("recordlist"), [&](const QString &step) { Act(w, step); });
        if (HasFatalFailure())
            return;
        // Every record that passes the filter is listed, ticked; Carla is
        // unticked by a click on her tick.
        EXPECT_EQ(w.Rows(), 6);
        const std::vector<int32_t> carla = w.RowsWith(1, QStringLiteral("Carla"));
        ASSERT_EQ(carla.size(), 1u);
        EXPECT_TRUE(w.RowTicked(carla[0]));
        w.ClickTick(carla[0]);
        EXPECT_FALSE(w.RowTicked(carla[0]));
        EXPECT_EQ(w.State().RecordCount(), 5);
        EXPECT_TRUE(w.CountLine().contains(QStringLiteral("5"))) << w.CountLine().toStdString();
        w.List().horizontalHeader()->resizeSection(2, 133);
        widths = w.List().GetStoredColumnWidths();
        // A group without records is not asked whether to replace them.
        ASSERT_TRUE(w.Next()) << w.LastMessage().toStdString();
        EXPECT_EQ(w.Step(), QStringLiteral("summary"));
        const QString count = GetText(110457).replace(QStringLiteral("|1"), QStringLiteral("5"));
        EXPECT_TRUE(w.PageText().contains(k.kindItem == 14 ? count + QLatin1Char('.') : count))
            << w.PageText().toStdString();
        w.Ok();
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(done) << "the wizard did not end with OK";
    EXPECT_EQ(window->lbpMain()->UndoRedo()->DescriptionPrev(), GetText(110308));

    const auto holder = Group(*window)->DataHolder();
    EXPECT_EQ(holder->ConnectionType(), k.connectionType);
    EXPECT_EQ(holder->Count(), 5);
    EXPECT_EQ(Group(*window)->Quantity(), 5);
    EXPECT_TRUE(holder->Password().isEmpty());
    // The stored forms: the sort field with "1" for descending, the two
    // conditions with "0" for OR, the kind's separator.
    EXPECT_TRUE(holder->IsSorted());
    EXPECT_EQ(holder->Sort(), QString::fromLatin1(k.nameField) + QStringLiteral("\t1"));
    EXPECT_TRUE(holder->IsFiltered());
    EXPECT_EQ(holder->Filter().toString(), QStringList({QString::fromLatin1(k.cityField), "0", "Berlin", "0",
                                                        QString::fromLatin1(k.nameField), "1", "ied"})
                                               .join(QLatin1Char('\t')));
    EXPECT_EQ(holder->FieldDelimiter(), k.separator == 38 ? ";" : k.separator == 37 ? "\t" : "");
    EXPECT_EQ(holder->ExecuteAsQuery(), k.query != nullptr);
    // The record list's layout as label files hold it: one entry per field.
    EXPECT_EQ(widths.split(QLatin1Char('|')).size(), 3) << widths.toStdString();
    EXPECT_EQ(holder->Extra1(), QVariant(widths));
    EXPECT_EQ(PrintedRecords(*window), kPrinted);

    // The wizard's undo step takes the link back, and redo brings it again
    // with its records.
    window->Session().Undo();
    EXPECT_EQ(Group(*window)->DataHolder()->ConnectionType(), 0);
    EXPECT_EQ(Group(*window)->DataHolder()->Count(), 0);
    window->Session().Redo();
    EXPECT_EQ(Group(*window)->DataHolder()->ConnectionType(), k.connectionType);
    ASSERT_TRUE(Group(*window)->DataHolder()->Recordset());
    EXPECT_EQ(Group(*window)->DataHolder()->Recordset()->RecordCount(), 5);

    const QString saved = SaveJob(*window, QStringLiteral("linked"));
    if (k.server)
        ExpectSecretNowhere(*window, saved, server_.password);

    // A table made since, listed before the linked one, does not move the
    // choice to another table.
    std::unique_ptr<MembersTable> earlier;
    if (k.server) {
        earlier = std::make_unique<MembersTable>(server_.host, server_.port, server_.database, server_.user,
                                                 server_.password, QStringLiteral("aaa_e2e_"));
        ASSERT_TRUE(earlier->Ok()) << earlier->Error().toStdString();
    }

    // Opened again: the same labels print, and the wizard shows every
    // choice of the link on its pages.
    auto reopened = StartedWindow(QString::fromLatin1(k.nameField));
    ASSERT_NE(reopened->Session().LoadFile(saved, false, false), 0);
    // Opened and saved again untouched, the file is the same: the record
    // set's sort and filter keep the form they were saved in.
    EXPECT_EQ(SettingsSandbox::ReadBytes(SaveJob(*reopened, QStringLiteral("resaved"))),
              SettingsSandbox::ReadBytes(saved));
    EXPECT_EQ(PrintedRecords(*reopened), kPrinted);
    const auto jobBytes = [&reopened] { return reopened->lbpMain()->UndoRedo()->Snapshot(true).value_or(QByteArray()); };
    const QByteArray beforeWizard = jobBytes();
    ASSERT_FALSE(beforeWizard.isEmpty());
    const int32_t stepsBefore = reopened->lbpMain()->UndoRedo()->UndoCount();
    const bool again = RunWizard(*reopened, [&](WizardDriver &w) {
        const DataWizardChoices &c = w.Choices();
        EXPECT_EQ(c.Family, k.family + 1);
        EXPECT_EQ(c.Kind, KindOfItem(k.kindItem));
        EXPECT_EQ(c.ConnectionType, k.connectionType);
        EXPECT_EQ(c.QuantityField, QString::fromLatin1(k.qtyField));
        EXPECT_EQ(c.Sorted, 1);
        EXPECT_EQ(c.SortField, QString::fromLatin1(k.nameField));
        EXPECT_TRUE(c.SortDescending);
        EXPECT_EQ(c.FilterMode, 2);
        EXPECT_EQ(c.FilterJoin, 2);
        EXPECT_EQ(c.FilterField1, QString::fromLatin1(k.cityField));
        EXPECT_EQ(c.FilterOp1, 0);
        EXPECT_EQ(c.FilterValue1, QStringLiteral("Berlin"));
        EXPECT_EQ(c.FilterField2, QString::fromLatin1(k.nameField));
        EXPECT_EQ(c.FilterOp2, 1);
        EXPECT_EQ(c.FilterValue2, QStringLiteral("ied"));
        EXPECT_EQ(c.ColumnWidths, widths);
        EXPECT_EQ(c.TableOrQuery, k.query ? 2 : 1);
        if (k.query) {
            EXPECT_EQ(c.Table, WithMembersTable(k.query, server_));
        }
        if (k.file) {
            EXPECT_EQ(c.File, MembersFixture(QString::fromLatin1(k.file)));
        }
        if (k.separator >= 0) {
            EXPECT_EQ(c.Separator, k.separator - 37);
        }
        WalkTo(w, QStringLiteral("recordlist"), [&](const QString &step) { Expect(w, step); });
        if (HasFatalFailure())
            return;
        EXPECT_EQ(w.List().GetStoredColumnWidths(), widths) << "the stored column widths are applied";
        w.Window().EscapeButton()->click();
    });
    // Left before the link was committed: nothing happened to the job.
    EXPECT_FALSE(again) << "Cancel records no undo step";
    EXPECT_FALSE(reopened->Session().IsDirty());
    EXPECT_EQ(reopened->lbpMain()->UndoRedo()->UndoCount(), stepsBefore);
    EXPECT_EQ(jobBytes(), beforeWizard) << "Cancel leaves the job's bytes as they were";
    EXPECT_EQ(Group(*reopened)->DataHolder()->Count(), 5) << "Cancel keeps the link";

    // The link committed again is one step, and its undo gives back the
    // job's exact bytes from before the wizard.
    const bool committed = RunWizard(*reopened, [&](WizardDriver &w) {
        WalkTo(w, QStringLiteral("recordlist"), [](const QString &) {});
        if (HasFatalFailure())
            return;
        w.Answer(MrYes);
        ASSERT_TRUE(w.Next()) << w.LastMessage().toStdString();
        ASSERT_EQ(w.Step(), QStringLiteral("summary"));
        w.Ok();
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(committed);
    EXPECT_TRUE(reopened->Session().IsDirty());
    EXPECT_EQ(reopened->lbpMain()->UndoRedo()->UndoCount(), stepsBefore + 1);
    reopened->Session().Undo();
    EXPECT_EQ(jobBytes(), beforeWizard) << "the undo step gives back the job from before the wizard";
}

INSTANTIATE_TEST_SUITE_P(Kinds, WizardKindTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<MembersLink> &info) { return std::string(info.param.name); });

} // namespace KV_UNITY_ID
