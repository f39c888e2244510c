#include "engine/print/PdfWriter.h"

#include "engine/print/PdfGeometry.h"
#include "engine/print/PdfWriterNumbers.h"
#include "platform/PlainTextLine.h"
#include "platform/RegularFile.h"
#include "platform/WriteFailure.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

#include <libdeflate.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace kvLabelPrinter5 {

namespace {

// What every document begins with; written as soon as its file is made.
constexpr char kHeader[] = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
constexpr size_t kHeaderSize = sizeof kHeader - 1;

// A document is written as "<target>.printing-<8 letters or digits>" and
// renamed to its target when it ends well.
constexpr char kTemporaryMark[] = ".printing-";
constexpr int kTemporaryLetters = 8;

// Content streams are deflated at the fastest level: on label sheets it
// gives nearly the size of the default level in a fraction of the time.
constexpr int kDeflateLevel = 1;

// Parts of a page's content that the writer puts into words when it writes
// the page, on its own thread: they stand in the content as the byte
// kDeferred, a byte that tells their kind and their numbers as they are in
// memory. Content streams are text (strings go in hex), so the byte occurs
// nowhere else in them.
constexpr char kDeferred = '\x01';
// A rectangle of a fill batch (the bars of a symbol): x, y, width and
// height as doubles, written "x y w h re".
constexpr char kDeferredRect = 'r';
constexpr size_t kDeferredRectSize = 2 + 4 * sizeof(double);
// A text object: a DeferredText, then its glyphs' DeferredGlyph.
constexpr char kDeferredText = 't';

struct DeferredText {
    double matrix[6]; // m11 m12 m21 m22 dx dy of the painter's matrix
    double size;      // the font's pixel size
    uint32_t count;   // glyphs that follow
    uint32_t flags;   // kInvisibleText
};
// The glyphs are only there to be found and copied: their ink is drawn
// apart (outlines filled with a fading colour).
constexpr uint32_t kInvisibleText = 1;
struct DeferredGlyph {
    double x, y;   // the glyph's place, painter units
    double next;   // where the next glyph lands without adjustment
    int32_t font;  // the resource number of its Type 3 font
    uint32_t code; // its code in that font
};

using pdfnumbers::AppendNumber;

// The six numbers of a matrix, a b c d e f, with `decimals` for the linear
// part (the offsets get the default); y-flipped rows for text matrices.
void AppendMatrix(std::string &s, const double (&m)[6], int decimals, bool flipY = false)
{
    const double f = flipY ? -1 : 1;
    char buf[6 * pdfnumbers::kMaxNumberLength];
    char *p = buf;
    p += pdfnumbers::FormatNumber(p, m[0], decimals);
    *p++ = ' ';
    p += pdfnumbers::FormatNumber(p, m[1], decimals);
    *p++ = ' ';
    p += pdfnumbers::FormatNumber(p, f * m[2], decimals);
    *p++ = ' ';
    p += pdfnumbers::FormatNumber(p, f * m[3], decimals);
    *p++ = ' ';
    p += pdfnumbers::FormatNumber(p, m[4]);
    *p++ = ' ';
    p += pdfnumbers::FormatNumber(p, m[5]);
    s.append(buf, static_cast<size_t>(p - buf));
}

void AppendMatrix(std::string &s, const QTransform &m, int decimals, bool flipY = false)
{
    const double numbers[6] = {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()};
    AppendMatrix(s, numbers, decimals, flipY);
}

void AppendInt(std::string &s, long long v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, static_cast<size_t>(r.ptr - buf));
}

void AppendHexByte(std::string &s, unsigned v)
{
    static const char kHex[] = "0123456789abcdef";
    s += kHex[(v >> 4) & 15];
    s += kHex[v & 15];
}

// A text string: UTF-16BE with its byte order mark, in hex.
std::string TextString(const QString &text)
{
    std::string s = "<feff";
    for (const QChar c : text) {
        AppendHexByte(s, c.unicode() >> 8);
        AppendHexByte(s, c.unicode() & 0xff);
    }
    s += '>';
    return s;
}

// A deferred text object in words: BT, its matrix, then its glyphs in runs
// of one font and one line, each glyph's code in hex and an adjustment where
// a glyph does not land where the one before it leaves off.
void AppendTextObject(std::string &s, const DeferredText &text, const char *glyphs)
{
    const double size = text.size;
    s += "BT\n";
    AppendMatrix(s, text.matrix, 6, true);
    s += " Tm\n";
    const bool invisible = text.flags & kInvisibleText;
    if (invisible)
        s += "3 Tr\n";

    int32_t font = -1;
    bool inArray = false;
    bool inString = false;
    double lineX = 0, lineY = 0; // the last Td point
    double expectX = 0;          // where the next glyph lands without adjustment
    bool started = false;
    auto closeString = [&] {
        if (inString)
            s += '>';
        inString = false;
    };
    auto closeArray = [&] {
        closeString();
        if (inArray)
            s += "] TJ\n";
        inArray = false;
    };
    for (uint32_t i = 0; i < text.count; ++i) {
        DeferredGlyph g;
        std::memcpy(&g, glyphs + i * sizeof g, sizeof g);
        if (g.font != font) {
            closeArray();
            s += "/F";
            AppendInt(s, g.font);
            s += ' ';
            AppendNumber(s, size, 4);
            s += " Tf\n";
            font = g.font;
        }
        if (!started || std::abs(g.y - lineY) > 1e-6) {
            closeArray();
            AppendNumber(s, g.x - lineX, 4);
            s += ' ';
            AppendNumber(s, -(g.y - lineY), 4);
            s += " Td\n";
            lineX = g.x;
            lineY = g.y;
            expectX = g.x;
            started = true;
        }
        if (!inArray) {
            s += '[';
            inArray = true;
        }
        const double adjust = (expectX - g.x) * 1000.0 / size;
        if (std::abs(adjust) >= 0.05) {
            closeString();
            AppendNumber(s, adjust, 1);
        }
        if (!inString) {
            s += '<';
            inString = true;
        }
        AppendHexByte(s, g.code & 0xff);
        expectX = g.next;
    }
    closeArray();
    // The render mode is not part of the text object: set back for the
    // text objects after this one.
    if (invisible)
        s += "0 Tr\n";
    s += "ET\n";
}

} // namespace

// Streams are deflated into zlib format (FlateDecode) by libdeflate, which
// compresses a whole buffer at once: at its fastest level about twice as
// fast as zlib's fastest, and a tenth smaller on label sheets. One
// compressor and one output buffer that keeps its size serve a document:
// no allocation per page.
class PdfStreamDeflater {
public:
    PdfStreamDeflater() : compressor_(libdeflate_alloc_compressor(kDeflateLevel)) {}
    ~PdfStreamDeflater()
    {
        if (compressor_)
            libdeflate_free_compressor(compressor_);
    }
    PdfStreamDeflater(const PdfStreamDeflater &) = delete;
    PdfStreamDeflater &operator=(const PdfStreamDeflater &) = delete;

    // The zlib stream of the data (valid until the next call) and its
    // length; null on failure.
    const char *Deflate(const char *data, size_t size, size_t &length)
    {
        if (!compressor_)
            return nullptr;
        const size_t bound = libdeflate_zlib_compress_bound(compressor_, size);
        if (out_.size() < bound)
            out_.resize(bound);
        length = libdeflate_zlib_compress(compressor_, data, size, out_.data(), out_.size());
        return length > 0 ? out_.data() : nullptr;
    }

private:
    libdeflate_compressor *compressor_;
    std::vector<char> out_;
};

// The document's bytes on their way to the file. The drawing thread puts
// them in order into batches (a finished page and the objects that came
// with it); a writer thread deflates the streams of each batch and writes
// it while the next page is drawn, so the file comes out the same byte for
// byte as one written in place. Two batches at most are on their way:
// memory stays flat, and when a page is handed on every page but the two
// last is in the file. The writer records where each object starts; after
// Finish() those offsets and the length are the caller's, and whatever is
// submitted then is written in place. A failed write or deflate sticks:
// nothing more is written, and Failed() says so from then on.
class PdfFileSink {
public:
    PdfFileSink() = default;
    ~PdfFileSink() { Stop(); }
    PdfFileSink(const PdfFileSink &) = delete;
    PdfFileSink &operator=(const PdfFileSink &) = delete;

    // Starts on an open file (left open by the sink) that holds `written`
    // bytes, writing in place after them.
    void Open(std::FILE *file, long long written)
    {
        Stop();
        file_ = file;
        pos_ = written;
        writtenBack_ = 0;
        offsets_.clear();
        failed_.store(false, std::memory_order_relaxed);
        error_.store(0, std::memory_order_relaxed);
        stopping_ = false;
        dropping_ = false;
        current_ = Batch();
    }
    // From now on batches are written by a thread of their own (or still
    // in place when no thread can be had).
    void WriteInBackground()
    {
        if (writer_.joinable())
            return;
        try {
            writer_ = std::thread([this] { Run(); });
        } catch (const std::system_error &) {
        }
    }

    void Put(const char *data, size_t size)
    {
        if (current_.pieces.empty() || current_.pieces.back().kind != Piece::Bytes)
            current_.pieces.emplace_back();
        current_.pieces.back().bytes.append(data, size);
    }
    // Object `id` starts here ("id 0 obj").
    void StartObject(int id)
    {
        Piece &piece = current_.pieces.emplace_back();
        piece.kind = Piece::Object;
        piece.id = id;
    }
    // The whole stream object `id`: its dictionary's entries and its data;
    // `deferred`: deferred parts in the data are written out.
    void PutStream(int id, std::string dict, std::string data, bool deflate, bool deferred)
    {
        Piece &piece = current_.pieces.emplace_back();
        piece.kind = Piece::Stream;
        piece.id = id;
        piece.deflate = deflate;
        piece.deferred = deferred;
        piece.bytes = std::move(dict);
        piece.data = std::move(data);
    }

    // Hands on what was put since the last call; `flush`: the file's
    // buffer goes to the disk after it. Waits while two batches are on
    // their way.
    void Submit(bool flush)
    {
        current_.flush = flush;
        if (!writer_.joinable()) {
            WriteBatch(current_);
            current_ = Batch();
            return;
        }
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return queue_.size() + (busy_ ? 1 : 0) < kBatchesOnTheirWay; });
        queue_.push_back(std::move(current_));
        current_ = Batch();
        wake_.notify_one();
    }

    // Waits until every submitted batch is written; the writer thread ends.
    void Finish() { EndWriter(false); }
    // Ends the writer thread; batches not yet written are dropped.
    void Stop()
    {
        EndWriter(true);
        current_ = Batch();
    }

    bool Failed() const { return failed_.load(std::memory_order_acquire); }
    // The system's error number of the first failure (0 before one).
    int Error() const { return error_.load(std::memory_order_acquire); }
    // After Finish(): the bytes written and where object `id` starts.
    long long Position() const { return pos_; }
    long long Offset(size_t id) const { return id < offsets_.size() ? offsets_[id] : 0; }

    // An emptied buffer of a page written before, for the next page.
    std::string TakeBuffer()
    {
        {
            std::lock_guard lock(mutex_);
            if (!spare_.empty()) {
                std::string s = std::move(spare_.back());
                spare_.pop_back();
                s.clear();
                return s;
            }
        }
        std::string s;
        s.reserve(1 << 16);
        return s;
    }

