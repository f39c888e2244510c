#include "app/editors/common/PicturePanel.h"

#include "app/editors/IEditor.h"
#include "app/host/JobHost.h"
#include "app/shell/ColorPreviewPictures.h"
#include "app/shell/EZTwain.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/PictureFile.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "app/widgets/KeyboardReach.h"
#include "engine/control/Helper.h"
#include "engine/model/ImagePlus.h"
#include "engine/render/GraphicRenderer.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolBar>
#include <QVBoxLayout>

using namespace kvLabelPrinter5;

namespace Quillmark5 {

namespace {

// The size items: the picture at its own size, zoomed, stretched.
constexpr int32_t kZoomItems[3][2] = {{110890, 0}, {110504, kvPA_Zoom}, {110505, kvPA_Stretch}};
// The alignment items: horizontal and vertical flags combined.
constexpr int32_t kAlignItems[9][2] = {
    {110920, kvPA_Left | kvPA_Top},    {110921, kvPA_Center | kvPA_Top},    {110922, kvPA_Right | kvPA_Top},
    {110923, kvPA_Left | kvPA_Middle}, {110924, kvPA_Center | kvPA_Middle}, {110925, kvPA_Right | kvPA_Middle},
    {110926, kvPA_Left | kvPA_Bottom}, {110927, kvPA_Center | kvPA_Bottom}, {110928, kvPA_Right | kvPA_Bottom},
};
constexpr int kCenterMiddle = 4;

PicturePanel::ClipArtSource &ClipArtSourceSlot()
{
    static PicturePanel::ClipArtSource source;
    return source;
}

// A scale of 0 to 1 as a slider position of 0 to 255.
int ScaleToSlider(float value)
{
    return platform::RoundToInt(double(value) * 255.0);
}

QSlider *MakeSlider(int maximum, QWidget *parent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    return slider;
}

} // namespace

PicturePanel::PicturePanel(QWidget *parent) : PicturePanel(Options(), parent) {}

PicturePanel::PicturePanel(const Options &options, QWidget *parent) : QWidget(parent), options_(options)
{
    Build();
    FillLists();
    UpdateButtonStates();
}

PicturePanel::~PicturePanel() = default;

void PicturePanel::SetClipArtSource(ClipArtSource source)
{
    ClipArtSourceSlot() = std::move(source);
}

// --- Building --------------------------------------------------------------------------

QAction *PicturePanel::AddButton(const QString &key, int32_t caption, int32_t tip)
{
    QAction *action = tlbPic_->addAction(IconFromResource(key), GetText(caption));
    action->setObjectName(key);
    action->setToolTip(GetText(tip));
    connect(action, &QAction::triggered, this, [this, key] { ButtonClicked(key); });
    return action;
}

void PicturePanel::Build()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);

    tlbPic_ = new QToolBar(this);
    ReachToolbarByTab(tlbPic_);
    tlbPic_->setObjectName(QStringLiteral("tlbPic"));
    tlbPic_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tlbPic_->setIconSize(QSize(32, 32));
    tlbPic_->setFloatable(false);
    tlbPic_->setMovable(false);
    if (options_.buttons & FieldButton)
        AddButton(QStringLiteral("FIELD"), 111059, 110009);
    if (options_.buttons & LoadButton)
        AddButton(QStringLiteral("LOADIMAGE"), 111060, 110660);
    if (options_.buttons & TwainButton)
        AddButton(QStringLiteral("TWAIN"), 111061, 110661);
    if (options_.buttons & ClipartButton)
        AddButton(QStringLiteral("CLIPART"), 110962, 110960);
    if (options_.buttons & EraseButton) {
        tlbPic_->addSeparator();
        AddButton(QStringLiteral("ERASE"), 111062, 110662);
    }
    outer->addWidget(tlbPic_);

    auto *row = new QHBoxLayout;
    outer->addLayout(row, 1);

    shpImg_ = new QFrame(this);
    shpImg_->setObjectName(QStringLiteral("shpImg"));
    shpImg_->setFrameShape(QFrame::Box);
    shpImg_->setLineWidth(1);
    shpImg_->setFixedSize(options_.previewSize + 2, options_.previewSize + 2);
    imgPic_ = new QLabel(shpImg_);
    imgPic_->setObjectName(QStringLiteral("imgPic"));
    imgPic_->setGeometry(1, 1, options_.previewSize, options_.previewSize);
    imgPic_->setScaledContents(true);
    ClearColorPreview(imgPic_);
    row->addWidget(shpImg_, 0, Qt::AlignTop);

    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    row->addLayout(grid, 1);
    int line = 0;

    cboPicZoom_ = new QComboBox(this);
    cboPicZoom_->setObjectName(QStringLiteral("cboPicZoom"));
    auto *lblZoom = new QLabel(GetText(110503), this);
    lblZoom->setBuddy(cboPicZoom_);
    grid->addWidget(lblZoom, line, 0);
    grid->addWidget(cboPicZoom_, line++, 1, 1, 2);

    cboPicAlign_ = new QComboBox(this);
    cboPicAlign_->setObjectName(QStringLiteral("cboPicAlign"));
    lblAlign_ = new QLabel(GetText(110919), this);
    lblAlign_->setBuddy(cboPicAlign_);
    grid->addWidget(lblAlign_, line, 0);
    grid->addWidget(cboPicAlign_, line++, 1, 1, 2);

    for (auto &icon : imgColors_) {
        icon = new QLabel(this);
        icon->setFixedSize(24, 24);
    }
    if (options_.colorSliders) {
        for (int i = 0; i < 3; ++i) {
            sldRgb_[size_t(i)] = MakeSlider(255, this);
            connect(sldRgb_[size_t(i)], &QSlider::valueChanged, this, [this, i] { RgbMoved(i); });
            grid->addWidget(imgColors_[size_t(i)], line, 0, Qt::AlignRight);
            grid->addWidget(sldRgb_[size_t(i)], line++, 1, 1, 2);
        }
    }
    sldAlpha_ = MakeSlider(255, this);
    sldAlpha_->setObjectName(QStringLiteral("sldAlpha"));
    connect(sldAlpha_, &QSlider::valueChanged, this, [this] { AlphaMoved(); });
    grid->addWidget(imgColors_[3], line, 0, Qt::AlignRight);
    grid->addWidget(sldAlpha_, line++, 1, 1, 2);
    if (options_.colorSliders) {
        // 254 at most: the smallest gamma written is 1/255.
        sldGamma_ = MakeSlider(254, this);
        sldGamma_->setObjectName(QStringLiteral("sldGamma"));
        connect(sldGamma_, &QSlider::valueChanged, this, [this] { GammaMoved(); });
        grid->addWidget(imgColors_[4], line, 0, Qt::AlignRight);
        grid->addWidget(sldGamma_, line++, 1, 1, 2);
    }
    SetColorChannelIcons(imgColors_);
    for (QLabel *icon : imgColors_)
        icon->setVisible(icon->parentWidget() && grid->indexOf(icon) >= 0);

    cboInterpol_ = new QComboBox(this);
    cboInterpol_->setObjectName(QStringLiteral("cboInterpol"));
    auto *lblInterpol = new QLabel(GetText(110507), this);
    lblInterpol->setBuddy(cboInterpol_);
    grid->addWidget(lblInterpol, line, 0);
    grid->addWidget(cboInterpol_, line++, 1, 1, 2);
    grid->setRowStretch(line, 1);

    connect(cboPicZoom_, &QComboBox::activated, this, [this] { ZoomClicked(); });
    connect(cboPicAlign_, &QComboBox::activated, this, [this] { AlignClicked(); });
    connect(cboInterpol_, &QComboBox::activated, this, [this] { InterpolationClicked(); });
}

