#include "updater/RestoreWindow.h"

#include "updater/ClickCursor.h"
#include "updater/HelpPages.h"
#include "updater/LanguageTable.h"
#include "updater/MessageBoxes.h"
#include "updater/Startup.h"
#include "updater/UpdaterPaths.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#ifndef KV_UPDATER_VERSION_TEXT
#define KV_UPDATER_VERSION_TEXT "5.0.0"
#endif

namespace OrvoUpdate {

namespace {

constexpr int32_t kTextVersion = 1;
constexpr int32_t kTextExit = 4;
constexpr int32_t kTextHelp = 5;
constexpr int32_t kTextReady = 69;
constexpr int32_t kTextExecuteRestore = 83;
constexpr int32_t kTextRestoreButton = 84;
constexpr int32_t kTextRestoreHeading = 85;
constexpr int32_t kTextNoRights = 86;

// The list's columns: the state icon, the display name, the state text.
constexpr int kRestoreNameColumn = 1;
constexpr int kRestoreStateColumn = 2;

// Our logo: a label sheet with a corner turned and an arrow going back.
QPixmap RestoreLogoPixmap()
{
    QPixmap pixmap(56, 56);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.moveTo(8, 4);
    sheet.lineTo(38, 4);
    sheet.lineTo(48, 14);
    sheet.lineTo(48, 52);
    sheet.lineTo(8, 52);
    sheet.closeSubpath();
    painter.setPen(QPen(QColor(0x80, 0x10, 0x10), 2));
    painter.setBrush(QColor(0xfd, 0xf6, 0xe3));
    painter.drawPath(sheet);
    painter.setBrush(QColor(0xe0, 0xd4, 0xb8));
    painter.drawPolygon(QPolygonF{QPointF(38, 4), QPointF(38, 14), QPointF(48, 14)});
    for (int y = 20; y <= 44; y += 8) {
        painter.setPen(QPen(QColor(0xc0, 0x20, 0x20), 3));
        painter.drawLine(QPointF(15, y), QPointF(34, y));
    }
    QPainterPath arrow;
    arrow.arcMoveTo(QRectF(22, 22, 26, 26), 300);
    arrow.arcTo(QRectF(22, 22, 26, 26), 300, 200);
    painter.setPen(QPen(QColor(0x20, 0x60, 0xb0), 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    const QPointF tip = arrow.currentPosition();
    painter.setBrush(QColor(0x20, 0x60, 0xb0));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF{tip + QPointF(-7, -3), tip + QPointF(5, -6), tip + QPointF(1, 6)});
    return pixmap;
}

QToolButton *RestoreCommandButton(const QString &text, const QIcon &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumWidth(84);
    button->setAutoRaise(false);
    return button;
}

QIcon ThemedIcon(const char *name, QStyle::StandardPixmap fallback, const QWidget *widget)
{
    return QIcon::fromTheme(QString::fromLatin1(name), widget->style()->standardIcon(fallback, nullptr, widget));
}

// The update program's version, as the texts show it.
QString UpdaterVersionText() { return QString::fromLatin1(KV_UPDATER_VERSION_TEXT); }

} // namespace

namespace {

QIcon DrawStateIcon(const QString &key)
{
    QColor fill(0x90, 0x90, 0x90);
    if (key == QLatin1String("NeedsUpdate"))
        fill = QColor(0xe0, 0xa0, 0x00);
    else if (key == QLatin1String("Downloaded"))
        fill = QColor(0x30, 0x70, 0xd0);
    else if (key == QLatin1String("Updating"))
        fill = QColor(0x60, 0x60, 0xc0);
    else if (key == QLatin1String("Updated"))
        fill = QColor(0x20, 0xa0, 0x40);
    else if (key == QLatin1String("sError"))
        fill = QColor(0xd0, 0x20, 0x20);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fill.darker(140), 1));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    painter.setPen(QPen(Qt::white, 2));
    if (key == QLatin1String("Updated"))
        painter.drawPolyline(QPolygonF{QPointF(5, 8), QPointF(7.5, 10.5), QPointF(11, 5.5)});
    else if (key == QLatin1String("sError")) {
        painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    }
    return QIcon(pixmap);
}

} // namespace

