// GS1 element strings: the data field of one Application Identifier split
// into the parts GS1 gives it (a date into year, month and day; a GTIN into
// indicator digit, item reference and check digit), validated by the AI's
// rule, with computed check digits filled in; and the ordered list of the
// element strings of one code, which the Code 128 class draws.
#pragma once

#include "engine/barcode/AIChunks.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvLabelPrinter5 {

class IBarcode;

// The length of a whole data field that an AI's rule accepts.
struct GS1FieldLength {
    int32_t min = 0;
    int32_t max = 0;
    bool Exact() const { return min == max; }
};

// The field length rule of AI row 0..482; nothing for another row.
std::optional<GS1FieldLength> ElementFieldLength(int32_t row);

// True when the element string of AI row needs no FNC1 after it inside a
// symbol: its AI begins with one of the two-digit prefixes of predefined
// length that every GS1 reader knows.
bool ElementHasPredefinedLength(int32_t row);

// Splits the data field of AI row into its parts and checks them in the
// order of the AI's rule; a check-digit part is replaced by the computed
// digit. On the first broken rule the error is recorded on `owner` (unless
// it already holds one) and nothing is returned.
//   3 field length or part length, 1 number of parts, 2 not numeric,
//   7 character outside the GS1 set, 5 unknown country, 10 unknown
//   currency, 9 bad date or time, 8 not zero, 11 row outside the table.
std::optional<QStringList> SplitElementString(IBarcode &owner, int32_t row, const QString &data);

// The element strings of one code in their order, each with its AI row and
// validated parts. Validation errors are recorded on the owner, which must
// outlive the list.
class GS1ElementStrings {
public:
    explicit GS1ElementStrings(IBarcode &owner) : owner_(owner) {}

    // Validates the data of AI row and appends the element string with
    // Index = Count() + 1; false (error on the owner, nothing appended) when
    // the data breaks the AI's rule.
    bool Add(int32_t row, const QString &data);
    void Clear();
    int32_t Count() const { return chunks_.Count(); }

    // 1-based, like the chunks' Index.
    int32_t Row(int32_t index) const { return rows_.at(static_cast<size_t>(index - 1)); }
    const QStringList &Codes(int32_t index) const { return codes_.at(static_cast<size_t>(index - 1)); }
    const cAIchunk &Item(int32_t index) const { return chunks_.Item(index); }

    // The list as the Code 128 class draws it.
    const cAIChunks &Chunks() const { return chunks_; }

private:
    IBarcode &owner_;
    cAIChunks chunks_;
    std::vector<int32_t> rows_;
    std::vector<QStringList> codes_;
};

} // namespace kvLabelPrinter5
