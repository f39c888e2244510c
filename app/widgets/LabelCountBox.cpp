#include "app/widgets/LabelCountBox.h"

#include "app/shell/TextBoxSelection.h"
#include "app/shell/TextTable.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QToolTip>
#include <QtGlobal>
#include <cmath>

namespace Quillmark5 {

namespace {

// Halves to even, as the layout's measures are rounded.
int32_t RoundEven(double value)
{
    return static_cast<int32_t>(std::nearbyint(value));
}

// The application's style with a caret of no width: the number field never
// shows its caret.
class NoCaretStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TextCursorWidth)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

int32_t ButtonPixels(int32_t toolSize)
{
    return toolSize == 0 ? 16 : toolSize == 1 ? 24 : 32;
}

double NumberPoints(int32_t toolSize)
{
    return toolSize == 0 ? 8.0 : toolSize == 1 ? 9.0 : 11.0;
}

// The blank a line edit leaves either side of its text, and the smallest
// size a long number's font is taken down to.
constexpr int kFieldMargin = 2;
constexpr double kLeastPoints = 3.0;

} // namespace

LabelCountBox::LabelCountBox(QWidget *parent)
    : QWidget(parent)
    , txt_(new QLineEdit(this))
{
    QFont font(QStringLiteral("Arial Narrow"));
    font.setPointSizeF(6.75);
    setFont(font);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    txt_->setObjectName(QStringLiteral("txt"));
    txt_->setFrame(false);
    txt_->setAlignment(Qt::AlignCenter);
    txt_->setMaxLength(kTypedDigits);
    auto *caretless = new NoCaretStyle; // follows the application's style
    caretless->setParent(txt_);
    txt_->setStyle(caretless);
    txt_->setReadOnly(true);
    txt_->setMouseTracking(true);
    txt_->installEventFilter(this);
    QObject::connect(txt_, &QLineEdit::textChanged, this, [this] {
        FitNumber();
        TextChanged();
    });
    tmrEvent_.setSingleShot(true);
    tmrEvent_.setInterval(kEventDelayMs);
    QObject::connect(&tmrEvent_, &QTimer::timeout, this, [this] { FireQuantityChange(); });
    setAutoFillBackground(true);
    Layout();
}

LabelCountBox::~LabelCountBox()
{
    LimitEditEnd();
}

void LabelCountBox::SetOrientation(int32_t orientation)
{
    orientation_ = orientation;
    Layout();
    update();
}

QFont LabelCountBox::ToolSizeFont() const
{
    QFont number = txt_->font();
    number.setPointSizeF(NumberPoints(toolSize_));
    return number;
}

void LabelCountBox::SetToolSize(int32_t size)
{
    toolSize_ = size;
    txt_->setFont(ToolSizeFont());
    QFont own = font();
    own.setPointSizeF(NumberPoints(size));
    setFont(own);
    Layout();
}

void LabelCountBox::Relayout()
{
    Layout();
    update();
}

void LabelCountBox::Layout()
{
    if (layoutGuard_)
        return;
    layoutGuard_ = true;
    const int32_t a = ButtonPixels(toolSize_);
    // The field's height is the tool size's font's, whatever a long number
    // took its font down to.
    const int32_t h = RoundEven(QFontMetrics(ToolSizeFont()).height());
    constexpr int32_t border = 1;
    int32_t width = 0;
    int32_t height = 0;
    if (orientation_ == kHorizontal) {
        const int32_t half = RoundEven(kScrollBarExtent / 2.0);
        height = a + 6 * border;
        width = 2 * half + 2 * a;
        if (toolSize_ == 0) {
            decRect_ = QRect(QPoint(0, 0), QPoint(half - 1, height - 1));
            txt_->setGeometry(half, (height - h) / 2, 2 * a, h);
            incRect_ = QRect(QPoint(half + 2 * a, 0), QPoint(width - 1, height - 1));
        } else {
            decRect_ = QRect(QPoint(0, 0), QPoint(2 * half - 1, height - 1));
            txt_->setGeometry(2 * half, (height - h) / 2, 2 * a - 2 * half, h);
            incRect_ = QRect(QPoint(2 * a, 0), QPoint(width - 1, height - 1));
        }
    } else {
        const int32_t half = RoundEven(kScrollBarExtent / 2.0);
        width = a + 7 * border;
        const int32_t b = toolSize_ == 0 ? half : 2 * half;
        height = a + 2 * b;
        incRect_ = QRect(QPoint(0, 0), QPoint(width - 1, b - 1));
        txt_->setGeometry(0, (a - h) / 2 + b, width, h);
        decRect_ = QRect(QPoint(0, b + a), QPoint(width - 1, height - 1));
    }
    if (size() != QSize(width, height))
        setFixedSize(width, height);
    FitNumber();
    update();
    layoutGuard_ = false;
    Resized.Raise();
}

void LabelCountBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void LabelCountBox::SetQuantity(int32_t groupIndex, bool isDataLinked, int32_t currentQuantity,
                                const QString &toolTipText)
{
    updating_ = true;
    groupIndex_ = groupIndex;
    dataLinked_ = isDataLinked;
    // Six digits bound what the user types; a quantity the host gives (the
    // records of a data source) is shown whole, however long.
    const QString number = QString::number(currentQuantity);
    txt_->setMaxLength(std::max<int>(kTypedDigits, int(number.size())));
    txt_->setText(number); // fitted to the field as its text changes
    txt_->setReadOnly(isDataLinked);
    ApplyBackground(isDataLinked);
    txt_->setCursor(isDataLinked ? Qt::ArrowCursor : Qt::IBeamCursor);
    txt_->setToolTip(toolTipText);
    txt_->setEnabled(groupIndex != 0);
    const int32_t state = isDataLinked ? kStateDisabled : kStateNormal;
    incState_ = state;
    decState_ = state;
    updating_ = false;
    update();
}

void LabelCountBox::FitNumber()
{
    // The tool size's font, made smaller where the number is wider than its
    // field: all of its digits stay in sight.
    QFont number = ToolSizeFont();
    const QString text = txt_->text();
    const int room = txt_->width() - 2 * kFieldMargin;
    while (number.pointSizeF() > kLeastPoints && QFontMetrics(number).horizontalAdvance(text) > room)
        number.setPointSizeF(number.pointSizeF() - 0.25);
    if (number != txt_->font())
        txt_->setFont(number);
}

void LabelCountBox::ApplyBackground(bool buttonFace)
{
    QPalette own = palette();
    const QColor colour = own.color(buttonFace ? QPalette::Button : QPalette::Base);
    own.setColor(QPalette::Window, colour);
    setPalette(own);
    QPalette field = txt_->palette();
    field.setColor(QPalette::Base, colour);
    txt_->setPalette(field);
}

void LabelCountBox::LimitEditStart()
{
    if (filterOn_)
        return;
    txt_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), txt_));
    filterOn_ = true;
}

void LabelCountBox::LimitEditEnd()
{
    if (!filterOn_)
        return;
    const QValidator *validator = txt_->validator();
    txt_->setValidator(nullptr);
    delete validator;
    filterOn_ = false;
}

void LabelCountBox::LoadLanguage()
{
    incTip_ = GetText(110904);
    decTip_ = GetText(110905);
}

int32_t LabelCountBox::Value() const
{
    const QString text = txt_->text().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value > 2147483647.0 || value < -2147483648.0)
        return 0;
    return RoundEven(value);
}

void LabelCountBox::Step(bool up, Qt::KeyboardModifiers modifiers)
{
    int64_t step = 1;
    if (modifiers & Qt::ShiftModifier)
        step = 10;
    else if (modifiers & Qt::ControlModifier)
        step = SheetSize ? std::max<int32_t>(SheetSize(), 1) : 1;
    const int64_t value = Value();
    if (up) {
        txt_->setText(QString::number(std::min<int64_t>(value + step, kMaxQuantity)));
        incState_ = kStateNormal;
    } else {
        const int64_t next = value - step;
        txt_->setText(QString::number(next < 1 ? 1 : next));
        decState_ = kStateNormal;
    }
}

void LabelCountBox::TextChanged()
{
    if (updating_)
        return;
    const int32_t value = Value();
    if (groupIndex_ != 0 && value > 0 && value <= kMaxQuantity)
        tmrEvent_.start();
}

