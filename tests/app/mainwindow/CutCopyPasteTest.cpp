// Cut, copy, paste and delete through the main window's element buffer:
// stacking order and placement of pasted copies, the cut and delete
// questions, a paste the engine refuses, copies of whole groups with their
// own record sets, every setting of texts and chunks kept, data bindings of
// graphics, and the label picture on the clipboard.
#include "EditingFixture.h"

#include "app/editing/CutCopyPaste.h"
#include "app/editing/NewObjects.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainMenus.h"
#include "app/mainwindow/ToolPalette.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelElements.h"
#include "engine/model/PageBox.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/RecordSet.h"

#include <QAction>
#include <QClipboard>
#include <QStatusBar>
#include <QImage>
#include <cmath>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::EditingTest;

namespace {

class CutCopyPasteTest : public EditingTest {
protected:
    // The elements of a group in drawing order, by name.
    static QStringList Stack(const LabelGroup &group)
    {
        QStringList names;
        for (const auto &element : *group.LabelElements())
            names << element->Name();
        return names;
    }
    static QStringList SelectedNames(const LabelGroup &group)
    {
        QStringList names;
        for (const auto &element : *group.LabelElements())
            if (element->Selected())
                names << element->Name();
        return names;
    }
    static std::shared_ptr<Text> AddText(LabelGroup &group, const QString &name, float left, float top)
    {
        auto text = group.Texts()->Add(name, kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF,
                                       0, 0, QStringLiteral("Arial"), 8, false, left, top, 10, 5);
        text->SetName(name);
        return text;
    }
    static std::shared_ptr<Barcode> AddBarcode(LabelGroup &group, const QString &name, float left, float top)
    {
        auto barcode = group.Barcodes()->Add(kvCode128, QStringLiteral("A1"), 0xFFFFFF, 0, QStringLiteral("Arial"),
                                             left, top, 20, 8);
        barcode->SetName(name);
        return barcode;
    }
    static std::shared_ptr<Graphic> AddGraphic(LabelGroup &group, const QString &name, float left, float top)
    {
        auto graphic = group.Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.5f,
                                             nullptr, kvPA_Stretch, left, top, 6, 6);
        graphic->SetName(name);
        return graphic;
    }
    static std::shared_ptr<platform::RecordSet> TypedRecords(platform::DataTypeEnum type)
    {
        auto rs = platform::RecordSet::Create();
        rs->Fields().Append(QStringLiteral("Picture"), type, type == platform::adVarWChar ? 50 : 0);
        rs->Open();
        return rs;
    }
};

} // namespace

