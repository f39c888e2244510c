// The events the label control raises to its host, in the order of its
// event interface. LabelPrinter derives from LabelPrinterEvents, so a host
// writes control->RenderBeforeText.Connect(...).
//
// Every event is raised synchronously on the thread that called into the
// engine. The argument types follow one convention:
// - Arguments the host may change (Cancel, RenderText, RenderCode, the key
//   and mouse values, drag effects) are non-const C++ references to the
//   raiser's own variables; the engine reads back Cancel, RenderText and
//   RenderCode (and the drag effects where the drag code says so), the others
//   are passed by reference only so that handlers see one signature.
// - Objects of the job (label group, element, page box, IMoveable) are
//   `const std::shared_ptr<T> &`: the object being rendered or hit. A
//   handler may keep a copy; it cannot swap the object the engine works on.
//   An event with no object passes an empty pointer.
// - Page numbers, label numbers and positions in a job are 32-bit; a column
//   or row of the sheet grid in the render events is 16-bit (a grid holds at
//   most 32,767 rows or columns), in the mouse events 32-bit.
// - The preview's back buffer is handed over as the painter that is open on
//   it (its state is restored by the preview after the event); the data of a
//   drag is the QMimeData of the drag (const when it comes from outside).
// - Process is kvRP_Preview (1) or kvRP_Print (2).
//
// One name differs from the interface: the event reporting the effective
// zoom is ZoomEvent, because Zoom is the zoom property's getter.
#pragma once

#include "engine/model/ModelTypes.h"
#include "platform/Event.h"

#include <QString>
#include <cstdint>
#include <memory>

class QMimeData;
class QPainter;
class QWidget;

namespace kvLabelPrinter5 {

class Barcode;
class Graphic;
class ILabelElement;
class IMoveable;
class LabelGroup;
class PageBox;
class Text;

using LabelGroupRef = const std::shared_ptr<LabelGroup> &;
using LabelElementRef = const std::shared_ptr<ILabelElement> &;
using PageBoxRef = const std::shared_ptr<PageBox> &;

class LabelPrinterEvents {
public:
    LabelPrinterEvents() = default;
    LabelPrinterEvents(const LabelPrinterEvents &) = delete;
    LabelPrinterEvents &operator=(const LabelPrinterEvents &) = delete;

    // ---- window, mouse and keyboard (outside the page) ----
    // (Button, Shift, x, y): x and y in twips of the client area.
    platform::Event<int16_t & /*Button*/, int16_t & /*Shift*/, float & /*x*/, float & /*y*/> MouseDown;
    platform::Event<int16_t & /*Button*/, int16_t & /*Shift*/, float & /*x*/, float & /*y*/> MouseMove;
    platform::Event<int16_t & /*Button*/, int16_t & /*Shift*/, float & /*x*/, float & /*y*/> MouseUp;
    platform::Event<> Click;
    platform::Event<> DblClick;
    platform::Event<int16_t & /*KeyCode*/, int16_t & /*Shift*/> KeyDown;
    platform::Event<int16_t & /*KeyAscii*/> KeyPress;
    platform::Event<int16_t & /*KeyCode*/, int16_t & /*Shift*/> KeyUp;
    platform::Event<int32_t & /*Effect*/> OLECompleteDrag;
    platform::Event<const QMimeData * /*Data*/, int32_t & /*Effect*/, int16_t & /*Button*/, int16_t & /*Shift*/,
                    float & /*x*/, float & /*y*/>
        OLEDragDrop;
    platform::Event<const QMimeData * /*Data*/, int32_t & /*Effect*/, int16_t & /*Button*/, int16_t & /*Shift*/,
                    float & /*x*/, float & /*y*/, int16_t & /*State*/>
        OLEDragOver;
    platform::Event<int32_t & /*Effect*/, bool & /*DefaultCursors*/> OLEGiveFeedback;
    platform::Event<QMimeData * /*Data*/, int16_t & /*DataFormat*/> OLESetData;
    platform::Event<QMimeData * /*Data*/, int32_t & /*AllowedEffects*/> OLEStartDrag;
    platform::Event<> Paint;
    // The window that lost the focus (gained) or receives it (lost); may be
    // null.
    platform::Event<QWidget * /*FocushWnd*/> FocusChange;

