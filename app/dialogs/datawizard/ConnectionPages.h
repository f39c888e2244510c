// The data wizard's connection pages: whether the first row holds the
// field names, the separator of delimited text, the password, server,
// port, user and password, table or query, the table list and the query.
#pragma once

namespace Quillmark5 {

// Registers the build hooks of header, separator, password, user_pass,
// server, port, table_or_query, table and query.
void RegisterConnectionPages();

} // namespace Quillmark5
