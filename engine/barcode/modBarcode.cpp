#include "engine/barcode/modBarcode.h"

#include "engine/control/LibraryInfo.h"
#include "platform/ComError.h"
#include "platform/Cp1252.h"
#include "platform/VbMath.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QThread>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace kvLabelPrinter5 {

namespace {

// The size at which a face's proportions are measured: large enough that
// hinting and rounding of the metrics do not matter.
constexpr int kRatioProbeHeight = 1200;

// Largest frame side a symbol may have (100 m in 0.01 mm).
constexpr double kMaxFrameSide = 1.0e7;

std::mutex g_fontMutex;

QHash<QString, float> &RatioTable()
{
    static QHash<QString, float> table;
    return table;
}

// Each face as measured for its width ratio: a copy at another size gives the
// same metrics as the face matched again at that size, without the matching.
// Font engines belong to the thread that made them; other threads match.
struct ProbeFont {
    QRawFont raw;
    QThread *thread = nullptr;
};

std::mutex g_probeMutex;

QHash<QString, ProbeFont> &ProbeFonts()
{
    static QHash<QString, ProbeFont> table;
    return table;
}

QFont PlainFont(const QString &face, int pixelSize)
{
    QFont font(face);
    font.setPixelSize(std::max(1, pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Metrics of the fonts already used: a symbol's text is measured often with
// the same handful of fonts. Text extents are the sum of the characters'
// advances (no kerning), each character measured once per font.
struct MetricsEntry {
    BarcodeFont font;
    QFontMetricsF metrics;
    double height = 0;
    std::array<double, 256> advance; // by ANSI code; < 0 = not measured yet
};

QHash<QString, std::shared_ptr<MetricsEntry>> &MetricsTable()
{
    static QHash<QString, std::shared_ptr<MetricsEntry>> table;
    return table;
}

// Caller holds g_fontMutex.
MetricsEntry &MetricsOf(const BarcodeFont &font)
{
    static std::shared_ptr<MetricsEntry> last;
    if (last && last->font.height == font.height && last->font.width == font.width && last->font.face == font.face)
        return *last;
    const QString key =
        QString::number(font.height) + QLatin1Char('|') + QString::number(font.width) + QLatin1Char('|') + font.face;
    auto &table = MetricsTable();
    auto it = table.constFind(key);
    if (it == table.constEnd()) {
        if (table.size() > 256)
            table.clear();
        auto entry = std::make_shared<MetricsEntry>(MetricsEntry{font, QFontMetricsF(ToQFont(font)), 0, {}});
        entry->height = entry->metrics.height();
        entry->advance.fill(-1.0);
        it = table.insert(key, entry);
    }
    last = *it;
    return *last;
}

} // namespace

float GetFontWidthRatio(const QString &face)
{
    if (face.isEmpty())
        return 0.0f;
    static QString lastFace;
    static float lastRatio = 0.0f;
    {
        std::lock_guard<std::mutex> lock(g_fontMutex);
        if (lastRatio != 0.0f && face == lastFace)
            return lastRatio;
    }
    const QString key = face.toLower();
    {
        std::lock_guard<std::mutex> lock(g_fontMutex);
        const float known = RatioTable().value(key, 0.0f);
        if (known != 0.0f) {
            lastFace = face;
            lastRatio = known;
            return known;
        }
    }
    const QRawFont probe = QRawFont::fromFont(PlainFont(face, kRatioProbeHeight));
    const double avg = probe.averageCharWidth();
    if (!(avg > 0) || !std::isfinite(avg))
        return 0.0f;
    {
        std::lock_guard<std::mutex> lock(g_probeMutex);
        ProbeFonts().insert(face, ProbeFont{probe, QThread::currentThread()});
    }
    const float ratio = static_cast<float>(avg / kRatioProbeHeight);
    std::lock_guard<std::mutex> lock(g_fontMutex);
    RatioTable().insert(key, ratio);
    return ratio;
}

std::optional<BarcodeFont> CreateBarcodeFont(int32_t height, const QString &face)
{
    if (height < 0)
        return std::nullopt;
    BarcodeFont font;
    font.face = face;
    font.height = height;
    font.width = RoundUnits(static_cast<double>(GetFontWidthRatio(face)) * height);
    return font;
}

namespace {

// The average character width of a plain font, from its face's probe when
// the face has been measured.
double NaturalCharWidth(const QFont &plain)
{
    QRawFont raw;
    {
        std::lock_guard<std::mutex> lock(g_probeMutex);
        const auto it = ProbeFonts().constFind(plain.family());
        if (it != ProbeFonts().constEnd() && it->thread == QThread::currentThread())
            raw = it->raw;
    }
    if (!raw.isValid())
        return QFontMetricsF(plain).averageCharWidth();
    raw.setPixelSize(plain.pixelSize());
    return raw.averageCharWidth();
}

} // namespace

QFont ToQFont(const BarcodeFont &font)
{
    // The same construction as the symbol replay, so that what is measured
    // here is what will be drawn.
    QFont qf = PlainFont(font.face, font.height);
    if (font.width > 0) {
        const double natural = NaturalCharWidth(qf);
        if (natural > 0) {
            const int stretch = RoundUnits(100.0 * font.width / natural);
            qf.setStretch(std::clamp(stretch, 1, 4000));
        }
    }
    return qf;
}

BarcodeTextExtent MeasureBarcodeText(const BarcodeFont &font, const QString &text)
{
    BarcodeTextExtent extent;
    if (font.height <= 0)
        return extent;
    std::lock_guard<std::mutex> lock(g_fontMutex);
    MetricsEntry &entry = MetricsOf(font);
    double width = 0;
    for (const QChar ch : text) {
        const auto code = platform::UnicodeToCp1252(ch.unicode());
        const uint8_t b = code ? *code : uint8_t('?');
        double &adv = entry.advance[b];
        if (adv < 0)
            adv = entry.metrics.horizontalAdvance(QChar(platform::Cp1252ToUnicode(b)));
        width += adv;
    }
    extent.cx = RoundUnits(width);
    extent.cy = RoundUnits(entry.height);
    return extent;
}

bool IsUsableFrame(double width, double height)
{
    return std::isfinite(width) && std::isfinite(height) && width >= 0 && height >= 0 && width <= kMaxFrameSide &&
           height <= kMaxFrameSide;
}

std::unique_ptr<platform::SymbolRecorder> CreateBarcodeEmfDC(double width, double height, const QString &text)
{
    if (!IsUsableFrame(width, height))
        return nullptr;
    return std::make_unique<platform::SymbolRecorder>(width, height, LibraryTitle(), text);
}

void PlaySymbol(platform::SymbolRecorder &target, const platform::SymbolRecordList &source, int32_t left, int32_t top,
                int32_t right, int32_t bottom)
{
    if (source.FrameWidth() <= 0 || source.FrameHeight() <= 0)
        return;
    const double sx = double(right - left) / source.FrameWidth();
    const double sy = double(top - bottom) / source.FrameHeight();
    auto mapX = [&](int32_t x) { return RoundUnits(left + x * sx); };
    auto mapY = [&](int32_t y) { return RoundUnits(top + y * sy); };
    for (const auto &r : source.Rects())
        target.FillRect(mapX(r.left), mapY(r.top), mapX(r.right), mapY(r.bottom), r.color);
    for (auto t : source.Texts()) {
        t.left = mapX(t.left);
        t.right = mapX(t.right);
        t.top = mapY(t.top);
        t.bottom = mapY(t.bottom);
        t.fontHeight = RoundUnits(t.fontHeight * sy);
        t.fontWidth = RoundUnits(t.fontWidth * sx);
        target.DrawText(t);
    }
}

QString ToAnsiText(const QString &text)
{
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii || platform::IsCp1252(text))
        return text;
    return platform::FromCp1252(platform::ToCp1252(text));
}

void DrawBarcodeText(platform::SymbolRecorder &emf, const BarcodeFont &font, QRgb color, int32_t left, int32_t top,
                     int32_t right, int32_t bottom, const QString &text, uint32_t flags)
{
    if (text.isEmpty())
        return;
    platform::SymbolTextRecord rec;
    rec.left = left;
    rec.top = top;
    rec.right = right;
    rec.bottom = bottom;
    rec.text = ToAnsiText(text);
    rec.flags = flags;
    rec.fontFace = font.face;
    rec.fontHeight = font.height;
    rec.fontWidth = font.width;
    rec.color = color;
    emf.DrawText(std::move(rec));
}

QRgb BarcodeColorToRgb(platform::OleColor color)
{
    const platform::OleColor bgr = platform::OleColorToRgb(color);
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

bool IsAllDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    }
    return true;
}

QString TakeLeadingDigits(const QString &text, int32_t n, bool exact)
{
    if (!IsAllDigits(text))
        return QString();
    if (exact)
        return text.size() == n ? text : QString();
    if (n <= 0 || text.size() < n)
        return QString();
    return text.left(n);
}

QString Mod10CheckDigit(const QString &digits)
{
    if (!IsAllDigits(digits))
        platform::RaiseRuntimeError(platform::kErrTypeMismatch);
    // Counted from the left with a leading "0" for an even length, so the
    // rightmost digit is always at an odd place (weight 3).
    const int offset = (digits.size() % 2 == 0) ? 1 : 0;
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i) {
        const int d = digits[i].unicode() - u'0';
        const bool oddPlace = ((i + offset) % 2) == 0;
        sum += oddPlace ? 3 * d : d;
    }
    return QString(QChar(u'0' + (10 - sum % 10) % 10));
}

QString AppendMod10CheckDigit(const QString &digits)
{
    return digits + Mod10CheckDigit(digits);
}

void DrawBarOrSpace(const LinearDrawState &state, int32_t &x, double n, bool bar)
{
    const int32_t next = x + RoundUnits(state.moduleScale * RoundUnits(n * 33.0));
    if (bar && state.emf) {
        int32_t y1 = 0;
        int32_t y2 = RoundUnits(-state.symbolHeight);
        if (state.humanReadable == 1)
            y2 = -2285;
        else if (state.humanReadable == 2)
            y1 = -state.textHeight;
        state.emf->FillRect(x, y1, next, y2, state.barColor);
    }
    x = next;
}

void DrawPostnetBar(const LinearDrawState &state, int32_t &x, bool tall)
{
    if (state.emf)
        state.emf->FillRect(x, tall ? 0 : -127, x + 51, -317, state.barColor);
    x += 102;
}

} // namespace kvLabelPrinter5
