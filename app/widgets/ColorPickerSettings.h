// The colour picker's settings text and the older marker records, read and
// written without a window.
//
// The settings text is 25 numbers joined by line feeds (no line feed at the
// end); positions are the markers' left or top edges in pixels of the tint
// square or bar that holds them:
//
//    0        area (0 plain, any other value gradient)
//    1 ..  8  first colour: tint marker left and top, brightness marker top,
//             opacity marker top, red, green, blue, opacity
//    9 .. 16  second colour: the same eight
//   17        angle slider (whole degrees)
//   18        angle box
//   19 .. 24  plain colour: tint marker left and top, brightness marker top,
//             red, green, blue
//
// Label files keep the text in the Tag of each fill, and copy and paste
// between pickers carry it, so it is outside input: ParseColorPickerSettings
// checks every field before anything is applied. Numbers are written with a
// decimal point whatever the locale and read with a point or a comma.
//
// Older fills keep a marker record in tenths of a pixel instead: 4 fields for
// a single colour (0, tint left, tint top, brightness top) or 9 for two
// (1, then tint left, tint top, brightness top and opacity top of each).
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace Quillmark5 {

// Sizes of the picker's parts in logical pixels; the positions in a settings
// text are in these pixels, so they stay fixed on every screen.
constexpr int32_t kPickerSquareSize = 123;   // tint square, both ways
constexpr int32_t kPickerBarWidth = 31;      // brightness and opacity bars
constexpr int32_t kPickerBarHeight = 123;
constexpr int32_t kPickerMarkerSize = 10;    // the tint marker's ring
// A tint marker at (kPickerNoTint, kPickerNoTint) lies outside the square:
// the colour was not picked from it.
constexpr float kPickerNoTint = -10.0f;
// The range a marker position may take in a settings text or a marker
// record: from the "not picked" place to a marker past the far edge.
constexpr float kPickerMarkerMin = -10.0f;
constexpr float kPickerMarkerMax = float(kPickerSquareSize + kPickerMarkerSize);

constexpr int32_t kPickerSettingsFields = 25;

struct PickerSettingsColor {
    float tintLeft = kPickerNoTint;
    float tintTop = kPickerNoTint;
    float brightTop = 0;
    float alphaTop = 0;   // not in the plain colour's fields
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    int32_t alpha = 255;  // not in the plain colour's fields
};

struct PickerSettings {
    int32_t area = 0;
    std::array<PickerSettingsColor, 3> pickers{};
    int32_t slider = 0;
    float angle = 0;
};

// The settings text, or nothing when it is not 25 fields, a field is not a
// number, or a number lies outside its range: area a 32-bit whole number,
// marker positions within kPickerMarkerMin .. kPickerMarkerMax, channels and
// opacities 0 .. 255 and the slider 0 .. 359 after rounding (halves to
// even), the angle 0 .. 360.
std::optional<PickerSettings> ParseColorPickerSettings(const QString &text);
QString FormatColorPickerSettings(const PickerSettings &settings);

// One number of a settings text: a point or a comma as decimal separator,
// surrounding blanks allowed; nothing for anything else and for a value that
// is not finite as a single-precision number.
std::optional<float> ParsePickerNumber(const QString &field);
// A single-precision number in its shortest form with a decimal point.
QString FormatPickerNumber(float value);

// An older marker record, positions already in pixels.
struct PickerMarkerRecord {
    bool twoColors = false;
    // One colour: markers[0] = tint left, tint top, brightness top (the
    // fourth unused). Two colours: markers[0] and markers[1] for the first
    // and second colour: tint left, tint top, brightness top, opacity top.
    std::array<std::array<float, 4>, 2> markers{};
};

// Nothing for an empty text, a wrong number of fields for its form, a field
// that is not a number or a position outside the marker range.
std::optional<PickerMarkerRecord> ParsePickerMarkerRecord(const QString &text);

} // namespace Quillmark5
