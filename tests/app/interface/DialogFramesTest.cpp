// Every dialog of the main program, reached as a user reaches it, has a
// title and a close box and nothing to minimise or maximise, and one that
// the window manager minimises or maximises anyway comes straight back; the
// main window keeps its minimise and maximise boxes.
#include "app/interface/InterfaceWindows.h"
#include "app/mainwindow/MainWindowFixture.h"

#include "app/shell/ProgramWindows.h"

#include <QMainWindow>
#include <QMessageBox>
#include <set>
#include <typeinfo>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::SettleEvents;

namespace {

class DialogFrames : public QuillmarkTest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RegisterProgramWindows();
    }
};

// What a window is, by its class ("Quillmark5::TextEditor").
QString KindOf(const QWidget &window)
{
    if (qobject_cast<const QMessageBox *>(&window))
        return QStringLiteral("QMessageBox");
    const QString name = QString::fromLatin1(typeid(window).name());
    // The mangled name holds the plain one: enough to tell them apart.
    return name;
}

} // namespace

TEST_F(DialogFrames, EveryDialogHasATitleAndACloseBoxOnlyAndStaysInItsNormalState)
{
    MainWindow window;
    window.LoadWindow();
    window.show();
    SettleEvents();
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

    std::set<QString> seen;
    QuillmarkTest::ForEachMainProgramWindow(window, [&](const QString &name, QWidget &shown) {
        QWidget *top = shown.window();
        if (top == &window || !top->isVisible())
            return;
        const Qt::WindowFlags flags = top->windowFlags();
        const Qt::WindowType type = top->windowType();
        // Popups and frameless windows (menus, the splash, the clock) have
        // no title bar to put a box on.
        if (type == Qt::Popup || type == Qt::SplashScreen || type == Qt::ToolTip || (flags & Qt::FramelessWindowHint))
            return;
        const QString kind = KindOf(*top);
        if (!seen.insert(kind).second)
            return;
        EXPECT_TRUE(type == Qt::Dialog || type == Qt::Tool) << name.toStdString();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << name.toStdString();
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << name.toStdString();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << name.toStdString();
        EXPECT_TRUE(flags & Qt::WindowTitleHint) << name.toStdString();
        for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
            top->setWindowState(top->windowState() | state);
            SettleEvents();
            EXPECT_EQ(top->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState)
                << name.toStdString() << " " << int(state);
            EXPECT_TRUE(top->isVisible()) << name.toStdString();
        }
    });
    // Every kind of dialog was reached.
    const char *const kinds[] = {"TextEditor",  "BarcodeEditor",   "GraphicEditor", "PageBoxEditor",
                                 "LayoutDialog", "LabelGroupDialog", "OptionsDialog", "ExportDialog",
                                 "StartupDialog", "ColorDialog",     "RotationDialog", "PrintProgressBox",
                                 "DataUpdateWindow", "ClipArtPicker", "AboutBox",     "DataWizardWindow",
                                 "ActiveItemDialog", "QMessageBox"};
    for (const char *kind : kinds) {
        bool found = false;
        for (const QString &s : seen)
            found = found || s.contains(QLatin1String(kind));
        EXPECT_TRUE(found) << kind;
    }
}

} // namespace KV_UNITY_ID
