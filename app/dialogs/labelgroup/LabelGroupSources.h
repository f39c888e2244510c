// The fixed tables of the label-group dialog's data tab beyond the
// catalogue of source kinds (SourceKinds.h, which gives the source-type list
// and the versions): the separators, and the settings each kind remembers
// while the dialog is open.
#pragma once

#include "app/datasource/SourceKinds.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace Quillmark5 {

// One item of a version list: its text and its connection-type code.
struct SourceVersionItem {
    QString text;
    int32_t code;
};
// The version list of a kind that has versions (Excel, Access, dBase, Lotus,
// MySQL) in the catalogue's order; empty for every other kind.
std::vector<SourceVersionItem> SourceVersions(SourceKind kind);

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
// The settings a kind starts with when the dialog opens.
SourceSettings DefaultSourceSettings(SourceKind kind);

// The open-file filter text ids (shown-extensions text first) of a kind for
// the chosen version code (the kind's list code when none is chosen); empty
// for kinds without a data file.
std::vector<int32_t> SourceFileFilterPair(SourceKind kind, int32_t versionCode);
// The title of the open-file dialog for a data file (here and in the data
// wizard).
inline constexpr int32_t kDataFileDialogTitle = 110084;

// The name the table list gives the query entry; always its last item.
QString QueryEntryText();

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
