#include "engine/barcode/AIInfo.h"

#include "engine/barcode/GS1ElementStrings.h"
#include "engine/barcode/GS1TableData.h"
#include "engine/barcode/GS1Tables.h"
#include "platform/Cp1252.h"

#include <QHash>

namespace kvLabelPrinter5 {

void cAIInfo::SetAI(int32_t row)
{
    if (row == ai_ || row < 0 || row > kAITableLastRow)
        return;
    ai_ = row;
}

QString cAIInfo::Cell(int32_t column) const
{
    return ai_ < 0 ? QString() : GetAICell(ai_, column);
}

QString cAIInfo::Name() const
{
    return Cell(kAICellName);
}
int32_t cAIInfo::MaxSize() const
{
    return Cell(kAICellMaxSize).toInt();
}
int32_t cAIInfo::CheckSumPosition() const
{
    return Cell(kAICellCheckSumPosition).toInt();
}
QString cAIInfo::Title() const
{
    return Cell(kAICellTitle);
}
QString cAIInfo::Description() const
{
    return Cell(kAICellDescription);
}
bool cAIInfo::FixedLength() const
{
    return Cell(kAICellFixedLength) == QLatin1String("-1");
}
bool cAIInfo::AlphaNumeric() const
{
    return Cell(kAICellAlphaNumeric) == QLatin1String("-1");
}
QString cAIInfo::IncopatibleList() const
{
    return Cell(kAICellIncopatibleList);
}
QString cAIInfo::MandatoryList() const
{
    return Cell(kAICellMandatoryList);
}

int32_t cAIInfo::NameToAI(const QString &digits)
{
    static const QHash<QString, int32_t> rows = [] {
        QHash<QString, int32_t> h;
        for (int32_t row = gs1data::kAIRows - 1; row >= 0; --row)
            h.insert(QString::fromUtf16(gs1data::kAITable[row][kAICellName]), row);
        return h;
    }();
    return rows.value(digits, -1);
}

QString cAIInfoISO3166::Country(int32_t row) const
{
    return GetISO3166Cell(row, 0);
}
QString cAIInfoISO3166::AlphabeticCode2(int32_t row) const
{
    return GetISO3166Cell(row, 1);
}
QString cAIInfoISO3166::AlphabeticCode3(int32_t row) const
{
    return GetISO3166Cell(row, 2);
}
QString cAIInfoISO3166::NumericCode(int32_t row) const
{
    return GetISO3166Cell(row, 3);
}

QString cAIInfoISO4217::CurrencyName(int32_t row) const
{
    return GetISO4217Cell(row, 0);
}
QString cAIInfoISO4217::AlphabeticCode(int32_t row) const
{
    return GetISO4217Cell(row, 1);
}
QString cAIInfoISO4217::NumericCode(int32_t row) const
{
    return GetISO4217Cell(row, 2);
}

// The characters GS1 allows in text fields: "!" to "z" without "#", "$",
// "@", the square brackets, the backslash, "^" and the grave accent. A GS1
// reader refuses these in an element string, so a symbol carrying them would
// not be read as GS1 data.
bool IsIso646Subset(const QString &text)
{
    for (const QChar ch : text) {
        const auto code = platform::UnicodeToCp1252(ch.unicode());
        if (!code || *code < 33 || *code > 122)
            return false;
        switch (*code) {
        case '#':
        case '$':
        case '@':
        case '[':
        case '\\':
        case ']':
        case '^':
        case '`': return false;
        default: break;
        }
    }
    return true;
}

std::optional<AIRowInfo> LookupAIRow(int row)
{
    const auto length = ElementFieldLength(row);
    if (!length)
        return std::nullopt;
    cAIInfo ai;
    ai.SetAI(row);
    AIRowInfo info;
    info.name = ai.Name();
    info.checkSumPosition = ai.CheckSumPosition();
    info.fixedLength = length->Exact();
    info.maxSize = length->max;
    // A fixed length is stated with the check digit counted separately.
    if (info.fixedLength && info.checkSumPosition != 0)
        info.maxSize -= 1;
    return info;
}

} // namespace kvLabelPrinter5
