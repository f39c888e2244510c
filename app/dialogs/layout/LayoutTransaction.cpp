#include "app/dialogs/layout/LayoutTransaction.h"

#include "app/dialogs/layout/LayoutPageRules.h"
#include "app/shell/PictureFile.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/print/PrintSettings.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <QCoreApplication>
#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// Runs one step of a restore; a failure is dropped so the next step runs.
template <typename Step> void BestEffort(Step &&step)
{
    try {
        step();
    } catch (const std::exception &) {
    }
}

} // namespace

LayoutTransaction::LayoutTransaction(LabelPrinter &control)
    : control_(&control)
{
}

LayoutTransaction::~LayoutTransaction() = default;

void LayoutTransaction::SetApplyEnabled(bool enabled)
{
    applyEnabled_ = enabled;
    if (ApplyEnabledChanged)
        ApplyEnabledChanged(enabled);
}

void LayoutTransaction::ReadSavedResizeOptions()
{
    savedResize_ = ReadResizeOptions();
}

void LayoutTransaction::InitSettings()
{
    const LabelPrinter &c = *control_;
    LayoutSnapshot s;
    s.paperSize = c.PaperSize();
    s.printPaperSize = c.PrintSettings()->PaperSize();
    s.marginLeft = c.MarginLeft();
    s.marginRight = c.MarginRight();
    s.marginTop = c.MarginTop();
    s.marginBottom = c.MarginBottom();
    s.spaceX = c.LabelSpaceX();
    s.spaceY = c.LabelSpaceY();
    s.tollerance = c.Tollerance();
    s.paperWidth = c.PaperWidth();
    s.paperHeight = c.PaperHeight();
    s.cols = c.LabelCols();
    s.rows = c.LabelRows();
    s.orientation = c.PaperOrientation();
    s.shape = c.LabelShape();
    s.shapeRatio = c.LabelShapeRoundRectRatio();
    s.continuousForm = c.LayoutContinousForm();

    const ImagePlus &image = *c.LayoutScreenImage();
    s.imageAlign = image.PictureAlign();
    s.imageAlpha = image.Alpha();
    s.imageAlphaByte = platform::CByte(platform::RoundHalfEven(static_cast<double>(image.Alpha()) * 255.0));
    s.imageInterpolation = image.InterpolationMode();
    s.imageType = image.ImageType();
    s.imagePersist = image.PersistGdiPlus();
    s.imageBytes = image.ImageData();
    if (s.imageType == kvIP_Gdiplus)
        s.imageSourceBytes = image.GdipSourceStream();
    screenImageBytes_ = s.imageBytes;
    screenImageSourceBytes_ = s.imageSourceBytes;

    s.brand = c.LayoutBrand();
    s.name = c.LayoutName();
    s.info = c.LayoutInfo();
    s.renderingOrder = c.RenderingOrder();
    s.labelWidth = c.LabelWidth();
    s.labelHeight = c.LabelHeight();
    for (const std::shared_ptr<LabelGroup> &group : c.LabelGroups()->List())
        s.quantities.emplace_back(group, group->Quantity());
    snapshot_ = std::move(s);

    geometry_.Record(c);
    BuildScreenImage(snapshot_.imageType == kvIP_Gdiplus ? snapshot_.imageSourceBytes : snapshot_.imageBytes,
                     snapshot_.imageAlign, snapshot_.imageAlpha, snapshot_.imageInterpolation);
    hasScreenImage_ = !screenImageBytes_.isEmpty();
    success_ = false;
    changed_ = false;
}

