#include "engine/barcode/cBarcodeEAN128.h"

#include "engine/barcode/BarcodeTypes.h"
#include "platform/Cp1252.h"
#include "platform/VbMath.h"

#include <algorithm>

namespace kvLabelPrinter5 {

using platform::kDT_Center;
using platform::kDT_NoClip;
using platform::kDT_SingleLine;

namespace {

// ISO/IEC 15417 symbol characters 0..105: widths of bar, space, bar, space,
// bar, space in modules.
const char *const kCode128Patterns[106] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232",
};
const char kStop[] = "2331112";

const char *const kControlNames[32] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",  "VT",  "FF", "CR", "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US",
};

constexpr int32_t kTextFactor = 420;
constexpr int32_t kModule = 51;
constexpr int32_t kBarHeight = 3200;
constexpr int32_t kQuietZone = 510;
constexpr int32_t kFinalHeight = 3711;
constexpr int32_t kMaxWidth = 16500;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A run of the code: characters [start, start + length).
struct Run {
    int start;
    int length;
    bool digits;
};

// Maximal digit runs become digit runs (2 digits at the very start, 4
// elsewhere); everything between them forms text runs. An odd digit run then
// gives its last digit to the text run after it.
void SplitRuns(const QByteArray &t, std::vector<Run> &runs)
{
    runs.clear();
    const int n = static_cast<int>(t.size());
    int pending = 0; // first character not yet in a run
    int i = 0;
    while (i < n) {
        if (!IsDigit(t[i])) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && IsDigit(t[j]))
            ++j;
        if (j - i >= (i == 0 ? 2 : 4)) {
            if (i > pending)
                runs.push_back({pending, i - pending, false});
            runs.push_back({i, j - i, true});
            pending = j;
        }
        i = j;
    }
    if (n > pending || runs.empty())
        runs.push_back({pending, n - pending, false});
    // The text after a digit run starts right behind it, so the given digit
    // joins that run by moving its start.
    const size_t original = runs.size();
    for (size_t k = 0; k < original; ++k) {
        if (!runs[k].digits || runs[k].length % 2 == 0)
            continue;
        --runs[k].length;
        if (k + 1 < runs.size()) {
            --runs[k + 1].start;
            ++runs[k + 1].length;
        } else {
            runs.push_back({runs[k].start + runs[k].length, 1, false});
        }
    }
}

bool BeginsWithDigits(const char *t, int length, int n)
{
    if (length < n)
        return false;
    for (int i = 0; i < n; ++i)
        if (!IsDigit(t[i]))
            return false;
    return true;
}

// Appends the data values of automatically chosen code sets: the first
// run's set in *firstSet, the set in force at the end in *lastSet, a switch
// character before every run but the first.
void AppendAutoValues(const QByteArray &codes, int *firstSet, int *lastSet, std::vector<int> &values)
{
    thread_local std::vector<Run> runs;
    SplitRuns(codes, runs);
    const char *t = codes.constData();
    for (size_t k = 0; k < runs.size(); ++k) {
        const char *r = t + runs[k].start;
        const int length = runs[k].length;
        const bool setC = BeginsWithDigits(r, length, k == 0 ? 2 : 4);
        const int set = setC ? cBarcodeEAN128::kCodeC : cBarcodeEAN128::kCodeB;
        if (k == 0)
            *firstSet = set;
        else
            values.push_back(set);
        *lastSet = set;
        if (setC) {
            for (int i = 0; i + 1 < length; i += 2)
                values.push_back((r[i] - '0') * 10 + (r[i + 1] - '0'));
        } else {
            for (int i = 0; i < length; ++i)
                values.push_back(static_cast<uint8_t>(r[i]) - 32);
        }
    }
}

} // namespace

QString cBarcodeEAN128::Pattern(int value)
{
    return (value >= 0 && value <= 105) ? QString::fromLatin1(kCode128Patterns[value]) : QString();
}

void cBarcodeEAN128::SetIsCode128(bool value)
{
    isCode128_ = value;
    if (!value)
        encoding_ = kvCode128_Auto;
}

