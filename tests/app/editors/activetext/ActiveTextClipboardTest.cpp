#include "ActiveTextBoxFixture.h"

#include "app/editors/activetext/ActiveTextChunks.h"
#include "app/editors/activetext/CustomClipboard.h"
#include "engine/file/PropertyBag.h"
#include "platform/ComError.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <functional>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace Quillmark5;
using QuillmarkTest::ActiveTextBoxTest;

namespace {
QString PrivateMime()
{
    return CustomClipboard::MimeTypeOf(CustomClipboard::AddFormat(ActiveTextFormatName()));
}

int ItemChunks(const std::shared_ptr<RtfStringExs> &list)
{
    int n = 0;
    for (const auto &chunk : *list)
        n += chunk->ExStringType() != kvest_PlainText ? 1 : 0;
    return n;
}

void PutPrivate(const QByteArray &bytes, const QString &text = QString())
{
    auto *data = new QMimeData;
    data->setData(PrivateMime(), bytes);
    if (!text.isEmpty())
        data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}
} // namespace

// The clipboard's error, by number and source.
void ExpectClipboardError(const std::function<void()> &operation, int32_t number)
{
    try {
        operation();
        ADD_FAILURE() << "no error";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), number);
        if (number != platform::kErrOverflow && number != platform::kErrSubscriptOutOfRange) {
            EXPECT_EQ(e.Source(), "Quillmark5.cCustomClipboard");
        }
    }
}

QByteArray Bytes(const char *data, int size) { return QByteArray(data, size); }

const int kOwner = 0; // an owner's identity

TEST(CustomClipboardTest, FormatNamesAndRegistration)
{
    const struct {
        int32_t id;
        const char *name;
    } predefined[] = {{1, "Text"}, {5, "Software Arts' Data Interchange information."}, {6, ""},
                      {13, "Text (Unicode)"}, {15, "File List"}, {17, ""}, {18, ""}};
    for (const auto &p : predefined)
        EXPECT_EQ(CustomClipboard::FormatName(p.id), QString::fromLatin1(p.name)) << p.id;

    const int32_t id = CustomClipboard::AddFormat("kvActiveTextBox");
    EXPECT_GT(id, 0xC000);
    EXPECT_EQ(CustomClipboard::AddFormat("kvActiveTextBox"), id);
    EXPECT_EQ(CustomClipboard::FormatName(id), "kvActiveTextBox");
    EXPECT_EQ(CustomClipboard::AddFormat(""), 0);
    EXPECT_EQ(CustomClipboard::AddFormat("a/b"), 0);
    EXPECT_EQ(CustomClipboard::FormatName(0), "");
    EXPECT_EQ(CustomClipboard::FormatName(0xBEEF), "");
}

