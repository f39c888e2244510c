// The active-item dialog: the forms of the three kinds, the checks before
// OK with their messages, the write-back and the show-on-insert setting.
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"
#include "app/support/UrlOpenerScope.h"

#include "app/editors/activeitem/ActiveItemDialog.h"
#include "app/help/HelpLinks.h"
#include "app/mainwindow/DataFilters.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/PageBox.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/RecordSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class ActiveItemDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QuillmarkTest::UseEnglishTexts();
        control = LabelPrinter::Create();
        first = control->LabelGroups()->Add(1);
        second = control->LabelGroups()->Add(1);
        text = second->Texts()->Add(QStringLiteral("t"));
    }

    std::shared_ptr<RtfStringEx> Item(int32_t kind)
    {
        auto item = RtfStringEx::Create();
        item->SetExStringType(kind);
        return item;
    }
    std::unique_ptr<ActiveItemDialog> Open(const std::shared_ptr<RtfStringEx> &item,
                                           const std::shared_ptr<IMoveable> &owner, int32_t groupIndex)
    {
        auto dialog = std::make_unique<ActiveItemDialog>();
        dialog->SetRtfEx(item);
        dialog->SetOwner(owner);
        dialog->SetGroupIndex(groupIndex);
        dialog->Load();
        return dialog;
    }
    void GiveRecords(const std::shared_ptr<LabelGroup> &group)
    {
        auto records = platform::RecordSet::Create();
        records->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 50);
        records->Fields().Append(QStringLiteral("Photo"), platform::adLongVarBinary, 50);
        records->Fields().Append(PrintSelectionColumn(), platform::adBoolean, 2);
        records->Fields().Append(QStringLiteral("Price"), platform::adCurrency, 8);
        records->Open();
        group->DataHolder()->SetRecordset(records);
    }
    QString LastMessage() const { return messages.seam->shown.empty() ? QString() : messages.seam->shown.back().text; }

    QuillmarkTest::SettingsSandbox sandbox;
    QuillmarkTest::MessageSeamScope messages;
    std::shared_ptr<LabelPrinter> control;
    std::shared_ptr<LabelGroup> first;
    std::shared_ptr<LabelGroup> second;
    std::shared_ptr<Text> text;
};

// Every kind shows the help icon beside the buttons; it and F1 open the
// kind's page and leave the dialog open.
TEST_F(ActiveItemDialogTest, TheHelpIconOpensTheKindsPage)
{
    const struct {
        int32_t kind;
        int32_t topic;
    } kinds[] = {{kvest_Reference, 4060}, {kvest_Counter, 4040}, {kvest_Field, 4020}};
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.kind);
        QuillmarkTest::UrlOpenerScope browser;
        auto dialog = Open(Item(kind.kind), text, 2);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QToolButton *icon = dialog->findChild<QToolButton *>(QStringLiteral("imgHelp"));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_FALSE(icon->icon().isNull());
        EXPECT_EQ(icon->toolTip(), GetText(103001).trimmed());
        icon->click();
        QTest::keyRelease(dialog.get(), Qt::Key_F1);
        const QUrl page = QUrl::fromLocalFile(HelpTopicUrl(kind.topic) + QStringLiteral("index.html"));
        EXPECT_EQ(browser.opened, std::vector<QUrl>({page, page}));
        EXPECT_TRUE(dialog->isVisible());
    }
}

} // namespace

TEST_F(ActiveItemDialogTest, CounterChecksInOrderWithTheirMessages)
{
    struct Case {
        const char *start, *step, *repetitions, *maximum, *digits;
        int32_t refusal; // 0: accepted
    } cases[] = {
        {"0", "1", "1", "-10", "1", 300131}, {"5", "1", "1", "5", "1", 300133},  {"0", "5", "1", "3", "1", 300132},
        {"0", "5", "1", "5", "1", 0},        {"0", "1", "1", "0", "0", 111016},  {"0", "1", "1", "0", "256", 111016},
        {"0", "1", "0", "0", "1", 300130},   {"0", "0", "1", "0", "1", 111015},  {"7", "-2", "1", "0", "3", 0},
        {"9", "-1", "1", "-5", "1", 0},       {"0", "-1", "1", "5", "1", 300131}, {"", "1", "1", "", "1", 0},
        {"0", "1", "1", "0", "255", 0},
    };
    for (const Case &c : cases) {
        const auto item = Item(kvest_Counter);
        auto dialog = Open(item, text, 2);
        dialog->StartBox()->setText(QString::fromLatin1(c.start));
        dialog->StepBox()->setText(QString::fromLatin1(c.step));
        dialog->RepetitionsBox()->setText(QString::fromLatin1(c.repetitions));
        dialog->MaximumBox()->setText(QString::fromLatin1(c.maximum));
        dialog->DigitsBox()->setText(QString::fromLatin1(c.digits));
        const size_t shown = messages.seam->shown.size();
        if (c.refusal)
            messages.seam->Answer(MrOk);
        dialog->OkClicked();
        const std::string name = std::string(c.start) + "/" + c.step + "/" + c.maximum + "/" + c.digits;
        if (c.refusal) {
            ASSERT_EQ(messages.seam->shown.size(), shown + 1) << name;
            EXPECT_EQ(LastMessage(), GetText(c.refusal)) << name;
            EXPECT_EQ(messages.seam->shown.back().style, MbIconExclamation);
            EXPECT_FALSE(dialog->Success()) << name;
            EXPECT_EQ(item->CounterStep(), 1) << "a refused entry writes nothing: " << name;
        } else {
            EXPECT_EQ(messages.seam->shown.size(), shown) << name;
            EXPECT_TRUE(dialog->Success()) << name;
        }
    }
}

