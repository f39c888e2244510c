#include "app/shell/FramePlacement.h"

#include "app/shell/ScreenAreas.h"
#include "platform/VbMath.h"

#include <QEvent>
#include <QLayout>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Quillmark5 {

namespace {

// How often and how long a window just shown is watched until the window
// manager has framed it; a window still without a frame after that has
// none (no window manager, or a frameless window).
constexpr int kWatchTickMs = 15;
constexpr int kWatchTicks = 100;
// Placements tried once the frame is known, should the window manager
// place differently from what was asked.
constexpr int kCorrections = 3;
// Ticks a frame must stay where it is before it is judged: the window
// manager may still be at work on it.
constexpr int kStableTicks = 3;

// The frame margins the window manager last gave a window of ours: the
// best guess for a window it has not framed yet.
QMargins &LastMargins()
{
    static QMargins margins;
    return margins;
}

// The frame of size in the middle of over (halves rounded to even).
QRect CentredIn(const QRect &over, const QSize &size)
{
    const auto half = [](int value) { return int(platform::RoundHalfEven(value / 2.0)); };
    return QRect(QPoint(over.left() + half(over.width() - size.width()), over.top() + half(over.height() - size.height())),
                 size);
}

QMargins FrameMarginsOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle && window->isVisible() ? handle->frameMargins() : QMargins();
}

// The frame of a shown window as the window system has it now (a widget's
// own record of its frame may lag behind).
QRect ShownFrame(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameGeometry() : window->frameGeometry();
}

// Follows one window: remembers its frame while it is shown and framed
// (after hiding, a window no longer knows its frame), and puts a frame
// asked for before the window manager framed the window where it was
// asked once the frame is known.
class FrameTracker final : public QObject {
public:
    static FrameTracker *Of(QWidget *window)
    {
        for (QObject *child : window->children())
            if (auto *tracker = dynamic_cast<FrameTracker *>(child))
                return tracker;
        return new FrameTracker(window);
    }
    static const FrameTracker *Find(const QWidget *window)
    {
        for (QObject *child : window->children())
            if (auto *tracker = dynamic_cast<FrameTracker *>(child))
                return tracker;
        return nullptr;
    }

    bool HasFrame() const { return seen_; }
    // The frame size asked for and not yet put right (the window manager
    // has not framed the window since, and nobody resized it), or an
    // invalid size.
    QSize PendingSize() const
    {
        return pending_ && resize_ && !centre_ && window_->size() == size_ ? wanted_.size() : QSize();
    }
    QRect LastFrame() const { return lastFrame_; }
    QMargins Margins() const { return margins_; }

