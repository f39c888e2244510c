// The scanner layer over SANE. A cEZTwain object holds the library open
// from the device choice to its end; every blocking call of the library runs
// on a worker thread while a progress box keeps the window alive, and the
// box's Cancel asks the device to stop. The picture is built in memory from
// the device's frames (ScanImageBuilder.h) and handed over as PNG bytes: no file
// is written and no folder changed.
#include "app/shell/EZTwain.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ScannerDevices.h"
#include "app/shell/ScanImageBuilder.h"
#include "app/shell/TextTable.h"
#include "platform/LazyLibrary.h"
#include "platform/ProgramStart.h"
#include "platform/widgets/DialogFrame.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>
#include <mutex>

namespace Quillmark5 {

QString ScannerDevice::Text() const
{
    QString text = QStringLiteral("%1 %2").arg(vendor, model).trimmed();
    return text.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(text, name);
}

namespace {

// text-ids: 120101-120107
constexpr int32_t kTextNoDevice = 120101;
constexpr int32_t kTextChooseCaption = 120102;
constexpr int32_t kTextChoosePrompt = 120103;
constexpr int32_t kTextScanning = 120104;
constexpr int32_t kTextFailed = 120105;
constexpr int32_t kTextLooking = 120106;
constexpr int32_t kTextNotStored = 120107;
// The statuses of the scanner library from "unsupported" to "access
// denied" in their order, then "error |1" for any other.
// text-ids: 120111-120122
constexpr int32_t kTextFirstStatus = 120111;
constexpr int32_t kTextStatusOther = 120122;

// Why the device stopped, in the interface language (the library's own
// words are English).
QString StatusText(SANE_Status status)
{
    if (status >= SANE_STATUS_UNSUPPORTED && status <= SANE_STATUS_ACCESS_DENIED)
        return GetText(kTextFirstStatus + static_cast<int32_t>(status - SANE_STATUS_UNSUPPORTED));
    return GetFilledText(kTextStatusOther, {QString::number(static_cast<int>(status))});
}

#define KV_SANE_FUNCTIONS(F)                                                                                           \
    F(sane_init)                                                                                                       \
    F(sane_exit) F(sane_get_devices) F(sane_open) F(sane_close) F(sane_get_option_descriptor) F(sane_control_option)   \
        F(sane_get_parameters) F(sane_start) F(sane_read) F(sane_cancel)

// libsane (and with it libusb, libxml2...) is loaded when a scanner is
// first looked for.
struct SaneFunctions {
    KV_SANE_FUNCTIONS(KV_LAZY_FUNCTION)
    KV_LAZY_BINDER(SaneFunctions, KV_SANE_FUNCTIONS)
};

// The library's functions once SaneAcquire has succeeded.
const SaneFunctions *saneLoaded = nullptr;

// Every call into the library goes through Sane()->: a driver may take the
// signals that ask the program to end for its own (the test device's reader
// sets SIGTERM to the default, which would end the window unasked), so the
// program's handling is put back as each call returns.
class SaneCall {
public:
    explicit SaneCall(const SaneFunctions *functions) : functions_(functions) {}
    SaneCall(const SaneCall &) = delete;
    SaneCall &operator=(const SaneCall &) = delete;
    ~SaneCall() { platform::TerminationSignals::Reclaim(); }
    const SaneFunctions *operator->() const { return functions_; }

private:
    const SaneFunctions *functions_;
};

SaneCall Sane(const SaneFunctions *functions = saneLoaded)
{
    return SaneCall(functions);
}

// The library is started once for all objects that use it at a time. False
// when it cannot be started; why says so when the library itself is missing.
std::mutex saneMutex;
int saneUsers = 0;

bool SaneAcquire(QString &why)
{
    const std::lock_guard<std::mutex> lock(saneMutex);
    if (saneUsers == 0) {
        const auto *sane = platform::LoadFunctions<SaneFunctions>(KV_SONAME_SANE, &why);
        if (!sane)
            return false;
        SANE_Int version = 0;
        if (Sane(sane)->sane_init(&version, nullptr) != SANE_STATUS_GOOD)
            return false;
        saneLoaded = sane;
    }
    ++saneUsers;
    return true;
}

void SaneRelease()
{
    const std::lock_guard<std::mutex> lock(saneMutex);
    if (--saneUsers == 0)
        Sane()->sane_exit();
}

QString Latin1(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

int StandardChoice(QWidget *owner, const std::vector<ScannerDevice> &devices)
{
    QDialog dialog(owner);
    platform::UseDialogFrame(&dialog);
    dialog.setWindowTitle(GetText(kTextChooseCaption));
    auto *list = new QListWidget(&dialog);
    for (const ScannerDevice &d : devices)
        list->addItem(d.Text());
    list->setCurrentRow(0);
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(GetText(103002), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(GetText(103009), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(GetText(kTextChoosePrompt), &dialog));
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return list->currentRow();
}

ScannerChoice &CurrentChoice()
{
    static ScannerChoice choice;
    return choice;
}

// Runs job on a worker thread and waits for it with the event loop running,
// behind a progress box over owner: progress() gives 0 to 100, or -1 for a
// busy bar; cancel (when given) is called once when the box's Cancel is
// clicked.
void RunWithProgress(QWidget *owner, const QString &label, const std::function<void()> &job,
                     const std::function<int()> &progress, const std::function<void()> &cancel)
{
    QProgressDialog box(label, cancel ? GetText(103009) : QString(), 0, 100, owner);
    platform::UseDialogFrame(&box);
    box.setObjectName(QStringLiteral("scanProgress"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setAutoClose(false);
    box.setAutoReset(false);
    box.setMinimumDuration(300);
    if (!cancel)
        box.setCancelButton(nullptr);
    bool cancelled = false;
    QObject::connect(&box, &QProgressDialog::canceled, &box, [&] {
        if (cancelled || !cancel)
            return;
        cancelled = true;
        cancel();
    });

    QEventLoop loop;
    QThread *worker = QThread::create(job);
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &box, [&] {
        // A driver's own threads may take the signals between its calls.
        platform::TerminationSignals::Reclaim();
        const int value = progress ? progress() : -1;
        if (value < 0)
            box.setRange(0, 0);
        else
            box.setRange(0, 100);
        box.setValue(std::max(value, 0));
    });
    tick.start(50);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    tick.stop();
}

// What one acquisition shares between the worker and the window.
struct Acquisition {
    QByteArray deviceName;
    std::mutex mutex;
    SANE_Handle handle = nullptr;
    bool cancelled = false; // guarded by mutex
    std::atomic<int> percent{-1};
    ScanImageBuilder builder;
    QString error;
    // The library's status that ended the scan; its words are found on the
    // window's thread.
    SANE_Status failedStatus = SANE_STATUS_GOOD;
    double dpi = 0;

    void Cancel()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        cancelled = true;
        if (handle)
            Sane()->sane_cancel(handle);
    }
    bool Cancelled()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return cancelled;
    }

    // The resolution the device will scan at, when it says.
    void ReadResolution(SANE_Handle h)
    {
        for (SANE_Int n = 1;; ++n) {
            const SANE_Option_Descriptor *d = Sane()->sane_get_option_descriptor(h, n);
            if (!d)
                return;
            if (!d->name || qstrcmp(d->name, SANE_NAME_SCAN_RESOLUTION) != 0 || !SANE_OPTION_IS_ACTIVE(d->cap) ||
                d->size != static_cast<SANE_Int>(sizeof(SANE_Word)))
                continue;
            SANE_Word value = 0;
            if (Sane()->sane_control_option(h, n, SANE_ACTION_GET_VALUE, &value, nullptr) != SANE_STATUS_GOOD)
                return;
            if (d->type == SANE_TYPE_INT)
                dpi = value;
            else if (d->type == SANE_TYPE_FIXED)
                dpi = SANE_UNFIX(value);
            return;
        }
    }

    // Reads every frame of one picture; stops at the first failure.
    void Run()
    {
        SANE_Handle h = nullptr;
        SANE_Status status = Sane()->sane_open(deviceName.constData(), &h);
        if (status != SANE_STATUS_GOOD) {
            failedStatus = status;
            return;
        }
        {
            const std::lock_guard<std::mutex> lock(mutex);
            handle = h;
        }
        ReadResolution(h);
        Frames(h);
        Sane()->sane_cancel(h);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            handle = nullptr;
        }
        Sane()->sane_close(h);
    }

    void Frames(SANE_Handle h)
    {
        std::vector<char> buffer(64 * 1024);
        for (;;) {
            if (Cancelled())
                return;
            SANE_Status status = Sane()->sane_start(h);
            if (status != SANE_STATUS_GOOD) {
                Report(status);
                return;
            }
            SANE_Parameters p{};
            status = Sane()->sane_get_parameters(h, &p);
            if (status != SANE_STATUS_GOOD) {
                Report(status);
                return;
            }
            const ScanFrameParameters frame{static_cast<int32_t>(p.format), p.last_frame != SANE_FALSE,
                                            p.bytes_per_line, p.pixels_per_line, p.lines, p.depth};
            if (!builder.BeginFrame(frame)) {
                error = builder.Error();
                return;
            }
            for (;;) {
                // A device that goes on sending after the cancel is not read
                // any further.
                if (Cancelled())
                    return;
                SANE_Int length = 0;
                status = Sane()->sane_read(h, reinterpret_cast<SANE_Byte *>(buffer.data()),
                                          static_cast<SANE_Int>(buffer.size()), &length);
                if (status == SANE_STATUS_EOF)
                    break;
                if (status != SANE_STATUS_GOOD) {
                    Report(status);
                    return;
                }
                if (length < 0 || length > static_cast<SANE_Int>(buffer.size()) ||
                    !builder.Append(buffer.data(), length)) {
                    if (builder.Error().isEmpty())
                        failedStatus = SANE_STATUS_IO_ERROR;
                    else
                        error = builder.Error();
                    return;
                }
                const int64_t expected = builder.FrameBytesExpected();
                percent = expected > 0 ? static_cast<int>(builder.FrameBytesReceived() * 100 / expected) : -1;
            }
            if (!builder.EndFrame()) {
                error = builder.Error();
                return;
            }
            if (builder.Complete())
                return;
        }
    }

    void Report(SANE_Status status)
    {
        if (status == SANE_STATUS_CANCELLED || Cancelled()) {
            const std::lock_guard<std::mutex> lock(mutex);
            cancelled = true;
            return;
        }
        failedStatus = status;
    }
};

QByteArray EncodePng(QImage image, double dpi)
{
    if (dpi > 0 && dpi < 100000) {
        const int perMetre = static_cast<int>(std::lround(dpi / 0.0254));
        image.setDotsPerMeterX(perMetre);
        image.setDotsPerMeterY(perMetre);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace

ScannerChoice SetScannerChoice(ScannerChoice choice)
{
    ScannerChoice previous = std::move(CurrentChoice());
    CurrentChoice() = std::move(choice);
    return previous;
}

struct cEZTwain::Device {
    bool saneOpen = false;
    QByteArray name;
};

cEZTwain::cEZTwain() = default;

cEZTwain::~cEZTwain()
{
    if (device_ && device_->saneOpen)
        SaneRelease();
    delete device_;
}

bool cEZTwain::Available()
{
    return true;
}

bool cEZTwain::SelectImageSource()
{
    if (!device_)
        device_ = new Device;
    device_->name.clear();
    std::vector<ScannerDevice> devices;
    bool started = device_->saneOpen;
    QString missing;
    RunWithProgress(
        owner_, GetText(kTextLooking),
        [&] {
            if (!started)
                started = SaneAcquire(missing);
            if (!started)
                return;
            const SANE_Device **list = nullptr;
            if (Sane()->sane_get_devices(&list, SANE_FALSE) != SANE_STATUS_GOOD || !list)
                return;
            for (const SANE_Device **d = list; *d; ++d)
                devices.push_back({Latin1((*d)->name), Latin1((*d)->vendor), Latin1((*d)->model), Latin1((*d)->type)});
        },
        {}, {});
    device_->saneOpen = started;

    if (!missing.isEmpty()) {
        ShowMessage(GetText(kTextFailed) + QLatin1Char(' ') + missing, MbIconStop, owner_);
        return false;
    }
    if (devices.empty()) {
        ShowMessage(GetText(kTextNoDevice), MbIconExclamation, owner_);
        return false;
    }
    int chosen = 0;
    if (devices.size() > 1) {
        chosen = CurrentChoice() ? CurrentChoice()(owner_, devices) : StandardChoice(owner_, devices);
        if (chosen < 0 || static_cast<size_t>(chosen) >= devices.size())
            return false;
    }
    device_->name = devices[static_cast<size_t>(chosen)].name.toUtf8();
    return true;
}

QByteArray cEZTwain::AquireToByteArray()
{
    if (!device_ || !device_->saneOpen || device_->name.isEmpty())
        return {};
    Acquisition acquisition;
    acquisition.deviceName = device_->name;
    RunWithProgress(
        owner_, GetText(kTextScanning), [&] { acquisition.Run(); }, [&] { return acquisition.percent.load(); },
        [&] { acquisition.Cancel(); });

    if (acquisition.Cancelled())
        return {};
    QString failure = acquisition.failedStatus != SANE_STATUS_GOOD ? StatusText(acquisition.failedStatus)
                                                                    : acquisition.error;
    QByteArray bytes;
    if (failure.isEmpty()) {
        if (acquisition.builder.Complete())
            bytes = EncodePng(acquisition.builder.Image(), acquisition.dpi);
        if (bytes.isEmpty())
            failure = GetText(kTextNotStored);
    }
    if (!failure.isEmpty()) {
        ShowMessage(GetText(kTextFailed) + QLatin1Char(' ') + failure, MbIconStop, owner_);
        return {};
    }
    return bytes;
}

} // namespace Quillmark5
