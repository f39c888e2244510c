#include "app/shell/SettingsStore.h"
#include "app/shell/SettingsNotices.h"
#include "app/support/SettingsSandbox.h"
#include "app/support/ComErrorCatch.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "support/FileSizeLimit.h"
#include "support/ImmutableFile.h"
#include "support/SmallDisk.h"
#include "support/WithoutHome.h"
#include "app/shell/AppPaths.h"
#include "app/shell/FilesAndPaths.h"
#include "app/session/Templates.h"
#include "platform/MemoryBudget.h"
#include "platform/SettingsFileGuard.h"
#include "engine/control/LabelPrinter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::ComErrorOf;
using QuillmarkTest::SettingsSandbox;

namespace {

// The raw text QSettings holds for a value of the settings key.
QString StoredText(const SettingsSandbox &box, const QString &name)
{
    return QSettings(box.UserFile(), QSettings::IniFormat).value(ProgramSettingsKey() + "/" + name).toString();
}


} // namespace

TEST(SettingsStore, EveryTypeRoundTripsAndIsStoredInItsPlainForm)
{
    SettingsSandbox box;
    struct Case {
        const char *name;
        QVariant value;
        QString stored; // the text in the file
    };
    const std::vector<Case> cases = {
        {"Int", QVariant(-42), "-42"},
        {"Short", QVariant::fromValue<short>(1200), "1200"},
        {"Byte", QVariant::fromValue<uchar>(200), "200"},
        {"True", QVariant(true), "1"},
        {"False", QVariant(false), "0"},
        {"Double", QVariant(2.5), "2.5"},
        {"Float", QVariant::fromValue(0.1f), "0.1"},
        {"Tiny", QVariant(1e-300), "1e-300"},
        {"Big", QVariant::fromValue<qlonglong>(123456789012LL), "123456789012"},
        {"Date", QVariant(QDate(2026, 3, 4)), "2026-03-04"},
        {"DateTime", QVariant(QDateTime(QDate(2026, 3, 4), QTime(0, 0))), "2026-03-04T00:00:00"},
        {"Variables", QVariant(QString("%HOME%/x and $HOME and ${HOME}")), "%HOME%/x and $HOME and ${HOME}"},
        {"Awkward", QVariant(QString(" a=b; c,d \"e\"\n@f\\g ")), " a=b; c,d \"e\"\n@f\\g "},
        {"Unicode", QVariant(QString::fromUtf8("Größe €")), QString::fromUtf8("Größe €")},
    };
    for (const Case &c : cases)
        WriteSetting(c.name, c.value);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoredText(box, c.name), c.stored);
        const QVariant defaultValue(c.value.metaType());
        const QVariant read = ReadSetting(c.name, defaultValue);
        EXPECT_EQ(read.typeId(), c.value.typeId());
        EXPECT_EQ(read, c.value);
    }
    EXPECT_FALSE(SettingsSandbox::ReadBytes(box.UserFile()).contains("2,5"));
}

