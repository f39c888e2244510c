#include "app/widgets/PageKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace Quillmark5 {

namespace {

bool CanShow(const QTabWidget &tabs, int page)
{
    return tabs.isTabEnabled(page) && tabs.tabBar()->isTabVisible(page);
}

void TurnPage(QTabWidget &tabs, int step)
{
    // Tabs that take no click (a window busy loading disables them) take no
    // key either.
    if (!tabs.tabBar()->isEnabled())
        return;
    const int count = tabs.count();
    int page = tabs.currentIndex();
    for (int pass = 1; pass < count; ++pass) {
        page = (page + step + count) % count;
        if (CanShow(tabs, page)) {
            tabs.setCurrentIndex(page);
            return;
        }
    }
}

// A drop-down list, or the text box of an editable one.
bool InDropDownList(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (qobject_cast<const QComboBox *>(w))
            return true;
    return false;
}

// +1 for a key that turns to the next page, -1 for the page before, 0 for
// any other key.
int PageStep(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    const bool ctrlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    switch (key.key()) {
    case Qt::Key_Tab: return ctrl ? 1 : ctrlShift ? -1 : 0;
    // Shift+Tab arrives as Backtab, with or without the Shift.
    case Qt::Key_Backtab: return ctrl || ctrlShift ? -1 : 0;
    case Qt::Key_PageDown: return ctrl ? 1 : 0;
    case Qt::Key_PageUp: return ctrl ? -1 : 0;
    default: return 0;
    }
}

// The tab widget whose pages the keys turn with the focus on widget: the
// nearest around it, else the one tab widget of its window that is not on
// another's page (for a button under the pages). Null in a window with none.
QTabWidget *PagesFor(QWidget *widget)
{
    if (!widget)
        return nullptr;
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            return tabs;
    QWidget *window = widget->window();
    QTabWidget *found = nullptr;
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (tabs->window() != window || !tabs->isVisibleTo(window))
            continue;
        bool onAPage = false;
        for (QWidget *w = tabs->parentWidget(); w && w != window && !onAPage; w = w->parentWidget())
            onAPage = qobject_cast<QTabWidget *>(w) != nullptr;
        if (onAPage)
            continue;
        if (found)
            return nullptr; // two sets of pages side by side: neither is the window's
        found = tabs;
    }
    return found;
}

class PageKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The key reaches the focused control first and its parents after
        // it, each through this filter: the first one decides.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const int step = PageStep(*static_cast<QKeyEvent *>(event));
        if (step == 0 || QApplication::activePopupWidget())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        // The control may be gone once the page has turned: a window may
        // build a page's controls anew as it shows (Qt moves the focus to
        // the new page first).
        if (QTabWidget *tabs = PagesFor(widget)) {
            TurnPage(*tabs, step);
            return true;
        }
        return InDropDownList(widget);
    }
};

} // namespace

void InstallPageKeys()
{
    static QPointer<PageKeyFilter> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new PageKeyFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace Quillmark5
