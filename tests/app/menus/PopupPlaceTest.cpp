// Where popups open: every road that opens one (a command run at once, a
// deferred request from the record list's tick, the sheet's request, the
// text box's own menu, the inch picker) opens it at the pointer when the
// mouse asked and at the focused control when the keyboard asked, with the
// pointer parked far away so that a popup put at the pointer shows.
#include "app/mainwindow/MainWindowFixture.h"
#include "support/HangBound.h"

#include "app/editors/activetext/ActiveTextBox.h"
#include "app/menus/PopupDispatcher.h"
#include "app/menus/PopupRequest.h"
#include "app/menus/PopupSeam.h"
#include "app/shell/InchPicker.h"
#include "app/shell/Measures.h"
#include "app/widgets/RecordListView.h"
#include "engine/control/LabelPrinterView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using testsupport::kHangMs;

namespace {

// Keeps where each popup was asked to open and how big it is, and
// dismisses it.
class PlaceSeam final : public PopupSeam {
public:
    struct Shown {
        QPoint at;
        QSize size;
    };
    std::vector<Shown> shown;
    QAction *ShowPopupMenu(QMenu *menu, const QPoint &globalPos) override
    {
        shown.push_back({globalPos, menu ? menu->sizeHint() : QSize()});
        return nullptr;
    }
};

enum class Road { Command, RecordTick, Sheet, TextBox, InchBox };
enum class Input { ShiftF10, MenuKey, Space, Mouse };

struct Case {
    const char *name;
    Road road;
    Input input;
};

QRect GlobalRect(const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

// A main window as the popup host and, in a window of its own, the controls
// that ask for popups: a button that runs the sheet popup at once, a record
// list whose tick asks for it 20 ms later, a text box and a measure box in
// inches.
class PopupPlaceTest : public QuillmarkTest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        seam = std::make_shared<PlaceSeam>();
        previousSeam_ = SetPopupSeam(seam);
        window = std::make_unique<MainWindow>();
        SetRulerInchProvider([] { return true; });
        SetMainWindowReady(true);

        panel.setWindowTitle(QStringLiteral("popups"));
        auto *layout = new QVBoxLayout(&panel);
        button = new QPushButton(QStringLiteral("Fields"), &panel);
        list = new RecordListView(&panel);
        textBox = new ActiveTextBox(&panel);
        measure = new QLineEdit(&panel);
        for (QWidget *w : std::initializer_list<QWidget *>{button, list, textBox, measure})
            layout->addWidget(w);
        QObject::connect(button, &QPushButton::clicked, [] { ShowPopup(kPopupSheet); });
        list->AddColumn(QStringLiteral("Print"));
        list->AddColumn(QStringLiteral("Name"));
        list->SetItemCount(6);
        list->Refresh();
        clicks_ = list->ItemClick.Connect([this](int32_t pressed, int32_t, int32_t, int32_t, int32_t, int32_t) {
            if (pressed == 2)
                request.Request(kPopupSheet);
        });
        textBox->setPlainText(QStringLiteral("one\ntwo"));
        AttachInchPicker(measure);
        measure->setFixedWidth(200);
        // A menu that opens around the seam is closed, so that such a road
        // fails instead of waiting for a user.
        QObject::connect(&closeStray_, &QTimer::timeout, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        closeStray_.start(200);
    }
    void TearDown() override
    {
        clicks_.Disconnect();
        SetMainWindowReady(false);
        SetRulerInchProvider({});
        window.reset();
        SetPopupSeam(previousSeam_);
        MainWindowTest::TearDown();
    }

    static bool Activate(QWidget &top, QWidget *focus)
    {
        top.show();
        top.activateWindow();
        if (!QTest::qWaitForWindowActive(&top, kHangMs))
            return false;
        focus->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([focus] { return QApplication::focusWidget() == focus; }, kHangMs);
    }

    bool WaitForPopup()
    {
        return QTest::qWaitFor([this] { return !seam->shown.empty(); }, kHangMs);
    }

    QWidget *ControlOf(Road road) const
    {
        switch (road) {
        case Road::Command:
            return button;
        case Road::RecordTick:
            return list;
        case Road::Sheet: {
            // The sheet's focus sits on the page view inside it.
            QWidget *sheet = window->lbpMain()->View();
            return sheet->focusProxy() ? sheet->focusProxy() : sheet;
        }
        case Road::TextBox:
            return textBox;
        case Road::InchBox:
            return measure;
        }
        return nullptr;
    }

    // Asks for the road's popup with input; pointer is where the pointer is
    // (for the mouse: where it clicks).
    void Ask(Road road, Input input, QWidget *control, const QPoint &pointer)
    {
        const QPoint local = control->mapFromGlobal(pointer);
        const bool mouse = input == Input::Mouse;
        switch (road) {
        case Road::Command:
            if (mouse)
                QTest::mouseClick(button, Qt::LeftButton, {}, local);
            else
                QTest::keyClick(button, Qt::Key_Space);
            break;
        case Road::RecordTick:
            if (mouse) {
                QTest::mousePress(list->viewport(), Qt::RightButton, {}, list->viewport()->mapFromGlobal(pointer));
                QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, list->viewport()->mapFromGlobal(pointer));
            } else if (input == Input::ShiftF10) {
                QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
            } else {
                QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(4, 4), list->mapToGlobal(QPoint(4, 4)));
                QApplication::sendEvent(list, &menuKey);
            }
            break;
        case Road::Sheet:
            // A command of the sheet's window asked for from the keyboard or
            // a click, the way a toolbar button or menu item asks.
            if (mouse)
                QTest::mouseClick(control, Qt::MiddleButton, {}, local);
            else
                QTest::keyClick(control, Qt::Key_Shift);
            window->Menus().ShowXPPopup(kPopupSheet);
            break;
        case Road::TextBox: {
            // The mouse's menu event goes to the viewport, the key's to the box.
            QWidget *to = mouse ? textBox->viewport() : static_cast<QWidget *>(textBox);
            const QPoint at = mouse ? to->mapFromGlobal(pointer) : QPoint(2, 2);
            QContextMenuEvent event(mouse ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard, at,
                                    to->mapToGlobal(at));
            QApplication::sendEvent(to, &event);
            break;
        }
        case Road::InchBox:
            QTest::mouseClick(measure, Qt::LeftButton, {}, local);
            break;
        }
    }

    std::shared_ptr<PlaceSeam> seam;
    std::unique_ptr<MainWindow> window;
    QWidget panel;
    QPushButton *button = nullptr;
    RecordListView *list = nullptr;
    ActiveTextBox *textBox = nullptr;
    QLineEdit *measure = nullptr;
    PopupRequest request;

