#include "platform/widgets/DialogFrame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

constexpr Qt::WindowStates kOutOfNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// Brings a dialog that the window manager minimised or maximised back to
// its normal state, once the change has been delivered.
class NormalStateKeeper final : public QObject {
public:
    explicit NormalStateKeeper(QWidget *dialog) : QObject(dialog), dialog_(dialog) { dialog->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == dialog_ && event->type() == QEvent::WindowStateChange && (dialog_->windowState() & kOutOfNormal))
            QTimer::singleShot(0, this, [this] { Restore(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void Restore()
    {
        if (!dialog_ || !(dialog_->windowState() & kOutOfNormal))
            return;
        const bool shown = dialog_->isVisible();
        dialog_->setWindowState(dialog_->windowState() & ~kOutOfNormal);
        if (shown) {
            dialog_->show();
            dialog_->raise();
            dialog_->activateWindow();
        }
    }

    QPointer<QWidget> dialog_;
};

} // namespace

void UseDialogFrame(QWidget *dialog, Qt::WindowFlags flags)
{
    if (!dialog)
        return;
    dialog->setWindowFlags((flags | Qt::CustomizeWindowHint) &
                           ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                             Qt::WindowFullscreenButtonHint | Qt::WindowMinMaxButtonsHint));
    for (QObject *child : dialog->children())
        if (dynamic_cast<NormalStateKeeper *>(child))
            return;
    new NormalStateKeeper(dialog);
}

} // namespace platform
