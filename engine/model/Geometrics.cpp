#include "engine/model/Geometrics.h"

#include "engine/control/EngineErrors.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <cmath>

namespace kvLabelPrinter5 {

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Reduces a rotation to the angle inside its quarter turn (0 <= a < 90) and
// reports whether the quarter is an odd one ([90,180) or [270,360)). Reducing
// first makes every multiple of 90 give exactly sin 0 and cos 0.
void QuarterAngle(double rotation, double *sinA, double *cosA, bool *oddQuarter)
{
    const double k = std::floor(rotation / 90.0);
    const double a = rotation - 90.0 * k;
    *sinA = std::sin(a * kDegToRad);
    *cosA = std::cos(a * kDegToRad);
    const long long quarter = static_cast<long long>(k);
    *oddQuarter = (quarter % 2) != 0;
}

void RaiseInvalidValue()
{
    RaiseLibraryError(platform::kErrInvalidPropertyValue);
}

bool IsBadSize(float value)
{
    return std::isnan(value) || value < 0.0f;
}
} // namespace

std::shared_ptr<Geometrics> Geometrics::Create()
{
    return std::make_shared<Geometrics>();
}

// Selection extents (before rounding) of a w x h box at the current rotation:
// selW = A*w + B*h and selH = B*w + A*h with (A, B) = (cos a, sin a) in the
// even quarters and (sin a, cos a) in the odd ones.
void Geometrics::RotatedExtents(double w, double h, double *selW, double *selH) const
{
    double s = 0, c = 1;
    bool odd = false;
    QuarterAngle(rotation_, &s, &c, &odd);
    const double a = odd ? s : c;
    const double b = odd ? c : s;
    *selW = a * w + b * h;
    *selH = b * w + a * h;
}

void Geometrics::UpdateSelectionBox()
{
    if (IsUpright()) {
        selL_ = physL_;
        selT_ = physT_;
        selW_ = physW_;
        selH_ = physH_;
        return;
    }
    double w = 0, h = 0;
    RotatedExtents(physW_, physH_, &w, &h);
    w = platform::RoundHalfEven(w);
    h = platform::RoundHalfEven(h);
    selW_ = static_cast<float>(w);
    selL_ = static_cast<float>(physL_ - (w - physW_) / 2.0);
    selH_ = static_cast<float>(h);
    selT_ = static_cast<float>(physT_ - (h - physH_) / 2.0);
}

void Geometrics::SetPhysicalL(float value)
{
    physL_ = value;
    UpdateSelectionBox();
    Change.Raise(false);
}

void Geometrics::SetPhysicalT(float value)
{
    physT_ = value;
    UpdateSelectionBox();
    Change.Raise(false);
}

void Geometrics::SetPhysicalW(float value)
{
    if (IsBadSize(value))
        RaiseInvalidValue();
    physW_ = value;
    UpdateSelectionBox();
    Change.Raise(false);
}

void Geometrics::SetPhysicalH(float value)
{
    if (IsBadSize(value))
        RaiseInvalidValue();
    physH_ = value;
    UpdateSelectionBox();
    Change.Raise(false);
}

void Geometrics::PhysicalMove(float physicalL, float physicalT, float physicalW, float physicalH)
{
    physL_ = physicalL;
    physT_ = physicalT;
    if (physicalW >= 0.0f)
        physW_ = physicalW;
    if (physicalH >= 0.0f)
        physH_ = physicalH;
    UpdateSelectionBox();
    Change.Raise(false);
}

void Geometrics::SetRotation(float value)
{
    const float r = std::fabs(value);
    if (!(r < 360.0f)) // also refuses NaN
        RaiseInvalidValue();
    if (r == rotation_)
        return;
    rotation_ = r;
    UpdateSelectionBox();
    Change.Raise(false);
}

void Geometrics::SetSelectionL(float value)
{
    physL_ = physL_ + (value - selL_);
    selL_ = value;
    Change.Raise(true);
}

void Geometrics::SetSelectionT(float value)
{
    physT_ = physT_ + (value - selT_);
    selT_ = value;
    Change.Raise(true);
}

