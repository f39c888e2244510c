// The module matrix: function patterns, codeword placement, masks and
// format information.
#include "engine/qrcode/QRSymbolBuilder.h"

#include "platform/ComError.h"
#include "platform/VbMath.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kvLabelPrinter5 {

void QRSymbolBuilder::BuildQRMatrix()
{
    const int32_t n = symbol_.Side;
    matrix_.assign(static_cast<size_t>(n) * n, QRCell{});
    BuildQRFunctionPatterns();
    PlaceQRCodewordBits();
}

void QRSymbolBuilder::BuildQRFunctionPatterns()
{
    const int32_t n = symbol_.Side;
    const bool micro = symbol_.IsMicro();
    auto set = [this](int32_t row, int32_t col, uint8_t kind, int module) {
        QRCell &c = Cell(row, col);
        c.Kind = kind;
        if (module >= 0)
            c.Module = static_cast<uint8_t>(module);
    };

    // Format information areas (the bits come after the mask is chosen) and
    // the dark module of QR symbols.
    if (!micro) {
        for (int32_t i = 0; i <= 8; ++i) {
            set(i, 8, KindFormat, -1);
            set(8, i, KindFormat, -1);
        }
        for (int32_t i = n - 8; i < n; ++i) {
            set(i, 8, KindFormat, -1);
            set(8, i, KindFormat, -1);
        }
        set(n - 8, 8, KindFormat, 1);
    } else {
        for (int32_t i = 1; i <= 8; ++i) {
            set(i, 8, KindFormat, -1);
            set(8, i, KindFormat, -1);
        }
    }

    // Timing patterns: row 6 and column 6 in QR, row 0 and column 0 in Micro QR.
    const int32_t t = micro ? 0 : 6;
    const int32_t last = micro ? n - 1 : n - 8;
    for (int32_t i = 7; i <= last; ++i) {
        set(t, i, KindTiming, i % 2 == 0 ? 1 : 0);
        set(i, t, KindTiming, i % 2 == 0 ? 1 : 0);
    }

    // Finder patterns with their separators.
    auto finder = [&](int32_t top, int32_t left) {
        for (int32_t r = 0; r < 7; ++r) {
            for (int32_t c = 0; c < 7; ++c) {
                const bool ring = r == 0 || r == 6 || c == 0 || c == 6;
                const bool centre = r >= 2 && r <= 4 && c >= 2 && c <= 4;
                set(top + r, left + c, KindFinder, ring || centre ? 1 : 0);
            }
        }
    };
    auto separators = [&](int32_t col1, int32_t col2, int32_t row, int32_t row1, int32_t row2, int32_t col) {
        for (int32_t c = col1; c <= col2; ++c)
            set(row, c, KindSeparator, 0);
        for (int32_t r = row1; r <= row2; ++r)
            set(r, col, KindSeparator, 0);
    };
    finder(0, 0);
    separators(0, 7, 7, 0, 6, 7);
    if (!micro) {
        finder(0, n - 7);
        separators(n - 8, n - 1, 7, 0, 7, n - 8);
        finder(n - 7, 0);
        separators(0, 7, n - 8, n - 7, n - 1, 7);
    }

    // Alignment patterns, except where they would cover a finder pattern.
    for (int32_t a = 0; a < symbol_.AlignmentCount; ++a) {
        for (int32_t b = 0; b < symbol_.AlignmentCount; ++b) {
            const int32_t r = symbol_.AlignmentCenters[a];
            const int32_t c = symbol_.AlignmentCenters[b];
            if ((r == 6 && c == 6) || (r == 6 && c > n - 8) || (c == 6 && r > n - 8))
                continue;
            for (int32_t dr = -2; dr <= 2; ++dr) {
                for (int32_t dc = -2; dc <= 2; ++dc) {
                    const bool dark = dr == -2 || dr == 2 || dc == -2 || dc == 2 || (dr == 0 && dc == 0);
                    // The light ring keeps what lies there (light anyway).
                    set(r + dr, c + dc, KindAlignment, dark ? 1 : -1);
                }
            }
        }
    }

    // Version information, versions 7 to 40: bit i (0 = least significant)
    // at (i / 3, n - 11 + i % 3) and mirrored.
    if (symbol_.VersionIndex > 10) {
        for (int32_t i = 0; i < 18; ++i) {
            const uint8_t bit = symbol_.VersionInfoBits[17 - i];
            set(i / 3, n - 11 + i % 3, KindVersion, bit);
            set(n - 11 + i % 3, i / 3, KindVersion, bit);
        }
    }
}

