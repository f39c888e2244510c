// Committing the wizard's choices into a label group's link and reading a
// linked group back into the wizard: the stored filter, sort, separator,
// table list and field list forms, all or nothing when the commit fails
// midway, the password kept out of the group, its file, its undo history
// and the settings, and the reopen through a saved label file.
#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/WizardLink.h"

#include "app/datasource/PasswordCache.h"
#include "app/datasource/servers/ServerLinks.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"
#include "app/widgets/RecordListView.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/ComError.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace platform;
using kvLabelPrinter5::DataHolder;

namespace {

const QString kPassword = QStringLiteral("Zq7-wizard-secret");

// Five addresses with a quantity, the print mark last; Bert and Dora are
// not ticked.
std::shared_ptr<RecordSet> Addresses()
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("Name", adVarWChar, 40);
    rs->Fields().Append("City", adVarWChar, 40);
    rs->Fields().Append("Copies", adInteger, 4);
    rs->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
    rs->Open();
    rs->AddNew({"Anna", "Berlin", 1, true});
    rs->AddNew({"Bert", "Berlin", 2, false});
    rs->AddNew({"Carla", "Hamburg", 1, true});
    rs->AddNew({"Anton", "Berlin", 3, true});
    rs->AddNew({"Dora", "Bonn", 1, false});
    rs->MoveFirst();
    return rs;
}

// A list with one text field and the rows given.
std::shared_ptr<RecordSet> TextList(const char *field, const QStringList &rows)
{
    auto rs = RecordSet::Create();
    rs->Fields().Append(field, adVarWChar, 255);
    rs->Open();
    for (const QString &row : rows)
        rs->AddNew({row});
    rs->MoveFirst();
    return rs;
}

std::shared_ptr<RecordSet> FieldList(const QStringList &names)
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("FieldName", adVarWChar, 255);
    rs->Fields().Append("Selected", adBoolean, 1);
    rs->Open();
    for (const QString &name : names)
        rs->AddNew({name, false});
    rs->MoveFirst();
    return rs;
}

std::shared_ptr<RecordSet> Held(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<std::shared_ptr<RecordSet>>()
               ? value.value<std::shared_ptr<RecordSet>>()
               : nullptr;
}

// One text field's values, the view from its first record.
QStringList Column(RecordSet &rs, const char *field)
{
    QStringList values;
    if (rs.RecordCount() <= 0)
        return values;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        values << rs.Fields().Item(QString::fromLatin1(field)).Value().toString();
    rs.MoveFirst();
    return values;
}

bool Contains(const QByteArray &bytes, const QString &text)
{
    return bytes.contains(text.toUtf8()) ||
           bytes.contains(QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
}

} // namespace

class WizardLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QuillmarkTest::UseEnglishTexts();
        PasswordCache::Instance().Clear();
        control = CreateLabelPrinter();
        control->InitProperties();
        group = control->LabelGroups()->Add(1);
        window = std::make_unique<DataWizardWindow>();
        window->SetGroup(group);
    }
    void TearDown() override { PasswordCache::Instance().Clear(); }

    DataWizardChoices &Choices() { return window->State().Choices(); }

    // A semicolon-separated text file with a header, every record loaded.
    void ChooseTextFile()
    {
        DataWizardChoices &c = Choices();
        c.Family = kFamilyFiles;
        c.Kind = SourceKind::DelimitedText;
        c.ConnectionType = 6;
        c.File = QStringLiteral("[INSTALLDIR]/examples/addresses.csv");
        c.FileText = QStringLiteral("/opt/quillmark/examples/addresses.csv");
        c.Header = 1;
        c.Separator = 1;
        c.Data = Addresses();
        c.FieldList = FieldList({"Name", "City", "Copies"});
        c.QuantityField = QStringLiteral("Copies");
    }

    // The filtering page's choices for a stored filter.
    void ChooseFilter(const StoredRecordFilter &f)
    {
        DataWizardChoices &c = Choices();
        c.FilterMode = f.mode;
        c.FilterField1 = f.field[0];
        c.FilterOp1 = int16_t(f.op[0]);
        c.FilterValue1 = f.value[0];
        c.FilterJoin = f.joinAnd ? 1 : 2;
        c.FilterField2 = f.field[1];
        c.FilterOp2 = int16_t(f.op[1]);
        c.FilterValue2 = f.value[1];
    }

    void ChooseSort(const char *field, bool descending)
    {
        Choices().Sorted = 1;
        Choices().SortField = QString::fromLatin1(field);
        Choices().SortDescending = descending;
    }

    // answer: to the question whether the group's records are to be
    // replaced, asked only when it has some. reports: the boxes after the
    // commit that say what the new records dropped of the group, each
    // answered OK.
    int32_t Commit(int32_t answer = MrYes, int reports = 0)
    {
        if (group->DataHolder()->HasRecordset())
            messages.seam->Answer(answer);
        for (int i = 0; i < reports; ++i)
            messages.seam->Answer(MrOk);
        error.clear();
        return CommitLink(*window, error);
    }

    // The job saved to path and loaded on a control of its own: its last
    // group.
    std::shared_ptr<kvLabelPrinter5::LabelGroup> SavedAndLoaded(const QString &path)
    {
        QVariant target(path);
        if (control->Save(target, kvLabelPrinter5::kvFT_Layout | kvLabelPrinter5::kvFT_Labels |
                                      kvLabelPrinter5::kvFT_PrintSettings) == 0)
            return nullptr;
        loadedControl = CreateLabelPrinter();
        loadedControl->InitProperties();
        if (loadedControl->Load(QVariant(path)) == 0 || loadedControl->LabelGroups()->Count() < 1)
            return nullptr;
        return loadedControl->LabelGroups()->Item(loadedControl->LabelGroups()->Count());
    }

    // A new wizard on the group, filled the way the window's load fills it.
    std::unique_ptr<DataWizardState> Reopen(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &linked)
    {
        auto state = std::make_unique<DataWizardState>();
        state->SetGroup(linked);
        RestoreFromGroup(*state);
        return state;
    }

    QuillmarkTest::MessageSeamScope messages;
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control;
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> loadedControl;
    std::shared_ptr<kvLabelPrinter5::LabelGroup> group;
    std::unique_ptr<DataWizardWindow> window;
    QString error;
};

TEST_F(WizardLinkTest, WithoutFilterTheGroupGetsTheTickedRecordsAndTheIntegerZero)
{
    ChooseTextFile();
    ASSERT_EQ(Commit(), 1) << error.toStdString();
    EXPECT_TRUE(messages.seam->shown.empty()) << "a group without records has none to replace";

    const auto holder = group->DataHolder();
    ASSERT_TRUE(holder->HasRecordset());
    EXPECT_EQ(holder->Recordset(), Choices().Data) << "the group takes the wizard's records themselves";
    EXPECT_EQ(Column(*holder->Recordset(), "Name"), (QStringList{"Anna", "Carla", "Anton"}));
    EXPECT_EQ(holder->Count(), 3);
    EXPECT_EQ(group->Quantity(), 3);
    EXPECT_FALSE(holder->IsFiltered());
    EXPECT_EQ(holder->Filter().typeId(), QMetaType::Int);
    EXPECT_EQ(holder->Filter().toInt(), 0);
    EXPECT_FALSE(holder->IsSorted());
    EXPECT_TRUE(holder->Sort().isEmpty());
    EXPECT_TRUE(holder->Extra3().toBool()) << "Bert and Dora pass the (empty) filter unticked";
    EXPECT_FALSE(holder->Collate());
    EXPECT_EQ(holder->Repetitions(), 1);
    EXPECT_FALSE(holder->AutoUpdate());
    EXPECT_TRUE(holder->SupportsUpdate());
    EXPECT_TRUE(holder->UseHeader());
    EXPECT_FALSE(holder->ExecuteAsQuery());
    EXPECT_EQ(holder->ConnectionType(), 6);
    EXPECT_EQ(holder->File(), QStringLiteral("[INSTALLDIR]/examples/addresses.csv"));
    EXPECT_EQ(holder->Tag().toString(), QStringLiteral("/opt/quillmark/examples/addresses.csv"));
    EXPECT_FALSE(holder->Extra4().isValid()) << "a text file has no table list";
    EXPECT_TRUE(control->ScreenUpdate());

    // The field list marks the quantity field only.
    const auto fields = Held(holder->Extra5());
    ASSERT_TRUE(fields);
    QStringList selected;
    for (fields->MoveFirst(); !fields->IsEOF(); fields->MoveNext())
        if (fields->Fields().Item(QStringLiteral("Selected")).Value().toBool())
            selected << fields->Fields().Item(QStringLiteral("FieldName")).Value().toString();
    EXPECT_EQ(selected, QStringList{"Copies"});
    EXPECT_NE(fields, Choices().FieldList) << "the field list is stored as a copy";
}

