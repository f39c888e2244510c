// Checks of a window's texts as a user meets them in a language: access
// keys used twice within one menu or one dialog, labels, buttons, tabs and
// group titles whose text needs more room than the layout gives it, and
// controls pushed over one another or past their parent's edge; and in
// the main window, toolbar buttons behind the overflow mark and status
// panels narrower than their texts.
// Every finding is one line naming the window, the control and the text.
#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <map>

namespace QuillmarkTest {

// The access key of a text ("&File" -> 'f'); a null character when it has
// none ("&&" is a literal ampersand).
inline QChar AccessKeyOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

inline void SettleEvents(int rounds = 10)
{
    for (int i = 0; i < rounds; ++i)
        QApplication::processEvents();
}

// Duplicate access keys among the visible items of a menu and, after each
// submenu has been filled (its aboutToShow raised), in every submenu.
inline void AuditMenu(QMenu &menu, const QString &where, QStringList &findings, int depth = 0)
{
    if (depth > 6)
        return;
    Q_EMIT menu.aboutToShow();
    std::map<QChar, QString> seen;
    for (QAction *action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString text = action->text();
        const QChar key = AccessKeyOf(text);
        if (!key.isNull()) {
            auto [it, inserted] = seen.emplace(key, text);
            if (!inserted)
                findings << QStringLiteral("%1: access key '%2' in \"%3\" and \"%4\"").arg(where, key, it->second, text);
        }
        if (QMenu *sub = action->menu())
            AuditMenu(*sub, where + QStringLiteral(" > ") + QString(text).remove(QLatin1Char('&')), findings,
                      depth + 1);
    }
}

inline void AuditMenuBar(QMenuBar &bar, const QString &where, QStringList &findings)
{
    std::map<QChar, QString> seen;
    for (QAction *action : bar.actions()) {
        if (!action->isVisible())
            continue;
        const QChar key = AccessKeyOf(action->text());
        if (!key.isNull()) {
            auto [it, inserted] = seen.emplace(key, action->text());
            if (!inserted)
                findings << QStringLiteral("%1: access key '%2' in \"%3\" and \"%4\"")
                                .arg(where, key, it->second, action->text());
        }
        if (QMenu *menu = action->menu())
            AuditMenu(*menu, where + QStringLiteral(" > ") + QString(action->text()).remove(QLatin1Char('&')),
                      findings);
    }
}

// The text with an access key of a control a user can reach by it; empty
// for other controls.
inline QString AccessTextOf(const QWidget &w)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(&w))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(&w))
        return label->buddy() ? label->text() : QString();
    if (auto *group = qobject_cast<const QGroupBox *>(&w))
        return group->title();
    return QString();
}

inline QString ControlName(const QWidget &w)
{
    const QString name = w.objectName();
    return QString::fromLatin1(w.metaObject()->className()) +
           (name.isEmpty() ? QString() : QStringLiteral(" ") + name);
}

// Duplicate access keys among the controls of window that are visible
// together (the current page of each tab widget), tab titles included.
inline void AuditAccessKeys(QWidget &window, const QString &where, QStringList &findings)
{
    std::map<QChar, QString> seen;
    auto note = [&](const QString &text) {
        const QChar key = AccessKeyOf(text);
        if (key.isNull())
            return;
        auto [it, inserted] = seen.emplace(key, text);
        if (!inserted)
            findings << QStringLiteral("%1: access key '%2' in \"%3\" and \"%4\"").arg(where, key, it->second, text);
    };
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window) || w->window() != &window)
            continue;
        if (auto *bar = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i))
                    note(bar->tabText(i));
            continue;
        }
        note(AccessTextOf(*w));
    }
}