private:
    static constexpr size_t kBatchesOnTheirWay = 2;

    struct Piece {
        enum Kind : uint8_t { Bytes, Object, Stream };
        Kind kind = Bytes;
        bool deflate = false;
        bool deferred = false;
        int id = 0;
        std::string bytes; // Bytes: the bytes; Stream: the dictionary's entries
        std::string data;  // Stream: the data
    };
    struct Batch {
        std::vector<Piece> pieces;
        bool flush = false;
    };

    void EndWriter(bool drop)
    {
        if (!writer_.joinable())
            return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            if (drop) {
                dropping_ = true;
                queue_.clear();
            }
        }
        wake_.notify_one();
        writer_.join();
        std::lock_guard lock(mutex_);
        queue_.clear();
        stopping_ = false;
        dropping_ = false;
    }

    void Run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !queue_.empty() || stopping_; });
            if (queue_.empty())
                return;
            Batch batch = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            const bool drop = dropping_;
            lock.unlock();
            if (!drop)
                WriteBatch(batch);
            lock.lock();
            busy_ = false;
            // The page's buffer serves a later page.
            for (Piece &piece : batch.pieces)
                if (piece.kind == Piece::Stream && piece.data.capacity() >= (1 << 16) && spare_.size() < 2)
                    spare_.push_back(std::move(piece.data));
            room_.notify_one();
        }
    }

    // error: the system's error number of what failed (EIO when it set none).
    void Fail(int error)
    {
        int none = 0;
        error_.compare_exchange_strong(none, error != 0 ? error : EIO, std::memory_order_acq_rel);
        failed_.store(true, std::memory_order_release);
    }

    void Out(const char *data, size_t size)
    {
        if (Failed())
            return;
        if (std::fwrite(data, 1, size, file_) != size)
            Fail(errno);
        pos_ += static_cast<long long>(size);
    }

    void MarkObject(int id)
    {
        if (offsets_.size() <= static_cast<size_t>(id))
            offsets_.resize(static_cast<size_t>(id) + 1, 0);
        offsets_[static_cast<size_t>(id)] = pos_;
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf - 7, id);
        std::memcpy(r.ptr, " 0 obj\n", 7);
        Out(buf, static_cast<size_t>(r.ptr + 7 - buf));
    }

    // The data with its deferred parts written out.
    const std::string &WithDeferred(const std::string &data)
    {
        withDeferred_.clear();
        withDeferred_.reserve(data.size() + data.size() / 8);
        const char *p = data.data();
        const char *const end = p + data.size();
        while (p < end) {
            const char *mark = static_cast<const char *>(std::memchr(p, kDeferred, static_cast<size_t>(end - p)));
            if (!mark || end - mark < 2) {
                withDeferred_.append(p, static_cast<size_t>(end - p));
                break;
            }
            const size_t left = static_cast<size_t>(end - mark);
            size_t size = 0;
            DeferredText text;
            if (mark[1] == kDeferredRect) {
                size = kDeferredRectSize;
            } else if (mark[1] == kDeferredText && left >= 2 + sizeof text) {
                std::memcpy(&text, mark + 2, sizeof text);
                size = 2 + sizeof text + size_t(text.count) * sizeof(DeferredGlyph);
            }
            if (size == 0 || left < size) { // never: only the drawing thread writes them
                withDeferred_.append(p, static_cast<size_t>(end - p));
                break;
            }
            withDeferred_.append(p, static_cast<size_t>(mark - p));
            if (mark[1] == kDeferredRect) {
                double v[4];
                std::memcpy(v, mark + 2, sizeof v);
                char buf[pdfnumbers::RectFormatter::kRoom];
                withDeferred_.append(buf, static_cast<size_t>(rects_.Put(buf, v[0], v[1], v[2], v[3]) - buf));
            } else {
                AppendTextObject(withDeferred_, text, mark + 2 + sizeof text);
            }
            p = mark + size;
        }
        return withDeferred_;
    }

    void WriteBatch(const Batch &batch)
    {
        for (const Piece &piece : batch.pieces) {
            switch (piece.kind) {
            case Piece::Bytes: Out(piece.bytes.data(), piece.bytes.size()); break;
            case Piece::Object: MarkObject(piece.id); break;
            case Piece::Stream: {
                MarkObject(piece.id);
                const std::string &data = piece.deferred ? WithDeferred(piece.data) : piece.data;
                size_t zipped = 0;
                const char *z = piece.deflate ? deflater_.Deflate(data.data(), data.size(), zipped) : nullptr;
                if (piece.deflate && !z)
                    Fail(ENOMEM);
                const char *body = z ? z : data.data();
                const size_t size = z ? zipped : data.size();
                std::string head = "<<";
                head += piece.bytes;
                head += " /Length ";
                char buf[24];
                head.append(buf, static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, size).ptr - buf));
                if (z)
                    head += " /Filter /FlateDecode";
                head += " >>\nstream\n";
                Out(head.data(), head.size());
                Out(body, size);
                Out("\nendstream\nendobj\n", 18);
                break;
            }
            }
        }
        if (batch.flush && !Failed() && (std::fflush(file_) != 0 || std::ferror(file_)))
            Fail(errno);
        if (batch.flush && !Failed())
            StartWriteBack();
    }

    // Sets the disk writing what the file has gained since the last call
    // while the next pages are drawn, so that the sync as the document
    // closes waits only for its last pages. A hint: the sync reports what
    // went wrong.
    void StartWriteBack()
    {
#ifdef __linux__
        static constexpr long long kWriteBackStep = 256 * 1024;
        if (pos_ - writtenBack_ < kWriteBackStep)
            return;
        ::sync_file_range(::fileno(file_), writtenBack_, pos_ - writtenBack_, SYNC_FILE_RANGE_WRITE);
        writtenBack_ = pos_;
#endif
    }

    std::FILE *file_ = nullptr;
    long long pos_ = 0;
    long long writtenBack_ = 0;
    std::vector<long long> offsets_;
    std::atomic<bool> failed_{false};
    std::atomic<int> error_{0};
    PdfStreamDeflater deflater_;
    pdfnumbers::RectFormatter rects_;
    std::string withDeferred_;
    Batch current_;

    std::thread writer_;
    std::mutex mutex_;
    std::condition_variable wake_; // a batch waits, or the writer is to stop
    std::condition_variable room_; // a batch was written
    std::deque<Batch> queue_;
    std::vector<std::string> spare_;
    bool busy_ = false;
    bool stopping_ = false;
    bool dropping_ = false;
};

namespace {

// The clip of the painter: paths intersected in order, each with the
// transform it was set under (mapped to device pixels only when written).
struct ClipPath {
    QPainterPath path;
    QTransform matrix;
    bool operator==(const ClipPath &o) const
    {
        return matrix == o.matrix && path.fillRule() == o.path.fillRule() && path == o.path;
    }
};
using ClipList = std::vector<ClipPath>;

bool SameClips(const ClipList &a, const ClipList &b, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (!(a[i] == b[i]))
            return false;
    }
    return true;
}

// A transform that keeps angles and scales both axes alike: a line drawn
// through it is as wide everywhere.
bool IsSimilarity(const QTransform &t)
{
    if (t.type() >= QTransform::TxProject)
        return false;
    const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const double eps = 1e-9 * (std::abs(a) + std::abs(b) + std::abs(c) + std::abs(d) + 1e-300);
    return (std::abs(a - d) <= eps && std::abs(b + c) <= eps) || (std::abs(a + d) <= eps && std::abs(b - c) <= eps);
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb &o) const { return !(*this == o); }
};

Rgb RgbOf(const QColor &c)
{
    const QRgb v = c.rgb();
    return {qRed(v), qGreen(v), qBlue(v)};
}

void AppendColor(std::string &s, const Rgb &c, bool stroke)
{
    if (c.r == c.g && c.g == c.b) {
        AppendNumber(s, c.r / 255.0);
        s += stroke ? " G\n" : " g\n";
        return;
    }
    AppendNumber(s, c.r / 255.0);
    s += ' ';
    AppendNumber(s, c.g / 255.0);
    s += ' ';
    AppendNumber(s, c.b / 255.0);
    s += stroke ? " RG\n" : " rg\n";
}

// The graphics state last written to the content stream.
struct GState {
    Rgb fill;
    Rgb stroke;
    double width = 1;
    int cap = 0;
    int join = 0;
    double miter = 10;
    std::string dash = "[] 0";
    int alpha = -1; // ExtGState key: fill alpha * 256 + stroke alpha; -1 = none set
};

// The stroke a pen gives in the space it is written in.
struct Stroke {
    bool on = false;
    Rgb color;
    int alpha = 255;
    double width = 1;
    int cap = 0;
    int join = 0;
    double miter = 10;
    std::string dash = "[] 0";
};

struct Type3Chunk {
    int fontObject = 0;
    int resource = 0; // /F<resource>
    std::vector<int> procs;
    std::vector<double> widths;
    std::vector<QString> text;
};

// One face as the font engine draws it (its synthesized bold or oblique and
// its stretch included), whatever the size.
struct Type3Font {
    QRawFont em; // the face at one pixel per font unit: outlines and advances in font units
    double unitsPerEm = 1000;
    std::vector<Type3Chunk> chunks;
    std::unordered_map<quint32, uint32_t> codes; // chunk << 8 | code
};

// The height of the smallest letters written, in points: a hundredth of a
// point (3.5 micrometres) is below the dot of any printer.
constexpr double kSmallestWrittenEmPoints = 0.01;

// Glyphs of one font with their positions (painter units, absolute) and,
// for each, the characters it stands for (start and length in the text;
// length 0 when unknown).
struct GlyphSpan {
    QRawFont font;
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;
    std::vector<std::pair<int, int>> chars;
};

// Letters that the font engine draws one glyph per character, each at its
// advance with the font's kerning: no shaping needed.
bool PlainText(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= 0x0590 || (u >= 0x0300 && u < 0x0370) || (u >= 0x0483 && u < 0x048a))
            return false;
    }
    return true;
}

} // namespace

class PdfPaintEngine final : public QPaintEngine {
public:
    explicit PdfPaintEngine(PdfWriter &device)
        : QPaintEngine(PrimitiveTransform | PixmapTransform | PainterPaths | AlphaBlend | ConstantOpacity),
          device_(device)
    {
    }
    ~PdfPaintEngine() override
    {
        CloseFile();
        DropTemporary();
    }

