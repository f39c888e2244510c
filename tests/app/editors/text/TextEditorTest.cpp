// The text editor window: its change flag, the boxes' corrections, the
// circle and outline controls, the content tab's toolbar, previews and
// field check, and inserting items with and without the item dialog.
#include "TextDump.h"
#include "app/support/PositionControls.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedItemDialog.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"

#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/common/ColorTab.h"
#include "app/editors/common/FontControls.h"
#include "app/editors/text/TextEditor.h"
#include "app/shell/Measures.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/Texts.h"
#include "platform/RecordSet.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class TextEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QuillmarkTest::UseEnglishTexts();
        control = LabelPrinter::Create();
        group = control->LabelGroups()->Add(1);
        text = group->Texts()->Add(QStringLiteral("Hello"));
        editor = std::make_unique<TextEditor>();
    }
    void TearDown() override { editor.reset(); }

    void GiveRecords()
    {
        auto records = platform::RecordSet::Create();
        records->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 50);
        records->Fields().Append(QStringLiteral("Price"), platform::adDouble, 8);
        records->Open();
        records->AddNew(QVariantList{QStringLiteral("Anna"), 3.5});
        records->AddNew(QVariantList{QVariant(), 7.25});
        group->DataHolder()->SetRecordset(records);
    }
    // Leaves a box as the user does: focus out after typing.
    static void Leave(QLineEdit *box, const QString &typed)
    {
        box->setText(typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    std::shared_ptr<RtfStringExs> Content() const
    {
        std::shared_ptr<RtfStringExs> chunks = RtfStringExs::Create();
        editor->ContentBox()->GetRtfExCollection(chunks);
        return chunks;
    }
    // The editor on the element, shown with the caret in its text box.
    void ShowWithTheTextBoxFocused()
    {
        editor->SetText(text);
        editor->show();
        editor->Tabs()->setCurrentIndex(TextEditor::kTabContent);
        editor->activateWindow();
        editor->ContentBox()->setFocus();
        QApplication::processEvents();
    }
    QStringList ContentLines() const { return QuillmarkTest::ChunkLines(*Content()); }

    QuillmarkTest::SettingsSandbox sandbox;
    QuillmarkTest::MessageSeamScope messages;
    std::shared_ptr<LabelPrinter> control;
    std::shared_ptr<LabelGroup> group;
    std::shared_ptr<Text> text;
    std::unique_ptr<TextEditor> editor;
};

} // namespace

TEST_F(TextEditorTest, LoadingLeavesApplyOffAndEveryEditTurnsItOn)
{
    text->SetName(QString());
    text->SetDrawOutlined(true);
    editor->SetText(text);
    EXPECT_FALSE(editor->ApplyButton()->isEnabled());
    EXPECT_EQ(editor->Caption(), GetText(110867));
    QuillmarkTest::PositionBox(&*editor, "positionName")->setText(QStringLiteral("Title"));
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
    EXPECT_EQ(editor->Caption(), GetText(110867) + QStringLiteral(" - Title"));
    editor->ButtonClicked(1);
    EXPECT_FALSE(editor->ApplyButton()->isEnabled());
    EXPECT_EQ(text->Name(), QStringLiteral("Title"));

    const struct {
        const char *what;
        std::function<void()> edit;
    } edits[] = {
        {"wrap", [&] { editor->WrapBox()->click(); }},
        {"fit", [&] { editor->TextFitList()->setCurrentIndex(2); }},
        {"align", [&] { editor->VerticalAlignment()->setCurrentIndex(2); }},
        {"extension", [&] { editor->ExtensionSlider()->setValue(10); }},
        {"frame", [&] { editor->FrameBox()->click(); }},
        {"shape", [&] { editor->ShapeOption(2)->click(); }},
        {"mouse", [&] { QuillmarkTest::MouseAwareBox(&*editor)->click(); }},
        {"bold", [&] { editor->Fonts()->BoldBox()->click(); }},
        {"colour", [&] { editor->Colors(0)->Default(); }},
        {"content", [&] { editor->ContentBox()->insertPlainText(QStringLiteral("x")); }},
        {"fill", [&] { editor->OutlineFillButton(false)->click(); }},
    };
    for (const auto &e : edits) {
        editor->SetText(text);
        ASSERT_FALSE(editor->ApplyButton()->isEnabled()) << e.what;
        e.edit();
        EXPECT_TRUE(editor->ApplyButton()->isEnabled()) << e.what;
    }
}

