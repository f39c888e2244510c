// Adding, finding, removing and clearing label groups and page boxes.
#include "ModelTestFixture.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Geometrics.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

TEST(LabelGroups, AddNamesNumbersAndGivesTheGroupItsCollections)
{
    Job job;
    auto groups = job.control->LabelGroups();
    job.group->SetName(QStringLiteral("Group 3"));
    auto second = groups->Add(4, QStringLiteral("Second"), 0x00FF00, kvBS_Opaque);
    EXPECT_EQ(second->Name(), QStringLiteral("Group 2"));
    EXPECT_EQ(second->Index(), 2);
    EXPECT_EQ(second->Quantity(), 4);
    EXPECT_EQ(second->BackColors()->Color1(), 0x00FF00u);
    EXPECT_EQ(second->BackStyle(), kvBS_Opaque);
    EXPECT_EQ(groups->Add(1)->Name(), QStringLiteral("Group 4"));
    EXPECT_EQ(groups->Item(QStringLiteral("SECOND")), second);
    EXPECT_EQ(groups->Item(1), job.group);
    ASSERT_NE(second->Texts(), nullptr);
    EXPECT_NE(second->Texts()->Add(), nullptr); // the control reached the collections
}

TEST(LabelGroups, AFailedAddAddsNothing)
{
    Job job;
    job.group->SetName(QString());
    auto groups = job.control->LabelGroups();
    groups->Add(1, QStringLiteral("k"));
    EXPECT_EQ(ErrorOf([&] { groups->Add(0); }), 380);
    EXPECT_EQ(ErrorOf([&] { groups->Add(1, QString(), 0xFFFFFF, 3); }), 380);
    EXPECT_EQ(ErrorOf([&] { groups->Add(1, QStringLiteral("K")); }), 457);
    EXPECT_EQ(groups->Count(), 2);
    EXPECT_EQ(groups->Add(1)->Index(), 3);
}

TEST(LabelGroups, RemoveReleasesTheGroupAndRenumbers)
{
    Job job;
    auto groups = job.control->LabelGroups();
    auto second = groups->Add(1);
    auto third = groups->Add(1, QStringLiteral("third"));
    job.AddText();
    job.group->SetName(QStringLiteral("kept"));
    groups->Remove(1);
    EXPECT_EQ(second->Index(), 1);
    EXPECT_EQ(third->Index(), 2);
    EXPECT_EQ(job.group->Texts(), nullptr);
    EXPECT_EQ(job.group->BackColors(), nullptr);
    EXPECT_EQ(job.group->Name(), QStringLiteral("kept"));
    EXPECT_TRUE(job.group->TextList().Count() == 0);
    EXPECT_EQ(ErrorOf([&] { groups->Remove(QStringLiteral("none")); }), 5);
    EXPECT_EQ(ErrorOf([&] { groups->Remove(3); }), 9);
    EXPECT_EQ(groups->Count(), 2);
    groups->Clear();
    EXPECT_EQ(groups->Count(), 0);
    EXPECT_EQ(third->LabelElements(), nullptr);
}

// The fill is held, not copied: the group listens to the object it was given
// and no longer to the one it dropped; no object, or the same one, changes
// nothing.
TEST(LabelGroups, BackColorsTakesTheGivenObject)
{
    Job job;
    const auto old = job.group->BackColors();
    int before = job.Redraws();
    job.group->SetBackColors(nullptr);
    job.group->SetBackColors(old);
    EXPECT_EQ(job.group->BackColors(), old);
    EXPECT_EQ(job.Redraws(), before);

    auto fill = ColorPlus::Create();
    fill->SetSolid(0x00FF00);
    job.group->SetBackColors(fill);
    EXPECT_EQ(job.group->BackColors(), fill);
    EXPECT_EQ(job.Redraws(), before + 1);
    before = job.Redraws();
    fill->SetColor2(0x0000FF);
    EXPECT_EQ(job.Redraws(), before + 1);
    before = job.Redraws();
    old->SetColor1(0x123456);
    EXPECT_EQ(job.Redraws(), before);

    // A released group keeps answering no object.
    job.control->LabelGroups()->Remove(1);
    job.group->SetBackColors(ColorPlus::Create());
    EXPECT_EQ(job.group->BackColors(), nullptr);
}

// A group the host still holds after Remove keeps its data-source settings.
TEST(LabelGroups, ARemovedGroupKeepsItsDataHolder)
{
    Job job;
    const auto holder = job.group->DataHolder();
    holder->SetTable(QStringLiteral("Addresses"));
    job.control->LabelGroups()->Remove(1);
    EXPECT_EQ(job.group->DataHolder(), holder);
    EXPECT_EQ(job.group->DataHolder()->Table(), QStringLiteral("Addresses"));
}

