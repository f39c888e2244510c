// The passwords of a run's server links: a server link whose password the
// run does not know yet asks for it before it connects. The answer goes into
// the run's password cache (never into the link, a file or the settings), so
// the next refresh in this run asks nothing.
#pragma once

#include <QString>

namespace kvLabelPrinter5 {
class DataHolder;
}

namespace Quillmark5 {

// True for a database-server link (MySQL, Oracle, SQL Server without the
// trusted login) whose password the run's cache does not hold.
bool LinkNeedsPassword(const kvLabelPrinter5::DataHolder &holder);

// Keeps password for the holder's link in the run's cache; an empty one is
// kept too (a login without a password), so that it is not asked again.
void KeepAskedLinkPassword(const kvLabelPrinter5::DataHolder &holder, const QString &password);
// Forgets the password the run keeps for the holder's link.
void ForgetLinkPassword(const kvLabelPrinter5::DataHolder &holder);

} // namespace Quillmark5
