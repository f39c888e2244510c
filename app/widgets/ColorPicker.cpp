#include "app/widgets/ColorPicker.h"

#include "app/shell/ColorArithmetic.h"
#include "app/shell/FillAndFontCopies.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "app/widgets/PickerBox.h"
#include "app/widgets/PickerImage.h"
#include "app/widgets/PickerSquare.h"
#include "engine/control/Helper.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/HatchStyles.h"
#include "engine/model/ImagePlus.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace Quillmark5 {

namespace {

constexpr float kBarMiddle = kPickerBarHeight / 2.0f;
constexpr float kHalfMarker = kPickerMarkerSize / 2.0f;
constexpr int kBrightMarkerHeight = 3;
const platform::OleColor kWhite = platform::RGBColor(255, 255, 255);

// Sizes in logical pixels (the design's twips at 15 a pixel).
const QSize kSwatchSize(72, 69);
const QSize kSampleSize(205, 70);
const QSize kBoxSize(38, 21);
const QSize kAreaButtonSize(90, 28);
const QSize kSliderSize(95, 20);
const QSize kAngleBoxSize(64, 21);
constexpr int kSideColumnWidth = 100;

QString WithoutAmpersands(int32_t id)
{
    return GetText(id).remove(QLatin1Char('&'));
}

platform::OleColor FromRgb(QRgb rgb)
{
    return platform::RGBColor(uint8_t(qRed(rgb)), uint8_t(qGreen(rgb)), uint8_t(qBlue(rgb)));
}

// A box's number, or nothing for an empty text or one that is not a number.
std::optional<double> BoxNumber(const QLineEdit *box)
{
    const auto v = ParsePickerNumber(box->text());
    if (!v)
        return std::nullopt;
    return double(*v);
}

// A channel as Colors reads it: rounded, above 255 counting as 255, a box
// that holds no number (its check on leaving has not run yet) as 0.
int32_t ChannelOf(const QLineEdit *box)
{
    const auto v = BoxNumber(box);
    if (!v)
        return 0;
    return int32_t(std::clamp(platform::RoundHalfEven(*v), 0.0, 255.0));
}

// An opacity as Colors reads it: no number counts as opaque, like the box's
// check on leaving.
int32_t OpacityOf(const QLineEdit *box)
{
    const auto v = BoxNumber(box);
    if (!v)
        return 255;
    return int32_t(std::clamp(platform::RoundHalfEven(*v), 0.0, 255.0));
}

// The angle as the result image draws it: 0 for no number or a full turn.
float AngleOf(const QLineEdit *box)
{
    const auto v = BoxNumber(box);
    if (!v || *v < 0 || *v >= 360)
        return 0.0f;
    return float(*v);
}

QImage ImageOf(const platform::PicturePtr &picture)
{
    return picture ? picture->Image() : QImage();
}

} // namespace

