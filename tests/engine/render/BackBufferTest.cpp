// The back buffer's sizing rules and copies, and the about window.
#include "RenderTestFixture.h"

#include "engine/render/BackBuffer.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace KV_UNITY_ID {

using namespace rendertest;

namespace {

TEST(BackBuffer, GrowsOnlyThroughWidthAndHeight)
{
    MemBuffer buffer;
    EXPECT_FALSE(buffer.IsValid());
    EXPECT_EQ(buffer.Width(), 0);
    buffer.Resize(100, 50);
    const uchar *bits = buffer.Image().constBits();
    buffer.Resize(100, 50); // the same size keeps the same buffer
    EXPECT_EQ(buffer.Image().constBits(), bits);
    buffer.SetWidth(80); // smaller: nothing happens
    EXPECT_EQ(buffer.Width(), 100);
    buffer.SetWidth(120);
    EXPECT_EQ(buffer.Width(), 120);
    EXPECT_EQ(buffer.Height(), 50);
    buffer.Resize(30, 20); // Resize also shrinks
    EXPECT_EQ(buffer.Image().size(), QSize(30, 20));
}

TEST(BackBuffer, DrawCopiesTheWholeBufferForZeroSizes)
{
    MemBuffer buffer;
    buffer.Resize(20, 10);
    buffer.Image().fill(Qt::red);
    QImage target = WhiteImage(50, 50);
    QPainter painter(&target);
    buffer.Draw(painter, 0, 0, 0, 0, 5, 7);
    painter.end();
    EXPECT_EQ(ColorBox(target, qRgb(255, 0, 0)), QRect(5, 7, 20, 10));

    auto picture = platform::Picture::FromImage(WhiteImage(64, 40));
    buffer.CreateFromPicture(picture);
    EXPECT_EQ(buffer.Width(), 64);
    EXPECT_EQ(buffer.Height(), 40);
    EXPECT_EQ(buffer.Image().pixel(63, 39), qRgb(255, 255, 255));
}

TEST(AboutWindow, ShowsTitleVersionAndClosesWithOk)
{
    kvtest::Job job;
    std::unique_ptr<QWidget> about(job.control->CreateAboutWindow());
    ASSERT_NE(about, nullptr);
    const auto *text = about->findChild<QLabel *>("AboutText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "kvLabelPrinter5\nVersion " + job.control->Version());
    auto *ok = about->findChild<QPushButton *>("AboutOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_EQ(about->size(), QSize(400, 95)); // 6000 x 1425 twips
    about->show();
    ok->click();
    EXPECT_FALSE(about->isVisible());
}

} // namespace

} // namespace KV_UNITY_ID