void QRSymbolBuilder::PlaceQRCodewordBits()
{
    // Two-column zigzag from the bottom-right corner, upward first, skipping
    // function modules; QR skips the vertical timing column 6 as a whole.
    const int32_t n = symbol_.Side;
    const bool micro = symbol_.IsMicro();
    // The walk visits every module once; a stream longer than the data
    // modules is an error, a shorter one leaves the rest light.
    const size_t total = bitStream_.size();
    const uint8_t *bits = bitStream_.data();
    QRCell *cells = matrix_.data();
    size_t next = 0;
    bool upward = true;
    for (int32_t right = n - 1; right >= 1; right -= 2) {
        if (!micro && right == 6)
            right = 5;
        int32_t row = upward ? n - 1 : 0;
        const int32_t step = upward ? -n : n;
        QRCell *pair = cells + static_cast<size_t>(row) * n + right;
        for (int32_t k = 0; k < n; ++k, pair += step) {
            for (int32_t j = 0; j < 2; ++j) {
                QRCell &c = pair[-j];
                if (c.Kind != KindData || next >= total)
                    continue;
                c.Module = bits[next++];
                c.Filled = true;
            }
        }
        upward = !upward;
    }
    if (next < total)
        Fail();
}

namespace {

// Whether mask index m inverts the module at row r, column c.
constexpr bool MaskInverts(int m, int r, int c)
{
    switch (m) {
    case 1: return (r + c) % 2 == 0;
    case 2: return r % 2 == 0;
    case 3: return c % 3 == 0;
    case 4: return (r + c) % 3 == 0;
    case 5: return (r / 2 + c / 3) % 2 == 0;
    case 6: return (r * c) % 2 + (r * c) % 3 == 0;
    case 7: return ((r * c) % 2 + (r * c) % 3) % 2 == 0;
    case 8: return ((r + c) % 2 + (r * c) % 3) % 2 == 0;
    default: return false;
    }
}

// The masks repeat every 12 rows and 6 columns: the inverted masks of a
// module as a bit set (bit m-1 for mask index m), by row mod 12 and
// column mod 6.
struct MaskTiles {
    uint8_t bits[12][6] = {};
    constexpr MaskTiles()
    {
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 6; ++c)
                for (int m = 1; m <= 8; ++m)
                    if (MaskInverts(m, r, c))
                        bits[r][c] = static_cast<uint8_t>(bits[r][c] | (1 << (m - 1)));
    }
};
constexpr MaskTiles kMaskTiles;
static_assert(MaskInverts(5, 13, 7) == bool(kMaskTiles.bits[13 % 12][7 % 6] & 0x10), "tiles repeat");

// The same tiles laid out along a whole row of the largest symbol.
struct MaskRows {
    uint8_t bits[12][177] = {};
    constexpr MaskRows()
    {
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 177; ++c)
                bits[r][c] = kMaskTiles.bits[r][c % 6];
    }
};
constexpr MaskRows kMaskRows;

constexpr int32_t kMicroMasks[4] = {2, 5, 7, 8};

} // namespace