TEST_F(ActiveItemDialogTest, CounterOpensWithTheItemAndStoresEveryEntry)
{
    auto item = Item(kvest_Counter);
    item->SetCounterType(kvct_Base16Characters);
    item->SetCounterStart(123456789.5);
    item->SetCounterStep(-3);
    item->SetCounterNumDigits(6);
    item->SetCounterRepetitions(2);
    item->SetCounterSeedAtGroupStart(true);
    item->SetCounterWrapValue(-90);
    item->SetCounterSeedOffset(40);
    item->SetFormat(QStringLiteral("0000"));
    auto dialog = Open(item, text, 2);
    EXPECT_EQ(dialog->CounterTypeList()->currentIndex(), kvct_Base16Characters);
    EXPECT_EQ(dialog->CounterTypeList()->count(), 6);
    EXPECT_EQ(dialog->StartBox()->text(), QStringLiteral("123456789.5")) << "a long start is shown whole";
    EXPECT_EQ(dialog->StepBox()->text(), QStringLiteral("-3"));
    EXPECT_EQ(dialog->RestartList()->currentIndex(), 1);
    EXPECT_TRUE(dialog->RestartList()->isEnabled());
    EXPECT_EQ(dialog->MaximumBox()->text(), QStringLiteral("-90"));
    EXPECT_EQ(dialog->FormatBox()->currentText(), QStringLiteral("0000"));
    EXPECT_EQ(dialog->FormatBox()->count(), 16);
    EXPECT_FALSE(dialog->SourceList()->isVisibleTo(dialog.get()));

    dialog->StartBox()->setText(QStringLiteral("100"));
    dialog->StepBox()->setText(QStringLiteral("5"));
    dialog->MaximumBox()->setText(QStringLiteral("500"));
    dialog->DigitsBox()->setText(QStringLiteral("4"));
    dialog->RepetitionsBox()->setText(QStringLiteral("3"));
    dialog->RestartList()->setCurrentIndex(0);
    dialog->UpdateAfterPrintBox()->setChecked(true);
    dialog->CounterTypeList()->setCurrentIndex(kvct_Base10Characters);
    dialog->OkClicked();
    ASSERT_TRUE(dialog->Success());
    EXPECT_EQ(item->CounterStart(), 100);
    EXPECT_EQ(item->CounterStep(), 5);
    EXPECT_EQ(item->CounterWrapValue(), 500);
    EXPECT_EQ(item->CounterNumDigits(), 4);
    EXPECT_EQ(item->CounterRepetitions(), 3);
    EXPECT_FALSE(item->CounterSeedAtGroupStart());
    EXPECT_TRUE(item->CounterUpdateAfterPrint());
    EXPECT_EQ(item->CounterType(), kvct_Base10Characters);
    EXPECT_EQ(item->CounterSeedOffset(), 0) << "the counter starts again from its start";
}

TEST_F(ActiveItemDialogTest, RestartChoiceIsOffForTheFirstGroupAndPageBoxes)
{
    auto item = Item(kvest_Counter);
    item->SetCounterSeedAtGroupStart(true);
    auto inFirst = Open(item, first->Texts()->Add(QStringLiteral("x")), 1);
    EXPECT_FALSE(inFirst->RestartList()->isEnabled());
    EXPECT_EQ(inFirst->RestartList()->currentIndex(), 1) << "the item's value is shown";
    auto inBox = Open(item, control->PageBoxes()->Add(), 0);
    EXPECT_FALSE(inBox->RestartList()->isEnabled());
}

