#include "updater/UpdateWindow.h"

#include "platform/VbFormat.h"
#include "platform/VbMath.h"
#include "updater/ClickCursor.h"
#include "updater/Connection.h"
#include "updater/FileHelpers.h"
#include "updater/HelpPages.h"
#include "updater/LanguageTable.h"
#include "updater/MessageBoxes.h"
#include "updater/SingleInstance.h"
#include "updater/UpdateInformation.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterArguments.h"
#include "updater/UpdaterChannel.h"
#include "updater/UpdaterPaths.h"
#include "updater/UpdaterSettings.h"
#include "updater/UpdaterState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace OrvoUpdate {

namespace {

constexpr int32_t kWindowTextAutoUpdate = 2;
constexpr int32_t kWindowTextDetails = 3;
constexpr int32_t kWindowTextExit = 4;
constexpr int32_t kWindowTextInstall = 6;
constexpr int32_t kWindowTextDownload = 7;
constexpr int32_t kWindowTextCurrentComponent = 8;
constexpr int32_t kWindowTextOverall = 9;
constexpr int32_t kWindowTextCloseWarning = 11;
constexpr int32_t kWindowTextTransferring = 12;
constexpr int32_t kWindowTextConnectionLost = 20;
constexpr int32_t kWindowTextNotComplete = 21;
constexpr int32_t kWindowTextAndDownload = 22;
constexpr int32_t kWindowTextAndInstall = 23;
constexpr int32_t kWindowTextConnecting = 26;
constexpr int32_t kWindowTextConnected = 27;
constexpr int32_t kWindowTextError = 30;
constexpr int32_t kWindowTextCommunicationError = 31;
constexpr int32_t kWindowTextNewUpdate = 32;
constexpr int32_t kWindowTextDownloadError = 33;
constexpr int32_t kWindowTextErrorShort = 34;
constexpr int32_t kWindowTextWriteFailed = 35;
constexpr int32_t kWindowTextOperationFailed = 46;
constexpr int32_t kWindowTextFollowing = 61;
constexpr int32_t kWindowTextDownloadComplete = 62;
constexpr int32_t kWindowTextClickInstall = 63;

constexpr int kPerMille = 1000;
constexpr int kWarningDashes = 5;
// A reply's internal buffer; the body goes to the file as it comes.
constexpr qint64 kReplyBufferBytes = 1024 * 1024;
// Without a byte for this long a transfer fails.
constexpr int kTransferTimeoutMs = 60000;
// The update information is small: a server that sends it a byte at a time,
// each within the time-out above, still fails after this long.
constexpr int kInformationDeadlineMs = 5 * 60000;
// An archive may be large, so no fixed deadline fits it. Instead each window
// of this length must bring at least this many bytes (or the rest of the
// archive), like a low-speed limit: a slow but honest line (even a modem
// brings several KiB a second) passes, a stall fails within one window
// however large the archive, and a server that trickles bytes holds the run
// no longer than the archive's size at this rate. A deadline grown from the
// declared size was not chosen: that size comes from the same server, and
// such a deadline would notice a stall only at its end.
constexpr int kArchiveLowSpeedWindowMs = 60000;
// The answer's header must be complete this long after the request went
// out. Qt keeps every header line in memory until the last one, so a server
// that sends lines without end, each in time, would fill the memory until
// one of the limits above. As long as the time-out without a byte: an
// honest server sends its header at once, so none that answered in time
// before fails now.
constexpr int kHeaderDeadlineMs = kTransferTimeoutMs;
const char kHeaderDeadlineName[] = "orvoHeaderDeadline";
constexpr qint64 kArchiveLowSpeedBytes = 60 * 1024;
const char kTransferIndexProperty[] = "orvoTransferIndex";

const QColor kDownloadedColor(0x00, 0x80, 0x00);
const QColor kDownloadingColor(Qt::blue);
const QColor kErrorColor(Qt::red);

// The seven row pictures, drawn here: a small round badge per state.
QIcon RowStateIcon(const QString &key)
{
    static QHash<QString, QIcon> icons;
    if (const auto found = icons.constFind(key); found != icons.constEnd())
        return *found;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill(0x3a, 0x7b, 0xd5);
    if (key == QLatin1String(RowState::kDownloaded) || key == QLatin1String(RowState::kUpdated))
        fill = QColor(0x2e, 0x9a, 0x3a);
    else if (key == QLatin1String(RowState::kError))
        fill = QColor(0xd0, 0x30, 0x30);
    else if (key == QLatin1String(RowState::kUpdating) || key == QLatin1String(RowState::kNeedsUpdate))
        fill = QColor(0xe0, 0x90, 0x20);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QPen pen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (key == QLatin1String(RowState::kDownloaded) || key == QLatin1String(RowState::kUpdated)) {
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5.5)}));
    } else if (key == QLatin1String(RowState::kError)) {
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
    } else if (key == QLatin1String(RowState::kDownloading)) {
        p.drawLine(QPointF(8, 4), QPointF(8, 11));
        p.drawPolyline(QPolygonF({QPointF(5, 8.5), QPointF(8, 11.5), QPointF(11, 8.5)}));
    } else if (key == QLatin1String(RowState::kNewVersion)) {
        p.drawLine(QPointF(8, 12), QPointF(8, 5));
        p.drawPolyline(QPolygonF({QPointF(5, 7.5), QPointF(8, 4.5), QPointF(11, 7.5)}));
    } else {
        p.drawPoint(QPointF(5, 8));
        p.drawPoint(QPointF(8, 8));
        p.drawPoint(QPointF(11, 8));
    }
    p.end();
    return icons[key] = QIcon(pixmap);
}