    bool begin(QPaintDevice *pdev) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    void drawRects(const QRectF *rects, int rectCount) override;
    void drawLines(const QLineF *lines, int lineCount) override;
    void drawPath(const QPainterPath &path) override;
    void drawPoints(const QPointF *points, int pointCount) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override;
    void drawImage(const QRectF &r, const QImage &pm, const QRectF &sr, Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF &p, const QTextItem &textItem) override;
    Type type() const override { return QPaintEngine::User; }

    bool NewPage();
    bool Failed() const { return failed_ || sink_.Failed(); }
    // The system's error number of the first failure; 0 when none failed
    // or the document was only dropped.
    int Error() const { return error_ != 0 ? error_ : sink_.Error(); }
    // Makes the temporary file before painting begins; false with Error()
    // set when it cannot be made.
    bool Open();
    // The document being painted is dropped: end() leaves the target as it
    // was and reports failure.
    void Discard() { discard_ = true; }

private:
    // ---- the file
    void Write(const char *data, size_t size);
    void Write(const std::string &s) { Write(s.data(), s.size()); }
    int NewObject()
    {
        offsets_.push_back(0);
        return static_cast<int>(offsets_.size()) - 1;
    }
    void BeginObject(int id);
    // `deferred`: the data holds deferred parts (a page's content).
    void WriteStreamObject(int id, std::string dict, std::string data, bool deflate, bool deferred = false);
    void CloseFile(bool sync = false);

    // ---- pages
    void StartPage();
    void FinishPage();
    // Writes the page's content so far as a stream of its own once it is
    // large (the page's contents are its streams one after the other), so
    // that a page of long texts is never held whole.
    void SplitLargeContent();

    // ---- state
    void FlushPending();
    void ApplyClip();
    void AppendPath(const QPainterPath &path, const QTransform *map);
    void AppendRect(const QRectF &r);
    // The rectangle in the page's content as a deferred one (see
    // kDeferredRect): written out with the page, on the writer's thread.
    void DeferRect(const QRectF &r);
    static void PutDeferredRect(char *out, const QRectF &r);
    void SetFill(const Rgb &c);
    void SetAlpha(int fillAlpha, int strokeAlpha);
    void SetStroke(const Stroke &s);
    Stroke PenStroke(bool mapped) const;
    bool FillOn() const { return brush_.style() != Qt::NoBrush; }
    int Opacity255(int alpha) const { return static_cast<int>(std::lround(alpha * opacity_)); }
    // Sets what fill and stroke need; the operator that paints.
    const char *PaintOp(bool fill, bool stroke, Qt::FillRule rule);

    // ---- resources
    void PlaceImage(int resource, const QRectF &r);
    // `interpolate`: the image is marked to be smoothed where it is
    // enlarged (drawn under the smooth pixmap hint); else a reader scales
    // it by its nearest pixels.
    int WriteImage(const QImage &image, bool interpolate);
    Type3Font *FontFor(const QRawFont &raw);
    uint32_t GlyphCode(Type3Font &font, quint32 glyph);
    void WriteFonts();

    // ---- text
    bool PlainGlyphs(const QPointF &p, const QTextItem &item, const QString &text);
    bool ShapedGlyphs(const QPointF &p, const QTextItem &item, const QString &text);
    // `invisible`: the glyphs are written as text that is not drawn, for
    // finding and copying a text whose ink is drawn otherwise.
    void DrawGlyphs(const GlyphSpan &span, const QString &text, bool invisible = false);
    // Leaves out of the span the glyphs that fall wholly outside the clip.
    void DropHiddenGlyphs(GlyphSpan &span);
    // The spans' outlines filled with the pen's brush, as Qt fills a text
    // item's outlines, the text item drawn at `p`.
    void FillGlyphOutlines(const QPointF &p);
    // The bounds of the clip on the device; none without a clip.
    const std::optional<QRectF> &ClipBounds();

    PdfWriter &device_;
    std::FILE *file_ = nullptr;
    // The document is written beside its target under a temporary name and
    // renamed over it when it ended well, so a failed or dropped print
    // never costs the file that was there.
    std::string temporary_;
    bool discard_ = false;
    // Open() made the temporary file for the begin() that follows.
    bool opened_ = false;
    bool OpenTemporary();
    // Locks a new temporary file and writes the header into it.
    bool Begin(int fd);
    void DropTemporary();
    bool failed_ = false;
    int error_ = 0;
    // Notes a failure with the system's error number (errno when 0).
    void NoteFailure(int error = 0)
    {
        if (error_ == 0)
            error_ = error != 0 ? error : (errno != 0 ? errno : EIO);
        failed_ = true;
    }
    // The file's bytes go through the sink (written on a thread of their
    // own when the device allows it); one slot per object, 0 the free one.
    PdfFileSink sink_;
    std::vector<long long> offsets_{0};
    std::vector<int> pages_;
    int catalogObj_ = 0, pagesObj_ = 0, infoObj_ = 0, resourcesObj_ = 0;
    double pageWidthPt_ = 0, pageHeightPt_ = 0;
    std::string pageStart_;

    // The page being drawn: its content streams written so far, and the
    // content after them.
    std::vector<int> contentObjects_;
    std::string content_;
    GState gs_;        // written state
    GState clipSaved_; // the state the clip's q saved
    bool clipOpen_ = false;
    ClipList writtenClips_;
    bool pendingFill_ = false;

    // The painter's state.
    QTransform matrix_;
    QPen pen_;
    QBrush brush_;
    double opacity_ = 1;
    bool smoothImages_ = false; // QPainter::SmoothPixmapTransform
    ClipList clips_;
    bool clipEnabled_ = false;
    // ClipBounds() as last worked out; clipBoundsKnown_ false when the clip
    // changed since.
    std::optional<QRectF> clipBounds_;
    bool clipBoundsKnown_ = false;

    // Resources of the document. An image is keyed by its kind, its cache
    // key, the part of it drawn and whether it is smoothed.
    std::map<std::tuple<int, qint64, int, int, int, int, bool>, int> images_; // key -> resource number
    std::vector<int> imageObjects_;                                           // resource number -> object
    std::map<int, std::pair<QRgb, QRgb>> bitmapColors_;                       // bitmaps: ink and ground
    std::map<int, int> alphaStates_;                                          // key -> object
    QHash<QString, Type3Font *> fontsByKey_;
    QHash<QRawFont, Type3Font *> fontsByEngine_;
    std::vector<std::unique_ptr<Type3Font>> fonts_;
    int nextFontResource_ = 0;
    // The primary font of the last text items' fonts, with the advances of
    // its glyphs as far as they were asked for (NaN: not yet).
    struct RawFont {
        QFont font;
        QRawFont raw;
        std::vector<double> advances;
    };
    std::vector<RawFont> rawFonts_;

    // Rectangles written at once (paths, clips).
    pdfnumbers::RectFormatter rects_;

    // Scratch.
    // The spans of the text item being drawn: the first spanCount_ of
    // spans_, whose buffers serve the next items.
    std::vector<GlyphSpan> spans_;
    size_t spanCount_ = 0;
    GlyphSpan &NewSpan()
    {
        if (spanCount_ == spans_.size())
            spans_.emplace_back();
        GlyphSpan &span = spans_[spanCount_++];
        span.glyphs.clear();
        span.positions.clear();
        span.chars.clear();
        return span;
    }
};

// ---- the file ---------------------------------------------------------------

void PdfPaintEngine::Write(const char *data, size_t size)
{
    if (!file_ || failed_)
        return;
    sink_.Put(data, size);
}

void PdfPaintEngine::BeginObject(int id)
{
    if (!file_ || failed_)
        return;
    sink_.StartObject(id);
}

void PdfPaintEngine::WriteStreamObject(int id, std::string dict, std::string data, bool deflate, bool deferred)
{
    if (!file_ || failed_)
        return;
    sink_.PutStream(id, std::move(dict), std::move(data), deflate, deferred);
}

void PdfPaintEngine::CloseFile(bool sync)
{
    // A writer still busy with the document stops first; what it has not
    // written is dropped.
    sink_.Stop();
    if (!file_)
        return;
    if (std::fflush(file_) != 0)
        NoteFailure();
    // A document that takes the target's name is on the disk first.
    if (sync && !failed_ && ::fsync(::fileno(file_)) != 0)
        NoteFailure();
    // Closing the file also lets go of its lock.
    if (std::fclose(file_) != 0)
        NoteFailure();
    file_ = nullptr;
}

namespace {

// The error that stands for why a file's folder is missing: a folder the
// disk could not take (read-only, full, no entry left), a file in its path
// or no right to make it there; ENOENT when it simply does not exist.
int WhyTheFolderIsMissing(const QString &file)
{
    switch (platform::ExplainWriteFailure(file, ENOENT).kind) {
    case platform::WriteFailureKind::ReadOnly:
        return EROFS;
    case platform::WriteFailureKind::DiskFull:
        return ENOSPC;
    case platform::WriteFailureKind::FileInPath:
        return ENOTDIR;
    case platform::WriteFailureKind::NoPermission:
        return EACCES;
    default:
        return ENOENT;
    }
}

} // namespace

bool PdfPaintEngine::OpenTemporary()
{
    const QByteArray target = QFile::encodeName(device_.FileName());
    if (target.isEmpty()) {
        NoteFailure(ENOENT);
        return false;
    }
    // A new file beside the target under a name nobody else holds. The
    // kernel gives it the mode of any new file (0666 less the umask, or the
    // folder's default ACL), so the process umask is neither read nor set.
    // Its lock and its header come before its name where the file system
    // makes files without a name: a kill at any moment then leaves nothing
    // under the temporary's name that the next print cannot tell as its own
    // and abandoned. Elsewhere the file is made under its name and both
    // follow at once.
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::mt19937_64 random(static_cast<uint64_t>(seed()) << 32 ^ seed() ^ static_cast<uint64_t>(::getpid()));
    const QByteArray folder = QFile::encodeName(QFileInfo(device_.FileName()).absolutePath());
    int nameless = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (nameless >= 0 && !Begin(nameless)) {
        ::close(nameless);
        return false;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target.toStdString() + kTemporaryMark;
        for (int i = 0; i < kTemporaryLetters; ++i)
            name += kLetters[random() % (sizeof kLetters - 1)];
        int fd = -1;
        if (nameless >= 0) {
            const std::string link = "/proc/self/fd/" + std::to_string(nameless);
            if (::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                fd = nameless;
            } else if (errno == EEXIST) {
                continue;
            } else {
                // No way to name it (no /proc): made under its name instead.
                ::close(nameless);
                nameless = -1;
            }
        }
        if (fd < 0) {
            fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == EEXIST)
                    continue;
                NoteFailure(errno == ENOENT ? WhyTheFolderIsMissing(device_.FileName()) : 0);
                return false;
            }
            if (!Begin(fd)) {
                ::close(fd);
                ::unlink(name.c_str());
                return false;
            }
        }
        file_ = ::fdopen(fd, "wb");
        if (!file_) {
            NoteFailure();
            ::close(fd);
            ::unlink(name.c_str());
            return false;
        }
        temporary_ = std::move(name);
        return true;
    }
    if (nameless >= 0)
        ::close(nameless);
    NoteFailure(EEXIST);
    return false;
}

