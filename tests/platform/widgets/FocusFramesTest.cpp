// Both programs frame the control that has the focus in the highlight
// colour from the moment its window shows it, whether or not the window has
// seen a key: a table of controls of every kind in real windows of the main
// program (options dialog, data wizard, sheet layout, print progress, text
// editor) and the update window, each pictured with the focus and without.
#include "platform/widgets/FocusFrameStyle.h"

#include "app/mainwindow/MainWindowFixture.h"

#include "app/dialogs/PrintProgressBox.h"
#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/layout/CatalogueTab.h"
#include "app/dialogs/layout/LayoutDialog.h"
#include "app/dialogs/options/OptionsDialog.h"
#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/text/TextEditor.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/Startup.h"
#include "app/widgets/OptionItem.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"
#include "updater/LanguageTable.h"
#include "updater/Startup.h"
#include "updater/UpdateWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <vector>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

// The rectangles outlined in the colour in focused that unfocused lacks:
// each run of connected pixels of that colour that unfocused does not have
// there, when all four sides of the box around it are (nearly) that colour.
std::vector<QRect> FramesIn(const QImage &focusedImage, const QImage &unfocusedImage, const QColor &color)
{
    const QImage focused = focusedImage.convertToFormat(QImage::Format_RGB32);
    const QImage unfocused = unfocusedImage.convertToFormat(QImage::Format_RGB32);
    const QRgb want = color.rgb();
    const int w = focused.width(), h = focused.height();
    const auto isNew = [&](int x, int y) {
        return focused.pixel(x, y) == want &&
               !(unfocused.valid(x, y) && unfocused.pixel(x, y) == want);
    };
    std::vector<char> seen(size_t(w) * size_t(h), 0);
    std::vector<QRect> frames;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[size_t(y0) * w + x0] || !isNew(x0, y0))
                continue;
            QRect box(x0, y0, 1, 1);
            std::vector<QPoint> todo{{x0, y0}};
            seen[size_t(y0) * w + x0] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h || seen[size_t(q.y()) * w + q.x()] ||
                        !isNew(q.x(), q.y()))
                        continue;
                    seen[size_t(q.y()) * w + q.x()] = 1;
                    todo.push_back(q);
                }
            }
            if (box.width() < 8 || box.height() < 8)
                continue;
            const auto share = [&](QPoint from, QPoint step, int count) {
                int hits = 0;
                for (int i = 0; i < count; ++i, from += step)
                    hits += focused.pixel(from) == want;
                return double(hits) / count;
            };
            const double least = std::min({share(box.topLeft(), {1, 0}, box.width()),
                                           share(box.bottomLeft(), {1, 0}, box.width()),
                                           share(box.topLeft(), {0, 1}, box.height()),
                                           share(box.topRight(), {0, 1}, box.height())});
            if (least >= 0.9)
                frames.push_back(box);
        }
    }
    return frames;
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// One control of a window: what it is, and how to find it in the window
// shown. pictured is what shows its frame: the control itself, or the
// widget that draws the control's focus for it.
struct Control {
    const char *name;
    std::function<QWidget *(QWidget &window)> find;
    std::function<QWidget *(QWidget *control)> pictured = [](QWidget *control) { return control; };
};

template <class T> T *FirstShown(QWidget &window)
{
    for (T *child : window.findChildren<T *>())
        if (child->isVisible() && child->isEnabled() && child->focusPolicy() != Qt::NoFocus)
            return child;
    return nullptr;
}

struct WindowCase {
    const char *name;
    // Which program's start prepares the application for the window.
    void (*prepare)();
    std::function<std::shared_ptr<QWidget>(MainWindow &main)> open;
    std::vector<Control> controls;
};

class FocusFramesTest : public QuillmarkTest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RegisterProgramWindows();
        ASSERT_TRUE(OrvoUpdate::LoadLanguageTable());
    }
    void TearDown() override
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        MainWindowTest::TearDown();
    }
};

} // namespace

