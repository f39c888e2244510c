#include "engine/file/PropertyBag.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "platform/ComError.h"

#include <QFont>
#include <QPoint>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

int ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

QByteArray Hex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

TEST(PropertyBag, LookupFollowsWritingOrderAndWrapsAround)
{
    PropertyBag bag;
    bag.WriteProperty("Kind", qint32(1));
    bag.WriteProperty("Once", QStringLiteral("x"));
    bag.WriteProperty("Kind", qint32(2));
    bag.WriteProperty("Kind", qint32(3));

    // Repeated names come back in writing order, then wrap to the first.
    EXPECT_EQ(bag.ReadProperty("Kind").toInt(), 1);
    EXPECT_EQ(bag.ReadProperty("Kind").toInt(), 2);
    // A name written once is found from any position, also twice in a row.
    EXPECT_EQ(bag.ReadProperty("Once").toString(), "x");
    EXPECT_EQ(bag.ReadProperty("Once").toString(), "x");
    // The search goes on after "Once" (entry 2): the next "Kind" is entry 3.
    EXPECT_EQ(bag.ReadProperty("Kind").toInt(), 2);
    EXPECT_EQ(bag.ReadProperty("Kind").toInt(), 3);
    EXPECT_EQ(bag.ReadProperty("Kind").toInt(), 1);

    EXPECT_EQ(bag.ReadProperty("Missing", qint32(7)).toInt(), 7);
    EXPECT_EQ(ErrorOf([&] { bag.ReadProperty("Missing"); }), PropertyBag::kErrValueNotFound);
    EXPECT_FALSE(bag.TryReadProperty("kind")); // names compare exactly

    // Loading an image starts reading from the first entry again.
    PropertyBag copy;
    copy.SetContents(bag.Contents());
    EXPECT_EQ(copy.ReadProperty("Kind").toInt(), 1);
}

// The lookup rule against a plain model of it: from the entry after the
// last one read to the end, then on from the first. Reads mostly follow
// the writing order a few entries off, as the job's readers do, with jumps,
// names repeated near and far, absent names and writes between the reads;
// each entry holds its own number, so every read says which entry it found.
TEST(PropertyBag, EveryReadFindsTheEntryTheLookupRuleNames)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        std::mt19937 random(seed);
        const int pool = seed % 2 ? 12 : 400; // few names repeated often, or many mostly once
        const auto nameOf = [](int n) { return QStringLiteral("Item%1Left").arg(n); };
        PropertyBag bag;
        std::vector<QString> written;
        const auto write = [&](const QString &name) {
            bag.WriteProperty(name, qint32(written.size()));
            written.push_back(name);
        };
        for (int i = 0; i < 600; ++i)
            write(nameOf(int(random() % pool)));
        PropertyBag loaded;
        loaded.SetContents(bag.Contents());
        for (PropertyBag *b : {&loaded, &bag}) {
            size_t position = SIZE_MAX;
            const auto expected = [&](const QString &name) -> int64_t {
                for (size_t k = 1; k <= written.size(); ++k) {
                    const size_t i = (position + k) % written.size();
                    if (written[i] == name)
                        return int64_t(i);
                }
                return -1;
            };
            for (int r = 0; r < 3000; ++r) {
                const unsigned what = random() % 20;
                QString name;
                if (what == 0 && b == &bag) {
                    write(nameOf(int(random() % pool)));
                    continue;
                }
                if (what == 1)
                    name = QStringLiteral("Absent%1").arg(r);
                else if (what == 2 || position == SIZE_MAX)
                    name = written[random() % written.size()];
                else // near the position, ahead or behind
                    name = written[(position + written.size() + (random() % 81) - 40) % written.size()];
                const int64_t want = expected(name);
                const std::optional<QVariant> got = b->TryReadProperty(name);
                ASSERT_EQ(got ? int64_t(got->toInt()) : -1, want) << "seed " << seed << ", read " << r;
                if (want >= 0)
                    position = size_t(want);
            }
        }
    }
}

TEST(PropertyBag, ValueEqualToItsDefaultIsNotStored)
{
    PropertyBag bag;
    bag.WriteProperty("A", qint32(5), qint32(5));
    bag.WriteProperty("B", QStringLiteral(""), QString());
    bag.WriteProperty("C", qint32(6), qint32(5));
    EXPECT_EQ(bag.EntryCount(), 1);
    EXPECT_EQ(bag.ReadProperty("A", qint32(5)).toInt(), 5);
    EXPECT_EQ(bag.ReadProperty("C", qint32(5)).toInt(), 6);
}