LayoutForm LayoutTransaction::LoadSettings(const LabelPrinter &source, const LayoutForm &current) const
{
    LayoutForm f = current;
    f.margins[kMarginLeft] = FormatMeasure(source.MarginLeft());
    f.margins[kMarginRight] = FormatMeasure(source.MarginRight());
    f.margins[kMarginTop] = FormatMeasure(source.MarginTop());
    f.margins[kMarginBottom] = FormatMeasure(source.MarginBottom());
    f.margins[kGapX] = FormatMeasure(source.LabelSpaceX());
    f.margins[kGapY] = FormatMeasure(source.LabelSpaceY());
    f.tolerance = FormatMeasure(source.Tollerance());
    f.paperWidth = FormatMeasure(source.PaperWidth());
    f.paperHeight = FormatMeasure(source.PaperHeight());
    f.columns = QString::number(source.LabelCols());
    f.rows = QString::number(source.LabelRows());
    f.orientation = source.PaperOrientation() == kvPOLandscape ? 1 : 0;
    f.paperType = source.LayoutContinousForm() ? 1 : 0;

    const ImagePlus &image = *source.LayoutScreenImage();
    f.sizing = SizingIndexOf(image.PictureAlign());
    f.alignment = AlignmentIndexOf(image.PictureAlign());
    f.transparency = TransparencyOf(image.Alpha());
    f.interpolation = static_cast<int>(image.InterpolationMode()) - 1;

    f.brand = source.LayoutBrand();
    f.model = source.LayoutName();
    f.description = source.LayoutInfo();
    f.roundRect = static_cast<int>(platform::RoundHalfEven(static_cast<double>(source.LabelShapeRoundRectRatio()) * 100));
    f.rendering = source.RenderingOrder() - 1;

    bool listed = false;
    for (const ListItem &item : PaperSizeItems())
        listed = listed || item.value == source.PaperSize();
    if (listed)
        f.paperCode = source.PaperSize();
    else if (f.paperCode < 0)
        f.paperCode = kUserPaperCode;
    f.shape = source.LabelShape();
    return f;
}

bool LayoutTransaction::PaperOrOrientationChanged(const LayoutForm &form) const
{
    if (form.paperCode != snapshot_.paperSize)
        return true;
    if (form.paperCode == kUserPaperCode &&
        (ParseMeasure(form.paperWidth) != snapshot_.paperWidth ||
         ParseMeasure(form.paperHeight) != snapshot_.paperHeight))
        return true;
    return form.orientation + 1 != snapshot_.orientation;
}

bool LayoutTransaction::Fail()
{
    BestEffort([&] { control_->SetScreenUpdate(true); });
    QCoreApplication::processEvents();
    ShowMessage(GetText(110756), MbIconStop, Owner);
    return false;
}

bool LayoutTransaction::ApplyLayout(const LayoutForm &form)
{
    LabelPrinter &c = *control_;
    const float tolerance = ParseMeasure(form.tolerance);
    if (tolerance < 0 || tolerance > 5)
        return Fail();
    float width = 0;
    float height = 0;
    PaperAsLaid(form, width, height);

    try {
        c.SetScreenUpdate(false);
        const int32_t oldCells = int32_t(c.LabelCols()) * c.LabelRows();
        const int32_t oldPages = c.PageCount();
        const int32_t orientation = form.orientation + 1;
        if (!SetLayoutFromForm(c, form))
            return Fail();
        if (PaperOrOrientationChanged(form)) {
            // The print settings keep the paper in portrait order.
            if (orientation == kvPOPortrait)
                c.PrintSettings()->SetLayout(form.paperCode, orientation, width, height);
            else
                c.PrintSettings()->SetLayout(form.paperCode, orientation, height, width);
        }
        c.SetTollerance(tolerance);
        c.SetLayoutContinousForm(form.paperType != 0);

        ImagePlus &image = *c.LayoutScreenImage();
        image.SetPersistGdiPlus(true);
        const bool gdiplus = workingImage_ && workingImage_->ImageType() == kvIP_Gdiplus;
        image.SetPicture(QVariant(gdiplus ? screenImageSourceBytes_ : screenImageBytes_));
        image.SetPictureAlign(ScreenImageAlignFlags(form.sizing, form.alignment));
        image.SetAlpha(OpacityOf(form.transparency));
        image.SetInterpolationMode(form.interpolation + 1);

        c.SetLayoutBrand(form.brand);
        c.SetLayoutName(form.model);
        c.SetLayoutInfo(form.description);
        WriteResizeOptions(form.resize);
        ResizeElementsToLayout(form);
        c.SetScreenUpdate(true);
        if (UpdateLayoutInfo)
            UpdateLayoutInfo();
        OfferQuantity(oldCells, oldPages);
    } catch (const std::exception &) {
        return Fail();
    }
    SetApplyEnabled(false);
    changed_ = true;
    return true;
}