// Controls whose text needs more room than they have: single-line labels
// and buttons narrower than their text, word-wrapped labels lower than
// their text at their width, group titles wider than the group, tab bars
// that must scroll or elide their titles.
inline void AuditRoom(QWidget &window, const QString &where, QStringList &findings)
{
    auto report = [&](const QWidget &w, const QString &text, const QString &what) {
        findings << QStringLiteral("%1: %2 \"%3\" %4").arg(where, ControlName(w), text, what);
    };
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window) || w->window() != &window || w->width() <= 0)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
                continue;
            const QString text = label->text();
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height() + 1)
                    report(*label, text, QStringLiteral("needs %1 px of height, has %2").arg(needed).arg(label->height()));
            } else if (label->minimumSizeHint().width() > label->width() + 1) {
                report(*label, text,
                       QStringLiteral("needs %1 px, has %2").arg(label->minimumSizeHint().width()).arg(label->width()));
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty() || qobject_cast<QToolButton *>(button))
                continue;
            const int needed = button->sizeHint().width();
            if (needed > button->width() + 1)
                report(*button, button->text(), QStringLiteral("needs %1 px, has %2").arg(needed).arg(button->width()));
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // The shown entry of a drop-down list.
            const QString text = combo->currentText();
            if (text.isEmpty() || combo->isEditable())
                continue;
            // Measured as the list measures its entries for its own size.
            int textWidth = combo->fontMetrics().boundingRect(text).width();
            if (!combo->itemIcon(combo->currentIndex()).isNull())
                textWidth += combo->iconSize().width() + 4;
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const int needed = combo->style()
                                   ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                      QSize(textWidth, combo->fontMetrics().height()), combo)
                                   .width();
            if (needed > combo->width() + 1)
                report(*combo, text, QStringLiteral("needs %1 px, has %2").arg(needed).arg(combo->width()));
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            if (group->title().isEmpty())
                continue;
            const int needed = group->fontMetrics().horizontalAdvance(QString(group->title()).remove(QLatin1Char('&'))) + 16;
            if (needed > group->width())
                report(*group, group->title(), QStringLiteral("needs %1 px, has %2").arg(needed).arg(group->width()));
        } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
            const int needed = bar->sizeHint().width();
            if (needed > bar->width() + 1) {
                QStringList titles;
                for (int i = 0; i < bar->count(); ++i)
                    titles << bar->tabText(i);
                report(*bar, titles.join(QStringLiteral(" | ")),
                       QStringLiteral("needs %1 px, has %2").arg(needed).arg(bar->width()));
            }
        }
    }
}

// Controls a user reads or works that lie over one another: two labels,
// buttons, sliders, boxes or fields of one parent whose rectangles meet (a
// fixed-width control pushed under its neighbour by a long text).
inline bool IsLeafControl(const QWidget &w)
{
    return qobject_cast<const QLabel *>(&w) || qobject_cast<const QAbstractButton *>(&w) ||
           qobject_cast<const QAbstractSlider *>(&w) || qobject_cast<const QComboBox *>(&w) ||
           qobject_cast<const QLineEdit *>(&w) || qobject_cast<const QAbstractSpinBox *>(&w);
}

inline QString ControlText(const QWidget &w)
{
    if (auto *label = qobject_cast<const QLabel *>(&w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(&w))
        return button->text();
    return QString();
}

inline void AuditOverlaps(QWidget &window, const QString &where, QStringList &findings)
{
    std::map<QWidget *, QList<QWidget *>> byParent;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window) || w->window() != &window || w->width() <= 1 || w->height() <= 1)
            continue;
        if (!IsLeafControl(*w) || !w->parentWidget() || qobject_cast<QTabBar *>(w->parentWidget()) ||
            IsLeafControl(*w->parentWidget()))
            continue;
        byParent[w->parentWidget()] << w;
    }
    for (const auto &[parent, controls] : byParent) {
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QRect a = controls[i]->geometry().adjusted(1, 1, -1, -1);
                const QRect b = controls[j]->geometry().adjusted(1, 1, -1, -1);
                // One lying wholly inside the other is a caption on its
                // background picture, by design.
                if (a.intersects(b) && !a.contains(b) && !b.contains(a))
                    findings << QStringLiteral("%1: %2 \"%3\" overlaps %4 \"%5\"")
                                    .arg(where, ControlName(*controls[i]), ControlText(*controls[i]),
                                         ControlName(*controls[j]), ControlText(*controls[j]));
            }
    }
}

// The box layout, inside layout, that places widget; null when none does
// (a grid may stack widgets in one cell on purpose).
inline const QBoxLayout *BoxPlacing(const QLayout *layout, const QWidget *widget)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return qobject_cast<const QBoxLayout *>(layout);
        if (const QBoxLayout *inner = BoxPlacing(item->layout(), widget))
            return inner;
    }
    return nullptr;
}

