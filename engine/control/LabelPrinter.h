// The label control. It owns the job (its label groups and page boxes, the
// sheet, the print settings, the file, undo and export) and works without
// any widget: printing, export, load and save, undo and the render events
// need no window. Its window (LabelPrinterView, with the preview) is made
// on the first call of View(); a process that never asks for it creates no
// QWidget. View values (colours, border, rulers, zoom, pointer) are stored
// here and applied to the window when it exists.
//
// This is the control's core: the redraw entry that every model change ends
// in (Refresh / RedrawPreview under ScreenUpdate), the base names of new
// objects, the reference names and counter word, the host's tags, the page
// limit of one print job, the label numbers of the page whose page boxes are
// drawn, and the library and host versions. The sheet layout, paging, the
// preview and printing grow on this class.
#pragma once

#include "engine/control/LabelPrinterEvents.h"
#include "engine/control/SheetLayout.h"
#include "engine/preview/PreviewTypes.h"
#include "platform/ComError.h"
#include "platform/Event.h"

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QObject>
#include <QVariant>
#include <qwindowdefs.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace kvLabelPrinter5 {

class Helper;
class ImagePlus;
class LabelGroup;
class LabelGroups;
class PageBoxes;
class PropertyBag;
class ILabelFileJob;
class ControlView;
class LabelPrinterView;
class cPreview;

class LabelPrinter : public QObject, public LabelPrinterEvents, public std::enable_shared_from_this<LabelPrinter> {
public:
    // A new control: empty job, English reference names and counter word,
    // locale values read again (shared by every control of the process).
    // Its sheet is empty until InitProperties or the stored properties
    // fill it.
    static std::shared_ptr<LabelPrinter> Create();
    // Releases every group and page box (a host that still holds one sees a
    // released object), then the rest of the job.
    ~LabelPrinter() override;

    // The first defaults of a control new to its container (one that has no
    // stored properties): A4 portrait, 8 rows by 3 columns, margins and gaps
    // of 10 mm, start 1/1, bleed 1 mm, rectangles with a corner ratio of
    // 0.1 filled column then row, page 1 of 1, 100 pages per print job, the
    // English base names and English error texts. The values are written
    // without their setters (no notification); the sheet rules are enforced
    // from then on. Ends with a redraw with re-layout.
    void InitProperties();

    // While false, Refresh and RedrawPreview draw nothing. Switching it on
    // lays the preview out again and redraws.
    bool ScreenUpdate() const { return screenUpdate_; }
    void SetScreenUpdate(bool value);
    // RedrawPreview without re-layout.
    void Refresh() { RedrawPreview(false); }
    // One drawing pass of the preview (after a re-layout when asked), unless
    // ScreenUpdate is off.
    void RedrawPreview(bool relayout);

    // Free values of the host: a value, or an object held as a shared
    // pointer inside the QVariant.
    QVariant Tag() const { return tag_; }
    void SetTag(const QVariant &value) { tag_ = value; }
    QVariant UCTag() const { return ucTag_; }
    void SetUCTag(const QVariant &value) { ucTag_ = value; }

    // First and last label number of the sheet whose page boxes are being
    // drawn (0 before any such pass); set by the page-box renderer.
    QVariant IndexOfFirstLabel() const { return QVariant(indexOfFirstLabel_); }
    QVariant IndexOfLastLabel() const { return QVariant(indexOfLastLabel_); }
    void SetIndexOfFirstLabel(int32_t n) { indexOfFirstLabel_ = n; }
    void SetIndexOfLastLabel(int32_t n) { indexOfLastLabel_ = n; }

    // Pages per spooler document, 1..999 (else 380); 100 at start.
    int32_t MaxPagesForPrintJob() const { return maxPagesForPrintJob_; }
    void SetMaxPagesForPrintJob(int32_t value);

    // Base texts of default names; a text is cut to 16 characters, stored
    // and reported as changed even when it is the same.
    QString NewGroupName() const { return newGroupName_; }
    void SetNewGroupName(const QString &value);
    QString NewPageBoxName() const { return newPageBoxName_; }
    void SetNewPageBoxName(const QString &value);
    QString NewBarcodeName() const { return newBarcodeName_; }
    void SetNewBarcodeName(const QString &value);
    QString NewGraphicsName() const { return newGraphicsName_; }
    void SetNewGraphicsName(const QString &value);
    QString NewTextName() const { return newTextName_; }
    void SetNewTextName(const QString &value);

    // Display names of references (0..17; others ignored) and the counter
    // word, for every control of the process. No redraw.
    void SetReferenceName(int32_t reference, const QString &name);
    void SetCounterName(const QString &name);

