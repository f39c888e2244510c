#include "app/widgets/SelectionCombo.h"

#include "platform/ComError.h"
#include "platform/VbLike.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyle>

#include <optional>

namespace Quillmark5 {

SelectionCombo::SelectionCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setCursor(Qt::ArrowCursor);
    typeAheadTimer_.setSingleShot(true);
    typeAheadTimer_.setTimerType(Qt::PreciseTimer);
    typeAheadTimer_.setInterval(kTypeAheadMs);
    connect(&typeAheadTimer_, &QTimer::timeout, this, &SelectionCombo::AutoCompleteExpired);
}

int16_t SelectionCombo::ListIndex() const
{
    return static_cast<int16_t>(currentIndex());
}

void SelectionCombo::SetListIndex(int16_t index)
{
    if (index < -1 || index >= count())
        platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
    setCurrentIndex(index);
    IndexChanged.Raise();
}

QString SelectionCombo::SelectedItem() const
{
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}

void SelectionCombo::SetSelectedItem(const QString &text)
{
    if (text.isEmpty())
        return;
    const int found = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0)
        return;
    const int before = currentIndex();
    if (before >= 0 && itemText(before) == text)
        return;
    setCurrentIndex(found);
    if (before >= 0)
        IndexChanged.Raise();
}

QVariant SelectionCombo::ItemData(int16_t index) const
{
    if (currentIndex() < 0)
        return {};
    if (index < 0 || index >= count())
        platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
    return itemData(index);
}

void SelectionCombo::SetItemData(int16_t index, const QVariant &value)
{
    if (index < 0 || index >= count())
        platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
    setItemData(index, value);
}

void SelectionCombo::showPopup()
{
    QAbstractItemView *list = view();
    // Every entry whole: the widest entry as the list draws it, with the
    // list's frame and a scroll bar's room.
    const int entries = list->sizeHintForColumn(0);
    const int frame = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(std::max(entries + frame, width()));
    QComboBox::showPopup();
}

bool SelectionCombo::IsDropped() const
{
    return view() && view()->isVisible();
}

void SelectionCombo::AutoCompleteExpired()
{
    typeAheadTimer_.stop();
    typeAhead_.clear();
}

void SelectionCombo::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The closed list has no use for Enter: the window's default button
        // gets it.
        event->ignore();
        return;
    case Qt::Key_Escape:
        if (eatEscapeWhenClosed_ && !IsDropped() && !currentText().isEmpty()) {
            event->accept();
            return;
        }
        QComboBox::keyPressEvent(event);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QComboBox::keyPressEvent(event);
        return;
    default:
        break;
    }
    if (event->text().isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QComboBox::keyPressEvent(event);
        return;
    }
    TypeAheadStep(event->text());
    event->accept();
}

namespace {

// The text without leading and trailing spaces; other blanks stay.
QString TrimSpaces(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

// Every typed character (backspace included) lengthens the search text, so
// a backspace ends all matches until the search expires. The text is a
// pattern of the Like operator followed by "*": "#" stands for a digit, "?"
// for any character, brackets for a list; an unclosed "[" matches nothing.
void SelectionCombo::TypeAheadStep(const QString &typed)
{
    typeAheadTimer_.start();
    typeAhead_ += typed;
    std::optional<platform::LikePattern> pattern;
    try {
        pattern.emplace(typeAhead_.toLower() + QLatin1Char('*'));
    } catch (const platform::ComError &) {
        return;
    }
    const int n = count();
    for (int i = 0; i < n; ++i) {
        // An item the list shows greyed cannot be chosen by typing either.
        const QModelIndex item = model()->index(i, modelColumn(), rootModelIndex());
        if (!(model()->flags(item) & Qt::ItemIsEnabled))
            continue;
        if (pattern->Matches(TrimSpaces(itemText(i)).toLower())) {
            if (i != currentIndex()) {
                setCurrentIndex(i);
                Q_EMIT activated(i);
                Q_EMIT textActivated(itemText(i));
            }
            return;
        }
    }
}

} // namespace Quillmark5
