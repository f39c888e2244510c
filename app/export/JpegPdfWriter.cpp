#include "app/export/JpegPdfWriter.h"

#include "app/export/ExportProgress.h"
#include "app/export/JpegHeader.h"
#include "app/shell/TextTable.h"
#include "platform/ComError.h"
#include "platform/RegularFile.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cfenv>
#include <cmath>
#include <limits>

namespace Quillmark5 {

namespace {

const QString kPdfErrorSource = QStringLiteral("Quillmark5.JpegPdfWriter");
constexpr int32_t kErrDiskFull = 61;
constexpr int32_t kErrPathFileAccess = 75;
// Copy the spooled images in pieces of this size.
constexpr int64_t kSpoolChunk = 1 << 20;
// No page image larger than this is taken (a 2400 dpi A3 sheet stays far
// below it).
constexpr int64_t kMaxJpegBytes = int64_t(1) << 31;

void PdfLine(QByteArray &out, const QByteArray &text)
{
    out += text;
    out += "\r\n";
}

QByteArray PdfNumber(int64_t n)
{
    return QByteArray::number(static_cast<qlonglong>(n));
}

QByteArray PdfDate(const QDateTime &when)
{
    return "D:" + when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
}

bool EndsWithJpegName(const QString &name)
{
    // Case-sensitive, as the engines name their page images.
    return name.contains(QLatin1Char('.')) &&
           (name.endsWith(QLatin1String("jpg")) || name.endsWith(QLatin1String("jpeg")));
}

} // namespace

// Two decimals of the value's exact binary value. A value that lies exactly
// halfway between two hundredths goes away from zero (0.125 gives "0.13",
// -2.375 gives "-2.38"); such values are the ones whose fraction is an odd
// number of eighths. The result never depends on the locale: 595.28 is
// "595.28", 0 is "0.00".
QByteArray FormatReal(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e15)
        throw platform::ComError(platform::kErrOverflow, kPdfErrorSource,
                                 platform::StandardErrorText(platform::kErrOverflow));
    const double eighths = value * 8.0;
    const double hundredths = std::fabs(value) * 100.0; // exact for eighths
    QByteArray text;
    if (eighths == std::floor(eighths) && hundredths != std::floor(hundredths))
        text = QByteArray::number(std::copysign((std::floor(hundredths) + 1.0) / 100.0, value), 'f', 2);
    else
        text = QByteArray::number(value, 'f', 2);
    if (text == "-0.00")
        text = "0.00";
    return text;
}

QByteArray PdfTextString(const QString &text)
{
    bool ascii = true;
    for (const QChar c : text)
        if (c.unicode() > 0x7E)
            ascii = false;
    if (!ascii) {
        QByteArray hex = "<FEFF";
        for (const QChar c : text)
            hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
        return hex + '>';
    }
    QByteArray out = "(";
    for (const QChar c : text) {
        const char b = static_cast<char>(c.unicode());
        switch (b) {
        case '(': out += "\\("; break;
        case ')': out += "\\)"; break;
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default:
            if (static_cast<unsigned char>(b) < 0x20)
                out += '\\' + QByteArray::number(static_cast<unsigned char>(b), 8).rightJustified(3, '0');
            else
                out += b;
        }
    }
    return out + ')';
}

JpegPdfWriter::JpegPdfWriter() = default;

JpegPdfWriter::~JpegPdfWriter()
{
    if (file_.isOpen())
        file_.close();
}

void JpegPdfWriter::SetFileName(const QString &path)
{
    if (file_.isOpen())
        return;
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw platform::ComError(kErrPathFileAccess, kPdfErrorSource,
                                 QStringLiteral("The file %1 cannot be created: %2").arg(path, file_.errorString()));
}

void JpegPdfWriter::SetLayoutMode(int32_t mode)
{
    layoutMode_ = (mode >= 0 && mode <= 3) ? mode : 0;
}

void JpegPdfWriter::SetUnit(int32_t unit)
{
    if (unit == 0)
        scale_ = 1.0;
    else if (unit == 1)
        scale_ = 72.0 / 25.4;
    else
        scale_ = 72.0 / 2.54;
}

void JpegPdfWriter::SetOrientation(int32_t orientation)
{
    // nearbyint rounds halves to the even neighbour in the default mode.
    const double w = std::nearbyint(slots_[current_].first);
    const double h = std::nearbyint(slots_[current_].second);
    slots_[current_] = orientation == 0 ? std::make_pair(h, w) : std::make_pair(w, h);
}

void JpegPdfWriter::FormatPage(double width, double height)
{
    slots_[current_] = {width * scale_, height * scale_};
}

