// The update window: lists the components that need an update, downloads
// their archives one after the other into the private cache folder with
// progress, elapsed and remaining time and speed, and hands over to the
// installation. It also decides what a close request does (questions while
// work is waiting, a warning during a download, refusal during the
// installation) and, when it unloads, cleans the cache and starts the main
// program again after a successful interactive run.
//
// Transfers go through one QNetworkAccessManager, one reply at a time. Each
// reply carries the transfer index it was started under; a retry starts a new
// index, so late signals of a replaced reply are ignored.
#pragma once

#include "updater/ArchiveDownload.h"
#include "updater/DownloadCountdown.h"
#include "updater/Startup.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace OrvoUpdate {

class UpdaterInstance;

// The state keys of a list row (its tag, and the key of its icon).
namespace RowState {
inline constexpr char kNewVersion[] = "NewVersion";
inline constexpr char kNeedsUpdate[] = "NeedsUpdate";
inline constexpr char kDownloading[] = "Downloading";
inline constexpr char kDownloaded[] = "Downloaded";
inline constexpr char kUpdating[] = "Updating";
inline constexpr char kUpdated[] = "Updated";
inline constexpr char kError[] = "sError";
} // namespace RowState

// Progress bars count in per mille so that 64-bit byte counts fit; a bar
// whose maximum is 0 (or less) is full.
int ProgressPerMille(qint64 value, qint64 maximum);
// "0%" .. "100%": value / maximum as the format "0%" shows it (halves go up), the same guard.
QString ProgressPercentText(qint64 value, qint64 maximum);

class UpdateWindow : public QWidget, public IUpdateWindow {
    Q_OBJECT
public:
    UpdateWindow();
    ~UpdateWindow() override;

    // IUpdateWindow
    void ShowWindow() override;
    void RaiseWindow() override;
    void StartInfoDownload(const QUrl &address) override;
    void AttachInstance(UpdaterInstance &instance) override;

    bool isDownloading() const { return isDownloading_; }
    void SetIsDownloading(bool downloading) { isDownloading_ = downloading; }

    // Resets bar index (0 current file, 1 overall) to 0 with maxCount as
    // its maximum; with state false only the caption changes.
    void ToggleProgressBarView(int index, bool state, bool updateCaption, qint64 maxCount);
    // Shows value on bar index (nothing when its percentage did not change).
    void UpdateProgress(int index, qint64 value, bool updateCaption);

    // Fills the list from NeededComponents; archives already waiting in the
    // cache with the right size and hash are marked downloaded.
    void ShowUpdatableComponents();
    // Starts the next waiting component, or ends the download phase.
    void DownloadNextComponent();
    // The Download button.
    void StartDownloads();
    // The installation: Install button, and the end of the downloads in
    // modes 2 and 3.
    void Unzip();

    // The installation plugs in here; without one, Unzip says that the
    // installation is not available.
    void SetInstallHook(std::function<void()> hook) { installHook_ = std::move(hook); }
    // While set, close requests are refused.
    void SetInstallRunning(bool running) { installRunning_ = running; }
    bool InstallRunning() const { return installRunning_; }
    // How the connection to the update host is tested at Download, how a
    // help topic is opened and how the main program is started; tests
    // replace them.
    void SetConnectionCheck(std::function<bool(const QUrl &)> check) { connectionCheck_ = std::move(check); }
    // The longest the whole update-information transfer may take, however
    // steadily its bytes come (tests shorten it).
    void SetInformationDeadline(int ms) { informationDeadlineMs_ = ms; }
    // The longest a server may take, after a request went out, to finish
    // its answer's header (tests shorten it).
    void SetHeaderDeadline(int ms) { headerDeadlineMs_ = ms; }
    // The longest a transfer may go without a byte (tests shorten it).
    void SetTransferTimeout(int ms) { transferTimeoutMs_ = ms; }
    int TransferTimeout() const;
    // The least an archive transfer must bring in each window of windowMs
    // (tests shorten both).
    void SetArchiveLowSpeedLimit(qint64 bytes, int windowMs)
    {
        lowSpeedBytes_ = bytes;
        lowSpeedWindowMs_ = windowMs;
    }
    void SetHelpOpener(std::function<void()> opener) { helpOpener_ = std::move(opener); }
    void SetProgramStarter(std::function<bool(const QString &)> starter) { programStarter_ = std::move(starter); }

    // A close by the program (Exit button, end of a silent run): the close
    // rules apply. True when the window unloaded.
    bool Unload();
    bool IsUnloaded() const { return unloaded_; }
    // How the program ends after the window unloaded: kExitUpdateFailed when
    // the update information could not be used, or a transfer, a download or
    // a started installation failed, else
    // kExitDone.
    int ExitCode() const;

    // The list row of NeededComponents[index] (0-based), nullptr if none.
    QTreeWidgetItem *RowOfComponent(int index) const;
    // Gives a row a state: tag and icon key, status column text and colour
    // of name and status.
    void SetRowState(QTreeWidgetItem *row, const char *state, const QString &status, const QColor &color);
    static QString RowTag(const QTreeWidgetItem *row);

