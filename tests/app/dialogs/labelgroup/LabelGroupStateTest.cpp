// The label-group dialog's behaviour without its window: the opening, the
// general settings, the per-kind settings of the data tab, binding and
// unbinding a source, and Cancel's restore.
#include "LabelGroupStateFixture.h"


#include "app/datasource/DataSource.h"
#include "app/datasource/DataSourceTestSupport.h"
#include "app/datasource/DataSourcePaths.h"
#include "app/datasource/PasswordCache.h"
#include "app/dialogs/labelgroup/RecordsTabState.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"

#include <QClipboard>
#include <algorithm>
#include <functional>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

std::shared_ptr<platform::RecordSet> HeldList(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<platform::RecordSet>>())
        return value.value<std::shared_ptr<platform::RecordSet>>();
    return nullptr;
}

// The rows of a stored list as "a|b" texts.
QStringList ListRows(const std::shared_ptr<platform::RecordSet> &rs)
{
    QStringList rows;
    if (!rs || rs->RecordCount() == 0)
        return rows;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs->Fields().Count(); ++i)
            cells << rs->Value(i).toString();
        rows << cells.join(u'|');
    }
    rs->MoveFirst();
    return rows;
}

class LabelGroupStateTest : public QuillmarkTest::LabelGroupStateFixture {
public:
    void SetUp() override
    {
        LabelGroupStateFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // A text-file binding of people.csv (3 records, ";" with names).
    QString People()
    {
        return WriteFile(QStringLiteral("people.csv"), "Name;Qty\nAnna;2\nBernd;3\nChloe;1\n");
    }
    void ChooseTextFile(LabelGroupState &s, const QString &file, int separator = 1, bool header = true)
    {
        s.ChooseKind(SourceKind::DelimitedText);
        s.SetDataFile(file);
        s.ChooseSeparator(separator);
        s.SetUseHeader(header);
    }
    void BindPeople()
    {
        LabelGroupState &s = Open();
        ChooseTextFile(s, People());
        messages.seam->answers.clear();
        ASSERT_TRUE(s.Press(1));
        ASSERT_TRUE(group->DataHolder()->HasRecordset());
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(LabelGroupStateTest, AnUnboundGroupOpensWithItsQuantityAndNothingChanged)
{
    LabelGroupState &s = Open();
    EXPECT_EQ(s.Kind(), SourceKind::None);
    EXPECT_EQ(s.CopiesText(), QStringLiteral("3"));
    EXPECT_EQ(s.Name(), QStringLiteral("Parcels"));
    EXPECT_EQ(s.Caption(), GetText(110072) + QStringLiteral(" - Parcels"));
    EXPECT_FALSE(s.ApplyEnabled());
    EXPECT_FALSE(s.GeneralChanged());
    EXPECT_FALSE(s.DataSettingsChanged());
    EXPECT_FALSE(s.DataChanged());
    EXPECT_FALSE(s.BoundAtOpen());
    EXPECT_TRUE(s.View().noData);
    EXPECT_TRUE(s.View().wizard);
    EXPECT_EQ(s.QuantityItems(), QStringList{GetText(110896)});
    s.SetName(QString());
    EXPECT_EQ(s.Caption(), GetText(110072));
}

TEST_F(LabelGroupStateTest, CopiesBoxWhenLeftAndAsApplied)
{
    struct Case {
        const char *typed;
        const char *afterLeaving;
        int32_t quantity;
    };
    const Case cases[] = {{"0", "1", 1}, {"", "1", 1}, {"00", "00", 1}, {"7", "7", 7}, {"000012", "000012", 12}};
    for (const Case &c : cases) {
        LabelGroupState &s = Open();
        s.SetCopiesText(QString::fromLatin1(c.typed));
        s.CopiesLeft();
        EXPECT_EQ(s.CopiesText(), QString::fromLatin1(c.afterLeaving)) << c.typed;
        ASSERT_TRUE(s.Press(1)) << c.typed;
        EXPECT_EQ(group->Quantity(), c.quantity) << c.typed;
    }
}

TEST_F(LabelGroupStateTest, CollateIsOfferedAboveOneCopyWithASourceKind)
{
    LabelGroupState &s = Open();
    s.SetCopiesText(QStringLiteral("2"));
    EXPECT_FALSE(s.CollateEnabled()); // no kind
    s.ChooseKind(SourceKind::DelimitedText); // the first switch resets the copies to 1
    EXPECT_EQ(s.CopiesText(), QStringLiteral("1"));
    EXPECT_FALSE(s.CollateEnabled());
    s.SetCopiesText(QStringLiteral("2"));
    EXPECT_TRUE(s.CollateEnabled());
    EXPECT_TRUE(s.AutoUpdateEnabled());
    s.ChooseKind(SourceKind::Excel); // no second reset
    EXPECT_EQ(s.CopiesText(), QStringLiteral("2"));
    s.ChooseKind(SourceKind::None);
    EXPECT_FALSE(s.CollateEnabled());
}

TEST_F(LabelGroupStateTest, EachKindKeepsItsSettingsAcrossSwitchesButNotItsLists)
{
    LabelGroupState &s = Open();
    const QString book = WriteFile(QStringLiteral("book.xlsx"), "not read here");
    s.ChooseKind(SourceKind::Excel);
    EXPECT_EQ(s.VersionIndex(), 1); // "Excel 97 ~ 2003" at first
    s.SetDataFile(book);
    s.ChooseVersion(0);
    s.SetUseHeader(true);
    s.ChooseKind(SourceKind::DelimitedText);
    EXPECT_TRUE(s.FileTag().isEmpty());
    EXPECT_EQ(s.SeparatorIndex(), 0);
    s.ChooseSeparator(4);
    s.SetSeparatorText(QStringLiteral("|"));
    s.ChooseKind(SourceKind::Clipboard); // the clipboard shares the custom separator
    s.ChooseSeparator(4);
    EXPECT_EQ(s.SeparatorText(), QStringLiteral("|"));
    s.ChooseKind(SourceKind::Excel);
    EXPECT_EQ(s.FileTag(), book);
    EXPECT_EQ(s.VersionIndex(), 0);
    EXPECT_EQ(s.ConnectionTypeShown(), 19);
    EXPECT_TRUE(s.UseHeader());
    EXPECT_TRUE(s.Tables().isEmpty());
    EXPECT_EQ(s.QuantityItems(), QStringList{GetText(110896)});
    s.ChooseKind(SourceKind::DelimitedText);
    EXPECT_EQ(s.SeparatorIndex(), 4);
    EXPECT_TRUE(s.DataChanged());
    EXPECT_TRUE(s.ApplyEnabled());
}

TEST_F(LabelGroupStateTest, ATextFileBindsItsRecordsCountListsAndQuantity)
{
    LabelGroupState &s = Open();
    ChooseTextFile(s, People());
    s.ReadFieldNames();
    ASSERT_EQ(s.QuantityItems(), (QStringList{GetText(110896), "Name", "Qty"}));
    s.ChooseQuantity(2);
    s.SetCopiesText(QStringLiteral("2"));
    s.SetCollate(true);
    s.SetAutoUpdate(true);
    ASSERT_TRUE(s.Press(1));
    const auto holder = group->DataHolder();
    ASSERT_TRUE(holder->HasRecordset());
    EXPECT_EQ(holder->ConnectionType(), 6);
    EXPECT_EQ(holder->Count(), 6); // 2 + 3 + 1 copies of the records
    EXPECT_EQ(holder->Repetitions(), 2);
    EXPECT_EQ(group->Quantity(), 12);
    EXPECT_EQ(holder->FieldDelimiter(), QStringLiteral(";"));
    EXPECT_TRUE(holder->UseHeader());
    EXPECT_TRUE(holder->Collate());
    EXPECT_TRUE(holder->AutoUpdate());
    EXPECT_TRUE(holder->SupportsUpdate());
    EXPECT_EQ(holder->Table(), QStringLiteral("people.csv"));
    EXPECT_EQ(holder->File(), dir.filePath("people.csv"));
    EXPECT_EQ(holder->Filter(), QVariant(int32_t(0)));
    EXPECT_EQ(ListRows(HeldList(holder->Extra5())), (QStringList{"Name|false", "Qty|true"}));
    EXPECT_TRUE(ListRows(HeldList(holder->Extra4())).isEmpty());
    EXPECT_FALSE(s.ApplyEnabled());
    EXPECT_TRUE(s.DataChanged());
    EXPECT_FALSE(s.Success());
    EXPECT_TRUE(messages.seam->shown.empty());

    // Apply again without a data change reads nothing: copies times count.
    s.SetCopiesText(QStringLiteral("3"));
    ASSERT_TRUE(s.Press(2));
    EXPECT_EQ(group->Quantity(), 18);
    EXPECT_TRUE(s.Success());
}

TEST_F(LabelGroupStateTest, AReopenedBindingShowsItsKindListsAndRepetitions)
{
    {
        LabelGroupState &s = Open();
        ChooseTextFile(s, People());
        s.ReadFieldNames();
        s.ChooseQuantity(2);
        s.SetCopiesText(QStringLiteral("4"));
        ASSERT_TRUE(s.Press(2));
    }
    LabelGroupState &s = Open();
    EXPECT_TRUE(s.BoundAtOpen());
    EXPECT_EQ(s.Kind(), SourceKind::DelimitedText);
    EXPECT_EQ(s.CopiesText(), QStringLiteral("4"));
    EXPECT_EQ(s.SeparatorIndex(), 1);
    EXPECT_EQ(s.QuantityItems(), (QStringList{GetText(110896), "Name", "Qty"}));
    EXPECT_EQ(s.QuantityIndex(), 2);
    EXPECT_FALSE(s.ApplyEnabled());
    EXPECT_FALSE(s.DataChanged());
    // A switch on a bound group leaves the copies alone.
    s.ChooseKind(SourceKind::Excel);
    EXPECT_EQ(s.CopiesText(), QStringLiteral("4"));
}

TEST_F(LabelGroupStateTest, ASourceWithoutRecordsOrAFailingLoaderLeavesTheBinding)
{
    BindPeople();
    const auto holder = group->DataHolder();
    const auto bound = holder->Recordset();
    struct Case {
        const char *what;
        QString file;
        int32_t textId;
    };
    const Case cases[] = {
        {"header only", WriteFile(QStringLiteral("empty.csv"), "Name;Qty\n"), 110631},
        {"missing file", dir.filePath(QStringLiteral("gone.csv")), 110210},
    };
    for (const Case &c : cases) {
        LabelGroupState &s = Open();
        s.SetDataFile(c.file);
        messages.seam->answers.clear();
        messages.seam->shown.clear();
        messages.seam->Answer(MrOk);
        EXPECT_FALSE(s.Press(2)) << c.what;
        ASSERT_EQ(messages.seam->shown.size(), 1u) << c.what;
        EXPECT_TRUE(messages.seam->shown[0].text.startsWith(GetText(c.textId))) << c.what;
        EXPECT_EQ(holder->Recordset(), bound) << c.what;
        EXPECT_EQ(holder->File(), dir.filePath("people.csv")) << c.what;
        EXPECT_EQ(holder->Count(), 3) << c.what;
        EXPECT_FALSE(s.Success()) << c.what;
        EXPECT_TRUE(s.ApplyEnabled()) << c.what; // the next Apply loads again
        EXPECT_FALSE(s.LoadingData()) << c.what;
    }
}

// Loading another source that lacks the field the group's filter and sort
// use drops them, and the dialog says so over itself, naming the group and
// the field: the group would otherwise print records the user filtered out.
TEST_F(LabelGroupStateTest, ASourceWithoutTheFilteredFieldSaysWhatItDropped)
{
    BindPeople();
    const auto holder = group->DataHolder();
    holder->SetFilter(QStringLiteral("Qty\t0\t2"));
    holder->SetIsFiltered(true);
    holder->SetSort(QStringLiteral("Qty\t1"));
    holder->SetIsSorted(true);
    LabelGroupState &s = Open();
    s.SetDataFile(WriteFile(QStringLiteral("names.csv"), "Name\nAnna\nBernd\nChloe\nDora\n"));
    messages.seam->answers.clear();
    messages.seam->shown.clear();
    messages.seam->Answer(MrOk);
    ASSERT_TRUE(s.Press(2));
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    const QString said = messages.seam->shown[0].text;
    EXPECT_TRUE(said.startsWith(GetText(300320).replace(QStringLiteral("|1"), group->Name()))) << said.toStdString();
    EXPECT_TRUE(said.contains(GetText(300321).replace(QStringLiteral("|1"), QStringLiteral("\"Qty\""))))
        << said.toStdString();
    EXPECT_TRUE(said.contains(GetText(300323).replace(QStringLiteral("|1"), QStringLiteral("\"Qty\""))))
        << said.toStdString();
    EXPECT_EQ(messages.seam->shown[0].style, MbIconExclamation);
    EXPECT_FALSE(holder->IsFiltered());
    EXPECT_EQ(holder->Count(), 4);
}

TEST_F(LabelGroupStateTest, TheClipboardKindNeverStoresAutoUpdate)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Name\tCity\nAnna\tBern\nBernd\tBasel\n"));
    LabelGroupState &s = Open();
    s.ChooseKind(SourceKind::Clipboard);
    EXPECT_FALSE(s.View().autoUpdate);
    s.SetUseHeader(true);
    s.SetAutoUpdate(true);
    ASSERT_TRUE(s.Press(1));
    const auto holder = group->DataHolder();
    EXPECT_EQ(holder->ConnectionType(), 22);
    EXPECT_EQ(holder->Count(), 2);
    EXPECT_FALSE(holder->AutoUpdate());
    EXPECT_EQ(holder->FieldDelimiter(), QStringLiteral("\t"));
}

TEST_F(LabelGroupStateTest, RemovingABindingAsksOnOkOnlyAndKeepsTheServerDetails)
{
    BindPeople();
    const auto holder = group->DataHolder();
    holder->SetServer(QStringLiteral("db.example"));
    holder->SetPort(QStringLiteral("3307"));
    holder->SetDatabase(QStringLiteral("shop"));
    holder->SetTag(QStringLiteral("people.csv"));
    holder->SetExtra7(true);
    auto picture = group->Texts()->Add(QStringLiteral("x"));
    picture->SetDataField(QStringLiteral("Name"));
    picture->SetDataMode(2);

    // OK asks; No changes nothing.
    LabelGroupState &s = Open();
    s.ChooseKind(SourceKind::None);
    messages.seam->Answer(MrNo);
    EXPECT_FALSE(s.Press(2));
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].text, GetText(110629));
    EXPECT_EQ(messages.seam->shown[0].style, MbYesNo | MbIconQuestion);
    EXPECT_TRUE(holder->HasRecordset());