    // ---- mouse on the page ----
    // (Button, Shift, x, y, OffsetX, OffsetY)
    platform::Event<int16_t & /*Button*/, int16_t & /*Shift*/, float & /*x*/, float & /*y*/, float & /*OffsetX*/,
                    float & /*OffsetY*/>
        MouseDownPage;
    platform::Event<int16_t &, int16_t &, float &, float &, float &, float &> MouseMovePage;
    platform::Event<int16_t &, int16_t &, float &, float &, float &, float &> MouseUpPage;
    // (Button, Shift, x, y, OffsetX, OffsetY, oLabelGroup, Column, Row)
    platform::Event<int16_t & /*Button*/, int16_t & /*Shift*/, float & /*x*/, float & /*y*/, float & /*OffsetX*/,
                    float & /*OffsetY*/, LabelGroupRef /*oLabelGroup*/, int32_t & /*Column*/, int32_t & /*Row*/>
        MouseDownLabel;
    platform::Event<int16_t &, int16_t &, float &, float &, float &, float &, LabelGroupRef, int32_t &, int32_t &>
        MouseMoveLabel;
    platform::Event<int16_t &, int16_t &, float &, float &, float &, float &, LabelGroupRef, int32_t &, int32_t &>
        MouseUpLabel;
    // (Button, Shift, x, y, OffsetX, OffsetY, oLabelElement, Column, Row)
    platform::Event<int16_t & /*Button*/, int16_t & /*Shift*/, float & /*x*/, float & /*y*/, float & /*OffsetX*/,
                    float & /*OffsetY*/, LabelElementRef /*oLabelElement*/, int32_t & /*Column*/, int32_t & /*Row*/>
        MouseDownElement;
    platform::Event<int16_t &, int16_t &, float &, float &, float &, float &, LabelElementRef, int32_t &, int32_t &>
        MouseMoveElement;
    platform::Event<int16_t &, int16_t &, float &, float &, float &, float &, LabelElementRef, int32_t &, int32_t &>
        MouseUpElement;
    // (Button, Shift, x, y, OffsetX, OffsetY, oPageBox)
    platform::Event<int16_t & /*Button*/, int16_t & /*Shift*/, float & /*x*/, float & /*y*/, float & /*OffsetX*/,
                    float & /*OffsetY*/, PageBoxRef /*oPageBox*/>
        MouseDownPageBox;
    platform::Event<int16_t &, int16_t &, float &, float &, float &, float &, PageBoxRef> MouseMovePageBox;
    platform::Event<int16_t &, int16_t &, float &, float &, float &, float &, PageBoxRef> MouseUpPageBox;
    platform::Event<> MouseEnter;
    platform::Event<> MouseLeave;
    platform::Event<> ClickPage;
    platform::Event<LabelGroupRef /*oLabelGroup*/> ClickLabelGroup;
    platform::Event<LabelElementRef /*oLabelElement*/> ClickLabelElement;
    platform::Event<PageBoxRef /*oPageBox*/> ClickPageBox;
    platform::Event<> DblClickPage;
    platform::Event<LabelGroupRef /*oLabelGroup*/> DblClickLabelGroup;
    platform::Event<LabelElementRef /*oLabelElement*/> DblClickLabelElement;
    platform::Event<PageBoxRef /*oPageBox*/> DblClickPageBox;

    // ---- pages, Tab key, wheel zoom ----
    platform::Event<int32_t /*NewPage*/, int32_t /*PageCount*/> PageChange;
    platform::Event<int32_t /*CurrPage*/, int32_t /*PageCount*/> PageCountChange;
    // Cancel true leaves the key to the container.
    platform::Event<int16_t & /*Shift*/, bool & /*Cancel*/> TabKeyUp;
    platform::Event<int16_t & /*Shift*/, bool & /*Cancel*/> TabKeyDown;
    // Cancel true keeps the zoom.
    platform::Event<int16_t /*NewZoom*/, bool & /*Cancel*/> MouseZoom;

    // ---- rendering ----
    // RenderCode and RenderText start empty; the engine draws exactly what
    // the handler leaves there. Cancel starts false; true skips the object.
    platform::Event<const std::shared_ptr<Barcode> & /*oBarcode*/, int32_t /*Page*/, int16_t /*Column*/,
                    int16_t /*Row*/, int32_t /*PositionCount*/, LabelPrinterRenderingProcess /*Process*/,
                    QString & /*RenderCode*/, bool & /*Cancel*/>
        RenderBeforeBarcode;
    platform::Event<const std::shared_ptr<Text> & /*oText*/, int32_t /*Page*/, int16_t /*Column*/, int16_t /*Row*/,
                    int32_t /*PositionCount*/, LabelPrinterRenderingProcess /*Process*/, QString & /*RenderText*/,
                    bool & /*Cancel*/>
        RenderBeforeText;
    platform::Event<const std::shared_ptr<Graphic> & /*oGraphic*/, int32_t /*Page*/, int16_t /*Column*/,
                    int16_t /*Row*/, int32_t /*PositionCount*/, LabelPrinterRenderingProcess /*Process*/,
                    bool & /*Cancel*/>
        RenderBeforeGraphic;
    platform::Event<LabelGroupRef /*oLabelGroup*/, int32_t /*Page*/, int16_t /*Column*/, int16_t /*Row*/,
                    int32_t /*PositionCount*/, LabelPrinterRenderingProcess /*Process*/, bool & /*Cancel*/>
        RenderBeforeLabel;
    platform::Event<PageBoxRef /*oPageBox*/, int32_t /*Page*/, int32_t /*FirstLabel*/, int32_t /*LastLabel*/,
                    LabelPrinterRenderingProcess /*Process*/, QString & /*RenderText*/, bool & /*Cancel*/>
        RenderBeforePageBox;
    platform::Event<const std::shared_ptr<Barcode> & /*oBarcode*/, int32_t /*Page*/, int16_t /*Column*/,
                    int16_t /*Row*/, int32_t /*PositionCount*/, LabelPrinterRenderingProcess /*Process*/>
        RenderAfterBarcode;
    platform::Event<const std::shared_ptr<Text> & /*oText*/, int32_t /*Page*/, int16_t /*Column*/, int16_t /*Row*/,
                    int32_t /*PositionCount*/, LabelPrinterRenderingProcess /*Process*/>
        RenderAfterText;
    platform::Event<const std::shared_ptr<Graphic> & /*oGraphic*/, int32_t /*Page*/, int16_t /*Column*/,
                    int16_t /*Row*/, int32_t /*PositionCount*/, LabelPrinterRenderingProcess /*Process*/>
        RenderAfterGraphic;
    platform::Event<LabelGroupRef /*oLabelGroup*/, int32_t /*Page*/, int16_t /*Column*/, int16_t /*Row*/,
                    int32_t /*PositionCount*/, LabelPrinterRenderingProcess /*Process*/>
        RenderAfterLabel;
    platform::Event<PageBoxRef /*oPageBox*/, int32_t /*Page*/, int32_t /*FirstLabel*/, int32_t /*LastLabel*/,
                    LabelPrinterRenderingProcess /*Process*/>
        RenderAfterPageBox;
    // A label position is reached, before its label is drawn.
    platform::Event<LabelGroupRef /*oLabelGroup*/, bool /*IsVisible*/, int32_t /*Page*/, int16_t /*Column*/,
                    int16_t /*Row*/, int32_t /*PositionCount*/, LabelPrinterRenderingProcess /*Process*/>
        RenderProcessPosition;
    platform::Event<LabelGroupRef /*oLabelGroup*/, int32_t /*Page*/, int16_t /*Column*/, int16_t /*Row*/,
                    int32_t /*PositionCount*/>
        RenderPreviewReplica;

