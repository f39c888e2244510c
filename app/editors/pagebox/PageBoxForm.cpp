#include "app/editors/pagebox/PageBoxForm.h"

#include "app/editors/activetext/ActiveTextChunks.h"
#include "app/shell/FillAndFontCopies.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/PageBox.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <algorithm>
#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

constexpr int32_t kPageRowVisibility[] = {kvPT_Odd | kvPT_Even, kvPT_Odd, kvPT_Even, kvPT_FirstOnly,
                                          kvPT_LastOnly};
constexpr int32_t kHorizontalFlags[] = {kvTA_Left, kvTA_Center, kvTA_Right};
constexpr int32_t kVerticalFlags[] = {kvTA_Top, kvTA_Middle, kvTA_Bottom};
constexpr int32_t kPictureSizeValues[] = {0, kvPA_Zoom, kvPA_Stretch};
// Item values of the alignment list, row by row.
constexpr int32_t kPictureAlignValues[] = {
    kvPA_Left | kvPA_Top,    kvPA_Center | kvPA_Top,    kvPA_Right | kvPA_Top,
    kvPA_Left | kvPA_Middle, kvPA_Center | kvPA_Middle, kvPA_Right | kvPA_Middle,
    kvPA_Left | kvPA_Bottom, kvPA_Center | kvPA_Bottom, kvPA_Right | kvPA_Bottom,
};
constexpr int32_t kCentreMiddleRow = 4;

template <size_t N> int32_t RowValueOrZero(const int32_t (&table)[N], int32_t row)
{
    return row >= 0 && row < int32_t(N) ? table[row] : 0;
}

template <size_t N> int32_t FirstSetRow(const int32_t (&flags)[N], int32_t value, int32_t current)
{
    for (size_t i = 0; i < N; ++i) {
        if (value & flags[i])
            return int32_t(i);
    }
    return current;
}

int32_t Rounded(double value) { return int32_t(platform::RoundHalfEven(value)); }

std::shared_ptr<RtfStringExs> ContentCopy(const std::shared_ptr<RtfStringExs> &content)
{
    auto copy = RtfStringExs::Create();
    if (content) {
        for (const auto &item : *content)
            AddChunkCopy(*copy, *item);
    }
    return copy;
}

QString ErrorText(const std::exception &e)
{
    if (const auto *com = dynamic_cast<const platform::ComError *>(&e)) {
        if (!com->Description().isEmpty())
            return com->Description();
    }
    return GetText(110204);
}

} // namespace

int32_t PageRowFromVisibility(int32_t visibility, int32_t current)
{
    if ((visibility & kvPT_Odd) && (visibility & kvPT_Even))
        return 0;
    if (visibility & kvPT_Odd)
        return 1;
    if (visibility & kvPT_Even)
        return 2;
    if (visibility & kvPT_FirstOnly)
        return 3;
    if (visibility & kvPT_LastOnly)
        return 4;
    return current;
}

bool PageRowTakesExclusions(int32_t row) { return row >= 0 && row < 3; }

int32_t VisibilityFromPageRow(int32_t row, bool excludeFirst, bool excludeLast)
{
    int32_t visibility = RowValueOrZero(kPageRowVisibility, row);
    if (PageRowTakesExclusions(row)) {
        if (excludeFirst)
            visibility |= kvPT_ExcludeFirst;
        if (excludeLast)
            visibility |= kvPT_ExcludeLast;
    }
    return visibility;
}

int32_t HorizontalRowFromAlignment(int32_t alignment, int32_t current)
{
    return FirstSetRow(kHorizontalFlags, alignment, current);
}

int32_t VerticalRowFromAlignment(int32_t alignment, int32_t current)
{
    return FirstSetRow(kVerticalFlags, alignment, current);
}

int32_t TextAlignmentFromRows(int32_t horizontalRow, int32_t verticalRow)
{
    return RowValueOrZero(kHorizontalFlags, horizontalRow) | RowValueOrZero(kVerticalFlags, verticalRow);
}

