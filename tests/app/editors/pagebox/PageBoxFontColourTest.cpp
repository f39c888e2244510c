// The page-box editor's font and colour tabs: the font written from the
// shared font page (a size with either decimal separator), the colour
// pages' defaults, copy and paste, and the check boxes above them.
#include "app/editors/pagebox/PageBoxEditorFixture.h"
#include "app/support/PositionControls.h"

#include "app/editors/common/ColorTab.h"
#include "app/editors/common/FontControls.h"
#include "app/shell/ColorSettingsText.h"
#include "app/widgets/ColorPicker.h"
#include "engine/model/ColorPlus.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

TEST_F(PageBoxEditorTest, FontTabShowsAndWritesTheFont)
{
    EXPECT_EQ(editor->Font()->Font().family(), box->font()->family());
    EXPECT_TRUE(editor->Font()->BoldBox()->isChecked());
    EXPECT_TRUE(editor->Font()->UnderlineBox()->isChecked());
    EXPECT_EQ(editor->Font()->SizeBox()->currentText(), QStringLiteral("14"));
    EXPECT_FALSE(editor->WrapBox()->isChecked());
    EXPECT_EQ(editor->AlignmentList(0)->currentIndex(), 2);
    EXPECT_EQ(editor->TextFitList()->currentIndex(), 2);

    editor->Font()->ItalicBox()->click();
    editor->Font()->BoldBox()->click();
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
    editor->CommandDo(2);
    const auto font = box->font();
    EXPECT_TRUE(font->italic());
    EXPECT_FALSE(font->bold());
    EXPECT_TRUE(font->underline());
    EXPECT_DOUBLE_EQ(font->pointSizeF(), 14.0);
}

TEST_F(PageBoxEditorTest, FontSizeWithEitherSeparator)
{
    MeasureScope comma(false, u',');
    for (const char *typed : {"12,5", "12.5"}) {
        editor->SetObject(box);
        editor->Font()->SizeBox()->setCurrentText(QString::fromLatin1(typed));
        EXPECT_TRUE(editor->ApplyButton()->isEnabled()) << typed;
        editor->CommandDo(1);
        EXPECT_DOUBLE_EQ(box->font()->pointSizeF(), 12.5) << typed;
        box->font()->setPointSizeF(14);
    }
}

TEST_F(PageBoxEditorTest, ColourDefaultsAreBlackTextAndBorderOnWhite)
{
    for (int i = 0; i < 3; ++i)
        editor->Colors(i)->Default();
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
    editor->CommandDo(2);
    EXPECT_TRUE(box->ForeColors()->IsSolid());
    EXPECT_EQ(box->ForeColors()->Color1(), 0x000000u);
    EXPECT_TRUE(box->BackColors()->IsSolid());
    EXPECT_EQ(box->BackColors()->Color1(), 0xFFFFFFu);
    EXPECT_EQ(box->BorderColors()->Color1(), 0x000000u);
}

TEST_F(PageBoxEditorTest, ColoursShowAndCopyBetweenPages)
{
    // The text colour is a gradient: it comes back as one.
    editor->CommandDo(2);
    EXPECT_EQ(box->ForeColors()->Color1(), 0x0000FFu);
    EXPECT_EQ(box->ForeColors()->Color2(), 0xFF0000u);
    EXPECT_EQ(box->ForeColors()->Blend2(), 128);

    editor->SetObject(box);
    CopiedColorSettings().clear();
    // Paste with nothing copied changes no colour but enables Apply.
    editor->Colors(1)->Paste();
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
    EXPECT_EQ(editor->Colors(1)->Fill()->Color1(), 0x00FFCCu);
    // The gradient copied from the text page pastes into the border page.
    editor->BorderBox()->click();
    editor->Colors(0)->Copy();
    editor->Colors(2)->Paste();
    editor->CommandDo(2);
    EXPECT_EQ(box->BorderColors()->Color1(), 0x0000FFu);
    EXPECT_EQ(box->BorderColors()->Color2(), 0xFF0000u);
    CopiedColorSettings().clear();
}

TEST_F(PageBoxEditorTest, CheckBoxesSwitchTheirPickers)
{
    // A border colour handed in while the border picker is off still shows.
    box->BorderColors()->SetSolid(0x00AA00);
    box->BorderColors()->SetTag(QVariant());
    editor->SetObject(box);
    EXPECT_EQ(editor->Colors(2)->Fill()->Color1(), 0x00AA00u);
    EXPECT_TRUE(editor->Colors(1)->EnabledColors());
    EXPECT_FALSE(editor->Colors(2)->EnabledColors());
    editor->BackgroundBox()->click();
    EXPECT_FALSE(editor->Colors(1)->EnabledColors());
    editor->BorderBox()->click();
    EXPECT_TRUE(editor->Colors(2)->EnabledColors());
    editor->CommandDo(2);
    EXPECT_EQ(box->BackStyle(), kvBS_Transparent);
    EXPECT_EQ(box->BorderStyle(), kvBS_Opaque);
}

TEST_F(PageBoxEditorTest, AGradientSurvivesTwoUses)
{
    for (int use = 0; use < 2; ++use) {
        editor->SetObject(box);
        QuillmarkTest::PositionBox(&*editor, "positionName")->setText(QStringLiteral("use %1").arg(use));
        editor->CommandDo(2);
        EXPECT_EQ(box->ForeColors()->Color1(), 0x0000FFu) << use;
        EXPECT_EQ(box->ForeColors()->Color2(), 0xFF0000u) << use;
        EXPECT_EQ(box->ForeColors()->Blend2(), 128) << use;
        EXPECT_FLOAT_EQ(box->ForeColors()->Angle(), 45.0f) << use;
    }
}

} // namespace KV_UNITY_ID
