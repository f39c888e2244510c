// A whole job on the control: groups with quantities, elements and page
// boxes laid out on sheets; the page bookkeeping of the group collection and
// of quantity changes with its events; the quantity lock; first defaults
// and teardown.
#include "engine/control/LabelPrinter.h"

#include "engine/barcode/Barcode.h"
#include "engine/control/EngineErrors.h"
#include "engine/control/Helper.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

int32_t ErrorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

// The page events as "page n/c" and "count p/c", and the redraws.
struct PageLog {
    explicit PageLog(LabelPrinter &control)
        : page(control.PageChange.Connect(
              [this](int32_t p, int32_t c) { lines << QStringLiteral("page %1/%2").arg(p).arg(c); })),
          count(control.PageCountChange.Connect(
              [this](int32_t p, int32_t c) { lines << QStringLiteral("count %1/%2").arg(p).arg(c); }))
    {
    }
    QStringList Take()
    {
        QStringList out;
        out.swap(lines);
        return out;
    }
    QStringList lines;
    platform::Connection page, count;
};

// First defaults, then a grid of `rows` x `cols` on A4 with no margins or
// gaps.
std::shared_ptr<LabelPrinter> Control(int16_t rows, int16_t cols)
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetLayout(rows, cols, 210, 297, kvPSA4, kvPOPortrait, 0, 0, 0, 0, 0, 0, kvOTRectangle, 0.1f,
                       kvRO_ColThenRow);
    return control;
}

} // namespace

TEST(LabelPrinterJob, FirstDefaultsMakeAValidSheetWithOnePage)
{
    auto control = LabelPrinter::Create();
    PageLog log(*control);
    const int32_t redraws = control->RedrawCount();
    control->InitProperties();
    EXPECT_EQ(control->PaperSize(), kvPSA4);
    EXPECT_EQ(control->PaperOrientation(), kvPOPortrait);
    EXPECT_FLOAT_EQ(control->PaperWidth(), 210);
    EXPECT_FLOAT_EQ(control->PaperHeight(), 297);
    EXPECT_EQ(control->LabelRows(), 8);
    EXPECT_EQ(control->LabelCols(), 3);
    EXPECT_EQ(control->StartRow(), 1);
    EXPECT_EQ(control->StartCol(), 1);
    EXPECT_FLOAT_EQ(control->LabelWidth(), 170.0f / 3.0f);
    EXPECT_FLOAT_EQ(control->LabelHeight(), 25.875f);
    EXPECT_FLOAT_EQ(control->Tollerance(), 1);
    EXPECT_FLOAT_EQ(control->LabelShapeRoundRectRatio(), 0.1f);
    EXPECT_EQ(control->RenderingOrder(), kvRO_ColThenRow);
    EXPECT_EQ(control->Page(), 1);
    EXPECT_EQ(control->PageCount(), 1);
    EXPECT_EQ(control->MaxPagesForPrintJob(), 100);
    EXPECT_EQ(control->NewGroupName(), QStringLiteral("Group"));
    EXPECT_EQ(ErrorLanguage(), kvEL_English);
    EXPECT_EQ(control->RedrawCount(), redraws + 1);
    EXPECT_EQ(control->RelayoutCount(), 1);
    EXPECT_TRUE(log.lines.isEmpty());
    // The sheet rules hold from here on.
    EXPECT_EQ(ErrorOf([&] { control->SetLabelRows(0); }), 380);
    EXPECT_EQ(ErrorOf([&] { control->SetMarginLeft(200); }), 380);
    EXPECT_EQ(control->LabelRows(), 8);
}