TEST_F(FocusFramesTest, TheFocusedControlIsFramedInTheHighlightColourWithoutAKeyPressed)
{
    std::vector<WindowCase> windows;
    windows.push_back(
        {"options dialog", &Quillmark5::PrepareWindowApplication,
         [](MainWindow &main) -> std::shared_ptr<QWidget> {
             // Opened by the main window's command; the main window keeps it.
             main.Dialogs().ShowOptions();
             auto *options = main.findChild<OptionsDialog *>();
             return std::shared_ptr<QWidget>(options, [](QWidget *) {});
         },
         {{"OK button", [](QWidget &w) -> QWidget * { return dynamic_cast<OptionsDialog &>(w).Button(0); }},
          {"tab bar", [](QWidget &w) -> QWidget * { return dynamic_cast<OptionsDialog &>(w).Tabs()->tabBar(); }},
          {"check box", [](QWidget &w) -> QWidget * { return FirstShown<QCheckBox>(w); }},
          {"drop-down list", [](QWidget &w) -> QWidget * { return FirstShown<QComboBox>(w); }}}});
    windows.push_back(
        {"data wizard", &Quillmark5::PrepareWindowApplication,
         [](MainWindow &) -> std::shared_ptr<QWidget> {
             auto wizard = std::make_shared<DataWizardWindow>();
             wizard->LoadWindow();
             return wizard;
         },
         {{"Next button", [](QWidget &w) -> QWidget * { return dynamic_cast<DataWizardWindow &>(w).NextButton(); }},
          {"Cancel button",
           [](QWidget &w) -> QWidget * { return dynamic_cast<DataWizardWindow &>(w).EscapeButton(); }},
          {"option item",
           [](QWidget &w) -> QWidget * {
               OptionItem *item = dynamic_cast<DataWizardWindow &>(w).Page().OptionItemAt(1);
               return item ? item->OptionButton() : nullptr;
           },
           [](QWidget *control) { return control->parentWidget(); }}}});
    windows.push_back(
        {"sheet layout dialog", &Quillmark5::PrepareWindowApplication,
         [](MainWindow &main) -> std::shared_ptr<QWidget> {
             auto dialog = std::make_shared<LayoutDialog>();
             dialog->Prepare(*main.lbpMain(), false);
             return dialog;
         },
         {{"search box", [](QWidget &w) -> QWidget * { return dynamic_cast<LayoutDialog &>(w).Catalogue()->SearchText(); }},
          {"search button",
           [](QWidget &w) -> QWidget * { return dynamic_cast<LayoutDialog &>(w).Catalogue()->SearchButton(); }},
          {"catalogue list",
           [](QWidget &w) -> QWidget * {
               // The tree while browsing, the list of matches while searching.
               CatalogueTab *tab = dynamic_cast<LayoutDialog &>(w).Catalogue();
               return tab->Tree()->isVisible() ? static_cast<QWidget *>(tab->Tree()) : tab->Results();
           }}}});
    windows.push_back({"print progress", &Quillmark5::PrepareWindowApplication,
                       [](MainWindow &main) -> std::shared_ptr<QWidget> {
                           auto box = std::make_shared<PrintProgressBox>(&main);
                           box->SetInfo(PrintProgressBox::ProgressText(1, 1, 3, 1, 1));
                           return box;
                       },
                       {{"Cancel button", [](QWidget &w) -> QWidget * {
                             return dynamic_cast<PrintProgressBox &>(w).AbortButton();
                         }}}});
    windows.push_back(
        {"text editor", &Quillmark5::PrepareWindowApplication,
         [](MainWindow &main) -> std::shared_ptr<QWidget> {
             auto group = main.lbpMain()->LabelGroups()->Item(1);
             auto editor = std::make_shared<TextEditor>();
             editor->SetText(group->Texts()->Add(QStringLiteral("Words in a text")));
             return editor;
         },
         {{"content box", [](QWidget &w) -> QWidget * { return dynamic_cast<TextEditor &>(w).ContentBox(); }},
          {"line edit",
           [](QWidget &w) -> QWidget * {
               auto &editor = dynamic_cast<TextEditor &>(w);
               for (QWidget *page = editor.TextRotationBox(); page; page = page->parentWidget())
                   if (editor.Tabs()->indexOf(page) >= 0)
                       editor.Tabs()->setCurrentWidget(page);
               return editor.TextRotationBox();
           }},
          {"drop-down list",
           [](QWidget &w) -> QWidget * { return dynamic_cast<TextEditor &>(w).HorizontalAlignment(); }},
          {"check box", [](QWidget &w) -> QWidget * { return dynamic_cast<TextEditor &>(w).WrapBox(); }}}});
    windows.push_back(
        {"update window", &OrvoUpdate::PrepareWindowApplication,
         [](MainWindow &) -> std::shared_ptr<QWidget> { return std::make_shared<OrvoUpdate::UpdateWindow>(); },
         {{"Exit button",
           [](QWidget &w) -> QWidget * { return dynamic_cast<OrvoUpdate::UpdateWindow &>(w).ExitButton(); }},
          {"component list", [](QWidget &w) -> QWidget * {
               return dynamic_cast<OrvoUpdate::UpdateWindow &>(w).ComponentList();
           }}}});

    MainWindow main;
    main.LoadWindow();
    for (const WindowCase &c : windows) {
        SCOPED_TRACE(c.name);
        // Each program puts its style over the plain one itself.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        c.prepare();
        std::shared_ptr<QWidget> window = c.open(main);
        ASSERT_NE(window, nullptr);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        for (const Control &control : c.controls) {
            SCOPED_TRACE(control.name);
            QWidget *target = control.find(*window);
            ASSERT_NE(target, nullptr);
            Settle();
            // The focus as a window gives it when it opens: no key pressed.
            target->setFocus(Qt::OtherFocusReason);
            Settle();
            ASSERT_TRUE(target->hasFocus());
            QWidget *pictured = control.pictured(target);
            const QImage focused = pictured->grab().toImage();
            target->clearFocus();
            Settle();
            ASSERT_FALSE(target->hasFocus());
            const QImage unfocused = pictured->grab().toImage();
            const QColor highlight = platform::FocusFrameStyle::FrameColor(pictured->palette());
            EXPECT_FALSE(FramesIn(focused, unfocused, highlight).empty())
                << "no frame in the highlight colour around the control with the focus";
            EXPECT_TRUE(FramesIn(unfocused, focused, highlight).empty()) << "a frame without the focus";
        }
        window->close();
    }
}

} // namespace KV_UNITY_ID
