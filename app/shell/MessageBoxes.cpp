#include "app/shell/MessageBoxes.h"

#include "app/shell/FramePlacement.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "platform/ComError.h"
#include "platform/widgets/DialogFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <map>

namespace Quillmark5 {

namespace {

// A style taken apart: flag bits first, then the default button, the icon
// and what remains as the button set.
struct DecodedStyle {
    bool rightAligned = false;
    bool foreground = false;
    bool help = false;
    bool topMost = false;
    int defaultNumber = 1; // 1 to 4
    int icon = 0;          // 0 none, 1 stop, 2 question, 3 exclamation, 4 information
    int buttonSet = 0;     // 0 to 5
};

DecodedStyle Decode(int32_t style)
{
    DecodedStyle d;
    int32_t rest = style;
    auto take = [&rest](int32_t bit) {
        const bool set = (rest & bit) != 0;
        if (set)
            rest &= ~bit;
        return set;
    };
    take(0x100000); // right-to-left reading: not supported, ignored
    d.rightAligned = take(0x80000);
    d.foreground = take(0x10000);
    d.help = take(0x4000);
    d.topMost = take(0x1000);
    // Any bit left beyond the default-button, icon and button-set fields
    // makes the quotients below leave their ranges: OK only, no icon.
    const int32_t k = rest / 255;
    if (k >= 1 && k <= 3) {
        d.defaultNumber = k + 1;
        rest ^= 256 * k;
    }
    const int32_t j = rest / 15;
    if (j >= 1 && j <= 4) {
        d.icon = j;
        rest ^= 16 * j;
    }
    d.buttonSet = rest >= 0 && rest <= 5 ? rest : 0;
    return d;
}

struct ButtonSpec {
    QMessageBox::StandardButton standard;
    int32_t result;
    QString MessageBoxCaptions::*caption;
};

const ButtonSpec kOk{QMessageBox::Ok, MrOk, &MessageBoxCaptions::ok};
const ButtonSpec kCancel{QMessageBox::Cancel, MrCancel, &MessageBoxCaptions::cancel};
const ButtonSpec kAbort{QMessageBox::Abort, MrAbort, &MessageBoxCaptions::abort};
const ButtonSpec kRetry{QMessageBox::Retry, MrRetry, &MessageBoxCaptions::retry};
const ButtonSpec kIgnore{QMessageBox::Ignore, MrIgnore, &MessageBoxCaptions::ignore};
const ButtonSpec kYes{QMessageBox::Yes, MrYes, &MessageBoxCaptions::yes};
const ButtonSpec kNo{QMessageBox::No, MrNo, &MessageBoxCaptions::no};

std::vector<ButtonSpec> ButtonsOfSet(int buttonSet)
{
    switch (buttonSet) {
    case MbOkCancel: return {kOk, kCancel};
    case MbAbortRetryIgnore: return {kAbort, kRetry, kIgnore};
    case MbYesNoCancel: return {kYes, kNo, kCancel};
    case MbYesNo: return {kYes, kNo};
    case MbRetryCancel: return {kRetry, kCancel};
    default: return {kOk};
    }
}

// The answer of a close without a button: OK on an OK box, Cancel where
// there is one, and no close at all on Yes/No and Abort/Retry/Ignore.
int32_t CloseResult(int buttonSet)
{
    switch (buttonSet) {
    case MbOk: return MrOk;
    case MbAbortRetryIgnore:
    case MbYesNo: return MrNone;
    default: return MrCancel;
    }
}

class ProgramMessageBox final : public QMessageBox {
public:
    ProgramMessageBox(int buttonSet, QWidget *parent) : QMessageBox(parent), buttonSet_(buttonSet) {}

    std::map<QAbstractButton *, int32_t> results;
    int32_t closeResult = MrNone;
    // No button is the default (the button box would make its first one so
    // when it is shown).
    bool noDefault = false;

