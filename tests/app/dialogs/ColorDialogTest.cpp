// The colour dialog and its two openers: EditColorPlus on a fill (the
// picker from the fill's Tag, else from the fill itself; OK without a
// change keeps the fill) and the options' colour with its settings text
// (the plain colour when the text is refused).
#include "app/dialogs/ColorDialog.h"
#include "app/shell/ColorPlusDialog.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"
#include "app/widgets/ColorPicker.h"
#include "app/widgets/PickerBox.h"
#include "engine/model/ColorPlus.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::ColorPlus;
using platform::RGBColor;

namespace {

std::shared_ptr<ColorPlus> Gradient(const QVariant &tag = QVariant())
{
    auto fill = ColorPlus::Create();
    fill->SetColors(RGBColor(200, 30, 20), RGBColor(20, 40, 210), 255, 100, 33.5f);
    fill->SetTag(tag);
    return fill;
}

std::shared_ptr<ColorPlus> Solid(platform::OleColor color)
{
    auto fill = ColorPlus::Create();
    fill->SetSolid(color);
    fill->SetTag(CpsSettingsFromColor(color));
    return fill;
}

class ColorDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        SetLanguageIndex(kEnglish);
    }
    void TearDown() override { SetColorPlusDialogFactory(nullptr); }

    // Answers the next modal dialog: a change of its picker to changeTo
    // (unless nullptr), then OK (or Cancel).
    static void AnswerNextDialog(bool ok, std::shared_ptr<ColorPlus> changeTo = nullptr, QString *caption = nullptr)
    {
        QTimer::singleShot(0, [=] {
            auto *dialog = dynamic_cast<ColorDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            if (caption)
                *caption = dialog->windowTitle();
            if (changeTo)
                dialog->Picker()->SetColors(changeTo);
            (ok ? dialog->OkButton() : dialog->CancelButton())->click();
        });
    }
};

TEST_F(ColorDialogTest, TheDialogFramesThePickerWithOkAndCancel)
{
    ColorDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), GetText(110037));
    EXPECT_EQ(dialog.OkButton()->text(), GetText(103002));
    EXPECT_EQ(dialog.CancelButton()->text(), GetText(103009));
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    EXPECT_EQ(dialog.Picker()->ColorArea(), 0);
    EXPECT_FALSE(dialog.Picker()->CanMouseClick());
    dialog.CancelButton()->click();
    EXPECT_FALSE(dialog.Success());
    ColorDialog confirmed;
    confirmed.OkButton()->click();
    EXPECT_TRUE(confirmed.Success());
}

TEST_F(ColorDialogTest, AFillWhoseTagDoesNotRestoreThePickerOpensOnTheFillItself)
{
    for (const QVariant &tag : {QVariant(), QVariant(QStringLiteral("not a settings text")), QVariant(42)}) {
        const auto fill = Gradient(tag);
        ColorDialog dialog;
        EXPECT_FALSE(dialog.Prepare(tag.toString(), fill, false));
        EXPECT_NE(dialog.Picker()->ColorArea(), 0) << "the gradient area";
        const auto shown = dialog.Picker()->Colors();
        EXPECT_EQ(shown->Color1(), fill->Color1());
        EXPECT_EQ(shown->Color2(), fill->Color2());
        EXPECT_EQ(shown->Blend2(), 100);
        EXPECT_FALSE(dialog.Changed());

        // OK without a change hands the fill back exactly (the picker
        // would have rounded the angle to 33).
        const auto kept = ColorPlusDialogWindow::Result(dialog, fill, false);
        EXPECT_NE(kept, fill);
        EXPECT_EQ(kept->Color1(), fill->Color1());
        EXPECT_EQ(kept->Color2(), fill->Color2());
        EXPECT_EQ(kept->Blend2(), fill->Blend2());
        EXPECT_FLOAT_EQ(kept->Angle(), 33.5f);
        // Its Tag now restores the picker.
        ColorDialog again;
        EXPECT_TRUE(again.Prepare(kept->Tag().toString(), nullptr, false));
        EXPECT_EQ(again.Picker()->Colors()->Color2(), fill->Color2());
    }
}

TEST_F(ColorDialogTest, ATagThatRestoresThePickerWinsOverTheFill)
{
    const auto fill = Solid(RGBColor(10, 200, 30));
    fill->SetTag(CpsSettingsFromColor(RGBColor(90, 90, 90)));
    ColorDialog dialog;
    EXPECT_TRUE(dialog.Prepare(fill->Tag().toString(), fill, false));
    EXPECT_EQ(dialog.Picker()->Colors()->Color1(), RGBColor(90, 90, 90));
}

TEST_F(ColorDialogTest, AChangeOrASingleColourHandsBackThePickersFill)
{
    const auto fill = Gradient();
    {
        ColorDialog dialog;
        dialog.Prepare(QString(), fill, false);
        dialog.Picker()->SetColors(Solid(RGBColor(1, 2, 3)));
        EXPECT_TRUE(dialog.Changed());
        const auto picked = ColorPlusDialogWindow::Result(dialog, fill, false);
        EXPECT_TRUE(picked->IsSolid());
        EXPECT_EQ(picked->Color1(), RGBColor(1, 2, 3));
        EXPECT_EQ(picked->Tag().toString(), dialog.Picker()->GetCpsSettings());
    }
    {
        // One plain colour asked for: a gradient is not handed back.
        ColorDialog dialog;
        dialog.Prepare(QString(), fill, true);
        EXPECT_EQ(dialog.Picker()->ColorArea(), 0);
        EXPECT_TRUE(dialog.Picker()->NoComplex());
        const auto picked = ColorPlusDialogWindow::Result(dialog, fill, true);
        EXPECT_TRUE(picked->IsSolid());
        EXPECT_EQ(picked->Color1(), fill->Color1());
    }
}

