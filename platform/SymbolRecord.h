// Vector symbol records: what the symbologies draw into, in place of an
// in-memory enhanced metafile. Coordinates are 0.01 mm in the metafile's
// "high metric" space: x grows to the right from 0, y grows upwards with the
// top edge at 0, so every mark lies at y <= 0. The frame is (0,0)-(W,H).
//
// A SymbolRecorder collects filled rectangles and text runs; Close() turns
// them into an immutable SymbolRecordList shared through shared_ptr<const>,
// which replays into any rectangle on any QPainter.
#pragma once

#include <QRgb>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class QRectF;

namespace platform {

// Text alignment flags of a text run (values of the classic DrawText flags).
enum SymbolTextFlags : uint32_t {
    kDT_Left = 0x0,
    kDT_Center = 0x1,
    kDT_Right = 0x2,
    kDT_Top = 0x0,
    kDT_VCenter = 0x4,
    kDT_Bottom = 0x8,
    kDT_SingleLine = 0x20,
    kDT_NoClip = 0x100,
};

struct SymbolRectRecord {
    int32_t left, top, right, bottom; // 0.01 mm, high-metric space
    QRgb color;                       // 0xAARRGGBB
};

struct SymbolTextRecord {
    int32_t left, top, right, bottom; // layout rectangle, high-metric space
    QString text;
    uint32_t flags; // SymbolTextFlags
    QString fontFace;
    int32_t fontHeight; // character cell height in 0.01 mm
    int32_t fontWidth;  // average character width, 0 = the face's own
    QRgb color;
};

class SymbolRecordList {
public:
    SymbolRecordList(int32_t width, int32_t height, QString description, std::vector<SymbolRectRecord> rects,
                     std::vector<SymbolTextRecord> texts);

    int32_t FrameWidth() const { return width_; }   // 0.01 mm
    int32_t FrameHeight() const { return height_; } // 0.01 mm
    // Library title, NUL, the text the class passed, NUL, NUL.
    const QString &Description() const { return description_; }
    const std::vector<SymbolRectRecord> &Rects() const { return rects_; }
    const std::vector<SymbolTextRecord> &Texts() const { return texts_; }
    bool IsEmpty() const { return rects_.empty() && texts_.empty(); }

    // Draws the symbol so that its frame fills `target` (device units of the
    // painter). Bars are drawn without antialiasing; text as text.
    void Replay(QPainter &painter, const QRectF &target) const;

private:
    int32_t width_;
    int32_t height_;
    QString description_;
    std::vector<SymbolRectRecord> rects_;
    std::vector<SymbolTextRecord> texts_;
};

using SymbolPtr = std::shared_ptr<const SymbolRecordList>;

// The "metafile device context" a symbology draws into.
class SymbolRecorder {
public:
    // width and height in 0.01 mm, rounded halves to even; the description
    // is built as title, NUL, text, NUL, NUL.
    SymbolRecorder(double width, double height, const QString &title, const QString &text);

    // Fills the rectangle between the two corners (any order).
    void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, QRgb color)
    {
        if (x1 == x2 || y1 == y2)
            return;
        rects_.push_back({std::min(x1, x2), std::max(y1, y2), std::max(x1, x2), std::min(y1, y2), color});
    }
    // Room for this many rectangles, for symbols that know their count.
    void ReserveRects(size_t count) { rects_.reserve(count); }
    void DrawText(const SymbolTextRecord &text);
    void DrawText(SymbolTextRecord &&text);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    SymbolPtr Close();

private:
    int32_t width_;
    int32_t height_;
    QString description_;
    std::vector<SymbolRectRecord> rects_;
    std::vector<SymbolTextRecord> texts_;
};

} // namespace platform