    int32_t Result() const
    {
        if (closeResult != MrNone)
            return closeResult;
        const auto found = results.find(clickedButton());
        return found == results.end() ? MrNone : found->second;
    }

protected:
    bool event(QEvent *event) override
    {
        const bool result = QMessageBox::event(event);
        // The box sizes itself again on every layout request.
        if (event->type() == QEvent::LayoutRequest && isVisible())
            FitIntoWorkArea();
        return result;
    }
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        FitIntoWorkArea();
        // Over the owner's whole frame (the desktop's work area without an
        // owner), by the frame the window manager gives the box.
        if (!event->spontaneous()) {
            // A maximised owner fills its screen's work area, also while the
            // window manager is still maximising it (a box at start-up).
            QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
            if (owner && !owner->isVisible())
                owner = nullptr;
            QScreen *screen = owner ? owner->screen() : this->screen();
            const QRect over = owner && !owner->isMaximized() && !owner->isFullScreen() ? owner->frameGeometry()
                               : screen                                                 ? screen->availableGeometry()
                                                                                        : QRect();
            if (!over.isEmpty())
                CentreFrame(this, over);
        }
        if (!noDefault)
            return;
        for (QPushButton *button : findChildren<QPushButton *>()) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (clickedButton()) { // closed by a button
            QMessageBox::closeEvent(event);
            return;
        }
        const int32_t result = CloseResult(buttonSet_);
        if (result == MrNone) {
            event->ignore();
            return;
        }
        closeResult = result;
        event->accept();
        done(0);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            close();
            return;
        }
        // Without a default, Enter presses the button that has the focus
        // (the buttons are no auto-defaults then, so it reaches the box).
        if (noDefault && (event->modifiers() & ~Qt::KeypadModifier) == 0 &&
            (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            auto *focused = qobject_cast<QPushButton *>(focusWidget());
            if (focused && focused->isVisible() && focused->isEnabled() && isAncestorOf(focused)) {
                focused->click();
                return;
            }
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    // At most the work area of its screen, frame included: a line wider than
    // that wraps anywhere, and a text taller than that is cut at the bottom
    // (Ctrl+C still copies all of it), so the buttons stay on the screen.
    void FitIntoWorkArea()
    {
        QScreen *screen = this->screen();
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!screen || !label || !layout())
            return;
        const QRect area = screen->availableGeometry();
        const QRect frame = frameGeometry();
        int frameWidth = frame.width() - width();
        int frameHeight = frame.height() - height();
        if (frameWidth == 0 && frameHeight == 0 && !(windowFlags() & Qt::FramelessWindowHint)) {
            // The window manager has not framed the box yet: allow for a
            // title bar and borders of the style's size.
            const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
            frameWidth = 2 * border;
            frameHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 2 * border;
        }
        const int maxWidth = std::max(1, area.width() - frameWidth);
        const int maxHeight = std::max(1, area.height() - frameHeight);
        const int w = std::min(width(), maxWidth);
        // The box's height at width w, as the box itself computes it.
        const auto heightAt = [this](int width) {
            return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                 : layout()->totalMinimumSize().height();
        };
        if (width() <= maxWidth && height() <= maxHeight && heightAt(w) <= maxHeight)
            return;
        if (heightAt(w) > maxHeight) {
            // The tallest label with which the box fits. Only a box that
            // does not fit searches, so the layout requests that the search
            // posts end at a box that fits.
            label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
            int low = 0;
            int high = maxHeight;
            while (low < high) {
                const int middle = (low + high + 1) / 2;
                label->setMaximumHeight(middle);
                if (heightAt(w) <= maxHeight)
                    low = middle;
                else
                    high = middle - 1;
            }
            label->setMaximumHeight(low);
        }
        const QSize fitted(w, std::min(heightAt(w), maxHeight));
        if (fitted != size())
            setFixedSize(fitted);
        const QRect placed = frameGeometry();
        const int left =
            std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - placed.width()));
        const int top = std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() + 1 - placed.height()));
        if (left != placed.left() || top != placed.top())
            move(left, top);
    }

    int buttonSet_;
};