TEST(SettingsStore, ReadConvertsToTheDefaultsTypeOrGivesTheDefault)
{
    SettingsSandbox box;
    SettingsSandbox::WriteBytes(box.UserFile(), "[Settings]\n"
                                                "Comma=2,5\n"
                                                "Point=2.5\n"
                                                "Spaced=  7  \n"
                                                "Huge=99999999999999999999\n"
                                                "Word=abc\n"
                                                "Empty=\n"
                                                "Yes=True\n"
                                                "No=false\n"
                                                "Seven=7\n"
                                                "Zero=0\n"
                                                "Half=2.5\n"
                                                "Wide=40000\n"
                                                "Stamp=2026-03-04T15:30:00\n"
                                                "Inf=inf\n");
    struct Case {
        const char *name;
        QVariant defaultValue;
        QVariant expected;
    };
    const std::vector<Case> cases = {
        {"Comma", 0.0, 2.5},
        {"Point", QVariant::fromValue(0.0f), QVariant::fromValue(2.5f)},
        {"Comma", 1, 2}, // 2.5 rounds half to even
        {"Spaced", 0, 7},
        {"Huge", 5, 5},
        {"Huge", 0.0, 1e20},
        {"Huge", QVariant::fromValue(1.0f), QVariant::fromValue(1e20f)},
        {"Word", true, true},
        {"Word", false, false},
        {"Word", 3, 3},
        {"Empty", QString("fallback"), QString("fallback")},
        {"Empty", 9, 9},
        {"Yes", false, true},
        {"No", true, false},
        {"Seven", false, true},
        {"Zero", true, false},
        {"Seven", QString(), QString("7")}, // no type kept: a number read as text stays text
        {"Seven", QVariant(), QString("7")},
        {"Half", QVariant::fromValue<short>(0), QVariant::fromValue<short>(2)},
        {"Wide", QVariant::fromValue<short>(-1), QVariant::fromValue<short>(-1)},
        {"Wide", QVariant::fromValue<uchar>(1), QVariant::fromValue<uchar>(1)},
        {"Seven", QVariant::fromValue<uchar>(1), QVariant::fromValue<uchar>(7)},
        {"Stamp", QDate(2000, 1, 1), QDate(2026, 3, 4)},
        {"Stamp", QDateTime(), QDateTime(QDate(2026, 3, 4), QTime(0, 0))},
        {"Word", QDate(2000, 1, 1), QDate(2000, 1, 1)},
        {"Inf", 1.5, 1.5},
        {"Missing", QVariant::fromValue<short>(3), QVariant::fromValue<short>(3)},
        {"Missing", QVariant(), QVariant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " as " + (c.defaultValue.isValid() ? c.defaultValue.typeName() : "empty"));
        const QVariant read = ReadSetting(c.name, c.defaultValue);
        EXPECT_EQ(read.typeId(), c.expected.typeId());
        EXPECT_EQ(read, c.expected);
    }
}

TEST(SettingsStore, MachineScopeIsReadOnlyAndSeparateFromTheUser)
{
    SettingsSandbox box;
    const QByteArray machine = "[Settings]\nInstallDir=/opt/quillmark\nExampleDir=/opt/quillmark/examples\n";
    SettingsSandbox::WriteBytes(box.MachineFile(), machine);

    EXPECT_EQ(ReadSetting("InstallDir", QString(), kHKeyLocalMachine), "/opt/quillmark");
    EXPECT_EQ(InstallFolder(), "/opt/quillmark");
    // The user root does not fall back on the machine's values.
    EXPECT_EQ(ReadSetting("InstallDir", QString("none")), "none");

    // A write there fails without an exception, is told once, and is not
    // kept: the machine's values are the installation's.
    {
        const auto seam = std::make_shared<QuillmarkTest::ScriptedMessageSeam>();
        seam->Answer(MrOk);
        const auto previous = SetMessageSeam(seam);
        EXPECT_FALSE(WriteSetting("InstallDir", QString("/tmp/evil"), kHKeyLocalMachine));
        EXPECT_FALSE(WriteSetting("Other", QVariant(), kHKeyLocalMachine));
        SetMessageSeam(previous);
        ASSERT_EQ(seam->shown.size(), 1u);
        EXPECT_TRUE(seam->shown[0].text.contains(box.MachineFile()));
    }
    EXPECT_EQ(ReadSetting("InstallDir", QString(), kHKeyLocalMachine), "/opt/quillmark");
    Registry reg;
    reg.SetClassKey(kHKeyLocalMachine);
    reg.SetSectionKey(ProgramSettingsKey());
    reg.SetValueKey("ExampleDir");
    EXPECT_EQ(ComErrorOf([&] { reg.DeleteValue(true); }).Number(), 26001);
    EXPECT_FALSE(reg.DeleteValue(false));
    EXPECT_EQ(ComErrorOf([&] { reg.DeleteKey(); }).Number(), 26001);
    EXPECT_EQ(ComErrorOf([&] { reg.CreateKey(); }).Number(), 26001);

    EXPECT_EQ(SettingsSandbox::ReadBytes(box.MachineFile()), machine);
    EXPECT_EQ(ReadSetting("ExampleDir", QString(), kHKeyLocalMachine), "/opt/quillmark/examples");
    EXPECT_FALSE(QFile::exists(box.UserFile()));
}

