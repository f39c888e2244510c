// F1 in every window that has help opens that window's topic, and so does
// the help icon of the windows that show one: a table over the dialogs,
// then the main window and its tool palette.
#include "app/dialogs/ColorDialog.h"
#include "app/dialogs/RotationDialog.h"
#include "app/dialogs/clipart/ClipArtPicker.h"
#include "app/dialogs/layout/LayoutDialog.h"
#include "app/dialogs/options/OptionsDialog.h"
#include "app/editors/activeitem/ActiveItemDialog.h"
#include "app/editors/barcode/BarcodeEditor.h"
#include "app/editors/graphic/GraphicEditor.h"
#include "app/editors/pagebox/PageBoxEditor.h"
#include "app/editors/text/TextEditor.h"
#include "app/help/HelpLinks.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/ToolPalette.h"
#include "app/shell/UrlSeam.h"
#include "app/mainwindow/MainWindowFixture.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/UrlOpenerScope.h"
#include "app/shell/TextTable.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

using namespace Quillmark5;

namespace QuillmarkTest {
namespace {

class HelpKeysTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetHelpRoot(KV_SOURCE_DIR "/resources");
    }
    void TearDown() override
    {
        SetHelpRoot(QString());
        MainWindowTest::TearDown();
    }
    static QUrl TopicUrl(int32_t topic) { return QUrl::fromLocalFile(HelpTopicUrl(topic) + "index.html"); }
    // F1 released on the window's first text box (as a user's F1 comes from
    // the control that has the focus), else on the window itself.
    void ReleaseF1(QWidget *window, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        auto *box = window->findChild<QLineEdit *>();
        QTest::keyRelease(box ? static_cast<QWidget *>(box) : window, Qt::Key_F1, modifiers);
    }

    UrlOpenerScope urls_;
    std::vector<QUrl> &opened_ = urls_.opened;
};

TEST_F(HelpKeysTest, EachDialogOpensItsTopicOnF1AndItsHelpIcon)
{
    struct Row {
        const char *name;
        std::function<std::unique_ptr<QWidget>()> make;
        std::function<int32_t(QWidget *)> topic;
        // The window shows a help icon that opens the same topic.
        bool helpIcon = false;
    };
    const auto fixed = [](int32_t topic) { return [topic](QWidget *) { return topic; }; };
    const Row rows[] = {
        {"text editor", [] { return std::make_unique<TextEditor>(); }, fixed(2060), true},
        {"graphic editor", [] { return std::make_unique<GraphicEditor>(); }, fixed(2120), true},
        {"page-box editor", [] { return std::make_unique<PageBoxEditor>(); }, fixed(2180), true},
        {"barcode editor", [] { return std::make_unique<BarcodeEditor>(); },
         [](QWidget *w) { return static_cast<BarcodeEditor *>(w)->CurrentHelpTopic(); }, true},
        {"active item", [] { return std::make_unique<ActiveItemDialog>(); },
         [](QWidget *w) { return static_cast<ActiveItemDialog *>(w)->HelpTopic(); }},
        {"colour dialog", [] { return std::make_unique<ColorDialog>(); }, fixed(2300)},
        {"rotation dialog", [] { return std::make_unique<RotationDialog>(); }, fixed(2240)},
        {"clip art", [] { return std::make_unique<ClipArtPicker>([] { return QByteArray(); }); }, fixed(4180)},
        {"layout dialog", [] { return std::make_unique<LayoutDialog>(); }, fixed(1780), true},
        {"options, page 5",
         [] {
             auto dialog = std::make_unique<OptionsDialog>();
             dialog->SetOptionsPage(5);
             return dialog;
         },
         fixed(1660)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QWidget> window = row.make();
        opened_.clear();
        ReleaseF1(window.get(), Qt::ControlModifier);
        EXPECT_TRUE(opened_.empty());
        ReleaseF1(window.get());
        ASSERT_EQ(opened_.size(), 1u);
        const int32_t topic = row.topic(window.get());
        // Topics without a page open the home page.
        const QUrl page =
            HelpTopicSlug(topic).isEmpty() ? QUrl::fromLocalFile(HelpHomeUrl() + "index.html") : TopicUrl(topic);
        EXPECT_EQ(opened_[0], page) << topic;
        if (!row.helpIcon)
            continue;
        auto *icon = window->findChild<QToolButton *>(QStringLiteral("imgHelp"));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisibleTo(window.get()));
        EXPECT_FALSE(icon->icon().isNull());
        opened_.clear();
        QTest::mouseClick(icon, Qt::LeftButton);
        ASSERT_EQ(opened_.size(), 1u);
        EXPECT_EQ(opened_[0], page);
    }
}

TEST_F(HelpKeysTest, TheMainWindowAndItsPaletteOpenTheirTopics)
{
    MainWindow window;
    window.LoadWindow();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.lbpMain()->View()->setFocus();
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], TopicUrl(1240));

    opened_.clear();
    window.ToolPanel().SetShowToolBox(kToolBoxFloating);
    ASSERT_NE(window.ToolPanel().ToolBox(), nullptr);
    window.ToolPanel().ToolBox()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.ToolPanel().ToolBox()));
    QTest::keyClick(window.ToolPanel().ToolBox(), Qt::Key_F1);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], TopicUrl(1750)) << opened_[0].toString().toStdString();

    // The Help menu's first command: the home page.
    opened_.clear();
    window.Dialogs().ShowHelpHome();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], QUrl::fromLocalFile(QStringLiteral(KV_SOURCE_DIR "/resources/help/index.html")));
}

TEST_F(HelpKeysTest, F1ThatOpensNothingNamesThePage)
{
    MainWindow window;
    window.LoadWindow();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.lbpMain()->View()->setFocus();
    urls_.SetSucceeds(false);
    MessageSeamScope messages;
    messages.seam->Answer(MrOk);
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(opened_.size(), 1u);
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    const QString text = messages.seam->shown[0].text;
    EXPECT_TRUE(text.startsWith(GetText(120201))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(HelpTopicUrl(1240) + "index.html"))) << text.toStdString();
}

} // namespace
} // namespace QuillmarkTest
