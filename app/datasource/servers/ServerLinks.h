// What the rest of the program asks of a group's data-source link before it
// loads it: whether the load reaches out (to a database server, or by
// running a query stored in the label file), and where its password lives.
// The password never stays in the DataHolder: the holder is written to label
// files and undo snapshots, so the password goes into the run's in-memory
// cache and the holder keeps an empty one.
#pragma once

#include <QString>
#include <cstdint>

namespace kvLabelPrinter5 {
class DataHolder;
}

namespace Quillmark5 {

// True when loading the link connects to a database server (MySQL, Oracle,
// SQL Server) or runs a stored query (a provider kind whose Table is query
// text). Opening a label file asks the user before the first such load.
bool LinkConnectsOrRunsQuery(int32_t connectionType, bool executeAsQuery);
bool LinkConnectsOrRunsQuery(const kvLabelPrinter5::DataHolder &holder);

// Keeps the password the user gave for the holder's link in the run's cache
// and empties the holder's own. An empty password forgets the cached one.
void RememberLinkPassword(kvLabelPrinter5::DataHolder &holder, const QString &password);

// The password to load the holder's link with: the cached one, or empty.
QString LinkPassword(const kvLabelPrinter5::DataHolder &holder);

} // namespace Quillmark5
