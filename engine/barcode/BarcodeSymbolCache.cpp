#include "engine/barcode/BarcodeSymbolCache.h"

#include <QHash>
#include <deque>

namespace kvLabelPrinter5 {

namespace {
struct CacheState {
    QHash<QString, CachedBarcodeSymbol> entries;
    std::deque<QString> order; // oldest first
};

CacheState &State()
{
    static CacheState state;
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
    auto it = s.entries.constFind(key.ToText());
    if (it == s.entries.constEnd())
        return std::nullopt;
    return *it;
}

void BarcodeSymbolCache::Put(const BarcodeCacheKey &key, const CachedBarcodeSymbol &entry)
{
    if (!entry.symbol)
        return;
    auto &s = State();
    const QString text = key.ToText();
    if (s.entries.contains(text))
        return;
    s.entries.insert(text, entry);
    s.order.push_back(text);
    while (static_cast<int>(s.order.size()) > kCapacity) {
        s.entries.remove(s.order.front());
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