TEST_F(WizardLinkTest, OneConditionAndADescendingSortAreStoredInTheirTextForms)
{
    ChooseTextFile();
    DataWizardChoices &c = Choices();
    ChooseFilter({1, {"City", ""}, {0, 0}, {"Berlin", ""}, true});
    ChooseSort("Name", true);
    ASSERT_EQ(Commit(), 1) << error.toStdString();

    const auto holder = group->DataHolder();
    EXPECT_TRUE(holder->IsFiltered());
    EXPECT_EQ(holder->Filter().toString(), QStringLiteral("City\t0\tBerlin"));
    EXPECT_TRUE(holder->IsSorted());
    EXPECT_EQ(holder->Sort(), QStringLiteral("Name\t1"));
    EXPECT_EQ(Column(*holder->Recordset(), "Name"), (QStringList{"Anton", "Anna"}))
        << "ticked, in Berlin, by name descending";
    EXPECT_EQ(group->Quantity(), 2);
    EXPECT_TRUE(holder->Extra3().toBool()) << "Bert is in Berlin and unticked";

    // A filter that only ticked records pass leaves no hand-made selection.
    c.FilterValue1 = QStringLiteral("Hamburg");
    c.Data->SetFilter(QVariant(int32_t(0)));
    ASSERT_EQ(Commit(), 1) << error.toStdString();
    EXPECT_FALSE(holder->Extra3().toBool());
    EXPECT_EQ(group->Quantity(), 1);
}

TEST_F(WizardLinkTest, TwoConditionsJoinedByOrStoreSevenPartsAndReopenAsOr)
{
    ChooseTextFile();
    const StoredRecordFilter orFilter{2, {"City", "Name"}, {0, 1}, {"Hamburg", "Ant"}, false};
    ChooseFilter(orFilter);
    ASSERT_EQ(Commit(), 1) << error.toStdString();

    const auto holder = group->DataHolder();
    EXPECT_EQ(holder->Filter().toString(), QStringLiteral("City\t0\tHamburg\t0\tName\t1\tAnt"));
    EXPECT_EQ(Column(*holder->Recordset(), "Name"), (QStringList{"Carla", "Anton"}));

    const auto reopened = Reopen(group);
    EXPECT_EQ(reopened->Choices().FilterMode, 2);
    EXPECT_EQ(reopened->Choices().FilterJoin, 2) << "the stored 0 is Or";
    EXPECT_EQ(reopened->CurrentFilter(), orFilter);
}

// The earlier build stored the record list's tick column as one more
// leading entry of the layout: a group written so reopens with the fields'
// layout alone, and a link made again without showing the record list
// stores it in that form.
TEST_F(WizardLinkTest, ALayoutOfTheEarlierBuildReopensWithoutTheTicksEntry)
{
    ChooseTextFile();
    ASSERT_EQ(Commit(), 1) << error.toStdString();
    const auto holder = group->DataHolder();
    const int32_t fields = holder->Recordset()->Fields().Count() - 1; // without the print mark
    ASSERT_EQ(fields, 3);
    holder->SetExtra1(QStringLiteral("24|130|90|60"));
    holder->SetExtra2(QStringLiteral("0|2|1|3"));

    const auto reopened = Reopen(group);
    EXPECT_EQ(reopened->Choices().ColumnWidths, QStringLiteral("130|90|60"));
    EXPECT_EQ(reopened->Choices().ColumnOrder, QStringLiteral("1|0|2"));

    RegisterWizardLink();
    window = std::make_unique<DataWizardWindow>();
    window->SetGroup(group);
    window->LoadWindow();
    ASSERT_EQ(window->Page().RecordList()->ColumnCount(), 0) << "the record list was not shown";
    ASSERT_EQ(Commit(), 1) << error.toStdString();
    EXPECT_EQ(holder->Extra1(), QVariant(QStringLiteral("130|90|60")));
    EXPECT_EQ(holder->Extra2(), QVariant(QStringLiteral("1|0|2")));
}

