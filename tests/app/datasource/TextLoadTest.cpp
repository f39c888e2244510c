// RsText and RsClipboard: the text loaders' outcomes, files in every line
// ending and encoding, and the clipboard's text.
#include "DataSourceTestSupport.h"

#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "platform/MemoryBudget.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iterator>
#include <sys/resource.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

class TextLoadTest : public ::testing::Test {
protected:
    void SetUp() override { UseEnglishTexts(); }

    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    std::shared_ptr<platform::RecordSet> Load(const QString &path, bool header = true,
                                              const QString &quantity = QString(), bool fieldsOnly = false)
    {
        return source.RsText(path, header, QStringLiteral(";"), success, false, quantity, fieldsOnly, errMsg);
    }

    QTemporaryDir dir;
    cDataSource source;
    bool success = false;
    QString errMsg = QStringLiteral("untouched");
};

TEST_F(TextLoadTest, LineEndingsAndEncodingsGiveTheSameRecords)
{
    const QString text = QStringLiteral("Name;City\r\nMüller;Köln\r\n\"Doe; J\";\"Say \"\"hi\"\"\"\r\n");
    QByteArray utf16be("\xFE\xFF"), utf16le("\xFF\xFE");
    for (QChar ch : text) {
        utf16be.append(char(ch.unicode() >> 8)).append(char(ch.unicode() & 0xFF));
        utf16le.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
    }
    QString lf = text, cr = text;
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cr.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    const std::vector<std::pair<const char *, QByteArray>> files = {
        {"utf8 crlf", text.toUtf8()},
        {"utf8 lf", lf.toUtf8()},
        {"utf8 cr", cr.toUtf8()},
        {"utf16 be", utf16be},
        {"utf16 le", utf16le},
        {"utf8 bom", "\xEF\xBB\xBF" + text.toUtf8()},
        {"windows-1252", QByteArray("Name;City\r\nM\xFCller;K\xF6ln\r\n\"Doe; J\";\"Say \"\"hi\"\"\"\r\n")},
    };
    for (const auto &[why, bytes] : files) {
        success = false;
        AddRecordLog log(source);
        auto rs = Load(Write(QStringLiteral("f.csv"), bytes));
        ASSERT_TRUE(rs) << why;
        EXPECT_TRUE(success) << why;
        EXPECT_EQ(FieldNames(*rs), (QStringList{"Name", "City", platform::PrintMarkFieldName()})) << why;
        EXPECT_EQ(ColumnTexts(*rs, "Name"), (QStringList{"Müller", "Doe; J"})) << why;
        EXPECT_EQ(ColumnTexts(*rs, "City"), (QStringList{"Köln", "Say \"hi\""})) << why;
        EXPECT_EQ(rs->AbsolutePosition(), 1) << why;
        EXPECT_EQ(log.recNums, (std::vector<int32_t>{1, 2})) << why;
        EXPECT_EQ(log.totals, (std::vector<int32_t>{3, 3})) << why;
    }
    EXPECT_EQ(errMsg, QStringLiteral("untouched"));
}

TEST_F(TextLoadTest, FieldsOnlyReadsTheNamesAndNoRecords)
{
    AddRecordLog log(source);
    auto rs = Load(Write(QStringLiteral("f.csv"), "A;B\n1;2\n"), true, QString(), true);
    ASSERT_TRUE(rs);
    EXPECT_TRUE(success);
    EXPECT_EQ(FieldNames(*rs), (QStringList{"A", "B", platform::PrintMarkFieldName()}));
    EXPECT_EQ(rs->RecordCount(), 0);
    EXPECT_TRUE(log.recNums.empty());
}

TEST_F(TextLoadTest, CancellingAtTheFirstRecordLeavesSuccessAndTheMessageUntouched)
{
    AddRecordLog log(source, 1);
    auto rs = Load(Write(QStringLiteral("f.csv"), "A\n1\n2\n"));
    EXPECT_FALSE(rs);
    EXPECT_FALSE(success);
    EXPECT_EQ(errMsg, QStringLiteral("untouched"));
    EXPECT_TRUE(log.errors.isEmpty());
    EXPECT_EQ(log.recNums, (std::vector<int32_t>{1}));
}

