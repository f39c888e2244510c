// The catalogue of the kinds of data source a label group can be linked to.
// One row per kind says everything the program numbers or decides per kind:
// the connection-type codes the label file stores for it (with their version
// names), its place in the label-group dialog's source-type list and in the
// data wizard (family, kind number, option item), the loader that reads it,
// the provider reader of each code, and the settings it uses (file, table,
// server, port, user, password, separator, ...). Every other numbering of
// the kinds is derived from this table.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace Quillmark5 {

enum class SourceKind {
    None,
    Excel,
    Access,
    DelimitedText,
    Dbase, // dBase III to V and FoxPro tables
    Lotus,
    MySql,
    Oracle,
    SqlServer,
    AddressBook,
    Outlook,
    Mailvane,
    Clipboard,
};
inline constexpr int32_t kSourceKindCount = 13;

// The loader of cDataSource that reads a kind.
enum class SourceLoader { File, Text, Express, Outlook, Mailvane, Clipboard };

// The provider reader family of a connection-type code.
enum class ProviderFamily { None, Spreadsheet, Access, Dbase, Lotus, Server };

// The data wizard's families of sources (its first page).
enum WizardFamily : int32_t { kFamilyNone = 0, kFamilyFiles = 1, kFamilyServers = 2, kFamilyContacts = 3 };

// The settings a kind uses (the label-group dialog's data tab shows their
// controls, remembers them per kind and binds them).
enum SourceField : uint32_t {
    kFieldFile = 1u << 0,        // a data file
    kFieldVersion = 1u << 1,     // a version list (more than one code)
    kFieldHeader = 1u << 2,      // the first row holds the field names
    kFieldSeparator = 1u << 3,   // a field separator
    kFieldPassword = 1u << 4,
    kFieldServer = 1u << 5,      // server and user
    kFieldPort = 1u << 6,
    kFieldDatabase = 1u << 7,
    kFieldTrusted = 1u << 8,     // login by the system account
    kFieldTable = 1u << 9,       // a table list with the query entry
    kFieldFileIsTable = 1u << 10, // the file itself is the table
    kFieldQuantity = 1u << 11,   // the kind keeps settings and a quantity field
};

// One connection-type code of a kind, as the label file stores it.
struct SourceCode {
    int16_t code;
    const char *versionName; // "" for the kinds without versions
    ProviderFamily reader;
};

struct SourceKindInfo {
    SourceKind kind;
    const char *name;      // the kind's name in the wizard's step table rows ("mysql")
    int32_t listTextId;    // the text of its item in the label-group list
    int16_t listCode;      // the code its list item stands for while no version is chosen; 0 none
    WizardFamily family;
    int16_t wizardItem;    // its option item on the wizard's family page; -1 none
    bool tableOrQuery;     // its wizard rows come as "_table" and "_query"
    SourceLoader loader;
    bool readable;         // this system has a reader for it
    uint32_t fields;       // SourceField flags
    // The codes in the label-group dialog's version-list order; one code
    // with no version name for the kinds without versions.
    std::span<const SourceCode> codes;
    // The wizard's version page: its codes in item order, the item of the
    // first, and the code it starts with.
    std::span<const int16_t> wizardVersions;
    int16_t wizardFirstVersionItem;
    int16_t wizardDefaultCode;

    bool Uses(SourceField field) const { return (fields & field) != 0; }
};

// The whole catalogue in the order of the label-group dialog's source-type
// list (that order is its list position; the wizard's kind number is the
// position too, None excepted).
std::span<const SourceKindInfo> SourceKinds();
const SourceKindInfo &InfoOf(SourceKind kind);

// --- the stored codes -----------------------------------------------------------------
inline constexpr int32_t kFirstConnectionType = 1;
inline constexpr int32_t kLastConnectionType = 23;
// The kind of a stored code; None outside 1 to 23.
SourceKind KindOfConnectionType(int32_t code);
// The code a kind's label-group list item stands for while no version is
// chosen (Excel 1, Access 5, dBase 9, Lotus 12, MySQL 13; a kind without
// versions its one code; None 0).
int16_t ListCodeOf(SourceKind kind);
// The version name of a stored code ("Excel 97 ~ 2003"); empty for the
// codes of kinds without versions and for unknown codes.
QString ConnectionTypeVersionName(int32_t code);
// The provider reader family of a code; None for the codes read otherwise.
ProviderFamily ReaderOfConnectionType(int32_t code);

// --- the label-group dialog's source-type list ---------------------------------------
int32_t SourceListPosition(SourceKind kind);
// The kind of a list position; None outside the list.
SourceKind KindOfSourceListPosition(int32_t position);
// The position of a code in the kind's version list; -1 when absent.
int32_t SourceVersionIndex(SourceKind kind, int32_t code);

// --- the data wizard -------------------------------------------------------------------
// The wizard's number of a kind (1 to 12; 0 for None), and back.
int32_t WizardKindNumber(SourceKind kind);
SourceKind KindOfWizardNumber(int32_t number);
// The kind of a family-page option item; None for any other item.
SourceKind KindOfWizardItem(int32_t item);
// The code of a version-page option item; 0 for any other item.
int16_t CodeOfWizardVersionItem(int32_t item);
// The option item of a code on its kind's version page; -1 when none.
int32_t WizardVersionItemOfCode(int32_t code);
// The wizard's choice of code for a kind: the code itself when it is one of
// the kind's wizard versions, else the kind's start version (kinds without a
// version page keep the code).
int16_t WizardVersionOfKind(SourceKind kind, int16_t code);
// The step-table row a kind selects: its name, with "_query" for
// tableOrQuery 2 and "_table" otherwise for the kinds that have both rows.
// Empty for None.
QString WizardKindRow(SourceKind kind, int32_t tableOrQuery);

} // namespace Quillmark5
