#include "app/shell/DialogHelpers.h"

#include "app/shell/MainWindowRef.h"
#include "app/shell/TextTable.h"
#include "engine/model/RtfStringEx.h"
#include "platform/ComError.h"
#include "platform/LocaleInfo.h"
#include "platform/VbFormat.h"
#include "platform/VbMath.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QSet>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>
#include <climits>

namespace Quillmark5 {

namespace {

ActiveTextDialogFactory &InstalledFactory()
{
    static ActiveTextDialogFactory factory;
    return factory;
}

// Distance between a point and a rectangle (0 inside), squared.
qint64 DistanceSquared(const QRect &area, const QPoint &point)
{
    const qint64 dx = point.x() < area.left() ? area.left() - point.x()
                      : point.x() > area.right() ? point.x() - area.right()
                                                  : 0;
    const qint64 dy = point.y() < area.top() ? area.top() - point.y()
                      : point.y() > area.bottom() ? point.y() - area.bottom()
                                                   : 0;
    return dx * dx + dy * dy;
}

int Half(int value) { return int(platform::RoundHalfEven(value / 2.0)); }

} // namespace

void SaveFormPosition(QWidget *dialog, DialogPlacement &placement, int16_t tab)
{
    const QPoint corner = dialog->frameGeometry().topLeft();
    placement.Left = corner.x();
    placement.Top = corner.y();
    placement.Saved = true;
    placement.LastTab = tab;
}

void PlaceForm(QWidget *dialog, const DialogPlacement &placement)
{
    const QRect frame = dialog->frameGeometry();
    QPoint corner(placement.Left, placement.Top);
    if (!placement.Saved) {
        QRect over;
        if (QWidget *main = MainWindowWidget())
            over = main->frameGeometry();
        else if (QScreen *screen = QGuiApplication::primaryScreen())
            over = screen->availableGeometry();
        corner = QPoint(Half(over.width() - frame.width()) + over.left(),
                        Half(over.height() - frame.height()) + over.top());
    }
    dialog->move(KeepOnScreen(QRect(corner, frame.size()), ScreenAreas()));
}

QPoint KeepOnScreen(const QRect &frame, const std::vector<QRect> &areas)
{
    const QRect *nearest = nullptr;
    qint64 best = LLONG_MAX;
    for (const QRect &area : areas) {
        if (area.intersects(frame))
            return frame.topLeft();
        const qint64 distance = DistanceSquared(area, frame.center());
        if (distance < best) {
            best = distance;
            nearest = &area;
        }
    }
    if (!nearest)
        return frame.topLeft();
    // Right and bottom edges first, so that a frame larger than the area
    // keeps its top-left corner (and title bar) in sight.
    int x = std::min(frame.left(), nearest->right() - frame.width() + 1);
    int y = std::min(frame.top(), nearest->bottom() - frame.height() + 1);
    x = std::max(x, nearest->left());
    y = std::max(y, nearest->top());
    return QPoint(x, y);
}

std::vector<QRect> ScreenAreas()
{
    std::vector<QRect> areas;
    for (QScreen *screen : QGuiApplication::screens())
        areas.push_back(screen->availableGeometry());
    return areas;
}

void SelectAllText(QLineEdit *box) { box->setSelection(0, int(box->text().size())); }

bool IsCtrlDown() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); }

bool ArrayHasData(const QByteArray &data) { return !data.isNull(); }

void FillAlignmentCombo(QComboBox *combo, bool horizontal)
{
    // text-ids: 102034 110790 102035 102036 110791 102037
    struct Choice {
        int32_t textId;
        int32_t flag;
    };
    static const Choice kHorizontal[] = {{102034, 1}, {110790, 2}, {102035, 4}};
    static const Choice kVertical[] = {{102036, 8}, {110791, 16}, {102037, 32}};
    const int current = combo->currentIndex();
    for (const Choice &choice : horizontal ? kHorizontal : kVertical)
        combo->addItem(GetText(choice.textId), choice.flag);
    combo->setCurrentIndex(current); // an empty combo stays without selection
}

