#include "app/editors/common/PositionValues.h"

#include "app/shell/Measures.h"
#include "engine/control/cLimitEdit.h"

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

bool IsMeasure(PositionValues::Field field) { return field != PositionValues::kRotation; }

QChar Separator()
{
    const QString separator = UserDecimalSeparator();
    return separator.isEmpty() ? QChar(u'.') : separator.at(0);
}

} // namespace

int32_t PositionValues::NumberType(Field field)
{
    return IsMeasure(field) ? int32_t(kvNT_Decimal | kvNT_Negative) : int32_t(kvNT_Decimal);
}

bool PositionValues::Accepts(Field field, const QString &text, int rotationLength)
{
    const int length = IsMeasure(field) ? kMeasureLength : rotationLength;
    return text.size() <= length && cLimitEdit::IsNumberText(text, NumberType(field), Separator());
}

QString PositionValues::Normalised(Field field, const QString &text)
{
    if (!IsMeasure(field))
        return RotationBoxText(text);
    bool ok = false;
    const float mm = ParseMeasure(text.trimmed(), &ok);
    return FormatMeasure(ok ? mm : 0.0f);
}

PositionValues PositionValues::FromMeasures(float left, float top, float width, float height, double rotation)
{
    PositionValues values;
    values.SetText(kLeft, FormatMeasure(left));
    values.SetText(kTop, FormatMeasure(top));
    values.SetText(kWidth, FormatMeasure(width));
    values.SetText(kHeight, FormatMeasure(height));
    values.SetText(kRotation, RotationText(rotation));
    return values;
}

void PositionValues::Normalise()
{
    for (int32_t f = 0; f < kFieldCount; ++f)
        texts_[size_t(f)] = Normalised(Field(f), texts_[size_t(f)]);
}

double PositionValues::Value(Field field) const
{
    const QString &text = Text(field);
    if (!IsMeasure(field))
        return RotationBoxValue(text);
    bool ok = false;
    const float mm = ParseMeasure(text.trimmed(), &ok);
    return ok ? double(mm) : 0.0;
}

bool PositionValues::IsNumber(Field field) const
{
    const QString text = Text(field).trimmed();
    if (IsMeasure(field)) {
        bool ok = false;
        ParseMeasure(text, &ok);
        return ok;
    }
    if (text.isEmpty())
        return true;
    bool ok = false;
    QString plain = text;
    plain.replace(Separator(), u'.');
    plain.toDouble(&ok);
    return ok;
}

bool PositionValues::HasSize() const
{
    return IsNumber(kWidth) && IsNumber(kHeight) && Value(kWidth) > 0.0 && Value(kHeight) > 0.0;
}

std::array<QString, 4> PositionValues::Coordinates() const
{
    return {texts_[kLeft], texts_[kTop], texts_[kWidth], texts_[kHeight]};
}

} // namespace Quillmark5
