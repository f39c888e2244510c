// Every element editor is a fixed dialog: on each of its pages it keeps its
// size, and a resize leaves it as it is.
#include "RealElementEditors.h"
#include "app/mainwindow/JobFilesFixture.h"

#include "app/editors/common/EditorFrame.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphic.h"
#include "engine/model/PageBox.h"
#include "engine/model/Text.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class EditorFixedFrameTest : public QuillmarkTest::JobFilesTest {};

} // namespace

TEST_F(EditorFixedFrameTest, EveryEditorKeepsItsSizeOnEveryPage)
{
    auto window = StartedWindow();
    QuillmarkTest::UseRealElementEditors(*window);
    window->show();
    const auto group = window->lbpMain()->LabelGroups()->Item(1);
    const auto text = group->Texts()->Add(QStringLiteral("Hello world"));
    const auto barcode = group->Barcodes()->Add(kvCode128, QStringLiteral("A1"));
    const auto graphic = group->Graphics()->Add();
    const auto pageBox = window->lbpMain()->PageBoxes()->Add(QStringLiteral("box"));
    const struct {
        const char *name;
        std::function<void()> open;
    } editors[] = {
        {"text", [&] { window->Dialogs().EditElement(text); }},
        {"barcode", [&] { window->Dialogs().EditElement(barcode); }},
        {"graphic", [&] { window->Dialogs().EditElement(graphic); }},
        {"page box", [&] { window->Dialogs().EditPageBox(pageBox); }},
    };
    for (const auto &editor : editors) {
        SCOPED_TRACE(editor.name);
        bool seen = false;
        QTimer::singleShot(0, window.get(), [&] {
            auto *frame = dynamic_cast<EditorFrame *>(QApplication::activeModalWidget());
            auto *tabs = frame ? frame->findChild<QTabWidget *>() : nullptr;
            seen = tabs != nullptr;
            // On every page the window is as small as it is large: the
            // user cannot resize it.
            for (int page = 0; tabs && page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QCoreApplication::processEvents();
                EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << page;
                EXPECT_EQ(frame->size(), frame->maximumSize()) << page;
            }
            if (frame)
                frame->CancelButton()->click();
        });
        editor.open();
        EXPECT_TRUE(seen);
    }
}

} // namespace KV_UNITY_ID
