// The stored form of the main window's placement: "WindowState" (0 normal,
// 2 maximized) and "WindowCoordinates" (left|top|width|height of the
// window's frame, title bar and borders included, in logical pixels).
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace Quillmark5 {

constexpr int32_t kWindowNormal = 0;
constexpr int32_t kWindowMinimized = 1;
constexpr int32_t kWindowMaximized = 2;

// The rectangle of a stored "WindowCoordinates": exactly four whole
// numbers; anything else gives nothing (the window is not moved).
std::optional<QRect> ParseWindowCoordinates(const QString &text);
QString FormatWindowCoordinates(const QRect &rect);

} // namespace Quillmark5
