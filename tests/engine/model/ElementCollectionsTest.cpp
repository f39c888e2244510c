// Adding, finding, removing and clearing the elements of a label group, and
// what a failed Add leaves behind.
#include "ModelTestFixture.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelElements.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

// Every element of the group's typed collections once in the drawing order,
// numbered by position in both.
void ExpectConsistent(const LabelGroup &group)
{
    int32_t typed = 0;
    for (const ElementList *list : {&group.TextList(), &group.GraphicList(), &group.BarcodeList()}) {
        int32_t i = 0;
        for (const auto &entry : *list) {
            EXPECT_EQ(entry.item->Index(), ++i);
            EXPECT_EQ(std::count(group.LabelElementList().begin(), group.LabelElementList().end(), entry.item), 1);
        }
        typed += list->Count();
    }
    EXPECT_EQ(static_cast<int32_t>(group.LabelElementList().size()), typed);
    int32_t e = 0;
    for (const auto &element : group.LabelElementList())
        EXPECT_EQ(element->ElementIndex(), ++e);
}

TEST(ElementCollections, AddWithDefaultsNamesNumbersAndPlacesTheText)
{
    Job job;
    job.AddGraphic();
    job.AddText(QStringLiteral("Text 9"));
    job.control->SetNewTextName(QStringLiteral("Item"));
    auto text = job.group->Texts()->Add();
    EXPECT_EQ(text->Name(), QStringLiteral("Item 2"));
    EXPECT_EQ(text->Index(), 2);
    EXPECT_EQ(text->ElementIndex(), 3);
    EXPECT_EQ(text->BackStyle(), kvBS_Transparent);
    EXPECT_EQ(text->font()->family(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(static_cast<float>(text->font()->pointSizeF()), 8.0f);
    EXPECT_EQ(text->Parent(), job.group);
    const auto g = text->Geometrics();
    EXPECT_FLOAT_EQ(g->PhysicalW(), 10.0f);
    EXPECT_FLOAT_EQ(g->PhysicalH(), 10.0f);
    EXPECT_FLOAT_EQ(g->PhysicalL(), 0.0f);
    ExpectConsistent(*job.group);
}

TEST(ElementCollections, DefaultNameTakesTheFirstFreeNumberFromCountPlusOne)
{
    Job job;
    job.control->SetNewTextName(QStringLiteral("Item"));
    job.AddText(QStringLiteral("Item 1"));
    job.AddText(QStringLiteral("item 3")); // other letter case does not block
    EXPECT_EQ(job.group->Texts()->Add()->Name(), QStringLiteral("Item 3"));
    job.AddText(QStringLiteral("Item 5"));
    EXPECT_EQ(job.group->Texts()->Add()->Name(), QStringLiteral("Item 6"));
}

TEST(ElementCollections, WidthZeroKeepsTheElementsOwnSize)
{
    Job job;
    auto text =
        job.group->Texts()->Add(QString(), 17, 1, 1, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 8, false, 1, 2, 0, 5);
    EXPECT_FLOAT_EQ(text->Geometrics()->PhysicalW(), 0.0f);
    EXPECT_FLOAT_EQ(text->Geometrics()->PhysicalH(), 5.0f);
    auto graphic = job.group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Opaque, 0, kvBS_Opaque);
    EXPECT_EQ(graphic->HatchStyle(), kvBS_Opaque);
    EXPECT_EQ(graphic->HatchPattern(), kvHS_HatchStyleHorizontal);
    EXPECT_EQ(graphic->BorderStyle(), kvBS_Transparent);
    EXPECT_EQ(graphic->Name(), QStringLiteral("Graphics 1"));
}

// One value read back and the value it should have, whatever their types.
struct DefaultCase {
    template <class Got, class Want>
    DefaultCase(const char *w, Got g, Want x) : what(w), got(static_cast<double>(g)), want(static_cast<double>(x))
    {
    }
    const char *what;
    double got;
    double want;
};

// A host that leaves out the optional arguments of Add gets the documented
// defaults: a white-backed 10 x 10 mm box at the origin, black colours,
// 8-point Arial, and the styles of each kind.
TEST(ElementCollections, OptionalAddArgumentsTakeTheirDefaults)
{
    Job job;
    const auto text = job.group->Texts()->Add();
    const auto graphic = job.group->Graphics()->Add();
    const auto box = job.control->PageBoxes()->Add();
    const auto group = job.control->LabelGroups()->Add(1);
    using Case = DefaultCase;
    const auto box10 = [](const char *kind, const Geometrics &g) {
        return std::vector<Case>{{kind, g.PhysicalL(), 0},  {kind, g.PhysicalT(), 0},
                                 {kind, g.PhysicalW(), 10}, {kind, g.PhysicalH(), 10},
                                 {kind, g.Rotation(), 0}};
    };
    std::vector<Case> cases = {
        {"text TextAlignment", text->TextAlignment(), kvTA_Left + kvTA_Middle},
        {"text BackStyle", text->BackStyle(), kvBS_Transparent},
        {"text BorderStyle", text->BorderStyle(), kvBS_Transparent},
        {"text BackColor", text->BackColors()->Color1(), 0xFFFFFF},
        {"text ForeColor", text->ForeColors()->Color1(), 0},
        {"text BorderColor", text->BorderColors()->Color1(), 0},
        {"text font size", text->font()->pointSizeF(), 8},
        {"text font bold", text->font()->bold(), 0},
        {"graphic Shape", graphic->Shape(), kvOTRectangle},
        {"graphic BackColor", graphic->BackColors()->Color1(), 0xFFFFFF},
        {"graphic BackStyle", graphic->BackStyle(), kvBS_Opaque},
        {"graphic ForeColor", graphic->ForeColors()->Color1(), 0},
        {"graphic HatchStyle", graphic->HatchStyle(), kvBS_Transparent},
        {"graphic BorderColor", graphic->BorderColors()->Color1(), 0},
        {"graphic BorderSize", graphic->BorderSize(), 0.5},
        {"graphic BorderStyle", graphic->BorderStyle(), kvBS_Transparent},
        {"graphic PictureAlign", graphic->ImagePlus()->PictureAlign(), kvPA_Stretch},
        {"graphic has no picture", graphic->ImagePlus()->HasPicture(), 0},
        {"page box PageVisibility", box->PageVisibility(), kvPT_Odd + kvPT_Even},
        {"page box TextAlignment", box->TextAlignment(), kvTA_Left + kvTA_Middle},
        {"page box BackStyle", box->BackStyle(), kvBS_Transparent},
        {"page box BackColor", box->BackColors()->Color1(), 0xFFFFFF},
        {"page box ForeColor", box->ForeColors()->Color1(), 0},
        {"page box BorderColor", box->BorderColors()->Color1(), 0},
        {"page box BorderSize", box->BorderSize(), 0},
        {"page box Shape", box->Shape(), kvOTRectangle},
        {"page box PictureAlign", box->ImagePlus()->PictureAlign(), kvPA_Stretch},
        {"page box font size", box->font()->pointSizeF(), 8},
        {"page box font bold", box->font()->bold(), 0},
        {"group BackColor", group->BackColors()->Color1(), 0xFFFFFF},
        {"group BackStyle", group->BackStyle(), kvBS_Transparent},
    };
    for (const auto &more : {box10("text box", *text->Geometrics()), box10("graphic box", *graphic->Geometrics()),
                             box10("page box box", *box->Geometrics())})
        cases.insert(cases.end(), more.begin(), more.end());
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(text->font()->family(), QStringLiteral("Arial"));
    EXPECT_EQ(box->font()->family(), QStringLiteral("Arial"));
}

TEST(ElementCollections, BarcodesPlugInTheirClassAndRefuseCodes)
{
    Job job;
    job.AddText();
    job.control->SetScreenUpdate(false);
    auto barcode = job.group->Barcodes()->Add<StandInBarcode>(
        1, QStringLiteral("42"), 0x00FF00, 0x0000FF, QStringLiteral("Mono"), 0, 0, 0, 0, 0, QStringLiteral("B"));
    ASSERT_NE(barcode, nullptr);
    EXPECT_EQ(barcode->Code(), QStringLiteral("42"));
    EXPECT_EQ(barcode->BackStyle(), kvBS_Opaque);
    EXPECT_EQ(barcode->ColorFore(), 0x0000FFu);
    EXPECT_EQ(barcode->FontName(), QStringLiteral("Mono"));
    EXPECT_EQ(barcode->Name(), QStringLiteral("Barcode 1"));
    EXPECT_EQ(job.group->Barcodes()->Item<StandInBarcode>(QStringLiteral("b")), barcode);
    EXPECT_EQ(barcode->ElementIndex(), 2);

    EXPECT_EQ(job.group->Barcodes()->Add<StandInBarcode>(1, QStringLiteral("refused")), nullptr);
    EXPECT_EQ(job.group->Barcodes()->Count(), 1);
    EXPECT_EQ(job.group->LabelElements()->Count(), 2);
    EXPECT_FALSE(job.control->ScreenUpdate());
    ExpectConsistent(*job.group);
}

// A refused property value or a key in use: the error leaves, the group is
// as before, and ScreenUpdate has its old value.
TEST(ElementCollections, AFailedAddLeavesNothingBehind)
{
    struct Case {
        const char *what;
        std::function<void(LabelGroup &)> add;
        int32_t error;
    };
    const Case cases[] = {
        {"text back style", [](LabelGroup &g) { g.Texts()->Add(QString(), 17, 3); }, 380},
        {"text rotation",
         [](LabelGroup &g) {
             g.Texts()->Add(QString(), 17, 1, 1, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 8, false, 0, 0, 10, 10, 400);
         },
         380},
        {"graphic shape", [](LabelGroup &g) { g.Graphics()->Add(7); }, 380},
        {"text key in use",
         [](LabelGroup &g) {
             g.Texts()->Add(QString(), 17, 1, 1, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 8, false, 0, 0, 10, 10, 0,
                            QStringLiteral("FIRST"));
         },
         457},
        {"barcode key in use",
         [](LabelGroup &g) {
             g.Barcodes()->Add<StandInBarcode>(1, QStringLiteral("1"), 0xFFFFFF, 0, QStringLiteral("Arial"), 0, 0, 0, 0,
                                               0, QStringLiteral("code"));
         },
         457},
    };
    for (bool screenUpdate : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            Job job;
            job.AddText(QString(), QStringLiteral("first"));
            job.AddBarcode(QString(), QStringLiteral("Code"));
            job.control->SetScreenUpdate(screenUpdate);
            EXPECT_EQ(ErrorOf([&] { c.add(*job.group); }), c.error);
            EXPECT_EQ(job.control->ScreenUpdate(), screenUpdate);
            EXPECT_EQ(job.group->Texts()->Count(), 1);
            EXPECT_EQ(job.group->Graphics()->Count(), 0);
            EXPECT_EQ(job.group->Barcodes()->Count(), 1);
            ExpectConsistent(*job.group);
        }
    }
}

