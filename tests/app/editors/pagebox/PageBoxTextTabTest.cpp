// The page-box editor's text tab: references only, inserted at once or
// through the item dialog, the preview, the item dialog on a click, and
// Enter as a new line.
#include "app/editors/pagebox/PageBoxEditorFixture.h"
#include "app/support/PositionControls.h"

#include "app/editors/pagebox/PageBoxActiveText.h"
#include "app/shell/SettingsStore.h"
#include "engine/model/RtfStringExs.h"

#include <QDate>
#include <QDateTime>
#include <QTest>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

namespace {

// The last item of the box's content as Apply would write it.
std::shared_ptr<RtfStringEx> LastItem(ActiveTextBox &textBox)
{
    std::shared_ptr<RtfStringExs> content;
    if (!textBox.GetRtfExCollection(content) || content->Count() == 0)
        return nullptr;
    return content->Item(content->Count());
}

} // namespace

TEST_F(PageBoxEditorTest, ReferenceInsertedAtOnceWithoutTheSetting)
{
    editor->AddReference(kvmt_TotalPages);
    EXPECT_EQ(itemDialog->calls, 0);
    const auto item = LastItem(*editor->TextBox());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ExStringType(), kvest_Reference);
    EXPECT_EQ(item->Reference(), kvmt_TotalPages);
    EXPECT_TRUE(item->Format().isEmpty());
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
    editor->CommandDo(2);
    EXPECT_EQ(box->RtfExs()->Count(), 4);
    EXPECT_EQ(box->RtfExs()->Item(4)->Reference(), kvmt_TotalPages);
}

TEST_F(PageBoxEditorTest, ReferencesOfOneLabelAreRefused)
{
    const QString before = editor->TextBox()->Text();
    for (int32_t reference = kvmt_Column; reference <= kvmt_Modulo10Checksum; ++reference)
        editor->AddReference(reference);
    EXPECT_EQ(editor->TextBox()->Text(), before);
    EXPECT_FALSE(editor->ApplyButton()->isEnabled());
    // Every reference up to the user name is taken.
    for (int32_t reference = 0; reference <= kLastPageBoxReference; ++reference)
        EXPECT_TRUE(PageBoxAcceptsItem(kvest_Reference, reference)) << reference;
    EXPECT_FALSE(PageBoxAcceptsItem(kvest_Reference, 13));
    EXPECT_TRUE(PageBoxAcceptsItem(kvest_PlainText, 0));
}

TEST_F(PageBoxEditorTest, NoCounterOrFieldCanBeAdded)
{
    const QString before = editor->TextBox()->Text();
    editor->AddCounter(kvct_Base10Characters);
    editor->AddField(QStringLiteral("Name"));
    // Not through the box either: the editor's check refuses both kinds.
    editor->TextBox()->ActiveTextAdd(kvest_Counter, QString(), 0, 1.0, 1, 3, kvct_Base10Characters, false,
                                     QString());
    editor->TextBox()->ActiveTextAdd(kvest_Field, QStringLiteral("Name"), 0, 0.0, 1, 1, 0, false, QString());
    EXPECT_EQ(editor->TextBox()->Text(), before);
    EXPECT_FALSE(editor->IsGraphic());
    EXPECT_TRUE(editor->CurrentField().isEmpty());
    EXPECT_TRUE(editor->IsPageBox());
}

TEST_F(PageBoxEditorTest, ReferenceThroughTheItemDialog)
{
    WriteSetting(QStringLiteral("NoTextInsertFormReference"), false);
    // Cancelled: nothing inserted, Apply as it was.
    itemDialog->answer = false;
    const QString before = editor->TextBox()->Text();
    editor->AddReference(kvmt_CurrentDateTime);
    EXPECT_EQ(itemDialog->calls, 1);
    EXPECT_EQ(itemDialog->element, box);
    EXPECT_EQ(itemDialog->groupIndex, 0);
    EXPECT_EQ(editor->TextBox()->Text(), before);
    EXPECT_FALSE(editor->ApplyButton()->isEnabled());
    // Confirmed with a format: inserted with it.
    itemDialog->answer = true;
    itemDialog->edit = [](RtfStringEx &item) { item.SetFormat(QStringLiteral("dd.mm.yyyy")); };
    editor->AddReference(kvmt_CurrentDateTime);
    const auto item = LastItem(*editor->TextBox());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Reference(), kvmt_CurrentDateTime);
    EXPECT_EQ(item->Format(), QStringLiteral("dd.mm.yyyy"));
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
}