// The header band's picture: a blue gradient with two soft arcs.
QPixmap HeaderPicture(const QSize &size)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0x12, 0x3c, 0x78));
    gradient.setColorAt(1, QColor(0x2f, 0x7d, 0xc8));
    p.fillRect(pixmap.rect(), gradient);
    p.setPen(QPen(QColor(255, 255, 255, 40), size.height() / 6.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(size.width() * 0.85, size.height() * 1.1), size.height() * 1.2, size.height() * 1.2);
    p.drawEllipse(QPointF(size.width() * 0.08, -size.height() * 0.3), size.height() * 0.9, size.height() * 0.9);
    return pixmap;
}

class HeaderBand : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, HeaderPicture(size()));
    }
};

QIcon ButtonIcon(const char *themeName, QStyle::StandardPixmap fallback, const QWidget *widget)
{
    return QIcon::fromTheme(QString::fromLatin1(themeName), widget->style()->standardIcon(fallback));
}

QString ProgramTitle() { return SharedState().MainProgramTitle; }

} // namespace

int ProgressPerMille(qint64 value, qint64 maximum)
{
    if (maximum <= 0)
        return kPerMille;
    const double ratio = std::clamp(double(value) / double(maximum), 0.0, 1.0);
    return int(std::floor(ratio * kPerMille));
}

QString ProgressPercentText(qint64 value, qint64 maximum)
{
    const double ratio = maximum <= 0 ? 1.0 : std::clamp(double(value) / double(maximum), 0.0, 1.0);
    // The format "0%": a half goes up (1 of 8 is 13%).
    return platform::Format(ratio, QStringLiteral("0%"));
}

UpdateWindow::UpdateWindow()
{
    BuildWidgets();
    network_ = new QNetworkAccessManager(this);
    connectionCheck_ = [](const QUrl &address) { return CheckWebConnection(address); };
    programStarter_ = [](const QString &path) { return QProcess::startDetached(path, {}); };
    tmrCountDown_.setInterval(1000);
    tmrWarning_.setInterval(1000);
    connect(&tmrCountDown_, &QTimer::timeout, this, &UpdateWindow::CountDownTick);
    connect(&tmrWarning_, &QTimer::timeout, this, &UpdateWindow::WarningTick);
    SetStatusTextSink([this](const QString &text, const QColor &color) { SetStatus(text, color); });

    const UpdaterSharedState &state = SharedState();
    setWindowTitle(state.MainProgramTitle + QStringLiteral(" - ") + GetLangText(kWindowTextAutoUpdate));
    // Our own page; a help file named on the command line is never opened.
    helpAvailable_ = !UpdaterHelpPagePath(UpdaterHelpPage::UpdateWindow).isEmpty();
    imgHelp_->setVisible(helpAvailable_);
}

UpdateWindow::~UpdateWindow()
{
    SetStatusTextSink(nullptr);
    archive_.Abandon();
}

void UpdateWindow::BuildWidgets()
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(RowStateIcon(QString::fromLatin1(RowState::kNewVersion)));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *band = new HeaderBand(this);
    band->setFixedHeight(60);
    auto *bandLayout = new QVBoxLayout(band);
    lblAutoaggiornamento_ = new QLabel(GetLangText(kWindowTextAutoUpdate), band);
    lblTop_ = new QLabel(SharedState().MainProgramTitle.trimmed(), band);
    for (QLabel *label : {lblAutoaggiornamento_, lblTop_}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        QFont font = label->font();
        font.setPointSize(12);
        font.setBold(label == lblAutoaggiornamento_);
        label->setFont(font);
        bandLayout->addWidget(label);
    }
    root->addWidget(band);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->setSpacing(8);
    root->addLayout(body, 1);

    picInfo_ = new QStackedWidget(this);
    picInfo_->setFrameShape(QFrame::StyledPanel);
    picInfo_->setFrameShadow(QFrame::Sunken);
    picInfo_->setAutoFillBackground(true);
    QPalette white = picInfo_->palette();
    white.setColor(QPalette::Window, Qt::white);
    picInfo_->setPalette(white);
    lblStatus_ = new QLabel(picInfo_);
    lblWarning_ = new QLabel(picInfo_);
    // The status line shows what servers send (component names, error
    // texts) as it is written, never as markup.
    for (QLabel *label : {lblStatus_, lblWarning_}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setMinimumHeight(48);
        picInfo_->addWidget(label);
    }
    QPalette red = lblWarning_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblWarning_->setPalette(red);
    body->addWidget(picInfo_);

    list_ = new QTreeWidget(this);
    list_->setColumnCount(3);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    list_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(2, QHeaderView::Fixed);
    list_->setColumnWidth(0, 28);
    list_->setColumnWidth(2, 130);
    body->addWidget(list_, 1);

    picProg_ = new QWidget(this);
    auto *progress = new QGridLayout(picProg_);
    progress->setContentsMargins(0, 4, 0, 4);
    const int32_t captions[2] = {kWindowTextCurrentComponent, kWindowTextOverall};
    for (int i = 0; i < 2; ++i) {
        progress->addWidget(new QLabel(GetLangText(captions[i]), picProg_), i, 0);
        bars_[i] = new QProgressBar(picProg_);
        bars_[i]->setRange(0, kPerMille);
        bars_[i]->setValue(0);
        bars_[i]->setFormat(QStringLiteral("0%"));
        progress->addWidget(bars_[i], i, 1);
    }
    progress->setColumnStretch(1, 1);
    picProg_->hide();
    body->addWidget(picProg_);

    auto *buttons = new QHBoxLayout;
    imgHelp_ = new QToolButton(this);
    imgHelp_->setIcon(ButtonIcon("help-contents", QStyle::SP_DialogHelpButton, this));
    imgHelp_->setAutoRaise(true);
    imgHelp_->setCursor(ClickCursor());
    imgHelp_->hide();
    buttons->addWidget(imgHelp_);
    buttons->addStretch(1);
    cmdDetails_ = new QPushButton(ButtonIcon("dialog-information", QStyle::SP_MessageBoxInformation, this),
                                  GetLangText(kWindowTextDetails), this);
    cmdUpdate_ = new QPushButton(ButtonIcon("go-down", QStyle::SP_ArrowDown, this), GetLangText(kWindowTextDownload), this);
    cmdUnzip_ = new QPushButton(ButtonIcon("system-software-install", QStyle::SP_DialogApplyButton, this),
                                GetLangText(kWindowTextInstall), this);
    cmdEsc_ = new QPushButton(ButtonIcon("application-exit", QStyle::SP_DialogCloseButton, this),
                              GetLangText(kWindowTextExit), this);
    cmdDetails_->hide();
    cmdDetails_->setEnabled(false);
    cmdUpdate_->setEnabled(false);
    cmdUnzip_->setEnabled(false);
    cmdEsc_->setDefault(true);
    for (QPushButton *button : {cmdDetails_, cmdUpdate_, cmdUnzip_, cmdEsc_})
        buttons->addWidget(button);
    body->addLayout(buttons);

    connect(cmdUpdate_, &QPushButton::clicked, this, &UpdateWindow::StartDownloads);
    connect(cmdUnzip_, &QPushButton::clicked, this, &UpdateWindow::Unzip);
    connect(cmdEsc_, &QPushButton::clicked, this, [this] { Unload(); });
    connect(cmdDetails_, &QPushButton::clicked, this, &UpdateWindow::OpenDetails);
    connect(imgHelp_, &QToolButton::clicked, this, &UpdateWindow::ShowHelp);
    resize(620, 450);
}

