// The splash window shown while the program starts: the program's picture,
// its version line and a progress line that the start-up code and the main
// window's loading update through SplashText.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;

namespace Quillmark5 {

class Monitors;

// The picture of the splash and about windows, from the resources.
QPixmap SplashPicture();
// Both windows are this large (logical pixels).
constexpr int kSplashWidth = 424;
constexpr int kSplashHeight = 222;

// Gives window the fixed size of the two picture windows and the picture as
// its background, over the background colour.
void DressPictureWindow(QWidget *window, const QColor &background);
// A white label with text at (left, top), sized to its text.
QLabel *AddWhiteLabel(QWidget *window, const QString &text, int left, int top);

class SplashWindow : public QWidget {
public:
    SplashWindow();
    // The progress line shows text at once, also while the caller keeps the
    // thread busy.
    void SetText(const QString &text);
    QString Text() const;
    QString VersionText() const;

private:
    QLabel *lblVersion_;
    QLabel *lblProgress_;
};

// Top-left corner of a window of size centred on the screen, or on the
// monitor named monitorName when there are two monitors or more and one of
// them has exactly that name.
QPoint SplashPosition(const QSize &size, const QRect &screen, const Monitors &monitors, const QString &monitorName);

// Creates and shows the splash window (centred as SplashPosition says, with
// the setting "Monitor"). Does nothing when it is already shown.
void ShowSplash();
// Closes and forgets the splash window; later SplashText calls do nothing.
void CloseSplash();
// The splash window while it is shown, else nullptr.
SplashWindow *CurrentSplash();
// Shows text on the splash window's progress line; nothing when there is no
// splash window.
void SplashText(const QString &text);

} // namespace Quillmark5
