#include "engine/pdf417_datamatrix/DataMatrixEncoder.h"

#include "engine/control/EngineErrors.h"
#include "engine/pdf417_datamatrix/DataMatrixTypes.h"

namespace kvLabelPrinter5 {

namespace {

enum Scheme { kAscii = 1, kC40 = 2, kText = 3, kX12 = 4, kEdifact = 5, kBase256 = 6 };

constexpr int kLatchC40 = 230;
constexpr int kLatchBase256 = 231;
constexpr int kUpperShift = 235;
constexpr int kLatchX12 = 238;
constexpr int kLatchText = 239;
constexpr int kLatchEdifact = 240;
constexpr int kUnlatch = 254;
constexpr int kPad = 129;
// The EDIFACT unlatch value 011111 alone in a codeword, two zero bits after it.
constexpr int kEdifactUnlatchCodeword = 0x7C;

bool IsDigit(uint8_t c)
{
    return c >= '0' && c <= '9';
}
// Upper-case hexadecimal digits only.
bool IsHexDigit(uint8_t c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'F');
}
int HexValue(uint8_t c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

int LatchOf(int scheme)
{
    switch (scheme) {
    case kC40: return kLatchC40;
    case kText: return kLatchText;
    case kX12: return kLatchX12;
    case kEdifact: return kLatchEdifact;
    case kBase256: return kLatchBase256;
    default: return 0;
    }
}

// The C40 or Text values of a character; returns how many were written.
int TextValues(bool text, uint8_t c, uint8_t *v)
{
    if (c >= 128) {
        v[0] = 1;  // Shift 2
        v[1] = 30; // Upper Shift
        return 2 + TextValues(text, static_cast<uint8_t>(c - 128), v + 2);
    }
    if (c == 32) {
        v[0] = 3;
        return 1;
    }
    if (IsDigit(c)) {
        v[0] = static_cast<uint8_t>(c - 44);
        return 1;
    }
    if (c < 32) {
        v[0] = 0; // Shift 1
        v[1] = c;
        return 2;
    }
    if (c <= 47) {
        v[0] = 1;
        v[1] = static_cast<uint8_t>(c - 33);
        return 2;
    }
    if (c <= 64) {
        v[0] = 1;
        v[1] = static_cast<uint8_t>(c - 43);
        return 2;
    }
    if (c <= 90) {
        if (!text) {
            v[0] = static_cast<uint8_t>(c - 51);
            return 1;
        }
        v[0] = 2; // Shift 3
        v[1] = static_cast<uint8_t>(c - 64);
        return 2;
    }
    if (c <= 95) {
        v[0] = 1;
        v[1] = static_cast<uint8_t>(c - 69);
        return 2;
    }
    if (text && c >= 97 && c <= 122) {
        v[0] = static_cast<uint8_t>(c - 83);
        return 1;
    }
    v[0] = 2;
    v[1] = static_cast<uint8_t>(c - 96);
    return 2;
}

// The X12 value of a character, -1 when X12 has none.
int X12Value(uint8_t c)
{
    if (c == 13)
        return 0;
    if (c == '*')
        return 1;
    if (c == '>')
        return 2;
    if (c == ' ')
        return 3;
    if (IsDigit(c))
        return c - 44;
    if (c >= 'A' && c <= 'Z')
        return c - 51;
    return -1;
}

} // namespace

DataMatrixEncoder::DataMatrixEncoder(int32_t encodationMode, int32_t symbolSize)
    : encodationMode_(encodationMode), symbolSize_(symbolSize)
{
    modDataMatrix::InitDataMatrixTables();
}

void DataMatrixEncoder::ChooseSymbolSize(int32_t count, DataMatrixSymbolAttributes &attributes) const
{
    attributes = DataMatrixSymbolAttributes();
    if (symbolSize_ != kvDMSS_Auto) {
        const int32_t c = modDataMatrix::CapacityOfSize(symbolSize_);
        if (count < c)
            modDataMatrix::LookupSymbolAttributes(c, attributes,
                                                  symbolSize_ == kvDMSS_008x018 || symbolSize_ == kvDMSS_012x036);
    }
    if (attributes.IsEmpty())
        modDataMatrix::LookupSymbolAttributes(count, attributes, false);
}

int32_t DataMatrixEncoder::CapacityFor(int32_t count) const
{
    if (symbolSize_ != kvDMSS_Auto) {
        const int32_t c = modDataMatrix::CapacityOfSize(symbolSize_);
        if (count < c)
            return c;
    }
    if (count > modDataMatrix::kMaxDataCodewords)
        RaiseLibraryError(380);
    for (const auto &row : datamatrix_generated::kSizeRows)
        if (row.dataCodewords >= count)
            return row.dataCodewords;
    return modDataMatrix::kMaxDataCodewords;
}

void DataMatrixEncoder::PutAsciiChar(uint8_t c)
{
    if (c < 128) {
        Put(c + 1);
    } else {
        Put(kUpperShift);
        Put(c - 127);
    }
}

void DataMatrixEncoder::PutAsciiRun(int from, int to)
{
    int i = from;
    while (i < to) {
        if (i + 1 < to && IsDigit(text_[i]) && IsDigit(text_[i + 1])) {
            Put(130 + (text_[i] - '0') * 10 + (text_[i + 1] - '0'));
            i += 2;
        } else {
            PutAsciiChar(text_[i]);
            ++i;
        }
    }
}

int DataMatrixEncoder::AsciiCodewords(int from, int to) const
{
    int n = 0;
    int i = from;
    while (i < to) {
        if (i + 1 < to && IsDigit(text_[i]) && IsDigit(text_[i + 1])) {
            i += 2;
            n += 1;
        } else {
            n += text_[i] < 128 ? 1 : 2;
            ++i;
        }
    }
    return n;
}

void DataMatrixEncoder::EncodeData(const QByteArray &text)
{
    data_.clear();
    base256_.clear();
    text_ = reinterpret_cast<const uint8_t *>(text.constData());
    len_ = static_cast<int>(text.size());
    pos_ = 0;
    afterUnlatch_ = false;
    latchIndex_ = -1;
    if (encodationMode_ == kvDME_Mixed || encodationMode_ == kvDME_Asc) {
        currentMode_ = kAscii;
    } else {
        currentMode_ = encodationMode_;
        latchIndex_ = Count();
        Put(LatchOf(currentMode_));
    }
    while (pos_ < len_) {
        switch (currentMode_) {
        case kAscii: AsciiStep(); break;
        case kC40:
        case kText:
        case kX12: TripletRun(); break;
        case kEdifact: EdifactRun(); break;
        default: Base256Group(); break;
        }
    }
    if (currentMode_ == kBase256)
        WriteBase256Field();
    text_ = nullptr;
}

void DataMatrixEncoder::AsciiStep()
{
    if (pos_ + 1 < len_ && IsDigit(text_[pos_]) && IsDigit(text_[pos_ + 1])) {
        Put(130 + (text_[pos_] - '0') * 10 + (text_[pos_ + 1] - '0'));
        pos_ += 2;
        afterUnlatch_ = false;
        return;
    }
    const bool fixedTriplets =
        encodationMode_ == kvDME_C40 || encodationMode_ == kvDME_Txt || encodationMode_ == kvDME_X12;
    if (fixedTriplets && !afterUnlatch_) {
        currentMode_ = encodationMode_;
        latchIndex_ = Count();
        Put(LatchOf(currentMode_));
        return;
    }
    PutAsciiChar(text_[pos_++]);
    afterUnlatch_ = false;
}

void DataMatrixEncoder::PutTriples(size_t valueCount)
{
    for (size_t i = 0; i < valueCount; i += 3) {
        const int a = values_[i];
        const int b = i + 1 < valueCount ? values_[i + 1] : 0;
        const int c = i + 2 < valueCount ? values_[i + 2] : 0;
        const int v = 1600 * a + 40 * b + c + 1;
        Put(v / 256);
        Put(v % 256);
    }
}

// One run of C40, Text or X12: characters until one fills the third place of
// a triple, or to the end of the text.
void DataMatrixEncoder::TripletRun()
{
    const int scheme = currentMode_;
    values_.clear();
    charEnds_.clear();
    for (;;) {
        uint8_t v[8];
        int n;
        if (scheme == kX12) {
            const int x = X12Value(text_[pos_]);
            if (x < 0)
                RaiseLibraryError(380);
            v[0] = static_cast<uint8_t>(x);
            n = 1;
        } else {
            n = TextValues(scheme == kText, text_[pos_], v);
        }
        values_.insert(values_.end(), v, v + n);
        ++pos_;
        charEnds_.push_back(values_.size());
        if (values_.size() % 3 == 0 || pos_ == len_)
            break;
    }
    if (pos_ < len_) {
        PutTriples(values_.size());
        if (len_ - pos_ <= 2) {
            // The last one or two characters go to ASCII.
            Put(kUnlatch);
            currentMode_ = kAscii;
            afterUnlatch_ = true;
        }
        return;
    }

    // End of the text. A triple may only be left part-full in C40 and Text,
    // and only with two values, whose pad 0 (Shift 1) readers ignore; a lone
    // value would read back as a control character and X12 has no pad value
    // at all (0 is carriage return). The characters that do not fit whole
    // triples are written in ASCII after the run.
    const auto acceptable = [scheme](size_t n) { return n % 3 == 0 || (scheme != kX12 && n % 3 == 2); };
    size_t kept = charEnds_.size();
    size_t keep = values_.size();
    while (!acceptable(keep)) {
        --kept;
        keep = kept == 0 ? 0 : charEnds_[kept - 1];
    }
    const int tailStart = len_ - static_cast<int>(charEnds_.size() - kept);
    PutTriples(keep);
    if (tailStart == len_) {
        // Unlatch unless the data fills the symbol.
        if (CapacityFor(Count()) > Count()) {
            Put(kUnlatch);
            currentMode_ = kAscii;
        }
        return;
    }
    if (keep == 0 && latchIndex_ == Count() - 1)
        data_.pop_back(); // nothing of the run is left: the latch before it goes too
    else
        Put(kUnlatch);
    currentMode_ = kAscii;
    PutAsciiRun(tailStart, len_);
    pos_ = len_;
}

void DataMatrixEncoder::EdifactRun()
{
    int vals[4];
    int n = 0;
    while (pos_ < len_ && n < 4) {
        const uint8_t c = text_[pos_];
        if (c < 32 || c > 94)
            RaiseLibraryError(380);
        vals[n++] = c & 0x3F;
        ++pos_;
    }
    if (n == 4) {
        const int bits = (vals[0] << 18) | (vals[1] << 12) | (vals[2] << 6) | vals[3];
        Put(bits >> 16);
        Put((bits >> 8) & 0xFF);
        Put(bits & 0xFF);
        if (pos_ < len_)
            return;
        EdifactEnd(len_);
    } else {
        EdifactEnd(pos_ - n);
    }
}

// The end of EDIFACT data: the unlatch value closes the data, written only
// in the codewords that carry its bits (a zero codeword after it would read
// as an invalid ASCII codeword). Readers take whatever follows a group as
// ASCII when fewer than three codewords are left, so there the last
// characters are written in ASCII without an unlatch.
void DataMatrixEncoder::EdifactEnd(int tailStart)
{
    pos_ = len_;
    const int tail = len_ - tailStart;
    if (tail > 0 && latchIndex_ == Count() - 1) {
        // Not one group written: plain ASCII without the latch.
        data_.pop_back();
        currentMode_ = kAscii;
        PutAsciiRun(tailStart, len_);
        return;
    }
    if (tail == 0) {
        if (CapacityFor(Count()) - Count() >= 3)
            Put(kEdifactUnlatchCodeword);
        currentMode_ = kAscii;
        return;
    }
    if (CapacityFor(Count() + AsciiCodewords(tailStart, len_)) - Count() <= 2) {
        currentMode_ = kAscii;
        PutAsciiRun(tailStart, len_);
        return;
    }
    int bits = 0;
    for (int i = 0; i < 4; ++i) {
        const int v = i < tail ? (text_[tailStart + i] & 0x3F) : (i == tail ? 31 : 0);
        bits = (bits << 6) | v;
    }
    const int codewords = (6 * (tail + 1) + 7) / 8;
    for (int i = 0; i < codewords; ++i)
        Put((bits >> (16 - 8 * i)) & 0xFF);
    currentMode_ = kAscii;
}

void DataMatrixEncoder::Base256Group()
{
    const int left = len_ - pos_;
    if (left == 1)
        RaiseLibraryError(380);
    const int g = left >= 3 ? 3 : 2;
    const uint8_t c0 = text_[pos_];
    const uint8_t c1 = text_[pos_ + 1];
    if (!IsHexDigit(c0) || !IsHexDigit(c1))
        RaiseLibraryError(380);
    int value = HexValue(c0) * 16 + HexValue(c1);
    if (g == 3) {
        const uint8_t c2 = text_[pos_ + 2];
        if (c2 != ' ') {
            const int h = HexValue(c2);
            if (h < 0)
                RaiseLibraryError(380);
            value = value * 16 + h;
        }
    }
    base256_.push_back(static_cast<uint8_t>(value & 0xFF));
    pos_ += g;
}

// The Base 256 field: its length, then the bytes, all randomised by position.
// The length is always written out, so that pad codewords after the field are
// not taken for data.
void DataMatrixEncoder::WriteBase256Field()
{
    const int n = static_cast<int>(base256_.size());
    if (n > modDataMatrix::kMaxDataCodewords - 3)
        RaiseLibraryError(380);
    int position = Count() + 1;
    if (n <= 249) {
        Put(modDataMatrix::Randomize255(n, position++));
    } else {
        Put(modDataMatrix::Randomize255(n / 250 + 249, position++));
        Put(modDataMatrix::Randomize255(n % 250, position++));
    }
    for (uint8_t b : base256_)
        Put(modDataMatrix::Randomize255(b, position++));
}

namespace modDataMatrix {

int Randomize253(int value, int position)
{
    const int t = value + ((149 * position) % 253) + 1;
    return t <= 254 ? t : t - 254;
}

int Randomize255(int value, int position)
{
    return (value + ((149 * position) % 255) + 1) % 256;
}

void AddPadCodewords(std::vector<uint8_t> &data, int32_t capacity)
{
    const int32_t n = static_cast<int32_t>(data.size());
    if (n >= capacity)
        return;
    data.reserve(static_cast<size_t>(capacity));
    data.push_back(kPad);
    for (int32_t k = n + 1; k < capacity; ++k)
        data.push_back(static_cast<uint8_t>(Randomize253(kPad, k + 1)));
}

std::vector<uint8_t> ComputeErrorCorrection(const DataMatrixSymbolAttributes &a, const std::vector<uint8_t> &data)
{
    std::vector<uint8_t> ecc(static_cast<size_t>(a.EccCodewords));
    const int blocks = a.BlockCount;
    const int perBlock = a.EccPerBlock;
    if (blocks <= 1) {
        EncodeReedSolomonInto(a.Generator, data, perBlock, ecc.data());
        return ecc;
    }
    const bool rotated = a.SizeNumber == kvDMSS_144x144;
    std::vector<uint8_t> block;
    block.reserve(static_cast<size_t>(a.DataPerBlock));
    uint8_t blockEcc[256];
    for (int b = 0; b < blocks; ++b) {
        block.clear();
        for (size_t i = static_cast<size_t>(b); i < data.size(); i += static_cast<size_t>(blocks))
            block.push_back(data[i]);
        EncodeReedSolomonInto(a.Generator, block, perBlock, blockEcc);
        // In 144 x 144 the stream starts with the blocks 8 and 9.
        const int slot = rotated ? (b < 8 ? b + 2 : b - 8) : b;
        for (int j = 0; j < perBlock; ++j)
            ecc[static_cast<size_t>(j * blocks + slot)] = blockEcc[j];
    }
    return ecc;
}

DataMatrixCodewords BuildDataMatrixCodewords(const QByteArray &text, int32_t encodationMode, int32_t symbolSize)
{
    DataMatrixEncoder encoder(encodationMode, symbolSize);
    encoder.EncodeData(text);
    DataMatrixCodewords out;
    out.data = encoder.DataStream();
    encoder.ChooseSymbolSize(static_cast<int32_t>(out.data.size()), out.attributes);
    AddPadCodewords(out.data, out.attributes.DataCodewords);
    out.ecc = ComputeErrorCorrection(out.attributes, out.data);
    out.codewords.reserve(out.data.size() + out.ecc.size());
    out.codewords = out.data;
    out.codewords.insert(out.codewords.end(), out.ecc.begin(), out.ecc.end());
    return out;
}

} // namespace modDataMatrix
} // namespace kvLabelPrinter5