int32_t PictureSizeRowFromAlign(int32_t pictureAlign)
{
    if (pictureAlign & kvPA_Zoom)
        return 1;
    if (pictureAlign & kvPA_Stretch)
        return 2;
    return 0;
}

int32_t PictureAlignRowFromAlign(int32_t pictureAlign)
{
    for (int32_t row = 0; row < int32_t(std::size(kPictureAlignValues)); ++row) {
        if (row == kCentreMiddleRow)
            continue; // the row of everything else
        const int32_t pair = kPictureAlignValues[row];
        if ((pictureAlign & pair) == pair)
            return row;
    }
    return kCentreMiddleRow;
}

int32_t PictureSizeItemValue(int32_t row) { return RowValueOrZero(kPictureSizeValues, row); }
int32_t PictureAlignItemValue(int32_t row) { return RowValueOrZero(kPictureAlignValues, row); }

int32_t PictureAlignmentFromRows(int32_t sizeRow, int32_t alignRow)
{
    return PictureSizeItemValue(sizeRow) | PictureAlignItemValue(alignRow);
}

QString MeasureBoxText(const QString &text) { return FormatMeasure(ParseMeasure(text)); }

float MeasureBoxValue(const QString &text) { return ParseMeasure(MeasureBoxText(text)); }

void FillControls(const PageBox &box, const PageBoxSnapshot &snapshot, PageBoxFormValues &v)
{
    // Shape.
    v.shape = box.Shape();
    v.cornerSlider = Rounded(double(box.ShapeRoundRectRatio()) * 100.0);
    // Colours, background and border.
    v.foreColors = CloneColorPlus(box.ForeColors());
    v.backColors = CloneColorPlus(box.BackColors());
    v.opaqueBackground = box.BackStyle() == kvBS_Opaque;
    v.borderColors = CloneColorPlus(box.BorderColors());
    v.border = box.BorderStyle() == kvBS_Opaque;
    v.borderWidth = FormatMeasure(box.BorderSize());
    // Pages.
    const int32_t visibility = box.PageVisibility();
    v.pageRow = PageRowFromVisibility(visibility, v.pageRow);
    v.excludeFirst = (visibility & kvPT_ExcludeFirst) != 0;
    v.excludeLast = (visibility & kvPT_ExcludeLast) != 0;
    v.positionRow = box.Position() - 1;
    // Text.
    v.content = ContentCopy(box.RtfExs());
    // Font and text layout.
    v.wrapText = box.WrapText();
    if (const auto font = box.font())
        v.font = *font;
    const int32_t alignment = box.TextAlignment();
    v.horizontalRow = HorizontalRowFromAlignment(alignment, v.horizontalRow);
    v.verticalRow = VerticalRowFromAlignment(alignment, v.verticalRow);
    v.textFitRow = box.TextFit();
    // Picture.
    const auto image = box.ImagePlus();
    const int32_t pictureAlign = image->PictureAlign();
    v.pictureSizeRow = PictureSizeRowFromAlign(pictureAlign);
    v.pictureAlignRow = PictureAlignRowFromAlign(pictureAlign);
    v.alphaSlider = std::clamp(Rounded(255.0 - double(image->Alpha()) * 255.0), 0, 255);
    // The slider ends at 254: a gamma below 0.5/255 shows as 1/255.
    v.gammaSlider = std::clamp(Rounded(255.0 - double(image->Gamma()) * 255.0), 0, 254);
    v.rgbSliders = {std::clamp(Rounded(double(image->Red()) * 255.0), 0, 255),
                    std::clamp(Rounded(double(image->Green()) * 255.0), 0, 255),
                    std::clamp(Rounded(double(image->Blue()) * 255.0), 0, 255)};
    v.interpolationRow = image->InterpolationMode() - 1;
    // Position and name, then the text rotation of the font tab.
    const auto g = box.Geometrics();
    v.coordinates = {FormatMeasure(g->PhysicalL()), FormatMeasure(g->PhysicalT()), FormatMeasure(g->PhysicalW()),
                     FormatMeasure(g->PhysicalH())};
    v.rotation = RotationText(g->Rotation());
    v.name = box.Name();
    v.mouseAware = box.MouseAware();
    v.textRotation = RotationText(box.TextRotation());
    // The picture's bytes; a picture decoded from its source bytes is
    // worked on as such.
    v.picture = snapshot.Values().picture;
    v.pictureSource = snapshot.Values().pictureSource;
    v.pictureHeldAsSource = snapshot.Values().imageType != kvIP_LegacyGdi;
}

