// The texts of the main window's status panels, from the job's figures;
// no widget involved. The panels add their blanks around them.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace Quillmark5 {

class StatusTexts {
public:
    // The longest layout text shown; a longer one is cut and ends "...".
    static constexpr int kLayoutTextMax = 64;

    // "Page 3/5", with thousands separators.
    static QString Page(int64_t page, int64_t pageCount);
    // The labels on the page shown (first to last) and the job's total.
    static QString Labels(int64_t first, int64_t last, int64_t total);
    static QString Groups(int64_t count);
    static QString Zoom(int32_t percent);
    // The zoom panel's tooltip for an engine zoom mode: empty for a
    // percentage; none for an unknown mode (the panel keeps its tooltip).
    static std::optional<QString> ZoomToolTip(int32_t zoomMode);
    // The layout's brand and name joined by " - " when both are there.
    static QString Layout(const QString &brand, const QString &name);
    // A width and a height in millimetres as "w x h" in the user's measure.
    static QString Size(float width, float height);
};

} // namespace Quillmark5
