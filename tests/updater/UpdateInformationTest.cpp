#include "updater/UpdateInformation.h"

#include "platform/DateSerial.h"
#include "updater/InstallTargets.h"
#include "updater/LanguageTable.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterArguments.h"
#include "updater/UpdaterState.h"

#include "UpdaterSandbox.h"
#include "support/UpdateFileBytes.h"

#include <QFile>
#include <QSettings>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

namespace {

const QString kHash = QString(64, QLatin1Char('a'));

// A component line; its archive address is named after the file unless
// given.
QString Component(const QString &file, const QString &date = QStringLiteral("1/2/2024"),
                  const QString &address = QString(), const QString &hash = kHash)
{
    const QString archive = address.isEmpty() ? QStringLiteral("https://host.example/%1.zip").arg(file) : address;
    return QStringList{QStringLiteral("Main program"), file, QStringLiteral("app"), date, hash,
                       QStringLiteral("1000"), archive, QStringLiteral("1")}
        .join(QLatin1Char(','));
}

// A sandbox with an install folder, the text table and a recorded status
// line; the run state starts empty and the information comes over https.
struct InformationRun {
    explicit InformationRun(int32_t mode = kModeInteractive)
    {
        ResetRunState();
        QDir().mkpath(sandbox.Path("install"));
        SharedState().InstallFolder = sandbox.Path("install");
        SharedState().UpdateMode = mode;
        SharedState().InformationAddress = QUrl(QStringLiteral("https://update.example/u.txt"));
        LoadLanguageTable();
        SetStatusTextSink([this](const QString &text, const QColor &) { status = text; });
        SetAddressOpener([this](const QUrl &url) { opened << url.toString(); });
    }
    ~InformationRun()
    {
        SetStatusTextSink(nullptr);
        SetAddressOpener(nullptr);
        ResetRunState();
    }
    QString InstallFile(const QString &name, const QDateTime &modified)
    {
        const QString path = sandbox.Path("install/" + name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("installed");
        file.flush();
        file.setFileTime(modified, QFileDevice::FileModificationTime);
        return path;
    }
    UpdaterSandbox sandbox;
    QString status;
    QStringList opened;
};

QDateTime LocalDay(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

int32_t DayNumber(int year, int month, int day) { return int32_t(platform::DateSerialFromDate(QDate(year, month, day))); }

} // namespace

TEST(UpdateInformation, OutcomeOfTheFileShape)
{
    InformationRun run;
    const QString good = Component(QStringLiteral("Quillmark5"));
    const auto hugeComponent = [](int n) {
        return QStringLiteral("Part,f%1,app,1/2/2024,%2,9007199254740992,https://h.example/a%1.zip,0").arg(n).arg(kHash);
    };
    QStringList hugeComponents{QString()};
    for (int n = 0; n < 1024; ++n)
        hugeComponents << hugeComponent(n);
    // 45,000 advertisements: 1.2 MB.
    QStringList ads{QString()};
    for (int n = 0; n < 45000; ++n)
        ads << QStringLiteral("k%1,https://ad.example/").arg(n);
    const QByteArray bigger = InformationFileBytes(ads);
    ASSERT_GT(bigger.size(), 1024 * 1024);
    struct Case {
        const char *name;
        QByteArray bytes;
        InformationOutcome outcome;
        int components;
    } cases[] = {
        {"empty", QByteArray(), InformationOutcome::Empty, 0},
        {"length one more", InformationFileBytes({"", good}, +1), InformationOutcome::LengthMismatch, 0},
        {"length one less", InformationFileBytes({"", good}, -1), InformationOutcome::LengthMismatch, 0},
        {"length line not a number", "x\r\n\r\n", InformationOutcome::LengthMismatch, 0},
        {"two lines, no final break", InformationFileBytes({"https://d.example"}, 0, false),
         InformationOutcome::TwoLines, 0},
        {"two lines and a break", InformationFileBytes({"https://d.example"}), InformationOutcome::Read, 0},
        {"3 fields", InformationFileBytes({"", good, "a,b,c"}), InformationOutcome::IncorrectRecord, 0},
        {"empty lines skipped", InformationFileBytes({"", "", good, "", Component("Engine")}), InformationOutcome::Read,
         2},
        {"advertisement", InformationFileBytes({"", "key,https://ad.example/|", good}), InformationOutcome::Read, 1},
        {"date part x", InformationFileBytes({"", Component("Q", "x/1/2024")}), InformationOutcome::RecordError, 0},
        {"date with two parts", InformationFileBytes({"", Component("Q", "1/2024")}), InformationOutcome::RecordError,
         0},
        {"short hash", InformationFileBytes({"", Component("Q", "1/2/2024", "https://h.example/a.zip", "abc")}),
         InformationOutcome::IncorrectRecord, 0},
        {"hash with a non-hex digit",
         InformationFileBytes({"", Component("Q", "1/2/2024", "https://h.example/a.zip", QString(63, 'a') + 'g')}),
         InformationOutcome::IncorrectRecord, 0},
        // Found by the fuzzer: the hash was taken with its line feed.
        {"hash followed by a line feed",
         InformationFileBytes({"", Component("Q", "1/2/2024", "https://h.example/a.zip", kHash + '\n')}),
         InformationOutcome::IncorrectRecord, 0},
        {"plain http", InformationFileBytes({"", Component("Q", "1/2/2024", "http://h.example/a.zip")}),
         InformationOutcome::IncorrectRecord, 0},
        {"loopback http without the machine setting",
         InformationFileBytes({"", Component("Q", "1/2/2024", "http://127.0.0.1:80/a.zip")}),
         InformationOutcome::IncorrectRecord, 0},
        {"file name ../x", InformationFileBytes({"", Component("../x")}), InformationOutcome::IncorrectRecord, 0},
        {"file name with a folder", InformationFileBytes({"", Component("bin/x")}),
         InformationOutcome::IncorrectRecord, 0},
        {"file name with a backslash", InformationFileBytes({"", Component("a\\b")}),
         InformationOutcome::IncorrectRecord, 0},
        {"empty file name", InformationFileBytes({"", Component("")}), InformationOutcome::IncorrectRecord, 0},
        // A name the restore-point file could not hold on one line of "|" fields.
        {"file name with a line feed",
         InformationFileBytes({"", Component("a\nb", "1/2/2024", "https://h.example/a.zip")}),
         InformationOutcome::IncorrectRecord, 0},
        {"file name with a tab", InformationFileBytes({"", Component("a\tb", "1/2/2024", "https://h.example/a.zip")}),
         InformationOutcome::IncorrectRecord, 0},
        {"file name with a bar", InformationFileBytes({"", Component("a|b", "1/2/2024", "https://h.example/a.zip")}),
         InformationOutcome::IncorrectRecord, 0},
        {"address without a file name", InformationFileBytes({"", Component("Q", "1/2/2024", "https://h.example/")}),
         InformationOutcome::IncorrectRecord, 0},
        {"two archives of one name",
         InformationFileBytes({"", Component("Q", "1/2/2024", "https://h.example/a/x.zip"),
                               Component("R", "1/2/2024", "https://h.example/b/x.zip")}),
         InformationOutcome::IncorrectRecord, 0},
        {"longer than the 1 MiB once read", bigger, InformationOutcome::Read, 0},
        {"largest archive size", InformationFileBytes({"", hugeComponent(0)}), InformationOutcome::Read, 1},
        // 1024 times 2^53 bytes is beyond what the total download size holds.
        {"archive sizes beyond a number together", InformationFileBytes(hugeComponents), InformationOutcome::IncorrectRecord,
         0},
    };
    for (const Case &c : cases) {
        const UpdateInformationFile file = ReadUpdateInformation(c.bytes);
        EXPECT_EQ(file.Outcome, c.outcome) << c.name;
        if (c.outcome == InformationOutcome::Read) {
            EXPECT_EQ(file.Components.size(), c.components) << c.name;
        }
    }
}

TEST(UpdateInformation, ComponentFieldsAreRead)
{
    InformationRun run;
    const UpdateInformationFile file = ReadUpdateInformation(InformationFileBytes(
        {"  https://details.example/x  ", "Label engine,libkvLabelPrinter5.so,app,32/1/2024," + kHash.toUpper()
                                               + ",2500000000.4,https://h.example/engine.zip,1",
         "key,https://ad.example/|/x"}));
    ASSERT_EQ(file.Outcome, InformationOutcome::Read);
    EXPECT_EQ(file.DetailsAddress, QStringLiteral("https://details.example/x"));
    ASSERT_EQ(file.Components.size(), 1);
    const ComponentRecord &c = file.Components[0];
    EXPECT_EQ(c.DisplayName, QStringLiteral("Label engine"));
    EXPECT_EQ(c.FileName, QStringLiteral("libkvLabelPrinter5.so"));
    EXPECT_EQ(c.FolderKind, QStringLiteral("app"));
    EXPECT_EQ(c.FileDate, DayNumber(2024, 2, 1));
    EXPECT_EQ(c.ArchiveSha256, kHash);
    EXPECT_EQ(c.ZipSize, 2500000000LL);  // above 2 GiB
    EXPECT_EQ(c.DownloadAddress, QStringLiteral("https://h.example/engine.zip"));
    EXPECT_TRUE(c.RegisterServer);
    ASSERT_EQ(file.Advertisements.size(), 1);
    EXPECT_EQ(file.Advertisements[0].Address, QStringLiteral("https://ad.example/|/x"));
}

TEST(UpdateInformation, DatesCarryLikeACalendar)
{
    struct Case {
        const char *text;
        bool ok;
        QDate date;
    } cases[] = {
        {"1/2/2024", true, QDate(2024, 2, 1)},    {"32/1/2024", true, QDate(2024, 2, 1)},
        {"1/13/2023", true, QDate(2024, 1, 1)},   {"0/3/2024", true, QDate(2024, 2, 29)},
        {"1/0/2024", true, QDate(2023, 12, 1)},   {"1/1/24", true, QDate(2024, 1, 1)},
        {"1/1/99", true, QDate(1999, 1, 1)},      {" 2 / 3 / 2024 ", true, QDate(2024, 3, 2)},
        {"x/1/2024", false, {}},                  {"1/1/", false, {}},
        {"40000/1/2024", false, {}},              {"1/1/10000", false, {}},
    };
    for (const Case &c : cases) {
        int32_t day = 0;
        QString error;
        EXPECT_EQ(ComponentDateOf(QString::fromLatin1(c.text), &day, &error), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(day, int32_t(platform::DateSerialFromDate(c.date))) << c.text;
        else
            EXPECT_FALSE(error.isEmpty()) << c.text;
    }
}

TEST(UpdateInformation, StatusAndLogOfEachOutcome)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *status;
        const char *log;
    } cases[] = {
        {"empty", QByteArray(), "Update information download failed.", "Error while downloading Inf file"},
        {"two lines", InformationFileBytes({""}, 0, false), "Update information corrupted.", "Inf file error"},
        {"length", InformationFileBytes({""}, 1), "No new update available.", "Inf file corrupted or not present"},
        {"3 fields", InformationFileBytes({"", "a,b,c"}), "Incorrect update information.", "Incorrect inf file"},
        {"bad date", InformationFileBytes({"", Component("Q", "x/1/2024")}),
         "Error: Type mismatch\nUnable to perform update.", "Error while checking for updates: Type mismatch"},
        {"nothing offered", InformationFileBytes({""}), "All components are up to date.",
         "All components are updated"},
    };
    for (const Case &c : cases) {
        InformationRun run;
        EXPECT_FALSE(ParseUpdateInformation(c.bytes)) << c.name;
        EXPECT_EQ(run.status, QString::fromLatin1(c.status)) << c.name;
        EXPECT_TRUE(run.sandbox.LogText().contains(QString::fromLatin1(c.log))) << c.name;
        EXPECT_TRUE(RunState().NeededComponents.isEmpty()) << c.name;
    }
}

TEST(UpdateInformation, InstalledFilesOlderThanTheOfferAreNeeded)
{
    InformationRun run;
    // Offered: 1 February 2024.
    run.InstallFile("older", LocalDay(2024, 1, 31, 9));
    run.InstallFile("sameday", LocalDay(2024, 2, 1, 8));
    run.InstallFile("afternoon", LocalDay(2024, 1, 31, 13));  // rounds up to the offered day
    const QByteArray bytes = InformationFileBytes(
        {"", Component("older"), Component("sameday"), Component("afternoon"), Component("missing")});
    ASSERT_TRUE(ParseUpdateInformation(bytes));
    const UpdateRunState &state = RunState();
    QStringList needed;
    for (const ComponentRecord &c : state.NeededComponents)
        needed << c.FileName;
    EXPECT_EQ(needed, (QStringList{"older", "missing"}));
    EXPECT_EQ(state.TotalDownloadSize, 2000);
    ASSERT_EQ(state.AllComponents.size(), 4);
    EXPECT_TRUE(state.AllComponents[0].Present);
    EXPECT_FALSE(state.AllComponents[3].Present);
    const QString log = run.sandbox.LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("Update needed, condition 1, current FileDateTime: %1 - New FileDateTime: %2")
                                 .arg(DayNumber(2024, 1, 31))
                                 .arg(DayNumber(2024, 2, 1))));
    EXPECT_TRUE(log.contains(QStringLiteral("Update needed, condition 4")));
    EXPECT_EQ(log.count(QStringLiteral("Update not needed")), 2);
}