    // Language of the engine's error texts, 1..18 (else 380); one value for
    // every control of the process.
    int32_t ErrorLanguage() const;
    void SetErrorLanguage(int32_t value);
    // The control's window, and the window of its container (0 when it has
    // none; both are 0 while the control has no view).
    WId hWnd() const;
    WId ParenthWnd() const;

    // The library's version, "major.minor.revision".
    QString Version() const;
    // The host's version text (kept for the library's life).
    void SetHostAppVersion(const QString &value);

    // The control's page boxes; created with the control.
    std::shared_ptr<kvLabelPrinter5::PageBoxes> PageBoxes() const { return pageBoxes_; }
    // The job's label groups in print order; created with the control.
    std::shared_ptr<kvLabelPrinter5::LabelGroups> LabelGroups() const { return labelGroups_; }
    // The groups as a plain list, for the engine.
    const std::vector<std::shared_ptr<LabelGroup>> &LabelGroupList() const;
    // The service object (dialogs, numeric edit boxes, sample pictures);
    // created with the control.
    std::shared_ptr<kvLabelPrinter5::Helper> Helper() const { return helper_; }
    // The picture of the sheet drawn over the page in the preview; created
    // with the control. A change of it refreshes the preview.
    std::shared_ptr<kvLabelPrinter5::ImagePlus> LayoutScreenImage() const { return layoutScreenImage_; }

    // The name of a property whose value changed, for the container.
    platform::Event<const QString &> PropertyChanged;
    // Raised once per drawing pass of the preview, synchronously inside
    // RedrawPreview; the preview draws the sheet here.
    platform::Event<> PreviewPass;
    // Raised by ClearPreviewPositions: the preview's table of label
    // positions no longer fits the groups.
    platform::Event<> PreviewPositionsCleared;
    void ClearPreviewPositions() { PreviewPositionsCleared.Raise(); }

    // Drawing passes and re-layouts made so far.
    int32_t RedrawCount() const { return redrawCount_; }
    int32_t RelayoutCount() const { return relayoutCount_; }

    static constexpr int kMaxBaseNameLength = 16;

    // ---- Event raisers ----------------------------------------------------
    // The renderers, the preview and the print job raise the host events
    // through these. By-value arguments are copied into the event; `text`,
    // `code` and `cancel` are the caller's own variables, so the caller reads
    // after the call what the host left there. A Before/After pair goes
    // through one raiser: `before` true raises the Before event; false raises
    // the After event, which carries no text and no Cancel (the arguments are
    // then left untouched).
    void RaiseRenderBarcode(const std::shared_ptr<Barcode> &element, int32_t page, int16_t column, int16_t row,
                            int32_t positionCount, LabelPrinterRenderingProcess process, bool before, QString &code,
                            bool &cancel);
    void RaiseRenderText(const std::shared_ptr<Text> &element, int32_t page, int16_t column, int16_t row,
                         int32_t positionCount, LabelPrinterRenderingProcess process, bool before, QString &text,
                         bool &cancel);
    void RaiseRenderGraphic(const std::shared_ptr<Graphic> &element, int32_t page, int16_t column, int16_t row,
                            int32_t positionCount, LabelPrinterRenderingProcess process, bool before, bool &cancel);
    void RaiseRenderLabel(const std::shared_ptr<LabelGroup> &group, int32_t page, int16_t column, int16_t row,
                          int32_t positionCount, LabelPrinterRenderingProcess process, bool before, bool &cancel);
    void RaiseRenderPageBox(const std::shared_ptr<PageBox> &pageBox, int32_t page, int32_t firstLabel,
                            int32_t lastLabel, LabelPrinterRenderingProcess process, bool before, QString &text,
                            bool &cancel);
    void RaiseRenderProcessPosition(const std::shared_ptr<LabelGroup> &group, bool visible, int32_t page,
                                    int16_t column, int16_t row, int32_t positionCount,
                                    LabelPrinterRenderingProcess process);
    void RaiseRenderPreviewReplica(const std::shared_ptr<LabelGroup> &group, int32_t page, int16_t column, int16_t row,
                                   int32_t positionCount);
    // PrintBeforePage when `before`, else PrintAfterPage; both carry Cancel.
    void RaisePrintPage(int32_t page, int32_t totalPages, int32_t sheet, int32_t totalSheets, int16_t copy,
                        int16_t totalCopies, bool &cancel, bool before);
    void RaisePrintInit(int32_t totalPages, int16_t totalCopies, bool &cancel);
    void RaisePrintStart(int32_t totalPages, int16_t totalCopies, bool &cancel);
    void RaisePrintEnd(int32_t totalPages, int16_t totalCopies, bool &cancel);
    void RaisePrintAbort(int32_t totalPages, int16_t totalCopies);
    void RaisePrintSuccess(int32_t totalPages, int16_t totalCopies);
    void RaisePrintTerminate(int32_t totalPages, int16_t totalCopies, int32_t printedLabels);
    // PreviewBeforeRender / PreviewAfterRender.
    void RaisePreviewRender(QPainter *backBuffer, int32_t left, int32_t top, int32_t right, int32_t bottom,
                            bool before);
    // PreviewBeforeDraw / PreviewAfterDraw.
    void RaisePreviewDraw(QPainter *backBuffer, int32_t left, int32_t top, int32_t right, int32_t bottom, bool before);
    void RaisePreviewElementSelection(const std::shared_ptr<IMoveable> &moveable, int32_t left, int32_t top,
                                      int32_t right, int32_t bottom);
    // What the host writes into the three values is not read back.
    void RaisePreviewRenderComplete(int32_t firstGroup, int32_t lastGroup, int32_t selectedGroup);