TEST_F(ColorDialogTest, EditColorPlusShowsTheRegisteredDialog)
{
    RegisterColorAndRotationDialogs();
    const auto original = Gradient(QStringLiteral("stale"));
    {
        std::shared_ptr<ColorPlus> fill = original;
        QString caption;
        AnswerNextDialog(false, Solid(RGBColor(5, 5, 5)), &caption);
        EXPECT_FALSE(EditColorPlus(nullptr, fill, QString(), false));
        EXPECT_EQ(fill, original);
        EXPECT_EQ(caption, GetText(110037) + QStringLiteral(" - ")) << "an empty title keeps the dash";
    }
    {
        std::shared_ptr<ColorPlus> fill = original;
        QString caption;
        AnswerNextDialog(true, nullptr, &caption);
        EXPECT_TRUE(EditColorPlus(nullptr, fill, QStringLiteral("Background"), false));
        EXPECT_EQ(caption, GetText(110037) + QStringLiteral(" - Background"));
        EXPECT_EQ(fill->Color1(), original->Color1()) << "OK without a change keeps the colour";
        EXPECT_EQ(fill->Color2(), original->Color2());
        EXPECT_FLOAT_EQ(fill->Angle(), original->Angle());
    }
    {
        std::shared_ptr<ColorPlus> fill = original;
        AnswerNextDialog(true, Solid(RGBColor(7, 8, 9)));
        EXPECT_TRUE(EditColorPlus(nullptr, fill, QStringLiteral("x"), false));
        EXPECT_TRUE(fill->IsSolid());
        EXPECT_EQ(fill->Color1(), RGBColor(7, 8, 9));
    }
}

TEST_F(ColorDialogTest, TheOptionsColourFallsBackToThePlainColour)
{
    const platform::OleColor color = RGBColor(40, 150, 60);
    {
        ColorDialog dialog;
        PrepareColorSetting(dialog, color, QStringLiteral("1\n2\n3"));
        EXPECT_EQ(dialog.windowTitle(), GetText(110037) + QStringLiteral(" - ") + GetText(102019));
        EXPECT_TRUE(dialog.Picker()->NoComplex());
        EXPECT_EQ(dialog.Picker()->Colors()->Color1(), color);
        platform::OleColor read = color;
        QString settings;
        ReadColorSetting(dialog, read, settings);
        EXPECT_EQ(read, color);
        EXPECT_EQ(settings, dialog.Picker()->GetCpsSettings());
    }
    {
        // A stored settings text is used as it is.
        ColorDialog dialog;
        PrepareColorSetting(dialog, color, CpsSettingsFromColor(RGBColor(1, 1, 200)));
        EXPECT_EQ(dialog.Picker()->Colors()->Color1(), RGBColor(1, 1, 200));
        dialog.Picker()->SetColors(Solid(RGBColor(9, 9, 9)));
        platform::OleColor read = color;
        QString settings;
        ReadColorSetting(dialog, read, settings);
        EXPECT_EQ(read, RGBColor(9, 9, 9));
    }
    {
        // OK on a stored state left as it is gives the colour the picker
        // shows, not the swatch's other colour.
        ColorDialog dialog;
        PrepareColorSetting(dialog, color, CpsSettingsFromColor(RGBColor(1, 1, 200)));
        platform::OleColor read = color;
        QString settings;
        ReadColorSetting(dialog, read, settings);
        EXPECT_EQ(read, RGBColor(1, 1, 200));
        EXPECT_EQ(settings, CpsSettingsFromColor(RGBColor(1, 1, 200)));
    }
    {
        platform::OleColor edited = color;
        QString settings = QStringLiteral("bad");
        AnswerNextDialog(false);
        EXPECT_FALSE(EditColorSetting(nullptr, edited, settings));
        EXPECT_EQ(settings, QStringLiteral("bad"));
        AnswerNextDialog(true, Solid(RGBColor(3, 4, 5)));
        EXPECT_TRUE(EditColorSetting(nullptr, edited, settings));
        EXPECT_EQ(edited, RGBColor(3, 4, 5));
        EXPECT_EQ(settings.split(u'\n').size(), 25);
    }
}

} // namespace

// The plain colour dialog copies and pastes no colours of its own: Ctrl+C
// and Ctrl+V in its red, green and blue boxes copy and paste the boxes'
// text as in any box.
TEST_F(ColorDialogTest, ItsChannelBoxesCopyAndPasteTheirText)
{
    ColorDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ColorPicker *picker = dialog.Picker();
    PickerBox *boxes[3] = {picker->RedBox(2), picker->GreenBox(2), picker->BlueBox(2)};
    for (PickerBox *box : boxes) {
        QApplication::clipboard()->setText(QStringLiteral("77"));
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("77"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("12"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12"));
    }
    dialog.CancelButton()->click();
}

} // namespace KV_UNITY_ID
