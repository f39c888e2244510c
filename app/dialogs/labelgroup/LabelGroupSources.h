// The fixed tables of the label-group dialog's data tab: the thirteen items
// of the source-type list, the version lists of the kinds that have
// versions, the separators, and the settings each kind remembers while the
// dialog is open.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace Quillmark5 {

// One item of the source-type list: its text id and its kind (the
// connection-type code the item stands for; 0 no data source).
struct SourceTypeItem {
    int32_t textId;
    int32_t kind;
};
const std::vector<SourceTypeItem> &SourceTypeItems();
// The list position of a kind; -1 when no item carries it.
int32_t SourceTypeItemOfKind(int32_t kind);
// The kind of a list position; 0 outside the list.
int32_t KindOfSourceTypeItem(int32_t item);

// Kinds that are listed but that this system has no reader for (address
// book, mail contacts, bulk-mail list): their items are disabled.
bool SourceKindReadable(int32_t kind);

// One item of a version list: its text and its connection-type code.
struct SourceVersionItem {
    QString text;
    int32_t code;
};
// The version list of kind 1 (Excel), 5 (Access), 9 (dBase), 12 (Lotus) or
// 13 (MySQL); empty for every other kind.
const std::vector<SourceVersionItem> &SourceVersions(int32_t kind);
// The list position of a code in the kind's versions; -1 when absent.
int32_t SourceVersionIndex(int32_t kind, int32_t code);

// The kind whose list item stands for a stored connection type: 1 to 4 and
// 19 give 1, 5 and 20 give 5, 7 to 9 and 23 give 9, 10 to 12 give 12, 13 and
// 14 give 13; any other code gives itself with hasVersion false.
int32_t SourceKindOfConnectionType(int32_t connectionType, bool &hasVersion);

// The separator a load uses for a separator-list position: 0 TAB, 1 ";",
// 2 ",", 3 a space, 4 the custom text; any other position none.
QString SeparatorOfIndex(int32_t index, const QString &custom);
// The separator-list position of a stored delimiter (4 for any other text,
// the empty text included).
int32_t SeparatorIndexOfDelimiter(const QString &delimiter);
// What the separator box shows for a position (4: the custom text).
QString SeparatorShown(int32_t index, const QString &custom);

// What the dialog remembers of one kind while it is open, so that switching
// kinds back and forth keeps what was typed for each.
struct SourceSettings {
    int32_t VersionIndex = 0;
    QString FilePath; // as stored: the install folder as "[INSTALLDIR]"
    QString FileText; // as shown: the real path
    int32_t UseHeader = 0;
    int32_t FilterIndex = 0;
    int32_t SeparatorIndex = -1;
    QString CustomSeparator; // the text-file kind's is shared with the clipboard
    std::vector<int32_t> OpenFilters; // text ids: shown / hidden extensions, per version group
    QString Server;
    QString Port;
    QString Database;
    QString UserID;
    QString Password;
    QString TableOrQuery;
    QString QuantityField;
    bool TrustedLogin = false;
};
// The kinds that keep settings: 1, 5, 6, 9, 12, 13, 15, 16, 21, 22.
bool SourceKindHasSettings(int32_t kind);
// The settings a kind starts with when the dialog opens.
SourceSettings DefaultSourceSettings(int32_t kind);

// The open-file filter text ids (shown-extensions text first) of a kind for
// the chosen version code v (the kind itself when none is chosen); empty
// for kinds without a data file.
std::vector<int32_t> SourceFileFilterPair(int32_t kind, int32_t versionCode);

// The name the table list gives the query entry; always its last item.
QString QueryEntryText();

// The kinds whose settings show the file row, a table list, a password, a
// separator, a header box, a version list, the server boxes.
bool SourceKindUsesFile(int32_t kind);
bool SourceKindUsesTable(int32_t kind);

// The percentage a load shows for the record recNum of total records: the
// bar's value 0 to 100 and its tool tip ("0%" below 10,000 records, "0.0%"
// from there). A total of 0 or less gives a busy bar (busy true, value 0,
// no tip).
struct LoadPercent {
    bool busy = false;
    int32_t value = 0;
    QString toolTip;
};
LoadPercent LoadPercentOf(int32_t recNum, int32_t total);

} // namespace Quillmark5
