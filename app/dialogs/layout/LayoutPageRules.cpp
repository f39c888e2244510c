#include "app/dialogs/layout/LayoutPageRules.h"

#include "app/shell/Measures.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/PaperSizes.h"
#include "engine/model/ImagePlus.h"
#include "platform/VbMath.h"

#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

const std::vector<ListItem> &PaperSizeItems()
{
    static const std::vector<ListItem> items = [] {
        std::vector<ListItem> list;
        // text-ids: 110667-110693 110697-110707
        for (int32_t code = 1; code <= 27; ++code)
            list.push_back({110666 + code, code});
        list.push_back({110694, kvPSEnvC3});
        list.push_back({110695, kvPSEnvC4});
        list.push_back({110696, kvPSEnvC5});
        for (int32_t code = 31; code <= 41; ++code)
            list.push_back({110697 + code - 31, code});
        list.push_back({110708, kUserPaperCode});
        return list;
    }();
    return items;
}

float PaperWidthMm(int32_t code)
{
    return PaperWidthOfSize(code);
}

float PaperHeightMm(int32_t code)
{
    return PaperHeightOfSize(code);
}

void PaperAsLaid(const LayoutForm &form, float &width, float &height)
{
    if (form.paperCode == kUserPaperCode) {
        width = ParseMeasure(form.paperWidth);
        height = ParseMeasure(form.paperHeight);
        return;
    }
    width = PaperWidthMm(form.paperCode);
    height = PaperHeightMm(form.paperCode);
    if (form.orientation != 0)
        std::swap(width, height);
}

bool SetLayoutFromForm(LabelPrinter &control, const LayoutForm &form)
{
    bool rowsOk = false;
    bool colsOk = false;
    const int32_t rows = CountOf(form.rows, &rowsOk);
    const int32_t cols = CountOf(form.columns, &colsOk);
    if (!rowsOk || !colsOk)
        return false;
    float width = 0;
    float height = 0;
    PaperAsLaid(form, width, height);
    control.SetLayout(rows, cols, width, height, form.paperCode, form.orientation + 1,
                      ParseMeasure(form.margins[kMarginLeft]), ParseMeasure(form.margins[kMarginTop]),
                      ParseMeasure(form.margins[kMarginRight]), ParseMeasure(form.margins[kMarginBottom]),
                      ParseMeasure(form.margins[kGapX]), ParseMeasure(form.margins[kGapY]), form.shape,
                      form.roundRect / 100.0f, form.rendering + 1);
    return true;
}

QString LeftCountText(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("1") : text;
}

QString LeftMeasureText(const QString &text)
{
    return FormatMeasure(text.isEmpty() ? 0.0f : ParseMeasure(text));
}

QString LeftToleranceText(const QString &text)
{
    float v = text.isEmpty() ? 0.0f : ParseMeasure(text);
    if (v > 5.0f)
        v = 4.5f;
    return FormatMeasure(v);
}

int32_t CountOf(const QString &text, bool *ok)
{
    bool good = false;
    const int32_t n = text.trimmed().toInt(&good);
    if (ok)
        *ok = good;
    return good ? n : 0;
}

void ComputeLabelSize(const LabelPrinter &control, const LayoutForm &form, float &width, float &height)
{
    width = 0;
    height = 0;
    bool ok = false;
    try {
        const int32_t columns = CountOf(form.columns, &ok);
        if (ok && columns >= 0 && columns <= 32767)
            width = control.FindWidth(static_cast<int16_t>(columns), ParseMeasure(form.paperWidth),
                                      ParseMeasure(form.margins[kMarginLeft]), ParseMeasure(form.margins[kMarginRight]),
                                      -1, ParseMeasure(form.margins[kGapX]));
    } catch (const std::exception &) {
        width = 0;
    }
    try {
        const int32_t rows = CountOf(form.rows, &ok);
        if (ok && rows >= 0 && rows <= 32767)
            height = control.FindHeight(static_cast<int16_t>(rows), ParseMeasure(form.paperHeight),
                                        ParseMeasure(form.margins[kMarginTop]),
                                        ParseMeasure(form.margins[kMarginBottom]), -1, ParseMeasure(form.margins[kGapY]));
    } catch (const std::exception &) {
        height = 0;
    }
}

QString LabelSizeText(float width, float height)
{
    if (!(width > 0) || !(height > 0))
        return GetText(110757);
    return GetFilledText(300492, {FormatMeasure(width, true), FormatMeasure(height, true)});
}

const std::vector<ListItem> &SizingItems()
{
    static const std::vector<ListItem> items = {{110890, 0}, {110504, kvPA_Zoom}, {110505, kvPA_Stretch}};
    return items;
}

const std::vector<ListItem> &AlignmentItems()
{
    static const std::vector<ListItem> items = {
        {110920, kvPA_Left | kvPA_Top},    {110921, kvPA_Center | kvPA_Top},    {110922, kvPA_Right | kvPA_Top},
        {110923, kvPA_Left | kvPA_Middle}, {110924, kvPA_Center | kvPA_Middle}, {110925, kvPA_Right | kvPA_Middle},
        {110926, kvPA_Left | kvPA_Bottom}, {110927, kvPA_Center | kvPA_Bottom}, {110928, kvPA_Right | kvPA_Bottom},
    };
    return items;
}

std::vector<int32_t> InterpolationTextIds()
{
    std::vector<int32_t> ids;
    // text-ids: 110508-110514
    for (int32_t id = 110508; id <= 110514; ++id)
        ids.push_back(id);
    return ids;
}

int32_t ScreenImageAlignFlags(int sizingIndex, int alignmentIndex)
{
    int32_t flags = 0;
    if (sizingIndex >= 0 && sizingIndex < static_cast<int>(SizingItems().size()))
        flags |= SizingItems()[static_cast<size_t>(sizingIndex)].value;
    if (alignmentIndex >= 0 && alignmentIndex < static_cast<int>(AlignmentItems().size()))
        flags |= AlignmentItems()[static_cast<size_t>(alignmentIndex)].value;
    return flags;
}

int SizingIndexOf(int32_t flags)
{
    if (flags & kvPA_Zoom)
        return 1;
    if (flags & kvPA_Stretch)
        return 2;
    return 0;
}

int AlignmentIndexOf(int32_t flags)
{
    // Centre + Middle is the fallback, so it is tried last.
    for (const int index : {0, 1, 2, 3, 5, 6, 7, 8}) {
        const int32_t wanted = AlignmentItems()[static_cast<size_t>(index)].value;
        if ((flags & wanted) == wanted)
            return index;
    }
    return 4;
}

float OpacityOf(int transparency)
{
    return static_cast<float>((255 - transparency) / 255.0);
}

int TransparencyOf(float opacity)
{
    return static_cast<int>(platform::RoundHalfEven(255.0 - static_cast<double>(opacity) * 255.0));
}

} // namespace Quillmark5