void cBarcodeEAN128::SetCode128Encoding(int32_t value)
{
    encoding_ = value;
    if (value != kvCode128_Auto)
        isCode128_ = true;
}

void cBarcodeEAN128::FillCacheKey(BarcodeCacheKey &key, const QString &code) const
{
    LinearBarcode::FillCacheKey(key, code);
    key.more[3] = encoding_; // place 19
}

QByteArray cBarcodeEAN128::FilterCharacters(const QString &text) const
{
    // Characters by their ANSI codes; what the code page lacks, and codes
    // outside 32..127 (32..131 in code set C), carry nothing.
    const int upper = encoding_ == kvCode128_C ? 131 : 127;
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const auto b = platform::UnicodeToCp1252(ch.unicode());
        if (b && *b >= 32 && *b <= upper)
            out += static_cast<char>(*b);
    }
    return out;
}

void cBarcodeEAN128::AppendCheckCharacter(std::vector<int> &values)
{
    if (values.empty())
        return;
    long sum = values[0];
    for (size_t i = 1; i < values.size(); ++i)
        sum += static_cast<long>(values[i]) * static_cast<long>(i);
    values.push_back(static_cast<int>(sum % 103));
}

bool cBarcodeEAN128::EncodeText(const QByteArray &codes, std::vector<int> &values)
{
    values.clear();
    if (encoding_ == kvCode128_A || encoding_ == kvCode128_B || encoding_ == kvCode128_C) {
        values.push_back(encoding_ == kvCode128_A ? kStartA : encoding_ == kvCode128_B ? kStartB : kStartC);
        for (const char c : codes)
            values.push_back(static_cast<uint8_t>(c) - 32);
    } else {
        int first = kCodeB, last = kCodeB;
        values.reserve(static_cast<size_t>(codes.size()) + 8);
        values.push_back(kStartB); // the start of the first run's set, below
        if (!isCode128_)
            values.push_back(kFnc1);
        AppendAutoValues(codes, &first, &last, values);
        values[0] = first == kCodeC ? kStartC : kStartB;
    }
    if (static_cast<int>(values.size()) > kMaxSymbolCharacters) {
        values.clear();
        RejectCode();
        return false;
    }
    AppendCheckCharacter(values);
    return true;
}

cBarcodeEAN128::Element cBarcodeEAN128::EncodeElement(const QByteArray &codes)
{
    Element e;
    e.values.reserve(static_cast<size_t>(codes.size()) + 4);
    e.values.push_back(0); // the first run's set, below
    AppendAutoValues(codes, &e.startSet, &e.endSet, e.values);
    e.values[0] = e.startSet;
    return e;
}

bool cBarcodeEAN128::JoinElements(const std::vector<Element> &elements, std::vector<int> &values)
{
    values.clear();
    if (elements.empty()) {
        RejectCode();
        return false;
    }
    int inForce = elements[0].startSet;
    values.push_back(inForce == kCodeC ? kStartC : kStartB);
    values.push_back(kFnc1);
    for (size_t k = 0; k < elements.size(); ++k) {
        const Element &e = elements[k];
        const bool skipSwitch = (k == 0) || e.startSet == inForce;
        values.insert(values.end(), e.values.begin() + (skipSwitch ? 1 : 0), e.values.end());
        inForce = e.endSet;
    }
    if (static_cast<int>(values.size()) > kMaxSymbolCharacters) {
        values.clear();
        RejectCode();
        return false;
    }
    AppendCheckCharacter(values);
    return true;
}

