#include "ActiveTextBoxFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using QuillmarkTest::ActiveTextBoxTest;

TEST_F(ActiveTextBoxTest, PreviewRoundTripKeepsIdentities)
{
    AddPlain("No ");
    AddField("Lot");
    AddPlain(" p");
    AddReference(kvmt_CurrentPage);
    const int32_t fieldId = box->Items().Item(1)->Pointer();
    const int32_t refId = box->Items().Item(2)->Pointer();
    const QString editText = box->Text();

    std::vector<QString> soFar;
    auto g = box->GetPreviewText.Connect([&](std::shared_ptr<RtfStringEx> &chunk, QString &shown, QString gathered) {
        soFar.push_back(gathered);
        shown = chunk->ExStringType() == kvest_Field ? QStringLiteral("4711") : chunk->PlainText();
    });
    int setCalls = 0;
    auto s = box->SetPreviewText.Connect([&](QString &text) {
        ++setCalls;
        text += "!";
    });
    box->SetViewMode(1);
    EXPECT_EQ(box->ViewMode(), 1);
    EXPECT_EQ(box->Text(), "No 4711 p!");
    EXPECT_EQ(box->TextBeforePreview(), editText);
    EXPECT_EQ(setCalls, 1);
    ASSERT_EQ(soFar.size(), 4u);
    EXPECT_EQ(soFar[2], "No 4711");
    EXPECT_TRUE(box->isReadOnly());

    // typing is refused with a beep; the content reads as saved
    QTest::keyClicks(box.get(), "x");
    EXPECT_EQ(beeps, 1);
    std::shared_ptr<RtfStringExs> saved;
    ASSERT_TRUE(box->GetRtfExCollection(saved));
    EXPECT_EQ(saved->Count(), 4);
    box->ActiveTextAdd(kvest_Field, "X", 0, 0, 1, 1, 1, false, QString());
    EXPECT_EQ(box->Items().Count(), 2);

    box->SetViewMode(0);
    EXPECT_EQ(box->Text(), editText);
    EXPECT_FALSE(box->document()->isUndoAvailable());
    const auto list = Chunks();
    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ(list->Item(2)->Tag2().toInt(), fieldId);
    EXPECT_EQ(list->Item(4)->Tag2().toInt(), refId);

    setCalls = 0;
    box->SetViewMode(0);
    EXPECT_EQ(setCalls, 0);
}

TEST_F(ActiveTextBoxTest, PreviewWithoutHandlerIsEmpty)
{
    AddPlain("ab");
    AddField("F");
    box->SetViewMode(1);
    EXPECT_EQ(box->Text(), "");
    box->SetViewMode(0);
    EXPECT_EQ(box->Text(), "ab{F}");
}

TEST_F(ActiveTextBoxTest, ClickOnItemSelectsItAndRaisesClick)
{
    box->show();
    AddPlain("ab ");
    AddField("Name");
    AddPlain(" c");
    std::shared_ptr<RtfStringEx> clicked;
    int selLengthInHandler = -1;
    auto k = box->ActiveTextClick.Connect([&](std::shared_ptr<RtfStringEx> &item) {
        clicked = item;
        selLengthInHandler = box->SelLength();
    });
    QTextCursor at(box->document());
    at.setPosition(5);
    const QRect r = box->cursorRect(at);
    const QPoint point(r.left() + 3, r.center().y());
    ASSERT_EQ(box->CharIndexUnderMouse(point), 6);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, point);
    ASSERT_TRUE(clicked);
    EXPECT_EQ(clicked, box->Items().Item(1));
    EXPECT_EQ(selLengthInHandler, 6);
    EXPECT_EQ(box->SelStart(), 9);
    EXPECT_EQ(box->SelLength(), 0);

    // below the text there is no character
    EXPECT_EQ(box->CharIndexUnderMouse(QPoint(5, box->viewport()->height() - 2)), 0);
}

} // namespace KV_UNITY_ID