TEST_F(CutCopyPasteTest, CopyAndPasteIntoTheSourceGroupKeepsTheStackingOrder)
{
    auto window = OneGroupWindow(80, 50);
    const auto group = Group(*window, 1);
    AddText(*group, QStringLiteral("T1"), 1, 1);
    const auto barcode = AddBarcode(*group, QStringLiteral("B1"), 2, 10);
    const auto graphic = AddGraphic(*group, QStringLiteral("G1"), 30, 3);
    const auto text2 = AddText(*group, QStringLiteral("T2"), 40, 20);
    // The graphic, then the barcode on top of it.
    barcode->zOrder(true);
    ASSERT_EQ(Stack(*group), (QStringList{"T1", "G1", "T2", "B1"}));
    for (const auto &e : {std::static_pointer_cast<IMoveable>(barcode), std::static_pointer_cast<IMoveable>(graphic),
                          std::static_pointer_cast<IMoveable>(text2)})
        e->SetSelected(true);
    window->State().LastSelMov = barcode;
    window->Session().ResetUndo();

    window->Editing().CopyMoveable();
    EXPECT_EQ(window->Editing().IsCopyPaste(), 1);
    EXPECT_FALSE(window->Session().IsDirty()) << "a copy changes nothing";
    window->State().LastGroupClicked = 1;
    window->Editing().PasteMoveble();

    const QStringList stack = Stack(*group);
    ASSERT_EQ(stack.size(), 7);
    // The copies lie on top, in the order the originals had among themselves.
    const auto elements = group->LabelElements();
    std::vector<int32_t> kinds;
    for (int32_t i = 5; i <= 7; ++i)
        kinds.push_back(elements->Item(i)->MoveableType());
    EXPECT_EQ(kinds, (std::vector<int32_t>{kvET_Graphic, kvET_Text, kvET_Barcode}));
    EXPECT_EQ(SelectedNames(*group).size(), 3) << "the copies are selected, the originals not";
    for (int32_t i = 1; i <= 4; ++i)
        EXPECT_FALSE(elements->Item(i)->Selected());

    const auto pastedBarcode = group->Barcodes()->Item(2);
    EXPECT_FLOAT_EQ(pastedBarcode->Geometrics()->PhysicalL(), 4) << "2 mm right of the original";
    EXPECT_FLOAT_EQ(pastedBarcode->Geometrics()->PhysicalT(), 12) << "2 mm below";
    EXPECT_EQ(pastedBarcode->code(), QStringLiteral("A1"));
    EXPECT_EQ(window->State().LastSelMov, std::static_pointer_cast<IMoveable>(pastedBarcode))
        << "the copy of the last clicked object becomes the current one";
    EXPECT_TRUE(window->Editing().IsMulti());
    EXPECT_EQ(window->State().LastObjectClicked, int32_t(kClickedElement));
    EXPECT_TRUE(window->Session().IsDirty());
    EXPECT_EQ(UndoSteps(*window), 1);
    EXPECT_EQ(LastStep(*window), GetText(110076));

    // Every paste starts from the copied positions.
    window->Editing().PasteMoveble();
    EXPECT_EQ(group->LabelElements()->Count(), 10);
    EXPECT_FLOAT_EQ(group->Barcodes()->Item(3)->Geometrics()->PhysicalL(), 4);
}

TEST_F(CutCopyPasteTest, ACutPastedIntoAnotherGroupKeepsTheCopiedPosition)
{
    auto window = OneGroupWindow();
    window->Options().SetWarningDelete(false);
    const auto first = Group(*window, 1);
    const auto second = window->lbpMain()->LabelGroups()->Add(1);
    const auto text = AddText(*first, QStringLiteral("T1"), 7, 9);
    text->SetSelected(true);
    window->State().LastSelMov = text;
    window->State().LastGroupClicked = 1;

    window->Editing().CutMoveable();
    EXPECT_EQ(first->LabelElements()->Count(), 0);
    EXPECT_FALSE(window->State().LastSelMov) << "nothing is selected after a cut";
    EXPECT_EQ(window->State().LastGroupClicked, 0);
    EXPECT_EQ(LastStep(*window), GetText(110074));
    EXPECT_TRUE(window->Session().IsDirty());

    window->Editing().PasteMoveble();
    EXPECT_EQ(first->LabelElements()->Count() + second->LabelElements()->Count(), 0)
        << "no group clicked since the cut: nothing is pasted";
    EXPECT_EQ(UndoSteps(*window), 1);

    for (int32_t target : {2, 1}) {
        window->State().LastGroupClicked = target;
        window->Editing().PasteMoveble();
        const auto group = Group(*window, target);
        ASSERT_EQ(group->Texts()->Count(), 1);
        const auto g = group->Texts()->Item(1)->Geometrics();
        EXPECT_FLOAT_EQ(g->PhysicalL(), 7) << "a cut goes back where it was, in any group";
        EXPECT_FLOAT_EQ(g->PhysicalT(), 9);
        EXPECT_EQ(group->Texts()->Item(1)->Caption(), QStringLiteral("T1"));
    }
}