void PicturePanel::FillLists()
{
    for (const auto &item : kZoomItems)
        cboPicZoom_->addItem(GetText(item[0]), item[1]);
    cboPicZoom_->setToolTip(GetText(110506));
    for (const auto &item : kAlignItems)
        cboPicAlign_->addItem(GetText(item[0]), item[1]);
    cboPicAlign_->setToolTip(GetText(110929));
    // text-ids: 110508-110514
    for (int32_t i = 0; i < 7; ++i)
        cboInterpol_->addItem(GetText(110508 + i), i + 1);
    cboInterpol_->setToolTip(GetText(110515));
}

void PicturePanel::UpdateButtonStates()
{
    if (QAction *twain = ToolbarAction(QStringLiteral("TWAIN")))
        twain->setEnabled(cEZTwain::Available());
    if (QAction *clipart = ToolbarAction(QStringLiteral("CLIPART")))
        clipart->setEnabled(static_cast<bool>(ClipArtSourceSlot()) ||
                            static_cast<bool>(RegisteredEditorWindows().clipArtPicker));
}

QAction *PicturePanel::ToolbarAction(const QString &key) const
{
    for (QAction *action : tlbPic_->actions()) {
        if (action->objectName() == key)
            return action;
    }
    return nullptr;
}

// --- Loading and writing back ------------------------------------------------------------

