#include "app/editors/common/PositionTab.h"

#include "app/shell/InchPicker.h"
#include "app/shell/TextBoxSelection.h"
#include "app/shell/TextTable.h"
#include "engine/control/cLimitEdit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// text-ids: 110010 110011 109012 109013 109014 109024 109015 109025 109027
// text-ids: 109028 109016 109017 109018
struct FieldText {
    const char *name;
    int label;
    int tip;
};
constexpr FieldText kFields[PositionValues::kFieldCount] = {{"positionLeft", 110010, 110011},
                                                            {"positionTop", 109012, 109013},
                                                            {"positionWidth", 109014, 109024},
                                                            {"positionHeight", 109015, 109025},
                                                            {"positionRotation", 109027, 109028}};

} // namespace

PositionTab::PositionTab(QWidget *parent, int rotationLength) : QWidget(parent)
{
    setObjectName(QStringLiteral("positionTab"));
    grid_ = new QGridLayout(this);
    filter_ = new cLimitEdit(this);
    for (int32_t f = 0; f < PositionValues::kFieldCount; ++f) {
        const auto field = PositionValues::Field(f);
        auto *box = new QLineEdit(this);
        box->setObjectName(BoxName(field));
        box->setMaxLength(field == PositionValues::kRotation ? rotationLength : PositionValues::kMeasureLength);
        box->setToolTip(GetText(kFields[f].tip));
        filter_->Attach(box, PositionValues::NumberType(field));
        if (field != PositionValues::kRotation)
            AttachInchPicker(box);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!quiet_)
                Changed.Raise();
        });
        connect(box, &QLineEdit::editingFinished, this, [this, box] { Normalise(box); });
        auto *label = new QLabel(GetText(kFields[f].label), this);
        label->setBuddy(box);
        boxes_[size_t(f)] = box;
        labels_[size_t(f)] = label;
    }
    mouse_ = new QCheckBox(GetText(109016), this);
    mouse_->setObjectName(QStringLiteral("positionMouse"));
    connect(mouse_, &QCheckBox::toggled, this, [this] {
        if (!quiet_)
            Changed.Raise();
    });
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("positionName"));
    name_->setMaxLength(PositionValues::kNameLength);
    name_->setToolTip(GetText(109018));
    name_->installEventFilter(this);
    nameLabel_ = new QLabel(GetText(109017), this);
    nameLabel_->setBuddy(name_);
    connect(name_, &QLineEdit::textChanged, this, [this] {
        if (quiet_)
            return;
        Changed.Raise();
        NameChanged.Raise();
    });
    Relayout();
}

PositionTab::~PositionTab() = default;

QString PositionTab::BoxName(PositionValues::Field field) { return QString::fromLatin1(kFields[field].name); }

void PositionTab::Relayout()
{
    // The size first, then the editor's rows, the rotation, the mouse box
    // and the name.
    for (int f = 0; f < 4; ++f) {
        grid_->addWidget(labels_[size_t(f)], f, 0);
        grid_->addWidget(boxes_[size_t(f)], f, 1);
    }
    const int rotationRow = 4 + extraRows_;
    grid_->addWidget(labels_[PositionValues::kRotation], rotationRow, 0);
    grid_->addWidget(boxes_[PositionValues::kRotation], rotationRow, 1);
    grid_->addWidget(mouse_, rotationRow + 1, 0, 1, 2);
    grid_->addWidget(nameLabel_, rotationRow + 2, 0);
    grid_->addWidget(name_, rotationRow + 2, 1);
    for (int row = 0; row < grid_->rowCount(); ++row)
        grid_->setRowStretch(row, 0);
    grid_->setColumnStretch(2, 1);
    grid_->setRowStretch(rotationRow + 3, 1);
}

void PositionTab::SetSizeEditable(bool editable)
{
    for (const auto field : {PositionValues::kWidth, PositionValues::kHeight}) {
        boxes_[size_t(field)]->setEnabled(editable);
        labels_[size_t(field)]->setEnabled(editable);
    }
}

void PositionTab::AddRow(QLabel *label, QWidget *control)
{
    for (QWidget *w : std::initializer_list<QWidget *>{labels_[PositionValues::kRotation],
                                                        boxes_[PositionValues::kRotation], mouse_, nameLabel_, name_})
        grid_->removeWidget(w);
    const int row = 4 + extraRows_;
    ++extraRows_;
    label->setParent(this);
    control->setParent(this);
    label->setBuddy(control);
    grid_->addWidget(label, row, 0);
    grid_->addWidget(control, row, 1);
    Relayout();
}

void PositionTab::Load(const PositionValues &values, const QString &name, bool mouseAware)
{
    quiet_ = true;
    for (int32_t f = 0; f < PositionValues::kFieldCount; ++f)
        boxes_[size_t(f)]->setText(values.Text(PositionValues::Field(f)));
    name_->setText(name);
    mouse_->setChecked(mouseAware);
    quiet_ = false;
}

PositionValues PositionTab::Values() const
{
    PositionValues values;
    for (int32_t f = 0; f < PositionValues::kFieldCount; ++f)
        values.SetText(PositionValues::Field(f), boxes_[size_t(f)]->text());
    return values;
}

QString PositionTab::Name() const { return name_->text(); }

bool PositionTab::MouseAware() const { return mouse_->isChecked(); }

void PositionTab::SetNumbersCentred(bool centred)
{
    for (QLineEdit *box : boxes_)
        box->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void PositionTab::Normalise(QLineEdit *box)
{
    for (int32_t f = 0; f < PositionValues::kFieldCount; ++f) {
        if (boxes_[size_t(f)] != box)
            continue;
        const QString shown = PositionValues::Normalised(PositionValues::Field(f), box->text());
        if (shown == box->text())
            return;
        // Correcting a box's text is no change of its own.
        const bool wasQuiet = quiet_;
        quiet_ = true;
        box->setText(shown);
        quiet_ = wasQuiet;
        return;
    }
}

void PositionTab::NormaliseBoxes()
{
    for (QLineEdit *box : boxes_)
        Normalise(box);
}

bool PositionTab::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *box = qobject_cast<QLineEdit *>(watched)) {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the caret.
            QPointer<QLineEdit> guarded(box);
            QMetaObject::invokeMethod(
                box, [guarded] { if (guarded) SelectAllText(guarded); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::FocusOut && box != name_) {
            Normalise(box);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Quillmark5
