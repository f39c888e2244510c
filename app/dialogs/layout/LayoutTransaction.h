// One opening of the sheet layout dialog as a transaction over the main
// window's label control: InitSettings takes the snapshot of everything the
// dialog can change (layout, print settings' paper, screen image, identity,
// rendering order, the geometry of every element and page box, the groups'
// quantities to tell whether the quantity offer changed one); ApplyLayout writes the dialog's values into the control,
// scaling the design when asked; RestoreLayout writes the snapshot back.
// Every Apply starts from the same snapshot, so repeated Applies do not
// build up and Cancel always returns to the opening's layout (a quantity the
// offer set stays).
//
// Works without a window: the dialog hands in its values as a LayoutForm.
#pragma once

#include "app/dialogs/layout/LayoutForm.h"
#include "app/shell/GeometrySnapshot.h"
#include "app/shell/ResizeOptions.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace kvLabelPrinter5 {
class ImagePlus;
class LabelGroup;
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// What the transaction keeps of the control at the opening.
struct LayoutSnapshot {
    int32_t paperSize = 0;
    int32_t printPaperSize = 0;
    float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    float spaceX = 0, spaceY = 0;
    float tollerance = 0;
    float paperWidth = 0, paperHeight = 0;
    int16_t cols = 0, rows = 0;
    int32_t orientation = 1;
    int32_t shape = 0;
    float shapeRatio = 0;
    bool continuousForm = false;
    int32_t imageAlign = 0;
    uint8_t imageAlphaByte = 255;
    float imageAlpha = 1;
    int32_t imageInterpolation = 2;
    int32_t imageType = 0;
    bool imagePersist = false;
    QByteArray imageBytes;
    QByteArray imageSourceBytes;
    QString brand, name, info;
    int32_t renderingOrder = 1;
    float labelWidth = 0, labelHeight = 0;
    std::vector<std::pair<std::weak_ptr<kvLabelPrinter5::LabelGroup>, int32_t>> quantities;
};

class LayoutTransaction {
public:
    explicit LayoutTransaction(kvLabelPrinter5::LabelPrinter &control);
    ~LayoutTransaction();
    LayoutTransaction(const LayoutTransaction &) = delete;
    LayoutTransaction &operator=(const LayoutTransaction &) = delete;

    kvLabelPrinter5::LabelPrinter &Control() const { return *control_; }

    // The main window's refreshes after a change (status panels); unset in
    // tests without a window.
    std::function<void()> UpdateLayoutInfo;
    std::function<void()> SetLabelNumber;
    // Follows the pending-changes flag (the Apply button).
    std::function<void(bool)> ApplyEnabledChanged;
    // The owner of the messages.
    QWidget *Owner = nullptr;

    // The resize settings as they were when the dialog window loaded; Cancel
    // writes them back.
    void ReadSavedResizeOptions();
    const ResizeOptions &SavedResizeOptions() const { return savedResize_; }

    // The snapshot of the control, a new working screen image from it, and
    // Success cleared (each opening is a transaction of its own).
    void InitSettings();
    // The values the dialog shows for a label control (the main control at
    // an opening, the preview after a catalogue layout). A paper code that
    // no list item has keeps current's choice, or the user size when none
    // was chosen. The resize options are current's.
    LayoutForm LoadSettings(const kvLabelPrinter5::LabelPrinter &source, const LayoutForm &current) const;

    // Writes form into the control; false after a failure (110756 shown;
    // what was written before the failure stays, Apply stays enabled).
    bool ApplyLayout(const LayoutForm &form);
    // Writes the snapshot back (best effort: a step that fails does not
    // keep the others from running).
    void RestoreLayout();
    // True when the chosen paper, its user size or the orientation differs
    // from the opening's.
    bool PaperOrOrientationChanged(const LayoutForm &form) const;

    // A button: 0 Cancel, 1 Apply, 2 OK. False when the dialog is to stay
    // as it is (a failed apply, a refused label-size confirmation); true
    // when the press went through (then OK and Cancel close the dialog).
    bool Press(int index, const LayoutForm &form);

    // True when the last press was OK (Apply and Cancel clear it), until
    // the next opening.
    bool Success() const { return success_; }
    // The job holds a change of this opening: OK, an Apply that wrote and
    // was not cancelled, or a quantity the offer set (Cancel leaves it).
    // The caller records the undo step on this, so that an applied layout
    // left with the close box can still be undone.
    bool LeftChanges() const { return success_ || changed_; }
    bool ApplyEnabled() const { return applyEnabled_; }
    void SetApplyEnabled(bool enabled);
    // The sheet's size was edited: OK asks the label-size confirmation.
    bool PageChanged = false;
    bool ElementsResized() const { return elementsResized_; }
    const LayoutSnapshot &Snapshot() const { return snapshot_; }

    // The screen image being edited.
    const QByteArray &ScreenImageBytes() const { return screenImageBytes_; }
    const QByteArray &ScreenImageSourceBytes() const { return screenImageSourceBytes_; }
    const std::shared_ptr<kvLabelPrinter5::ImagePlus> &WorkingScreenImage() const { return workingImage_; }
    bool HasScreenImage() const { return hasScreenImage_; }
    // A new working image of bytes with the settings; errors are dropped.
    void BuildScreenImage(const QByteArray &bytes, int32_t align, float alpha, int32_t interpolation);
    // New picture bytes from a file or a scan. Bytes that are no readable
    // picture raise the engine's error and keep the previous bytes and
    // picture.
    void TakeScreenImage(const QByteArray &bytes);
    void EraseScreenImage();
    // The screen image of a catalogue layout replaces the one being edited,
    // with its settings; it is no picture of the user's own.
    void TakeCatalogueScreenImage(const kvLabelPrinter5::ImagePlus &image);

private:
    void ResizeElementsToLayout(const LayoutForm &form);
    void OfferQuantity(int32_t oldCells, int32_t oldPages);
    bool Fail();
    bool QuantityChanged() const;

    kvLabelPrinter5::LabelPrinter *control_;
    LayoutSnapshot snapshot_;
    GeometrySnapshot geometry_;
    ResizeOptions savedResize_;
    bool elementsResized_ = false;
    bool success_ = false;
    bool changed_ = false;
    bool applyEnabled_ = false;
    QByteArray screenImageBytes_;
    QByteArray screenImageSourceBytes_;
    std::shared_ptr<kvLabelPrinter5::ImagePlus> workingImage_;
    bool hasScreenImage_ = false;
};

} // namespace Quillmark5