TEST(SettingsStore, InstallFolderWithoutTheSettingComesFromTheProgramsPlace)
{
    SettingsSandbox box;
    const QString folder = InstallFolder();
    EXPECT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QCoreApplication::applicationDirPath().startsWith(folder));
}

TEST(SettingsStore, ValuesWithoutStoredFormCreateTheKeyOnly)
{
    SettingsSandbox box;
    WriteSetting("Nothing", QVariant());
    WriteSetting("Bytes", QByteArray("xy"));
    WriteSetting("List", QStringList{"a", "b"});
    Registry reg;
    reg.SetClassKey(kHKeyCurrentUser);
    reg.SetSectionKey(ProgramSettingsKey());
    EXPECT_TRUE(reg.KeyExists());
    QStringList names;
    int32_t count = -1;
    reg.EnumerateValues(names, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ReadSetting("Nothing", 5), 5);
}

TEST(SettingsStore, DamagedOrHostileFilesNeverThrowAndGiveTheDefault)
{
    const std::vector<QByteArray> files = {
        QByteArray("\x00\xff\xfe garbage \x01\x02", 14),
        "[Settings\nValue=abc\n",
        "[Settings]\nValue\n=\n==\n[]\n",
        "[Settings]\nValue=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10garbage)\n",
        "[Settings]\nValue=@ByteArray(\\xff\\xff)\n",
        "[Settings]\nValue=\"unterminated\n",
        "[Settings]\nValue=\\x\\u\\U12345678\\777\n",
        "[Settings]\nValue=" + QByteArray(200000, '9') + "\n",
        "[Settings]\nValue=" + QByteArray(100000, ',') + "\n",
        QByteArray(50000, '[') + "\n" + QByteArray(50000, '='),
    };
    const std::vector<QVariant> defaults = {
        QVariant(7), QVariant::fromValue<short>(7), QVariant(true), QVariant(7.5), QVariant(QDate(2001, 2, 3)),
        QVariant(QString("seven")),
    };
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        SettingsSandbox box;
        SettingsSandbox::WriteBytes(box.UserFile(), files[i]);
        // A file set aside is told once.
        const auto seam = std::make_shared<QuillmarkTest::ScriptedMessageSeam>();
        seam->Answer(MrOk);
        const auto previous = SetMessageSeam(seam);
        const std::shared_ptr<void> restore(nullptr, [&previous](void *) { SetMessageSeam(previous); });
        for (const QVariant &d : defaults) {
            QVariant read;
            EXPECT_NO_THROW(read = ReadSetting("Value", d));
            if (d.typeId() != QMetaType::QString) {
                EXPECT_EQ(read.typeId(), d.typeId());
            }
        }
        EXPECT_EQ(ReadSetting("Value", 3), 3);
    }
}

TEST(SettingsStore, FileWithASerialisedValueIsSetAsideBeforeItIsParsed)
{
    // Found by the fuzzer: a value read as a list of about 1.9 billion
    // entries made QSettings reserve some 60 GB while parsing the file.
    const QByteArray hostile = "[Settings]\nLanguage=German\nValue=@Variant(\\0\\0\\0\\t\\0r=1.)\n";
    SettingsSandbox box;
    SettingsSandbox::WriteBytes(box.UserFile(), hostile);
    const auto seam = std::make_shared<QuillmarkTest::ScriptedMessageSeam>();
    seam->Answer(MrOk);
    const auto previous = SetMessageSeam(seam);
    const std::shared_ptr<void> restore(nullptr, [&previous](void *) { SetMessageSeam(previous); });
    EXPECT_EQ(ReadSetting("Language", QString("English")), "English");
    EXPECT_FALSE(QFile::exists(box.UserFile()));
    EXPECT_EQ(SettingsSandbox::ReadBytes(box.UserFile() + ".damaged"), hostile);
    WriteSetting("Language", QString("Dutch"));
    EXPECT_EQ(ReadSetting("Language", QString()), "Dutch");

    // The machine's file is read-only: passed over, left where it is.
    SettingsSandbox::WriteBytes(box.MachineFile(), hostile);
    EXPECT_EQ(ReadSetting("Language", QString("English"), kHKeyLocalMachine), "English");
    EXPECT_EQ(SettingsSandbox::ReadBytes(box.MachineFile()), hostile);
}