TEST_F(CutCopyPasteTest, CutAndDeleteAskFirst)
{
    struct Case {
        const char *name;
        bool cut;
        int selected;
        int32_t answer;
        int32_t tick;
        QString ending;
        int32_t language;
    };
    const Case cases[] = {
        {"cut one, yes", true, 1, MrYes, 0, QStringLiteral(" \"T1\"?"), kEnglish},
        {"cut one, greek", true, 1, MrYes, 0, QStringLiteral(" \"T1\";"), 7},
        {"cut two, no, ticked", true, 2, MrNo, 1, QStringLiteral(" (2)?"), kEnglish},
        // The count stands inside the question, with the language's own mark.
        {"delete two, greek", false, 2, MrYes, 0, QStringLiteral(" (2);"), 7},
        {"delete one, yes, ticked", false, 1, MrYes, 1, QStringLiteral(" \"T1\"?"), kEnglish},
        // The name stands where German and French put it, not after the verb.
        {"delete one, german", false, 1, MrYes, 0, QStringLiteral("Element \"T1\" löschen?"), 3},
        {"cut one, french", true, 1, MrNo, 0, QStringLiteral("sélectionné « T1 » ?"), 6},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        messages_->shown.clear();
        auto window = OneGroupWindow();
        window->Options().SetWarningDelete(true);
        const auto group = Group(*window, 1);
        AddText(*group, QStringLiteral("T1"), 1, 1)->SetSelected(true);
        AddText(*group, QStringLiteral("T2"), 1, 10)->SetSelected(test.selected == 2);
        window->State().LastSelMov = group->Texts()->Item(1);
        SetLanguageIndex(test.language);
        messages_->Answer(test.answer, test.tick);

        if (test.cut)
            window->Editing().CutMoveable();
        else
            window->Editing().DeleteMoveble();
        // The question and its check box speak the language they were asked in.
        const QString asked = test.selected == 1
                                  ? GetFilledText(test.cut ? 300540 : 300541, {QStringLiteral("T1")})
                                  : GetFilledText(test.cut ? 300485 : 300486, {QStringLiteral("2")});
        const QString checkPrompt = GetText(110887);
        SetLanguageIndex(kEnglish);

        ASSERT_EQ(messages_->shown.size(), 1u);
        const QuillmarkTest::ShownMessage &shown = messages_->shown[0];
        // One sentence, the name or count where the language puts it.
        EXPECT_EQ(shown.text, asked);
        EXPECT_TRUE(shown.text.endsWith(test.ending)) << shown.text.toStdString();
        EXPECT_EQ(shown.style, int32_t(MbYesNo | MbIconQuestion));
        EXPECT_EQ(shown.checkPrompt, checkPrompt);
        EXPECT_EQ(shown.checkValueIn, 0);
        const bool removed = test.answer == MrYes;
        EXPECT_EQ(group->Texts()->Count(), removed ? 2 - test.selected : 2);
        EXPECT_EQ(window->Editing().IsCopyPaste(), removed && test.cut ? 1 : 0) << "only a cut fills the buffer";
        EXPECT_EQ(window->Options().WarningDelete(), test.tick == 0);
        EXPECT_EQ(window->Editing().ElementBuffer()->WarnOnCut(), test.tick == 0);
    }
}

