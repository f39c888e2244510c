#include "ActiveTextBoxFixture.h"

#include "app/editors/activetext/ActiveTextChunks.h"
#include "app/editors/activetext/CustomClipboard.h"
#include "engine/file/PropertyBag.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUrl>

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

TEST(CustomClipboardTest, FormatsAndText)
{
    const int32_t id = CustomClipboard::AddFormat("kvActiveTextBox");
    EXPECT_GT(id, 0xC000);
    EXPECT_EQ(CustomClipboard::AddFormat("kvActiveTextBox"), id);
    EXPECT_EQ(CustomClipboard::AddFormat(""), 0);
    EXPECT_EQ(CustomClipboard::AddFormat("a/b"), 0);

    CustomClipboard clipboard;
    EXPECT_FALSE(clipboard.SetTextData(CustomClipboard::kUnicodeText, "x")); // not open
    ASSERT_TRUE(clipboard.ClipboardOpen());
    clipboard.ClearClipboard();
    EXPECT_FALSE(clipboard.SetTextData(CustomClipboard::kUnicodeText, QString()));
    EXPECT_TRUE(clipboard.SetTextData(CustomClipboard::kUnicodeText, "a"));
    EXPECT_TRUE(clipboard.SetBinaryData(id, QByteArray("\x01\x02", 2)));
    clipboard.ClipboardClose();
    QString text = "unchanged";
    EXPECT_TRUE(clipboard.GetTextData(CustomClipboard::kUnicodeText, text));
    EXPECT_EQ(text, "a");
    QByteArray bytes;
    EXPECT_TRUE(clipboard.GetBinaryData(id, bytes));
    EXPECT_EQ(bytes, QByteArray("\x01\x02", 2));

    QApplication::clipboard()->clear();
    text = "unchanged";
    EXPECT_FALSE(clipboard.GetTextData(CustomClipboard::kUnicodeText, text));
    EXPECT_EQ(text, "unchanged");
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
