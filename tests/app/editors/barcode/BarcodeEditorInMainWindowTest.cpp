// The barcode editor with the main window around it: new barcodes edited in
// the editor, drawn by the engine into PNG files and read back with
// ZXingReader; the editor opened from the main window with its undo step;
// the data-field and counter popups inserting into the content.
#include "app/mainwindow/JobFilesFixture.h"
#include "app/support/PositionControls.h"
#include "app/support/ScriptedPopupSeam.h"

#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/barcode/BarcodeEditor.h"
#include "app/shell/ProgramWindows.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/Geometrics.h"
#include "support/SymbolDecode.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class BarcodeReadBackTest : public QuillmarkTest::JobFilesTest {
protected:
    // A new barcode on the first label, edited to entry with content typed
    // in the box (and the counter of counterType after it, when >= 0), then
    // written as a PNG at 300 dpi and decoded.
    testsupport::DecodeResult EditAndRead(MainWindow &window, int32_t entry, const QString &content,
                                          int32_t counterType, const QString &format, QString *expected)
    {
        auto group = window.lbpMain()->LabelGroups()->Item(1);
        // As the main window adds one.
        auto barcode = group->Barcodes()->Add(kvCode128, QStringLiteral("Quillmark"));
        EXPECT_TRUE(barcode);
        if (!barcode)
            return {};
        barcode->Geometrics()->PhysicalMove(2, 2, 40, 25);
        BarcodeEditor editor;
        editor.SetObject(barcode);
        editor.SymbologyList()->setCurrentIndex(entry);
        editor.ContentBox()->SetText(content);
        if (counterType >= 0) {
            QTextCursor end = editor.ContentBox()->textCursor();
            end.movePosition(QTextCursor::End);
            editor.ContentBox()->setTextCursor(end);
            editor.AddCounter(counterType);
        }
        editor.ClickButton(2);
        EXPECT_TRUE(editor.Success());
        EXPECT_TRUE(messages_->shown.empty()) << "the check passed without a question";
        *expected = window.Merge().RenderBarcodeString(group, barcode->RtfExs(), 1);
        const QString path = Path(QStringLiteral("barcode.png"));
        barcode->SaveImage(path, kvIF_Png, 1, 1, 1, 300);
        const QImage image(path);
        EXPECT_FALSE(image.isNull());
        // A white margin for the reader's quiet zone.
        QImage framed(image.width() + 80, image.height() + 80, QImage::Format_RGB32);
        framed.fill(Qt::white);
        QPainter(&framed).drawImage(40, 40, image);
        return testsupport::DecodeWithZXing(framed, format);
    }
};

} // namespace

TEST_F(BarcodeReadBackTest, QrCodeAndCode128WithACounterReadBack)
{
    auto window = StartedWindow();
    ASSERT_GE(window->lbpMain()->LabelGroups()->Count(), 1);

    QString expected;
    auto qr = EditAndRead(*window, 16, QStringLiteral("Quillmark 5"), -1, QStringLiteral("QRCode"), &expected);
    ASSERT_TRUE(qr.ok) << qr.raw.toStdString();
    EXPECT_EQ(qr.text, QStringLiteral("Quillmark 5"));

    auto code128 = EditAndRead(*window, 7, QStringLiteral("LOT-"), 0, QStringLiteral("Code128"), &expected);
    ASSERT_TRUE(code128.ok) << code128.raw.toStdString();
    EXPECT_TRUE(expected.startsWith(QStringLiteral("LOT-")) && expected.size() > 4) << expected.toStdString();
    EXPECT_EQ(code128.text, expected);
}

TEST_F(BarcodeReadBackTest, TheMainWindowOpensTheRegisteredEditorAndRecordsItsStep)
{
    RegisterBarcodeEditor();
    RegisterBarcodeEditor(); // a second call changes nothing
    auto window = StartedWindow();
    auto group = window->lbpMain()->LabelGroups()->Item(1);
    auto barcode = group->Barcodes()->Add(kvCode128, QStringLiteral("Quillmark"));
    ASSERT_TRUE(barcode);
    window->Session().ResetUndo();
    const int32_t stepsBefore = window->lbpMain()->UndoRedo()->UndoCount();
    bool seen = false;
    QTimer::singleShot(0, window.get(), [&] {
        auto *editor = dynamic_cast<BarcodeEditor *>(QApplication::activeModalWidget());
        seen = editor != nullptr;
        if (!editor)
            return;
        QuillmarkTest::PositionBox(&*editor, "positionName")->setText(QStringLiteral("Lot"));
        editor->ClickButton(2);
    });
    window->Dialogs().EditElement(barcode);
    ASSERT_TRUE(seen) << "the barcode editor was shown modally";
    EXPECT_EQ(barcode->Name(), QStringLiteral("Lot"));
    EXPECT_TRUE(window->Session().IsDirty());
    EXPECT_EQ(window->lbpMain()->UndoRedo()->UndoCount(), stepsBefore + 1);
    EXPECT_EQ(window->lbpMain()->UndoRedo()->DescriptionPrev(), GetText(109002) + " - Lot");
}

TEST_F(BarcodeReadBackTest, FieldAndCounterPopupsInsertIntoTheContent)
{
    auto window = StartedWindow();
    auto group = window->lbpMain()->LabelGroups()->Item(1);
    group->DataHolder()->SetRecordset(Records(QStringLiteral("N"), 3));
    auto barcode = group->Barcodes()->Add(kvCode128, QStringLiteral("X"));
    ASSERT_TRUE(barcode);
    BarcodeEditor editor;
    editor.SetObject(barcode);
    editor.ContentBox()->SetText(QString());

    QuillmarkTest::PopupSeamScope popups;
    popups.seam->Choose(QStringLiteral("Name"));
    editor.FieldAction()->trigger();
    popups.seam->ChooseCode(0);
    editor.CounterAction()->trigger();
    QApplication::processEvents();
    ASSERT_EQ(popups.seam->shown.size(), 2u);
    EXPECT_TRUE(popups.seam->shown[0].Find(QStringLiteral("Name")));

    std::shared_ptr<RtfStringExs> chunks;
    ASSERT_TRUE(editor.ContentBox()->GetRtfExCollection(chunks));
    ASSERT_EQ(chunks->Count(), 2);
    EXPECT_EQ(chunks->Item(1)->Field(), QStringLiteral("Name"));
    EXPECT_EQ(chunks->Item(2)->ExStringType(), kvest_Counter);
    EXPECT_TRUE(editor.Button(1)->isEnabled());

    // The preview takes the first record and the counter for label 1; the
    // check renders the current record.
    editor.PreviewAction()->trigger();
    EXPECT_EQ(editor.ContentBox()->Text(), QStringLiteral("N1") + chunks->Item(2)->GetCounter(1));
    EXPECT_EQ(editor.QuickInfoKind(), kInfoValid);
    editor.PreviewAction()->trigger();
    editor.ClickButton(2);
    EXPECT_EQ(barcode->RtfExs()->Count(), 2);
}

} // namespace KV_UNITY_ID