TEST_F(CutCopyPasteTest, NothingSelectedDoesNothing)
{
    auto window = OneGroupWindow();
    const auto text = AddText(*Group(*window, 1), QStringLiteral("T1"), 1, 1);
    window->Editing().CopyMoveable();
    window->Editing().CutMoveable();
    window->Editing().DeleteMoveble();
    window->State().LastSelMov = text; // last clicked, but no longer selected
    window->Editing().CopyMoveable();
    window->Editing().CutMoveable();
    window->Editing().DeleteMoveble();
    EXPECT_EQ(window->Editing().IsCopyPaste(), 0);
    EXPECT_EQ(Group(*window, 1)->Texts()->Count(), 1);
    EXPECT_EQ(UndoSteps(*window), 0);
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(CutCopyPasteTest, APasteTheEngineRefusesLeavesTheJobAsItWas)
{
    auto window = OneGroupWindow();
    const auto group = Group(*window, 1);
    const auto text = AddText(*group, QStringLiteral("T1"), 1, 1);
    // A barcode whose code its symbology does not take.
    const auto barcode = AddBarcode(*group, QStringLiteral("B1"), 1, 10);
    barcode->SetCodeType(kvEAN13);
    ASSERT_EQ(barcode->code(), QStringLiteral("A1"));
    text->SetSelected(true);
    barcode->SetSelected(true);
    window->State().LastSelMov = text;
    window->Editing().CopyMoveable();
    window->State().LastGroupClicked = 1;
    window->Session().ResetUndo();
    window->Session().SetIsDirty(false);

    messages_->Answer(MrOk);
    window->Editing().PasteMoveble();

    EXPECT_EQ(Stack(*group), (QStringList{"T1", "B1"})) << "the text pasted before the failure is taken out";
    EXPECT_EQ(SelectedNames(*group), (QStringList{"T1", "B1"})) << "the selection is as it was";
    EXPECT_FALSE(window->Session().IsDirty());
    EXPECT_EQ(UndoSteps(*window), 0);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].style, int32_t(MbIconStop));
    EXPECT_FALSE(messages_->shown[0].text.isEmpty());
    EXPECT_TRUE(window->lbpMain()->ScreenUpdate());
}

TEST_F(CutCopyPasteTest, PageBoxesAlwaysLandBesideTheirOriginals)
{
    auto window = OneGroupWindow();
    auto &boxes = *window->lbpMain()->PageBoxes();
    const auto box = boxes.Add(QStringLiteral("box"), 12, 17, 1, 0xFFFFFF, 0, 0, 0, 0, nullptr, kvPA_Stretch,
                               QStringLiteral("Arial"), 8, false, 10, 20, 30, 15);
    box->SetSelected(true);
    window->State().LastSelMov = box;
    window->Editing().CopyMoveable();
    EXPECT_EQ(window->Editing().IsCopyPaste(), 2);
    window->State().LastGroupClicked = 0;
    window->Editing().PasteMoveble();
    ASSERT_EQ(boxes.Count(), 2);
    const auto copy = boxes.Item(2);
    EXPECT_FLOAT_EQ(copy->Geometrics()->PhysicalL(), 12);
    EXPECT_FLOAT_EQ(copy->Geometrics()->PhysicalT(), 22);
    EXPECT_EQ(copy->Caption(), QStringLiteral("box"));
    EXPECT_TRUE(copy->Selected());
    EXPECT_FALSE(box->Selected());
    EXPECT_EQ(window->State().LastSelMov, std::static_pointer_cast<IMoveable>(copy));
    EXPECT_EQ(window->State().LastObjectClicked, int32_t(kClickedPageBox));
}

