// With version, level and mask fixed, our module matrix equals zint's for
// texts that both encoders segment the same way.
#include "QRTestUtil.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

struct ZintCase {
    const char *name;
    QString text;
    int32_t versionIndex; // ours: 1-4 M1-M4, 5-44 versions 1-40
    int32_t level;        // 0-3
    int32_t mask;         // mask reference (Micro QR 0-3)
};

QString Repeat(const QString &s, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

std::vector<ZintCase> Cases()
{
    std::vector<ZintCase> cases;
    for (int m = 0; m < 8; ++m)
        cases.push_back({"numeric v1 H", QStringLiteral("01234567"), 5, kvQRL_H, m});
    for (int m = 0; m < 4; ++m)
        cases.push_back({"M1", QStringLiteral("12345"), 1, kvQRL_L, m});
    cases.push_back({"M1 one digit", QStringLiteral("7"), 1, kvQRL_L, 2});
    cases.push_back({"M2 M", QStringLiteral("ABCDE"), 2, kvQRL_M, 1});
    cases.push_back({"M2 L", QStringLiteral("1234567890"), 2, kvQRL_L, 3});
    cases.push_back({"M3 L", QStringLiteral("abc"), 3, kvQRL_L, 2});
    cases.push_back({"M3 M", QStringLiteral("12345678901"), 3, kvQRL_M, 0});
    cases.push_back({"M4 Q", QStringLiteral("helloabc"), 4, kvQRL_Q, 3});
    cases.push_back({"M4 L", QStringLiteral("HELLO WORLD"), 4, kvQRL_L, 1});
    cases.push_back({"alphanumeric v2 Q", QStringLiteral("HELLO WORLD"), 6, kvQRL_Q, 3});
    cases.push_back({"byte v3 L", QStringLiteral("hello_world,labels"), 7, kvQRL_L, 5});
    cases.push_back({"kanji v1 M", QStringLiteral("漢字"), 5, kvQRL_M, 0});
    cases.push_back({"Latin-1 v1 L", QStringLiteral("grüße"), 5, kvQRL_L, 6});
    cases.push_back({"version 7", Repeat(QStringLiteral("0123456789"), 20), 11, kvQRL_M, 2});
    cases.push_back({"version 10", Repeat(QStringLiteral("HELLO WORLD "), 20), 14, kvQRL_L, 7});
    cases.push_back({"version 27", Repeat(QStringLiteral("labeltext;"), 60), 31, kvQRL_Q, 4});
    cases.push_back({"version 40", Repeat(QStringLiteral("0123456789"), 300), 44, kvQRL_H, 1});
    return cases;
}

TEST(QRZintCompare, MatrixEqualsZintDump)
{
    ASSERT_TRUE(testsupport::HaveTool(QStringLiteral("zint")));
    for (const auto &c : Cases()) {
        const bool micro = c.versionIndex <= 4;
        QROptions options;
        options.level = c.level;
        options.symbolSize = c.versionIndex;
        options.stringEncoding = 1;
        QRSymbolBuilder builder(options);
        // Our mask index: the reference + 1 in QR; Micro QR masks 00-11 are 2, 5, 7, 8.
        static constexpr int kMicro[4] = {2, 5, 7, 8};
        builder.Build(c.text, micro ? kMicro[c.mask] : c.mask + 1);
        ASSERT_EQ(builder.Symbol().VersionIndex, c.versionIndex) << c.name;
        const int zintVersion = micro ? c.versionIndex : c.versionIndex - 4;
        const QStringList args = {QStringLiteral("-b"),
                                  micro ? QStringLiteral("97") : QStringLiteral("58"),
                                  QStringLiteral("--vers=%1").arg(zintVersion),
                                  QStringLiteral("--secure=%1").arg(c.level + 1),
                                  QStringLiteral("--mask=%1").arg(c.mask),
                                  QStringLiteral("-d"),
                                  c.text};
        const auto zint = qrtest::ZintRows(args, builder.Side());
        const auto ours = qrtest::MatrixRows(builder);
        ASSERT_EQ(zint.size(), ours.size()) << c.name;
        for (size_t r = 0; r < ours.size(); ++r)
            ASSERT_EQ(ours[r], zint[r]) << c.name << " mask " << c.mask << " row " << r;
    }
}

} // namespace

} // namespace KV_UNITY_ID