QString ComponentOfKind(const QString &file, const QString &kind)
{
    return QStringList{"Part", file, kind, "1/2/2024", kHash, "10", "https://h.example/" + file + ".zip", "0"}.join(',');
}

TEST(UpdateInformation, TargetsFollowTheInstalledLayout)
{
    // The layout of `cmake --install`: bin/, lib/, share/quillmark/help/.
    struct Case {
        const char *kind;
        const char *file;
        const char *target;  // below the install folder; "" refused
    } cases[] = {
        {"app", "Quillmark5", "bin/Quillmark5"},
        {"app", "libkvLabelPrinter5.so.5", "lib/libkvLabelPrinter5.so.5"},
        {"app", "libkvPlatform.so", "lib/libkvPlatform.so"},
        {"app", "notes.txt", "bin/notes.txt"},
        {"help", "index.html", "share/quillmark/help/index.html"},
        {"html", "manual.html", "share/quillmark/help/manual.html"},
        {"winsys", "x.dll", ""},
        {"App", "Quillmark5", ""},
        {"", "Quillmark5", ""},
    };
    for (const Case &c : cases) {
        InformationRun run;
        QDir().mkpath(run.sandbox.Path("install/bin"));
        QDir().mkpath(run.sandbox.Path("install/lib"));
        const QString install = run.sandbox.Path("install/");
        const QString expected = *c.target ? install + QString::fromLatin1(c.target) : QString();
        EXPECT_EQ(InstallTargetOf(QString::fromLatin1(c.kind), QString::fromLatin1(c.file)), expected) << c.kind << c.file;
        const bool read = ParseUpdateInformation(InformationFileBytes({"", ComponentOfKind(c.file, c.kind)}));
        EXPECT_EQ(read, !expected.isEmpty()) << c.kind << c.file;
        // A check writes nothing, not even the folder a help page would go to.
        EXPECT_EQ(QDir(install).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{"bin", "lib"}))
            << c.kind << c.file;
        if (expected.isEmpty()) {
            // Refused as the file is read: nothing is offered or downloaded.
            EXPECT_EQ(run.status, GetLangText(58)) << c.kind;
            EXPECT_TRUE(run.sandbox.LogText().contains(QStringLiteral("Incorrect inf file: unknown folder kind: ")))
                << c.kind;
            EXPECT_TRUE(RunState().NeededComponents.isEmpty()) << c.kind;
        }
    }
}