TEST_F(PageBoxEditorTest, PreviewDisablesReference)
{
    editor->PreviewButton()->trigger();
    EXPECT_EQ(editor->TextBox()->ViewMode(), 1);
    EXPECT_FALSE(editor->ReferenceButton()->isEnabled());
    // Apply while previewing keeps the real content.
    QuillmarkTest::PositionBox(&*editor, "positionName")->setText(QStringLiteral("Header"));
    editor->CommandDo(1);
    ASSERT_EQ(box->RtfExs()->Count(), 3);
    EXPECT_EQ(box->RtfExs()->Item(2)->ExStringType(), kvest_Reference);
    editor->PreviewButton()->trigger();
    EXPECT_EQ(editor->TextBox()->ViewMode(), 0);
    EXPECT_TRUE(editor->ReferenceButton()->isEnabled());
    // OK while previewing leaves the editor in the edit view.
    editor->PreviewButton()->trigger();
    editor->CommandDo(2);
    EXPECT_FALSE(editor->PreviewButton()->isChecked());
    EXPECT_EQ(editor->TextBox()->ViewMode(), 0);
    EXPECT_TRUE(editor->ReferenceButton()->isEnabled());
}

TEST_F(PageBoxEditorTest, ClickOnAnItemOpensTheItemDialog)
{
    std::shared_ptr<RtfStringEx> item;
    for (const auto &stored : editor->TextBox()->Items()) {
        if (stored->ExStringType() == kvest_Reference)
            item = stored;
    }
    ASSERT_TRUE(item);
    itemDialog->edit = [](RtfStringEx &edited) { edited.SetReference(kvmt_UserName); };
    editor->TextBox()->ActiveTextClick.Raise(item);
    EXPECT_EQ(itemDialog->calls, 1);
    EXPECT_EQ(itemDialog->caption, GetText(111011));
    EXPECT_EQ(itemDialog->element, box);
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
    editor->CommandDo(2);
    EXPECT_EQ(box->RtfExs()->Item(3)->Reference(), kvmt_UserName);
}

TEST_F(PageBoxEditorTest, EnterInTheBoxIsANewLine)
{
    editor->show();
    editor->SelectTab(kPageBoxTabText);
    editor->TextBox()->setFocus();
    QApplication::processEvents();
    QTextCursor cursor = editor->TextBox()->textCursor();
    cursor.movePosition(QTextCursor::End);
    editor->TextBox()->setTextCursor(cursor);
    QTest::keyClick(editor->TextBox(), Qt::Key_Return);
    QTest::keyClicks(editor->TextBox(), QStringLiteral("line 2"));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->Success());
    EXPECT_TRUE(editor->TextBox()->Text().endsWith(QStringLiteral("line 2")));
    // Elsewhere Enter presses OK.
    QuillmarkTest::PositionBox(&*editor, "positionName")->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QuillmarkTest::PositionBox(&*editor, "positionName"), Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(editor->Success());
    EXPECT_TRUE(JoinRtfCaptions(box->RtfExs()).endsWith(QStringLiteral("line 2")));
}

TEST(PageBoxPreview, ReferencesThroughTheirFormat)
{
    const auto source = [](int32_t reference, const QString &) -> QVariant {
        switch (reference) {
        case kvmt_CurrentDateTime:
            return QDateTime::currentDateTime();
        case kvmt_TotalPages:
            return 7;
        default:
            return QVariant();
        }
    };
    auto list = RtfStringExs::Create();
    const auto dated = list->Add(kvest_Reference, QString(), QString(), kvmt_CurrentDateTime, 0, 1, 1,
                                 kvct_Base10Characters, false, QStringLiteral("yyyy-mm-dd"));
    const auto plainDate = list->Add(kvest_Reference, QString(), QString(), kvmt_CurrentDateTime);
    const auto pages = list->Add(kvest_Reference, QString(), QString(), kvmt_TotalPages, 0, 1, 1,
                                 kvct_Base10Characters, false, QStringLiteral("000"));
    const auto empty = list->Add(kvest_Reference, QString(), QString(), kvmt_UserName);
    const auto text = list->Add(kvest_PlainText, QStringLiteral("Page "));
    EXPECT_EQ(PageBoxPreviewText(*dated, QString(), source), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_TRUE(PageBoxPreviewText(*plainDate, QString(), source)
                    .contains(QString::number(QDate::currentDate().year())));
    EXPECT_EQ(PageBoxPreviewText(*pages, QString(), source), QStringLiteral("007"));
    EXPECT_EQ(PageBoxPreviewText(*empty, QString(), source), QString());
    EXPECT_EQ(PageBoxPreviewText(*text, QString(), source), QStringLiteral("Page "));
    EXPECT_EQ(PageBoxPreviewText(*dated, QString(), nullptr), QString());
}

} // namespace KV_UNITY_ID
