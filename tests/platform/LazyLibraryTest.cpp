#include "platform/LazyLibrary.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace KV_UNITY_ID {

using platform::LazyFunctions;
using platform::LazyLibrary;

// zlib stands in for a library opened on first use: every machine has it
// under this soname, and its version function tells whether the call
// through the table reached the real code.
constexpr const char *kZlib = "libz.so.1";

#define KV_TEST_ZLIB_FUNCTIONS(F) F(zlibVersion) F(crc32)
struct ZlibFunctions {
    KV_TEST_ZLIB_FUNCTIONS(KV_LAZY_FUNCTION)
    KV_LAZY_BINDER(ZlibFunctions, KV_TEST_ZLIB_FUNCTIONS)
};
constexpr auto BindZlib = &ZlibFunctions::Bind;

TEST(LazyLibrary, CallsReachTheLibrary)
{
    QString why;
    const ZlibFunctions *z = platform::LoadFunctions<ZlibFunctions>(kZlib, &why);
    ASSERT_NE(z, nullptr) << why.toStdString();
    EXPECT_TRUE(why.isEmpty());
    EXPECT_EQ(QByteArray(z->zlibVersion()).left(2), QByteArray(ZLIB_VERSION).left(2));
    const Bytef text[] = "123456789";
    EXPECT_EQ(z->crc32(0, text, 9), 0xCBF43926u);
    EXPECT_EQ(platform::LoadFunctions<ZlibFunctions>(kZlib), z) << "the table is resolved once";
}

TEST(LazyLibrary, FailuresNameTheLibraryAndFunction)
{
    struct Case {
        const char *soname;
        LazyFunctions<ZlibFunctions>::Binder bind;
        const char *mentions[2];
    } cases[] = {
        {"libkv-no-such-library.so.7", BindZlib, {"libkv-no-such-library.so.7", "cannot be loaded"}},
        {kZlib,
         [](LazyLibrary &library, ZlibFunctions &table) {
             return library.Resolve(table.zlibVersion, "zlibVersion") &&
                    library.Resolve(table.crc32, "kv_no_such_function");
         },
         {kZlib, "kv_no_such_function"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mentions[1]);
        LazyFunctions<ZlibFunctions> lib(c.soname, c.bind);
        for (int attempt = 0; attempt < 2; ++attempt) {
            QString why;
            EXPECT_EQ(lib.Get(&why), nullptr);
            for (const char *m : c.mentions)
                EXPECT_TRUE(why.contains(QLatin1String(m))) << why.toStdString();
        }
        EXPECT_EQ(lib.Get(), nullptr) << "no description asked for";
    }
}

TEST(LazyLibrary, TurnedOffAnswersAsMissingUntilTurnedOn)
{
    LazyFunctions<ZlibFunctions> zlib(kZlib, BindZlib);
    LazyLibrary::SetUnavailable(kZlib, true);
    QString why;
    EXPECT_EQ(zlib.Get(&why), nullptr);
    EXPECT_TRUE(why.contains(QLatin1String(kZlib))) << why.toStdString();
    LazyLibrary::SetUnavailable(kZlib, false);
    why.clear();
    EXPECT_NE(zlib.Get(&why), nullptr) << why.toStdString();
}

} // namespace KV_UNITY_ID