TEST_F(WizardLinkTest, TheSeparatorIsStoredForTextSourcesOnlyAndReopensSelected)
{
    struct Case {
        int16_t connectionType;
        int16_t separator;
        const char *other;
        const char *stored;
        int16_t reopened;
    };
    const Case cases[] = {
        {6, 1, "", ";", 1},   // delimited text with the semicolon
        {6, 0, "", "\t", 0},  // and the tab
        {22, 4, "|", "|", 4}, // the clipboard with a separator of the user's
        {1, 1, "", "", 4},    // Excel: no separator, reopened as an empty other
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "type " << k.connectionType << " separator " << k.separator);
        ChooseTextFile();
        Choices().ConnectionType = k.connectionType;
        Choices().Separator = k.separator;
        Choices().SeparatorText = QString::fromLatin1(k.other);
        ASSERT_EQ(Commit(), 1) << error.toStdString();
        EXPECT_EQ(group->DataHolder()->FieldDelimiter(), QString::fromLatin1(k.stored));
        const auto reopened = Reopen(group);
        EXPECT_EQ(reopened->Choices().Separator, k.reopened);
        EXPECT_EQ(reopened->Choices().SeparatorText, k.reopened == 4 ? QString::fromLatin1(k.other) : QString());
    }
}

TEST_F(WizardLinkTest, AnExcelTableListGainsOneQueryRowAndKeepsItOnlyOnce)
{
    ChooseTextFile();
    DataWizardChoices &c = Choices();
    c.Family = kFamilyFiles;
    c.Kind = SourceKind::Excel;
    c.ConnectionType = 1;
    c.Tables = TextList("RealName", {"Orders$", "Customers$", "Stock$"});
    c.Table = QStringLiteral("Customers$");
    c.TableIndex = 1;
    ASSERT_EQ(Commit(), 1) << error.toStdString();

    const auto stored = Held(group->DataHolder()->Extra4());
    ASSERT_TRUE(stored);
    EXPECT_NE(stored, c.Tables) << "a copy, not the wizard's list";
    EXPECT_EQ(stored->AbsolutePosition(), 1) << "positioned on its first row";
    EXPECT_EQ(Column(*stored, "RealName"), (QStringList{"Orders$", "Customers$", "Stock$", "SQL..."}));
    EXPECT_EQ(Column(*c.Tables, "RealName").size(), 3) << "the wizard's own list is left as it was";

    // Reopened: the sources' tables with the chosen one found; a second
    // commit still stores one query row.
    const auto reopened = Reopen(group);
    ASSERT_TRUE(reopened->Choices().Tables);
    EXPECT_EQ(Column(*reopened->Choices().Tables, "RealName"), (QStringList{"Orders$", "Customers$", "Stock$"}));
    EXPECT_EQ(reopened->Choices().TableIndex, 1);
    c.Tables = reopened->Choices().Tables;
    c.Data->SetFilter(QVariant(int32_t(0)));
    ASSERT_EQ(Commit(), 1) << error.toStdString();
    EXPECT_EQ(Column(*Held(group->DataHolder()->Extra4()), "RealName"),
              (QStringList{"Orders$", "Customers$", "Stock$", "SQL..."}));
}

TEST_F(WizardLinkTest, DecliningTheQuestionChangesNothing)
{
    // The group's records of an earlier link.
    const auto old = TextList("Name", {"Old"});
    group->DataHolder()->SetRecordset(old);
    group->DataHolder()->SetCount(1);
    ChooseTextFile();
    ChooseFilter({1, {"City", ""}, {0, 0}, {"Bonn", ""}, true});
    EXPECT_EQ(Commit(MrNo), -1);
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].text, GetText(110497));
    EXPECT_EQ(messages.seam->shown[0].style, MbYesNo | MbIconQuestion);
    EXPECT_EQ(group->DataHolder()->Recordset(), old);
    EXPECT_EQ(group->DataHolder()->Count(), 1);
    EXPECT_EQ(group->Quantity(), 1);
    EXPECT_EQ(Choices().Data->RecordCount(), 5) << "no filter put on the wizard's records";
}