private:
    std::shared_ptr<PopupSeam> previousSeam_;
    platform::Connection clicks_;
    QTimer closeStray_;
};

} // namespace

TEST_F(PopupPlaceTest, KeyboardPopupsOpenAtTheFocusedControlMousePopupsAtThePointer)
{
    const Case cases[] = {
        {"command: Space on the focused button", Road::Command, Input::Space},
        {"command: button clicked", Road::Command, Input::Mouse},
        {"record tick: Shift+F10", Road::RecordTick, Input::ShiftF10},
        {"record tick: menu key", Road::RecordTick, Input::MenuKey},
        {"record tick: right click", Road::RecordTick, Input::Mouse},
        {"sheet: request from the keyboard", Road::Sheet, Input::Space},
        {"sheet: request from a click", Road::Sheet, Input::Mouse},
        {"text box: menu key", Road::TextBox, Input::MenuKey},
        {"text box: right click", Road::TextBox, Input::Mouse},
        {"inch picker: click in the right quarter", Road::InchBox, Input::Mouse},
    };
    panel.move(160, 60);
    panel.resize(420, 420);
    window->move(0, 0);
    window->resize(600, 500);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        seam->shown.clear();
        QWidget *control = ControlOf(c.road);
        QWidget &top = *control->window();
        ASSERT_TRUE(Activate(top, control));
        list->setCurrentIndex(list->model()->index(3, 0));
        const QRect area = GlobalRect(control);
        const bool mouse = c.input == Input::Mouse;
        // The mouse clicks in the right quarter (the inch picker's area) of
        // the control's row 3 (the list's current item); a key leaves the
        // pointer in the screen's corner, away from every control.
        const QRect item(list->viewport()->mapToGlobal(list->visualRect(list->currentIndex()).topLeft()),
                         list->visualRect(list->currentIndex()).size());
        const QPoint pointer = !mouse ? QPoint(2, 2)
            : c.road == Road::RecordTick ? QPoint(item.center().x(), item.center().y())
                                         : QPoint(area.right() - 10, area.top() + area.height() / 2);
        QCursor::setPos(pointer);
        Ask(c.road, c.input, control, pointer);
        ASSERT_TRUE(WaitForPopup());
        ASSERT_EQ(seam->shown.size(), 1u);
        const QPoint at = seam->shown.front().at;
        if (mouse) {
            EXPECT_EQ(at, pointer);
            continue;
        }
        switch (c.road) {
        case Road::Command:
            EXPECT_EQ(at, area.bottomLeft() + QPoint(0, 1)) << "below the button";
            break;
        case Road::RecordTick:
            EXPECT_EQ(at, item.bottomLeft() + QPoint(0, 1)) << "below the current item";
            break;
        default:
            EXPECT_TRUE(area.contains(at)) << "inside the control " << at.x() << "," << at.y();
            break;
        }
    }
}

// A keyboard popup whose control sits at the screen's bottom edge opens
// above its anchor, and one at the right edge moves left, so that all of it
// is on the screen.
TEST_F(PopupPlaceTest, KeyboardPopupStaysOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Edge {
        const char *name;
        QPoint panelAt; // relative to the screen's bottom-right
    } edges[] = {
        {"bottom edge", QPoint(-600, -60)},
        {"right edge", QPoint(-60, -400)},
    };
    panel.layout()->removeWidget(list);
    list->hide();
    textBox->hide();
    measure->hide();
    for (const Edge &edge : edges) {
        SCOPED_TRACE(edge.name);
        seam->shown.clear();
        panel.setGeometry(QRect(screen.bottomRight() + edge.panelAt, QSize(120, 40)));
        ASSERT_TRUE(Activate(panel, button));
        QCursor::setPos(screen.topLeft());
        QTest::keyClick(button, Qt::Key_Space);
        ASSERT_EQ(seam->shown.size(), 1u);
        const QRect popup(seam->shown.front().at, seam->shown.front().size);
        ASSERT_FALSE(popup.isEmpty());
        EXPECT_TRUE(screen.contains(popup)) << popup.x() << "," << popup.y() << " " << popup.width() << "x"
                                            << popup.height();
        const QRect anchor = GlobalRect(button);
        EXPECT_FALSE(popup.intersects(anchor)) << "the popup covers the button";
        if (popup.bottom() < anchor.top()) {
            EXPECT_EQ(popup.bottom(), anchor.top() - 1) << "just above the button";
        }
    }
}

} // namespace KV_UNITY_ID
