// Writes the layout catalogue the sheet layout dialog offers: one folder per
// kind of paper ("A4 sheets", "Letter sheets", "Rolls"), one layout file per
// sheet, named by its grid and label size ("3 x 8 - 70 x 37 mm.lpl"). The
// label sizes are the common ones of the trade, in whole millimetres on A4
// and in common inch sizes on Letter; the labels sit centred on the paper.
// Each file is written by the engine itself and checked after writing: it
// loads back with the layout flag and the label size it was made for.
//
// Usage: gen_layouts <output folder>   (the folder is emptied first)
#include "engine/control/LabelPrinter.h"
#include "engine/control/PaperSizes.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/LabelGroups.h"
#include "platform/ComError.h"
#include "tools/OutputFolderTool.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <cmath>

using namespace kvLabelPrinter5;

namespace {

constexpr float kInch = 25.4f;

enum LabelShapeCode : int32_t { kShapeRectangle = 0, kShapeRoundRect = 1, kShapeEllipse = 2 };

struct CatalogueSheet {
    const char *folder;
    const char *title;
    int32_t paperSize;
    float paperWidth;
    float paperHeight;
    int16_t cols;
    int16_t rows;
    float labelWidth;
    float labelHeight;
    float gapX;
    float gapY;
    int32_t shape;
    bool roll;
};

const char *const kA4 = "A4 sheets";
const char *const kLetter = "Letter sheets";
const char *const kRolls = "Rolls";

// Round corners at a tenth of the shorter side.
constexpr float kRoundRatio = 0.1f;

const CatalogueSheet kSheets[] = {
    // A4, 210 x 297 mm.
    {kA4, "2 x 4 - 99 x 67 mm", kvPSA4, 210, 297, 2, 4, 99, 67, 2, 0, kShapeRoundRect, false},
    {kA4, "2 x 4 - 105 x 74 mm", kvPSA4, 210, 297, 2, 4, 105, 74, 0, 0, kShapeRectangle, false},
    {kA4, "2 x 5 - 105 x 57 mm", kvPSA4, 210, 297, 2, 5, 105, 57, 0, 0, kShapeRectangle, false},
    {kA4, "2 x 6 - 105 x 48 mm", kvPSA4, 210, 297, 2, 6, 105, 48, 0, 0, kShapeRectangle, false},
    {kA4, "2 x 7 - 99 x 38 mm", kvPSA4, 210, 297, 2, 7, 99, 38, 2, 0, kShapeRoundRect, false},
    {kA4, "2 x 8 - 105 x 37 mm", kvPSA4, 210, 297, 2, 8, 105, 37, 0, 0, kShapeRectangle, false},
    {kA4, "3 x 7 - 70 x 42 mm", kvPSA4, 210, 297, 3, 7, 70, 42, 0, 0, kShapeRectangle, false},
    {kA4, "3 x 8 - 70 x 36 mm", kvPSA4, 210, 297, 3, 8, 70, 36, 0, 0, kShapeRectangle, false},
    {kA4, "3 x 8 - 70 x 37 mm", kvPSA4, 210, 297, 3, 8, 70, 37, 0, 0, kShapeRectangle, false},
    {kA4, "3 x 9 - 70 x 32 mm", kvPSA4, 210, 297, 3, 9, 70, 32, 0, 0, kShapeRectangle, false},
    {kA4, "3 x 11 - 70 x 25 mm", kvPSA4, 210, 297, 3, 11, 70, 25, 0, 0, kShapeRectangle, false},
    {kA4, "4 x 6 - 40 mm round", kvPSA4, 210, 297, 4, 6, 40, 40, 5, 5, kShapeEllipse, false},
    {kA4, "4 x 10 - 48 x 25 mm", kvPSA4, 210, 297, 4, 10, 48, 25, 2, 0, kShapeRoundRect, false},
    {kA4, "4 x 12 - 52 x 24 mm", kvPSA4, 210, 297, 4, 12, 52, 24, 0, 0, kShapeRectangle, false},
    // Letter, 8.5 x 11 in, with the usual 1/8 or 3/16 in gaps between the
    // columns.
    {kLetter, "2 x 3 - 4 x 3.33 in", kvPSLetter, 8.5f * kInch, 11 * kInch, 2, 3, 4 * kInch, 10 * kInch / 3,
     0.1875f * kInch, 0, kShapeRoundRect, false},
    {kLetter, "2 x 4 - 4 x 2.5 in", kvPSLetter, 8.5f * kInch, 11 * kInch, 2, 4, 4 * kInch, 2.5f * kInch,
     0.1875f * kInch, 0, kShapeRoundRect, false},
    {kLetter, "2 x 5 - 4 x 2 in", kvPSLetter, 8.5f * kInch, 11 * kInch, 2, 5, 4 * kInch, 2 * kInch,
     0.1875f * kInch, 0, kShapeRoundRect, false},
    {kLetter, "2 x 7 - 4 x 1.33 in", kvPSLetter, 8.5f * kInch, 11 * kInch, 2, 7, 4 * kInch, 4 * kInch / 3,
     0.1875f * kInch, 0, kShapeRoundRect, false},
    {kLetter, "2 x 10 - 4 x 1 in", kvPSLetter, 8.5f * kInch, 11 * kInch, 2, 10, 4 * kInch, 1 * kInch,
     0.1875f * kInch, 0, kShapeRoundRect, false},
    {kLetter, "3 x 10 - 2.625 x 1 in", kvPSLetter, 8.5f * kInch, 11 * kInch, 3, 10, 2.625f * kInch, 1 * kInch,
     0.125f * kInch, 0, kShapeRoundRect, false},
    {kLetter, "4 x 5 - 2 x 2 in round", kvPSLetter, 8.5f * kInch, 11 * kInch, 4, 5, 2 * kInch, 2 * kInch,
     0.125f * kInch, 0.125f * kInch, kShapeEllipse, false},
    // Rolls: one page is one label pitch (the label and the gap after it)
    // across the roll's width.
    {kRolls, "57 mm - 57 x 32 mm", kvPSUser, 57, 35, 1, 1, 57, 32, 0, 3, kShapeRoundRect, true},
    {kRolls, "62 mm - 62 x 29 mm", kvPSUser, 62, 32, 1, 1, 62, 29, 0, 3, kShapeRoundRect, true},
    {kRolls, "62 mm - 62 x 100 mm", kvPSUser, 62, 103, 1, 1, 62, 100, 0, 3, kShapeRoundRect, true},
    {kRolls, "80 mm - 2 x 38 x 25 mm", kvPSUser, 80, 28, 2, 1, 38, 25, 2, 3, kShapeRoundRect, true},
    {kRolls, "102 mm - 102 x 51 mm", kvPSUser, 102, 54, 1, 1, 102, 51, 0, 3, kShapeRoundRect, true},
    {kRolls, "102 mm - 102 x 76 mm", kvPSUser, 102, 79, 1, 1, 102, 76, 0, 3, kShapeRoundRect, true},
    {kRolls, "102 mm - 102 x 152 mm", kvPSUser, 102, 155, 1, 1, 102, 152, 0, 3, kShapeRoundRect, true},
};

QString SizeText(float mm)
{
    return QString::number(std::round(mm * 10) / 10, 'f', std::fmod(std::round(mm * 10), 10.0f) == 0 ? 0 : 1);
}

QString InfoOf(const CatalogueSheet &s)
{
    const QString size = SizeText(s.labelWidth) + QStringLiteral(" x ") + SizeText(s.labelHeight) +
                         QStringLiteral(" mm");
    const int count = int(s.cols) * s.rows;
    if (s.roll)
        return QStringLiteral("Roll %1 mm wide, %2 label%3 of %4 across")
            .arg(SizeText(s.paperWidth))
            .arg(s.cols)
            .arg(s.cols == 1 ? QString() : QStringLiteral("s"))
            .arg(size);
    return QStringLiteral("%1 labels of %2 per sheet, %3 columns of %4 rows")
        .arg(count)
        .arg(size)
        .arg(s.cols)
        .arg(s.rows);
}

// Writes one layout file; an empty text when it loaded back as written,
// else what went wrong.
QString WriteSheet(const CatalogueSheet &s, const QString &path)
{
    const float marginX = (s.paperWidth - s.cols * s.labelWidth - (s.cols - 1) * s.gapX) / 2;
    const float marginY = (s.paperHeight - s.rows * s.labelHeight - (s.rows - 1) * s.gapY) / 2;
    if (marginX < 0 || marginY < 0)
        return QStringLiteral("the labels do not fit the paper");
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetScreenUpdate(false);
    control->SetLayout(s.rows, s.cols, s.paperWidth, s.paperHeight, s.paperSize, kvPOPortrait, marginX, marginY,
                       marginX, marginY, s.gapX, s.gapY, s.shape, s.shape == kShapeRoundRect ? kRoundRatio : 0, 1);
    control->SetTollerance(0);
    control->SetLayoutContinousForm(s.roll);
    control->SetLayoutBrand(QString::fromUtf8(s.folder));
    control->SetLayoutName(QString::fromUtf8(s.title));
    control->SetLayoutInfo(InfoOf(s));
    QVariant target(path);
    if (control->Save(target, kvFT_Layout) != kvFT_Layout)
        return QStringLiteral("cannot write the file");

    auto check = LabelPrinter::Create();
    check->InitProperties();
    check->SetScreenUpdate(false);
    if (!(check->FileType(path) & kvFT_Layout) || !(check->Load(QVariant(path)) & kvFT_Layout))
        return QStringLiteral("the file does not load back as a layout");
    if (std::abs(check->LabelWidth() - s.labelWidth) > 0.01f || std::abs(check->LabelHeight() - s.labelHeight) > 0.01f ||
        check->LabelCols() != s.cols || check->LabelRows() != s.rows || check->LabelGroups()->Count() != 0)
        return QStringLiteral("loads back as %1 x %2 labels of %3 x %4 mm")
            .arg(check->LabelCols())
            .arg(check->LabelRows())
            .arg(check->LabelWidth())
            .arg(check->LabelHeight());
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    return RunOutputFolderTool(argc, argv, "gen_layouts", [](const QDir &out) {
        for (const CatalogueSheet &s : kSheets) {
            const QString folder = out.filePath(QString::fromUtf8(s.folder));
            const QString path = folder + u'/' + QString::fromUtf8(s.title) + QStringLiteral(".lpl");
            if (!QDir().mkpath(folder))
                return QStringLiteral("cannot make ") + folder;
            const QString fault = WriteSheet(s, path);
            if (!fault.isEmpty())
                return path + QStringLiteral(": ") + fault;
        }
        return QString();
    });
}
