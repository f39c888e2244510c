#include "app/shell/InchPicker.h"

#include "app/menus/PopupPlace.h"
#include "app/shell/Measures.h"
#include "app/shell/ProgramResources.h"
#include "platform/LocaleInfo.h"
#include "platform/VbFormat.h"

#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QVariant>
#include <cmath>
#include <limits>

namespace Quillmark5 {

namespace {

// The box property that remembers whether the last press was a left press
// in the right quarter.
const char kMouseDownPos[] = "MOUSEDOWNPOS";

// Shows the entries where origin puts them and returns the 1-based index of the
// chosen one, 0 when the popup was dismissed.
int Chooser(const std::vector<InchPopupItem> &items, const PopupOrigin &origin)
{
    QMenu menu;
    std::vector<QAction *> actions;
    for (const InchPopupItem &item : items) {
        QAction *action = item.caption == QLatin1String("-") ? menu.addSeparator() : menu.addAction(item.caption);
        action->setData(item.itemData);
        actions.push_back(action);
    }
    QAction *chosen = ExecPopupMenu(&menu, origin);
    for (size_t i = 0; i < actions.size(); ++i) {
        if (chosen && actions[i] == chosen)
            return int(i) + 1;
    }
    return 0;
}

// The program's "CLICK" pointer that marks the click area, read once and
// kept for the life of the process (a cursor must not outlive the
// application object, so it is never destroyed).
const QCursor &ClickCursor()
{
    static const auto *cursor = new QCursor(CursorFromResource(QStringLiteral("CLICK")));
    return *cursor;
}

bool IsClickCursor(const QCursor &cursor)
{
    const QCursor &click = ClickCursor();
    if (click.shape() != Qt::BitmapCursor)
        return cursor.shape() == click.shape();
    return cursor.shape() == Qt::BitmapCursor && cursor.pixmap().cacheKey() == click.pixmap().cacheKey();
}

class InchPickerFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            MeasureBoxMouseDown(box, mouse->button() == Qt::LeftButton ? 1 : 2, float(mouse->position().x()));
            break;
        }
        case QEvent::MouseMove: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const Qt::MouseButtons held = mouse->buttons();
            const int buttons = held == Qt::NoButton ? 0 : held == Qt::LeftButton ? 1 : 2;
            MeasureBoxMouseMove(box, buttons, float(mouse->position().x()));
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                // Let the box finish its own click first, so that the
                // selection the picker makes is the one that stays.
                box->event(event);
                MeasureBoxMouseUp(box, float(mouse->position().x()));
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }
};

} // namespace

std::vector<InchPopupItem> InchPopupItems()
{
    std::vector<InchPopupItem> items{{QStringLiteral(".0000"), -1}};
    for (int k = 1; k <= 15; ++k) {
        if (k % 4 == 0)
            items.push_back({QStringLiteral("-"), 0});
        items.push_back({SixteenthText(k), k});
    }
    return items;
}

bool InRightQuarter(float x, float width) { return x >= width / 4.0f * 3.0f; }

void MeasureBoxMouseDown(QLineEdit *box, int button, float x)
{
    if (!box || !InchMode())
        return;
    const bool inQuarter = button == 1 && InRightQuarter(x, float(box->width()));
    box->setProperty(kMouseDownPos, inQuarter ? 1 : 0);
}

void MeasureBoxMouseMove(QLineEdit *box, int buttons, float x)
{
    if (!box || !InchMode())
        return;
    const bool inQuarter = InRightQuarter(x, float(box->width()));
    const bool pressedInQuarter = box->property(kMouseDownPos).toInt() != 0;
    const bool custom = inQuarter && (buttons == 0 || (buttons == 1 && pressedInQuarter));
    const bool showsClick = IsClickCursor(box->cursor());
    if (custom && !showsClick)
        box->setCursor(ClickCursor());
    else if (!custom && (showsClick || box->cursor().shape() != Qt::IBeamCursor))
        box->setCursor(QCursor(Qt::IBeamCursor));
}

void MeasureBoxMouseUp(QLineEdit *box, float x)
{
    if (!box || !InchMode() || box->property(kMouseDownPos).toInt() == 0
        || !InRightQuarter(x, float(box->width())))
        return;
    const QString text = box->text();
    const QString decimal = UserDecimalSeparator();
    const QString negative = UserNegativeSign();
    double number = 0;
    double whole = 0;
    if (!text.isEmpty() && text != decimal && text != negative && text != negative + decimal) {
        if (!platform::ParseLocaleNumber(text, &number))
            return;
        whole = std::floor(number);
        if (whole < std::numeric_limits<int16_t>::min() || whole > std::numeric_limits<int16_t>::max())
            return;
    }
    if (whole != number) {
        qsizetype last = text.size() - 1;
        while (last >= 0 && text[last].isDigit())
            --last;
        box->setSelection(int(last + 1), int(text.size() - (last + 1)));
    }
    const std::vector<InchPopupItem> items = InchPopupItems();
    const int chosen = Chooser(items, PopupOriginNow(box, PopupInput::Mouse));
    const int32_t data = chosen >= 1 && size_t(chosen) <= items.size() ? items[size_t(chosen - 1)].itemData : 0;
    if (data == 0)
        return;
    const double fraction = data == -1 ? 0.0 : data / 16.0;
    box->setText(platform::Format(QVariant(whole + fraction), MeasureNumberFormat()));
    box->selectAll();
}

void AttachInchPicker(QLineEdit *box)
{
    if (!box)
        return;
    box->setMouseTracking(true);
    box->installEventFilter(new InchPickerFilter(box));
}

} // namespace Quillmark5
