#include "engine/barcode/BarcodeSymbolCache.h"

#include <QHash>
#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace kvLabelPrinter5 {

namespace {

// The float of place 15 as the key compares it: by value as written with
// nine significant digits, which tells every other float apart but writes
// negative zero as "0" and every NaN as "nan".
uint32_t FontSizeBits(float v)
{
    if (std::isnan(v))
        return 0x7FC00000u;
    if (v == 0.0f)
        return 0;
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

bool SameKey(const BarcodeCacheKey &a, const BarcodeCacheKey &b)
{
    return a.symbology == b.symbology && a.color == b.color && a.flag == b.flag &&
           FontSizeBits(a.fontSize) == FontSizeBits(b.fontSize) &&
           std::memcmp(a.options, b.options, sizeof a.options) == 0 &&
           std::memcmp(a.more, b.more, sizeof a.more) == 0 && a.code == b.code && a.fontName == b.fontName;
}

size_t HashKey(const BarcodeCacheKey &k)
{
    size_t seed = qHash(k.code, 0);
    seed = qHashMulti(seed, k.symbology, k.color, k.fontName, k.flag, FontSizeBits(k.fontSize));
    for (int32_t v : k.options)
        seed = qHashMulti(seed, v);
    for (int32_t v : k.more)
        seed = qHashMulti(seed, v);
    return seed;
}

struct KeyHash {
    size_t operator()(const BarcodeCacheKey &k) const { return HashKey(k); }
};
struct KeyEqual {
    bool operator()(const BarcodeCacheKey &a, const BarcodeCacheKey &b) const { return SameKey(a, b); }
};

struct CacheState {
    std::unordered_map<BarcodeCacheKey, CachedBarcodeSymbol, KeyHash, KeyEqual> entries;
    std::deque<BarcodeCacheKey> order; // oldest first
};

CacheState &State()
{
    static CacheState state = [] {
        CacheState s;
        s.entries.reserve(BarcodeSymbolCache::kCapacity + 1);
        return s;
    }();
    return state;
}

} // namespace

QString BarcodeCacheKey::ToText() const
{
    QString t = QStringLiteral("bcd");
    auto add = [&t](const QString &v) {
        t += QLatin1Char('|');
        t += v;
    };
    add(QString::number(symbology));
    // The code is framed by its length so that "|" inside it cannot make two
    // different keys equal.
    add(QString::number(code.size()) + QLatin1Char(':') + code);
    add(QString::number(color));
    add(QString::number(fontName.size()) + QLatin1Char(':') + fontName);
    for (int32_t v : options)
        add(QString::number(v));
    add(flag ? QStringLiteral("True") : QStringLiteral("False"));
    add(QString::number(fontSize, 'g', 9));
    for (int32_t v : more)
        add(QString::number(v));
    return t;
}

std::optional<CachedBarcodeSymbol> BarcodeSymbolCache::Get(const BarcodeCacheKey &key)
{
    auto &s = State();
    auto it = s.entries.find(key);
    if (it == s.entries.end())
        return std::nullopt;
    return it->second;
}

void BarcodeSymbolCache::Put(const BarcodeCacheKey &key, const CachedBarcodeSymbol &entry)
{
    if (!entry.symbol)
        return;
    auto &s = State();
    if (!s.entries.emplace(key, entry).second)
        return;
    s.order.push_back(key);
    while (static_cast<int>(s.order.size()) > kCapacity) {
        s.entries.erase(s.order.front());
        s.order.pop_front();
    }
}

void BarcodeSymbolCache::Clear()
{
    auto &s = State();
    s.entries.clear();
    s.order.clear();
}

int BarcodeSymbolCache::Count()
{
    return static_cast<int>(State().entries.size());
}

} // namespace kvLabelPrinter5
