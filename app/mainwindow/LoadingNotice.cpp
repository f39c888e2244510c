#include "app/mainwindow/LoadingNotice.h"

#include "app/shell/ProgramIdentity.h"
#include "app/shell/TextTable.h"
#include "engine/file/LoadProgress.h"
#include "platform/widgets/DialogFrame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

namespace Quillmark5 {

namespace {

// "Opening "%1"..." and "Cancel".
constexpr int32_t kOpeningText = 300640;
constexpr int32_t kCancelText = 110826;

QPointer<LoadingNotice> currentNotice;

// How long the first showing of the notice waits for the window system.
constexpr int kNoticeExposeWaitMs = 1000;

// The load hook of a window's load: quiet for the first moment (a short
// load shows nothing and lets nothing else run), then the notice, the
// events at intervals and the user's Cancel.
class WindowLoadWatch final : public JobSession::LoadWatch {
public:
    WindowLoadWatch(const QString &file, QWidget *owner)
        : file_(file), owner_(owner), scope_([this] { Step(); }, [this] { LastStage(); })
    {
        clock_.start();
    }

    ~WindowLoadWatch() override
    {
        if (notice_) {
            notice_->hide();
            delete notice_.data();
        }
        if (pointerPushed_)
            QGuiApplication::restoreOverrideCursor();
    }

    WindowLoadWatch(const WindowLoadWatch &) = delete;
    WindowLoadWatch &operator=(const WindowLoadWatch &) = delete;

private:
    void Step()
    {
        const qint64 now = clock_.elapsed();
        if (!shown_) {
            if (now < kLoadNoticeDelayMs)
                return;
            Show();
        } else if (now - lastEvents_ < kLoadEventsEveryMs) {
            return;
        }
        lastEvents_ = now;
        RunEvents();
    }

    // The load takes the file into the job now, which cannot be stopped: a
    // Cancel still waiting is honoured, then the notice says that Cancel
    // no longer can before the thread goes to the load for its last while.
    void LastStage()
    {
        if (!shown_)
            return;
        RunEvents();
        notice_->EnterLastStage();
    }

    void RunEvents()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kLoadEventsEveryMs / 2);
        if (!notice_ || notice_->CancelRequested())
            throw kvLabelPrinter5::LoadCancelled();
    }

    void Show()
    {
        shown_ = true;
        notice_ = new LoadingNotice(file_, owner_);
        currentNotice = notice_.data();
        // The pointer that says the program works but takes a click.
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        pointerPushed_ = true;
        notice_->show();
        notice_->raise();
        notice_->activateWindow();
        notice_->CancelButton()->setFocus();
        // Drawn whole before the load takes the thread again: wait (a
        // moment at most) until the window system shows it, and paint it.
        QElapsedTimer waited;
        waited.start();
        while (notice_ && !(notice_->windowHandle() && notice_->windowHandle()->isExposed()) &&
               waited.elapsed() < kNoticeExposeWaitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        if (notice_)
            notice_->repaint();
    }

    QString file_;
    QPointer<QWidget> owner_;
    QElapsedTimer clock_;
    qint64 lastEvents_ = 0;
    bool shown_ = false;
    bool pointerPushed_ = false;
    QPointer<LoadingNotice> notice_;
    kvLabelPrinter5::LoadProgressScope scope_;
};

} // namespace

LoadingNotice::LoadingNotice(const QString &file, QWidget *owner)
    : QDialog(owner)
    , lblText_(new QLabel(this))
    , prgBusy_(new QProgressBar(this))
    , cmdCancel_(new QPushButton(this))
{
    platform::UseDialogFrame(this);
    setObjectName(QStringLiteral("frmLoading"));
    setWindowTitle(ProgramTitle());
    setWindowModality(Qt::ApplicationModal);

    lblText_->setObjectName(QStringLiteral("lblText"));
    lblText_->setTextFormat(Qt::PlainText);
    lblText_->setText(GetText(kOpeningText).arg(QFileInfo(file).fileName()));
    lblText_->setWordWrap(true);
    lblText_->setMinimumWidth(lblText_->fontMetrics().averageCharWidth() * 40);

    // The load does not know how far it is: the bar only shows that it
    // goes on.
    prgBusy_->setObjectName(QStringLiteral("prgBusy"));
    prgBusy_->setRange(0, 0);
    prgBusy_->setTextVisible(false);

    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setText(GetText(kCancelText));
    cmdCancel_->setDefault(true);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { RequestCancel(); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblText_);
    layout->addWidget(prgBusy_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

LoadingNotice::~LoadingNotice() = default;

void LoadingNotice::reject()
{
    RequestCancel();
}

void LoadingNotice::closeEvent(QCloseEvent *event)
{
    // The window goes when the load ends; closing it asks for that.
    event->ignore();
    RequestCancel();
}

void LoadingNotice::RequestCancel()
{
    // Too late once the job takes the file over: the load goes through.
    if (lastStage_)
        return;
    cancel_ = true;
    cmdCancel_->setEnabled(false);
}

void LoadingNotice::EnterLastStage()
{
    lastStage_ = true;
    cmdCancel_->setEnabled(false);
    // Seen now: the thread does not come back to the events until the load
    // is over.
    repaint();
}

std::unique_ptr<JobSession::LoadWatch> WatchWindowLoad(const QString &file, QWidget *owner)
{
    return std::make_unique<WindowLoadWatch>(file, owner);
}

LoadingNotice *CurrentLoadingNotice()
{
    return currentNotice.data();
}

} // namespace Quillmark5
