// The options dialog the main window shows, found among its children. The
// dialog classes carry no meta-object of their own, so findChild would take
// any dialog for it.
#pragma once

#include "app/dialogs/options/OptionsDialog.h"

#include <QDialog>
#include <QWidget>

namespace QuillmarkTest {

// The visible options dialog below window; nullptr when none is open.
inline Quillmark5::OptionsDialog *OpenOptions(QWidget &window)
{
    for (QDialog *dialog : window.findChildren<QDialog *>())
        if (auto *options = dynamic_cast<Quillmark5::OptionsDialog *>(dialog); options && options->isVisible())
            return options;
    return nullptr;
}

} // namespace QuillmarkTest
