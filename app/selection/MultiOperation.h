// The commands on every selected object at once: align to the object
// selected last, give the same size, centre on or fit to the label (or the
// paper, for page boxes), rotate, and set the font, the fore colour or the
// back colour. A plain class over the job, so that the commands run
// without a window; the main window hands in its control, its state and
// the few things only it has (the owner of the dialogs, its font, its undo
// glue).
//
// Every command is one undo step and marks the job changed. A command the
// user cancels in its dialog changes nothing and records nothing. A failure
// part-way puts every object the command had reached back as it was, shows
// the error and records no step; only the centring and rotating commands
// report an object that refuses and go on with the next one.
#pragma once

#include "app/menus/MultiSelectionItems.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace kvLabelPrinter5 {
class IMoveable;
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

struct MainWindowState;

// Index 8 of operation 3: the angle comes from the rotation dialog.
constexpr int32_t kRotateFreeAngle = 8;

// A box in millimetres.
struct MultiBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

class MultiOperation {
public:
    // What the host adds. Unset functions take the defaults: the rotation
    // dialog, the keyboard's Ctrl key, a step in the control's undo history.
    struct Host {
        // Owner of the dialogs and message boxes.
        QWidget *owner = nullptr;
        // The font the font dialog starts from for barcodes and graphics.
        QFont windowFont;
        // Asks for a free angle and its mode (1 add to the rotation, 2 set
        // it); false when the user cancelled.
        std::function<bool(float &angle, int32_t &mode)> askRotation;
        std::function<bool()> ctrlDown;
        std::function<void(const QString &description)> saveState;
        // The job changed: a step was recorded.
        std::function<void()> markDirty;
    };

    MultiOperation(std::shared_ptr<kvLabelPrinter5::LabelPrinter> control, MainWindowState &state, Host host);

    // The geometry commands (MultiOperationKind: 1 align, 2 same size, 3
    // centre and rotate, 4 fit; index the variant). True when an undo step was
    // recorded.
    bool Run(int32_t index, int32_t operation);
    // The font, fore colour and back colour of every selected object of
    // every group and of the selected page boxes. True when a step was
    // recorded.
    bool SetFont();
    bool SetForecolor();
    bool SetBackcolor();
    // Some page box, or some text or barcode of any group, is selected.
    bool SelectionHasFont() const { return SelectionHasFont(*control_); }
    static bool SelectionHasFont(const kvLabelPrinter5::LabelPrinter &control);

    // The undo text of an operation; 0 for a number that is none.
    static int32_t UndoTextOf(int32_t operation);
    // The objects a geometry command works on: the selected page boxes when
    // the object selected last is one, else the selected elements of its
    // group (selected elements of other groups are not touched).
    std::vector<std::shared_ptr<kvLabelPrinter5::IMoveable>> Targets() const;
    // The box the targets are placed against: the remembered selection box
    // of the object selected last (align, same size), else the label (for
    // elements) or the paper (for page boxes) from 0, 0.
    MultiBox ReferenceBox(int32_t operation) const;

private:
    class ChangeLog;
    // Runs change (false: cancelled, nothing to record); a failure puts back
    // what the change log holds, shows the error and records nothing.
    bool Commit(int32_t undoText, const std::function<bool(ChangeLog &)> &change);
    void SaveState(const QString &description);
    bool CtrlDown() const;
    void ShowFailure(const QString &description) const;

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control_;
    MainWindowState &state_;
    Host host_;
};

} // namespace Quillmark5
