#include "app/shell/AboutBox.h"

#include "app/shell/DialogPlacement.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/Startup.h"
#include "app/shell/TextTable.h"
#include "platform/widgets/DialogFrame.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace Quillmark5 {

namespace {

const QColor kLinkHot(0x34, 0xB2, 0xF7);

// The description's column: from its left edge to a margin short of the
// window's right edge, and down to the link line.
constexpr int kDescLeft = 25;
constexpr int kDescTop = 120;
constexpr int kDescRight = kSplashWidth - 16;
constexpr int kLinkTop = 196;

// Long translations wrap within the column; when the wrapped lines would
// reach the link, the font steps down until they fit.
void FitDescription(QLabel *label)
{
    label->setWordWrap(true);
    const int width = kDescRight - kDescLeft;
    QFont font = label->font();
    for (;;) {
        label->setFont(font);
        const int height = label->heightForWidth(width);
        if (kDescTop + height <= kLinkTop - 2 || font.pointSizeF() <= 6.5) {
            label->setGeometry(kDescLeft, kDescTop, width, height);
            return;
        }
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
}

DialogPlacement &AboutPlacement()
{
    static DialogPlacement placement;
    return placement;
}

} // namespace

QString AboutCaption()
{
    return GetText(104041).remove(QLatin1Char('&')) + ProgramTitle();
}

QString AboutDescription()
{
    QStringList lines;
    for (int32_t id : {100002, 100003, 100004})
        lines << GetText(id).remove(QStringLiteral("- "));
    return lines.join(QLatin1Char('\n'));
}

AboutBox::AboutBox(QWidget *owner)
    : QDialog(owner)
{
    platform::UseDialogFrame(this);
    setWindowTitle(AboutCaption());
    DressPictureWindow(this, QColor(0x80, 0x00, 0x00));
    setMouseTracking(true);

    lblVersion_ = AddWhiteLabel(this, VersionLine(), 25, 83);
    lblDesc_ = AddWhiteLabel(this, QString(), kDescLeft, kDescTop);
    QFont bold = lblDesc_->font();
    bold.setBold(true);
    lblDesc_->setFont(bold);
    lblDesc_->setText(AboutDescription());
    FitDescription(lblDesc_);
    for (QLabel *label : {lblVersion_, lblDesc_})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblLink_ = AddWhiteLabel(this, GetText(111102), 0, kLinkTop);
    lblLink_->setAlignment(Qt::AlignRight);
    lblLink_->move(401 - lblLink_->width(), kLinkTop);
    lblLink_->setCursor(CursorFromResource(QStringLiteral("CLICK")));
    lblLink_->setMouseTracking(true);
    lblLink_->installEventFilter(this);

    PlaceForm(this, AboutPlacement());
}

AboutBox::~AboutBox()
{
    SaveFormPosition(this, AboutPlacement(), 0);
}

void AboutBox::SetLinkHot(bool hot)
{
    QPalette palette = lblLink_->palette();
    palette.setColor(QPalette::WindowText, hot ? kLinkHot : QColor(Qt::white));
    lblLink_->setPalette(palette);
}

bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblLink_) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            SetLinkHot(true);
            // The label has no use for the move; passed on, it would reach
            // the window's own handler, which takes the colour back.
            return event->type() == QEvent::MouseMove;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                OpenWebSite();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        accept();
}

void AboutBox::mouseMoveEvent(QMouseEvent *event)
{
    SetLinkHot(false);
    QDialog::mouseMoveEvent(event);
}

void AboutBox::leaveEvent(QEvent *event)
{
    SetLinkHot(false);
    QDialog::leaveEvent(event);
}

} // namespace Quillmark5
