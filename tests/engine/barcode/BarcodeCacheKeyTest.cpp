// The symbol cache finds a symbol under exactly the keys whose text forms
// are equal: every place counts, the size factor by its value as written
// (negative zero as zero, every NaN the same).
#include "engine/barcode/BarcodeSymbolCache.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

TEST(BarcodeCacheKey, LookupFollowsTheKeyText)
{
    const auto base = [] {
        BarcodeCacheKey k;
        k.symbology = 18;
        k.code = QStringLiteral("ABC");
        k.fontName = QStringLiteral("Arial");
        k.fontSize = 1.0f;
        return k;
    };
    struct Case {
        const char *what;
        std::function<void(BarcodeCacheKey &)> change;
    } cases[] = {
        {"nothing", [](BarcodeCacheKey &) {}},
        {"symbology", [](BarcodeCacheKey &k) { k.symbology = 2; }},
        {"code", [](BarcodeCacheKey &k) { k.code = QStringLiteral("ABD"); }},
        {"code case", [](BarcodeCacheKey &k) { k.code = QStringLiteral("abc"); }},
        {"colour", [](BarcodeCacheKey &k) { k.color = 0xFF; }},
        {"font", [](BarcodeCacheKey &k) { k.fontName = QStringLiteral("arial"); }},
        {"option 5", [](BarcodeCacheKey &k) { k.options[0] = 1; }},
        {"option 13", [](BarcodeCacheKey &k) { k.options[8] = 1; }},
        {"flag", [](BarcodeCacheKey &k) { k.flag = true; }},
        {"size", [](BarcodeCacheKey &k) { k.fontSize = std::nextafter(1.0f, 2.0f); }},
        {"place 19", [](BarcodeCacheKey &k) { k.more[3] = 3; }},
        {"zero size", [](BarcodeCacheKey &k) { k.fontSize = 0.0f; }},
        {"negative zero size", [](BarcodeCacheKey &k) { k.fontSize = -0.0f; }},
        {"NaN size", [](BarcodeCacheKey &k) { k.fontSize = std::numeric_limits<float>::quiet_NaN(); }},
        {"other NaN size", [](BarcodeCacheKey &k) { k.fontSize = -std::numeric_limits<float>::quiet_NaN(); }},
    };
    for (const Case &a : cases) {
        for (const Case &b : cases) {
            BarcodeCacheKey ka = base(), kb = base();
            a.change(ka);
            b.change(kb);
            BarcodeSymbolCache::Clear();
            platform::SymbolRecorder rec(10, 10, QStringLiteral("t"), QStringLiteral("x"));
            BarcodeSymbolCache::Put(ka, {rec.Close(), 0, {}});
            const bool sameText = ka.ToText() == kb.ToText();
            EXPECT_EQ(BarcodeSymbolCache::Get(kb).has_value(), sameText) << a.what << " / " << b.what;
        }
    }
    BarcodeSymbolCache::Clear();
}

} // namespace KV_UNITY_ID
