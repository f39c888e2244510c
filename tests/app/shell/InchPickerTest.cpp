#include "app/menus/PopupSeam.h"
#include "app/shell/InchPicker.h"
#include "app/shell/Measures.h"
#include "app/shell/ProgramResources.h"

#include "platform/LocaleInfo.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

// Answers the popup with the entry captioned answer ("" dismisses) and keeps
// what it offered.
class AnsweringSeam final : public PopupSeam {
public:
    std::function<QAction *(QMenu *)> answer;
    QAction *ShowPopupMenu(QMenu *menu, const QPoint &) override { return answer(menu); }
};

// A 200-pixel measure box (right quarter from x = 150) with the rulers in
// inches; the popup answers with the caption the test names ("" dismisses).
class InchPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetLocaleInfo(platform::LocaleInfo{});
        LoadLocaleInfo();
        SetRulerInchProvider([this] { return inches; });
        SetMainWindowReady(true);
        box.resize(200, 24);
        auto seam = std::make_shared<AnsweringSeam>();
        seam->answer = [this](QMenu *menu) -> QAction * {
            ++popups;
            shownItems.clear();
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                const QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
                shownItems.push_back({caption, action->data().toInt()});
                if (!action->isSeparator() && caption == answer)
                    chosen = action;
            }
            return chosen;
        };
        previous_ = SetPopupSeam(seam);
    }
    void TearDown() override
    {
        SetPopupSeam(previous_);
        SetMainWindowReady(false);
        SetRulerInchProvider({});
        platform::ReloadLocaleInfo();
        LoadLocaleInfo();
    }
    void Click(float downX, float upX)
    {
        MeasureBoxMouseDown(&box, 1, downX);
        MeasureBoxMouseUp(&box, upX);
    }

    bool inches = true;
    QLineEdit box;
    QString answer;
    int popups = 0;
    std::vector<InchPopupItem> shownItems;

private:
    std::shared_ptr<PopupSeam> previous_;
};

} // namespace

TEST_F(InchPickerTest, ChoiceReplacesTheFractionAndKeepsTheWholeInches)
{
    const struct {
        const char *text;
        const char *choice;
        const char *result;
        const char *selected;
    } cases[] = {
        {"2.75", "3/16", "2.1875", "2.1875"},
        {"2.75", ".0000", "2.0000", "2.0000"},
        {"2.75", "", "2.75", "75"}, // dismissed: the digits after the point stay selected
        {"", "5/16", "0.3125", "0.3125"},
        {".", "1/2", "0.5000", "0.5000"},
        {"-2.25", "1/4", "-2.7500", "-2.7500"}, // whole inches rounded down
        {"3", "15/16", "3.9375", "3.9375"},
    };
    for (const auto &c : cases) {
        box.setText(QLatin1String(c.text));
        box.deselect();
        answer = QLatin1String(c.choice);
        popups = 0;
        Click(160, 160);
        EXPECT_EQ(popups, 1) << c.text;
        EXPECT_EQ(box.text(), QLatin1String(c.result)) << c.text << " " << c.choice;
        EXPECT_EQ(box.selectedText(), QLatin1String(c.selected)) << c.text << " " << c.choice;
    }
}

TEST_F(InchPickerTest, PopupOffersTheSixteenthsInFourGroups)
{
    box.setText(QStringLiteral("1"));
    Click(199, 199);
    ASSERT_EQ(shownItems.size(), 19u);
    EXPECT_EQ(shownItems[0].caption, QStringLiteral(".0000"));
    EXPECT_EQ(shownItems[0].itemData, -1);
    EXPECT_EQ(shownItems[3].caption, QStringLiteral("3/16"));
    EXPECT_EQ(shownItems[4].caption, QStringLiteral("-"));
    EXPECT_EQ(shownItems[4].itemData, 0);
    EXPECT_EQ(shownItems[18].caption, QStringLiteral("15/16"));
    EXPECT_EQ(shownItems[18].itemData, 15);
}

TEST_F(InchPickerTest, NoPopupWithoutAPressAndReleaseInTheRightQuarterInInches)
{
    const struct {
        bool inches;
        int button;
        float downX;
        float upX;
        const char *text;
    } cases[] = {
        {true, 1, 50, 160, "2.75"},  // pressed in the left three quarters
        {true, 1, 160, 100, "2.75"}, // released outside the quarter
        {true, 2, 160, 160, "2.75"}, // right button
        {true, 1, 160, 160, "abc"},  // no number
        {false, 1, 160, 160, "2.75"}, // centimetres
    };
    answer = QStringLiteral("1/2");
    for (const auto &c : cases) {
        inches = c.inches;
        box.setText(QLatin1String(c.text));
        box.setProperty("MOUSEDOWNPOS", QVariant());
        popups = 0;
        MeasureBoxMouseDown(&box, c.button, c.downX);
        MeasureBoxMouseUp(&box, c.upX);
        EXPECT_EQ(popups, 0) << c.downX << " " << c.upX << " " << c.text;
        EXPECT_EQ(box.text(), QLatin1String(c.text));
        if (!c.inches) {
            EXPECT_FALSE(box.property("MOUSEDOWNPOS").isValid());
        }
    }
    EXPECT_TRUE(InRightQuarter(150, 200));
    EXPECT_FALSE(InRightQuarter(149.9f, 200));
}

TEST_F(InchPickerTest, ClickCursorOnlyInTheQuarterAndOnlyInInches)
{
    // The pointer of the click area is the program's own "CLICK" picture.
    const QImage click = CursorFromResource(QStringLiteral("CLICK")).pixmap().toImage();
    ASSERT_FALSE(click.isNull());
    const auto showsClick = [this, &click] {
        return box.cursor().shape() == Qt::BitmapCursor && box.cursor().pixmap().toImage() == click;
    };
    MeasureBoxMouseMove(&box, 0, 170);
    EXPECT_TRUE(showsClick());
    MeasureBoxMouseMove(&box, 0, 20);
    EXPECT_EQ(box.cursor().shape(), Qt::IBeamCursor);
    // Dragging into the quarter after a press elsewhere keeps the default.
    MeasureBoxMouseDown(&box, 1, 20);
    MeasureBoxMouseMove(&box, 1, 170);
    EXPECT_EQ(box.cursor().shape(), Qt::IBeamCursor);
    MeasureBoxMouseDown(&box, 1, 170);
    MeasureBoxMouseMove(&box, 1, 180);
    EXPECT_TRUE(showsClick());
    // Other buttons held in the quarter: the default pointer.
    MeasureBoxMouseMove(&box, 2, 180);
    EXPECT_EQ(box.cursor().shape(), Qt::IBeamCursor);

    MeasureBoxMouseMove(&box, 0, 170);
    inches = false;
    MeasureBoxMouseMove(&box, 0, 20);
    EXPECT_TRUE(showsClick()); // untouched in centimetres
}

TEST_F(InchPickerTest, AttachedBoxOpensThePopupOnARealClick)
{
    AttachInchPicker(&box);
    box.show();
    box.setText(QStringLiteral("2.75"));
    answer = QStringLiteral("3/16");
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(190, 12));
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(box.text(), QStringLiteral("2.1875"));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_EQ(popups, 1);
}

} // namespace KV_UNITY_ID
