// The page-box editor's window: the hand-in, the buttons and Success, the
// dependent controls, the entry boxes and the caption.
#include "app/editors/pagebox/PageBoxEditorFixture.h"
#include "app/support/PositionControls.h"

#include "engine/model/Geometrics.h"
#include "engine/model/ImagePlus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QTest>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

TEST_F(PageBoxEditorTest, HandInFillsTheWindowWithApplyOff)
{
    EXPECT_FALSE(editor->ApplyButton()->isEnabled());
    EXPECT_FALSE(editor->Success());
    EXPECT_EQ(editor->PageList()->currentIndex(), 1);
    EXPECT_TRUE(editor->ExcludeBox(0)->isChecked());
    EXPECT_EQ(editor->PositionList()->currentIndex(), 1);
    EXPECT_TRUE(editor->ShapeOption(1)->isChecked());
    EXPECT_EQ(editor->CornerSlider()->value(), 30);
    EXPECT_TRUE(editor->CornerSlider()->isEnabled());
    EXPECT_EQ(QuillmarkTest::PositionCoordinate(&*editor, 3)->text(), QStringLiteral("1.55"));
    EXPECT_EQ(QuillmarkTest::PositionBox(&*editor, "positionRotation")->text(), QStringLiteral("30"));
    EXPECT_EQ(QuillmarkTest::PositionBox(&*editor, "positionName")->text(), QStringLiteral("Footer"));
    EXPECT_EQ(editor->windowTitle(), GetText(110816) + QStringLiteral(" - Footer"));
    EXPECT_EQ(editor->TextBox()->Text(), Content());
    EXPECT_EQ(editor->TextBox()->ViewMode(), 0);
}

TEST_F(PageBoxEditorTest, OkWithoutChangesWritesNothingAndSucceeds)
{
    box->SetName(QStringLiteral("Changed behind the editor"));
    editor->CommandDo(2);
    EXPECT_TRUE(editor->Success());
    EXPECT_EQ(box->Name(), QStringLiteral("Changed behind the editor"));
}

TEST_F(PageBoxEditorTest, ApplyThenCancelRestoresAndFails)
{
    TypeAndLeave(QuillmarkTest::PositionBox(&*editor, "positionName"), QStringLiteral("Header"));
    editor->ShapeOption(2)->click();
    ASSERT_TRUE(editor->ApplyButton()->isEnabled());
    editor->CommandDo(1);
    EXPECT_EQ(box->Name(), QStringLiteral("Header"));
    EXPECT_EQ(box->Shape(), kvOTElliptical);
    EXPECT_FALSE(editor->ApplyButton()->isEnabled());
    EXPECT_FALSE(editor->Success()); // OK alone succeeds
    EXPECT_TRUE(editor->LeftChanges()); // written: the job has changed
    editor->CommandDo(0);
    EXPECT_FALSE(editor->Success());
    EXPECT_FALSE(editor->LeftChanges());
    EXPECT_EQ(box->Name(), QStringLiteral("Footer"));
    EXPECT_EQ(box->Shape(), kvOTRoundRectangle);
    EXPECT_FLOAT_EQ(box->ImagePlus()->Gamma(), 128.0f / 255.0f);
}

TEST_F(PageBoxEditorTest, EscapeCancels)
{
    TypeAndLeave(QuillmarkTest::PositionBox(&*editor, "positionName"), QStringLiteral("Header"));
    editor->CommandDo(1);
    editor->show();
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(box->Name(), QStringLiteral("Footer"));
}

TEST_F(PageBoxEditorTest, SuccessStartsFalseAtEachHandIn)
{
    editor->CommandDo(2);
    ASSERT_TRUE(editor->Success());
    editor->Dispose();
    // The next use ends with the close box: no success, no undo step.
    editor->SetObject(box);
    EXPECT_FALSE(editor->Success());
    editor->show();
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(editor->Success());
}

TEST_F(PageBoxEditorTest, CloseBoxAfterApplyKeepsTheChanges)
{
    TypeAndLeave(QuillmarkTest::PositionBox(&*editor, "positionName"), QStringLiteral("Header"));
    editor->CommandDo(1);
    editor->show();
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(box->Name(), QStringLiteral("Header"));
    // Not a success, but the written change stands and needs its step.
    EXPECT_FALSE(editor->Success());
    EXPECT_TRUE(editor->LeftChanges());
}