void LayoutTransaction::ResizeElementsToLayout(const LayoutForm &form)
{
    if (!form.resize.elements)
        return;
    const LabelPrinter &c = *control_;
    try {
        geometry_.Scale(c.LabelWidth(), c.LabelHeight(), snapshot_.labelWidth, snapshot_.labelHeight, c.PaperWidth(),
                        c.PaperHeight(), snapshot_.paperWidth, snapshot_.paperHeight, true, form.resize.pageBoxes,
                        form.resize.fonts);
    } catch (...) {
        // No half-scaled design: everything back to the opening's geometry.
        BestEffort([&] { geometry_.Restore(); });
        throw;
    }
    elementsResized_ = true;
}

void LayoutTransaction::OfferQuantity(int32_t oldCells, int32_t oldPages)
{
    const LabelPrinter &c = *control_;
    if (c.LabelGroups()->Count() != 1 || oldPages != 1)
        return;
    const std::shared_ptr<LabelGroup> group = c.LabelGroups()->List().front();
    const int32_t cells = int32_t(c.LabelCols()) * c.LabelRows();
    if (group->DataHolder()->HasRecordset() || cells == oldCells)
        return;
    if (ReadSetting(QStringLiteral("LayoutChangeConfirm"), false).toBool())
        return;
    QCoreApplication::processEvents();
    int32_t check = 0;
    const int32_t answer =
        ShowMessageWithCheck(GetText(110888), MbYesNo | MbIconQuestion, GetText(110887), check, Owner);
    if (answer == MrYes)
        group->SetQuantity(cells);
    WriteSetting(QStringLiteral("LayoutChangeConfirm"), check != 0);
}

void LayoutTransaction::RestoreLayout()
{
    LabelPrinter &c = *control_;
    const LayoutSnapshot &s = snapshot_;
    BestEffort([&] { c.SetScreenUpdate(false); });
    BestEffort([&] {
        c.SetLayout(s.rows, s.cols, s.paperWidth, s.paperHeight, s.paperSize, s.orientation, s.marginLeft, s.marginTop,
                    s.marginRight, s.marginBottom, s.spaceX, s.spaceY, s.shape, s.shapeRatio, s.renderingOrder);
    });
    BestEffort([&] {
        if (s.orientation == kvPOPortrait)
            c.PrintSettings()->SetLayout(s.printPaperSize, s.orientation, s.paperWidth, s.paperHeight);
        else
            c.PrintSettings()->SetLayout(s.printPaperSize, s.orientation, s.paperHeight, s.paperWidth);
    });
    BestEffort([&] { c.SetTollerance(s.tollerance); });
    BestEffort([&] { c.SetLayoutContinousForm(s.continuousForm); });
    ImagePlus &image = *c.LayoutScreenImage();
    BestEffort([&] { image.SetPictureAlign(s.imageAlign); });
    BestEffort([&] {
        image.SetPicture(QVariant(s.imageType != kvIP_LegacyGdi ? s.imageSourceBytes : s.imageBytes));
    });
    BestEffort([&] { image.SetAlpha(s.imageAlphaByte / 255.0f); });
    BestEffort([&] { image.SetInterpolationMode(s.imageInterpolation); });
    BestEffort([&] { image.SetPersistGdiPlus(s.imagePersist); });
    screenImageBytes_.clear();
    screenImageSourceBytes_.clear();
    BestEffort([&] {
        if (workingImage_)
            workingImage_->ClearPicture();
    });
    hasScreenImage_ = false;
    BestEffort([&] { c.SetLayoutBrand(s.brand); });
    BestEffort([&] { c.SetLayoutName(s.name); });
    BestEffort([&] { c.SetLayoutInfo(s.info); });
    BestEffort([&] { c.SetRenderingOrder(s.renderingOrder); });
    if (elementsResized_)
        BestEffort([&] { geometry_.Restore(); });
    BestEffort([&] { c.SetScreenUpdate(true); });
    BestEffort([&] {
        if (UpdateLayoutInfo)
            UpdateLayoutInfo();
    });
    BestEffort([&] { WriteResizeOptions(savedResize_); });
}

