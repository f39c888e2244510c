// Record sets, Like patterns and record filters arrive inside label files
// from mail and shared folders, so a hostile one may cost only bounded time
// and memory. Each case runs in a child process with a budget of address
// space on top of what the process already has and an alarm; the child
// reports by its exit status whether the operation ended the expected way.
// The inputs are large enough that a quadratic algorithm, or one that sizes
// memory by an unchecked count, runs into the alarm or the budget.
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "platform/RecordSet.h"
#include "platform/VbLike.h"
#include "support/BoundedChild.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace KV_UNITY_ID {

using namespace platform;

namespace {

constexpr size_t kBudgetBytes = size_t(256) << 20;
constexpr unsigned kAlarmSeconds = 10;

// Address space the process holds now.
size_t AddressSpaceNow()
{
    FILE *f = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (f) {
        if (std::fscanf(f, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    return size_t(pages) * size_t(sysconf(_SC_PAGESIZE));
}

// Runs `work` in a child under the budget and the alarm. The child exits
// with what `work` returns (0 = as expected); an exception that escapes or
// an allocation that fails ends it otherwise. Returns a description of how
// the child ended that is empty when it exited with 0.
std::string RunBounded(const std::function<int()> &work)
{
    std::fflush(nullptr);
    const pid_t child = testsupport::ForkBoundedChild(kAlarmSeconds);
    if (child < 0)
        return "fork failed";
    if (child == 0) {
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = AddressSpaceNow() + kBudgetBytes;
        setrlimit(RLIMIT_AS, &limit);
        int code = 90;
        try {
            code = work();
        } catch (const std::bad_alloc &) {
            code = 91;
        } catch (...) {
            code = 92;
        }
        _exit(code);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return "waitpid failed";
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "the child ran out of time" : "the child died of signal " +
                                                                                std::to_string(WTERMSIG(status));
    const int code = WEXITSTATUS(status);
    switch (code) {
    case 0: return std::string();
    case 91: return "the child ran out of memory";
    case 92: return "an unexpected exception left the child";
    default: return "the child exited with " + std::to_string(code);
    }
}

// The number of the ComError that `f` raises; 0 when none, -1 for another
// exception.
int ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const ComError &e) {
        return e.Number();
    }
    return 0;
}

// A stream without fields and without records (36 bytes), and the same
// claiming 2^31 - 2 records.
QByteArray NoFieldStream(uint64_t records)
{
    auto rs = RecordSet::Create();
    rs->Open();
    QByteArray bytes = rs->SaveToBytes();
    qToLittleEndian<quint64>(records, bytes.data() + 16);
    return bytes;
}

constexpr uint64_t kHugeCount = 2147483646;

} // namespace

TEST(HostileRecords, NoFieldStreamClaimingBillionsOfRecordsIsRefusedAtOnce)
{
    const QByteArray bytes = NoFieldStream(kHugeCount);
    ASSERT_EQ(bytes.size(), 36);
    EXPECT_EQ(RunBounded([&] {
                  auto rs = RecordSet::Create();
                  const int err = ErrorOf([&] { rs->OpenFromBytes(bytes); });
                  return err == kRsErrInvalidFormat && rs->State() == adStateClosed ? 0 : 1;
              }),
              "");
}

TEST(HostileRecords, LabelFileWithSuchAStreamInAGroupFailsAndLeavesTheJob)
{
    auto source = kvLabelPrinter5::LabelPrinter::Create();
    source->SetScreenUpdate(false);
    auto group = source->LabelGroups()->Add(1, QStringLiteral("g"));
    auto empty = RecordSet::Create();
    empty->Open();
    group->DataHolder()->SetRecordset(empty);
    QVariant image = QByteArray();
    ASSERT_NE(source->Save(image, kvLabelPrinter5::kvFT_Labels), 0);
    QByteArray bytes = image.toByteArray();
    const QByteArray stored = NoFieldStream(0);
    const qsizetype at = bytes.indexOf(stored);
    ASSERT_GE(at, 0);
    ASSERT_EQ(bytes.indexOf(stored, at + 1), -1);
    bytes.replace(at, stored.size(), NoFieldStream(kHugeCount));

    auto target = kvLabelPrinter5::LabelPrinter::Create();
    target->SetScreenUpdate(false);
    const int32_t groupsBefore = target->LabelGroups()->Count();
    EXPECT_EQ(RunBounded([&] {
                  const int err = ErrorOf([&] { target->Load(QVariant(bytes)); });
                  return err == kRsErrInvalidFormat && target->LabelGroups()->Count() == groupsBefore ? 0 : 1;
              }),
              "");
    // The same image with the honest stream loads, with the group's record set.
    bytes.replace(at, stored.size(), stored);
    ASSERT_NE(target->Load(QVariant(bytes)), 0);
    ASSERT_EQ(target->LabelGroups()->Count(), groupsBefore + 1);
    EXPECT_TRUE(target->LabelGroups()->Item(groupsBefore + 1)->DataHolder()->HasRecordset());
}

TEST(HostileRecords, LikeWithLongWildcardRunsIsLinear)
{
    const QString text(1000000, u'a');
    const QString anyRun = QStringLiteral("*") + QString(500000, u'?');
    const struct {
        QString pattern;
        bool matches;
    } cases[] = {
        {anyRun + u'b', false},
        {anyRun, true},
        {anyRun + u'a', true},
        {QStringLiteral("*") + QString(500000, u'a') + u'b' + u'*', false},
        {QStringLiteral("*") + QString(500000, u'A') + u'*', true}, // text compare
    };
    EXPECT_EQ(RunBounded([&] {
                  int wrong = 0;
                  for (const auto &c : cases)
                      wrong += Like(text, c.pattern, true) != c.matches;
                  return wrong;
              }),
              "");
}

TEST(HostileRecords, FilterContainsOnALongTextIsLinear)
{
    auto rs = RecordSet::Create();
    rs->Fields().Append(QStringLiteral("Note"), adLongVarWChar, 536870910);
    rs->Fields().Append(QStringLiteral("Any"), adVariant);
    rs->Open();
    const QString text(1000000, u'a');
    rs->AddNew({text, text});
    rs->AddNew({QStringLiteral("b"), QStringLiteral("b")});
    const QString miss = QString(500000, u'A') + u'b';
    const QString hit = QString(500000, u'A');
    const struct {
        QString filter;
        int32_t records;
    } cases[] = {
        {QStringLiteral("[Note] LIKE '*%1*'").arg(miss), 0},
        {QStringLiteral("[Note] LIKE '*%1*'").arg(hit), 1},
        {QStringLiteral("[Any] LIKE '%%1%'").arg(miss), 0},
        {QStringLiteral("[Any] LIKE '%%1%'").arg(hit), 1},
    };
    EXPECT_EQ(RunBounded([&] {
                  int wrong = 0;
                  for (const auto &c : cases) {
                      rs->SetFilter(c.filter);
                      wrong += rs->RecordCount() != c.records;
                  }
                  rs->SetFilter(0);
                  rs->MoveFirst();
                  wrong += rs->Find(QStringLiteral("[Note] LIKE '*%1*'").arg(miss));
                  return wrong;
              }),
              "");
}

TEST(HostileRecords, OpenRefusesPipesAndOversizedFilesBeforeReading)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("records.pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    // A valid record set of 2.8 GB, sparse on disk: one text field with one
    // value of 1.4 billion characters.
    auto one = RecordSet::Create();
    one->Fields().Append(QStringLiteral("T"), adLongVarWChar, 536870910);
    one->Open();
    one->AddNew({QStringLiteral("x")});
    QByteArray head = one->SaveToBytes();
    ASSERT_TRUE(head.endsWith(QByteArray("x\0END.", 6)));
    head.chop(6);
    constexpr quint32 kUnits = 1400000000;
    qToLittleEndian<quint32>(kUnits, head.data() + head.size() - 12); // the value's length
    qToLittleEndian<quint64>(kUnits, head.data() + head.size() - 8);  // the column's total
    const QString big = dir.filePath(QStringLiteral("big.rst"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(head), head.size());
        ASSERT_TRUE(f.resize(head.size() + qint64(kUnits) * 2));
        ASSERT_TRUE(f.seek(f.size()));
        ASSERT_EQ(f.write("END."), 4);
    }
    EXPECT_EQ(RunBounded([&] {
                  // A machine whose memory budget is what the child may hold:
                  // the file is larger, and is refused before it is read.
                  platform::SetMemoryBudget(kBudgetBytes);
                  auto rs = RecordSet::Create();
                  int wrong = 0;
                  wrong += ErrorOf([&] { rs->Open(pipe); }) != kRsErrOpeningFile;
                  wrong += ErrorOf([&] { rs->Open(big); }) != kRsErrInvalidFormat;
                  wrong += rs->State() != adStateClosed;
                  return wrong;
              }),
              "");
}

} // namespace KV_UNITY_ID