    // A change of the system's locale settings reads the locale values again,
    // restores the English reference names and counter word and raises
    // WinIniChange. Called for a LocaleChange event sent to the control or
    // to its view.
    void HandleLocaleChange();

protected:
    bool event(QEvent *event) override;

private:
    LabelPrinter();
    void SetBaseName(QString &field, const QString &value, const char *property);

    bool screenUpdate_ = true;
    QVariant tag_;
    QVariant ucTag_;
    int32_t indexOfFirstLabel_ = 0;
    int32_t indexOfLastLabel_ = 0;
    int32_t maxPagesForPrintJob_ = 100;
    QString newGroupName_ = QStringLiteral("Group");
    QString newPageBoxName_ = QStringLiteral("PageBox");
    QString newBarcodeName_ = QStringLiteral("Barcode");
    QString newGraphicsName_ = QStringLiteral("Graphics");
    QString newTextName_ = QStringLiteral("Text");
    std::shared_ptr<kvLabelPrinter5::PageBoxes> pageBoxes_;
    std::shared_ptr<kvLabelPrinter5::LabelGroups> labelGroups_;
    std::shared_ptr<kvLabelPrinter5::Helper> helper_;
    std::shared_ptr<kvLabelPrinter5::ImagePlus> layoutScreenImage_;
    platform::Connection layoutScreenImageChange_;
    int32_t redrawCount_ = 0;
    int32_t relayoutCount_ = 0;

    // ---- Sheet layout and pages -------------------------------------------
    // The sheet lives in a SheetLayout; these members forward to it. A let
    // of the stored value does nothing; a value the sheet refuses raises 380
    // and changes nothing; an accepted value is stored, reported through
    // PropertyChanged and redrawn.
public:
    const SheetLayout &Sheet() const { return sheet_; }

    // The whole layout at once. Out-of-range codes are replaced; rows and
    // columns outside 1..32,767, a negative paper length or a layout whose
    // labels do not fit raise 380 and leave the control as it was.
    void SetLayout(int32_t rows, int32_t cols, float pprWidth, float pprHeight, int32_t pprSize, int32_t pprOrientation,
                   float mrgLeft, float mrgTop, float mrgRight, float mrgBottom, float spaceX, float spaceY,
                   int32_t shape, float shapeRoundRectRatio, int32_t renderingOrder);

