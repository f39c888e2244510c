// The graphic element as it was when an edit started, taken for the
// editor's controls and written back by Cancel.
#pragma once

#include "engine/file/ElementEntries.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {
class ColorPlus;
class Graphic;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// The element as it was when the edit started: every property the label
// file keeps of it (what Restore writes back), and the values the editor's
// controls are filled from.
struct GraphicSnapshot {
    int32_t Shape = 0;
    int32_t BackStyle = 0;
    int32_t BorderStyle = 0;
    int32_t HatchStyle = 0;
    int32_t HatchPattern = 0;
    int32_t LineStyle = 0;
    int32_t LineMode = 0;
    int32_t LineStartCap = 0;
    int32_t LineEndCap = 0;
    int32_t LineDashCap = 0;
    int32_t LineOrientation = 0;
    int32_t DataMode = 1;
    float ShapeRoundRectRatio = 0.0f;
    float BorderSize = 0.0f;
    float LineSize = 0.0f;
    float PhysicalL = 0.0f;
    float PhysicalT = 0.0f;
    float PhysicalW = 0.0f;
    float PhysicalH = 0.0f;
    float Rotation = 0.0f;
    bool HatchReverse = false;
    bool MouseAware = false;
    QString DataField;
    QString Name;
    // Copies owned by the snapshot.
    std::shared_ptr<kvLabelPrinter5::ColorPlus> ForeColors;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> BackColors;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> BorderColors;
    // The picture's settings; the scales in steps of 1/255.
    int32_t ImageType = 0;
    int32_t PictureAlign = 0;
    int32_t InterpolationMode = 5;
    uint8_t Alpha = 255;
    uint8_t Gamma = 255;
    uint8_t Red = 255;
    uint8_t Green = 255;
    uint8_t Blue = 255;
    // The picture's stream form, kept only for a stored picture (DataMode 1).
    QByteArray PictureStream;
    // The file bytes of a picture held as source (ImageType 1).
    QByteArray SourceBytes;

    // Every property the label file keeps of the element, the tags as held.
    kvLabelPrinter5::PropertyRecord Properties;

    static GraphicSnapshot Take(const kvLabelPrinter5::Graphic &graphic);
    // Writes the snapshot back (Cancel), drawing switched off meanwhile: the
    // properties, the picture's scales in steps of 1/255. A value the
    // element refuses is skipped.
    void Restore(kvLabelPrinter5::Graphic &graphic) const;
};

// A scale of 0 to 1 in steps of 1/255, rounded half to even.
uint8_t ScaleToByte(float value);

} // namespace Quillmark5
