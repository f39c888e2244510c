// Every reader and setter that refuses input for its size takes its bound
// from the program's memory budget, so that a larger machine takes larger
// data; and data just above the fixed bounds they once had is taken.
#include "DataSourceTestSupport.h"

#include "app/datasource/DelimitedText.h"
#include "app/datasource/readers/DbaseTable.h"
#include "app/datasource/readers/LotusReader.h"
#include "app/datasource/readers/XlsWorkbook.h"
#include "app/dialogs/clipart/ClipArtLibrary.h"
#include "app/merge/DataBoundPicture.h"
#include "app/merge/OleObjectPicture.h"
#include "app/shell/ScanImageBuilder.h"
#include "engine/model/ImagePlus.h"
#include "platform/MemoryBudget.h"
#include "platform/Picture.h"
#include "platform/RecordSet.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QtEndian>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <functional>

namespace KV_UNITY_ID {

namespace {

struct BudgetGuard {
    explicit BudgetGuard(int64_t bytes) { platform::SetMemoryBudget(bytes); }
    ~BudgetGuard() { platform::SetMemoryBudget(0); }
};

QByteArray Png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// PNG bytes of a grey picture, written here: libpng writes no side over
// 1,000,000 pixels either. rows: the rows the data holds, height: the one
// the header claims.
QByteArray TallGreyPng(quint32 width, quint32 height, quint32 rows)
{
    const auto crc = [](const QByteArray &bytes) {
        quint32 c = 0xffffffffu;
        for (const char ch : bytes) {
            c ^= quint8(ch);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return c ^ 0xffffffffu;
    };
    const auto be = [](quint32 v) {
        QByteArray b(4, '\0');
        qToBigEndian(v, b.data());
        return b;
    };
    const auto chunk = [&](const char *type, const QByteArray &data) {
        const QByteArray body = QByteArray(type) + data;
        return be(quint32(data.size())) + body + be(crc(body));
    };
    QByteArray raw;
    for (quint32 y = 0; y < rows; ++y)
        raw += '\0' + QByteArray(int(width), char(y % 251));
    // qCompress puts the length before the zlib stream.
    const QByteArray zlib = qCompress(raw, 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", be(width) + be(height) + QByteArray("\x08\x00\x00\x00\x00", 5)) +
           chunk("IDAT", zlib) + chunk("IEND", {});
}

} // namespace

// Each bound against what it is derived from, on a machine of 64 GiB
// (budget 16 GiB) and on one whose budget is 1 MiB: above the round number
// it had on the large one, and down with the budget on the small one.
TEST(MemoryBudgetBounds, EveryBoundFollowsTheMemoryBudget)
{
    constexpr int64_t kMiB = int64_t(1) << 20;
    constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
    struct Case {
        const char *what;
        std::function<int64_t()> bound;
        std::function<int64_t(int64_t)> derived; // from the budget in bytes
        int64_t oldBound;
    };
    const std::vector<Case> cases = {
        // Its bytes are copied up to eight times whatever pixels they hold.
        {"picture file", [] { return kvLabelPrinter5::ImagePlus::MaxPictureFileBytes(); },
         [](int64_t b) { return b / 10; }, 512 * kMiB},
        // A picture holds four images of four bytes a pixel at its peak.
        {"pixels of a picture decoded", [] { return platform::DecodeLimits().maxPixels; },
         [kIntMax](int64_t b) { return std::min(b / 16, kIntMax); }, int64_t(20000) * 20000},
        {"pixels of a label file's pictures", [] { return platform::MemoryBudgetPicturePixels(); },
         [](int64_t b) { return b / 16; }, int64_t(256) * 1000 * 1000},
        {"pixels of a scan", [] { return Quillmark5::ScanLimits{}.maxPixels; }, [](int64_t b) { return b / 10; },
         int64_t(8192) * 8192},
        {"dBase table or memo file", [] { return Quillmark5::readers::DbaseMaxFileBytes(); },
         [](int64_t b) { return b; }, 1024 * kMiB},
        {"dBase memo text in all", [] { return Quillmark5::readers::DbaseMaxMemoBytes(); },
         [](int64_t b) { return b / 2; }, 64 * kMiB},
        {".xls file", [] { return Quillmark5::readers::XlsMaxFileBytes(); }, [](int64_t b) { return b; },
         256 * kMiB},
        {".xls cells handed over", [] { return Quillmark5::readers::XlsMaxTransferBytes(); },
         [](int64_t b) { return b; }, 64 * kMiB},
        {"Lotus file", [] { return Quillmark5::readers::LotusMaxFileBytes(); }, [](int64_t b) { return b; },
         64 * kMiB},
        {"data load", [] { return Quillmark5::LoadMemoryBudget(); }, [](int64_t b) { return b; }, 1024 * kMiB},
        {"saved record set", [] { return platform::RecordSet::MaxOpenBytes(); }, [](int64_t b) { return b; },
         2048 * kMiB},
        {"pixels of the tallest clip-art sheet",
         [] {
             Quillmark5::ClipArtCategory category;
             category.sheetHeight = Quillmark5::kClipArtMaxSheetHeight;
             return Quillmark5::ClipArtSheetPixels(category);
         },
         [](int64_t b) { return b / 4; },
         int64_t(Quillmark5::kClipArtSheetWidth + Quillmark5::kClipArtCellPitch) * 200 *
             Quillmark5::kClipArtCellPitch},
    };
    for (const int64_t budget : {int64_t(16) << 30, kMiB}) {
        const BudgetGuard guard(budget);
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at a budget of " << budget);
            EXPECT_EQ(c.bound(), c.derived(budget));
            if (budget > kMiB) {
                EXPECT_GT(c.bound(), c.oldBound);
            }
        }
    }
    // Without a figure set, the machine's: a quarter of what it holds.
    EXPECT_EQ(platform::MemoryBudget(), platform::MachineMemory() / 4);
    EXPECT_GT(platform::MachineMemory(), 0);
}

// Pictures past the sides libpng takes by default (1,000,000 pixels) are
// decoded, a clip-art sheet of that height shown; a header claiming more
// than the limits or data cut short is refused at once, without the claimed
// pixels being taken.
TEST(MemoryBudgetBounds, PicturesPastTheOldSideAreTakenAndHostileOnesRefused)
{
    const struct {
        const char *what;
        QByteArray png;
        QSize expected; // empty: refused
    } cases[] = {
        {"1,000,001 pixels tall", TallGreyPng(1, 1000001, 1000001), QSize(1, 1000001)},
        {"1,000,001 pixels wide", TallGreyPng(1000001, 1, 1), QSize(1000001, 1)},
        {"a common picture", TallGreyPng(30, 20, 20), QSize(30, 20)},
        {"cut short", TallGreyPng(1, 3000000, 1000), QSize()},
        {"taller than any side", TallGreyPng(1, 2000000000, 1), QSize()},
        {"more pixels than the budget", TallGreyPng(4000, 1500000, 1), QSize()},
    };
    const BudgetGuard guard(int64_t(256) << 20);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QElapsedTimer timer;
        timer.start();
        const QImage image = platform::DecodeImageBytes(c.png);
        EXPECT_EQ(image.size(), c.expected.isEmpty() ? QSize(0, 0) : c.expected);
        EXPECT_LT(timer.elapsed(), 30000); // a hang shows as minutes
        if (!image.isNull()) {
            EXPECT_EQ(image.pixel(0, image.height() - 1), qRgb((image.height() - 1) % 251, (image.height() - 1) % 251,
                                                              (image.height() - 1) % 251));
        }
    }
    Quillmark5::ClipArtCategory tall;
    tall.sheetCount = 1;
    tall.sheetHeight = 1000001;
    tall.sheet = cases[0].png;
    EXPECT_EQ(Quillmark5::ClipArtSheetImage(tall).height(), 1000001);
}

// Real data just above the old fixed bounds, on this machine's budget: a
// panorama 20,001 pixels wide, and a record asking for 100,001 copies. (A
// picture held or named by a data field keeps its own 1 MiB, which a label
// file's users rely on.)
TEST(MemoryBudgetBounds, DataJustAboveTheOldBoundsIsTaken)
{
    EXPECT_EQ(platform::DecodeImageBytes(Png(20001, 1)).width(), 20001);
    EXPECT_EQ(platform::DecodeImageBytes(Png(1, 20001)).height(), 20001);

    QuillmarkTest::CountingProgress progress;
    const auto rs = Quillmark5::ReadDelimitedText(QByteArray("Name;Qty\nAnna;100001\n"),
                                                  {true, QStringLiteral(";"), QStringLiteral("Qty"), false}, progress);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 100001);
}