void UpdateWindow::ShowWindow()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
}

void UpdateWindow::RaiseWindow()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void UpdateWindow::AttachInstance(UpdaterInstance &instance) { instance_ = &instance; }

void UpdateWindow::StartInfoDownload(const QUrl &address)
{
    informationAddress_ = address;
    downloadCancelled_ = false;
    StartTransfer(address, true);
}

void UpdateWindow::Beep()
{
    QApplication::beep();
    Q_EMIT Beeped();
}

void UpdateWindow::SetStatus(const QString &text, const QColor &color)
{
    QPalette palette = lblStatus_->palette();
    palette.setColor(QPalette::WindowText, color);
    lblStatus_->setPalette(palette);
    lblStatus_->setText(text);
}

bool UpdateWindow::WarningVisible() const { return picInfo_->currentWidget() == lblWarning_; }

// ---------------------------------------------------------------- progress

void UpdateWindow::ToggleProgressBarView(int index, bool state, bool updateCaption, qint64 maxCount)
{
    const int i = index == 0 ? 0 : 1;
    if (state) {
        barMaximum_[i] = maxCount;
        barTags_[i] = QStringLiteral("0%");
        bars_[i]->setValue(0);
        bars_[i]->setFormat(barTags_[i]);
        bars_[i]->setToolTip(barTags_[i]);
        if (updateCaption)
            setWindowTitle(QStringLiteral("0% ") + ProgramTitle() + QStringLiteral(" Update"));
    } else if (updateCaption) {
        setWindowTitle(ProgramTitle() + QStringLiteral(" Update"));
    }
}

void UpdateWindow::UpdateProgress(int index, qint64 value, bool updateCaption)
{
    const int i = index == 0 ? 0 : 1;
    const QString percent = ProgressPercentText(value, barMaximum_[i]);
    if (percent == barTags_[i])
        return;
    barTags_[i] = percent;
    bars_[i]->setValue(ProgressPerMille(value, barMaximum_[i]));
    bars_[i]->setFormat(percent);
    bars_[i]->setToolTip(percent);
    if (updateCaption)
        setWindowTitle(percent + QStringLiteral(" - ") + ProgramTitle() + QStringLiteral(" Update"));
}

// ------------------------------------------------------------------- list

QTreeWidgetItem *UpdateWindow::RowOfComponent(int index) const
{
    const QString key = QStringLiteral("n%1").arg(index + 1);
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = list_->topLevelItem(i);
        if (row->data(0, Qt::UserRole).toString() == key)
            return row;
    }
    return nullptr;
}

QString UpdateWindow::RowTag(const QTreeWidgetItem *row) { return row ? row->data(0, Qt::UserRole + 1).toString() : QString(); }

void UpdateWindow::SetRowState(QTreeWidgetItem *row, const char *state, const QString &status, const QColor &color)
{
    if (!row)
        return;
    const QString key = QString::fromLatin1(state);
    row->setData(0, Qt::UserRole + 1, key);
    row->setIcon(0, RowStateIcon(key));
    row->setText(2, status);
    row->setForeground(1, color);
    row->setForeground(2, color);
}