bool PdfPaintEngine::Begin(int fd)
{
    // Held while the file is written: a later print takes a temporary
    // whose lock it can have for one that nobody writes any more.
    ::flock(fd, LOCK_EX | LOCK_NB);
    // The header goes to the disk at once: a file that cannot be written
    // fails here.
    size_t done = 0;
    while (done < kHeaderSize) {
        const ssize_t n = ::write(fd, kHeader + done, kHeaderSize - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            NoteFailure(n < 0 ? 0 : EIO);
            return false;
        }
        done += size_t(n);
    }
    return true;
}

void PdfPaintEngine::DropTemporary()
{
    if (temporary_.empty())
        return;
    std::remove(temporary_.c_str());
    temporary_.clear();
}

bool PdfPaintEngine::Open()
{
    if (file_)
        return true;
    DropTemporary();
    failed_ = false;
    error_ = 0;
    if (!OpenTemporary())
        return false;
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 18);
    // The header is in the file already.
    sink_.Open(file_, kHeaderSize);
    opened_ = true;
    return true;
}

bool PdfPaintEngine::begin(QPaintDevice *)
{
    const bool opened = opened_ && file_;
    opened_ = false;
    if (!opened) {
        CloseFile();
        DropTemporary();
        failed_ = false;
        error_ = 0;
    }
    discard_ = false;
    offsets_.assign(1, 0);
    pages_.clear();
    images_.clear();
    imageObjects_.clear();
    bitmapColors_.clear();
    alphaStates_.clear();
    fontsByKey_.clear();
    fontsByEngine_.clear();
    fonts_.clear();
    nextFontResource_ = 0;
    if (!opened && !Open())
        return false;
    opened_ = false;
    if (device_.BackgroundWriting())
        sink_.WriteInBackground();
    catalogObj_ = NewObject();
    pagesObj_ = NewObject();
    infoObj_ = NewObject();
    resourcesObj_ = NewObject();

    // Points of the page as QPdfWriter has them (whole points), and the
    // matrix from device pixels (y down) to them.
    const QRect full = device_.PageLayout().fullRectPoints();
    pageWidthPt_ = full.width();
    pageHeightPt_ = full.height();
    const double scale = 72.0 / device_.Resolution();
    pageStart_.clear();
    AppendNumber(pageStart_, scale, 9);
    pageStart_ += " 0 0 ";
    AppendNumber(pageStart_, -scale, 9);
    pageStart_ += " 0 ";
    AppendNumber(pageStart_, pageHeightPt_);
    pageStart_ += " cm\n";

    matrix_ = QTransform();
    pen_ = QPen();
    brush_ = QBrush();
    opacity_ = 1;
    smoothImages_ = false;
    clips_.clear();
    clipEnabled_ = false;
    clipBoundsKnown_ = false;
    StartPage();
    return !Failed();
}

void PdfPaintEngine::StartPage()
{
    content_ = sink_.TakeBuffer();
    content_ += pageStart_;
    gs_ = GState();
    clipOpen_ = false;
    writtenClips_.clear();
    pendingFill_ = false;
}

void PdfPaintEngine::FinishPage()
{
    FlushPending();
    if (clipOpen_)
        content_ += "Q\n";
    clipOpen_ = false;
    const int contentObj = NewObject();
    WriteStreamObject(contentObj, std::string(), std::move(content_), true, true);
    contentObjects_.push_back(contentObj);
    const int pageObj = NewObject();
    BeginObject(pageObj);
    std::string s = "<< /Type /Page /Parent ";
    AppendInt(s, pagesObj_);
    s += " 0 R /MediaBox [0 0 ";
    AppendNumber(s, pageWidthPt_);
    s += ' ';
    AppendNumber(s, pageHeightPt_);
    s += "] /Resources ";
    AppendInt(s, resourcesObj_);
    s += " 0 R /Contents ";
    if (contentObjects_.size() > 1)
        s += '[';
    for (size_t i = 0; i < contentObjects_.size(); ++i) {
        if (i)
            s += ' ';
        AppendInt(s, contentObjects_[i]);
        s += " 0 R";
    }
    if (contentObjects_.size() > 1)
        s += ']';
    s += " >>\nendobj\n";
    Write(s);
    pages_.push_back(pageObj);
    contentObjects_.clear();
    content_ = std::string();
}

void PdfPaintEngine::SplitLargeContent()
{
    constexpr size_t kContentPieceBytes = size_t(8) << 20;
    if (content_.size() < kContentPieceBytes)
        return;
    FlushPending();
    const int contentObj = NewObject();
    WriteStreamObject(contentObj, std::string(), std::move(content_), true, true);
    contentObjects_.push_back(contentObj);
    // On to the file (at most two pieces on their way).
    sink_.Submit(false);
    content_ = sink_.TakeBuffer();
}

bool PdfPaintEngine::NewPage()
{
    if (!file_ || Failed())
        return false;
    FinishPage();
    // The finished page goes to the disk now (or, written in the
    // background, once the writer has it; a failure then shows on a later
    // page or at the end).
    sink_.Submit(true);
    StartPage();
    return !Failed();
}

bool PdfPaintEngine::end()
{
    if (!file_)
        return false;
    if (discard_) {
        CloseFile();
        DropTemporary();
        content_ = std::string();
        return false;
    }
    FinishPage();
    WriteFonts();

    // Resources shared by every page.
    BeginObject(resourcesObj_);
    std::string s = "<< /ProcSet [/PDF /Text /ImageB /ImageC]";
    if (!fonts_.empty()) {
        s += " /Font <<";
        for (const auto &f : fonts_)
            for (const auto &c : f->chunks) {
                s += " /F";
                AppendInt(s, c.resource);
                s += ' ';
                AppendInt(s, c.fontObject);
                s += " 0 R";
            }
        s += " >>";
    }
    if (!imageObjects_.empty()) {
        s += " /XObject <<";
        for (size_t i = 0; i < imageObjects_.size(); ++i) {
            s += " /Im";
            AppendInt(s, static_cast<long long>(i));
            s += ' ';
            AppendInt(s, imageObjects_[i]);
            s += " 0 R";
        }
        s += " >>";
    }
    if (!alphaStates_.empty()) {
        s += " /ExtGState <<";
        for (const auto &[key, obj] : alphaStates_) {
            s += " /A";
            AppendInt(s, key);
            s += ' ';
            AppendInt(s, obj);
            s += " 0 R";
        }
        s += " >>";
    }
    s += " >>\nendobj\n";
    Write(s);

    BeginObject(pagesObj_);
    s = "<< /Type /Pages /Count ";
    AppendInt(s, static_cast<long long>(pages_.size()));
    s += " /Kids [";
    for (const int p : pages_) {
        AppendInt(s, p);
        s += " 0 R ";
    }
    s += "] >>\nendobj\n";
    Write(s);

    BeginObject(catalogObj_);
    s = "<< /Type /Catalog /Pages ";
    AppendInt(s, pagesObj_);
    s += " 0 R >>\nendobj\n";
    Write(s);

    BeginObject(infoObj_);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    s = "<< /Title ";
    s += TextString(device_.Title());
    s += " /Creator ";
    s += TextString(device_.Creator());
    s += " /Producer ";
    s += TextString(device_.Creator());
    s += " /CreationDate (D:";
    s += now.toString(QStringLiteral("yyyyMMddHHmmss")).toStdString();
    s += "Z) >>\nendobj\n";
    Write(s);

    // Every object is written: their places are known.
    sink_.Submit(false);
    sink_.Finish();
    const long long xref = sink_.Position();
    s = "xref\n0 ";
    AppendInt(s, static_cast<long long>(offsets_.size()));
    s += "\n0000000000 65535 f \n";
    Write(s);
    for (size_t i = 1; i < offsets_.size(); ++i) {
        char line[24];
        std::snprintf(line, sizeof line, "%010lld 00000 n \n", sink_.Offset(i));
        Write(line, 20);
    }
    sink_.Submit(false);
    const QByteArray id = QCryptographicHash::hash((device_.FileName() + now.toString(Qt::ISODateWithMs)).toUtf8() +
                                                       QByteArray::number(sink_.Position()),
                                                   QCryptographicHash::Md5);
    s = "trailer\n<< /Size ";
    AppendInt(s, static_cast<long long>(offsets_.size()));
    s += " /Root ";
    AppendInt(s, catalogObj_);
    s += " 0 R /Info ";
    AppendInt(s, infoObj_);
    s += " 0 R /ID [<";
    s += id.toHex().toStdString();
    s += "> <";
    s += id.toHex().toStdString();
    s += ">] >>\nstartxref\n";
    AppendInt(s, xref);
    s += "\n%%EOF\n";
    Write(s);
    sink_.Submit(false);
    if (sink_.Failed())
        NoteFailure(sink_.Error());
    else if (std::ferror(file_))
        NoteFailure(EIO);
    // The lock stays on the file until it has its name: a print that
    // starts meanwhile must not take it for abandoned.
    const int lockHolder = ::dup(::fileno(file_));
    CloseFile(true);
    content_ = std::string();
    const QByteArray target = QFile::encodeName(device_.FileName());
    if (!failed_ && std::rename(temporary_.c_str(), target.constData()) != 0)
        NoteFailure();
    if (lockHolder >= 0)
        ::close(lockHolder);
    if (failed_)
        DropTemporary();
    else
        platform::FlushFolderOf(device_.FileName()); // the folder's new entry
    temporary_.clear();
    return !failed_;
}

// ---- state ------------------------------------------------------------------

void PdfPaintEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags flags = state.state();
    if (flags & DirtyTransform)
        matrix_ = state.transform();
    if (flags & DirtyPen)
        pen_ = state.pen();
    if (flags & DirtyBrush)
        brush_ = state.brush();
    if (flags & DirtyOpacity)
        opacity_ = std::clamp(state.opacity(), 0.0, 1.0);
    if (flags & DirtyHints)
        smoothImages_ = state.renderHints().testFlag(QPainter::SmoothPixmapTransform);
    if (flags & (DirtyClipEnabled | DirtyClipPath | DirtyClipRegion))
        clipBoundsKnown_ = false;
    if (flags & DirtyClipEnabled)
        clipEnabled_ = state.isClipEnabled();
    if (flags & (DirtyClipPath | DirtyClipRegion)) {
        const Qt::ClipOperation op = state.clipOperation();
        QPainterPath path;
        if (flags & DirtyClipPath) {
            path = state.clipPath();
        } else {
            path.setFillRule(Qt::WindingFill);
            for (const QRect &r : state.clipRegion())
                path.addRect(r);
        }
        if (op == Qt::NoClip) {
            clips_.clear();
            clipEnabled_ = false;
        } else {
            if (op == Qt::ReplaceClip)
                clips_.clear();
            clips_.push_back({path, matrix_});
            clipEnabled_ = true;
        }
    }
}

