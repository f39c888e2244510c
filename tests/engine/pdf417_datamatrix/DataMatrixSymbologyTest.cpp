// The Data Matrix symbology through IBarcode: options, errors, cache, the
// drawn modules, and what real readers make of the symbols.
#include "engine/pdf417_datamatrix/cBarcodeDataMatrix.h"

#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/pdf417_datamatrix/DataMatrixEncoder.h"
#include "engine/pdf417_datamatrix/DataMatrixTypes.h"
#include "platform/ComError.h"
#include "platform/Cp1252.h"
#include "support/SymbolDecode.h"
#include "support/TestSupport.h"

#include <QSet>
#include <gtest/gtest.h>

#include <tuple>

#include <memory>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

struct Built {
    platform::SymbolPtr symbol;
    int32_t lastErr = 0;
    QString lastErrDesc;
};

Built Make(const QString &text, int mode = kvDME_Mixed, int size = kvDMSS_Auto, platform::OleColor color = 0)
{
    auto object = std::make_unique<cBarcodeDataMatrix>();
    IBarcode &b = *object;
    b.SetDataMatrixEncodationMode(mode);
    b.SetDataMatrixSymbolSize(size);
    b.SetForeColor(color);
    Built out;
    out.symbol = b.EmfMake(text);
    out.lastErr = b.LastErr();
    out.lastErrDesc = b.LastErrDesc();
    return out;
}

// The module matrix of a drawn symbol (quiet zone left out), "1" dark.
QStringList Modules(const platform::SymbolRecordList &s)
{
    const int cols = s.FrameWidth() / 53 - 8;
    const int rows = s.FrameHeight() / 53 - 8;
    std::vector<QString> m(static_cast<size_t>(std::max(rows, 0)), QString(std::max(cols, 0), QLatin1Char('0')));
    for (const auto &r : s.Rects()) {
        const int c0 = (r.left - 212) / 53;
        const int r0 = (-r.top - 212) / 53;
        const int nc = (r.right - r.left) / 53;
        const int nr = (r.top - r.bottom) / 53;
        for (int y = r0; y < r0 + nr; ++y)
            for (int x = c0; x < c0 + nc; ++x)
                if (y >= 0 && y < rows && x >= 0 && x < cols)
                    m[y][x] = QLatin1Char('1');
    }
    return QStringList(m.begin(), m.end());
}

