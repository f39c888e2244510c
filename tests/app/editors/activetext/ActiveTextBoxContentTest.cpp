#include "ActiveTextBoxFixture.h"

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using QuillmarkTest::ActiveTextBoxTest;
using QuillmarkTest::ContentOwner;

TEST_F(ActiveTextBoxTest, EmptyBoxHasNoChunks)
{
    std::shared_ptr<RtfStringExs> result = RtfStringExs::Create();
    EXPECT_FALSE(box->GetRtfExCollection(result));
    EXPECT_EQ(result, nullptr);
}

TEST_F(ActiveTextBoxTest, PlainFieldPlainGivesThreeChunks)
{
    AddPlain("ab");
    AddField("Name");
    AddPlain("c");
    const auto list = Chunks();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Item(1)->ExStringType(), kvest_PlainText);
    EXPECT_EQ(list->Item(1)->PlainText(), "ab");
    const auto field = list->Item(2);
    EXPECT_EQ(field->ExStringType(), kvest_Field);
    EXPECT_EQ(field->Field(), "Name");
    ASSERT_EQ(box->Items().Count(), 1);
    EXPECT_EQ(field->Tag1().toString(), box->Items().Item(1)->Caption());
    EXPECT_EQ(field->Tag2().toInt(), box->Items().Item(1)->Pointer());
    EXPECT_EQ(list->Item(3)->PlainText(), "c");
    EXPECT_EQ(box->Text(), "ab" + box->Items().Item(1)->Caption() + "c");
}

TEST_F(ActiveTextBoxTest, SelectionEndingInsideItemDropsIt)
{
    AddPlain("ab");
    AddField("Name");
    AddPlain("c");
    Select(1, 4); // "b" and "{N"
    const auto list = Chunks(true);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(1)->PlainText(), "b");

    Select(3, 5); // wholly inside the item
    std::shared_ptr<RtfStringExs> inside;
    EXPECT_FALSE(box->GetRtfExCollection(inside, true));
}

TEST_F(ActiveTextBoxTest, AdjacentItemsAndBreaks)
{
    AddReference(kvmt_CurrentPage);
    AddField("A");
    AddPlain("x\ny");
    const auto list = Chunks();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Item(1)->ExStringType(), kvest_Reference);
    EXPECT_EQ(list->Item(2)->ExStringType(), kvest_Field);
    EXPECT_EQ(list->Item(3)->PlainText(), "x\r\ny");
    EXPECT_TRUE(box->Text().endsWith("x\r\ny"));
    const int second = box->Items().Item(1)->Caption().size();
    EXPECT_EQ(box->ItemRunStart(second + 1), second);
    EXPECT_EQ(box->ItemRunStart(1), 0);
}

TEST_F(ActiveTextBoxTest, RefusedValuesInsertNothing)
{
    box->ActiveTextAdd(kvest_Reference, QString(), 99, 0, 1, 1, 1, false, QString());
    box->ActiveTextAdd(kvest_Counter, QString(), 0, 0, 1, 256, 1, false, QString());
    box->ActiveTextAdd(kvest_Counter, QString(), 0, 0, 1, 2, 9, false, QString());
    box->ActiveTextAdd(7, QString(), 0, 0, 1, 1, 1, false, QString());
    EXPECT_EQ(box->Items().Count(), 0);
    EXPECT_EQ(box->TextLength(), 0);
    EXPECT_EQ(validated.size(), 4u); // validation comes first, also for a kind that is no item
}

TEST_F(ActiveTextBoxTest, SetDataValidatesEachItemAndLeavesOutACancelledOne)
{
    ContentOwner owner;
    owner.RtfExs()->Add(kvest_PlainText, "Lot ");
    owner.RtfExs()->Add(kvest_Field, QString(), "Lot");
    owner.RtfExs()->Add(kvest_Counter);
    owner.RtfExs()->Add(kvest_Reference, QString(), QString(), kvmt_CurrentPage);
    cancelKind = kvest_Counter;
    int selectionChanges = 0;
    auto c = box->SelectionChange.Connect([&] { ++selectionChanges; });
    int changes = 0;
    auto d = box->Change.Connect([&] { ++changes; });
    box->SetData(&owner);
    EXPECT_EQ(validated, (std::vector<int32_t>{kvest_Field, kvest_Counter, kvest_Reference}));
    EXPECT_EQ(box->Items().Count(), 2);
    EXPECT_EQ(selectionChanges, 1);
    EXPECT_EQ(changes, 0); // the box changing itself raises no Change
    EXPECT_FALSE(box->document()->isUndoAvailable());
    const auto list = Chunks();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Item(1)->PlainText(), "Lot ");
    // the element's own chunks are not the box's items
    EXPECT_NE(list->Item(2)->Tag2().toInt(), owner.RtfExs()->Item(2)->Pointer());

    ContentOwner empty;
    box->SetData(&empty);
    EXPECT_EQ(box->Items().Count(), 2);
}

TEST_F(ActiveTextBoxTest, UpdateRewritesOnlyItsOwnChangedItem)
{
    AddPlain("a");
    AddField("Old");
    auto item = box->Items().Item(1);
    item->SetField("Newer");
    box->ActiveTextUpdate(item);
    EXPECT_EQ(box->Text(), "a{Newer}");
    EXPECT_EQ(box->ItemRunEnd(1), 8);

    auto stranger = RtfStringEx::Create();
    stranger->SetExStringType(kvest_Field);
    const size_t before = validated.size();
    box->ActiveTextUpdate(stranger);
    EXPECT_EQ(validated.size(), before);
}

TEST_F(ActiveTextBoxTest, ItemRunsAreTintedFromTheBackColourTowardsTheirKind)
{
    // Each component of the back colour moves by 24 towards the kind's colour
    // (reference red, counter green, field black) and stops there.
    struct Case {
        const char *name;
        platform::OleColor back;
        platform::OleColor reference, counter, field;
    };
    const Case cases[] = {
        {"white", platform::RGBColor(255, 255, 255), platform::RGBColor(255, 231, 231),
         platform::RGBColor(231, 255, 231), platform::RGBColor(231, 231, 231)},
        {"components near their target stop at it", platform::RGBColor(10, 250, 100),
         platform::RGBColor(34, 226, 76), platform::RGBColor(0, 255, 76), platform::RGBColor(0, 226, 76)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box->clear();
        box->SetBackcolor(c.back);
        AddPlain("a");
        AddReference(kvmt_CurrentPage);
        AddCounter();
        AddField("F");
        const auto colourAt = [this](int p) {
            QTextCursor cursor(box->document());
            cursor.setPosition(p + 1);
            const QColor q = cursor.charFormat().background().color();
            return platform::RGBColor(uint8_t(q.red()), uint8_t(q.green()), uint8_t(q.blue()));
        };
        const int reference = 1;
        const int counter = box->ItemRunEnd(reference);
        const int field = box->ItemRunEnd(counter);
        ASSERT_GT(field, counter);
        EXPECT_EQ(colourAt(0), c.back);
        EXPECT_EQ(colourAt(reference), c.reference);
        EXPECT_EQ(colourAt(counter), c.counter);
        EXPECT_EQ(colourAt(field), c.field);
    }
}

} // namespace KV_UNITY_ID