// Resize of a rotated box. The selection extents are linear in the physical
// ones: (selW, selH) = M (W, H) with M = [[A, B], [B, A]]. The extent that is
// not requested keeps its current (unrounded) value as the target, so that
// it keeps its rounded value too. When M can be inverted and the solution
// has no negative extent, the selection box follows exactly (up to the
// whole-millimetre rounding). Otherwise the target lies outside what the
// rotation allows (at 45 degrees every selection box is a square, near it
// almost one): the box is then scaled as a whole, keeping its proportions,
// to the requested extent (to the least-squares best scale when both are
// requested). The top-left corner of the selection box stays where it is.
bool Geometrics::ResizeRotated(double wantW, double wantH)
{
    double s = 0, c = 1;
    bool odd = false;
    QuarterAngle(rotation_, &s, &c, &odd);
    const double a = odd ? s : c;
    const double b = odd ? c : s;

    // A requested extent equal to the current one asks for nothing: the
    // physical box is left exactly as it is (placing an object re-applies
    // its own selection box and must not reshape it).
    if (wantW == selW_)
        wantW = -1;
    if (wantH == selH_)
        wantH = -1;
    if (wantW < 0 && wantH < 0)
        return false;

    const double w0 = a * physW_ + b * physH_;
    const double h0 = b * physW_ + a * physH_;
    const double tw = wantW >= 0 ? wantW : w0;
    const double th = wantH >= 0 ? wantH : h0;

    double newW = -1, newH = -1;
    const double det = a * a - b * b;
    constexpr double kEps = 1e-9;
    if (std::fabs(det) > kEps) {
        const double x = (a * tw - b * th) / det;
        const double y = (a * th - b * tw) / det;
        // Tolerate rounding noise around zero.
        if (x >= -1e-6 && y >= -1e-6) {
            newW = std::max(0.0, x);
            newH = std::max(0.0, y);
        }
    }
    if (newW < 0) {
        double k = -1;
        if (wantW >= 0 && wantH >= 0) {
            const double den = w0 * w0 + h0 * h0;
            if (den > 0)
                k = (tw * w0 + th * h0) / den;
        } else if (wantW >= 0) {
            if (w0 > 0)
                k = tw / w0;
        } else if (h0 > 0) {
            k = th / h0;
        }
        if (k >= 0) {
            newW = physW_ * k;
            newH = physH_ * k;
        } else {
            // An empty box has no proportions: make it square.
            double target = wantW >= 0 && wantH >= 0 ? (tw + th) / 2 : (wantW >= 0 ? tw : th);
            newW = newH = target / (a + b);
        }
    }

    const double keepL = selL_;
    const double keepT = selT_;
    // A negative result keeps the old extent.
    if (newW >= 0 && std::isfinite(newW))
        physW_ = static_cast<float>(newW);
    if (newH >= 0 && std::isfinite(newH))
        physH_ = static_cast<float>(newH);

    double w = 0, h = 0;
    RotatedExtents(physW_, physH_, &w, &h);
    w = platform::RoundHalfEven(w);
    h = platform::RoundHalfEven(h);
    physL_ = static_cast<float>(keepL + (w - physW_) / 2.0);
    physT_ = static_cast<float>(keepT + (h - physH_) / 2.0);
    return true;
}

void Geometrics::SetSelectionW(float value)
{
    if (IsBadSize(value))
        RaiseInvalidValue();
    if (IsUpright()) {
        physW_ = physW_ + (value - selW_);
        selW_ = value;
    } else {
        if (ResizeRotated(value, -1))
            UpdateSelectionBox();
    }
    Change.Raise(true);
}

void Geometrics::SetSelectionH(float value)
{
    if (IsBadSize(value))
        RaiseInvalidValue();
    if (IsUpright()) {
        physH_ = physH_ + (value - selH_);
        selH_ = value;
    } else {
        if (ResizeRotated(-1, value))
            UpdateSelectionBox();
    }
    Change.Raise(true);
}

void Geometrics::SelectionMove(float selectionL, float selectionT, float selectionW, float selectionH)
{
    auto badSize = [](float v) { return std::isnan(v) || (v < 0.0f && v != -1.0f); };
    if (badSize(selectionH) || badSize(selectionW))
        RaiseInvalidValue();

    physL_ = physL_ + (selectionL - selL_);
    physT_ = physT_ + (selectionT - selT_);
    selL_ = selectionL;
    selT_ = selectionT;

    const bool resizeW = selectionW >= 0.0f;
    const bool resizeH = selectionH >= 0.0f;
    if (IsUpright()) {
        if (resizeW) {
            physW_ = physW_ + (selectionW - selW_);
            selW_ = selectionW;
        }
        if (resizeH) {
            physH_ = physH_ + (selectionH - selH_);
            selH_ = selectionH;
        }
    } else if (resizeW || resizeH) {
        if (ResizeRotated(resizeW ? selectionW : -1.0, resizeH ? selectionH : -1.0))
            UpdateSelectionBox();
    }
    Change.Raise(true);
}

void Geometrics::CopyFrom(const Geometrics *source)
{
    if (!source)
        return;
    physL_ = source->physL_;
    physT_ = source->physT_;
    if (source->physW_ >= 0.0f)
        physW_ = source->physW_;
    if (source->physH_ >= 0.0f)
        physH_ = source->physH_;
    rotation_ = source->rotation_;
    UpdateSelectionBox();
}

void Geometrics::RememberSelection()
{
    lastL_ = selL_;
    lastT_ = selT_;
    lastW_ = selW_;
    lastH_ = selH_;
}

void Geometrics::SetLastSelect(float l, float t, float w, float h)
{
    lastL_ = l;
    lastT_ = t;
    lastW_ = w;
    lastH_ = h;
}

} // namespace kvLabelPrinter5
