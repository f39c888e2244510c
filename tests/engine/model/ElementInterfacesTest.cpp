// The conventions every movable object keeps (texts, graphics, page boxes):
// the redraw rule, Scope, Selected, Name, MouseAware through the interface,
// fill replacement, release, and weak back references.
#include "ModelTestFixture.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

struct TextKind {
    using Type = Text;
    static std::shared_ptr<Text> Make(Job &job) { return job.AddText(); }
    static constexpr LabelPrinterMoveableType kType = kvET_Text;
};
struct GraphicKind {
    using Type = Graphic;
    static std::shared_ptr<Graphic> Make(Job &job) { return job.AddGraphic(); }
    static constexpr LabelPrinterMoveableType kType = kvET_Graphic;
};
struct PageBoxKind {
    using Type = PageBox;
    static std::shared_ptr<PageBox> Make(Job &job) { return job.AddPageBox(); }
    static constexpr LabelPrinterMoveableType kType = kvET_PageBox;
};

template <class Kind> class MoveableTest : public ::testing::Test {
protected:
    Job job;
    std::shared_ptr<typename Kind::Type> object = Kind::Make(job);
    IMoveable &Face() { return *object; }
};

using Kinds = ::testing::Types<TextKind, GraphicKind, PageBoxKind>;
TYPED_TEST_SUITE(MoveableTest, Kinds);

TYPED_TEST(MoveableTest, InterfaceReportsTheClass)
{
    EXPECT_EQ(this->Face().MoveableType(), TypeParam::kType);
    EXPECT_EQ(this->Face().Geometrics(), this->object->Geometrics());
    EXPECT_EQ(this->Face().Scope(), 3);
    EXPECT_TRUE(this->Face().Visible());
    EXPECT_TRUE(this->Face().MouseAware());
    EXPECT_FALSE(this->Face().Selected());
    EXPECT_FALSE(this->Face().IsRendered());
}

TYPED_TEST(MoveableTest, PrintOnlyScopeNeverRedrawsThePreview)
{
    auto &o = *this->object;
    o.SetScope(kvRP_Print);
    const int before = this->job.Redraws();
    o.SetVisible(false);
    o.Geometrics()->PhysicalMove(1, 2, 3, 4);
    o.BackColors()->SetSolid(0x123456);
    EXPECT_EQ(this->job.Redraws(), before);

    o.SetScope(kvRP_Preview | kvRP_Print); // the preview bit comes back: one redraw
    EXPECT_EQ(this->job.Redraws(), before + 1);
    o.SetScope(kvRP_Print); // taken away: nothing
    o.SetScope(kvRP_Print);
    EXPECT_EQ(this->job.Redraws(), before + 1);

    for (int32_t bad : {0, 4, -1}) {
        EXPECT_EQ(ErrorOf([&] { o.SetScope(bad); }), 380) << bad;
        EXPECT_EQ(o.Scope(), kvRP_Print);
    }
}

TYPED_TEST(MoveableTest, SelectingRemembersTheSelectionBox)
{
    auto &o = *this->object;
    auto g = o.Geometrics();
    g->SetRotation(90);
    g->PhysicalMove(10, 20, 20, 10);
    const int before = this->job.Redraws();
    o.SetSelected(true);
    EXPECT_EQ(this->job.Redraws(), before + 1);
    EXPECT_FLOAT_EQ(g->LastSelectL(), g->SelectionL());
    EXPECT_FLOAT_EQ(g->LastSelectT(), g->SelectionT());
    EXPECT_FLOAT_EQ(g->LastSelectW(), 10);
    EXPECT_FLOAT_EQ(g->LastSelectH(), 20);

    g->PhysicalMove(50, 50, 4, 4);
    o.SetSelected(true); // equal: nothing, the remembered box stays
    o.SetSelected(false);
    EXPECT_FLOAT_EQ(g->LastSelectW(), 10);
    EXPECT_FLOAT_EQ(g->LastSelectH(), 20);
}

TYPED_TEST(MoveableTest, NamesAreCutTo32CharactersWithoutRedraw)
{
    const int before = this->job.Redraws();
    this->Face().SetName(QString(40, QLatin1Char('n')));
    EXPECT_EQ(this->object->Name(), QString(32, QLatin1Char('n')));
    EXPECT_EQ(this->job.Redraws(), before);
}

