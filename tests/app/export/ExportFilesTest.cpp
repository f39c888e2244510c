// The export's formats, file names and label-location arithmetic.
#include "app/export/ExportFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

TEST(ExportFormats, CodesFiltersAndExtensions)
{
    struct Row {
        const char *name;
        int32_t code;
        const char *extension;
        const char *filter;
    } rows[] = {
        {"pdf", 6, ".pdf", "PDF (*.pdf)|*.pdf"},
        {"BITMAP", 1, ".bmp", "Bitmap (*.bmp)|*.bmp"},
        {"Jpeg", 2, ".jpg", "Jpeg (*.jpg; *.jpeg)|*.jpg;*.jpeg"},
        {"gif", 3, ".gif", "Gif (*.gif)|*.gif"},
        {"tiff", 4, ".tif", "Tiff (*.tif; *.tiff)|*.tif;*.tiff"},
        {"png", 5, ".png", "Png (*.png)|*.png"},
        {"webp", 0, "", ""},
        {"", 0, "", ""},
    };
    for (const Row &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        EXPECT_EQ(ExportFormatCode(name), row.code) << row.name;
        EXPECT_EQ(ExportFormatFilter(name), QLatin1String(row.filter)) << row.name;
        EXPECT_EQ(ExportFormatExtension(row.code), QLatin1String(row.extension)) << row.name;
    }
}

TEST(ExportFormats, ExtensionIsAppendedUnlessTheLastFourCharactersAreIt)
{
    struct Row {
        const char *chosen;
        int32_t code;
        const char *result;
    } rows[] = {
        {"/t/label.jpeg", 2, "/t/label.jpeg.jpg"}, {"/t/LABEL.JPG", 2, "/t/LABEL.JPG"},
        {"/t/stock.tiff", 4, "/t/stock.tiff.tif"}, {"/t/a.Pdf", 6, "/t/a.Pdf"},
        {"a", 5, "a.png"},                         {"png", 5, "png.png"},
        {".png", 5, ".png"},                       {"/t/tag", 1, "/t/tag.bmp"},
        {"/t/tag.png", 0, "/t/tag.png"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(WithExportExtension(QString::fromLatin1(row.chosen), row.code), QLatin1String(row.result))
            << row.chosen;
}

TEST(ExportNames, NumberedNamesSkipTakenOnes)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("tag.png"));
    EXPECT_EQ(NumberedExportFileName(base, 3, 2), dir.filePath(QStringLiteral("tag_03.png")));
    EXPECT_EQ(NumberedExportFileName(base, 123, 2), dir.filePath(QStringLiteral("tag_123.png")));
    EXPECT_EQ(NumberedExportFileName(base, 7, 0), dir.filePath(QStringLiteral("tag_7.png")));
    EXPECT_EQ(NumberedExportFileName(base, 0, 5), base);

    QFile(dir.filePath(QStringLiteral("tag_03.png"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(NumberedExportFileName(base, 3, 2), dir.filePath(QStringLiteral("tag_03(1).png")));
    QFile(dir.filePath(QStringLiteral("tag_03(1).png"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(NumberedExportFileName(base, 3, 2), dir.filePath(QStringLiteral("tag_03(2).png")));

    // Hidden files and folders hold their names too.
    const QString hidden = dir.filePath(QStringLiteral(".x.mdb"));
    QFile(hidden).open(QIODevice::WriteOnly);
    EXPECT_EQ(NumberedExportFileName(hidden, 0, 0), dir.filePath(QStringLiteral(".x(1).mdb")));
    QDir(dir.path()).mkdir(QStringLiteral("tag.mdb"));
    EXPECT_EQ(NumberedExportFileName(dir.filePath(QStringLiteral("tag.mdb")), 0, 0),
              dir.filePath(QStringLiteral("tag(1).mdb")));

    // A longer extension, when it is named.
    const QString database = dir.filePath(QStringLiteral("tag.sqlite"));
    EXPECT_EQ(NumberedExportFileName(database, 0, 0, 7), database);
    QFile(database).open(QIODevice::WriteOnly);
    EXPECT_EQ(NumberedExportFileName(database, 0, 0, 7), dir.filePath(QStringLiteral("tag(1).sqlite")));
}

TEST(ExportNames, DecimalWidth)
{
    EXPECT_EQ(DecimalWidth(9), 1);
    EXPECT_EQ(DecimalWidth(10), 2);
    EXPECT_EQ(DecimalWidth(100), 3);
}

TEST(LabelLocations, GroupAtPosition15OnATwoByThreeSheet)
{
    SheetWalk byColumn{2, 3, 1, 1, 1};
    SheetWalk byRow{2, 3, 1, 1, 2};
    EXPECT_EQ(byColumn.LocationOf(15), (LabelLocation{3, 1, 2}));
    EXPECT_EQ(byRow.LocationOf(15), (LabelLocation{3, 1, 3}));

    // After column 2, row 3 of page 3 comes column 1, row 1 of page 4.
    LabelLocation at{3, 2, 3};
    byColumn.Advance(at);
    EXPECT_EQ(at, (LabelLocation{4, 1, 1}));
    at = {3, 2, 3};
    byRow.Advance(at);
    EXPECT_EQ(at, (LabelLocation{4, 1, 1}));
    at = {1, 1, 3};
    byRow.Advance(at);
    EXPECT_EQ(at, (LabelLocation{1, 2, 1}));
}

TEST(LabelLocations, WalkAndPositionsAgree)
{
    for (const SheetWalk &walk : {SheetWalk{2, 3, 2, 2, 1}, SheetWalk{2, 3, 2, 2, 2}, SheetWalk{1, 1, 1, 1, 1},
                                  SheetWalk{5, 1, 3, 1, 2}, SheetWalk{1, 7, 1, 4, 1}}) {
        for (int64_t start = 1; start <= 12; ++start) {
            LabelLocation at = walk.LocationOf(start);
            for (int64_t m = 1; m <= 40; ++m) {
                walk.Advance(at);
                ASSERT_EQ(at, walk.LocationOf(start + m))
                    << walk.cols << "x" << walk.rows << " order " << walk.order << " from " << start << " +" << m;
            }
        }
    }
}

TEST(LabelLocations, StartPosition)
{
    EXPECT_EQ((SheetWalk{3, 4, 2, 3, 1}.StartPosition()), 8);  // row 3, column 2 by columns first
    EXPECT_EQ((SheetWalk{3, 4, 2, 3, 2}.StartPosition()), 7);  // column 2, row 3 by rows first
    EXPECT_EQ((SheetWalk{3, 4, 2, 3, 2}.LocationOf(7)), (LabelLocation{1, 2, 3}));
    EXPECT_EQ((SheetWalk{3, 4, 2, 3, 1}.LocationOf(8)), (LabelLocation{1, 2, 3}));
}

} // namespace KV_UNITY_ID