TEST(ElementCollections, AddDrawsOnceAtTheEndOrNotAtAll)
{
    Job job;
    int before = job.Redraws();
    job.group->Texts()->Add();
    EXPECT_EQ(job.Redraws(), before + 1);
    job.control->SetScreenUpdate(false);
    before = job.Redraws();
    job.group->Graphics()->Add();
    EXPECT_EQ(job.Redraws(), before);
    EXPECT_FALSE(job.control->ScreenUpdate());
}

TEST(ElementCollections, ItemByPositionOrKeyWithoutLetterCase)
{
    Job job;
    auto first = job.AddGraphic(QString(), QStringLiteral("Logo"));
    auto second = job.AddGraphic();
    EXPECT_EQ(job.group->Graphics()->Item(2), second);
    EXPECT_EQ(job.group->Graphics()->Item(QStringLiteral("LOGO")), first);
    EXPECT_EQ(ErrorOf([&] { job.group->Graphics()->Item(3); }), 9);
    EXPECT_EQ(ErrorOf([&] { job.group->Graphics()->Item(QStringLiteral("none")); }), 5);
    EXPECT_EQ(ErrorOf([&] { job.group->LabelElements()->Item(0); }), 9);
    EXPECT_EQ(job.group->LabelElements()->Item(1).get(), static_cast<ILabelElement *>(first.get()));
}