    // Apply removes it without asking.
    EXPECT_TRUE(s.Press(1));
    EXPECT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_FALSE(holder->HasRecordset());
    EXPECT_EQ(holder->ConnectionType(), 0);
    EXPECT_EQ(holder->Count(), 0);
    EXPECT_TRUE(holder->File().isEmpty());
    EXPECT_EQ(holder->Server(), QStringLiteral("db.example"));
    EXPECT_EQ(holder->Port(), QStringLiteral("3307"));
    EXPECT_EQ(holder->Database(), QStringLiteral("shop"));
    EXPECT_EQ(holder->Tag(), QVariant(QStringLiteral("people.csv")));
    EXPECT_FALSE(holder->Extra7().isValid());
    EXPECT_FALSE(holder->Extra4().isValid());
    EXPECT_EQ(group->Quantity(), 1); // the copies box was the repetitions
    EXPECT_EQ(picture->DataMode(), 1);
    EXPECT_EQ(picture->DataField(), QStringLiteral("Name"));
}

TEST_F(LabelGroupStateTest, CancelAfterApplyRestoresTheOpeningStateAndPage)
{
    BindPeople();
    group->SetQuantity(3000);
    ASSERT_GE(control->PageCount(), 3);
    control->SetPage(3);
    const auto holder = group->DataHolder();
    const auto boundRecords = holder->Recordset()->RecordCount();
    LabelGroupState &s = Open();
    s.SetName(QStringLiteral("Other"));
    s.SetBackOpaque(true);
    s.ChooseKind(SourceKind::None);
    s.SetCopiesText(QStringLiteral("1"));
    ASSERT_TRUE(s.Press(1));
    EXPECT_EQ(group->Name(), QStringLiteral("Other"));
    EXPECT_EQ(group->Quantity(), 1);
    EXPECT_FALSE(holder->HasRecordset());
    EXPECT_EQ(control->Page(), control->PageCount()); // clamped

    ASSERT_TRUE(s.Press(0));
    EXPECT_FALSE(s.Success());
    EXPECT_EQ(group->Name(), QStringLiteral("Parcels"));
    EXPECT_EQ(group->Quantity(), 3000);
    EXPECT_EQ(group->BackStyle(), 1);
    ASSERT_TRUE(holder->HasRecordset());
    EXPECT_EQ(holder->Recordset()->RecordCount(), boundRecords);
    EXPECT_EQ(holder->ConnectionType(), 6);
    EXPECT_EQ(holder->File(), dir.filePath("people.csv"));
    EXPECT_EQ(control->Page(), 3);
    EXPECT_TRUE(messages.seam->shown.empty());
}

