#include "app/shell/PictureFrameLabel.h"
#include "engine/model/ImagePlus.h"

#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::kvPA_Stretch;
using kvLabelPrinter5::kvPA_Zoom;

TEST(FitPictureInFrame, Placements)
{
    const QRect frame(100, 200, 1000, 1000);
    const QRect image(0, 0, 300, 100);
    struct Case {
        int32_t flags;
        QSize picture;
        QRect expected;
    } cases[] = {
        {kvPA_Zoom, QSize(200, 100), QRect(100, 450, 1000, 500)},  // twice as wide as high
        {kvPA_Zoom, QSize(100, 200), QRect(350, 200, 500, 1000)},  // twice as high
        {kvPA_Zoom, QSize(50, 50), QRect(100, 200, 1000, 1000)},   // square
        {kvPA_Zoom | kvPA_Stretch, QSize(200, 100), QRect(100, 450, 1000, 500)}, // zoom wins
        {kvPA_Zoom, QSize(), QRect(0, 0, 0, 100)},                 // no picture: width 0, position kept
        {kvPA_Stretch, QSize(200, 100), frame},
        {0, QSize(200, 100), QRect(450, 650, 300, 100)},          // centred at its own size
    };
    for (const Case &c : cases)
        EXPECT_EQ(FitPictureInFrame(c.flags, image, c.picture, frame), c.expected) << c.flags;
    // A frame wider than the picture's ratio: the height decides.
    EXPECT_EQ(FitPictureInFrame(kvPA_Zoom, image, QSize(200, 100), QRect(0, 0, 1000, 300)), QRect(200, 0, 600, 300));
}

TEST(FitPictureInFrame, OnWidgets)
{
    QWidget container;
    QLabel frame(&container);
    frame.setGeometry(10, 10, 100, 100);
    QLabel image(&container);
    image.setGeometry(0, 0, 20, 20);
    QPixmap pixmap(40, 20);
    pixmap.fill(Qt::red);
    image.setPixmap(pixmap);
    FitPictureInFrame(kvPA_Zoom, &image, &frame);
    EXPECT_EQ(image.geometry(), QRect(10, 35, 100, 50));
    QLabel empty(&container);
    empty.setGeometry(5, 6, 20, 20);
    FitPictureInFrame(kvPA_Zoom, &empty, &frame);
    EXPECT_EQ(empty.geometry().topLeft(), QPoint(5, 6));
    EXPECT_EQ(empty.width(), 0);
}

} // namespace KV_UNITY_ID
