// The editors' transparency.
#include "app/shell/SettingsStore.h"
#include "app/shell/WindowAlpha.h"
#include "app/support/SettingsSandbox.h"

#include <QSlider>
#include <QWidget>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(WindowAlpha, ClampedOpacity)
{
    struct Case {
        int32_t alpha;
        int32_t effective;
    } cases[] = {{0, 32}, {31, 32}, {32, 32}, {128, 128}, {255, 255}, {256, 255}, {-4, 32}};
    for (const Case &c : cases) {
        QWidget window;
        SetWindowAlpha(&window, c.alpha);
        EXPECT_DOUBLE_EQ(WindowOpacityOfAlpha(c.alpha), c.effective / 255.0);
        EXPECT_NEAR(window.windowOpacity(), c.effective / 255.0, 0.01) << c.alpha;
    }
    SetWindowAlpha(nullptr, 100);
}

TEST(WindowAlpha, SliderHiddenAndPositionStored)
{
    QuillmarkTest::SettingsSandbox sandbox;
    QWidget window;
    window.setObjectName(QStringLiteral("frmBarcode"));
    QSlider slider(Qt::Vertical, &window);
    slider.setRange(-7, 0);
    slider.setValue(-4);
    HideAlphaSlider(&window, &slider);
    EXPECT_TRUE(slider.isHidden());
    SaveWindowAlpha(&window, &slider);
    EXPECT_EQ(ReadSetting(QStringLiteral("frmBarcode_Alpha"), 0).toInt(), 4);
    SaveWindowAlpha(&window, nullptr); // nothing to store, nothing raised
}

} // namespace KV_UNITY_ID