TYPED_TEST(MoveableTest, MouseAwareThroughTheInterfaceOnlyStores)
{
    const int before = this->job.Redraws();
    this->Face().SetMouseAware(false);
    EXPECT_FALSE(this->object->MouseAware());
    EXPECT_EQ(this->job.Redraws(), before);
    this->object->SetMouseAware(true); // the class's own setter redraws on a change
    EXPECT_EQ(this->job.Redraws(), before + 1);
    this->object->SetMouseAware(true);
    EXPECT_EQ(this->job.Redraws(), before + 1);
}

TYPED_TEST(MoveableTest, ScreenUpdateOffHoldsEveryRedrawBack)
{
    auto &o = *this->object;
    this->job.control->SetScreenUpdate(false);
    const int before = this->job.Redraws();
    o.SetVisible(false);
    o.SetBackStyle(o.BackStyle() == kvBS_Opaque ? kvBS_Transparent : kvBS_Opaque);
    o.Geometrics()->SetPhysicalW(7);
    EXPECT_EQ(this->job.Redraws(), before);
    this->job.control->SetScreenUpdate(true);
    EXPECT_EQ(this->job.Redraws(), before + 1);
}

// The renderer sets the being-rendered flag around an object's render
// events; a host that changes the object there must not start a redraw
// inside the one that is running.
TYPED_TEST(MoveableTest, ChangesInsideRenderEventsStartNoNestedRedraw)
{
    auto &o = *this->object;
    int depth = 0;
    int deepest = 0;
    auto pass = this->job.control->PreviewPass.Connect([&] {
        ++depth;
        deepest = std::max(deepest, depth);
        o.SetRendering(true); // render-before event: the host changes the object
        o.SetVisible(!o.Visible());
        o.Geometrics()->SetPhysicalL(o.Geometrics()->PhysicalL() + 1);
        o.BackColors()->SetSolid(0x00FF00);
        o.SetRendering(false); // after the render-after event
        o.SetIsRendered(true);
        --depth;
    });
    const int before = this->job.Redraws();
    this->job.control->Refresh();
    EXPECT_EQ(this->job.Redraws(), before + 1);
    EXPECT_EQ(deepest, 1);
    EXPECT_TRUE(o.IsRendered());
}

TYPED_TEST(MoveableTest, AReplacedFillNoLongerRedraws)
{
    auto &o = *this->object;
    auto old = o.BackColors();
    auto fill = ColorPlus::Create();
    int before = this->job.Redraws();
    o.SetBackColors(nullptr);
    o.SetBackColors(old);
    EXPECT_EQ(this->job.Redraws(), before);
    this->Face().SetBackColors(fill);
    EXPECT_EQ(o.BackColors(), fill);
    EXPECT_EQ(this->job.Redraws(), before + 1);
    before = this->job.Redraws();
    old->SetSolid(0x0000FF);
    EXPECT_EQ(this->job.Redraws(), before);
    fill->SetSolid(0x0000FF);
    EXPECT_EQ(this->job.Redraws(), before + 1);
}

TYPED_TEST(MoveableTest, BackStyleTakesOnlyTheTwoDrawStyles)
{
    auto &o = *this->object;
    const auto kept = o.BackStyle();
    for (int32_t bad : {0, 3, -2})
        EXPECT_EQ(ErrorOf([&] { this->Face().SetBackStyle(bad); }), 380);
    EXPECT_EQ(o.BackStyle(), kept);
}

TYPED_TEST(MoveableTest, TagHoldsValuesAndObjects)
{
    auto &o = *this->object;
    const int before = this->job.Redraws();
    this->Face().SetTag(5);
    EXPECT_EQ(o.Tag().toInt(), 5);
    auto fill = ColorPlus::Create();
    o.SetTag(QVariant::fromValue(fill));
    EXPECT_EQ(o.Tag().template value<std::shared_ptr<ColorPlus>>(), fill);
    EXPECT_EQ(this->job.Redraws(), before);
}

