// A popup seam for tests: every popup shown is recorded as it looked (its
// items with their state, submenus indented), and each is answered from a
// queue: an item by its caption or by its code, or a dismissal. Before it
// answers, the seam opens the popup and every submenu the way a user would
// (aboutToShow), so menus fill themselves and ask for their icons. A popup
// with no answer left fails the test and is dismissed. Choosing an item that
// is missing, disabled or hidden fails the test too.
#pragma once

#include "app/menus/PopupSeam.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>
#include <deque>
#include <functional>
#include <vector>

namespace QuillmarkTest {

struct ShownPopupItem {
    QString caption; // the text before the Tab, "&" kept
    QString shortcut; // the text after the Tab
    int32_t code = 0; // the item's data
    int level = 0; // 0 for the popup's own items, 1 in a submenu, ...
    bool separator = false;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    bool bold = false;
    bool hasIcon = false;
    bool hasSubMenu = false;
};

struct ShownPopup {
    std::vector<ShownPopupItem> items;
    QPoint position;
    // The items' captions at the popup's own level, separators as "-".
    QStringList Captions() const
    {
        QStringList list;
        for (const ShownPopupItem &item : items)
            if (item.level == 0)
                list << (item.separator ? QStringLiteral("-") : item.caption);
        return list;
    }
    const ShownPopupItem *Find(const QString &caption) const
    {
        for (const ShownPopupItem &item : items)
            if (item.caption == caption || Plain(item.caption) == caption)
                return &item;
        return nullptr;
    }
    static QString Plain(QString text)
    {
        text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
        return text;
    }
};

class ScriptedPopupSeam final : public Quillmark5::PopupSeam {
public:
    struct Answer {
        enum Kind { Dismiss, Caption, Code } kind = Dismiss;
        QString caption;
        int32_t code = 0;
    };
    std::vector<ShownPopup> shown;
    std::deque<Answer> answers;
    // Runs while a popup is open, before the answer (a popup's menu loop
    // also runs other events).
    std::function<void(QMenu *menu)> whileOpen;

    void Choose(const QString &caption) { answers.push_back({Answer::Caption, caption, 0}); }
    void ChooseCode(int32_t code) { answers.push_back({Answer::Code, QString(), code}); }
    void Dismiss() { answers.push_back({Answer::Dismiss, QString(), 0}); }

    QAction *ShowPopupMenu(QMenu *menu, const QPoint &globalPos) override
    {
        ShownPopup popup;
        popup.position = globalPos;
        Open(menu, 0, popup);
        shown.push_back(popup);
        if (whileOpen)
            whileOpen(menu);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected popup menu";
            return nullptr;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        if (answer.kind == Answer::Dismiss)
            return nullptr;
        QAction *chosen = FindAction(menu, answer);
        if (!chosen) {
            ADD_FAILURE() << "the popup has no item " << answer.caption.toStdString() << " / " << answer.code;
            return nullptr;
        }
        if (!chosen->isEnabled() || !chosen->isVisible() || chosen->isSeparator() || chosen->menu()) {
            ADD_FAILURE() << "the item " << chosen->text().toStdString() << " cannot be chosen";
            return nullptr;
        }
        return chosen;
    }

private:
    static void Open(QMenu *menu, int level, ShownPopup &popup)
    {
        if (!menu)
            return;
        Q_EMIT menu->aboutToShow();
        for (QAction *action : menu->actions()) {
            ShownPopupItem item;
            const QString text = action->text();
            const qsizetype tab = text.indexOf(QLatin1Char('\t'));
            item.caption = tab < 0 ? text : text.left(tab);
            item.shortcut = tab < 0 ? QString() : text.mid(tab + 1);
            item.code = action->data().toInt();
            item.level = level;
            item.separator = action->isSeparator();
            item.checked = action->isChecked();
            item.enabled = action->isEnabled();
            item.visible = action->isVisible();
            item.bold = action->font().bold();
            item.hasIcon = !action->icon().isNull();
            item.hasSubMenu = action->menu() != nullptr;
            popup.items.push_back(item);
            if (action->menu())
                Open(action->menu(), level + 1, popup);
        }
    }
    static QAction *FindAction(QMenu *menu, const Answer &answer)
    {
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            if (action->menu()) {
                if (QAction *inner = FindAction(action->menu(), answer))
                    return inner;
                continue;
            }
            const QString text = action->text();
            const qsizetype tab = text.indexOf(QLatin1Char('\t'));
            const QString caption = tab < 0 ? text : text.left(tab);
            if (answer.kind == Answer::Caption
                ? (caption == answer.caption || ShownPopup::Plain(caption) == answer.caption)
                : action->data().toInt() == answer.code)
                return action;
        }
        return nullptr;
    }
};

// Installs a scripted popup seam for one scope and puts the previous one back.
class PopupSeamScope {
public:
    PopupSeamScope() : seam(std::make_shared<ScriptedPopupSeam>()) { previous_ = Quillmark5::SetPopupSeam(seam); }
    ~PopupSeamScope() { Quillmark5::SetPopupSeam(previous_); }
    std::shared_ptr<ScriptedPopupSeam> seam;

private:
    std::shared_ptr<Quillmark5::PopupSeam> previous_;
};

} // namespace QuillmarkTest
