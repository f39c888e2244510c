// Whether a byte array has been filled.
#pragma once

#include <QByteArray>

namespace Quillmark5 {

// True once the array holds an allocation, even of no bytes; false for a
// null array (never filled, or cleared).
bool ArrayHasData(const QByteArray &data);

} // namespace Quillmark5