QIcon UpdaterStateIcon(const QString &key) { return DrawStateIcon(key); }

RestoreWindow::RestoreWindow(std::unique_ptr<RestoreSession> session, std::unique_ptr<IMainProgramLink> link,
                             QWidget *parent)
    : QWidget(parent), session_(std::move(session)),
      link_(link ? std::move(link) : std::make_unique<ChannelMainProgramLink>())
{
    setWindowTitle(QStringLiteral("Restore"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowIcon(QIcon(RestoreLogoPixmap()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(8);

    // The white band along the top: logo, heading, the main program's title.
    auto *top = new QFrame(this);
    top->setAutoFillBackground(true);
    QPalette white = top->palette();
    white.setColor(QPalette::Window, Qt::white);
    top->setPalette(white);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(14, 8, 14, 8);
    auto *headings = new QVBoxLayout;
    auto *heading = new QLabel(GetLangText(kTextRestoreHeading), top);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    QPalette red = heading->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    heading->setPalette(red);
    // The title and the status line show what the restore-point file says
    // as it is written, never as markup.
    auto *title = new QLabel(session_->Title(), top);
    title->setTextFormat(Qt::PlainText);
    const QStringList version = UpdaterVersionText().split(QLatin1Char('.'));
    title->setToolTip(GetLangText(kTextVersion) + version.value(0) + QLatin1Char('.') + version.value(1)
                      + QStringLiteral(" build ") + version.value(2));
    headings->addWidget(heading);
    headings->addWidget(title);
    topLayout->addLayout(headings, 1);
    logo_ = new QLabel(top);
    logo_->setObjectName(QStringLiteral("picLogo"));
    logo_->setPixmap(RestoreLogoPixmap());
    logo_->setCursor(ClickCursor());
    logo_->installEventFilter(this);
    topLayout->addWidget(logo_);
    layout->addWidget(top);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(12, 0, 12, 0);
    body->setSpacing(8);
    status_ = new QLabel(session_->ReadyText(), this);
    status_->setTextFormat(Qt::PlainText);
    status_->setFrameShape(QFrame::StyledPanel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setAutoFillBackground(true);
    status_->setPalette(white);
    status_->setMargin(8);
    status_->setMinimumHeight(56);
    status_->setWordWrap(true);
    body->addWidget(status_);

    list_ = new QTreeWidget(this);
    list_->setColumnCount(3);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderHidden(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setMinimumSize(420, 160);
    const QIcon ready = UpdaterStateIcon(QStringLiteral("Updating"));
    for (const RestorePointEntry &entry : session_->Data().Components) {
        auto *item = new QTreeWidgetItem(list_);
        item->setIcon(0, ready);
        item->setText(kRestoreNameColumn, entry.DisplayName);
        item->setText(kRestoreStateColumn, GetLangText(kTextReady));
    }
    // Fixed widths for the icon and the state: fitting them to the contents
    // would measure every row at every change of a row's state.
    int stateWidth = 0;
    for (const int32_t text : {kTextReady, 34, 36, 37, 39, 51, 77})
        stateWidth = std::max(stateWidth, list_->fontMetrics().horizontalAdvance(GetLangText(text)));
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    list_->header()->resizeSection(0, list_->iconSize().isValid() ? list_->iconSize().width() + 12 : 28);
    list_->header()->setSectionResizeMode(kRestoreNameColumn, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(kRestoreStateColumn, QHeaderView::Fixed);
    list_->header()->resizeSection(kRestoreStateColumn, stateWidth + 24);
    body->addWidget(list_);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    body->addWidget(separator);

    auto *buttons = new QHBoxLayout;
    restore_ = RestoreCommandButton(GetLangText(kTextRestoreButton),
                                    ThemedIcon("edit-undo", QStyle::SP_BrowserReload, this), this);
    help_ = RestoreCommandButton(GetLangText(kTextHelp), ThemedIcon("help-browser", QStyle::SP_DialogHelpButton, this),
                                 this);
    exit_ = RestoreCommandButton(GetLangText(kTextExit),
                                 ThemedIcon("application-exit", QStyle::SP_DialogCloseButton, this), this);
    buttons->addWidget(restore_);
    buttons->addStretch(1);
    buttons->addWidget(help_);
    buttons->addWidget(exit_);
    body->addLayout(buttons);
    layout->addLayout(body);

    help_->setVisible(HelpAvailable());
    connect(restore_, &QToolButton::clicked, this, &RestoreWindow::RestoreClicked);
    connect(help_, &QToolButton::clicked, this, &RestoreWindow::HelpClicked);
    connect(exit_, &QToolButton::clicked, this, &QWidget::close);
    setAttribute(Qt::WA_DeleteOnClose, false);

    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

RestoreWindow::~RestoreWindow() = default;

bool RestoreWindow::HelpAvailable() const { return !UpdaterHelpPagePath(UpdaterHelpPage::RestoreWindow).isEmpty(); }

void RestoreWindow::SetEntryState(qsizetype row, const QString &text, const QString &icon, const QColor &color)
{
    QTreeWidgetItem *item = list_->topLevelItem(int(row));
    if (!item)
        return;
    // Drawn once per key: a restore of many files sets a row's icon often.
    auto cached = stateIcons_.find(icon);
    if (cached == stateIcons_.end())
        cached = stateIcons_.insert(icon, UpdaterStateIcon(icon));
    item->setIcon(0, *cached);
    item->setText(kRestoreStateColumn, text);
    item->setForeground(kRestoreNameColumn, color);
    item->setForeground(kRestoreStateColumn, color);
    list_->scrollToItem(item);
}

void RestoreWindow::SetRestoreEnabled(bool enabled) { restore_->setEnabled(enabled); }

void RestoreWindow::SetStatus(const QString &text) { status_->setText(text); }

void RestoreWindow::RestoreClicked()
{
    if (restoring_)
        return;
    if (!SharedState().AdminRights) {
        HookedMessageBox(GetLangText(kTextNoRights), kMbIconExclamation, this);
        return;
    }
    if (HookedMessageBox(GetLangText(kTextExecuteRestore), kMbYesNo | kMbIconExclamation, this, kMrNo) != kMrYes)
        return;
    // The restore processes events between files: Exit, Enter and the close
    // box come in meanwhile and are kept for its end (closeEvent).
    restoring_ = true;
    closeRequested_ = false;
    session_->PerformRestore(*this, *link_);
    restoring_ = false;
    if (closeRequested_)
        close();
}

void RestoreWindow::closeEvent(QCloseEvent *event)
{
    if (!restoring_) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    if (!closeRequested_)
        WriteLog(QStringLiteral("Exit requested during the restore: the window closes when the restore ends"));
    closeRequested_ = true;
}

void RestoreWindow::HelpClicked()
{
    if (help_->isVisible())
        ShowUpdaterHelp(UpdaterHelpPage::RestoreWindow, this, QStringLiteral("Help file not found"));
}

void RestoreWindow::LogoClicked()
{
    HookedMessageBox(UpdaterTitle() + QStringLiteral(" v. ") + UpdaterVersionText() + QLatin1Char('\n')
                         + QStringLiteral("Copyright © The Quillmark developers 2005-")
                         + QString::number(QDate::currentDate().year()),
                     kMbIconInformation, this);
}

void RestoreWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc is the help button, Enter the exit button, F1 the help.
    const bool plain = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F1:
        if (plain) {
            HelpClicked();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        close();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

bool RestoreWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == logo_ && event->type() == QEvent::MouseButtonRelease) {
        LogoClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

RestoreWindow *ShowRestoreWindow(std::unique_ptr<RestoreSession> session, std::unique_ptr<IMainProgramLink> link)
{
    auto *window = new RestoreWindow(std::move(session), std::move(link));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void RegisterRestoreWindow()
{
    SetRestorePointOpener([](const QString &path, UpdaterInstance &instance) {
        auto session = std::make_unique<RestoreSession>();
        if (!session->Open(path))
            return false;
        QPointer<RestoreWindow> window = ShowRestoreWindow(std::move(session));
        instance.SetRaiseRestoreWindow([window] {
            if (!window)
                return;
            window->raise();
            window->activateWindow();
        });
        return true;
    });
}

} // namespace OrvoUpdate
