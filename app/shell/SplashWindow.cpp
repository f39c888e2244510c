#include "app/shell/SplashWindow.h"

#include "app/shell/Monitors.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/Startup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScreen>

namespace Quillmark5 {

namespace {

QPointer<SplashWindow> &Splash()
{
    static QPointer<SplashWindow> splash;
    return splash;
}

} // namespace

QPixmap SplashPicture()
{
    return QPixmap::fromImage(ResourceImage(QStringLiteral("BACK_SPLASH"), QStringLiteral("JPG")));
}

void DressPictureWindow(QWidget *window, const QColor &background)
{
    window->setFixedSize(kSplashWidth, kSplashHeight);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, background);
    // The picture is the window's own background, so that the texts lie on
    // it rather than over another control; without one the colour shows.
    const QPixmap picture = SplashPicture();
    if (!picture.isNull())
        palette.setBrush(QPalette::Window,
                         QBrush(picture.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QLabel *AddWhiteLabel(QWidget *window, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, window);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->adjustSize();
    label->move(left, top);
    return label;
}

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    DressPictureWindow(this, QColor(0x80, 0x40, 0x00));
    lblVersion_ = AddWhiteLabel(this, VersionLine(), 25, 101);
    lblProgress_ = AddWhiteLabel(this, QString(), 24, 156);
    lblProgress_->setObjectName(QStringLiteral("lblProgress"));
}

void SplashWindow::SetText(const QString &text)
{
    lblProgress_->setText(text);
    lblProgress_->adjustSize();
    lblProgress_->repaint();
}

QString SplashWindow::Text() const
{
    return lblProgress_->text();
}

QString SplashWindow::VersionText() const
{
    return lblVersion_->text();
}

QPoint SplashPosition(const QSize &size, const QRect &screen, const Monitors &monitors, const QString &monitorName)
{
    QRect area = screen;
    if (monitors.MonitorCount() > 1 && !monitorName.isEmpty()) {
        for (int32_t i = 1; i <= monitors.MonitorCount(); ++i) {
            const auto monitor = monitors.Item(i);
            if (monitor->Name() == monitorName) {
                area = monitor->Geometry();
                break;
            }
        }
    }
    return {area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2};
}

void ShowSplash()
{
    if (Splash())
        return;
    auto *splash = new SplashWindow;
    Splash() = splash;
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect(0, 0, kSplashWidth, kSplashHeight);
    const Monitors monitors;
    splash->move(SplashPosition(splash->size(), screen, monitors,
                                ReadSetting(QStringLiteral("Monitor"), QString()).toString()));
    splash->show();
}

void CloseSplash()
{
    if (SplashWindow *splash = Splash()) {
        Splash() = nullptr;
        splash->close();
    }
}

SplashWindow *CurrentSplash()
{
    return Splash();
}

void SplashText(const QString &text)
{
    if (SplashWindow *splash = Splash())
        splash->SetText(text);
}

} // namespace Quillmark5
