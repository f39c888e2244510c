// The control's sheet and page members: the property-let rules, SetLayout,
// the orientation change and the page count with its events.
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroups.h"

#include "engine/control/SharedProcedures.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <gtest/gtest.h>

#include <functional>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

struct Log {
    explicit Log(LabelPrinter &control)
        : names(control.PropertyChanged.Connect([this](const QString &n) { properties.push_back(n); })),
          page(control.PageChange.Connect([this](int32_t p, int32_t c) {
              events.push_back({"page", p, c});
          })),
          count(control.PageCountChange.Connect([this](int32_t p, int32_t c) {
              events.push_back({"count", p, c});
          })),
          layout(control.LayoutChanged.Connect([this] { ++layouts; }))
    {
    }
    struct PageEvent {
        QString kind;
        int32_t page;
        int32_t count;
        bool operator==(const PageEvent &) const = default;
    };
    std::vector<QString> properties;
    std::vector<PageEvent> events;
    int layouts = 0;
    platform::Connection names, page, count, layout;
};

int32_t ErrorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

// A4 portrait, 8 x 3, margins and gaps 10, start 1/1, rules enforced.
std::shared_ptr<LabelPrinter> A4Control()
{
    auto control = LabelPrinter::Create();
    control->SetLayout(8, 3, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 10, 10, kvOTRectangle, 0.1f,
                       kvRO_ColThenRow);
    control->SetStarPosition(1, 1);
    control->SetPropertiesRead(true);
    control->SetPage(1);
    return control;
}

void AddGroup(LabelPrinter &control, int32_t quantity)
{
    control.LabelGroups()->Add(quantity);
    control.UpdatePageCount();
}

