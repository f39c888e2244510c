// The dialog that edits one active-text item (a reference, counter or data
// field), behind a factory the program installs and tests replace.
#pragma once

#include "app/shell/InstallableFactory.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace kvLabelPrinter5 {
class IMoveable;
class RtfStringEx;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// The item dialog that edits one active-text chunk; returns its Success.
class ActiveTextDialog {
public:
    virtual ~ActiveTextDialog() = default;
    virtual bool Edit(QWidget *owner, const QString &caption, const std::shared_ptr<kvLabelPrinter5::RtfStringEx> &item,
                      const std::shared_ptr<kvLabelPrinter5::IMoveable> &element, int32_t groupIndex) = 0;
};
using ActiveTextDialogFactory = InstallableFactory<ActiveTextDialog>::Function;
// Installs the factory of the item dialog; returns the one it replaces.
ActiveTextDialogFactory SetActiveTextDialogFactory(ActiveTextDialogFactory factory);

// Builds an item of the kind (1 reference, 2 counter, 3 data field) from the
// arguments, shows the item dialog over owner and returns the edited item,
// or nullptr when it was cancelled or the values are refused (a kind,
// reference or counter type the engine refuses, digits outside 0 to 255, a
// wrap value that is no number).
std::shared_ptr<kvLabelPrinter5::RtfStringEx>
EditActiveText(QWidget *owner, const std::shared_ptr<kvLabelPrinter5::IMoveable> &element, int32_t kind,
               int32_t groupIndex, const QString &fieldName, int32_t reference, const QString &format,
               int32_t counterType, double counterStart, int32_t counterStep, int32_t counterDigits,
               bool updateAfterPrint, int32_t repetitions, bool restartAtGroup, const QString &wrapValue);

} // namespace Quillmark5