void LabelCountBox::FireQuantityChange()
{
    tmrEvent_.stop();
    QuantityChange.Raise(groupIndex_, Value());
}

void LabelCountBox::SetStates(int32_t increment, int32_t decrement)
{
    if (increment == incState_ && decrement == decState_)
        return;
    incState_ = increment;
    decState_ = decrement;
    update();
}

void LabelCountBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || dataLinked_)
        return;
    const QPoint p = event->position().toPoint();
    if (incRect_.contains(p))
        incState_ = kStatePressed;
    else if (decRect_.contains(p))
        decState_ = kStatePressed;
    else
        return;
    pressed_ = true;
    update();
}

void LabelCountBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || dataLinked_)
        return;
    const QPoint p = event->position().toPoint();
    // The step belongs to the button under the pointer at the release.
    if (incRect_.contains(p))
        Step(true, event->modifiers());
    else if (decRect_.contains(p))
        Step(false, event->modifiers());
    pressed_ = false;
    update();
}

void LabelCountBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    QString tip = txt_->toolTip();
    int32_t inc = incState_;
    int32_t dec = decState_;
    if (dataLinked_) {
        inc = dec = kStateDisabled;
    } else if (incRect_.contains(p)) {
        tip = incTip_;
        inc = kStateHot;
    } else if (decRect_.contains(p)) {
        tip = decTip_;
        dec = kStateHot;
    } else {
        inc = dec = kStateNormal;
    }
    if (toolTip() != tip)
        setToolTip(tip);
    if (!pressed_)
        SetStates(inc, dec);
    MouseMove.Raise();
}

void LabelCountBox::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (!pressed_ && !dataLinked_)
        SetStates(kStateNormal, kStateNormal);
}

bool LabelCountBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txt_) {
        switch (event->type()) {
        case QEvent::MouseMove:
            MouseMove.Raise();
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::FocusIn:
            // After the field placed its cursor: the whole number is
            // selected, ready to be typed over.
            QTimer::singleShot(0, txt_, [field = txt_] { SelectAllText(field); });
            break;
        case QEvent::FocusOut:
            txt_->setSelection(0, 0);
            txt_->setCursorPosition(0);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LabelCountBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DrawButton(painter, incRect_, incState_, true);
    DrawButton(painter, decRect_, decState_, false);
}

void LabelCountBox::DrawButton(QPainter &painter, const QRect &rect, int32_t state, bool up) const
{
    const QPalette &pal = palette();
    // Hot and pressed buttons are filled with the 3-D light colour (the
    // palette's midlight), the others with the button face.
    const QColor fill = (state == kStateHot || state == kStatePressed) ? pal.color(QPalette::Midlight)
                                                                        : pal.color(QPalette::Button);
    painter.fillRect(rect, fill);
    QStyleOption frame;
    frame.initFrom(this);
    frame.rect = rect;
    frame.palette.setColor(QPalette::Button, fill); // the bevel fills with it too
    frame.state = QStyle::State_Enabled;
    if (state == kStatePressed) {
        frame.state |= QStyle::State_Sunken;
    } else if (state == kStateDisabled) {
        // The box itself stays enabled (its field shows the quantity), so
        // the option's colours are the active ones: a disabled button
        // takes the disabled colours itself, or styles that draw their
        // arrows in the text colour draw it as if it worked.
        frame.state &= ~QStyle::State_Enabled;
        frame.palette.setCurrentColorGroup(QPalette::Disabled);
    } else {
        frame.state |= QStyle::State_Raised;
    }
    if (state == kStateHot)
        frame.state |= QStyle::State_MouseOver;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &frame, &painter, this);

    QStyleOption arrow = frame;
    const int32_t side = std::max(4, std::min(rect.width(), rect.height()) - 4);
    arrow.rect = QRect(0, 0, side, side);
    arrow.rect.moveCenter(rect.center());
    QStyle::PrimitiveElement glyph;
    if (orientation_ == kHorizontal)
        glyph = up ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft;
    else
        glyph = up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
    style()->drawPrimitive(glyph, &arrow, &painter, this);
}

} // namespace Quillmark5