// The group keeps its previous link whole when a commit fails: before
// anything is written (a filter on a field the records lack) and midway (the
// engine fails while the quantity changes, after the link's members were
// written and a picture was unbound from a field the new records lack).
TEST_F(WizardLinkTest, AFailedCommitKeepsThePreviousLinkWhole)
{
    const auto photo = group->Graphics()->Add();
    photo->SetDataMode(2);
    photo->SetDataField(QStringLiteral("City"));
    const auto photoPicture = photo->ImagePlus()->Picture();

    // The previous link: the text file, Berlin only, sorted by name.
    ChooseTextFile();
    DataWizardChoices &c = Choices();
    ChooseFilter({1, {"City", ""}, {0, 0}, {"Berlin", ""}, true});
    ChooseSort("Name", false);
    ASSERT_EQ(Commit(), 1) << error.toStdString();
    const auto holder = group->DataHolder();
    const auto oldRecords = holder->Recordset();
    const QStringList oldNames = Column(*oldRecords, "Name");
    const auto oldFields = Held(holder->Extra5());
    ASSERT_EQ(group->Quantity(), 2);
    ASSERT_EQ(photo->DataField(), QStringLiteral("City"));

    const auto expectOldLink = [&] {
        EXPECT_EQ(holder->Recordset(), oldRecords);
        EXPECT_EQ(Column(*holder->Recordset(), "Name"), oldNames);
        EXPECT_EQ(holder->ConnectionType(), 6);
        EXPECT_EQ(holder->File(), QStringLiteral("[INSTALLDIR]/examples/addresses.csv"));
        EXPECT_EQ(holder->Table(), QString());
        EXPECT_EQ(holder->Count(), 2);
        EXPECT_EQ(holder->FieldDelimiter(), QStringLiteral(";"));
        EXPECT_EQ(holder->Filter().toString(), QStringLiteral("City\t0\tBerlin"));
        EXPECT_EQ(holder->Sort(), QStringLiteral("Name\t0"));
        EXPECT_FALSE(holder->Extra4().isValid());
        EXPECT_EQ(Held(holder->Extra5()), oldFields);
        EXPECT_TRUE(holder->Server().isEmpty());
        EXPECT_EQ(group->Quantity(), 2);
        EXPECT_EQ(photo->DataField(), QStringLiteral("City"));
        EXPECT_EQ(photo->ImagePlus()->Picture(), photoPicture);
        EXPECT_TRUE(control->ScreenUpdate());
        EXPECT_FALSE(PasswordCache::Instance().Find(LinkPasswordKey(15, "db.example", "3306", "shop", "clerk", "")))
            << "a failed commit keeps no password";
    };
    // The new choices: a table on a server whose records have no City.
    const auto chooseServer = [&](int rows) {
        c.Family = kFamilyServers;
        c.Kind = SourceKind::Oracle;
        c.ConnectionType = 15;
        c.File.clear();
        c.Server = QStringLiteral("db.example");
        c.Port = QStringLiteral("3306");
        c.Database = QStringLiteral("shop");
        c.UserID = QStringLiteral("clerk");
        c.Password = kPassword;
        c.Table = QStringLiteral("customers");
        c.Tables = TextList("RealName", {"customers", "orders"});
        c.FieldList.reset();
        c.Sorted = 0;
        c.Data = RecordSet::Create();
        c.Data->Fields().Append("Name", adVarWChar, 40);
        c.Data->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
        c.Data->Open();
        for (int i = 0; i < rows; ++i)
            c.Data->AddNew({QStringLiteral("Customer %1").arg(i), true});
        c.Data->MoveFirst();
    };

    {
        SCOPED_TRACE("a filter field the records lack");
        chooseServer(3);
        const QVariant before = c.Data->Filter();
        EXPECT_EQ(Commit(), 0);
        EXPECT_FALSE(error.isEmpty());
        expectOldLink();
        EXPECT_EQ(c.Data->Filter(), before) << "the wizard's records keep their filter";
    }
    {
        SCOPED_TRACE("the engine fails midway");
        chooseServer(60); // enough labels for more sheets: the page count changes
        c.FilterMode = 0;
        const QVariant before = c.Data->Filter();
        bool screenUpdateWhileWriting = true;
        platform::Connection failing = control->PageCountChange.Connect([&](int32_t, int32_t) {
            screenUpdateWhileWriting = control->ScreenUpdate();
            throw ComError(7, QStringLiteral("LabelPrinter"), QStringLiteral("Out of memory while paging"));
        });
        EXPECT_EQ(Commit(), 0);
        EXPECT_EQ(error, QStringLiteral("Out of memory while paging"));
        EXPECT_FALSE(screenUpdateWhileWriting);
        expectOldLink();
        EXPECT_EQ(c.Data->Filter(), before) << "the wizard's records lose the commit filter";
        EXPECT_EQ(c.Data->RecordCount(), 60);

        // Once the engine pages again the same choices commit, and the
        // picture of the vanished field is unbound.
        failing.Disconnect();
        EXPECT_EQ(Commit(MrYes, 1), 1) << error.toStdString();
        EXPECT_EQ(group->Quantity(), 60);
        EXPECT_EQ(holder->Server(), QStringLiteral("db.example"));
        EXPECT_TRUE(photo->DataField().isEmpty());
        EXPECT_EQ(LinkPassword(*holder), kPassword);
    }
}

