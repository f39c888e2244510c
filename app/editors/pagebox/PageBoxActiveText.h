// The rules of a page box's active text: it holds plain text and the
// references that a printed sheet can answer (page number and count, first
// and last label on the page, label total, the job's file, the layout's
// names, date and time, machine and user); counters, data fields and the
// references to one label are refused. The preview shows each reference's
// design-time value through the reference's own format.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

namespace kvLabelPrinter5 {
class RtfStringEx;
}

namespace Quillmark5 {

// The highest reference a page box takes (the user name).
constexpr int32_t kLastPageBoxReference = 12;

// True for plain text and for references 0 to 12.
bool PageBoxAcceptsItem(int32_t kind, int32_t reference);

// The design-time value of a reference, given the text built so far.
using ReferencePreviewSource = std::function<QVariant(int32_t reference, const QString &textSoFar)>;

// The preview text of one item: a plain item's caption; a reference's
// value through its format (an empty format: the value's plain text);
// nothing for other kinds or when the value cannot be had.
QString PageBoxPreviewText(const kvLabelPrinter5::RtfStringEx &item, const QString &textSoFar,
                           const ReferencePreviewSource &source);

} // namespace Quillmark5
