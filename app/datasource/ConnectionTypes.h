// The connection-type codes a label group's data link stores
// (DataHolder::ConnectionType), read through the catalogue of source kinds:
// the loader of cDataSource that reads a code and the provider kinds whose
// table is the file itself.
#pragma once

#include "app/datasource/SourceKinds.h"

#include <cstdint>

namespace Quillmark5 {

// The code of delimited text files (checked against the catalogue).
constexpr int32_t kConnectionDelimitedText = 6;

// The loader every client calls for a code: the loader of the code's kind;
// any code outside 1 to 23 the provider loader RsFile.
SourceLoader LoaderOfConnectionType(int32_t code);
// The provider kinds whose table is the file itself: dBase and FoxPro.
bool ConnectionTypeReadsFileAsTable(int32_t code);

} // namespace Quillmark5