    // Any code; codes outside the paper table give 210 x 297.
    int32_t PaperSize() const { return sheet_.paperSize; }
    void SetPaperSize(int32_t value);
    // 1 portrait or 2 landscape; a change turns the layout.
    int32_t PaperOrientation() const { return sheet_.paperOrientation; }
    void SetPaperOrientation(int32_t value);
    // A new width or height makes the paper a user size (256).
    float PaperWidth() const { return sheet_.paperWidth; }
    void SetPaperWidth(float value);
    float PaperHeight() const { return sheet_.paperHeight; }
    void SetPaperHeight(float value);
    int16_t LabelRows() const { return sheet_.labelRows; }
    void SetLabelRows(int16_t value);
    int16_t LabelCols() const { return sheet_.labelCols; }
    void SetLabelCols(int16_t value);
    int16_t StartRow() const { return sheet_.startRow; }
    void SetStartRow(int16_t value);
    int32_t StartCol() const { return sheet_.startCol; }
    void SetStartCol(int32_t value);
    // Both start values at once; nothing when both are unchanged.
    void SetStarPosition(int16_t row, int16_t column);
    float MarginLeft() const { return sheet_.marginLeft; }
    void SetMarginLeft(float value);
    float MarginTop() const { return sheet_.marginTop; }
    void SetMarginTop(float value);
    float MarginRight() const { return sheet_.marginRight; }
    void SetMarginRight(float value);
    float MarginBottom() const { return sheet_.marginBottom; }
    void SetMarginBottom(float value);
    float LabelSpaceX() const { return sheet_.labelSpaceX; }
    void SetLabelSpaceX(float value);
    float LabelSpaceY() const { return sheet_.labelSpaceY; }
    void SetLabelSpaceY(float value);
    float LabelWidth() const { return sheet_.LabelWidth(); }
    float LabelHeight() const { return sheet_.LabelHeight(); }
    // Bleed, 0..5 mm.
    float Tollerance() const { return sheet_.tollerance; }
    void SetTollerance(float value);
    // 0..4.
    int32_t CropMarksMode() const { return sheet_.cropMarksMode; }
    void SetCropMarksMode(int32_t value);
    platform::OleColor CropMarksColor() const { return sheet_.cropMarksColor; }
    void SetCropMarksColor(platform::OleColor value);
    // 0..2.
    int32_t LabelShape() const { return sheet_.labelShape; }
    void SetLabelShape(int32_t value);
    // 0..0.5.
    float LabelShapeRoundRectRatio() const { return sheet_.labelShapeRoundRectRatio; }
    void SetLabelShapeRoundRectRatio(float value);
    // kvRO_ColThenRow or kvRO_RowThenCol; a change brings the page count up
    // to date (the skipped positions depend on it).
    int32_t RenderingOrder() const { return sheet_.renderingOrder; }
    void SetRenderingOrder(int32_t value);

    // The missing one of five lengths (given as -1); see SheetLayout.
    float FindWidth(int16_t columns, float paperWidth, float marginLeft, float marginRight, float labelWidth,
                    float labelSpaceX) const;
    float FindHeight(int16_t rows, float paperHeight, float marginTop, float marginBottom, float labelHeight,
                     float labelSpaceY) const;

    // False while the stored properties are being read: every sheet value
    // is then taken as it comes.
    bool PropertiesRead() const { return sheet_.propertiesRead; }
    void SetPropertiesRead(bool value) { sheet_.propertiesRead = value; }

    // Turns the current layout (no rule check) and redraws with relayout.
    void SwapOrientation();

    // Page shown by the preview, clamped to 1..PageCount.
    int32_t Page() const { return page_; }
    void SetPage(int32_t value);
    // Sheets the job needs, as last stored by SetPageCount.
    int32_t PageCount() const { return pageCount_; }
    // The first free position after the job's last label.
    int16_t FirstAvailableRow() const;
    int16_t FirstAvailableCol() const;

    // Sum of the groups' quantities.
    int64_t TotalLabels() const;
    int32_t ComputePageCount() const;
    // The only writer of PageCount: unlocks every group's quantity (so that
    // the host may change quantities from its handler), stores the count and
    // raises PageCountChange.
    void SetPageCount(int32_t currPage, int32_t newCount);
    // Locks or unlocks the quantity of every group, in collection order.
    void SetGroupsQuantityLock(bool lock);
    int32_t LabelsOnLastPage(int32_t pageCount) const;
    // After a change that can move the page count: lowers Page when it is
    // past the new count, then stores a changed count.
    void UpdatePageCount();

    // Sheet lengths in screen pixels at 100 % zoom; the whole-pixel ones
    // rounded, halves to even.
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;
    int32_t PaperWidthPx() const;
    int32_t PaperHeightPx() const;
    int32_t MarginLeftPx() const;
    int32_t MarginTopPx() const;
    int32_t MarginRightPx() const;
    int32_t MarginBottomPx() const;
    int32_t LabelSpaceYPx() const;
    float LabelSpaceXPx() const;
    float LabelWidthPx() const;
    float LabelHeightPx() const;
    // Host twips to window pixels, in place (unrounded).
    void TwipsToPixels(float &x, float &y) const;

    // The gate of every sheet change: true when the candidate may be stored.
    // While the stored properties are being read everything passes and the
    // groups are left alone. Otherwise the sheet rules are checked, and when
    // the candidate's label size differs from the current one every group is
    // given the new size (before the caller stores the candidate). Never
    // raises.
    bool RecalcLabelSize(const SheetLayout &candidate);

private:
    // Stores the candidate when RecalcLabelSize accepts it, else raises 380.
    void CommitSheet(const SheetLayout &candidate);
    // Gives every group the current label size.
    void ResizeGroups();
    template <typename T> void SetSheetValue(T SheetLayout::*field, T value, const char *name, bool pageCount);
    void ReportProperty(const char *name) { PropertyChanged.Raise(QString::fromLatin1(name)); }