TEST(PropertyBag, EveryKindReadsBackAsWritten)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9.5);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    font.setStrikeOut(false);
    const QVariant values[] = {
        QVariant::fromValue(qint16(-32768)),
        QVariant::fromValue(qint32(-2147483647 - 1)),
        QVariant::fromValue(qint64(1) << 40),
        QVariant::fromValue(uchar(255)),
        QVariant::fromValue(1.25f),
        QVariant::fromValue(-2.5e-300),
        QVariant(true),
        QVariant(false),
        QVariant(QStringLiteral("Grüße \u20AC \U0001F600")),
        QVariant(QStringLiteral("\uFEFFbom")),
        QVariant(QByteArray("\0\1\xFF", 3)),
        QVariant(),
        PropertyBag::NoObject(),
    };
    PropertyBag bag;
    for (const QVariant &v : values)
        bag.WriteProperty("V", v);
    bag.WriteProperty("Font", QVariant::fromValue(font));
    PropertyBag read;
    read.SetContents(bag.Contents());
    for (const QVariant &v : values) {
        const QVariant r = read.ReadProperty("V");
        EXPECT_EQ(r.metaType(), v.metaType()) << v.typeName();
        if (v.isValid() && !PropertyBag::IsNoObject(v)) {
            EXPECT_EQ(r, v) << v.typeName();
        }
    }
    const QFont f = read.ReadProperty("Font").value<QFont>();
    EXPECT_EQ(f.family(), font.family());
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 9.5);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_TRUE(f.underline());
    EXPECT_FALSE(f.strikeOut());
}

TEST(PropertyBag, StoredChunksReadBackAsNewObjects)
{
    auto chunk = RtfStringEx::Create();
    chunk->SetExStringType(kvest_Counter);
    chunk->SetCounterStart(100);
    chunk->SetCounterStep(5);
    chunk->SetFormat(QStringLiteral("000"));
    chunk->SetTag1(QStringLiteral("t"));
    auto list = RtfStringExs::Create();
    list->Add(kvest_PlainText, QStringLiteral("Hello"));
    list->Add(kvest_Field, QString(), QStringLiteral("Name"));

    PropertyBag bag;
    bag.WriteProperty("Chunk", QVariant::fromValue(chunk));
    bag.WriteProperty("List", QVariant::fromValue(list));
    bag.WriteProperty("NoChunk", QVariant::fromValue(std::shared_ptr<RtfStringEx>()));
    PropertyBag read;
    read.SetContents(bag.Contents());

    const auto c = read.ReadProperty("Chunk").value<std::shared_ptr<RtfStringEx>>();
    ASSERT_TRUE(c);
    EXPECT_NE(c, chunk);
    EXPECT_EQ(c->ExStringType(), kvest_Counter);
    EXPECT_EQ(c->CounterStart(), 100);
    EXPECT_EQ(c->CounterStep(), 5);
    EXPECT_EQ(c->Format(), "000");
    EXPECT_EQ(c->Tag1().toString(), "t");
    // Each read makes its own object.
    EXPECT_NE(read.ReadProperty("Chunk").value<std::shared_ptr<RtfStringEx>>(), c);

    const auto l = read.ReadProperty("List").value<std::shared_ptr<RtfStringExs>>();
    ASSERT_TRUE(l);
    ASSERT_EQ(l->Count(), 2);
    EXPECT_EQ(l->Item(1)->PlainText(), "Hello");
    EXPECT_EQ(l->Item(2)->Field(), "Name");
    EXPECT_TRUE(PropertyBag::IsNoObject(read.ReadProperty("NoChunk")));
}

TEST(PropertyBag, WriteRefusesWhatItCannotStore)
{
    PropertyBag bag;
    EXPECT_EQ(ErrorOf([&] { bag.WriteProperty("P", QPoint(1, 2)); }), platform::kErrTypeMismatch);
    // A chunk that holds itself cannot be stored either (and does not loop).
    auto chunk = RtfStringEx::Create();
    chunk->SetTag1(QVariant::fromValue(chunk));
    EXPECT_EQ(ErrorOf([&] { bag.WriteProperty("C", QVariant::fromValue(chunk)); }), platform::kErrTypeMismatch);
    chunk->SetTag1(QVariant()); // break the cycle
    EXPECT_EQ(bag.EntryCount(), 0);
}