TEST(UpdateInformation, ComponentsWithoutAnInstallTargetAreRefusedBeforeDownloading)
{
    struct Case {
        const char *name;
        const char *makeFolder;
        QString line;
        const char *log;
    } cases[] = {
        {"library without lib/", nullptr, ComponentOfKind("libkvLabelPrinter5.so.5", "app"),
         "Incorrect inf file: no install folder for app/libkvLabelPrinter5.so.5"},
        {"program that is a folder", "install/bin/Quillmark5", ComponentOfKind("Quillmark5", "app"),
         "Incorrect inf file: install target is a folder: "},
        {"help page that is a folder", "install/share/quillmark/help/index.html", ComponentOfKind("index.html", "help"),
         "Incorrect inf file: install target is a folder: "},
        {"help folder that is a file", nullptr, ComponentOfKind("index.html", "help"),
         "Incorrect inf file: no install folder for help/index.html"},
        // Two archives for one installed file: which one ends up installed
        // would depend on their order.
        {"one program from two archives", nullptr,
         QStringList{"Part 2", "other", "app", "1/2/2024", kHash, "10", "https://h.example/other-2.zip", "0"}.join(','),
         "Incorrect inf file: two components install one file: "},
        {"one help page as help and html", nullptr,
         ComponentOfKind("index.html", "help") + "\r\n"
             + QStringList{"Page", "index.html", "html", "1/2/2024", kHash, "10", "https://h.example/page.zip", "0"}.join(','),
         "Incorrect inf file: two components install one file: "},
    };
    for (const Case &c : cases) {
        InformationRun run;
        QDir().mkpath(run.sandbox.Path("install/bin"));
        if (c.makeFolder)
            QDir().mkpath(run.sandbox.Path(QString::fromLatin1(c.makeFolder)));
        else if (QByteArray(c.name).startsWith("help folder")) {
            ASSERT_TRUE(QDir().mkpath(run.sandbox.Path("install/share/quillmark"))
                        && QFile(run.sandbox.Path("install/share/quillmark/help")).open(QIODevice::WriteOnly));
        }
        EXPECT_FALSE(ParseUpdateInformation(InformationFileBytes({"", ComponentOfKind("other", "app"), c.line})))
            << c.name;
        EXPECT_EQ(run.status, GetLangText(58)) << c.name;
        EXPECT_TRUE(run.sandbox.LogText().contains(QString::fromLatin1(c.log))) << c.name;
        EXPECT_TRUE(RunState().NeededComponents.isEmpty()) << c.name;
        EXPECT_EQ(RunState().TotalDownloadSize, 0) << c.name;
    }
}