    SheetLayout sheet_;
    int32_t page_ = 0;
    int32_t pageCount_ = 0;
    // ---- end of sheet layout and pages --------------------------------------

    // ---- view: zoom, scrolling, rulers, selection look and input ----
    // How the preview looks and behaves. A setter given the stored value
    // returns at once (exceptions are noted); a value out of range raises
    // 380 and changes nothing; otherwise the value is stored, reported
    // through PropertyChanged and the preview is redrawn (or laid out again
    // where noted). Sizes are pixels, colours OLE colours.
public:
    // The container's ambient user mode: true at run time, false in design
    // mode, where the preview fits the whole page and draws no labels or
    // page boxes. Set by the host; a change lays the preview out again.
    bool AmbientUserMode() const { return ambientUserMode_; }
    void SetAmbientUserMode(bool runMode);

    // Area around the page; also the window's own background.
    platform::OleColor ColorBack() const { return colorBack_; }
    void SetColorBack(platform::OleColor value);
    platform::OleColor ColorPaper() const { return colorPaper_; }
    void SetColorPaper(platform::OleColor value);
    // Label outlines and replica crosses.
    platform::OleColor ColorOutline() const { return colorOutline_; }
    void SetColorOutline(platform::OleColor value);
    // Hatch of the positions skipped before the start position.
    platform::OleColor ColorEmpty() const { return colorEmpty_; }
    void SetColorEmpty(platform::OleColor value);
    // Page edge rectangle.
    platform::OleColor ColorEdge() const { return colorEdge_; }
    void SetColorEdge(platform::OleColor value);
    // Printer-margin lines and their pen style (5 = not drawn).
    platform::OleColor ColorMargins() const { return colorMargins_; }
    void SetColorMargins(platform::OleColor value);
    int32_t MarginMode() const { return marginMode_; }
    void SetMarginMode(int32_t value);
    platform::OleColor ColorRulerHBack() const { return colorRulerHBack_; }
    void SetColorRulerHBack(platform::OleColor value);
    platform::OleColor ColorRulerVBack() const { return colorRulerVBack_; }
    void SetColorRulerVBack(platform::OleColor value);
    platform::OleColor ColorRulerHFore() const { return colorRulerHFore_; }
    void SetColorRulerHFore(platform::OleColor value);
    platform::OleColor ColorRulerVFore() const { return colorRulerVFore_; }
    void SetColorRulerVFore(platform::OleColor value);

    // Sprocket holes in the side margins.
    bool LayoutContinousForm() const { return layoutContinousForm_; }
    void SetLayoutContinousForm(bool value);
    // Descriptive texts of the sheet: cut to 255 characters, stored without
    // notification or redraw.
    QString LayoutBrand() const { return layoutBrand_; }
    void SetLayoutBrand(const QString &value);
    QString LayoutName() const { return layoutName_; }
    void SetLayoutName(const QString &value);
    QString LayoutInfo() const { return layoutInfo_; }
    void SetLayoutInfo(const QString &value);
    // A repeated label of the same group is drawn as a crossed box.
    bool PreviewHideReplicas() const { return previewHideReplicas_; }
    void SetPreviewHideReplicas(bool value);

