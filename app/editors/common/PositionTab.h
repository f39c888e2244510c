// The position tab of the element editors: left, top, width, height,
// rotation, the mouse-aware box and the element's name, with one set of
// filters, lengths and leaving rules for every editor (PositionValues).
// An editor may put rows of its own between the size and the rotation.
//
// The controls carry object names (positionLeft, positionTop,
// positionWidth, positionHeight, positionRotation, positionMouse,
// positionName) so that tests find them as the user does.
//
// A typed change raises Changed (and NameChanged for the name); the tab's
// own corrections (loading, normalising a box that is left) raise nothing.
#pragma once

#include "app/editors/common/PositionValues.h"
#include "platform/Event.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace kvLabelPrinter5 {
class cLimitEdit;
}

namespace Quillmark5 {

class PositionTab : public QWidget {
public:
    // rotationLength: the rotation box's length (PositionValues).
    explicit PositionTab(QWidget *parent = nullptr, int rotationLength = PositionValues::kRotationLength);
    ~PositionTab() override;

    // The object name of a field's box.
    static QString BoxName(PositionValues::Field field);

    // Shows the values; raises nothing.
    void Load(const PositionValues &values, const QString &name, bool mouseAware);
    // What the boxes hold.
    PositionValues Values() const;
    QString Name() const;
    bool MouseAware() const;
    // Rewrites every box as leaving it would; raises nothing.
    void NormaliseBoxes();

    // The width and height boxes and their labels take input or not (an
    // element that sizes itself).
    void SetSizeEditable(bool editable);

    // The number boxes (the four lengths and the rotation) show their text
    // centred or, by default, from the left.
    void SetNumbersCentred(bool centred);

    // A row of the editor's own below the size.
    void AddRow(QLabel *label, QWidget *control);

    QLineEdit *Box(PositionValues::Field field) const { return boxes_[size_t(field)]; }
    QLineEdit *NameBox() const { return name_; }
    QCheckBox *MouseBox() const { return mouse_; }

    platform::Event<> Changed;
    platform::Event<> NameChanged;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Normalise(QLineEdit *box);
    void Relayout();

    QGridLayout *grid_ = nullptr;
    kvLabelPrinter5::cLimitEdit *filter_ = nullptr;
    std::array<QLineEdit *, PositionValues::kFieldCount> boxes_{};
    std::array<QLabel *, PositionValues::kFieldCount> labels_{};
    QCheckBox *mouse_ = nullptr;
    QLineEdit *name_ = nullptr;
    QLabel *nameLabel_ = nullptr;
    int extraRows_ = 0;
    bool quiet_ = false;
};

} // namespace Quillmark5
