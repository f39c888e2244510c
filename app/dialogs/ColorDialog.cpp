#include "app/dialogs/ColorDialog.h"
#include "app/help/HelpLinks.h"
#include "app/shell/ColorArithmetic.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/FillAndFontCopies.h"

#include "app/dialogs/OkCancelButtons.h"
#include "app/shell/TextTable.h"
#include "app/widgets/ColorPicker.h"
#include "app/widgets/ColorPickerSettings.h"
#include "engine/model/ColorPlus.h"
#include "platform/VbMath.h"
#include "platform/widgets/DialogFrame.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace Quillmark5 {

namespace {

// The settings text that shows a fill as it is: no tint picked (so the
// colours come from the boxes), full brightness, the opacity markers where
// the picker puts them for those opacities.
QString SettingsOfFill(const kvLabelPrinter5::ColorPlus &fill)
{
    const auto color = [](platform::OleColor ole, uint8_t alpha) {
        int32_t r = 0, g = 0, b = 0;
        SplitRgb(int32_t(TranslateColor(ole)), r, g, b);
        PickerSettingsColor c;
        c.brightTop = kPickerBarHeight / 2.0f;
        double top = platform::RoundHalfEven(alpha * double(kPickerBarHeight) / 255.0);
        c.alphaTop = float(top <= 0 ? -1 : std::min(top, double(kPickerBarHeight - 1)));
        c.red = r;
        c.green = g;
        c.blue = b;
        c.alpha = alpha;
        return c;
    };
    PickerSettings s;
    s.area = fill.IsSolid() ? 0 : 1;
    s.pickers[0] = color(fill.Color1(), fill.Blend1());
    s.pickers[1] = color(fill.Color2(), fill.Blend2());
    s.pickers[2] = color(fill.Color1(), 255);
    s.angle = std::clamp(fill.Angle(), 0.0f, 360.0f);
    s.slider = int32_t(platform::RoundHalfEven(s.angle)) % 360;
    return FormatColorPickerSettings(s);
}

} // namespace

ColorDialog::ColorDialog(QWidget *owner)
    : QDialog(owner)
{
    platform::UseDialogFrame(this);
    InstallHelpKey(this, 2300);
    setWindowTitle(GetText(110037));
    cpsMain_ = new ColorPicker(this);
    cpsMain_->SetColorArea(0);
    cpsMain_->SetCanMouseClick(false);

    QHBoxLayout *buttons = AddHelpAndOkCancelRow(this, 2300, cmdOk_, cmdCancel_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cpsMain_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    preparedSettings_ = cpsMain_->GetCpsSettings();
}

ColorDialog::~ColorDialog() = default;

bool ColorDialog::Prepare(const QString &settings, const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fallback,
                          bool singleColor)
{
    const bool restored = !settings.isEmpty() && cpsMain_->SetCpsSettings(settings);
    if (!restored && fallback)
        cpsMain_->SetCpsSettings(SettingsOfFill(*fallback));
    cpsMain_->SetNoComplex(singleColor);
    preparedSettings_ = cpsMain_->GetCpsSettings();
    return restored;
}

bool ColorDialog::Changed() const
{
    return cpsMain_->GetCpsSettings() != preparedSettings_;
}

void ColorDialog::accept()
{
    success_ = true;
    QDialog::accept();
}

bool ColorPlusDialogWindow::Edit(QWidget *owner, const QString &caption, const QString &settings, bool singleColor,
                                 std::shared_ptr<kvLabelPrinter5::ColorPlus> &result)
{
    const std::shared_ptr<kvLabelPrinter5::ColorPlus> start = result;
    ColorDialog dialog(owner);
    dialog.Prepare(settings, start, singleColor);
    dialog.setWindowTitle(caption);
    dialog.exec();
    if (!dialog.Success())
        return false;
    result = Result(dialog, start, singleColor);
    return true;
}

std::shared_ptr<kvLabelPrinter5::ColorPlus>
ColorPlusDialogWindow::Result(ColorDialog &dialog, const std::shared_ptr<kvLabelPrinter5::ColorPlus> &start,
                              bool singleColor)
{
    auto picked = dialog.Picker()->Colors();
    if (start && !dialog.Changed() && (!singleColor || start->IsSolid())) {
        // Nothing changed: the fill stays exactly as it was (the picker
        // rounds the angle to whole degrees, for one); its Tag restores the
        // picker next time.
        auto kept = CloneColorPlus(start);
        kept->SetTag(picked->Tag());
        return kept;
    }
    return picked;
}

void PrepareColorSetting(ColorDialog &dialog, platform::OleColor color, const QString &settings)
{
    const bool usable = !settings.isEmpty() && dialog.Picker()->SetCpsSettings(settings);
    dialog.Prepare(usable ? settings : CpsSettingsFromColor(color), nullptr, true);
    dialog.SetFromStoredState(usable);
    dialog.setWindowTitle(GetText(110037) + QStringLiteral(" - ") + GetText(102019));
}

void ReadColorSetting(ColorDialog &dialog, platform::OleColor &color, QString &settings)
{
    // Unchanged and made from the colour itself, the colour stays exactly
    // as it was (the picker may not hold a system colour).
    if (dialog.Changed() || dialog.FromStoredState())
        color = dialog.Picker()->Colors()->Color1();
    settings = dialog.Picker()->GetCpsSettings();
}

bool EditColorSetting(QWidget *owner, platform::OleColor &color, QString &settings)
{
    ColorDialog dialog(owner);
    PrepareColorSetting(dialog, color, settings);
    dialog.exec();
    if (!dialog.Success())
        return false;
    ReadColorSetting(dialog, color, settings);
    return true;
}

} // namespace Quillmark5
