// The selection on the label view and what the user does to it: clicks,
// Ctrl+clicks and bands that select, drags that move, resize and rotate,
// the insert tools' drags, the zoom and start-position clicks, the arrow
// keys that nudge, the selection's keys (Esc, A, W, E, Delete, pages and
// zoom), Tab navigation and the commands on several selected objects.
//
// A plain class over the engine control and the window's state: it never
// sees the main window. What only a window has (undo steps, editors,
// popups, the toolbar, the overlay that draws frames and bands) it reaches
// through Hooks; an unset hook does nothing.
//
// Every pointer step is applied to the model at once, in millimetres at the
// current zoom. With the option MoveContents on the preview is redrawn
// after each step; with it off the preview stays as it was, only the frames
// of the selection follow the pointer, and the preview is redrawn once at
// the release. One undo step is recorded per gesture that changed
// something, and one per burst of arrow keys up to the key's release.
#pragma once

#include "app/selection/MultiOperation.h"
#include "platform/Event.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {
class ILabelElement;
class IMoveable;
class LabelGroup;
class LabelPrinter;
class PageBox;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class MainWindowOptions;
class MenuCommands;
struct MainWindowState;
struct TabTarget;

class SelectionGestures {
public:
    using MoveableRef = std::shared_ptr<kvLabelPrinter5::IMoveable>;
    using GroupRef = std::shared_ptr<kvLabelPrinter5::LabelGroup>;

    struct Hooks {
        // Records the job as it is now as one undo step named description.
        std::function<void(const QString &description)> saveState;
        // The job has unsaved changes.
        std::function<void()> markDirty;
        // The toolbar's element-editor button and the tool box's icons.
        std::function<void(bool enabled)> setElementSetupEnabled;
        std::function<void()> updateToolBoxIcons;
        // Popup number menu with its two arguments, after the event.
        std::function<void(int32_t menu, int32_t param1, int32_t param2)> showPopup;
        // Double clicks: the editor of the selected element or page box, the
        // label-group dialog of a group, the sheet layout dialog.
        std::function<void()> editMoveable;
        std::function<void(const GroupRef &group)> editGroup;
        std::function<void()> editSheet;
        // The insert tools: an element of kind mode (1 to 3) in the group
        // at groupIndex, or a page box, at a rectangle in millimetres of the
        // label or the page.
        std::function<void(int32_t mode, int32_t groupIndex, float left, float top, float width, float height)>
            addElementAt;
        std::function<void(float left, float top, float width, float height)> addPageBoxAt;
        // The start position changed: the label numbers shown.
        std::function<void()> labelNumberChanged;
        // One page on (forward) or back, as the toolbar steps it.
        std::function<void(bool forward)> stepPage;
        // The commands the selection's keys run (font, colours, delete,
        // editors); unset, those keys do nothing.
        std::function<MenuCommands &()> commands;
        // The host of the commands on several objects (their dialogs'
        // owner, its font, its undo glue), asked for at each command.
        std::function<Quillmark5::MultiOperation::Host()> multiHost;
        // An error to show the user; a beep for an insertion outside every
        // label.
        std::function<void(const QString &text)> showError;
        std::function<void()> beep;
        // The overlay over the label view: the frames of a frozen drag (in
        // back-buffer pixels), a band, and clearing both.
        std::function<void(const std::vector<QRect> &frames, const QRect &pageRect)> showFrames;
        std::function<void(const QRect &band, const QRect &pageRect)> showBand;
        std::function<void()> clearDrawing;
    };

    SelectionGestures(std::shared_ptr<kvLabelPrinter5::LabelPrinter> control, MainWindowState &state,
                      const MainWindowOptions &options, Hooks hooks);
    ~SelectionGestures();
    SelectionGestures(const SelectionGestures &) = delete;
    SelectionGestures &operator=(const SelectionGestures &) = delete;

    // Feeds the control's mouse, double-click and Tab events to the
    // handlers below for as long as this object lives.
    void ConnectControlEvents();

