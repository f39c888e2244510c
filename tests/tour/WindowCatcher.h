// Catches every window a command opens while it runs: popup menus, modal
// dialogs and message boxes (which run their own event loops inside the
// command) and new top-level windows. Each one is handed to a visitor once
// it has settled, then closed as a user would close it (No to a question,
// else Escape or the dialog's cancel), so that the command returns and the
// tour goes on.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace QuillmarkTour {

class WindowCatcher : public QObject {
public:
    // window: the caught window; returns nothing, may look at it.
    using Visitor = std::function<void(QWidget &window)>;

    explicit WindowCatcher(Visitor visit) : visit_(std::move(visit))
    {
        timer_.setInterval(40);
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    }

    // Everything shown now is the scene the commands start from.
    void Arm()
    {
        known_.clear();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                known_.insert(w);
        caught_ = 0;
        pending_ = nullptr;
        timer_.start();
    }
    void Disarm() { timer_.stop(); }
    int Caught() const { return caught_; }

    // Closes what is still open after a command (a window it left open
    // without a loop of its own).
    void Sweep()
    {
        for (int round = 0; round < 10; ++round) {
            Tick(true);
            QWidget *open = OpenWindow();
            if (!open)
                return;
            CloseWindow(*open);
            QApplication::processEvents();
        }
    }

private:
    QWidget *OpenWindow() const
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !known_.contains(w) && w->isWindow() && !qobject_cast<QMenu *>(w) &&
                w->windowType() != Qt::ToolTip)
                return w;
        return nullptr;
    }

    void Tick(bool now = false)
    {
        QWidget *open = OpenWindow();
        if (!open || known_.contains(open)) {
            pending_ = nullptr;
            return;
        }
        if (open != pending_) {
            pending_ = open;
            shownFor_.start();
            return;
        }
        // Let it lay out and paint before it is looked at.
        if (!now && shownFor_.elapsed() < 250)
            return;
        pending_ = nullptr;
        known_.insert(open);
        ++caught_;
        visit_(*open);
        CloseWindow(*open);
    }

    static void CloseWindow(QWidget &window)
    {
        QPointer<QWidget> w(&window);
        if (auto *menu = qobject_cast<QMenu *>(w.data())) {
            menu->hide();
            return;
        }
        // A question is answered No, so that the command goes on to the
        // window behind it (the file dialog after "save the changes?")
        // and changes nothing; anything else is cancelled.
        if (auto *box = qobject_cast<QMessageBox *>(w.data())) {
            for (QAbstractButton *button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::NoRole) {
                    button->click();
                    QApplication::processEvents();
                    return;
                }
        }
        QTest::keyClick(w.data(), Qt::Key_Escape);
        QApplication::processEvents();
        if (w && w->isVisible()) {
            if (auto *dialog = qobject_cast<QDialog *>(w.data()))
                dialog->reject();
            else
                w->close();
        }
        QApplication::processEvents();
        if (w && w->isVisible())
            w->hide();
    }

    Visitor visit_;
    QTimer timer_;
    QSet<QWidget *> known_;
    QPointer<QWidget> pending_;
    QElapsedTimer shownFor_;
    int caught_ = 0;
};

} // namespace QuillmarkTour