void PdfPaintEngine::FlushPending()
{
    if (pendingFill_) {
        content_ += "f\n";
        pendingFill_ = false;
    }
}

void PdfPaintEngine::ApplyClip()
{
    static const ClipList kNone;
    const ClipList &want = clipEnabled_ ? clips_ : kNone;
    if (want.size() == writtenClips_.size() && SameClips(want, writtenClips_, want.size()))
        return;
    FlushPending();
    if (want.size() > writtenClips_.size() && SameClips(want, writtenClips_, writtenClips_.size())) {
        // Only narrower: the new paths go inside the clip's q.
        if (!clipOpen_) {
            content_ += "q\n";
            clipSaved_ = gs_;
            clipOpen_ = true;
        }
    } else {
        if (clipOpen_) {
            content_ += "Q\n";
            gs_ = clipSaved_;
            clipOpen_ = false;
        }
        writtenClips_.clear();
        if (want.empty())
            return;
        content_ += "q\n";
        clipSaved_ = gs_;
        clipOpen_ = true;
    }
    std::string previous;
    for (size_t i = writtenClips_.size(); i < want.size(); ++i) {
        const QPainterPath &path = want[i].path;
        const size_t start = content_.size();
        if (path.isEmpty())
            content_ += "0 0 0 0 re\n";
        else
            AppendPath(path, want[i].matrix.isIdentity() ? nullptr : &want[i].matrix);
        content_ += path.fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
        // Intersecting with the same path again changes nothing.
        if (content_.compare(start, std::string::npos, previous) == 0) {
            content_.resize(start);
            continue;
        }
        previous.assign(content_, start, std::string::npos);
    }
    writtenClips_ = want;
}

void PdfPaintEngine::AppendRect(const QRectF &r)
{
    char buf[pdfnumbers::RectFormatter::kRoom];
    content_.append(buf, static_cast<size_t>(rects_.Put(buf, r.x(), r.y(), r.width(), r.height()) - buf));
}

void PdfPaintEngine::DeferRect(const QRectF &r)
{
    const size_t at = content_.size();
    content_.resize(at + kDeferredRectSize);
    PutDeferredRect(content_.data() + at, r);
}

void PdfPaintEngine::PutDeferredRect(char *out, const QRectF &r)
{
    out[0] = kDeferred;
    out[1] = kDeferredRect;
    const double v[4] = {r.x(), r.y(), r.width(), r.height()};
    std::memcpy(out + 2, v, sizeof v);
}

void PdfPaintEngine::AppendPath(const QPainterPath &path, const QTransform *map)
{
    const int n = path.elementCount();
    int start = -1;
    QPointF first;
    QPointF last;
    auto point = [&](const QPainterPath::Element &e) { return map ? map->map(QPointF(e.x, e.y)) : QPointF(e.x, e.y); };
    auto put = [&](const QPointF &p) {
        AppendNumber(content_, p.x());
        content_ += ' ';
        AppendNumber(content_, p.y());
    };
    auto closeIfClosed = [&](int end) {
        if (start >= 0 && end - start > 1 && qFuzzyCompare(first.x() + 1, last.x() + 1) &&
            qFuzzyCompare(first.y() + 1, last.y() + 1))
            content_ += "h\n";
    };
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement && i + 4 < n && (!map || map->type() <= QTransform::TxScale)) {
            // An axis-aligned rectangle (as addRect and regions give them).
            const QPainterPath::Element &b = path.elementAt(i + 1);
            const QPainterPath::Element &c = path.elementAt(i + 2);
            const QPainterPath::Element &d = path.elementAt(i + 3);
            const QPainterPath::Element &f = path.elementAt(i + 4);
            const bool lines = b.type == QPainterPath::LineToElement && c.type == QPainterPath::LineToElement &&
                               d.type == QPainterPath::LineToElement && f.type == QPainterPath::LineToElement;
            const bool ends = i + 5 == n || path.elementAt(i + 5).type == QPainterPath::MoveToElement;
            // Only the direction `re` draws in (along x first): the winding
            // of overlapping parts stays as it was.
            if (lines && ends && f.x == e.x && f.y == e.y && b.y == e.y && c.x == b.x && d.y == c.y && d.x == e.x) {
                closeIfClosed(i);
                start = -1;
                const QPointF p0 = point(e);
                const QPointF p2 = point(c);
                AppendRect(QRectF(p0, p2));
                i += 4;
                continue;
            }
        }
        switch (e.type) {
        case QPainterPath::MoveToElement:
            closeIfClosed(i);
            start = i;
            first = last = point(e);
            put(first);
            content_ += " m\n";
            break;
        case QPainterPath::LineToElement:
            last = point(e);
            put(last);
            content_ += " l\n";
            break;
        case QPainterPath::CurveToElement:
            if (i + 2 < n) {
                put(point(e));
                content_ += ' ';
                put(point(path.elementAt(i + 1)));
                content_ += ' ';
                last = point(path.elementAt(i + 2));
                put(last);
                content_ += " c\n";
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement: break;
        }
    }
    closeIfClosed(n);
}

void PdfPaintEngine::SetFill(const Rgb &c)
{
    if (gs_.fill != c) {
        FlushPending();
        AppendColor(content_, c, false);
        gs_.fill = c;
    }
}

void PdfPaintEngine::SetAlpha(int fillAlpha, int strokeAlpha)
{
    fillAlpha = std::clamp(fillAlpha, 0, 255);
    strokeAlpha = std::clamp(strokeAlpha, 0, 255);
    int key = fillAlpha * 256 + strokeAlpha;
    if (gs_.alpha == key || (gs_.alpha < 0 && key == 255 * 256 + 255))
        return;
    FlushPending();
    auto it = alphaStates_.find(key);
    if (it == alphaStates_.end()) {
        const int obj = NewObject();
        BeginObject(obj);
        std::string s = "<< /Type /ExtGState /ca ";
        AppendNumber(s, fillAlpha / 255.0);
        s += " /CA ";
        AppendNumber(s, strokeAlpha / 255.0);
        s += " >>\nendobj\n";
        Write(s);
        it = alphaStates_.emplace(key, obj).first;
    }
    content_ += "/A";
    AppendInt(content_, key);
    content_ += " gs\n";
    gs_.alpha = key;
}

Stroke PdfPaintEngine::PenStroke(bool mapped) const
{
    Stroke s;
    if (pen_.style() == Qt::NoPen || pen_.brush().style() == Qt::NoBrush)
        return s;
    s.on = true;
    s.color = RgbOf(pen_.color());
    s.alpha = pen_.color().alpha();
    const double penWidth = pen_.widthF();
    // Width in the space the path is written in: device pixels when the
    // path was mapped there, else the painter's own units.
    double width = penWidth > 0 ? penWidth : 1;
    if (mapped && !pen_.isCosmetic())
        width *= std::sqrt(std::abs(matrix_.determinant()));
    else if (!mapped && pen_.isCosmetic()) {
        // Only non-cosmetic pens are written in painter units.
        width = penWidth;
    }
    s.width = width;
    switch (pen_.capStyle()) {
    case Qt::FlatCap: s.cap = 0; break;
    case Qt::RoundCap: s.cap = 1; break;
    default: s.cap = 2; break;
    }
    switch (pen_.joinStyle()) {
    case Qt::RoundJoin: s.join = 1; break;
    case Qt::BevelJoin: s.join = 2; break;
    default: s.join = 0; break;
    }
    s.miter = std::max(1.0, pen_.miterLimit() * 2);
    if (pen_.style() != Qt::SolidLine) {
        const QList<qreal> pattern = pen_.dashPattern();
        if (!pattern.isEmpty()) {
            const double unit = penWidth > 0 ? width : 1;
            s.dash = "[";
            for (qsizetype i = 0; i < pattern.size(); ++i) {
                if (i)
                    s.dash += ' ';
                AppendNumber(s.dash, pattern[i] * unit);
            }
            s.dash += "] ";
            AppendNumber(s.dash, pen_.dashOffset() * unit);
        }
    }
    return s;
}

void PdfPaintEngine::SetStroke(const Stroke &s)
{
    if (gs_.stroke != s.color) {
        FlushPending();
        AppendColor(content_, s.color, true);
        gs_.stroke = s.color;
    }
    if (std::abs(gs_.width - s.width) > 1e-6) {
        FlushPending();
        AppendNumber(content_, s.width, 4);
        content_ += " w\n";
        gs_.width = s.width;
    }
    if (gs_.cap != s.cap) {
        FlushPending();
        AppendInt(content_, s.cap);
        content_ += " J\n";
        gs_.cap = s.cap;
    }
    if (gs_.join != s.join) {
        FlushPending();
        AppendInt(content_, s.join);
        content_ += " j\n";
        gs_.join = s.join;
    }
    if (s.join == 0 && std::abs(gs_.miter - s.miter) > 1e-6) {
        FlushPending();
        AppendNumber(content_, s.miter);
        content_ += " M\n";
        gs_.miter = s.miter;
    }
    if (gs_.dash != s.dash) {
        FlushPending();
        content_ += s.dash;
        content_ += " d\n";
        gs_.dash = s.dash;
    }
}

const char *PdfPaintEngine::PaintOp(bool fill, bool stroke, Qt::FillRule rule)
{
    const bool evenOdd = rule == Qt::OddEvenFill;
    if (fill && stroke)
        return evenOdd ? "B*\n" : "B\n";
    if (fill)
        return evenOdd ? "f*\n" : "f\n";
    if (stroke)
        return "S\n";
    return "n\n";
}

// ---- drawing ----------------------------------------------------------------

void PdfPaintEngine::drawRects(const QRectF *rects, int rectCount)
{
    if (rectCount <= 0 || !file_)
        return;
    const bool fill = FillOn();
    const Stroke pen = PenStroke(true);
    if (!fill && !pen.on)
        return;
    const QTransform::TransformationType type = matrix_.type();
    const bool axisAligned = type <= QTransform::TxScale;
    if (!pen.on && axisAligned) {
        // Fills of plain rectangles (the bars of a symbol) run together into
        // one path until something else is drawn.
        ApplyClip();
        const Rgb c = RgbOf(brush_.color());
        const int alpha = Opacity255(brush_.color().alpha());
        if (gs_.fill != c || (gs_.alpha < 0 ? alpha != 255 : gs_.alpha / 256 != alpha))
            FlushPending();
        SetAlpha(alpha, gs_.alpha < 0 ? 255 : gs_.alpha % 256);
        SetFill(c);
        if (alpha == 255) {
            // The bars of a symbol: all of them in one go.
            const size_t at = content_.size();
            content_.resize(at + kDeferredRectSize * static_cast<size_t>(rectCount));
            char *out = content_.data() + at;
            for (int i = 0; i < rectCount; ++i, out += kDeferredRectSize)
                PutDeferredRect(out, MapAxisAligned(matrix_, type, rects[i]));
        } else {
            // Translucent boxes that overlap darken where they do.
            for (int i = 0; i < rectCount; ++i) {
                DeferRect(MapAxisAligned(matrix_, type, rects[i]));
                content_ += "f\n";
            }
        }
        pendingFill_ = alpha == 255;
        SplitLargeContent();
        return;
    }
    QPainterPath path;
    for (int i = 0; i < rectCount; ++i)
        path.addRect(rects[i]);
    drawPath(path);
}