cBarcodeEAN128::Encoded cBarcodeEAN128::Encode(const QString &code)
{
    Encoded enc;
    if (code.isEmpty()) {
        RejectCode();
        return enc;
    }
    if (!isCode128_ && code.contains(QLatin1Char('|'))) {
        std::vector<Element> elements;
        QByteArray joined;
        for (const QString &part : code.split(QLatin1Char('|'))) {
            const QByteArray codes = FilterCharacters(part);
            if (codes.isEmpty())
                continue;
            elements.push_back(EncodeElement(codes));
            joined += codes;
        }
        if (!elements.empty()) {
            for (size_t k = 0; k + 1 < elements.size(); ++k) {
                elements[k].values.push_back(kFnc1);
            }
            enc.text = platform::FromCp1252(joined);
            enc.drawn = JoinElements(elements, enc.values);
            return enc;
        }
    }
    const QByteArray codes = FilterCharacters(code);
    if (codes.isEmpty()) {
        // Nothing the symbology can carry: refused like an empty code.
        RejectCode();
        return enc;
    }
    enc.text = platform::FromCp1252(codes);
    enc.drawn = EncodeText(codes, enc.values);
    return enc;
}

std::vector<int> cBarcodeEAN128::SymbolCharacters(const QString &code)
{
    return Encode(code).values;
}

void cBarcodeEAN128::AppendElementWidths(const std::vector<int> &values, std::vector<uint8_t> &widths)
{
    widths.reserve(widths.size() + 6 * values.size() + 7);
    auto put = [&widths](const char *pattern) {
        for (const char *w = pattern; *w; ++w)
            widths.push_back(static_cast<uint8_t>(*w - '0'));
    };
    for (const int v : values)
        put(kCode128Patterns[v]);
    put(kStop);
}

std::vector<uint8_t> cBarcodeEAN128::ElementWidths(const QString &code)
{
    const Encoded enc = Encode(code);
    std::vector<uint8_t> widths;
    if (enc.drawn)
        AppendElementWidths(enc.values, widths);
    return widths;
}

QString cBarcodeEAN128::DisplayText(const QByteArray &codes) const
{
    QString out;
    out.reserve(codes.size());
    for (const char ch : codes) {
        const int c = static_cast<uint8_t>(ch);
        if (encoding_ == kvCode128_C) {
            out += QStringLiteral("%1").arg(c - 32, 2, 10, QLatin1Char('0'));
        } else if (encoding_ == kvCode128_A && c >= 96 && c <= 127) {
            out += QLatin1Char('[') + QLatin1String(kControlNames[c - 96]) + QLatin1Char(']');
        } else if (encoding_ != kvCode128_A && c == 127) {
            out += QStringLiteral("[DEL]");
        } else {
            out += platform::Cp1252ToUnicode(static_cast<uint8_t>(c));
        }
    }
    return out;
}

QString cBarcodeEAN128::HumanReadableText(const QString &code) const
{
    if (!isCode128_ && code.contains(QLatin1Char('|'))) {
        QByteArray joined;
        for (const QString &part : code.split(QLatin1Char('|')))
            joined += FilterCharacters(part);
        if (!joined.isEmpty())
            return DisplayText(joined);
    }
    return DisplayText(FilterCharacters(code));
}

platform::SymbolPtr cBarcodeEAN128::BuildSymbol(const QString &code)
{
    const Encoded enc = Encode(code);
    return CreateSymbol(enc.text, DisplayText(platform::ToCp1252(enc.text)), enc.drawn, enc.values);
}

platform::SymbolPtr cBarcodeEAN128::CreateEAN128ByChunks(const cAIChunks &chunks)
{
    const int32_t count = chunks.Count();
    std::vector<Element> elements(static_cast<size_t>(std::max<int32_t>(count, 0)));
    std::vector<bool> placed(elements.size(), false);
    QString text;
    int32_t listPlace = 0;
    for (const cAIchunk &chunk : chunks) {
        ++listPlace;
        Element e = EncodeElement(FilterCharacters(chunk.PrintBarcode()));
        if (chunk.Index() != count && !chunk.FixedLength())
            e.values.push_back(kFnc1);
        // Each element goes to the place its Index names; an Index outside
        // the list or already taken keeps the element at its list place.
        int32_t place = chunk.Index();
        if (place < 1 || place > count || placed[static_cast<size_t>(place - 1)])
            place = listPlace;
        if (placed[static_cast<size_t>(place - 1)]) {
            const auto free = std::find(placed.begin(), placed.end(), false);
            place = static_cast<int32_t>(free - placed.begin()) + 1;
        }
        placed[static_cast<size_t>(place - 1)] = true;
        elements[static_cast<size_t>(place - 1)] = std::move(e);
        text += chunk.PrintAI() + chunk.PrintCodes();
    }
    std::vector<int> values;
    if (!JoinElements(elements, values))
        return nullptr;
    return CreateSymbol(text, text, true, values);
}

