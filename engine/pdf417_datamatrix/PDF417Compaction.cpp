#include "engine/pdf417_datamatrix/PDF417Compaction.h"

#include "platform/Cp1252.h"

#include <array>

namespace kvLabelPrinter5::pdf417 {

namespace {

// The four sub-mode tables; a 0 marks the values that are latches or shifts.
constexpr char kUpperChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
constexpr char kLowerChars[] = "abcdefghijklmnopqrstuvwxyz ";
constexpr char kMixedChars[] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '&', '\r', '\t', ',',
                                ':', '#', '-', '.', '$', '/', '+', '%', '*', '=', '^', 0,    ' '};
constexpr char kPunctChars[] = {';',  '<', '>', '@', '[', '\\', ']', '_', '`', '~', '!', '\r', '\t', ',', ':',
                                '\n', '-', '.', '$', '/', '"',  '|', '*', '(', ')', '?', '{',  '}',  '\''};

using ValueTable = std::array<std::array<int8_t, 128>, 4>;

constexpr ValueTable MakeValueTable()
{
    ValueTable t{};
    for (auto &row : t)
        for (auto &v : row)
            v = -1;
    auto fill = [&t](int mode, const char *chars, int count) {
        for (int i = 0; i < count; ++i)
            if (chars[i] != 0)
                t[mode][static_cast<unsigned char>(chars[i])] = static_cast<int8_t>(i);
    };
    fill(kUpper, kUpperChars, 27);
    fill(kLower, kLowerChars, 27);
    fill(kMixed, kMixedChars, 27);
    fill(kPunctuation, kPunctChars, 29);
    return t;
}

constexpr ValueTable kValues = MakeValueTable();

// Values that latch from one sub-mode to another. Lower to upper has no
// latch: an upper-case letter in lower is always shifted.
struct Latch {
    int count;
    int8_t v[2];
};
constexpr Latch kLatches[4][4] = {
    /* upper */ {{0, {}}, {1, {27}}, {1, {28}}, {2, {28, 25}}},
    /* lower */ {{0, {}}, {0, {}}, {1, {28}}, {2, {28, 25}}},
    /* mixed */ {{1, {28}}, {1, {27}}, {0, {}}, {1, {25}}},
    /* punct */ {{1, {29}}, {2, {29, 27}}, {2, {29, 28}}, {0, {}}},
};

constexpr int kShiftUpper = 27; // in lower
constexpr int kShiftPunct = 29; // in upper, lower and mixed
constexpr int kPad = 29;

bool InAnyTable(uint8_t code)
{
    return code < 128 &&
           (kValues[0][code] >= 0 || kValues[1][code] >= 0 || kValues[2][code] >= 0 || kValues[3][code] >= 0);
}

void AppendPairs(std::vector<int> &values, std::vector<uint16_t> &out)
{
    if (values.size() % 2 != 0)
        values.push_back(kPad);
    for (size_t i = 0; i < values.size(); i += 2)
        out.push_back(static_cast<uint16_t>(30 * values[i] + values[i + 1]));
    values.clear();
}

void CompactBytes(const std::vector<uint8_t> &codes, int start, int length, std::vector<uint16_t> &out)
{
    out.push_back(length % 6 == 0 ? kLatchByteFull : kLatchByte);
    int i = start;
    const int end = start + length;
    for (; end - i >= 6; i += 6) {
        uint64_t v = 0;
        for (int j = 0; j < 6; ++j)
            v = (v << 8) | codes[i + j];
        uint16_t group[5];
        for (int j = 4; j >= 0; --j) {
            group[j] = static_cast<uint16_t>(v % 900);
            v /= 900;
        }
        out.insert(out.end(), group, group + 5);
    }
    for (; i < end; ++i)
        out.push_back(codes[i]);
}

bool CompactNumeric(const std::vector<uint8_t> &codes, int start, int length, std::vector<uint16_t> &out)
{
    out.push_back(kLatchNumeric);
    for (int g = start; g < start + length; g += 44) {
        const int n = std::min(44, start + length - g);
        // "1" followed by the group's digits, as decimal digits.
        std::array<uint8_t, 45> digits{};
        digits[0] = 1;
        for (int i = 0; i < n; ++i) {
            const uint8_t c = codes[g + i];
            if (c < '0' || c > '9')
                return false;
            digits[i + 1] = static_cast<uint8_t>(c - '0');
        }
        // Repeated long division by 900; each remainder is the next less
        // significant base-900 digit.
        std::array<uint16_t, 16> base900{};
        int count = 0;
        int first = 0;
        const int total = n + 1;
        while (first < total) {
            int rem = 0;
            for (int i = first; i < total; ++i) {
                const int cur = rem * 10 + digits[i];
                digits[i] = static_cast<uint8_t>(cur / 900);
                rem = cur % 900;
            }
            base900[count++] = static_cast<uint16_t>(rem);
            while (first < total && digits[first] == 0)
                ++first;
        }
        for (int i = count - 1; i >= 0; --i)
            out.push_back(base900[i]);
    }
    return true;
}

// Text compaction. A character that no sub-mode table holds is carried by
// byte compaction inside the text: a single one by the byte shift, a run by a
// byte latch and a latch back to text. Before either, the text values are
// closed on a whole codeword.
bool CompactTextSegment(const std::vector<uint8_t> &codes, int start, int length, std::vector<uint16_t> &out)
{
    out.push_back(kLatchText);
    const size_t first = out.size();
    std::vector<int> values;
    values.reserve(static_cast<size_t>(length) + 8);
    int s = kUpper;
    const int end = start + length;
    for (int i = start; i < end; ++i) {
        const uint8_t ch = codes[i];
        if (ch < 128 && kValues[s][ch] >= 0) {
            values.push_back(kValues[s][ch]);
            continue;
        }
        int t = -1;
        if (ch < 128) {
            for (int m = kUpper; m <= kPunctuation; ++m) {
                if (m != s && kValues[m][ch] >= 0) {
                    t = m;
                    break;
                }
            }
        }
        if (t == kPunctuation) {
            const bool last = i + 1 == end;
            if (last || (codes[i + 1] < 128 && kValues[s][codes[i + 1]] >= 0)) {
                values.push_back(kShiftPunct);
                values.push_back(kValues[kPunctuation][ch]);
                continue;
            }
        } else if (t == kUpper && s == kLower) {
            values.push_back(kShiftUpper);
            values.push_back(kValues[kUpper][ch]);
            continue;
        }
        if (t >= 0) {
            const Latch &l = kLatches[s][t];
            for (int j = 0; j < l.count; ++j)
                values.push_back(l.v[j]);
            values.push_back(kValues[t][ch]);
            s = t;
            continue;
        }
        // A byte character: find the run of them.
        int runEnd = i + 1;
        while (runEnd < end && !InAnyTable(codes[runEnd]))
            ++runEnd;
        if (runEnd - i == 1) {
            // The sub-mode survives the shift. Close an odd number of values
            // with a real latch rather than a pad, so that no pending shift
            // meets the byte.
            if (values.size() % 2 != 0) {
                const int to = s == kMixed ? kUpper : (s == kPunctuation ? kUpper : kMixed);
                values.push_back(kLatches[s][to].v[0]);
                s = to;
            }
            AppendPairs(values, out);
            out.push_back(kShiftByte);
            out.push_back(ch);
        } else {
            AppendPairs(values, out);
            CompactBytes(codes, i, runEnd - i, out);
            if (runEnd < end)
                out.push_back(kLatchText);
            s = kUpper;
        }
        i = runEnd - 1;
    }
    AppendPairs(values, out);
    return out.size() > first;
}

} // namespace

