// The help links: topic addresses in each language below the local root,
// the shipped pages (one per topic, every link resolving, a way home from
// each), opening through the URL seam with a message when nothing opens,
// F1 and the help icon.
#include "app/help/HelpLinks.h"
#include "app/shell/TextTable.h"
#include "app/shell/UrlSeam.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/UrlOpenerScope.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <set>

using namespace Quillmark5;

namespace QuillmarkTest {
namespace {

constexpr int32_t kFrench = 6;
constexpr int32_t kGerman = 3;
constexpr int32_t kItalian = 8;
constexpr int32_t kSpanish = 5;

const QString kShippedHelp = QStringLiteral(KV_SOURCE_DIR "/resources/help");

// Records what the program asks the desktop to open.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        SetLanguageIndex(kEnglish);
        ASSERT_TRUE(root_.isValid());
        SetHelpRoot(root_.path());
    }
    void TearDown() override
    {
        SetHelpRoot(QString());
        SetLanguageIndex(kEnglish);
    }
    void Page(const QString &folder)
    {
        QDir().mkpath(root_.path() + folder);
        QFile file(root_.path() + folder + "index.html");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString Root() const { return root_.path(); }
    QUrl FileUrl(const QString &folder) const { return QUrl::fromLocalFile(Root() + folder + "index.html"); }

    QTemporaryDir root_;
    UrlOpenerScope urls_;
    std::vector<QUrl> &opened_ = urls_.opened;
};

TEST_F(HelpTest, TopicAddressesFollowTheLanguageAndFallBackToEnglish)
{
    Page("/fr/help-fr/open-fr/");
    Page("/it/help-it/");
    const struct {
        int32_t language;
        int32_t topic;
        const char *expected; // below the root; "" for none
    } cases[] = {
        {kFrench, 1300, "/fr/help-fr/open-fr/"},           // the French page exists
        {kFrench, 1320, "/help/save/"},                    // it does not: English
        {kSpanish, 1300, "/help/open/"},                   // no Spanish pages at all
        {kEnglish, 1240, "/help/quillmarks-framework/"},
        {kGerman, 1300, "/help/open/"},                    // German uses the English pages
        {kItalian, 4220, "/help/the-sample-files/"},
        {kEnglish, 1000, ""},                              // no page name
        {kEnglish, 0, ""},
        {kEnglish, 9999, ""},
    };
    for (const auto &c : cases) {
        SetLanguageIndex(c.language);
        const QString expected = *c.expected ? Root() + c.expected : QString();
        EXPECT_EQ(HelpTopicUrl(c.topic), expected) << c.topic << " in language " << c.language;
    }
    SetLanguageIndex(kItalian);
    EXPECT_EQ(HelpHomeUrl(), Root() + "/it/help-it/");
    SetLanguageIndex(kFrench);
    EXPECT_EQ(HelpHomeUrl(), Root() + "/help/");
}

TEST_F(HelpTest, ATopicOpensItsPageAndOneWithoutAPageTheHome)
{
    Page("/help/open/");
    Page("/help/");
    ShowHelpTopic(1300);
    ShowHelpTopic(1000);
    ShowHelpHome();
    ASSERT_EQ(opened_.size(), 3u);
    EXPECT_EQ(opened_[0], FileUrl("/help/open/"));
    EXPECT_EQ(opened_[1], FileUrl("/help/"));
    EXPECT_EQ(opened_[2], FileUrl("/help/"));
}

TEST_F(HelpTest, APageThatCannotBeOpenedIsNamedInOneMessage)
{
    const struct {
        const char *name;
        bool pageThere;
        bool desktopOpens;
        bool asked;   // the desktop is asked to open the page
        bool message; // the message naming the page is shown
    } cases[] = {
        {"opened", true, true, true, false},
        {"the desktop cannot open it", true, false, true, true},
        {"the page is missing", false, true, false, true},
    };
    const QString file = QDir::toNativeSeparators(Root() + "/help/rulers/index.html");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(Root() + "/help").removeRecursively();
        if (c.pageThere)
            Page("/help/rulers/");
        opened_.clear();
        urls_.SetSucceeds(c.desktopOpens);
        MessageSeamScope messages;
        if (c.message)
            messages.seam->Answer(MrOk);
        ShowHelpTopic(1600);
        EXPECT_EQ(opened_.size(), c.asked ? 1u : 0u);
        ASSERT_EQ(messages.seam->shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            const QString text = messages.seam->shown[0].text;
            EXPECT_TRUE(text.startsWith(GetText(120201))) << text.toStdString();
            EXPECT_TRUE(text.contains(file)) << text.toStdString();
        }
    }
}

