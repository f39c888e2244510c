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
        {"picture file", [] { return kvLabelPrinter5::ImagePlus::MaxPictureFileBytes(); },
         [](int64_t b) { return b; }, 512 * kMiB},
        {"pixels of a picture decoded", [] { return platform::DecodeLimits().maxPixels; },
         [kIntMax](int64_t b) { return std::min(b / 4, kIntMax); }, int64_t(20000) * 20000},
        {"pixels of a label file's pictures", [] { return platform::MemoryBudgetPixels(); },
         [](int64_t b) { return b / 4; }, int64_t(256) * 1000 * 1000},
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