TEST_F(ActiveItemDialogTest, ReferencesOfPageBoxesStopAtTheUserName)
{
    auto item = Item(kvest_Reference);
    item->SetReference(kvmt_LabelNumber);
    auto inText = Open(item, text, 2);
    EXPECT_EQ(inText->SourceList()->count(), 18);
    EXPECT_EQ(inText->SourceList()->currentIndex(), kvmt_LabelNumber);
    EXPECT_EQ(inText->SourceList()->itemText(17), GetText(300017));
    EXPECT_FALSE(inText->CounterTypeList()->isVisibleTo(inText.get()));

    auto inBox = Open(item, control->PageBoxes()->Add(), 0);
    EXPECT_EQ(inBox->SourceList()->count(), 13);
    EXPECT_EQ(inBox->SourceList()->currentIndex(), -1);
    messages.seam->Answer(MrOk);
    inBox->OkClicked();
    EXPECT_EQ(LastMessage(), GetText(111013));
    EXPECT_FALSE(inBox->Success());
    inBox->SourceList()->setCurrentIndex(kvmt_UserName);
    inBox->OkClicked();
    EXPECT_TRUE(inBox->Success());
    EXPECT_EQ(item->Reference(), kvmt_UserName);
}

TEST_F(ActiveItemDialogTest, TheCheckDigitReferenceKeepsNoFormat)
{
    auto item = Item(kvest_Reference);
    item->SetReference(kvmt_Modulo10Checksum);
    auto dialog = Open(item, text, 2);
    dialog->FormatBox()->setCurrentText(QStringLiteral("00000"));
    dialog->OkClicked();
    ASSERT_TRUE(dialog->Success());
    EXPECT_TRUE(item->Format().isEmpty());
}

TEST_F(ActiveItemDialogTest, FieldsOfTheGroupWithoutBinaryOrTheSelectionColumn)
{
    GiveRecords(second);
    auto item = Item(kvest_Field);
    item->SetField(QStringLiteral("Price"));
    auto dialog = Open(item, text, 2);
    QStringList offered;
    for (int i = 0; i < dialog->SourceList()->count(); ++i)
        offered << dialog->SourceList()->itemText(i);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Name"), QStringLiteral("Price")}));
    EXPECT_EQ(dialog->SourceList()->currentText(), QStringLiteral("Price"));

    // A field the records no longer have opens unselected and OK refuses.
    item->SetField(QStringLiteral("Gone"));
    auto vanished = Open(item, text, 2);
    EXPECT_EQ(vanished->SourceList()->currentIndex(), -1);
    messages.seam->Answer(MrOk);
    vanished->OkClicked();
    EXPECT_EQ(LastMessage(), GetText(111014));
    EXPECT_FALSE(vanished->Success());
    vanished->SourceList()->setCurrentIndex(0);
    vanished->OkClicked();
    EXPECT_TRUE(vanished->Success());
    EXPECT_EQ(item->Field(), QStringLiteral("Name"));

    // A binary field is never offered, even when the item names it; a page
    // box offers no fields at all.
    item->SetField(QStringLiteral("Photo"));
    EXPECT_EQ(Open(item, text, 2)->SourceList()->currentIndex(), -1);
    EXPECT_EQ(Open(item, control->PageBoxes()->Add(), 0)->SourceList()->count(), 0);
}

TEST_F(ActiveItemDialogTest, ShowOnInsertIsWrittenOnlyByOk)
{
    const QString setting = QStringLiteral("NoTextInsertFormCounter");
    {
        auto dialog = Open(Item(kvest_Counter), text, 2);
        EXPECT_FALSE(dialog->ShowOnInsertBox()->isChecked()) << "by default items go in without the dialog";
        dialog->ShowOnInsertBox()->setChecked(true);
        dialog->CancelButton()->click();
        EXPECT_FALSE(dialog->Success());
        EXPECT_FALSE(ReadSetting(setting, QVariant()).isValid()) << "Cancel writes nothing";
    }
    {
        auto dialog = Open(Item(kvest_Counter), text, 2);
        dialog->ShowOnInsertBox()->setChecked(true);
        dialog->OkButton()->click();
        EXPECT_TRUE(dialog->Success());
        EXPECT_EQ(ReadSetting(setting, true).toBool(), false);
    }
    auto again = Open(Item(kvest_Counter), text, 2);
    EXPECT_TRUE(again->ShowOnInsertBox()->isChecked());
    // The other kinds keep their own settings.
    EXPECT_FALSE(Open(Item(kvest_Field), text, 2)->ShowOnInsertBox()->isChecked());
    EXPECT_EQ(again->HelpTopic(), 4040);
}

} // namespace KV_UNITY_ID
