// The provider side of the data-source class: the copy into a data-source
// record set (quantities, field definitions, bounds), RsFile's outcomes and
// GetSchema, with readers the tests script.
#include "DataSourceTestSupport.h"

#include "app/datasource/ConnectionTypes.h"
#include "app/datasource/DataSourcePaths.h"
#include "app/datasource/PasswordCache.h"
#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"

#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

class ProviderLoadTest : public ::testing::Test {
protected:
    void SetUp() override { UseEnglishTexts(); }

    std::shared_ptr<platform::RecordSet> LoadFile(int32_t type, bool isQuery = false,
                                                  const QString &quantityField = QString(), bool silent = false,
                                                  bool fieldsOnly = false, const QString &file = QString(),
                                                  const QString &table = QStringLiteral("Sheet1$"))
    {
        return source.RsFile(file, table, isQuery, type, true, QStringLiteral("pw"), success, QStringLiteral("srv"),
                             QStringLiteral("db"), QStringLiteral("user"), QStringLiteral("3306"), false, silent,
                             quantityField, fieldsOnly, errMsg);
    }

    cDataSource source;
    std::shared_ptr<ScriptedReaderState> reader = UseScriptedReader(source);
    bool success = false;
    QString errMsg = QStringLiteral("untouched");
};

// Quantities: each case is one source record; the copies counted by name.
TEST_F(ProviderLoadTest, QuantityCopiesRoundHalfToEvenAndSkipNothingNegativeOrEmpty)
{
    struct Case {
        QVariant quantity;
        int copies;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("2.5"), 2}, {QStringLiteral("3.5"), 4},     {QStringLiteral("0"), 0},
        {QStringLiteral("-2"), 0},  {QStringLiteral(""), 0},        {QVariant(), 0},
        {QStringLiteral("3 boxes"), 3}, {QStringLiteral(" 1 2 "), 12}, {QStringLiteral("&H3"), 3},
        {QStringLiteral("abc"), 0},
    };
    std::vector<QVariantList> rows;
    for (size_t i = 0; i < cases.size(); ++i)
        rows.push_back({QStringLiteral("r%1").arg(i), cases[i].quantity});
    auto src = MakeRecordSet({{QStringLiteral("Name")}, {QStringLiteral("Qty")}}, rows);

    AddRecordLog log(source);
    auto rs = source.CopyToSelectableRecordset(*src, QStringLiteral("QTY"), false);
    ASSERT_TRUE(rs);
    const QStringList names = ColumnTexts(*rs, QStringLiteral("Name"));
    int expectedTotal = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(names.count(QStringLiteral("r%1").arg(i)), cases[i].copies)
            << "quantity " << cases[i].quantity.toString().toStdString();
        expectedTotal += cases[i].copies;
    }
    ASSERT_EQ(int(log.recNums.size()), expectedTotal);
    for (size_t i = 0; i < log.recNums.size(); ++i)
        EXPECT_EQ(log.recNums[i], int32_t(i + 1));
    // The announced total is the rounded running sum: 2 + 4 + 0 - 2 + 0 + 0 + 3 + 12 + 3 + 0.
    EXPECT_EQ(log.totals.front(), 22);
}

TEST_F(ProviderLoadTest, NegativeQuantitiesLowerTheAnnouncedTotalBelowTheRecordsAdded)
{
    auto src = MakeRecordSet({{QStringLiteral("Qty")}},
                             {{QStringLiteral("3")}, {QStringLiteral("-5")}, {QStringLiteral("1")}});
    AddRecordLog log(source);
    auto rs = source.CopyToSelectableRecordset(*src, QStringLiteral("Qty"), false);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 4);
    EXPECT_EQ(log.totals.front(), -1);
}

