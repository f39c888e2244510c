// A small PDF 1.3 writer whose pages show JPEG images, used by the export:
// every page image is embedded unchanged as a DCT image stream, so nothing
// is decoded or re-encoded. Apart from the engine's print PDF writer.
//
// One instance writes one document: set the texts and FileName, BeginDoc,
// then per page NewPage (not before the first), DrawImage, EndPage, and at
// last EndDoc. Lines end CR LF; objects are numbered in the order written:
// Info 1, then content 2k and its length 2k + 1 for page k, Pages, Resources,
// the images, the Page objects and the Catalog. Image bytes are spooled to a
// private temporary file as they are drawn and copied into the document at
// EndDoc, so memory does not grow with the page count.
//
// Errors (a file that cannot be made or written, a missing page-format
// slot, a number that cannot be written) are raised as platform::ComError.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QTemporaryFile;

namespace Quillmark5 {

class IProgress;

// A real number as the writer writes it: two decimals, at least one integer
// digit, no grouping, always a decimal point.
QByteArray FormatReal(double value);
// A text string of the Info object: a literal string with "(", ")" and "\"
// escaped when the text is ASCII, else UTF-16BE with a byte-order mark.
QByteArray PdfTextString(const QString &text);

class JpegPdfWriter {
public:
    JpegPdfWriter();
    // A document still open keeps what was written, without a trailer.
    ~JpegPdfWriter();
    JpegPdfWriter(const JpegPdfWriter &) = delete;
    JpegPdfWriter &operator=(const JpegPdfWriter &) = delete;

    // Creates (or replaces) the file and opens it; ignored while a file is
    // open. Raises 75 when the file cannot be created.
    void SetFileName(const QString &path);
    bool IsOpen() const { return file_.isOpen(); }

    // The texts of the Info object; they count when set before BeginDoc.
    void SetTitle(const QString &v) { title_ = v; }
    void SetSubject(const QString &v) { subject_ = v; }
    void SetAuthor(const QString &v) { author_ = v; }
    void SetCreator(const QString &v) { creator_ = v; }
    void SetKeywords(const QString &v) { keywords_ = v; }
    void SetProducer(const QString &v) { producer_ = v; }
    // The creation date written; the current local time unless set.
    void SetCreationTime(const QDateTime &when) { created_ = when; }

    // 0 single page, 1 one column, 2 two columns, 3 none; others give 0.
    void SetLayoutMode(int32_t mode);
    int32_t LayoutMode() const { return layoutMode_; }
    // 0 points, 1 millimetres, anything else centimetres (the start).
    void SetUnit(int32_t unit);
    // Rounds the current slot to whole points (halves to even); 0 swaps its
    // width and height (landscape), anything else keeps them.
    void SetOrientation(int32_t orientation);
    // The current slot's size in the current unit.
    void FormatPage(double width, double height);
    // The current slot's size in points, without the unit.
    double PageWidth() const;
    double PageHeight() const;
    void SetPageWidth(double points);
    void SetPageHeight(double points);

    // Header, Info object, first page's content opened. Raises 75 when no
    // file is open, 61 when it cannot be written.
    void BeginDoc();
    // Places the JPEG file on the current page, top-left corner at (x, y)
    // from the page's top-left, sized width x height, in the current unit. A
    // zero width or height is worked out from the image and written back.
    // False, with the reason in why, when the file is no JPEG the writer
    // takes (a name not ending "jpg"/"jpeg", fewer than 250 bytes, bytes
    // after the end marker, a damaged header, two components ...); the page
    // then stays as it was.
    bool DrawImage(const QString &fileName, double &x, double &y, double &width, double &height,
                   QString *why = nullptr);
    // A new page-format slot, a copy of the current one, becomes current.
    void EndPage();
    // Closes the current page's content and opens the next page.
    void NewPage();
    // Writes the rest of the document and closes the file; reports each
    // image through progress (may be null), whose Cancel is not looked at.
    void EndDoc(IProgress *progress);

    int32_t PageCount() const { return pageCount_; }
    int32_t ImageCount() const { return static_cast<int32_t>(images_.size()); }

private:
    struct ImageRecord {
        int32_t width = 0;
        int32_t height = 0;
        QString colorSpace;
        int32_t bitsPerComponent = 8;
        int64_t spoolOffset = 0;
        int64_t length = 0;
    };

    void WritePiece(const QByteArray &piece);
    void WriteRaw(const char *data, int64_t size);
    int64_t NextObject();
    void OpenContent();
    void CloseContent();
    void WriteImageObject(int64_t number, const ImageRecord &image, int32_t index);
    [[noreturn]] void FailWrite(const QFile &file) const;

    QFile file_;
    QString title_, subject_, author_, creator_, keywords_, producer_;
    QDateTime created_;
    int32_t layoutMode_ = 0;
    double scale_ = 72.0 / 2.54;
    std::vector<std::pair<double, double>> slots_{{595.28, 841.89}};
    size_t current_ = 0;

    int64_t lastObject_ = 0;
    int64_t written_ = 0;
    std::vector<int64_t> offsets_; // offsets_[k - 1]: object k
    int32_t pageCount_ = 0;
    QByteArray object_;
    QByteArray content_;
    int64_t contentNumber_ = 0;
    bool begun_ = false;
    std::vector<ImageRecord> images_;
    std::unique_ptr<QTemporaryFile> spool_;
};

} // namespace Quillmark5
