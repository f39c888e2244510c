// The library's title and version, as hosts and error sources see them.
#pragma once

#include <QString>

namespace kvLabelPrinter5 {

// The library title: the source of engine errors and the first field of
// every symbol description.
inline QString LibraryTitle()
{
    return QStringLiteral("kvLabelPrinter5");
}

QString LibraryVersionText();

} // namespace kvLabelPrinter5
