// The private clipboard format of active text and the copying of chunks
// between lists. The format is the byte image of a property bag holding
// "<name>_Count" (a Long) and "<name>_1" ... "<name>_<count>", one chunk
// object each, in content order.
//
// The bytes may come from any process: the reader goes through the
// property bag's checked image reader, accepts only chunk objects, checks
// the count against the entries, and skips a chunk the engine refuses.
#pragma once

#include "engine/model/RtfStringExs.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace Quillmark5 {

// Name under which the active-text box registers its clipboard format.
inline const QString &ActiveTextFormatName()
{
    static const QString name = QStringLiteral("kvActiveTextBox");
    return name;
}

// Appends to list a chunk with the thirteen settings of source (kind, plain
// text, field, reference, counter start, step, digits, counter type,
// update-after-print, format, repetitions, restart per group, wrap value,
// seed offset). Raises the engine's error for a value it refuses; nothing is
// appended then.
std::shared_ptr<kvLabelPrinter5::RtfStringEx> AddChunkCopy(kvLabelPrinter5::RtfStringExs &list,
                                                           const kvLabelPrinter5::RtfStringEx &source);

// The bytes of the private format for the chunks of list.
QByteArray WriteActiveTextChunks(const kvLabelPrinter5::RtfStringExs &list);

// The chunks held by the bytes, as new chunks; an empty list for bytes that
// are not the format, a count of 0 or a count the entries cannot hold. A
// missing entry, an entry that is not a chunk and a chunk the engine
// refuses are skipped.
std::shared_ptr<kvLabelPrinter5::RtfStringExs> ReadActiveTextChunks(const QByteArray &bytes);

} // namespace Quillmark5