TEST_F(ProviderLoadTest, AMissingQuantityFieldGivesOneCopyEachAndTheRecordCount)
{
    auto src = MakeRecordSet({{QStringLiteral("Name")}, {QStringLiteral("Qty")}},
                             {{QStringLiteral("a"), QStringLiteral("5")}, {QStringLiteral("b"), QStringLiteral("0")}});
    AddRecordLog log(source);
    auto rs = source.CopyToSelectableRecordset(*src, QStringLiteral("Count"), false);
    ASSERT_TRUE(rs);
    EXPECT_EQ(ColumnTexts(*rs, QStringLiteral("Name")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(log.totals, (std::vector<int32_t>{2, 2}));
}

TEST_F(ProviderLoadTest, TheCopyKeepsFieldDefinitionsAndEndsWithThePrintMark)
{
    auto src = platform::RecordSet::Create();
    src->Fields().Append(QStringLiteral("Id"), platform::adInteger, 4, platform::adFldFixed);
    src->Fields().Append(QStringLiteral("Price"), platform::adNumeric, 19, platform::adFldIsNullable);
    src->Fields().Item(1).SetPrecision(12);
    src->Fields().Item(1).SetNumericScale(3);
    src->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 5, platform::adFldIsNullable);
    src->Open();
    src->AddNew({1, 2.5, QStringLiteral("short")});
    src->AddNew({2, QVariant(), QStringLiteral("longer than five")});
    src->MoveFirst();

    auto rs = source.CopyToSelectableRecordset(*src, QString(), false);
    ASSERT_TRUE(rs);
    const auto &f = rs->Fields();
    ASSERT_EQ(f.Count(), 4);
    EXPECT_EQ(f.Item(0).Type(), platform::adInteger);
    EXPECT_EQ(f.Item(0).Attributes(), platform::adFldFixed);
    EXPECT_EQ(f.Item(1).Type(), platform::adNumeric);
    EXPECT_EQ(f.Item(1).Precision(), 12);
    EXPECT_EQ(f.Item(1).NumericScale(), 3);
    // A value longer than the reported size makes the field long text, whole.
    EXPECT_EQ(f.Item(2).Type(), platform::adLongVarWChar);
    EXPECT_EQ(f.Item(2).DefinedSize(), 536870910);
    EXPECT_EQ(f.Item(2).Attributes(), 234);
    EXPECT_EQ(f.Item(3).Name(), platform::PrintMarkFieldName());
    EXPECT_EQ(f.Item(3).Type(), platform::adBoolean);
    EXPECT_EQ(f.Item(3).DefinedSize(), 1);
    // On the last record added; Null stays Null; the mark is True everywhere.
    EXPECT_EQ(rs->AbsolutePosition(), 2);
    EXPECT_EQ(f.Item(2).Value().toString(), QStringLiteral("longer than five"));
    EXPECT_FALSE(f.Item(1).Value().isValid());
    EXPECT_EQ(ColumnTexts(*rs, platform::PrintMarkFieldName()), (QStringList{"true", "true"}));
}

TEST_F(ProviderLoadTest, FieldsOnlyGivesTheFieldsAndNoRecordsNorEvents)
{
    auto src = MakeRecordSet({{QStringLiteral("A")}}, {{QStringLiteral("x")}});
    AddRecordLog log(source);
    auto rs = source.CopyToSelectableRecordset(*src, QString(), true);
    ASSERT_TRUE(rs);
    EXPECT_EQ(FieldNames(*rs), (QStringList{QStringLiteral("A"), platform::PrintMarkFieldName()}));
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_TRUE(log.recNums.empty());
}

// Hostile quantities fail before any record is added: beyond the records a
// record set can count, or beyond what the memory budget holds.
TEST_F(ProviderLoadTest, QuantitiesBeyondTheBoundsFailBeforeAnyRecord)
{
    struct Case {
        const char *why;
        QStringList quantities;
    };
    const QStringList hidden = {QStringLiteral("2000000000"), QStringLiteral("-2000000000"),
                                QStringLiteral("2000000000"), QStringLiteral("-2000000000")};
    const std::vector<Case> cases = {
        {"one record asks for 1e9, more than the memory holds", {QStringLiteral("1e9")}},
        {"hex quantity", {QStringLiteral("&HFFFFFFF")}},
        {"one record above 2^31 - 1", {QStringLiteral("2147483648")}},
        {"overflowing number", {QStringLiteral("1e999")}},
        {"copies above 2^31 - 1 hidden by negatives", hidden},
    };
    // A machine whose budget is 64 MiB.
    struct BudgetGuard {
        BudgetGuard() { Quillmark5::SetLoadMemoryBudget(int64_t(64) << 20); }
        ~BudgetGuard() { Quillmark5::SetLoadMemoryBudget(0); }
    } budget;
    for (const Case &c : cases) {
        std::vector<QVariantList> rows;
        for (const QString &q : c.quantities)
            rows.push_back({q});
        reader->rows = MakeRecordSet({{QStringLiteral("Qty")}}, rows);
        cDataSource fresh;
        auto state = UseScriptedReader(fresh);
        state->rows = reader->rows;
        AddRecordLog log(fresh);
        bool ok = false;
        QString msg;
        auto rs = fresh.RsFile(QString(), QStringLiteral("T"), false, 5, true, QString(), ok, QString(), QString(),
                               QString(), QString(), false, false, QStringLiteral("Qty"), false, msg);
        EXPECT_FALSE(rs) << c.why;
        EXPECT_FALSE(ok) << c.why;
        EXPECT_TRUE(log.recNums.empty()) << c.why;
        EXPECT_EQ(msg, GetText(110209)) << c.why;
        ASSERT_EQ(log.errors.size(), 1) << c.why;
        EXPECT_TRUE(log.errors[0].contains(QStringLiteral("at most"))) << log.errors[0].toStdString();
    }
}

// A file kind whose file is not chosen yet says so, through every reader
// of files; it said "The file  cannot be opened." with no name.
TEST(ProviderFileKinds, ALinkWithoutAFileSaysNoFileIsChosen)
{
    int kinds = 0;
    for (int32_t code = 0; code < 64; ++code) {
        const ProviderFamily family = ReaderOfConnectionType(code);
        if (family != ProviderFamily::Spreadsheet && family != ProviderFamily::Access &&
            family != ProviderFamily::Lotus)
            continue;
        ++kinds;
        cDataSource source;
        AddRecordLog log(source);
        bool ok = false;
        QString msg;
        EXPECT_FALSE(source.RsFile(QString(), QStringLiteral("T"), false, code, true, QString(), ok, QString(),
                                   QString(), QString(), QString(), false, false, QString(), false, msg))
            << code;
        ASSERT_EQ(log.errors.size(), 1) << code;
        EXPECT_TRUE(log.errors[0].contains(QStringLiteral("No file is chosen."))) << code << ": "
                                                                                 << log.errors[0].toStdString();
    }
    EXPECT_GE(kinds, 3);
}

TEST_F(ProviderLoadTest, TheLargestAllowedQuantityLoads)
{
    reader->rows = MakeRecordSet({{QStringLiteral("Qty")}}, {{QStringLiteral("100000")}});
    auto rs = LoadFile(5, false, QStringLiteral("Qty"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 100000);
}

// The outcome table of RsFile.
TEST_F(ProviderLoadTest, RsFileOutcomes)
{
    struct Case {
        const char *why;
        int32_t type;
        bool openOk;
        QString readFailure;
        bool isQuery;
        int32_t textId; // 0: success
        QString description;
    };
    const std::vector<Case> cases = {
        {"success", 1, true, QString(), false, 0, QString()},
        {"no reader for the code", 6, true, QString(), false, 110210, QString()},
        {"address book code", 17, true, QString(), false, 110210, QString()},
        {"contacts folder code", 18, true, QString(), false, 110210, QString()},
        {"bulk-mail list code", 21, true, QString(), false, 110210, QString()},
        {"clipboard code", 22, true, QString(), false, 110210, QString()},
        {"cannot open", 5, false, QString(), false, 110210, QStringLiteral("denied")},
        {"query fails", 13, true, QStringLiteral("syntax"), true, 110208, QStringLiteral("syntax")},
        {"table fails", 13, true, QStringLiteral("no table"), false, 110209, QStringLiteral("no table")},
    };
    for (const Case &c : cases) {
        cDataSource fresh;
        auto state = UseScriptedReader(fresh);
        // The kinds that have no provider get the real readers: none.
        if (c.type == 6 || c.type == 17 || c.type == 18 || c.type == 21 || c.type == 22)
            fresh.SetReaderFactory([](int32_t code) { return MakeProviderReader(code); });
        state->openOk = c.openOk;
        state->openDescription = c.openOk ? QString() : c.description;
        state->readFailure = c.readFailure;
        state->rows = MakeRecordSet({{QStringLiteral("A")}}, {{QStringLiteral("x")}});
        for (bool silent : {false, true}) {
            AddRecordLog log(fresh);
            bool ok = false;
            QString msg = QStringLiteral("untouched");
            auto rs = fresh.RsFile(QString(), QStringLiteral("T"), c.isQuery, c.type, true, QString(), ok, QString(),
                                   QString(), QString(), QString(), false, silent, QString(), false, msg);
            if (c.textId == 0) {
                EXPECT_TRUE(rs) << c.why;
                EXPECT_TRUE(ok) << c.why;
                EXPECT_EQ(msg, QStringLiteral("untouched")) << c.why;
                EXPECT_TRUE(log.errors.isEmpty()) << c.why;
                continue;
            }
            EXPECT_FALSE(rs) << c.why;
            EXPECT_FALSE(ok) << c.why;
            EXPECT_EQ(msg, GetText(c.textId)) << c.why;
            if (silent) {
                EXPECT_TRUE(log.errors.isEmpty()) << c.why;
            } else {
                ASSERT_EQ(log.errors.size(), 1) << c.why;
                EXPECT_EQ(log.errors[0], GetText(c.textId) + QStringLiteral("\r\n") + c.description) << c.why;
            }
        }
    }
}

// What a reader could not deliver is told once a session for each table,
// when the records load (not for the field list, not when silent).
TEST_F(ProviderLoadTest, TheReadersNoticeIsToldOnceWhenTheRecordsLoad)
{
    MessageSeamScope messages;
    reader->rows = MakeRecordSet({{QStringLiteral("A")}}, {{QStringLiteral("x")}});
    reader->notice = QStringLiteral("The memo and binary fields PHOTO cannot be read on this system.");
    const QString file = QStringLiteral("/data/notice-%1.dbf").arg(QCoreApplication::applicationPid());
    struct Step {
        const char *what;
        bool silent;
        bool fieldsOnly;
        QString table;
        bool told;
    };
    const Step steps[] = {
        {"the field list", false, true, QStringLiteral("T"), false},
        {"a silent load", true, false, QStringLiteral("T"), false},
        {"the first load", false, false, QStringLiteral("T"), true},
        {"the same table again", false, false, QStringLiteral("T"), false},
        {"another table", false, false, QStringLiteral("U"), true},
    };
    for (const Step &step : steps) {
        const size_t before = messages.seam->shown.size();
        if (step.told)
            messages.seam->Answer(MrOk);
        EXPECT_TRUE(LoadFile(1, false, QString(), step.silent, step.fieldsOnly, file, step.table)) << step.what;
        ASSERT_EQ(messages.seam->shown.size(), before + (step.told ? 1 : 0)) << step.what;
        if (step.told) {
            EXPECT_EQ(messages.seam->shown.back().text, reader->notice) << step.what;
            EXPECT_EQ(messages.seam->shown.back().style & MbIconInformation, MbIconInformation) << step.what;
        }
    }
}

TEST_F(ProviderLoadTest, CancellingAtTheFirstRecordReturnsNothingWithSuccessSet)
{
    reader->rows = MakeRecordSet({{QStringLiteral("A")}}, {{QStringLiteral("x")}, {QStringLiteral("y")}});
    AddRecordLog log(source, 1);
    auto rs = LoadFile(1);
    EXPECT_FALSE(rs);
    EXPECT_TRUE(success);
    EXPECT_EQ(errMsg, QStringLiteral("untouched"));
    EXPECT_TRUE(log.errors.isEmpty());
    EXPECT_EQ(log.recNums, (std::vector<int32_t>{1}));
}

TEST_F(ProviderLoadTest, AHandlerThatThrowsEndsTheLoadAsAFailure)
{
    std::vector<QVariantList> rows(1000, QVariantList{QStringLiteral("x")});
    reader->rows = MakeRecordSet({{QStringLiteral("A")}}, rows);
    auto throwing = source.AddRecord.Connect([](int32_t recNum, int32_t, bool &) {
        if (recNum == 2)
            throw std::runtime_error("handler failed");
    });
    AddRecordLog log(source);
    EXPECT_FALSE(LoadFile(1));
    EXPECT_FALSE(success);
    EXPECT_EQ(errMsg, GetText(110209));
    ASSERT_EQ(log.errors.size(), 1);
    EXPECT_TRUE(log.errors[0].endsWith(QStringLiteral("handler failed")));
}

TEST_F(ProviderLoadTest, AddRecordIsRaisedOnTheCallingThreadInOrder)
{
    std::vector<QVariantList> rows;
    for (int i = 0; i < 5000; ++i)
        rows.push_back({QString::number(i)});
    reader->rows = MakeRecordSet({{QStringLiteral("A")}}, rows);
    QThread *seen = nullptr;
    bool otherThread = false;
    int32_t expected = 1;
    bool inOrder = true;
    auto c = source.AddRecord.Connect([&](int32_t recNum, int32_t total, bool &) {
        if (seen == nullptr)
            seen = QThread::currentThread();
        otherThread |= QThread::currentThread() != QThread::currentThread() || seen != QThread::currentThread();
        inOrder &= recNum == expected++ && total == 5000;
    });
    auto rs = LoadFile(1);
    ASSERT_TRUE(rs);
    EXPECT_EQ(seen, QThread::currentThread());
    EXPECT_FALSE(otherThread);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(expected, 5001);
    EXPECT_EQ(rs->AbsolutePosition(), 5000);
}

// While a load waits for its worker, the modal progress window's Cancel
// works and no other window takes input.
TEST_F(ProviderLoadTest, WhileALoadWaitsOnlyTheModalWindowTakesInput)
{
    reader->rows = MakeRecordSet({{QStringLiteral("A")}}, {{QStringLiteral("x")}, {QStringLiteral("y")}});
    reader->readDelayMs = 300;
    QWidget mainWindow;
    QPushButton other(QStringLiteral("Other"), &mainWindow);
    mainWindow.show();
    int otherClicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&] { ++otherClicks; });

    // Without a modal window nothing takes input; the load runs to its end.
    QTimer::singleShot(50, [&] { QTest::mouseClick(&other, Qt::LeftButton); });
    ASSERT_TRUE(LoadFile(1));
    EXPECT_EQ(otherClicks, 0);

    QDialog progress;
    QPushButton cancelButton(QStringLiteral("Cancel"), &progress);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.show();
    bool cancelPressed = false;
    QObject::connect(&cancelButton, &QPushButton::clicked, [&] { cancelPressed = true; });
    bool timerRan = false;
    QTimer::singleShot(50, [&] {
        timerRan = true;
        QTest::mouseClick(&other, Qt::LeftButton);
        QTest::mouseClick(&cancelButton, Qt::LeftButton);
    });
    AddRecordLog log(source);
    auto cancelOnPress = source.AddRecord.Connect([&](int32_t, int32_t, bool &cancel) { cancel = cancelPressed; });

    auto rs = LoadFile(1);
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(cancelPressed);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_FALSE(rs);
    EXPECT_TRUE(success);
    EXPECT_EQ(log.recNums, (std::vector<int32_t>{1}));

    progress.hide();
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(ProviderLoadTest, TheLinkReachesTheReaderWithTheDataFolderInPlace)
{
    reader->rows = MakeRecordSet({{QStringLiteral("A")}}, {});
    LoadFile(19, true, QString(), true, true, QStringLiteral("[INSTALLDIR]\\samples\\[INSTALLDIR]x.xlsx"),
             QStringLiteral("SELECT 1"));
    ASSERT_EQ(reader->links.size(), 1u);
    const ProviderLink &link = reader->links[0];
    EXPECT_EQ(link.file, InstallDataFolder() + QStringLiteral("/samples/[INSTALLDIR]x.xlsx"));
    EXPECT_EQ(link.table, QStringLiteral("SELECT 1"));
    EXPECT_TRUE(link.isQuery);
    EXPECT_TRUE(link.fieldsOnly);
    EXPECT_EQ(link.type, 19);
    EXPECT_EQ(link.password, QStringLiteral("pw"));
    EXPECT_EQ(link.port, QStringLiteral("3306"));
}

TEST_F(ProviderLoadTest, WithoutAPasswordTheRunsKeptOneIsUsed)
{
    reader->rows = MakeRecordSet({{QStringLiteral("A")}}, {});
    PasswordKey server{14, QStringLiteral("db.local"), QStringLiteral("3306"), QStringLiteral("shop"),
                       QStringLiteral("ann"), QString()};
    PasswordKey file{5, QString(), QString(), QString(), QString(), QStringLiteral("/data/a.mdb")};
    PasswordCache::Instance().Store(server, QStringLiteral("s3cret"));
    PasswordCache::Instance().Store(file, QStringLiteral("mdbpass"));
    const auto load = [&](int32_t type, const QString &path, const QString &password) {
        source.RsFile(path, QStringLiteral("T"), false, type, true, password, success, QStringLiteral("db.local"),
                      QStringLiteral("shop"), QStringLiteral("ann"), QStringLiteral("3306"), false, true, QString(),
                      true, errMsg);
        return reader->links.back().password;
    };
    EXPECT_EQ(load(14, QString(), QString()), QStringLiteral("s3cret"));
    EXPECT_EQ(load(14, QString(), QStringLiteral("given")), QStringLiteral("given"));
    EXPECT_EQ(load(13, QString(), QString()), QString());
    EXPECT_EQ(load(5, QStringLiteral("/data/a.mdb"), QString()), QStringLiteral("mdbpass"));
    EXPECT_EQ(load(5, QStringLiteral("/data/b.mdb"), QString()), QString());
    PasswordCache::Instance().Forget(server);
    PasswordCache::Instance().Forget(file);
}

TEST_F(ProviderLoadTest, DbaseTablesAreTheFileItselfOrNothingWhenMissing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Customers.DBF"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    reader->rows = MakeRecordSet({{QStringLiteral("A")}}, {});
    LoadFile(7, false, QString(), true, false, path, QStringLiteral("ignored"));
    LoadFile(23, false, QString(), true, false, dir.filePath(QStringLiteral("gone.dbf")), QStringLiteral("ignored"));
    LoadFile(8, true, QString(), true, false, path, QStringLiteral("SELECT * FROM x"));
    ASSERT_EQ(reader->links.size(), 3u);
    EXPECT_EQ(reader->links[0].table, QStringLiteral("Customers.DBF"));
    EXPECT_EQ(reader->links[1].table, QString());
    EXPECT_EQ(reader->links[2].table, QStringLiteral("SELECT * FROM x"));
}

TEST(InstallDirPaths, OnlyTheFirstPlaceholderIsReplacedAndCollapsedBack)
{
    const QString folder = InstallDataFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(ExpandInstallDir(QStringLiteral("[INSTALLDIR]a\\b.csv")), folder + QStringLiteral("/a/b.csv"));
    EXPECT_EQ(ExpandInstallDir(QStringLiteral("[installdir]\\a.csv")), QStringLiteral("[installdir]\\a.csv"));
    EXPECT_EQ(ExpandInstallDir(QStringLiteral("/tmp/a.csv")), QStringLiteral("/tmp/a.csv"));
    EXPECT_EQ(CollapseInstallDir(folder + QStringLiteral("/a/b.csv")), QStringLiteral("[INSTALLDIR]/a/b.csv"));
    EXPECT_EQ(CollapseInstallDir(folder + QStringLiteral("x/b.csv")), folder + QStringLiteral("x/b.csv"));
}

class SchemaTest : public ProviderLoadTest {
protected:
    std::shared_ptr<platform::RecordSet> Schema(int32_t type, bool silent)
    {
        return source.GetSchema(QStringLiteral("/data/book.xlsx"), type, QString(), success, QString(), QString(),
                                QString(), QString(), false, silent, nullptr, errMsg);
    }
    MessageSeamScope messages;
};

TEST_F(SchemaTest, TheTableListComesFromTheReaderOpenedWithoutHeader)
{
    reader->tables = MakeRecordSet({{QStringLiteral("TABLE_NAME")}, {QStringLiteral("TABLE_TYPE")}},
                                   {{QStringLiteral("Sheet1$"), QStringLiteral("TABLE")}});
    auto tables = Schema(1, false);
    ASSERT_TRUE(tables);
    EXPECT_TRUE(success);
    EXPECT_EQ(ColumnTexts(*tables, QStringLiteral("TABLE_NAME")), QStringList{QStringLiteral("Sheet1$")});
    ASSERT_EQ(reader->links.size(), 1u);
    EXPECT_FALSE(reader->links[0].useHeader);
    EXPECT_TRUE(messages.seam->shown.empty());
}

TEST_F(SchemaTest, FailuresShowTheComposedMessageUnlessSilent)
{
    reader->openOk = false;
    reader->openDescription = QStringLiteral("no such file");
    EXPECT_FALSE(Schema(1, true));
    EXPECT_EQ(errMsg, QStringLiteral("no such file"));
    EXPECT_TRUE(messages.seam->shown.empty());

    messages.seam->Answer(MrOk);
    EXPECT_FALSE(Schema(1, false));
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].style, MbIconExclamation);
    EXPECT_EQ(errMsg, GetText(110205) + QStringLiteral("\r\n\r\n") + GetText(110211) + QStringLiteral("\r\n") +
                          QStringLiteral("no such file"));

    reader->openDescription.clear();
    messages.seam->Answer(MrOk);
    EXPECT_FALSE(Schema(1, false));
    EXPECT_TRUE(errMsg.endsWith(QStringLiteral("\r\n") + GetText(110368)));

    source.SetReaderFactory([](int32_t code) { return MakeProviderReader(code); });
    EXPECT_FALSE(Schema(22, true));
    EXPECT_EQ(errMsg, GetText(110210));

    UseScriptedReader(source)->tablesFailure = QStringLiteral("broken catalogue");
    messages.seam->Answer(MrOk);
    EXPECT_FALSE(Schema(1, false));
    EXPECT_EQ(errMsg, QStringLiteral("broken catalogue"));
    EXPECT_EQ(messages.seam->shown.back().style, MbIconStop);
    EXPECT_FALSE(success);
}