// Three groups of 10, 20 and 30 with texts, graphics, barcodes and page
// boxes on the default 8 x 3 sheet: 60 labels on three pages, label 25
// opens page 2, label 60 is the 12th position of page 3.
TEST(LabelPrinterJob, SeveralGroupsOnSeveralSheets)
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    PageLog log(*control);
    auto groups = control->LabelGroups();
    std::vector<std::shared_ptr<LabelGroup>> made;
    for (int32_t quantity : {10, 20, 30}) {
        auto group = groups->Add(quantity);
        group->Texts()->Add(QStringLiteral("Name"));
        group->Graphics()->Add(kvOTRoundRectangle);
        ASSERT_NE(group->Barcodes()->Add(kvEAN13, QStringLiteral("590123412345")), nullptr);
        made.push_back(group);
    }
    control->PageBoxes()->Add(QStringLiteral("Page header"));
    control->PageBoxes()->Add(QStringLiteral("Page footer"));
    EXPECT_EQ(log.Take(), (QStringList{"count 1/2", "count 1/3"}));
    EXPECT_EQ(control->PageCount(), 3);
    EXPECT_EQ(made[2]->LabelsBeforeGroup(), 30);
    EXPECT_EQ(made[1]->LabelElements()->Count(), 3);

    const SheetLayout &sheet = control->Sheet();
    EXPECT_EQ(sheet.PlaceOfLabel(25), (LabelPlace{2, 1, 1}));
    EXPECT_EQ(sheet.PlaceOfLabel(60), (LabelPlace{3, 4, 3}));
    EXPECT_EQ(control->LabelsOnLastPage(3), 12);
    EXPECT_EQ(control->FirstAvailableRow(), 5);
    EXPECT_EQ(control->FirstAvailableCol(), 1);
    const LabelBox last = sheet.LabelBoxAt(4, 3);
    EXPECT_NEAR(last.left, 10 + 2 * (170.0 / 3 + 10), 1e-4);
    EXPECT_NEAR(last.top, 10 + 3 * (25.875 + 10), 1e-4);

    // Starting at row 2, column 3 skips 5 positions: 65 still fit on three
    // pages; filled down the columns the same start skips 17 and needs four.
    control->SetStarPosition(2, 3);
    EXPECT_EQ(control->PageCount(), 3);
    EXPECT_EQ(sheet.PlaceOfLabel(1), (LabelPlace{1, 2, 3}));
    control->SetRenderingOrder(kvRO_RowThenCol);
    EXPECT_EQ(control->PageCount(), 4);
    EXPECT_EQ(log.Take(), (QStringList{"count 1/4"}));

    // Landscape turns the grid to 3 x 8, and every position still holds one
    // label size derived from the turned sheet.
    control->SetRenderingOrder(kvRO_ColThenRow);
    control->SetPaperOrientation(kvPOLandscape);
    EXPECT_EQ(control->LabelRows(), 3);
    EXPECT_EQ(control->LabelCols(), 8);
    EXPECT_FLOAT_EQ(control->LabelWidth(), 25.875f);
    EXPECT_FLOAT_EQ(control->LabelHeight(), 170.0f / 3.0f);
}

TEST(LabelPrinterJob, AddRemoveAndClearKeepThePageCount)
{
    auto control = Control(5, 2); // 10 positions
    PageLog log(*control);
    auto groups = control->LabelGroups();
    groups->Add(5);
    EXPECT_TRUE(log.Take().isEmpty());
    int32_t countSeen = 0;
    auto seen = control->PageCountChange.Connect([&](int32_t, int32_t) { countSeen = groups->Count(); });
    auto second = groups->Add(6);
    EXPECT_EQ(log.Take(), (QStringList{"count 1/2"}));
    EXPECT_EQ(countSeen, 2); // the group was in the collection already
    control->SetPage(2);
    log.Take();
    groups->Remove(2);
    EXPECT_EQ(log.Take(), (QStringList{"page 1/2", "count 1/1"}));
    EXPECT_EQ(control->PageCount(), 1);

    // A failed Add changes neither the count nor the page.
    groups->Add(20);
    control->SetPage(3);
    log.Take();
    EXPECT_EQ(ErrorOf([&] { groups->Add(0); }), 380);
    EXPECT_EQ(ErrorOf([&] { groups->Add(5, QString(), 0, 7); }), 380);
    EXPECT_EQ(groups->Count(), 2);
    EXPECT_EQ(control->PageCount(), 3);
    EXPECT_EQ(control->Page(), 3);
    EXPECT_TRUE(log.Take().isEmpty());

    groups->Clear();
    EXPECT_EQ(log.Take(), (QStringList{"page 1/3", "count 1/1"}));
    groups->Add(3);
    groups->Clear();
    EXPECT_TRUE(log.Take().isEmpty());
    EXPECT_EQ(control->PageCount(), 1);
}