TEST_F(TextEditorTest, RotationBoxesRoundBeforeTheyWrap)
{
    editor->SetText(text);
    const QString sep = UserDecimalSeparator();
    const struct {
        const char *typed;
        QString shown;
    } cases[] = {{"12.25", "12" + sep + "2"}, {"12.34", "12" + sep + "3"}, {"359.96", "0"}, {"360", "0"},
                 {"", "0"},               {"45", "45"}};
    for (const auto &c : cases) {
        Leave(QuillmarkTest::PositionBox(&*editor, "positionRotation"), QString::fromLatin1(c.typed));
        EXPECT_EQ(QuillmarkTest::PositionBox(&*editor, "positionRotation")->text(), c.shown) << c.typed;
    }
    // The text rotation box takes three characters under the same rule.
    Leave(editor->TextRotationBox(), QStringLiteral("1.5"));
    EXPECT_EQ(editor->TextRotationBox()->text(), "1" + sep + "5");
    Leave(editor->TextRotationBox(), QStringLiteral("360"));
    EXPECT_EQ(editor->TextRotationBox()->text(), QStringLiteral("0"));

    // OK writes the corrected value: 359.96 no longer fails at the engine.
    Leave(QuillmarkTest::PositionBox(&*editor, "positionRotation"), QStringLiteral("359.96"));
    editor->ButtonClicked(2);
    EXPECT_TRUE(messages.seam->shown.empty());
    EXPECT_EQ(text->Geometrics()->Rotation(), 0.0f);
    EXPECT_TRUE(editor->Success());
}

TEST_F(TextEditorTest, StartAngleBoxAndSliderMoveTogether)
{
    text->SetDrawAsCircle(true);
    editor->SetText(text);
    Leave(editor->StartAngleBox(), QStringLiteral("45"));
    EXPECT_EQ(editor->StartAngleSlider()->value(), 45);
    editor->StartAngleSlider()->setValue(90);
    EXPECT_EQ(editor->StartAngleBox()->text(), QStringLiteral("90"));
    // No number, or a negative one, is 0 rather than a failure.
    for (const char *typed : {"abc", "-5", ""}) {
        editor->StartAngleSlider()->setValue(30);
        Leave(editor->StartAngleBox(), QString::fromLatin1(typed));
        EXPECT_EQ(editor->StartAngleBox()->text(), QStringLiteral("0")) << typed;
        EXPECT_EQ(editor->StartAngleSlider()->value(), 0) << typed;
    }
    editor->StartAngleSlider()->setValue(120);
    editor->ButtonClicked(1);
    EXPECT_EQ(text->CircleStartAngle(), 120) << "the slider is what is written";
}

TEST_F(TextEditorTest, CircleAndStraightEnableTheirOwnControls)
{
    text->SetDrawAsCircle(true);
    editor->SetText(text);
    EXPECT_TRUE(editor->CircleOption(1)->isChecked());
    EXPECT_FALSE(editor->HorizontalAlignment()->isEnabled());
    EXPECT_FALSE(editor->WrapBox()->isEnabled());
    EXPECT_FALSE(editor->TextRotationBox()->isEnabled());
    EXPECT_TRUE(editor->StartAngleSlider()->isEnabled());
    EXPECT_TRUE(editor->ReverseBox()->isEnabled());

    // The next use of a straight text shows the straight controls.
    auto straight = group->Texts()->Add(QStringLiteral("straight"));
    editor->SetText(straight);
    EXPECT_TRUE(editor->CircleOption(0)->isChecked());
    EXPECT_TRUE(editor->TextFitList()->isEnabled());
    EXPECT_FALSE(editor->ExtensionSlider()->isEnabled());
    editor->CircleOption(1)->click();
    EXPECT_TRUE(editor->ExtensionSlider()->isEnabled());
    EXPECT_FALSE(editor->VerticalAlignment()->isEnabled());
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
}