// The desktop's own opener: xdg-open's verdict is heard however late it
// comes, so a desktop without a browser gets the message too, while the
// call returns at once and a browser that xdg-open keeps running counts as
// opened. A stand-in xdg-open on the PATH records what it was given and
// answers as told. The bounds only catch a hang: a call that waited for the
// opener would take its 60 s.
TEST_F(HelpTest, TheDesktopOpenersFailureIsHeardWithoutWaitingForIt)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    struct DesktopOpener {
        UrlOpener seam = SetUrlOpener({});
        QByteArray path = qgetenv("PATH");
        ~DesktopOpener()
        {
            qputenv("PATH", path);
            SetUrlOpener(seam);
        }
    } desktop;
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + desktop.path);
    Page("/help/rulers/");
    const QString file = Root() + "/help/rulers/index.html";
    const QString record = bin.path() + "/opened";
    constexpr int kHang = 20000;
    const struct {
        const char *name;
        const char *body; // after the line that records the argument
        bool ends;        // within the test
        bool message;
    } cases[] = {
        {"a browser opened it", "exit 0", true, false},
        {"no browser", "exit 3", true, true},
        // Later than any wait for the verdict would have lasted.
        {"the opener fails after seconds", "sleep 3; exit 4", true, true},
        {"a browser still running", "exec sleep 60", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(record);
        QFile script(bin.path() + "/xdg-open");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(record) + "'\n" + c.body + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        MessageSeamScope messages;
        if (c.message)
            messages.seam->Answer(MrOk);
        QElapsedTimer clock;
        clock.start();
        ShowHelpTopic(1600);
        EXPECT_LT(clock.elapsed(), kHang);
        EXPECT_TRUE(messages.seam->shown.empty()) << "told before the opener ended";
        // The opener's end, or its start for the one that runs on.
        const auto openers = [] { return QCoreApplication::instance()->findChildren<QProcess *>().size(); };
        if (c.ends)
            EXPECT_TRUE(QTest::qWaitFor([&] { return openers() == 0; }, kHang));
        else
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(record).size() > 0; }, kHang));
        EXPECT_EQ(messages.seam->shown.size(), c.message ? 1u : 0u);
        QFile given(record);
        ASSERT_TRUE(given.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromLocal8Bit(given.readAll()), file);
    }
}

TEST_F(HelpTest, OnlyF1WithoutModifiersOpensTheTopic)
{
    Page("/help/page/");
    const struct {
        int16_t key;
        int16_t shift;
        bool opens;
    } cases[] = {{112, 0, true}, {112, 1, false}, {112, 2, false}, {112, 4, false}, {112, 6, false},
                 {113, 0, false}, {13, 0, false}};
    for (const auto &c : cases) {
        opened_.clear();
        HelpKeyUp(1580, c.key, c.shift);
        EXPECT_EQ(opened_.size(), c.opens ? 1u : 0u) << c.key << "/" << c.shift;
        if (c.opens && !opened_.empty()) {
            EXPECT_EQ(opened_[0], FileUrl("/help/page/"));
        }
    }
}

