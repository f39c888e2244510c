// Every element editor opened by the main window, clicked in the way a user
// looks around (the content box, the tabs, the window) and then left with
// Cancel, Esc or the close box: the job's bytes and its undo history are
// exactly as they were.
#include "RealElementEditors.h"
#include "app/mainwindow/JobFilesFixture.h"

#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/barcode/BarcodeEditor.h"
#include "app/editors/graphic/GraphicEditor.h"
#include "app/editors/pagebox/PageBoxEditor.h"
#include "app/editors/text/TextEditor.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/Graphic.h"
#include "engine/model/Text.h"
#include "engine/model/Graphics.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

enum class Leave { Cancel, Esc, CloseBox };

class EditorCancelTest : public QuillmarkTest::JobFilesTest {};

} // namespace

TEST_F(EditorCancelTest, ClickingAndCancellingLeavesTheJobAndItsHistory)
{
    auto window = StartedWindow();
    QuillmarkTest::UseRealElementEditors(*window);
    window->show();
    const auto group = window->lbpMain()->LabelGroups()->Item(1);
    const auto text = group->Texts()->Add(QStringLiteral("Hello world"));
    const auto barcode = group->Barcodes()->Add(kvCode128, QStringLiteral("A1"));
    const auto graphic = group->Graphics()->Add();
    const auto pageBox = window->lbpMain()->PageBoxes()->Add(QStringLiteral("box"));
    text->SetSelected(true);
    window->Session().ResetUndo();
    window->Session().SetIsDirty(false);

    const struct {
        const char *name;
        std::function<void()> open;
    } editors[] = {
        {"text", [&] { window->Dialogs().EditElement(text); }},
        {"barcode", [&] { window->Dialogs().EditElement(barcode); }},
        {"graphic", [&] { window->Dialogs().EditElement(graphic); }},
        {"page box", [&] { window->Dialogs().EditPageBox(pageBox); }},
    };
    const struct {
        const char *name;
        Leave leave;
    } endings[] = {{"Cancel", Leave::Cancel}, {"Esc", Leave::Esc}, {"close box", Leave::CloseBox}};

    for (const auto &editor : editors) {
        for (const auto &ending : endings) {
            SCOPED_TRACE(std::string(editor.name) + " / " + ending.name);
            const QByteArray before = window->lbpMain()->UndoRedo()->Snapshot(true).value_or(QByteArray());
            bool seen = false;
            QTimer::singleShot(0, window.get(), [&] {
                auto *frame = dynamic_cast<EditorFrame *>(QApplication::activeModalWidget());
                seen = frame != nullptr;
                if (!frame)
                    return;
                // Clicks where a user looks: every tab's page, the content
                // box, the window itself.
                if (auto *tabs = frame->findChild<QTabWidget *>()) {
                    for (int i = 0; i < tabs->count(); ++i) {
                        tabs->setCurrentIndex(i);
                        QTest::mouseClick(tabs->currentWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
                    }
                    tabs->setCurrentIndex(0);
                }
                if (auto *box = frame->findChild<ActiveTextBox *>(); box && box->isVisible())
                    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
                switch (ending.leave) {
                case Leave::Cancel: frame->CancelButton()->click(); break;
                case Leave::Esc: QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame,
                                                 Qt::Key_Escape);
                    break;
                case Leave::CloseBox: frame->close(); break;
                }
                if (QApplication::activeModalWidget() == frame)
                    frame->close();
            });
            editor.open();
            ASSERT_TRUE(seen);
            EXPECT_EQ(window->lbpMain()->UndoRedo()->Snapshot(true).value_or(QByteArray()), before);
            EXPECT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), 0);
            EXPECT_FALSE(window->Session().IsDirty());
        }
    }
}

} // namespace KV_UNITY_ID
