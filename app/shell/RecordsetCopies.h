// Detached copies of record sets: the copy a window keeps of a label group's
// records, of a lookup table or of a table read from a file.
#pragma once

#include "platform/RecordSet.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Quillmark5 {

// The two ways a copy is made, in the order they are tried: the record set's
// own copy, then the field-by-field copy. Replaceable so that tests can make
// either fail.
struct RecordsetCopyWays {
    std::function<std::shared_ptr<platform::RecordSet>(platform::RecordSet &)> whole;
    std::function<std::shared_ptr<platform::RecordSet>(platform::RecordSet &, QString &)> fieldByField;
};

// A copy that shares nothing with source (fields with their definitions,
// and the records under the source's filter and sort), or nullptr. A closed
// source is opened first. When the whole copy fails the field-by-field copy
// is tried; when that fails too, one stop message shows both reasons and the
// result is nullptr. A null source gives nullptr without a message.
std::shared_ptr<platform::RecordSet> CopyRecordset(const std::shared_ptr<platform::RecordSet> &source);
std::shared_ptr<platform::RecordSet> CopyRecordset(const std::shared_ptr<platform::RecordSet> &source,
                                                   const RecordsetCopyWays &ways);

// The field-by-field copy; the fields named in longTextFields (exact
// comparison) become long text fields. On failure errorText gets the reason
// and the result is nullptr; errorText is left alone on success.
std::shared_ptr<platform::RecordSet> CopyRecordsetFields(platform::RecordSet &source, QString &errorText,
                                                         const QStringList *longTextFields = nullptr);

// One of the items equals text exactly (letter case counts); false for a
// null or empty list.
bool CollectionHasText(const QStringList *collection, const QString &text);

} // namespace Quillmark5