// The byte encoding is part of the file format: these images must not
// change unless the format version does.
TEST(PropertyBag, GoldenBytes)
{
    PropertyBag bag;
    bag.WriteProperty("A", QVariant::fromValue(qint16(-2)));
    bag.WriteProperty("B", true);
    bag.WriteProperty("C", QStringLiteral("\u00E9"));
    bag.WriteProperty("D", PropertyBag::NoObject());
    bag.WriteProperty("E", QVariant());
    bag.WriteProperty("I", QVariant::fromValue(qint32(0x01020304)));
    bag.WriteProperty("L", QVariant::fromValue(qint64(-1)));
    bag.WriteProperty("U", QVariant::fromValue(uchar(7)));
    bag.WriteProperty("S", 0.5f);
    bag.WriteProperty("X", 1.5);
    bag.WriteProperty("Y", QByteArray("\xAA\xBB", 2));
    EXPECT_EQ(bag.Contents().toHex(' '), Hex("4B565042 0100 0000 0B000000"
                                             "0100 41 02 02000000 FEFF"
                                             "0100 42 08 02000000 FFFF"
                                             "0100 43 09 02000000 C3A9"
                                             "0100 44 01 00000000"
                                             "0100 45 00 00000000"
                                             "0100 49 03 04000000 04030201"
                                             "0100 4C 04 08000000 FFFFFFFFFFFFFFFF"
                                             "0100 55 05 01000000 07"
                                             "0100 53 06 04000000 0000003F"
                                             "0100 58 07 08000000 000000000000F83F"
                                             "0100 59 0A 02000000 AABB")
                                             .toHex(' '));

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    font.setBold(true);
    font.setItalic(true);
    PropertyBag fonts;
    fonts.WriteProperty("F", QVariant::fromValue(font));
    EXPECT_EQ(fonts.Contents().toHex(' '), Hex("4B565042 0100 0000 01000000"
                                               "0100 46 20 12000000 0100"
                                               "05000000 417269616C 00004041 BC02 03")
                                               .toHex(' '));
}

TEST(PropertyBag, RefusesBytesThatAreNoImage)
{
    PropertyBag bag;
    bag.WriteProperty("Keep", qint32(1));
    for (const QByteArray &bytes : {QByteArray(), QByteArray("KVPB"), QByteArray(20, 'x'), Hex("1120010000")})
        EXPECT_EQ(ErrorOf([&] { bag.SetContents(bytes); }), platform::kErrInvalidProcedureCall);
    EXPECT_EQ(bag.ReadProperty("Keep").toInt(), 1);
}

TEST(PropertyBag, DamagedImagesAreRefusedWithoutChange)
{
    struct Case {
        const char *what;
        const char *hex;
    } cases[] = {
        {"format version 2", "4B565042 0200 0000 00000000"},
        {"flags set", "4B565042 0100 0100 00000000"},
        {"count above what is left", "4B565042 0100 0000 02000000 0100 41 00 00000000"},
        {"count of two billion", "4B565042 0100 0000 00943577"},
        {"name past the end", "4B565042 0100 0000 01000000 0500 41"},
        {"payload past the end", "4B565042 0100 0000 01000000 0100 41 09 FFFFFFFF 41"},
        {"int32 of 3 bytes", "4B565042 0100 0000 01000000 0100 41 03 03000000 010203"},
        {"empty with a payload", "4B565042 0100 0000 01000000 0100 41 00 01000000 00"},
        {"Boolean other than 0 or -1", "4B565042 0100 0000 01000000 0100 41 08 02000000 0100"},
        {"text not UTF-8", "4B565042 0100 0000 01000000 0100 41 09 01000000 FF"},
        {"name not UTF-8", "4B565042 0100 0000 01000000 0100 C3 00 00000000"},
        {"unknown kind", "4B565042 0100 0000 01000000 0100 41 7F 00000000"},
        {"unknown object type", "4B565042 0100 0000 01000000 0100 41 20 02000000 6300"},
        {"object without type", "4B565042 0100 0000 01000000 0100 41 20 01000000 01"},
        {"font family past the end", "4B565042 0100 0000 01000000 0100 41 20 0D000000 0100 FF000000 00000000 9001 00"},
        {"font weight 0", "4B565042 0100 0000 01000000 0100 41 20 0D000000 0100 00000000 00000000 0000 00"},
        {"font style bits", "4B565042 0100 0000 01000000 0100 41 20 0D000000 0100 00000000 00000000 9001 80"},
        {"font size NaN", "4B565042 0100 0000 01000000 0100 41 20 0D000000 0100 00000000 0000C07F 9001 00"},
        {"chunk body not an image", "4B565042 0100 0000 01000000 0100 41 20 04000000 0400 0000"},
        {"bytes after the last entry", "4B565042 0100 0000 00000000 00"},
    };
    for (const Case &c : cases) {
        PropertyBag bag;
        bag.WriteProperty("Keep", qint32(1));
        EXPECT_EQ(ErrorOf([&] { bag.SetContents(Hex(c.hex)); }), platform::kErrInvalidFileFormat) << c.what;
        EXPECT_EQ(bag.EntryCount(), 1) << c.what;
        EXPECT_EQ(bag.ReadProperty("Keep").toInt(), 1) << c.what;
    }
}

