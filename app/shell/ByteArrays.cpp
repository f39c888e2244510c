#include "app/shell/ByteArrays.h"

namespace Quillmark5 {

bool ArrayHasData(const QByteArray &data) { return !data.isNull(); }

} // namespace Quillmark5