void PdfPaintEngine::drawPath(const QPainterPath &path)
{
    if (!file_ || path.isEmpty())
        return;
    const bool fill = FillOn();
    Stroke pen = PenStroke(true);
    if (!fill && !pen.on)
        return;
    ApplyClip();
    FlushPending();
    const bool cm = pen.on && !pen_.isCosmetic() && !IsSimilarity(matrix_);
    const int fillAlpha = fill ? Opacity255(brush_.color().alpha()) : (gs_.alpha < 0 ? 255 : gs_.alpha / 256);
    const int strokeAlpha = pen.on ? Opacity255(pen.alpha) : (gs_.alpha < 0 ? 255 : gs_.alpha % 256);
    SetAlpha(fillAlpha, strokeAlpha);
    if (fill)
        SetFill(RgbOf(brush_.color()));
    if (cm) {
        // A pen that the transform stretches unevenly: stroke in the
        // painter's units under its matrix.
        const GState saved = gs_;
        content_ += "q\n";
        AppendMatrix(content_, matrix_, 6);
        content_ += " cm\n";
        pen = PenStroke(false);
        SetStroke(pen);
        AppendPath(path, nullptr);
        content_ += PaintOp(fill, true, path.fillRule());
        content_ += "Q\n";
        gs_ = saved;
        SplitLargeContent();
        return;
    }
    if (pen.on)
        SetStroke(pen);
    AppendPath(path, matrix_.isIdentity() ? nullptr : &matrix_);
    content_ += PaintOp(fill, pen.on, path.fillRule());
    SplitLargeContent();
}

void PdfPaintEngine::drawLines(const QLineF *lines, int lineCount)
{
    if (lineCount <= 0)
        return;
    QPainterPath path;
    for (int i = 0; i < lineCount; ++i) {
        path.moveTo(lines[i].p1());
        path.lineTo(lines[i].p2());
    }
    const QBrush saved = brush_;
    brush_ = QBrush();
    drawPath(path);
    brush_ = saved;
}

void PdfPaintEngine::drawPoints(const QPointF *points, int pointCount)
{
    if (pointCount <= 0)
        return;
    // A point is a dot of the pen's width: a very short line with the
    // pen's cap (a flat cap still gets a square dot, as on screen).
    QPainterPath path;
    for (int i = 0; i < pointCount; ++i) {
        path.moveTo(points[i]);
        path.lineTo(points[i] + QPointF(0.001, 0));
    }
    const QBrush savedBrush = brush_;
    const QPen savedPen = pen_;
    brush_ = QBrush();
    if (pen_.capStyle() == Qt::FlatCap)
        pen_.setCapStyle(Qt::SquareCap);
    drawPath(path);
    brush_ = savedBrush;
    pen_ = savedPen;
}

void PdfPaintEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    if (pointCount <= 0)
        return;
    QPainterPath path;
    path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    path.moveTo(points[0]);
    for (int i = 1; i < pointCount; ++i)
        path.lineTo(points[i]);
    if (mode == PolylineMode) {
        const QBrush saved = brush_;
        brush_ = QBrush();
        drawPath(path);
        brush_ = saved;
        return;
    }
    path.closeSubpath();
    drawPath(path);
}

void PdfPaintEngine::PlaceImage(int resource, const QRectF &r)
{
    ApplyClip();
    FlushPending();
    SetAlpha(Opacity255(255), gs_.alpha < 0 ? 255 : gs_.alpha % 256);
    // The image's unit square (bottom row first) onto the target.
    QTransform place(r.width(), 0, 0, -r.height(), r.x(), r.y() + r.height());
    place *= matrix_;
    content_ += "q ";
    AppendMatrix(content_, place, 5);
    content_ += " cm /Im";
    AppendInt(content_, resource);
    content_ += " Do Q\n";
}

void PdfPaintEngine::drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr)
{
    if (!file_ || pm.isNull() || r.isEmpty())
        return;
    const QRect src = sr.toAlignedRect().intersected(pm.rect());
    if (src.isEmpty())
        return;
    // A bitmap is drawn in the pen's colour where its bits are set, the
    // rest left as it was (or in the background colour when that is opaque).
    const bool bitmap = pm.depth() == 1;
    const bool opaqueGround = bitmap && painter() && painter()->backgroundMode() == Qt::OpaqueMode;
    const QRgb ink = bitmap ? pen_.color().rgba() : 0;
    const QRgb ground = opaqueGround ? painter()->background().color().rgba() : 0;
    const int kind = bitmap ? 2 + static_cast<int>((static_cast<quint64>(ink) * 31 + ground) % 1000003) : 1;
    // A bitmap is a stencil: its bits are never smoothed.
    const bool smooth = smoothImages_ && !bitmap;
    const auto key = std::make_tuple(kind, pm.cacheKey(), src.x(), src.y(), src.width(), src.height(), smooth);
    auto it = images_.find(key);
    int resource;
    if (it != images_.end() && !bitmap) {
        resource = it->second;
    } else if (it != images_.end() && bitmap && bitmapColors_[it->second] == std::make_pair(ink, ground)) {
        resource = it->second;
    } else {
        QImage image = pm.toImage();
        if (src != image.rect())
            image = image.copy(src);
        if (bitmap) {
            image = image.convertToFormat(QImage::Format_Mono);
            image.setColorTable({ground, ink});
        }
        resource = WriteImage(image, smooth);
        if (bitmap)
            bitmapColors_[resource] = std::make_pair(ink, ground);
        images_[key] = resource;
    }
    PlaceImage(resource, r);
}

void PdfPaintEngine::drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags)
{
    if (!file_ || image.isNull() || r.isEmpty())
        return;
    const QRect src = sr.toAlignedRect().intersected(image.rect());
    if (src.isEmpty())
        return;
    const auto key =
        std::make_tuple(0, image.cacheKey(), src.x(), src.y(), src.width(), src.height(), smoothImages_);
    auto it = images_.find(key);
    int resource;
    if (it != images_.end()) {
        resource = it->second;
    } else {
        resource = WriteImage(src == image.rect() ? image : image.copy(src), smoothImages_);
        images_.emplace(key, resource);
    }
    PlaceImage(resource, r);
}

int PdfPaintEngine::WriteImage(const QImage &source, bool interpolate)
{
    const bool hasAlpha = source.hasAlphaChannel();
    const QImage image = source.convertToFormat(hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    bool gray = true;
    bool bilevel = true;
    bool anyAlpha = false;
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            if (r != g || g != b)
                gray = bilevel = false;
            else if (r != 0 && r != 255)
                bilevel = false;
            if (qAlpha(p) != 255)
                anyAlpha = true;
        }
    }
    int smask = 0;
    if (anyAlpha) {
        std::string alpha;
        alpha.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        size_t k = 0;
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                alpha[k++] = static_cast<char>(qAlpha(line[x]));
        }
        smask = NewObject();
        std::string dict = " /Type /XObject /Subtype /Image /Width ";
        AppendInt(dict, w);
        dict += " /Height ";
        AppendInt(dict, h);
        dict += " /ColorSpace /DeviceGray /BitsPerComponent 8";
        if (interpolate)
            dict += " /Interpolate true";
        WriteStreamObject(smask, std::move(dict), std::move(alpha), true);
    }
    std::string data;
    int bits = 8;
    const char *space = "/DeviceRGB";
    if (bilevel) {
        bits = 1;
        space = "/DeviceGray";
        const size_t stride = (static_cast<size_t>(w) + 7) / 8;
        data.assign(stride * static_cast<size_t>(h), '\0');
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            char *row = data.data() + stride * static_cast<size_t>(y);
            for (int x = 0; x < w; ++x)
                if (qRed(line[x]))
                    row[x >> 3] = static_cast<char>(row[x >> 3] | (0x80 >> (x & 7)));
        }
    } else if (gray) {
        space = "/DeviceGray";
        data.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        size_t k = 0;
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                data[k++] = static_cast<char>(qRed(line[x]));
        }
    } else {
        data.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
        size_t k = 0;
        for (int y = 0; y < h; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                data[k++] = static_cast<char>(qRed(line[x]));
                data[k++] = static_cast<char>(qGreen(line[x]));
                data[k++] = static_cast<char>(qBlue(line[x]));
            }
        }
    }
    const int obj = NewObject();
    std::string dict = " /Type /XObject /Subtype /Image /Width ";
    AppendInt(dict, w);
    dict += " /Height ";
    AppendInt(dict, h);
    dict += " /ColorSpace ";
    dict += space;
    dict += " /BitsPerComponent ";
    AppendInt(dict, bits);
    if (interpolate)
        dict += " /Interpolate true";
    if (smask) {
        dict += " /SMask ";
        AppendInt(dict, smask);
        dict += " 0 R";
    }
    WriteStreamObject(obj, std::move(dict), std::move(data), true);
    imageObjects_.push_back(obj);
    return static_cast<int>(imageObjects_.size()) - 1;
}

// ---- text -------------------------------------------------------------------

Type3Font *PdfPaintEngine::FontFor(const QRawFont &raw)
{
    if (Type3Font *f = fontsByEngine_.value(raw))
        return f;
    // A face without font tables (the stand-in boxes of a platform that
    // found no fonts) has no outlines and no names to copy: its text goes
    // out as the paths it draws.
    if (!raw.isValid() || raw.fontTable("head").isEmpty())
        return nullptr;
    // Every size of a face shares one font; the face at one pixel per font
    // unit gives its outlines, and its average width tells stretched faces
    // apart.
    QRawFont em = raw;
    const double unitsPerEm = raw.unitsPerEm() > 0 ? raw.unitsPerEm() : 1000;
    em.setPixelSize(unitsPerEm);
    const QString key = raw.familyName() + QLatin1Char('#') + raw.styleName() + QLatin1Char('#') +
                        QString::number(raw.weight()) + QLatin1Char('#') + QString::number(int(raw.style())) +
                        QLatin1Char('#') + QString::number(qRound(em.averageCharWidth() * 100));
    Type3Font *f = fontsByKey_.value(key);
    if (!f) {
        auto font = std::make_unique<Type3Font>();
        font->em = em;
        font->unitsPerEm = unitsPerEm;
        f = font.get();
        fonts_.push_back(std::move(font));
        fontsByKey_.insert(key, f);
    }
    fontsByEngine_.insert(raw, f);
    return f;
}