std::optional<std::vector<uint8_t>> CharacterCodes(const QString &text)
{
    std::vector<uint8_t> codes;
    codes.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 128) {
            codes.push_back(static_cast<uint8_t>(u));
            continue;
        }
        const auto b = platform::UnicodeToCp1252(u);
        if (!b)
            return std::nullopt;
        codes.push_back(*b);
    }
    return codes;
}

int DigitRunLength(const std::vector<uint8_t> &codes, int start)
{
    int i = start;
    while (i < static_cast<int>(codes.size()) && codes[i] >= '0' && codes[i] <= '9')
        ++i;
    return i - start;
}

int TextRunLength(const std::vector<uint8_t> &codes, int start)
{
    int i = start;
    while (i < static_cast<int>(codes.size())) {
        const uint8_t c = codes[i];
        const bool text = (c >= 32 && c <= 126) || c == 9 || c == 10 || c == 13;
        if (!text || (c >= '0' && c <= '9'))
            break;
        ++i;
    }
    return i - start;
}

std::vector<Segment> SplitIntoSegments(const std::vector<uint8_t> &codes)
{
    std::vector<Segment> segments;
    const int n = static_cast<int>(codes.size());
    int pos = 0;
    while (pos < n) {
        int run = DigitRunLength(codes, pos);
        uint16_t mode = kLatchNumeric;
        if (run == 0) {
            run = TextRunLength(codes, pos);
            mode = kLatchText;
        }
        if (run == 0) {
            if (!segments.empty() && segments.back().mode == kLatchByte &&
                segments.back().start + segments.back().length == pos) {
                ++segments.back().length;
                ++pos;
                continue;
            }
            run = 1;
            mode = kLatchByte;
        }
        segments.push_back({mode, pos, run});
        pos += run;
    }
    return segments;
}

int TextValue(int subMode, uint8_t code)
{
    if (subMode < kUpper || subMode > kPunctuation || code >= 128)
        return -1;
    return kValues[subMode][code];
}

bool CompactSegment(const std::vector<uint8_t> &codes, const Segment &segment, std::vector<uint16_t> &out)
{
    if (segment.length <= 0 || segment.start < 0 || segment.start + segment.length > static_cast<int>(codes.size()))
        return false;
    switch (segment.mode) {
    case kLatchText: return CompactTextSegment(codes, segment.start, segment.length, out);
    case kLatchNumeric: return CompactNumeric(codes, segment.start, segment.length, out);
    case kLatchByte:
    case kLatchByteFull: CompactBytes(codes, segment.start, segment.length, out); return true;
    default: return false;
    }
}

std::optional<std::vector<uint16_t>> CompactText(const QString &text, int32_t encodingMode)
{
    const auto codes = CharacterCodes(text);
    if (!codes || codes->empty())
        return std::nullopt;
    const int n = static_cast<int>(codes->size());
    std::vector<Segment> segments;
    switch (encodingMode) {
    case 0: segments = SplitIntoSegments(*codes); break;
    case 1: segments.push_back({kLatchText, 0, n}); break;
    case 2: segments.push_back({kLatchNumeric, 0, n}); break;
    default: return std::nullopt;
    }
    std::vector<uint16_t> data;
    data.reserve(static_cast<size_t>(n) + 16);
    for (const Segment &s : segments)
        if (!CompactSegment(*codes, s, data))
            return std::nullopt;
    if (!data.empty() && data.front() == kLatchText)
        data.erase(data.begin());
    return data;
}

} // namespace kvLabelPrinter5::pdf417
