// The data wizard's connection pages: whether the first row holds the
// field names, the separator of delimited text, the password, server,
// port, user and password, table or query, the table list and the query.
#pragma once

#include <cstdint>

class QFont;

namespace Quillmark5 {

class DataWizardWindow;
struct DataWizardChoices;

// Registers the build hooks of header, separator, password, user_pass,
// server, port, table_or_query, table and query.
void RegisterConnectionPages();

// The page builders. Each lays its controls out in the page area and
// presets them from the choices; none changes the choices.
void BuildHeaderPage(DataWizardWindow &window);
void BuildSeparatorPage(DataWizardWindow &window);
void BuildPasswordPage(DataWizardWindow &window);
void BuildUserPassPage(DataWizardWindow &window);
void BuildServerPage(DataWizardWindow &window);
void BuildPortPage(DataWizardWindow &window);
void BuildTableOrQueryPage(DataWizardWindow &window);
void BuildTablePage(DataWizardWindow &window);
void BuildQueryPage(DataWizardWindow &window);

// The text ids that depend on the source: the password page's description
// (the bulk-mail list has its own), the table-or-query page's description
// and table item, and the table page's description (tables for database
// servers and Access, sheets for the other files).
int32_t PasswordPageTextId(const DataWizardChoices &choices);
int32_t TableOrQueryPageTextId(const DataWizardChoices &choices);
int32_t TableOrQueryTableItemTextId(const DataWizardChoices &choices);
int32_t TablePageTextId(const DataWizardChoices &choices);

// The server port box takes at most this many digits.
constexpr int kPortDigits = 5;

// The query box's font: a fixed-pitch face at 9 points.
QFont QueryBoxFont();

} // namespace Quillmark5