    void Want(const QRect &frame, bool resize, bool centre = false)
    {
        wanted_ = frame;
        resize_ = resize;
        centre_ = centre;
        asked_ = QRect();
        size_ = window_->size();
        pending_ = true;
        corrections_ = 0;
        if (window_->isVisible())
            Watch();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_) {
            switch (event->type()) {
            case QEvent::Show:
                Watch();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                Record();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit FrameTracker(QWidget *window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        watch_.setInterval(kWatchTickMs);
        connect(&watch_, &QTimer::timeout, this, [this] { Tick(); });
    }

    // The frame as it stands; one the window manager has framed is kept
    // apart, as the only one that still holds after the window is hidden.
    void Record()
    {
        if (!window_->isVisible() || window_->isMaximized() || window_->isFullScreen() || window_->isMinimized())
            return;
        const QMargins margins = FrameMarginsOf(window_);
        if (margins.isNull())
            return;
        margins_ = margins;
        LastMargins() = margins;
        lastFrame_ = ShownFrame(window_);
        seen_ = true;
    }

    void Watch()
    {
        ticks_ = 0;
        stable_ = 0;
        watch_.start();
    }

    // Until the window manager has framed the window and left the frame
    // alone for a few ticks, nothing is judged; a window that gets no frame
    // was placed as asked (no window manager moves it).
    void Tick()
    {
        if (!window_->isVisible()) {
            watch_.stop();
            return;
        }
        if (FrameMarginsOf(window_).isNull()) {
            if (++ticks_ >= kWatchTicks) {
                pending_ = false;
                watch_.stop();
            }
            return;
        }
        const QRect frame = ShownFrame(window_);
        if (frame != settling_) {
            settling_ = frame;
            stable_ = 0;
            return;
        }
        if (++stable_ < kStableTicks)
            return;
        if (pending_ && !PutRight()) {
            stable_ = 0;
            return;
        }
        pending_ = false;
        watch_.stop();
        Record();
    }

    // Moves the frame to the place asked for; true when it is there.
    bool PutRight()
    {
        if (window_->isMaximized() || window_->isFullScreen() || window_->isMinimized())
            return true;
        // Resized since by the program or the user: their size and place
        // stand (the window manager moves a window, it does not resize it).
        // A centred window is centred by the size it shows at, whatever it
        // was when it was asked for.
        if (!centre_ && window_->size() != size_)
            return true;
        const QMargins margins = FrameMarginsOf(window_);
        const QRect frame = ShownFrame(window_);
        const QRect target =
            centre_ ? FitFrame(CentredIn(wanted_, frame.size()), ScreenAreas(), false)
                    : FitFrame(QRect(wanted_.topLeft(), resize_ ? wanted_.size() : frame.size()), ScreenAreas(), resize_);
        if (frame == target || corrections_ >= kCorrections)
            return true;
        // A window manager that placed the window off the place asked for
        // by its frame once does so again: ask for the place less that.
        const QPoint off = corrections_ > 0 ? frame.topLeft() - asked_.topLeft() : QPoint();
        ++corrections_;
        asked_ = target.translated(-off);
        window_->setGeometry(asked_.marginsRemoved(margins));
        size_ = window_->size();
        return false;
    }

    QWidget *window_;
    QTimer watch_;
    int ticks_ = 0;
    int stable_ = 0;
    QRect settling_;
    QRect lastFrame_;
    QMargins margins_;
    bool seen_ = false;
    QRect wanted_;
    QRect asked_;
    QSize size_;
    bool resize_ = false;
    bool centre_ = false; // wanted_ is the area to centre in
    bool pending_ = false;
    int corrections_ = 0;
};

QMargins BestMargins(const QWidget *window)
{
    const QMargins known = FrameMarginsOf(window);
    if (!known.isNull())
        return known;
    if (const FrameTracker *tracker = FrameTracker::Find(window); tracker && tracker->HasFrame())
        return tracker->Margins();
    return LastMargins();
}

} // namespace

QRect WindowFrame(const QWidget *window)
{
    if (!window)
        return {};
    if (window->isMaximized() || window->isFullScreen() || window->isMinimized())
        return window->normalGeometry().marginsAdded(BestMargins(window));
    if (window->isVisible())
        return ShownFrame(window);
    // Hidden, a window no longer knows its frame: the last one seen.
    if (const FrameTracker *tracker = FrameTracker::Find(window); tracker && tracker->HasFrame())
        return tracker->LastFrame();
    return window->frameGeometry();
}

void PlaceFrame(QWidget *window, const QRect &frame, bool resize)
{
    if (!window)
        return;
    FrameTracker *tracker = FrameTracker::Of(window);
    const QMargins margins = BestMargins(window);
    // A move that follows a placement still waiting for the window
    // manager's frame keeps the frame size asked for then: the window's own
    // size was only a guess from margins not yet known.
    if (!resize) {
        if (const QSize pending = tracker->PendingSize(); pending.isValid() && !pending.isEmpty()) {
            return PlaceFrame(window, QRect(frame.topLeft(), pending), true);
        }
    }
    const QSize size = resize ? frame.size() : window->size().grownBy(margins);
    const QRect target = FitFrame(QRect(frame.topLeft(), size), ScreenAreas(), resize);
    if (!FrameMarginsOf(window).isNull()) {
        // Shown and framed: the window's own place follows from its frame.
        window->setGeometry(target.marginsRemoved(margins));
    } else {
        // Before the window manager has framed it, a window is placed by
        // the corner of its frame.
        window->move(target.topLeft());
        if (resize)
            window->resize(target.size().shrunkBy(margins));
    }
    tracker->Want(QRect(target.topLeft(), resize ? target.size() : QSize()), resize);
}

void CentreFrame(QWidget *window, const QRect &over)
{
    if (!window)
        return;
    // The size it will show at: a layout not yet run (or one that fixes the
    // window's size) settles it first.
    if (!window->isVisible()) {
        window->ensurePolished();
        if (QLayout *layout = window->layout())
            layout->activate();
        if (!window->testAttribute(Qt::WA_Resized))
            window->adjustSize();
    }
    PlaceFrame(window, CentredIn(over, window->size().grownBy(BestMargins(window))), false);
    FrameTracker::Of(window)->Want(over, false, true);
}

} // namespace Quillmark5