    // The widgets, for the installation and for tests.
    QTreeWidget *ComponentList() const { return list_; }
    QPushButton *DownloadButton() const { return cmdUpdate_; }
    QPushButton *InstallButton() const { return cmdUnzip_; }
    QPushButton *DetailsButton() const { return cmdDetails_; }
    QPushButton *ExitButton() const { return cmdEsc_; }
    QLabel *StatusLabel() const { return lblStatus_; }
    QLabel *WarningLabel() const { return lblWarning_; }
    bool WarningVisible() const;
    QWidget *ProgressPanel() const { return picProg_; }
    QProgressBar *ProgressBar(int index) const { return bars_[index == 0 ? 0 : 1]; }
    QToolButton *HelpButton() const { return imgHelp_; }

Q_SIGNALS:
    // The window has unloaded; the program ends.
    void Unloaded();
    // A beep of the update run (tests count them).
    void Beeped();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    enum class CloseReason { User, Program };

    void BuildWidgets();
    void Beep();
    void SetStatus(const QString &text, const QColor &color);

    // Transfers.
    void StartTransfer(const QUrl &address, bool information);
    // Fails an archive transfer that brings too little in a window.
    void WatchArchivePace(QNetworkReply *reply);
    void OnRedirected(QNetworkReply *reply, const QUrl &target);
    void OnMetaData(QNetworkReply *reply);
    void OnReadyRead(QNetworkReply *reply);
    void OnFinished(QNetworkReply *reply);
    bool IsCurrent(const QNetworkReply *reply) const;
    void DropReply();
    void LetGo(QNetworkReply *reply);
    void TransferFailed(const QString &failure);
    void TransferError(const QString &description);
    // tooLong: the download passed MaxInformationFileBytes and was dropped.
    void InformationReceived(const QByteArray &bytes, bool tooLong = false);
    void ComponentReceived();
    void SizeNotAsExpected(qint64 received);
    void ComponentFailed(int32_t text, const QString &logLine);
    QTreeWidgetItem *MarkCurrentComponentFailed();
    void RefreshDownloadProgress();
    void EndDownloads();
    void StopDownloadDisplay();

    // Timers.
    void CountDownTick();
    void WarningTick();

    // Closing.
    bool QueryUnload(CloseReason reason);
    void DoUnload();
    void ShowHelp();
    void OpenDetails();

    // Widgets.
    QLabel *lblAutoaggiornamento_ = nullptr;
    QLabel *lblTop_ = nullptr;
    QStackedWidget *picInfo_ = nullptr;
    QLabel *lblStatus_ = nullptr;
    QLabel *lblWarning_ = nullptr;
    QTreeWidget *list_ = nullptr;
    QWidget *picProg_ = nullptr;
    QProgressBar *bars_[2] = {nullptr, nullptr};
    QPushButton *cmdUpdate_ = nullptr;
    QPushButton *cmdUnzip_ = nullptr;
    QPushButton *cmdDetails_ = nullptr;
    QPushButton *cmdEsc_ = nullptr;
    QToolButton *imgHelp_ = nullptr;
    QTimer tmrCountDown_;
    QTimer tmrWarning_;
    QString barTags_[2];
    qint64 barMaximum_[2] = {0, 0};

    // Transfers.
    QNetworkAccessManager *network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    int currentTransferIndex_ = 0;
    bool replyIsInformation_ = false;
    bool redirectRefused_ = false;
    QString replyFailure_;
    QUrl informationAddress_;
    QByteArray informationBytes_;
    int informationDeadlineMs_ = 0;
    int headerDeadlineMs_ = 0;
    int transferTimeoutMs_ = 0;
    qint64 lowSpeedBytes_ = 0;
    int lowSpeedWindowMs_ = 0;
    // What the current archive had received when its pace window began.
    qint64 paceMark_ = 0;
    ArchiveDownload archive_;

    // Run state of the window.
    bool isDownloading_ = false;
    bool downloadCancelled_ = false;
    bool installRunning_ = false;
    bool unloaded_ = false;
    bool failed_ = false;
    // Archives a run before left in the cache were taken for this run: a
    // completed installation removes them as it removes those it fetched.
    bool archivesReused_ = false;
    // The update information was read: the run knows which archives it
    // waits for, and the others in the cache can go when it ends.
    bool informationRead_ = false;
    bool installStarted_ = false;
    bool helpAvailable_ = false;
    QDateTime downloadStart_;
    qint64 currentFileBytes_ = 0;
    qint64 runDownloadedBytes_ = 0;
    DownloadCountdown countdown_;
    int warningTicks_ = 0;

    UpdaterInstance *instance_ = nullptr;
    std::function<void()> installHook_;
    std::function<bool(const QUrl &)> connectionCheck_;
    std::function<void()> helpOpener_;
    std::function<bool(const QString &)> programStarter_;
};

// The factory the program installs: an update window that ends the program
// when it unloads.
UpdateWindowFactory ProgramUpdateWindowFactory();

} // namespace OrvoUpdate