TEST(ConnectionTypes, EveryCodeHasItsLoaderAndVersionName)
{
    for (int32_t code = 0; code <= 24; ++code) {
        SourceLoader expected = SourceLoader::File;
        if (code == 6)
            expected = SourceLoader::Text;
        else if (code == 17)
            expected = SourceLoader::Express;
        else if (code == 18)
            expected = SourceLoader::Outlook;
        else if (code == 21)
            expected = SourceLoader::Mailvane;
        else if (code == 22)
            expected = SourceLoader::Clipboard;
        EXPECT_EQ(LoaderOfConnectionType(code), expected) << code;
    }
    EXPECT_EQ(ConnectionTypeVersionName(1), QStringLiteral("Excel 97 ~ 2003"));
    EXPECT_EQ(ConnectionTypeVersionName(19), QStringLiteral("Excel 2007 - 2013"));
    EXPECT_EQ(ConnectionTypeVersionName(23), QStringLiteral("Fox Pro"));
    EXPECT_EQ(ConnectionTypeVersionName(6), QString());
    EXPECT_EQ(ConnectionTypeVersionName(24), QString());
    EXPECT_EQ(KindOfConnectionType(20), SourceKind::Access);
    EXPECT_EQ(KindOfConnectionType(0), SourceKind::None);
}

} // namespace

} // namespace KV_UNITY_ID