void QRSymbolBuilder::ChooseQRMask(int32_t forcedMask)
{
    const int32_t n = symbol_.Side;
    const bool micro = symbol_.IsMicro();
    // Which masks a symbol uses, as a bit set of mask indexes.
    const uint8_t used = micro ? 0xD2 : 0xFF;
    for (int32_t r = 0; r < n; ++r) {
        const uint8_t *inverted = kMaskRows.bits[r % 12];
        QRCell *line = &matrix_[static_cast<size_t>(r) * n];
        for (int32_t c = 0; c < n; ++c) {
            QRCell &cell = line[c];
            const uint8_t value = static_cast<uint8_t>(-cell.Module); // 0 or 0xFF
            const uint8_t inv = cell.Kind == KindData ? inverted[c] : 0;
            cell.Masked = static_cast<uint8_t>((value ^ inv) & used);
        }
    }

    if (forcedMask != 0) {
        if (forcedMask < 1 || forcedMask > 8 || !((used >> (forcedMask - 1)) & 1))
            Fail();
        maskIndex_ = forcedMask;
        return;
    }
    if (micro) {
        // The highest score wins; on equal scores the first mask in
        // reference order, as ISO/IEC 18004 evaluates them.
        int32_t best = -1;
        for (int32_t m : kMicroMasks) {
            const int32_t score = ScoreMicroQRMask(m);
            if (score > best) {
                best = score;
                maskIndex_ = m;
            }
        }
        return;
    }
    // Scoring mask index 1 to 8 in turn, each against the lowest complete
    // total so far: a mask wins when its total is not above that bound, so
    // the highest index wins a tie. All eight totals come from one pass.
    int32_t totals[8];
    ScoreAllQRMasks(totals);
    int32_t lowest = 16777215;
    for (int32_t m = 1; m <= 8; ++m) {
        if (totals[m - 1] <= lowest) {
            maskIndex_ = m;
            lowest = totals[m - 1];
        }
    }
}

namespace {

// Byte lanes: bit m of the index becomes 1 in byte m.
struct SpreadTable {
    uint64_t lanes[256] = {};
    constexpr SpreadTable()
    {
        for (int i = 0; i < 256; ++i)
            for (int b = 0; b < 8; ++b)
                if ((i >> b) & 1)
                    lanes[i] |= uint64_t(1) << (8 * b);
    }
};
constexpr SpreadTable kSpread;

// Byte lanes: bit m of the index becomes 0xFF in byte m.
struct LaneMaskTable {
    uint64_t lanes[256] = {};
    constexpr LaneMaskTable()
    {
        for (int i = 0; i < 256; ++i)
            for (int b = 0; b < 8; ++b)
                if ((i >> b) & 1)
                    lanes[i] |= uint64_t(0xFF) << (8 * b);
    }
};
constexpr LaneMaskTable kLaneMask;

inline void AddLanes(uint64_t lanes, int32_t *totals, int32_t weight)
{
    for (int m = 0; m < 8; ++m)
        totals[m] += static_cast<int32_t>((lanes >> (8 * m)) & 0xFF) * weight;
}

// The run rule for the eight masks at once: each module is a byte whose bit
// m-1 is its value under mask index m; counters live in byte lanes.
inline void CloseRuns(uint64_t closing, int32_t *totals)
{
    for (int m = 0; m < 8; ++m) {
        const int32_t c = static_cast<int32_t>((closing >> (8 * m)) & 0xFF);
        if (c > 5)
            totals[m] += c - 2;
    }
}

inline void RunsAllMasks(const uint8_t *v, int32_t n, int32_t *totals)
{
    // A lane of 6 or more shows its high bit after adding 122 (or has it
    // already); carries between lanes only cause a needless look.
    constexpr uint64_t kBias = 0x7A7A7A7A7A7A7A7Au;
    constexpr uint64_t kHigh = 0x8080808080808080u;
    uint8_t reference = v[0];
    uint64_t counters = 0; // at most n - 2 = 175 per lane
    for (int32_t t = 1; t <= n - 2; ++t) {
        const uint8_t a = v[t];
        const uint8_t equal = static_cast<uint8_t>(~(a ^ v[t + 1]));
        const uint8_t differs = static_cast<uint8_t>(a ^ reference);
        const uint8_t reset = static_cast<uint8_t>(equal & differs);
        counters += kSpread.lanes[equal ^ reset];
        reference ^= reset; // where a pair of the other colour starts a new count
        const uint64_t resetLanes = kLaneMask.lanes[reset];
        const uint64_t closing = counters & resetLanes;
        if (((closing | (closing + kBias)) & kHigh & resetLanes) != 0)
            CloseRuns(closing, totals);
        counters &= ~resetLanes;
    }
    CloseRuns(counters, totals);
}

#ifdef __SSE2__
// The same rule for two lines at once in the 16 byte lanes of an SSE
// register: lanes 0-7 are masks 1-8 of line p, lanes 8-15 those of line q.
// A module is 0xFF (dark) or 0 in its lane; counters count up by
// subtracting the 0xFF of an increment.
inline void RunsTwoLines(const uint8_t *p, const uint8_t *q, int32_t n, int32_t *totals)
{
    auto expand = [](uint8_t a, uint8_t b) {
        return _mm_set_epi64x(static_cast<long long>(kLaneMask.lanes[b]), static_cast<long long>(kLaneMask.lanes[a]));
    };
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi8(-1);
    const __m128i five = _mm_set1_epi8(5);
    // The lanes above 5 as a bit set.
    auto over = [&](__m128i closing) {
        return ~_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(closing, five), zero)) & 0xFFFF;
    };
    auto close = [totals](__m128i closing, int lanesOver) {
        alignas(16) uint8_t lanes[16];
        _mm_store_si128(reinterpret_cast<__m128i *>(lanes), closing);
        do {
            const int i = __builtin_ctz(static_cast<unsigned>(lanesOver));
            totals[i & 7] += lanes[i] - 2;
            lanesOver &= lanesOver - 1;
        } while (lanesOver != 0);
    };
    __m128i reference = expand(p[0], q[0]);
    __m128i counters = zero;
    __m128i current = expand(p[1], q[1]);
    for (int32_t t = 1; t <= n - 2; ++t) {
        const __m128i next = expand(p[t + 1], q[t + 1]);
        const __m128i equal = _mm_xor_si128(_mm_xor_si128(current, next), ones);
        const __m128i differs = _mm_xor_si128(current, reference);
        const __m128i reset = _mm_and_si128(equal, differs);
        counters = _mm_sub_epi8(counters, _mm_andnot_si128(differs, equal));
        reference = _mm_xor_si128(reference, reset);
        const __m128i closing = _mm_and_si128(counters, reset);
        if (const int lanesOver = over(closing))
            close(closing, lanesOver);
        counters = _mm_andnot_si128(reset, counters);
        current = next;
    }
    if (const int lanesOver = over(counters))
        close(counters, lanesOver);
}
#endif