TYPED_TEST(MoveableTest, AReleasedObjectAnswersError91AndNeverRedraws)
{
    auto &o = *this->object;
    auto geometry = o.Geometrics();
    auto fill = o.BackColors();
    std::weak_ptr<ColorPlus> tagObject;
    {
        auto t = ColorPlus::Create();
        tagObject = t;
        o.SetTag(QVariant::fromValue(t));
    }
    o.ReleaseReferences();
    EXPECT_TRUE(tagObject.expired());
    EXPECT_EQ(ErrorOf([&] { o.Geometrics(); }), 91);
    EXPECT_EQ(ErrorOf([&] { o.BackColors(); }), 91);
    EXPECT_EQ(ErrorOf([&] { o.SetBackColors(ColorPlus::Create()); }), 91);
    EXPECT_EQ(ErrorOf([&] { o.zOrder(); }), 91);
    EXPECT_EQ(ErrorOf([&] { o.SetSelected(true); }), 91);
    const int before = this->job.Redraws();
    o.SetVisible(false);
    geometry->SetPhysicalL(99);
    fill->SetSolid(0x00FF00);
    EXPECT_EQ(this->job.Redraws(), before);
    o.ReleaseReferences(); // a second release is harmless
}

TYPED_TEST(MoveableTest, AGoneControlIsNeverReached)
{
    auto &o = *this->object;
    this->job.control.reset();
    o.SetVisible(false); // no control to redraw: no crash, no error
    EXPECT_FALSE(o.Visible());
    // The control's end released the object: its value objects are gone.
    EXPECT_EQ(kvtest::ErrorOf([&] { o.Geometrics(); }), 91);
}

// --- elements only ------------------------------------------------------

template <class Kind> class ElementTest : public MoveableTest<Kind> {
protected:
    ILabelElement &Element() { return *this->object; }
};
using ElementKinds = ::testing::Types<TextKind, GraphicKind>;
TYPED_TEST_SUITE(ElementTest, ElementKinds);

TYPED_TEST(ElementTest, ZOrderMovesWithinTheDrawingOrderAndRenumbers)
{
    Job &job = this->job;
    auto below = job.AddGraphic();
    auto above = job.AddText();
    ASSERT_EQ(this->Element().ElementIndex(), 1);
    EXPECT_EQ(this->Element().Parent(), job.group);

    int before = job.Redraws();
    this->Element().zOrder(); // default: to the front
    EXPECT_EQ(this->Element().ElementIndex(), 3);
    EXPECT_EQ(below->ElementIndex(), 1);
    EXPECT_EQ(above->ElementIndex(), 2);
    EXPECT_EQ(job.group->LabelElementList().back().get(), this->object.get());
    EXPECT_EQ(job.Redraws(), before + 1);

    above->zOrder(false);
    EXPECT_EQ(above->ElementIndex(), 1);
    EXPECT_EQ(below->ElementIndex(), 2);
    EXPECT_EQ(this->Element().ElementIndex(), 3);
    for (size_t i = 0; i < job.group->LabelElementList().size(); ++i)
        EXPECT_EQ(job.group->LabelElementList()[i]->ElementIndex(), static_cast<int32_t>(i + 1));
}

TYPED_TEST(ElementTest, ZOrderOfAnElementOutsideTheDrawingOrderLeavesItAlone)
{
    Job &job = this->job;
    auto other = job.AddGraphic();
    auto &order = job.group->LabelElementList();
    job.group->ElementOrder().RemoveItem(1); // taken out, as a removal does
    other->SetElementIndex(1);
    this->Element().zOrder(false);
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order.front(), other);
    EXPECT_EQ(other->ElementIndex(), 1);
}

TYPED_TEST(ElementTest, TheGroupIsAWeakBackReference)
{
    std::weak_ptr<LabelGroup> weakGroup = this->job.group;
    auto element = this->object;
    // Taken out of its group first: removing the group would release it.
    if (this->object->MoveableType() == kvET_Text)
        this->job.group->Texts()->Remove(1);
    else
        this->job.group->Graphics()->Remove(1);
    this->job.control->LabelGroups()->Remove(1);
    this->job.group.reset();
    EXPECT_TRUE(weakGroup.expired());
    EXPECT_EQ(this->Element().Parent(), nullptr);
    EXPECT_EQ(ErrorOf([&] { this->Element().zOrder(); }), 91);
    const int before = this->job.Redraws();
    element->SetVisible(false); // no group: no redraw
    EXPECT_EQ(this->job.Redraws(), before);
}

TYPED_TEST(ElementTest, DataModeIsStoredWithoutRedraw)
{
    const int before = this->job.Redraws();
    this->Element().SetDataMode(7);
    EXPECT_EQ(this->Element().DataMode(), 7);
    EXPECT_EQ(this->job.Redraws(), before);
}

} // namespace

} // namespace KV_UNITY_ID
