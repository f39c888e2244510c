// The PDF writer maps a symbol's bars itself: the numbers must be the ones
// QTransform::mapRect gives, bit for bit, or the same job would print a
// different file.
#include "engine/print/PdfGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace kvLabelPrinter5;

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(PdfGeometry, MapsAxisAlignedRectanglesAsQtDoes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QTransform matrices[] = {
        QTransform(),                                // none
        QTransform::fromTranslate(12.25, -7.5),      // moves only
        QTransform::fromScale(14.173228346456693, 14.173228346456693), // mm at 1200 dpi
        QTransform(0.3, 0, 0, 0.7, 101.1, 33.3),     // scales and moves
        QTransform(-1, 0, 0, 1, 500, 0),             // mirrored across
        QTransform(1, 0, 0, -1, 0, 842),             // mirrored upright (PDF's y axis)
        QTransform(-2.5, 0, 0, -0.25, -3, 9e6),
        QTransform(0, 0, 0, 0, 4, 5),                // collapsed
        // A scale within rounding of one: Qt takes the matrix for one that
        // only moves (what a scale and its near inverse make).
        QTransform(1.0000000000001, 0, 0, 1, 0, 0),
        QTransform::fromTranslate(10, 20).scale(0.9999999999999999, 1.0000000000000002),
    };
    const QRectF rects[] = {
        {0, 0, 0, 0},
        {1.5, 2.5, 3.25, 40},
        {-0.0, -0.0, 7, 8},
        {10, 20, -3, -4},           // negative sides
        {1e-300, 1e300, 1e-10, 1e10},
        {0.1, 0.2, 0.3, 0.7},       // sums that round
        {nan, 1, 2, 3},
    };
    for (const QTransform &m : matrices) {
        ASSERT_LE(m.type(), QTransform::TxScale);
        for (const QRectF &r : rects) {
            const QRectF want = m.mapRect(r).normalized();
            const QRectF got = MapAxisAligned(m, m.type(), r);
            const bool same = SameBits(got.x(), want.x()) && SameBits(got.y(), want.y()) &&
                              SameBits(got.width(), want.width()) && SameBits(got.height(), want.height());
            EXPECT_TRUE(same) << "matrix " << m.m11() << ' ' << m.m22() << ' ' << m.dx() << ' ' << m.dy() << ", rect "
                              << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height() << ": got " << got.x()
                              << ' ' << got.y() << ' ' << got.width() << ' ' << got.height() << ", Qt "
                              << want.x() << ' ' << want.y() << ' ' << want.width() << ' ' << want.height();
        }
    }
}
