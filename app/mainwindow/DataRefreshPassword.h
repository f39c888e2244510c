// The password question of a refresh: a server link whose password the run
// does not know yet asks for it before it connects. The answer goes into the
// run's password cache (never into the link, a file or the settings), so
// the next refresh in this run asks nothing. Every question goes through one
// prompt, which tests replace.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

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

// Asks for a password; linkText names the link. Nothing on Cancel.
using LinkPasswordPrompt = std::function<std::optional<QString>(const QString &linkText, QWidget *owner)>;
std::optional<QString> AskLinkPassword(const QString &linkText, QWidget *owner);
// Installs prompt (empty: the masked dialog again); returns the one it
// replaces.
LinkPasswordPrompt SetLinkPasswordPrompt(LinkPasswordPrompt prompt);

} // namespace Quillmark5