TEST(LabelPrinterJob, QuantityChangesMoveThePageCount)
{
    auto control = Control(5, 2);
    auto group = control->LabelGroups()->Add(10);
    PageLog log(*control);
    group->SetQuantity(11);
    EXPECT_EQ(log.Take(), (QStringList{"count 1/2"}));
    control->SetPage(2);
    log.Take();
    group->SetQuantity(10);
    EXPECT_EQ(log.Take(), (QStringList{"page 1/2", "count 1/1"}));
    // The same page count: no event, but the preview is refreshed.
    const int32_t redraws = control->RedrawCount();
    group->SetQuantity(3);
    EXPECT_TRUE(log.Take().isEmpty());
    EXPECT_EQ(control->RedrawCount(), redraws + 1);

    for (int32_t bad : {0, -5})
        EXPECT_EQ(ErrorOf([&] { group->SetQuantity(bad); }), 380) << bad;
    EXPECT_EQ(group->Quantity(), 3);

    // A locked quantity ignores every let, an invalid one included.
    group->SetQuantityLock(true);
    group->SetQuantity(50);
    group->SetQuantity(0);
    EXPECT_EQ(group->Quantity(), 3);
    control->SetGroupsQuantityLock(false);
    group->SetQuantity(50);
    EXPECT_EQ(group->Quantity(), 50);
    EXPECT_EQ(log.Take(), (QStringList{"count 1/5"}));

    // A group taken out of the job no longer moves the page count.
    auto other = control->LabelGroups()->Add(1);
    control->LabelGroups()->Remove(2);
    log.Take();
    other->SetQuantity(100);
    EXPECT_TRUE(log.Take().isEmpty());
    EXPECT_EQ(control->PageCount(), 5);
}

// The host may change quantities from PageCountChange; while the events of
// a position run the group is locked by the drawing code.
TEST(LabelPrinterJob, QuantityLockAroundTheEvents)
{
    auto control = Control(5, 2);
    auto groups = control->LabelGroups();
    auto first = groups->Add(4);
    PageLog log(*control);
    bool tried = false;
    auto grow = control->PageCountChange.Connect([&](int32_t, int32_t count) {
        if (count == 2 && !tried) {
            tried = true;
            first->SetQuantity(25); // 25 + 7 = 32 labels: four pages
        }
    });
    auto second = groups->Add(7);
    EXPECT_EQ(first->Quantity(), 25);
    EXPECT_EQ(log.Take(), (QStringList{"count 1/2", "count 1/4"}));
    EXPECT_EQ(control->PageCount(), 4);
    EXPECT_FALSE(first->QuantityLocked());
    EXPECT_FALSE(second->QuantityLocked());
    grow.Disconnect();

    // Locked by the caller around RenderProcessPosition: the let is ignored.
    auto ignore = control->RenderProcessPosition.Connect([&](const std::shared_ptr<LabelGroup> &g, bool, int32_t,
                                                             int16_t, int16_t, int32_t,
                                                             LabelPrinterRenderingProcess) { g->SetQuantity(1); });
    second->SetQuantityLock(true);
    control->RaiseRenderProcessPosition(second, true, 3, 1, 1, 30, kvRP_Print);
    second->SetQuantityLock(false);
    EXPECT_EQ(second->Quantity(), 7);

    control->SetGroupsQuantityLock(true);
    EXPECT_TRUE(first->QuantityLocked() && second->QuantityLocked());
    control->SetGroupsQuantityLock(false);
    EXPECT_FALSE(first->QuantityLocked() || second->QuantityLocked());
}

