// The box holds at most 8,000,000 characters: a paste takes what fits and
// beeps, and at the limit typing, Enter and items are refused with a beep;
// a full box reads back whole.
#include "ActiveTextBoxFixture.h"

#include <QApplication>
#include <QClipboard>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace Quillmark5;
using QuillmarkTest::ActiveTextBoxTest;

TEST_F(ActiveTextBoxTest, APasteTakesWhatFitsUnderTheLimitAndTheFullBoxRefusesMore)
{
    constexpr int32_t limit = ActiveTextBox::kMaxTextLength;
    ASSERT_EQ(limit, 8000000);
    AddPlain(QStringLiteral("Hello "));
    ASSERT_EQ(beeps, 0);
    // Lines of 97 characters and a line break (CR LF, one character in the
    // box), more than fit.
    const QString line = QString(97, QLatin1Char('w')) + QStringLiteral("\r\n");
    const int32_t count = limit / 98 + 10;
    QString lines;
    lines.reserve(qsizetype(line.size()) * count);
    for (int32_t i = 0; i < count; ++i)
        lines += line;
    QApplication::clipboard()->setText(lines);
    int changes = 0;
    auto counted = box->Change.Connect([&] { ++changes; });

    box->Paste();
    EXPECT_EQ(box->TextLength(), limit);
    EXPECT_EQ(beeps, 1);
    EXPECT_GE(changes, 1);
    EXPECT_TRUE(box->Text().startsWith(QStringLiteral("Hello wwww")));

    // A full box refuses typing, Enter and items, each with a beep.
    const int32_t items = box->Items().Count();
    const struct {
        const char *name;
        std::function<void()> act;
    } refused[] = {
        {"typing", [&] { QTest::keyClicks(box.get(), QStringLiteral("x")); }},
        {"Enter", [&] { QTest::keyClick(box.get(), Qt::Key_Return); }},
        {"an item", [&] { AddField(QStringLiteral("Name")); }},
        {"a paste", [&] { box->Paste(); }},
    };
    for (const auto &t : refused) {
        SCOPED_TRACE(t.name);
        const int before = beeps;
        t.act();
        EXPECT_EQ(box->TextLength(), limit);
        EXPECT_EQ(beeps, before + 1);
    }
    EXPECT_EQ(box->Items().Count(), items) << "a refused item stays out of the store";

    // The content reads back whole: every character in the chunks.
    auto chunks = Chunks();
    ASSERT_TRUE(chunks);
    qsizetype characters = 0;
    for (const auto &chunk : *chunks)
        characters += QString(chunk->PlainText()).replace(QLatin1String("\r\n"), QLatin1String("\r")).size();
    EXPECT_EQ(characters, limit);

    // Room again after a deletion.
    Caret(0);
    QTest::keyClick(box.get(), Qt::Key_Delete);
    QTest::keyClicks(box.get(), QStringLiteral("J"));
    EXPECT_EQ(box->TextLength(), limit);
    EXPECT_TRUE(box->Text().startsWith(QStringLiteral("Jello")));
    counted.Disconnect();
}

TEST_F(ActiveTextBoxTest, PasteWithNothingUsableLeavesASelectedItemAnItem)
{
    AddPlain(QStringLiteral("Dear "));
    AddField(QStringLiteral("Name"));
    const int32_t start = 5;
    Select(start, box->TextLength());
    QApplication::clipboard()->clear();
    box->Paste();
    EXPECT_NE(box->ItemIdAt(start), 0) << "the item is still an item";
    auto chunks = Chunks();
    ASSERT_TRUE(chunks);
    ASSERT_EQ(chunks->Count(), 2);
    EXPECT_EQ(chunks->Item(2)->ExStringType(), kvest_Field);
}

} // namespace KV_UNITY_ID
