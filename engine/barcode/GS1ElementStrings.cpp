#include "engine/barcode/GS1ElementStrings.h"

#include "engine/barcode/AIInfo.h"
#include "engine/barcode/GS1TableData.h"
#include "engine/barcode/GS1Tables.h"
#include "engine/barcode/IBarcode.h"
#include "engine/barcode/modBarcode.h"
#include "engine/control/EngineErrors.h"

#include <algorithm>
#include <array>

namespace kvLabelPrinter5 {

namespace {

enum class Op {
    Count,         // exactly n parts
    AtMost,        // at most n parts
    Numeric,       // every part (part < 0) or the part is digits only
    Iso646,        // every part (part < 0) or the part is in the GS1 set
    Lengths,       // part k has exactly lengths[k] characters
    LengthUpTo,    // the part has 1 to n characters
    Country,       // every part (part < 0) or the part is a country number
    Currency,      // the part is a currency number
    Date,          // parts 0, 1, 2 are year, month, day
    DateTime,      // the date, then hour, minute, second
    Zero,          // the part is "0"
    SerialNumeric, // the part is empty, or digits and at most n characters
    SerialIso646,  // the part is empty, or GS1 characters and at most n
    CheckDigit,    // the last part becomes the check digit of the others
};

struct Step {
    Op op;
    int part = -1;
    int n = 0;
    std::vector<int> lengths = {};
};

struct Rule {
    int32_t minLength = 0;
    int32_t maxLength = 0;
    std::vector<int> cuts; // parts of fixed size from the start
    bool rest = false;     // everything after the cuts is one more part
    std::vector<Step> steps;
};

// The rule of every AI row; a row without one is refused.
const std::array<Rule, gs1data::kAIRows> &Rules()
{
    static const std::array<Rule, gs1data::kAIRows> rules = [] {
        std::array<Rule, gs1data::kAIRows> r{};
        auto setName = [&r](const QString &name, const Rule &rule) {
            const int32_t row = cAIInfo::NameToAI(name);
            if (row >= 0)
                r[static_cast<size_t>(row)] = rule;
        };
        auto set = [&setName](const char *name, const Rule &rule) { setName(QString::fromLatin1(name), rule); };
        auto setRange = [&setName](int first, int last, int width, const Rule &rule) {
            for (int n = first; n <= last; ++n)
                setName(QString::number(n).rightJustified(width, QLatin1Char('0')), rule);
        };
        auto fixed = [](std::vector<int> parts, bool checkDigit) {
            Rule rule;
            for (int p : parts)
                rule.maxLength += p;
            rule.minLength = rule.maxLength;
            rule.cuts = parts;
            rule.steps = {{Op::Count, -1, static_cast<int>(parts.size())}, {Op::Numeric}, {Op::Lengths, -1, 0, parts}};
            if (checkDigit)
                rule.steps.push_back({Op::CheckDigit});
            return rule;
        };
        auto text = [](int max) {
            return Rule{1, max, {}, true, {{Op::Count, -1, 1}, {Op::Iso646}, {Op::LengthUpTo, 0, max}}};
        };
        auto date = [] {
            return Rule{6,
                        6,
                        {2, 2, 2},
                        false,
                        {{Op::Count, -1, 3}, {Op::Numeric}, {Op::Lengths, -1, 0, {2, 2, 2}}, {Op::Date}}};
        };

        set("00", fixed({1, 16, 1}, true));
        set("01", fixed({1, 12, 1}, true));
        set("02", fixed({1, 12, 1}, true));
        for (const char *ai : {"10", "21", "23", "420", "8002"})
            set(ai, text(20));
        for (const char *ai : {"11", "12", "13", "15", "17"})
            set(ai, date());
        set("8008", Rule{12,
                         12,
                         {2, 2, 2, 2, 2, 2},
                         false,
                         {{Op::Count, -1, 6}, {Op::Numeric}, {Op::Lengths, -1, 0, {2, 2, 2}}, {Op::DateTime}}});
        set("20", fixed({2}, false));
        set("22", text(29));
        for (const char *ai : {"240", "241", "250", "251", "400", "401", "403", "7002", "8004", "8007"})
            set(ai, text(30));
        setRange(90, 99, 2, text(30));
        set("253", Rule{13,
                        30,
                        {12, 1},
                        true,
                        {{Op::Count, -1, 3},
                         {Op::Numeric, 0},
                         {Op::Numeric, 1},
                         {Op::Lengths, -1, 0, {12, 1}},
                         {Op::SerialNumeric, 2, 17}}});
        set("8003", Rule{14,
                         30,
                         {13, 1},
                         true,
                         {{Op::Count, -1, 3},
                          {Op::Numeric, 0},
                          {Op::Numeric, 1},
                          {Op::Lengths, -1, 0, {13, 1}},
                          {Op::SerialIso646, 2, 16}}});
        const Rule count{1, 8, {}, true, {{Op::Count, -1, 1}, {Op::Numeric}, {Op::LengthUpTo, 0, 8}}};
        set("30", count);
        set("37", count);
        for (int family : {310, 311, 312, 313, 314, 315, 316, 320, 321, 322, 323, 324, 325, 326, 327, 328, 329, 330,
                           331, 332, 333, 334, 335, 336, 337, 340, 341, 342, 343, 344, 345, 346, 347, 348, 349, 350,
                           351, 352, 353, 354, 355, 356, 357, 360, 361, 362, 363, 364, 365, 366, 367, 368, 369})
            setRange(family * 10, family * 10 + 6, 4, fixed({6}, false));
        const Rule amount{1, 15, {}, true, {{Op::Count, -1, 1}, {Op::Numeric}}};
        setRange(3900, 3909, 4, amount);
        setRange(3920, 3929, 4, amount);
        const Rule amountIso{
            1, 18, {3}, true, {{Op::Count, -1, 2}, {Op::Numeric}, {Op::LengthUpTo, 1, 15}, {Op::Currency, 0}}};
        setRange(3910, 3919, 4, amountIso);
        setRange(3930, 3939, 4, amountIso);
        set("402", fixed({16, 1}, true));
        setRange(410, 415, 3, fixed({12, 1}, true));
        // The postal code and the approval number also have to be characters
        // of the GS1 set: anything else could not be carried by the symbol.
        set("421",
            Rule{1, 12, {3}, true, {{Op::Count, -1, 2}, {Op::Country, 0}, {Op::LengthUpTo, 1, 9}, {Op::Iso646, 1}}});
        const Rule country{3, 3, {}, true, {{Op::AtMost, -1, 1}, {Op::Numeric}, {Op::Country}}};
        for (const char *ai : {"422", "424", "425", "426"})
            set(ai, country);
        set("423", Rule{15, 15, {3, 3, 3, 3, 3}, false, {{Op::AtMost, -1, 5}, {Op::Numeric}, {Op::Country}}});
        set("7001", fixed({4, 2, 7}, false));
        setRange(7030, 7039, 4,
                 Rule{1,
                      30,
                      {3},
                      true,
                      {{Op::Count, -1, 2},
                       {Op::Numeric, 0},
                       {Op::Lengths, -1, 0, {3}},
                       {Op::Country, 0},
                       {Op::LengthUpTo, 1, 27},
                       {Op::Iso646, 1}}});
        set("8001", fixed({4, 5, 3, 1, 1}, false));
        set("8005", fixed({6}, false));
        set("8006", fixed({14, 2, 2}, false));
        set("8018", fixed({17, 1}, true));
        set("8020", text(25));
        set("8100", fixed({1, 5}, false));
        set("8101", fixed({1, 5, 2, 2}, false));
        Rule zero = fixed({1, 1}, false);
        zero.steps.push_back({Op::Zero, 0});
        set("8102", zero);
        return r;
    }();
    return rules;
}

const Rule *RuleOf(int32_t row)
{
    if (row < 0 || row > kAITableLastRow)
        return nullptr;
    const Rule &rule = Rules()[static_cast<size_t>(row)];
    return rule.maxLength > 0 ? &rule : nullptr;
}

bool IsCountryNumber(const QString &part)
{
    const cAIInfoISO3166 table;
    for (int32_t row = 0; row <= kISO3166LastRow; ++row)
        if (table.NumericCode(row) == part)
            return true;
    return false;
}

bool IsCurrencyNumber(const QString &part)
{
    const cAIInfoISO4217 table;
    for (int32_t row = 0; row <= kISO4217LastRow; ++row)
        if (table.NumericCode(row) == part)
            return true;
    return false;
}

bool InRange(const QString &digits, int lo, int hi)
{
    const int v = digits.toInt();
    return v >= lo && v <= hi;
}

// The error of a failed step; 0 when the step passes.
int32_t RunStep(const Step &step, QStringList &parts)
{
    const int count = static_cast<int>(parts.size());
    auto each = [&](auto &&test) {
        if (step.part >= 0)
            return step.part < count && test(parts[step.part]);
        for (const QString &p : parts)
            if (!test(p))
                return false;
        return true;
    };
    auto part = [&](int k) { return k < count ? parts[k] : QString(); };
    switch (step.op) {
    case Op::Count: return count == step.n ? 0 : 1;
    case Op::AtMost: return count <= step.n ? 0 : 1;
    case Op::Numeric: return each([](const QString &p) { return IsAllDigits(p); }) ? 0 : 2;
    case Op::Iso646: return each([](const QString &p) { return IsIso646Subset(p); }) ? 0 : 7;
    case Op::Lengths:
        for (size_t k = 0; k < step.lengths.size() && static_cast<int>(k) < count; ++k)
            if (parts[static_cast<int>(k)].size() != step.lengths[k])
                return 3;
        return 0;
    case Op::LengthUpTo: {
        const QString p = part(step.part);
        return !p.isEmpty() && p.size() <= step.n ? 0 : 3;
    }
    case Op::Country: return each(IsCountryNumber) ? 0 : 5;
    case Op::Currency: return IsCurrencyNumber(part(step.part)) ? 0 : 10;
    case Op::Date:
    case Op::DateTime:
        if (!InRange(part(0), 0, 99) || !InRange(part(1), 1, 12) || !InRange(part(2), 0, 31))
            return 9;
        if (step.op == Op::DateTime &&
            (!InRange(part(3), 0, 23) || !InRange(part(4), 0, 59) || !InRange(part(5), 0, 59)))
            return 9;
        return 0;
    case Op::Zero: return part(step.part) == QLatin1String("0") ? 0 : 8;
    case Op::SerialNumeric:
    case Op::SerialIso646: {
        const QString p = part(step.part);
        if (p.isEmpty())
            return 0;
        if (step.op == Op::SerialNumeric ? !IsAllDigits(p) : !IsIso646Subset(p))
            return step.op == Op::SerialNumeric ? 2 : 7;
        return p.size() <= step.n ? 0 : 3;
    }
    case Op::CheckDigit:
        if (count > 0) {
            QString digits;
            for (int k = 0; k + 1 < count; ++k)
                digits += parts[k];
            parts[count - 1] = Mod10CheckDigit(digits);
        }
        return 0;
    }
    return 0;
}

} // namespace

std::optional<GS1FieldLength> ElementFieldLength(int32_t row)
{
    const Rule *rule = RuleOf(row);
    if (!rule)
        return std::nullopt;
    return GS1FieldLength{rule->minLength, rule->maxLength};
}

bool ElementHasPredefinedLength(int32_t row)
{
    cAIInfo ai;
    ai.SetAI(row);
    if (ai.AI() < 0 || !ai.FixedLength())
        return false;
    static const QStringList prefixes =
        QStringLiteral("00 01 02 03 04 11 12 13 14 15 16 17 18 19 20 31 32 33 34 35 36 41").split(QLatin1Char(' '));
    return prefixes.contains(ai.Name().left(2));
}

std::optional<QStringList> SplitElementString(IBarcode &owner, int32_t row, const QString &data)
{
    const Rule *rule = RuleOf(row);
    if (!rule) {
        SetBarcodeError(owner, 11, row);
        return std::nullopt;
    }
    if (data.size() < rule->minLength || data.size() > rule->maxLength) {
        SetBarcodeError(owner, 3, row);
        return std::nullopt;
    }
    QStringList parts;
    qsizetype at = 0;
    for (const int cut : rule->cuts) {
        parts << data.mid(at, cut);
        at = std::min<qsizetype>(at + cut, data.size());
    }
    if (rule->rest)
        parts << data.mid(at);
    for (const Step &step : rule->steps) {
        if (const int32_t error = RunStep(step, parts)) {
            SetBarcodeError(owner, error, row);
            return std::nullopt;
        }
    }
    return parts;
}

bool GS1ElementStrings::Add(int32_t row, const QString &data)
{
    const auto parts = SplitElementString(owner_, row, data);
    if (!parts)
        return false;
    cAIInfo ai;
    ai.SetAI(row);
    chunks_.Add(ai.Name(), parts->join(QString()), ElementHasPredefinedLength(row));
    rows_.push_back(row);
    codes_.push_back(*parts);
    return true;
}

void GS1ElementStrings::Clear()
{
    chunks_.Clear();
    rows_.clear();
    codes_.clear();
}

} // namespace kvLabelPrinter5
