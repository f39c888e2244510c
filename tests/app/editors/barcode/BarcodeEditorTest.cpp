// The barcode editor's window: loading an element into the controls, the
// option panel per symbology, the preview and the quick info, the content
// items, the buttons with Success, and the boxes of the position page.
#include "BarcodeTestSupport.h"
#include "app/support/PositionControls.h"
#include "app/support/UrlOpenerScope.h"

#include "app/editors/activetext/ActiveTextBox.h"
#include "app/editors/barcode/BarcodeEditor.h"
#include "app/editors/common/ColorTab.h"
#include "app/editors/common/FontControls.h"
#include "app/shell/ActiveTextDialog.h"
#include "app/shell/Measures.h"
#include "app/shell/SettingsStore.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"
#include "app/widgets/LinkLabel.h"
#include "app/widgets/SelectionCombo.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Geometrics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/RecordSet.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class BarcodeEditorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QuillmarkTest::LoadEnglishTexts(); }
    void SetUp() override { editor_ = std::make_unique<BarcodeEditor>(); }

    std::shared_ptr<Barcode> Make(int32_t type, const QString &content)
    {
        auto b = Barcode::Create();
        b->SetCodeType(type);
        if (!content.isEmpty())
            b->RtfExs()->Add(kvest_PlainText, content);
        b->Geometrics()->PhysicalMove(5, 5, 40, 20);
        return b;
    }
    bool ApplyEnabled() const { return editor_->Button(1)->isEnabled(); }
    bool Shown(BarcodeOption option) const { return !editor_->OptionControl(option)->isHidden(); }
    QuillmarkTest::ScriptedMessageSeam &Seam() { return *messages_.seam; }

    QuillmarkTest::SettingsSandbox sandbox_;
    QuillmarkTest::MessageSeamScope messages_;
    std::unique_ptr<BarcodeEditor> editor_;
};

// The item dialog as the tests script it.
struct StandInItemDialog final : ActiveTextDialog {
    std::function<bool(const std::shared_ptr<RtfStringEx> &, const QString &)> edit;
    bool Edit(QWidget *, const QString &caption, const std::shared_ptr<RtfStringEx> &item,
              const std::shared_ptr<IMoveable> &, int32_t) override
    {
        return edit(item, caption);
    }
};

class ItemDialogScope {
public:
    explicit ItemDialogScope(std::function<bool(const std::shared_ptr<RtfStringEx> &, const QString &)> edit)
    {
        previous_ = SetActiveTextDialogFactory([edit] {
            auto dialog = std::make_unique<StandInItemDialog>();
            dialog->edit = edit;
            return dialog;
        });
    }
    ~ItemDialogScope() { SetActiveTextDialogFactory(previous_); }

private:
    ActiveTextDialogFactory previous_;
};

} // namespace

TEST_F(BarcodeEditorTest, LoadingChoosesTheEntryAndItsCheckBoxesAndOkKeepsTheExtendedTypes)
{
    WriteSetting(QStringLiteral("ShowBarcodeErrors"), false);
    struct Case {
        int32_t type, entry;
        BarcodeOption box;
    };
    for (const Case &c : {Case{kvUPCE, 5, kOptUPCE}, Case{kvCode93Extended, 9, kOptFullAscii},
                          Case{kvCode39Extended, 8, kOptFullAscii}}) {
        SCOPED_TRACE(c.type);
        auto b = Make(c.type, QStringLiteral("01234567890"));
        editor_->SetObject(b);
        EXPECT_EQ(editor_->SymbologyList()->currentIndex(), c.entry);
        EXPECT_TRUE(qobject_cast<QCheckBox *>(editor_->OptionControl(c.box))->isChecked());
        EXPECT_FALSE(ApplyEnabled()) << "loading ends with Apply disabled";
        QuillmarkTest::PositionBox(&*editor_, "positionName")->setText(QStringLiteral("renamed"));
        EXPECT_TRUE(ApplyEnabled());
        EXPECT_EQ(editor_->windowTitle(), GetText(109002) + " - renamed");
        editor_->ClickButton(2);
        EXPECT_TRUE(editor_->Success());
        EXPECT_EQ(b->CodeType(), c.type);
        EXPECT_EQ(b->Name(), QStringLiteral("renamed"));
        EXPECT_EQ(b->FontName(), QStringLiteral("Arial")) << "a font the list lacks stays";
    }
    QuillmarkTest::PositionBox(&*editor_, "positionName")->clear();
    EXPECT_EQ(editor_->windowTitle(), GetText(109002));
}