// Every read of a format's data and every write need the clipboard held by
// the instance for an owner; the text of format 1 and the availability
// questions do not.
TEST(CustomClipboardTest, OperationsNeedTheClipboardHeld)
{
    QApplication::clipboard()->setText("x");
    const int32_t own = CustomClipboard::AddFormat("kvActiveTextBox");
    struct Case {
        const char *name;
        std::function<void(CustomClipboard &)> operation;
    };
    const Case cases[] = {
        {"GetBinaryData", [](CustomClipboard &c) { QByteArray b; c.GetBinaryData(CustomClipboard::kUnicodeText, b); }},
        {"SetBinaryData", [own](CustomClipboard &c) { c.SetBinaryData(own, "a"); }},
        {"ClearClipboard", [](CustomClipboard &c) { c.ClearClipboard(); }},
        {"GetTextData 13", [](CustomClipboard &c) { QString t; c.GetTextData(CustomClipboard::kUnicodeText, t); }},
        {"GetTextData private", [own](CustomClipboard &c) { QString t; c.GetTextData(own, t); }},
        {"SetTextData 1", [](CustomClipboard &c) { c.SetTextData(CustomClipboard::kText, "a"); }},
        {"SetTextData 13", [](CustomClipboard &c) { c.SetTextData(CustomClipboard::kUnicodeText, "a"); }},
        {"SetFileList", [](CustomClipboard &c) { c.SetFileList({"/tmp/a"}); }},
        {"GetFileList", [](CustomClipboard &c) { QStringList f; int16_t n = 0; c.GetFileList(f, n); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CustomClipboard clipboard;
        ExpectClipboardError([&] { c.operation(clipboard); }, CustomClipboard::kErrNotOpen);
        ASSERT_TRUE(clipboard.ClipboardOpen(nullptr)); // no owner: not held
        ExpectClipboardError([&] { c.operation(clipboard); }, CustomClipboard::kErrNotOpen);
        clipboard.ClipboardClose();
    }
    EXPECT_EQ(QApplication::clipboard()->text(), "x") << "nothing was written";

    CustomClipboard clipboard;
    QString text;
    EXPECT_TRUE(clipboard.GetTextData(CustomClipboard::kText, text));
    EXPECT_EQ(text, "x");
    EXPECT_TRUE(clipboard.IsDataAvailableForFormat(CustomClipboard::kUnicodeText));
    // Held: format 1 leaves it held for the same owner.
    clipboard.ClipboardOpen(&kOwner);
    EXPECT_TRUE(clipboard.GetTextData(CustomClipboard::kText, text));
    EXPECT_TRUE(clipboard.IsOpen());
    QApplication::clipboard()->clear();
    EXPECT_TRUE(clipboard.GetTextData(CustomClipboard::kText, text));
    EXPECT_EQ(text, "") << "no text: empty, still True";
}

TEST(CustomClipboardTest, OneInstanceHoldsTheClipboard)
{
    CustomClipboard first;
    CustomClipboard second;
    ASSERT_TRUE(first.ClipboardOpen(&kOwner));
    ExpectClipboardError([&] { second.ClipboardOpen(&kOwner); }, CustomClipboard::kErrCannotOpen);
    EXPECT_FALSE(second.IsOpen());
    first.ClipboardClose();
    EXPECT_TRUE(second.ClipboardOpen(&kOwner));
    {
        CustomClipboard third;
        ExpectClipboardError([&] { third.GetCurrentFormats(&kOwner); }, CustomClipboard::kErrCannotOpen);
    }
    second.ClipboardClose();
    {
        CustomClipboard destroyedWhileHolding;
        destroyedWhileHolding.ClipboardOpen(&kOwner);
    }
    EXPECT_TRUE(first.ClipboardOpen(&kOwner)) << "the destroyed instance let go";
}

// Each format reads and writes as bytes; the text calls convert.
TEST(CustomClipboardTest, TextsTravelAsBytesOfTheirFormat)
{
    const int32_t own = CustomClipboard::AddFormat("kvActiveTextBox");
    const QString euroAndZhe = QStringLiteral("a\u20AC\u0436");
    struct Case {
        const char *name;
        int32_t format;
        QString text;
        QByteArray bytes; // what GetBinaryData hands out
        QString readBack;
    };
    const Case cases[] = {
        {"Unicode text", CustomClipboard::kUnicodeText, euroAndZhe, Bytes("a\0\xAC\x20\x36\x04\0\0", 8), euroAndZhe},
        {"text", CustomClipboard::kText, QStringLiteral("a\u20AC"), Bytes("a\x80\0", 3), QStringLiteral("a\u20AC")},
        {"private, one byte a character", own, QStringLiteral("\u00E9t\u00E9"), Bytes("\xE9t\xE9", 3),
         QStringLiteral("\u00E9t\u00E9")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CustomClipboard clipboard;
        clipboard.ClipboardOpen(&kOwner);
        clipboard.ClearClipboard();
        EXPECT_FALSE(clipboard.SetTextData(c.format, QString())) << "an empty text writes nothing";
        EXPECT_FALSE(clipboard.IsDataAvailableForFormat(c.format));
        ASSERT_TRUE(clipboard.SetTextData(c.format, c.text));
        clipboard.ClipboardClose();
        clipboard.ClipboardOpen(&kOwner);
        QByteArray bytes;
        EXPECT_TRUE(clipboard.GetBinaryData(c.format, bytes));
        EXPECT_EQ(bytes.toHex(), c.bytes.toHex());
        QString text = "unchanged";
        EXPECT_TRUE(clipboard.GetTextData(c.format, text));
        EXPECT_EQ(text, c.readBack);
        clipboard.ClipboardClose();
    }

    CustomClipboard clipboard;
    clipboard.ClipboardOpen(&kOwner);
    clipboard.ClearClipboard();
    ExpectClipboardError([&] { clipboard.SetTextData(own, QStringLiteral("\u0436")); }, platform::kErrOverflow);
    // Bytes of Unicode text end at their null character.
    EXPECT_TRUE(clipboard.SetBinaryData(CustomClipboard::kUnicodeText, Bytes("a\0\0\0b\0", 6)));
    QString text;
    EXPECT_TRUE(clipboard.GetTextData(CustomClipboard::kUnicodeText, text));
    EXPECT_EQ(text, "a");
    clipboard.ClipboardClose();
    EXPECT_EQ(QApplication::clipboard()->text(), "a");

    QApplication::clipboard()->clear();
    clipboard.ClipboardOpen(&kOwner);
    text = "unchanged";
    EXPECT_FALSE(clipboard.GetTextData(CustomClipboard::kUnicodeText, text));
    EXPECT_EQ(text, "unchanged");
    QByteArray bytes = "old";
    EXPECT_FALSE(clipboard.GetBinaryData(own, bytes));
    EXPECT_TRUE(bytes.isEmpty());
    // Written without emptying first: the format joins what is there.
    clipboard.ClipboardClose();
    QApplication::clipboard()->setText("kept");
    clipboard.ClipboardOpen(&kOwner);
    EXPECT_TRUE(clipboard.SetBinaryData(own, "\x01"));
    clipboard.ClipboardClose();
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat(CustomClipboard::MimeTypeOf(own)));
}

TEST(CustomClipboardTest, FormatsAreListedAndFoundByName)
{
    const int32_t own = CustomClipboard::AddFormat("kvActiveTextBox");
    auto *data = new QMimeData;
    data->setText("t");
    data->setData(CustomClipboard::MimeTypeOf(own), "x");
    data->setData("text/html", "<b>t</b>");
    QApplication::clipboard()->setMimeData(data);

    CustomClipboard clipboard;
    const int32_t count = clipboard.GetCurrentFormats(&kOwner);
    EXPECT_FALSE(clipboard.IsOpen());
    ASSERT_EQ(count, 4);
    EXPECT_EQ(clipboard.FormatCount(), 4);
    QStringList names;
    std::vector<int32_t> ids;
    for (int32_t i = 1; i <= count; ++i) {
        ids.push_back(clipboard.GetCurrentFormatID(i));
        names << clipboard.GetCurrentFormatName(i);
    }
    EXPECT_TRUE(names.contains("Text (Unicode)") && names.contains("Text") && names.contains("kvActiveTextBox") &&
                names.contains("text/html"))
        << names.join('|').toStdString();
    EXPECT_LT(names.indexOf("Text (Unicode)"), names.indexOf("Text"));
    EXPECT_TRUE(clipboard.HasCurrentFormat(own));
    EXPECT_TRUE(clipboard.HasCurrentFormat(CustomClipboard::kText));
    EXPECT_FALSE(clipboard.HasCurrentFormat(CustomClipboard::kFileList));
    ExpectClipboardError([&] { clipboard.GetCurrentFormatID(0); }, platform::kErrSubscriptOutOfRange);
    ExpectClipboardError([&] { clipboard.GetCurrentFormatName(count + 1); }, platform::kErrSubscriptOutOfRange);

    // Found by name, exactly; the clipboard is closed afterwards also when
    // the instance held it before.
    clipboard.ClipboardOpen(&kOwner);
    EXPECT_EQ(clipboard.FormatIDForName(&kOwner, "kvActiveTextBox"), own);
    EXPECT_FALSE(clipboard.IsOpen());
    EXPECT_EQ(clipboard.FormatIDForName(&kOwner, "Text (Unicode)"), CustomClipboard::kUnicodeText);
    EXPECT_EQ(clipboard.FormatIDForName(&kOwner, "text (unicode)"), 0);
    const int32_t html = clipboard.FormatIDForName(&kOwner, "text/html");
    EXPECT_GT(html, 0xC000);
    EXPECT_EQ(CustomClipboard::FormatName(html), "text/html");
    EXPECT_TRUE(clipboard.IsDataAvailableForFormatName(&kOwner, "text/html"));
    EXPECT_FALSE(clipboard.IsDataAvailableForFormatName(&kOwner, "File List"));
    clipboard.ClipboardOpen(&kOwner);
    QString markup;
    EXPECT_TRUE(clipboard.GetTextData(html, markup));
    EXPECT_EQ(markup, "<b>t</b>");
    clipboard.ClipboardClose();

    QApplication::clipboard()->clear();
    EXPECT_EQ(clipboard.GetCurrentFormats(&kOwner), 0);
    EXPECT_FALSE(clipboard.HasCurrentFormat(own)) << "the lists are those of the last call";
}

TEST(CustomClipboardTest, FileListsAsFileDropBlocks)
{
    const QStringList ansi = {"/tmp/a b.csv", QStringLiteral("/tmp/caf\u00E9.txt")};
    CustomClipboard clipboard;
    clipboard.ClipboardOpen(&kOwner);
    clipboard.ClearClipboard();
    EXPECT_FALSE(clipboard.SetFileList({})) << "no path, nothing stored";
    ASSERT_TRUE(clipboard.SetFileList(ansi));
    QByteArray block;
    ASSERT_TRUE(clipboard.GetBinaryData(CustomClipboard::kFileList, block));
    clipboard.ClipboardClose();
    const QList<QUrl> urls = QApplication::clipboard()->mimeData()->urls();
    ASSERT_EQ(urls.size(), 2);
    EXPECT_EQ(urls[1].toLocalFile(), ansi[1]);

    // What SetFileList builds: the header, each path in the code page with
    // its null character, one more null character.
    const QByteArray built = CustomClipboard::FileDropBlock(ansi);
    EXPECT_EQ(built.size(), 20 + 12 + 13 + 3);
    EXPECT_EQ(built.left(4), Bytes("\x14\0\0\0", 4));
    EXPECT_EQ(built.mid(16, 4), Bytes("\0\0\0\0", 4)) << "not wide";
    EXPECT_EQ(built.mid(20 + 12 + 1, 13), Bytes("/tmp/caf\xE9.txt", 13));
    const QString wide = QStringLiteral("/tmp/\u0436.txt");
    const QByteArray wideBlock = CustomClipboard::FileDropBlock({wide});
    EXPECT_EQ(wideBlock.mid(16, 4), Bytes("\x01\0\0\0", 4)) << "a path outside the code page";
    EXPECT_EQ(CustomClipboard::FileDropPaths(wideBlock), QStringList{wide});

    clipboard.ClipboardOpen(&kOwner);
    QStringList files;
    int16_t count = 0;
    ASSERT_TRUE(clipboard.GetFileList(files, count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(files, ansi);
    clipboard.ClearClipboard();
    EXPECT_FALSE(clipboard.GetFileList(files, count));
    clipboard.ClipboardClose();

    // Blocks from outside.
    const QByteArray good = CustomClipboard::FileDropBlock({"/a"});
    struct Bad {
        const char *name;
        QByteArray block;
        QStringList paths;
    };
    QByteArray beyond = good;
    beyond[0] = char(0x7F);
    QByteArray insideHeader = good;
    insideHeader[0] = char(4);
    const Bad cases[] = {
        {"too short", good.left(19), {}},
        {"list beyond the block", beyond, {}},
        {"list inside the header", insideHeader, {}},
        {"path without its null character", good.left(22), {}},
        {"no closing null character", good.left(23), {"/a"}},
        {"no path", good.left(20) + QByteArray(2, '\0'), {}},
    };
    for (const Bad &c : cases) {
        EXPECT_EQ(CustomClipboard::FileDropPaths(c.block), c.paths) << c.name;
        clipboard.ClipboardOpen(&kOwner);
        EXPECT_EQ(clipboard.SetBinaryData(CustomClipboard::kFileList, c.block), !c.paths.isEmpty()) << c.name;
        clipboard.ClipboardClose();
    }
}

TEST_F(ActiveTextBoxTest, CopyAndPasteKeepItemsAsNewItems)
{
    AddPlain("ab");
    AddField("Name");
    AddCounter();
    AddPlain("c");
    box->selectAll();
    box->Copy();
    ASSERT_TRUE(QApplication::clipboard()->mimeData()->hasFormat(PrivateMime()));
    EXPECT_EQ(QApplication::clipboard()->text(), box->Text());

    Quillmark5::ActiveTextBox other;
    validated.clear();
    auto v = other.ActiveTextValidate.Connect([&](int32_t kind, int32_t, QString, bool &) { validated.push_back(kind); });
    other.Paste();
    EXPECT_EQ(other.Text(), box->Text());
    EXPECT_EQ(validated, (std::vector<int32_t>{kvest_Field, kvest_Counter}));
    std::shared_ptr<RtfStringExs> pasted;
    ASSERT_TRUE(other.GetRtfExCollection(pasted));
    EXPECT_EQ(ItemChunks(pasted), 2);
    EXPECT_NE(other.Items().Item(1)->Pointer(), box->Items().Item(1)->Pointer());
    EXPECT_EQ(other.Items().Item(2)->CounterNumDigits(), 3);
    EXPECT_FALSE(other.document()->isUndoAvailable());

    // within the same box: the copies are new items of the box
    box->SetSelStart(box->TextLength());
    box->Paste();
    EXPECT_EQ(box->Items().Count(), 4);
    EXPECT_EQ(ItemChunks(Chunks()), 4);
}

TEST_F(ActiveTextBoxTest, CutCarriesTheItems)
{
    AddPlain("ab");
    AddField("Name");
    AddPlain("c");
    Select(1, 8);
    QTest::keyClick(box.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "ac");
    EXPECT_EQ(beeps, 0);
    box->SetSelStart(1);
    QTest::keyClick(box.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "ab{Name}c");
    EXPECT_EQ(ItemChunks(Chunks()), 1);
}

TEST_F(ActiveTextBoxTest, EmptySelectionCopiesNothing)
{
    QApplication::clipboard()->setText("before");
    AddPlain("ab");
    box->Copy();
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasText());
}

TEST_F(ActiveTextBoxTest, OutsidePlainTextPastesAsPlainText)
{
    AddField("F");
    QString outside = QStringLiteral("a\nb\r\nc\rd") + QChar(0) + "e";
    QApplication::clipboard()->setText(outside);
    box->Paste();
    EXPECT_EQ(box->Text(), "{F}a\r\nb\r\nc\r\nde");
    EXPECT_EQ(ItemChunks(Chunks()), 1);

    const QString big(1 << 20, QLatin1Char('x'));
    QApplication::clipboard()->setText(big);
    box->Paste();
    EXPECT_EQ(box->TextLength(), 3 + 8 + (1 << 20));
}

TEST_F(ActiveTextBoxTest, BadPrivateDataFallsBackToText)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    auto field = RtfStringEx::Create();
    field->SetExStringType(kvest_Field);
    field->SetField("F");
    PropertyBag tooMany;
    tooMany.WriteProperty("kvActiveTextBox_Count", QVariant::fromValue<qint32>(1000000));
    tooMany.WriteProperty("kvActiveTextBox_1", QVariant::fromValue(field));
    PropertyBag wrongKind;
    wrongKind.WriteProperty("kvActiveTextBox_Count", QVariant::fromValue<qint32>(2));
    wrongKind.WriteProperty("kvActiveTextBox_1", QVariant(QStringLiteral("not a chunk")));
    wrongKind.WriteProperty("kvActiveTextBox_2", QVariant::fromValue<qint32>(5));
    PropertyBag countAsText;
    countAsText.WriteProperty("kvActiveTextBox_Count", QVariant(QStringLiteral("1")));
    countAsText.WriteProperty("kvActiveTextBox_1", QVariant::fromValue(field));
    QByteArray truncated;
    {
        auto list = RtfStringExs::Create();
        list->Add(kvest_Field, QString(), "F");
        truncated = WriteActiveTextChunks(*list);
        truncated.chop(5);
    }
    const Case cases[] = {
        {"garbage", QByteArray("not a property bag")},
        {"count beyond entries", tooMany.Contents()},
        {"entries of other kinds", wrongKind.Contents()},
        {"count not a Long", countAsText.Contents()},
        {"truncated image", truncated},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box->clear();
        PutPrivate(c.bytes, "plain");
        box->Paste();
        EXPECT_EQ(box->Text(), "plain");
        EXPECT_EQ(ItemChunks(Chunks()), 0);
        EXPECT_EQ(ReadActiveTextChunks(c.bytes)->Count(), 0);
    }
}

TEST_F(ActiveTextBoxTest, PasteSkipsMissingChunksAndValidatesEach)
{
    auto list = RtfStringExs::Create();
    list->Add(kvest_Field, QString(), "A");
    list->Add(kvest_PlainText, "-");
    list->Add(kvest_Reference, QString(), QString(), 3);
    PropertyBag bag;
    bag.WriteProperty("kvActiveTextBox_Count", QVariant::fromValue<qint32>(4));
    bag.WriteProperty("kvActiveTextBox_1", QVariant::fromValue(list->Item(1)));
    bag.WriteProperty("kvActiveTextBox_2", QVariant::fromValue(list->Item(2)));
    bag.WriteProperty("kvActiveTextBox_4", QVariant::fromValue(list->Item(3)));
    bag.WriteProperty("filler", QVariant::fromValue<qint32>(0));
    cancelKind = kvest_Reference;
    PutPrivate(bag.Contents());
    box->Paste();
    EXPECT_EQ(box->Text(), "{A}-");
    EXPECT_EQ(validated, (std::vector<int32_t>{kvest_Field, kvest_Reference}));
}

TEST_F(ActiveTextBoxTest, DroppedFilesAreIgnored)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/a.txt")});
    files.setText("file:///tmp/a.txt");
    EXPECT_FALSE(box->canInsertFromMimeData(&files));
    QMimeData text;
    text.setText("t");
    EXPECT_TRUE(box->canInsertFromMimeData(&text));
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

namespace {
// The box with its drag and drop hooks in reach.
struct DragBox : Quillmark5::ActiveTextBox {
    using ActiveTextBox::createMimeDataFromSelection;
    using ActiveTextBox::dragMoveEvent;
    using ActiveTextBox::dropEvent;
    using ActiveTextBox::insertFromMimeData;
};
} // namespace

TEST(ActiveTextDrag, ADraggedItemArrivesAsAnItem)
{
    DragBox from;
    from.SetText(QStringLiteral("Dear "));
    QTextCursor end = from.textCursor();
    end.movePosition(QTextCursor::End);
    from.setTextCursor(end);
    from.ActiveTextAdd(kvLabelPrinter5::kvest_Field, QStringLiteral("Name"), 0, 0, 1, 1, 1, false, QString());
    QTextCursor run = from.textCursor();
    run.setPosition(5);
    run.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    from.setTextCursor(run);
    const std::unique_ptr<QMimeData> dragged(from.createMimeDataFromSelection());

    DragBox to;
    to.SetText(QStringLiteral("Hello "));
    QTextCursor toEnd = to.textCursor();
    toEnd.movePosition(QTextCursor::End);
    to.setTextCursor(toEnd);
    to.insertFromMimeData(dragged.get());
    std::shared_ptr<kvLabelPrinter5::RtfStringExs> chunks;
    ASSERT_TRUE(to.GetRtfExCollection(chunks));
    ASSERT_EQ(chunks->Count(), 2);
    EXPECT_EQ(chunks->Item(2)->ExStringType(), kvLabelPrinter5::kvest_Field);
    EXPECT_EQ(chunks->Item(2)->Field(), QStringLiteral("Name"));
}

// A drop inside an item is refused before the text edit takes it: a move
// within the box would otherwise take the dragged words out first and then
// find nowhere to put them. The text stays as it was, with a beep; a drop
// beside the item is taken.
TEST(ActiveTextDrag, ADropInsideAnItemIsRefusedAndLosesNothing)
{
    DragBox box;
    box.resize(400, 120);
    box.show();
    box.SetText(QStringLiteral("Dear "));
    QTextCursor end = box.textCursor();
    end.movePosition(QTextCursor::End);
    box.setTextCursor(end);
    box.ActiveTextAdd(kvLabelPrinter5::kvest_Field, QStringLiteral("Name"), 0, 0, 1, 1, 1, false, QString());
    end.movePosition(QTextCursor::End);
    box.setTextCursor(end);
    box.insertPlainText(QStringLiteral(" and whole words"));
    const QString before = box.toPlainText();
    QCoreApplication::processEvents();
    const int itemStart = 5;
    QTextCursor inside = box.textCursor();
    inside.setPosition(itemStart + 2);
    const QPoint intoItem = box.cursorRect(inside).center();
    QTextCursor afterAll = box.textCursor();
    afterAll.movePosition(QTextCursor::End);
    const QPoint atEnd = box.cursorRect(afterAll).center() + QPoint(4, 0);

    QTextCursor words = box.textCursor();
    words.setPosition(before.indexOf(QStringLiteral("whole")));
    words.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    box.setTextCursor(words);
    const std::unique_ptr<QMimeData> dragged(box.createMimeDataFromSelection());

    int beeps = 0;
    const auto saved = Quillmark5::ActiveTextBeepSeam();
    Quillmark5::ActiveTextBeepSeam() = [&beeps] { ++beeps; };
    QDragMoveEvent over(intoItem, Qt::MoveAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    box.dragMoveEvent(&over);
    EXPECT_FALSE(over.isAccepted()) << "the pointer shows the drop is refused";
    QDropEvent drop(QPointF(intoItem), Qt::MoveAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    box.dropEvent(&drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::IgnoreAction) << "a move that is refused removes nothing";
    EXPECT_EQ(box.toPlainText(), before);
    EXPECT_EQ(beeps, 1);

    QDropEvent beside(QPointF(atEnd), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    box.dropEvent(&beside);
    EXPECT_TRUE(box.toPlainText().endsWith(QStringLiteral("whole "))) << box.toPlainText().toStdString();
    EXPECT_EQ(beeps, 1);
    Quillmark5::ActiveTextBeepSeam() = saved;
}

} // namespace KV_UNITY_ID
