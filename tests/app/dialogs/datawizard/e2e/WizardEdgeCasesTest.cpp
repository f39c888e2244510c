// The data wizard's real window on the paths that must refuse or come back:
// choices forgotten and coerced between the source pages, bad and empty
// sources, a wrong SQL statement on the server, Cancel during the load of
// the records, and the record count of a large source with and without
// the locale's grouping.
#include "WizardE2eFixture.h"

#include "app/datasource/servers/MariaDbTestServer.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroups.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"

#include <QApplication>
#include <QLocale>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

// The wizard window on a group of a job of its own, worked by a driver.
class WizardEdges : public WizardEndToEnd {
protected:
    void SetUp() override
    {
        WizardEndToEnd::SetUp();
        control_ = kvLabelPrinter5::LabelPrinter::Create();
        control_->InitProperties();
        control_->SetScreenUpdate(false);
        window_ = std::make_unique<DataWizardWindow>();
        window_->SetGroup(control_->LabelGroups()->Add(1));
        driver_ = std::make_unique<WizardDriver>(*window_, messages_);
    }
    void TearDown() override
    {
        driver_.reset();
        window_.reset();
        control_.reset();
        WizardEndToEnd::TearDown();
    }
    WizardDriver &W() { return *driver_; }

    // A text file of the members' fields with `count` records.
    QString WriteMembers(const QString &name, int count)
    {
        QByteArray text = "Name;City;Qty\r\n";
        for (int i = 1; i <= count; ++i)
            text += "Member" + QByteArray::number(i) + ";Berlin;1\r\n";
        const QString path = Path(name);
        SettingsSandbox::WriteBytes(path, text);
        return path;
    }
    // A delimited-text link up to the quantity page.
    void CsvToQuantity(const QString &file)
    {
        W().Load();
        ASSERT_NO_FATAL_FAILURE(W().TickNext({0, 5}));
        W().Browse(file);
        ASSERT_TRUE(W().Next());
        ASSERT_NO_FATAL_FAILURE(W().TickNext({31, 38}));
        ASSERT_EQ(W().Step(), QStringLiteral("quantity"));
    }

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control_;
    std::unique_ptr<DataWizardWindow> window_;
    std::unique_ptr<WizardDriver> driver_;
};

} // namespace

TEST_F(WizardEdges, TheSourcePagesRefuseNoChoiceAndCoerceTheVersion)
{
    W().Load();
    // A new link: no family is ticked, and Next says so.
    EXPECT_TRUE(W().TickedItems().empty());
    W().NextRefused(110337, MbIconExclamation);

    // Excel opens its versions on item 18 (ConnectionType 1).
    ASSERT_NO_FATAL_FAILURE(W().TickNext({0, 3}));
    ASSERT_EQ(W().Step(), QStringLiteral("file_version"));
    EXPECT_EQ(W().TickedItems(), std::vector<int16_t>{18});
    EXPECT_EQ(W().Choices().ConnectionType, 1);

    // Excel 2007 (19), then Access: 19 is no Access version, so item 23 (5).
    ASSERT_NO_FATAL_FAILURE(W().TickNext({17}));
    EXPECT_EQ(W().Choices().ConnectionType, 19);
    ASSERT_TRUE(W().Back());
    ASSERT_TRUE(W().Back());
    ASSERT_EQ(W().Step(), QStringLiteral("file_type"));
    ASSERT_NO_FATAL_FAILURE(W().TickNext({4}));
    ASSERT_EQ(W().Step(), QStringLiteral("file_version"));
    EXPECT_EQ(W().TickedItems(), std::vector<int16_t>{23});
    EXPECT_EQ(W().Choices().ConnectionType, 5);

    // Oracle (15), back, then MySQL: the server version page ticks neither
    // item and Next says so.
    ASSERT_TRUE(W().Back());
    ASSERT_TRUE(W().Back());
    ASSERT_EQ(W().Step(), QStringLiteral("db_family"));
    ASSERT_NO_FATAL_FAILURE(W().TickNext({1, 9}));
    EXPECT_EQ(W().Choices().ConnectionType, 15);
    ASSERT_TRUE(W().Back());
    ASSERT_NO_FATAL_FAILURE(W().TickNext({8}));
    ASSERT_EQ(W().Step(), QStringLiteral("dbversion"));
    EXPECT_TRUE(W().TickedItems().empty());
    W().NextRefused(110340, MbIconExclamation);
}