TEST_F(PageBoxEditorTest, ApplyThenOkSucceedsWithoutWritingAgain)
{
    TypeAndLeave(QuillmarkTest::PositionBox(&*editor, "positionName"), QStringLiteral("Header"));
    editor->CommandDo(1);
    box->SetName(QStringLiteral("Changed behind the editor"));
    editor->CommandDo(2);
    EXPECT_TRUE(editor->Success());
    EXPECT_TRUE(editor->LeftChanges());
    EXPECT_EQ(box->Name(), QStringLiteral("Changed behind the editor"));
}

TEST_F(PageBoxEditorTest, NoPageRowAsksForOneOnThePagesTab)
{
    auto plain = PageBox::Create();
    plain->SetPageVisibility(kvPT_ExcludeLast);
    PageBoxEditor fresh;
    fresh.SetObject(plain);
    fresh.SelectTab(kPageBoxTabPosition);
    TypeAndLeave(QuillmarkTest::PositionBox(&fresh, "positionName"), QStringLiteral("x"));
    messages.seam->Answer(MrOk);
    fresh.CommandDo(2);
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].text, GetText(110805));
    EXPECT_EQ(messages.seam->shown[0].style, MbIconInformation);
    EXPECT_EQ(fresh.SelectedTab(), kPageBoxTabPages);
    EXPECT_FALSE(fresh.Success());
    EXPECT_TRUE(plain->Name().isEmpty());
    // With a row chosen the same OK writes.
    fresh.PageList()->setCurrentIndex(0);
    fresh.CommandDo(2);
    EXPECT_TRUE(fresh.Success());
    EXPECT_EQ(plain->PageVisibility(), kvPT_Odd | kvPT_Even | kvPT_ExcludeLast);
}

TEST_F(PageBoxEditorTest, DependentControls)
{
    // Pages: the exclusion boxes only for all, odd and even pages.
    for (int row = 0; row < 5; ++row) {
        editor->PageList()->setCurrentIndex(row);
        EXPECT_EQ(editor->ExcludeBox(0)->isEnabled(), row < 3) << row;
        EXPECT_EQ(editor->ExcludeBox(1)->isEnabled(), row < 3) << row;
    }
    // Shape: the corner slider and its label for the rounded rectangle only.
    for (int i : {0, 2, 1}) {
        editor->ShapeOption(i)->click();
        EXPECT_EQ(editor->CornerSlider()->isEnabled(), i == 1);
        EXPECT_EQ(editor->CornerLabel()->isEnabled(), i == 1);
    }
    // Border: the width with the border box.
    EXPECT_FALSE(editor->BorderWidthBox()->isEnabled());
    editor->BorderBox()->click();
    EXPECT_TRUE(editor->BorderWidthBox()->isEnabled());
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
}

TEST_F(PageBoxEditorTest, ExclusionsAreNotWrittenForFirstPageOnly)
{
    editor->PageList()->setCurrentIndex(3);
    editor->CommandDo(2);
    EXPECT_EQ(box->PageVisibility(), kvPT_FirstOnly);
    editor->SetObject(box);
    EXPECT_EQ(editor->PageList()->currentIndex(), 3);
}

TEST_F(PageBoxEditorTest, CaptionFollowsTheName)
{
    QuillmarkTest::PositionBox(&*editor, "positionName")->setText(QStringLiteral("Header"));
    EXPECT_EQ(editor->windowTitle(), GetText(110816) + QStringLiteral(" - Header"));
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
    QuillmarkTest::PositionBox(&*editor, "positionName")->clear();
    EXPECT_EQ(editor->windowTitle(), GetText(110816));
    EXPECT_EQ(QuillmarkTest::PositionBox(&*editor, "positionName")->maxLength(), 32);
}