platform::SymbolPtr cBarcodeEAN128::CreateSymbol(const QString &text, const QString &shown, bool draw,
                                                 const std::vector<int> &values)
{
    const auto font = MakeFont(kTextFactor);
    if (!font)
        return nullptr;
    const BarcodeTextExtent ext = MeasureBarcodeText(*font, text);
    const int32_t tw = ext.cx, th = ext.cy;
    const bool textShown = humanReadable_ == 1 || humanReadable_ == 2;

    const int n = static_cast<int>(values.size());
    const int32_t b = draw ? (11 * n + 13) * kModule : 13 * kModule;
    double W = b, s = 1.0;
    if (textShown && tw > b) {
        W = tw;
        s = double(tw) / b;
    }
    const double H = double(kBarHeight) + th;
    // The picture of W x H gets quiet zones of 5.1 mm on both sides and is
    // stretched to 37.11 mm high; at most 165 mm wide in all (the quiet
    // zones narrow with it). It is recorded straight into the final frame,
    // each point mapped as playing the W x H picture into it would.
    const int32_t Wi = RoundUnits(W), Hi = RoundUnits(H);
    if (!IsUsableFrame(W, H)) {
        RejectCode();
        return nullptr;
    }
    double Wq = W + 2 * kQuietZone;
    int32_t q = kQuietZone;
    if (Wq > kMaxWidth) {
        q = RoundUnits(double(kQuietZone) * kMaxWidth / Wq);
        Wq = kMaxWidth;
    }
    auto emf = NewSymbol(Wq, kFinalHeight, text);
    if (!emf)
        return nullptr;
    const double sx = Wi > 0 ? double(RoundUnits(Wq) - 2 * q) / Wi : 1.0;
    const double sy = Hi > 0 ? double(kFinalHeight) / Hi : 1.0;
    auto mapX = [&](int32_t x) { return RoundUnits(q + x * sx); };
    auto mapY = [&](int32_t y) { return RoundUnits(y * sy); };

    if (draw) {
        // Three bars per symbol character, four in the stop pattern.
        emf->ReserveRects(3 * values.size() + 4);
        const QRgb color = BarColor();
        const int32_t y1 = mapY(humanReadable_ == 2 ? -th : 0);
        const int32_t y2 = mapY(humanReadable_ == 1 ? -kBarHeight : -Hi);
        int32_t x = 0;
        // Element widths by modules (1..4); without stretching and
        // squeezing every position is whole already.
        int32_t width[5];
        for (int w = 0; w <= 4; ++w)
            width[w] = RoundUnits(RoundUnits(w * kModule) * s);
        const bool exact = s == 1.0 && sx == 1.0;
        std::vector<uint8_t> widths;
        AppendElementWidths(values, widths);
        bool bar = true;
        for (const uint8_t w : widths) {
            const int32_t next = x + width[w];
            if (bar) {
                if (exact)
                    emf->FillRect(q + x, y1, q + next, y2, color);
                else
                    emf->FillRect(mapX(x), y1, mapX(next), y2, color);
            }
            x = next;
            bar = !bar;
        }
        if (textShown && !shown.isEmpty()) {
            BarcodeFont mapped = *font;
            mapped.height = RoundUnits(font->height * sy);
            mapped.width = RoundUnits(font->width * sx);
            const int32_t top = humanReadable_ == 1 ? -(kBarHeight + kModule) : 0;
            const int32_t bottom = humanReadable_ == 1 ? -Hi : -th;
            DrawBarcodeText(*emf, mapped, color, mapX(0), mapY(top), mapX(Wi), mapY(bottom), shown,
                            kDT_Center | kDT_SingleLine | kDT_NoClip);
        }
    }
    return emf->Close();
}

} // namespace kvLabelPrinter5
