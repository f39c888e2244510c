#include "engine/barcode/cBarcodeGS1128.h"

#include "engine/barcode/AIInfo.h"
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/barcode/cBarcodeEAN128.h"
#include "engine/control/EngineErrors.h"

namespace kvLabelPrinter5 {

namespace {

constexpr int32_t kErrInvalidValue = 380;

// True when `code` from `at` on begins with a known AI in parentheses: "(",
// two to four characters naming an AI of the table, ")".
bool KnownAIAt(const QString &code, qsizetype at)
{
    const QStringView rest = QStringView(code).mid(at);
    if (rest.size() < 4 || rest[0] != QLatin1Char('('))
        return false;
    const qsizetype close = rest.indexOf(QLatin1Char(')'), 1);
    if (close < 3 || close > 5)
        return false;
    return cAIInfo::NameToAI(rest.mid(1, close - 1).toString()) >= 0;
}

// True when a mandatory-list entry names the AI `name`: a three-character
// entry beginning with "3" stands for its AIs with 0 to 6 decimals.
bool EntryMatches(const QString &entry, const QString &name)
{
    if (entry.size() == 3 && entry.startsWith(QLatin1Char('3')))
        return name.size() == 4 && name.startsWith(entry) && name[3] >= QLatin1Char('0') && name[3] <= QLatin1Char('6');
    return name == entry;
}

QStringList ListEntries(const QString &list)
{
    return list.isEmpty() ? QStringList() : list.split(QLatin1Char('\\'));
}

} // namespace

platform::SymbolPtr cBarcodeGS1128::EmfMake(const QString &code)
{
    BarcodeCacheKey key;
    key.symbology = kvGS1128;
    key.code = code;
    key.color = static_cast<int32_t>(foreColor_);
    key.fontName = fontName_;
    key.options[0] = humanReadable_;
    key.flag = checkAISequence_;
    key.fontSize = fontSize_;
    if (auto hit = BarcodeSymbolCache::Get(key)) {
        SetLastErr(hit->lastErr);
        SetLastErrDesc(hit->lastErrDesc);
        return hit->symbol;
    }
    platform::SymbolPtr symbol = Build(code);
    // Only drawn symbols are stored, so a hit never carries an error.
    if (symbol)
        BarcodeSymbolCache::Put(key, {symbol, 0, QString()});
    return symbol;
}

bool cBarcodeGS1128::CheckCode(const QString &code)
{
    elements_.Clear();
    if (code.isEmpty()) {
        SetBarcodeError(*this, kErrInvalidValue);
        return false;
    }
    if (!Parse(code) || elements_.Count() == 0) {
        SetBarcodeError(*this, kErrInvalidValue);
        return false;
    }
    return !checkAISequence_ || CheckCombinations();
}

platform::SymbolPtr cBarcodeGS1128::Build(const QString &code)
{
    if (!CheckCode(code))
        return nullptr;
    cBarcodeEAN128 code128;
    code128.SetForeColor(foreColor_);
    code128.SetFontName(fontName_);
    code128.SetHumanReadable(humanReadable_);
    code128.SetFontSize(fontSize_);
    platform::SymbolPtr symbol = code128.CreateEAN128ByChunks(elements_.Chunks());
    // A list too long for one symbol is refused by the Code 128 class; its
    // reason is this symbol's reason.
    if (!symbol && code128.LastErr() != 0 && LastErr() == 0) {
        SetLastErr(code128.LastErr());
        SetLastErrDesc(code128.LastErrDesc());
    }
    return symbol;
}

bool cBarcodeGS1128::Parse(const QString &code)
{
    enum class State { ExpectOpen, ReadingAI, ReadingData };
    try {
        State state = State::ExpectOpen;
        QString digits, data;
        cAIInfo ai;
        int32_t row = -1;
        const qsizetype n = code.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = code[i];
            switch (state) {
            case State::ExpectOpen:
                if (c != QLatin1Char('('))
                    return false;
                digits.clear();
                data.clear();
                state = State::ReadingAI;
                ++i;
                break;
            case State::ReadingAI:
                if (c == QLatin1Char(')')) {
                    row = cAIInfo::NameToAI(digits);
                    if (row < 0) {
                        SetBarcodeErrorArgs(*this, 15, {digits});
                        return false;
                    }
                    ai = cAIInfo();
                    ai.SetAI(row);
                    state = State::ReadingData;
                } else {
                    digits += c;
                }
                ++i;
                break;
            case State::ReadingData:
                if (c == QLatin1Char('(') &&
                    !(ai.AlphaNumeric() && data.size() < ai.MaxSize() && !KnownAIAt(code, i))) {
                    // The "(" begins the next element string: read it again.
                    if (!elements_.Add(row, data))
                        return false;
                    state = State::ExpectOpen;
                    break;
                }
                data += c;
                ++i;
                // The last character closes its element string, a "(" taken
                // as data included.
                if (i == n) {
                    if (!elements_.Add(row, data))
                        return false;
                    state = State::ExpectOpen;
                }
                break;
            }
        }
        return state == State::ExpectOpen;
    } catch (...) {
        return false;
    }
}

bool cBarcodeGS1128::CheckCombinations()
{
    const int32_t count = elements_.Count();
    for (int32_t a = 1; a <= count; ++a) {
        cAIInfo info;
        info.SetAI(elements_.Row(a));
        const QString nameA = elements_.Item(a).AI();
        for (const QString &entry : ListEntries(info.IncopatibleList())) {
            for (int32_t b = 1; b <= count; ++b) {
                if (b != a && elements_.Item(b).AI() == entry) {
                    SetBarcodeErrorArgs(*this, 13, {nameA, entry});
                    return false;
                }
            }
        }
        const QStringList mandatory = ListEntries(info.MandatoryList());
        if (mandatory.isEmpty())
            continue;
        // A GTIN needs a measure or count beside it only when it is that of
        // a variable measure trade item (indicator digit 9).
        if (nameA == QLatin1String("01") && !elements_.Item(a).PrintCodes().startsWith(QLatin1Char('9')))
            continue;
        bool found = false;
        for (const QString &entry : mandatory) {
            for (int32_t b = 1; b <= count && !found; ++b)
                found = b != a && EntryMatches(entry, elements_.Item(b).AI());
            if (found)
                break;
        }
        if (!found) {
            SetBarcodeErrorArgs(*this, 14, {nameA, mandatory.join(QStringLiteral(", "))});
            return false;
        }
    }
    return true;
}

} // namespace kvLabelPrinter5
