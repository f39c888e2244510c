// A change of the system settings seen by the main window reaches every
// window that implements IWinIniChange, hidden kept windows included, once
// per burst of change events, and the locale settings are read again.
#include "app/mainwindow/MainWindowFixture.h"

#include "app/menus/WinIniChange.h"
#include "app/shell/Measures.h"
#include "platform/LocaleInfo.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLocale>
#include <QTest>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

class ListeningDialog : public QDialog, public IWinIniChange {
public:
    using QDialog::QDialog;
    void Change() override
    {
        ++changes;
        if (react)
            react();
    }
    int changes = 0;
    std::function<void()> react;
};

class WinIniChangeTest : public QuillmarkTest::MainWindowTest {
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        platform::ReloadLocaleInfo();
        LoadLocaleInfo();
        MainWindowTest::TearDown();
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(WinIniChangeTest, ReachesHiddenKeptWindowsOncePerBurst)
{
    MainWindow window;
    ListeningDialog shownEditor(&window);
    ListeningDialog keptEditor(&window); // loaded, never shown
    QDialog plain(&window); // implements nothing
    shownEditor.show();
    ASSERT_FALSE(keptEditor.isVisible());
    int raised = 0;
    auto connection = window.Menus().XPMenu().WinIniChange.Connect([&] { ++raised; });

    for (QEvent::Type type : {QEvent::ThemeChange, QEvent::PaletteChange, QEvent::ApplicationFontChange,
                              QEvent::LocaleChange}) {
        QEvent event(type);
        QCoreApplication::sendEvent(&window, &event);
    }
    // Passed on after the burst, not inside the event.
    EXPECT_EQ(keptEditor.changes, 0);
    Settle();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(keptEditor.changes, 1);
    EXPECT_EQ(shownEditor.changes, 1);

    // Each kind alone is a change too.
    for (QEvent::Type type : {QEvent::ThemeChange, QEvent::PaletteChange, QEvent::ApplicationFontChange,
                              QEvent::LocaleChange}) {
        QEvent event(type);
        QCoreApplication::sendEvent(&window, &event);
        Settle();
    }
    EXPECT_EQ(keptEditor.changes, 5);
    // Other events are not.
    QEvent resize(QEvent::FontChange);
    QCoreApplication::sendEvent(&window, &resize);
    Settle();
    EXPECT_EQ(keptEditor.changes, 5);
}

TEST_F(WinIniChangeTest, AWindowThatReactsWithAPaletteChangeDoesNotLoop)
{
    MainWindow window;
    ListeningDialog editor(&window);
    int shade = 0;
    editor.react = [&] {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(shade, shade, shade));
        shade = (shade + 40) % 250;
        window.setPalette(palette);
    };
    QEvent event(QEvent::ThemeChange);
    QCoreApplication::sendEvent(&window, &event);
    Settle();
    Settle();
    EXPECT_EQ(editor.changes, 1);
}

TEST_F(WinIniChangeTest, LocaleSettingsAreReadAgainAfterTheWindows)
{
    MainWindow window;
    ListeningDialog editor(&window);
    QString separatorSeenByWindow;
    editor.react = [&] { separatorSeenByWindow = UserDecimalSeparator(); };
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::ReloadLocaleInfo();
    LoadLocaleInfo();
    ASSERT_EQ(UserDecimalSeparator(), QStringLiteral("."));

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent event(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&window, &event);
    Settle();
    EXPECT_EQ(editor.changes, 1);
    EXPECT_EQ(separatorSeenByWindow, QStringLiteral("."));
    EXPECT_EQ(UserDecimalSeparator(), QStringLiteral(","));
}

} // namespace KV_UNITY_ID
