#include "app/widgets/ExclusiveGroupBoxes.h"

#include "app/widgets/CaptionGroupBox.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace Quillmark5 {

ExclusiveGroupBoxes::ExclusiveGroupBoxes(QObject *parent) : QObject(parent), group_(new QButtonGroup(this))
{
    group_->setExclusive(true);
}

void ExclusiveGroupBoxes::Add(CaptionGroupBox *box)
{
    group_->addButton(box->CaptionButton(), static_cast<int>(boxes_.size()));
    boxes_.push_back(box);
}

int ExclusiveGroupBoxes::CheckedIndex() const
{
    return group_->checkedId();
}

} // namespace Quillmark5
