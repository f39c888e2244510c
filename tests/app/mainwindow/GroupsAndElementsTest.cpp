// Adding and deleting label groups and adding elements and page boxes: the
// sample group's sizes, the question before a group goes, where new
// elements land, hidden kinds and the editor that opens on a new element.
#include "EditingFixture.h"

#include "app/editing/NewObjects.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/PageBox.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::EditingTest;

namespace {

using GroupsTest = EditingTest;
using ElementsTest = EditingTest;

void ExpectBox(const IMoveable &object, float left, float top, float width, float height)
{
    const auto g = object.Geometrics();
    EXPECT_NEAR(g->PhysicalL(), left, 0.01);
    EXPECT_NEAR(g->PhysicalT(), top, 0.01);
    EXPECT_NEAR(g->PhysicalW(), width, 0.01);
    EXPECT_NEAR(g->PhysicalH(), height, 0.01);
}

} // namespace

TEST(SampleLayoutTest, SizesFollowTheLabel)
{
    struct Case {
        float width, height;
        float left, w, textTop, barcodeTop, h;
        int32_t points;
    };
    const Case cases[] = {
        {62.3f, 33.3f, 1, 60.3f, 1, 16.65f, 14.65f, 14},
        {100, 50, 1, 98, 1, 25, 23, 21},
        // Narrow: the full width from x = 0.
        {2, 30, 0, 2, 1, 15, 13, 6},
        // Low: both boxes half the label high, the text from y = 0.
        {40, 4, 1, 38, 0, 2, 2, 5},
        // Tiny: never a text of 0 points.
        {4, 2, 1, 2, 0, 1, 1, 1},
        {1, 1, 0, 1, 0, 0.5f, 0.5f, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const SampleLayout s = SampleLayoutFor(c.width, c.height);
        EXPECT_FLOAT_EQ(s.left, c.left);
        EXPECT_NEAR(s.width, c.w, 1e-4);
        EXPECT_FLOAT_EQ(s.textTop, c.textTop);
        EXPECT_NEAR(s.barcodeTop, c.barcodeTop, 1e-4);
        EXPECT_NEAR(s.height, c.h, 1e-4);
        EXPECT_EQ(s.fontPoints, c.points);
    }
}

TEST_F(GroupsTest, AddLabelOnASheetOfThreeByEight)
{
    auto window = EmptyWindow();
    LabelPrinter &c = *window->lbpMain();
    // A4 with 3 x 8 labels of 62.3 x 33.3 mm.
    c.SetLayout(8, 3, 210, 297, 9, 1, 11.55f, 15.3f, 11.55f, 15.3f, 0, 0, 0, 0, 0);
    ASSERT_NEAR(c.LabelWidth(), 62.3, 0.001);
    ASSERT_NEAR(c.LabelHeight(), 33.3, 0.001);
    c.LabelGroups()->Add(24)->SetSelected(true);
    window->Session().ResetUndo();

    window->Editing().AddLabel(false);

    ASSERT_EQ(c.LabelGroups()->Count(), 2);
    const auto group = c.LabelGroups()->Item(2);
    EXPECT_EQ(group->Quantity(), 24) << "one sheet of labels";
    EXPECT_EQ(group->BackStyle(), kvBS_Transparent);
    EXPECT_EQ(group->BackColors()->Tag().toString(), CpsSettingsFromColor(0xFFFFFF));
    EXPECT_FALSE(group->Key().isEmpty());
    EXPECT_NE(group->Key(), c.LabelGroups()->Item(1)->Key());

    ASSERT_EQ(group->Texts()->Count(), 1);
    ASSERT_EQ(group->Barcodes()->Count(), 1);
    const auto text = group->Texts()->Item(1);
    EXPECT_EQ(text->Caption(), GetText(110256));
    EXPECT_EQ(text->font()->pointSizeF(), 14.0);
    EXPECT_EQ(text->font()->family(), QStringLiteral("Arial"));
    EXPECT_EQ(text->TextAlignment(), kvTA_Center | kvTA_Middle);
    EXPECT_EQ(text->ForeColors()->Tag().toString(), CpsSettingsFromColor(0));
    EXPECT_EQ(text->OutlineColors()->Tag().toString(), CpsSettingsFromColor(0));
    ExpectBox(*text, 1, 1, 60.3f, 14.65f);
    const auto barcode = group->Barcodes()->Item(1);
    EXPECT_EQ(barcode->CodeType(), kvCode128);
    EXPECT_EQ(barcode->code(), ProgramTitle());
    EXPECT_EQ(barcode->Tag().toString(), CpsSettingsFromColor(0)) << "the fore colour's picker settings";
    ExpectBox(*barcode, 1, 16.65f, 60.3f, 14.65f);

    EXPECT_EQ(c.LabelGroups()->SelectionCount(), 0) << "no group stays selected";
    EXPECT_FALSE(window->State().LastSelGroup);
    EXPECT_EQ(c.Page(), c.PageCount()) << "the new group's labels are on the last page";
    EXPECT_EQ(c.PageCount(), 2);
    EXPECT_TRUE(window->Session().IsDirty());
    EXPECT_EQ(UndoSteps(*window), 1);
    EXPECT_EQ(LastStep(*window), GetText(110274));
    EXPECT_EQ(windows_.labelGroup->runs, 0);

    window->Editing().AddLabel(true);
    EXPECT_EQ(windows_.labelGroup->runs, 1) << "the label-group dialog on the new group";
    EXPECT_EQ(windows_.labelGroup->group, c.LabelGroups()->Item(3));
}

TEST_F(GroupsTest, DeleteLabelAsksWithTheGroupsName)
{
    struct Case {
        const char *name;
        int32_t language;
        bool warn;
        int32_t answer; // 0: no question expected
        bool deleted;
        QString mark;
    };
    const Case cases[] = {
        {"ok", kEnglish, true, MrOk, true, QStringLiteral("?")},
        {"cancel", kEnglish, true, MrCancel, false, QStringLiteral("?")},
        {"greek", 7, true, MrOk, true, QStringLiteral(";")},
        {"no warning", kEnglish, false, 0, true, QString()},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        messages_->shown.clear();
        auto window = OneGroupWindow();
        LabelPrinter &c = *window->lbpMain();
        c.LabelGroups()->Add(1)->SetName(QStringLiteral("Bottles"));
        window->Session().ResetUndo();
        window->Options().SetWarningDelete(test.warn);
        SetLanguageIndex(test.language);
        window->State().LastSelGroup = c.LabelGroups()->Item(2);
        if (test.answer != 0)
            messages_->Answer(test.answer);

        window->Editing().DeleteLabel();
        // The undo step is named in the language the deletion ran in.
        const QString stepName = GetText(110277);
        SetLanguageIndex(kEnglish);

        if (test.answer != 0) {
            ASSERT_EQ(messages_->shown.size(), 1u);
            EXPECT_TRUE(messages_->shown[0].text.endsWith(QStringLiteral(" \"Bottles\"") + test.mark))
                << messages_->shown[0].text.toStdString();
            EXPECT_EQ(messages_->shown[0].style, 289);
        } else {
            EXPECT_TRUE(messages_->shown.empty());
        }
        EXPECT_EQ(c.LabelGroups()->Count(), test.deleted ? 1 : 2);
        EXPECT_EQ(window->Session().IsDirty(), test.deleted);
        EXPECT_EQ(UndoSteps(*window), test.deleted ? 1 : 0);
        if (test.deleted) {
            EXPECT_EQ(LastStep(*window), stepName);
            EXPECT_FALSE(window->State().LastSelGroup);
        }
    }
}

TEST_F(GroupsTest, DeletingTheOnlyGroupMarksTheJobChanged)
{
    auto window = OneGroupWindow();
    window->Options().SetWarningDelete(false);
    window->Editing().DeleteLabel();
    EXPECT_EQ(GroupCount(*window), 1) << "no group selected: nothing";

    window->State().LastSelGroup = Group(*window, 1);
    window->Editing().DeleteLabel();
    EXPECT_EQ(GroupCount(*window), 0);
    EXPECT_TRUE(window->Session().IsDirty()) << "quitting must ask before the deletion is lost";
    EXPECT_EQ(UndoSteps(*window), 1);
}

TEST_F(GroupsTest, CountsOverAllGroups)
{
    auto window = EmptyWindow();
    EXPECT_EQ(window->Editing().CurrentBarcodeCount(), 0);
    EXPECT_FALSE(window->Editing().JobHasLabelElements());
    auto groups = window->lbpMain()->LabelGroups();
    groups->Add(1);
    groups->Add(1)->Texts()->Add(QStringLiteral("a"));
    EXPECT_TRUE(window->Editing().JobHasLabelElements());
    EXPECT_EQ(window->Editing().CurrentBarcodeCount(), 0);
    groups->Item(1)->Barcodes()->Add(kvCode128, QStringLiteral("A"));
    groups->Item(2)->Barcodes()->Add(kvCode128, QStringLiteral("B"));
    EXPECT_EQ(window->Editing().CurrentBarcodeCount(), 2);
}

TEST_F(ElementsTest, AddElementCoversTheMiddleOfTheLabelOrThePaper)
{
    auto window = OneGroupWindow(50, 30);
    LabelPrinter &c = *window->lbpMain();
    const auto group = Group(*window, 1);

    window->Editing().AddElement(kvET_Text);
    ASSERT_EQ(group->Texts()->Count(), 1);
    const auto text = group->Texts()->Item(1);
    ExpectBox(*text, 5, 3, 40, 24);
    EXPECT_EQ(text->Caption(), text->Name());
    EXPECT_EQ(text->font()->pointSizeF(), 14.0);
    EXPECT_TRUE(text->Selected());
    EXPECT_EQ(window->State().LastSelMov, std::static_pointer_cast<IMoveable>(text));
    EXPECT_EQ(window->State().LastSelGroup, group);
    EXPECT_FALSE(group->Selected()) << "the group itself is not marked";
    EXPECT_TRUE(window->Session().IsDirty());
    EXPECT_EQ(LastStep(*window), GetText(AddElementTextId(kvET_Text)));

    window->Editing().AddElement(kvET_Graphic);
    ASSERT_EQ(group->Graphics()->Count(), 1);
    const auto graphic = group->Graphics()->Item(1);
    EXPECT_FALSE(text->Selected()) << "only the new element is selected";
    EXPECT_TRUE(graphic->ImagePlus()->HasPicture()) << "the sample picture";
    EXPECT_EQ(graphic->ImagePlus()->PictureAlign(), kvPA_Zoom | kvPA_Middle | kvPA_Center);
    EXPECT_EQ(graphic->BackStyle(), kvBS_Transparent);
    EXPECT_EQ(graphic->BackColors()->Tag().toString(), CpsSettingsFromColor(0x00FFFF));
    EXPECT_EQ(graphic->DataMode(), 1);
    EXPECT_FLOAT_EQ(graphic->LineSize(), 0.1f);

    window->Editing().AddElement(kvET_Barcode);
    ASSERT_EQ(group->Barcodes()->Count(), 1);
    EXPECT_EQ(group->Barcodes()->Item(1)->code(), ProgramTitle());

    // Paper of 210 x 297 mm.
    c.SetLayout(1, 1, 210, 297, 9, 1, 5, 5, 5, 5, 0, 0, 0, 0, 0);
    window->Editing().AddElement(kvET_PageBox);
    ASSERT_EQ(c.PageBoxes()->Count(), 1);
    const auto box = c.PageBoxes()->Item(1);
    ExpectBox(*box, 21, 29.7f, 168, 237.6f);
    EXPECT_EQ(box->Caption(), box->Name());
    EXPECT_EQ(box->BorderStyle(), kvBS_Transparent);
    EXPECT_FLOAT_EQ(box->BorderSize(), 0.5f);
    EXPECT_TRUE(box->Selected());
    EXPECT_EQ(window->State().LastSelMov, std::static_pointer_cast<IMoveable>(box));
    EXPECT_EQ(LastStep(*window), GetText(AddElementTextId(kvET_PageBox)));
    EXPECT_EQ(UndoSteps(*window), 4);
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(ElementsTest, SeveralGroupsNoneSelected)
{
    auto window = OneGroupWindow();
    window->lbpMain()->LabelGroups()->Add(1);
    for (int32_t mode : {1, 2, 3, 0, 5})
        window->Editing().AddElement(mode);
    EXPECT_FALSE(window->Editing().JobHasLabelElements()) << "no target group: no element";
    window->Editing().AddElement(kvET_PageBox);
    EXPECT_EQ(window->lbpMain()->PageBoxes()->Count(), 1) << "a page box needs no group";

    window->State().LastSelGroup = Group(*window, 2);
    window->Editing().AddElement(kvET_Text);
    EXPECT_EQ(Group(*window, 2)->Texts()->Count(), 1);
}

TEST_F(ElementsTest, HiddenKindIsAddedHiddenWithANotice)
{
    auto window = OneGroupWindow();
    ElementKindVisible()[1] = false;
    messages_->Answer(MrOk);
    window->Editing().AddElement(kvET_Text);
    ShowAllElementKinds();
    const auto text = Group(*window, 1)->Texts()->Item(1);
    EXPECT_FALSE(text->Visible());
    EXPECT_TRUE(text->Selected());
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetText(110305));
    EXPECT_EQ(messages_->shown[0].style, int32_t(MbIconInformation));
    EXPECT_EQ(UndoSteps(*window), 1);
}

TEST_F(ElementsTest, TheEditorOpensOnTheNewElementWhenAutoStartIsOn)
{
    auto window = OneGroupWindow();
    window->Options().SetAutoStartEditor(true);
    window->Editing().AddElement(kvET_Barcode);
    window->Editing().AddElementAt(kvET_Graphic, 1, 1, 1, 10, 10);
    window->Editing().AddPageBoxAt(10, 10, 20, 20);
    ASSERT_EQ(windows_.element[kEditBarcode]->objects.size(), 1u);
    EXPECT_EQ(windows_.element[kEditBarcode]->objects[0],
              std::static_pointer_cast<IMoveable>(Group(*window, 1)->Barcodes()->Item(1)));
    EXPECT_EQ(windows_.element[kEditGraphic]->runs, 1);
    ASSERT_EQ(windows_.element[kEditPageBox]->objects.size(), 1u);
    EXPECT_EQ(windows_.element[kEditPageBox]->objects[0],
              std::static_pointer_cast<IMoveable>(window->lbpMain()->PageBoxes()->Item(1)));

    window->Editing().AddElementAt(kvET_Text, 0, 1, 1, 10, 10);
    EXPECT_EQ(Group(*window, 1)->Texts()->Count(), 0) << "group index 0: nothing";
}

} // namespace KV_UNITY_ID
