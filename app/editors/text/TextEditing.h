// One use of the text editor without its window: the values the window's
// controls show for a text element, the snapshot taken when the element is
// handed in, the write-back of the controls (ApplyText), the restore of the
// snapshot (RestoreText) and the outcome of the use (Success).
//
// The window keeps its Apply button as the record of unwritten changes and
// passes its state to Ok and Apply: they write only while it is enabled.
// Success starts False at every hand-in; OK makes it True, Cancel False,
// and a use that ends otherwise (the close box, the data-wizard question)
// reports whether an Apply wrote during it, so that what was written gets
// its undo step.
#pragma once

#include "engine/model/RtfStringExs.h"

#include <QFont>
#include <QString>
#include <QVariant>
#include <memory>

namespace kvLabelPrinter5 {
class ColorPlus;
class Text;
struct PropertyRecord;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// What the editor's controls hold, in the controls' own terms (texts of the
// boxes, slider positions, combo item data).
struct TextControls {
    // Content tab: the box's chunks; null or empty for an empty box.
    std::shared_ptr<kvLabelPrinter5::RtfStringExs> chunks;
    // Format tab.
    QFont font;
    int32_t alignment = 0; // horizontal Or vertical item data
    int32_t textFit = 0;
    bool wrap = false;
    QString textRotation;
    bool circle = false;
    QString startAngleText;
    int32_t startAngle = 0; // slider, 0..359
    int32_t extension = 0;  // slider, 0..100
    bool reverse = false;
    // Colour tabs.
    std::shared_ptr<kvLabelPrinter5::ColorPlus> foreColors;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> backColors;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> borderColors;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> outlineColors;
    bool background = false;
    bool frame = false;
    QString frameSize;
    bool outlined = false;
    QString outlineSize;
    bool outlineFilled = true;
    // Shape tab.
    int32_t shape = 0;
    int32_t roundRect = 0; // slider, 0..50
    // Position tab.
    QString left;
    QString top;
    QString width;
    QString height;
    QString rotation;
    bool mouseAware = false;
    QString name;
};

// The controls' values for the element (the fills are the element's own;
// the pickers take copies).
TextControls TextControlsFromElement(const kvLabelPrinter5::Text &text);

// A number as a rotation or angle box shows it, with the user's separator.
QString AngleText(double value);
// The number in a box as the write-back reads it (the user's separator or
// a point); raises error 13 for a text that is no number.
float BoxNumber(const QString &text);

class TextEditing {
public:
    TextEditing();
    ~TextEditing();

    // Takes the snapshot of text and starts a use: Success is False.
    void Begin(const std::shared_ptr<kvLabelPrinter5::Text> &text);
    const std::shared_ptr<kvLabelPrinter5::Text> &Element() const { return text_; }
    // The content box may hand back another reference to the element.
    void SetElement(const std::shared_ptr<kvLabelPrinter5::Text> &text) { text_ = text; }

    // Writes the controls into the element with screen updating off; False,
    // with the error's description kept, when the engine or a conversion
    // refuses a value (what was written before it stays).
    bool ApplyText(const TextControls &controls);
    // Writes the snapshot back (every property the label file keeps, new
    // chunk objects); a value the element refuses is skipped.
    void RestoreText();

    // The buttons. Ok and Apply write while applyEnabled and answer False
    // when that write failed (the window stays open).
    bool Ok(const TextControls &controls, bool applyEnabled);
    bool Apply(const TextControls &controls, bool applyEnabled);
    void Cancel();

    bool Success() const;
    // True once an Apply or OK wrote during this use.
    bool Wrote() const { return wrote_; }
    const QString &LastError() const { return lastError_; }

    // Drops the element and the snapshot.
    void Dispose();

private:
    enum class Ending { None, Ok, Cancel };

    std::shared_ptr<kvLabelPrinter5::Text> text_;
    // Every property the label file keeps of the element at Begin.
    std::unique_ptr<kvLabelPrinter5::PropertyRecord> snapshot_;
    Ending ending_ = Ending::None;
    bool wrote_ = false;
    QString lastError_;
};

} // namespace Quillmark5