double JpegPdfWriter::PageWidth() const
{
    return slots_[current_].first;
}

double JpegPdfWriter::PageHeight() const
{
    return slots_[current_].second;
}

void JpegPdfWriter::SetPageWidth(double points)
{
    slots_[current_].first = points;
}

void JpegPdfWriter::SetPageHeight(double points)
{
    slots_[current_].second = points;
}

void JpegPdfWriter::FailWrite(const QFile &file) const
{
    throw platform::ComError(kErrDiskFull, kPdfErrorSource,
                             QStringLiteral("The file %1 cannot be written: %2").arg(file.fileName(), file.errorString()));
}

void JpegPdfWriter::WriteRaw(const char *data, int64_t size)
{
    if (!file_.isOpen())
        throw platform::ComError(kErrPathFileAccess, kPdfErrorSource, QStringLiteral("No PDF file is open."));
    if (file_.write(data, size) != size)
        FailWrite(file_);
    written_ += size;
}

void JpegPdfWriter::WritePiece(const QByteArray &piece)
{
    WriteRaw(piece.constData(), piece.size());
    WriteRaw("\r\n", 2);
}

int64_t JpegPdfWriter::NextObject()
{
    ++lastObject_;
    offsets_.push_back(written_);
    return lastObject_;
}

void JpegPdfWriter::BeginDoc()
{
    if (!file_.isOpen())
        throw platform::ComError(kErrPathFileAccess, kPdfErrorSource, QStringLiteral("No PDF file is open."));
    lastObject_ = 0;
    written_ = 0;
    offsets_.clear();
    images_.clear();
    pageCount_ = 1;
    object_.clear();
    content_.clear();

    spool_ = std::make_unique<QTemporaryFile>(QFileInfo(file_.fileName()).absolutePath() +
                                              QStringLiteral("/kvimagesXXXXXX"));
    if (!spool_->open())
        throw platform::ComError(kErrPathFileAccess, kPdfErrorSource,
                                 QStringLiteral("No temporary file for the page images: %1").arg(spool_->errorString()));

    WritePiece("%PDF-1.3");

    const QDateTime when = created_.isValid() ? created_ : QDateTime::currentDateTime();
    QByteArray info;
    PdfLine(info, PdfNumber(NextObject()) + " 0 obj");
    PdfLine(info, "<<");
    PdfLine(info, "/Producer " + PdfTextString(producer_));
    PdfLine(info, "/Author " + PdfTextString(author_));
    PdfLine(info, "/CreationDate (" + PdfDate(when) + ")");
    PdfLine(info, "/Creator " + PdfTextString(creator_));
    PdfLine(info, "/Keywords " + PdfTextString(keywords_));
    PdfLine(info, "/Subject " + PdfTextString(subject_));
    PdfLine(info, "/Title " + PdfTextString(title_));
    PdfLine(info, "/ModDate (" + PdfDate(when) + ")");
    PdfLine(info, ">>");
    PdfLine(info, "endobj");
    WritePiece(info);

    begun_ = true;
    OpenContent();
}

void JpegPdfWriter::OpenContent()
{
    // The content object is numbered now and written when its page closes.
    contentNumber_ = lastObject_ + 1;
    object_.clear();
    PdfLine(object_, PdfNumber(contentNumber_) + " 0 obj");
    PdfLine(object_, "<< /Length " + PdfNumber(contentNumber_ + 1) + " 0 R");
    PdfLine(object_, " >>");
    PdfLine(object_, "stream");
    content_.clear();
}

void JpegPdfWriter::CloseContent()
{
    const int64_t length = content_.size();
    object_ += content_;
    content_.clear();
    PdfLine(object_, "endstream");
    PdfLine(object_, "endobj");
    const int64_t number = NextObject();
    Q_ASSERT(number == contentNumber_);
    WritePiece(object_);
    object_.clear();

    QByteArray lengthObject;
    PdfLine(lengthObject, PdfNumber(NextObject()) + " 0 obj");
    PdfLine(lengthObject, PdfNumber(length));
    PdfLine(lengthObject, "endobj");
    WritePiece(lengthObject);
}