TEST_F(TextEditorTest, CheckBoxesSwitchTheirColourPages)
{
    text->SetBorderStyle(kvBS_Transparent);
    text->SetDrawOutlined(false);
    editor->SetText(text);
    EXPECT_FALSE(editor->FrameSizeBox()->isEnabled());
    EXPECT_FALSE(editor->Colors(2)->EnabledColors());
    EXPECT_FALSE(editor->OutlineFillButton(true)->isEnabled());
    editor->FrameBox()->click();
    EXPECT_TRUE(editor->FrameSizeBox()->isEnabled());
    EXPECT_TRUE(editor->Colors(2)->EnabledColors());
    editor->OutlineBox()->click();
    EXPECT_TRUE(editor->OutlineFillButton(false)->isEnabled());
    // Default: white for the background, black for the others.
    editor->BackgroundBox()->setChecked(true);
    for (int i = 0; i < 4; ++i) {
        editor->Colors(i)->Default();
        EXPECT_EQ(editor->Colors(i)->Fill()->Color1(), i == 1 ? 0xFFFFFFu : 0u) << i;
    }
}

TEST_F(TextEditorTest, OutlineFillButtonsFollowTheElementOnceAUse)
{
    text->SetOutlineFillStyle(kvBS_Transparent);
    text->SetDrawOutlined(true);
    editor->SetText(text);
    editor->show();
    EXPECT_TRUE(editor->OutlineFillButton(false)->isChecked());
    editor->OutlineFillButton(true)->click();
    // Another activation within the use keeps the user's choice.
    editor->hide();
    editor->show();
    EXPECT_TRUE(editor->OutlineFillButton(true)->isChecked());
    editor->hide();

    auto opaque = group->Texts()->Add(QStringLiteral("opaque"));
    editor->SetText(text);
    editor->show();
    EXPECT_TRUE(editor->OutlineFillButton(false)->isChecked());
    editor->hide();
    editor->SetText(opaque);
    editor->show();
    EXPECT_TRUE(editor->OutlineFillButton(true)->isChecked());
    editor->hide();
}

TEST_F(TextEditorTest, FontPageShowsTheElementsFont)
{
    auto font = std::make_shared<QFont>(QStringLiteral("DejaVu Sans"));
    font->setPointSizeF(12);
    font->setBold(true);
    font->setUnderline(true);
    text->SetFont(font);
    editor->SetText(text);
    EXPECT_EQ(editor->Fonts()->SampleText(),
              font->family() + QStringLiteral(" 12 pt") + GetText(110809) + GetText(110812));
    EXPECT_FALSE(editor->ApplyButton()->isEnabled());
    editor->Fonts()->SizeBox()->setCurrentText(QStringLiteral("20"));
    editor->ButtonClicked(2);
    EXPECT_EQ(text->font()->pointSizeF(), 20);
    EXPECT_TRUE(text->font()->bold());
    EXPECT_NE(text->font(), font) << "the element gets a copy";
}

// A new user types the text as soon as the editor opens on its text page;
// on another page the focus stays where that page puts it.
TEST_F(TextEditorTest, OpensWithTheCaretInTheTextOnItsTextPage)
{
    // The first use opens on the remembered page; the next ones keep theirs.
    for (const int page : {-1, 0, 1}) {
        SCOPED_TRACE(page);
        editor->SetText(text);
        if (page >= 0)
            editor->Tabs()->setCurrentIndex(page);
        QWidget *focused = nullptr;
        int shown = -1;
        QTimer::singleShot(0, [&] {
            focused = editor->focusWidget();
            shown = editor->Tabs()->currentIndex();
            editor->CancelButton()->click();
        });
        editor->ShowModal(nullptr);
        if (page >= 0) {
            EXPECT_EQ(shown, page);
        }
        EXPECT_EQ(focused == editor->ContentBox(), shown == 0);
    }
}