// A change of the label size reaches every group (each refreshes the
// control) before the sheet stores it; a refused change touches nothing.
TEST(LabelPrinterJob, TheGroupsFollowTheLabelSize)
{
    auto control = Control(5, 2);
    control->LabelGroups()->Add(1);
    control->LabelGroups()->Add(1);
    int32_t redraws = control->RedrawCount();
    EXPECT_EQ(ErrorOf([&] { control->SetMarginLeft(300); }), 380);
    EXPECT_EQ(control->RedrawCount(), redraws);
    control->SetMarginLeft(5); // two groups, then the let itself
    EXPECT_EQ(control->RedrawCount(), redraws + 3);
    redraws = control->RedrawCount();
    control->SetCropMarksMode(kvCM_CrossPage); // no new size
    EXPECT_EQ(control->RedrawCount(), redraws + 1);

    // SetLayout resizes with ScreenUpdate off: one redraw at the end.
    redraws = control->RedrawCount();
    control->SetLayout(4, 4, 210, 297, kvPSA4, kvPOPortrait, 5, 5, 5, 5, 2, 2, kvOTRectangle, 0.1f, kvRO_ColThenRow);
    EXPECT_EQ(control->RedrawCount(), redraws + 1);
    EXPECT_TRUE(control->ScreenUpdate());
    EXPECT_EQ(ErrorOf([&] {
                  control->SetLayout(4, 4, 210, 297, kvPSA4, kvPOPortrait, 100, 5, 200, 5, 2, 2, kvOTRectangle, 0.1f,
                                     kvRO_ColThenRow);
              }),
              380);
    EXPECT_TRUE(control->ScreenUpdate());
    EXPECT_EQ(control->LabelRows(), 4);
}

TEST(LabelPrinterJob, TeardownReleasesWhatTheHostStillHolds)
{
    std::shared_ptr<LabelGroup> group;
    std::shared_ptr<Text> text;
    std::shared_ptr<PageBox> box;
    std::shared_ptr<LabelGroups> groups;
    {
        auto control = LabelPrinter::Create();
        control->InitProperties();
        groups = control->LabelGroups();
        group = groups->Add(2);
        text = group->Texts()->Add(QStringLiteral("kept"));
        box = control->PageBoxes()->Add(QStringLiteral("box"));
        control->SetTag(QVariant::fromValue(group));
    }
    EXPECT_TRUE(group->Released());
    EXPECT_EQ(group->Texts(), nullptr);
    EXPECT_EQ(groups->Count(), 0);
    EXPECT_EQ(text->Parent(), nullptr);
    // Released objects answer without a control and change nothing.
    group->SetQuantity(9);
    EXPECT_EQ(group->Quantity(), 2);
    EXPECT_EQ(groups->Add(1), nullptr);
    groups->Clear();
    box->SetName(QStringLiteral("still usable"));
    EXPECT_EQ(box->Name(), QStringLiteral("still usable"));
}

// The objects the control creates live as long as it does; a change of the
// sheet picture refreshes the preview.
TEST(LabelPrinterJob, OwnedObjectsAndTheSheetPictureRelay)
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    ASSERT_NE(control->Helper(), nullptr);
    ASSERT_NE(control->LayoutScreenImage(), nullptr);
    EXPECT_EQ(control->LayoutScreenImage(), control->LayoutScreenImage());
    EXPECT_EQ(control->LabelGroups(), control->LabelGroups());
    const int32_t redraws = control->RedrawCount();
    control->LayoutScreenImage()->Change.Raise();
    EXPECT_EQ(control->RedrawCount(), redraws + 1);
    control->SetScreenUpdate(false);
    control->LayoutScreenImage()->Change.Raise();
    EXPECT_EQ(control->RedrawCount(), redraws + 1);

    // A picture the host still holds outlives the control without reaching
    // it.
    auto picture = control->LayoutScreenImage();
    control.reset();
    picture->Change.Raise();
}

} // namespace KV_UNITY_ID