// The group's quantity is written with the link, before its pictures and
// stored filter are reconciled with the new records: whoever follows the
// page count sees the bindings of the link as it was committed.
TEST_F(WizardLinkTest, TheQuantityIsWrittenBeforeTheFieldsAreReconciled)
{
    const auto photo = group->Graphics()->Add();
    photo->SetDataMode(2);
    photo->SetDataField(QStringLiteral("Photo")); // a field the records lack
    // One label a sheet: each record is a page.
    control->SetLayout(1, 1, 210, 297, kvLabelPrinter5::kvPSA4, kvLabelPrinter5::kvPOPortrait, 0, 0, 0, 0, 0, 0, 0,
                       0.1f, 1);
    ChooseTextFile();
    QStringList seen;
    platform::Connection pages = control->PageCountChange.Connect(
        [&](int32_t, int32_t) { seen << photo->DataField(); });
    messages.seam->shown.clear();
    ASSERT_EQ(Commit(MrYes, 1), 1) << error.toStdString();
    EXPECT_EQ(group->Quantity(), 3);
    EXPECT_EQ(seen, QStringList{QStringLiteral("Photo")});
    EXPECT_TRUE(photo->DataField().isEmpty());
    // The wizard says so over its window, naming the group and the field.
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    const QString report = messages.seam->shown[0].text;
    EXPECT_TRUE(report.startsWith(GetText(300320).replace(QStringLiteral("|1"), group->Name()))) << report.toStdString();
    EXPECT_TRUE(report.contains(GetText(300325).replace(QStringLiteral("|1"), QStringLiteral("\"Photo\""))))
        << report.toStdString();
    EXPECT_EQ(messages.seam->shown[0].owner, window.get());
}

// The password typed in the wizard goes into the run's password store, and
// nothing that is written out holds it: not the group, its label file, the
// undo history nor the settings.
TEST_F(WizardLinkTest, TheTypedPasswordStaysInTheRunsStoreOnly)
{
    QuillmarkTest::SettingsSandbox sandbox;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DataWizardChoices &c = Choices();
    c.Family = kFamilyServers;
    c.Kind = SourceKind::Oracle;
    c.ConnectionType = 15;
    c.Server = QStringLiteral("db.example");
    c.Port = QStringLiteral("3307");
    c.Database = QStringLiteral("shop");
    c.UserID = QStringLiteral("clerk");
    c.Password = kPassword;
    c.TableOrQuery = 2;
    c.Table = QStringLiteral("SELECT Name, City FROM customers WHERE City <> 'Bonn'");
    c.Data = Addresses();
    ASSERT_EQ(Commit(), 1) << error.toStdString();

    const auto holder = group->DataHolder();
    EXPECT_TRUE(holder->Password().isEmpty());
    EXPECT_EQ(LinkPassword(*holder), kPassword) << "a refresh in this run finds it";

    const QString path = dir.filePath("job.lpa");
    const auto loaded = SavedAndLoaded(path);
    ASSERT_TRUE(loaded);
    const QByteArray file = QuillmarkTest::SettingsSandbox::ReadBytes(path);
    ASSERT_TRUE(Contains(file, QStringLiteral("db.example"))) << "the search finds what the file does hold";
    EXPECT_FALSE(Contains(file, kPassword));

    // The job opened again in this run: the wizard finds the password in the
    // store, with the rest of the server link from the file.
    const auto reopened = Reopen(loaded);
    const DataWizardChoices &r = reopened->Choices();
    EXPECT_EQ(r.Password, kPassword);
    EXPECT_EQ(r.Family, kFamilyServers);
    EXPECT_EQ(r.Kind, SourceKind::Oracle);
    EXPECT_EQ(r.Server, QStringLiteral("db.example"));
    EXPECT_EQ(r.Port, QStringLiteral("3307"));
    EXPECT_EQ(r.Database, QStringLiteral("shop"));
    EXPECT_EQ(r.UserID, QStringLiteral("clerk"));
    EXPECT_EQ(r.TableOrQuery, 2);
    EXPECT_EQ(r.Table, c.Table);

    const auto history = control->UndoRedo();
    history->SetSaveGroupDataHolder(true);
    history->SaveState(QStringLiteral("link"));
    ASSERT_GE(history->Count(), 1);
    EXPECT_TRUE(Contains(history->State(history->Count()), QStringLiteral("db.example")));
    EXPECT_FALSE(Contains(history->State(history->Count()), kPassword));

    QSettings().sync();
    for (const QString &settings : {sandbox.UserFile(), sandbox.MachineFile()})
        EXPECT_FALSE(Contains(QuillmarkTest::SettingsSandbox::ReadBytes(settings), kPassword)) << settings.toStdString();
}