// The ITF-14 list offers the check digit typed with the code or added
// automatically; an element whose added check digit goes into the bars only
// shows the second choice and keeps its option through an OK that changes
// something else, so that its 13 digits stay valid.
TEST_F(BarcodeEditorTest, TheItf14CheckDigitOptionSurvivesAnOk)
{
    const QString thirteen = QStringLiteral("1234567890123");
    const QString fourteen = QStringLiteral("12345678901231");
    struct Case {
        const char *name;
        int32_t type, checkSum;
        QString content;
        int32_t shown;  // the ITF-14 list's index after loading
        int32_t chosen; // the index chosen before OK; -1 leaves it
        int32_t stored; // OptionalCheckSum after OK
    } cases[] = {
        {"typed with the code", kvITF14, kvOC_None, fourteen, 0, -1, kvOC_None},
        {"added, in bars and text", kvITF14, kvOC_BarcodeAndText, thirteen, 1, -1, kvOC_BarcodeAndText},
        {"added, in the bars only", kvITF14, kvOC_BarcodeOnly, thirteen, 1, -1, kvOC_BarcodeOnly},
        {"in the bars only, then typed with the code", kvITF14, kvOC_BarcodeOnly, fourteen, 1, 0, kvOC_None},
        {"in the bars only, chosen again", kvITF14, kvOC_BarcodeOnly, thirteen, 1, 1, kvOC_BarcodeOnly},
        // Another symbology's bars-only option is not carried into ITF-14.
        {"Code 39 in the bars only, made ITF-14", kvCode39, kvOC_BarcodeOnly, thirteen, 1, 1,
         kvOC_BarcodeAndText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Seam().shown.clear();
        auto b = Make(c.type, c.content);
        b->SetOptionalCheckSum(c.checkSum);
        editor_->SetObject(b);
        auto *list = qobject_cast<QComboBox *>(editor_->OptionControl(kOptItf14));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentIndex(), c.shown);
        if (c.type != kvITF14)
            editor_->SymbologyList()->setCurrentIndex(CodeTypeToListIndex(kvITF14));
        ASSERT_EQ(editor_->CurrentCodeType(), kvITF14);
        if (c.chosen >= 0)
            list->setCurrentIndex(c.chosen);
        editor_->RefreshQuickInfo();
        EXPECT_EQ(editor_->QuickInfoKind(), kInfoValid) << editor_->QuickInfoText().toStdString();
        QuillmarkTest::PositionBox(&*editor_, "positionName")->setText(QStringLiteral("renamed"));
        editor_->ClickButton(2);
        EXPECT_TRUE(Seam().shown.empty()) << "the content was refused";
        EXPECT_TRUE(editor_->Success());
        EXPECT_EQ(b->CodeType(), kvITF14);
        EXPECT_EQ(b->OptionalCheckSum(), c.stored);
        EXPECT_EQ(b->Name(), QStringLiteral("renamed"));
    }
}

TEST_F(BarcodeEditorTest, StoredFontSizeSelectsItsPercentage)
{
    struct Case {
        float size;
        const char *item;
    };
    for (const Case &c : {Case{0.7f, "70%"}, Case{0.33f, "100%"}, Case{1.0f, "100%"}, Case{2.5f, "250%"}}) {
        auto b = Make(kvEAN13, QStringLiteral("400638133393"));
        b->SetFontSize(c.size);
        editor_->SetObject(b);
        EXPECT_EQ(editor_->Fonts()->SizeBox()->currentText(), QString::fromLatin1(c.item)) << c.size;
    }
}