std::optional<SelectionFault> ValidateSelections(const PageBoxFormValues &v)
{
    if (v.pageRow < 0)
        return SelectionFault{kPageBoxListPages, kPageBoxTabPages, 110805};
    if (v.pictureSizeRow < 0)
        return SelectionFault{kPageBoxListPictureSize, kPageBoxTabPicture, 110930};
    if (v.pictureAlignRow < 0)
        return SelectionFault{kPageBoxListPictureAlign, kPageBoxTabPicture, 110931};
    if (v.horizontalRow < 0)
        return SelectionFault{kPageBoxListHorizontal, kPageBoxTabFont, 110807};
    if (v.verticalRow < 0)
        return SelectionFault{kPageBoxListVertical, kPageBoxTabFont, 110808};
    return std::nullopt;
}

bool ApplyToPageBox(const PageBoxFormValues &v, PageBox &box, LabelPrinter *screen, QWidget *owner)
{
    try {
        ScreenUpdateOff off(screen);
        box.SetShape(v.shape);
        box.SetShapeRoundRectRatio(float(v.cornerSlider) / 100.0f);
        box.SetBackStyle(v.opaqueBackground ? kvBS_Opaque : kvBS_Transparent);
        box.SetBorderStyle(v.border ? kvBS_Opaque : kvBS_Transparent);
        box.SetBorderSize(MeasureBoxValue(v.borderWidth));
        box.SetPageVisibility(VisibilityFromPageRow(v.pageRow, v.excludeFirst, v.excludeLast));
        box.SetPosition(v.positionRow + 1);

        const auto image = box.ImagePlus();
        image->SetPersistGdiPlus(true);
        image->SetPicture(QVariant(v.pictureHeldAsSource ? v.pictureSource : v.picture));
        image->SetPictureAlign(PictureAlignmentFromRows(v.pictureSizeRow, v.pictureAlignRow));
        image->SetAlpha(float(255 - v.alphaSlider) / 255.0f);
        image->SetGamma(float(255 - v.gammaSlider) / 255.0f);
        image->SetRed(float(v.rgbSliders[0]) / 255.0f);
        image->SetGreen(float(v.rgbSliders[1]) / 255.0f);
        image->SetBlue(float(v.rgbSliders[2]) / 255.0f);
        image->SetInterpolationMode(v.interpolationRow + 1);

        const auto content = box.RtfExs();
        content->Clear();
        if (v.content) {
            for (const auto &item : *v.content)
                AddChunkCopy(*content, *item);
        }

        box.SetWrapText(v.wrapText);
        box.SetFont(CloneFont(v.font));
        box.SetTextAlignment(TextAlignmentFromRows(v.horizontalRow, v.verticalRow));
        box.SetTextFit(v.textFitRow);

        const auto g = box.Geometrics();
        g->SetRotation(float(RotationBoxValue(v.rotation)));
        g->PhysicalMove(MeasureBoxValue(v.coordinates[0]), MeasureBoxValue(v.coordinates[1]),
                        MeasureBoxValue(v.coordinates[2]), MeasureBoxValue(v.coordinates[3]));

        box.SetForeColors(CloneColorPlus(v.foreColors));
        box.SetBackColors(CloneColorPlus(v.backColors));
        box.SetBorderColors(CloneColorPlus(v.borderColors));

        box.SetMouseAware(v.mouseAware);
        box.SetName(v.name);
        box.SetTextRotation(float(RotationBoxValue(v.textRotation)));
    } catch (const std::exception &e) {
        // ScreenUpdate is on again here.
        ShowMessage(ErrorText(e), MbIconStop, owner);
        return false;
    }
    return true;
}

} // namespace Quillmark5
