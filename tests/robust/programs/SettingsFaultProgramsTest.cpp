// Both programs started from outside while their settings cannot be used: a
// full or read-only settings folder, the settings file a folder, a pipe,
// random bytes, a line that cannot be written back whole. Neither crashes
// nor hangs, the main program still prints "/P" jobs, and the settings are
// spoken of in one line at most.
#include "app/support/ProgramProcess.h"
#include "app/support/SettingsSandbox.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <memory>
#include <sys/stat.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

enum class Fault { None, FullDisk, ReadOnly, Folder, Pipe, RandomBytes, LineNotWrittenBackWhole };

struct FaultCase {
    const char *name;
    Fault fault;
};

const FaultCase kFaults[] = {
    {"None", Fault::None},
    {"FullDisk", Fault::FullDisk},
    {"ReadOnly", Fault::ReadOnly},
    {"SettingsFileIsAFolder", Fault::Folder},
    {"Pipe", Fault::Pipe},
    {"RandomBytes", Fault::RandomBytes},
    {"LineNotWrittenBackWhole", Fault::LineNotWrittenBackWhole},
};

// Puts the fault in place for the settings file at file, whose folder is
// config. The disk, when one is mounted, lives as long as the result.
std::unique_ptr<kvtest::SmallDisk> MakeFault(Fault fault, const QString &config, const QString &file)
{
    std::unique_ptr<kvtest::SmallDisk> disk;
    if (fault == Fault::FullDisk || fault == Fault::ReadOnly) {
        disk = std::make_unique<kvtest::SmallDisk>(config, 64);
        if (!disk->Ok())
            return disk;
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    switch (fault) {
    case Fault::FullDisk:
        QuillmarkTest::SettingsSandbox::WriteBytes(file, "[Settings]\nShowStartUp=0\n");
        disk->Fill();
        break;
    case Fault::ReadOnly:
        QuillmarkTest::SettingsSandbox::WriteBytes(file, "[Settings]\nShowStartUp=0\n");
        disk->MakeReadOnly();
        break;
    case Fault::Folder:
        QDir().mkpath(file);
        break;
    case Fault::Pipe:
        ::mkfifo(QFile::encodeName(file).constData(), 0600);
        break;
    case Fault::RandomBytes:
        QuillmarkTest::SettingsSandbox::WriteBytes(file, QuillmarkTest::SettingsSandbox::RandomBytes(64 * 1024));
        break;
    case Fault::LineNotWrittenBackWhole:
        QuillmarkTest::SettingsSandbox::WriteBytes(file, QuillmarkTest::SettingsSandbox::LineNotWrittenBackWhole());
        break;
    case Fault::None:
        break;
    }
    return disk;
}

QString WriteJob(const QString &path)
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetScreenUpdate(false);
    control->LabelGroups()->Add(2)->Texts()->Add(QStringLiteral("Shelf"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVariant target(path);
    EXPECT_NE(control->Save(target, kvFT_Layout | kvFT_Labels), 0);
    return path;
}

int CountPdfs(const QString &folder)
{
    int count = 0;
    QDirIterator it(folder, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

} // namespace

class ProgramsWithSettingsFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ProgramsWithSettingsFaults, MainProgramPrintsAndSpeaksOfTheSettingsOnceAtMost)
{
    QTemporaryDir root;
    const QProcessEnvironment env = QuillmarkTest::ProgramEnvironment(root.path());
    const QString config = env.value(QStringLiteral("XDG_CONFIG_HOME"));
    const QString file = config + QStringLiteral("/Quillmark/Quillmark.ini");
    const auto disk = MakeFault(GetParam().fault, config, file);
    if (disk && !disk->Ok())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disk->Error().toStdString();
    const QString job = WriteJob(root.filePath(QStringLiteral("jobs/shelf.lpa")));
    // A hang is caught well before the minute is out.
    const QuillmarkTest::ProgramExit exit = QuillmarkTest::RunProgram(
        QStringLiteral(QUILLMARK5_PROGRAM), {QStringLiteral("/P"), job}, env, root.filePath(QStringLiteral("jobs")));
    EXPECT_EQ(exit.exitCode, 0) << exit.standardError.toStdString();
    EXPECT_EQ(CountPdfs(env.value(QStringLiteral("HOME"))), 1);
    const QStringList lines = QString::fromUtf8(exit.standardError).split(u'\n').filter(QStringLiteral("Quillmark.ini"));
    EXPECT_LE(lines.size(), 1) << exit.standardError.toStdString();
}

TEST_P(ProgramsWithSettingsFaults, UpdateProgramEndsAsWithoutTheFault)
{
    QTemporaryDir root;
    const QProcessEnvironment env = QuillmarkTest::ProgramEnvironment(root.path());
    const QString config = env.value(QStringLiteral("XDG_CONFIG_HOME"));
    const auto disk = MakeFault(GetParam().fault, config, config + QStringLiteral("/OrvoUpdate/OrvoUpdate.ini"));
    if (disk && !disk->Ok())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disk->Error().toStdString();
    // No command line: the program logs why and ends with its own status.
    const QuillmarkTest::ProgramExit exit =
        QuillmarkTest::RunProgram(QStringLiteral(ORVOUPDATE_PROGRAM), {}, env, root.path());
    EXPECT_GT(exit.exitCode, 0) << exit.standardError.toStdString();
    EXPECT_FALSE(exit.standardError.contains("terminate called")) << exit.standardError.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, ProgramsWithSettingsFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

} // namespace KV_UNITY_ID
