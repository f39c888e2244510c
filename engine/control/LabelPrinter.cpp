#include "engine/control/LabelPrinter.h"
#include "engine/control/ControlView.h"

#include "engine/control/EngineErrors.h"
#include "engine/control/Helper.h"
#include "engine/control/LibraryInfo.h"
#include "engine/control/SharedProcedures.h"
#include "engine/render/RenderCaches.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/LocaleFormats.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/ReferenceNames.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <QEvent>

namespace kvLabelPrinter5 {

LabelPrinter::LabelPrinter() = default;

LabelPrinter::~LabelPrinter()
{
    // The window goes first: no widget sees the job being released.
    delete view_;
    view_ = nullptr;
    layoutRulers_.Disconnect();
    if (labelGroups_)
        labelGroups_->ReleaseAll();
    if (pageBoxes_)
        pageBoxes_->ReleaseAll();
    helper_.reset();
    layoutScreenImageChange_.Disconnect();
    if (layoutScreenImage_)
        layoutScreenImage_->ReleaseImage();
    // Host values held in the tags go with the control.
    tag_.clear();
    ucTag_.clear();
    ReleaseRenderCaches();
}

void LabelPrinter::InitProperties()
{
    SheetLayout sheet;
    sheet.paperSize = kvPSA4;
    sheet.paperOrientation = kvPOPortrait;
    sheet.paperWidth = 210;
    sheet.paperHeight = 297;
    sheet.labelCols = 3;
    sheet.labelRows = 8;
    sheet.marginLeft = sheet.marginTop = sheet.marginRight = sheet.marginBottom = 10;
    sheet.labelSpaceX = sheet.labelSpaceY = 10;
    sheet.startRow = sheet.startCol = 1;
    sheet.labelShape = kvOTRectangle;
    sheet.labelShapeRoundRectRatio = 0.1f;
    sheet.renderingOrder = kvRO_ColThenRow;
    sheet.tollerance = 1;
    sheet.cropMarksMode = kvCM_None;
    sheet.cropMarksColor = 0;
    // The defaults are a valid sheet: the rules hold from here on.
    sheet.propertiesRead = true;
    sheet_ = sheet;
    page_ = 1;
    pageCount_ = 1;
    screenUpdate_ = true;
    maxPagesForPrintJob_ = 100;
    newBarcodeName_ = QStringLiteral("Barcode");
    newGraphicsName_ = QStringLiteral("Graphics");
    newGroupName_ = QStringLiteral("Group");
    newPageBoxName_ = QStringLiteral("PageBox");
    newTextName_ = QStringLiteral("Text");
    kvLabelPrinter5::SetErrorLanguage(kvEL_English);
    MeasureRulers();
    RedrawPreview(true);
}

const std::vector<std::shared_ptr<LabelGroup>> &LabelPrinter::LabelGroupList() const
{
    return labelGroups_->List();
}

std::shared_ptr<LabelPrinter> LabelPrinter::Create()
{
    std::shared_ptr<LabelPrinter> control(new LabelPrinter());
    control->pageBoxes_ = PageBoxes::Create();
    control->pageBoxes_->SetLabelPrinterPtr(control);
    control->labelGroups_ = LabelGroups::Create();
    control->labelGroups_->SetLabelPrinterPtr(control);
    control->helper_ = std::make_shared<kvLabelPrinter5::Helper>();
    control->layoutScreenImage_ = std::make_shared<kvLabelPrinter5::ImagePlus>();
    LabelPrinter *self = control.get();
    control->layoutScreenImageChange_ = control->layoutScreenImage_->Change.Connect([self] { self->Refresh(); });
    // A new layout as a whole measures the rulers again (their widest
    // number follows the paper height).
    control->layoutRulers_ = control->LayoutChanged.Connect([self] {
        if (!self->view_) {
            self->MeasureRulers();
            return;
        }
        const int32_t height = self->RulerHeightPx();
        const int32_t width = self->RulerWidthPx();
        self->MeasureRulers();
        if (height != self->RulerHeightPx() || width != self->RulerWidthPx())
            self->RedrawPreview(true);
    });
    InitLocaleFormats();
    AcquireRenderCaches();
    return control;
}

bool LabelPrinter::event(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        HandleLocaleChange();
        return true;
    }
    return QObject::event(event);
}

void LabelPrinter::HandleLocaleChange()
{
    InitLocaleFormats();
    WinIniChange.Raise();
}

