// A data load refused for the memory it would need, or for its count, says
// so wholly in the interface language: what is refused (a file, the
// clipboard's text, the copies the quantities ask for, the memos of a table,
// a part of a workbook) in that language too, and the figures with its
// decimal separator, whichever reader refuses it.
#include "DataSourceTestSupport.h"

#include "app/datasource/DataSourceRecords.h"
#include "app/datasource/SourceKinds.h"
#include "app/datasource/readers/ZipArchive.h"
#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

int32_t CodeOfFamily(ProviderFamily family)
{
    for (int32_t code = 0; code < 64; ++code)
        if (ReaderOfConnectionType(code) == family)
            return code;
    ADD_FAILURE() << "no code reads this family";
    return 0;
}

QString Fixture(const char *name)
{
    return QStringLiteral(KV_SOURCE_DIR "/tests/app/datasource/readers/fixtures/") + QLatin1StringView(name);
}

} // namespace

TEST(DataLoadRefusalLanguage, EveryReaderRefusesInTheInterfaceLanguage)
{
    UseEnglishTexts();
    QTemporaryDir dir;
    const auto write = [&dir](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QLatin1StringView(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    QByteArray text("Name;City\n");
    while (text.size() < 64 * 1024)
        text += "Anna Meyer;Berlin\n";
    const QString csv = write("list.csv", text);
    // An .xlsx file is held whole while it is read: refused from its size.
    const QString xlsx = write("big.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(64 * 1024, '\0'));
    const QString xls = Fixture("people.xls");
    const QString dbf = Fixture("people.dbf");
    // A dBase III table whose two records name one memo of 40 KB: 80 KB of
    // text, 160 KB decoded, where the files themselves are within 64 KB.
    QByteArray memoTable(32, '\0');
    memoTable[0] = char(0x83);
    memoTable[4] = 2;
    memoTable[8] = 65;
    memoTable[10] = 11;
    memoTable[29] = 3;
    QByteArray noteField(32, '\0');
    noteField.replace(0, 4, "NOTE");
    noteField[11] = 'M';
    noteField[12] = 1;
    noteField[16] = 10;
    memoTable += noteField + '\r' + "          1" + "          1" + '\x1a';
    const QString memoDbf = write("notes.dbf", memoTable);
    const QString memoDbt = write("notes.dbt", QByteArray(512, '\0') + QByteArray(40 * 1024, 'm') + "\x1a\x1a");

    struct Case {
        const char *reader;
        int64_t budget;
        std::function<QString()> said; // words the refusal has, in the current language
        std::function<void(cDataSource &, QString &)> load; // through a data source
        bool figures = true; // of memory, with decimals
        std::function<QString()> refusal = nullptr; // else this, not through a data source
    };
    const auto provider = [](const QString &file, ProviderFamily family, const QString &quantity = QString()) {
        return [=](cDataSource &source, QString &msg) {
            bool ok = false;
            EXPECT_FALSE(source.RsFile(file, QStringLiteral("Sheet1$"), false, CodeOfFamily(family), true, QString(),
                                       ok, QString(), QString(), QString(), QString(), false, false, quantity, false,
                                       msg));
            EXPECT_FALSE(ok);
        };
    };
    // The words between what is refused for its memory and what it needs.
    const auto needs = [] {
        return GetText(120922).section(QStringLiteral("%1"), 1).section(QStringLiteral("%2"), 0, 0);
    };
    const auto quantities = [](const QString &quantity) {
        return [=](cDataSource &source, QString &msg) {
            auto state = UseScriptedReader(source);
            state->rows = MakeRecordSet({{QStringLiteral("Qty")}}, {{quantity}});
            bool ok = false;
            EXPECT_FALSE(source.RsFile(QString(), QStringLiteral("T"), false, 5, true, QString(), ok, QString(),
                                       QString(), QString(), QString(), false, false, QStringLiteral("Qty"), false,
                                       msg));
        };
    };
    const Case cases[] = {
        {"delimited text", 16 * 1024, [&] { return GetText(300510).arg(csv) + needs(); },
         [&](cDataSource &source, QString &msg) {
             bool ok = false;
             EXPECT_FALSE(source.RsText(csv, true, QStringLiteral(";"), ok, false, QString(), false, msg));
         }},
        {"clipboard", 16 * 1024, [&] { return GetText(300515) + needs(); },
         [&](cDataSource &source, QString &msg) {
             QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
             bool ok = false;
             EXPECT_FALSE(source.RsClipboard(true, QStringLiteral(";"), ok, false, QString(), false, msg));
         }},
        {"xlsx", 16 * 1024, [&] { return GetText(300510).arg(xlsx) + needs(); }, provider(xlsx, ProviderFamily::Spreadsheet)},
        {"xls", QFileInfo(xls).size() - 1, [&] { return GetText(300510).arg(xls) + needs(); },
         provider(xls, ProviderFamily::Spreadsheet)},
        {"dBase", QFileInfo(dbf).size() - 1, [&] { return GetText(300510).arg(dbf) + needs(); },
         provider(dbf, ProviderFamily::Dbase), false}, // figures in bytes
        {"quantities", int64_t(64) << 20, [&] { return GetText(300517) + needs(); }, quantities(QStringLiteral("1e9"))},
        // Refused for its count, not its memory.
        {"copies of one record", int64_t(64) << 20, [] { return GetText(300519).section(QStringLiteral("%1"), 0, 0); },
         quantities(QStringLiteral("2147483648")), false},
        {"dBase memos", 64 * 1024, [&] { return GetText(300511).arg(GetText(300560), memoDbt) + needs(); },
         provider(memoDbf, ProviderFamily::Dbase)},
        // A part over the cap its reader takes from the budget.
        {"part of a workbook", 16 * 1024,
         [&] { return GetText(300511).arg(GetText(300512).arg(QStringLiteral("xl/theme/theme1.xml")), xlsx) + needs(); },
         nullptr, true,
         [&] {
             QFile zipFile(Fixture("people.xlsx"));
             EXPECT_TRUE(zipFile.open(QIODevice::ReadOnly));
             readers::ZipArchive zip;
             QString why;
             EXPECT_TRUE(zip.OpenBytes(zipFile.readAll(), why, xlsx)) << why.toStdString();
             try {
                 zip.Read(QStringLiteral("xl/theme/theme1.xml"), 8 * 1024);
             } catch (const platform::ComError &e) {
                 return e.Description();
             }
             return QString();
         }},
    };
    struct BudgetGuard {
        ~BudgetGuard()
        {
            SetLoadMemoryBudget(0);
            SetLanguageIndex(kEnglish);
        }
    } guard;
    constexpr int32_t kGerman = 3;
    constexpr int32_t kFrench = 6;
    for (const int32_t language : {kGerman, kFrench, kEnglish}) {
        SetLanguageIndex(language);
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << c.reader);
            SetLoadMemoryBudget(c.budget);
            QString said;
            if (c.refusal) {
                said = c.refusal();
            } else {
                cDataSource source;
                AddRecordLog log(source);
                QString msg;
                c.load(source, msg);
                ASSERT_EQ(log.errors.size(), 1);
                said = log.errors[0];
            }
            EXPECT_TRUE(said.contains(c.said())) << said.toStdString();
            if (c.figures) {
                // "16,00 kB", "16,00 ko", "16.00 kB"
                const QRegularExpression comma(QStringLiteral("\\d,\\d\\d+ \\w"));
                const QRegularExpression point(QStringLiteral("\\d\\.\\d\\d+ \\w"));
                EXPECT_EQ(said.contains(comma), language != kEnglish) << said.toStdString();
                EXPECT_EQ(said.contains(point), language == kEnglish) << said.toStdString();
            }
            if (language != kEnglish) {
                for (const char *english : {"The ", "needs", "memory"})
                    EXPECT_FALSE(said.contains(QLatin1StringView(english))) << said.toStdString();
            }
        }
    }
}

} // namespace KV_UNITY_ID