TEST_F(CutCopyPasteTest, TextSettingsAndChunksSurviveCopyAndPaste)
{
    auto window = OneGroupWindow();
    const auto group = Group(*window, 1);
    const auto text = AddText(*group, QStringLiteral("T1"), 1, 1);
    text->SetDrawAsCircle(true);
    text->SetCircleStartAngle(12.5f);
    text->SetCircleLength(0.75f);
    text->SetTextRotation(33.5f);
    text->font()->setItalic(true);
    text->ForeColors()->SetColors(0x0000FF, 0x00FF00, 255, 128, 45);
    text->SetTag(QStringLiteral("picker"));
    const auto chunks = text->RtfExs();
    chunks->Clear();
    const auto counter = chunks->Add(kvest_Counter, QString(), QString(), kvmt_CurrentPage, 5, 2, 4);
    counter->SetCounterRepetitions(3);
    counter->SetCounterWrapValue(99);
    counter->SetCounterSeedOffset(7);
    counter->SetForeColor(0x123456);
    counter->SetBackColor(0x654321);
    QFont chunkFont(QStringLiteral("Liberation Serif"), 11);
    chunkFont.setBold(true);
    counter->SetFont(std::make_shared<QFont>(chunkFont));
    counter->SetTag2(QStringLiteral("tag two"));
    chunks->Add(kvest_PlainText, QStringLiteral(" pcs"));
    text->SetSelected(true);
    window->State().LastSelMov = text;

    window->Editing().CopyMoveable();
    window->State().LastGroupClicked = 1;
    window->Editing().PasteMoveble();

    ASSERT_EQ(group->Texts()->Count(), 2);
    const auto copy = group->Texts()->Item(2);
    EXPECT_EQ(copy->CircleStartAngle(), text->CircleStartAngle()) << "the start angle as the text had it";
    EXPECT_TRUE(copy->DrawAsCircle());
    EXPECT_FLOAT_EQ(copy->CircleLength(), 0.75f);
    EXPECT_FLOAT_EQ(copy->TextRotation(), 33.5f);
    EXPECT_TRUE(copy->font()->italic());
    EXPECT_NE(copy->font(), text->font()) << "a font of its own";
    EXPECT_EQ(copy->ForeColors()->Color2(), 0x00FF00u);
    EXPECT_NE(copy->ForeColors(), text->ForeColors());
    EXPECT_EQ(copy->Tag().toString(), QStringLiteral("picker"));
    ASSERT_EQ(copy->RtfExs()->Count(), 2);
    const auto copied = copy->RtfExs()->Item(1);
    EXPECT_NE(copied, counter);
    EXPECT_EQ(copied->ExStringType(), kvest_Counter);
    EXPECT_EQ(copied->CounterStart(), 5);
    EXPECT_EQ(copied->CounterStep(), 2);
    EXPECT_EQ(copied->CounterNumDigits(), 4);
    EXPECT_EQ(copied->CounterRepetitions(), 3);
    EXPECT_EQ(copied->CounterWrapValue(), 99);
    EXPECT_EQ(copied->CounterSeedOffset(), 7);
    EXPECT_EQ(copied->ForeColor(), 0x123456u);
    EXPECT_EQ(copied->BackColor(), 0x654321u);
    ASSERT_TRUE(copied->font());
    EXPECT_EQ(*copied->font(), chunkFont);
    EXPECT_NE(copied->font(), counter->font());
    EXPECT_EQ(copied->Tag2().toString(), QStringLiteral("tag two"));
    EXPECT_EQ(copy->Caption(), text->Caption());
}

TEST_F(CutCopyPasteTest, GraphicsKeepTheirBindingOnlyWhereTheColumnCanHoldAPicture)
{
    struct Case {
        const char *name;
        bool records;
        platform::DataTypeEnum type;
        bool bound;
    };
    const Case cases[] = {
        {"text column", true, platform::adVarWChar, true},
        {"binary column", true, platform::adLongVarBinary, true},
        {"numeric column", true, platform::adInteger, false},
        {"no record set", false, platform::adVarWChar, false},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        auto window = OneGroupWindow();
        const auto source = Group(*window, 1);
        source->DataHolder()->SetRecordset(TypedRecords(platform::adVarWChar));
        const auto graphic = AddGraphic(*source, QStringLiteral("G1"), 1, 1);
        graphic->SetDataField(QStringLiteral("PICTURE"));
        graphic->SetDataMode(2);
        graphic->SetSelected(true);
        window->State().LastSelMov = graphic;
        window->Editing().CopyMoveable();

        const auto target = window->lbpMain()->LabelGroups()->Add(1);
        if (test.records)
            target->DataHolder()->SetRecordset(TypedRecords(test.type));
        window->State().LastGroupClicked = 2;
        window->Editing().PasteMoveble();
        ASSERT_EQ(target->Graphics()->Count(), 1);
        const auto copy = target->Graphics()->Item(1);
        EXPECT_EQ(copy->DataField(), test.bound ? QStringLiteral("PICTURE") : QString());
        EXPECT_EQ(copy->DataMode(), test.bound ? 2 : 1);
        EXPECT_EQ(copy->ImagePlus()->PersistGdiPlus(), test.bound);
    }
}