TEST(ElementCollections, RemoveRenumbersAndKeepsTheElementUsable)
{
    Job job;
    auto t1 = job.AddText();
    auto g1 = job.AddGraphic();
    auto t2 = job.AddText();
    auto t3 = job.AddText();
    job.group->Texts()->Remove(2);
    EXPECT_EQ(t3->Index(), 2);
    EXPECT_EQ(t1->ElementIndex(), 1);
    EXPECT_EQ(g1->ElementIndex(), 2);
    EXPECT_EQ(t3->ElementIndex(), 3);
    EXPECT_EQ(t2->Parent(), job.group);
    t2->SetVisible(false); // still a working object
    ExpectConsistent(*job.group);
}

TEST(ElementCollections, ClearAfterZOrderLeavesTheOthersInOrder)
{
    Job job;
    auto g1 = job.AddGraphic();
    auto t1 = job.AddText();
    auto g2 = job.AddGraphic();
    auto b1 = job.AddBarcode();
    auto t2 = job.AddText();
    t1->zOrder(true);
    job.group->Texts()->Clear();
    EXPECT_EQ(job.group->Texts()->Count(), 0);
    ASSERT_EQ(job.group->LabelElements()->Count(), 3);
    EXPECT_EQ(job.group->LabelElementList()[0], g1);
    EXPECT_EQ(job.group->LabelElementList()[1], g2);
    EXPECT_EQ(job.group->LabelElementList()[2], b1);
    ExpectConsistent(*job.group);
}

TEST(ElementCollections, ZOrderMovesToTopOrBottom)
{
    Job job;
    auto a = job.AddText();
    auto b = job.AddGraphic();
    auto c = job.AddBarcode();
    a->zOrder(true);
    EXPECT_EQ(a->ElementIndex(), 3);
    EXPECT_EQ(b->ElementIndex(), 1);
    EXPECT_EQ(c->ElementIndex(), 2);
    a->zOrder(false);
    EXPECT_EQ(a->ElementIndex(), 1);
    ExpectConsistent(*job.group);
}

TEST(ElementCollections, NothingHappensOnceTheControlIsGone)
{
    Job job;
    auto t = job.AddText();
    auto group = job.group;
    auto texts = group->Texts();
    job.control.reset();
    // The control's end released the group's elements.
    EXPECT_EQ(texts->Count(), 0);
    EXPECT_EQ(t->Parent(), nullptr);
    EXPECT_EQ(texts->Add(), nullptr);
    texts->Remove(1);
    texts->Clear();
    EXPECT_EQ(texts->Count(), 0);
}

} // namespace

} // namespace KV_UNITY_ID