bool JpegPdfWriter::DrawImage(const QString &fileName, double &x, double &y, double &width, double &height,
                              QString *why)
{
    auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!begun_)
        return refuse(QStringLiteral("the document has not been started"));
    if (!EndsWithJpegName(fileName))
        return refuse(QStringLiteral("the file name does not end in jpg or jpeg"));
    QFile in(fileName);
    const QFileInfo fileInfo(fileName);
    if (!fileInfo.isFile() || !in.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("the file cannot be read"));
    if (in.size() > kMaxJpegBytes)
        return refuse(QStringLiteral("the file is too large"));
    const std::optional<QByteArray> read = platform::ReadWholeWithin(in, kMaxJpegBytes);
    if (!read)
        return refuse(QStringLiteral("the file cannot be read"));
    const QByteArray &bytes = *read;
    JpegInfo jpeg;
    const JpegVerdict verdict = ReadJpegInfo(bytes, jpeg);
    if (verdict != JpegVerdict::Ok)
        return refuse(JpegVerdictText(verdict));

    if (width == 0 && height == 0) {
        width = jpeg.width / scale_;
        height = jpeg.height / scale_;
    }
    if (width == 0)
        width = height * jpeg.width / jpeg.height;
    if (height == 0)
        height = width * jpeg.height / jpeg.width;

    const QByteArray placement = FormatReal(scale_ * width) + " 0 0 " + FormatReal(scale_ * height) + " " +
                                 FormatReal(scale_ * x) + " " +
                                 FormatReal(slots_[current_].second - scale_ * (y + height));

    ImageRecord record;
    record.width = jpeg.width;
    record.height = jpeg.height;
    record.colorSpace = jpeg.colorSpace;
    record.bitsPerComponent = jpeg.bitsPerComponent;
    record.spoolOffset = spool_->pos();
    record.length = bytes.size();
    if (spool_->write(bytes) != bytes.size())
        FailWrite(*spool_);
    images_.push_back(record);

    PdfLine(content_, "q");
    PdfLine(content_, placement + " cm /ImgJPEG" + PdfNumber(int64_t(images_.size())) + " Do Q");
    return true;
}

void JpegPdfWriter::EndPage()
{
    slots_.push_back(slots_[current_]);
    current_ = slots_.size() - 1;
}

void JpegPdfWriter::NewPage()
{
    if (!begun_)
        throw platform::ComError(kErrPathFileAccess, kPdfErrorSource, QStringLiteral("No PDF file is open."));
    if (pageCount_ == std::numeric_limits<int32_t>::max())
        throw platform::ComError(platform::kErrOverflow, kPdfErrorSource, platform::StandardErrorText(platform::kErrOverflow));
    ++pageCount_;
    CloseContent();
    OpenContent();
}

void JpegPdfWriter::WriteImageObject(int64_t number, const ImageRecord &image, int32_t index)
{
    QByteArray head;
    PdfLine(head, PdfNumber(number) + " 0 obj");
    PdfLine(head, "<</Type /XObject");
    PdfLine(head, "/Subtype /Image");
    PdfLine(head, "/Filter [/DCTDecode ]");
    PdfLine(head, "/Width " + PdfNumber(image.width));
    PdfLine(head, "/Height " + PdfNumber(image.height));
    PdfLine(head, "/ColorSpace /" + image.colorSpace.toLatin1());
    PdfLine(head, "/BitsPerComponent " + PdfNumber(image.bitsPerComponent));
    PdfLine(head, "/Length " + PdfNumber(image.length));
    PdfLine(head, "/Name /ImgJPEG" + PdfNumber(index) + ">>");
    PdfLine(head, "stream");
    WriteRaw(head.constData(), head.size());

    if (!spool_->seek(image.spoolOffset))
        FailWrite(*spool_);
    QByteArray chunk;
    for (int64_t left = image.length; left > 0;) {
        chunk = spool_->read(std::min(left, kSpoolChunk));
        if (chunk.isEmpty())
            throw platform::ComError(kErrPathFileAccess, kPdfErrorSource,
                                     QStringLiteral("The page images cannot be read back: %1").arg(spool_->errorString()));
        WriteRaw(chunk.constData(), chunk.size());
        left -= chunk.size();
    }

    QByteArray tail = "\r\n";
    PdfLine(tail, "endstream");
    PdfLine(tail, "endobj");
    WritePiece(tail);
}