QMessageBox::Icon BoxIcon(int icon)
{
    switch (icon) {
    case 1: return QMessageBox::Critical;
    case 2: return QMessageBox::Question;
    case 3: return QMessageBox::Warning;
    case 4: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// OK and Cancel in the words of the program's own dialogs (texts 103002 and
// 103009), so that a box and a dialog never name the same button two ways.
// The other buttons keep Qt's texts in the interface language; for a
// language Qt has no translation of, Yes and No would stay English, so the
// program's own texts take their place.
MessageBoxCaptions ProgramCaptions()
{
    MessageBoxCaptions captions;
    captions.ok = GetText(103002);
    captions.cancel = GetText(103009);
    if (LanguageIndex() != kEnglish && QCoreApplication::translate("QPlatformTheme", "&Yes") == QLatin1String("&Yes")) {
        captions.yes = GetText(120401);
        captions.no = GetText(120402);
    }
    return captions;
}

void RestoreMinimisedMainWindow()
{
    QWidget *main = MainWindowWidget();
    if (main && main->isMinimized())
        main->showNormal();
}

} // namespace

QIcon ProgramIcon()
{
    // The program's own icon also before the main window has set it as the
    // application's (messages of the start-up).
    try {
        const QIcon icon = IconFromResource(QStringLiteral("0ICON"));
        if (!icon.isNull())
            return icon;
    } catch (const platform::ComError &) {
    }
    return QApplication::windowIcon();
}

int32_t MessageBoxEx(const QString &prompt, int32_t style, const QString &title, QWidget *parent,
                     const MessageBoxCaptions &captions, const QString &checkPrompt, int32_t &checkValue)
{
    const bool withCheck = !checkPrompt.isEmpty();
    if (withCheck && checkValue != 0 && checkValue != 1)
        platform::RaiseRuntimeError(platform::kErrInvalidPropertyValue);

    const DecodedStyle decoded = Decode(style);
    ProgramMessageBox box(decoded.buttonSet, parent);
    box.setWindowTitle(title.isEmpty() ? ProgramTitle() : title);
    box.setWindowIcon(ProgramIcon());
    box.setText(prompt);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(BoxIcon(decoded.icon));
    if (decoded.rightAligned) {
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }

    const std::vector<ButtonSpec> buttonKinds = ButtonsOfSet(decoded.buttonSet);
    std::vector<QPushButton *> buttons;
    for (const ButtonSpec &kind : buttonKinds) {
        QPushButton *button = box.addButton(kind.standard);
        const QString &caption = captions.*(kind.caption);
        if (!caption.isEmpty())
            button->setText(caption);
        box.results[button] = kind.result;
        buttons.push_back(button);
    }
    if (decoded.help) {
        QPushButton *help = box.addButton(QMessageBox::Help);
        // Help has nothing to show: its clicks never reach the box.
        help->blockSignals(true);
        buttons.push_back(help);
    }
    // The default by its number, Help counting after the set's buttons; an
    // OK box keeps OK unless the number falls on Help. A number beyond the
    // buttons gives no default at all: no button is marked, and Enter
    // presses the one with the focus (Qt would mark one otherwise).
    const size_t defaultIndex = size_t(decoded.defaultNumber - 1);
    const size_t setSize = buttonKinds.size();
    QPushButton *defaultButton = defaultIndex < buttons.size() ? buttons[defaultIndex] : nullptr;
    if (decoded.buttonSet == MbOk && !(decoded.help && defaultIndex == setSize))
        defaultButton = buttons.front();
    if (defaultButton)
        box.setDefaultButton(defaultButton);
    box.noDefault = defaultButton == nullptr;

    Qt::WindowFlags flags = platform::kDialogFrame;
    if (CloseResult(decoded.buttonSet) == MrNone)
        flags &= ~Qt::WindowCloseButtonHint;
    if (decoded.topMost)
        flags |= Qt::WindowStaysOnTopHint;
    platform::UseDialogFrame(&box, flags);

    QCheckBox *check = nullptr;
    if (withCheck) {
        check = new QCheckBox(checkPrompt, &box);
        check->setChecked(checkValue == 1);
        box.setCheckBox(check);
    }
    if (decoded.foreground) {
        box.show();
        box.raise();
        box.activateWindow();
    }
    box.exec();
    if (check)
        checkValue = check->isChecked() ? 1 : 0;
    return box.Result();
}

QIcon GetStandardIcon(int32_t iconId)
{
    QStyle::StandardPixmap pixmap;
    switch (iconId) {
    case 32512: return ProgramIcon();
    case 32513: pixmap = QStyle::SP_MessageBoxCritical; break;
    case 32514: pixmap = QStyle::SP_MessageBoxQuestion; break;
    case 32515: pixmap = QStyle::SP_MessageBoxWarning; break;
    case 32516: pixmap = QStyle::SP_MessageBoxInformation; break;
    default: return QIcon();
    }
    return QApplication::style()->standardIcon(pixmap);
}

int32_t QtMessageSeam::ShowMessage(const QString &text, int32_t style, QWidget *owner)
{
    RestoreMinimisedMainWindow();
    int32_t unused = 0;
    return MessageBoxEx(text, style, QString(), owner, ProgramCaptions(), QString(), unused);
}

int32_t QtMessageSeam::ShowMessageWithCheck(const QString &prompt, int32_t style, const QString &checkPrompt,
                                            int32_t &checkValue, QWidget *parent)
{
    try {
        RestoreMinimisedMainWindow();
        return MessageBoxEx(prompt, style, QString(), parent, ProgramCaptions(), checkPrompt, checkValue);
    } catch (const platform::ComError &error) {
        Quillmark5::ShowMessage(error.Description(), MbIconStop, nullptr);
    } catch (const std::exception &error) {
        Quillmark5::ShowMessage(QString::fromLocal8Bit(error.what()), MbIconStop, nullptr);
    }
    return MrNone;
}

} // namespace Quillmark5
