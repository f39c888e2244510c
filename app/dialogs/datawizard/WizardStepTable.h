// The data wizard's step table: for every kind of source the names of its
// pages in order, shipped as resources/datawizard/steps.xml and read when the
// wizard window loads. Which page follows which is never coded in the
// window; it comes from here.
//
// The table is read like any outside bytes: its size, its row count and the
// length of every value are checked before anything is kept, and a table
// that is empty, cut short or malformed is refused as a whole with a reason
// (the wizard then shows its failure page). Step names are not checked
// here: a name the wizard does not know is reported when its page is
// entered.
//
// Also here: the 22 step names with their page index, help topic and page
// title, and the families' rows (the catalogue of source kinds gives the row
// each kind selects: WizardKindRow).
#pragma once

#include "app/datasource/SourceKinds.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace Quillmark5 {

// The page indices of the step names.
enum WizardPageIndex : int32_t {
    kPageDbFamily = 0,
    kPageDbType = 1,
    kPageDatabase = 2,
    kPageDbVersion = 3,
    kPageFileLocation = 4,
    kPageFileType = 5,
    kPageFileVersion = 6,
    kPageFiltering = 7,
    kPageHeader = 8,
    kPageMailType = 9,
    kPagePassword = 10,
    kPagePort = 11,
    kPageQuantity = 12,
    kPageQuery = 13,
    kPageRecordList = 14,
    kPageSeparator = 15,
    kPageServer = 16,
    kPageSorting = 17,
    kPageTable = 18,
    kPageTableOrQuery = 19,
    kPageUserPass = 20,
    kPageSummary = 21,
};
constexpr int32_t kWizardPageCount = 22;

// The page index of a step name (compared in lower case); -1 for a name
// that is not a step.
int32_t WizardPageOfStep(const QString &stepName);
// The step name of a page index ("db_family"); empty outside 0 to 21.
QString WizardStepName(int32_t page);
// The help topic and the text id of the title of a page; 0 outside 0 to 21.
int32_t WizardPageHelpTopic(int32_t page);
int32_t WizardPageTitleId(int32_t page);

// The second step of the rows of a family ("file_type", "dbtype",
// "mailtype"); empty for none.
QString WizardFamilyStep(int32_t family);

struct WizardStepRow {
    QString dbType;
    QStringList steps; // step01 onwards, up to the first empty one
};

class WizardStepTable {
public:
    // What a table may hold; anything beyond is refused.
    static constexpr qsizetype kMaxBytes = 256 * 1024;
    static constexpr int32_t kMaxRows = 256;
    static constexpr int32_t kMaxSteps = 14;
    static constexpr int32_t kMaxValueLength = 255;

    // Replaces the table with the one in bytes. On any fault the table is
    // left empty, the result is false and error says why.
    bool Read(const QByteArray &bytes, QString &error);

    bool IsEmpty() const { return rows_.empty(); }
    int32_t RowCount() const { return static_cast<int32_t>(rows_.size()); }
    const WizardStepRow &Row(int32_t index) const { return rows_.at(size_t(index)); }
    // The first row whose second step is familyStep (any row when it is
    // empty) and, when dbType is not empty, whose db_type is dbType; -1 when
    // none is.
    int32_t FindRow(const QString &familyStep, const QString &dbType) const;

private:
    std::vector<WizardStepRow> rows_;
};

} // namespace Quillmark5
