#include "app/shell/ColorPreviewPictures.h"
#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"

#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(DialogPictures, ColorPreviewShowsTheCheckerboard)
{
    QLabel preview;
    preview.resize(40, 30);
    ClearColorPreview(&preview);
    const QImage image = preview.pixmap().toImage();
    ASSERT_EQ(image.size(), QSize(40, 30));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & RGB_MASK);
    EXPECT_EQ(colours.size(), 2); // white and the silver squares, nothing over them
    EXPECT_TRUE(colours.contains(0xFFFFFF));
}

TEST(DialogPictures, ChannelIconsAndTooltips)
{
    QuillmarkTest::UseEnglishTexts();
    QLabel labels[5];
    for (QLabel &label : labels)
        label.resize(24, 24);
    SetColorChannelIcons({&labels[0], &labels[1], &labels[2], &labels[3], &labels[4]});
    const int32_t tips[5] = {110095, 110096, 110097, 109007, 110042};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(labels[i].pixmap().isNull()) << i;
        EXPECT_EQ(labels[i].toolTip(), GetText(tips[i])) << i;
    }
    // The red channel's icon is red in its middle.
    const QColor middle = labels[0].pixmap().toImage().pixelColor(12, 12);
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 100);
}

} // namespace KV_UNITY_ID
