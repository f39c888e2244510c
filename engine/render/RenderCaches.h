// Process-wide caches of the drawing objects the renderer makes: brushes,
// pens, fonts, font families and text formats as Qt values, plus the laid
// out texts and the converted pictures. Every list keeps its entries in the
// order they were stored, finds them by a key compared without regard to
// letter case, and drops the oldest entry once it holds more than its
// limit. Entries are shared: dropping one never frees what a caller still
// draws with. The lists are shared by every control of the process and
// emptied when the last control ends (AcquireRenderCaches and
// ReleaseRenderCaches pair with the control's life).
//
// Barcode symbols have their own cache (BarcodeSymbolCache), emptied here
// with the rest.
#pragma once

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QPen>
#include <QSet>
#include <QString>
#include <cstdint>
#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace kvLabelPrinter5 {

// A keyed list in insertion order with a size limit (first in, first out).
// Keys are compared without regard to letter case unless the list is made
// case-sensitive.
template <typename T> class FifoCache {
public:
    explicit FifoCache(int limit, Qt::CaseSensitivity keys = Qt::CaseInsensitive)
        : limit_(limit), foldKeys_(keys == Qt::CaseInsensitive)
    {
    }

    // The entry stored under the key, or null. A lookup does not change the
    // order.
    std::shared_ptr<const T> Get(const QString &key) const
    {
        if (map_.isEmpty())
            return nullptr;
        const auto it = map_.constFind(Folded(key));
        return it == map_.constEnd() ? nullptr : it.value();
    }
    // Appends the entry (a key already stored is replaced in place); drops
    // the first entry when the list grows past its limit.
    void Put(const QString &key, std::shared_ptr<const T> value)
    {
        const QString folded = Folded(key);
        if (map_.contains(folded)) {
            map_[folded] = std::move(value);
            return;
        }
        ++generation_;
        map_.insert(folded, std::move(value));
        order_.push_back(folded);
        if (limit_ > 0 && static_cast<int>(order_.size()) > limit_) {
            map_.remove(order_.front());
            order_.pop_front();
        }
    }
    void Clear()
    {
        ++generation_;
        // Newest first, as the entries were handed out.
        while (!order_.empty()) {
            map_.remove(order_.back());
            order_.pop_back();
        }
        map_.clear();
    }
    int Count() const { return static_cast<int>(order_.size()); }
    int Limit() const { return limit_; }
    // Drops the oldest entry.
    void RemoveFirst()
    {
        if (order_.empty())
            return;
        ++generation_;
        map_.remove(order_.front());
        order_.pop_front();
    }
    // Drops the entry stored under the key, if any.
    void Remove(const QString &key)
    {
        const QString folded = Folded(key);
        if (!map_.remove(folded))
            return;
        ++generation_;
        order_.erase(std::find(order_.begin(), order_.end(), folded));
    }
    // The key of the oldest entry (case-folded); empty when none.
    QString FirstKey() const { return order_.empty() ? QString() : order_.front(); }
    // Counts the changes of the key set: an answer remembered at one count
    // still stands while the count is the same.
    uint64_t Generation() const { return generation_; }

private:
    QString Folded(const QString &key) const { return foldKeys_ ? key.toCaseFolded() : key; }

    int limit_;
    bool foldKeys_;
    QHash<QString, std::shared_ptr<const T>> map_;
    std::deque<QString> order_;
    uint64_t generation_ = 0;
};

class TextLayoutEntry;

// What drawing a text holds for each of its characters at its peak: its
// layout and the glyphs of its lines (measured at 50 to 65 bytes in print
// and in the window, whatever the text's fit).
constexpr int64_t kTextDrawBytesPerChar = 96;

// The laid-out texts. A layout is kept only from the second time its key
// is asked for: a merge print lays out every label's own text once, and
// keeping those would only push out the layouts that do come back (the
// preview redraws the same texts over and over). The keys of recent
// misses are remembered as hashes. Keys are compared exactly: letter case
// changes a text. The layouts kept hold at most a sixteenth of the memory
// budget together: a layout larger than that is made again each time.
class TextLayoutCache {
public:
    TextLayoutCache(int limit, int watched) : entries_(limit, Qt::CaseSensitive), watchLimit_(watched) {}