TEST_F(BarcodeEditorTest, AChosenFontIsWritten)
{
    auto b = Make(kvEAN13, QStringLiteral("400638133393"));
    editor_->SetObject(b);
    editor_->Fonts()->FontList()->SetSelectedItem(QStringLiteral("DejaVu Sans"));
    ASSERT_EQ(editor_->Fonts()->Font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(ApplyEnabled());
    editor_->ClickButton(2);
    EXPECT_EQ(b->FontName(), QStringLiteral("DejaVu Sans"));
}

TEST_F(BarcodeEditorTest, OkWithoutAChangeWritesNothingAndSucceeds)
{
    auto b = Make(kvEAN13, QStringLiteral("12")); // a content the check refuses
    editor_->SetObject(b);
    editor_->ClickButton(2);
    EXPECT_TRUE(editor_->Success());
    EXPECT_TRUE(Seam().shown.empty()) << "no write-back, no check";
}

TEST_F(BarcodeEditorTest, SuccessStartsFalseAtEveryHandIn)
{
    auto b = Make(kvEAN13, QStringLiteral("400638133393"));
    editor_->SetObject(b);
    editor_->ClickButton(2);
    ASSERT_TRUE(editor_->Success());
    editor_->SetObject(b);
    EXPECT_FALSE(editor_->Success()) << "a run that ends through the close box reports no success";
}

TEST_F(BarcodeEditorTest, ApplyThenCancelRestoresTheElementWithItsCounters)
{
    auto b = Make(kvCode128, QStringLiteral("LOT"));
    auto counter = b->RtfExs()->Add(kvest_Counter, QString(), QString(), 0, 5, 2, 3, 0);
    counter->SetCounterRepetitions(3);
    counter->SetCounterWrapValue(50);
    counter->SetCounterSeedOffset(2);
    b->SetName(QStringLiteral("before"));
    editor_->SetObject(b);

    QuillmarkTest::PositionBox(&*editor_, "positionName")->setText(QStringLiteral("after"));
    editor_->SymbologyList()->setCurrentIndex(16); // QR Code
    editor_->ContentBox()->SetText(QStringLiteral("other"));
    editor_->ClickButton(1);
    EXPECT_FALSE(editor_->Success());
    ASSERT_EQ(b->Name(), QStringLiteral("after"));
    ASSERT_EQ(b->CodeType(), kvQRCode);
    ASSERT_EQ(b->RtfExs()->Count(), 1);
    EXPECT_FALSE(ApplyEnabled());

    editor_->ClickButton(0);
    EXPECT_FALSE(editor_->Success());
    EXPECT_EQ(b->Name(), QStringLiteral("before"));
    EXPECT_EQ(b->CodeType(), kvCode128);
    ASSERT_EQ(b->RtfExs()->Count(), 2);
    const auto restored = b->RtfExs()->Item(2);
    EXPECT_EQ(restored->CounterStart(), 5);
    EXPECT_EQ(restored->CounterStep(), 2);
    EXPECT_EQ(restored->CounterNumDigits(), 3);
    EXPECT_EQ(restored->CounterRepetitions(), 3);
    EXPECT_EQ(restored->CounterWrapValue(), 50);
    EXPECT_EQ(restored->CounterSeedOffset(), 2);
}

TEST_F(BarcodeEditorTest, TheErrorBoxAnsweredCancelLeavesTheElementAndTheEditorOpen)
{
    auto b = Make(kvEAN13, QStringLiteral("400638133393"));
    b->SetQRCodeSymbolSize(6);
    editor_->SetObject(b);
    editor_->ContentBox()->SetText(QStringLiteral("12345678901"));
    qobject_cast<QComboBox *>(editor_->OptionControl(kOptQRSize))->setCurrentIndex(12);
    Seam().Answer(MrCancel);
    editor_->ClickButton(2);
    ASSERT_EQ(Seam().shown.size(), 1u);
    EXPECT_TRUE(Seam().shown[0].text.contains(GetText(110051)));
    EXPECT_EQ(editor_->Tabs()->currentIndex(), 0) << "page 1 is shown with the question";
    EXPECT_FALSE(editor_->Success());
    EXPECT_TRUE(ApplyEnabled()) << "the changes are still unwritten";
    EXPECT_EQ(b->code(), QStringLiteral("400638133393"));
    EXPECT_EQ(b->QRCodeSymbolSize(), 6);
}

TEST_F(BarcodeEditorTest, OptionPanelFollowsTheEntryAndTheFontPageTheTextRow)
{
    editor_->SetObject(Make(kvEAN13, QStringLiteral("1")));
    auto choose = [&](int entry) { editor_->SymbologyList()->setCurrentIndex(entry); };
    choose(6); // Code 11
    EXPECT_TRUE(Shown(kOptCode11));
    EXPECT_FALSE(Shown(kOptChecksum));
    EXPECT_FALSE(editor_->OptionLabelOf(kOptCode11)->isHidden());
    EXPECT_EQ(editor_->OptionLabelOf(kOptCode11)->text(), GetText(110013));
    choose(8); // Code 39
    EXPECT_TRUE(Shown(kOptChecksum));
    EXPECT_FALSE(Shown(kOptCode11));
    EXPECT_TRUE(Shown(kOptFullAscii));
    for (int entry : {13, 14, 15, 16, 17}) {
        choose(entry);
        EXPECT_FALSE(Shown(kOptHuman)) << entry;
        EXPECT_FALSE(editor_->FontPage()->isEnabled()) << entry;
    }
    choose(16);
    for (BarcodeOption o : {kOptQREncoding, kOptQRSize, kOptQRLevel, kOptQRStringEncoding})
        EXPECT_TRUE(Shown(o));
    choose(0);
    EXPECT_TRUE(Shown(kOptHuman));
    EXPECT_TRUE(editor_->FontPage()->isEnabled());
    auto *human = qobject_cast<QComboBox *>(editor_->OptionControl(kOptHuman));
    human->setCurrentIndex(0);
    choose(1);
    choose(0);
    EXPECT_TRUE(Shown(kOptHuman));
    EXPECT_FALSE(editor_->FontPage()->isEnabled()) << "text hidden: the font page is off";
    EXPECT_EQ(editor_->QuickInfoKind(), kInfoDescription);
    EXPECT_EQ(editor_->QuickInfoText(), GetText(111031));
}

TEST_F(BarcodeEditorTest, PreviewShowsCheckDigitsAndTheCheckAndReleasingItTheDescription)
{
    struct Case {
        int32_t type;
        QString content, preview;
        int32_t kind;
    };
    for (const Case &c : {Case{kvEAN13, "400638133393", "4006381333931", kInfoValid},
                          Case{kvCodabar, "A123B", "123", kInfoValid}, Case{kvCodabar, "1A", "1", kInfoError},
                          Case{kvCode39, "abc", "ABC", kInfoWarning}}) {
        SCOPED_TRACE(c.content.toStdString());
        editor_->SetObject(Make(c.type, c.content));
        editor_->PreviewAction()->trigger();
        EXPECT_EQ(editor_->ContentBox()->ViewMode(), 1);
        EXPECT_EQ(editor_->ContentBox()->Text(), c.preview);
        EXPECT_FALSE(editor_->FieldAction()->isEnabled());
        EXPECT_FALSE(editor_->CounterAction()->isEnabled());
        EXPECT_EQ(editor_->QuickInfoKind(), c.kind);
        editor_->PreviewAction()->trigger();
        EXPECT_EQ(editor_->ContentBox()->ViewMode(), 0);
        EXPECT_EQ(editor_->ContentBox()->Text(), c.content);
        EXPECT_TRUE(editor_->FieldAction()->isEnabled());
        EXPECT_EQ(editor_->QuickInfoKind(), kInfoDescription);
    }
    // Choosing another entry while previewing goes back to editing.
    editor_->PreviewAction()->trigger();
    editor_->SymbologyList()->setCurrentIndex(2);
    EXPECT_EQ(editor_->ContentBox()->ViewMode(), 0);
    EXPECT_FALSE(editor_->PreviewAction()->isChecked());
}

TEST_F(BarcodeEditorTest, FieldsPreviewTheFirstRecordInThePlainConversion)
{
    // Without a format a field's value shows as the program writes values
    // everywhere else: "True", the user's decimal separator, 15 digits.
    auto control = LabelPrinter::Create();
    auto group = control->LabelGroups()->Add(1);
    auto records = platform::RecordSet::Create();
    records->Fields().Append(QStringLiteral("Flag"), platform::adBoolean, 1);
    records->Fields().Append(QStringLiteral("Sum"), platform::adDouble, 8);
    records->Open();
    records->AddNew(QVariantList{true, 0.1 + 0.2});
    records->AddNew(QVariantList{false, 2.0});
    group->DataHolder()->SetRecordset(records);
    struct Case {
        const char *field, *format;
        QString preview;
    };
    for (const Case &c : {Case{"Flag", "", QStringLiteral("True")},
                          Case{"Sum", "", QStringLiteral("0") + UserDecimalSeparator() + "3"},
                          Case{"Sum", "0.000", QStringLiteral("0") + UserDecimalSeparator() + "300"}}) {
        SCOPED_TRACE(c.field);
        auto b = group->Barcodes()->Add(kvCode128, QStringLiteral("X"));
        ASSERT_TRUE(b);
        b->RtfExs()->Clear();
        b->RtfExs()->Add(kvest_Field, QString(), QString::fromLatin1(c.field), kvmt_CurrentPage, 0, 1, 1, 0, false,
                         QString::fromLatin1(c.format));
        records->MoveLast();
        editor_->SetObject(b);
        editor_->PreviewAction()->trigger();
        EXPECT_EQ(editor_->ContentBox()->Text(), c.preview);
        EXPECT_EQ(records->AbsolutePosition(), 1) << "the preview moves to the first record";
        editor_->PreviewAction()->trigger();
    }
}

TEST_F(BarcodeEditorTest, OkWhilePreviewingAnEmptyPreviewIsNoEmptyContent)
{
    // Codabar "A" previews as nothing, but the box holds a chunk.
    WriteSetting(QStringLiteral("ShowBarcodeErrors"), false);
    auto b = Make(kvCodabar, QStringLiteral("A1B"));
    editor_->SetObject(b);
    editor_->ContentBox()->SetText(QStringLiteral("A"));
    editor_->PreviewAction()->trigger();
    ASSERT_TRUE(editor_->ContentBox()->Text().isEmpty());
    editor_->ClickButton(2);
    EXPECT_TRUE(Seam().shown.empty()) << "not refused as empty";
    EXPECT_TRUE(editor_->Success());
    EXPECT_EQ(b->code(), QStringLiteral("A"));
    EXPECT_EQ(editor_->ContentBox()->ViewMode(), 0) << "OK leaves the preview";
}

TEST_F(BarcodeEditorTest, AHandInAfterAPreviewLeftOpenShowsTheNewContentForEditing)
{
    editor_->SetObject(Make(kvEAN13, QStringLiteral("400638133393")));
    editor_->PreviewAction()->trigger();
    editor_->close(); // the close box
    editor_->SetObject(Make(kvCode128, QStringLiteral("next")));
    EXPECT_EQ(editor_->ContentBox()->ViewMode(), 0);
    EXPECT_EQ(editor_->ContentBox()->Text(), QStringLiteral("next"));
    EXPECT_FALSE(editor_->PreviewAction()->isChecked());
    EXPECT_TRUE(editor_->FieldAction()->isEnabled());
}

TEST_F(BarcodeEditorTest, QuickInfoLeavesTheElementsOptionsAlone)
{
    auto b = Make(kvITF14, QStringLiteral("1234567890123"));
    b->SetOptionalCheckSum(0);
    b->SetQRCodeSymbolSize(3);
    editor_->SetObject(b);
    const auto before = BarcodeCheckOptions::ReadFrom(*b);
    qobject_cast<QComboBox *>(editor_->OptionControl(kOptItf14))->setCurrentIndex(1);
    qobject_cast<QComboBox *>(editor_->OptionControl(kOptQRSize))->setCurrentIndex(9);
    editor_->RefreshQuickInfo();
    EXPECT_EQ(editor_->QuickInfoKind(), kInfoValid) << "13 digits with the added check digit";
    EXPECT_TRUE(BarcodeCheckOptions::ReadFrom(*b) == before);
}

TEST_F(BarcodeEditorTest, FontPageShowsThePreviewOrTheError)
{
    editor_->SetObject(Make(kvEAN13, QStringLiteral("400638133393")));
    editor_->ShowTab(4);
    EXPECT_EQ(editor_->Fonts()->SampleText(), QStringLiteral("4006381333931"));
    EXPECT_EQ(editor_->ContentBox()->ViewMode(), 0) << "the mode found is restored";
    EXPECT_EQ(editor_->QuickInfoKind(), kInfoDescription);

    editor_->ShowTab(1);
    editor_->SetObject(Make(kvEAN13, QStringLiteral("12")));
    editor_->ShowTab(4);
    EXPECT_EQ(editor_->Fonts()->SampleText(), GetText(110372) + ": " + GetText(110051));
    EXPECT_EQ(editor_->Fonts()->Sample()->palette().color(QPalette::Text), QColor(Qt::red));

    editor_->ShowTab(1);
    editor_->SetObject(Make(kvQRCode, QStringLiteral("x")));
    editor_->ShowTab(4);
    EXPECT_TRUE(editor_->Fonts()->SampleText().isEmpty());
    EXPECT_FALSE(editor_->FontPage()->isEnabled());
}

// The font page names its list, its size list and its sample; the sample
// shows the human-readable text at the size it gets (500 % of 9 points),
// and the list names the element's family, also an alias the machine
// lacks. The content toolbar looks like the other editors' toolbars.
TEST_F(BarcodeEditorTest, FontPageLabelsSampleSizeAndToolbar)
{
    auto b = Make(kvEAN13, QStringLiteral("400638133393"));
    b->SetFontName(QStringLiteral("Arial"));
    b->SetFontSize(5.0f);
    editor_->SetObject(b);
    editor_->ShowTab(4);
    FontControls *fonts = editor_->Fonts();
    const struct {
        const char *name;
        int32_t text;
    } labels[] = {{"lbl8", 300110}, {"lbl10", 110518}, {"lbl4", 300111}};
    for (const auto &l : labels) {
        auto *label = editor_->FontPage()->findChild<QLabel *>(QString::fromLatin1(l.name));
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->text(), GetText(l.text)) << l.name;
        EXPECT_TRUE(label->isVisibleTo(editor_.get())) << l.name;
    }
    EXPECT_EQ(fonts->FontLabel()->buddy(), fonts->FontList());
    EXPECT_EQ(fonts->SizeLabel()->buddy(), fonts->SizeBox());
    EXPECT_EQ(fonts->SizeBox()->currentText(), QStringLiteral("500%"));
    EXPECT_DOUBLE_EQ(fonts->Sample()->font().pointSizeF(), 45.0);
    EXPECT_EQ(fonts->FontList()->SelectedItem(), QStringLiteral("Arial"));
    editor_->ShowTab(1); // the window remembers its last page for the next test
    editor_->ClickButton(2);
    EXPECT_EQ(b->FontName(), QStringLiteral("Arial"));

    auto *toolbar = editor_->findChild<QToolBar *>();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->iconSize(), QSize(32, 32));
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

