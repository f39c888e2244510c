#include "engine/control/LibraryInfo.h"

namespace kvLabelPrinter5 {

QString LibraryVersionText()
{
    return QStringLiteral("5.0.0");
}

} // namespace kvLabelPrinter5
