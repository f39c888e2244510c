// Version choice, the data bit stream and the error correction codewords.
#include "engine/qrcode/QRSymbolBuilder.h"

#include "platform/ComError.h"

#include <cstring>

namespace kvLabelPrinter5 {

namespace {
constexpr int kEciHeaderBits = 4 + 8; // mode 0111 and the designator 26

// The eight bits of every byte value, most significant first, one byte each.
struct ByteBits {
    uint8_t bits[256][8] = {};
    constexpr ByteBits()
    {
        for (int v = 0; v < 256; ++v)
            for (int i = 0; i < 8; ++i)
                bits[v][i] = static_cast<uint8_t>((v >> (7 - i)) & 1);
    }
};
constexpr ByteBits kByteBits;
} // namespace

int32_t QRSymbolBuilder::GetQRCountWidth(int32_t versionIndex, int32_t mode)
{
    // Columns M1, M2, M3, M4, versions 1-9, 10-26, 27-40; 0 = not allowed.
    static constexpr int8_t kWidths[5][7] = {
        {3, 4, 5, 6, 10, 12, 14}, // numeric
        {0, 3, 4, 5, 9, 11, 13},  // alphanumeric
        {0, 0, 4, 5, 8, 16, 16},  // byte
        {0, 0, 4, 5, 8, 16, 16},  // byte-hex
        {0, 0, 3, 4, 8, 10, 12},  // kanji
    };
    if (mode < 1 || mode > 5 || versionIndex < 1 || versionIndex > 44)
        return 0;
    int column;
    if (versionIndex <= 4)
        column = versionIndex - 1;
    else if (versionIndex <= 13)
        column = 4;
    else if (versionIndex <= 30)
        column = 5;
    else
        column = 6;
    return kWidths[mode - 1][column];
}

int32_t QRSymbolBuilder::ModeIndicatorWidth() const
{
    return symbol_.IsMicro() ? symbol_.VersionIndex - 1 : 4;
}

void QRSymbolBuilder::ChooseQRVersion()
{
    int32_t dataBits = 0;
    int32_t minimum = 1;
    for (const auto &seg : segments_) {
        dataBits += seg.BitCount;
        if (seg.Mode >= kQRModeByte)
            minimum = std::max(minimum, 3);
        else if (seg.Mode == kQRModeAlphanumeric)
            minimum = std::max(minimum, 2);
    }
    minimum = std::max(minimum, options_.symbolSize);
    int32_t start = 0;
    for (;;) {
        QRSymbolInfo row;
        if (!FindQRCapacityRow(row, dataBits, options_.level, minimum, start))
            Refuse();
        const int32_t w = row.VersionIndex <= 4 ? row.VersionIndex - 1 : 4;
        int32_t total = dataBits + w * static_cast<int32_t>(segments_.size());
        for (const auto &seg : segments_)
            total += GetQRCountWidth(row.VersionIndex, seg.Mode);
        if (eciUtf8_ && row.VersionIndex >= 5)
            total += kEciHeaderBits;
        if (total <= row.DataBits) {
            symbol_ = row;
            return;
        }
        ++start;
    }
}

void QRSymbolBuilder::AppendBits(uint32_t value, int32_t width)
{
    for (int32_t i = width - 1; i >= 0; --i)
        bitStream_.push_back(static_cast<uint8_t>((value >> i) & 1));
}

void QRSymbolBuilder::BuildQRBitStream()
{
    const int32_t capacity = symbol_.DataBits;
    bitStream_.clear();
    bitStream_.reserve(static_cast<size_t>(symbol_.DataModules));
    bitCount_ = 0;
    const bool micro = symbol_.IsMicro();
    if (UsesEci())
        AppendBits(0x7, 4), AppendBits(26, 8);
    for (const auto &seg : segments_) {
        const int32_t countWidth = GetQRCountWidth(symbol_.VersionIndex, seg.Mode);
        if (countWidth == 0 || seg.CharCount >= (1 << countWidth))
            Fail();
        if (!micro) {
            static constexpr uint32_t kIndicators[6] = {0, 0x1, 0x2, 0x4, 0x4, 0x8};
            AppendBits(kIndicators[seg.Mode], 4);
        } else if (symbol_.VersionIndex > 1) {
            static constexpr uint32_t kMicroIndicators[6] = {0, 0, 1, 2, 2, 3};
            AppendBits(kMicroIndicators[seg.Mode], ModeIndicatorWidth());
        }
        AppendBits(static_cast<uint32_t>(seg.CharCount), countWidth);
        bitStream_.insert(bitStream_.end(), seg.Bits.begin(), seg.Bits.end());
    }
    bitCount_ = static_cast<int32_t>(bitStream_.size());
    if (static_cast<int32_t>(bitStream_.size()) > capacity)
        Fail();

    // Terminator, cut to the room left.
    static constexpr int kMicroTerminator[5] = {0, 3, 5, 7, 9};
    const int32_t terminator = micro ? kMicroTerminator[symbol_.VersionIndex] : 4;
    int32_t n = static_cast<int32_t>(bitStream_.size());
    if (n < capacity)
        bitStream_.resize(static_cast<size_t>(std::min(capacity, n + terminator)), 0);
    // Zero bits up to the codeword boundary; M1 and M3 end on a 4-bit codeword.
    n = static_cast<int32_t>(bitStream_.size());
    const bool halfLast = symbol_.VersionIndex == 1 || symbol_.VersionIndex == 3;
    if (halfLast && n + 4 >= capacity)
        bitStream_.resize(static_cast<size_t>(capacity), 0);
    else
        bitStream_.resize(static_cast<size_t>((n + 7) / 8 * 8), 0);

    // Pad codewords 0xEC, 0x11, 0xEC, ... from the first pad codeword on;
    // the last 4-bit codeword of M1 and M3 stays 0000.
    n = static_cast<int32_t>(bitStream_.size());
    if (n == capacity)
        return;
    if (n % 8 != 0)
        Fail();
    const int32_t filled = n / 8;
    if (filled > symbol_.DataCodewords)
        Fail();
    const int32_t fullCodewords = halfLast ? symbol_.DataCodewords - 1 : symbol_.DataCodewords;
    for (int32_t k = filled, i = 0; k < fullCodewords; ++k, ++i)
        AppendBits(i % 2 == 0 ? 0xEC : 0x11, 8);
    bitStream_.resize(static_cast<size_t>(capacity), 0);
    if (static_cast<int32_t>(bitStream_.size()) != capacity)
        Fail();
}

void QRSymbolBuilder::BuildQRCodewords()
{
    const bool halfLast = symbol_.VersionIndex == 1 || symbol_.VersionIndex == 3;
    const size_t bits = bitStream_.size();
    std::vector<uint8_t> codewords((bits + 7) / 8, 0);
    const uint8_t *in = bitStream_.data();
    size_t i = 0;
    for (; i + 8 <= bits; i += 8) {
        codewords[i >> 3] =
            static_cast<uint8_t>((in[i] & 1) << 7 | (in[i + 1] & 1) << 6 | (in[i + 2] & 1) << 5 | (in[i + 3] & 1) << 4 |
                                 (in[i + 4] & 1) << 3 | (in[i + 5] & 1) << 2 | (in[i + 6] & 1) << 1 | (in[i + 7] & 1));
    }
    for (; i < bits; ++i)
        codewords[i >> 3] = static_cast<uint8_t>(codewords[i >> 3] | ((in[i] & 1) << (7 - (i & 7))));

    std::vector<QRBlock> blocks = FindQRBlockStructure(symbol_.VersionIndex, options_.level);
    int32_t offset = 0;
    const int32_t count = static_cast<int32_t>(codewords.size());
    if (blocks.size() == 1 && blocks[0].DataCount != count)
        Fail();
    for (auto &b : blocks) {
        if (offset + b.DataCount > count)
            Fail();
        b.Data.assign(codewords.begin() + offset, codewords.begin() + offset + b.DataCount);
        b.Ecc = ComputeQRErrorCorrection(b.Data, b.EccCount);
        offset += b.DataCount;
    }

    std::vector<uint8_t> &out = spareBits_;
    out.assign(static_cast<size_t>(symbol_.DataModules), 0);
    size_t used = 0;
    auto put = [&out, &used](uint8_t value, int width) {
        if (used + static_cast<size_t>(width) > out.size())
            Fail();
        std::memcpy(out.data() + used, kByteBits.bits[value], static_cast<size_t>(width));
        used += static_cast<size_t>(width);
    };
    const int32_t maxData = blocks.back().DataCount;
    for (int32_t j = 0; j < maxData; ++j) {
        for (const auto &b : blocks) {
            if (j < b.DataCount) {
                const bool half = halfLast && j == b.DataCount - 1;
                put(b.Data[j], half ? 4 : 8);
            }
        }
    }
    const int32_t eccCount = blocks.front().EccCount;
    for (int32_t j = 0; j < eccCount; ++j)
        for (const auto &b : blocks)
            put(b.Ecc[j], 8);
    bitStream_.swap(out);
}

} // namespace kvLabelPrinter5
