// A shown control on a plain sheet: 200 x 300 mm, 2 columns x 4 rows of
// 85 x 62.5 mm labels, 10 mm margins and gaps, no window border, at 96 dpi
// (15 twips per pixel).
#pragma once

#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/preview/cPreview.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <functional>

namespace kvtest {

using namespace kvLabelPrinter5;

inline int32_t ErrorNumber(const std::function<void()> &f)
{
    try {
        f();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

struct ShownSheet {
    std::shared_ptr<LabelPrinter> control = LabelPrinter::Create();
    QWidget *view = control->View();
    cPreview *preview = control->Preview();

    explicit ShownSheet(int width = 600, int height = 500, int32_t zoomMode = kvZMWholePage)
    {
        view->resize(width, height);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
        control->InitProperties();
        control->SetBorderStyle(kvFTNone);
        control->SetLayout(4, 2, 200, 300, 256, 1, 10, 10, 10, 10, 10, 10, 0, 0.1f, 1);
        control->SetStarPosition(1, 1);
        control->SetZoomMode(zoomMode);
        view->resize(width, height);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
        control->RedrawPreview(true);
    }

    std::shared_ptr<LabelGroup> AddGroup(int32_t quantity)
    {
        auto g = control->LabelGroups()->Add(quantity);
        control->RedrawPreview(false);
        return g;
    }

    // The centre of a position's rectangle in client pixels.
    QPoint CentreOf(int column, int row) const
    {
        for (const auto &p : preview->Positions())
            if (p.Column == column && p.Row == row)
                return QPoint((p.LabelRect.left + p.LabelRect.right) / 2, (p.LabelRect.top + p.LabelRect.bottom) / 2);
        ADD_FAILURE() << "no position " << column << "," << row;
        return {};
    }

    QImage Grab() const { return preview->viewport()->grab().toImage(); }
};

} // namespace kvtest