// The run rule over `count` lines of n modules stored one after another.
inline void RunsAllMasks(const uint8_t *first, int32_t count, int32_t n, int32_t *totals)
{
    int32_t i = 0;
#ifdef __SSE2__
    for (; i + 2 <= count; i += 2)
        RunsTwoLines(first + static_cast<size_t>(i) * n, first + static_cast<size_t>(i + 1) * n, n, totals);
#endif
    for (; i < count; ++i)
        RunsAllMasks(first + static_cast<size_t>(i) * n, n, totals);
}

// The pattern rule for the eight masks at once (see ScoreQRPatterns). With
// q(t) = dark, light, dark from t and o(t) = one of t, t + 1 dark, the
// pattern from s is q(s) & v(s + 3) & q(s + 4), and four light modules from
// t are ~(o(t) | o(t + 2)).
inline void PatternsAllMasks(const uint8_t *v, int32_t n, int32_t *totals)
{
    uint8_t q[180];
    uint8_t o[180];
    for (int32_t t = 0; t + 1 < n; ++t)
        o[t] = static_cast<uint8_t>(v[t] | v[t + 1]);
    for (int32_t t = 0; t + 2 < n; ++t)
        q[t] = static_cast<uint8_t>(v[t] & ~v[t + 1] & v[t + 2]);
    for (int32_t s = 0; s <= n - 8; ++s) {
        const uint8_t pattern = static_cast<uint8_t>(q[s] & v[s + 3] & q[s + 4]);
        if (pattern == 0)
            continue;
        uint8_t hit;
        if (s >= 4)
            hit = static_cast<uint8_t>(pattern & ~(o[s - 4] | o[s - 2]));
        else
            hit = static_cast<uint8_t>(pattern & ~(o[s + 7] | o[s + 9]));
        while (hit != 0) {
            totals[__builtin_ctz(hit)] += 40;
            hit = static_cast<uint8_t>(hit & (hit - 1));
        }
    }
}

} // namespace