    // kvFTNone..kvFTTheme; lays out again.
    int32_t BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int32_t value);
    // Free space around the page; lays out again.
    int16_t EmptySpace() const { return emptySpace_; }
    void SetEmptySpace(int16_t value);
    // Paper shadow.
    int16_t ShadowSize() const { return shadowSize_; }
    void SetShadowSize(int16_t value);

    // Font of the ruler numbers: the control's own font until one is set.
    // Setting the font already held does nothing; otherwise the rulers are
    // measured again.
    QFont FontRuler() const;
    bool FontRulerIsControlFont() const { return !fontRuler_.has_value(); }
    void SetFontRuler(const QFont &value);
    // Back to the control's own font, as a read of stored properties without
    // a ruler font does; the rulers are measured again.
    void UseControlFontForRulers();
    // kvRVNone..kvRVBoth; lays out again.
    int32_t RulerView() const { return rulerView_; }
    void SetRulerView(int32_t value);
    // kvRM_Centimeters or kvRM_Inches.
    int32_t RulersMode() const { return rulersMode_; }
    void SetRulersMode(int32_t value);

    // Selections are not drawn while the control lacks the focus.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value);
    uint8_t SelectionFillOpacity() const { return selectionFillOpacity_; }
    void SetSelectionFillOpacity(uint8_t value);
    platform::OleColor SelectionFillColor() const { return selectionFillColor_; }
    void SetSelectionFillColor(platform::OleColor value);
    platform::OleColor SelectionFrameColor() const { return selectionFrameColor_; }
    void SetSelectionFrameColor(platform::OleColor value);
    // Pen style of selection frames, 0..5.
    int32_t SelectionFrameMode() const { return selectionFrameMode_; }
    void SetSelectionFrameMode(int32_t value);

    // Tracking lines of the pointer position; stored and reported also when
    // unchanged; no redraw.
    bool MouseTracking() const { return mouseTracking_; }
    void SetMouseTracking(bool value);
    // Pointer shown over the control: 0..15, or 99 for MouseIcon; reported
    // also when unchanged.
    int16_t MousePointer() const { return mousePointer_; }
    void SetMousePointer(int16_t value);
    QPixmap MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const QPixmap &value);
    // The same on the window alone, as a read of stored properties applies
    // them: nothing is reported. The window refuses a pointer out of range.
    void TakeStoredMousePointer(int16_t value);
    void TakeStoredMouseIcon(const QPixmap &value);
    // The window's enabled state; reported, never compared, no redraw.
    bool Enabled() const;
    void SetEnabled(bool value);
    // At run time the preview draws its content only while true.
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    // Whether the end of a thumb drag is applied; stored and reported also
    // when unchanged; no redraw.
    bool ContinuosScroll() const { return continuosScroll_; }
    void SetContinuosScroll(bool value);
    // The Tab key goes to the control (TabKeyDown / TabKeyUp).
    bool InterceptTabs() const { return interceptTabs_; }
    void SetInterceptTabs(bool value);

    // Zoom in percent, 1..1600; setting it (even to the same value) selects
    // kvZMPercentage and lays out again.
    int16_t Zoom() const { return zoom_; }
    void SetZoom(int16_t value);
    // kvZMPercentage..kvZMPageWidth (checked also when unchanged).
    int32_t ZoomMode() const { return zoomMode_; }
    void SetZoomMode(int32_t value);

    // Hit tests and zoom steps; x and y are twips relative to the client
    // area.
    bool HitTestPage(float x, float y);
    std::shared_ptr<PageBox> HitTestPageBox(float x, float y);
    int16_t HitTestColumn(float x, float y);
    int16_t HitTestRow(float x, float y);
    std::shared_ptr<ILabelElement> HitTestElement(float x, float y);
    std::shared_ptr<LabelGroup> HitTesLabelGroup(float x, float y);
    void ZoomIn(float x, float y, int16_t zoomOffset);
    void ZoomOut(float x, float y, int16_t zoomOffset);

    // Read by the preview and the renderer.
    int32_t ClientWidthPx() const;
    int32_t ClientHeightPx() const;
    int32_t RulerHeightPx() const { return MeasuredRulers().rulerHeightPx_; }
    int32_t RulerWidthPx() const { return MeasuredRulers().rulerWidthPx_; }
    int32_t RulerTextOffsetPx() const { return MeasuredRulers().rulerTextOffsetPx_; }
    // True in design mode; at run time the value of Visible.
    bool ShouldDrawContent() const { return !ambientUserMode_ || visible_; }
    // False only while HideSelection is on and the control lacks the focus.
    bool IsSelectionShown() const;
    void ApplyBorderStyle();
    // Ruler sizes from FontRuler at the widget's logical dpi, measured at
    // once in a control with a view. One without a view (a print from the
    // command line) measures them only when they are read: it may never
    // measure any text for them.
    void MeasureRulers();
    // Screen twips per pixel as whole numbers (15 at 96 dpi).
    int32_t ScreenTwipsPerPixelX() const;
    int32_t ScreenTwipsPerPixelY() const;
    // 1 Shift, plus 2 Ctrl, from the keyboard state now.
    static int16_t ShiftState();
    // The Tab key while InterceptTabs is on: raises TabKeyDown / TabKeyUp
    // with the shift state (1 Shift, 2 Ctrl) and, unless cancelled, the
    // KeyDown / KeyUp handling with KeyCode 9. True when the key was taken
    // (focus does not move); false leaves it to the container.
    bool TranslateTabKey(bool keyDown, int16_t shift);
    // The control's window, made on the first call: a widget filling its
    // container, with the preview as its only child. It stays until the
    // control goes, or until a container that took it deletes it (the
    // next call then makes a new one).
    // (The window is a LabelPrinterView; callers use it as a QWidget.)
    QWidget *View();
    // The window when one was made, else null; makes nothing.
    QWidget *ExistingView() const;
    // The preview of the view (a child widget filling it); null while the
    // control has no view.
    kvLabelPrinter5::cPreview *Preview() const;
    // Logical dots per inch of the view, or of the primary screen while
    // there is none (96 without a screen).
    int LogicalDpiX() const;
    int LogicalDpiY() const;
    // The effective zoom reported by a re-layout at run time (no
    // notification, no redraw).
    void StoreReportedZoom(int16_t value) { zoom_ = value; }
    // The control's resize steps: a re-layout with drawing and zoom report
    // while ScreenUpdate is on, unless the container is less than 48 pixels
    // high.
    void ResizePreview();
    // After a change of zoom or of ScreenUpdate: the preview lays itself out
    // and sets its scroll bars without drawing (while ScreenUpdate is on),
    // then the resize steps draw it.
    void LayOutThenResize();

    // An error raised by a host's handler during a drawing pass that no
    // call of the host was waiting for (a paint, a resize, a scroll): the
    // pass finished what it could and reports the error here. Without a
    // handler it is written to the log.
    platform::Event<const platform::ComError &> DrawingError;