TEST_F(WizardLinkTest, ConnectionTypesReopenTheirFamilyAndKind)
{
    struct Case {
        int32_t type, family, kind;
    };
    const Case cases[] = {
        {1, 1, 1},  {4, 1, 1},  {19, 1, 1}, {5, 1, 2},  {20, 1, 2},  {6, 1, 3},  {7, 1, 4},
        {23, 1, 4}, {10, 1, 5}, {12, 1, 5}, {13, 2, 6}, {14, 2, 6},  {15, 2, 7}, {16, 2, 8},
        {17, 3, 9}, {18, 3, 10}, {21, 3, 11}, {22, 1, 12},
        // Codes of no kind: the files, no kind chosen, the code kept.
        {0, 1, 0}, {24, 1, 0}, {99, 1, 0}, {-2, 1, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.type);
        const auto linked = kvLabelPrinter5::LabelGroup::Create();
        linked->DataHolder()->SetRecordset(Addresses());
        linked->DataHolder()->SetConnectionType(k.type);
        const auto reopened = Reopen(linked);
        EXPECT_EQ(reopened->Choices().Family, k.family);
        EXPECT_EQ(reopened->Choices().Kind, KindOfWizardNumber(k.kind));
        EXPECT_EQ(reopened->Choices().ConnectionType, k.type);
    }
}

// A group without records, and members that cannot be read, leave the
// wizard's start values.
TEST_F(WizardLinkTest, WhatCannotBeReadReopensWithTheStartValues)
{
    const DataWizardChoices start;
    const auto unlinked = kvLabelPrinter5::LabelGroup::Create();
    unlinked->DataHolder()->SetConnectionType(6);
    unlinked->DataHolder()->SetFile(QStringLiteral("/tmp/old.csv"));
    auto reopened = Reopen(unlinked);
    EXPECT_EQ(reopened->Choices().Family, start.Family);
    EXPECT_EQ(reopened->Choices().ConnectionType, start.ConnectionType);
    EXPECT_TRUE(reopened->Choices().File.isEmpty());
    EXPECT_FALSE(reopened->Choices().Data);

    const auto odd = kvLabelPrinter5::LabelGroup::Create();
    const auto holder = odd->DataHolder();
    holder->SetRecordset(Addresses());
    holder->SetConnectionType(99);
    holder->SetIsFiltered(true);
    holder->SetFilter(QStringLiteral("City\t0\tBonn\t1\tName")); // five parts
    holder->SetIsSorted(true);
    holder->SetSort(QStringLiteral("Name"));                       // no direction
    holder->SetExtra1(int32_t(0));
    holder->SetExtra4(QStringLiteral("not a list"));
    holder->SetExtra7(QStringLiteral("yes"));
    reopened = Reopen(odd);
    const DataWizardChoices &r = reopened->Choices();
    EXPECT_EQ(r.Family, kFamilyFiles);
    EXPECT_EQ(r.Kind, start.Kind);
    EXPECT_EQ(r.ConnectionType, 99);
    EXPECT_EQ(r.FilterMode, start.FilterMode);
    EXPECT_EQ(r.Sorted, start.Sorted);
    EXPECT_TRUE(r.ColumnWidths.isEmpty());
    EXPECT_FALSE(r.Tables);
    EXPECT_FALSE(r.Trusted);
    ASSERT_TRUE(r.Data) << "the records themselves still open";
    EXPECT_EQ(r.Data->RecordCount(), 5);
}