ColorPicker::ColorPicker(QWidget *parent) : QWidget(parent), helper_(std::make_unique<kvLabelPrinter5::Helper>())
{
    for (int i = 0; i < 3; ++i)
        BuildPicker(i);
    BuildLayout();
    InitPickers();
    // Keys reach the control through the parts that take the focus.
    for (QWidget *child : findChildren<QWidget *>())
        if (child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(this);
}

ColorPicker::~ColorPicker()
{
    // The children outlive this part of the object: nothing of theirs may
    // call back.
    for (PickerBox *box : Boxes()) {
        box->blockSignals(true);
        box->Validate = nullptr;
        box->KeyTyped = nullptr;
    }
    for (PickerSquare *square : Squares())
        square->Pointer = nullptr;
    for (PickerImage *image : {swatch_[0], swatch_[1], result_, plain_})
        image->Clicked = nullptr;
    angleSlider_->blockSignals(true);
}

void ColorPicker::BuildPicker(int i)
{
    const size_t k = size_t(i);
    const bool gradient = i < 2;
    auto *frame = new QGroupBox(this);
    frame_[k] = frame;

    tint_[k] = new PickerSquare(PickerSquare::Ring, QSize(kPickerSquareSize, kPickerSquareSize), frame);
    bright_[k] = new PickerSquare(PickerSquare::Bar, QSize(kPickerBarWidth, kPickerBarHeight), frame);
    tint_[k]->Pointer = [this, i](QPointF p) { TintStep(i, p); };
    bright_[k]->Pointer = [this, i](QPointF p) { BrightnessStep(i, p); };
    tint_[k]->SetMarkerShown(false);

    auto *pictures = new QHBoxLayout;
    pictures->setSpacing(8);
    pictures->addWidget(tint_[k]);
    pictures->addWidget(bright_[k]);
    if (gradient) {
        alpha_[k] = new PickerSquare(PickerSquare::Bar, QSize(kPickerBarWidth, kPickerBarHeight), frame);
        alpha_[k]->Pointer = [this, i](QPointF p) { OpacityStep(i, p); };
        pictures->addWidget(alpha_[k]);
    }

    red_[k] = new PickerBox(3, frame);
    green_[k] = new PickerBox(3, frame);
    blue_[k] = new PickerBox(3, frame);
    PickerBox *boxes[4] = {red_[k], green_[k], blue_[k], nullptr};
    for (int c = 0; c < 3; ++c) {
        PickerBox *box = boxes[c];
        QObject::connect(box, &QLineEdit::textChanged, this, [this, i] { ChannelChanged(i); });
        box->Validate = [this, box] { ChannelValidate(box); };
        box->KeyTyped = [this, i] { PlaceTintMarker(i, kPickerNoTint, kPickerNoTint); };
    }
    if (gradient) {
        alphaBox_[k] = new PickerBox(3, frame);
        boxes[3] = alphaBox_[k];
        QObject::connect(alphaBox_[k], &QLineEdit::textChanged, this, [this, i] { OpacityChanged(i); });
        alphaBox_[k]->Validate = [this, i] { OpacityValidate(i); };
    }

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    const int channels = gradient ? 4 : 3;
    // The second colour mirrors the first: button and swatch on the left.
    const int labelColumn = i == 1 ? 1 : 0;
    const int sideColumn = i == 1 ? 0 : 2;
    for (int c = 0; c < channels; ++c) {
        auto *label = new QLabel(frame);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels_[k][size_t(c)] = label;
        boxes[c]->setFixedSize(kBoxSize);
        grid->addWidget(label, c, labelColumn);
        grid->addWidget(boxes[c], c, labelColumn + 1);
    }
    if (gradient) {
        auto *copy = new QToolButton(frame);
        copy->setArrowType(i == 0 ? Qt::RightArrow : Qt::LeftArrow);
        copy->setFixedSize(30, 20);
        QObject::connect(copy, &QToolButton::clicked, this, [this, i] { CopyPicker(i); });
        copy_[k] = copy;
        swatch_[k] = new PickerImage(kSwatchSize, false, frame);
        grid->addWidget(copy, 0, sideColumn, i == 0 ? Qt::AlignRight : Qt::AlignLeft);
        grid->addWidget(swatch_[k], 1, sideColumn, 3, 1, Qt::AlignTop);
        grid->setColumnStretch(labelColumn, 1);
    } else {
        grid->setColumnStretch(0, 1);
    }

    auto *column = new QVBoxLayout(frame);
    column->addLayout(pictures);
    column->addLayout(grid);
    column->addStretch(1);
    (gradient ? gradientControls_ : plainControls_).push_back(frame);
}

void ColorPicker::BuildLayout()
{
    area_ = new QPushButton(this);
    area_->setMinimumSize(kAreaButtonSize);
    QObject::connect(area_, &QPushButton::clicked, this, [this] { AreaClicked(); });

    result_ = new PickerImage(kSampleSize, false, this);
    plain_ = new PickerImage(kSampleSize, true, this);
    result_->Clicked = [this] { SampleClicked(); };
    plain_->Clicked = [this] { SampleClicked(); };

    auto *angleColumn = new QWidget(this);
    sideColumns_[1] = angleColumn;
    angleLabel_ = new QLabel(angleColumn);
    angleLabel_->setAlignment(Qt::AlignCenter);
    angleSlider_ = new QSlider(Qt::Horizontal, angleColumn);
    angleSlider_->setRange(0, 359);
    angleSlider_->setSingleStep(1);
    angleSlider_->setPageStep(32);
    angleSlider_->setFixedSize(kSliderSize);
    angleBox_ = new PickerBox(5, angleColumn);
    angleBox_->setFixedSize(kAngleBoxSize);
    QObject::connect(angleSlider_, &QSlider::valueChanged, this, [this] { SliderMoved(); });
    QObject::connect(angleBox_, &QLineEdit::textChanged, this, [this] { AngleChanged(); });
    angleBox_->Validate = [this] { AngleValidate(); };
    auto *angleLayout = new QVBoxLayout(angleColumn);
    angleLayout->setContentsMargins(0, 0, 0, 0);
    angleLayout->setSpacing(2);
    angleLayout->addWidget(angleLabel_, 0, Qt::AlignHCenter);
    angleLayout->addWidget(angleSlider_, 0, Qt::AlignHCenter);
    angleLayout->addWidget(angleBox_, 0, Qt::AlignHCenter);
    gradientControls_.insert(gradientControls_.end(), {result_, angleLabel_, angleSlider_, angleBox_});
    plainControls_.push_back(plain_);

    auto *frames = new QHBoxLayout;
    frames->addStretch(1);
    for (QGroupBox *frame : frame_)
        frames->addWidget(frame);
    frames->addStretch(1);

    // The samples stay centred: both side columns are equally wide.
    auto *areaColumn = new QVBoxLayout;
    areaColumn->addStretch(1);
    areaColumn->addWidget(area_);
    auto *areaHolder = new QWidget(this);
    sideColumns_[0] = areaHolder;
    areaHolder->setLayout(areaColumn);
    areaColumn->setContentsMargins(0, 0, 0, 0);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(areaHolder);
    bottom->addStretch(1);
    bottom->addWidget(result_);
    bottom->addWidget(plain_);
    bottom->addStretch(1);
    bottom->addWidget(angleColumn);

    auto *all = new QVBoxLayout(this);
    all->addLayout(frames);
    all->addLayout(bottom);
}

void ColorPicker::InitPickers()
{
    scratchFill_ = kvLabelPrinter5::ColorPlus::Create();
    angleBox_->setText(QStringLiteral("0"));
    platform::PicturePtr bitmap;
    try {
        bitmap = PictureFromResource(QStringLiteral("COLORS"), QStringLiteral("BITMAP"));
    } catch (const platform::ComError &) {
        bitmap = nullptr; // the squares stay empty and give no colours
    }
    for (int i = 0; i < 3; ++i) {
        auto image = std::make_shared<kvLabelPrinter5::ImagePlus>();
        image->SetPersistGdiPlus(true);
        image->SetPictureAlign(kvLabelPrinter5::kvPA_Stretch);
        image->SetPicture(bitmap);
        pickers_[size_t(i)].Image = image;
        ApplyBrightness(i, kBarMiddle, true);
    }

    brightPicture_ = ColorPlusPicture(kPickerBarWidth, kPickerBarHeight, 0, 255, kWhite, 255, 90);
    alphaPicture_ = ColorPlusPicture(kPickerBarWidth, kPickerBarHeight, 0, 0, 0, 255, 90);
    for (PickerSquare *bar : bright_)
        bar->SetPicture(brightPicture_);
    for (PickerSquare *bar : alpha_)
        bar->SetPicture(alphaPicture_);

    const QCursor click = CursorFromResource(QStringLiteral("CLICK"));
    for (PickerBox *box : Boxes())
        helper_->LimitToNumbersOn(box, kvLabelPrinter5::kvNT_Integer);
    for (PickerSquare *square : Squares())
        square->setCursor(click);

    pickers_[0].Color = platform::RGBColor(255, 0, 0);
    pickers_[0].Alpha = 255;
    pickers_[1].Color = platform::RGBColor(0, 0, 255);
    pickers_[1].Alpha = 255;
    UpdatePicker(0);
    UpdatePicker(1);
    ShowArea();
    SetTexts();
    FitSideColumns();
    resultFill_ = kvLabelPrinter5::ColorPlus::Create();
    SetCanMouseClick(true);
}

// text-ids: 110021-110035 110038-110046
void ColorPicker::SetTexts()
{
    frame_[0]->setTitle(WithoutAmpersands(110023));
    frame_[1]->setTitle(WithoutAmpersands(110024));
    frame_[2]->setTitle(QString());
    const int32_t labelTexts[4] = {110025, 110026, 110027, 110028};
    const int32_t boxTips[4] = {110029, 110030, 110031, 110032};
    for (size_t k = 0; k < 3; ++k) {
        PickerBox *boxes[4] = {red_[k], green_[k], blue_[k], k < 2 ? alphaBox_[k] : nullptr};
        for (size_t c = 0; c < 4; ++c) {
            if (!boxes[c])
                continue;
            labels_[k][c]->setText(WithoutAmpersands(labelTexts[c]));
            boxes[c]->setToolTip(GetText(boxTips[c]));
        }
    }
    angleLabel_->setText(WithoutAmpersands(110035));
    copy_[0]->setToolTip(GetText(110033));
    copy_[1]->setToolTip(GetText(110034));
    tint_[0]->setToolTip(GetText(110038));
    swatch_[0]->setToolTip(GetText(110038));
    tint_[1]->setToolTip(GetText(110039));
    swatch_[1]->setToolTip(GetText(110039));
    tint_[2]->setToolTip(GetText(110043));
    bright_[0]->setToolTip(GetText(110040));
    bright_[1]->setToolTip(GetText(110041));
    bright_[2]->setToolTip(GetText(110042));
    alpha_[0]->setToolTip(GetText(110044));
    alpha_[1]->setToolTip(GetText(110045));
    angleSlider_->setToolTip(GetText(110046));
}

void ColorPicker::FitSideColumns()
{
    // Wide enough for the area button with either caption, the same on both
    // sides so that the samples stay centred.
    int width = kSideColumnWidth;
    const QString shown = area_->text();
    for (int32_t id : {110021, 110022}) {
        area_->setText(GetText(id));
        width = std::max(width, area_->sizeHint().width());
    }
    area_->setText(shown);
    for (QWidget *column : sideColumns_)
        column->setFixedWidth(width);
}

std::vector<PickerBox *> ColorPicker::Boxes() const
{
    std::vector<PickerBox *> boxes;
    for (size_t k = 0; k < 3; ++k) {
        boxes.insert(boxes.end(), {red_[k], green_[k], blue_[k]});
        if (k < 2)
            boxes.push_back(alphaBox_[k]);
    }
    boxes.push_back(angleBox_);
    return boxes;
}

std::vector<PickerSquare *> ColorPicker::Squares() const
{
    return {tint_[0], tint_[1], tint_[2], bright_[0], bright_[1], bright_[2], alpha_[0], alpha_[1]};
}

// ------------------------------------------------------------ members

std::shared_ptr<kvLabelPrinter5::ColorPlus> ColorPicker::Colors()
{
    auto rgb = [](const QLineEdit *r, const QLineEdit *g, const QLineEdit *b) {
        return platform::RGBColor(uint8_t(ChannelOf(r)), uint8_t(ChannelOf(g)), uint8_t(ChannelOf(b)));
    };
    if (colorArea_ != 0) {
        resultFill_->SetColors(rgb(red_[0], green_[0], blue_[0]), rgb(red_[1], green_[1], blue_[1]),
                               uint8_t(OpacityOf(alphaBox_[0])), uint8_t(OpacityOf(alphaBox_[1])),
                               AngleOf(angleBox_));
    } else {
        resultFill_->SetSolid(rgb(red_[2], green_[2], blue_[2]));
    }
    resultFill_->SetTag(GetCpsSettings());
    return CloneColorPlus(resultFill_);
}

void ColorPicker::SetColors(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill)
{
    if (!fill || !enabledColors_)
        return;
    resultFill_ = CloneColorPlus(fill);
    loading_ = true;
    colorArea_ = resultFill_->IsSolid() ? 0 : 1;
    ShowArea();
    // System colours are shown as what they are now.
    const platform::OleColor c1 = TranslateColor(resultFill_->Color1());
    const platform::OleColor c2 = TranslateColor(resultFill_->Color2());
    pickers_[0].Color = c1;
    pickers_[0].Alpha = resultFill_->Blend1();
    pickers_[1].Color = c2;
    pickers_[1].Alpha = resultFill_->Blend2();
    pickers_[2].Color = c1;
    for (int i = 0; i < 3; ++i)
        ShowChannels(i);
    alphaBox_[0]->setText(QString::number(pickers_[0].Alpha));
    alphaBox_[1]->setText(QString::number(pickers_[1].Alpha));
    angleBox_->setText(QString::number(int32_t(std::floor(resultFill_->Angle()))));
    // The colours were not picked from the squares: the tint markers go to
    // the "not picked" place, so that the settings text of this state gives
    // these colours back rather than the pixels under old markers.
    for (int i = 0; i < 3; ++i) {
        PlaceTintMarker(i, kPickerNoTint, kPickerNoTint);
        pickers_[size_t(i)].TintX = int32_t(platform::RoundHalfEven(double(kPickerNoTint + kHalfMarker)));
        pickers_[size_t(i)].TintY = pickers_[size_t(i)].TintX;
    }
    loading_ = false;
    const QVariant tag = resultFill_->Tag();
    if (tag.typeId() == QMetaType::QString)
        ApplyMarkerTag(tag.toString());
    UpdatePicker(0);
    UpdatePicker(1);
    UpdatePlain();
}

void ColorPicker::SetColorArea(int32_t value)
{
    colorArea_ = value;
    ShowArea();
}

void ColorPicker::SetNoComplex(bool value)
{
    noComplex_ = value;
    if (value)
        colorArea_ = 0;
    area_->setVisible(visibleColors_ && !noComplex_);
    ShowArea();
}

void ColorPicker::SetVisibleColors(bool value)
{
    if (value) {
        ShowArea();
    } else {
        for (QWidget *w : gradientControls_)
            w->hide();
        for (QWidget *w : plainControls_)
            w->hide();
    }
    area_->setVisible(value && !noComplex_);
    visibleColors_ = value;
}

void ColorPicker::SetEnabledColors(bool value)
{
    setUpdatesEnabled(false);
    enabledColors_ = value;
    for (QGroupBox *frame : frame_)
        frame->setEnabled(value);
    area_->setEnabled(value);
    angleBox_->setEnabled(value);
    angleLabel_->setEnabled(value);
    for (PickerSquare *square : Squares())
        square->SetActive(value);
    // The tint squares and bars keep their pictures while inactive, drawn
    // at the current brightness.
    if (value) {
        DrawSwatch(0);
        DrawSwatch(1);
        DrawResult();
        UpdatePlain();
    } else {
        for (PickerImage *image : {swatch_[0], swatch_[1], result_, plain_})
            image->SetPicture(QImage());
    }
    SetCanMouseClick(canMouseClick_);
    setUpdatesEnabled(true);
}

void ColorPicker::SetCanMouseClick(bool value)
{
    canMouseClick_ = value;
    for (PickerImage *image : {result_, plain_}) {
        if (value && enabledColors_)
            image->setCursor(CursorFromResource(QStringLiteral("CLICK")));
        else
            image->unsetCursor();
    }
}

int32_t ColorPicker::SingleFrameLeft() const
{
    return int32_t(platform::RoundHalfEven(frame_[2]->x() * 1440.0 / logicalDpiX()));
}

int32_t ColorPicker::SingleFrameWidth() const
{
    return int32_t(platform::RoundHalfEven(frame_[2]->width() * 1440.0 / logicalDpiX()));
}

void ColorPicker::SetFont(const QFont &value)
{
    setFont(value);
    FitSideColumns();
}

// ------------------------------------------------------------ settings text

PickerSettings ColorPicker::CurrentSettings() const
{
    PickerSettings s;
    s.area = colorArea_;
    for (size_t k = 0; k < 3; ++k) {
        PickerSettingsColor &c = s.pickers[k];
        const QPointF tint = tint_[k]->MarkerPos();
        c.tintLeft = float(tint.x());
        c.tintTop = float(tint.y());
        c.brightTop = float(bright_[k]->MarkerPos().y());
        c.red = ChannelOf(red_[k]);
        c.green = ChannelOf(green_[k]);
        c.blue = ChannelOf(blue_[k]);
        if (k < 2) {
            c.alphaTop = float(alpha_[k]->MarkerPos().y());
            c.alpha = OpacityOf(alphaBox_[k]);
        }
    }
    s.slider = angleSlider_->value();
    s.angle = AngleOf(angleBox_);
    return s;
}

QString ColorPicker::GetCpsSettings() const
{
    return FormatColorPickerSettings(CurrentSettings());
}

bool ColorPicker::SetCpsSettings(const QString &settings)
{
    const auto parsed = ParseColorPickerSettings(settings);
    if (!parsed)
        return false;
    ApplySettings(*parsed);
    return true;
}

void ColorPicker::ApplySettings(const PickerSettings &s)
{
    loading_ = true;
    colorArea_ = s.area;
    ShowArea();
    auto boxes = [this](size_t k, const PickerSettingsColor &c) {
        tint_[k]->SetMarkerPos(QPointF(c.tintLeft, c.tintTop));
        bright_[k]->SetMarkerTop(c.brightTop);
        red_[k]->setText(QString::number(c.red));
        green_[k]->setText(QString::number(c.green));
        blue_[k]->setText(QString::number(c.blue));
        if (k < 2) {
            alpha_[k]->SetMarkerTop(c.alphaTop);
            alphaBox_[k]->setText(QString::number(c.alpha));
        }
    };
    boxes(0, s.pickers[0]);
    boxes(1, s.pickers[1]);
    angleSlider_->setValue(s.slider);
    angleBox_->setText(FormatPickerNumber(s.angle));
    boxes(2, s.pickers[2]);
    loading_ = false;

    for (size_t k = 0; k < 3; ++k) {
        const PickerSettingsColor &c = s.pickers[k];
        PickerState &p = pickers_[k];
        p.Color = platform::RGBColor(uint8_t(c.red), uint8_t(c.green), uint8_t(c.blue));
        if (k < 2) {
            p.Alpha = uint8_t(c.alpha);
            p.AlphaY = c.alphaTop;
        }
        // The brightness marker's top lies one pixel above the pointer.
        p.BrightY = c.brightTop + 1.0f;
        p.TintX = int32_t(platform::RoundHalfEven(double(kHalfMarker + c.tintLeft)));
        p.TintY = int32_t(platform::RoundHalfEven(double(kHalfMarker + c.tintTop)));
    }
    for (int i = 0; i < 3; ++i)
        ApplyBrightness(i, pickers_[size_t(i)].BrightY, true);
    for (PickerSquare *square : tint_)
        square->SetMarkerShown(true);
    SetEnabledColors(enabledColors_);
}

bool ColorPicker::ApplyMarkerTag(const QString &text)
{
    const auto record = ParsePickerMarkerRecord(text);
    if (!record)
        return false;
    auto place = [this](int i, float left, float top, float brightTop) {
        PickerState &p = pickers_[size_t(i)];
        tint_[size_t(i)]->SetMarkerPos(QPointF(left, top));
        p.TintX = int32_t(platform::RoundHalfEven(double(left + kHalfMarker)));
        p.TintY = int32_t(platform::RoundHalfEven(double(top + kHalfMarker)));
        bright_[size_t(i)]->SetMarkerTop(brightTop);
        ApplyBrightness(i, brightTop + 1.0f, true);
        tint_[size_t(i)]->SetMarkerShown(true);
    };
    if (!record->twoColors) {
        const auto &m = record->markers[0];
        for (int i : {2, 0, 1}) {
            if (i < 2)
                alpha_[size_t(i)]->SetMarkerTop(kPickerBarHeight - kBrightMarkerHeight / 2.0);
            place(i, m[0], m[1], m[2]);
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            const auto &m = record->markers[size_t(i)];
            alpha_[size_t(i)]->SetMarkerTop(m[3]);
            place(i, m[0], m[1], m[2]);
        }
    }
    return true;
}

// ------------------------------------------------------------ areas

void ColorPicker::ShowArea()
{
    area_->setText(GetText(colorArea_ == 0 ? 110021 : 110022));
    for (QWidget *w : gradientControls_)
        w->setVisible(colorArea_ != 0);
    for (QWidget *w : plainControls_)
        w->setVisible(colorArea_ == 0);
}

void ColorPicker::AreaClicked()
{
    colorArea_ = colorArea_ == 0 ? 1 : 0;
    ShowArea();
    ColorsChange.Raise();
}

// ------------------------------------------------------------ drawing

QImage ColorPicker::ColorPlusPicture(int width, int height, platform::OleColor c1, int a1, int64_t c2, int a2,
                                     float angle)
{
    const bool none = c2 < 0;
    scratchFill_->SetColors(c1, none ? c1 : platform::OleColor(c2), uint8_t(a1), uint8_t(none ? a1 : a2), angle);
    return ImageOf(helper_->PictureFromColorPlus(width, height, scratchFill_,
                                                 kvLabelPrinter5::kvHS_HatchStyleLargeCheckerBoard));
}

void ColorPicker::DrawTint(int i)
{
    const auto &image = pickers_[size_t(i)].Image;
    tint_[size_t(i)]->SetPicture(
        ImageOf(helper_->PictureFromImagePlus(kPickerSquareSize, kPickerSquareSize, image, false, kWhite)));
}

void ColorPicker::DrawSwatch(int i)
{
    if (!enabledColors_)
        return;
    PickerImage *swatch = swatch_[size_t(i)];
    const QSize inner = swatch->InnerSize();
    const PickerState &p = pickers_[size_t(i)];
    swatch->SetPicture(ColorPlusPicture(inner.width(), inner.height(), p.Color, p.Alpha, -1, 255, 0));
}

void ColorPicker::DrawResult()
{
    if (loading_)
        return;
    const QSize inner = result_->InnerSize();
    result_->SetPicture(ColorPlusPicture(inner.width(), inner.height(), pickers_[0].Color, pickers_[0].Alpha,
                                         pickers_[1].Color, pickers_[1].Alpha, AngleOf(angleBox_)));
    ColorsChange.Raise();
}

void ColorPicker::UpdatePlain()
{
    if (enabledColors_)
        plain_->SetPicture(ColorPlusPicture(2, 2, pickers_[2].Color, 255, -1, 255, 0));
    ShowChannels(2);
    ColorsChange.Raise();
}

void ColorPicker::UpdatePicker(int i)
{
    if (loading_ || updating_)
        return;
    updating_ = true;
    ShowChannels(i);
    if (i < 2) {
        alphaBox_[size_t(i)]->setText(QString::number(pickers_[size_t(i)].Alpha));
        DrawResult();
        DrawSwatch(i);
        PlaceOpacityMarker(i);
        ColorsChange.Raise();
    }
    updating_ = false;
}

void ColorPicker::ShowChannels(int i)
{
    int32_t r = 0, g = 0, b = 0;
    SplitRgb(int32_t(pickers_[size_t(i)].Color), r, g, b);
    const bool wasUpdating = updating_;
    updating_ = true;
    red_[size_t(i)]->setText(QString::number(r));
    green_[size_t(i)]->setText(QString::number(g));
    blue_[size_t(i)]->setText(QString::number(b));
    updating_ = wasUpdating;
}

void ColorPicker::PlaceTintMarker(int i, float left, float top)
{
    tint_[size_t(i)]->SetMarkerPos(QPointF(left, top));
}

void ColorPicker::PlaceOpacityMarker(int i)
{
    const double h = kPickerBarHeight;
    double t = platform::RoundHalfEven(pickers_[size_t(i)].Alpha * h / 255.0);
    if (t <= 0)
        t = -1;
    else if (t >= h)
        t = platform::RoundHalfEven(h - 1);
    alpha_[size_t(i)]->SetMarkerTop(t);
}

// ------------------------------------------------------------ pointer steps

void ColorPicker::ApplyBrightness(int i, float y, bool forced)
{
    PickerState &p = pickers_[size_t(i)];
    if (!forced && y == p.BrightY)
        return;
    p.Image->Reset();
    const float m = kBarMiddle;
    if (y != m) {
        if (y <= m) {
            const float d = std::clamp(y * 255.0f / m, 0.0f, 255.0f);
            const float scale = d / 255.0f;
            p.Image->SetRed(scale);
            p.Image->SetBlue(scale);
            p.Image->SetGreen(scale);
        } else {
            const float d = std::clamp((y - m) * 255.0f / m, 0.0f, 255.0f);
            p.Image->SetAlpha((255.0f - d) / 255.0f);
        }
    }
    DrawTint(i);
    TintStep(i, QPointF(p.TintX, p.TintY));
    bright_[size_t(i)]->SetMarkerTop(y - 1.0f);
    p.BrightY = y;
}

void ColorPicker::TintStep(int i, QPointF pos)
{
    PickerSquare *square = tint_[size_t(i)];
    square->SetMarkerShown(true);
    const auto pixel = square->PixelAt(pos.x(), pos.y());
    if (!pixel)
        return;
    PickerState &p = pickers_[size_t(i)];
    p.Color = FromRgb(*pixel);
    if (i == 2)
        UpdatePlain();
    else
        UpdatePicker(i);
    p.TintX = int32_t(platform::RoundHalfEven(pos.x()));
    p.TintY = int32_t(platform::RoundHalfEven(pos.y()));
    square->SetMarkerPos(QPointF(std::floor(pos.x() - kHalfMarker), std::floor(pos.y() - kHalfMarker)));
}

void ColorPicker::BrightnessStep(int i, QPointF pos)
{
    // Beyond the bar the brightness stops at black or white.
    ApplyBrightness(i, std::clamp(float(pos.y()), 0.0f, float(kPickerBarHeight)), false);
}

void ColorPicker::OpacityStep(int i, QPointF pos)
{
    PickerState &p = pickers_[size_t(i)];
    const float y = float(pos.y());
    if (y == p.AlphaY)
        return;
    const double a = platform::RoundHalfEven((y + 2.0) * 255.0 / kPickerBarHeight);
    if (a < 0 || a > 255)
        return;
    p.Alpha = uint8_t(a);
    p.AlphaY = y;
    alphaDrag_[size_t(i)] = true;
    UpdatePicker(i);
    alphaDrag_[size_t(i)] = false;
}

// ------------------------------------------------------------ boxes

void ColorPicker::ChannelChanged(int i)
{
    if (loading_ || updating_)
        return;
    const size_t k = size_t(i);
    int32_t rgb[3] = {0, 0, 0};
    SplitRgb(int32_t(pickers_[k].Color), rgb[0], rgb[1], rgb[2]);
    PickerBox *boxes[3] = {red_[k], green_[k], blue_[k]};
    for (int c = 0; c < 3; ++c) {
        const auto v = BoxNumber(boxes[c]);
        if (!v)
            continue;
        const double r = platform::RoundHalfEven(*v);
        if (r < 0 || r > 255)
            continue;
        rgb[c] = int32_t(r);
    }
    const platform::OleColor color = platform::RGBColor(uint8_t(rgb[0]), uint8_t(rgb[1]), uint8_t(rgb[2]));
    if (color == pickers_[k].Color)
        return;
    pickers_[k].Color = color;
    if (i == 2)
        UpdatePlain();
    else
        UpdatePicker(i);
}

void ColorPicker::ChannelValidate(PickerBox *box)
{
    const auto v = BoxNumber(box);
    if (box->text().isEmpty() || (v && platform::RoundHalfEven(*v) > 255))
        box->setText(QStringLiteral("0"));
}

void ColorPicker::OpacityChanged(int i)
{
    const size_t k = size_t(i);
    if (loading_ || updating_ || alphaDrag_[k])
        return;
    const auto v = BoxNumber(alphaBox_[k]);
    if (!v)
        return;
    const double a = platform::RoundHalfEven(*v);
    if (a < 0 || a > 255 || uint8_t(a) == pickers_[k].Alpha)
        return;
    pickers_[k].Alpha = uint8_t(a);
    UpdatePicker(i);
}

void ColorPicker::OpacityValidate(int i)
{
    PickerBox *box = alphaBox_[size_t(i)];
    const auto v = BoxNumber(box);
    if (box->text().isEmpty() || (v && platform::RoundHalfEven(*v) > 255))
        box->setText(QStringLiteral("255"));
}

void ColorPicker::SliderMoved()
{
    if (angleSync_)
        return;
    angleSync_ = true;
    angleBox_->setText(QString::number(angleSlider_->value()));
    DrawResult();
    angleSync_ = false;
}

void ColorPicker::AngleChanged()
{
    if (angleSync_)
        return;
    const auto v = BoxNumber(angleBox_);
    if (!v)
        return;
    angleSync_ = true;
    double angle = *v;
    if (angle >= 360) {
        angle = 0;
        angleBox_->setText(QStringLiteral("0"));
    }
    DrawResult();
    angleSlider_->setValue(int(std::clamp(platform::RoundHalfEven(angle), 0.0, 359.0)));
    angleSync_ = false;
}

void ColorPicker::AngleValidate()
{
    const auto v = BoxNumber(angleBox_);
    double angle = v.value_or(0.0);
    if (angle >= 360 || angle < 0)
        angle = 0;
    angle = platform::RoundHalfEven(angle * 10.0) / 10.0;
    angleBox_->setText(QString::number(angle));
    angleSlider_->setValue(int(std::clamp(platform::RoundHalfEven(angle), 0.0, 359.0)));
}

void ColorPicker::CopyPicker(int from)
{
    QStringList fields = GetCpsSettings().split(QLatin1Char('\n'));
    const int source = from == 0 ? 1 : 9;
    const int target = from == 0 ? 9 : 1;
    for (int f = 0; f < 8; ++f)
        fields[target + f] = fields[source + f];
    SetCpsSettings(fields.join(QLatin1Char('\n')));
}

void ColorPicker::SampleClicked()
{
    if (canMouseClick_ && enabledColors_)
        SampleClick.Raise();
}

// ------------------------------------------------------------ keys, size

bool ColorPicker::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+C, Ctrl+V and Ctrl+D are the control's colour commands wherever
    // the focus is in it, where its window copies and pastes colours: a box
    // then keeps none of them for itself (it would paste the clipboard's
    // digits after the pasted colour's, or copy its text over the system
    // clipboard). Where no window does (the plain colour dialog), the boxes
    // copy and paste their text as any box does. Ctrl+D would delete a
    // character: never the box's.
    if (event->type() == QEvent::KeyPress) {
        // Raised for every part of the control the focus may be in.
        const int32_t key = ClipboardKey(static_cast<QKeyEvent *>(event));
        if (qobject_cast<QLineEdit *>(watched) && (key == 3 || (key != 0 && ClipboardKeyDown.HandlerCount() > 0)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

int32_t ColorPicker::ClipboardKey(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return 0;
    int32_t type = 0;
    switch (event->key()) {
    case Qt::Key_C: type = 1; break;
    case Qt::Key_V: type = 2; break;
    case Qt::Key_D: type = 3; break;
    default: return 0;
    }
    int32_t raised = type;
    ClipboardKeyDown.Raise(raised);
    return type;
}

void ColorPicker::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Resize.Raise();
}

} // namespace Quillmark5
