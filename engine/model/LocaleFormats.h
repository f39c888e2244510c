// The number formats of the user's locale that the model's texts use: the
// decimal separator of numbers shown in captions and the pattern of
// negative counter values. Process-wide; read again at every control start
// and whenever the system settings change.
#pragma once

#include <QString>

namespace kvLabelPrinter5 {

// Reads the decimal and group separators and the negative sign of the
// system locale, then
// resets the reference names (InitReferenceNames).
void InitLocaleFormats();

QString LocaleDecimalSeparator();
QString LocaleGroupSeparator();
QString LocaleNegativeSign();
// Date and time patterns of the user's locale.
QString LocaleShortDateFormat();
QString LocaleLongDateFormat();
QString LocaleTimeFormat();
// Negative-number pattern: "0" (1.1), "1" -1.1, "2" - 1.1, "3" 1.1-, "4" 1.1 -.
QString LocaleNegativeMode();
// Sets the values directly (tests, hosts that know better).
void SetLocaleNumberFormats(const QString &decimalSeparator, const QString &negativeSign, const QString &negativeMode,
                            const QString &groupSeparator = QStringLiteral(","));

// The text with the locale's negative-number pattern: mode "0" gives
// "(" text ")", "1" sign and text, "2" sign, a blank and text, "3" text and
// sign, "4" text, a blank and sign, any other mode "-" and text.
QString FormatNegativeNumber(const QString &text);

// A number as the platform's default number-to-text conversion writes it:
// up to 15 significant digits, the locale's decimal separator, a minus sign
// for negative values, no leading blank, "E+nn" beyond 15 digits.
QString NumberToText(double value);

} // namespace kvLabelPrinter5
