// The update program speaks the language the main program passes: for each
// of the main program's 18 codes the update and restore windows show the
// texts of that language's file, and a code the update program does not
// know falls back to the system locale's language, then to English.
#include "updater/Startup.h"
#include "updater/UpdaterSettings.h"

#include "updater/LanguageTable.h"
#include "updater/RestorePoint.h"
#include "updater/RestoreWindow.h"
#include "updater/UpdateWindow.h"
#include "updater/UpdaterState.h"

#include "ScriptedUpdaterMessages.h"
#include "UpdaterSandbox.h"
#include "app/support/WhenModal.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QXmlStreamReader>
#include <map>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

namespace {

// The main program's language codes, in its own order (Bulgarian to
// Turkish).
const char *const kMainProgramCodes[] = {"bg", "da", "de", "en", "es", "fr", "gr", "it", "hu",
                                         "nl", "no", "pl", "pt", "ro", "ru", "fi", "se", "tr"};

// The texts of one language file of the update program by id, as a
// translator wrote them.
std::map<int, QString> TranslationsOf(const QString &code)
{
    std::map<int, QString> texts;
    QFile file(QStringLiteral(KV_SOURCE_DIR "/updater/translations/orvoupdate_") + code + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    int id = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toInt();
        else if (xml.name() == QLatin1String("translation"))
            texts[id] = xml.readElementText();
    }
    return texts;
}

// The argument string as the main program builds it: mode 2 (its Help
// menu) and the language code in field 10.
QString MainProgramArguments(const QString &code)
{
    return QStringLiteral("|Quillmark|/opt/quillmark/bin/Quillmark5||||||2|") + code + QStringLiteral("|1");
}

struct FakeUpdateWindow : IUpdateWindow {
    void ShowWindow() override {}
    void RaiseWindow() override {}
    void StartInfoDownload(const QUrl &) override {}
};

// The start-up with a stand-in update window (no download), in the
// sandbox's writable installation.
bool RunStartupWith(const UpdaterSandbox &sandbox, const QString &commandLine)
{
    QDir().mkpath(sandbox.Path("install"));
    StartupEnvironment environment;
    environment.installFolder = sandbox.Path("install");
    environment.commandLine = commandLine;
    environment.isOnline = [] { return true; };
    SetUpdateWindowFactory([] { return std::make_unique<FakeUpdateWindow>(); });
    SetDefaultInformationAddress(QStringLiteral("https://updates.build.example/update.txt"));
    const StartupResult result = RunStartup(environment);
    SetDefaultInformationAddress(std::nullopt);
    SetUpdateWindowFactory(nullptr);
    return result.proceed;
}

QStringList ShownTexts(QWidget &window)
{
    QStringList texts{window.windowTitle()};
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
    }
    return texts;
}

// The button texts of the update program's own box in a style, the box
// answered with its last button.
QStringList BoxButtons(int32_t style)
{
    QStringList texts;
    QPointer<QTimer> wait = QuillmarkTest::WhenModal<QMessageBox>([&texts](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons())
            texts << button->text();
        if (!box->buttons().isEmpty())
            box->buttons().last()->click();
    });
    StandardUpdaterMessageSeam()->ShowBox(QStringLiteral("?"), style, QStringLiteral("OrvoUpdate"), nullptr);
    delete wait;
    return texts;
}

