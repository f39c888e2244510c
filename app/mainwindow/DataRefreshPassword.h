// The password question of a refresh: the masked dialog that asks for a
// server link's password (kept in the run's cache, see LinkPasswords.h).
// Every question goes through one prompt, which tests replace.
#pragma once

#include "app/datarefresh/LinkPasswords.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace Quillmark5 {

// Asks for a password; linkText names the link. Nothing on Cancel.
using LinkPasswordPrompt = std::function<std::optional<QString>(const QString &linkText, QWidget *owner)>;
std::optional<QString> AskLinkPassword(const QString &linkText, QWidget *owner);
// Installs prompt (empty: the masked dialog again); returns the one it
// replaces.
LinkPasswordPrompt SetLinkPasswordPrompt(LinkPasswordPrompt prompt);

} // namespace Quillmark5