TEST_F(TextLoadTest, FailuresGiveTheTextAndTheReason)
{
    struct Case {
        const char *why;
        QString path;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"missing file", dir.filePath(QStringLiteral("gone.csv")), QStringLiteral("cannot be opened")},
        {"a folder", dir.path(), QStringLiteral("cannot be opened")},
        {"empty file", Write(QStringLiteral("empty.csv"), QByteArray()), QStringLiteral("is empty")},
        {"only a mark", Write(QStringLiteral("bom.csv"), "\xFF\xFE"), QStringLiteral("is empty")},
        {"placeholder path that is not here", QStringLiteral("[INSTALLDIR]\\no\\such.csv"),
         QStringLiteral("cannot be opened")},
        {"no file chosen", QString(), QStringLiteral("No file is chosen.")},
    };
    for (const Case &c : cases) {
        AddRecordLog log(source);
        errMsg.clear();
        EXPECT_FALSE(Load(c.path)) << c.why;
        EXPECT_FALSE(success) << c.why;
        EXPECT_EQ(errMsg, GetText(110210)) << c.why;
        ASSERT_EQ(log.errors.size(), 1) << c.why;
        EXPECT_TRUE(log.errors[0].startsWith(GetText(110210) + QStringLiteral("\r\n\r\n"))) << c.why;
        EXPECT_TRUE(log.errors[0].contains(c.reason)) << c.why << ": " << log.errors[0].toStdString();
    }
    AddRecordLog silentLog(source);
    EXPECT_FALSE(source.RsText(dir.filePath("gone.csv"), true, ";", success, true, QString(), false, errMsg));
    EXPECT_TRUE(silentLog.errors.isEmpty());
}

// The memory budget is checked from the file's size before it is read, and
// from its counts and sizes before any record is built; a load within it
// is taken whole.
TEST_F(TextLoadTest, AFileOverTheMemoryBudgetIsRefusedNamingItAndTheLimit)
{
    QByteArray bytes("Name;Street;City\n");
    for (int i = 0; i < 20000; ++i)
        bytes += "Anna Meyer;Main Street " + QByteArray::number(i) + ";\"Berlin; \"\"Mitte\"\"\"\n";
    const QString path = Write(QStringLiteral("list.csv"), bytes);
    const int64_t size = bytes.size();
    struct Case {
        const char *why;
        int64_t budget;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"less than the file and its values", 2 * size - 1, false},
        {"room for the file and its values, not for the records", 2 * size, false},
        // Texts of Latin-1 are held one byte a character, each with a
        // 2-byte end (counted as 4 in the budget).
        {"room for the file twice over and a little", 3 * size, true},
        {"room for everything", 12 * size, true},
    };
    struct BudgetGuard {
        ~BudgetGuard() { SetLoadMemoryBudget(0); }
    } guard;
    for (const Case &c : cases) {
        SetLoadMemoryBudget(c.budget);
        AddRecordLog log(source);
        success = false;
        auto rs = Load(path);
        EXPECT_EQ(bool(rs), c.loads) << c.why;
        EXPECT_EQ(success, c.loads) << c.why;
        if (c.loads) {
            EXPECT_EQ(rs->RecordCount(), 20000) << c.why;
            EXPECT_EQ(ColumnTexts(*rs, "City").last(), QStringLiteral("Berlin; \"Mitte\"")) << c.why;
            continue;
        }
        EXPECT_TRUE(log.recNums.empty()) << c.why << ": refused after records were added";
        ASSERT_EQ(log.errors.size(), 1) << c.why;
        // The limit, with more decimals where two would read as what is needed.
        const QString limit = QLocale::c().formattedDataSize(c.budget, 2, QLocale::DataSizeTraditionalFormat);
        const QRegularExpression atMost(QStringLiteral(R"(at most (\d+\.\d+) (\w+))"));
        const QRegularExpressionMatch said = atMost.match(log.errors[0]);
        EXPECT_TRUE(log.errors[0].contains(QStringLiteral("\"%1\"").arg(path))) << log.errors[0].toStdString();
        ASSERT_TRUE(said.hasMatch()) << log.errors[0].toStdString();
        EXPECT_EQ(QString::number(said.captured(1).toDouble(), 'f', 2) + u' ' + said.captured(2), limit)
            << log.errors[0].toStdString();
        const QRegularExpression needsAbout(QStringLiteral(R"(needs about (\S+ \w+))"));
        const QRegularExpressionMatch needs = needsAbout.match(log.errors[0]);
        ASSERT_TRUE(needs.hasMatch()) << log.errors[0].toStdString();
        EXPECT_NE(needs.captured(1), said.captured(1) + u' ' + said.captured(2)) << log.errors[0].toStdString();
    }
    // The refusal is worded in the interface language, and the limit is the
    // figure in force (here one set for the test), not a fixed share.
    constexpr int32_t kGerman = 3;
    for (const int32_t language : {kEnglish, kGerman}) {
        SetLanguageIndex(language);
        SetLoadMemoryBudget(size);
        AddRecordLog log(source);
        EXPECT_FALSE(Load(path));
        ASSERT_EQ(log.errors.size(), 1) << language;
        const platform::MemoryFigures figures = platform::MemoryFigureTexts(2 * size, size, InterfaceLocale());
        EXPECT_TRUE(
            log.errors[0].endsWith(GetText(120922).arg(GetText(300510).arg(path), figures.needs, figures.budget)))
            << log.errors[0].toStdString();
        EXPECT_FALSE(log.errors[0].contains(QStringLiteral("quarter"))) << log.errors[0].toStdString();
    }
    SetLanguageIndex(kEnglish);
}