void UpdateWindow::ShowUpdatableComponents()
{
    UpdateRunState &run = RunState();
    SetStatus(GetLangText(kWindowTextFollowing), QColor(Qt::black));
    run.RemainingDownloadSize = run.TotalDownloadSize;
    list_->clear();
    for (int i = 0; i < run.NeededComponents.size(); ++i) {
        const ComponentRecord &component = run.NeededComponents[i];
        auto *row = new QTreeWidgetItem(list_);
        row->setData(0, Qt::UserRole, QStringLiteral("n%1").arg(i + 1));
        row->setText(1, component.DisplayName);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        SetRowState(row, RowState::kNeedsUpdate, FormatByteSize(component.ZipSize), palette().color(QPalette::Text));
        row->setIcon(0, RowStateIcon(QString::fromLatin1(RowState::kNewVersion)));
        WriteLog(QStringLiteral("Following component can be updated: ") + component.DisplayName);
        if (CachedArchiveMatches(component)) {
            archivesReused_ = true;
            SetRowState(row, RowState::kDownloaded, QStringLiteral("OK"), kDownloadedColor);
            run.DownloadedBytes += component.ZipSize;
            run.RemainingDownloadSize -= component.ZipSize;
        }
    }
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        if (RowTag(list_->topLevelItem(i)) == QLatin1String(RowState::kNeedsUpdate)) {
            list_->scrollToItem(list_->topLevelItem(i));
            break;
        }
    }
    const int32_t mode = SharedState().UpdateMode;
    if (mode == kModeInteractive || mode == kModeSilentCheck)
        cmdUpdate_->setEnabled(true);
}

// -------------------------------------------------------------- downloads

void UpdateWindow::StartDownloads()
{
    const UpdaterSharedState &state = SharedState();
    const QUrl host = informationAddress_.isValid() ? informationAddress_ : state.InformationAddress;
    if (connectionCheck_ && !connectionCheck_(host)) {
        HookedMessageBox(GetLangText(kWindowTextConnectionLost), kMbIconStop, this);
        return;
    }
    cmdUpdate_->setEnabled(false);
    picProg_->show();
    ToggleProgressBarView(1, true, true, RunState().TotalDownloadSize);
    isDownloading_ = true;
    downloadStart_ = QDateTime::currentDateTimeUtc();
    countdown_.Reset();
    tmrCountDown_.start();
    DownloadNextComponent();
}

void UpdateWindow::DownloadNextComponent()
{
    UpdateRunState &run = RunState();
    QTreeWidgetItem *next = nullptr;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = list_->topLevelItem(i);
        const QString tag = RowTag(row);
        if (tag == QLatin1String(RowState::kNeedsUpdate)) {
            next = row;
            break;
        }
        if (tag == QLatin1String(RowState::kDownloading))
            SetRowState(row, RowState::kDownloaded, QStringLiteral("OK"), kDownloadedColor);
    }
    if (!next) {
        EndDownloads();
        return;
    }
    const int index = next->data(0, Qt::UserRole).toString().mid(1).toInt() - 1;
    if (index < 0 || index >= run.NeededComponents.size())
        return;
    run.CurrentComponent = index;
    const ComponentRecord &component = run.NeededComponents[index];
    ToggleProgressBarView(0, true, false, component.ZipSize);
    SetRowState(next, RowState::kDownloading, next->text(2), kDownloadingColor);
    list_->scrollToItem(next);
    // A transfer still running belongs to an older index and is dropped.
    DropReply();
    currentFileBytes_ = 0;
    // The declared size comes from the server: an archive larger than the
    // cache's free space would fill the disk before it failed, so it is
    // refused before a byte is asked for.
    const QStorageInfo cacheDisk(TemporaryFolder());
    if (cacheDisk.isValid() && cacheDisk.bytesAvailable() >= 0 && component.ZipSize > cacheDisk.bytesAvailable()) {
        ComponentFailed(kWindowTextWriteFailed, QStringLiteral("Not enough free disk space for: ")
                                                    + FileNameOfAddress(component.DownloadAddress));
        return;
    }
    if (!archive_.Begin(component)) {
        ComponentFailed(kWindowTextWriteFailed,
                        QStringLiteral("Error while writing file to disk: ") + CachedArchiveText(component));
        return;
    }
    WriteLog(QStringLiteral("Start Download: ") + FileNameOfAddress(component.DownloadAddress));
    StartTransfer(QUrl(component.DownloadAddress, QUrl::StrictMode), false);
}