TEST(LabelPrinterSheet, PropertyLetsFollowTheConventions)
{
    struct Case {
        const char *name;
        std::function<void(LabelPrinter &)> same, good, bad;
        std::function<bool(const LabelPrinter &)> changed;
    };
    const Case cases[] = {
        {"LabelRows", [](LabelPrinter &c) { c.SetLabelRows(8); }, [](LabelPrinter &c) { c.SetLabelRows(4); },
         [](LabelPrinter &c) { c.SetLabelRows(0); }, [](const LabelPrinter &c) { return c.LabelRows() == 4; }},
        {"LabelCols", [](LabelPrinter &c) { c.SetLabelCols(3); }, [](LabelPrinter &c) { c.SetLabelCols(2); },
         [](LabelPrinter &c) { c.SetLabelCols(20); }, [](const LabelPrinter &c) { return c.LabelCols() == 2; }},
        {"StartRow", [](LabelPrinter &c) { c.SetStartRow(1); }, [](LabelPrinter &c) { c.SetStartRow(8); },
         [](LabelPrinter &c) { c.SetStartRow(9); }, [](const LabelPrinter &c) { return c.StartRow() == 8; }},
        {"StartCol", [](LabelPrinter &c) { c.SetStartCol(1); }, [](LabelPrinter &c) { c.SetStartCol(3); },
         [](LabelPrinter &c) { c.SetStartCol(65537); }, [](const LabelPrinter &c) { return c.StartCol() == 3; }},
        {"MarginLeft", [](LabelPrinter &c) { c.SetMarginLeft(10); }, [](LabelPrinter &c) { c.SetMarginLeft(0); },
         [](LabelPrinter &c) { c.SetMarginLeft(-1); }, [](const LabelPrinter &c) { return c.MarginLeft() == 0; }},
        {"MarginBottom", [](LabelPrinter &c) { c.SetMarginBottom(10); }, [](LabelPrinter &c) { c.SetMarginBottom(20); },
         [](LabelPrinter &c) { c.SetMarginBottom(290); }, [](const LabelPrinter &c) { return c.MarginBottom() == 20; }},
        {"LabelSpaceY", [](LabelPrinter &c) { c.SetLabelSpaceY(10); }, [](LabelPrinter &c) { c.SetLabelSpaceY(0); },
         [](LabelPrinter &c) { c.SetLabelSpaceY(40); }, [](const LabelPrinter &c) { return c.LabelSpaceY() == 0; }},
        {"Tollerance", [](LabelPrinter &c) { c.SetTollerance(0); }, [](LabelPrinter &c) { c.SetTollerance(5); },
         [](LabelPrinter &c) { c.SetTollerance(5.01f); }, [](const LabelPrinter &c) { return c.Tollerance() == 5; }},
        {"CropMarksMode", [](LabelPrinter &c) { c.SetCropMarksMode(0); },
         [](LabelPrinter &c) { c.SetCropMarksMode(kvCM_LabelBorder); }, [](LabelPrinter &c) { c.SetCropMarksMode(5); },
         [](const LabelPrinter &c) { return c.CropMarksMode() == 4; }},
        {"LabelShape", [](LabelPrinter &c) { c.SetLabelShape(0); }, [](LabelPrinter &c) { c.SetLabelShape(2); },
         [](LabelPrinter &c) { c.SetLabelShape(3); }, [](const LabelPrinter &c) { return c.LabelShape() == 2; }},
        {"LabelShapeRoundRectRatio", [](LabelPrinter &c) { c.SetLabelShapeRoundRectRatio(0.1f); },
         [](LabelPrinter &c) { c.SetLabelShapeRoundRectRatio(0.5f); },
         [](LabelPrinter &c) { c.SetLabelShapeRoundRectRatio(0.6f); },
         [](const LabelPrinter &c) { return c.LabelShapeRoundRectRatio() == 0.5f; }},
        {"RenderingOrder", [](LabelPrinter &c) { c.SetRenderingOrder(1); },
         [](LabelPrinter &c) { c.SetRenderingOrder(2); }, [](LabelPrinter &c) { c.SetRenderingOrder(0); },
         [](const LabelPrinter &c) { return c.RenderingOrder() == 2; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto control = A4Control();
        const SheetLayout before = control->Sheet();
        Log log(*control);
        const int32_t redraws = control->RedrawCount();
        c.same(*control);
        EXPECT_EQ(ErrorOf([&] { c.bad(*control); }), 380);
        EXPECT_EQ(control->Sheet(), before);
        EXPECT_TRUE(log.properties.empty());
        EXPECT_EQ(control->RedrawCount(), redraws);
        c.good(*control);
        EXPECT_TRUE(c.changed(*control));
        EXPECT_EQ(log.properties, std::vector<QString>{c.name});
        EXPECT_EQ(control->RedrawCount(), redraws + 1);
    }
}

TEST(LabelPrinterSheet, PaperLengthsAndCodes)
{
    auto control = A4Control();
    Log log(*control);
    control->SetPaperWidth(210);
    EXPECT_TRUE(log.properties.empty());
    control->SetPaperWidth(200);
    EXPECT_EQ(control->PaperSize(), kvPSUser);
    EXPECT_EQ(log.properties, (std::vector<QString>{"PaperWidth", "PaperSize"}));
    log.properties.clear();
    control->SetPaperSize(kvPSLetter);
    EXPECT_EQ(control->PaperWidth(), 215.9f);
    EXPECT_EQ(control->PaperHeight(), 279.4f);
    EXPECT_EQ(log.properties, (std::vector<QString>{"PaperSize", "PaperWidth", "PaperHeight"}));
    control->SetPaperSize(100);
    EXPECT_EQ(control->PaperWidth(), 210);
    EXPECT_EQ(control->PaperHeight(), 297);
    // The user-defined size through the let: A4 lengths in the orientation.
    control->SetPaperOrientation(kvPOLandscape);
    control->SetPaperSize(kvPSLetter);
    control->SetPaperSize(kvPSUser);
    EXPECT_EQ(control->PaperSize(), kvPSUser);
    EXPECT_EQ(control->PaperWidth(), 297);
    EXPECT_EQ(control->PaperHeight(), 210);
    control->SetPaperOrientation(kvPOPortrait);
    EXPECT_EQ(ErrorOf([&] { control->SetPaperHeight(3300); }), 380);
    EXPECT_EQ(ErrorOf([&] { control->SetPaperOrientation(3); }), 380);
}

TEST(LabelPrinterSheet, OrientationTurnsTheLayout)
{
    auto control = A4Control();
    control->SetPaperSize(kvPSLetter);
    control->SetStarPosition(2, 3);
    control->SetMarginRight(5);
    AddGroup(*control, 19);
    EXPECT_EQ(control->PageCount(), 1);
    Log log(*control);
    control->SetPaperOrientation(kvPOLandscape);
    EXPECT_EQ(control->PaperWidth(), 279.4f);
    EXPECT_EQ(control->PaperHeight(), 215.9f);
    EXPECT_EQ(control->LabelRows(), 3);
    EXPECT_EQ(control->LabelCols(), 8);
    EXPECT_EQ(control->StartRow(), 3);
    EXPECT_EQ(control->StartCol(), 2);
    EXPECT_EQ(control->MarginBottom(), 5);
    // Start 3/2 on a 3 x 8 sheet skips 17: 19 labels need two sheets now.
    EXPECT_EQ(control->PageCount(), 2);
    EXPECT_EQ(log.events, (std::vector<Log::PageEvent>{{"count", 1, 2}}));
    EXPECT_EQ(log.properties.back(), "PaperOrientation");
}

TEST(LabelPrinterSheet, SetLayout)
{
    auto control = A4Control();
    control->SetStarPosition(6, 3);
    Log log(*control);
    const int32_t redraws = control->RedrawCount();
    control->SetLayout(4, 2, 0, 0, kvPSA4, kvPOPortrait, 5, 5, 5, 5, 2, 2, 9, 0.9f, 7);
    EXPECT_EQ(control->StartRow(), 4);
    EXPECT_EQ(control->StartCol(), 2);
    EXPECT_EQ(control->PaperWidth(), 210);
    EXPECT_EQ(control->LabelShape(), kvOTRectangle);
    EXPECT_EQ(control->LabelShapeRoundRectRatio(), 0.9f);
    EXPECT_EQ(control->RenderingOrder(), kvRO_ColThenRow);
    EXPECT_EQ(control->RedrawCount(), redraws + 1);
    EXPECT_EQ(log.layouts, 1);
    EXPECT_EQ(log.properties, (std::vector<QString>{"PaperSize", "PaperWidth", "PaperHeight", "PaperOrientation",
                                                    "LabelCols", "LabelRows", "MarginLeft", "MarginTop", "MarginRight",
                                                    "MarginBottom", "LabelSpaceX", "LabelSpaceY", "LabelShape"}));

    // Refused layouts leave everything as it was, orientation included.
    const SheetLayout before = control->Sheet();
    const std::function<void()> refused[] = {
        [&] { control->SetLayout(2, 2, 0, 0, kvPSA4, kvPOLandscape, 150, 5, 150, 5, 2, 2, 0, 0, 1); },
        [&] { control->SetLayout(65537, 2, 0, 0, kvPSA4, kvPOPortrait, 5, 5, 5, 5, 0, 0, 0, 0, 1); },
        [&] { control->SetLayout(2, 40000, 0, 0, kvPSA4, kvPOPortrait, 5, 5, 5, 5, 0, 0, 0, 0, 1); },
        [&] { control->SetLayout(2, 2, -210, 0, kvPSA4, kvPOPortrait, 5, 5, 5, 5, 2, 2, 0, 0, 1); },
        [&] { control->SetLayout(2, 2, 210, -1, kvPSUser, kvPOPortrait, 5, 5, 5, 5, 2, 2, 0, 0, 1); },
    };
    for (const auto &call : refused) {
        EXPECT_EQ(ErrorOf(call), 380);
        EXPECT_EQ(control->Sheet(), before);
        EXPECT_TRUE(control->ScreenUpdate());
    }
    EXPECT_EQ(log.layouts, 1);
}

TEST(LabelPrinterSheet, PageClampsAndEventsComeInOrder)
{
    auto control = A4Control();
    AddGroup(*control, 60);
    EXPECT_EQ(control->PageCount(), 3);
    Log log(*control);
    control->SetPage(1000);
    EXPECT_EQ(control->Page(), 3);
    control->SetPage(0);
    EXPECT_EQ(control->Page(), 1);
    control->SetPage(-5); // already on the first page: no event
    // A clamped page is reported as the page shown; the count goes with it.
    EXPECT_EQ(log.events, (std::vector<Log::PageEvent>{{"page", 3, 3}, {"page", 1, 3}}));
    control->SetPage(3);
    log.events.clear();
    // 12 rows: 36 positions a sheet, so 2 sheets.
    control->SetLabelRows(12);
    EXPECT_EQ(log.events, (std::vector<Log::PageEvent>{{"page", 2, 3}, {"count", 2, 2}}));
    EXPECT_EQ(control->Page(), 2);
}

TEST(LabelPrinterSheet, RollOfOneLabelSheetsCountsEveryPage)
{
    auto control = A4Control();
    control->SetLayout(1, 1, 100, 50, kvPSUser, kvPOPortrait, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    AddGroup(*control, 50000);
    EXPECT_EQ(control->PageCount(), 50000);
    control->SetPage(50000);
    EXPECT_EQ(control->Page(), 50000);
    EXPECT_EQ(control->LabelsOnLastPage(control->PageCount()), 1);
}

TEST(LabelPrinterSheet, FirstAvailablePosition)
{
    auto control = A4Control();
    EXPECT_EQ(control->FirstAvailableRow(), 1);
    EXPECT_EQ(control->FirstAvailableCol(), 1);
    control->SetRenderingOrder(kvRO_RowThenCol);
    AddGroup(*control, 9);
    EXPECT_EQ(control->FirstAvailableRow(), 2);
    EXPECT_EQ(control->FirstAvailableCol(), 2);
    control->SetRenderingOrder(kvRO_ColThenRow);
    EXPECT_EQ(control->FirstAvailableRow(), 4);
    EXPECT_EQ(control->FirstAvailableCol(), 1);
}

TEST(LabelPrinterSheet, FindWidthForwards)
{
    auto control = LabelPrinter::Create();
    EXPECT_EQ(control->FindWidth(3, -1, 10, 10, 60, 5), 210);
    EXPECT_EQ(control->FindHeight(1, 297, 10, 10, 277, -1), -1);
}

TEST(LabelPrinterSheet, ScreenPixels)
{
    auto control = A4Control();
    const double tx = control->TwipsPerPixelX();
    const double ty = control->TwipsPerPixelY();
    EXPECT_EQ(control->PaperWidthPx(), platform::RoundToInt(210 * 1440 / 25.4 / tx));
    EXPECT_EQ(control->PaperHeightPx(), platform::RoundToInt(297 * 1440 / 25.4 / ty));
    EXPECT_EQ(control->MarginTopPx(), platform::RoundToInt(10 * 1440 / 25.4 / ty));
    EXPECT_FLOAT_EQ(control->LabelHeightPx(), static_cast<float>(25.875 * 1440 / 25.4 / ty));
    float x = 1440, y = 720;
    control->TwipsToPixels(x, y);
    EXPECT_FLOAT_EQ(x, static_cast<float>(1440 / tx));
    EXPECT_FLOAT_EQ(y, static_cast<float>(720 / ty));
}

} // namespace

} // namespace KV_UNITY_ID