// A file far over the budget is refused from its size alone: it is never
// read (here a sparse file of 900 MB that would take seconds and its size
// in memory to read).
TEST_F(TextLoadTest, AFileFarOverTheBudgetIsNotRead)
{
    const QString path = dir.filePath(QStringLiteral("sparse.csv"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("A;B\n");
        ASSERT_TRUE(file.resize(int64_t(900) << 20));
    }
    struct BudgetGuard {
        ~BudgetGuard() { SetLoadMemoryBudget(0); }
    } guard;
    SetLoadMemoryBudget(int64_t(1) << 30);
    AddRecordLog log(source);
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_FALSE(Load(path));
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100 * 1024) << "KB of peak memory added";
    ASSERT_EQ(log.errors.size(), 1);
    EXPECT_TRUE(log.errors[0].contains(QStringLiteral("1.76 GB"))) << log.errors[0].toStdString();
}

// The budget follows the limit of the program's own control group or of a
// group above it, in either version of the control-group tree; the root's
// file alone (where no limit is set) says nothing.
TEST(LoadMemoryBudgetTest, TheOwnControlGroupsLimitCounts)
{
    QTemporaryDir root;
    const auto put = [&root](const QString &relative, const QByteArray &text) {
        QDir().mkpath(QFileInfo(root.filePath(relative)).path());
        QFile file(root.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    put("memory.max", "max\n");
    put("user.slice/memory.max", "8000000000\n");
    put("user.slice/app.scope/memory.max", "max\n");
    put("tight.slice/job.scope/memory.max", "400000000\n");
    put("memory/memory.limit_in_bytes", "9223372036854771712\n");
    put("memory/batch/memory.limit_in_bytes", "300000000\n");
    put("memory/batch/run/memory.limit_in_bytes", "9223372036854771712\n");
    struct Case {
        const char *cgroup;
        int64_t limit;
    } cases[] = {
        {"0::/user.slice/app.scope\n", 8000000000},      // the parent's limit
        {"0::/tight.slice/job.scope\n", 400000000},      // its own
        {"0::/\n", 0},                                    // the root: no limit
        {"0::/elsewhere\n", 0},                           // no files: none
        {"5:cpu,memory:/batch/run\n1:name=x:/\n", 300000000}, // version 1
        {"0::/../tight.slice/job.scope\n", 0},            // never above the root
        {"", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::ControlGroupMemoryLimit(QByteArray(c.cgroup), root.path()), c.limit) << c.cgroup;
}

TEST_F(TextLoadTest, ClipboardTextEndsAtItsFirstNul)
{
    static constexpr char16_t text[] = u"A;B\r\n1;2\nx;y\u0000junk;more";
    QGuiApplication::clipboard()->setText(QString::fromUtf16(text, std::size(text) - 1));
    AddRecordLog log(source);
    auto rs = source.RsClipboard(true, QStringLiteral(";"), success, false, QString(), false, errMsg);
    ASSERT_TRUE(rs);
    EXPECT_TRUE(success);
    EXPECT_EQ(ColumnTexts(*rs, "A"), (QStringList{"1", "x"}));
    EXPECT_EQ(ColumnTexts(*rs, "B"), (QStringList{"2", "y"}));
}

TEST_F(TextLoadTest, AnEmptyClipboardFails)
{
    for (const QString &text : {QString(), QString::fromUtf16(u"\u0000A;B", 4)}) {
        QGuiApplication::clipboard()->setText(text);
        AddRecordLog log(source);
        errMsg.clear();
        EXPECT_FALSE(source.RsClipboard(true, QStringLiteral(";"), success, false, QString(), false, errMsg));
        EXPECT_FALSE(success);
        EXPECT_EQ(errMsg, GetText(110914));
        ASSERT_EQ(log.errors.size(), 1);
        EXPECT_TRUE(log.errors[0].startsWith(GetText(110914) + QStringLiteral("\r\n\r\n")));
    }
}

} // namespace

} // namespace KV_UNITY_ID