TEST_F(WizardEdges, AHeaderChoiceOutsideYesAndNoTicksNeitherItem)
{
    W().Load();
    W().Choices().Header = 2;
    QGuiApplication::clipboard()->setText(QStringLiteral("Name\tCity\r\nAnna\tBerlin\r\n"));
    ASSERT_NO_FATAL_FAILURE(W().TickNext({0, 14}));
    ASSERT_EQ(W().Step(), QStringLiteral("header"));
    EXPECT_TRUE(W().TickedItems().empty());
    W().NextRefused(110350, MbIconExclamation);
}

TEST_F(WizardEdges, AnAccessFileThatCannotBeReadStopsAtTheTableListWithTheReason)
{
    W().Load();
    ASSERT_NO_FATAL_FAILURE(W().TickNext({0, 4}));
    ASSERT_TRUE(W().Next()) << "the default Access version";
    W().Browse(MembersFixture(QStringLiteral("broken.mdb")));
    ASSERT_TRUE(W().Next());
    ASSERT_EQ(W().Step(), QStringLiteral("password"));
    ASSERT_TRUE(W().Next()) << W().LastMessage().toStdString();
    ASSERT_EQ(W().Step(), QStringLiteral("table_or_query"));
    W().Tick(33);
    W().Answer(MrOk);
    EXPECT_FALSE(W().Next());
    ASSERT_EQ(W().MessageCount(), 1u);
    EXPECT_EQ(W().LastStyle() & 0xF0, MbIconStop);
    EXPECT_TRUE(W().LastMessage().contains(QStringLiteral("truncated"))) << W().LastMessage().toStdString();
    EXPECT_EQ(W().Choices().TableOrQuery, 0);
}

// The contact kinds cannot be read on this system: a link made elsewhere
// opens on its kind, which the check of the kind page refuses with the
// reader's reason.
TEST_F(WizardEdges, AContactLinkOpenedAgainFailsAtItsKindWithTheReason)
{
    struct Case {
        int16_t connectionType;
        int16_t item;
    };
    for (const Case &c : {Case{17, 11}, Case{18, 12}, Case{21, 13}}) {
        SCOPED_TRACE(c.connectionType);
        auto records = platform::RecordSet::Create();
        records->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 50);
        records->Fields().Append(platform::PrintMarkFieldName(), platform::adBoolean, 1);
        records->Open();
        records->AddNew({QStringLiteral("Anna"), true});
        const auto group = control_->LabelGroups()->Add(1);
        group->DataHolder()->SetConnectionType(c.connectionType);
        group->DataHolder()->SetRecordset(records);
        group->DataHolder()->SetCount(1);
        DataWizardWindow window;
        window.SetGroup(group);
        WizardDriver w(window, messages_);
        w.Load();
        EXPECT_EQ(w.TickedItems(), std::vector<int16_t>{2});
        ASSERT_TRUE(w.Next());
        ASSERT_EQ(w.Step(), QStringLiteral("mailtype"));
        EXPECT_EQ(w.TickedItems(), std::vector<int16_t>{c.item});
        Quillmark5::OptionItem *item = w.Page().OptionItemAt(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->Enabled()) << "the kind cannot be read here";
        w.NextRefused(110339, MbIconStop);
        EXPECT_GT(w.LastMessage().size(), GetText(110339).size() + 2) << "the reader's reason follows";
    }
}