TEST(LabelGroups, SelectionCounts)
{
    Job job;
    auto other = job.control->LabelGroups()->Add(1);
    other->SetSelected(true);
    EXPECT_EQ(job.control->LabelGroups()->SelectionCount(), 1);
    job.AddText()->SetSelected(true);
    job.AddGraphic();
    EXPECT_EQ(job.group->SelectionCount(), 1);
}

TEST(PageBoxes, AddNumbersNamesAndStacksTheBoxes)
{
    Job job;
    auto boxes = job.control->PageBoxes();
    for (int i = 0; i < 3; ++i)
        boxes->Add();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(boxes->Item(i)->Index(), i);
        EXPECT_EQ(boxes->Item(i)->RenderOrder(), i);
        EXPECT_EQ(boxes->Item(i)->Name(), QStringLiteral("PageBox %1").arg(i));
    }
    EXPECT_FLOAT_EQ(boxes->Item(1)->BorderSize(), 0.0f);
    auto narrow = boxes->Add(QString(), 12, 17, 1, 0xFFFFFF, 0, 0, 0, 0, nullptr, 4096, QStringLiteral("Arial"), 8,
                             false, 0, 0, 0, 4);
    EXPECT_FLOAT_EQ(narrow->Geometrics()->PhysicalW(), 0.0f);
    EXPECT_FLOAT_EQ(narrow->Geometrics()->PhysicalH(), 4.0f);
}

TEST(PageBoxes, AFailedAddChangesNothingAndRestoresScreenUpdate)
{
    for (bool screenUpdate : {true, false}) {
        Job job;
        auto boxes = job.control->PageBoxes();
        boxes->Add(QString(), 12, 17, 1, 0xFFFFFF, 0, 0, 0, 0, nullptr, 4096, QStringLiteral("Arial"), 8, false, 0, 0,
                   10, 10, 0, QStringLiteral("key"));
        job.control->SetScreenUpdate(screenUpdate);
        EXPECT_EQ(ErrorOf([&] { boxes->Add(QString(), 12, 17, 5); }), 380);
        EXPECT_EQ(ErrorOf([&] { boxes->Add(QString(), 12, 17, 1, 0, 0, 0, 0, 9); }), 380);
        EXPECT_EQ(ErrorOf([&] {
                      boxes->Add(QString(), 12, 17, 1, 0xFFFFFF, 0, 0, 0, 0, nullptr, 4096, QStringLiteral("Arial"), 8,
                                 false, 0, 0, 10, 10, 0, QStringLiteral("KEY"));
                  }),
                  457);
        EXPECT_EQ(job.control->ScreenUpdate(), screenUpdate);
        EXPECT_EQ(boxes->Count(), 1);
        EXPECT_EQ(boxes->Add()->RenderOrder(), 2);
    }
}

TEST(PageBoxes, RemoveClosesUpBothOrders)
{
    Job job;
    auto boxes = job.control->PageBoxes();
    auto a = boxes->Add();
    auto b = boxes->Add();
    auto c = boxes->Add();
    a->zOrder(true); // render orders: b 1, c 2, a 3
    boxes->Remove(2);
    EXPECT_EQ(a->Index(), 1);
    EXPECT_EQ(c->Index(), 2);
    EXPECT_EQ(a->RenderOrder(), 2);
    EXPECT_EQ(c->RenderOrder(), 1);
    EXPECT_EQ(boxes->Item(2), c);
    EXPECT_EQ(ErrorOf([&] { boxes->Remove(5); }), 9);
    EXPECT_TRUE(job.control->ScreenUpdate());
}

TEST(PageBoxes, AddRemoveAndClearDrawOnceAtTheEnd)
{
    Job job;
    auto boxes = job.control->PageBoxes();
    int before = job.Redraws();
    auto held = boxes->Add();
    EXPECT_EQ(job.Redraws(), before + 1);
    boxes->Add();
    before = job.Redraws();
    boxes->Remove(2);
    EXPECT_EQ(job.Redraws(), before + 1);
    before = job.Redraws();
    boxes->Clear();
    EXPECT_EQ(job.Redraws(), before + 1);
    EXPECT_EQ(boxes->Count(), 0);
    before = job.Redraws();
    held->SetVisible(false); // unlinked: redraws nothing
    EXPECT_EQ(job.Redraws(), before);
    job.control->SetScreenUpdate(false);
    before = job.Redraws();
    boxes->Add();
    boxes->Remove(1);
    boxes->Clear();
    EXPECT_EQ(job.Redraws(), before);
    EXPECT_FALSE(job.control->ScreenUpdate());
}

} // namespace

} // namespace KV_UNITY_ID
