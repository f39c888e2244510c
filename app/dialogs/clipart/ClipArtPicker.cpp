#include "app/dialogs/clipart/ClipArtPicker.h"
#include "app/help/HelpLinks.h"

#include "app/mainwindow/BusyPointer.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "platform/ComError.h"
#include "platform/OleColor.h"
#include "platform/widgets/DialogFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace Quillmark5 {

namespace {

// The frame's inner width: the sheet and a 1-pixel margin on each side.
constexpr int kFrameInnerWidth = kClipArtSheetWidth + 2;
constexpr int kFrameHeight = 348;
// The colour of the selection frame while the sheet has no focus (system
// colour 19).
constexpr platform::OleColor kFrameColorUnfocused = 0x80000013u;

static_assert(kClipArtMaxSheetHeight == QWIDGETSIZE_MAX, "the sheet is one widget");

} // namespace

// ---------------------------------------------------------------- the sheet

ClipArtSheet::ClipArtSheet(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setFixedSize(kFrameInnerWidth, 0);
}

void ClipArtSheet::SetSheet(const QImage &image, int32_t height, const std::vector<ClipArtItem> *items)
{
    image_ = image;
    items_ = items;
    selected_ = 1;
    hit_ = false;
    setToolTip(QString());
    setFixedSize(kFrameInnerWidth, image.isNull() ? 0 : height);
    update();
}

QRect ClipArtSheet::FrameRect() const
{
    const QRect box = ClipArtBox(selected_);
    const int half = kClipArtFrameWidth / 2;
    return {box.left() - half, box.top() - half, kClipArtBoxSize + kClipArtFrameWidth,
            kClipArtBoxSize + kClipArtFrameWidth};
}

QColor ClipArtSheet::FrameColor() const
{
    return hasFocus() ? palette().color(QPalette::Active, QPalette::Highlight)
                      : platform::ToQColor(kFrameColorUnfocused);
}

void ClipArtSheet::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // Only the rows in view: a sheet may be thousands of rows tall.
    const QRect shown = event->rect() & image_.rect();
    if (!shown.isEmpty())
        p.drawImage(shown.topLeft(), image_, shown);
    // The frame lies inside its rectangle, kClipArtFrameWidth thick.
    const QRect outer = FrameRect();
    QPainterPath frame;
    frame.addRect(outer);
    frame.addRect(outer.adjusted(kClipArtFrameWidth, kClipArtFrameWidth, -kClipArtFrameWidth, -kClipArtFrameWidth));
    frame.setFillRule(Qt::OddEvenFill);
    p.fillPath(frame, FrameColor());
}

void ClipArtSheet::HitTest(const QPointF &pos)
{
    hit_ = false;
    const int32_t item = ClipArtHitTest(pos, ItemCount());
    if (item == 0)
        return;
    selected_ = item;
    hit_ = true;
    update();
}

void ClipArtSheet::mousePressEvent(QMouseEvent *event)
{
    HitTest(event->position());
    QWidget::mousePressEvent(event);
}

void ClipArtSheet::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click arrives here, not as a press.
    HitTest(event->position());
    if (hit_)
        Q_EMIT ItemDoubleClicked();
}

void ClipArtSheet::mouseMoveEvent(QMouseEvent *event)
{
    QString text = toolTip();
    const int32_t item = ClipArtHitTest(event->position(), ItemCount());
    if (item > 0)
        text = (*items_)[static_cast<size_t>(item - 1)].toolTip;
    else if (!ClipArtInAnyBox(event->position()))
        text.clear();
    // Over a box past the last item the text stays as it is.
    if (text != toolTip())
        setToolTip(text);
    QWidget::mouseMoveEvent(event);
}

void ClipArtSheet::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void ClipArtSheet::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

// ---------------------------------------------------------------- the dialog

