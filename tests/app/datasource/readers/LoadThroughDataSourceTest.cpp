// The file readers end to end: cDataSource::RsFile and GetSchema choose
// them by the connection-type code and copy their rows into data-source
// record sets with the print mark; a label file linked to a sheet reloads.
#include "ReaderTestSupport.h"

#include "app/datasource/DataSource.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "app/support/ScriptedMessageSeam.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/LazyLibrary.h"
#include "platform/RecordFilter.h"

namespace KV_UNITY_ID {

using namespace readertest;
using Quillmark5::cDataSource;

namespace {

struct FileLoad {
    std::shared_ptr<platform::RecordSet> rs;
    bool success = false;
    QString errMsg;
    QStringList errors;
};

FileLoad LoadFile(const QString &file, const QString &table, int32_t code, bool useHeader = true)
{
    cDataSource source;
    FileLoad out;
    auto connection = source.Error.Connect([&out](const QString &text) { out.errors.append(text); });
    out.rs = source.RsFile(file, table, false, code, useHeader, QString(), out.success, QString(), QString(), QString(),
                           QString(), false, false, QString(), false, out.errMsg);
    return out;
}

// Every record's print mark is True and the mark is the last field.
void ExpectAllMarked(platform::RecordSet &rs)
{
    const int32_t last = rs.Fields().Count() - 1;
    ASSERT_EQ(rs.Fields().Item(last).Name(), platform::PrintMarkFieldName());
    for (const auto &row : AllRows(rs))
        EXPECT_EQ(row[last].toBool(), true);
}

} // namespace

TEST(LoadThroughDataSource, EachFileKindLoadsItsFixtureWithPrintMarks)
{
    struct Case {
        const char *file;
        const char *table;
        int32_t code;
        int records;
        const char *firstField;
    };
    const Case cases[] = {
        {"people.xlsx", "Sheet1$", 1, 4, "Name"}, {"people.xlsx", "Sheet1$", 19, 4, "Name"},
        {"people.xls", "Sheet1$", 3, 4, "Name"},  {"people.dbf", "", 7, 3, "NAME"},
        {"people.dbf", "", 9, 3, "NAME"},         {"people.wk1", "Sheet1$", 10, 2, "Name"},
        {"foxpro.dbf", "", 8, 2, "NAME"},
        // "Fox Pro" without an ODBC driver for FoxPro (none is made for
        // this system): the table is read from its file.
        {"foxpro.dbf", "", 23, 2, "NAME"},
    };
    for (const auto &c : cases) {
        const auto out = LoadFile(FixturePath(QString::fromLatin1(c.file)), QString::fromLatin1(c.table), c.code);
        ASSERT_TRUE(out.rs) << c.file << " " << c.code << ": " << out.errMsg.toStdString() << " "
                            << out.errors.join(u'|').toStdString();
        EXPECT_TRUE(out.success);
        EXPECT_TRUE(out.errors.isEmpty());
        EXPECT_EQ(out.rs->RecordCount(), c.records) << c.file;
        EXPECT_EQ(out.rs->Fields().Item(0).Name(), QString::fromLatin1(c.firstField));
        ExpectAllMarked(*out.rs);
    }
}

TEST(LoadThroughDataSource, FailuresTakeTheLoadersTexts)
{
    QTemporaryDir dir;
    const QString text = WriteTempFile(dir, QStringLiteral("notes.xlsx"), "just some text");
    struct Case {
        const char *what;
        QString file;
        QString table;
        int32_t code;
        int32_t textId;
    };
    const Case cases[] = {
        {"no workbook", text, "Sheet1$", 1, 110210},
        {"no such sheet", FixturePath("people.xlsx"), "Nope$", 1, 110209},
        {"missing dBase file", dir.filePath("gone.dbf"), "", 8, 110209},
        {"no Access database", text, "Addresses", 5, 110210},
    };
    for (const auto &c : cases) {
        const auto out = LoadFile(c.file, c.table, c.code);
        EXPECT_FALSE(out.rs) << c.what;
        EXPECT_FALSE(out.success) << c.what;
        EXPECT_EQ(out.errMsg, Quillmark5::GetText(c.textId)) << c.what;
        ASSERT_EQ(out.errors.size(), 1) << c.what;
        EXPECT_TRUE(out.errors[0].startsWith(Quillmark5::GetText(c.textId) + QStringLiteral("\r\n"))) << c.what;
    }
}

TEST(LoadThroughDataSource, AReaderLibraryThatCannotBeLoadedIsNamedAndNothingElseBreaks)
{
    // Two pages of a Jet 4 database: the header passes our check, so the
    // load gets as far as libmdb.
    QTemporaryDir dir;
    QByteArray jet(4096 * 2, '\0');
    jet.replace(4, 16, QByteArray("Standard Jet DB\0", 16));
    jet[0x14] = 1;
    const QString access = WriteTempFile(dir, QStringLiteral("pages.mdb"), jet);
    struct Case {
        QString file;
        const char *table;
        int32_t code;
        const char *soname;
        int records; // once the library is back; -1: the file stays unreadable
    };
    const Case cases[] = {
        {FixturePath("people.xlsx"), "Sheet1$", 1, KV_SONAME_ZIP, 4},
        {FixturePath("people.xls"), "Sheet1$", 3, KV_SONAME_FREEXL, 4},
        {FixturePath("people.dbf"), "", 7, KV_SONAME_SHP, 3},
        {access, "Addresses", 5, KV_SONAME_MDB, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.soname);
        platform::LazyLibrary::SetUnavailable(c.soname, true);
        const auto missing = LoadFile(c.file, QString::fromLatin1(c.table), c.code);
        platform::LazyLibrary::SetUnavailable(c.soname, false);
        EXPECT_FALSE(missing.rs);
        EXPECT_FALSE(missing.success);
        ASSERT_EQ(missing.errors.size(), 1);
        EXPECT_TRUE(missing.errors[0].contains(QLatin1String(c.soname))) << missing.errors[0].toStdString();

        const auto back = LoadFile(c.file, QString::fromLatin1(c.table), c.code);
        if (c.records < 0) {
            ASSERT_EQ(back.errors.size(), 1);
            EXPECT_FALSE(back.errors[0].contains(QLatin1String(c.soname))) << back.errors[0].toStdString();
            continue;
        }
        ASSERT_TRUE(back.rs) << back.errors.join(u'|').toStdString();
        EXPECT_EQ(back.rs->RecordCount(), c.records);
    }
}

TEST(LoadThroughDataSource, LotusWithoutSsconvertFailsWithTheHint)
{
    QTemporaryDir empty;
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    const auto out = LoadFile(FixturePath("people.wk1"), QStringLiteral("Sheet1$"), 11);
    qputenv("PATH", oldPath);
    EXPECT_FALSE(out.rs);
    EXPECT_EQ(out.errMsg, Quillmark5::GetText(110210));
    ASSERT_EQ(out.errors.size(), 1);
    EXPECT_TRUE(out.errors[0].contains(QLatin1StringView("gnumeric"))) << out.errors[0].toStdString();
}

TEST(LoadThroughDataSource, GetSchemaListsTheSheets)
{
    QuillmarkTest::MessageSeamScope messages;
    cDataSource source;
    bool success = false;
    QString errMsg;
    const auto tables = source.GetSchema(FixturePath("people.xlsx"), 1, QString(), success, QString(), QString(),
                                         QString(), QString(), false, false, nullptr, errMsg);
    ASSERT_TRUE(tables) << errMsg.toStdString();
    EXPECT_TRUE(success);
    QStringList names;
    for (const auto &row : AllRows(*tables))
        names.append(row[tables->Fields().IndexOf(QStringLiteral("TABLE_NAME"))].toString());
    EXPECT_EQ(names, (QStringList{"Sheet1$", "'Wide cols$'"}));
    EXPECT_TRUE(messages.seam->shown.empty());
}

TEST(LoadThroughDataSource, ALabelFileLinkedToASheetReloadsIt)
{
    QTemporaryDir dir;
    const QString book = WriteTempFile(dir, QStringLiteral("book.xlsx"), FixtureBytes("people.xlsx"));
    const QString job = dir.filePath(QStringLiteral("job.lpa"));
    {
        auto control = Quillmark5::CreateLabelPrinter();
        auto group = control->LabelGroups()->Add(1);
        auto holder = group->DataHolder();
        holder->SetConnectionType(1);
        holder->SetFile(book);
        holder->SetTable(QStringLiteral("Sheet1$"));
        holder->SetUseHeader(true);
        const auto first = LoadFile(book, QStringLiteral("Sheet1$"), 1);
        ASSERT_TRUE(first.rs);
        holder->SetRecordset(first.rs);
        QVariant target(job);
        ASSERT_NE(control->Save(target, 15), 0);
    }
    auto control = Quillmark5::CreateLabelPrinter();
    ASSERT_NE(control->Load(QVariant(job)), 0);
    ASSERT_GE(control->LabelGroups()->Count(), 1);
    auto holder = control->LabelGroups()->Item(control->LabelGroups()->Count())->DataHolder();
    EXPECT_EQ(holder->Table(), "Sheet1$");
    const auto reloaded = LoadFile(holder->File(), holder->Table(), holder->ConnectionType(), holder->UseHeader());
    ASSERT_TRUE(reloaded.rs) << reloaded.errMsg.toStdString();
    EXPECT_EQ(reloaded.rs->RecordCount(), 4);
    EXPECT_EQ(FieldNames(*reloaded.rs), FieldNames(*holder->Recordset()));
}

} // namespace KV_UNITY_ID
