// What an element's position tab holds: left, top, width and height in the
// job's measure and the rotation in degrees, as the texts the boxes show.
// One set of rules for every element editor: which characters a box takes,
// how long its text may be, and the text a box shows once the user leaves
// it. No widgets: the tab binds its boxes to these values.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace Quillmark5 {

class PositionValues {
public:
    enum Field : int32_t { kLeft, kTop, kWidth, kHeight, kRotation };
    static constexpr int32_t kFieldCount = 5;

    // The longest texts the boxes take. A rotation box of the default length
    // takes one decimal ("359.9"); the long form takes two, rounded on
    // leaving ("359.96" shows 0).
    static constexpr int kMeasureLength = 10;
    static constexpr int kRotationLength = 5;
    static constexpr int kLongRotationLength = 6;
    static constexpr int kNameLength = 32;

    // The number type of a field's box for the numeric filter: the
    // coordinates and sizes take a minus sign, the rotation does not; all
    // take one decimal separator.
    static int32_t NumberType(Field field);
    // Whether text is one the box of that field may hold while the user
    // types: within the length, digits, at most one decimal separator of
    // the user's locale and, for the measures, one leading minus sign.
    static bool Accepts(Field field, const QString &text, int rotationLength = kRotationLength);
    // The text the box shows once left: a measure in the current unit (0
    // for an empty text or one that is no number), a rotation rounded to
    // one decimal and within [0, 360).
    static QString Normalised(Field field, const QString &text);

    PositionValues() = default;
    // Millimetres and degrees, shown as the boxes show them.
    static PositionValues FromMeasures(float left, float top, float width, float height, double rotation);

    const QString &Text(Field field) const { return texts_[size_t(field)]; }
    void SetText(Field field, const QString &text) { texts_[size_t(field)] = text; }
    // Every text as the boxes show it once left.
    void Normalise();

    // The value the text stands for: millimetres for the measures, degrees
    // for the rotation; 0 for a text that is no number.
    double Value(Field field) const;
    // Whether the text reads as a number (an empty text reads as 0).
    bool IsNumber(Field field) const;
    // The size is drawable: both the width and the height above 0.
    bool HasSize() const;

    // The four coordinate texts in order (left, top, width, height).
    std::array<QString, 4> Coordinates() const;

private:
    std::array<QString, kFieldCount> texts_{};
};

} // namespace Quillmark5
