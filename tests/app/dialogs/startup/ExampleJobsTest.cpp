// The example jobs shipped with the program: the start-up dialog finds them
// in the shipped folder, each opens in the main window, and their barcodes
// print as readable symbols.
#include "app/mainwindow/JobFilesFixture.h"

#include "app/dialogs/startup/StartupLists.h"
#include "app/shell/AppPaths.h"
#include "engine/model/Barcodes.h"
#include "platform/ImageFile.h"
#include "support/SymbolDecode.h"

#include <QImage>
#include <QPainter>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {
using ExampleJobsTest = QuillmarkTest::JobFilesTest;
} // namespace

TEST_F(ExampleJobsTest, ShippedExamplesAreOfferedAndPrintReadableSymbols)
{
    ASSERT_FALSE(ExamplesFolder().isEmpty());
    const std::vector<StartupEntry> offered = ExampleEntries(ExampleFolder());
    ASSERT_EQ(offered.size(), 4u);
    EXPECT_EQ(offered[0].title, QStringLiteral("Address labels"));

    struct Case {
        const char *file;
        const char *symbol; // of the first label; "" when the job holds no barcode
        bool numbered;      // every label has a symbol of its own
    };
    const Case cases[] = {
        {"Address labels", "", false},
        {"Asset tags", "QM-000417", true},
        {"Name badges", "", false},
        {"Product labels", "4006381333931", false},
        {"Shipping label", "PARCEL 2027-0001 EW2 5RT", false},
    };
    constexpr float dpi = 200;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        auto window = StartedWindow();
        window->Options().SetWarningMerge(kMergeReplace);
        const QString path = ExamplesFolder() + QLatin1Char('/') + QLatin1String(c.file) + QStringLiteral(".lpa");
        ASSERT_NE(window->Session().LoadFile(path, false, false), 0);
        EXPECT_EQ(GroupCount(*window), 1);
        EXPECT_EQ(Group(*window, 1)->Barcodes()->Count(), *c.symbol ? 1 : 0);
        const QString png = Path(QLatin1String(c.file) + QStringLiteral(".png"));
        window->lbpMain()->SaveImage(png, platform::kImagePng, 1, dpi);
        const QImage page(png);
        ASSERT_FALSE(page.isNull());
        if (!*c.symbol)
            continue;
        // The labels of the sheet's first corner, each on white, for the
        // reader: the first label, the one beside it and the one below it.
        const kvLabelPrinter5::LabelPrinter &sheet = *window->lbpMain();
        auto px = [dpi](float mm) { return qRound(mm / 25.4f * dpi); };
        QStringList read;
        for (const QPoint cell : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)}) {
            const float left = sheet.MarginLeft() + cell.x() * (sheet.LabelWidth() + sheet.LabelSpaceX());
            const float top = sheet.MarginTop() + cell.y() * (sheet.LabelHeight() + sheet.LabelSpaceY());
            const QImage label = page.copy(px(left), px(top), px(sheet.LabelWidth()), px(sheet.LabelHeight()));
            QImage framed(label.width() + 80, label.height() + 80, QImage::Format_RGB32);
            framed.fill(Qt::white);
            QPainter(&framed).drawImage(40, 40, label);
            const testsupport::DecodeResult result = testsupport::DecodeWithZXing(framed);
            ASSERT_TRUE(result.ok) << result.raw.toStdString();
            read << result.text;
        }
        EXPECT_EQ(read.front(), QString::fromUtf8(c.symbol));
        EXPECT_EQ(read.removeDuplicates(), c.numbered ? 0 : 2) << read.join(QLatin1Char(' ')).toStdString();
    }
}

} // namespace KV_UNITY_ID