void LabelPrinter::SetScreenUpdate(bool value)
{
    if (value == screenUpdate_)
        return;
    screenUpdate_ = value;
    PropertyChanged.Raise(QStringLiteral("ScreenUpdate"));
    if (value)
        LayOutThenResize();
}

void LabelPrinter::RedrawPreview(bool relayout)
{
    if (!screenUpdate_)
        return;
    if (relayout)
        ++relayoutCount_;
    ++redrawCount_;
    PreviewPass.Raise();
}

void LabelPrinter::SetMaxPagesForPrintJob(int32_t value)
{
    if (value == maxPagesForPrintJob_)
        return;
    if (value < 1 || value > 999)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    maxPagesForPrintJob_ = value;
    PropertyChanged.Raise(QStringLiteral("MaxPagesForPrintJob"));
}

void LabelPrinter::SetBaseName(QString &field, const QString &value, const char *property)
{
    field = value.left(kMaxBaseNameLength);
    PropertyChanged.Raise(QString::fromLatin1(property));
}

void LabelPrinter::SetNewGroupName(const QString &value)
{
    SetBaseName(newGroupName_, value, "NewGroupName");
}

void LabelPrinter::SetNewPageBoxName(const QString &value)
{
    SetBaseName(newPageBoxName_, value, "NewPageBoxName");
}

void LabelPrinter::SetNewBarcodeName(const QString &value)
{
    SetBaseName(newBarcodeName_, value, "NewBarcodeName");
}

void LabelPrinter::SetNewGraphicsName(const QString &value)
{
    SetBaseName(newGraphicsName_, value, "NewGraphicsName");
}

void LabelPrinter::SetNewTextName(const QString &value)
{
    SetBaseName(newTextName_, value, "NewTextName");
}

void LabelPrinter::SetReferenceName(int32_t reference, const QString &name)
{
    SetReferenceDisplayName(reference, name);
}

void LabelPrinter::SetCounterName(const QString &name)
{
    SetCounterDisplayName(name);
}

int32_t LabelPrinter::ErrorLanguage() const
{
    return kvLabelPrinter5::ErrorLanguage();
}

void LabelPrinter::SetErrorLanguage(int32_t value)
{
    if (value == kvLabelPrinter5::ErrorLanguage())
        return;
    kvLabelPrinter5::SetErrorLanguage(value);
    ReportProperty("ErrorLanguage");
}

QString LabelPrinter::Version() const
{
    return LibraryVersionText();
}

void LabelPrinter::SetHostAppVersion(const QString &value)
{
    SetHostVersion(value);
}

// ---- Sheet layout and pages -------------------------------------------------

namespace {

void RaiseInvalidValue()
{
    RaiseLibraryError(platform::kErrInvalidPropertyValue);
}

template <typename T> bool InRange(T value, T low, T high)
{
    return value >= low && value <= high;
}

} // namespace

bool LabelPrinter::RecalcLabelSize(const SheetLayout &candidate)
{
    if (!sheet_.propertiesRead || !candidate.propertiesRead)
        return true;
    try {
        if (!candidate.SatisfiesSheetRules())
            return false;
        const float width = candidate.LabelWidth();
        const float height = candidate.LabelHeight();
        if (width == sheet_.LabelWidth() && height == sheet_.LabelHeight())
            return true;
        if (labelGroups_) {
            const auto groups = labelGroups_->List();
            for (const auto &group : groups)
                group->SetLabelSize(width, height, *this);
        }
        return true;
    } catch (...) {
        return false;
    }
}

void LabelPrinter::ResizeGroups()
{
    if (!labelGroups_)
        return;
    const float width = sheet_.LabelWidth();
    const float height = sheet_.LabelHeight();
    const auto groups = labelGroups_->List();
    for (const auto &group : groups)
        group->SetLabelSize(width, height, *this);
}

void LabelPrinter::CommitSheet(const SheetLayout &candidate)
{
    if (!RecalcLabelSize(candidate))
        RaiseInvalidValue();
    sheet_ = candidate;
}

template <typename T> void LabelPrinter::SetSheetValue(T SheetLayout::*field, T value, const char *name, bool pageCount)
{
    if (sheet_.*field == value)
        return;
    SheetLayout candidate = sheet_;
    candidate.*field = value;
    CommitSheet(candidate);
    if (pageCount)
        UpdatePageCount();
    ReportProperty(name);
    RedrawPreview(false);
}

