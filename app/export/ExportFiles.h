// The export's file names and formats, and where a label group's labels lie
// on the sheets.
#pragma once

#include <QString>
#include <cstdint>

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

// The format names the export dialog passes (any case): "pdf" 6, "bitmap"
// 1, "jpeg" 2, "gif" 3, "tiff" 4, "png" 5; 0 for any other name. 1..5 are
// the engine's image-save formats.
inline constexpr int32_t kExportPdf = 6;
int32_t ExportFormatCode(const QString &formatName);
// The save dialog's filter of the format ("PDF (*.pdf)|*.pdf" ...); "" for
// an unknown name.
QString ExportFormatFilter(const QString &formatName);
// ".pdf", ".bmp", ".jpg", ".gif", ".tif", ".png"; "" for code 0.
QString ExportFormatExtension(int32_t code);
// The chosen name with the format's extension appended when the name has
// 3 characters or fewer or its last four differ (ignoring case) from the
// extension: "label.jpeg" gives "label.jpeg.jpg", "LABEL.JPG" stays.
QString WithExportExtension(const QString &fileName, int32_t code);

// A free file name from baseName, whose last four characters are its
// extension: with number not 0 the stem gains "_" and the number, at least
// width digits (zero-padded); then "(1)", "(2)" ... before the extension
// while anything of that name exists (a file, a hidden file, a folder). tag.png, 3, 2 gives
// tag_03.png, or tag_03(1).png when that exists.
// extensionLength names the extension's length where it is not four
// (tag.sqlite, 0, 0, 7 gives tag(1).sqlite when tag.sqlite exists).
QString NumberedExportFileName(const QString &baseName, int32_t number, int32_t width, int32_t extensionLength = 4);
// The digits of n written in decimal (9 gives 1, 10 gives 2).
int32_t DecimalWidth(int32_t n);

// A label location on the sheets, all 1-based.
struct LabelLocation {
    int32_t page = 1;
    int16_t column = 1;
    int16_t row = 1;
    bool operator==(const LabelLocation &) const = default;
};

// The sheet's positions as the export walks them: columns and rows per
// page, the start position on page 1 and the rendering order (1 the column
// advances first, 2 the row advances first).
struct SheetWalk {
    int32_t cols = 1;
    int32_t rows = 1;
    int32_t startCol = 1;
    int32_t startRow = 1;
    int32_t order = 1;

    // Running position of the start position.
    int64_t StartPosition() const;
    // Page, column and row of a running position (1-based over the job).
    LabelLocation LocationOf(int64_t position) const;
    // The next location in rendering order.
    void Advance(LabelLocation &location) const;
};

SheetWalk SheetWalkOf(const kvLabelPrinter5::LabelPrinter &control);
// The running position of the first label of the group at a 1-based index:
// the start position plus the quantities of the groups before it.
int64_t FirstPositionOfGroup(const kvLabelPrinter5::LabelPrinter &control, int32_t groupIndex);

} // namespace Quillmark5
