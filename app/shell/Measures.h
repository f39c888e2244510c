// Lengths are millimetres in the document; the windows show and take them in
// the unit of the main window's rulers: centimetres, or inches. Until the
// main window is ready (and after it is gone) the unit is centimetres.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace Quillmark5 {

// Set by the main window at the end of its load and cleared at its unload.
void SetMainWindowReady(bool ready);
bool MainWindowReady();
// The main window hands in how to read its rulers' unit: true for inches.
// An empty provider means centimetres.
void SetRulerInchProvider(std::function<bool()> provider);
// True when the main window is ready and its rulers show inches.
bool InchMode();

// Millimetres per display unit: 10 or 25.4.
float UnitFactor();
// The number format of displayed measures: "#,##0.0000" in inches,
// "#,##0.00" in centimetres.
QString MeasureNumberFormat();

// The user's decimal separator and negative sign, refreshed from the
// platform's locale values (call after a change of the system settings).
void LoadLocaleInfo();
QString UserDecimalSeparator();
QString UserNegativeSign();

// A displayed measure to millimetres. An empty text, a lone decimal
// separator or a lone negative sign read as 0. A text that is no number
// gives 0 with ok false.
float ParseMeasure(const QString &text, bool *ok = nullptr);
// Millimetres to display text; with fractions in inch mode, whole inches
// and sixteenths ("2 1/16", "5/8") where the value falls on one exactly.
QString FormatMeasure(float mm, bool fractions = false);
// Splits value by its shortest decimal text (at most 7 significant digits)
// into the whole part (toward zero) and the fraction with value's sign; the
// fraction keeps at most six decimals.
void SplitMeasure(float value, float &whole, float &fraction);

// The angle a rotation box holds once the user leaves it: a text that is
// empty or no number is 0; the value is rounded to one decimal place
// (halves to even) and then a value of 360 or more, or below 0, is 0. The
// rounding comes first, so 359.96 gives 0 rather than 360, which the
// elements refuse.
double RotationBoxValue(const QString &text);
// The same angle as the box shows it: "12.3" (with the user's decimal
// separator), "0", "45".
QString RotationBoxText(const QString &text);
QString RotationText(double degrees);

// The sixteenths of an inch: text of k/16 for k = 1 to 15 ("3/16"), else "".
QString SixteenthText(int k);

} // namespace Quillmark5