TEST_F(CutCopyPasteTest, PastedGroupsHaveRecordSetsOfTheirOwnAndTheCopiedStacking)
{
    auto window = OneGroupWindow();
    LabelPrinter &c = *window->lbpMain();
    const auto group = Group(*window, 1);
    group->SetName(QStringLiteral("Bottles"));
    group->SetQuantity(3);
    group->SetBackStyle(kvBS_Transparent);
    group->BackColors()->SetSolid(0x00FFFF);
    const auto holder = group->DataHolder();
    holder->SetRecordset(Records(QStringLiteral("r"), 3));
    holder->SetExtra4(QVariant::fromValue(Records(QStringLiteral("t"), 2)));
    holder->SetFile(QStringLiteral("/data/bottles.csv"));
    holder->SetPassword(QStringLiteral("secret"));
    holder->SetFilter(QStringLiteral("Name = 'r1'"));
    // Stacked text, barcode, graphic from back to front, added the other
    // way round.
    AddGraphic(*group, QStringLiteral("G1"), 1, 1);
    AddBarcode(*group, QStringLiteral("B1"), 1, 1)->zOrder(false);
    AddText(*group, QStringLiteral("T1"), 1, 1)->zOrder(false);
    ASSERT_EQ(Stack(*group), (QStringList{"T1", "B1", "G1"}));
    window->Session().ResetUndo();

    EXPECT_FALSE(window->Editing().CanPasteGroup());
    window->Editing().PasteGroup();
    EXPECT_EQ(GroupCount(*window), 1) << "nothing copied: nothing pasted";
    window->Editing().CopyGroup();
    EXPECT_TRUE(window->Editing().CanPasteGroup());
    window->Editing().PasteGroup();
    window->Editing().PasteGroup();
    ASSERT_EQ(GroupCount(*window), 3);

    const auto a = Group(*window, 2);
    const auto b = Group(*window, 3);
    for (const auto &pasted : {a, b}) {
        EXPECT_EQ(pasted->Name(), QStringLiteral("Bottles [COPY] [COPY]")) << "once when copied, once when pasted";
        EXPECT_EQ(pasted->Quantity(), 3);
        EXPECT_EQ(pasted->BackStyle(), kvBS_Transparent);
        EXPECT_EQ(pasted->BackColors()->Color1(), 0x00FFFFu);
        EXPECT_EQ(pasted->LabelElements()->Count(), 3);
        EXPECT_EQ(pasted->LabelElements()->Item(1)->MoveableType(), kvET_Text) << "stacked as the copied group";
        EXPECT_EQ(pasted->LabelElements()->Item(2)->MoveableType(), kvET_Barcode);
        EXPECT_EQ(pasted->LabelElements()->Item(3)->MoveableType(), kvET_Graphic);
        EXPECT_EQ(pasted->DataHolder()->File(), QStringLiteral("/data/bottles.csv"));
        EXPECT_EQ(pasted->DataHolder()->Password(), QStringLiteral("secret"));
        EXPECT_EQ(pasted->DataHolder()->Filter().toString(), QStringLiteral("Name = 'r1'"));
        ASSERT_TRUE(pasted->DataHolder()->Recordset());
        EXPECT_EQ(Names(*pasted->DataHolder()->Recordset()), (QStringList{"r1", "r2", "r3"}));
        EXPECT_FALSE(pasted->Key().isEmpty());
    }
    EXPECT_NE(a->Key(), b->Key());
    EXPECT_NE(a->DataHolder()->Recordset(), b->DataHolder()->Recordset()) << "ticks of one never reach the other";
    EXPECT_NE(a->DataHolder()->Recordset(), holder->Recordset());
    const auto extraA = a->DataHolder()->Extra4().value<std::shared_ptr<platform::RecordSet>>();
    const auto extraB = b->DataHolder()->Extra4().value<std::shared_ptr<platform::RecordSet>>();
    ASSERT_TRUE(extraA);
    ASSERT_TRUE(extraB);
    EXPECT_NE(extraA, extraB);
    EXPECT_EQ(Names(*extraA), (QStringList{"t1", "t2"}));

    EXPECT_TRUE(b->Selected()) << "the new group is selected";
    EXPECT_EQ(window->State().LastSelGroup, b);
    EXPECT_EQ(b->SelectionCount(), 0) << "none of its elements";
    EXPECT_FALSE(window->State().LastSelMov);
    EXPECT_EQ(window->State().LastGroupClicked, 3);
    EXPECT_EQ(c.Page(), c.PageCount());
    EXPECT_TRUE(window->Session().IsDirty());
    EXPECT_EQ(UndoSteps(*window), 2);
    EXPECT_EQ(LastStep(*window), QString(GetText(300121)).remove(QLatin1Char('&')));
}