TEST_F(TextEditorTest, AFailedWriteShowsTheMessageAndKeepsTheUseOpen)
{
    editor->SetText(text);
    editor->TextRotationBox()->setText(QStringLiteral("x"));
    messages.seam->Answer(MrOk);
    editor->ButtonClicked(2);
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].text, GetText(110605));
    EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
    EXPECT_FALSE(editor->Success());
    // Cancel then brings the element back.
    const QStringList before = QuillmarkTest::DumpText(*text);
    editor->ButtonClicked(0);
    EXPECT_FALSE(editor->Success());
}

TEST_F(TextEditorTest, CloseBoxReportsWhatApplyWrote)
{
    editor->SetText(text);
    editor->show();
    editor->close();
    EXPECT_FALSE(editor->Success()) << "nothing written, no undo step";
    editor->SetText(text);
    editor->show();
    QuillmarkTest::PositionBox(&*editor, "positionName")->setText(QStringLiteral("applied"));
    editor->ButtonClicked(1);
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(editor->Success()) << "the applied change gets its undo step";
    EXPECT_EQ(text->Name(), QStringLiteral("applied")) << "the close box restores nothing";
    editor->SetText(text);
    EXPECT_FALSE(editor->Success()) << "a new use starts without success";
}

TEST_F(TextEditorTest, FieldWithoutDataAsksForTheWizard)
{
    editor->SetText(text);
    editor->show();
    messages.seam->Answer(MrNo);
    editor->ToolbarCommand(QStringLiteral("FIELD"));
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].text, GetText(110973));
    EXPECT_EQ(messages.seam->shown[0].style, MbYesNo | MbIconQuestion);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->TakeDataWizardRequest());

    QuillmarkTest::PositionBox(&*editor, "positionName")->setText(QStringLiteral("kept"));
    editor->ButtonClicked(1);
    QuillmarkTest::PositionBox(&*editor, "positionName")->setText(QStringLiteral("not applied"));
    messages.seam->Answer(MrYes);
    editor->ToolbarCommand(QStringLiteral("FIELD"));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(editor->TakeDataWizardRequest());
    EXPECT_FALSE(editor->TakeDataWizardRequest()) << "the request is taken once";
    EXPECT_EQ(text->Name(), QStringLiteral("kept"));
    EXPECT_TRUE(editor->Success());
}

TEST_F(TextEditorTest, PreviewModeLocksTheInsertButtons)
{
    editor->SetText(text);
    QAction *preview = editor->ToolAction(QStringLiteral("PREVIEW"));
    preview->trigger();
    EXPECT_EQ(editor->ContentBox()->ViewMode(), 1);
    for (const char *key : {"FIELD", "COUNTER", "REFERENCE"})
        EXPECT_FALSE(editor->ToolAction(QString::fromLatin1(key))->isEnabled()) << key;
    // OK leaves the preview; the next use starts in edit mode.
    editor->ButtonClicked(2);
    EXPECT_EQ(editor->ContentBox()->ViewMode(), 0);
    EXPECT_FALSE(preview->isChecked());
    preview->trigger();
    editor->SetText(text);
    EXPECT_EQ(editor->ContentBox()->ViewMode(), 0);
    for (const char *key : {"FIELD", "COUNTER", "REFERENCE"})
        EXPECT_TRUE(editor->ToolAction(QString::fromLatin1(key))->isEnabled()) << key;
}

