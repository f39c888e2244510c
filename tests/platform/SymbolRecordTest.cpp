// Replaying a symbol record: on the raster engine and on an engine that gets
// the boxes in batches, a symbol of several colours whose boxes overlap
// comes out the same, the later box on top.
#include "platform/SymbolRecord.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using platform::SymbolRecorder;

namespace {

// 100 x 40 units (0.01 mm); y runs downwards from 0 as negative numbers.
platform::SymbolPtr LayeredSymbol()
{
    SymbolRecorder r(100, 40, QStringLiteral("t"), QStringLiteral("x"));
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0), red = qRgb(255, 0, 0);
    r.FillRect(0, 0, 100, -40, white); // ground
    r.FillRect(10, 0, 20, -40, black); // bars
    r.FillRect(30, 0, 40, -40, black);
    r.FillRect(50, 0, 60, -40, black);
    r.FillRect(15, -10, 55, -30, red);   // over the bars
    r.FillRect(35, -15, 45, -25, black); // over the red
    r.FillRect(70, 0, 80, -40, white);   // white on white
    r.FillRect(85, 0, 95, -40, black);
    return r.Close();
}

QImage Blank()
{
    QImage image(200, 80, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    return image;
}

} // namespace

TEST(SymbolRecord, BatchedReplayKeepsTheOrderOfOverlappingColours)
{
    const auto symbol = LayeredSymbol();
    const QRectF target(0, 0, 200, 80); // two pixels per unit: every edge on a pixel

    QImage direct = Blank();
    {
        QPainter p(&direct);
        symbol->Replay(p, target);
    }
    QPicture picture;
    {
        QPainter p(&picture);
        symbol->Replay(p, target);
    }
    QImage batched = Blank();
    {
        QPainter p(&batched);
        picture.play(&p);
    }
    EXPECT_EQ(direct.pixel(50, 40), qRgb(255, 0, 0)); // red over a bar
    EXPECT_EQ(direct.pixel(80, 40), qRgb(0, 0, 0));   // the bar over the red
    EXPECT_EQ(direct.pixel(130, 40), qRgb(255, 255, 255));
    EXPECT_EQ(batched, direct);
}

} // namespace KV_UNITY_ID