TEST(UpdateInformation, OneAdvertisementPerRun)
{
    QStringList lines{""};
    for (int i = 0; i < 120; ++i)
        lines << QStringLiteral("ad%1,https://ad.example/%1").arg(i);
    const QByteArray bytes = InformationFileBytes(lines);
    InformationRun run(kModeInteractive);
    ParseUpdateInformation(bytes);
    ParseUpdateInformation(bytes);
    EXPECT_EQ(run.opened, QStringList{"https://ad.example/0"});
    // The next run opens the next one.
    ResetRunState();
    ParseUpdateInformation(bytes);
    EXPECT_EQ(run.opened, (QStringList{"https://ad.example/0", "https://ad.example/1"}));
}

TEST(UpdateInformation, AdvertisementsOpenOnceInTheModesWithAWindow)
{
    const QByteArray bytes = InformationFileBytes(
        {"", "spring,https://ad.example/|/spring", "plain,http://ad.example/plain", "spring,https://ad.example/again"});
    struct Case {
        int32_t mode;
        QStringList opened;
    } cases[] = {
        {kModeInteractive, {"https://ad.example/en/spring"}},
        {kModeSilentCheck, {}},
        {kModeAutomatic, {"https://ad.example/en/spring"}},
        {kModeSilent, {}},
    };
    for (const Case &c : cases) {
        InformationRun run(c.mode);
        ParseUpdateInformation(bytes);
        EXPECT_EQ(run.opened, c.opened) << c.mode;
        // A second run opens nothing again.
        ResetRunState();
        run.opened.clear();
        ParseUpdateInformation(bytes);
        EXPECT_TRUE(run.opened.isEmpty()) << c.mode;
        QSettings memory(run.sandbox.Path("config/OrvoUpdate/OrvoUpdate.ini"), QSettings::IniFormat);
        EXPECT_EQ(memory.contains(QStringLiteral("Advertise/spring")), !c.opened.isEmpty()) << c.mode;
        EXPECT_FALSE(memory.contains(QStringLiteral("Advertise/plain"))) << c.mode;
    }
}

