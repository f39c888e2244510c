// Typed access to single rows of the GS1 tables: cAIInfo for a row of the
// Application Identifier table, cAIInfoISO3166 and cAIInfoISO4217 for the
// country and currency tables; the character test of GS1 text fields; and
// what the error texts need of an AI row.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace kvLabelPrinter5 {

// One row of the "AI" table. A new object has no row (AI -1) and answers
// every getter with an empty text, 0 or false.
class cAIInfo {
public:
    // Selects row 0..482; any other value, or the row already selected,
    // changes nothing.
    void SetAI(int32_t row);
    int32_t AI() const { return ai_; }

    QString Name() const;
    int32_t MaxSize() const;
    int32_t CheckSumPosition() const;
    QString Title() const;
    QString Description() const;
    bool FixedLength() const;
    bool AlphaNumeric() const;
    QString IncopatibleList() const;
    QString MandatoryList() const;

    // The row of the AI whose name is exactly `digits`; -1 for none.
    static int32_t NameToAI(const QString &digits);

private:
    QString Cell(int32_t column) const;

    int32_t ai_ = -1;
};

// Rows 0..239 of the country table; another row raises engine error 12.
class cAIInfoISO3166 {
public:
    QString Country(int32_t row) const;
    QString AlphabeticCode2(int32_t row) const;
    QString AlphabeticCode3(int32_t row) const;
    QString NumericCode(int32_t row) const;
};

// Rows 0..172 of the currency table; another row raises engine error 12.
class cAIInfoISO4217 {
public:
    QString CurrencyName(int32_t row) const;
    QString AlphabeticCode(int32_t row) const;
    QString NumericCode(int32_t row) const;
};

// True when every character belongs to the 82 characters GS1 allows in text
// fields: "!", """, "%" to "?", "A" to "Z", "_" and "a" to "z". True for an
// empty text.
bool IsIso646Subset(const QString &text);

struct AIRowInfo {
    QString name;             // the AI's number, such as "00"
    int maxSize = 0;          // data length without check digit
    int checkSumPosition = 0; // 0 when the data has no check digit
    bool fixedLength = false;
};

// What the error texts of row 0..482 state; nothing for another row. The
// length is the one the AI's element-string rule enforces: an exact length
// reads as fixed, a range by its greatest length.
std::optional<AIRowInfo> LookupAIRow(int row);

} // namespace kvLabelPrinter5