uint32_t PdfPaintEngine::GlyphCode(Type3Font &font, quint32 glyph)
{
    const auto found = font.codes.find(glyph);
    if (found != font.codes.end())
        return found->second;
    if (font.chunks.empty() || font.chunks.back().procs.size() >= 256) {
        Type3Chunk chunk;
        chunk.fontObject = NewObject();
        chunk.resource = nextFontResource_++;
        font.chunks.push_back(std::move(chunk));
    }
    Type3Chunk &chunk = font.chunks.back();
    const QPainterPath outline = font.em.pathForGlyph(glyph);
    const QList<QPointF> advances = font.em.advancesForGlyphIndexes(QList<quint32>{glyph});
    const double advance = advances.isEmpty() ? 0 : advances.first().x();
    // Glyph space: font units, y up.
    const QTransform flip(1, 0, 0, -1, 0, 0);
    const QRectF box = flip.mapRect(outline.controlPointRect());
    std::string proc;
    AppendNumber(proc, advance);
    proc += " 0 ";
    AppendNumber(proc, std::floor(box.left()), 0);
    proc += ' ';
    AppendNumber(proc, std::floor(box.top()), 0);
    proc += ' ';
    AppendNumber(proc, std::ceil(box.right()), 0);
    proc += ' ';
    AppendNumber(proc, std::ceil(box.bottom()), 0);
    proc += " d1\n";
    if (!outline.isEmpty()) {
        std::swap(proc, content_);
        AppendPath(outline, &flip);
        content_ += "f\n";
        std::swap(proc, content_);
    }
    const int obj = NewObject();
    const bool deflate = proc.size() > 200;
    WriteStreamObject(obj, std::string(), std::move(proc), deflate);
    chunk.procs.push_back(obj);
    chunk.widths.push_back(advance);
    chunk.text.emplace_back();
    const uint32_t code =
        (static_cast<uint32_t>(font.chunks.size() - 1) << 8) | static_cast<uint32_t>(chunk.procs.size() - 1);
    font.codes.emplace(glyph, code);
    return code;
}

bool PdfPaintEngine::PlainGlyphs(const QPointF &p, const QTextItem &item, const QString &text)
{
    if ((item.renderFlags() & QTextItem::RightToLeft) || !PlainText(text))
        return false;
    const QFont font = item.font();
    RawFont *entry = nullptr;
    for (RawFont &f : rawFonts_)
        if (f.font == font) {
            entry = &f;
            break;
        }
    if (!entry) {
        if (rawFonts_.size() >= 8)
            rawFonts_.erase(rawFonts_.begin());
        rawFonts_.push_back({font, QRawFont::fromFont(font), {}});
        entry = &rawFonts_.back();
    }
    const QRawFont &raw = entry->raw;
    if (!raw.isValid())
        return false;
    GlyphSpan &span = NewSpan();
    span.font = raw;
    span.glyphs.resize(static_cast<size_t>(text.size()));
    int n = static_cast<int>(text.size());
    if (!raw.glyphIndexesForChars(text.constData(), n, span.glyphs.data(), &n) || n != text.size())
        return false;
    // Plain advances, from what this font told before where it can.
    constexpr quint32 kKnownGlyphs = 4096;
    std::vector<double> &known = entry->advances;
    QVarLengthArray<quint32, 64> missing;
    for (const quint32 g : span.glyphs) {
        if (g == 0) // not in this font: the layout took another
            return false;
        if (g >= kKnownGlyphs || g >= known.size() || std::isnan(known[g]))
            missing.append(g);
    }
    if (!missing.isEmpty()) {
        QVarLengthArray<QPointF, 64> advances(missing.size());
        if (!raw.advancesForGlyphIndexes(missing.constData(), advances.data(), static_cast<int>(missing.size()),
                                         QRawFont::SeparateAdvances))
            return false;
        for (qsizetype i = 0; i < missing.size(); ++i)
            if (missing[i] < kKnownGlyphs) {
                if (known.size() <= missing[i])
                    known.resize(missing[i] + 1, std::numeric_limits<double>::quiet_NaN());
                known[missing[i]] = advances[i].x();
            }
    }
    span.positions.resize(span.glyphs.size());
    double width = 0;
    for (int i = 0; i < n; ++i) {
        const quint32 g = span.glyphs[size_t(i)];
        span.positions[size_t(i)] = QPointF(width, 0);
        if (g < kKnownGlyphs) {
            width += known[g];
        } else {
            QPointF a;
            raw.advancesForGlyphIndexes(&g, &a, 1, QRawFont::SeparateAdvances);
            width += a.x();
        }
    }
    // The item was laid out with these advances, or with the font's
    // kerning, or a shaping rule moved something: then the shaper decides.
    const double tolerance = 0.01 * raw.pixelSize();
    if (std::abs(width - item.width()) > tolerance) {
        raw.advancesForGlyphIndexes(span.glyphs.data(), span.positions.data(), n, QRawFont::KernedAdvances);
        width = 0;
        for (int i = 0; i < n; ++i) {
            const double advance = span.positions[size_t(i)].x();
            span.positions[size_t(i)] = QPointF(width, 0);
            width += advance;
        }
        if (std::abs(width - item.width()) > tolerance)
            return false;
    }
    for (QPointF &position : span.positions)
        position += p;
    span.chars.resize(span.glyphs.size());
    for (int i = 0; i < n; ++i)
        span.chars[size_t(i)] = {i, 1};
    return true;
}

bool PdfPaintEngine::ShapedGlyphs(const QPointF &p, const QTextItem &item, const QString &text)
{
    // The item's font is sized for the device it was laid out for (a
    // picture of design units, the painter's own device): shaped on that
    // font as it stands, the glyphs come at the item's size.
    QTextLayout layout(text, item.font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(item.renderFlags() & QTextItem::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return false;
    }
    line.setLineWidth(item.width() + 1e6);
    layout.endLayout();
    const QPointF origin = p - QPointF(line.x(), line.y() + line.ascent());
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        if (glyphs.isEmpty() || positions.size() != glyphs.size())
            continue;
        GlyphSpan &span = NewSpan();
        span.font = run.rawFont();
        span.glyphs.assign(glyphs.begin(), glyphs.end());
        span.positions.resize(span.glyphs.size());
        for (qsizetype i = 0; i < positions.size(); ++i)
            span.positions[size_t(i)] = origin + positions[i];
        // What a glyph stands for: the character the font maps to it.
        span.chars.assign(span.glyphs.size(), {0, 0});
        const QList<quint32> mapped = span.font.glyphIndexesForString(text);
        if (mapped.size() == text.size())
            for (size_t g = 0; g < span.glyphs.size(); ++g)
                for (qsizetype k = 0; k < mapped.size(); ++k)
                    if (mapped[k] == span.glyphs[g] && mapped[k] != 0) {
                        span.chars[g] = {static_cast<int>(k), 1};
                        break;
                    }
    }
    return true;
}

void PdfPaintEngine::drawTextItem(const QPointF &p, const QTextItem &textItem)
{
    if (!file_)
        return;
    if (pen_.style() == Qt::NoPen)
        return;
    // A plain line and a laid-out line's glyph runs come as glyph runs,
    // without their characters: they come beside them.
    const platform::PlainLineDrawing *plain = textItem.text().isEmpty() ? platform::PlainLineBeingDrawn() : nullptr;
    const platform::GlyphRunDrawing *run =
        textItem.text().isEmpty() && !plain ? platform::GlyphRunBeingDrawn() : nullptr;
    const QString text = plain ? plain->line->text : run ? *run->text : textItem.text();
    // Letters smaller than any printer's dot are not written: a text fitted
    // into its box at a hundredth of a point (hundreds of thousands of
    // characters) would write the outline of every glyph. Below that the
    // font engine cannot even measure the letters: the item has no width
    // and no height.
    const QRawFont given = plain ? plain->line->font : run ? run->run->rawFont() : QRawFont();
    const double extent = given.isValid() ? given.ascent() + given.descent() : textItem.ascent() + textItem.descent();
    if (!plain && !run && !text.isEmpty() && !(extent > 0) && !(textItem.width() > 0))
        return;
    const double em = extent * std::sqrt(std::abs(matrix_.determinant())) * 72.0 / std::max(device_.logicalDpiY(), 1);
    if (em > 0 && em < kSmallestWrittenEmPoints)
        return;
    if (text.isEmpty() || matrix_.type() >= QTransform::TxProject) {
        // Glyphs handed over without their characters: Qt fills their
        // outlines with the pen's brush.
        QPaintEngine::drawTextItem(p, textItem);
        return;
    }
    spanCount_ = 0;
    if (plain) {
        GlyphSpan &span = NewSpan();
        span.font = plain->line->font;
        span.glyphs.assign(plain->line->glyphs.begin(), plain->line->glyphs.end());
        span.positions.resize(span.glyphs.size());
        span.chars.resize(span.glyphs.size());
        for (size_t i = 0; i < span.glyphs.size(); ++i) {
            span.positions[i] = plain->origin + plain->line->positions[qsizetype(i)];
            span.chars[i] = {static_cast<int>(i), 1};
        }
    } else if (run) {
        // The glyphs the layout placed, at the layout's own size.
        const QList<quint32> glyphs = run->run->glyphIndexes();
        const QList<QPointF> positions = run->run->positions();
        GlyphSpan &span = NewSpan();
        span.font = run->run->rawFont();
        const size_t n = std::min({size_t(glyphs.size()), size_t(positions.size()), run->chars->size()});
        span.glyphs.assign(glyphs.begin(), glyphs.begin() + qsizetype(n));
        span.positions.resize(n);
        for (size_t i = 0; i < n; ++i)
            span.positions[i] = run->origin + positions[qsizetype(i)];
        span.chars.assign(run->chars->begin(), run->chars->begin() + std::ptrdiff_t(n));
    } else if (!PlainGlyphs(p, textItem, text)) {
        spanCount_ = 0;
        if (!ShapedGlyphs(p, textItem, text)) {
            QPaintEngine::drawTextItem(p, textItem);
            return;
        }
    }
    // A long text in a small box: only what the box shows is written.
    for (size_t i = 0; i < spanCount_; ++i)
        DropHiddenGlyphs(spans_[i]);
    for (size_t i = 0; i < spanCount_; ++i)
        if (!spans_[i].glyphs.empty() && !FontFor(spans_[i].font)) {
            // A face without outline tables: Qt draws what it has.
            QPaintEngine::drawTextItem(p, textItem);
            return;
        }
    if (pen_.brush().style() != Qt::SolidPattern) {
        // Outlines filled with the pen's brush (a fading colour), and the
        // text over them, not drawn, so that it is found and copied as
        // any other text.
        FillGlyphOutlines(p);
        for (size_t i = 0; i < spanCount_; ++i)
            DrawGlyphs(spans_[i], text, true);
        return;
    }
    for (size_t i = 0; i < spanCount_; ++i)
        DrawGlyphs(spans_[i], text);
}