// Controls a layout could not place in a window too small for them: a
// visible control of a box layout, or a label or button with a text, that
// reaches past its parent's edges (each control keeping its own size, so
// the room check sees nothing). Scrolled contents are left alone.
inline void AuditPlacement(QWidget &window, const QString &where, QStringList &findings)
{
    QList<QWidget *> parents = window.findChildren<QWidget *>();
    parents.prepend(&window);
    for (QWidget *parent : parents) {
        if (parent != &window && (!parent->isVisibleTo(&window) || parent->window() != &window))
            continue;
        if (qobject_cast<QAbstractScrollArea *>(parent) || qobject_cast<QAbstractScrollArea *>(parent->parentWidget()))
            continue;
        for (QWidget *w : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(&window) || w->isWindow())
                continue;
            const bool inBox = BoxPlacing(parent->layout(), w) != nullptr;
            const auto *label = qobject_cast<QLabel *>(w);
            const auto *button = qobject_cast<QAbstractButton *>(w);
            const bool text = (label && !label->text().isEmpty()) || (button && !button->text().isEmpty());
            if ((inBox || text) && !parent->rect().contains(w->geometry()))
                findings << QStringLiteral("%1: %2 \"%3\" reaches past the edge of %4")
                                .arg(where, ControlName(*w), ControlText(*w), ControlName(*parent));
        }
    }
}

// The main window's bars at the window's size: every button of a toolbar
// on the toolbar (none left behind its overflow mark) and within its
// edges, and every shown status-bar panel as wide as its text and within
// the status bar.
inline void AuditBars(QMainWindow &window, const QString &where, QStringList &findings)
{
    SettleEvents();
    for (QToolBar *bar : window.findChildren<QToolBar *>()) {
        if (!bar->isVisible())
            continue;
        for (QAction *action : bar->actions()) {
            QWidget *button = bar->widgetForAction(action);
            if (action->isSeparator() || !action->isVisible() || !button)
                continue;
            const QString text = QString(action->text()).replace(QLatin1Char('\n'), QLatin1Char(' '));
            if (!button->isVisible())
                findings << QStringLiteral("%1: toolbar %2: button \"%3\" is behind the overflow mark")
                                .arg(where, bar->objectName(), text);
            else if (!bar->rect().contains(button->geometry()))
                findings << QStringLiteral("%1: toolbar %2: button \"%3\" reaches past the edge")
                                .arg(where, bar->objectName(), text);
        }
    }
    QStatusBar *status = window.statusBar();
    for (QWidget *panel : status->findChildren<QWidget *>()) {
        if (!panel->isVisibleTo(status) || !panel->findChildren<QWidget *>().isEmpty() ||
            panel->metaObject()->className() == QByteArray("QSizeGrip"))
            continue;
        const QRect inBar(panel->mapTo(status, QPoint(0, 0)), panel->size());
        if (panel->sizeHint().width() > panel->width() + 1)
            findings << QStringLiteral("%1: status panel %2 needs %3 px, has %4")
                            .arg(where, panel->objectName())
                            .arg(panel->sizeHint().width())
                            .arg(panel->width());
        else if (!status->rect().contains(inBar))
            findings << QStringLiteral("%1: status panel %2 reaches past the edge").arg(where, panel->objectName());
    }
}

// The audits over every page of each tab widget of window.
inline void AuditWindow(QWidget &window, const QString &where, QStringList &findings)
{
    SettleEvents();
    const QList<QTabWidget *> tabs = window.findChildren<QTabWidget *>();
    if (tabs.isEmpty()) {
        AuditAccessKeys(window, where, findings);
        AuditRoom(window, where, findings);
        AuditOverlaps(window, where, findings);
        AuditPlacement(window, where, findings);
        return;
    }
    for (QTabWidget *tab : tabs) {
        const int current = tab->currentIndex();
        for (int i = 0; i < tab->count(); ++i) {
            if (!tab->isTabVisible(i) || !tab->isTabEnabled(i))
                continue;
            tab->setCurrentIndex(i);
            SettleEvents();
            const QString page = where + QStringLiteral(" [") + QString(tab->tabText(i)).remove(QLatin1Char('&')) +
                                 QStringLiteral("]");
            AuditAccessKeys(window, page, findings);
            AuditRoom(window, page, findings);
            AuditOverlaps(window, page, findings);
            AuditPlacement(window, page, findings);
        }
        tab->setCurrentIndex(current);
    }
}

} // namespace QuillmarkTest