TEST_F(CutCopyPasteTest, CopyGroupTakesTheOnlyGroupOrTheSelectedOne)
{
    auto window = OneGroupWindow();
    Group(*window, 1)->SetName(QStringLiteral("One"));
    window->Editing().CopyGroup();
    EXPECT_EQ(window->Editing().ElementBuffer()->HeldGroup().name, QStringLiteral("One [COPY]")) << "no selection needed";

    window->lbpMain()->LabelGroups()->Add(1)->SetName(QStringLiteral("Two"));
    window->State().LastSelGroup.reset();
    window->Editing().CopyGroup();
    EXPECT_EQ(window->Editing().ElementBuffer()->HeldGroup().name, QStringLiteral("One [COPY]")) << "several, none selected";
    window->State().LastSelGroup = Group(*window, 2);
    window->Editing().CopyGroup();
    EXPECT_EQ(window->Editing().ElementBuffer()->HeldGroup().name, QStringLiteral("Two [COPY]"));
}

TEST_F(CutCopyPasteTest, CopyLabelToClipboardPutsTheLabelAt300Dpi)
{
    auto window = OneGroupWindow(50, 30, 2, 2);
    AddText(*Group(*window, 1), QStringLiteral("T1"), 1, 1);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));

    window->Editing().CopyLabelToClipboard();
    EXPECT_EQ(clipboard->text(), QStringLiteral("before")) << "no group, no cell: the clipboard stays";
    window->State().LastSelGroup = Group(*window, 1);
    window->Editing().CopyLabelToClipboard();
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));

    window->State().LastSelCol = 2;
    window->State().LastSelRow = 1;
    window->Editing().CopyLabelToClipboard();
    const QImage image = clipboard->image();
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), 50 / 25.4 * 300, 1.5);
    EXPECT_NEAR(image.height(), 30 / 25.4 * 300, 1.5);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->lbpMain()->ScreenUpdate());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(CutCopyPasteTest, ABarcodeFedByAFieldIsPastedWithItsSymbology)
{
    auto window = OneGroupWindow();
    const auto group = Group(*window, 1);
    const auto barcode = AddBarcode(*group, QStringLiteral("B1"), 1, 1);
    barcode->SetCodeType(kvEAN13);
    barcode->RtfExs()->Clear();
    barcode->RtfExs()->Add(kvest_Field, QString(), QStringLiteral("ART"));
    barcode->SetQRCodeErrorCorrectionLevel(1);
    barcode->SetSelected(true);
    window->State().LastSelMov = barcode;
    window->Editing().CopyMoveable();
    window->State().LastGroupClicked = 1;
    window->Editing().PasteMoveble();

    EXPECT_TRUE(messages_->shown.empty());
    ASSERT_EQ(group->Barcodes()->Count(), 2);
    const auto copy = group->Barcodes()->Item(2);
    EXPECT_EQ(copy->CodeType(), kvEAN13);
    ASSERT_EQ(copy->RtfExs()->Count(), 1);
    EXPECT_EQ(copy->RtfExs()->Item(1)->ExStringType(), kvest_Field);
    EXPECT_EQ(copy->RtfExs()->Item(1)->Field(), QStringLiteral("ART"));
    EXPECT_EQ(copy->QRCodeErrorCorrectionLevel(), 1);
}

