// The settings stores of both programs, killed while they write: a child
// process (the test started again) writes many values one after the other, each
// written through to the file as the programs write them, and is killed with
// SIGKILL at a random moment, a hundred times. After every kill the store
// reads back every value either old or new (those written before the kill
// new, the rest old), the user's other settings are all there, and the
// store takes the next write.
#include "support/KillRounds.h"

#include "app/support/SettingsSandbox.h"

#include "app/shell/Registry.h"
#include "app/shell/SettingsStore.h"
#include "updater/UpdaterSettings.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace KV_UNITY_ID {

using namespace QuillmarkTest;

namespace {

// One program's settings layer as its callers use it. Both find their file
// below $XDG_CONFIG_HOME at every call.
struct SettingsLayer {
    const char *name;
    QString (*file)();
    // False when the store refused the value.
    bool (*write)(const QString &name, const QVariant &value);
    QVariant (*read)(const QString &name, const QVariant &defaultValue);
    // How the layer names a value inside a group.
    const char *valuePrefix;
};

void PrintTo(const SettingsLayer &layer, std::ostream *out)
{
    *out << layer.name;
}

const SettingsLayer kLayers[] = {
    {"MainProgram", [] { return Quillmark5::SettingsFileFor(Quillmark5::kHKeyCurrentUser); },
     [](const QString &name, const QVariant &value) {
         try {
             Quillmark5::WriteSetting(name, value);
             return true;
         } catch (...) {
             return false;
         }
     },
     [](const QString &name, const QVariant &defaultValue) { return Quillmark5::ReadSetting(name, defaultValue); }, ""},
    {"UpdateProgram", [] { return OrvoUpdate::UserSettingsFile(); }, &OrvoUpdate::WriteUpdaterSetting,
     &OrvoUpdate::ReadUpdaterSetting, "Download/"},
};

constexpr int kValues = 100;
// A write that takes this long is hanging on a lock: a busy machine writes
// in well under a second, a lock left by a killed writer held the next write
// for half a minute.
constexpr qint64 kHangMs = 15000;
constexpr int kOthers = 40;

// Value i of a generation, of five kinds in turn, every one different
// between the generations.
QVariant Value(int generation, int i)
{
    switch (i % 5) {
    case 0: return generation * 1'000'000 + i;
    case 1: return i + generation * 0.25;
    case 2: return (generation + i) % 2 == 0;
    case 3:
        return QStringLiteral("generation %1 value %2: Rue de la Paix 12 \u00e9t\u00e9 C:\\Labels\\")
            .arg(generation)
            .arg(i);
    default: return QStringLiteral("generation %1 value %2 ").arg(generation).arg(i).repeated(12);
    }
}

// What a value of that kind reads back as when it is missing: of the same
// type, and neither generation's value (Booleans excepted).
QVariant Missing(int i)
{
    switch (i % 5) {
    case 0: return -1;
    case 1: return -1.5;
    case 2: return false;
    default: return QStringLiteral("(missing)");
    }
}

class SettingsKill : public ::testing::TestWithParam<SettingsLayer> {
protected:
    void SetUp() override { ASSERT_TRUE(base_.IsValid()); }