    // Told of each insertion the mouse asks for, just before addElementAt
    // (modes 1 to 3, millimetres of the label) or addPageBoxAt (mode 4,
    // group 0, millimetres of the page).
    std::function<void(int32_t mode, int32_t groupIndex, float left, float top, float width, float height)>
        InsertRequested;

    // Stores a new tool; the same value does nothing.
    void SetInsertMode(int32_t mode);

    // -- the mouse, in control twips (x, y) and twips of the object hit
    // (offsetX, offsetY); button 1 left, 2 right; shift 1 Shift, 2 Ctrl,
    // 4 Alt.
    void MouseDownOutside(int16_t button, int16_t shift, float x, float y);
    void MouseDownPage(int16_t button, int16_t shift, float x, float y, float offsetX, float offsetY);
    void MouseDownLabel(int16_t button, int16_t shift, float x, float y, float offsetX, float offsetY,
                        const GroupRef &group, int32_t column, int32_t row);
    void MouseDownElement(int16_t button, int16_t shift, float x, float y, float offsetX, float offsetY,
                          const MoveableRef &element, const GroupRef &group, int32_t column, int32_t row);
    void MouseDownPageBox(int16_t button, int16_t shift, float x, float y, float offsetX, float offsetY,
                          const MoveableRef &box);
    void MouseMoveOutside();
    void MouseMoveOnPage(int16_t button, float x, float y, float offsetX, float offsetY);
    void MouseMoveOnLabel(int16_t button, float x, float y, float offsetX, float offsetY, const GroupRef &group);
    void MouseMoveMoveable(int16_t button, int16_t shift, float x, float y, float offsetX, float offsetY,
                           const MoveableRef &moveable);
    void MouseUpOutside();
    void MouseUpPage(int16_t button, int16_t shift, float x, float y);
    void MouseUpLabel(int16_t button, int16_t shift, float x, float y, const GroupRef &group, int32_t column,
                      int32_t row);
    void MouseUpMoveable(int16_t button, int16_t shift, float x, float y, const MoveableRef &moveable,
                         const GroupRef &group);
    void MouseLeave();
    // Double clicks open the editors, with the left button and the pointer
    // tool only.
    void DoubleClickMoveable();
    void DoubleClickGroup(const GroupRef &group);
    void DoubleClickPage();

    // -- the selection
    // With no group, clears the selection of every group, element and page
    // box (elements stay when skipUnselect); with a group, toggles it and
    // clears elements and page boxes. skipElementIcon leaves the toolbar's
    // element button and the palette alone, skipUpdate the redraw.
    void SelectLabel(const GroupRef &group, bool skipElementIcon, bool skipUpdate, bool skipUnselect);
    // The object as the only selection, without a redraw; a group or an
    // element with its undo step.
    void SelectOnlyGroup(const GroupRef &group);
    void SelectOnlyElement(int32_t groupIndex, const std::shared_ptr<kvLabelPrinter5::ILabelElement> &element);
    void SelectOnlyPageBox(const std::shared_ptr<kvLabelPrinter5::PageBox> &box);

    // -- the keys
    // A key pressed or released on the sheet; the control's own handling
    // follows either way.
    void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);
    void KeyRelease(int key, bool autoRepeat);
    // The page, zoom and selection keys of the sheet and the palette; true
    // when the key was one of them.
    bool SelectionKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);
    // Ctrl+Enter: the label-group dialog of the selected group, else the
    // editor of the selected element or page box, else (nothing selected)
    // the sheet layout dialog.
    void EditSelection();
    // An arrow key (37 left, 38 up, 39 right, 40 down) with its shift state
    // (1 Shift, 2 Ctrl, 4 Alt): moves the selection 0.2 mm, 1 mm with Shift;
    // with Alt it resizes it from the right or the bottom edge instead.
    void NudgeSelection(int16_t keyCode, int16_t shift);
    // The arrow key's release: the burst of steps becomes one undo step.
    void EndNudge();
    // Tab and Shift+Tab: the next or previous object drawn on the page
    // becomes the only selection.
    void TabForward();
    void TabBackward();

    // -- operations on several elements
    // A selected text, barcode or page box exists.
    bool SelectionHasFont() const;
    void MultiElementSetFont();
    void MultiElementSetForecolor();
    void MultiElementSetBackcolor();
    // operation 1 align, 2 same size, 3 centre and rotate, 4 fit; index the
    // variant within it.
    void MultiOperation(int32_t index, int32_t operation);