// Paste with nothing it could put into the job: whichever way it runs (the
// keys, which are never disabled, the Edit and Labels menus' command, the
// tool palette), it says in the status bar why nothing was pasted and leaves
// the job as it was.
TEST_F(CutCopyPasteTest, APasteThatWouldPutNothingSaysWhyWhicheverWayItRuns)
{
    const auto byKey = [](const QKeySequence &key) {
        return [key](MainWindow &window) {
            for (QAction *action : window.actions())
                if (action->shortcuts().contains(key))
                    return action->trigger();
            ADD_FAILURE() << "no action takes " << key.toString().toStdString();
        };
    };
    const struct {
        const char *name;
        std::function<void(MainWindow &)> paste;
    } ways[] = {
        {"Ctrl+V", byKey(QKeySequence(Qt::CTRL | Qt::Key_V))},
        {"Shift+Insert", byKey(QKeySequence(Qt::SHIFT | Qt::Key_Insert))},
        {"Edit menu", [](MainWindow &window) { window.Menus().Codes().RunEditCode(70, QString()); }},
        {"Labels menu",
         [](MainWindow &window) {
             window.Menus().Codes().RunManageCode(70, window.lbpMain()->LabelGroups()->Item(1));
         }},
        {"tool palette",
         [](MainWindow &window) {
             window.ToolPanel().LoadPalette();
             ASSERT_NE(window.ToolPanel().ToolBox(), nullptr);
             window.ToolPanel().ToolBox()->ButtonClick(QStringLiteral("PASTE"));
         }},
    };
    const struct {
        const char *name;
        bool cut; // a text cut first (the buffer holds it, no label is clicked)
        int32_t said;
    } states[] = {
        {"nothing cut or copied", false, 300340},
        {"after a cut", true, 300341},
    };
    for (const auto &state : states) {
        for (const auto &way : ways) {
            auto window = OneGroupWindow();
            window->Options().SetWarningDelete(false);
            const auto group = Group(*window, 1);
            const auto text = AddText(*group, QStringLiteral("T1"), 7, 9);
            AddText(*group, QStringLiteral("T2"), 20, 9);
            if (state.cut) {
                text->SetSelected(true);
                window->State().LastSelMov = text;
                window->State().LastGroupClicked = 1;
                window->Editing().CutMoveable();
                ASSERT_EQ(window->Editing().IsCopyPaste(), 1);
            }
            const int32_t steps = UndoSteps(*window);
            const QStringList before = Stack(*group);
            window->statusBar()->clearMessage();

            way.paste(*window);
            EXPECT_EQ(window->statusBar()->currentMessage(), GetText(state.said)) << state.name << ", " << way.name;
            EXPECT_EQ(Stack(*group), before) << state.name << ", " << way.name;
            EXPECT_EQ(window->lbpMain()->PageBoxes()->Count(), 0) << state.name << ", " << way.name;
            EXPECT_EQ(UndoSteps(*window), steps) << state.name << ", " << way.name;
            EXPECT_TRUE(messages_->shown.empty()) << state.name << ", " << way.name;
        }
    }
}

} // namespace KV_UNITY_ID