TEST_F(TextEditorTest, PreviewValuesOfTheItems)
{
    GiveRecords();
    editor->SetText(text);
    auto counter = RtfStringEx::Create();
    counter->SetExStringType(kvest_Counter);
    counter->SetCounterStart(41);
    counter->SetCounterNumDigits(4);
    EXPECT_EQ(editor->PreviewText(*counter, QString()), QStringLiteral("0041")) << "the first label's value";

    auto field = RtfStringEx::Create();
    field->SetExStringType(kvest_Field);
    field->SetField(QStringLiteral("Price"));
    field->SetFormat(QStringLiteral("0.00"));
    EXPECT_EQ(editor->PreviewText(*field, QString()), QStringLiteral("3") + UserDecimalSeparator() + "50");
    field->SetField(QStringLiteral("Name"));
    field->SetFormat(QString());
    group->DataHolder()->Recordset()->MoveLast();
    EXPECT_EQ(editor->PreviewText(*field, QString()), QStringLiteral("Anna")) << "always the first record";
    field->SetField(QStringLiteral("Missing"));
    EXPECT_EQ(editor->PreviewText(*field, QString()), field->Caption());

    auto plain = RtfStringEx::Create();
    plain->SetPlainText(QStringLiteral("abc"));
    EXPECT_EQ(editor->PreviewText(*plain, QString()), QStringLiteral("abc"));
}

TEST_F(TextEditorTest, TheBoxTakesOnlyFieldsTheRecordsHave)
{
    editor->SetText(text);
    editor->ContentBox()->ActiveTextAdd(kvest_Field, QStringLiteral("Name"), 0, 0, 1, 1, 0, false, QString());
    EXPECT_EQ(Content()->Count(), 1) << "only the text so far: no records, no field";
    GiveRecords();
    editor->ContentBox()->ActiveTextAdd(kvest_Field, QStringLiteral("Missing"), 0, 0, 1, 1, 0, false, QString());
    EXPECT_EQ(Content()->Count(), 1);
    editor->ContentBox()->ActiveTextAdd(kvest_Field, QStringLiteral("Name"), 0, 0, 1, 1, 0, false, QString());
    EXPECT_EQ(Content()->Count(), 2);
}

TEST_F(TextEditorTest, ItemsGoInAtOnceByDefault)
{
    GiveRecords();
    QuillmarkTest::ItemDialogScope dialogs;
    editor->SetText(text);
    editor->ContentBox()->SetText(QString());
    IActiveTextMenu &menu = *editor;
    EXPECT_FALSE(menu.IsGraphic());
    EXPECT_TRUE(menu.CurrentField().isEmpty());
    menu.AddCounter(kvct_Base26CharactersUpperCase);
    menu.AddReference(kvmt_FileName);
    menu.AddField(QStringLiteral("Name"));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(ContentLines(), (QStringList{QStringLiteral("chunk 2|||0|0|1|1|3|0||1|0|0|0"),
                                           QStringLiteral("chunk 1|||5|0|1|1|1|0||1|0|0|0"),
                                           QStringLiteral("chunk 3||Name|0|0|1|1|1|0||1|0|0|0")}));
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
}

