// Splitting the text into numeric, alphanumeric, byte, byte-hex and kanji
// segments, and the data bits of each segment.
#include "engine/qrcode/QRSymbolBuilder.h"

#include "engine/qrcode/ShiftJis.h"
#include "platform/ComError.h"
#include "platform/Cp1252.h"

namespace kvLabelPrinter5 {

namespace {

// Alphanumeric values of 0x20..0x5A; -1 where the character has none.
constexpr int8_t kAlnumValue[0x5B] = {
    36, -1, -1, -1, 37, 38, -1, -1, -1, -1, 39, 40, -1, 41, 42, 43, // 0x20
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  44, -1, -1, -1, -1, -1, // 0x30
    -1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, // 0x40
    25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,                     // 0x50
};

int AlnumValue(char16_t u)
{
    if (u < 0x20 || u > 0x5A)
        return -1;
    return kAlnumValue[u - 0x20];
}

int HexValue(char16_t u)
{
    return u <= '9' ? u - '0' : u - 'A' + 10;
}

} // namespace

QRSymbolBuilder::QRSymbolBuilder(const QROptions &options) : options_(options)
{
    InitQRCodeTables();
}

// Both raise 380 as the engine's errors do (plain number, standard text).
void QRSymbolBuilder::Refuse()
{
    refused_ = true;
    platform::RaiseRuntimeError(platform::kErrInvalidPropertyValue);
}

void QRSymbolBuilder::Fail()
{
    platform::RaiseRuntimeError(platform::kErrInvalidPropertyValue);
}

int32_t QRSymbolBuilder::GetQRKanjiOffset(uint16_t code)
{
    const int low = code & 0xFF;
    if (low == 0x7F || low > 0xFC)
        return 0;
    if (code >= 0x8140 && code <= 0x9FFC)
        return 0x8140;
    if ((code >= 0xE040 && code <= 0xEAFC) || (code >= 0xEB40 && code <= 0xEBBF))
        return 0xC140;
    return 0;
}

int32_t QRSymbolBuilder::GetQRCharClass(char16_t u)
{
    if (u >= '0' && u <= '9')
        return kQRModeNumeric;
    if (u < 0x80)
        return AlnumValue(u) >= 0 ? kQRModeAlphanumeric : kQRModeByte;
    // Only units whose value could be a Shift-JIS lead byte are tried as
    // kanji, so U+00A0..U+00DF always stay bytes.
    if (u <= 0x9F || u >= 0xE0) {
        if (GetQRKanjiOffset(UnicodeToShiftJis(u)) != 0)
            return kQRModeKanji;
    }
    return kQRModeByte;
}

bool QRSymbolBuilder::IsHexDigit(char16_t code)
{
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'F');
}

int32_t QRSymbolBuilder::CountQRRun(int32_t pos, int32_t cls, int32_t limit) const
{
    int32_t n = 0;
    while (pos + n < length_ && classes_[pos + n] == cls) {
        ++n;
        if (limit != 0 && n >= limit)
            break;
    }
    return n;
}

int32_t QRSymbolBuilder::ChooseQRInitialMode() const
{
    const int first = classes_[0];
    switch (first) {
    case kQRModeKanji: return (length_ >= 2 && classes_[1] != kQRModeByte) ? kQRModeKanji : kQRModeByte;
    case kQRModeAlphanumeric: {
        const int32_t n = CountQRRun(0, kQRModeAlphanumeric, 6);
        if (n >= 2 && n <= 5 && n < length_ && classes_[n] == kQRModeByte)
            return kQRModeByte;
        return kQRModeAlphanumeric;
    }
    case kQRModeNumeric: {
        const int32_t n = CountQRRun(0, kQRModeNumeric, 6);
        if (n < length_) {
            if (n == 2 || n == 3)
                return classes_[n] == kQRModeByte ? kQRModeByte : kQRModeNumeric;
            if (n >= 4)
                return classes_[n] == kQRModeAlphanumeric ? kQRModeAlphanumeric : kQRModeNumeric;
        }
        return kQRModeNumeric;
    }
    default: return kQRModeByte;
    }
}

QRSegment &QRSymbolBuilder::AddQRSegment(int32_t mode)
{
    segments_.emplace_back();
    segments_.back().Mode = mode;
    return segments_.back();
}