TEST_F(BarcodeEditorTest, ReferencesAndUnknownFieldsAreRefusedAndTheUserIsTold)
{
    auto b = Make(kvCode128, QStringLiteral("A"));
    b->RtfExs()->Add(kvest_Reference, QString(), QString(), kvmt_CurrentPage);
    b->RtfExs()->Add(kvest_Field, QString(), QStringLiteral("Nowhere"));
    editor_->SetObject(b);
    EXPECT_EQ(editor_->ContentBox()->Text(), QStringLiteral("A"));

    // The hand-in says so before editing.
    Seam().Answer(MrOk);
    QTimer::singleShot(0, editor_.get(), [this] { editor_->ClickButton(0); });
    editor_->ShowModal(nullptr);
    ASSERT_EQ(Seam().shown.size(), 1u);
    EXPECT_EQ(Seam().shown[0].text, GetText(111121));

    // OK without a change keeps them.
    editor_->SetObject(b);
    Seam().Answer(MrOk);
    QTimer::singleShot(0, editor_.get(), [this] { editor_->ClickButton(2); });
    editor_->ShowModal(nullptr);
    EXPECT_EQ(b->RtfExs()->Count(), 3);

    // Inserting them is refused.
    editor_->ContentBox()->ActiveTextAdd(kvest_Reference, QString(), 1, 0, 1, 1, 0, false, QString());
    editor_->ContentBox()->ActiveTextAdd(kvest_Field, QStringLiteral("Nowhere"), 0, 0, 1, 1, 0, false, QString());
    EXPECT_EQ(editor_->ContentBox()->Text(), QStringLiteral("A"));
}