void PicturePanel::SelectAlignment(int32_t flags)
{
    // The first item whose two flags are both set; centre/middle otherwise.
    static const int order[] = {0, 1, 2, 3, 5, 6, 7, 8};
    for (int index : order) {
        const int32_t wanted = kAlignItems[index][1];
        if ((flags & wanted) == wanted) {
            cboPicAlign_->setCurrentIndex(index);
            return;
        }
    }
    cboPicAlign_->setCurrentIndex(kCenterMiddle);
}

void PicturePanel::Load(const ImagePlus &settings, const QByteArray &pictureBytes, const QByteArray &sourceBytes)
{
    loading_ = true;
    workingImage_.reset();
    const int32_t align = settings.PictureAlign();
    cboPicZoom_->setCurrentIndex((align & kvPA_Zoom) ? 1 : (align & kvPA_Stretch) ? 2 : 0);
    SelectAlignment(align);
    sldAlpha_->setValue(255 - ScaleToSlider(settings.Alpha()));
    if (sldGamma_)
        sldGamma_->setValue(255 - ScaleToSlider(settings.Gamma()));
    const float scales[3] = {settings.Red(), settings.Green(), settings.Blue()};
    for (int i = 0; i < 3; ++i) {
        if (sldRgb_[size_t(i)])
            sldRgb_[size_t(i)]->setValue(ScaleToSlider(scales[i]));
    }
    cboInterpol_->setCurrentIndex(int(settings.InterpolationMode()) - 1);

    pictureBytes_ = pictureBytes;
    pictureSourceBytes_ = sourceBytes;
    auto image = std::make_shared<ImagePlus>();
    image->SetPersistGdiPlus(true);
    try {
        image->SetPicture(QVariant(settings.ImageType() != kvIP_LegacyGdi ? sourceBytes : pictureBytes));
    } catch (const platform::ComError &) {
        // Stored bytes the engine no longer reads: shown without a picture.
    }
    image->SetPictureAlign(align);
    image->SetAlpha(settings.Alpha());
    image->SetGamma(settings.Gamma());
    image->SetRed(settings.Red());
    image->SetGreen(settings.Green());
    image->SetBlue(settings.Blue());
    image->SetInterpolationMode(settings.InterpolationMode());
    workingImage_ = std::move(image);

    const bool alignable = cboPicZoom_->currentIndex() < 2;
    cboPicAlign_->setEnabled(alignable);
    lblAlign_->setEnabled(alignable);
    UpdateButtonStates();
    RefreshPicturePreview();
    loading_ = false;
}

void PicturePanel::Clear()
{
    if (workingImage_)
        workingImage_->ClearPicture();
    workingImage_.reset();
    pictureBytes_.clear();
    pictureSourceBytes_.clear();
    ClearColorPreview(imgPic_);
}

void PictureValues::WritePicture(ImagePlus &target) const
{
    target.SetPicture(QVariant(heldAsSource ? sourceBytes : pictureBytes));
    target.SetPersistGdiPlus(true);
}