TEST_F(HelpTest, TheHelpIconTakesPictureCursorAndTrimmedTooltip)
{
    QToolButton button;
    InitHelpIcon(&button);
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_EQ(button.toolTip(), GetText(103001).trimmed());
    EXPECT_FALSE(button.toolTip().isEmpty());
    EXPECT_NE(button.cursor().shape(), Qt::ArrowCursor);
    InitHelpIcon(nullptr);
}

// A page names the menus by the captions of the menu bar: "the Project menu"
// on a page, where the program has none, sends the reader looking in vain.
TEST_F(HelpTest, NoPageNamesAMenuTheProgramDoesNotHave)
{
    std::set<QString> menus;
    for (int32_t id = 104097; id <= 104102; ++id)
        menus.insert(GetText(id).remove(u'&').trimmed());
    ASSERT_EQ(menus.size(), 6u);
    const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // "File menu", not "The menu bar" nor "A menu that opens".
    const QRegularExpression named(QStringLiteral("\\b([A-Z][\\w-]*)\\s+menu\\b(?!\\s+bar)"));
    const std::set<QString> sentenceWords{"A", "Each", "Its", "The", "This"};
    int mentions = 0;
    QDirIterator it(kShippedHelp, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        text = text.mid(text.indexOf("<body>")).replace(tag, " ").replace("&amp;", "&");
        for (auto m = named.globalMatch(text); m.hasNext();) {
            const QString menu = m.next().captured(1);
            if (sentenceWords.count(menu))
                continue;
            EXPECT_TRUE(menus.count(menu)) << path.toStdString() << " names the menu \"" << menu.toStdString() << '"';
            ++mentions;
        }
    }
    EXPECT_GT(mentions, 6);
}

// ------------------------------------------------------ the shipped pages

TEST(HelpPages, EveryTopicHasItsPageAndTheHomeLinksThemAll)
{
    const std::vector<int32_t> ids = HelpTopicIds();
    EXPECT_EQ(ids.size(), 138u);
    QFile homeFile(kShippedHelp + "/index.html");
    ASSERT_TRUE(homeFile.open(QIODevice::ReadOnly));
    const QString home = QString::fromUtf8(homeFile.readAll());
    std::set<QString> slugs;
    for (int32_t id : ids) {
        const QString slug = HelpTopicSlug(id);
        ASSERT_FALSE(slug.isEmpty()) << id;
        EXPECT_TRUE(slugs.insert(slug).second) << slug.toStdString();
        QFile page(kShippedHelp + "/" + slug + "/index.html");
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << slug.toStdString();
        const QString text = QString::fromUtf8(page.readAll());
        // A real page: a title and some text of its own.
        EXPECT_TRUE(text.contains("<h1>")) << slug.toStdString();
        EXPECT_GT(text.count("<p>") + text.count("<li>"), 0) << slug.toStdString();
        EXPECT_TRUE(home.contains("href=\"" + slug + "/index.html\"")) << slug.toStdString();
    }
    // No page without a topic.
    const QStringList folders = QDir(kShippedHelp).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(size_t(folders.size()), slugs.size());
}

TEST(HelpPages, EveryLocalLinkResolvesAndEveryPageLeadsHome)
{
    const QString homePath = QFileInfo(kShippedHelp + "/index.html").canonicalFilePath();
    const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    int pages = 0;
    QDirIterator it(kShippedHelp, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        bool leadsHome = false;
        int links = 0;
        for (auto m = href.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            ASSERT_FALSE(target.contains("://")) << path.toStdString() << " links outside: " << target.toStdString();
            const QFileInfo resolved(QFileInfo(path).absolutePath() + "/" + target);
            EXPECT_TRUE(resolved.isFile()) << path.toStdString() << " -> " << target.toStdString();
            leadsHome = leadsHome || resolved.canonicalFilePath() == homePath;
            ++links;
        }
        EXPECT_TRUE(leadsHome) << path.toStdString();
        EXPECT_GT(links, 0) << path.toStdString();
        ++pages;
    }
    EXPECT_EQ(pages, 139);
}

} // namespace
} // namespace QuillmarkTest