TEST_F(PageBoxEditorTest, EntryBoxesRewriteWhenLeft)
{
    struct Case {
        QLineEdit *box;
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {
        {QuillmarkTest::PositionCoordinate(&*editor, 0), "12.3456", "12.35"}, {QuillmarkTest::PositionCoordinate(&*editor, 1), "", "0.00"},
        {QuillmarkTest::PositionCoordinate(&*editor, 2), "-", "0.00"},        {QuillmarkTest::PositionCoordinate(&*editor, 3), ".", "0.00"},
        {editor->BorderWidthBox(), ",", "0.00"},        {QuillmarkTest::PositionBox(&*editor, "positionRotation"), "12.25", "12.2"},
        {QuillmarkTest::PositionBox(&*editor, "positionRotation"), "12.75", "12.8"},       {QuillmarkTest::PositionBox(&*editor, "positionRotation"), "725", "0"},
        {QuillmarkTest::PositionBox(&*editor, "positionRotation"), "359.9", "359.9"},         {QuillmarkTest::PositionBox(&*editor, "positionRotation"), ".", "0"},
        {editor->TextRotationBox(), "360", "0"},        {editor->TextRotationBox(), ",", "0"},
    };
    for (const Case &c : cases) {
        TypeAndLeave(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
}

TEST_F(PageBoxEditorTest, ApplyStoresWhatTheBoxesShow)
{
    QuillmarkTest::PositionCoordinate(&*editor, 0)->setText(QStringLiteral("12.3456")); // never left
    QuillmarkTest::PositionBox(&*editor, "positionRotation")->setText(QStringLiteral("12.25"));
    editor->CommandDo(1);
    EXPECT_EQ(QuillmarkTest::PositionCoordinate(&*editor, 0)->text(), QStringLiteral("12.35"));
    EXPECT_FLOAT_EQ(box->Geometrics()->PhysicalL(), 123.5f);
    EXPECT_FLOAT_EQ(box->Geometrics()->Rotation(), 12.2f);
    EXPECT_EQ(QuillmarkTest::PositionBox(&*editor, "positionRotation")->text(), QStringLiteral("12.2"));
}

TEST_F(PageBoxEditorTest, OnlyCoordinatesTakeAMinusSign)
{
    for (int i = 0; i < 4; ++i) {
        QLineEdit *coordinate = QuillmarkTest::PositionCoordinate(&*editor, i);
        coordinate->clear();
        QTest::keyClicks(coordinate, QStringLiteral("-1.5"));
        EXPECT_EQ(coordinate->text(), QStringLiteral("-1.5"));
    }
    for (QLineEdit *other : {QuillmarkTest::PositionBox(&*editor, "positionRotation"), editor->BorderWidthBox(), editor->TextRotationBox()}) {
        other->setEnabled(true);
        other->clear();
        QTest::keyClicks(other, QStringLiteral("-12"));
        EXPECT_EQ(other->text(), QStringLiteral("12"));
    }
    EXPECT_EQ(QuillmarkTest::PositionBox(&*editor, "positionRotation")->maxLength(), 5);
    EXPECT_EQ(editor->TextRotationBox()->maxLength(), 3);
    EXPECT_EQ(QuillmarkTest::PositionCoordinate(&*editor, 0)->maxLength(), 10);
}

// Every number box of the window shows its text centred.
TEST_F(PageBoxEditorTest, NumberBoxesAreCentred)
{
    std::vector<QLineEdit *> boxes = {QuillmarkTest::PositionBox(&*editor, "positionRotation"),
                                      editor->BorderWidthBox(), editor->TextRotationBox()};
    for (int i = 0; i < 4; ++i)
        boxes.push_back(QuillmarkTest::PositionCoordinate(&*editor, i));
    for (QLineEdit *box : boxes)
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << box->objectName().toStdString();
}

TEST_F(PageBoxEditorTest, RefusedValueLeavesTheWindowOpen)
{
    // A corner ratio beyond what the engine takes.
    editor->CornerSlider()->setMaximum(100);
    editor->CornerSlider()->setValue(90);
    messages.seam->Answer(MrOk);
    editor->show();
    editor->CommandDo(2);
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->Success());
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
}

TEST_F(PageBoxEditorTest, NewInstanceOpensOnTheLastTab)
{
    editor->SelectTab(kPageBoxTabShape);
    editor->CommandDo(0);
    PageBoxEditor next;
    EXPECT_EQ(next.SelectedTab(), kPageBoxTabShape);
    next.SelectTab(kPageBoxTabPicture);
    next.CommandDo(0);
}

TEST_F(PageBoxEditorTest, BoxesSelectTheirTextAndFollowTheUnit)
{
    editor->show();
    editor->SelectTab(kPageBoxTabPosition);
    QuillmarkTest::PositionBox(&*editor, "positionName")->deselect();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(QuillmarkTest::PositionBox(&*editor, "positionName"), &focusIn);
    QApplication::processEvents();
    EXPECT_EQ(QuillmarkTest::PositionBox(&*editor, "positionName")->selectedText(), QStringLiteral("Footer"));

    MeasureScope inches(true);
    editor->SetObject(box);
    EXPECT_EQ(QuillmarkTest::PositionCoordinate(&*editor, 0)->text(), QStringLiteral("0.3937"));
    TypeAndLeave(QuillmarkTest::PositionCoordinate(&*editor, 1), QString());
    EXPECT_EQ(QuillmarkTest::PositionCoordinate(&*editor, 1)->text(), QStringLiteral("0.0000"));
    editor->CommandDo(2);
    EXPECT_FLOAT_EQ(box->Geometrics()->PhysicalL(), 0.3937f * 25.4f);
    EXPECT_FLOAT_EQ(box->Geometrics()->PhysicalT(), 0.0f);
}

} // namespace KV_UNITY_ID