ClipArtPicker::ClipArtPicker(std::function<QByteArray()> source) : source_(std::move(source))
{
    InstallHelpKeyAction(this, [this] { ShowHelp(); });
    if (!source_)
        source_ = ProgramLibrary;
    platform::UseDialogFrame(this);
    setWindowTitle(GetText(110962));

    lblCategory_ = new QLabel(GetText(110963) + QLatin1Char(':'), this);
    lblCategory_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboCategory_ = new QComboBox(this);
    cboCategory_->setMinimumWidth(200);
    lblCategory_->setBuddy(cboCategory_);

    picCont_ = new QScrollArea(this);
    picCont_->setBackgroundRole(QPalette::Button);
    picCont_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picCont_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    picCont_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picThumbs_ = new ClipArtSheet;
    picCont_->setWidget(picThumbs_);
    picThumbs_->hide();
    const int scrollBar = picCont_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, picCont_);
    picCont_->setFixedSize(kFrameInnerWidth + scrollBar + 2 * picCont_->frameWidth(), kFrameHeight);
    picCont_->viewport()->installEventFilter(this);
    picThumbs_->installEventFilter(this);

    cmdOk_ = new QPushButton(GetText(103002), this);
    cmdCancel_ = new QPushButton(GetText(103009), this);
    cmdOk_->setDefault(true);
    imgHelp_ = new QLabel(this);
    imgHelp_->setPixmap(IconFromResource(QStringLiteral("HELP_32")).pixmap(32, 32));
    imgHelp_->setCursor(Qt::PointingHandCursor);
    imgHelp_->installEventFilter(this);

    auto *top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(lblCategory_);
    top->addWidget(cboCategory_, 1);
    top->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(imgHelp_);
    bottom->addStretch(1);
    bottom->addWidget(cmdOk_);
    bottom->addWidget(cmdCancel_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(picCont_, 0, Qt::AlignHCenter);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cboCategory_, &QComboBox::currentIndexChanged, this, &ClipArtPicker::CategoryChanged);
    connect(cmdOk_, &QPushButton::clicked, this, [this] { ChooseSelected(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(picThumbs_, &ClipArtSheet::ItemDoubleClicked, this, [this] { ChooseSelected(); });
}

ClipArtPicker::~ClipArtPicker() = default;

QByteArray ClipArtPicker::ProgramLibrary()
{
    QFile file(QString::fromLatin1(kClipArtResource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString ClipArtPicker::Caption() const
{
    return windowTitle();
}

bool ClipArtPicker::Load()
{
    if (loaded_)
        return true;
    try {
        library_ = ClipArtLibrary::ReadBytes(source_(), [](int32_t id) { return GetText(id); });
    } catch (const platform::ComError &e) {
        library_ = {};
        ShowMessage(e.Description(), MbIconStop, this);
        return false;
    }
    const QSignalBlocker block(cboCategory_);
    cboCategory_->clear();
    for (const ClipArtCategory &category : library_.Categories())
        cboCategory_->addItem(category.name, category.id);
    cboCategory_->setCurrentIndex(-1);
    currentCategory_ = -1;
    picThumbs_->SetSheet({}, 0, nullptr);
    picThumbs_->hide();
    loaded_ = true;
    return true;
}

const ClipArtCategory *ClipArtPicker::CurrentCategory() const
{
    if (currentCategory_ < 0 || static_cast<size_t>(currentCategory_) >= library_.Categories().size())
        return nullptr;
    return &library_.Categories()[static_cast<size_t>(currentCategory_)];
}

void ClipArtPicker::CategoryChanged(int index)
{
    if (!loaded_ || index < 0)
        return;
    BusyPointer busy;
    picThumbs_->hide();
    picThumbs_->SetSheet({}, 0, nullptr);
    picCont_->verticalScrollBar()->setValue(0);
    currentCategory_ = index;
    const ClipArtCategory *category = CurrentCategory();
    if (!category)
        return;
    const QImage sheet = ClipArtSheetImage(*category);
    if (sheet.isNull())
        return; // no sheet to show: nothing can be chosen here
    picThumbs_->SetSheet(sheet, category->sheetHeight, &category->items);
    picThumbs_->show();
    picCont_->verticalScrollBar()->setValue(0);
}

bool ClipArtPicker::ChooseSelected()
{
    const ClipArtCategory *category = CurrentCategory();
    if (!category || picThumbs_->isHidden())
        return false;
    const int32_t item = picThumbs_->SelectedItem();
    if (item < 1 || item > picThumbs_->ItemCount())
        return false;
    try {
        selectedImage_ = ClipArtPictureBytes(*category, item);
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description(), MbIconStop, this);
        return false;
    }
    success_ = true;
    accept();
    return true;
}

void ClipArtPicker::ShowModal(QWidget *owner)
{
    success_ = false;
    if (!Load())
        return;
    // Centred on the owner's window (the picker is kept by the main window
    // and outlives the editors that show it, so it never becomes their
    // child).
    adjustSize();
    const QWidget *over = owner ? owner->window() : nullptr;
    QRect area = over ? over->frameGeometry() : QRect();
    if (area.isEmpty()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    }
    move(area.center() - QPoint(width() / 2, height() / 2));
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void ClipArtPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (firstActivation_ && loaded_) {
        firstActivation_ = false;
        if (cboCategory_->count() > 0)
            cboCategory_->setCurrentIndex(0);
    }
    if (picThumbs_->isVisible())
        picThumbs_->setFocus();
}

bool ClipArtPicker::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && picThumbs_->isVisible())
        picThumbs_->setFocus();
    return QDialog::event(event);
}

void ClipArtPicker::keyReleaseEvent(QKeyEvent *event)
{
    QDialog::keyReleaseEvent(event);
}

void ClipArtPicker::ShowHelp()
{
    ShowHelpTopic(kHelpTopic);
}

void ClipArtPicker::ScrollByWheel(const QWheelEvent *event)
{
    // The same with or without Ctrl: this frame has no zoom.
    const int notches = static_cast<int>(std::lround(event->angleDelta().y() / 120.0));
    int lines = QApplication::wheelScrollLines();
    if (lines < 1)
        lines = 3;
    int lineHeight = picCont_->fontMetrics().height();
    if (lineHeight < 1)
        lineHeight = 16;
    QScrollBar *bar = picCont_->verticalScrollBar();
    bar->setValue(bar->value() - notches * lines * lineHeight);
}

bool ClipArtPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && (watched == picCont_->viewport() || watched == picThumbs_)) {
        ScrollByWheel(static_cast<QWheelEvent *>(event));
        return true;
    }
    if (watched == imgHelp_ && event->type() == QEvent::MouseButtonRelease) {
        ShowHelp();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace Quillmark5