// Where the texts of the windows and boxes differ from the language file:
// one line per text missing.
QStringList MissingTexts(const QString &code)
{
    const std::map<int, QString> expected = TranslationsOf(code);
    QStringList missing;
    const auto expect = [&](const QString &window, const QStringList &shown, std::initializer_list<int> ids) {
        for (int id : ids) {
            const auto found = expected.find(id);
            if (found == expected.end() || found->second.isEmpty())
                missing << QStringLiteral("%1: no text %2 in orvoupdate_%3.ts").arg(window).arg(id).arg(code);
            else if (!shown.contains(found->second))
                missing << QStringLiteral("%1: text %2 \"%3\" not shown").arg(window).arg(id).arg(found->second);
        }
    };
    {
        UpdateWindow window;
        QStringList shown = ShownTexts(window);
        // The caption: the program's title, " - " and text 2.
        shown << window.windowTitle().section(QStringLiteral(" - "), 1);
        // Text 2 (the band's title and the caption), Details, Exit, Install,
        // Download.
        expect(QStringLiteral("update window"), shown, {2, 3, 4, 6, 7});
    }
    {
        RestoreWindow window(std::make_unique<RestoreSession>());
        // The heading, Restore, Help, Exit.
        expect(QStringLiteral("restore window"), ShownTexts(window), {85, 84, 5, 4});
    }
    // Yes, No; Retry, Cancel; OK.
    expect(QStringLiteral("yes/no box"), BoxButtons(kMbYesNo), {101, 102});
    expect(QStringLiteral("retry box"), BoxButtons(kMbRetryCancel), {105, 104});
    expect(QStringLiteral("OK box"), BoxButtons(kMbOk), {103});
    return missing;
}

// The child run of UnknownCodeFallsBackToTheSystemLocale: set by the
// parent, with the system locale in LC_ALL.
constexpr char kChildCode[] = "KV_LANGUAGE_FOLLOW_CODE";
constexpr char kChildExpect[] = "KV_LANGUAGE_FOLLOW_EXPECT";

} // namespace

TEST(UpdaterLanguageFollow, EveryMainProgramCodeGivesItsLanguage)
{
    for (const char *code : kMainProgramCodes) {
        UpdaterSandbox sandbox;
        auto messages = ScriptedUpdaterMessages::Install();
        ASSERT_TRUE(RunStartupWith(sandbox, MainProgramArguments(QString::fromLatin1(code)))) << code;
        EXPECT_EQ(CurrentLanguageCode().toStdString(), std::string(code));
        const QStringList missing = MissingTexts(QString::fromLatin1(code));
        EXPECT_TRUE(missing.isEmpty()) << code << ":\n" << missing.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(messages->prompts.isEmpty()) << code;
    }
}

// A code the update program does not know (an ISO code, a code with a
// region, a blank) selects the language of the system locale, English when
// that is none of its languages. The system locale is read once per
// process, so each case runs in a child process of this test program with
// LC_ALL set.
TEST(UpdaterLanguageFollow, UnknownCodeFallsBackToTheSystemLocale)
{
    if (qEnvironmentVariableIsSet(kChildCode)) {
        UpdaterSandbox sandbox;
        auto messages = ScriptedUpdaterMessages::Install();
        ASSERT_TRUE(RunStartupWith(sandbox, MainProgramArguments(qEnvironmentVariable(kChildCode))));
        const QString expected = qEnvironmentVariable(kChildExpect);
        EXPECT_EQ(CurrentLanguageCode().toStdString(), expected.toStdString());
        const QStringList missing = MissingTexts(expected);
        EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
        return;
    }
    const struct {
        const char *locale;
        const char *code;
        const char *expected;
    } cases[] = {
        {"de_DE.UTF-8", "el", "de"},    {"el_GR.UTF-8", "sv", "gr"}, {"fr_CA.UTF-8", "en-US", "fr"},
        {"pt_BR.UTF-8", " it", "pt"},   {"ja_JP.UTF-8", "el", "en"}, {"C", "xx", "en"},
        {"de_DE.UTF-8", "IT", "it"},  // a known code in capitals wins over the locale
    };
    for (const auto &c : cases) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.locale));
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(c.locale));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QString::fromLatin1(kChildCode), QString::fromLatin1(c.code));
        env.insert(QString::fromLatin1(kChildExpect), QString::fromLatin1(c.expected));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=UpdaterLanguageFollow.UnknownCodeFallsBackToTheSystemLocale")});
        ASSERT_TRUE(child.waitForFinished(60000)) << c.locale;
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << c.locale << " with \"" << c.code << "\":\n" << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
}

} // namespace KV_UNITY_ID