void PictureValues::WriteSettings(ImagePlus &target) const
{
    target.SetPictureAlign(align);
    target.SetAlpha(alpha);
    target.SetGamma(gamma);
    target.SetRed(red);
    target.SetGreen(green);
    target.SetBlue(blue);
    target.SetInterpolationMode(interpolation);
}

PictureValues PicturePanel::Values() const
{
    PictureValues values;
    values.pictureBytes = pictureBytes_;
    values.sourceBytes = pictureSourceBytes_;
    values.heldAsSource = workingImage_ && workingImage_->ImageType() == kvIP_Gdiplus;
    values.sizeChosen = cboPicZoom_->currentIndex() >= 0;
    values.alignmentChosen = cboPicAlign_->currentIndex() >= 0;
    values.align = CurrentPictureAlign();
    values.alpha = AlphaValue();
    values.gamma = GammaValue();
    values.red = ColorValue(0);
    values.green = ColorValue(1);
    values.blue = ColorValue(2);
    values.interpolation = InterpolationValue();
    return values;
}

void PicturePanel::ShowPlaceholder(const QByteArray &bytes)
{
    if (!workingImage_)
        return;
    workingImage_->SetPicture(QVariant(bytes));
    pictureBytes_ = bytes;
    RefreshPicturePreview();
}

// --- Values --------------------------------------------------------------------------------

int32_t PicturePanel::CurrentPictureAlign() const
{
    const int32_t zoom = cboPicZoom_->currentIndex() >= 0 ? cboPicZoom_->currentData().toInt() : 0;
    const int32_t align = cboPicAlign_->currentIndex() >= 0 ? cboPicAlign_->currentData().toInt() : 0;
    return zoom | align;
}

float PicturePanel::AlphaValue() const
{
    return float(255 - sldAlpha_->value()) / 255.0f;
}

float PicturePanel::GammaValue() const
{
    return sldGamma_ ? float(255 - sldGamma_->value()) / 255.0f : 1.0f;
}

float PicturePanel::ColorValue(int channel) const
{
    QSlider *slider = sldRgb_[size_t(channel)];
    return slider ? float(slider->value()) / 255.0f : 1.0f;
}

int32_t PicturePanel::InterpolationValue() const
{
    return cboInterpol_->currentIndex() + 1;
}

// --- Handlers --------------------------------------------------------------------------------

bool PicturePanel::Ready() const
{
    return !loading_ && workingImage_ != nullptr;
}

void PicturePanel::RefreshPicturePreview()
{
    if (!workingImage_) {
        ClearColorPreview(imgPic_);
        return;
    }
    Helper helper;
    const platform::PicturePtr picture =
        helper.PictureFromImagePlus(imgPic_->width(), imgPic_->height(), workingImage_, true, 0xFFFFFF);
    imgPic_->setPixmap(picture ? QPixmap::fromImage(picture->Image()) : QPixmap());
}

void PicturePanel::ZoomClicked()
{
    const bool alignable = cboPicZoom_->currentIndex() < 2;
    cboPicAlign_->setEnabled(alignable);
    lblAlign_->setEnabled(alignable);
    if (!Ready())
        return;
    workingImage_->SetPictureAlign(CurrentPictureAlign());
    RefreshPicturePreview();
    Changed.Raise();
}

void PicturePanel::AlignClicked()
{
    if (!Ready())
        return;
    workingImage_->SetPictureAlign(CurrentPictureAlign());
    RefreshPicturePreview();
    Changed.Raise();
}

void PicturePanel::InterpolationClicked()
{
    if (!Ready() || cboInterpol_->currentIndex() < 0)
        return;
    workingImage_->SetInterpolationMode(InterpolationValue());
    RefreshPicturePreview();
    Changed.Raise();
}

void PicturePanel::AlphaMoved()
{
    if (!Ready())
        return;
    workingImage_->SetAlpha(AlphaValue());
    RefreshPicturePreview();
    Changed.Raise();
}