private:
    friend class LabelPrinterView;
    // Called by the view: its preview is made (then ConnectPreviewRelays)
    // or the view is going (relays dropped, no pointer kept).
    void AttachView(ControlView &view);
    void DetachView(ControlView &view);
    // Defined with the view, in the engine's widgets library.
    void ConnectPreviewRelays(kvLabelPrinter5::cPreview &preview);
    void ApplyPointer();
    // A new ruler font: measured, reported, redrawn.
    void FontRulerChanged();
    template <typename T> void SetViewValue(T &field, T value, const char *name, bool relayout);

    bool ambientUserMode_ = true;
    platform::OleColor colorBack_ = 0x80000010u;
    platform::OleColor colorPaper_ = 0xFFFFFFu;
    platform::OleColor colorOutline_ = 0x808080u;
    platform::OleColor colorEmpty_ = 0xE0E0E0u;
    platform::OleColor colorEdge_ = 0u;
    platform::OleColor colorMargins_ = 0x80000012u;
    int32_t marginMode_ = kvPS_Dot;
    platform::OleColor colorRulerHBack_ = 0x8000000Fu;
    platform::OleColor colorRulerVBack_ = 0x8000000Fu;
    platform::OleColor colorRulerHFore_ = 0xFFu;
    platform::OleColor colorRulerVFore_ = 0xFF0000u;
    bool layoutContinousForm_ = false;
    QString layoutBrand_;
    QString layoutName_;
    QString layoutInfo_;
    bool previewHideReplicas_ = false;
    int32_t borderStyle_ = kvFTTheme;
    int16_t emptySpace_ = 12;
    int16_t shadowSize_ = 8;
    std::optional<QFont> fontRuler_;
    int32_t rulerView_ = kvRVBoth;
    int32_t rulersMode_ = kvRM_Centimeters;
    bool hideSelection_ = false;
    uint8_t selectionFillOpacity_ = 32;
    platform::OleColor selectionFillColor_ = 0x8000000Du;
    platform::OleColor selectionFrameColor_ = 0x80000012u;
    int32_t selectionFrameMode_ = kvPS_Dot;
    bool mouseTracking_ = false;
    int16_t mousePointer_ = 0;
    QPixmap mouseIcon_;
    bool visible_ = true;
    bool continuosScroll_ = true;
    bool interceptTabs_ = true;
    int16_t zoom_ = 100;
    int32_t zoomMode_ = kvZMWholePage;
    // The control with its rulers measured.
    const LabelPrinter &MeasuredRulers() const;
    mutable bool rulersMeasured_ = false;
    mutable int32_t rulerHeightPx_ = 0;
    mutable int32_t rulerWidthPx_ = 0;
    mutable int32_t rulerTextOffsetPx_ = 0;
    bool enabled_ = true;
    bool firstPaintDone_ = false;
    std::vector<platform::Connection> previewRelays_;
    platform::Connection layoutRulers_;
    ControlView *view_ = nullptr;
    // ---- end of view: zoom, scrolling, rulers, selection look and input ----

    // ---- page image export and about window ----
    // (members of this block are added here)
public:
    // Writes page `page` of the sheet as an image file (LabelPrinterImageSaveFormat
    // 1..5) at `resolution` dots per inch, with the render events of every
    // label and page box drawn. 380 for a resolution outside 72..2400 or a
    // format outside 1..5 (before anything is drawn); 1009 for a page
    // outside 1..PageCount, an image too large to make, or a file that
    // cannot be written. The file is replaced whole or not at all. The
    // result is always empty.
    QVariant SaveImage(const QString &fileName, int32_t format, int32_t page, float resolution);
    // Shows a new modal about window. This and CreateAboutWindow are
    // defined in the engine's widgets library.
    void AboutBox();
    // The about window, not shown (AboutBox shows it modally).
    QWidget *CreateAboutWindow(QWidget *parent = nullptr) const;