void QRSymbolBuilder::SegmentQRData(const QString &text)
{
    text_ = reinterpret_cast<const char16_t *>(text.utf16());
    length_ = static_cast<int32_t>(text.size());
    classes_.resize(length_);
    for (int32_t i = 0; i < length_; ++i)
        classes_[i] = static_cast<uint8_t>(GetQRCharClass(text_[i]));

    struct Span {
        int32_t mode, pos, len;
    };
    std::vector<Span> spans;
    const int32_t forced = options_.encodationMode;
    int32_t state = forced != 0 ? forced : (length_ > 0 ? ChooseQRInitialMode() : kQRModeByte);
    int32_t pos = 0;
    while (pos < length_) {
        const int32_t rest = length_ - pos;
        int32_t n = 0;
        switch (state) {
        case kQRModeNumeric:
            n = CountQRRun(pos, kQRModeNumeric, 0);
            if (forced != 0 && n != rest)
                Refuse();
            break;
        case kQRModeAlphanumeric:
            if (forced != 0) {
                for (int32_t i = pos; i < length_; ++i)
                    if (classes_[i] != kQRModeNumeric && classes_[i] != kQRModeAlphanumeric)
                        Refuse();
                n = rest;
            } else {
                n = CountQRRun(pos, kQRModeAlphanumeric, 0);
                if (pos + n < length_ && classes_[pos + n] == kQRModeNumeric) {
                    const int32_t digits = CountQRRun(pos + n, kQRModeNumeric, 0);
                    if (digits < 13)
                        n += digits;
                }
            }
            break;
        case kQRModeByte:
            if (forced != 0) {
                n = rest;
            } else {
                n = CountQRRun(pos, kQRModeByte, 0);
                if (pos + n < length_) {
                    const int32_t cls = classes_[pos + n];
                    const int32_t run = CountQRRun(pos + n, cls, 0);
                    const int32_t shortRun = cls == kQRModeKanji ? 9 : cls == kQRModeAlphanumeric ? 11 : 6;
                    if (run < shortRun)
                        n += run;
                }
            }
            break;
        case kQRModeByteHex: n = rest; break;
        case kQRModeKanji:
            n = CountQRRun(pos, kQRModeKanji, 0);
            if (forced != 0 && n != rest)
                Refuse();
            break;
        default: Fail();
        }
        if (n <= 0)
            Fail();
        spans.push_back({state, pos, n});
        pos += n;
        if (forced != 0 || pos >= length_)
            continue;
        const int32_t next = classes_[pos];
        switch (state) {
        case kQRModeAlphanumeric:
            state = (next == kQRModeNumeric && CountQRRun(pos, kQRModeNumeric, 13) < 13) ? kQRModeAlphanumeric : next;
            break;
        case kQRModeByte:
            if (next == kQRModeKanji && CountQRRun(pos, kQRModeKanji, 9) >= 9)
                state = kQRModeKanji;
            else if (next == kQRModeAlphanumeric && CountQRRun(pos, kQRModeAlphanumeric, 11) >= 11)
                state = kQRModeAlphanumeric;
            else if (next == kQRModeNumeric && CountQRRun(pos, kQRModeNumeric, 6) >= 6)
                state = kQRModeNumeric;
            else
                state = kQRModeByte;
            break;
        default: state = next; break;
        }
    }

    // One byte encoding for the whole symbol, so that a reader decodes every
    // byte segment the same way: the ANSI code page when every character of
    // every byte segment has a byte there that ISO 8859-1 reads the same,
    // else the chosen Unicode form. UTF-8 is announced with ECI 26 where the
    // symbol allows it (QR Code, not Micro QR).
    byteEncoding_ = QRByteEncoding::None;
    eciUtf8_ = false;
    for (const Span &s : spans) {
        if (s.mode != kQRModeByte)
            continue;
        if (byteEncoding_ == QRByteEncoding::None)
            byteEncoding_ = QRByteEncoding::Ansi;
        for (int32_t i = s.pos; i < s.pos + s.len && byteEncoding_ == QRByteEncoding::Ansi; ++i) {
            const char16_t u = text_[i];
            const auto ansi = u <= 0xFF ? platform::UnicodeToCp1252(u) : std::nullopt;
            if (!ansi || *ansi != u)
                byteEncoding_ = options_.stringEncoding == 1 ? QRByteEncoding::Utf8 : QRByteEncoding::Utf16LE;
        }
        if (byteEncoding_ != QRByteEncoding::Ansi)
            break;
    }
    eciUtf8_ = byteEncoding_ == QRByteEncoding::Utf8;
    // Kanji mode means Shift JIS; once ECI 26 announces UTF-8, readers take
    // a kanji segment in that interpretation (or drop it), so kanji runs go
    // into the byte segments as UTF-8 too.
    if (eciUtf8_ && forced == 0) {
        std::vector<Span> merged;
        merged.reserve(spans.size());
        bool lastWasKanji = false;
        for (Span s : spans) {
            const bool kanji = s.mode == kQRModeKanji;
            if (kanji)
                s.mode = kQRModeByte;
            if ((kanji || lastWasKanji) && !merged.empty() && s.mode == kQRModeByte &&
                merged.back().mode == kQRModeByte)
                merged.back().len += s.len;
            else
                merged.push_back(s);
            lastWasKanji = kanji;
        }
        spans.swap(merged);
    }

    segments_.reserve(spans.size());
    for (const Span &s : spans)
        EncodeSegment(AddQRSegment(s.mode), s.pos, s.len);
    classes_.clear();
}