void PicturePanel::GammaMoved()
{
    if (!Ready())
        return;
    workingImage_->SetGamma(GammaValue());
    RefreshPicturePreview();
    Changed.Raise();
}

void PicturePanel::RgbMoved(int channel)
{
    if (!Ready())
        return;
    const float value = ColorValue(channel);
    if (channel == 0)
        workingImage_->SetRed(value);
    else if (channel == 1)
        workingImage_->SetGreen(value);
    else
        workingImage_->SetBlue(value);
    RefreshPicturePreview();
    Changed.Raise();
}

// --- Toolbar -----------------------------------------------------------------------------------

void PicturePanel::RunButton(const QString &key)
{
    QAction *action = ToolbarAction(key);
    if (action && action->isEnabled())
        ButtonClicked(key);
}

void PicturePanel::ButtonClicked(const QString &key)
{
    if (!Ready())
        return;
    if (key == QLatin1String("FIELD")) {
        FieldClicked.Raise();
        return;
    }
    QString path;
    try {
        QByteArray bytes;
        if (key == QLatin1String("LOADIMAGE")) {
            if (!ReadPictureFile(bytes, path))
                return;
        } else if (key == QLatin1String("TWAIN")) {
            if (!ReadScan(bytes))
                return;
        } else if (key == QLatin1String("CLIPART")) {
            if (!ReadClipArt(bytes))
                return;
        } else if (key != QLatin1String("ERASE")) {
            return;
        }
        TakePicture(bytes);
    } catch (const platform::ComError &e) {
        ShowLoadFailure(e.Number(), e.Description(), path);
    } catch (const std::bad_alloc &) {
        ShowLoadFailure(platform::kErrInvalidFileFormat, QString(), path);
    }
}

bool PicturePanel::ReadPictureFile(QByteArray &bytes, QString &path)
{
    path = ChoosePictureFile(window());
    if (path.isEmpty())
        return false;
    ReadPickedPictureFile(path, bytes);
    return true;
}

bool PicturePanel::ReadScan(QByteArray &bytes)
{
    cEZTwain twain;
    twain.setHWndOwner(window());
    if (!twain.SelectImageSource())
        return false;
    bytes = twain.AquireToByteArray();
    return !bytes.isEmpty();
}

bool PicturePanel::ReadClipArt(QByteArray &bytes)
{
    if (ClipArtSourceSlot()) {
        bytes = ClipArtSourceSlot()(window());
    } else {
        IJobHost *host = MainJobHost();
        if (!host)
            return false;
        bytes = host->ShowClipartForm(window());
    }
    return !bytes.isEmpty();
}

void PicturePanel::SetJob(const std::shared_ptr<kvLabelPrinter5::LabelPrinter> &job,
                          const std::shared_ptr<const kvLabelPrinter5::ImagePlus> &edited)
{
    job_ = job;
    edited_ = edited;
}

void PicturePanel::TakePicture(const QByteArray &bytes)
{
    // The working picture refuses bytes that are no picture and keeps what
    // it had; the bytes are taken only once it has accepted them.
    if (bytes.isEmpty()) {
        workingImage_->ClearPicture();
    } else {
        // The copy the preview was drawn from goes before the new picture
        // is decoded; the preview itself is kept as drawn.
        ForgetConvertedPicture(*workingImage_);
        // The element's own job, else the main window's.
        const auto job = job_.lock();
        IJobHost *host = job ? nullptr : MainJobHost();
        TakePickedPicture(*workingImage_, bytes, job ? job.get() : host ? host->Control() : nullptr,
                          edited_.lock().get());
    }
    pictureBytes_ = bytes;
    if (workingImage_->ImageType() == kvIP_Gdiplus)
        pictureSourceBytes_ = bytes;
    RefreshPicturePreview();
    PictureReplaced.Raise();
    Changed.Raise();
}

void PicturePanel::ShowLoadFailure(int32_t number, const QString &description, const QString &path)
{
    ShowMessage(PictureLoadFailureText(number, description, path), MbIconStop, window());
}

} // namespace Quillmark5