private:
    // ---- end of page image export and about window ----

    // ---- print settings and printing ----
    // (members of this block are added here)
public:
    // The printer, paper, copies and page selection of PrintLabels; created
    // with the control and kept for its life.
    std::shared_ptr<class PrintSettings> PrintSettings() const { return printSettings_; }
    // Prints the job as PrintSettings selects: PageSelection 1 prints
    // PageFrom..PageTo, 2 the previewed Page, anything else every page;
    // with PrintSettings' copies and collation, one printer document per
    // MaxPagesForPrintJob pages. An empty DocumentName becomes LayoutName
    // first. False without labels and page boxes (nothing happens then),
    // after a Cancel or when a sheet could not be printed; true after
    // PrintSuccess. A range outside 1..PageCount, a first page above the
    // last or fewer than 1 copy raise 380 before anything is printed; 1001
    // (no printing device) and 1003 (a document could not be started) are
    // raised after PrintTerminate.
    bool PrintLabels();

private:
    static std::shared_ptr<kvLabelPrinter5::PrintSettings> CreatePrintSettings();
    std::shared_ptr<kvLabelPrinter5::PrintSettings> printSettings_ = CreatePrintSettings();
    // ---- end of print settings and printing ----

    // ---- saving, loading and stored properties ----
    // (members of this block are added here)
    // Label files and byte images of the job (LabelPrinterFile.cpp).
public:
    // Writes the parts of the job that saveType names (kvFT_Settings 1,
    // kvFT_Layout 2, kvFT_Labels 4, kvFT_PrintSettings 8; other bits travel
    // along) to the file a text names, or into a byte array, which then
    // holds the image. Returns saveType, or 0 when the write failed (nothing
    // raised). A saveType of 0 or below, or without any of the four flags,
    // raises 380 and writes nothing.
    int32_t Save(QVariant &fileNameOrDynaByteArray, int32_t saveType);
    // Reads a label file (text: its path) or image (bytes, with or without
    // the file's 12-byte descriptor) and appends its groups and page boxes
    // to the job; returns the stored flags, or 0 when nothing was loaded.
    // The whole image is read into a staging job first: a load that fails
    // leaves the control as it was. Raises 321 for the file of another
    // program or a damaged image (then nothing is redrawn); otherwise the
    // preview is redrawn with relayout. `fileVersion`, when given, gets what
    // FileVersion would read of a loaded image, from the same read.
    int32_t Load(const QVariant &fileNameOrDynaByteArray, QString *fileVersion = nullptr);
    // The flags and the writing library's version of a label file, without
    // loading it.
    int32_t FileType(const QString &fileName) const;
    QString FileVersion(const QString &fileName) const;
    // The control's own entries for the flags (settings, layout, print
    // settings), then always "Tag" and "UCTag". Writing passes errors on;
    // reading never fails on a single entry and redraws at the end.
    void WriteControlProperties(PropertyBag &bag, int32_t flags) const;
    void ReadControlProperties(PropertyBag &bag, int32_t flags);
    // The stored "ScreenUpdate" as a read applies it: taken as it is at run
    // time, without the setter (nothing is redrawn); True in design mode.
    void TakeStoredScreenUpdate(bool value) { screenUpdate_ = !AmbientUserMode() || value; }
    // Screen updating as it is given, without the setter (nothing is
    // redrawn): a load holds it off while it reads the labels.
    void TakeScreenUpdate(bool value) { screenUpdate_ = value; }
    // What the host keeps of the control: the settings and the layout.
    void WriteProperties(PropertyBag &bag) const { WriteControlProperties(bag, 3); }
    void ReadProperties(PropertyBag &bag) { ReadControlProperties(bag, 3); }
    // The control's side of a label file, for the engine's own writers and
    // readers (the undo snapshots): writes the job (record sets only with
    // includeRecordsets); a read goes through a staging control first, and
    // its commit appends the groups and page boxes read (replaceJob false)
    // or replaces the job's by them (true), their drawing order included.
    std::unique_ptr<ILabelFileJob> NewLabelFileJob(bool includeRecordsets, bool replaceJob);

private:
    // ---- end of saving, loading and stored properties ----

    // ---- undo history ----
    // (members of this block are added here)
public:
    // The control's undo history, made with its first use and living as
    // long as the control. The control records nothing by itself: the host
    // calls SaveState after each change and Reset after a load or a new job.
    std::shared_ptr<class UndoRedo> UndoRedo() const;

private:
    mutable std::shared_ptr<kvLabelPrinter5::UndoRedo> undoRedo_;
    mutable std::shared_ptr<class IUndoJob> undoJob_;
    // ---- end of undo history ----
};

} // namespace kvLabelPrinter5
