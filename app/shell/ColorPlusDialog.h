// The colour dialog on a fill, behind a factory the program installs and
// tests replace.
#pragma once

#include "app/shell/InstallableFactory.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace kvLabelPrinter5 {
class ColorPlus;
}

namespace Quillmark5 {

// The colour dialog that EditColorPlus shows. Edit shows it modally over
// owner with the caption; the picker starts from settings (an empty or
// malformed text leaves it as it is) and offers a single colour only when
// singleColor is set. result comes in as a copy of the fill being edited
// (nullptr for none), which the dialog starts from when the settings do not
// restore the picker. On OK it returns true and sets result to the picker's
// fill, whose Tag holds the picker's settings text.
class ColorPlusDialog {
public:
    virtual ~ColorPlusDialog() = default;
    virtual bool Edit(QWidget *owner, const QString &caption, const QString &settings, bool singleColor,
                      std::shared_ptr<kvLabelPrinter5::ColorPlus> &result) = 0;
};
using ColorPlusDialogFactory = InstallableFactory<ColorPlusDialog>::Function;
// Installs the factory of the colour dialog (nullptr: the plain colour
// choice through the program's dialog seam); returns the one it replaces.
ColorPlusDialogFactory SetColorPlusDialogFactory(ColorPlusDialogFactory factory);

// The colour dialog on fill, captioned with text 110037, " - " and title.
// True when the user confirmed; fill is then the dialog's new fill.
// Cancel returns false and leaves fill as it was.
bool EditColorPlus(QWidget *owner, std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill, const QString &title,
                   bool singleColor);

} // namespace Quillmark5
