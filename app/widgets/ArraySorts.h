// In-place sorts of short lists (menu captions, the indices of one paste):
// strings ascending or descending, with or without letter case, and variant
// values ascending or descending, in the order of the program's exchange
// sort: elements that compare equal are not kept in their order (Beta, beta,
// alpha without letter case become alpha, beta, Beta). Any length is sorted.
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace Quillmark5 {

// ignoreCase compares the lower-cased texts; otherwise texts compare code
// unit by code unit (upper-case letters before lower-case ones).
void SortStrings(std::vector<QString> &values, bool ascending, bool ignoreCase);
void SortStrings(QStringList &values, bool ascending, bool ignoreCase);
// Numbers compare by value, texts ordinally; a number and a text by their
// texts.
void SortVariants(std::vector<QVariant> &values, bool ascending);
void SortVariants(QVariantList &values, bool ascending);

} // namespace Quillmark5