void LabelPrinter::SetLayout(int32_t rows, int32_t cols, float pprWidth, float pprHeight, int32_t pprSize,
                             int32_t pprOrientation, float mrgLeft, float mrgTop, float mrgRight, float mrgBottom,
                             float spaceX, float spaceY, int32_t shape, float shapeRoundRectRatio,
                             int32_t renderingOrder)
{
    bool swapped = false;
    const std::optional<SheetLayout> next =
        sheet_.WithLayout({rows, cols, pprWidth, pprHeight, pprSize, pprOrientation, mrgLeft, mrgTop, mrgRight,
                           mrgBottom, spaceX, spaceY, shape, shapeRoundRectRatio, renderingOrder},
                          &swapped);
    // One redraw at the end, whatever the groups and the page-count events
    // do meanwhile; a refusal gives ScreenUpdate back too.
    struct ScreenUpdateGuard {
        bool &flag;
        bool saved;
        ~ScreenUpdateGuard() { flag = saved; }
    } guard{screenUpdate_, screenUpdate_};
    screenUpdate_ = false;
    if (!next || !RecalcLabelSize(*next))
        RaiseInvalidValue();

    const bool relayout = swapped || next->paperWidth != sheet_.paperWidth || next->paperHeight != sheet_.paperHeight;
    sheet_ = *next;
    UpdatePageCount();
    for (const char *name :
         {"PaperSize", "PaperWidth", "PaperHeight", "PaperOrientation", "LabelCols", "LabelRows", "MarginLeft",
          "MarginTop", "MarginRight", "MarginBottom", "LabelSpaceX", "LabelSpaceY", "LabelShape"})
        ReportProperty(name);
    screenUpdate_ = guard.saved;
    RedrawPreview(relayout);
    LayoutChanged.Raise();
}

void LabelPrinter::SetPaperSize(int32_t value)
{
    if (value == sheet_.paperSize)
        return;
    const std::optional<SheetLayout> next = sheet_.WithPaperSize(value);
    if (!next || !RecalcLabelSize(*next))
        RaiseInvalidValue();
    sheet_ = *next;
    ReportProperty("PaperSize");
    ReportProperty("PaperWidth");
    ReportProperty("PaperHeight");
    RedrawPreview(true);
}

void LabelPrinter::SetPaperOrientation(int32_t value)
{
    if (value == sheet_.paperOrientation)
        return;
    if (!InRange<int32_t>(value, kvPOPortrait, kvPOLandscape))
        RaiseInvalidValue();
    // The first orientation of a new control is taken as it is.
    if (sheet_.paperOrientation > 0)
        SwapOrientation();
    sheet_.paperOrientation = value;
    UpdatePageCount();
    ReportProperty("PaperOrientation");
}

void LabelPrinter::SwapOrientation()
{
    sheet_.SwapOrientation();
    for (const char *name : {"LabelCols", "LabelRows", "StartCol", "StartRow", "LabelSpaceX", "LabelSpaceY",
                             "MarginLeft", "MarginTop", "MarginRight", "MarginBottom", "PaperWidth", "PaperHeight"})
        ReportProperty(name);
    ResizeGroups();
    RedrawPreview(true);
}

void LabelPrinter::SetPaperWidth(float value)
{
    if (value == sheet_.paperWidth)
        return;
    SheetLayout candidate = sheet_;
    candidate.paperWidth = value;
    candidate.paperSize = kvPSUser;
    CommitSheet(candidate);
    ReportProperty("PaperWidth");
    ReportProperty("PaperSize");
    RedrawPreview(true);
}

void LabelPrinter::SetPaperHeight(float value)
{
    if (value == sheet_.paperHeight)
        return;
    SheetLayout candidate = sheet_;
    candidate.paperHeight = value;
    candidate.paperSize = kvPSUser;
    CommitSheet(candidate);
    ReportProperty("PaperHeight");
    ReportProperty("PaperSize");
    RedrawPreview(true);
}

void LabelPrinter::SetLabelRows(int16_t value)
{
    SetSheetValue(&SheetLayout::labelRows, value, "LabelRows", true);
}

void LabelPrinter::SetLabelCols(int16_t value)
{
    SetSheetValue(&SheetLayout::labelCols, value, "LabelCols", true);
}

