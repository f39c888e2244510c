// The parts of a data-source refresh that need no window: the texts of its
// failure messages, the quantity field a link names, and the hook through
// which tests see each data-source object a refresh makes.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace kvLabelPrinter5 {
class DataHolder;
}

namespace Quillmark5 {

class cDataSource;

// The message of one failed refresh: the failure, the read failure and the
// reason, each on its own line.
QString RefreshFailureText(const QString &errorText);

// The one message for the failures of a job's refresh: the failure, the
// counts when the job has more than one group, and the first failure's
// text (already prefixed with its group's name when there are several).
QString DataUpdateCheckText(int32_t failures, int32_t groupCount, const QString &firstFailure);
// The first failure's text as the message keeps it: "[name] text" when the
// job has two groups or more, else the text alone.
QString FirstRefreshFailure(const QString &groupName, int32_t groupCount, const QString &errorText);

// The quantity field of a link: the "FieldName" of the first row of the
// field list in Extra5 whose "Selected" is True; empty without a list, a
// selected row or with a list of another shape.
QString RefreshQuantityField(const kvLabelPrinter5::DataHolder &holder);

// Tests: each data-source object a refresh makes is handed to setup before
// it loads (to connect to its events or give it readers). Empty: none.
void SetRefreshDataSourceSetup(std::function<void(cDataSource &)> setup);
void RunRefreshDataSourceSetup(cDataSource &source);

} // namespace Quillmark5
