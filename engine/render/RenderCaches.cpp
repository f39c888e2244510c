#include "engine/render/RenderCaches.h"

#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/GraphicRenderer.h"
#include "platform/Cp1252.h"
#include "platform/MemoryBudget.h"

namespace kvLabelPrinter5 {

namespace {

int32_t g_useCount = 0;
std::unique_ptr<RenderCacheLists> g_lists;

} // namespace

int32_t GdiplusCacheLimit()
{
    // One fixed limit: Qt's values are small and shared, so the largest of
    // the limits the lists ever had is used.
    return 512;
}

QString CodeToCacheKey(const QString &code)
{
    QString key;
    key.reserve(code.size() * 3);
    for (const QChar ch : code) {
        const auto byte = platform::UnicodeToCp1252(ch.unicode());
        // Characters outside the code page convert to "?" as the ANSI
        // conversion does.
        key += QString::number(byte ? *byte : 63);
    }
    return key;
}

void TextLayoutCache::Offer(const QString &key, std::shared_ptr<const TextLayoutEntry> layout)
{
    const size_t h = qHash(key);
    if (watched_.remove(h)) {
        // Its place in the watch order goes when it reaches the front.
        const int64_t most = platform::MemoryBudget() / 16;
        if (BytesOf(key) > most)
            return;
        if (!entries_.Get(key)) {
            if (entries_.Count() >= entries_.Limit())
                bytesHeld_ -= BytesOf(entries_.FirstKey()); // the entry Put drops
            bytesHeld_ += BytesOf(key);
        }
        entries_.Put(key, std::move(layout));
        while (bytesHeld_ > most && entries_.Count() > 1) {
            bytesHeld_ -= BytesOf(entries_.FirstKey());
            entries_.RemoveFirst();
        }
        return;
    }
    watched_.insert(h);
    watchOrder_.push_back(h);
    while (static_cast<int>(watchOrder_.size()) > watchLimit_) {
        watched_.remove(watchOrder_.front());
        watchOrder_.pop_front();
    }
}

void ConvertedPictureCache::Put(const QString &key, std::shared_ptr<const ConvertedPicture> picture, int64_t bytes)
{
    const auto forget = [this](const QString &gone) { bytesHeld_ -= bytes_.take(gone); };
    if (bytes_.contains(key))
        forget(key);
    else if (entries_.Count() >= entries_.Limit())
        forget(entries_.FirstKey()); // the entry Put drops
    bytes_.insert(key, bytes);
    bytesHeld_ += bytes;
    entries_.Put(key, std::move(picture));
    const int64_t most = platform::MemoryBudget() / 4;
    while (bytesHeld_ > most && entries_.Count() > 1) {
        forget(entries_.FirstKey());
        entries_.RemoveFirst();
    }
}

void ConvertedPictureCache::Remove(const QString &key)
{
    bytesHeld_ -= bytes_.take(key);
    entries_.Remove(key);
}

void ConvertedPictureCache::Clear()
{
    entries_.Clear();
    bytes_.clear();
    bytesHeld_ = 0;
}

void TextLayoutCache::Clear()
{
    entries_.Clear();
    bytesHeld_ = 0;
    watched_.clear();
    watchOrder_.clear();
}

void AcquireRenderCaches()
{
    ++g_useCount;
}

void ReleaseRenderCaches()
{
    --g_useCount;
    if (g_useCount > 0)
        return;
    BarcodeSymbolCache::Clear();
    if (g_lists) {
        g_lists->brushes.Clear();
        g_lists->pens.Clear();
        g_lists->fonts.Clear();
        g_lists->fontFamilies.Clear();
        g_lists->stringFormats.Clear();
        g_lists->textLayouts.Clear();
        g_lists->pictures.Clear();
    }
    g_lists.reset();
    g_useCount = 0;
}

int32_t RenderCachesUseCount()
{
    return g_useCount;
}

RenderCacheLists &RenderCaches()
{
    if (!g_lists)
        g_lists = std::make_unique<RenderCacheLists>();
    return *g_lists;
}

std::shared_ptr<const QBrush> GetCachedBrush(const QString &key)
{
    return RenderCaches().brushes.Get(key + QLatin1String("brush"));
}
void CacheBrush(const QBrush &brush, const QString &key)
{
    RenderCaches().brushes.Put(key + QLatin1String("brush"), std::make_shared<const QBrush>(brush));
}
std::shared_ptr<const QPen> GetCachedPen(const QString &key)
{
    return RenderCaches().pens.Get(key + QLatin1String("pen"));
}
void CachePen(const QPen &pen, const QString &key)
{
    RenderCaches().pens.Put(key + QLatin1String("pen"), std::make_shared<const QPen>(pen));
}
std::shared_ptr<const QFont> GetCachedFont(const QString &key)
{
    return RenderCaches().fonts.Get(key + QLatin1String("font"));
}
void CacheFont(const QFont &font, const QString &key)
{
    RenderCaches().fonts.Put(key + QLatin1String("font"), std::make_shared<const QFont>(font));
}
std::shared_ptr<const QString> GetCachedFontFamily(const QString &key)
{
    return RenderCaches().fontFamilies.Get(key + QLatin1String("family"));
}
void CacheFontFamily(const QString &family, const QString &key)
{
    RenderCaches().fontFamilies.Put(key + QLatin1String("family"), std::make_shared<const QString>(family));
}

} // namespace kvLabelPrinter5