void QRSymbolBuilder::EncodeSegment(QRSegment &seg, int32_t pos, int32_t len)
{
    switch (seg.Mode) {
    case kQRModeNumeric: EncodeQRNumeric(seg, pos, len); break;
    case kQRModeAlphanumeric: EncodeQRAlphanumeric(seg, pos, len); break;
    case kQRModeByte: EncodeQRBytes(seg, pos, len); break;
    case kQRModeByteHex: EncodeQRByteHex(seg, pos, len); break;
    case kQRModeKanji: EncodeQRKanji(seg, pos, len); break;
    default: Fail();
    }
}

void QRSymbolBuilder::AppendQRBits(uint32_t value, int32_t width, QRSegment &seg, int32_t count)
{
    for (int32_t i = width - 1; i >= 0; --i)
        seg.Bits.push_back(static_cast<uint8_t>((value >> i) & 1));
    seg.BitCount += width;
    seg.CharCount += count;
}

void QRSymbolBuilder::EncodeQRNumeric(QRSegment &seg, int32_t pos, int32_t len)
{
    seg.Bits.reserve(static_cast<size_t>(len) * 10 / 3 + 7);
    int32_t i = pos;
    const int32_t end = pos + len;
    while (i < end) {
        const int32_t group = std::min<int32_t>(3, end - i);
        uint32_t value = 0;
        for (int32_t k = 0; k < group; ++k) {
            const char16_t u = text_[i + k];
            if (u < '0' || u > '9')
                Refuse();
            value = value * 10 + (u - '0');
        }
        AppendQRBits(value, group == 3 ? 10 : group == 2 ? 7 : 4, seg, group);
        i += group;
    }
}

void QRSymbolBuilder::EncodeQRAlphanumeric(QRSegment &seg, int32_t pos, int32_t len)
{
    seg.Bits.reserve(static_cast<size_t>(len) * 11 / 2 + 6);
    int32_t i = pos;
    const int32_t end = pos + len;
    while (i < end) {
        const int a = AlnumValue(text_[i]);
        if (a < 0)
            Refuse();
        if (i + 1 < end) {
            const int b = AlnumValue(text_[i + 1]);
            if (b < 0)
                Refuse();
            AppendQRBits(static_cast<uint32_t>(a * 45 + b), 11, seg, 2);
            i += 2;
        } else {
            AppendQRBits(static_cast<uint32_t>(a), 6, seg, 1);
            ++i;
        }
    }
}

void QRSymbolBuilder::EncodeQRBytes(QRSegment &seg, int32_t pos, int32_t len)
{
    switch (byteEncoding_) {
    case QRByteEncoding::Utf8: {
        const QByteArray bytes = QString::fromRawData(reinterpret_cast<const QChar *>(text_ + pos), len).toUtf8();
        seg.Bits.reserve(static_cast<size_t>(bytes.size()) * 8);
        for (char b : bytes)
            AppendQRBits(static_cast<uint8_t>(b), 8, seg, 1);
        break;
    }
    case QRByteEncoding::Utf16LE:
        seg.Bits.reserve(static_cast<size_t>(len) * 16);
        for (int32_t i = pos; i < pos + len; ++i) {
            AppendQRBits(text_[i] & 0xFF, 8, seg, 1);
            AppendQRBits(text_[i] >> 8, 8, seg, 1);
        }
        break;
    default:
        seg.Bits.reserve(static_cast<size_t>(len) * 8);
        for (int32_t i = pos; i < pos + len; ++i) {
            const char16_t u = text_[i];
            const auto ansi = u < 0x80 ? std::optional<uint8_t>(static_cast<uint8_t>(u)) : platform::UnicodeToCp1252(u);
            if (!ansi)
                Fail();
            AppendQRBits(*ansi, 8, seg, 1);
        }
        break;
    }
}

void QRSymbolBuilder::EncodeQRByteHex(QRSegment &seg, int32_t pos, int32_t len)
{
    // Two hexadecimal digits per byte, the bytes separated by one space.
    // Anything else is refused, so that no other separator, nor a third
    // digit, can silently change the bytes.
    int32_t i = pos;
    const int32_t end = pos + len;
    while (i < end) {
        const int32_t left = end - i;
        if (left == 1 || !IsHexDigit(text_[i]) || !IsHexDigit(text_[i + 1]))
            Refuse();
        if (left >= 3 && text_[i + 2] != u' ')
            Refuse();
        AppendQRBits(static_cast<uint32_t>(HexValue(text_[i]) * 16 + HexValue(text_[i + 1])), 8, seg, 1);
        i += std::min<int32_t>(3, left);
    }
}

void QRSymbolBuilder::EncodeQRKanji(QRSegment &seg, int32_t pos, int32_t len)
{
    seg.Bits.reserve(static_cast<size_t>(len) * 13);
    for (int32_t i = pos; i < pos + len; ++i) {
        const uint16_t code = UnicodeToShiftJis(text_[i]);
        const int32_t offset = GetQRKanjiOffset(code);
        if (offset == 0)
            Refuse();
        const uint32_t v = static_cast<uint32_t>(code - offset);
        AppendQRBits((v >> 8) * 0xC0 + (v & 0xFF), 13, seg, 1);
    }
}

} // namespace kvLabelPrinter5