TEST_F(BarcodeEditorTest, CountersGoInAndAClickOnOneOpensTheItemDialog)
{
    auto b = Make(kvCode128, QStringLiteral("N"));
    editor_->SetObject(b);
    editor_->AddCounter(0);
    std::shared_ptr<RtfStringExs> chunks;
    ASSERT_TRUE(editor_->ContentBox()->GetRtfExCollection(chunks));
    ASSERT_EQ(chunks->Count(), 2);
    EXPECT_TRUE(ApplyEnabled());

    QString caption;
    ItemDialogScope dialog([&](const std::shared_ptr<RtfStringEx> &item, const QString &c) {
        caption = c;
        item->SetCounterStart(41);
        return true;
    });
    auto item = editor_->ContentBox()->Items().Item(1);
    ASSERT_TRUE(item);
    editor_->ContentBox()->ActiveTextClick.Raise(item);
    EXPECT_EQ(caption, GetText(111010));
    editor_->ClickButton(2);
    ASSERT_EQ(b->RtfExs()->Count(), 2);
    EXPECT_EQ(b->RtfExs()->Item(2)->CounterStart(), 41);

    // With the insertion dialog asked for, a cancelled dialog inserts nothing.
    WriteSetting(QStringLiteral("NoTextInsertFormCounter"), false);
    editor_->SetObject(b);
    ItemDialogScope cancelled([](const std::shared_ptr<RtfStringEx> &, const QString &) { return false; });
    editor_->AddCounter(1);
    ASSERT_TRUE(editor_->ContentBox()->GetRtfExCollection(chunks));
    EXPECT_EQ(chunks->Count(), 2);
}