void AttachCaptionCheckBox(QWidget *control, QGroupBox *group)
{
    auto *button = qobject_cast<QAbstractButton *>(control);
    if (!group || !button || !(qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control)))
        return;
    QLayout *layout = group->layout();
    auto *box = qobject_cast<QBoxLayout *>(layout);
    auto *form = qobject_cast<QFormLayout *>(layout);
    if (layout && !box && !form)
        return; // a layout with no first row to put the title in
    if (!layout)
        box = new QVBoxLayout(group);
    if (!group->title().isEmpty()) {
        button->setText(group->title());
        group->setTitle(QString());
    }
    button->setParent(group);
    if (box)
        box->insertWidget(0, button);
    else
        form->insertRow(0, button);
    button->show();
}

namespace {

// The access key of a caption, lower case; null without one ("&&" is a
// plain ampersand).
QChar AccessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;
    }
    return QChar();
}

QString CaptionOf(const QWidget *w)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->buddy() ? label->text() : QString();
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return group->title();
    return QString();
}

} // namespace

void AddTabMnemonics(QTabWidget *tabs, const QStringList &laterCaptions)
{
    if (!tabs)
        return;
    QSet<QChar> used;
    const QWidget *scope = tabs->window();
    for (const QWidget *w : scope->findChildren<QWidget *>())
        if (const QChar key = AccessKey(CaptionOf(w)); !key.isNull())
            used.insert(key);
    for (const QString &caption : laterCaptions)
        if (const QChar key = AccessKey(caption); !key.isNull())
            used.insert(key);
    for (int i = 0; i < tabs->count(); ++i)
        if (const QChar key = AccessKey(tabs->tabText(i)); !key.isNull())
            used.insert(key);
    for (int i = 0; i < tabs->count(); ++i) {
        const QString caption = tabs->tabText(i);
        if (caption.contains(u'&'))
            continue;
        qsizetype at = -1;
        for (int pass = 0; pass < 2 && at < 0; ++pass) {
            for (qsizetype c = 0; c < caption.size(); ++c) {
                const bool wordStart = c == 0 || !caption[c - 1].isLetterOrNumber();
                if (caption[c].isLetterOrNumber() && (pass == 1 || wordStart) && !used.contains(caption[c].toLower())) {
                    at = c;
                    break;
                }
            }
        }
        if (at < 0)
            continue;
        used.insert(caption[at].toLower());
        tabs->setTabText(i, caption.left(at) + u'&' + caption.mid(at));
    }
}

ActiveTextDialogFactory SetActiveTextDialogFactory(ActiveTextDialogFactory factory)
{
    ActiveTextDialogFactory old = std::move(InstalledFactory());
    InstalledFactory() = std::move(factory);
    return old;
}

std::shared_ptr<kvLabelPrinter5::RtfStringEx>
EditActiveText(QWidget *owner, const std::shared_ptr<kvLabelPrinter5::IMoveable> &element, int32_t kind,
               int32_t groupIndex, const QString &fieldName, int32_t reference, const QString &format,
               int32_t counterType, double counterStart, int32_t counterStep, int32_t counterDigits,
               bool updateAfterPrint, int32_t repetitions, bool restartAtGroup, const QString &wrapValue)
{
    // text-ids: 111006-111008
    try {
        const ActiveTextDialogFactory &factory = InstalledFactory();
        if (!factory)
            return nullptr;
        auto item = kvLabelPrinter5::RtfStringEx::Create();
        item->SetExStringType(kind);
        QString caption;
        switch (kind) {
        case 1:
            item->SetReference(reference);
            caption = GetText(111008);
            break;
        case 2: {
            if (counterDigits < 0 || counterDigits > 255)
                return nullptr;
            double wrap = 0;
            if (!wrapValue.isEmpty() && !platform::ParseLocaleNumber(wrapValue, &wrap))
                return nullptr;
            item->SetCounterType(counterType);
            item->SetCounterStart(counterStart);
            item->SetCounterStep(counterStep);
            item->SetCounterNumDigits(uint8_t(counterDigits));
            item->SetCounterUpdateAfterPrint(updateAfterPrint);
            item->SetCounterRepetitions(repetitions);
            item->SetCounterSeedAtGroupStart(restartAtGroup);
            item->SetCounterWrapValue(platform::CLng(wrap));
            caption = GetText(111007);
            break;
        }
        case 3:
            item->SetField(fieldName);
            caption = GetText(111006);
            break;
        default:
            break;
        }
        item->SetFormat(format);
        std::unique_ptr<ActiveTextDialog> dialog = factory();
        if (!dialog || !dialog->Edit(owner, caption, item, element, groupIndex))
            return nullptr;
        return item;
    } catch (const platform::ComError &) {
        return nullptr;
    }
}

} // namespace Quillmark5
