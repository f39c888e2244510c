// The position tab every element editor shows: its controls by name, the
// lengths and filters of its boxes, what raises a change and what does not,
// and the rows an editor adds.
#include "app/editors/common/PositionTab.h"

#include "app/editors/pagebox/PageBoxEditorSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

class PositionTabTest : public ::testing::Test {
protected:
    QuillmarkTest::MeasureScope centimetres;
    PositionTab tab;
    int changes = 0;
    int renames = 0;
    platform::Connection changed = tab.Changed.Connect([this] { ++changes; });
    platform::Connection renamed = tab.NameChanged.Connect([this] { ++renames; });

    QLineEdit *Box(const char *name) const
    {
        auto *box = tab.findChild<QLineEdit *>(QString::fromLatin1(name));
        EXPECT_NE(box, nullptr) << name;
        return box;
    }
    static void Leave(QLineEdit *box)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
};

} // namespace

TEST_F(PositionTabTest, ControlsByNameWithOneSetOfLimits)
{
    const struct {
        const char *name;
        int maxLength;
    } boxes[] = {{"positionLeft", 10}, {"positionTop", 10}, {"positionWidth", 10}, {"positionHeight", 10},
                 {"positionRotation", 5}, {"positionName", 32}};
    for (const auto &b : boxes)
        EXPECT_EQ(Box(b.name)->maxLength(), b.maxLength) << b.name;
    EXPECT_NE(tab.findChild<QCheckBox *>(QStringLiteral("positionMouse")), nullptr);

    PositionTab longRotation(nullptr, PositionValues::kLongRotationLength);
    EXPECT_EQ(longRotation.findChild<QLineEdit *>(QStringLiteral("positionRotation"))->maxLength(), 6);

    // Typed keys: the measures take a minus sign, the rotation does not;
    // letters pass nowhere.
    const struct {
        const char *name;
        const char *typed;
        const char *kept;
    } typing[] = {{"positionLeft", "-1.5", "-1.5"}, {"positionHeight", "-2x", "-2"},
                  {"positionRotation", "-12", "12"}, {"positionRotation", "1.2.3", "1.23"}};
    for (const auto &t : typing) {
        QLineEdit *box = Box(t.name);
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(t.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(t.kept)) << t.name << " " << t.typed;
    }
}

TEST_F(PositionTabTest, LoadingAndCorrectionsRaiseNoChange)
{
    tab.Load(PositionValues::FromMeasures(10.0f, 20.0f, 30.0f, 40.0f, 45.0), QStringLiteral("Logo"), true);
    EXPECT_EQ(Box("positionWidth")->text(), QStringLiteral("3.00"));
    EXPECT_EQ(tab.Name(), QStringLiteral("Logo"));
    EXPECT_TRUE(tab.MouseAware());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(renames, 0);

    // Leaving a box rewrites it without a change of its own; Enter does the
    // same.
    Box("positionLeft")->setText(QStringLiteral("1.234"));
    EXPECT_EQ(changes, 1);
    Leave(Box("positionLeft"));
    EXPECT_EQ(Box("positionLeft")->text(), QStringLiteral("1.23"));
    Box("positionRotation")->setText(QStringLiteral("360"));
    Q_EMIT Box("positionRotation")->editingFinished();
    EXPECT_EQ(Box("positionRotation")->text(), QStringLiteral("0"));
    EXPECT_EQ(changes, 2);

    // A box that was never left is rewritten before a write.
    Box("positionTop")->setText(QStringLiteral("abc"));
    tab.NormaliseBoxes();
    EXPECT_EQ(tab.Values().Text(PositionValues::kTop), QStringLiteral("0.00"));
    EXPECT_EQ(changes, 3);

    QTest::keyClicks(Box("positionName"), QStringLiteral("!"));
    tab.MouseBox()->click();
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(tab.Name(), QStringLiteral("Logo!"));
    EXPECT_FALSE(tab.MouseAware());
}

TEST_F(PositionTabTest, AnEditorsRowGoesBelowTheSizeAndTheSizeCanBeLocked)
{
    auto *label = new QLabel(QStringLiteral("Autosize"));
    auto *list = new QComboBox;
    tab.AddRow(label, list);
    auto *grid = qobject_cast<QGridLayout *>(tab.layout());
    ASSERT_NE(grid, nullptr);
    auto rowOf = [grid](QWidget *w) {
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        return row;
    };
    EXPECT_EQ(rowOf(list), rowOf(Box("positionHeight")) + 1);
    EXPECT_EQ(rowOf(Box("positionRotation")), rowOf(list) + 1);
    EXPECT_GT(rowOf(Box("positionName")), rowOf(tab.MouseBox()));
    EXPECT_EQ(label->buddy(), list);

    tab.SetSizeEditable(false);
    EXPECT_FALSE(Box("positionWidth")->isEnabled());
    EXPECT_FALSE(Box("positionHeight")->isEnabled());
    EXPECT_TRUE(Box("positionLeft")->isEnabled());
    tab.SetSizeEditable(true);
    EXPECT_TRUE(Box("positionHeight")->isEnabled());
}

} // namespace KV_UNITY_ID
