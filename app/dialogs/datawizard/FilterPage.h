// The data wizard's filtering page: the mode list, two conditions of field,
// operator and value, and the AND/OR join.
#pragma once

namespace Quillmark5 {

// Registers the build hook of filtering.
void RegisterFilterPage();

} // namespace Quillmark5
