#include "app/datasource/ConnectionTypes.h"

#include <array>

namespace Quillmark5 {

namespace {

struct ConnectionTypeRow {
    SourceKind kind;
    const char *versionName;
};

// Index = code - 1.
constexpr std::array<ConnectionTypeRow, kLastConnectionType> kConnectionTypeRows = {{
    {SourceKind::ExcelWorkbook, "Excel 97 ~ 2003"},
    {SourceKind::ExcelWorkbook, "Excel 5.0, 7.0"},
    {SourceKind::ExcelWorkbook, "Excel 4.0"},
    {SourceKind::ExcelWorkbook, "Excel 3.0"},
    {SourceKind::AccessDatabase, "Access 97 ~ 2003"},
    {SourceKind::DelimitedText, ""},
    {SourceKind::DbaseTable, "dBase III"},
    {SourceKind::DbaseTable, "dBase IV"},
    {SourceKind::DbaseTable, "dBase V"},
    {SourceKind::LotusSheet, "Lotus 1-2-3 WK1"},
    {SourceKind::LotusSheet, "Lotus 1-2-3 WK3"},
    {SourceKind::LotusSheet, "Lotus 1-2-3 WK4"},
    {SourceKind::MySqlServer, "MySql 3.51"},
    {SourceKind::MySqlServer, "MySql 5.1"},
    {SourceKind::OracleServer, ""},
    {SourceKind::SqlServer, ""},
    {SourceKind::AddressBook, ""},
    {SourceKind::OutlookContacts, ""},
    {SourceKind::ExcelWorkbook, "Excel 2007 - 2013"},
    {SourceKind::AccessDatabase, "Access 2007 - 2013"},
    {SourceKind::MailvaneList, ""},
    {SourceKind::ClipboardText, ""},
    {SourceKind::FoxProTable, "Fox Pro"},
}};

bool KnownConnectionType(int32_t code)
{
    return code >= kFirstConnectionType && code <= kLastConnectionType;
}

} // namespace

SourceLoader LoaderOfConnectionType(int32_t code)
{
    switch (code) {
    case kConnectionDelimitedText:
        return SourceLoader::Text;
    case kConnectionAddressBook:
        return SourceLoader::Express;
    case kConnectionOutlook:
        return SourceLoader::Outlook;
    case kConnectionMailvane:
        return SourceLoader::Mailvane;
    case kConnectionClipboard:
        return SourceLoader::Clipboard;
    default:
        return SourceLoader::File;
    }
}

SourceKind KindOfConnectionType(int32_t code)
{
    return KnownConnectionType(code) ? kConnectionTypeRows[size_t(code - 1)].kind : SourceKind::None;
}

QString ConnectionTypeVersionName(int32_t code)
{
    return KnownConnectionType(code) ? QString::fromLatin1(kConnectionTypeRows[size_t(code - 1)].versionName)
                                     : QString();
}

bool ConnectionTypeReadsFileAsTable(int32_t code)
{
    const SourceKind kind = KindOfConnectionType(code);
    return kind == SourceKind::DbaseTable || kind == SourceKind::FoxProTable;
}

} // namespace Quillmark5
