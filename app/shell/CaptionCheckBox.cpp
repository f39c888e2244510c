#include "app/shell/CaptionCheckBox.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace Quillmark5 {

void AttachCaptionCheckBox(QWidget *control, QGroupBox *group)
{
    auto *button = qobject_cast<QAbstractButton *>(control);
    if (!group || !button || !(qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control)))
        return;
    QLayout *layout = group->layout();
    auto *box = qobject_cast<QBoxLayout *>(layout);
    auto *form = qobject_cast<QFormLayout *>(layout);
    if (layout && !box && !form)
        return; // a layout with no first row to put the title in
    if (!layout)
        box = new QVBoxLayout(group);
    if (!group->title().isEmpty()) {
        button->setText(group->title());
        group->setTitle(QString());
    }
    button->setParent(group);
    if (box)
        box->insertWidget(0, button);
    else
        form->insertRow(0, button);
    button->show();
}

} // namespace Quillmark5