// A text wider than the 16,384 fields a text load once took is loaded,
// saved and opened again whole; equal names in it get their underscores.
TEST(MemoryBudgetBounds, AWideTextIsLoadedSavedAndOpenedAgain)
{
    constexpr int32_t kFields = 16'385 + 2;
    QStringList names;
    QStringList values;
    for (int32_t i = 0; i < kFields - 2; ++i) {
        names << QStringLiteral("F%1").arg(i);
        values << QString::number(i);
    }
    names << QStringLiteral("F0") << QStringLiteral("F0");
    values << QStringLiteral("x") << QStringLiteral("y");
    const QByteArray text = (names.join(u';') + u'\n' + values.join(u';') + u'\n').toUtf8();
    QuillmarkTest::CountingProgress progress;
    const auto rs = Quillmark5::ReadDelimitedText(text, {true, QStringLiteral(";"), QString(), false}, progress);
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->Fields().Count(), kFields + 1); // and the print mark
    const auto back = platform::RecordSet::Create();
    back->OpenFromBytes(rs->SaveToBytes());
    ASSERT_EQ(back->Fields().Count(), rs->Fields().Count());
    back->MoveFirst();
    const int32_t last = kFields - 3;
    EXPECT_EQ(back->Fields().Item(last).Name(), QStringLiteral("F%1").arg(last));
    EXPECT_EQ(back->Fields().Item(last).Value().toString(), QString::number(last));
    EXPECT_EQ(back->Fields().Item(kFields - 2).Name(), QStringLiteral("F0_"));
    EXPECT_EQ(back->Fields().Item(kFields - 1).Name(), QStringLiteral("F0__"));
    EXPECT_EQ(back->Fields().Item(QStringLiteral("F0__")).Value().toString(), QStringLiteral("y"));
}

} // namespace KV_UNITY_ID