void LabelPrinter::SetStartRow(int16_t value)
{
    SetSheetValue(&SheetLayout::startRow, value, "StartRow", true);
}

void LabelPrinter::SetStartCol(int32_t value)
{
    if (value == sheet_.startCol)
        return;
    // Held in 16 bits: a column that does not fit is refused, never cut.
    if (!InRange<int32_t>(value, 1, kMaxGridCount))
        RaiseInvalidValue();
    SetSheetValue(&SheetLayout::startCol, static_cast<int16_t>(value), "StartCol", true);
}

void LabelPrinter::SetStarPosition(int16_t row, int16_t column)
{
    if (row == sheet_.startRow && column == sheet_.startCol)
        return;
    SheetLayout candidate = sheet_;
    candidate.startRow = row;
    candidate.startCol = column;
    CommitSheet(candidate);
    UpdatePageCount();
    ReportProperty("StartCol");
    ReportProperty("StartRow");
    RedrawPreview(false);
}

void LabelPrinter::SetMarginLeft(float value)
{
    SetSheetValue(&SheetLayout::marginLeft, value, "MarginLeft", false);
}

void LabelPrinter::SetMarginTop(float value)
{
    SetSheetValue(&SheetLayout::marginTop, value, "MarginTop", false);
}

void LabelPrinter::SetMarginRight(float value)
{
    SetSheetValue(&SheetLayout::marginRight, value, "MarginRight", false);
}

void LabelPrinter::SetMarginBottom(float value)
{
    SetSheetValue(&SheetLayout::marginBottom, value, "MarginBottom", false);
}

void LabelPrinter::SetLabelSpaceX(float value)
{
    SetSheetValue(&SheetLayout::labelSpaceX, value, "LabelSpaceX", false);
}

void LabelPrinter::SetLabelSpaceY(float value)
{
    SetSheetValue(&SheetLayout::labelSpaceY, value, "LabelSpaceY", false);
}

void LabelPrinter::SetTollerance(float value)
{
    if (value == sheet_.tollerance)
        return;
    if (!InRange(value, 0.0f, 5.0f))
        RaiseInvalidValue();
    SetSheetValue(&SheetLayout::tollerance, value, "Tollerance", false);
}

void LabelPrinter::SetCropMarksMode(int32_t value)
{
    if (value == sheet_.cropMarksMode)
        return;
    if (!InRange<int32_t>(value, kvCM_None, kvCM_LabelBorder))
        RaiseInvalidValue();
    SetSheetValue(&SheetLayout::cropMarksMode, value, "CropMarksMode", false);
}

void LabelPrinter::SetCropMarksColor(platform::OleColor value)
{
    SetSheetValue(&SheetLayout::cropMarksColor, value, "CropMarksColor", false);
}

void LabelPrinter::SetLabelShape(int32_t value)
{
    if (value == sheet_.labelShape)
        return;
    if (!InRange<int32_t>(value, kvOTRectangle, kvOTElliptical))
        RaiseInvalidValue();
    SetSheetValue(&SheetLayout::labelShape, value, "LabelShape", false);
}

void LabelPrinter::SetLabelShapeRoundRectRatio(float value)
{
    if (value == sheet_.labelShapeRoundRectRatio)
        return;
    if (!InRange(value, 0.0f, 0.5f))
        RaiseInvalidValue();
    SetSheetValue(&SheetLayout::labelShapeRoundRectRatio, value, "LabelShapeRoundRectRatio", false);
}

void LabelPrinter::SetRenderingOrder(int32_t value)
{
    if (value == sheet_.renderingOrder)
        return;
    if (!InRange<int32_t>(value, kvRO_ColThenRow, kvRO_RowThenCol))
        RaiseInvalidValue();
    SetSheetValue(&SheetLayout::renderingOrder, value, "RenderingOrder", true);
}

float LabelPrinter::FindWidth(int16_t columns, float paperWidth, float marginLeft, float marginRight, float labelWidth,
                              float labelSpaceX) const
{
    return SheetLayout::FindWidth(columns, paperWidth, marginLeft, marginRight, labelWidth, labelSpaceX);
}

float LabelPrinter::FindHeight(int16_t rows, float paperHeight, float marginTop, float marginBottom, float labelHeight,
                               float labelSpaceY) const
{
    return SheetLayout::FindHeight(rows, paperHeight, marginTop, marginBottom, labelHeight, labelSpaceY);
}

