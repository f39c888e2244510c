// Where the label view and the docked tool panel go, computed without a
// window: one table of placements and central-area sizes.
#include "app/mainwindow/MainWindowState.h"
#include "app/mainwindow/WindowLayout.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace Quillmark5 {
namespace {

// A tool button 32 wide and 30 high: an upright panel needs 24 rows of
// buttons plus 64 pixels, 784, to take one column.
const QSize kButton(32, 30);

struct PlaceCase {
    const char *name;
    int32_t placement;
    QSize area;
    QRect panel;
    QRect view;
    bool twoColumns;
};

const PlaceCase kPlaceCases[] = {
    {"left, tall enough for one column", kToolBoxLeft, {900, 784}, {0, 0, 32, 784}, {32, 0, 868, 784}, false},
    {"left, one pixel short takes two", kToolBoxLeft, {900, 783}, {0, 0, 68, 783}, {68, 0, 832, 783}, true},
    {"right, one column", kToolBoxRight, {900, 800}, {868, 0, 32, 800}, {0, 0, 868, 800}, false},
    {"right, two columns", kToolBoxRight, {900, 500}, {832, 0, 68, 500}, {0, 0, 832, 500}, true},
    {"right, narrower than the panel", kToolBoxRight, {50, 500}, {0, 0, 68, 500}, {0, 0, 0, 500}, true},
    {"top", kToolBoxTop, {900, 600}, {0, 0, 900, 30}, {0, 30, 900, 570}, false},
    {"bottom", kToolBoxBottom, {900, 600}, {0, 570, 900, 30}, {0, 0, 900, 570}, false},
    {"bottom, lower than a button", kToolBoxBottom, {900, 20}, {0, 0, 900, 30}, {0, 0, 900, 0}, false},
    {"floating: the view takes all", kToolBoxFloating, {900, 600}, {}, {0, 0, 900, 600}, false},
    {"unknown placement: as floating", 0, {900, 600}, {}, {0, 0, 900, 600}, false},
    {"beyond the last side: as floating", kToolBoxBottom + 1, {900, 600}, {}, {0, 0, 900, 600}, false},
    {"negative height counts as none", kToolBoxLeft, {900, -5}, {0, 0, 68, 0}, {68, 0, 832, 0}, true},
};

TEST(WindowLayoutTest, PlacesPanelAndViewForEveryPlacement)
{
    for (const PlaceCase &c : kPlaceCases) {
        SCOPED_TRACE(c.name);
        const WindowLayout::Result r = WindowLayout::Place(c.placement, c.area, kButton);
        EXPECT_EQ(r.panel, c.panel);
        EXPECT_EQ(r.view, c.view);
        EXPECT_EQ(r.twoColumns, c.twoColumns);
    }
    EXPECT_TRUE(QApplication::allWidgets().isEmpty());
}

TEST(WindowLayoutTest, DockedPanelAndViewNeverOverlapAndFillTheArea)
{
    for (int32_t placement = kToolBoxLeft; placement <= kToolBoxBottom; ++placement) {
        for (const QSize area : {QSize(640, 480), QSize(1200, 900), QSize(300, 1000)}) {
            SCOPED_TRACE(testing::Message() << "placement " << placement << ", " << area.width() << "x"
                                            << area.height());
            const WindowLayout::Result r = WindowLayout::Place(placement, area, kButton);
            EXPECT_FALSE(r.panel.intersects(r.view));
            EXPECT_EQ(r.panel.united(r.view), QRect(QPoint(0, 0), area));
        }
    }
}

TEST(WindowLayoutTest, SidesAndShadingStrips)
{
    const struct {
        int32_t placement;
        bool docked;
        bool upright;
    } sides[] = {{0, false, false},           {kToolBoxFloating, false, false}, {kToolBoxLeft, true, true},
                 {kToolBoxTop, true, false},  {kToolBoxRight, true, true},      {kToolBoxBottom, true, false},
                 {kToolBoxBottom + 1, false, false}};
    for (const auto &side : sides) {
        SCOPED_TRACE(side.placement);
        EXPECT_EQ(WindowLayout::Docked(side.placement), side.docked);
        EXPECT_EQ(WindowLayout::Upright(side.placement), side.upright);
    }
    // Upright: the grip strip's 16 pixels whatever the icon size; across:
    // by the tool icon size.
    for (int32_t size : {0, 1, 2}) {
        EXPECT_EQ(WindowLayout::FadeStrip(kToolBoxLeft, size), 16);
        EXPECT_EQ(WindowLayout::FadeStrip(kToolBoxRight, size), 16);
    }
    EXPECT_EQ(WindowLayout::FadeStrip(kToolBoxTop, 0), 4);
    EXPECT_EQ(WindowLayout::FadeStrip(kToolBoxBottom, 1), 6);
    EXPECT_EQ(WindowLayout::FadeStrip(kToolBoxTop, 2), 8);
}

} // namespace
} // namespace Quillmark5
