#include "app/datasource/SourceKinds.h"

#include <array>

namespace Quillmark5 {

namespace {

constexpr SourceCode kExcelCodes[] = {{19, "Excel 2007 - 2013", ProviderFamily::Spreadsheet},
                                      {1, "Excel 97 ~ 2003", ProviderFamily::Spreadsheet},
                                      {2, "Excel 5.0, 7.0", ProviderFamily::Spreadsheet},
                                      {3, "Excel 4.0", ProviderFamily::Spreadsheet},
                                      {4, "Excel 3.0", ProviderFamily::Spreadsheet}};
constexpr SourceCode kAccessCodes[] = {{20, "Access 2007 - 2013", ProviderFamily::Access}, {5, "Access 97 ~ 2003", ProviderFamily::Access}};
constexpr SourceCode kTextCodes[] = {{6, "", ProviderFamily::None}};
// FoxPro tables go through the ODBC path of the server reader where a FoxPro
// driver is registered, else through the dBase reader.
constexpr SourceCode kDbaseCodes[] = {
    {9, "dBase V", ProviderFamily::Dbase}, {8, "dBase IV", ProviderFamily::Dbase}, {7, "dBase III", ProviderFamily::Dbase}, {23, "Fox Pro", ProviderFamily::Server}};
constexpr SourceCode kLotusCodes[] = {
    {10, "Lotus 1-2-3 WK1", ProviderFamily::Lotus}, {11, "Lotus 1-2-3 WK3", ProviderFamily::Lotus}, {12, "Lotus 1-2-3 WK4", ProviderFamily::Lotus}};
constexpr SourceCode kMySqlCodes[] = {{13, "MySql 3.51", ProviderFamily::Server}, {14, "MySql 5.1", ProviderFamily::Server}};
constexpr SourceCode kOracleCodes[] = {{15, "", ProviderFamily::Server}};
constexpr SourceCode kSqlServerCodes[] = {{16, "", ProviderFamily::Server}};
constexpr SourceCode kAddressBookCodes[] = {{17, "", ProviderFamily::None}};
constexpr SourceCode kOutlookCodes[] = {{18, "", ProviderFamily::None}};
constexpr SourceCode kMailvaneCodes[] = {{21, "", ProviderFamily::None}};
constexpr SourceCode kClipboardCodes[] = {{22, "", ProviderFamily::None}};

constexpr int16_t kExcelWizardVersions[] = {19, 1, 2, 3, 4};
constexpr int16_t kAccessWizardVersions[] = {20, 5};
constexpr int16_t kDbaseWizardVersions[] = {9, 8, 7, 23};
constexpr int16_t kLotusWizardVersions[] = {12, 11, 10};
constexpr int16_t kMySqlWizardVersions[] = {14, 13};

constexpr uint32_t kSpreadsheetKindFields = kFieldFile | kFieldVersion | kFieldTable | kFieldQuantity;
constexpr uint32_t kServerKindFields = kFieldServer | kFieldPassword | kFieldTable | kFieldQuantity;

// In the order of the label-group dialog's source-type list.
constexpr std::array<SourceKindInfo, kSourceKindCount> kSourceKinds = {{
    {SourceKind::None, "", 110632, 0, kFamilyNone, -1, false, SourceLoader::File, true, 0, {}, {}, -1, 0},
    {SourceKind::Excel, "excel", 110633, 1, kFamilyFiles, 3, true, SourceLoader::File, true,
     kSpreadsheetKindFields | kFieldHeader, kExcelCodes, kExcelWizardVersions, 17, 1},
    {SourceKind::Access, "access", 110634, 5, kFamilyFiles, 4, true, SourceLoader::File, true,
     kSpreadsheetKindFields | kFieldPassword, kAccessCodes, kAccessWizardVersions, 22, 5},
    {SourceKind::DelimitedText, "csv", 110635, 6, kFamilyFiles, 5, false, SourceLoader::Text, true,
     kFieldFile | kFieldHeader | kFieldSeparator | kFieldFileIsTable | kFieldQuantity, kTextCodes, {}, -1, 0},
    {SourceKind::Dbase, "dbase", 110636, 9, kFamilyFiles, 6, false, SourceLoader::File, true,
     kFieldFile | kFieldVersion | kFieldPassword | kFieldFileIsTable | kFieldQuantity, kDbaseCodes,
     kDbaseWizardVersions, 24, 9},
    {SourceKind::Lotus, "lotus", 110637, 12, kFamilyFiles, 7, true, SourceLoader::File, true,
     kSpreadsheetKindFields | kFieldPassword, kLotusCodes, kLotusWizardVersions, 28, 12},
    {SourceKind::MySql, "mysql", 110638, 13, kFamilyServers, 8, true, SourceLoader::File, true,
     kServerKindFields | kFieldVersion | kFieldPort | kFieldDatabase, kMySqlCodes, kMySqlWizardVersions, 15, 14},
    {SourceKind::Oracle, "oracle", 110639, 15, kFamilyServers, 9, true, SourceLoader::File, true, kServerKindFields,
     kOracleCodes, {}, -1, 0},
    {SourceKind::SqlServer, "sqlserver", 110640, 16, kFamilyServers, 10, true, SourceLoader::File, true,
     kServerKindFields | kFieldDatabase | kFieldTrusted, kSqlServerCodes, {}, -1, 0},
    {SourceKind::AddressBook, "wab", 110392, 17, kFamilyContacts, 11, false, SourceLoader::Express, false, 0,
     kAddressBookCodes, {}, -1, 0},
    {SourceKind::Outlook, "outlook", 110641, 18, kFamilyContacts, 12, false, SourceLoader::Outlook, false, 0,
     kOutlookCodes, {}, -1, 0},
    {SourceKind::Mailvane, "mailvane", 110642, 21, kFamilyContacts, 13, false, SourceLoader::Mailvane, false,
     kFieldPassword | kFieldQuantity, kMailvaneCodes, {}, -1, 0},
    {SourceKind::Clipboard, "clipboard", 110915, 22, kFamilyFiles, 14, false, SourceLoader::Clipboard, true,
     kFieldHeader | kFieldSeparator | kFieldQuantity, kClipboardCodes, {}, -1, 0},
}};

constexpr bool SourceKindsInEnumOrder()
{
    for (size_t i = 0; i < kSourceKinds.size(); ++i)
        if (static_cast<size_t>(kSourceKinds[i].kind) != i)
            return false;
    return true;
}
static_assert(SourceKindsInEnumOrder(), "the catalogue lists the kinds in their enum order");

const SourceCode *FindSourceCode(int32_t code, const SourceKindInfo **owner = nullptr)
{
    for (const SourceKindInfo &info : kSourceKinds)
        for (const SourceCode &c : info.codes)
            if (c.code == code) {
                if (owner)
                    *owner = &info;
                return &c;
            }
    return nullptr;
}

} // namespace

std::span<const SourceKindInfo> SourceKinds()
{
    return kSourceKinds;
}

const SourceKindInfo &InfoOf(SourceKind kind)
{
    const auto i = static_cast<size_t>(kind);
    return i < kSourceKinds.size() ? kSourceKinds[i] : kSourceKinds[0];
}

SourceKind KindOfConnectionType(int32_t code)
{
    const SourceKindInfo *owner = nullptr;
    return FindSourceCode(code, &owner) ? owner->kind : SourceKind::None;
}

int16_t ListCodeOf(SourceKind kind)
{
    return InfoOf(kind).listCode;
}

QString ConnectionTypeVersionName(int32_t code)
{
    const SourceCode *c = FindSourceCode(code);
    return c ? QString::fromLatin1(c->versionName) : QString();
}

ProviderFamily ReaderOfConnectionType(int32_t code)
{
    const SourceCode *c = FindSourceCode(code);
    return c ? c->reader : ProviderFamily::None;
}

int32_t SourceListPosition(SourceKind kind)
{
    return static_cast<int32_t>(InfoOf(kind).kind);
}

SourceKind KindOfSourceListPosition(int32_t position)
{
    return position >= 0 && position < kSourceKindCount ? kSourceKinds[size_t(position)].kind : SourceKind::None;
}

int32_t SourceVersionIndex(SourceKind kind, int32_t code)
{
    const SourceKindInfo &info = InfoOf(kind);
    if (!info.Uses(kFieldVersion))
        return -1;
    for (size_t i = 0; i < info.codes.size(); ++i)
        if (info.codes[i].code == code)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t WizardKindNumber(SourceKind kind)
{
    return static_cast<int32_t>(InfoOf(kind).kind);
}

SourceKind KindOfWizardNumber(int32_t number)
{
    return number >= 1 && number < kSourceKindCount ? kSourceKinds[size_t(number)].kind : SourceKind::None;
}

SourceKind KindOfWizardItem(int32_t item)
{
    for (const SourceKindInfo &info : kSourceKinds)
        if (info.wizardItem >= 0 && info.wizardItem == item)
            return info.kind;
    return SourceKind::None;
}

int16_t CodeOfWizardVersionItem(int32_t item)
{
    for (const SourceKindInfo &info : kSourceKinds) {
        const int32_t at = item - info.wizardFirstVersionItem;
        if (info.wizardFirstVersionItem >= 0 && at >= 0 && at < int32_t(info.wizardVersions.size()))
            return info.wizardVersions[size_t(at)];
    }
    return 0;
}

int32_t WizardVersionItemOfCode(int32_t code)
{
    for (const SourceKindInfo &info : kSourceKinds)
        for (size_t i = 0; i < info.wizardVersions.size(); ++i)
            if (info.wizardVersions[i] == code)
                return info.wizardFirstVersionItem + int32_t(i);
    return -1;
}

int16_t WizardVersionOfKind(SourceKind kind, int16_t code)
{
    const SourceKindInfo &info = InfoOf(kind);
    if (info.wizardVersions.empty())
        return code;
    for (const int16_t version : info.wizardVersions)
        if (version == code)
            return code;
    return info.wizardDefaultCode;
}

QString WizardKindRow(SourceKind kind, int32_t tableOrQuery)
{
    const SourceKindInfo &info = InfoOf(kind);
    if (info.kind == SourceKind::None)
        return QString();
    QString row = QString::fromLatin1(info.name);
    if (info.tableOrQuery)
        row += tableOrQuery == 2 ? QStringLiteral("_query") : QStringLiteral("_table");
    return row;
}

} // namespace Quillmark5