TEST(PropertyBag, NestingDeeperThanTheLimitIsRefused)
{
    // A chunk whose Tag1 holds a chunk, and so on: the writer stops at the
    // depth limit, and so does a crafted image.
    QVariant value = QVariant::fromValue(RtfStringEx::Create());
    int depth = 1;
    for (; depth < 20; ++depth) {
        auto chunk = RtfStringEx::Create();
        chunk->SetTag1(value);
        PropertyBag probe;
        const QVariant next = QVariant::fromValue(chunk);
        if (ErrorOf([&] { probe.WriteProperty("C", next); }) != 0)
            break;
        value = next;
    }
    EXPECT_LT(depth, 20);
    PropertyBag ok;
    ok.WriteProperty("C", value);
    PropertyBag read;
    read.SetContents(ok.Contents());
    EXPECT_TRUE(read.ReadProperty("C").value<std::shared_ptr<RtfStringEx>>());

    // Hand-built: an image nested one level deeper than any writer makes.
    QByteArray image;
    {
        PropertyBag leaf;
        image = leaf.Contents();
    }
    for (int i = 0; i < 12; ++i) {
        QByteArray entry = Hex("0100 41 20");
        const uint32_t p = static_cast<uint32_t>(image.size() + 2);
        entry.append(reinterpret_cast<const char *>(&p), 4); // little-endian host
        entry.append(Hex("0400"));
        entry.append(image);
        image = Hex("4B565042 0100 0000 01000000") + entry;
    }
    PropertyBag deep;
    EXPECT_EQ(ErrorOf([&] { deep.SetContents(image); }), platform::kErrInvalidFileFormat);
}

TEST(PropertyBag, EveryTruncationOfAnImageIsRefused)
{
    PropertyBag bag;
    bag.WriteProperty("Text", QStringLiteral("abc"));
    bag.WriteProperty("Font", QVariant::fromValue(QFont(QStringLiteral("Arial"))));
    auto list = RtfStringExs::Create();
    list->Add(kvest_PlainText, QStringLiteral("p"));
    bag.WriteProperty("List", QVariant::fromValue(list));
    const QByteArray image = bag.Contents();
    for (qsizetype n = 0; n < image.size(); ++n) {
        PropertyBag read;
        const int e = ErrorOf([&] { read.SetContents(image.left(n)); });
        EXPECT_TRUE(e == platform::kErrInvalidFileFormat || e == platform::kErrInvalidProcedureCall) << n;
        EXPECT_EQ(read.EntryCount(), 0);
    }
}