TEST_F(TextEditorTest, WithTheSettingOffTheDialogComesFirst)
{
    QuillmarkTest::ItemDialogScope dialogs;
    auto second = control->LabelGroups()->Add(1);
    auto inSecond = second->Texts()->Add(QStringLiteral("x"));
    editor->SetText(inSecond);
    editor->ContentBox()->SetText(QString());
    WriteSetting(QStringLiteral("NoTextInsertFormCounter"), false);
    dialogs.step = [](RtfStringEx &item) {
        item.SetCounterStart(10);
        item.SetCounterStep(2);
        item.SetCounterRepetitions(3);
        item.SetCounterSeedAtGroupStart(true);
        item.SetCounterWrapValue(90);
        item.SetCounterNumDigits(3);
        item.SetFormat(QStringLiteral("000"));
        return true;
    };
    editor->AddCounter(kvct_Base16Characters);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    const auto &call = dialogs.calls[0];
    EXPECT_EQ(call.caption, GetText(111007));
    EXPECT_EQ(call.kind, kvest_Counter);
    EXPECT_EQ(call.groupIndex, 2);
    EXPECT_EQ(call.counterType, kvct_Base16Characters);
    EXPECT_EQ(call.start, 0);
    EXPECT_EQ(call.step, 1);
    EXPECT_EQ(call.digits, 1);
    EXPECT_EQ(call.repetitions, 1);
    EXPECT_EQ(call.wrap, 0);
    EXPECT_EQ(ContentLines(), QStringList{QStringLiteral("chunk 2|||0|10|2|3|5|0|000|3|1|90|0")});

    // Cancel inserts nothing; the other kinds still go in at once.
    dialogs.step = [](RtfStringEx &) { return false; };
    editor->AddCounter(kvct_Base10Characters);
    EXPECT_EQ(Content()->Count(), 1);
    editor->AddReference(kvmt_Row);
    EXPECT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(Content()->Count(), 2);
}

TEST_F(TextEditorTest, ClickOnAnItemOpensTheDialogOnIt)
{
    QuillmarkTest::ItemDialogScope dialogs;
    auto &chunks = *text->RtfExs();
    chunks.Clear();
    chunks.Add(kvest_Reference, QString(), QString(), kvmt_CurrentPage);
    editor->SetText(text);
    std::shared_ptr<RtfStringEx> item = editor->ContentBox()->Items().Item(1);
    ASSERT_TRUE(item);

    dialogs.step = [](RtfStringEx &i) {
        i.SetReference(kvmt_TotalPages);
        return false;
    };
    editor->EditItem(item);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].caption, GetText(111011));
    EXPECT_EQ(dialogs.calls[0].groupIndex, 1);
    EXPECT_FALSE(editor->ApplyButton()->isEnabled()) << "Cancel leaves content and Apply alone";

    dialogs.step = [](RtfStringEx &i) {
        i.SetReference(kvmt_Row);
        return true;
    };
    editor->EditItem(item);
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
    ASSERT_EQ(Content()->Count(), 1);
    EXPECT_EQ(Content()->Item(1)->Reference(), kvmt_Row);
}

TEST_F(TextEditorTest, EnterInTheBoxIsANewLineAndEscCancels)
{
    ShowWithTheTextBoxFocused();
    editor->ContentBox()->moveCursor(QTextCursor::End);
    QTest::keyClick(editor->ContentBox(), Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible()) << "Enter did not press OK";
    EXPECT_EQ(editor->ContentBox()->document()->blockCount(), 2);
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());

    const QStringList before = QuillmarkTest::DumpText(*text);
    QuillmarkTest::PositionBox(&*editor, "positionName")->setText(QStringLiteral("applied"));
    editor->ButtonClicked(1);
    QTest::keyClick(QuillmarkTest::PositionBox(&*editor, "positionName"), Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(editor->Success());
    EXPECT_EQ(QuillmarkTest::DumpText(*text), before) << "Esc is Cancel: the snapshot comes back";
}

// On X11 the Esc key comes with the ESC character as its text; like every
// key whose text is a control character, the box must not take it in.
TEST_F(TextEditorTest, EscInTheTextBoxCancelsAndTypesNothing)
{
    ShowWithTheTextBoxFocused();
    const QStringList before = QuillmarkTest::DumpText(*text);
    editor->ContentBox()->moveCursor(QTextCursor::End);
    QTest::keyClick(editor->ContentBox(), Qt::Key_Escape);
    EXPECT_EQ(editor->ContentBox()->toPlainText(), QStringLiteral("Hello"));
    EXPECT_FALSE(editor->isVisible()) << "Esc in the box is Cancel";
    EXPECT_FALSE(editor->Success());
    EXPECT_EQ(QuillmarkTest::DumpText(*text), before);
}

} // namespace KV_UNITY_ID