    QString Key(int i) const
    {
        return QString::fromLatin1(GetParam().valuePrefix) + QStringLiteral("Value%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    QString OtherKey(int i) const { return QStringLiteral("Other%1").arg(i); }
    static QString OtherValue(int i) { return QStringLiteral("the user's setting %1").arg(i); }

    // Points the store at a folder of its own, so that nothing read before
    // (QSettings keeps what it read per file name) answers for the file.
    QString UseFreshFolder()
    {
        const QString folder = base_.FilePath(QStringLiteral("round-%1").arg(folders_++));
        qputenv("XDG_CONFIG_HOME", folder.toUtf8());
        return folder;
    }

    SettingsSandbox sandbox_;
    KillTestFolder base_{QStringLiteral("qm-settings-kill")};
    int folders_ = 0;
};

TEST_P(SettingsKill, StoreReadsOldOrNewValuesAfterEveryKill)
{
    const SettingsLayer &layer = GetParam();

    // The store before the save, written by the program: the user's other
    // settings and the old generation of the values.
    QByteArray oldBytes;
    if (!testsupport::InBoundedChild()) {
        UseFreshFolder();
        for (int i = 1; i <= kOthers; ++i)
            ASSERT_TRUE(layer.write(OtherKey(i), OtherValue(i)));
        for (int i = 1; i <= kValues; ++i)
            ASSERT_TRUE(layer.write(Key(i), Value(1, i)));
        oldBytes = SettingsSandbox::ReadBytes(layer.file());
        ASSERT_GT(oldBytes.size(), 5'000);
    }

    KillRounds rounds;
    // In the child, over the store the round's folder holds.
    rounds.save = [&] {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(testsupport::SameInChild("config", std::string())));
        for (int i = 1; i <= kValues; ++i)
            if (!layer.write(Key(i), Value(2, i)))
                return false;
        return true;
    };
    rounds.prepare = [&](int) {
        const QString folder = UseFreshFolder();
        testsupport::SameInChild("config", folder.toStdString());
        const QString file = layer.file();
        SettingsSandbox::WriteBytes(file, oldBytes);
        rounds.folder = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
        rounds.target = rounds.folder + u'/' + QFileInfo(file).fileName();
    };
    // How many values each kill left written.
    std::vector<int> writtenAtKill;
    qint64 slowestProbeMs = 0;
    rounds.check = [&](int round, bool finished) {
        for (int i = 1; i <= kOthers; ++i)
            ASSERT_EQ(layer.read(OtherKey(i), QString()).toString(), OtherValue(i)) << "the user's setting " << i;
        // The values written before the kill read new, the others old.
        int written = 0;
        while (written < kValues && layer.read(Key(written + 1), Missing(written + 1)) == Value(2, written + 1))
            ++written;
        for (int i = written + 1; i <= kValues; ++i)
            ASSERT_EQ(layer.read(Key(i), Missing(i)), Value(1, i))
                << "value " << i << " after " << written << " values were written";
        if (finished) {
            ASSERT_EQ(written, kValues);
        }
        if (round >= 0)
            writtenAtKill.push_back(written);

        // The next write (the program started again) goes through at once,
        // whatever the killed writer left behind.
        QElapsedTimer probe;
        probe.start();
        ASSERT_TRUE(layer.write(QStringLiteral("Probe"), round));
        slowestProbeMs = std::max(slowestProbeMs, probe.elapsed());
        ASSERT_EQ(layer.read(QStringLiteral("Probe"), -100), QVariant(round));
        ASSERT_EQ(layer.read(Key(kValues), Missing(kValues)), Value(written == kValues ? 2 : 1, kValues));
    };
    rounds.Run(100, 0x5e771265u, 400);
    ASSERT_FALSE(HasFatalFailure());
    const int kRounds = int(writtenAtKill.size());

    // The kills must have landed everywhere: before the first value, in the
    // middle of the values, inside a write, and after the last.
    const int none = int(std::count(writtenAtKill.begin(), writtenAtKill.end(), 0));
    const int all = int(std::count(writtenAtKill.begin(), writtenAtKill.end(), kValues));
    EXPECT_GT(all, 0);
    EXPECT_GT(kRounds - none - all, 0);
    EXPECT_GT(rounds.killedWhileWriting, 0);
    // Far below the half minute a lock left empty by a kill used to cost.
    EXPECT_LT(slowestProbeMs, kHangMs);
    std::printf("[ robust ] %s: %d kills within %lld ms of %d writes: %d before the first, %d after the last, "
                "%d in between (%d inside a write); the slowest write after a kill took %lld ms\n",
                layer.name, kRounds, static_cast<long long>(rounds.SaveNs() / 1'000'000), kValues, none, all,
                kRounds - none - all, rounds.killedWhileWriting, static_cast<long long>(slowestProbeMs));
}

// What a killed writer can leave of the settings file's lock: the next write
// takes the lock over without waiting for it to grow old.
TEST_P(SettingsKill, LockOfAKilledWriterDoesNotHoldTheNextWrite)
{
    const SettingsLayer &layer = GetParam();
    struct Case {
        const char *left;
        qint64 ageMs; // for an empty lock
    };
    const Case cases[] = {
        {"an empty lock made a second ago", 1000},
        {"an empty lock made just now", 0},
        {"a lock naming a writer that is gone", -1},
    };
    // The child that dies holding the lock (the test started again) takes
    // the lock of the test's own folder and writes nothing of its own.
    const bool inChild = testsupport::InBoundedChild();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.left);
        if (inChild && c.ageMs >= 0)
            continue;
        if (!inChild) {
            UseFreshFolder();
            ASSERT_TRUE(layer.write(OtherKey(1), OtherValue(1)));
        }
        const QString lock = layer.file() + QStringLiteral(".lock");
        if (c.ageMs >= 0) {
            SettingsSandbox::WriteBytes(lock, QByteArray());
            QFile file(lock);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(
                file.setFileTime(QDateTime::currentDateTime().addMSecs(-c.ageMs), QFileDevice::FileModificationTime));
        } else {
            // A child takes the lock and dies holding it.
            const QString held = QString::fromStdString(testsupport::SameInChild("lock", lock.toStdString()));
            const pid_t child = testsupport::ForkBoundedChild(600);
            if (child == 0) {
                QLockFile file(held);
                _exit(file.tryLock(0) ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            ASSERT_GT(QFileInfo(lock).size(), 0);
        }

        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(layer.write(OtherKey(2), OtherValue(2)));
        EXPECT_LT(timer.elapsed(), kHangMs);
        EXPECT_EQ(layer.read(OtherKey(1), QString()).toString(), OtherValue(1));
        EXPECT_EQ(layer.read(OtherKey(2), QString()).toString(), OtherValue(2));
        EXPECT_FALSE(QFileInfo::exists(lock));
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, SettingsKill, ::testing::ValuesIn(kLayers),
                         [](const ::testing::TestParamInfo<SettingsLayer> &info) {
                             return std::string(info.param.name);
                         });

} // namespace

} // namespace KV_UNITY_ID