TEST(UpdateInformation, LoopbackArchivesOnlyWithALoopbackInformationAddress)
{
    InformationRun run;
    const QUrl loopback(QStringLiteral("http://127.0.0.1:8080/a.zip"));
    EXPECT_FALSE(IsAcceptableDownloadAddress(loopback));
    EXPECT_TRUE(IsAcceptableDownloadAddress(QUrl(QStringLiteral("https://h.example/a.zip"))));
    SharedState().InformationAddress = QUrl(QStringLiteral("http://127.0.0.1:8080/u.txt"));
    EXPECT_TRUE(IsAcceptableDownloadAddress(loopback));
    EXPECT_FALSE(IsAcceptableDownloadAddress(QUrl(QStringLiteral("http://h.example/a.zip"))));
    EXPECT_FALSE(IsAcceptableDownloadAddress(QUrl(QStringLiteral("ftp://127.0.0.1/a.zip"))));
}

TEST(UpdateInformation, FormatByteSize)
{
    struct Case {
        qint64 bytes;
        const char *text;
    } cases[] = {
        {1023999, "999 KB"}, {1024000, "0.98 MB"}, {500, "0.49 KB"}, {1536, "1 KB"}, {0, "0 KB"},
        {5LL * 1024 * 1024 * 1024, "5,120.00 MB"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatByteSize(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

} // namespace KV_UNITY_ID
