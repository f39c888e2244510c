// Every way content enters the content box of every editor that has one
// (text, barcode, page box), opened by the main window on an element whose
// content already has words and an item, and ended with OK or with Apply and
// then the close box: Apply comes on, the element holds exactly what the box
// showed, the job is marked changed and one undo step gives back the bytes
// from before.
#include "RealElementEditors.h"
#include "app/mainwindow/JobFilesFixture.h"
#include "app/support/ScriptedItemDialog.h"
#include "app/support/ScriptedPopupSeam.h"

#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/barcode/BarcodeEditor.h"
#include "app/editors/pagebox/PageBoxEditor.h"
#include "app/editors/text/TextEditor.h"
#include "app/menus/IActiveTextMenu.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

enum EditorKind { kText = 1, kBarcode = 2, kPageBox = 4, kAll = 7 };

// What the editor on the screen offers a way.
struct Open {
    EditorKind kind;
    EditorFrame *frame = nullptr;
    ActiveTextBox *box = nullptr;
    IActiveTextMenu *menu = nullptr;
    QuillmarkTest::PopupSeamScope *popups = nullptr;
    QuillmarkTest::ItemDialogScope *dialogs = nullptr;

    void CaretAt(int32_t position) const
    {
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(position);
        box->setTextCursor(cursor);
    }
    void CaretAtEnd() const { CaretAt(box->TextLength()); }
    QAction *Toolbar(const char *key) const
    {
        if (auto *text = dynamic_cast<TextEditor *>(frame))
            return text->ToolAction(QString::fromLatin1(key));
        if (auto *barcode = dynamic_cast<BarcodeEditor *>(frame))
            return QByteArray(key) == "FIELD" ? barcode->FieldAction() : barcode->CounterAction();
        return static_cast<PageBoxEditor *>(frame)->ReferenceButton();
    }
    // The item of the content the element came with.
    std::shared_ptr<RtfStringEx> FirstItem() const
    {
        return box->Items().Count() > 0 ? box->Items().Item(1) : nullptr;
    }
};

struct Way {
    const char *name;
    int editors;
    std::function<void(Open &)> enter;
};

void Key(Open &o, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(o.box, key, mods);
}

