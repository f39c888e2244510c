// The rotation dialog: the angle box checked when the focus leaves it and
// when OK is taken by Enter (rounded first, then wrapped), the slider and
// the box in step, the two modes, and the angle and mode remembered for the
// rest of the run after OK only.
#include "app/dialogs/RotationDialog.h"
#include "app/shell/Measures.h"
#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"
#include "engine/control/cLimitEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

class RotationDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        SetLanguageIndex(kEnglish);
        RotationDialog::ForgetRemembered();
    }
    void TearDown() override { RotationDialog::ForgetRemembered(); }

    // A decimal as the box shows it, with the user's separator.
    static QString Decimal(const char *text)
    {
        return QString::fromLatin1(text).replace(u'.', UserDecimalSeparator());
    }
    static void LeaveBox(RotationDialog &dialog)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(dialog.AngleBox(), &out);
    }
};

TEST_F(RotationDialogTest, FirstUseShowsZeroAndAddsToTheRotation)
{
    RotationDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), GetText(110157));
    EXPECT_EQ(dialog.findChild<QGroupBox *>()->title(), GetText(109027));
    EXPECT_EQ(dialog.AngleBox()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.AngleBox()->maxLength(), 5);
    EXPECT_EQ(dialog.AngleSlider()->value(), 0);
    EXPECT_EQ(dialog.AngleSlider()->maximum(), 359);
    EXPECT_EQ(dialog.AngleSlider()->pageStep(), 5);
    EXPECT_EQ(dialog.AngleSlider()->toolTip(), GetText(111108));
    EXPECT_TRUE(dialog.ModeButton(0)->isChecked());
    EXPECT_EQ(dialog.ModeButton(0)->text(), GetText(111106));
    EXPECT_EQ(dialog.ModeButton(1)->text(), GetText(111107));
    EXPECT_EQ(dialog.Mode(), 1);
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    EXPECT_FALSE(dialog.Success());
}

TEST_F(RotationDialogTest, LeavingTheBoxRoundsFirstThenWraps)
{
    const struct {
        const char *typed;
        const char *shown;
        int slider;
    } cases[] = {
        {"12.34", "12.3", 12}, {"365", "0", 0},       {"", "0", 0},
        {"44.95", "45", 45},   {"359.9", "359.9", 0}, {"90", "90", 90},
        {"12.5", "12.5", 12},  {"13.5", "13.5", 14},
    };
    for (const auto &c : cases) {
        RotationDialog dialog;
        dialog.AngleBox()->setText(Decimal(c.typed));
        LeaveBox(dialog);
        EXPECT_EQ(dialog.AngleBox()->text(), Decimal(c.shown)) << c.typed;
        EXPECT_EQ(dialog.AngleSlider()->value(), c.slider) << c.typed;
        EXPECT_FLOAT_EQ(dialog.Angle(), QString::fromLatin1(c.shown).toFloat()) << c.typed;
    }
}

TEST_F(RotationDialogTest, AnAngleThatRoundsTo360IsZero)
{
    // The box takes five characters from the keyboard; a longer text can
    // only come from the program, and is checked by the same rule.
    RotationDialog dialog;
    dialog.AngleBox()->setMaxLength(6);
    dialog.AngleBox()->setText(Decimal("359.96"));
    LeaveBox(dialog);
    EXPECT_EQ(dialog.AngleBox()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.AngleSlider()->value(), 0);
    EXPECT_EQ(dialog.Angle(), 0.0f);
}

TEST_F(RotationDialogTest, TheSliderWritesWholeDegreesIntoTheBox)
{
    RotationDialog dialog;
    dialog.AngleSlider()->setValue(90);
    EXPECT_EQ(dialog.AngleBox()->text(), QStringLiteral("90"));
    // Checking the box moves the slider without writing the box again.
    dialog.AngleBox()->setText(Decimal("27.25"));
    LeaveBox(dialog);
    EXPECT_EQ(dialog.AngleSlider()->value(), 27);
    EXPECT_EQ(dialog.AngleBox()->text(), Decimal("27.2"));
}