const std::optional<QRectF> &PdfPaintEngine::ClipBounds()
{
    if (!clipBoundsKnown_) {
        clipBounds_.reset();
        if (clipEnabled_)
            for (const ClipPath &clip : clips_) {
                const QRectF bounds = clip.matrix.mapRect(clip.path.boundingRect());
                clipBounds_ = clipBounds_ ? clipBounds_->intersected(bounds) : bounds;
            }
        clipBoundsKnown_ = true;
    }
    return clipBounds_;
}

void PdfPaintEngine::DropHiddenGlyphs(GlyphSpan &span)
{
    const std::optional<QRectF> &clip = ClipBounds();
    if (!clip || span.glyphs.empty())
        return;
    // How far a glyph's ink may reach from its place, with room to spare:
    // accents, swashes and italics reach past the advance and the em.
    const QRawFont &font = span.font;
    const double reach =
        2 * std::max({font.pixelSize(), font.maxCharWidth(), font.ascent() + font.descent(), 1.0});
    // A clip with no area shows nothing; a rectangle without width or
    // height would not intersect anything either.
    const QRectF shown = clip->adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    size_t kept = 0;
    for (size_t i = 0; i < span.glyphs.size(); ++i) {
        const QPointF at = span.positions[i];
        const QRectF ink(at.x() - reach, at.y() - reach, 2 * reach, 2 * reach);
        if (!matrix_.mapRect(ink).intersects(shown))
            continue;
        span.glyphs[kept] = span.glyphs[i];
        span.positions[kept] = span.positions[i];
        span.chars[kept] = span.chars[i];
        ++kept;
    }
    span.glyphs.resize(kept);
    span.positions.resize(kept);
    span.chars.resize(kept);
}

void PdfPaintEngine::FillGlyphOutlines(const QPointF &p)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (size_t s = 0; s < spanCount_; ++s) {
        const GlyphSpan &span = spans_[s];
        for (size_t i = 0; i < span.glyphs.size(); ++i)
            path.addPath(span.font.pathForGlyph(span.glyphs[i]).translated(span.positions[i] - p));
    }
    if (path.isEmpty())
        return;
    // As Qt fills a text item's outlines: from the item's place, with the
    // pen's brush.
    QPainter *painter = this->painter();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, painter->testRenderHint(QPainter::TextAntialiasing));
    painter->translate(p);
    painter->fillPath(path, pen_.brush());
    painter->restore();
}

void PdfPaintEngine::DrawGlyphs(const GlyphSpan &span, const QString &text, bool invisible)
{
    if (span.glyphs.empty() || !span.font.isValid())
        return;
    Type3Font *found = FontFor(span.font);
    if (!found)
        return;
    Type3Font &font = *found;
    const double size = span.font.pixelSize();
    if (size <= 0)
        return;

    // Codes first: new glyphs write their procedures to the file, and take
    // the characters of the first place they are drawn (for copying text
    // out of the file).
    QVarLengthArray<uint32_t, 64> codes(static_cast<qsizetype>(span.glyphs.size()));
    for (size_t i = 0; i < span.glyphs.size(); ++i) {
        const size_t known = font.codes.size();
        codes[qsizetype(i)] = GlyphCode(font, span.glyphs[i]);
        const auto [start, length] = span.chars[i];
        if (font.codes.size() != known && length > 0)
            font.chunks[codes[qsizetype(i)] >> 8].text[codes[qsizetype(i)] & 0xff] = text.mid(start, length);
    }

    ApplyClip();
    FlushPending();
    SetAlpha(Opacity255(pen_.color().alpha()), gs_.alpha < 0 ? 255 : gs_.alpha % 256);
    SetFill(RgbOf(pen_.color()));

    // The text object goes in words on the writer's thread.
    const DeferredText object{{matrix_.m11(), matrix_.m12(), matrix_.m21(), matrix_.m22(), matrix_.dx(), matrix_.dy()},
                              size,
                              static_cast<uint32_t>(span.glyphs.size()),
                              invisible ? kInvisibleText : 0};
    const size_t at = content_.size();
    content_.resize(at + 2 + sizeof object + span.glyphs.size() * sizeof(DeferredGlyph));
    char *out = content_.data() + at;
    *out++ = kDeferred;
    *out++ = kDeferredText;
    std::memcpy(out, &object, sizeof object);
    out += sizeof object;
    for (size_t i = 0; i < span.glyphs.size(); ++i, out += sizeof(DeferredGlyph)) {
        const uint32_t code = codes[qsizetype(i)];
        const Type3Chunk &chunk = font.chunks[static_cast<size_t>(code >> 8)];
        const DeferredGlyph glyph{span.positions[i].x(), span.positions[i].y(),
                                  span.positions[i].x() + chunk.widths[code & 0xff] / font.unitsPerEm * size,
                                  static_cast<int32_t>(chunk.resource), code & 0xff};
        std::memcpy(out, &glyph, sizeof glyph);
    }
    SplitLargeContent();
}

void PdfPaintEngine::WriteFonts()
{
    for (const auto &font : fonts_) {
        for (const Type3Chunk &chunk : font->chunks) {
            const int count = static_cast<int>(chunk.procs.size());
            // The text each code stands for.
            int toUnicode = 0;
            bool anyText = false;
            for (const QString &t : chunk.text)
                anyText = anyText || !t.isEmpty();
            if (anyText) {
                std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                                   "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                                   "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                                   "1 begincodespacerange\n<00> <ff>\nendcodespacerange\n";
                std::vector<int> mapped;
                for (int i = 0; i < count; ++i)
                    if (!chunk.text[static_cast<size_t>(i)].isEmpty())
                        mapped.push_back(i);
                for (size_t start = 0; start < mapped.size(); start += 100) {
                    const size_t n = std::min<size_t>(100, mapped.size() - start);
                    AppendInt(cmap, static_cast<long long>(n));
                    cmap += " beginbfchar\n";
                    for (size_t k = start; k < start + n; ++k) {
                        cmap += '<';
                        AppendHexByte(cmap, static_cast<unsigned>(mapped[k]));
                        cmap += "> <";
                        for (const QChar ch : chunk.text[static_cast<size_t>(mapped[k])]) {
                            AppendHexByte(cmap, ch.unicode() >> 8);
                            AppendHexByte(cmap, ch.unicode() & 0xff);
                        }
                        cmap += ">\n";
                    }
                    cmap += "endbfchar\n";
                }
                cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
                toUnicode = NewObject();
                WriteStreamObject(toUnicode, std::string(), std::move(cmap), true);
            }
            BeginObject(chunk.fontObject);
            std::string s = "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 0 0] /FontMatrix [";
            AppendNumber(s, 1.0 / font->unitsPerEm, 9);
            s += " 0 0 ";
            AppendNumber(s, 1.0 / font->unitsPerEm, 9);
            s += " 0 0] /Resources << >> /FirstChar 0 /LastChar ";
            AppendInt(s, count - 1);
            s += " /Widths [";
            for (int i = 0; i < count; ++i) {
                if (i)
                    s += ' ';
                AppendNumber(s, chunk.widths[static_cast<size_t>(i)]);
            }
            s += "] /Encoding << /Type /Encoding /Differences [0";
            for (int i = 0; i < count; ++i) {
                s += " /g";
                AppendInt(s, i);
            }
            s += "] >> /CharProcs <<";
            for (int i = 0; i < count; ++i) {
                s += " /g";
                AppendInt(s, i);
                s += ' ';
                AppendInt(s, chunk.procs[static_cast<size_t>(i)]);
                s += " 0 R";
            }
            s += " >>";
            if (toUnicode) {
                s += " /ToUnicode ";
                AppendInt(s, toUnicode);
                s += " 0 R";
            }
            s += " >>\nendobj\n";
            Write(s);
        }
    }
}

// ---- the device -------------------------------------------------------------

PdfWriter::PdfWriter(const QString &fileName)
    : fileName_(fileName), layout_(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)),
      engine_(std::make_unique<PdfPaintEngine>(*this))
{
}

PdfWriter::~PdfWriter() = default;

void PdfWriter::SetResolution(int dpi)
{
    if (dpi > 0)
        resolution_ = dpi;
}

bool PdfWriter::NewPage()
{
    return engine_->isActive() && engine_->NewPage();
}

bool PdfWriter::WriteFailed() const
{
    return engine_->Failed();
}

bool PdfWriter::Open()
{
    return engine_->isActive() || engine_->Open();
}

int PdfWriter::ErrorNumber() const
{
    return engine_->Error();
}

QString PdfWriter::ErrorString() const
{
    const int error = engine_->Error();
    if (error == 0)
        return QString();
    return QStringLiteral("cannot write \"%1\": %2").arg(fileName_, QString::fromLocal8Bit(std::strerror(error)));
}

bool PdfWriter::IsTemporaryName(const QString &fileName)
{
    const QString mark = QString::fromLatin1(kTemporaryMark);
    const qsizetype at = fileName.size() - kTemporaryLetters - mark.size();
    if (at < 1 || fileName.mid(at, mark.size()) != mark)
        return false;
    for (qsizetype i = at + mark.size(); i < fileName.size(); ++i) {
        const char16_t c = fileName.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

QStringList PdfWriter::RemoveAbandonedTemporaries(const QString &folder)
{
    QStringList removed;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*") + QString::fromLatin1(kTemporaryMark) +
                                             QStringLiteral("*")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!IsTemporaryName(name))
            continue;
        const QString path = dir.filePath(name);
        const QByteArray encoded = QFile::encodeName(path);
        // Never follows a link, never blocks on a pipe.
        const int fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        char head[kHeaderSize];
        // Abandoned and ours: a regular file of this user's, begun as a
        // document of this writer (its header is written only once the
        // writer holds the lock), whose lock nobody holds, still under
        // the name it was found by.
        const bool abandoned = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::getuid() &&
                               ::pread(fd, head, kHeaderSize, 0) == ssize_t(kHeaderSize) &&
                               std::memcmp(head, kHeader, kHeaderSize) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                               ::lstat(encoded.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
                               named.st_ino == opened.st_ino;
        if (abandoned && ::unlink(encoded.constData()) == 0)
            removed << path;
        ::close(fd);
    }
    return removed;
}

void PdfWriter::Discard()
{
    engine_->Discard();
}

QPaintEngine *PdfWriter::paintEngine() const
{
    return engine_.get();
}

int PdfWriter::metric(PaintDeviceMetric metric) const
{
    // As QPdfWriter answers for the same layout and resolution.
    switch (metric) {
    case PdmWidth: return layout_.paintRectPixels(resolution_).width();
    case PdmHeight: return layout_.paintRectPixels(resolution_).height();
    case PdmDpiX:
    case PdmDpiY: return resolution_;
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 1200;
    case PdmWidthMM: return qRound(layout_.paintRect(QPageLayout::Millimeter).width());
    case PdmHeightMM: return qRound(layout_.paintRect(QPageLayout::Millimeter).height());
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(1 * QPaintDevice::devicePixelRatioFScale());
    default: return QPaintDevice::metric(metric);
    }
}

} // namespace kvLabelPrinter5