void Drop(Open &o, const QMimeData &mime)
{
    QTextCursor end = o.box->textCursor();
    end.setPosition(o.box->TextLength());
    const QPoint at = o.box->cursorRect(end).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(o.box->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(o.box->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(o.box->viewport(), &drop);
}

// Selects the run of an item.
void SelectItem(Open &o, const RtfStringEx &item)
{
    const int32_t at = int32_t(o.box->Text().indexOf(item.Caption()));
    ASSERT_GE(at, 0);
    QTextCursor cursor = o.box->textCursor();
    cursor.setPosition(at);
    cursor.setPosition(at + int32_t(item.Caption().size()), QTextCursor::KeepAnchor);
    o.box->setTextCursor(cursor);
}

const Way kWays[] = {
    {"typing", kAll, [](Open &o) { o.CaretAtEnd(); QTest::keyClicks(o.box, QStringLiteral("Z")); }},
    {"field from the menu", kText | kBarcode, [](Open &o) { o.CaretAtEnd(); o.menu->AddField(QStringLiteral("Name")); }},
    {"counter from the menu", kText | kBarcode, [](Open &o) { o.CaretAtEnd(); o.menu->AddCounter(kvct_Base10Characters); }},
    {"reference from the menu", kText | kPageBox,
     [](Open &o) { o.CaretAtEnd(); o.menu->AddReference(kvmt_TotalPages); }},
    {"field from the toolbar's popup", kText | kBarcode,
     [](Open &o) {
         o.CaretAtEnd();
         o.popups->seam->Choose(QStringLiteral("Name"));
         o.Toolbar("FIELD")->trigger();
     }},
    {"counter from the toolbar's popup", kText | kBarcode,
     [](Open &o) {
         o.CaretAtEnd();
         o.popups->seam->ChooseCode(kvct_Base10Characters);
         o.Toolbar("COUNTER")->trigger();
     }},
    {"reference from the toolbar's popup", kText | kPageBox,
     [](Open &o) {
         o.CaretAtEnd();
         o.popups->seam->ChooseCode(kvmt_TotalPages);
         o.Toolbar("REFERENCE")->trigger();
     }},
    {"new item through the active-item dialog", kAll,
     [](Open &o) {
         o.CaretAtEnd();
         const bool reference = o.kind == kPageBox;
         WriteSetting(reference ? QStringLiteral("NoTextInsertFormReference") : QStringLiteral("NoTextInsertFormCounter"),
                      false);
         o.dialogs->step = [](RtfStringEx &item) {
             item.SetFormat(QStringLiteral("0000"));
             return true;
         };
         if (reference)
             o.menu->AddReference(kvmt_TotalLabels);
         else
             o.menu->AddCounter(kvct_Base10Characters);
     }},
    {"item edited through the active-item dialog", kAll,
     [](Open &o) {
         o.dialogs->step = [](RtfStringEx &item) {
             item.SetFormat(QStringLiteral("@@@"));
             return true;
         };
         auto item = o.FirstItem();
         ASSERT_TRUE(item);
         o.box->ActiveTextClick.Raise(item);
     }},
    {"plain text pasted", kAll,
     [](Open &o) {
         QApplication::clipboard()->setText(QStringLiteral("pasted"));
         o.CaretAtEnd();
         Key(o, Qt::Key_V, Qt::ControlModifier);
     }},
    {"an item alone pasted", kAll,
     [](Open &o) {
         // The item the content came with, copied and pasted at the end.
         const auto item = o.FirstItem();
         ASSERT_TRUE(item);
         SelectItem(o, *item);
         Key(o, Qt::Key_C, Qt::ControlModifier);
         o.CaretAtEnd();
         Key(o, Qt::Key_V, Qt::ControlModifier);
     }},
    {"cut", kAll,
     [](Open &o) {
         QTextCursor cursor = o.box->textCursor();
         cursor.setPosition(0);
         cursor.setPosition(6, QTextCursor::KeepAnchor);
         o.box->setTextCursor(cursor);
         Key(o, Qt::Key_X, Qt::ControlModifier);
     }},
    {"Delete", kAll, [](Open &o) { o.CaretAt(0); Key(o, Qt::Key_Delete); }},
    {"Backspace", kAll, [](Open &o) { o.CaretAtEnd(); Key(o, Qt::Key_Backspace); }},
    {"the item deleted whole", kAll,
     [](Open &o) {
         const int32_t at = o.box->Text().indexOf(QLatin1Char('{'));
         ASSERT_GE(at, 0);
         o.CaretAt(at);
         Key(o, Qt::Key_Delete);
     }},
    {"text dropped", kAll,
     [](Open &o) {
         QMimeData mime;
         mime.setText(QStringLiteral("dropped"));
         Drop(o, mime);
     }},
    {"an item dropped", kAll,
     [](Open &o) {
         // What a copy of the item puts on the clipboard, dropped at the end.
         const auto item = o.FirstItem();
         ASSERT_TRUE(item);
         SelectItem(o, *item);
         Key(o, Qt::Key_C, Qt::ControlModifier);
         const QMimeData *copied = QApplication::clipboard()->mimeData();
         ASSERT_TRUE(copied);
         QMimeData mime;
         for (const QString &format : copied->formats())
             mime.setData(format, copied->data(format));
         Drop(o, mime);
     }},
    {"the box's undo after an Apply", kAll,
     [](Open &o) {
         o.CaretAt(0);
         Key(o, Qt::Key_Delete);
         o.CaretAtEnd();
         QTest::keyClicks(o.box, QStringLiteral("Z"));
         o.frame->ApplyButton()->click();
         ASSERT_FALSE(o.frame->ApplyButton()->isEnabled());
         Key(o, Qt::Key_Z, Qt::ControlModifier);
     }},
    {"the box's redo after an Apply", kAll,
     [](Open &o) {
         o.CaretAtEnd();
         QTest::keyClicks(o.box, QStringLiteral("Z"));
         Key(o, Qt::Key_Z, Qt::ControlModifier);
         o.frame->ApplyButton()->click();
         ASSERT_FALSE(o.frame->ApplyButton()->isEnabled());
         Key(o, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
     }},
};

struct Ending {
    const char *name;
    bool applyThenCloseBox;
};
const Ending kEndings[] = {{"OK", false}, {"Apply, then the close box", true}};

// The content as a list of chunks, adjacent plain text joined.
QStringList Describe(const std::shared_ptr<RtfStringExs> &chunks)
{
    QStringList lines;
    if (!chunks)
        return lines;
    for (const auto &chunk : *chunks) {
        if (chunk->ExStringType() == kvest_PlainText) {
            const QString text = chunk->PlainText();
            if (!lines.isEmpty() && lines.last().startsWith(QLatin1String("plain|")))
                lines.last() += text;
            else
                lines << QStringLiteral("plain|") + text;
            continue;
        }
        lines << QStringLiteral("item|%1|%2|%3|%4|%5|%6")
                     .arg(chunk->ExStringType())
                     .arg(chunk->Field())
                     .arg(chunk->Reference())
                     .arg(chunk->Format())
                     .arg(chunk->CounterType())
                     .arg(chunk->CounterStart());
    }
    return lines;
}

class ContentEntryTest : public QuillmarkTest::JobFilesTest, public ::testing::WithParamInterface<EditorKind> {
protected:
    std::unique_ptr<MainWindow> Window()
    {
        auto window = StartedWindow();
        QuillmarkTest::UseRealElementEditors(*window);
        return window;
    }

    // The element of the editor under test, with words and one item.
    std::shared_ptr<IRtfExObject> Element(MainWindow &window)
    {
        const auto group = window.lbpMain()->LabelGroups()->Item(1);
        group->DataHolder()->SetRecordset(Records(QStringLiteral("N"), 3));
        std::shared_ptr<IRtfExObject> element;
        switch (GetParam()) {
        case kText: text_ = group->Texts()->Add(QStringLiteral("x")); element = text_; break;
        case kBarcode: barcode_ = group->Barcodes()->Add(kvCode128, QStringLiteral("x")); element = barcode_; break;
        default: pageBox_ = window.lbpMain()->PageBoxes()->Add(QStringLiteral("box")); element = pageBox_; break;
        }
        const auto content = element->RtfExs();
        content->Clear();
        content->Add(kvest_PlainText, QStringLiteral("Hello world "));
        if (GetParam() == kPageBox)
            content->Add(kvest_Reference, QString(), QString(), kvmt_CurrentPage);
        else
            content->Add(kvest_Field, QString(), QStringLiteral("Name"));
        content->Add(kvest_PlainText, QStringLiteral(" and more words"));
        return element;
    }

    void Edit(MainWindow &window)
    {
        if (GetParam() == kText)
            window.Dialogs().EditElement(text_);
        else if (GetParam() == kBarcode)
            window.Dialogs().EditElement(barcode_);
        else
            window.Dialogs().EditPageBox(pageBox_);
    }

    std::shared_ptr<Text> text_;
    std::shared_ptr<Barcode> barcode_;
    std::shared_ptr<PageBox> pageBox_;
};

} // namespace

TEST_P(ContentEntryTest, EveryWayContentEntersIsWrittenAsOneUndoStep)
{
    for (const Way &way : kWays) {
        if (!(way.editors & GetParam()))
            continue;
        for (const Ending &ending : kEndings) {
            SCOPED_TRACE(std::string(way.name) + " / " + ending.name);
            // The settings and the clipboard as a user starts.
            WriteSetting(QStringLiteral("NoTextInsertFormCounter"), true);
            WriteSetting(QStringLiteral("NoTextInsertFormReference"), true);
            QApplication::clipboard()->clear();
            QuillmarkTest::PopupSeamScope popups;
            QuillmarkTest::ItemDialogScope dialogs;
            auto window = Window();
            const auto element = Element(*window);
            window->Session().ResetUndo();
            window->Session().SetIsDirty(false);
            const QByteArray before = window->lbpMain()->UndoRedo()->Snapshot(true).value_or(QByteArray());
            const QStringList old = Describe(element->RtfExs());

            bool seen = false;
            bool applyOn = false;
            QStringList shown;
            QTimer::singleShot(0, window.get(), [&] {
                auto *frame = dynamic_cast<EditorFrame *>(QApplication::activeModalWidget());
                seen = frame != nullptr;
                if (!frame)
                    return;
                Open open{GetParam(), frame, nullptr, dynamic_cast<IActiveTextMenu *>(frame), &popups, &dialogs};
                if (auto *text = dynamic_cast<TextEditor *>(frame))
                    open.box = text->ContentBox();
                else if (auto *barcode = dynamic_cast<BarcodeEditor *>(frame))
                    open.box = barcode->ContentBox();
                else if (auto *pageBox = dynamic_cast<PageBoxEditor *>(frame))
                    open.box = pageBox->TextBox();
                if (open.box) {
                    open.box->setFocus();
                    way.enter(open);
                    applyOn = frame->ApplyButton()->isEnabled();
                    std::shared_ptr<RtfStringExs> chunks;
                    open.box->GetRtfExCollection(chunks);
                    shown = Describe(chunks);
                }
                if (ending.applyThenCloseBox) {
                    frame->ApplyButton()->click();
                    frame->close();
                } else {
                    frame->OkButton()->click();
                }
                if (QApplication::activeModalWidget() == frame)
                    frame->close();
            });
            Edit(*window);

            ASSERT_TRUE(seen) << "the editor was shown modally";
            EXPECT_TRUE(applyOn) << "the change turned Apply on";
            EXPECT_NE(shown, old) << "the way changed the content";
            EXPECT_EQ(Describe(element->RtfExs()), shown) << "the element holds what the box showed";
            EXPECT_TRUE(window->Session().IsDirty());
            EXPECT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), 1);
            window->Session().Undo();
            EXPECT_EQ(window->lbpMain()->UndoRedo()->Snapshot(true).value_or(QByteArray()), before)
                << "one undo gives back the old bytes";
            EXPECT_TRUE(messages_->shown.empty());
            messages_->shown.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editors, ContentEntryTest, ::testing::Values(kText, kBarcode, kPageBox),
                         [](const ::testing::TestParamInfo<EditorKind> &info) {
                             return std::string(info.param == kText      ? "Text"
                                                : info.param == kBarcode ? "Barcode"
                                                                         : "PageBox");
                         });

} // namespace KV_UNITY_ID
