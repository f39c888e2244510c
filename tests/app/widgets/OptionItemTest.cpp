// Option items: the set they keep per container, the Check events, the
// arrow's slide and the parts' places.
#include "app/widgets/OptionItem.h"
#include "support/HangBound.h"

#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

// Two containers: three items and a plain option button in the first, two
// items in the second. Every Check event is logged as "name=value".
class OptionItemSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            Add(&first, QStringLiteral("a%1").arg(i));
        plain = new QRadioButton(QStringLiteral("plain"), &first);
        for (int i = 0; i < 2; ++i)
            Add(&second, QStringLiteral("b%1").arg(i));
        first.resize(320, 200);
        first.show();
        second.show(); // shown items lay themselves out at once
    }
    void Add(QWidget *container, const QString &name)
    {
        auto *item = new OptionItem(container);
        item->setObjectName(name);
        item->resize(300, 48);
        connections.push_back(item->Check.Connect([this, name](bool v) { log << name + "=" + (v ? "1" : "0"); }));
        items[name] = item;
    }
    bool WaitSlideEnd(OptionItem *item)
    {
        return QTest::qWaitFor([item] { return !item->Sliding(); }, testsupport::kHangMs);
    }

    QWidget first, second;
    QRadioButton *plain = nullptr;
    std::map<QString, OptionItem *> items;
    std::vector<platform::Connection> connections;
    QStringList log;
};

} // namespace

TEST_F(OptionItemSets, CheckingOneUnchecksOnlyItsOwnContainer)
{
    items["b1"]->SetChecked(true);
    plain->setChecked(true);
    items["a1"]->SetChecked(true);
    log.clear();

    items["a0"]->SetChecked(true);
    EXPECT_EQ(log, (QStringList{"a1=0", "a2=0", "a0=1"})) << "the others first, each with False";
    EXPECT_TRUE(items["a0"]->Checked());
    EXPECT_FALSE(items["a1"]->Checked());
    EXPECT_FALSE(plain->isChecked()) << "a plain option button is part of the set";
    EXPECT_TRUE(plain->autoExclusive());
    EXPECT_TRUE(items["b1"]->Checked()) << "another container is untouched";

    log.clear();
    items["a0"]->SetChecked(true); // True again: walks and reports again
    EXPECT_EQ(log, (QStringList{"a1=0", "a2=0", "a0=1"}));
    log.clear();
    items["a0"]->SetChecked(false);
    EXPECT_EQ(log, (QStringList{"a0=0"})) << "unchecking touches nobody else";
}

// The arrow keys choose among the items of the container, round the ends,
// passing a disabled one; a focused item with nothing chosen yet chooses
// its neighbour. Tab and Space still only move and choose.
TEST_F(OptionItemSets, TheArrowKeysChooseAmongTheItems)
{
    items["a2"]->SetEnabled(false);
    const struct {
        const char *from;
        Qt::Key key;
        const char *chosen;
    } cases[] = {
        {"a0", Qt::Key_Down, "a1"}, {"a1", Qt::Key_Right, "a0"}, {"a0", Qt::Key_Up, "a1"},
        {"a1", Qt::Key_Left, "a0"}, {"b0", Qt::Key_Down, "b1"},  {"b1", Qt::Key_Down, "b0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.chosen);
        QAbstractButton *from = items[QString::fromLatin1(c.from)]->OptionButton();
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, c.key);
        OptionItem *chosen = items[QString::fromLatin1(c.chosen)];
        EXPECT_TRUE(chosen->Checked());
        EXPECT_EQ(chosen->window()->focusWidget(), chosen->OptionButton());
        EXPECT_FALSE(items[QString::fromLatin1(c.from)]->Checked());
    }
    EXPECT_FALSE(items["a2"]->Checked()) << "a disabled item is passed by";
}

TEST_F(OptionItemSets, TheArrowSlidesInToZero)
{
    OptionItem *item = items["a2"];
    item->SetChecked(true);
    EXPECT_TRUE(item->ArrowVisible());
    EXPECT_EQ(item->ArrowGeometry().x(), -OptionItem::kArrowSize);
    EXPECT_TRUE(item->Sliding());
    ASSERT_TRUE(WaitSlideEnd(item));
    EXPECT_EQ(item->ArrowGeometry().x(), 0);
    EXPECT_EQ(item->ArrowGeometry().y(), (48 - 16) / 2);

    item->SetChecked(true); // restarts the slide
    EXPECT_EQ(item->ArrowGeometry().x(), -OptionItem::kArrowSize);
    ASSERT_TRUE(WaitSlideEnd(item));
    EXPECT_EQ(item->ArrowGeometry().x(), 0);

    item->SetChecked(false);
    EXPECT_FALSE(item->ArrowVisible());
    EXPECT_FALSE(item->Sliding());

    item->SetEnabled(false);
    item->SetChecked(true);
    EXPECT_TRUE(item->Checked());
    EXPECT_FALSE(item->ArrowVisible()) << "a disabled checked item shows no arrow";
    EXPECT_TRUE(item->PictureGreyed());
}

