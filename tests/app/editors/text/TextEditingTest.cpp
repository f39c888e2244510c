// One use of the text editor without its window: snapshot, write-back,
// restore and what the use reports to the main window.
#include "TextDump.h"

#include "app/editors/text/TextEditing.h"
#include "app/shell/FillAndFontCopies.h"
#include "app/shell/Measures.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Texts.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::DumpText;

namespace {

class TextEditingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = LabelPrinter::Create();
        group = control->LabelGroups()->Add(1);
        text = group->Texts()->Add(QStringLiteral("unused"));
        auto &chunks = *text->RtfExs();
        chunks.Clear();
        chunks.Add(kvest_PlainText, QStringLiteral("Lot "));
        auto counter = chunks.Add(kvest_Counter, QString(), QString(), 0, 100, 5, 4, 3, true, QStringLiteral("0000"));
        counter->SetCounterRepetitions(3);
        counter->SetCounterSeedAtGroupStart(true);
        counter->SetCounterWrapValue(900);
        counter->SetCounterSeedOffset(7);
        chunks.Add(kvest_Reference, QString(), QString(), kvmt_LabelNumber);
        text->SetTag(QStringLiteral("kept"));
        text->SetName(QStringLiteral("Lot number"));
        text->SetDrawAsCircle(true);
        text->SetCircleStartAngle(45);
        text->SetOutlineFillStyle(kvBS_Transparent);
        text->Geometrics()->PhysicalMove(3, 4, 30, 12);
        auto fill = ColorPlus::Create();
        fill->SetColors(0x0000FF, 0xFF0000, 255, 128, 90);
        text->SetBackColors(fill);
    }

    // Every control changed from what the element holds.
    TextControls ChangedControls() const
    {
        TextControls c = TextControlsFromElement(*text);
        c.chunks = RtfStringExs::Create();
        c.chunks->Add(kvest_PlainText, QStringLiteral("other"));
        c.font.setFamily(QStringLiteral("DejaVu Serif"));
        c.font.setPointSizeF(20);
        c.font.setBold(true);
        c.alignment = kvTA_Right | kvTA_Bottom;
        c.textFit = kvTF_ShrinkToFit;
        c.wrap = !c.wrap;
        c.textRotation = QStringLiteral("12");
        c.circle = false;
        c.startAngle = 100;
        c.extension = 40;
        c.reverse = true;
        auto red = ColorPlus::Create();
        red->SetSolid(0x0000FF);
        c.foreColors = red;
        c.backColors = CloneColorPlus(red);
        c.borderColors = CloneColorPlus(red);
        c.outlineColors = CloneColorPlus(red);
        c.background = !c.background;
        c.frame = !c.frame;
        c.frameSize = FormatMeasure(2);
        c.outlined = true;
        c.outlineSize = FormatMeasure(1);
        c.outlineFilled = true;
        c.shape = kvOTRoundRectangle;
        c.roundRect = 25;
        c.left = FormatMeasure(1);
        c.top = FormatMeasure(2);
        c.width = FormatMeasure(20);
        c.height = FormatMeasure(10);
        c.rotation = QStringLiteral("90");
        c.mouseAware = !c.mouseAware;
        c.name = QStringLiteral("renamed");
        return c;
    }

    std::shared_ptr<LabelPrinter> control;
    std::shared_ptr<LabelGroup> group;
    std::shared_ptr<Text> text;
};

} // namespace

TEST_F(TextEditingTest, ApplyThenCancelBringsBackEveryProperty)
{
    const QStringList before = DumpText(*text);
    TextEditing editing;
    editing.Begin(text);
    ASSERT_TRUE(editing.Apply(ChangedControls(), true));
    const QStringList applied = DumpText(*text);
    for (int i = 0; i < before.size() && i < applied.size(); ++i) {
        if (!before[i].startsWith(QLatin1String("mouse"))) {
            EXPECT_NE(before[i], applied[i]) << "every property changed: " << before[i].toStdString();
        }
    }
    EXPECT_TRUE(applied.last().contains(QLatin1String("renamed")));

    editing.Cancel();
    EXPECT_EQ(DumpText(*text), before);
    EXPECT_FALSE(editing.Success());
    EXPECT_TRUE(control->ScreenUpdate());

    // The snapshot stays: a second Apply and Cancel come back again.
    ASSERT_TRUE(editing.Apply(ChangedControls(), true));
    editing.Cancel();
    EXPECT_EQ(DumpText(*text), before);
}