void QRSymbolBuilder::ScoreAllQRMasks(int32_t totals[8]) const
{
    const int32_t n = symbol_.Side;
    // Scratch kept between symbols: the matrix read by rows and by columns.
    thread_local std::vector<uint8_t> rowScratch, colScratch;
    rowScratch.resize(static_cast<size_t>(n) * n);
    colScratch.resize(static_cast<size_t>(n) * n);
    uint8_t *const rows = rowScratch.data();
    uint8_t *const cols = colScratch.data();
    const QRCell *cell = matrix_.data();
    uint8_t *row = rows;
    for (int32_t r = 0; r < n; ++r) {
        uint8_t *col = cols + r;
        for (int32_t c = 0; c < n; ++c, ++cell, col += n) {
            const uint8_t m = cell->Masked;
            row[c] = m;
            *col = m;
        }
        row += n;
    }
    int32_t dark[8] = {};
    for (int m = 0; m < 8; ++m)
        totals[m] = 0;
    RunsAllMasks(rows, n, n, totals);
    RunsAllMasks(cols, n, n, totals);
    for (int32_t r = 0; r < n; ++r) {
        const uint8_t *v = &rows[static_cast<size_t>(r) * n];
        PatternsAllMasks(v, n, totals);
        uint64_t rowDark = 0; // at most 177 per lane
        for (int32_t c = 0; c < n; ++c)
            rowDark += kSpread.lanes[v[c]];
        AddLanes(rowDark, dark, 1);
        if (r % 2 == 0 && r <= n - 2) {
            const uint8_t *below = v + n;
            uint64_t tiles = 0; // at most 88 per lane
            for (int32_t t = 0; t <= n - 2; t += 2) {
                const uint8_t a = v[t], b = v[t + 1], c = below[t], d = below[t + 1];
                tiles += kSpread.lanes[static_cast<uint8_t>((a & b & c & d) | ~(a | b | c | d))];
            }
            AddLanes(tiles, totals, 3);
        }
    }
    for (int m = 0; m < 8; ++m)
        totals[m] += ScoreQRDarkProportion(dark[m], n);
    for (int32_t c = 0; c < n; ++c) {
        const uint8_t *v = &cols[static_cast<size_t>(c) * n];
        PatternsAllMasks(v, n, totals);
    }
}

// Run rule over one line: the counter counts equal neighbouring pairs from
// position 1 on; a count above 5 adds counter - 2 when it is closed.
int32_t QRSymbolBuilder::ScoreQRRuns(const uint8_t *v, int32_t n)
{
    int32_t total = 0;
    uint8_t reference = v[0];
    int32_t counter = 0;
    for (int32_t t = 1; t <= n - 2; ++t) {
        if (v[t] != v[t + 1])
            continue;
        if (v[t] == reference) {
            ++counter;
        } else {
            if (counter > 5)
                total += counter - 2;
            counter = 0;
            reference = v[t];
        }
    }
    if (counter > 5)
        total += counter - 2;
    return total;
}

// Finder-like pattern dark, light, dark, dark, dark, light, dark with four
// light modules before it. A pattern starting at positions 0 to 3 has no
// four modules before it; it counts, as in ISO/IEC 18004, when the four
// modules after it are light.
int32_t QRSymbolBuilder::ScoreQRPatterns(const uint8_t *v, int32_t n)
{
    // An 11-module window ending at t: 0000 1011101 is a pattern starting
    // at t - 6 after four light modules; 1011101 0000 one starting at
    // t - 10, which counts only for starts 0 to 3.
    int32_t total = 0;
    uint32_t window = 0;
    for (int32_t t = 0; t < n; ++t) {
        window = ((window << 1) | v[t]) & 0x7FF;
        if (t < 10)
            continue;
        if (window == 0x05D && t <= n - 2)
            total += 40;
        else if (window == 0x5D0 && t <= 13)
            total += 40;
    }
    return total;
}

// The dark share p in percent, rounded halves to even: p itself up to 50,
// then 50 for every full 5 above 50.
int32_t QRSymbolBuilder::ScoreQRDarkProportion(int32_t dark, int32_t n)
{
    const int32_t p = platform::RoundToInt(dark * 100.0 / (static_cast<double>(n) * n));
    return p <= 50 ? p : 50 * ((p - 50) / 5);
}

