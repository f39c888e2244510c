// The OK and Cancel row of the small dialogs: OK the default button (Enter)
// accepts, Cancel (Esc) rejects, captioned from the text table.
#pragma once

#include "app/help/HelpLinks.h"
#include "app/shell/TextTable.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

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

// The same row led by the dialog's help icon ("imgHelp"), which opens the
// help topic on a click as F1 does; it takes no keyboard focus.
inline QHBoxLayout *AddHelpAndOkCancelRow(QDialog *dialog, int32_t helpTopic, QPushButton *&ok,
                                          QPushButton *&cancel)
{
    auto *help = new QToolButton(dialog);
    help->setObjectName(QStringLiteral("imgHelp"));
    help->setAutoRaise(true);
    help->setIconSize(QSize(32, 32));
    help->setFocusPolicy(Qt::NoFocus);
    InitHelpIcon(help);
    QObject::connect(help, &QToolButton::clicked, dialog, [helpTopic] { ShowHelpTopic(helpTopic); });
    auto *row = new QHBoxLayout;
    row->addWidget(help, 0, Qt::AlignBottom);
    row->addWidget(AddOkCancelButtons(dialog, ok, cancel), 1, Qt::AlignBottom);
    return row;
}

} // namespace Quillmark5