TEST_F(OptionItemSets, OnlyTheOptionButtonChangesTheState)
{
    OptionItem *item = items["a1"];
    item->SetTitle("Database");
    item->SetText("Read & show");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    QTest::mouseClick(item, Qt::LeftButton, {}, item->TextGeometry().center());
    QTest::mouseClick(item, Qt::LeftButton, {}, item->TitleGeometry().center());
    EXPECT_FALSE(item->Checked());
    EXPECT_TRUE(log.isEmpty());
    auto *option = item->findChild<QRadioButton *>();
    QTest::mouseClick(option, Qt::LeftButton, {}, option->rect().center());
    EXPECT_TRUE(item->Checked());
    EXPECT_EQ(log.last(), "a1=1");
    QTest::mouseClick(option, Qt::LeftButton, {}, option->rect().center());
    EXPECT_TRUE(item->Checked()) << "a click on the checked button keeps it checked";
}

// The option button has no caption to frame: while it has the focus, the
// item draws the focus frame around its title and text, so a keyboard user
// sees which item the keys act on.
TEST_F(OptionItemSets, TheFocusShowsAroundTitleAndText)
{
    OptionItem *item = items["a0"];
    item->SetTitle("File");
    item->SetText("A spreadsheet or a text file");
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    plain->setFocus(Qt::TabFocusReason);
    const QImage unfocused = item->grab().toImage();
    EXPECT_TRUE(item->FocusFrame().isEmpty());

    item->OptionButton()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(item->OptionButton()->hasFocus());
    const QRect frame = item->FocusFrame();
    EXPECT_TRUE(frame.contains(item->TitleGeometry())) << "title";
    EXPECT_TRUE(frame.contains(item->TextGeometry())) << "text";
    EXPECT_NE(item->grab().toImage(), unfocused) << "the frame is drawn";

    plain->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(item->FocusFrame().isEmpty());
    EXPECT_EQ(item->grab().toImage(), unfocused);
}

TEST_F(OptionItemSets, PartsArePlacedWithAndWithoutPicture)
{
    OptionItem *item = items["a0"];
    item->SetTitle("Title");
    item->SetText("A description long enough to wrap onto a second line in this narrow item.");
    item->resize(200, 80);
    const int glyph = item->GetOptionWidth();
    EXPECT_GT(glyph, 1);
    EXPECT_EQ(item->OptionGeometry(), QRect(18, 0, glyph, 80));
    EXPECT_EQ(item->TitleGeometry().x(), 18 + glyph + 4);
    EXPECT_EQ(item->TextGeometry().x(), 18 + glyph + 4);
    EXPECT_EQ(item->TextGeometry().y(), item->TitleGeometry().bottom() + 1 + 4);
    EXPECT_EQ(item->TextGeometry().right(), 199);
    EXPECT_GT(item->TextGeometry().height(), item->fontMetrics().height()) << "wrapped";

    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    item->SetPicture(picture);
    item->resize(200, 81); // the glyph moves at the next layout
    EXPECT_EQ(item->OptionGeometry().x(), 58);
    EXPECT_EQ(item->PictureRect(), QRect(24, 24, 32, 32));

    // an empty title centres the description 2 pixels above the middle
    item->SetTitle("");
    item->SetText("One line");
    item->resize(300, 81);
    item->resize(300, 80);
    const QRect text = item->TextGeometry();
    EXPECT_EQ(text.y(), qRound((80 - text.height() - 4) / 2.0));
}

TEST_F(OptionItemSets, DrawUncheckedAsDisableGreysUntilChecked)
{
    OptionItem *item = items["a0"];
    const QColor normal = item->TextColor();
    item->SetDrawUncheckedAsDisable(true);
    EXPECT_TRUE(item->PictureGreyed());
    EXPECT_NE(item->TextColor(), normal);
    item->SetChecked(true);
    EXPECT_FALSE(item->PictureGreyed());
    EXPECT_EQ(item->TextColor(), normal);
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

// Switching the greyed look writes the checked state again: the set is
// walked, Check reports the current value and a checked item's arrow slides
// in anew.
TEST_F(OptionItemSets, DrawUncheckedAsDisableWritesTheStateAgain)
{
    OptionItem *item = items["a0"];
    item->SetChecked(true);
    ASSERT_TRUE(WaitSlideEnd(item));
    log.clear();
    item->SetDrawUncheckedAsDisable(true);
    EXPECT_EQ(log, (QStringList{"a1=0", "a2=0", "a0=1"}));
    EXPECT_TRUE(item->Sliding()) << "the slide restarts";
    EXPECT_TRUE(WaitSlideEnd(item));

    log.clear();
    items["a1"]->SetDrawUncheckedAsDisable(true);
    EXPECT_EQ(log, (QStringList{"a1=0"})) << "an unchecked item reports False and unchecks nobody";
    EXPECT_TRUE(item->Checked());
}

} // namespace KV_UNITY_ID