private:
    // Alt and Ctrl+Shift+Alt clicks; true when the release was one of them.
    bool ZoomOrStartClick(int16_t button, int16_t shift, float x, float y);
    void EndGesture(bool pageBox);
    void SelectByFrame(float offsetX, float offsetY, int32_t mode);
    // The moveables a gesture on moveable acts on: itself, or with several
    // selected every selected one of its collection.
    std::vector<MoveableRef> GestureTargets(const MoveableRef &moveable) const;
    void PointerDeltaToMm(float &x, float &y);
    void NoteChange();
    void MoveSelection(const MoveableRef &moveable, int16_t shift, float x, float y, bool skipConvert);
    void RotateSelection(const MoveableRef &moveable, int16_t shift, float x, float y);
    bool RotateMoveable(const MoveableRef &moveable, int16_t shift, float x, float y);
    bool ResizeSelection(const MoveableRef &moveable, float x, float y, int16_t shift, bool skipConvert);
    bool ResizeMoveable(const MoveableRef &moveable, float dx, float dy, int16_t shift, float previousX,
                        float previousY);
    void ZoomAtPoint(bool zoomIn, float x, float y);
    void UpdateGripCursor(const MoveableRef &moveable, float offsetX, float offsetY);
    void SetPointer(int16_t pointer);
    void SetPreviewToolTip(const QString &text);
    void RememberCursorPos(float x, float y);
    void DrawDragFrames(bool moving, int16_t shift, float x, float y);
    void DrawRubberBand(float x, float y);
    void EndDrawing();
    void InsertByDrag(float x, float y);
    void SetStartPositionAt(float x, float y, bool leaveInsertMode);
    void NoteInsertEndCell(float x, float y);
    // The insert tools' share of a move and of a release; false outside
    // insert mode.
    bool InsertModeMove(int16_t button, float x, float y);
    bool InsertModeRelease(int16_t button, float x, float y, bool noteEndCell);
    void TabKey(int16_t shift);
    void SelectTabTarget(const TabTarget &target);
    void TabSelectGroup(int32_t index);
    void TabSelectElement(int32_t groupIndex, int32_t elementIndex);
    void TabSelectPageBox(int32_t index);
    // Double clicks count with the left button and the pointer tool.
    bool Editing() const;
    void SetElementSetupEnabled(bool enabled);
    void UpdateToolBoxIcons();
    void SaveState(const QString &description);
    void ShowPopup(int32_t menu, int32_t param1, int32_t param2);
    template <class Command> void RunKeyCommand(Command &&command);
    Quillmark5::MultiOperation Commands();

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control_;
    MainWindowState &state_;
    const MainWindowOptions &options_;
    Hooks hooks_;
    std::vector<platform::Connection> connections_;

    int16_t lastButton_ = 0;
    // Band starts in twips of the label or the page; x < 0: no band.
    QPoint labelBandStart_{-1, -1};
    QPoint pageBandStart_{-1, -1};
    // A band selected by at least one move step since it started.
    bool bandSelected_ = false;
    // Control twips, rounded: where a band or an insert drag started.
    QPoint dragStart_;
    float lastPointerX_ = 0;
    float lastPointerY_ = 0;
    int32_t activeGrip_ = 0;
    bool gestureChanged_ = false;
    // Pointer position (viewport pixels) at the previous frame step.
    QPointF dragCursorPos_;
    int32_t insertGroup_ = 0;
    int32_t insertStartCol_ = 0;
    int32_t insertStartRow_ = 0;
    int32_t insertEndCol_ = 0;
    int32_t insertEndRow_ = 0;
};

} // namespace Quillmark5