// Every settings file the store cannot use as it is is set aside (lines
// that do not read among them: what reads of such a file may be any
// bytes), and the user learns once which file it was and where it is kept.
TEST(SettingsStore, AFileSetAsideIsToldOnceWithWhereItIsKept)
{
    // A machine whose budget reads settings files of up to 4 MiB.
    struct BudgetGuard {
        BudgetGuard() { platform::SetMemoryBudget(int64_t(32) << 20); }
        ~BudgetGuard() { platform::SetMemoryBudget(0); }
    } budget;
    ASSERT_EQ(platform::MaxSettingsFileSize(), 4 << 20);
    struct Case {
        const char *name;
        std::function<void(const QString &)> make;
        bool valuesThatReadStay;
    };
    const std::vector<Case> cases = {
        {"larger than the budget reads",
         [](const QString &p) { SettingsSandbox::WriteBytes(p, "[Settings]\nLanguage=German\n" + QByteArray(5 << 20, ';')); },
         false},
        {"a serialised value",
         [](const QString &p) { SettingsSandbox::WriteBytes(p, "[Settings]\nLanguage=German\nV=@Variant(\\0)\n"); }, false},
        {"a link to a device", [](const QString &p) { QFile::link("/dev/zero", p); }, false},
        {"a pipe", [](const QString &p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }, false},
        {"lines that do not read",
         [](const QString &p) { SettingsSandbox::WriteBytes(p, "[Settings]\nLanguage=German\n[broken\n\"=\n"); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SettingsSandbox box;
        QDir().mkpath(QFileInfo(box.UserFile()).absolutePath());
        c.make(box.UserFile());
        const auto seam = std::make_shared<QuillmarkTest::ScriptedMessageSeam>();
        seam->Answer(MrOk);
        const auto previous = SetMessageSeam(seam);
        ReadSetting("ShowStartUp", true);
        EXPECT_TRUE(WriteSetting("ShowStartUp", false));
        ReadSetting("Language", QString());
        SetMessageSeam(previous);
        ASSERT_EQ(seam->shown.size(), 1u);
        EXPECT_TRUE(seam->shown[0].text.contains(box.UserFile() + ".damaged")) << seam->shown[0].text.toStdString();
        EXPECT_TRUE(QFileInfo(box.UserFile() + ".damaged").exists() || QFileInfo(box.UserFile() + ".damaged").isSymLink());
        EXPECT_EQ(ReadSetting("ShowStartUp", true), false);
        EXPECT_EQ(ReadSetting("Language", QString("English")), c.valuesThatReadStay ? "German" : "English");
    }
}

// Without HOME the user's folders would stand below the root of the file
// system ("/.config", "/.local/share"): nothing is kept there, and the user
// learns once, in the interface language, that the settings are not kept
// and why.
TEST(SettingsStore, WithoutAHomeNothingIsKeptBelowTheRoot)
{
    QuillmarkTest::UseEnglishTexts();
    constexpr int32_t kGerman = 3;
    for (const int32_t language : {kEnglish, kGerman}) {
        SetLanguageIndex(language);
        ForgetSettingsSession();
        const QuillmarkTest::MessageSeamScope messages;
        messages.seam->Answer(MrOk);
        {
            const kvtest::WithoutHome noHome;
            const struct {
                const char *what;
                QString path;
            } places[] = {
                {"settings file", SettingsFileFor(kHKeyCurrentUser)},
                {"templates folder", UserTemplatesFolder()},
                {"data folder", UserDataFolder()},
                {"cache folder", CacheFolder()},
                {"documents folder", SpecialFolderPath(5)},
                {"application data folder", SpecialFolderPath(26)},
            };
            for (const auto &place : places)
                EXPECT_TRUE(place.path.isEmpty()) << place.what << ": " << place.path.toStdString();
            EXPECT_FALSE(WriteSetting(QStringLiteral("ShowStartUp"), false));
            auto control = kvLabelPrinter5::LabelPrinter::Create();
            control->InitProperties();
            EXPECT_FALSE(SaveEngineSettings(*control));
            // The value holds for the session.
            EXPECT_EQ(ReadSetting(QStringLiteral("ShowStartUp"), true), QVariant(false));
        }
        ASSERT_EQ(messages.seam->shown.size(), 1u) << language;
        EXPECT_EQ(messages.seam->shown[0].text, GetText(120901) + QStringLiteral("\n\n") + GetText(120921))
            << language;
    }
    SetLanguageIndex(kEnglish);
    ForgetSettingsSession();
}

// A file with a line that does not read is set aside whole, before a read
// or a write takes anything from it: the new file holds only what the
// program writes, the old one is kept as it was, and the user is told once.
TEST(SettingsStore, AFileWithLinesThatDoNotReadIsSetAsideWhole)
{
    SettingsSandbox box;
    const QByteArray bytes = "[Settings]\nLanguage=German\nnot a value\n[Other]\nKeep=1\n";
    SettingsSandbox::WriteBytes(box.UserFile(), bytes);
    const auto seam = std::make_shared<QuillmarkTest::ScriptedMessageSeam>();
    seam->Answer(MrOk);
    const auto previous = SetMessageSeam(seam);
    EXPECT_EQ(ReadSetting("Language", QString("English")), "English");
    WriteSetting("Monitor", QString("HDMI-1"));
    SetMessageSeam(previous);
    EXPECT_EQ(ReadSetting("Monitor", QString()), "HDMI-1");
    EXPECT_EQ(QSettings(box.UserFile(), QSettings::IniFormat).allKeys(), QStringList({"Settings/Monitor"}));
    EXPECT_EQ(SettingsSandbox::ReadBytes(box.UserFile() + ".damaged"), bytes);
    ASSERT_EQ(seam->shown.size(), 1u);
    EXPECT_TRUE(seam->shown[0].text.contains(box.UserFile() + ".damaged")) << seam->shown[0].text.toStdString();
}

// A settings file damaged again, and again, is set aside each time under a
// name of its own: no copy set aside before is replaced, and each message
// names the copy it tells of.
TEST(SettingsStore, EveryDamagedSettingsFileSetAsideIsKept)
{
    SettingsSandbox box;
    const QuillmarkTest::MessageSeamScope messages;
    const struct {
        const char *what;
        QByteArray bytes;
        const char *keptAs;
    } damaged[] = {
        {"a line that does not read", "[Settings]\nLanguage=German\nnot a value\n", ".damaged"},
        {"a serialised value", "[Settings]\nValue=@Variant(\\0\\0\\0\\t\\0r=1.)\n", ".damaged-2"},
        {"odd bytes", QByteArray("\x84=\0E\x8a,\x93\x01Q\xfe", 10), ".damaged-3"},
    };
    for (const auto &d : damaged) {
        SCOPED_TRACE(d.what);
        messages.seam->Answer(MrOk);
        SettingsSandbox::WriteBytes(box.UserFile(), d.bytes);
        EXPECT_EQ(ReadSetting("Language", QString("English")), "English");
        EXPECT_TRUE(WriteSetting("Monitor", QString("HDMI-1")));
        EXPECT_EQ(QSettings(box.UserFile(), QSettings::IniFormat).allKeys(), QStringList({"Settings/Monitor"}));
    }
    ASSERT_EQ(messages.seam->shown.size(), std::size(damaged));
    for (size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE(damaged[i].what);
        const QString aside = box.UserFile() + QString::fromLatin1(damaged[i].keptAs);
        EXPECT_EQ(SettingsSandbox::ReadBytes(aside), damaged[i].bytes);
        EXPECT_TRUE(messages.seam->shown[i].text.endsWith(aside)) << messages.seam->shown[i].text.toStdString();
    }
}

// Where messages are windows with an event loop of their own, the store
// never opens one under its caller: what a read or a write found is told
// from the event loop, once, after the call.
TEST(SettingsStore, NoticesAreToldFromTheEventLoopNotInsideAReadOrWrite)
{
    SettingsSandbox box;
    SettingsSandbox::WriteBytes(box.UserFile(), "[Settings]\nValue=@Variant(\\0\\0\\0\\x7f)\n");
    const QuillmarkTest::MessageSeamScope messages;
    messages.seam->opensWindows = true;
    messages.seam->Answer(MrOk);
    EXPECT_EQ(ReadSetting("Value", 3), 3);
    EXPECT_TRUE(WriteSetting("Value", 4));
    EXPECT_TRUE(messages.seam->shown.empty());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_TRUE(messages.seam->shown[0].text.contains(box.UserFile() + ".damaged"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(messages.seam->shown.size(), 1u);
}

// The settings written on the way out reach the file in one write when the
// batch ends (a large file is not written once for each of them); until
// then the reads see them, and a write that fails is told once, after all.
TEST(SettingsStore, SettingsWrittenInABatchReachTheFileInOneWrite)
{
    QuillmarkTest::UseEnglishTexts();
    SettingsSandbox box;
    for (int i = 0; i < 40; ++i)
        WriteSetting(QStringLiteral("Value%1").arg(i), QStringLiteral("text %1").arg(i));
    const QByteArray before = SettingsSandbox::ReadBytes(box.UserFile());
    {
        const SettingsNoticeBatch batch;
        EXPECT_TRUE(WriteSetting("WindowState", 2));
        EXPECT_TRUE(WriteSetting("ShowToolBox", false));
        EXPECT_TRUE(WriteSetting("WindowState", 0));
        EXPECT_TRUE(WriteTextSettings({{"Value3", "changed"}, {"RecentFile1", "/jobs/a.lpa"}}));
        EXPECT_EQ(SettingsSandbox::ReadBytes(box.UserFile()), before);
        EXPECT_EQ(ReadSetting("WindowState", 9), 0);
        EXPECT_EQ(ReadSetting("Value3", QString()), "changed");
    }
    QSettings file(box.UserFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value("Settings/WindowState").toString(), "0");
    EXPECT_EQ(file.value("Settings/ShowToolBox").toString(), "0");
    EXPECT_EQ(file.value("Settings/Value3").toString(), "changed");
    EXPECT_EQ(file.value("Settings/RecentFile1").toString(), "/jobs/a.lpa");
    EXPECT_EQ(file.value("Settings/Value39").toString(), "text 39");

    // On a disk that takes none of them: kept for the session, told once.
    const QByteArray written = SettingsSandbox::ReadBytes(box.UserFile());
    const QuillmarkTest::MessageSeamScope messages;
    messages.seam->Answer(MrOk);
    {
        const kvtest::FileSizeLimit full(static_cast<rlim_t>(written.size()));
        ASSERT_TRUE(full.Ok());
        const SettingsNoticeBatch batch;
        WriteSetting("Value0", QString(200, u'x'));
        WriteSetting("Value1", QString(200, u'y'));
        EXPECT_TRUE(messages.seam->shown.empty());
    }
    EXPECT_EQ(SettingsSandbox::ReadBytes(box.UserFile()), written);
    EXPECT_EQ(ReadSetting("Value1", QString()).toString(), QString(200, u'y'));
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_TRUE(messages.seam->shown[0].text.contains("The disk is full.")) << messages.seam->shown[0].text.toStdString();
}

// A setting stored again as the file holds it (the tool box's place at every
// quit) is not written again: a large settings file is not rewritten for
// nothing. The rewrite would put a new file (a new inode) in place.
TEST(SettingsStore, AValueStoredUnchangedLeavesTheFileAlone)
{
    SettingsSandbox box;
    ASSERT_TRUE(WriteSetting("ToolBoxCoor", QString("1|2|3|4")));
    ASSERT_TRUE(WriteSetting("WindowState", 2));
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(box.UserFile()).constData(), &before), 0);
    EXPECT_TRUE(WriteSetting("ToolBoxCoor", QString("1|2|3|4")));
    EXPECT_TRUE(WriteSetting("WindowState", 2));
    EXPECT_TRUE(WriteTextSettings({{"ToolBoxCoor", "1|2|3|4"}}));
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(box.UserFile()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(WriteSetting("WindowState", 0));
    EXPECT_EQ(ReadSetting("WindowState", 9), 0);
}

// A write that the disk cuts short is refused, and the file keeps every value
// it had: nothing is lost to a settings file put in place half-written. The
// value holds in memory for the session, and the user learns why once.
TEST(SettingsStore, AWriteTheDiskCutsShortKeepsTheFileAsItWas)
{
    QuillmarkTest::UseEnglishTexts();
    SettingsSandbox box;
    for (int i = 0; i < 40; ++i)
        WriteSetting(QStringLiteral("Value%1").arg(i), QStringLiteral("text %1").arg(i));
    const QByteArray before = SettingsSandbox::ReadBytes(box.UserFile());
    ASSERT_FALSE(before.isEmpty());
    const auto seam = std::make_shared<QuillmarkTest::ScriptedMessageSeam>();
    seam->Answer(MrOk);
    const auto previous = SetMessageSeam(seam);
    {
        const kvtest::FileSizeLimit full(static_cast<rlim_t>(before.size()));
        ASSERT_TRUE(full.Ok());
        EXPECT_FALSE(WriteSetting(QStringLiteral("Value0"), QString(200, u'x')));
        EXPECT_FALSE(WriteSetting(QStringLiteral("Value1"), QString(200, u'y')));
    }
    SetMessageSeam(previous);
    EXPECT_EQ(SettingsSandbox::ReadBytes(box.UserFile()), before);
    EXPECT_FALSE(QFileInfo::exists(box.UserFile() + ".damaged"));
    EXPECT_EQ(ReadSetting(QStringLiteral("Value0"), QString()).toString(), QString(200, u'x'));
    EXPECT_EQ(ReadSetting(QStringLiteral("Value39"), QString()).toString(), QStringLiteral("text 39"));
    ASSERT_EQ(seam->shown.size(), 1u);
    EXPECT_TRUE(seam->shown[0].text.contains(QStringLiteral("The disk is full."))) << seam->shown[0].text.toStdString();
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

namespace {

// What the user's settings file can be, and what the store must make of it.
enum class SettingsFault {
    FullDisk,
    ReadOnlyHome,
    ReadOnlyFile,
    ReadOnlyFolder,
    FileIsAFolder,
    Pipe,
    RandomBytes,
    LineNotWrittenBackWhole
};

struct FaultCase {
    const char *name;
    SettingsFault fault;
    // The writes reach a file (a new one, once the old is set aside).
    bool writesKept;
    // Words of the one message.
    const char *told;
};

const FaultCase kFaultCases[] = {
    {"FullDisk", SettingsFault::FullDisk, false, "The disk is full."},
    {"ReadOnlyHome", SettingsFault::ReadOnlyHome, false, "The disk is read-only."},
    {"ReadOnlyFile", SettingsFault::ReadOnlyFile, false, "You have no permission to write there."},
    {"ReadOnlyFolder", SettingsFault::ReadOnlyFolder, false, "You have no permission to write there."},
    {"FileIsAFolder", SettingsFault::FileIsAFolder, false, "A folder has the file's name."},
    {"Pipe", SettingsFault::Pipe, true, "Quillmark.ini.damaged"},
    {"RandomBytes", SettingsFault::RandomBytes, true, "Quillmark.ini.damaged"},
    {"LineNotWrittenBackWhole", SettingsFault::LineNotWrittenBackWhole, true, "Quillmark.ini.damaged"},
};

} // namespace

class SettingsFaults : public ::testing::TestWithParam<FaultCase> {};

// Whatever the settings file is, reading and writing settings never throw
// nor hang; a value that cannot be written holds in memory for the session;
// the user is told once, with the file and the reason, or where the damaged
// file was set aside.
TEST_P(SettingsFaults, AreToldOnceAndTheValuesHoldForTheSession)
{
    const FaultCase &c = GetParam();
    QuillmarkTest::UseEnglishTexts();
    SettingsSandbox box;
    const QString folder = QFileInfo(box.UserFile()).absolutePath();
    std::unique_ptr<kvtest::SmallDisk> disk;
    std::unique_ptr<kvtest::ImmutableFile> readOnly;
    if (c.fault == SettingsFault::ReadOnlyFile || c.fault == SettingsFault::ReadOnlyFolder) {
        SettingsSandbox::WriteBytes(box.UserFile(), "[Settings]\nLanguage=German\n");
        readOnly = std::make_unique<kvtest::ImmutableFile>(c.fault == SettingsFault::ReadOnlyFile ? box.UserFile()
                                                                                                : folder);
        if (!readOnly->Ok())
            GTEST_SKIP() << "no file can be made read-only for root here: " << readOnly->Error().toStdString();
    } else if (c.fault == SettingsFault::FullDisk || c.fault == SettingsFault::ReadOnlyHome) {
        disk = std::make_unique<kvtest::SmallDisk>(box.Root() + "/config", 64);
        if (!disk->Ok())
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disk->Error().toStdString();
        SettingsSandbox::WriteBytes(box.UserFile(), "[Settings]\nLanguage=German\n");
        if (c.fault == SettingsFault::FullDisk)
            disk->Fill();
        else
            ASSERT_TRUE(disk->MakeReadOnly());
    } else {
        QDir().mkpath(folder);
        switch (c.fault) {
        case SettingsFault::FileIsAFolder:
            QDir().mkpath(box.UserFile());
            break;
        case SettingsFault::Pipe:
            ASSERT_EQ(::mkfifo(QFile::encodeName(box.UserFile()).constData(), 0600), 0);
            break;
        case SettingsFault::RandomBytes:
            SettingsSandbox::WriteBytes(box.UserFile(), SettingsSandbox::RandomBytes(64 * 1024));
            break;
        default:
            SettingsSandbox::WriteBytes(box.UserFile(), SettingsSandbox::LineNotWrittenBackWhole());
            break;
        }
    }
    const auto seam = std::make_shared<QuillmarkTest::ScriptedMessageSeam>();
    seam->Answer(MrOk);
    const auto previous = SetMessageSeam(seam);

    bool firstWritten = false;
    bool secondWritten = false;
    EXPECT_NO_THROW({
        ReadSetting("ShowStartUp", true);                  // start
        firstWritten = WriteSetting("LayoutSearchMode", true); // a dialog
        secondWritten = WriteSetting("ToolBoxCoor", QString("1|2|3|4")); // quit
        WriteTextSettings({{"RecentFile1", "/jobs/a.lpa"}});
    });
    EXPECT_EQ(firstWritten, c.writesKept);
    EXPECT_EQ(secondWritten, c.writesKept);
    EXPECT_EQ(ReadSetting("LayoutSearchMode", false), true);
    EXPECT_EQ(ReadSetting("ToolBoxCoor", QString()), "1|2|3|4");
    EXPECT_EQ(ReadSetting("RecentFile1", QString()), "/jobs/a.lpa");
    SetMessageSeam(previous);

    ASSERT_EQ(seam->shown.size(), 1u);
    const QString told = seam->shown[0].text;
    EXPECT_TRUE(told.contains(c.told)) << told.toStdString();
    EXPECT_TRUE(told.contains(box.UserFile())) << told.toStdString();
    if (c.writesKept) {
        EXPECT_TRUE(QFileInfo::exists(box.UserFile() + ".damaged"));
        // The new file holds what the program wrote, and nothing of the
        // damaged one.
        QStringList keys = QSettings(box.UserFile(), QSettings::IniFormat).allKeys();
        keys.sort();
        EXPECT_EQ(keys, QStringList({"Settings/LayoutSearchMode", "Settings/RecentFile1", "Settings/ToolBoxCoor"}))
            << keys.join(", ").toStdString();
        EXPECT_EQ(QSettings(box.UserFile(), QSettings::IniFormat).value("Settings/ToolBoxCoor").toString(), "1|2|3|4");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsFaults, ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

} // namespace KV_UNITY_ID