TEST_F(TextEditingTest, OkWritesOnlyWhileApplyIsEnabled)
{
    const auto firstChunk = text->RtfExs()->Item(1);
    const QStringList before = DumpText(*text);
    TextEditing editing;
    editing.Begin(text);
    // Nothing changed: nothing written, and the use succeeds.
    ASSERT_TRUE(editing.Ok(ChangedControls(), false));
    EXPECT_EQ(DumpText(*text), before);
    EXPECT_EQ(text->RtfExs()->Item(1), firstChunk) << "the chunks were not written again";
    EXPECT_TRUE(editing.Success());

    // Apply, then OK with Apply disabled: nothing more is written.
    editing.Begin(text);
    TextControls c = ChangedControls();
    ASSERT_TRUE(editing.Apply(c, true));
    const QStringList applied = DumpText(*text);
    const auto appliedChunk = text->RtfExs()->Item(1);
    c.name = QStringLiteral("not written");
    ASSERT_TRUE(editing.Ok(c, false));
    EXPECT_EQ(DumpText(*text), applied);
    EXPECT_EQ(text->RtfExs()->Item(1), appliedChunk);
    EXPECT_TRUE(editing.Success());
}

TEST_F(TextEditingTest, AnEmptyBoxWritesNoChunks)
{
    TextEditing editing;
    editing.Begin(text);
    TextControls c = TextControlsFromElement(*text);
    c.chunks = nullptr;
    ASSERT_TRUE(editing.Apply(c, true));
    EXPECT_EQ(text->RtfExs()->Count(), 0);
    c.chunks = RtfStringExs::Create();
    editing.Cancel();
    EXPECT_EQ(text->RtfExs()->Count(), 3);
    ASSERT_TRUE(editing.Apply(c, true));
    EXPECT_EQ(text->RtfExs()->Count(), 0);
}

TEST_F(TextEditingTest, ChunksKeepTheirCounterSettings)
{
    TextEditing editing;
    editing.Begin(text);
    const QStringList chunks = QuillmarkTest::ChunkLines(*text->RtfExs());
    ASSERT_TRUE(editing.Apply(TextControlsFromElement(*text), true));
    EXPECT_EQ(QuillmarkTest::ChunkLines(*text->RtfExs()), chunks);
    EXPECT_EQ(chunks[1], QStringLiteral("chunk 2|||0|100|5|4|3|1|0000|3|1|900|7"));
}

TEST_F(TextEditingTest, SuccessFollowsHowTheUseEnded)
{
    struct Case {
        const char *steps; // a Apply, o OK, c Cancel; nothing more: close box
        bool success;
    } cases[] = {{"", false}, {"a", true}, {"ac", false}, {"o", true}, {"ao", true}, {"c", false}};
    for (const Case &k : cases) {
        TextEditing editing;
        // A previous use that ended with OK must not leak into this one.
        editing.Begin(text);
        editing.Ok(TextControlsFromElement(*text), false);
        editing.Begin(text);
        for (const char *s = k.steps; *s; ++s) {
            const TextControls c = TextControlsFromElement(*text);
            if (*s == 'a')
                editing.Apply(c, true);
            else if (*s == 'o')
                editing.Ok(c, false);
            else
                editing.Cancel();
        }
        EXPECT_EQ(editing.Success(), k.success) << k.steps;
    }
}

TEST_F(TextEditingTest, AFailedWriteReportsAndKeepsScreenUpdating)
{
    TextEditing editing;
    editing.Begin(text);
    TextControls c = TextControlsFromElement(*text);
    c.name = QStringLiteral("first");
    c.textRotation = QStringLiteral("no number");
    EXPECT_FALSE(editing.Apply(c, true));
    EXPECT_FALSE(editing.LastError().isEmpty());
    EXPECT_TRUE(control->ScreenUpdate());
    EXPECT_FALSE(editing.Success()) << "nothing was written in full";
    // The engine refuses a rotation of 360.
    c.textRotation = QStringLiteral("0");
    c.rotation = QStringLiteral("360");
    EXPECT_FALSE(editing.Ok(c, true));
    EXPECT_FALSE(editing.Success());
}

TEST_F(TextEditingTest, ControlsShowTheElement)
{
    const TextControls c = TextControlsFromElement(*text);
    EXPECT_TRUE(c.circle);
    EXPECT_EQ(c.startAngle, 45);
    EXPECT_EQ(c.startAngleText, QStringLiteral("45"));
    EXPECT_FALSE(c.outlineFilled);
    EXPECT_EQ(c.alignment, kvTA_Left | kvTA_Middle);
    EXPECT_EQ(c.left, FormatMeasure(3));
    EXPECT_EQ(c.name, QStringLiteral("Lot number"));
    text->SetTextAlignment(kvTA_Center | kvTA_Right | kvTA_Bottom);
    EXPECT_EQ(TextControlsFromElement(*text).alignment, kvTA_Center | kvTA_Bottom);
}

} // namespace KV_UNITY_ID