bool LayoutTransaction::Press(int index, const LayoutForm &form)
{
    if (index == 0) {
        RestoreLayout();
        // A quantity the offer set is not part of the layout and stays; the
        // job has then changed all the same.
        changed_ = QuantityChanged();
    } else if (applyEnabled_ && !ApplyLayout(form)) {
        return false;
    }
    try {
        if (SetLabelNumber)
            SetLabelNumber();
        if (index == 2 && PageChanged && !ReadSetting(QStringLiteral("LayoutSizeConfirm"), false).toBool()) {
            float width = 0;
            float height = 0;
            ComputeLabelSize(*control_, form, width, height);
            if (!(width > 0) || !(height > 0)) {
                ShowMessage(GetText(300117), MbIconExclamation, Owner);
                return false;
            }
            const QString unit = GetText(control_->RulersMode() == kvRM_Centimeters ? 110310 : 110311);
            QString text = GetText(111105);
            text.replace(QStringLiteral("|1"), FormatMeasure(width, true) + QStringLiteral(" x ") +
                                                   FormatMeasure(height, true) + QStringLiteral(" (") + unit +
                                                   QStringLiteral(")"));
            int32_t check = 0;
            const int32_t answer =
                ShowMessageWithCheck(text, MbYesNo | MbIconQuestion, GetText(110887), check, Owner);
            WriteSetting(QStringLiteral("LayoutSizeConfirm"), check != 0);
            if (answer != MrYes)
                return false;
        }
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description(), MbIconStop, Owner);
        return false;
    }
    success_ = index == 2;
    return true;
}

bool LayoutTransaction::QuantityChanged() const
{
    for (const auto &entry : snapshot_.quantities) {
        const std::shared_ptr<LabelGroup> group = entry.first.lock();
        if (group && group->Quantity() != entry.second)
            return true;
    }
    return false;
}

void LayoutTransaction::BuildScreenImage(const QByteArray &bytes, int32_t align, float alpha, int32_t interpolation)
{
    workingImage_ = std::make_shared<ImagePlus>();
    ImagePlus &image = *workingImage_;
    BestEffort([&] { image.SetPersistGdiPlus(true); });
    BestEffort([&] {
        if (!bytes.isEmpty())
            image.SetPicture(QVariant(bytes));
    });
    BestEffort([&] { image.SetPictureAlign(align); });
    BestEffort([&] { image.SetAlpha(alpha); });
    BestEffort([&] { image.SetInterpolationMode(interpolation); });
}

void LayoutTransaction::TakeScreenImage(const QByteArray &bytes)
{
    if (!workingImage_)
        BuildScreenImage({}, kvPA_Stretch, 1, kvIM_HighQuality);
    // A picture the engine refuses, or one that would not fit the memory
    // budget beside the job's other pictures, raises here; the bytes held
    // so far stay.
    TakePickedPicture(*workingImage_, bytes, control_, control_ ? control_->LayoutScreenImage().get() : nullptr);
    screenImageBytes_ = bytes;
    if (workingImage_->ImageType() == kvIP_Gdiplus)
        screenImageSourceBytes_ = bytes;
    hasScreenImage_ = !screenImageBytes_.isEmpty();
}

void LayoutTransaction::EraseScreenImage()
{
    screenImageBytes_.clear();
    if (workingImage_)
        workingImage_->ClearPicture();
    hasScreenImage_ = false;
}

} // namespace Quillmark5