// Names and texts are copied by a fast path for plain ASCII; any other
// character, wherever it stands, must give the UTF-8 bytes of the general
// encoder, and the parts of a name must give the entry of the whole name.
TEST(PropertyBag, NamesInPartsAndTextsOutsideAsciiEncodeAsWholeNames)
{
    const QString e = QStringLiteral("\u00E9"), euro = QStringLiteral("\u20AC");
    struct Case {
        QString start;
        QString middle; // Latin-1 only
        int64_t number;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("LabelGroup12"), QStringLiteral("PhysicalL"), 345},
        {QStringLiteral("LabelGroup12RtfExCollection3_1_"), QStringLiteral("CounterSeedAtGroupStart"), -1},
        {e + QStringLiteral("abcdefghijklmnop"), QStringLiteral("Key"), 1},
        {QStringLiteral("abcdefg") + euro + QStringLiteral("hijklmnop"), QString(), 2},
        {QStringLiteral("abcdefgh") + e, QStringLiteral("Tag"), -1},
        {QStringLiteral("abcdefghijklmnopq") + euro, QStringLiteral("Name"), 0},
        {QStringLiteral("Group"), QStringLiteral("Caf") + e + QStringLiteral("Colors"), 7},
        {QStringLiteral("Group"), QStringLiteral("abcdefgh") + e, -1},
        {QString(), QStringLiteral("OnlyTheMiddle"), -1},
    };
    const std::vector<QVariant> values = {QVariant(qint32(-7)),
                                          QVariant(2.5f),
                                          QVariant(true),
                                          QVariant::fromValue(uchar(200)),
                                          QVariant(0.25),
                                          QVariant(QStringLiteral("plain text longer than sixteen")),
                                          QVariant(QStringLiteral("abcdefghijklmno") + e),
                                          QVariant(e + QStringLiteral("abcdefghijklmno")),
                                          QVariant(QStringLiteral("abcdefg") + euro),
                                          QVariant(),
                                          PropertyBag::NoObject()};
    for (const Case &c : cases) {
        const QByteArray middle = c.middle.toLatin1();
        const QLatin1String mid(middle.constData(), middle.size());
        const QString whole = c.start + c.middle + (c.number >= 0 ? QString::number(c.number) : QString());
        SCOPED_TRACE(whole.toStdString());
        for (const QVariant &value : values) {
            PropertyBag byName, byParts, typed;
            byName.WriteProperty(whole, value);
            byParts.WriteProperty(c.start, mid, c.number, value);
            switch (value.metaType().id()) {
            case QMetaType::Int: typed.WriteLong(c.start, mid, c.number, value.toInt()); break;
            case QMetaType::Float: typed.WriteSingle(c.start, mid, c.number, value.toFloat()); break;
            case QMetaType::Bool: typed.WriteBoolean(c.start, mid, c.number, value.toBool()); break;
            case QMetaType::UChar: typed.WriteByte(c.start, mid, c.number, value.value<uchar>()); break;
            case QMetaType::QString: typed.WriteText(c.start, mid, c.number, value.toString()); break;
            default: typed.WriteProperty(c.start, mid, c.number, value); break;
            }
            // The name as UTF-8 in the image, whichever way it was written.
            EXPECT_TRUE(byName.Contents().contains(whole.toUtf8()));
            EXPECT_EQ(byParts.Contents(), byName.Contents());
            EXPECT_EQ(typed.Contents(), byName.Contents());
            const auto back = byParts.TryReadProperty(
                PropertyBag::EntryName{c.start, mid, c.number >= 0 ? c.number : PropertyBag::kNoNumber});
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(back->metaType(), value.metaType());
            if (!PropertyBag::IsNoObject(value)) {
                EXPECT_EQ(*back, value);
            }
        }
    }
}

// The quick answer from the entries a caller names must be the answer of
// the full prefix count, whether the named entries are all there or not.
TEST(PropertyBag, EnoughNamesUnderAPrefixAnswersAsTheFullCount)
{
    PropertyBag bag;
    for (const char *name : {"G1Key", "G1Key", "G2Key", "G3Other", "G10Key", "GX", "H1Key"})
        bag.WriteProperty(QString::fromLatin1(name), qint32(1));
    const QString start = QStringLiteral("G");
    ASSERT_EQ(bag.CountNamesStartingWith(start), 6);
    const auto probe = [&](int32_t i) { return start + QString::number(i) + QStringLiteral("Key"); };
    for (int64_t n = -1; n <= 8; ++n)
        EXPECT_EQ(bag.HasNamesStartingWith(start, n, probe), n <= 6) << n;
    // A probe outside the prefix counts nothing.
    const auto outside = [&](int32_t i) { return QStringLiteral("H") + QString::number(i) + QStringLiteral("Key"); };
    for (int64_t n = 5; n <= 8; ++n)
        EXPECT_EQ(bag.HasNamesStartingWith(start, n, outside), n <= 6) << n;
}

} // namespace KV_UNITY_ID
