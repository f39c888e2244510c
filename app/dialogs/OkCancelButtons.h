// The OK and Cancel row of the small dialogs: OK the default button (Enter)
// accepts, Cancel (Esc) rejects, captioned from the text table.
#pragma once

#include "app/shell/TextTable.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace Quillmark5 {

inline QDialogButtonBox *AddOkCancelButtons(QDialog *dialog, QPushButton *&ok, QPushButton *&cancel)
{
    auto *buttons = new QDialogButtonBox(dialog);
    ok = buttons->addButton(GetText(103002), QDialogButtonBox::AcceptRole);
    cancel = buttons->addButton(GetText(103009), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace Quillmark5