TEST_F(BarcodeEditorTest, FieldButtonWithoutRecordsOffersTheDataWizard)
{
    editor_->SetObject(Make(kvCode128, QStringLiteral("A")));
    Seam().Answer(MrNo);
    editor_->FieldAction()->trigger();
    ASSERT_EQ(Seam().shown.size(), 1u);
    EXPECT_EQ(Seam().shown[0].text, GetText(110973));
    EXPECT_EQ(Seam().shown[0].style, MbYesNo | MbIconQuestion);
    EXPECT_FALSE(editor_->TakeDataWizardRequest());
    Seam().Answer(MrYes);
    editor_->FieldAction()->trigger();
    EXPECT_TRUE(editor_->TakeDataWizardRequest());
    EXPECT_FALSE(editor_->TakeDataWizardRequest()) << "taken once";
    EXPECT_FALSE(editor_->Success());
}

TEST_F(BarcodeEditorTest, RotationAndPositionBoxes)
{
    struct Case {
        const char *typed, *shown;
    };
    // The box takes five characters.
    for (const Case &c : {Case{"359.96", "359.9"}, Case{"365", "0"}, Case{"12.34", "12.3"}, Case{"", "0"},
                          Case{"45", "45"}, Case{"360", "0"}}) {
        QuillmarkTest::PositionBox(&*editor_, "positionRotation")->setText(QString::fromLatin1(c.typed));
        QuillmarkTest::PositionBox(&*editor_, "positionRotation")->editingFinished();
        EXPECT_EQ(QuillmarkTest::PositionBox(&*editor_, "positionRotation")->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    QuillmarkTest::PositionCoordinate(&*editor_, 0)->setText(QString());
    QuillmarkTest::PositionCoordinate(&*editor_, 0)->editingFinished();
    EXPECT_EQ(QuillmarkTest::PositionCoordinate(&*editor_, 0)->text(), FormatMeasure(0));

    // 360 typed and OK pressed at once: the box's rule still applies.
    auto b = Make(kvCode128, QStringLiteral("A"));
    b->Geometrics()->SetRotation(90);
    editor_->SetObject(b);
    QuillmarkTest::PositionBox(&*editor_, "positionRotation")->setText(QStringLiteral("360"));
    QuillmarkTest::PositionBox(&*editor_, "positionName")->setText(QStringLiteral("turned"));
    editor_->ClickButton(2);
    EXPECT_TRUE(Seam().shown.empty());
    EXPECT_FLOAT_EQ(b->Geometrics()->Rotation(), 0.0f);
    EXPECT_TRUE(editor_->Success());

    // Autosize other than manual locks width and height.
    editor_->AutosizeList()->setCurrentIndex(2);
    editor_->AutosizeList()->activated(2);
    EXPECT_FALSE(QuillmarkTest::PositionCoordinate(&*editor_, 2)->isEnabled());
    EXPECT_TRUE(QuillmarkTest::PositionCoordinate(&*editor_, 0)->isEnabled());
}

TEST_F(BarcodeEditorTest, HelpTopicsAndTintedIcons)
{
    QuillmarkTest::UrlOpenerScope pages;
    auto b = Make(kvUPCE, QStringLiteral("1"));
    editor_->SetObject(b);
    EXPECT_EQ(editor_->CurrentHelpTopic(), 3180);
    editor_->ShowTab(5);
    EXPECT_EQ(editor_->CurrentHelpTopic(), 2005);
    editor_->ShowTab(2);
    EXPECT_EQ(editor_->CurrentHelpTopic(), 2000);
    int32_t asked = 0;
    auto connection = editor_->HelpRequested.Connect([&](int32_t topic) { asked = topic; });
    QKeyEvent shiftF1(QEvent::KeyRelease, Qt::Key_F1, Qt::ShiftModifier);
    QApplication::sendEvent(editor_.get(), &shiftF1);
    EXPECT_EQ(asked, 0) << "Shift+F1 is no help key";
    QKeyEvent f1(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(editor_.get(), &f1);
    EXPECT_EQ(asked, 2000);
    editor_->ShowTab(1);
    editor_->HelpLink()->Clicked.Raise();
    EXPECT_EQ(asked, 3180);

    b->SetColorFore(0x0000FF); // red
    b->SetTag(QString());
    editor_->SetObject(b);
    ASSERT_EQ(editor_->TintedIcons().size(), 18u);
    const QImage &icon = editor_->TintedIcons()[0];
    bool red = false, untinted = false;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor c = icon.pixelColor(x, y);
            red = red || c == QColor(255, 0, 0);
            // Between white and red every pixel has full red and equal green
            // and blue.
            untinted = untinted || c.red() != 255 || c.green() != c.blue();
        }
    EXPECT_TRUE(red) << "the bars take the bar colour";
    EXPECT_FALSE(untinted);
}

TEST_F(BarcodeEditorTest, ColoursGoBackWithTheirSettings)
{
    auto b = Make(kvCode128, QStringLiteral("A"));
    b->SetColorFore(0x00FF00);
    b->SetBackStyle(kvBS_Opaque);
    editor_->SetObject(b);
    EXPECT_TRUE(editor_->BackBox()->isChecked());
    editor_->BackColorTab()->Default();
    EXPECT_TRUE(ApplyEnabled());
    editor_->BarColorTab()->Default();
    editor_->ClickButton(2);
    EXPECT_EQ(b->ColorFore(), 0u);
    EXPECT_EQ(b->BackColors()->Color1(), 0xFFFFFFu);
    EXPECT_FALSE(b->Tag().toString().isEmpty()) << "the bar picker's settings travel in the Tag";
    // The colour changed elsewhere while the Tag kept the old settings.
    b->SetColorFore(0x0000FF);
    editor_->SetObject(b);
    EXPECT_EQ(editor_->BarColorTab()->Fill()->Color1(), 0x0000FFu);
    editor_->BackBox()->setChecked(false);
    editor_->ClickButton(2);
    EXPECT_EQ(b->BackStyle(), kvBS_Transparent);
}

} // namespace KV_UNITY_ID
