// Removing elements with renumbering, default names, selection boxes of
// rotated objects and the names shown in captions.
#include "engine/model/ModelTestFixture.h"

#include "engine/control/SharedProcedures.h"
#include "engine/model/Geometrics.h"
#include "engine/model/ReferenceNames.h"

#include <gtest/gtest.h>

#include <QPrinterInfo>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

std::vector<int32_t> ElementIndexes(const LabelGroup &group)
{
    std::vector<int32_t> out;
    for (const auto &e : group.LabelElementList())
        out.push_back(e->ElementIndex());
    return out;
}

std::vector<QString> NamesInDrawingOrder(const LabelGroup &group)
{
    std::vector<QString> out;
    for (const auto &e : group.LabelElementList())
        out.push_back(e->Name());
    return out;
}

class RemoveElementTest : public ::testing::Test {
protected:
    // Drawing order: T1, G1, G2, T2, G3.
    Job job;
    std::shared_ptr<Text> t1 = job.AddText("T1");
    std::shared_ptr<Graphic> g1 = job.AddGraphic("G1");
    std::shared_ptr<Graphic> g2 = job.AddGraphic("G2", "second");
    std::shared_ptr<Text> t2 = job.AddText("T2");
    std::shared_ptr<Graphic> g3 = job.AddGraphic("G3");
};

TEST_F(RemoveElementTest, RemovingOneRenumbersBothOrders)
{
    const int before = job.Redraws();
    RemoveElement(2, *job.group, *job.group->Graphics(), *job.control);
    EXPECT_EQ(NamesInDrawingOrder(*job.group), (std::vector<QString>{"T1", "G1", "T2", "G3"}));
    EXPECT_EQ(ElementIndexes(*job.group), (std::vector<int32_t>{1, 2, 3, 4}));
    ASSERT_EQ(job.group->GraphicList().Count(), 2);
    EXPECT_EQ(g1->Index(), 1);
    EXPECT_EQ(g3->Index(), 2);
    EXPECT_TRUE(job.control->ScreenUpdate());
    EXPECT_EQ(job.Redraws(), before + 1); // once, when ScreenUpdate comes back on
    // The removed element is not torn down.
    EXPECT_EQ(g2->Parent(), job.group);
    EXPECT_NO_THROW(g2->Geometrics());
}

TEST_F(RemoveElementTest, RemovingByKeyWithScreenUpdateOff)
{
    job.control->SetScreenUpdate(false);
    const int before = job.Redraws();
    RemoveElement(QStringLiteral("SECOND"), *job.group, *job.group->Graphics(), *job.control);
    EXPECT_EQ(NamesInDrawingOrder(*job.group), (std::vector<QString>{"T1", "G1", "T2", "G3"}));
    EXPECT_FALSE(job.control->ScreenUpdate());
    EXPECT_EQ(job.Redraws(), before);
}

