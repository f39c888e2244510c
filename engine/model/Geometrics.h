// Placement of one movable object (element or page box): the physical box
// (unrotated rectangle plus rotation about its centre), the derived selection
// box (axis-parallel box around the rotated rectangle) and the selection box
// remembered when the owner was last selected. Lengths are millimetres,
// x to the right, y downwards.
//
// Every change through the public members raises Change(bySelection); the
// owner connects to it and redraws. bySelection is true when the change came
// through the selection box.
#pragma once

#include "platform/Event.h"

#include <QVariant>
#include <memory>

namespace kvLabelPrinter5 {

class Geometrics {
public:
    static std::shared_ptr<Geometrics> Create();
    Geometrics() = default;
    Geometrics(const Geometrics &) = delete;
    Geometrics &operator=(const Geometrics &) = delete;

    // Physical box. Left and top take any value and always raise Change.
    float PhysicalL() const { return physL_; }
    void SetPhysicalL(float value);
    float PhysicalT() const { return physT_; }
    void SetPhysicalT(float value);
    // Width and height: below 0 (or not a number) raises 380.
    float PhysicalW() const { return physW_; }
    void SetPhysicalW(float value);
    float PhysicalH() const { return physH_; }
    void SetPhysicalH(float value);
    // Stores left and top, and width and height when they are >= 0; one Change.
    void PhysicalMove(float physicalL, float physicalT, float physicalW = -1, float physicalH = -1);

    // Rotation in degrees; the absolute value is taken, 360 or more raises 380,
    // the current value does nothing.
    float Rotation() const { return rotation_; }
    void SetRotation(float value);

    // Selection box. Left/top move the physical box by the same offset.
    float SelectionL() const { return selL_; }
    void SetSelectionL(float value);
    float SelectionT() const { return selT_; }
    void SetSelectionT(float value);
    // Width/height resize the physical box so that the selection box follows;
    // below 0 raises 380.
    float SelectionW() const { return selW_; }
    void SetSelectionW(float value);
    float SelectionH() const { return selH_; }
    void SetSelectionH(float value);
    // The whole selection box in one step; -1 keeps a size, any other negative
    // size raises 380 before anything changes. One Change(true).
    void SelectionMove(float selectionL, float selectionT, float selectionW = -1, float selectionH = -1);

    // Free value for the host; a QVariant holding a shared object keeps a
    // reference to that object. No event.
    QVariant Tag() const { return tag_; }
    void SetTag(const QVariant &value) { tag_ = value; }

    float LastSelectL() const { return lastL_; }
    float LastSelectT() const { return lastT_; }
    float LastSelectW() const { return lastW_; }
    float LastSelectH() const { return lastH_; }

    platform::Event<bool> Change;

    // Engine-internal operations.
    // Copies the physical box (sizes only when >= 0) and the rotation as it is;
    // recomputes the selection box; no event. A null source changes nothing.
    void CopyFrom(const Geometrics *source);
    void CopyFrom(const std::shared_ptr<Geometrics> &source) { CopyFrom(source.get()); }
    // LastSelect box <- selection box; no event.
    void RememberSelection();
    // Stores the remembered box as given (label-file readers); no event.
    void SetLastSelect(float l, float t, float w, float h);

private:
    void UpdateSelectionBox();
    void RotatedExtents(double w, double h, double *selW, double *selH) const;
    // Resizes the physical box of a rotated object towards the requested
    // selection extents (a negative request means "keep that extent");
    // false when nothing had to change.
    bool ResizeRotated(double wantW, double wantH);
    bool IsUpright() const { return rotation_ == 0.0f || rotation_ == 180.0f; }

    float physL_ = 0, physT_ = 0, physW_ = 0, physH_ = 0;
    float rotation_ = 0;
    float selL_ = 0, selT_ = 0, selW_ = 0, selH_ = 0;
    float lastL_ = 0, lastT_ = 0, lastW_ = 0, lastH_ = 0;
    QVariant tag_;
};

} // namespace kvLabelPrinter5
