// Group boxes with option-button captions that form one choice (the text
// editor's straight and circle frames): checking one unchecks the others,
// and the checked one cannot be unchecked.
#pragma once

#include <QObject>
#include <vector>

class QButtonGroup;

namespace Quillmark5 {

class CaptionGroupBox;

class ExclusiveGroupBoxes : public QObject {
public:
    explicit ExclusiveGroupBoxes(QObject *parent = nullptr);

    void Add(CaptionGroupBox *box);
    // The checked box's position in the set, -1 when none is checked.
    int CheckedIndex() const;

private:
    QButtonGroup *group_;
    std::vector<CaptionGroupBox *> boxes_;
};

} // namespace Quillmark5