TEST_F(LabelGroupStateTest, CancelRestoresEveryMemberAndReportsRefusalsOnce)
{
    auto first = group->Texts()->Add(QStringLiteral("a"));
    auto second = group->Texts()->Add(QStringLiteral("b"));
    first->SetDataField(QStringLiteral("Name"));
    second->SetDataField(QStringLiteral("Qty"));
    BindPeople();
    group->SetQuantity(3000);
    control->SetPage(2);
    LabelGroupState &s = Open();
    // Something removes an element while the dialog is open: its binding
    // row can no longer be written back.
    group->Texts()->Remove(1);
    s.SetName(QStringLiteral("Renamed"));
    group->SetName(QStringLiteral("Renamed"));
    group->SetQuantity(1);
    messages.seam->Answer(MrOk);
    ASSERT_TRUE(s.Press(0));
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
    // The members after the refused one are restored too.
    EXPECT_EQ(group->Name(), QStringLiteral("Parcels"));
    EXPECT_EQ(group->Quantity(), 3000);
    EXPECT_EQ(control->Page(), 2);
    EXPECT_TRUE(control->ScreenUpdate());
}

TEST_F(LabelGroupStateTest, ATypedPasswordGoesToTheRunsCacheNeverToTheGroup)
{
    const QString secret = QStringLiteral("s3cr3t-Pw!");
    // A table of its own: its memo field comes through empty, which the
    // first load of each table says once.
    QTemporaryDir folder;
    const QString dbf = folder.filePath(QStringLiteral("people.dbf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KV_SOURCE_DIR "/tests/app/datasource/readers/fixtures/people.dbf"), dbf));
    LabelGroupState &s = Open();
    s.ChooseKind(SourceKind::Dbase);
    EXPECT_TRUE(s.View().password);
    s.SetDataFile(dbf);
    s.SetPassword(secret);
    messages.seam->Answer(MrOk);
    ASSERT_TRUE(s.Press(2)) << (messages.seam->shown.empty() ? std::string()
                                                              : messages.seam->shown[0].text.toStdString());
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_TRUE(messages.seam->shown[0].text.contains(QStringLiteral("NOTE"))) << "the empty memo field is named";
    const auto holder = group->DataHolder();
    EXPECT_EQ(holder->ConnectionType(), 9);
    EXPECT_EQ(holder->Count(), 3);
    EXPECT_TRUE(holder->Password().isEmpty());
    EXPECT_EQ(PasswordCache::Instance().Find(LinkPasswordKey(9, {}, {}, {}, {}, dbf)), secret);
    // A reopened group shows an empty box.
    EXPECT_TRUE(Open().Password().isEmpty());
    PasswordCache::Instance().Clear();
}

TEST_F(LabelGroupStateTest, ATextFileDroppedOnTheLabelOpensTheDataTabWithItsFields)
{
    LabelGroupState &s = Open();
    int dataTab = 0;
    auto c = s.DataTabWanted.Connect([&] { ++dataTab; });
    s.ForceDataMode(dir.filePath(QStringLiteral("none.csv")), 6);
    EXPECT_EQ(dataTab, 0); // a missing file does nothing
    s.ForceDataMode(People(), 7);
    EXPECT_EQ(dataTab, 0); // nor does a type without a kind
    s.ForceDataMode(People(), 6);
    EXPECT_EQ(dataTab, 1);
    EXPECT_EQ(s.Kind(), SourceKind::DelimitedText);
    EXPECT_EQ(s.FileShown(), dir.filePath("people.csv"));
    // Two fields, read with the ";" of the file's first line; the header
    // box is off.
    EXPECT_EQ(s.SeparatorIndex(), 1);
    EXPECT_EQ(s.QuantityItems().size(), 3);
    EXPECT_TRUE(s.ApplyEnabled());
}

TEST_F(LabelGroupStateTest, AnXlsxWorkbookListsItsSheetsAndBindsTheChosenOne)
{
    const QString book = QStringLiteral(KV_SOURCE_DIR "/tests/app/datasource/readers/fixtures/people.xlsx");
    LabelGroupState &s = Open();
    s.ForceDataMode(book, 19);
    EXPECT_EQ(s.Kind(), SourceKind::Excel);
    EXPECT_EQ(s.ConnectionTypeShown(), 19);
    ASSERT_EQ(s.Tables(), (QStringList{"Sheet1$", "'Wide cols$'", "SQL..."}));
    EXPECT_EQ(s.TableIndex(), 0);
    EXPECT_FALSE(s.SqlVisible());
    s.SetUseHeader(true);
    s.ChooseTable(0);
    ASSERT_EQ(s.QuantityItems().mid(0, 3), (QStringList{GetText(110896), "Name", "Qty"}));
    s.ChooseQuantity(2);
    ASSERT_TRUE(s.Press(1));
    const auto holder = group->DataHolder();
    EXPECT_EQ(holder->ConnectionType(), 19);
    EXPECT_EQ(holder->Table(), QStringLiteral("Sheet1$"));
    EXPECT_EQ(holder->Count(), 5); // Qty 2 + 3 + 0
    EXPECT_EQ(ListRows(HeldList(holder->Extra4())), (QStringList{"Sheet1$", "'Wide cols$'", "SQL..."}));
    const QStringList fields = ListRows(HeldList(holder->Extra5()));
    EXPECT_TRUE(fields.contains("Qty|true"));
    EXPECT_TRUE(fields.contains("Name|false"));
    EXPECT_FALSE(fields.join(u' ').contains(platform::PrintMarkFieldName()));
    // The sheet is selected again when the dialog reopens.
    EXPECT_EQ(Open().TableIndex(), 0);
    EXPECT_EQ(state->QuantityIndex(), 2);
}

TEST_F(LabelGroupStateTest, ALoadShowsWholeOrOneDecimalPercentagesAndCancelStopsIt)
{
    struct Case {
        int records;
        const char *last;
    };
    for (const Case &c : {Case{9999, "100%"}, Case{10000, "100.0%"}}) {
        // No line break after the last record: the loader counts the lines
        // it announces, an empty last one included.
        QByteArrayList numbers;
        for (int i = 0; i < c.records; ++i)
            numbers << QByteArray::number(i);
        const QByteArray lines = numbers.join('\n');
        LabelGroupState &s = Open();
        ChooseTextFile(s, WriteFile(QStringLiteral("n%1.csv").arg(c.records), lines), 0, false);
        QStringList tips;
        bool loadingSeen = false;
        auto p = s.ProgressChanged.Connect([&](const LoadPercent &percent) {
            tips << percent.toolTip;
            loadingSeen = loadingSeen || s.LoadingData();
        });
        ASSERT_TRUE(s.Press(1));
        EXPECT_TRUE(loadingSeen);
        ASSERT_GE(tips.size(), 3);
        EXPECT_EQ(tips.first(), QStringLiteral("0%"));
        EXPECT_EQ(tips.last(), QString::fromLatin1(c.last));
        EXPECT_EQ(group->DataHolder()->Count(), c.records);
        EXPECT_FALSE(s.LoadingData());
    }

    // Cancel during a load only asks the loader to stop; the binding stays.
    const auto bound = group->DataHolder()->Recordset();
    LabelGroupState &s = Open();
    s.ChooseKind(SourceKind::DelimitedText);
    s.SetDataFile(dir.filePath(QStringLiteral("n10000.csv")));
    s.ChooseSeparator(0);
    bool cancelPressed = false;
    auto p = s.ProgressChanged.Connect([&](const LoadPercent &percent) {
        if (percent.value >= 10 && !cancelPressed) {
            cancelPressed = true;
            EXPECT_FALSE(s.Press(0));
        }
    });
    EXPECT_FALSE(s.Press(1));
    EXPECT_TRUE(cancelPressed);
    // The loader ends a cancelled load as a failure it does not report.
    EXPECT_TRUE(messages.seam->shown.empty());
    EXPECT_EQ(group->DataHolder()->Recordset(), bound);
    EXPECT_TRUE(s.ApplyEnabled());
    EXPECT_FALSE(s.LoadingData());
}

// Until the first record arrives (a workbook is being read, a server has
// not answered yet) there is nothing to count: the bar shows that the load
// goes on, and counts once records come.
TEST_F(LabelGroupStateTest, TheBarShowsTheLoadGoesOnBeforeItsFirstRecord)
{
    LabelGroupState &s = Open();
    s.prepareSource = [](cDataSource &source) {
        const auto reader = QuillmarkTest::UseScriptedReader(source);
        reader->rows = QuillmarkTest::MakeRecordSet({{QStringLiteral("Name")}}, {{QStringLiteral("Anna")},
                                                                                  {QStringLiteral("Bernd")}});
        reader->readDelayMs = 400;
    };
    s.ChooseKind(SourceKind::Dbase);
    s.SetDataFile(WriteFile(QStringLiteral("slow.dbf"), "scripted"));
    std::vector<LoadPercent> shown;
    auto p = s.ProgressChanged.Connect([&](const LoadPercent &percent) { shown.push_back(percent); });
    messages.seam->answers.clear();
    ASSERT_TRUE(s.Press(1));
    EXPECT_EQ(group->DataHolder()->Count(), 2);
    const auto busy = std::find_if(shown.begin(), shown.end(), [](const LoadPercent &p) { return p.busy; });
    const auto counted = std::find_if(shown.begin(), shown.end(), [](const LoadPercent &p) { return p.value > 0; });
    ASSERT_NE(busy, shown.end()) << "the bar stood still while the source was read";
    ASSERT_NE(counted, shown.end());
    EXPECT_LT(busy - shown.begin(), counted - shown.begin());
    EXPECT_EQ(shown.back().value, 100);
    EXPECT_FALSE(shown.back().busy);
}

// A load that fails has ended when its failure is told: the bar and the
// busy state are gone before the loader's message.
TEST_F(LabelGroupStateTest, ALoadThatFailsEndsItsBarBeforeItsMessage)
{
    LabelGroupState &s = Open();
    s.prepareSource = [](cDataSource &source) {
        QuillmarkTest::UseScriptedReader(source)->readFailure = QStringLiteral("The table is broken.");
    };
    s.ChooseKind(SourceKind::Dbase);
    s.SetDataFile(WriteFile(QStringLiteral("broken.dbf"), "scripted"));
    bool loading = false;
    auto watch = s.LoadingChanged.Connect([&](bool on) { loading = on; });
    std::vector<bool> loadingAtMessage;
    messages.seam->onShow = [&](const QString &) { loadingAtMessage.push_back(loading); };
    messages.seam->answers.clear();
    messages.seam->Answer(MrOk);
    EXPECT_FALSE(s.Press(1));
    ASSERT_FALSE(loadingAtMessage.empty());
    EXPECT_FALSE(loadingAtMessage.front()) << "the bar ran on behind the load's failure";
    EXPECT_FALSE(loading);
}

TEST_F(LabelGroupStateTest, ShippedDataFilesAreStoredAgainstTheInstallFolder)
{
    const QString shipped = InstallDataFolder() + QStringLiteral("/examples/addresses.csv");
    LabelGroupState &s = Open();
    s.ChooseKind(SourceKind::DelimitedText);
    s.SetDataFile(shipped);
    EXPECT_EQ(s.FileTag(), QStringLiteral("[INSTALLDIR]/examples/addresses.csv"));
    EXPECT_EQ(s.FileShown(), shipped);
    EXPECT_EQ(s.SettingsOf(SourceKind::DelimitedText).FilePath, s.FileTag());
    s.SetDataFile(dir.filePath(QStringLiteral("own.csv")));
    EXPECT_EQ(s.FileTag(), dir.filePath(QStringLiteral("own.csv")));
}

// A text file is its own table; one kept against the install folder is
// stored without that name (its path as stored names no file), and its
// records load all the same.
TEST_F(LabelGroupStateTest, ATextFileKeptAgainstTheInstallFolderStoresNoTableName)
{
    QTemporaryFile shipped(InstallDataFolder() + QStringLiteral("/XXXXXX.csv"));
    ASSERT_TRUE(shipped.open()) << InstallDataFolder().toStdString();
    shipped.write("Name;City\nAnna;Bern\n");
    shipped.flush();
    const QString own = WriteFile(QStringLiteral("own.csv"), "Name;City\nAnna;Bern\n");
    const struct {
        QString file;
        QString table;
    } cases[] = {{shipped.fileName(), QString()}, {own, QStringLiteral("own.csv")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        LabelGroupState &s = Open();
        ChooseTextFile(s, c.file);
        EXPECT_EQ(s.SettingsOf(SourceKind::DelimitedText).TableOrQuery, c.table);
        ASSERT_TRUE(s.Press(2)) << Shown();
        const auto holder = group->DataHolder();
        EXPECT_EQ(holder->Table(), c.table);
        EXPECT_EQ(holder->Count(), 1);
    }
}

// The copies box takes six digits: a longer number is refused with a
// message and the copies stay as they were.
TEST_F(LabelGroupStateTest, CopiesBeyondSixDigitsAreRefusedAndTheOldCopiesStay)
{
    struct Case {
        const char *typed;
        bool taken;
        int32_t quantity;
    };
    const Case cases[] = {{"999999", true, 999999}, {"1000000", false, 4}, {"0000012", false, 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        LabelGroupState &s = Open();
        s.SetCopiesText(QStringLiteral("4"));
        messages.seam->shown.clear();
        if (!c.taken)
            messages.seam->Answer(MrOk);
        s.SetCopiesText(QString::fromLatin1(c.typed));
        EXPECT_EQ(s.CopiesText(), c.taken ? QString::fromLatin1(c.typed) : QStringLiteral("4"));
        ASSERT_EQ(messages.seam->shown.size(), c.taken ? 0u : 1u);
        if (!c.taken) {
            EXPECT_EQ(messages.seam->shown[0].text, GetText(120911));
            EXPECT_EQ(messages.seam->shown[0].style, MbIconExclamation);
        }
        ASSERT_TRUE(s.Press(2));
        EXPECT_EQ(group->Quantity(), c.quantity);
    }
}

TEST_F(LabelGroupStateTest, TheCloseBoxGivesTheGroupItsPrintFilterBack)
{
    BindPeople();
    const auto rs = group->DataHolder()->Recordset();
    const QVariant printFilter = rs->Filter();
    ASSERT_TRUE(printFilter.isValid());
    ASSERT_EQ(rs->RecordCount(), 3);
    rs->MoveFirst();
    rs->Fields()[platform::PrintMarkFieldName()].SetValue(false);
    rs->Update();
    rs->SetFilter(printFilter);
    ASSERT_EQ(rs->RecordCount(), 2);
    LabelGroupState &s = Open();
    EXPECT_EQ(s.WorkingRecordset(), rs);
    EXPECT_EQ(rs->RecordCount(), 3); // the dialog lists the unticked record too
    s.ClosedByBox();
    EXPECT_EQ(group->DataHolder()->Recordset(), rs);
    EXPECT_EQ(rs->RecordCount(), 2);
}

TEST_F(LabelGroupStateTest, SourcesThisSystemCannotOpenEndInTheLoadersClearTexts)
{
    const QString wk1 = QStringLiteral(KV_SOURCE_DIR "/tests/app/datasource/readers/fixtures/people.wk1");
    struct Case {
        const char *what;
        std::function<void(LabelGroupState &)> choose;
        const char *says;
    };
    const std::vector<Case> cases = {
        {"Oracle without its ODBC driver",
         [](LabelGroupState &s) {
             s.ChooseKind(SourceKind::Oracle);
             s.SetServer(QStringLiteral("orders.example"));
             s.SetUser(QStringLiteral("reader"));
         },
         "No ODBC driver for"},
        {"Lotus without ssconvert",
         [&](LabelGroupState &s) {
             s.ChooseKind(SourceKind::Lotus);
             s.SetDataFile(wk1);
         },
         "ssconvert"},
        {"address book", [](LabelGroupState &s) { s.ChooseKind(SourceKind::AddressBook); }, "cannot be read on this system"},
    };
    const QByteArray path = qgetenv("PATH");
    for (const Case &c : cases) {
        LabelGroupState &s = Open();
        c.choose(s);
        messages.seam->shown.clear();
        messages.seam->Answer(MrOk);
        qputenv("PATH", dir.path().toLocal8Bit()); // no ssconvert to be found
        EXPECT_FALSE(s.Press(1)) << c.what;
        qputenv("PATH", path);
        ASSERT_EQ(messages.seam->shown.size(), 1u) << c.what;
        EXPECT_TRUE(messages.seam->shown[0].text.contains(QString::fromLatin1(c.says))) << Shown();
        EXPECT_EQ(messages.seam->shown[0].style, MbIconStop) << c.what;
        EXPECT_FALSE(group->DataHolder()->HasRecordset()) << c.what;
    }
}

TEST(LabelGroupSources, PercentagesOfALoad)
{
    struct Case {
        int32_t rec, total;
        bool busy;
        int32_t value;
        const char *tip;
    };
    const Case cases[] = {
        {1, 9999, false, 0, "0%"},         {5000, 9999, false, 50, "50%"},  {9999, 9999, false, 100, "100%"},
        {1, 10000, false, 0, "0.0%"},      {5005, 10000, false, 50, "50.1%"}, {10000, 10000, false, 100, "100.0%"},
        {3, 0, true, 0, ""},               {3, -5, true, 0, ""},
    };
    for (const Case &c : cases) {
        const LoadPercent p = LoadPercentOf(c.rec, c.total);
        EXPECT_EQ(p.busy, c.busy) << c.rec << "/" << c.total;
        EXPECT_EQ(p.value, c.value) << c.rec << "/" << c.total;
        EXPECT_EQ(p.toolTip, QString::fromLatin1(c.tip)) << c.rec << "/" << c.total;
    }
}

// Which controls of the data tab each kind shows: one row per kind, so a
// setting given to the wrong kind (or taken from the right one) shows here.
TEST_F(LabelGroupStateTest, EveryKindShowsTheControlsOfItsOwnSettings)
{
    // f file, v version, h header, s separator, p password, u user and
    // server, o port, d database, t trusted, b table, q quantity, n fields
    // button, x no settings, a auto-update.
    struct Row {
        SourceKind kind;
        const char *shown;
        int32_t tableButton, tableLabel;
    };
    const Row rows[] = {
        {SourceKind::None, "", 110652, 110616},
        {SourceKind::Excel, "fvhbqa", 110647, 110648},
        {SourceKind::Access, "fvpbqa", 110649, 110616},
        {SourceKind::DelimitedText, "fhsqna", 110652, 110616},
        {SourceKind::Dbase, "fvpqna", 110652, 110616},
        {SourceKind::Lotus, "fvpbqa", 110647, 110648},
        {SourceKind::MySql, "vpuodbqa", 110652, 110616},
        {SourceKind::Oracle, "pubqa", 110652, 110616},
        {SourceKind::SqlServer, "pudtbqa", 110652, 110616},
        {SourceKind::AddressBook, "xa", 110652, 110616},
        {SourceKind::Outlook, "xa", 110652, 110616},
        {SourceKind::Mailvane, "pqa", 110652, 110616},
        {SourceKind::Clipboard, "hsqn", 110652, 110616},
    };
    LabelGroupState &s = Open();
    for (const Row &row : rows) {
        s.ChooseKind(row.kind);
        ASSERT_EQ(s.Kind(), row.kind);
        const LabelGroupState::SourceView v = s.View();
        const QString shown = QString::fromLatin1(row.shown);
        SCOPED_TRACE(row.shown);
        EXPECT_EQ(v.file, shown.contains('f'));
        EXPECT_EQ(v.version, shown.contains('v'));
        EXPECT_EQ(v.header, shown.contains('h'));
        EXPECT_EQ(v.separator, shown.contains('s'));
        EXPECT_EQ(v.passwordLabel, shown.contains('s') ? 110650 : 110491);
        EXPECT_EQ(v.password, shown.contains('p'));
        EXPECT_EQ(v.user, shown.contains('u'));
        EXPECT_EQ(v.server, shown.contains('u'));
        EXPECT_EQ(v.port, shown.contains('o'));
        EXPECT_EQ(v.database, shown.contains('d'));
        EXPECT_EQ(v.trusted, shown.contains('t'));
        EXPECT_EQ(v.table, shown.contains('b'));
        EXPECT_EQ(v.quantity, shown.contains('q'));
        EXPECT_EQ(v.fields, shown.contains('n'));
        EXPECT_EQ(v.noSettings, shown.contains('x'));
        EXPECT_EQ(v.autoUpdate, shown.contains('a'));
        EXPECT_EQ(v.noData, row.kind == SourceKind::None);
        EXPECT_EQ(v.collate, row.kind != SourceKind::None);
        EXPECT_EQ(v.tableButton, row.tableButton);
        EXPECT_EQ(v.tableLabel, row.tableLabel);
    }
}

// Each kind keeps what was typed for it while the dialog is open, and a
// kind without a setting never takes another kind's.
TEST_F(LabelGroupStateTest, ServerSettingsStayWithTheirKind)
{
    LabelGroupState &s = Open();
    s.ChooseKind(SourceKind::MySql);
    EXPECT_EQ(s.Port(), QStringLiteral("3306"));
    s.SetServer(QStringLiteral("mysql.example"));
    s.SetPort(QStringLiteral("3307"));
    s.SetDatabase(QStringLiteral("stock"));
    s.ChooseKind(SourceKind::Oracle);
    s.SetServer(QStringLiteral("oracle.example"));
    s.ChooseKind(SourceKind::MySql);
    EXPECT_EQ(s.Server(), QStringLiteral("mysql.example"));
    EXPECT_EQ(s.Port(), QStringLiteral("3307"));
    EXPECT_EQ(s.Database(), QStringLiteral("stock"));
    EXPECT_EQ(s.ConnectionTypeShown(), 13);
    EXPECT_EQ(s.SettingsOf(SourceKind::Oracle).Server, QStringLiteral("oracle.example"));
    EXPECT_TRUE(s.SettingsOf(SourceKind::Oracle).Port.isEmpty()) << "Oracle has no port";
    EXPECT_TRUE(s.SettingsOf(SourceKind::Oracle).Database.isEmpty()) << "nor a database";
    s.ChooseKind(SourceKind::Oracle);
    EXPECT_EQ(s.ConnectionTypeShown(), 15);
}

TEST(LabelGroupSources, StoredConnectionTypesChooseTheirListItemAndVersion)
{
    struct Case {
        int32_t type;
        SourceKind kind;
        int32_t version;
    };
    const Case cases[] = {{19, SourceKind::Excel, 0},   {4, SourceKind::Excel, 4},   {20, SourceKind::Access, 0},
                          {5, SourceKind::Access, 1},   {23, SourceKind::Dbase, 3},  {7, SourceKind::Dbase, 2},
                          {10, SourceKind::Lotus, 0},   {12, SourceKind::Lotus, 2},  {14, SourceKind::MySql, 1},
                          {6, SourceKind::DelimitedText, -1}, {22, SourceKind::Clipboard, -1}};
    for (const Case &c : cases) {
        EXPECT_EQ(KindOfConnectionType(c.type), c.kind) << c.type;
        EXPECT_EQ(InfoOf(c.kind).Uses(kFieldVersion), c.version >= 0) << c.type;
        if (c.version >= 0) {
            EXPECT_EQ(SourceVersionIndex(c.kind, c.type), c.version) << c.type;
        }
    }
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(SeparatorIndexOfDelimiter(SeparatorOfIndex(i, QStringLiteral("|"))), i);
    EXPECT_EQ(SeparatorIndexOfDelimiter(QString()), 4);
}

} // namespace KV_UNITY_ID