void UpdateWindow::StartTransfer(const QUrl &address, bool information)
{
    DropReply();
    replyIsInformation_ = information;
    redirectRefused_ = false;
    replyFailure_.clear();
    informationBytes_.clear();
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, UpdaterTitle());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(TransferTimeout());
    QNetworkReply *reply = network_->get(request);
    reply->setProperty(kTransferIndexProperty, currentTransferIndex_);
    reply->setReadBufferSize(kReplyBufferBytes);
    reply_ = reply;
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &target) { OnRedirected(reply, target); });
    connect(reply, &QNetworkReply::socketStartedConnecting, this, [this, reply] {
        if (IsCurrent(reply))
            SetStatus(GetLangText(kWindowTextConnecting), QColor(Qt::black));
    });
    connect(reply, &QNetworkReply::requestSent, this, [this, reply] {
        if (IsCurrent(reply) && !isDownloading_)
            SetStatus(GetLangText(kWindowTextConnected), QColor(Qt::black));
    });
    // Started by each request sent (a redirect sends another), stopped by a
    // complete answer (OnMetaData).
    auto *headerDeadline = new QTimer(reply);
    headerDeadline->setObjectName(QLatin1String(kHeaderDeadlineName));
    headerDeadline->setSingleShot(true);
    headerDeadline->setInterval(headerDeadlineMs_ > 0 ? headerDeadlineMs_ : kHeaderDeadlineMs);
    connect(reply, &QNetworkReply::requestSent, headerDeadline, qOverload<>(&QTimer::start));
    connect(headerDeadline, &QTimer::timeout, reply, [this, reply] {
        if (!IsCurrent(reply) || reply->isFinished() || !replyFailure_.isEmpty())
            return;
        replyFailure_ = QStringLiteral("the server's answer did not begin in time");
        reply->abort();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { OnMetaData(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { OnReadyRead(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { OnFinished(reply); });
    if (information) {
        QTimer::singleShot(informationDeadlineMs_ > 0 ? informationDeadlineMs_ : kInformationDeadlineMs, reply,
                           [this, reply] {
                               if (!IsCurrent(reply) || reply->isFinished() || !replyFailure_.isEmpty())
                                   return;
                               replyFailure_ = QStringLiteral("the update information took too long");
                               reply->abort();
                           });
    } else {
        WatchArchivePace(reply);
    }
}

int UpdateWindow::TransferTimeout() const
{
    return transferTimeoutMs_ > 0 ? transferTimeoutMs_ : kTransferTimeoutMs;
}

void UpdateWindow::WatchArchivePace(QNetworkReply *reply)
{
    const int windowMs = lowSpeedWindowMs_ > 0 ? lowSpeedWindowMs_ : kArchiveLowSpeedWindowMs;
    const qint64 leastBytes = lowSpeedBytes_ > 0 ? lowSpeedBytes_ : kArchiveLowSpeedBytes;
    // The timer belongs to the reply and ends with it.
    auto *pace = new QTimer(reply);
    pace->setInterval(windowMs);
    paceMark_ = archive_.Received();
    connect(pace, &QTimer::timeout, reply, [this, reply, leastBytes] {
        if (!IsCurrent(reply) || reply->isFinished() || !replyFailure_.isEmpty())
            return;
        const UpdateRunState &run = RunState();
        const qint64 expected = run.CurrentComponent >= 0 && run.CurrentComponent < run.NeededComponents.size()
            ? run.NeededComponents[run.CurrentComponent].ZipSize
            : 0;
        const qint64 received = archive_.Received();
        const qint64 wanted = std::min(leastBytes, std::max<qint64>(expected - paceMark_, 1));
        if (received - paceMark_ >= wanted) {
            paceMark_ = received;
            return;
        }
        replyFailure_ = QStringLiteral("the download is too slow");
        reply->abort();
    });
    pace->start();
}

bool UpdateWindow::IsCurrent(const QNetworkReply *reply) const
{
    return reply && reply == reply_ && reply->property(kTransferIndexProperty).toInt() == currentTransferIndex_
        && !downloadCancelled_ && !unloaded_;
}

void UpdateWindow::DropReply()
{
    if (QNetworkReply *old = reply_) {
        reply_ = nullptr;
        LetGo(old);
    }
}

// A reply that is no longer wanted is disconnected and deleted, which stops
// its transfer. It is never aborted: a reply whose server answered with an
// error status may have its own failure already on the way, and an abort
// would fail it a second time.
void UpdateWindow::LetGo(QNetworkReply *reply)
{
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
}

void UpdateWindow::OnRedirected(QNetworkReply *reply, const QUrl &target)
{
    if (!IsCurrent(reply)) {
        reply->abort();
        return;
    }
    const bool acceptable =
        replyIsInformation_ ? IsAcceptableInformationRedirect(informationAddress_, target)
                            : IsAcceptableDownloadAddress(target);
    if (acceptable) {
        Q_EMIT reply->redirectAllowed();
        return;
    }
    redirectRefused_ = true;
    replyFailure_ = QStringLiteral("redirect refused: ") + target.toString();
    reply->abort();
}

void UpdateWindow::OnMetaData(QNetworkReply *reply)
{
    if (!IsCurrent(reply))
        return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || (status.toInt() >= 300 && status.toInt() < 400))
        return;
    if (QTimer *headerDeadline = reply->findChild<QTimer *>(QLatin1String(kHeaderDeadlineName)))
        headerDeadline->stop();
    if (status.toInt() != 200) {
        // The transfer fails here, without waiting for the error page.
        reply_ = nullptr;
        LetGo(reply);
        TransferFailed(QStringLiteral("HTTP %1 %2")
                           .arg(status.toInt())
                           .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        return;
    }
    if (!isDownloading_)
        SetStatus(GetLangText(kWindowTextTransferring), QColor(Qt::black));
    // A declared length beyond the expected size is refused before any byte.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 limit = replyIsInformation_ ? MaxInformationFileBytes()
        : RunState().CurrentComponent >= 0 ? RunState().NeededComponents[RunState().CurrentComponent].ZipSize
                                           : 0;
    if (length.isValid() && length.toLongLong() > limit) {
        replyFailure_ = QStringLiteral("too long");
        if (!replyIsInformation_) {
            reply_ = nullptr;
            reply->abort();
            reply->deleteLater();
            SizeNotAsExpected(length.toLongLong());
            return;
        }
        reply->abort();
    }
}

void UpdateWindow::OnReadyRead(QNetworkReply *reply)
{
    if (!IsCurrent(reply) || !replyFailure_.isEmpty())
        return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200)
        return;
    const QByteArray chunk = reply->readAll();
    if (chunk.isEmpty())
        return;
    if (replyIsInformation_) {
        // Grown as the bytes come, never ahead of them.
        if (informationBytes_.size() + chunk.size() > MaxInformationFileBytes()) {
            replyFailure_ = QStringLiteral("too long");
            informationBytes_.clear();
            reply->abort();
            return;
        }
        informationBytes_ += chunk;
        return;
    }
    switch (archive_.Append(chunk)) {
    case ArchiveDownload::Step::Written: break;
    case ArchiveDownload::Step::TooLong: {
        const qint64 received = archive_.Received() + chunk.size();
        reply_ = nullptr;
        reply->abort();
        reply->deleteLater();
        SizeNotAsExpected(received);
        return;
    }
    case ArchiveDownload::Step::WriteFailed:
        reply_ = nullptr;
        reply->abort();
        reply->deleteLater();
        ComponentFailed(kWindowTextWriteFailed, QStringLiteral("Error while writing file to disk: ") + archive_.Path());
        return;
    }
    currentFileBytes_ = archive_.Received();
    RefreshDownloadProgress();
}

void UpdateWindow::OnFinished(QNetworkReply *reply)
{
    if (!IsCurrent(reply)) {
        reply->deleteLater();
        return;
    }
    reply_ = nullptr;
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    QString failure = replyFailure_;
    // Qt ends a transfer that brought no byte within its time-out as if it
    // had been cancelled: nobody cancelled it, the server did not answer.
    if (failure.isEmpty() && reply->error() == QNetworkReply::OperationCanceledError)
        failure = QStringLiteral("the server sent nothing for %1 seconds").arg(TransferTimeout() / 1000.0);
    if (failure.isEmpty() && reply->error() != QNetworkReply::NoError)
        failure = reply->errorString();
    if (failure.isEmpty() && status.toInt() != 200)
        failure = QStringLiteral("HTTP %1").arg(status.toInt());
    if (replyIsInformation_) {
        if (failure == QStringLiteral("too long")) {
            InformationReceived({}, true);
            return;
        }
        if (!failure.isEmpty()) {
            TransferFailed(failure);
            return;
        }
        InformationReceived(informationBytes_);
        return;
    }
    // A body cut short by the server closing the connection is an archive of
    // the wrong size.
    if (replyFailure_.isEmpty() && reply->error() == QNetworkReply::RemoteHostClosedError && status.toInt() == 200) {
        SizeNotAsExpected(archive_.Received());
        return;
    }
    if (!failure.isEmpty()) {
        TransferFailed(failure);
        return;
    }
    ComponentReceived();
}

void UpdateWindow::TransferFailed(const QString &failure)
{
    if (!replyIsInformation_)
        archive_.Abandon();
    TransferError(failure);
}

void UpdateWindow::TransferError(const QString &description)
{
    SetStatus(GetLangText(kWindowTextError) + description, QColor(Qt::black));
    WriteLog(QStringLiteral("Inet Error: ") + description);
    QTreeWidgetItem *row = MarkCurrentComponentFailed();
    downloadCancelled_ = true;
    archive_.Abandon();
    DropReply();
    const int32_t mode = SharedState().UpdateMode;
    if (mode == kModeSilentCheck || mode == kModeSilent) {
        // The silent modes end here: nothing is downloading any more, so the
        // close rules let the window go.
        failed_ = true;
        StopDownloadDisplay();
        Unload();
        return;
    }
    if (replyIsInformation_ || !row)
        return;
    QString prompt = GetLangText(kWindowTextCommunicationError);
    prompt.replace(QStringLiteral("|1"), row->text(1));
    if (HookedMessageBox(prompt, kMbRetryCancel | kMbIconStop, this, kMrCancel) == kMrRetry) {
        SetRowState(row, RowState::kNeedsUpdate, row->text(2), palette().color(QPalette::Text));
        ++currentTransferIndex_;
        downloadCancelled_ = false;
        DownloadNextComponent();
        return;
    }
    StopDownloadDisplay();
    cmdDetails_->setEnabled(false);
    Unload();
}

QTreeWidgetItem *UpdateWindow::MarkCurrentComponentFailed()
{
    const UpdateRunState &run = RunState();
    if (picProg_->isHidden() || run.CurrentComponent < 0)
        return nullptr;
    QTreeWidgetItem *row = RowOfComponent(run.CurrentComponent);
    if (!row)
        return nullptr;
    const QString tag = RowTag(row);
    SetRowState(row, RowState::kError, GetLangText(kWindowTextErrorShort), kErrorColor);
    row->setData(0, Qt::UserRole + 1, tag);
    return row;
}

void UpdateWindow::InformationReceived(const QByteArray &bytes, bool tooLong)
{
    if (downloadCancelled_ || unloaded_)
        return;
    UpdaterSharedState &state = SharedState();
    const bool needed = ParseUpdateInformation(bytes, tooLong);
    informationRead_ = !RunState().InformationRefused;
    const QString details = RunState().DetailsAddress;
    cmdDetails_->setVisible(!details.isEmpty());
    cmdDetails_->setEnabled(!details.isEmpty());
    if (needed)
        ShowUpdatableComponents();
    // A refused file ends its reading early, before the beep.
    if (state.UpdateMode == kModeInteractive && !RunState().InformationRefused)
        Beep();
    switch (state.UpdateMode) {
    case kModeInteractive: break;
    case kModeSilentCheck: {
        if (!needed) {
            Unload();
            return;
        }
        QString prompt = GetLangText(kWindowTextNewUpdate);
        prompt.replace(QStringLiteral("|!"), state.MainProgramTitle);
        const int32_t answer = HookedMessageBox(prompt, kMbYesNo | kMbIconInformation | kMbSystemModal, nullptr);
        cmdUpdate_->setEnabled(false);
        if (answer != kMrYes) {
            Unload();
            return;
        }
        ShowWindow();
        QCoreApplication::processEvents();
        state.UpdateMode = kModeAutomatic;
        StartDownloads();
        break;
    }
    case kModeAutomatic:
        if (needed)
            StartDownloads();
        break;
    default:
        if (needed)
            StartDownloads();
        else
            Unload();
        break;
    }
}

void UpdateWindow::ComponentReceived()
{
    UpdateRunState &run = RunState();
    const ComponentRecord &component = run.NeededComponents[run.CurrentComponent];
    const qint64 received = archive_.Received();
    switch (archive_.Finish()) {
    case ArchiveDownload::Ending::SizeMismatch: SizeNotAsExpected(received); return;
    case ArchiveDownload::Ending::HashMismatch:
        ComponentFailed(kWindowTextDownloadError, QStringLiteral("Downloaded file does not match its checksum: ")
                                                + component.DisplayName);
        return;
    case ArchiveDownload::Ending::WriteFailed:
        ComponentFailed(kWindowTextWriteFailed, QStringLiteral("Error while writing file to disk: ") + archive_.Path());
        return;
    case ArchiveDownload::Ending::Stored: break;
    }
    WriteLog(QStringLiteral("File written to disk: ") + archive_.Path());
    run.DownloadedBytes += received;
    runDownloadedBytes_ += received;
    currentFileBytes_ = 0;
    run.TempFilesWritten = true;
    if (!downloadCancelled_)
        DownloadNextComponent();
}

void UpdateWindow::SizeNotAsExpected(qint64 received)
{
    const UpdateRunState &run = RunState();
    const ComponentRecord &component = run.NeededComponents[run.CurrentComponent];
    archive_.Abandon();
    ComponentFailed(kWindowTextDownloadError, QStringLiteral("Downloaded file size not as expected: %1: Expected %2, Downloaded %3")
                                            .arg(component.DisplayName)
                                            .arg(component.ZipSize)
                                            .arg(received));
}

// A component that cannot count as downloaded stops the downloads: its row
// shows "Error", the status line says why.
void UpdateWindow::ComponentFailed(int32_t text, const QString &logLine)
{
    const UpdateRunState &run = RunState();
    const QString name = run.CurrentComponent >= 0 ? run.NeededComponents[run.CurrentComponent].DisplayName : QString();
    archive_.Abandon();
    StopDownloadDisplay();
    WriteLog(logLine);
    if (text == kWindowTextWriteFailed)
        HookedMessageBox(GetLangText(kWindowTextWriteFailed), kMbIconExclamation, this);
    QString status = GetLangText(kWindowTextDownloadError);
    status.replace(QStringLiteral("|1"), name);
    SetStatus(status, kErrorColor);
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = list_->topLevelItem(i);
        if (RowTag(row) == QLatin1String(RowState::kDownloading)) {
            SetRowState(row, RowState::kError, GetLangText(kWindowTextErrorShort), kErrorColor);
            break;
        }
    }
    if (SharedState().UpdateMode == kModeSilent) {
        failed_ = true;
        Unload();
    }
}

void UpdateWindow::StopDownloadDisplay()
{
    tmrCountDown_.stop();
    isDownloading_ = false;
    picProg_->hide();
}

void UpdateWindow::RefreshDownloadProgress()
{
    const UpdateRunState &run = RunState();
    if (run.CurrentComponent < 0)
        return;
    const ComponentRecord &component = run.NeededComponents[run.CurrentComponent];
    UpdateProgress(0, currentFileBytes_, false);
    if (QTreeWidgetItem *row = RowOfComponent(run.CurrentComponent)) {
        const QString left = FormatByteSize(component.ZipSize - currentFileBytes_);
        if (row->text(2) != left)
            row->setText(2, left);
    }
    UpdateProgress(1, currentFileBytes_ + run.DownloadedBytes, true);
}

void UpdateWindow::EndDownloads()
{
    isDownloading_ = false;
    tmrCountDown_.stop();
    cmdUpdate_->setEnabled(false);
    picProg_->hide();
    setWindowTitle(QStringLiteral("Update"));
    QString click = GetLangText(kWindowTextClickInstall);
    click.replace(QStringLiteral("|1"), ProgramTitle());
    SetStatus(GetLangText(kWindowTextDownloadComplete) + QLatin1Char('\n') + click, QColor(Qt::black));
    WriteLog(QStringLiteral("All components downloaded"));
    switch (SharedState().UpdateMode) {
    case kModeInteractive:
        RaiseWindow();
        cmdUnzip_->setEnabled(true);
        Beep();
        break;
    case kModeAutomatic:
        RaiseWindow();
        Unzip();
        break;
    case kModeSilent: Unzip(); break;
    default: break;
    }
}

void UpdateWindow::Unzip()
{
    installStarted_ = true;
    if (installHook_) {
        installHook_();
        return;
    }
    SetStatus(GetLangText(kWindowTextOperationFailed), kErrorColor);
    WriteLog(QStringLiteral("Installation not available"));
    if (SharedState().UpdateMode == kModeSilent)
        Unload();
}

// ----------------------------------------------------------------- timers

void UpdateWindow::CountDownTick()
{
    const double elapsed = downloadStart_.msecsTo(QDateTime::currentDateTimeUtc()) / 1000.0;
    SetStatus(countdown_.Tick(elapsed, runDownloadedBytes_ + currentFileBytes_, RunState().RemainingDownloadSize),
              QColor(Qt::black));
}

void UpdateWindow::WarningTick()
{
    if (warningTicks_ == kWarningDashes) {
        picInfo_->setCurrentWidget(lblStatus_);
        tmrWarning_.stop();
        warningTicks_ = 0;
    } else {
        lblWarning_->setText(GetLangText(kWindowTextCloseWarning) + QStringLiteral("\r\n")
                             + QStringLiteral("- ").repeated(kWarningDashes - warningTicks_));
    }
    ++warningTicks_;
}

// ---------------------------------------------------------------- closing

bool UpdateWindow::QueryUnload(CloseReason)
{
    // Both reasons here are the user's or the program's own close.
    const bool hasRows = list_->topLevelItemCount() > 0;
    const auto ask = [this](int32_t second) {
        return HookedMessageBox(GetLangText(kWindowTextNotComplete) + GetLangText(second), kMbYesNo | kMbIconInformation,
                                this, kMrCancel)
            == kMrYes;
    };
    if (hasRows && cmdUpdate_->isEnabled())
        return !ask(kWindowTextAndDownload);
    if (hasRows && cmdUnzip_->isEnabled())
        return !ask(kWindowTextAndInstall);
    if (isDownloading_) {
        if (!WarningVisible()) {
            lblWarning_->setText(GetLangText(kWindowTextCloseWarning) + QStringLiteral("\r\n")
                                 + QStringLiteral("- ").repeated(kWarningDashes));
            picInfo_->setCurrentWidget(lblWarning_);
            tmrWarning_.start();
            return false;
        }
        downloadCancelled_ = true;
        archive_.Abandon();
        DropReply();
        return true;
    }
    return !installRunning_;
}

bool UpdateWindow::Unload()
{
    if (unloaded_)
        return true;
    if (!QueryUnload(CloseReason::Program))
        return false;
    DoUnload();
    hide();
    return true;
}

void UpdateWindow::closeEvent(QCloseEvent *event)
{
    if (unloaded_) {
        event->accept();
        return;
    }
    if (!QueryUnload(CloseReason::User)) {
        event->ignore();
        return;
    }
    DoUnload();
    event->accept();
}

void UpdateWindow::DoUnload()
{
    unloaded_ = true;
    UpdaterSharedState &state = SharedState();
    const UpdateRunState &run = RunState();
    if (state.UpdateMode == kModeInteractive || state.UpdateMode == kModeAutomatic)
        hide();
    tmrCountDown_.stop();
    tmrWarning_.stop();
    archive_.Abandon();
    DropReply();
    setWindowTitle(QStringLiteral("OrvoUpdate Unloading"));
    if (instance_)
        instance_->SetState(Channel::kStateClosing);
    WriteLog(QStringLiteral("Session End"));
    QStringList addresses;
    for (const ComponentRecord &component : run.NeededComponents)
        addresses << component.DownloadAddress;
    RemoveTemporaryFiles(addresses, run.TempFilesWritten || archivesReused_, run.InstallFinished);
    // Archives a killed run left under names this run does not wait for
    // would stay for good: they go once the information has said what is
    // current. Under the single-instance lock no other copy is downloading.
    if (informationRead_ && instance_ && instance_->IsHeld()) {
        QStringList waiting;
        if (!run.InstallFinished) {
            for (const QString &address : std::as_const(addresses))
                waiting << FileNameOfAddress(address);
        }
        RemoveLeftoverArchives(waiting);
    }
    if (!state.MainProgramPath.isEmpty() && run.InstallSucceeded && !run.SelfUpdatePending
        && (state.UpdateMode == kModeInteractive || state.UpdateMode == kModeAutomatic)
        && QFileInfo(state.MainProgramPath).isFile() && programStarter_)
        programStarter_(state.MainProgramPath);
    Q_EMIT Unloaded();
}

// Enter clicks the button that has the focus, else the window's default
// button, Exit, as a dialog's buttons do (the window is no QDialog, so Qt
// does neither by itself).
void UpdateWindow::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto *button = qobject_cast<QAbstractButton *>(focusWidget());
        if (!button || !button->isVisible() || !button->isEnabled())
            button = cmdEsc_;
        if (button->isEnabled())
            button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void UpdateWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && helpAvailable_) {
        ShowHelp();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void UpdateWindow::ShowHelp()
{
    if (helpOpener_) {
        helpOpener_();
        return;
    }
    ShowUpdaterHelp(UpdaterHelpPage::UpdateWindow, this, QStringLiteral("HTML Help file not found"));
}

void UpdateWindow::OpenDetails()
{
    const QUrl address(RunState().DetailsAddress.trimmed(), QUrl::StrictMode);
    if (!address.isValid() || address.scheme() != QStringLiteral("https") || address.host().isEmpty()) {
        WriteLog(QStringLiteral("Details address refused: ") + RunState().DetailsAddress);
        return;
    }
    OpenAddress(address);
}

int UpdateWindow::ExitCode() const
{
    if (failed_ || RunState().InformationRefused || (installStarted_ && !RunState().InstallSucceeded))
        return kExitUpdateFailed;
    return kExitDone;
}

UpdateWindowFactory ProgramUpdateWindowFactory()
{
    return [] {
        auto window = std::make_unique<UpdateWindow>();
        UpdateWindow *unloading = window.get();
        QObject::connect(
            unloading, &UpdateWindow::Unloaded, qApp,
            [unloading] { QCoreApplication::exit(unloading->ExitCode()); }, Qt::QueuedConnection);
        return std::unique_ptr<IUpdateWindow>(std::move(window));
    };
}

} // namespace OrvoUpdate
