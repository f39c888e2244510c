#include "app/shell/ColorPlusDialog.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/TextTable.h"
#include "app/support/ScriptedDialogSeam.h"
#include "engine/model/ColorPlus.h"
#include "tests/app/shell/ColorSettingsSamples.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::ColorPlus;
using platform::RGBColor;
using QuillmarkTest::GradientText;

namespace {

class StandInColorDialog final : public ColorPlusDialog {
public:
    struct Seen {
        QWidget *owner = nullptr;
        QString caption, settings;
        bool singleColor = false;
        int shown = 0;
    };
    StandInColorDialog(Seen *seen, bool ok) : seen_(seen), ok_(ok) {}
    bool Edit(QWidget *owner, const QString &caption, const QString &settings, bool singleColor,
              std::shared_ptr<ColorPlus> &result) override
    {
        ++seen_->shown;
        seen_->owner = owner;
        seen_->caption = caption;
        seen_->settings = settings;
        seen_->singleColor = singleColor;
        if (!ok_)
            return false;
        result = ColorPlus::Create();
        result->SetSolid(RGBColor(7, 8, 9));
        result->SetTag(CpsSettingsFromColor(RGBColor(7, 8, 9)));
        return true;
    }

private:
    Seen *seen_;
    bool ok_;
};

class DialogFactoryScope {
public:
    DialogFactoryScope(StandInColorDialog::Seen *seen, bool ok)
        : old_(SetColorPlusDialogFactory([seen, ok] { return std::make_unique<StandInColorDialog>(seen, ok); }))
    {
    }
    ~DialogFactoryScope() { SetColorPlusDialogFactory(old_); }

private:
    ColorPlusDialogFactory old_;
};

} // namespace

TEST(ColorPlusDialog, EditColorPlusReplacesTheFillOnlyOnOk)
{
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    auto original = ColorPlus::Create();
    original->SetColors(RGBColor(1, 1, 1), RGBColor(2, 2, 2), 255, 255, 0.0f);
    original->SetTag(GradientText());
    QWidget owner;
    {
        StandInColorDialog::Seen seen;
        DialogFactoryScope scope(&seen, false);
        std::shared_ptr<ColorPlus> fill = original;
        EXPECT_FALSE(EditColorPlus(&owner, fill, QStringLiteral("Fore colour"), true));
        EXPECT_EQ(fill, original);
        EXPECT_EQ(seen.shown, 1);
        EXPECT_EQ(seen.owner, &owner);
        EXPECT_EQ(seen.caption, GetText(110037) + QStringLiteral(" - Fore colour"));
        EXPECT_EQ(seen.settings, GradientText());
        EXPECT_TRUE(seen.singleColor);
    }
    {
        StandInColorDialog::Seen seen;
        DialogFactoryScope scope(&seen, true);
        std::shared_ptr<ColorPlus> fill = original;
        EXPECT_TRUE(EditColorPlus(&owner, fill, QStringLiteral("Back colour"), false));
        ASSERT_NE(fill, original);
        EXPECT_EQ(fill->Color1(), RGBColor(7, 8, 9));
        EXPECT_EQ(fill->Tag().toString(), CpsSettingsFromColor(RGBColor(7, 8, 9)));
        EXPECT_FALSE(seen.singleColor);
        EXPECT_EQ(original->Color1(), RGBColor(1, 1, 1));
    }
}

TEST(ColorPlusDialog, EditColorPlusWithoutTheDialogAsksThePlainColourChoice)
{
    QuillmarkTest::DialogSeamScope seam;
    seam.seam->AnswerColor(RGBColor(30, 60, 90));
    std::shared_ptr<ColorPlus> fill = ColorPlus::Create();
    fill->SetTag(CpsSettingsFromColor(RGBColor(5, 5, 5)));
    EXPECT_TRUE(EditColorPlus(nullptr, fill, QStringLiteral("x"), true));
    EXPECT_EQ(fill->Color1(), RGBColor(30, 60, 90));
    EXPECT_TRUE(fill->IsSolid());
}

} // namespace KV_UNITY_ID