    std::shared_ptr<const TextLayoutEntry> Get(const QString &key) const { return entries_.Get(key); }
    // Hands in a layout just made for a key that Get did not find: stored
    // when the key was missed recently, else only its key is remembered.
    void Offer(const QString &key, std::shared_ptr<const TextLayoutEntry> layout);
    void Clear();
    int Count() const { return entries_.Count(); }

private:
    FifoCache<TextLayoutEntry> entries_;
    // What a kept layout holds, by its key's length (the key holds the
    // text), and what the kept ones hold together.
    static int64_t BytesOf(const QString &key) { return int64_t(key.size()) * kTextDrawBytesPerChar; }
    int64_t bytesHeld_ = 0;
    int watchLimit_;
    QSet<size_t> watched_;
    std::deque<size_t> watchOrder_;
};

struct ConvertedPicture;

// The converted pictures, kept while they hold no more than a quarter of the
// memory budget together (a picture counted at twice its own bytes, for
// the scaled copies it keeps) and at most 64 of them. The newest is kept
// whatever its size, so that a picture drawn over and over is converted
// once; colour settings tried one after the other push out the older ones.
class ConvertedPictureCache {
public:
    std::shared_ptr<const ConvertedPicture> Get(const QString &key) const { return entries_.Get(key); }
    void Put(const QString &key, std::shared_ptr<const ConvertedPicture> picture, int64_t bytes);
    void Remove(const QString &key);
    void Clear();
    int Count() const { return entries_.Count(); }
    int64_t BytesHeld() const { return bytesHeld_; }

private:
    FifoCache<ConvertedPicture> entries_{64, Qt::CaseSensitive};
    QHash<QString, int64_t> bytes_;
    int64_t bytesHeld_ = 0;
};

// Size limit of the brush, pen, font, font-family and format lists.
int32_t GdiplusCacheLimit();
// Size limit of the barcode symbol list.
constexpr int32_t BarcodeEmfCacheLimit()
{
    return 64;
}

// The decimal character codes (Windows-1252) of the code, without separator.
QString CodeToCacheKey(const QString &code);

// Use count of the caches: each control acquires them once when it starts
// and releases them when it ends; the release that brings the count to 0
// (or below) empties every list and sets the count back to 0.
void AcquireRenderCaches();
void ReleaseRenderCaches();
int32_t RenderCachesUseCount();

// A label font at a size in the text renderer's design units, set to the
// design resolution: kept so that the font handed out again keeps the font
// engine Qt found for it, where a new copy would be matched against the
// font database again.
struct SizedFont {
    QFont font;
    double factor = 1;
    QFont sized;
};

// The lists. Keys get the list's suffix ("brush", "pen", ...) appended here.
struct RenderCacheLists {
    FifoCache<QBrush> brushes{GdiplusCacheLimit()};
    FifoCache<QPen> pens{GdiplusCacheLimit()};
    FifoCache<QFont> fonts{GdiplusCacheLimit()};
    FifoCache<QString> fontFamilies{GdiplusCacheLimit()};
    FifoCache<int32_t> stringFormats{GdiplusCacheLimit()};
    // Laid-out texts and converted pictures (see TextRenderer, GraphicRenderer).
    TextLayoutCache textLayouts{1024, 4096};
    ConvertedPictureCache pictures;
    // The last few design fonts, oldest first.
    std::vector<SizedFont> sizedFonts;
    // The last font the font list answered (GetGdipFont), while the list
    // has not changed since: found without building its key.
    struct LastFont {
        QFont asked;
        float scale = 0;
        uint64_t generation = 0;
        QFont answer;
        bool valid = false;
    } lastFont;
    // The last solid brushes the brush list answered (GetSolidBrush), while
    // the list has not changed since.
    struct LastBrush {
        uint32_t color = 0;
        int opacity = -1;
        QBrush answer;
    };
    LastBrush lastBrushes[4];
    uint64_t lastBrushesGeneration = 0;
    int nextLastBrush = 0;
};
RenderCacheLists &RenderCaches();

std::shared_ptr<const QBrush> GetCachedBrush(const QString &key);
void CacheBrush(const QBrush &brush, const QString &key);
std::shared_ptr<const QPen> GetCachedPen(const QString &key);
void CachePen(const QPen &pen, const QString &key);
std::shared_ptr<const QFont> GetCachedFont(const QString &key);
void CacheFont(const QFont &font, const QString &key);
std::shared_ptr<const QString> GetCachedFontFamily(const QString &key);
void CacheFontFamily(const QString &family, const QString &key);

} // namespace kvLabelPrinter5
