#include "engine/barcode/BarcodeSymbolCache.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {
platform::SymbolPtr MakeSymbol(int w)
{
    platform::SymbolRecorder rec(w, 100, "kvLabelPrinter5", "x");
    rec.FillRect(0, 0, 10, -100, 0xFF000000);
    return rec.Close();
}
} // namespace

TEST(BarcodeSymbolCache, KeepsSixtyFourAndEvictionSparesHolders)
{
    BarcodeSymbolCache::Clear();
    BarcodeCacheKey first;
    first.code = "0";
    auto held = MakeSymbol(1);
    BarcodeSymbolCache::Put(first, {held, 0, {}});
    for (int i = 1; i <= 64; ++i) {
        BarcodeCacheKey k;
        k.code = QString::number(i);
        BarcodeSymbolCache::Put(k, {MakeSymbol(i + 1), 0, {}});
    }
    EXPECT_EQ(BarcodeSymbolCache::Count(), 64);
    EXPECT_FALSE(BarcodeSymbolCache::Get(first).has_value());
    EXPECT_EQ(held->FrameWidth(), 1); // still valid for its holder
}

TEST(BarcodeSymbolCache, KeyPlacesAreDistinctAndErrorsTravelWithTheSymbol)
{
    BarcodeSymbolCache::Clear();
    BarcodeCacheKey a;
    a.code = "a|1";
    BarcodeCacheKey b;
    b.code = "a";
    b.color = 1; // would collide with a naive join
    EXPECT_NE(a.ToText(), b.ToText());
    BarcodeSymbolCache::Put(a, {MakeSymbol(5), 380, "Invalid value."});
    auto hit = BarcodeSymbolCache::Get(a);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->lastErr, 380);
    EXPECT_FALSE(BarcodeSymbolCache::Get(b).has_value());
    BarcodeSymbolCache::Put(a, {MakeSymbol(7), 0, {}}); // stored key is left as it was
    EXPECT_EQ(BarcodeSymbolCache::Get(a)->symbol->FrameWidth(), 5);
}

} // namespace KV_UNITY_ID
