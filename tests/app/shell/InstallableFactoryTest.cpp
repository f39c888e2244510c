// The installed factories of the program's dialogs: one slot per product
// type, replaced and handed back whole, a fallback only while the slot is
// empty.
#include "app/shell/InstallableFactory.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

struct Product {
    explicit Product(int maker) : maker(maker) {}
    virtual ~Product() = default;
    int maker;
};
struct FallbackProduct final : Product {
    FallbackProduct() : Product(0) {}
};
struct OtherProduct {
    int maker = 0;
};

int MakerOf(const std::unique_ptr<Product> &product)
{
    return product ? product->maker : -1;
}

} // namespace

TEST(InstallableFactory, InstallHandsBackTheReplacedFactoryAndMakeFallsBackOnlyWhenEmpty)
{
    using Factory = InstallableFactory<Product>;
    using Other = InstallableFactory<OtherProduct>;
    const auto fallback = [] { return std::make_unique<FallbackProduct>(); };
    const Factory::Function before = Factory::Install(nullptr);
    const Other::Function otherBefore = Other::Install([] { return std::make_unique<OtherProduct>(OtherProduct{7}); });

    EXPECT_EQ(MakerOf(Factory::Make(fallback)), 0);
    EXPECT_FALSE(Factory::Install([] { return std::make_unique<Product>(1); }));
    EXPECT_EQ(MakerOf(Factory::Make(fallback)), 1);
    // The replaced factory comes back working, and the new one is in.
    const Factory::Function first = Factory::Install([] { return std::make_unique<Product>(2); });
    ASSERT_TRUE(first);
    EXPECT_EQ(MakerOf(first()), 1);
    EXPECT_EQ(MakerOf(Factory::Make(fallback)), 2);
    // Each product type has a slot of its own.
    ASSERT_TRUE(Other::Installed());
    EXPECT_EQ(Other::Installed()()->maker, 7);
    // Emptied again, the fallback makes the product.
    EXPECT_TRUE(Factory::Install(nullptr));
    EXPECT_EQ(MakerOf(Factory::Make(fallback)), 0);

    Factory::Install(before);
    Other::Install(otherBefore);
}

} // namespace KV_UNITY_ID