// A text file picked on the file page comes with the separator its first
// line uses: Next on the separator page reads its fields, not one column of
// whole lines. Without any of the separators the page stays on tab.
TEST_F(WizardEdges, APickedTextFileComesWithTheSeparatorOfItsFirstLine)
{
    const struct {
        const char *file;
        QByteArray text;
        int16_t item;
        QStringList fields;
    } cases[] = {
        {"comma.csv", "id,name,city\r\n1,Anna,Bern\r\n2,Ben,Basel\r\n", 39, {"id", "name", "city"}},
        {"semicolon.csv", "\"a;b\";c\r\n1;2\r\n", 38, {"a;b", "c"}},
        {"single.csv", "id\r\n1\r\n", 37, {"id"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = Path(QString::fromLatin1(c.file));
        SettingsSandbox::WriteBytes(path, c.text);
        // A new window for each file.
        driver_.reset();
        window_ = std::make_unique<DataWizardWindow>();
        window_->SetGroup(control_->LabelGroups()->Add(1));
        driver_ = std::make_unique<WizardDriver>(*window_, messages_);
        W().Load();
        ASSERT_NO_FATAL_FAILURE(W().TickNext({0, 5}));
        W().Browse(path);
        ASSERT_TRUE(W().Next());
        ASSERT_NO_FATAL_FAILURE(W().TickNext({31}));
        ASSERT_EQ(W().Step(), QStringLiteral("separator"));
        EXPECT_EQ(W().TickedItems(), std::vector<int16_t>{c.item});
        // A picture of the page on request: WIZARD_SHOTS_DIR=<folder>.
        if (const QString shots = qEnvironmentVariable("WIZARD_SHOTS_DIR"); !shots.isEmpty()) {
            window_->show();
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents();
            const QString picture = shots + QStringLiteral("/datawizard-separator-") + QString::fromLatin1(c.file) +
                                    QStringLiteral(".png");
            EXPECT_TRUE(window_->grab().save(picture)) << picture.toStdString();
        }
        ASSERT_TRUE(W().Next()) << W().LastMessage().toStdString();
        ASSERT_EQ(W().Step(), QStringLiteral("quantity"));
        ASSERT_TRUE(W().Next()) << W().LastMessage().toStdString();
        const auto data = W().Choices().Data;
        ASSERT_TRUE(data);
        QStringList fields;
        for (int32_t i = 0; i < data->Fields().Count(); ++i)
            if (data->Fields().Item(i).Name() != platform::PrintMarkFieldName())
                fields << data->Fields().Item(i).Name();
        EXPECT_EQ(fields, c.fields);
    }
}

TEST_F(WizardEdges, ASourceWithoutRecordsFailsTheLoadOfTheRecords)
{
    ASSERT_NO_FATAL_FAILURE(CsvToQuantity(WriteMembers(QStringLiteral("empty.csv"), 0)));
    W().NextRefused(110339, MbIconStop);
    EXPECT_GT(W().LastMessage().size(), GetText(110339).size() + 2) << "the reason follows the text";
    EXPECT_FALSE(W().Choices().Data) << "no records are kept";
}

TEST_F(WizardEdges, CancelDuringTheLoadOfTheRecordsKeepsTheQuantityPage)
{
    ASSERT_NO_FATAL_FAILURE(CsvToQuantity(WriteMembers(QStringLiteral("many.csv"), 3000)));
    int progress = 0;
    bool cancelShown = false;
    const platform::Connection watch = W().State().ProgressChanged.Connect([&](const DataWizardProgress &) {
        if (++progress == 2) {
            cancelShown = W().Window().LoadCancelButton()->isVisibleTo(&W().Window());
            W().Window().LoadCancelButton()->click();
        }
    });
    W().NextRefused(110339, MbIconStop);
    EXPECT_TRUE(cancelShown) << "the full load shows its Cancel";
    EXPECT_GE(progress, 2);
    EXPECT_FALSE(W().Choices().Data);
    EXPECT_TRUE(W().Window().LoadCancelButton()->isHidden());
    EXPECT_FALSE(W().State().Busy());
}

TEST_F(WizardEdges, TheCountLineGroupsThousandsAndTheSummaryDoesNot)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_NO_FATAL_FAILURE(CsvToQuantity(WriteMembers(QStringLiteral("thousands.csv"), 2000)));
    ASSERT_TRUE(W().Next()) << W().LastMessage().toStdString();
    ASSERT_TRUE(W().Next()) << "sorting";
    ASSERT_TRUE(W().Next()) << "filtering";
    ASSERT_EQ(W().Step(), QStringLiteral("recordlist"));
    EXPECT_TRUE(W().CountLine().contains(QStringLiteral("2,000"))) << W().CountLine().toStdString();
    ASSERT_TRUE(W().Next()) << W().LastMessage().toStdString();
    ASSERT_EQ(W().Step(), QStringLiteral("summary"));
    const QString summary = W().PageText();
    EXPECT_TRUE(summary.contains(QStringLiteral("2000"))) << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("2,000"))) << summary.toStdString();
    QLocale::setDefault(previous);
}