    // ---- preview ----
    // (BackBufferDC, PixelPageLeft, PixelPageTop, PixelPageRight,
    // PixelPageBottom): the painter open on the back buffer and the page's
    // rectangle in its pixels.
    platform::Event<QPainter * /*BackBufferDC*/, int32_t /*PixelPageLeft*/, int32_t /*PixelPageTop*/,
                    int32_t /*PixelPageRight*/, int32_t /*PixelPageBottom*/>
        PreviewBeforeRender;
    platform::Event<QPainter *, int32_t, int32_t, int32_t, int32_t> PreviewBeforeDraw;
    platform::Event<QPainter *, int32_t, int32_t, int32_t, int32_t> PreviewAfterRender;
    platform::Event<QPainter *, int32_t, int32_t, int32_t, int32_t> PreviewAfterDraw;
    platform::Event<const std::shared_ptr<IMoveable> & /*IMove*/, int32_t /*PixelLeft*/, int32_t /*PixelTop*/,
                    int32_t /*PixelRight*/, int32_t /*PixelBottom*/>
        PreviewRenderElementSelection;
    // Values the handler writes are ignored.
    platform::Event<int32_t & /*FirstGroup*/, int32_t & /*LastGroup*/, int32_t & /*SelectedGroup*/>
        PreviewRenderComplete;
    platform::Event<> ScrollH;
    platform::Event<> ScrollV;

    // ---- printing ----
    // Cancel true ends the job.
    platform::Event<int32_t /*PageNum*/, int32_t /*TotPages*/, int32_t /*SheetNum*/, int32_t /*TotSheets*/,
                    int16_t /*CopyNum*/, int16_t /*TotCopies*/, bool & /*Cancel*/>
        PrintBeforePage;
    platform::Event<int32_t /*PageNum*/, int32_t /*TotPages*/, int32_t /*SheetNum*/, int32_t /*TotSheets*/,
                    int16_t /*CopyNum*/, int16_t /*TotCopies*/, bool & /*Cancel*/>
        PrintAfterPage;
    platform::Event<int32_t /*TotPages*/, int16_t /*TotCopies*/, bool & /*Cancel*/> PrintInit;
    platform::Event<int32_t /*TotPages*/, int16_t /*TotCopies*/, bool & /*Cancel*/> PrintStart;
    platform::Event<int32_t /*TotPages*/, int16_t /*TotCopies*/, bool & /*Cancel*/> PrintEnd;
    platform::Event<int32_t /*TotPages*/, int16_t /*TotCopies*/> PrintAbort;
    platform::Event<int32_t /*TotPages*/, int16_t /*TotCopies*/> PrintSuccess;
    platform::Event<int32_t /*TotPages*/, int16_t /*TotCopies*/, int32_t /*PrintedLabels*/> PrintTerminate;

    // ---- view and system ----
    // The effective zoom after a re-layout (the interface's Zoom event).
    platform::Event<int16_t /*NewZoom*/> ZoomEvent;
    platform::Event<bool /*bVisible*/> VisibilityChanged;
    platform::Event<> WinIniChange;
    // The sheet layout was replaced as a whole.
    platform::Event<> LayoutChanged;

protected:
    ~LabelPrinterEvents() = default;
};

} // namespace kvLabelPrinter5
