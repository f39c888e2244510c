// The colour swatches and the ruler font of the options dialog: the colour
// dialog starts from the stored picker state of the setting, Default on the
// page clears those states, the colour popup copies, pastes and resets, and
// the font label describes the font.
#include "tests/app/dialogs/options/OptionsFixture.h"

#include "app/menus/IColorMenu.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "app/support/ScriptedDialogSeam.h"

#include <QLabel>

namespace QuillmarkTest {
namespace {

using namespace Quillmark5;

class OptionSwatchesTest : public OptionsTest {
protected:
    static QString Stored(const char *key) { return ReadSetting(OptionColorSettingName(key), QString()).toString(); }
    platform::OleColor Shown(const char *key) const { return dialog_->Swatch(key)->Colors()->Color1(); }
    // A right-button release on the swatch, then a choice of the popup.
    void RightClick(const char *key)
    {
        ColorSwatch *swatch = dialog_->Swatch(key);
        QTest::mouseRelease(swatch, Qt::RightButton, {}, swatch->rect().center());
        ASSERT_EQ(ColorMenuTarget(), static_cast<IColorMenu *>(dialog_));
    }
};

TEST_F(OptionSwatchesTest, TheColourDialogStartsFromTheStoredPickerState)
{
    LoadWindow();
    c_->SetColorPaper(0xE0F0FF);
    Open(1);
    ASSERT_TRUE(Stored("ColorPaper").isEmpty());
    platform::OleColor firstColor = 0;
    AnswerColorDialog(0x204080, nullptr, &firstColor);
    QTest::mouseClick(dialog_->Swatch("ColorPaper"), Qt::LeftButton);
    EXPECT_EQ(firstColor, 0xE0F0FFu);
    EXPECT_EQ(Shown("ColorPaper"), 0x204080u);
    EXPECT_EQ(Current("ColorPaper").toUInt(), 0x204080u);
    EXPECT_TRUE(ApplyEnabled());
    const QString state = Stored("ColorPaper");
    ASSERT_FALSE(state.isEmpty());

    QString openedWith;
    AnswerColorDialog(-1, &openedWith);
    QTest::mouseClick(dialog_->Swatch("ColorPaper"), Qt::LeftButton);
    EXPECT_EQ(openedWith, state);
    // Cancel in the colour dialog changes nothing.
    EXPECT_EQ(Shown("ColorPaper"), 0x204080u);
    EXPECT_EQ(Stored("ColorPaper"), state);

    // Default on the page clears the states at once: the next opening
    // starts from the default colour. Cancel does not bring them back.
    dialog_->DefaultButton()->click();
    EXPECT_TRUE(Stored("ColorPaper").isEmpty());
    EXPECT_EQ(Shown("ColorPaper"), 0xFFFFFFu);
    platform::OleColor afterDefault = 0;
    AnswerColorDialog(-1, nullptr, &afterDefault);
    dialog_->EditSwatchColor("ColorPaper");
    EXPECT_EQ(afterDefault, 0xFFFFFFu);
    Press(2);
    EXPECT_TRUE(Stored("ColorPaper").isEmpty());
    EXPECT_EQ(c_->ColorPaper(), 0xE0F0FFu);
}

TEST_F(OptionSwatchesTest, ThePopupCopiesPastesAndResetsOneSwatch)
{
    LoadWindow();
    c_->SetColorEdge(0x112233);
    c_->SetColorOutline(0x445566);
    WriteSetting(OptionColorSettingName("ColorOutline"), CpsSettingsFromColor(0x445566));
    Open(1);
    RightClick("ColorEdge");
    ColorMenuTarget()->Copy();
    EXPECT_FALSE(ApplyEnabled());
    RightClick("ColorOutline");
    ColorMenuTarget()->Paste();
    EXPECT_EQ(Shown("ColorOutline"), 0x112233u);
    EXPECT_EQ(Current("ColorOutline").toUInt(), 0x112233u);
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_FALSE(ColorMenuTarget()->AllowFading());

    // The popup's Default: the setting's default colour; the stored
    // picker state stays.
    ColorMenuTarget()->Default();
    EXPECT_EQ(Shown("ColorOutline"), 0x808080u);
    EXPECT_EQ(Current("ColorOutline").toUInt(), 0x808080u);
    EXPECT_EQ(Stored("ColorOutline"), CpsSettingsFromColor(0x445566));
    EXPECT_EQ(Shown("ColorEdge"), 0x112233u);

    // Paste with nothing copied does nothing.
    CopiedColorSettings().clear();
    RightClick("ColorEdge");
    ColorMenuTarget()->Paste();
    EXPECT_EQ(Shown("ColorEdge"), 0x112233u);
    Press(0);
    EXPECT_EQ(c_->ColorOutline(), 0x808080u);
}

TEST_F(OptionSwatchesTest, TheFontLabelDescribesTheRulerFont)
{
    QFont font("DejaVu Sans");
    font.setPointSize(10);
    font.setBold(true);
    font.setItalic(true);
    EXPECT_EQ(OptionsDialog::FontLabelText(font),
              "DejaVu Sans 10, " + GetText(103005) + ", " + GetText(103006));
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(true);
    font.setStrikeOut(true);
    font.setPointSizeF(10.5);
    EXPECT_EQ(OptionsDialog::FontLabelText(font), "DejaVu Sans " + QLocale().toString(10.5, 'g', 6) + ", " +
                                                      GetText(103007) + ", " + GetText(103008));
}

TEST_F(OptionSwatchesTest, TheFontDialogChangesTheRulerFontOnlyOnOk)
{
    DialogSeamScope scope;
    ScriptedDialogSeam *seam = scope.seam.get();
    LoadWindow();
    Open(2);
    QLabel *label = dialog_->FontLabel();
    ASSERT_NE(label, nullptr);
    const QString before = label->text();
    seam->Cancel(DialogKind::Font);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->text(), before);
    EXPECT_FALSE(ApplyEnabled());

    QFont chosen("DejaVu Serif");
    chosen.setPointSize(14);
    chosen.setBold(true);
    seam->AnswerFont(chosen);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->text(), "DejaVu Serif 14, " + GetText(103005));
    EXPECT_EQ(label->toolTip(), label->text());
    EXPECT_TRUE(ApplyEnabled());
    Press(1);
    EXPECT_EQ(c_->FontRuler().family(), "DejaVu Serif");
    EXPECT_TRUE(c_->FontRuler().bold());
    Press(2);
    EXPECT_NE(c_->FontRuler().family(), "DejaVu Serif");
}

} // namespace
} // namespace QuillmarkTest