void JpegPdfWriter::EndDoc(IProgress *progress)
{
    if (!begun_)
        throw platform::ComError(kErrPathFileAccess, kPdfErrorSource, QStringLiteral("No PDF file is open."));
    const int64_t p = pageCount_;
    const int64_t n = static_cast<int64_t>(images_.size());
    if (static_cast<int64_t>(slots_.size()) < p)
        throw platform::ComError(platform::kErrSubscriptOutOfRange, kPdfErrorSource,
                                 platform::StandardErrorText(platform::kErrSubscriptOutOfRange));
    CloseContent();

    const int64_t pagesNumber = 2 * p + 2;
    const int64_t resourcesNumber = pagesNumber + 1;
    const int64_t firstPageNumber = resourcesNumber + n + 1;
    const int64_t catalogNumber = resourcesNumber + n + p + 1;

    QByteArray pages;
    PdfLine(pages, PdfNumber(NextObject()) + " 0 obj");
    PdfLine(pages, "<< /Type /Pages");
    PdfLine(pages, "/Kids [");
    for (int64_t k = 1; k <= p; ++k)
        PdfLine(pages, PdfNumber(resourcesNumber + n + k) + " 0 R");
    PdfLine(pages, "]");
    PdfLine(pages, "/Count " + PdfNumber(p));
    PdfLine(pages, ">>");
    PdfLine(pages, "endobj");
    WritePiece(pages);

    QByteArray resources;
    PdfLine(resources, PdfNumber(NextObject()) + " 0 obj");
    PdfLine(resources, "<< /ProcSet [ /PDF /Text /ImageC]");
    PdfLine(resources, "/XObject << ");
    for (int64_t i = 1; i <= n; ++i)
        PdfLine(resources, "/ImgJPEG" + PdfNumber(i) + " " + PdfNumber(resourcesNumber + i) + " 0 R");
    PdfLine(resources, ">>");
    PdfLine(resources, ">>");
    PdfLine(resources, "endobj");
    WritePiece(resources);

    if (progress)
        progress->Init(static_cast<int32_t>(n));
    for (int64_t i = 1; i <= n; ++i) {
        if (progress) {
            bool cancel = false;
            QString text = GetText(111080);
            progress->Increment(cancel, text);
        }
        WriteImageObject(NextObject(), images_[size_t(i - 1)], static_cast<int32_t>(i));
    }

    for (int64_t k = 1; k <= p; ++k) {
        const auto &slot = slots_[size_t(k - 1)];
        QByteArray page;
        PdfLine(page, PdfNumber(NextObject()) + " 0 obj");
        PdfLine(page, "<< /Type /Page");
        PdfLine(page, "/Parent " + PdfNumber(pagesNumber) + " 0 R");
        PdfLine(page, "/MediaBox [ 0 0 " + FormatReal(slot.first) + " " + FormatReal(slot.second) + "]");
        PdfLine(page, "/Resources " + PdfNumber(resourcesNumber) + " 0 R");
        PdfLine(page, "/Contents " + PdfNumber(2 * k) + " 0 R");
        PdfLine(page, ">>");
        PdfLine(page, "endobj");
        WritePiece(page);
    }

    QByteArray catalog;
    PdfLine(catalog, PdfNumber(NextObject()) + " 0 obj");
    PdfLine(catalog, "<<");
    PdfLine(catalog, "/Type /Catalog");
    PdfLine(catalog, "/Pages " + PdfNumber(pagesNumber) + " 0 R");
    PdfLine(catalog, "/OpenAction [" + PdfNumber(firstPageNumber) + " 0 R /Fit]");
    switch (layoutMode_) {
    case 0: PdfLine(catalog, "/PageLayout /SinglePage"); break;
    case 1: PdfLine(catalog, "/PageLayout /OneColumn"); break;
    case 2: PdfLine(catalog, "/PageLayout /TwoColumnLeft"); break;
    default: break;
    }
    PdfLine(catalog, ">>");
    PdfLine(catalog, "endobj");
    WritePiece(catalog);
    Q_ASSERT(lastObject_ == catalogNumber);

    const int64_t xrefAt = written_;
    QByteArray xref;
    PdfLine(xref, "xref");
    PdfLine(xref, "0 " + PdfNumber(lastObject_ + 1));
    PdfLine(xref, "0000000000 65535 f");
    for (const int64_t offset : offsets_) {
        // Every row is 20 bytes: ten digits of offset at most.
        if (offset > 9999999999LL)
            throw platform::ComError(platform::kErrOverflow, kPdfErrorSource,
                                     platform::StandardErrorText(platform::kErrOverflow));
        PdfLine(xref, PdfNumber(offset).rightJustified(10, '0') + " 00000 n");
    }
    PdfLine(xref, "trailer");
    PdfLine(xref, "<< /Size " + PdfNumber(lastObject_ + 1));
    PdfLine(xref, "/Root " + PdfNumber(lastObject_) + " 0 R");
    PdfLine(xref, "/Info 1 0 R");
    PdfLine(xref, ">>");
    PdfLine(xref, "startxref");
    PdfLine(xref, PdfNumber(xrefAt));
    WritePiece(xref);
    WritePiece("%%EOF");

    if (!file_.flush())
        FailWrite(file_);
    file_.close();
    spool_.reset();
    begun_ = false;
}

} // namespace Quillmark5
