// The splash window's place and progress line, and the about box's clicks.
#include "app/shell/AboutBox.h"
#include "app/shell/Monitors.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/Startup.h"
#include "app/shell/TextTable.h"
#include "app/shell/UrlSeam.h"
#include "app/support/ChildOnScreens.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

void LoadEnglish()
{
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    SetLanguageIndex(kEnglish);
}

const QSize kSplash(kSplashWidth, kSplashHeight);

} // namespace

TEST(Splash, ProgressLineOnlyWhileShown)
{
    LoadEnglish();
    ASSERT_EQ(CurrentSplash(), nullptr);
    SplashText(QStringLiteral("before"));
    ShowSplash();
    SplashWindow *splash = CurrentSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->Text().isEmpty());
    EXPECT_EQ(splash->VersionText(), VersionLine());
    EXPECT_EQ(splash->size(), kSplash);
    SplashText(GetText(111020));
    EXPECT_EQ(splash->Text(), GetText(111020));
    CloseSplash();
    EXPECT_EQ(CurrentSplash(), nullptr);
    SplashText(QStringLiteral("after"));
}

TEST(Splash, CentredOnTheScreenWithOneMonitor)
{
    const Monitors monitors;
    ASSERT_EQ(monitors.MonitorCount(), 1);
    const QRect screen(0, 0, 1024, 768);
    for (const char *name : {"", "OffscreenScreen", "Elsewhere"})
        EXPECT_EQ(SplashPosition(kSplash, screen, monitors, QString::fromUtf8(name)), QPoint(300, 273)) << name;
}

// Runs the two-screen test below in a child process on two screens.
TEST(Splash, OnTwoScreens)
{
    QuillmarkTest::RunOnScreens(QStringLiteral("SplashOnTwoScreens.*"), R"({"screens": [
        {"name": "Primary", "x": 0, "y": 0, "width": 1920, "height": 1080},
        {"name": "Side", "x": -1280, "y": 56, "width": 1280, "height": 1024}]})",
                                1);
}

TEST(SplashOnTwoScreens, CentredOnTheStoredMonitor)
{
    if (QGuiApplication::screens().size() != 2)
        GTEST_SKIP() << "needs the two-screen configuration";
    const Monitors monitors;
    const QRect screen(0, 0, 1920, 1080);
    EXPECT_EQ(SplashPosition(kSplash, screen, monitors, QStringLiteral("Side")),
              QPoint(-1280 + (1280 - 424) / 2, 56 + (1024 - 222) / 2));
    // Letter case counts; an unknown name or none keeps the screen's centre.
    for (const char *name : {"side", "Gone", ""})
        EXPECT_EQ(SplashPosition(kSplash, screen, monitors, QString::fromUtf8(name)),
                  QPoint((1920 - 424) / 2, (1080 - 222) / 2))
            << name;
}

TEST(About, TextsAndClicks)
{
    LoadEnglish();
    std::vector<QUrl> opened;
    const UrlOpener previous = SetUrlOpener([&](const QUrl &url) {
        opened.push_back(url);
        return true;
    });
    AboutBox box;
    EXPECT_EQ(box.windowTitle(), GetText(104041).remove(QLatin1Char('&')) + QStringLiteral("Quillmark"));
    EXPECT_FALSE(box.windowTitle().contains(QLatin1Char('&')));
    EXPECT_EQ(box.VersionLabel()->text(), VersionLine());
    EXPECT_EQ(box.DescriptionLabel()->text().split(QLatin1Char('\n')).size(), 3);
    EXPECT_TRUE(box.DescriptionLabel()->font().bold());
    // The link shows the program's own pointing hand, as every link does.
    const QCursor click = CursorFromResource(QStringLiteral("CLICK"));
    ASSERT_EQ(click.shape(), Qt::BitmapCursor);
    EXPECT_EQ(box.LinkLabel()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(box.LinkLabel()->cursor().hotSpot(), click.hotSpot());
    EXPECT_EQ(box.LinkLabel()->cursor().pixmap().toImage(), click.pixmap().toImage());
    box.show();
    // Right and middle clicks do nothing.
    QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseClick(box.VersionLabel(), Qt::MiddleButton);
    EXPECT_TRUE(box.isVisible());
    // The link opens the web site and leaves the box open.
    QTest::mouseClick(box.LinkLabel(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(WebSiteAddress()));
    EXPECT_TRUE(box.isVisible());
    // A left click on the description (it lets clicks through) closes it.
    QTest::mouseClick(&box, Qt::LeftButton, {}, box.DescriptionLabel()->geometry().center());
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
    SetUrlOpener(previous);
}

// The link takes its hover colour while the pointer moves over it, and its
// white again over the picture.
TEST(About, TheLinkTakesItsHoverColourUnderThePointer)
{
    LoadEnglish();
    AboutBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QLabel *link = box.LinkLabel();
    const auto colour = [link] { return link->palette().color(QPalette::WindowText); };
    const QColor hover(0x34, 0xB2, 0xF7);
    QTest::mouseMove(&box, QPoint(10, 10));
    EXPECT_EQ(colour(), QColor(Qt::white));
    QTest::mouseMove(link, link->rect().center());
    EXPECT_EQ(colour(), hover);
    QTest::mouseMove(link, link->rect().center() + QPoint(3, 0));
    EXPECT_EQ(colour(), hover) << "a second move over the link";
    QTest::mouseMove(&box, box.VersionLabel()->geometry().center());
    EXPECT_EQ(colour(), QColor(Qt::white));
}

// The picture windows have a fixed size: in every language the about box's
// description wraps and shrinks to stay inside the box and above the link,
// and every progress line of the splash fits beside its left margin.
TEST(About, TextsStayInsideThePictureInEveryLanguage)
{
    LoadEnglish();
    for (int32_t language = 1; language <= kLanguageCount; ++language) {
        SetLanguageIndex(language);
        const QString where = LanguageName(language);
        AboutBox box;
        const QLabel *desc = box.DescriptionLabel();
        const QRect area = box.rect();
        EXPECT_TRUE(area.contains(desc->geometry())) << where.toStdString();
        EXPECT_LE(desc->heightForWidth(desc->width()), desc->height()) << where.toStdString();
        EXPECT_LE(desc->geometry().bottom(), box.LinkLabel()->geometry().top()) << where.toStdString();
        EXPECT_TRUE(area.contains(box.LinkLabel()->geometry())) << where.toStdString();
        EXPECT_TRUE(area.contains(box.VersionLabel()->geometry())) << where.toStdString();

        SplashWindow splash;
        for (int32_t id = 111020; id <= 111028; ++id) {
            if (GetText(id).isEmpty())
                continue;
            splash.SetText(GetText(id));
            const QLabel *line = splash.findChild<QLabel *>(QStringLiteral("lblProgress"));
            ASSERT_NE(line, nullptr);
            EXPECT_LE(line->geometry().right(), kSplashWidth - 1) << where.toStdString() << " " << id;
        }
    }
    SetLanguageIndex(kEnglish);
}

} // namespace KV_UNITY_ID