void LabelPrinter::SetPage(int32_t value)
{
    if (value < 1)
        value = 1;
    if (value > pageCount_)
        value = pageCount_;
    if (value == page_)
        return;
    page_ = value;
    if (screenUpdate_)
        RedrawPreview(false);
    PageChange.Raise(value, pageCount_);
}

int16_t LabelPrinter::FirstAvailableRow() const
{
    return static_cast<int16_t>(sheet_.FirstAvailable(TotalLabels(), pageCount_).row);
}

int16_t LabelPrinter::FirstAvailableCol() const
{
    return static_cast<int16_t>(sheet_.FirstAvailable(TotalLabels(), pageCount_).col);
}

int64_t LabelPrinter::TotalLabels() const
{
    return labelGroups_ ? labelGroups_->TotalQuantity() : 0;
}

int32_t LabelPrinter::ComputePageCount() const
{
    return sheet_.PageCountFor(TotalLabels());
}

void LabelPrinter::SetPageCount(int32_t currPage, int32_t newCount)
{
    SetGroupsQuantityLock(false);
    pageCount_ = newCount;
    PageCountChange.Raise(currPage, newCount);
}

void LabelPrinter::SetGroupsQuantityLock(bool lock)
{
    if (!labelGroups_)
        return;
    if (!lock) {
        labelGroups_->UnlockAllQuantities();
        return;
    }
    const auto groups = labelGroups_->List();
    for (const auto &group : groups)
        group->SetQuantityLock(lock);
}

int32_t LabelPrinter::LabelsOnLastPage(int32_t pageCount) const
{
    return sheet_.LabelsOnLastPage(TotalLabels(), pageCount);
}

void LabelPrinter::UpdatePageCount()
{
    const int32_t count = ComputePageCount();
    if (page_ > count)
        SetPage(count);
    if (count != pageCount_)
        SetPageCount(page_, count);
}

double LabelPrinter::TwipsPerPixelX() const
{
    const int dpi = LogicalDpiX();
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

double LabelPrinter::TwipsPerPixelY() const
{
    const int dpi = LogicalDpiY();
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

int32_t LabelPrinter::PaperWidthPx() const
{
    return platform::RoundToInt(SheetLayout::MillimetresToPixels(sheet_.paperWidth, TwipsPerPixelX()));
}

int32_t LabelPrinter::PaperHeightPx() const
{
    return platform::RoundToInt(SheetLayout::MillimetresToPixels(sheet_.paperHeight, TwipsPerPixelY()));
}

int32_t LabelPrinter::MarginLeftPx() const
{
    return platform::RoundToInt(SheetLayout::MillimetresToPixels(sheet_.marginLeft, TwipsPerPixelX()));
}

int32_t LabelPrinter::MarginTopPx() const
{
    return platform::RoundToInt(SheetLayout::MillimetresToPixels(sheet_.marginTop, TwipsPerPixelY()));
}

int32_t LabelPrinter::MarginRightPx() const
{
    return platform::RoundToInt(SheetLayout::MillimetresToPixels(sheet_.marginRight, TwipsPerPixelX()));
}

int32_t LabelPrinter::MarginBottomPx() const
{
    return platform::RoundToInt(SheetLayout::MillimetresToPixels(sheet_.marginBottom, TwipsPerPixelY()));
}

int32_t LabelPrinter::LabelSpaceYPx() const
{
    return platform::RoundToInt(SheetLayout::MillimetresToPixels(sheet_.labelSpaceY, TwipsPerPixelY()));
}

float LabelPrinter::LabelSpaceXPx() const
{
    return static_cast<float>(SheetLayout::MillimetresToPixels(sheet_.labelSpaceX, TwipsPerPixelX()));
}

float LabelPrinter::LabelWidthPx() const
{
    return static_cast<float>(SheetLayout::MillimetresToPixels(sheet_.LabelWidth(), TwipsPerPixelX()));
}

float LabelPrinter::LabelHeightPx() const
{
    return static_cast<float>(SheetLayout::MillimetresToPixels(sheet_.LabelHeight(), TwipsPerPixelY()));
}

void LabelPrinter::TwipsToPixels(float &x, float &y) const
{
    x = static_cast<float>(x / TwipsPerPixelX());
    y = static_cast<float>(y / TwipsPerPixelY());
}

// ---- end of sheet layout and pages ------------------------------------------

} // namespace kvLabelPrinter5
