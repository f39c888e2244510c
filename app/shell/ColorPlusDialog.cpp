#include "app/shell/ColorPlusDialog.h"

#include "app/shell/ColorArithmetic.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/FillAndFontCopies.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"
#include "engine/model/ColorPlus.h"

#include <QCursor>
#include <QGuiApplication>

namespace Quillmark5 {

namespace {

// Until the program's own colour dialog is installed: the plain colour
// choice of the dialog seam, always a single colour.
class PlainColorDialog final : public ColorPlusDialog {
public:
    bool Edit(QWidget *owner, const QString &, const QString &settings, bool,
              std::shared_ptr<kvLabelPrinter5::ColorPlus> &result) override
    {
        platform::OleColor color = result ? TranslateColor(result->Color1()) : 0;
        color = SettingsSingleColor(settings).value_or(color);
        kvLabelPrinter5::Helper helper;
        helper.SetDialogSeam(ProgramDialogSeam());
        if (!helper.ShowChooseColor(owner, color))
            return false;
        result = kvLabelPrinter5::ColorPlus::Create();
        result->SetSolid(color);
        result->SetTag(CpsSettingsFromColor(color));
        return true;
    }
};

} // namespace

ColorPlusDialogFactory SetColorPlusDialogFactory(ColorPlusDialogFactory factory)
{
    return InstallableFactory<ColorPlusDialog>::Install(std::move(factory));
}

bool EditColorPlus(QWidget *owner, std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill, const QString &title,
                   bool singleColor)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<ColorPlusDialog> dialog;
    try {
        dialog = InstallableFactory<ColorPlusDialog>::Make([] { return std::make_unique<PlainColorDialog>(); });
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    const QString caption = GetText(110037) + QStringLiteral(" - ") + title;
    const QString settings = fill ? fill->Tag().toString() : QString();
    QGuiApplication::restoreOverrideCursor();
    // The dialog may start from the fill itself when its Tag does not
    // restore the picker.
    std::shared_ptr<kvLabelPrinter5::ColorPlus> result = fill ? CloneColorPlus(fill) : nullptr;
    if (!dialog->Edit(owner, caption, settings, singleColor, result) || !result)
        return false;
    fill = result;
    return true;
}

} // namespace Quillmark5