TEST_F(RotationDialogTest, TheBoxTakesDecimalNumbersOnly)
{
    RotationDialog dialog(nullptr, std::make_shared<kvLabelPrinter5::Helper>());
    dialog.AngleBox()->clear();
    QTest::keyClicks(dialog.AngleBox(), QStringLiteral("-4x5"));
    EXPECT_EQ(dialog.AngleBox()->text(), QStringLiteral("45"));
    EXPECT_EQ(dialog.AngleBox()->property("ztLimitType").toInt(), int(kvLabelPrinter5::kvNT_Decimal));
}

TEST_F(RotationDialogTest, OkRemembersTheAngleAndModeForTheNextOpening)
{
    {
        RotationDialog dialog;
        dialog.AngleBox()->setText(Decimal("30.27"));
        dialog.ModeButton(1)->setChecked(true);
        dialog.OkButton()->click();
        EXPECT_TRUE(dialog.Success());
        EXPECT_FLOAT_EQ(dialog.Angle(), 30.3f);
        EXPECT_EQ(dialog.Mode(), 2);
    }
    {
        RotationDialog dialog;
        EXPECT_EQ(dialog.AngleBox()->text(), Decimal("30.3"));
        EXPECT_TRUE(dialog.ModeButton(1)->isChecked());
        EXPECT_EQ(dialog.AngleSlider()->value(), 0) << "the slider is not moved at load";
        // Cancel leaves what was remembered.
        dialog.AngleBox()->setText(QStringLiteral("100"));
        dialog.ModeButton(0)->setChecked(true);
        dialog.CancelButton()->click();
        EXPECT_FALSE(dialog.Success());
    }
    {
        RotationDialog dialog;
        EXPECT_EQ(dialog.AngleBox()->text(), Decimal("30.3"));
        EXPECT_EQ(dialog.Mode(), 2);
        dialog.close();
        EXPECT_FALSE(dialog.Success());
    }
}

TEST_F(RotationDialogTest, EnterChecksTheBoxBeforeOk)
{
    RotationDialog dialog;
    dialog.show();
    dialog.AngleBox()->setFocus();
    dialog.AngleBox()->setText(QStringLiteral("365"));
    QTest::keyClick(dialog.AngleBox(), Qt::Key_Return);
    EXPECT_TRUE(dialog.Success());
    EXPECT_EQ(dialog.AngleBox()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.Angle(), 0.0f);
    RotationDialog next;
    EXPECT_EQ(next.AngleBox()->text(), QStringLiteral("0"));
    next.show();
    next.AngleBox()->setFocus();
    next.AngleBox()->setText(Decimal("44.95"));
    QTest::keyClick(next.AngleBox(), Qt::Key_Enter);
    EXPECT_TRUE(next.Success());
    EXPECT_EQ(next.AngleBox()->text(), QStringLiteral("45"));
    EXPECT_EQ(next.AngleSlider()->value(), 45);
}

TEST_F(RotationDialogTest, AskShowsTheDialogModalAndReadsItBeforeItGoes)
{
    float angle = -1;
    int32_t mode = 0;
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto *box = dialog->findChild<QLineEdit *>();
        box->setText(QStringLiteral("12.34"));
        dialog->findChildren<QRadioButton *>().at(1)->setChecked(true);
        dialog->accept();
    });
    EXPECT_TRUE(RotationDialog::Ask(nullptr, nullptr, angle, mode));
    EXPECT_FLOAT_EQ(angle, 12.3f);
    EXPECT_EQ(mode, 2);

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    angle = 5;
    mode = 1;
    EXPECT_FALSE(RotationDialog::Ask(nullptr, nullptr, angle, mode));
    EXPECT_EQ(angle, 5.0f);
    EXPECT_EQ(mode, 1);
}

} // namespace

} // namespace KV_UNITY_ID