bool QRSymbolBuilder::ScoreQRMask(int32_t maskIndex, int32_t bound, int32_t &total) const
{
    // The total only grows, so checking the bound after each line gives the
    // same outcome as checking it after every addition.
    const int32_t n = symbol_.Side;
    std::vector<uint8_t> rows(static_cast<size_t>(n) * n);
    std::vector<uint8_t> cols(static_cast<size_t>(n) * n);
    const int shift = maskIndex - 1;
    int32_t dark = 0;
    for (int32_t r = 0; r < n; ++r) {
        const QRCell *line = &matrix_[static_cast<size_t>(r) * n];
        uint8_t *out = &rows[static_cast<size_t>(r) * n];
        for (int32_t c = 0; c < n; ++c) {
            const uint8_t v = (line[c].Masked >> shift) & 1;
            out[c] = v;
            cols[static_cast<size_t>(c) * n + r] = v;
            dark += v;
        }
    }
    total = 0;
    for (int32_t r = 0; r < n; ++r) {
        const uint8_t *v = &rows[static_cast<size_t>(r) * n];
        total += ScoreQRRuns(v, n);
        // Tile rule: only the 2 x 2 tiles whose top-left module has an even
        // row and an even column.
        if (r % 2 == 0 && r <= n - 2) {
            const uint8_t *below = v + n;
            for (int32_t t = 0; t <= n - 2; t += 2) {
                const int sum = v[t] + v[t + 1] + below[t] + below[t + 1];
                if (sum == 0 || sum == 4)
                    total += 3;
            }
        }
        total += ScoreQRPatterns(v, n);
        if (total > bound)
            return false;
    }
    total += ScoreQRDarkProportion(dark, n);
    if (total > bound)
        return false;
    for (int32_t c = 0; c < n; ++c) {
        const uint8_t *v = &cols[static_cast<size_t>(c) * n];
        total += ScoreQRRuns(v, n) + ScoreQRPatterns(v, n);
        if (total > bound)
            return false;
    }
    return true;
}

int32_t QRSymbolBuilder::ScoreMicroQRMask(int32_t maskIndex) const
{
    const int32_t n = symbol_.Side;
    int32_t right = 0;
    int32_t bottom = 0;
    for (int32_t i = 1; i < n; ++i) {
        right += Cell(i, n - 1).MaskedValue(maskIndex);
        bottom += Cell(n - 1, i).MaskedValue(maskIndex);
    }
    return right * bottom * 16;
}

void QRSymbolBuilder::PlaceQRFormatInfo()
{
    const std::vector<uint8_t> bits = LookupQRFormatInfo(options_.level, maskIndex_, symbol_.VersionIndex);
    if (bits.size() != 15)
        Fail();
    const int32_t n = symbol_.Side;
    auto put = [&](int32_t row, int32_t col, int bit) {
        QRCell &c = Cell(row, col);
        if (c.Kind != KindFormat)
            Fail();
        c.Module = bits[static_cast<size_t>(bit)];
    };
    if (symbol_.IsMicro()) {
        for (int i = 0; i <= 7; ++i)
            put(1 + i, 8, i);
        for (int i = 8; i <= 14; ++i)
            put(8, 15 - i, i);
        return;
    }
    for (int i = 0; i <= 5; ++i)
        put(i, 8, i);
    put(7, 8, 6);
    put(8, 8, 7);
    put(8, 7, 8);
    for (int i = 9; i <= 14; ++i)
        put(8, 14 - i, i);
    for (int i = 0; i <= 7; ++i)
        put(8, n - 1 - i, i);
    for (int i = 8; i <= 14; ++i)
        put(n - 15 + i, 8, i);
}

void QRSymbolBuilder::Build(const QString &text, int32_t forcedMask)
{
    Free();
    SegmentQRData(text);
    ChooseQRVersion();
    BuildQRBitStream();
    BuildQRCodewords();
    BuildQRMatrix();
    ChooseQRMask(forcedMask);
    PlaceQRFormatInfo();
}

void QRSymbolBuilder::Free()
{
    segments_.clear();
    bitStream_.clear();
    bitCount_ = 0;
    matrix_.clear();
    maskIndex_ = 0;
    byteEncoding_ = QRByteEncoding::None;
    eciUtf8_ = false;
    refused_ = false;
    text_ = nullptr;
    length_ = 0;
}

} // namespace kvLabelPrinter5
