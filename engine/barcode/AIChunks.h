// The parsed GS1 element strings that GS1-128 hands to the Code 128 class:
// an ordered list of elements, each an Application Identifier with its data.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace kvLabelPrinter5 {

class cAIchunk {
public:
    cAIchunk() = default;
    cAIchunk(int32_t index, bool fixedLength, QString ai, QString data)
        : index_(index), fixedLength_(fixedLength), ai_(std::move(ai)), data_(std::move(data))
    {
    }

    // 1-based place of the element in its list.
    int32_t Index() const { return index_; }
    void SetIndex(int32_t value) { index_ = value; }
    // True when the AI has a fixed data length, so no FNC1 has to follow it.
    bool FixedLength() const { return fixedLength_; }
    void SetFixedLength(bool value) { fixedLength_ = value; }
    // The AI digits ("01").
    const QString &AI() const { return ai_; }
    void SetAI(const QString &value) { ai_ = value; }
    // The element's data.
    const QString &Data() const { return data_; }
    void SetData(const QString &value) { data_ = value; }

    // The AI in parentheses, for the text line: "(01)".
    QString PrintAI() const { return QLatin1Char('(') + ai_ + QLatin1Char(')'); }
    // AI digits followed by the data, for the bars.
    QString PrintBarcode() const { return ai_ + data_; }
    // The data, for the text line.
    QString PrintCodes() const { return data_; }

private:
    int32_t index_ = 0;
    bool fixedLength_ = false;
    QString ai_;
    QString data_;
};

class cAIChunks {
public:
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // Appends an element; its Index becomes its 1-based place.
    cAIchunk &Add(const QString &ai, const QString &data, bool fixedLength)
    {
        items_.emplace_back(Count() + 1, fixedLength, ai, data);
        return items_.back();
    }
    // Appends a prepared element as it is (its Index is not changed).
    void Append(const cAIchunk &chunk) { items_.push_back(chunk); }
    void Clear() { items_.clear(); }

    // The elements in the order they were added.
    std::vector<cAIchunk>::const_iterator begin() const { return items_.begin(); }
    std::vector<cAIchunk>::const_iterator end() const { return items_.end(); }
    // 1-based; std::out_of_range outside 1..Count.
    const cAIchunk &Item(int32_t index) const { return items_.at(static_cast<size_t>(index - 1)); }

private:
    std::vector<cAIchunk> items_;
};

} // namespace kvLabelPrinter5