// zint's module matrix for the same data and size.
QStringList ZintModules(const QByteArray &data, int zintVersion, int columns)
{
    // Bytes outside printable ASCII go through zint's escapes.
    QString escaped;
    for (char ch : data) {
        const auto b = static_cast<uint8_t>(ch);
        if (b == '\\')
            escaped += QStringLiteral("\\\\");
        else if (b >= 32 && b < 127)
            escaped += QLatin1Char(ch);
        else
            escaped += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    const auto r = testsupport::RunTool(QStringLiteral("zint"),
                                        {QStringLiteral("--dump"), QStringLiteral("-b"), QStringLiteral("71"),
                                         QStringLiteral("--vers=%1").arg(zintVersion), QStringLiteral("--binary"),
                                         QStringLiteral("--esc"), QStringLiteral("-d"), escaped});
    QStringList rows;
    for (const QString &line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString bits;
        for (const QString &group : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            for (QChar h : group)
                bits += QStringLiteral("%1").arg(QString(h).toInt(nullptr, 16), 4, 2, QLatin1Char('0'));
        rows << bits.left(columns);
    }
    return rows;
}

// zint numbers the squares first, then the rectangles.
int ZintVersion(int sizeNumber)
{
    static const int map[31] = {0,  1,  2,  25, 3,  26, 4,  27, 5,  6,  28, 7,  29, 8,  9, 30,
                                10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    return map[sizeNumber];
}

QString Expected(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    return QString::fromLatin1(platform::ToCp1252(t));
}

QByteArray HexText(const QByteArray &bytes)
{
    QByteArray t;
    for (char b : bytes)
        t += QByteArray(1, b).toHex().toUpper() + ' ';
    return t;
}

// The symbol on an exact grid of `pixels` per module. dmtxread misses some
// rectangles when modules come out 3 and 4 pixels wide in turn, as they do
// when a renderer scales by the 54-unit module rectangles rather than by
// their 53-unit pitch.
QImage RenderOnGrid(const platform::SymbolRecordList &s, int pixels)
{
    const int w = s.FrameWidth() / 53 * pixels;
    const int h = s.FrameHeight() / 53 * pixels;
    const int margin = 2 * pixels;
    QImage img(w + 2 * margin, h + 2 * margin, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    s.Replay(p, QRectF(margin, margin, w, h));
    p.end();
    return img;
}

QString Printable(const QString &s)
{
    QString out;
    for (QChar c : s.left(60))
        out += (c.unicode() >= 32 && c.unicode() < 127) ? QString(c) : QStringLiteral("<%1>").arg(c.unicode());
    return out;
}

} // namespace

TEST(DataMatrixSymbology, OptionsErrorsAndFrame)
{
    BarcodeSymbolCache::Clear();
    const Built empty = Make(QString());
    EXPECT_FALSE(empty.symbol);
    EXPECT_EQ(empty.lastErr, 380);
    EXPECT_EQ(empty.lastErrDesc, QStringLiteral("Invalid value."));

    const Built worked = Make(QStringLiteral("123456"));
    ASSERT_TRUE(worked.symbol);
    EXPECT_EQ(worked.lastErr, 0);
    EXPECT_EQ(worked.symbol->FrameWidth(), 954);
    EXPECT_EQ(worked.symbol->FrameHeight(), 954);
    EXPECT_TRUE(worked.symbol->Description().startsWith(QStringLiteral("kvLabelPrinter5") + QChar(0)));
    EXPECT_TRUE(worked.symbol->Texts().empty());
    for (const auto &r : worked.symbol->Rects()) {
        EXPECT_LE(r.top, -212);
        EXPECT_GE(r.bottom, -954 + 211); // modules overlap their neighbour by one unit
        EXPECT_EQ(r.color, 0xFF000000u);
    }

    // Every text the encodation cannot carry is refused the same way: no
    // symbol, 380 recorded.
    for (const auto &[text, mode, size] :
         {std::tuple{QStringLiteral("ab"), int(kvDME_X12), int(kvDMSS_Auto)},
          std::tuple{QStringLiteral("a"), int(kvDME_EDF), int(kvDMSS_Auto)},
          std::tuple{QStringLiteral("4G"), int(kvDME_256), int(kvDMSS_Auto)},
          std::tuple{QString(1559, QLatin1Char('x')), int(kvDME_Mixed), int(kvDMSS_Auto)}}) {
        const Built b = Make(text, mode, size);
        EXPECT_FALSE(b.symbol) << Printable(text).toStdString();
        EXPECT_EQ(b.lastErr, 380) << Printable(text).toStdString();
        EXPECT_EQ(b.lastErrDesc, QStringLiteral("Invalid value."));
    }
    // A character Windows-1252 does not have is refused, not dropped.
    const Built greek = Make(QStringLiteral("A\u03A9B"));
    EXPECT_FALSE(greek.symbol);
    EXPECT_EQ(greek.lastErr, 380);
    EXPECT_TRUE(Make(QStringLiteral("\u20AC 5")).symbol); // the euro sign is in it

    cBarcodeDataMatrix dm;
    IBarcode &b = dm;
    EXPECT_EQ(b.AddCheckSum(QStringLiteral("123")), QString());
    for (int bad : {-1, 7}) {
        try {
            b.SetDataMatrixEncodationMode(bad);
            FAIL() << "mode " << bad;
        } catch (const platform::ComError &e) {
            EXPECT_EQ(e.Number(), 380);
        }
    }
    for (int bad : {-1, 31})
        EXPECT_THROW(b.SetDataMatrixSymbolSize(bad), platform::ComError);
    // Options that do not concern Data Matrix change nothing.
    b.SetQRCodeSymbolSize(5);
    b.SetHumanReadable(1);
    b.SetFontSize(3);
    EXPECT_EQ(Modules(*b.EmfMake(QStringLiteral("123456"))), Modules(*worked.symbol));
}

TEST(DataMatrixSymbology, CacheKeysAndLineBreaks)
{
    BarcodeSymbolCache::Clear();
    const Built a = Make(QStringLiteral("cache me"));
    const Built again = Make(QStringLiteral("cache me"));
    EXPECT_EQ(a.symbol.get(), again.symbol.get());
    const Built red = Make(QStringLiteral("cache me"), kvDME_Mixed, kvDMSS_Auto, 0x0000FF);
    EXPECT_NE(red.symbol.get(), a.symbol.get());
    EXPECT_EQ(red.symbol->Rects().front().color, 0xFFFF0000u);
    const Built sized = Make(QStringLiteral("cache me"), kvDME_Mixed, kvDMSS_016x048);
    EXPECT_NE(sized.symbol.get(), a.symbol.get());
    EXPECT_EQ(BarcodeSymbolCache::Count(), 3);
    // A system colour is resolved before it is used.
    const Built system = Make(QStringLiteral("cache me"), kvDME_Mixed, kvDMSS_Auto, 0x80000008u);
    EXPECT_EQ(system.symbol.get(), a.symbol.get()); // window text is black

    // CR LF is encoded as CR; the cache keeps the two texts apart.
    const Built crlf = Make(QStringLiteral("A\r\nB"));
    const Built cr = Make(QStringLiteral("A\rB"));
    EXPECT_NE(crlf.symbol.get(), cr.symbol.get());
    EXPECT_EQ(Modules(*crlf.symbol), Modules(*cr.symbol));
    // A failed build is not cached.
    const int before = BarcodeSymbolCache::Count();
    Make(QStringLiteral("ab"), kvDME_X12);
    EXPECT_EQ(BarcodeSymbolCache::Count(), before);
}

// ASCII-only symbols module for module against zint, at every size: digits
// (which both encode in ASCII) that fill the size exactly or leave pads, and
// a mixed text.
TEST(DataMatrixSymbology, AsciiSymbolsEqualZint)
{
    ASSERT_TRUE(testsupport::HaveTool(QStringLiteral("zint")));
    BarcodeSymbolCache::Clear();
    int compared = 0;
    for (int size = 1; size <= 30; ++size) {
        const int cap = modDataMatrix::CapacityOfSize(size);
        // 8x18 and 12x36 give way to the square when they are exactly full.
        const bool tie = size == kvDMSS_008x018 || size == kvDMSS_012x036;
        std::vector<QByteArray> texts;
        QByteArray digits;
        for (int i = 0; i < 2 * cap; ++i)
            digits += char('0' + (i * 7 + size) % 10);
        if (!tie)
            texts.push_back(digits);               // exactly full
        texts.push_back(digits.left(2 * cap - 3)); // one pad
        // A short mixed text (seven codewords) with pads.
        texts.push_back(cap >= 7 ? QByteArray("Ab1-") + char(0xE9) + "23" : QByteArray("b"));
        for (const QByteArray &t : texts) {
            const Built b = Make(QString::fromLatin1(t), kvDME_Asc, size);
            ASSERT_TRUE(b.symbol) << size;
            const QStringList ours = Modules(*b.symbol);
            const QStringList theirs = ZintModules(t, ZintVersion(size), ours.isEmpty() ? 0 : int(ours[0].size()));
            EXPECT_EQ(ours.join('\n').toStdString(), theirs.join('\n').toStdString())
                << "size " << size << " text " << Printable(QString::fromLatin1(t)).toStdString();
            ++compared;
        }
    }
    EXPECT_EQ(compared, 88);
}

// Every symbol read back by ZXingReader and dmtxread.
TEST(DataMatrixSymbology, ReadersReadEveryEncodationAndSize)
{
    ASSERT_TRUE(testsupport::HaveTool(QStringLiteral("ZXingReader")));
    ASSERT_TRUE(testsupport::HaveTool(QStringLiteral("dmtxread")));
    BarcodeSymbolCache::Clear();
    struct Item {
        QString label;
        platform::SymbolPtr symbol;
        QString expected;
    };
    std::vector<Item> items;
    const auto add = [&items](const QString &label, const QString &text, int mode, int size, const QString &expected,
                              int wantSize = 0) {
        const Built b = Make(text, mode, size);
        ASSERT_TRUE(b.symbol) << label.toStdString();
        if (wantSize != 0) {
            const auto &r = *b.symbol;
            const auto cw = modDataMatrix::BuildDataMatrixCodewords(
                platform::ToCp1252(QString(text).replace("\r\n", "\r")), mode, size);
            EXPECT_EQ(cw.attributes.SizeNumber, wantSize) << label.toStdString();
            EXPECT_EQ(r.FrameWidth(), (cw.attributes.SymbolColumns + 8) * 53);
        }
        items.push_back({label, b.symbol, expected});
    };

    // Each encodation over texts of growing length, so that every way a text
    // can end (whole triples or groups, one or two characters over) occurs.
    const QString c40Chars = QStringLiteral("AB7 CD9,EF\u00C9a\tGH");
    const QString textChars = QStringLiteral("ab7 cd9,efXg\u00E9h\tij");
    const QString x12Chars = QStringLiteral("AB7 CD*9>EF\rGH0");
    const QString edfChars = QStringLiteral("AB7 CD9,EF:G?H@I");
    const QString asciiChars = QStringLiteral("12a3\u20AC45b67\u00FF8x");
    for (int n = 1; n <= 12; ++n) {
        add(QStringLiteral("ascii %1").arg(n), asciiChars.left(n), kvDME_Asc, 0, Expected(asciiChars.left(n)));
        add(QStringLiteral("c40 %1").arg(n), c40Chars.left(n), kvDME_C40, 0, Expected(c40Chars.left(n)));
        add(QStringLiteral("text %1").arg(n), textChars.left(n), kvDME_Txt, 0, Expected(textChars.left(n)));
        add(QStringLiteral("x12 %1").arg(n), x12Chars.left(n), kvDME_X12, 0, Expected(x12Chars.left(n)));
        add(QStringLiteral("edifact %1").arg(n), edfChars.left(n), kvDME_EDF, 0, Expected(edfChars.left(n)));
        QByteArray bytes;
        for (int i = 0; i < n; ++i)
            bytes += char((i * 73 + 200) & 0xFF);
        add(QStringLiteral("base256 %1").arg(n), QString::fromLatin1(HexText(bytes)), kvDME_256, 0,
            QString::fromLatin1(bytes));
    }
    // The faults that made readers return other data than was given.
    add(QStringLiteral("c40 ABCDE"), QStringLiteral("ABCDE"), kvDME_C40, 0, QStringLiteral("ABCDE"), kvDMSS_014x014);
    add(QStringLiteral("x12 AB"), QStringLiteral("AB"), kvDME_X12, 0, QStringLiteral("AB"));
    add(QStringLiteral("edifact 5"), QStringLiteral("ABCDE"), kvDME_EDF, kvDMSS_032x032, QStringLiteral("ABCDE"));
    add(QStringLiteral("base256 padded"), QStringLiteral("41 42"), kvDME_256, kvDMSS_016x016, QStringLiteral("AB"));
    // The last run backed off to a padded triple, and backed off entirely.
    add(QStringLiteral("c40 last char to ascii"), QStringLiteral("ABCABa"), kvDME_C40, 0, QStringLiteral("ABCABa"));
    add(QStringLiteral("c40 last run to ascii"), QStringLiteral("ABCA\u00C1\u00C1"), kvDME_C40, 0,
        Expected(QStringLiteral("ABCA\u00C1\u00C1")));
    add(QStringLiteral("crlf"), QStringLiteral("A\r\nB"), kvDME_Mixed, 0, QStringLiteral("A\rB"));
    QByteArray longBytes;
    for (int i = 0; i < 300; ++i)
        longBytes += char((i * 31 + 7) & 0xFF);
    add(QStringLiteral("base256 300"), QString::fromLatin1(HexText(longBytes)), kvDME_256, 0,
        QString::fromLatin1(longBytes));

    // Every size in C40 and EDIFACT, with texts that fill it as far as whole
    // triples and groups go (8x18 and 12x36 one codeword short of full, as a
    // full one gives way to the square of the same capacity).
    for (int size = 1; size <= 30; ++size) {
        const bool tie = size == kvDMSS_008x018 || size == kvDMSS_012x036;
        const int cap = modDataMatrix::CapacityOfSize(size);
        const int room = cap - (tie ? 1 : 0) - 1; // after the latch
        // Whole triples after the latch; the unlatch after them must fit too.
        const int triples = tie ? (cap - 3) / 2 : (cap - 1) / 2;
        QString c40;
        for (int i = 0; i < triples * 3; ++i)
            c40 += QChar(i % 9 == 4 ? ' ' : QChar('A' + (i * 5 + size) % 26));
        add(QStringLiteral("size %1 c40").arg(size), c40, kvDME_C40, size, c40, size);
        QString edf;
        for (int i = 0; i < std::max(1, room / 3 * 4); ++i)
            edf += QChar(i % 7 == 3 ? '/' : QChar('0' + (i * 3 + size) % 43));
        add(QStringLiteral("size %1 edifact").arg(size), edf, kvDME_EDF, size, edf, size);
    }
    // The size choice on both sides of every capacity.
    for (int size = 1; size <= 30; ++size) {
        if (size == kvDMSS_008x018 || size == kvDMSS_012x036)
            continue;
        const int cap = modDataMatrix::CapacityOfSize(size);
        const QString at = QString(cap, QLatin1Char('k'));
        add(QStringLiteral("capacity %1").arg(cap), at, kvDME_Asc, 0, at, size);
        if (size < 30) {
            int next = size + 1;
            if (next == kvDMSS_008x018 || next == kvDMSS_012x036)
                ++next;
            const QString over = at + QLatin1Char('k');
            add(QStringLiteral("capacity %1 + 1").arg(cap), over, kvDME_Asc, 0, over, next);
        }
    }

    // ZXingReader reads every symbol. dmtxread takes seconds for each large
    // symbol, so it reads every symbol up to 64 x 64 modules and, of the
    // larger sizes, each size once (the sizes sweep and the capacity sweep
    // would otherwise repeat them).
    constexpr int32_t kDmtxAllUpTo = (64 + 8) * 53;
    std::vector<QImage> images;
    std::vector<QImage> gridImages;
    std::vector<int> dmIndex(items.size(), -1);
    QSet<int32_t> largeSeen;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item &it = items[i];
        images.push_back(testsupport::RenderSymbol(*it.symbol, 4));
        const int32_t w = it.symbol->FrameWidth();
        const int32_t key = w * 100000 + it.symbol->FrameHeight();
        if (w <= kDmtxAllUpTo || !largeSeen.contains(key)) {
            largeSeen.insert(key);
            dmIndex[i] = static_cast<int>(gridImages.size());
            gridImages.push_back(RenderOnGrid(*it.symbol, 4));
        }
    }
    const auto zx = testsupport::DecodeManyWithZXing(images, QStringLiteral("DataMatrix"));
    const auto dmRead = testsupport::DecodeManyWithDmtx(gridImages);
    int failures = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item &it = items[i];
        const bool is144 = it.symbol->FrameWidth() == (144 + 8) * 53;
        EXPECT_TRUE(zx[i].ok && QString::fromLatin1(zx[i].bytes) == it.expected)
            << "ZXingReader, " << it.label.toStdString() << ": got "
            << Printable(QString::fromLatin1(zx[i].bytes)).toStdString() << " want "
            << Printable(it.expected).toStdString();
        if (dmIndex[i] < 0) {
            if (!zx[i].ok)
                ++failures;
            continue;
        }
        const testsupport::DecodeResult *dmp = &dmRead[static_cast<size_t>(dmIndex[i])];
        const auto &dmi = *dmp;
        if (is144) {
            // dmtxread expects the error correction of 144x144 in the order
            // of the standard's table, which ZXing and zint do not use.
            RecordProperty("dmtxread_144x144", dmi.ok ? "read" : "not read");
            continue;
        }
        EXPECT_TRUE(dmi.ok && dmi.text == it.expected)
            << "dmtxread, " << it.label.toStdString() << ": got " << Printable(dmi.text).toStdString() << " want "
            << Printable(it.expected).toStdString();
        if (!(zx[i].ok && dmi.ok))
            ++failures;
    }
    EXPECT_EQ(failures, 0);
}

} // namespace KV_UNITY_ID
