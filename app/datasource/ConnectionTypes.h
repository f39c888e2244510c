// The connection-type codes a label group's data link stores
// (DataHolder::ConnectionType): the kind of source, the version name the
// label-group dialog lists, and the loader of cDataSource that reads it.
#pragma once

#include <QString>
#include <cstdint>

namespace Quillmark5 {

enum class SourceLoader { File, Text, Express, Outlook, Mailvane, Clipboard };

enum class SourceKind {
    None,
    ExcelWorkbook,
    AccessDatabase,
    DelimitedText,
    DbaseTable,
    LotusSheet,
    MySqlServer,
    OracleServer,
    SqlServer,
    AddressBook,
    OutlookContacts,
    MailvaneList,
    ClipboardText,
    FoxProTable,
};

constexpr int32_t kFirstConnectionType = 1;
constexpr int32_t kLastConnectionType = 23;
constexpr int32_t kConnectionDelimitedText = 6;
constexpr int32_t kConnectionAddressBook = 17;
constexpr int32_t kConnectionOutlook = 18;
constexpr int32_t kConnectionMailvane = 21;
constexpr int32_t kConnectionClipboard = 22;

// The loader every client calls for a code: 6 text, 17 address book, 18
// Outlook contacts, 21 bulk-mail list, 22 clipboard, any other code (also
// one outside 1 to 23) the provider loader RsFile.
SourceLoader LoaderOfConnectionType(int32_t code);
// The kind of source of a code; None outside 1 to 23.
SourceKind KindOfConnectionType(int32_t code);
// The version name the label-group dialog shows ("Excel 97 ~ 2003"); empty
// for the kinds that have none and for unknown codes.
QString ConnectionTypeVersionName(int32_t code);
// The provider kinds whose table is the file itself: dBase and FoxPro.
bool ConnectionTypeReadsFileAsTable(int32_t code);

} // namespace Quillmark5
