#include "app/shell/CaptionCheckBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(CaptionCheckBoxTest, CaptionCheckBoxBecomesTheGroupsTitleLine)
{
    QWidget window;
    auto *outer = new QVBoxLayout(&window);
    auto *group = new QGroupBox(QStringLiteral("Border"));
    auto *inner = new QFormLayout(group);
    inner->addRow(QStringLiteral("Width"), new QLabel(QStringLiteral("1.00")));
    outer->addWidget(group);
    auto *check = new QCheckBox(&window);
    outer->addWidget(check);

    AttachCaptionCheckBox(check, group);
    EXPECT_EQ(check->parentWidget(), group);
    EXPECT_EQ(check->text(), QStringLiteral("Border"));
    EXPECT_TRUE(group->title().isEmpty());
    EXPECT_EQ(inner->itemAt(0, QFormLayout::SpanningRole)->widget(), check);

    // Option buttons too; a group without a layout gets one.
    QGroupBox bare(QStringLiteral("Shape"));
    auto *option = new QRadioButton;
    AttachCaptionCheckBox(option, &bare);
    ASSERT_NE(bare.layout(), nullptr);
    EXPECT_EQ(bare.layout()->itemAt(0)->widget(), option);

    // Anything but a check box or option button is left alone.
    QGroupBox other(QStringLiteral("Other"));
    QLabel label;
    AttachCaptionCheckBox(&label, &other);
    EXPECT_EQ(other.title(), QStringLiteral("Other"));
    EXPECT_EQ(other.layout(), nullptr);
}

} // namespace KV_UNITY_ID