// The whole road: a link committed from the window with the record list's
// columns laid out, the job saved and loaded on another control, and the
// wizard opened on the loaded group through its registered restore.
TEST_F(WizardLinkTest, AJobSavedAndLoadedReopensEveryChoice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ChooseTextFile();
    DataWizardChoices &c = Choices();
    c.Separator = 4;
    c.SeparatorText = QStringLiteral("#");
    ChooseSort("Name", true);
    const StoredRecordFilter filter{2, {"City", "Copies"}, {4, 2}, {"Bonn", "1"}, false};
    ChooseFilter(filter);
    RecordListView *list = window->Page().RecordList();
    for (const char *caption : {"", "Name", "City", "Copies"})
        list->AddColumn(QString::fromLatin1(caption));
    ASSERT_TRUE(list->SetColumnWidths(QStringLiteral("24|130|90|60")));
    ASSERT_TRUE(list->SetColumnOrder(QStringLiteral("0|2|1|3")));
    // The group stores the fields' layout only: one entry per field.
    ASSERT_EQ(Commit(), 1) << error.toStdString();
    EXPECT_EQ(Column(*group->DataHolder()->Recordset(), "Name"), (QStringList{"Carla", "Anton", "Anna"}));

    const auto loaded = SavedAndLoaded(dir.filePath("linked.lpa"));
    ASSERT_TRUE(loaded);

    RegisterWizardLink();
    DataWizardWindow reopened;
    reopened.SetGroup(loaded);
    reopened.LoadWindow();
    const DataWizardChoices &r = reopened.State().Choices();
    EXPECT_EQ(r.Family, kFamilyFiles);
    EXPECT_EQ(r.Kind, SourceKind::DelimitedText);
    EXPECT_EQ(r.ConnectionType, 6);
    EXPECT_EQ(r.File, QStringLiteral("[INSTALLDIR]/examples/addresses.csv"));
    EXPECT_EQ(r.FileText, QStringLiteral("/opt/quillmark/examples/addresses.csv"));
    EXPECT_EQ(r.Header, 1);
    EXPECT_EQ(r.Separator, 4);
    EXPECT_EQ(r.SeparatorText, QStringLiteral("#"));
    EXPECT_EQ(r.TableOrQuery, 1);
    EXPECT_EQ(r.Port, DataWizardChoices().Port) << "a file link keeps the usual port";
    EXPECT_EQ(r.QuantityField, QStringLiteral("Copies"));
    EXPECT_EQ(r.Sorted, 1);
    EXPECT_EQ(r.SortField, QStringLiteral("Name"));
    EXPECT_TRUE(r.SortDescending);
    EXPECT_EQ(r.FilterMode, 2);
    EXPECT_EQ(reopened.State().CurrentFilter(), filter);
    EXPECT_EQ(loaded->DataHolder()->Extra1(), QVariant(QStringLiteral("130|90|60")));
    EXPECT_EQ(loaded->DataHolder()->Extra2(), QVariant(QStringLiteral("1|0|2")));
    EXPECT_EQ(r.ColumnWidths, QStringLiteral("130|90|60"));
    EXPECT_EQ(r.ColumnOrder, QStringLiteral("1|0|2"));

    // Every record comes back, the unticked ones still unticked, so that the
    // user can tick them again; the loaded group keeps its own view.
    ASSERT_TRUE(r.Data);
    EXPECT_NE(r.Data, loaded->DataHolder()->Recordset());
    EXPECT_EQ(r.Data->RecordCount(), 5);
    EXPECT_EQ(r.Data->CountMatching(QVariant::fromValue(RecordFilter{{}, {}, 0, true, true})), 3);
    EXPECT_EQ(loaded->DataHolder()->Recordset()->RecordCount(), 3);
    EXPECT_EQ(reopened.State().RecordCount(), 3) << "counted under the restored filter";
}

} // namespace KV_UNITY_ID