// The question whether the group's records are to be replaced comes on
// leaving the record list only when the group has records: not for a group
// without a link; for a linked one, No keeps the page and its records.
TEST_F(WizardEdges, OnlyAGroupWithRecordsIsAskedWhetherToReplaceThem)
{
    const auto group = control_->LabelGroups()->Item(1);
    ASSERT_FALSE(group->DataHolder()->HasRecordset());
    window_->show();
    ASSERT_NO_FATAL_FAILURE(CsvToQuantity(WriteMembers(QStringLiteral("first.csv"), 3)));
    ASSERT_TRUE(W().Next()) << W().LastMessage().toStdString();
    ASSERT_TRUE(W().Next()) << "sorting";
    ASSERT_TRUE(W().Next()) << "filtering";
    ASSERT_EQ(W().Step(), QStringLiteral("recordlist"));
    const size_t before = W().MessageCount();
    ASSERT_TRUE(W().Next()) << W().LastMessage().toStdString();
    EXPECT_EQ(W().Step(), QStringLiteral("summary"));
    EXPECT_EQ(W().MessageCount(), before) << "asked: " << W().LastMessage().toStdString();
    ASSERT_TRUE(group->DataHolder()->HasRecordset());
    EXPECT_EQ(group->DataHolder()->Count(), 3);
    W().Ok();

    // The wizard again on the linked group, with another file.
    driver_.reset();
    window_ = std::make_unique<DataWizardWindow>();
    window_->SetGroup(group);
    driver_ = std::make_unique<WizardDriver>(*window_, messages_);
    window_->show();
    ASSERT_NO_FATAL_FAILURE(CsvToQuantity(WriteMembers(QStringLiteral("second.csv"), 5)));
    ASSERT_TRUE(W().Next()) << W().LastMessage().toStdString();
    ASSERT_TRUE(W().Next()) << "sorting";
    ASSERT_TRUE(W().Next()) << "filtering";
    ASSERT_EQ(W().Step(), QStringLiteral("recordlist"));
    for (const int32_t answer : {MrNo, MrYes}) {
        const size_t asked = W().MessageCount();
        W().Answer(answer);
        const bool moved = W().Next();
        ASSERT_EQ(W().MessageCount(), asked + 1) << "not asked";
        EXPECT_EQ(W().LastMessage(), GetText(110497));
        EXPECT_EQ(W().LastStyle(), MbYesNo | MbIconQuestion);
        if (answer == MrNo) {
            EXPECT_FALSE(moved);
            EXPECT_EQ(W().Step(), QStringLiteral("recordlist"));
            EXPECT_EQ(group->DataHolder()->Count(), 3) << "No keeps the group's records";
        } else {
            EXPECT_TRUE(moved);
            EXPECT_EQ(W().Step(), QStringLiteral("summary"));
            EXPECT_EQ(group->DataHolder()->Count(), 5);
        }
    }
}

TEST_F(WizardEdges, ThePortIsANumberFrom1To65535)
{
    W().Load();
    ASSERT_NO_FATAL_FAILURE(W().TickNext({1, 8, 15}));
    ASSERT_EQ(W().Step(), QStringLiteral("port"));
    EXPECT_EQ(W().Page().TextBox(6)->text(), QStringLiteral("3306")) << "a new link starts on MySQL's port";
    for (const char *refused : {"0", "", "65536", "99999"}) {
        SCOPED_TRACE(refused);
        W().Type(6, QString::fromLatin1(refused));
        W().NextRefused(110351, MbIconExclamation);
    }
    W().Type(6, QStringLiteral("12a34567"));
    EXPECT_EQ(W().Page().TextBox(6)->text(), QStringLiteral("12345")) << "digits only, at most five";
    W().Type(6, QStringLiteral("65535"));
    ASSERT_TRUE(W().Next()) << W().LastMessage().toStdString();
    EXPECT_EQ(W().Choices().Port, QStringLiteral("65535"));
}

TEST_F(WizardEdges, AWrongStatementKeepsTheQueryPageWithTheServersMessage)
{
    QM_REQUIRE_MARIADB(server);
    W().Load();
    ASSERT_NO_FATAL_FAILURE(W().TickNext({1, 8, 15}));
    W().Type(6, server.port);
    ASSERT_TRUE(W().Next());
    W().Type(7, server.host);
    ASSERT_TRUE(W().Next());
    W().Type(1, server.database);
    ASSERT_TRUE(W().Next());
    W().Type(8, server.user);
    W().Type(5, server.password);
    ASSERT_TRUE(W().Next());
    W().Tick(34);
    ASSERT_TRUE(W().Next()) << W().LastMessage().toStdString();
    ASSERT_EQ(W().Step(), QStringLiteral("query"));
    W().TypeSql(QStringLiteral("SELEC Name FROM texts"));
    W().NextRefused(110352, MbIconStop);
    EXPECT_TRUE(W().LastMessage().contains(QStringLiteral("SQL syntax"))) << W().LastMessage().toStdString();
    EXPECT_FALSE(W().LastMessage().contains(server.password)) << "the message keeps the password out";
}

} // namespace KV_UNITY_ID