TEST_F(RemoveElementTest, ARefusedPositionChangesNothingAndGivesScreenUpdateBack)
{
    const std::pair<platform::CollectionPosition, int32_t> bad[] = {{0, 9}, {4, 9}, {QStringLiteral("none"), 5}};
    for (const auto &[position, error] : bad) {
        EXPECT_EQ(ErrorOf([&] { RemoveElement(position, *job.group, *job.group->Graphics(), *job.control); }), error);
        EXPECT_TRUE(job.control->ScreenUpdate());
        EXPECT_EQ(job.group->GraphicList().Count(), 3);
        EXPECT_EQ(ElementIndexes(*job.group), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    }
}

TEST_F(RemoveElementTest, RemovingAllTextsLeavesTheGraphicsInTheirOrder)
{
    // Put the second text at the bottom: the texts' list order no longer
    // follows the drawing order.
    t2->zOrder(false);
    ASSERT_EQ(NamesInDrawingOrder(*job.group), (std::vector<QString>{"T2", "T1", "G1", "G2", "G3"}));
    RemoveAllElements(*job.group, *job.group->Texts(), *job.control);
    EXPECT_EQ(NamesInDrawingOrder(*job.group), (std::vector<QString>{"G1", "G2", "G3"}));
    EXPECT_EQ(ElementIndexes(*job.group), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(job.group->TextList().Count(), 0);
    EXPECT_EQ(job.group->GraphicList().Count(), 3);
    EXPECT_TRUE(job.control->ScreenUpdate());
}

struct NameCase {
    const char *what;
    int32_t kind;
    QString base;
    std::vector<QString> existing;
    QString expected;
};

TEST(UniqueDefaultName, FirstFreeNumberFromCountPlusOne)
{
    const NameCase cases[] = {
        {"gap below the count", kDefaultNameText, "Item", {"Item 1", "Item 3"}, "Item 4"},
        {"letter case counts", kDefaultNameText, "Item", {"Item 1", "item 3"}, "Item 3"},
        {"other names do not block", kDefaultNameBarcode, "Barcode", {"Barcode 2", "Logo"}, "Barcode 3"},
        {"taken names are skipped", kDefaultNameBarcode, "Barcode", {"Barcode 2", "Barcode 3"}, "Barcode 4"},
        {"empty list", kDefaultNameGraphic, "Graphics", {}, "Graphics 1"},
        {"page boxes", kDefaultNamePageBox, "PageBox", {"PageBox 2"}, "PageBox 3"},
        {"groups", kDefaultNameGroup, "Group", {"Group 3", "Group 4", "Group 5"}, "Group 6"},
        {"base cut to 16", kDefaultNameText, "Abcdefghijklmnopqrst", {}, "Abcdefghijklmnop 1"},
        {"unknown kind", 5, "Text", {}, "0"},
        {"negative kind", -1, "Text", {}, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Job job;
        job.control->LabelGroups()->Clear();
        auto group = job.AddGroup(1, QStringLiteral("placeholder"));
        group->SetName(QString());
        for (const QString &name : c.existing) {
            switch (c.kind) {
            case kDefaultNameGroup: job.AddGroup(1, name); break;
            case kDefaultNamePageBox: job.AddPageBox(name); break;
            case kDefaultNameBarcode: job.AddBarcode(name, QString(), group); break;
            case kDefaultNameGraphic: job.AddGraphic(name, QString(), group); break;
            default: job.AddText(name, QString(), group);
            }
        }
        job.control->SetNewGroupName(c.base);
        job.control->SetNewBarcodeName(c.base);
        job.control->SetNewTextName(c.base);
        job.control->SetNewGraphicsName(c.base);
        job.control->SetNewPageBoxName(c.base);
        EXPECT_EQ(UniqueDefaultName(*job.control, group.get(), c.kind), c.expected);
    }
}

TEST(DisplayNames, AreCutTo32Characters)
{
    Job job;
    std::vector<std::pair<const char *, std::function<QString(const QString &)>>> owners = {
        {"text",
         [&](const QString &n) {
             auto e = job.AddText();
             e->SetName(n);
             return e->Name();
         }},
        {"graphic",
         [&](const QString &n) {
             auto e = job.AddGraphic();
             e->SetName(n);
             return e->Name();
         }},
        {"page box",
         [&](const QString &n) {
             auto b = job.AddPageBox();
             b->SetName(n);
             return b->Name();
         }},
        {"group",
         [&](const QString &n) {
             job.group->SetName(n);
             return job.group->Name();
         }},
    };
    for (const auto &[what, nameOf] : owners)
        for (int length : {0, 31, 32, 33, 40}) {
            const QString name = QStringLiteral("%1").arg(QString(length, QLatin1Char('x')));
            EXPECT_EQ(nameOf(name), name.left(32)) << what << " " << length;
        }
}

struct SelectionCase {
    float l, t, w, h, rotation;
    float selL, selT, selW, selH;
};

TEST(UpdateRotatedSelection, EnclosesTheRotatedBox)
{
    const SelectionCase cases[] = {
        {0, 0, 20, 10, 90, 5, -5, 10, 20},           {0, 0, 20, 10, 270, 5, -5, 10, 20},
        {0, 0, 20, 10, 45, -0.5f, -5.5f, 21, 21}, // 21.2 rounded
        {0, 0, 20, 10, 120, 0.5f, -6, 19, 22},    {0, 0, 20, 10, 200, -1, -3, 22, 16},
        {0, 0, 20, 10.5f, 90, 5, -4.75f, 10, 20}, {0, 0, 20, 11.5f, 90, 4, -4.25f, 12, 20}, // halves to even
        {1, 2, 20.3f, 10.7f, 0, 1, 2, 20.3f, 10.7f}, {1, 2, 20.3f, 10.7f, 180, 1, 2, 20.3f, 10.7f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rotation);
        Job job;
        auto text = job.AddText();
        auto g = text->Geometrics();
        g->SetRotation(c.rotation);
        g->PhysicalMove(c.l, c.t, c.w, c.h);
        std::vector<bool> changes;
        auto connection = g->Change.Connect([&](bool bySelection) { changes.push_back(bySelection); });
        UpdateRotatedSelection(*text);
        EXPECT_NEAR(g->SelectionL(), c.selL, 1e-4);
        EXPECT_NEAR(g->SelectionT(), c.selT, 1e-4);
        EXPECT_NEAR(g->SelectionW(), c.selW, 1e-4);
        EXPECT_NEAR(g->SelectionH(), c.selH, 1e-4);
        EXPECT_NEAR(g->PhysicalW(), c.w, 1e-3);
        EXPECT_NEAR(g->PhysicalH(), c.h, 1e-3);
        EXPECT_EQ(changes, std::vector<bool>{true});
    }
}

TEST(UpdateRotatedSelection, AReleasedObjectRaises91)
{
    Job job;
    auto box = job.AddPageBox();
    box->ReleaseReferences();
    EXPECT_EQ(ErrorOf([&] { UpdateRotatedSelection(*box); }), 91);
}

TEST(MoveableFromPtr, ResolvesTheOwnerOfAContentList)
{
    Job job;
    auto text = job.AddText();
    auto box = job.AddPageBox();
    EXPECT_EQ(MoveableFromPtr(text->RtfExs()->OwnerPtr()).get(), static_cast<IMoveable *>(text.get()));
    EXPECT_EQ(MoveableFromPtr(box->RtfExs()->OwnerPtr())->MoveableType(), kvET_PageBox);
    auto list = text->RtfExs();
    job.group->Texts()->Clear();
    text.reset();
    EXPECT_EQ(MoveableFromPtr(list->OwnerPtr()), nullptr);
}

TEST(ReferenceNames, CaptionsShowTheNamesTheHostSets)
{
    const std::pair<int32_t, QString> names[] = {
        {kvmt_CurrentPage, "Seite"}, {kvmt_TotalPages, "Seiten"},           {kvmt_LabelNumber, "Etikett"},
        {kvmt_GroupName, "Gruppe"},  {kvmt_Modulo10Checksum, "Prüfziffer"},
    };
    Job job;
    auto box = job.AddPageBox();
    for (const auto &[reference, name] : names) {
        SCOPED_TRACE(reference);
        job.control->SetReferenceName(reference, name);
        box->RtfExs()->Clear();
        box->RtfExs()->Add(kvest_Reference, QString(), QString(), reference);
        EXPECT_EQ(box->Caption(), QStringLiteral("{%1}").arg(name));
    }
    job.control->SetCounterName(QStringLiteral("Zähler"));
    box->RtfExs()->Clear();
    box->RtfExs()->Add(kvest_Counter);
    EXPECT_TRUE(box->Caption().startsWith(QStringLiteral("{Zähler"))) << box->Caption().toStdString();
    InitReferenceNames();
}

TEST(IsPrinterAvailable, AgreesWithThePrinterList)
{
    const bool expected = !QPrinterInfo::availablePrinterNames().isEmpty() && !QPrinterInfo::defaultPrinter().isNull();
    EXPECT_EQ(IsPrinterAvailable(), expected);
}

} // namespace

} // namespace KV_UNITY_ID
