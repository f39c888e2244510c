// Windows-1252, the "ANSI" code page the symbologies and stored texts use.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// The Unicode character of a Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of
// the same value, as the platform's conversion does.
char16_t Cp1252ToUnicode(uint8_t byte);

// The Windows-1252 byte of a character, or nothing when the code page has none.
std::optional<uint8_t> UnicodeToCp1252(char16_t ch);

// Whole texts. ToCp1252 replaces characters outside the code page with
// `replacement` and counts them in *unmapped when given.
QString FromCp1252(const QByteArray &bytes);
QByteArray ToCp1252(const QString &text, char replacement = '?', int *unmapped = nullptr);

// True when every character of the text has a Windows-1252 byte.
bool IsCp1252(const QString &text);

} // namespace platform
