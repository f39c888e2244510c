#pragma once

#include "app/datasource/SourceKinds.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace platform {
class RecordSet;
}

namespace Quillmark5 {

// Every choice and result of the pages, with the start values the window
// load gives them. The pages preset their controls from here, the handlers
// and the page checks write here, and the commit writes it into the group.
struct DataWizardChoices {
    int32_t Family = kFamilyNone;  // 1 files, 2 database servers, 3 contacts
    SourceKind Kind = SourceKind::None;
    int32_t TableOrQuery = 1;      // 1 table, 2 query, 0 none chosen
    int16_t ConnectionType = 0;    // the link's ConnectionType code; 0 none
    QString File;                  // the data file as stored ("[INSTALLDIR]...")
    QString FileText;              // the same path as shown
    int32_t FilterIndex = 0;       // file type last used in the open dialog
    int32_t Header = 1;            // 1 the first row holds the field names
    int16_t Separator = 0;         // 0 tab, 1 semicolon, 2 comma, 3 space, 4 other
    QString SeparatorText;         // the other separator
    QString Server;
    QString Port = QStringLiteral("3306");
    QString Database;
    QString UserID;
    QString Password;              // in memory for this run only
    bool Trusted = false;          // server login by the system account
    QString Table;                 // table name, or the SQL text in query mode
    int16_t TableIndex = -1;       // position in Tables; -1 none
    std::shared_ptr<platform::RecordSet> Tables;    // "RealName" per table
    std::shared_ptr<platform::RecordSet> Fields;    // the source without records
    std::shared_ptr<platform::RecordSet> FieldList; // "FieldName", "Selected"
    QString QuantityField;
    std::shared_ptr<platform::RecordSet> Data;      // the loaded records
    int32_t Sorted = 0;            // 1 sort on
    QString SortField;
    bool SortDescending = false;
    int32_t FilterMode = 0;        // 0 none, 1 one condition, 2 two
    QString FilterField1;
    int16_t FilterOp1 = -1;        // 0 "=", 1 LIKE, 2 ">", 3 "<", 4 "<>"
    QString FilterValue1;
    int32_t FilterJoin = 0;        // 1 And, 2 Or
    QString FilterField2;
    int16_t FilterOp2 = 0;
    QString FilterValue2;
    // The record list's column widths and order as the link stores them
    // ("|"-separated, the record list's own forms); empty: as the list
    // lays them out.
    QString ColumnWidths;
    QString ColumnOrder;
};

} // namespace Quillmark5
