// The data-source class: turns every kind of source a label group can be
// linked to into one shape, an in-memory record set of the source's fields
// with the print mark as its last field.
//
// Long loads (RsText, RsClipboard, RsFile, CopyToSelectableRecordset) stay
// responsive without pumping events after each record: the reading and the
// copy run on a worker thread, while the calling thread waits in a local
// event loop. That loop raises AddRecord on the calling thread for every
// record the worker has reached, in order (RecNum 1, 2, ...), each after the
// worker announced its total; a handler's Cancel stops the worker and the
// loader returns nothing, so a cancelled load never shows partial records.
// While it waits, user input reaches only the application's modal window
// (the client's progress window with its Cancel button); every other
// window gets none, so nothing can start another load or change the job
// meanwhile. Without a running application (tools, fuzzing) or off the
// application's thread the load runs straight on the calling thread.
// Which input the wait lets through is the widgets side's to say
// (SetLoadInputFilter); without one installed every event passes.
// TotRecords can be 0 or negative: handlers must not divide by it unguarded.
#pragma once

#include "platform/Event.h"
#include "platform/RecordSet.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace kvLabelPrinter5 {
class LabelGroup;
}

class QObject;

class QWidget;

namespace Quillmark5 {

// Whether a waiting load keeps a user-input event away from its receiver.
// The widgets library installs the one that lets only the modal window
// through; nullptr (the window-free default) keeps nothing.
using LoadInputFilter = bool (*)(QObject *receiver);
void SetLoadInputFilter(LoadInputFilter filter);

class IProviderReader;

// What a reload could not keep of a group's stored settings.
struct ReconcileReport {
    bool filterDropped = false;
    // The fields of the dropped filter that the new records lack; empty
    // when the filter could not be applied for another reason.
    QStringList filterFieldsGone;
    bool sortDropped = false;
    QString sortField;          // the dropped sort's field
    bool sortFieldGone = false; // the new records lack it
    QStringList unboundPictureFields; // data fields of pictures that were unbound
};

// What a reload dropped of the group groupName, in words for the user: the
// filter (every record is used again), the sort, the pictures' bindings,
// each with the fields and why. Empty when nothing was dropped.
QString ReconcileReportText(const ReconcileReport &report, const QString &groupName);
// The one road for every reload (the data refresh, the label-group dialog,
// the data wizard): says what it dropped in one box over owner; nothing when
// nothing was.
void TellReconcileReport(const ReconcileReport &report, const QString &groupName, QWidget *owner);

class cDataSource {
public:
    cDataSource();
    ~cDataSource();
    cDataSource(const cDataSource &) = delete;
    cDataSource &operator=(const cDataSource &) = delete;

    // Raised before each record is added (each copy counts): the records
    // added so far plus one, the announced total (can be 0 or negative) and
    // Cancel. Raised on the thread that called the loader.
    platform::Event<int32_t, int32_t, bool &> AddRecord;
    // Raised on the calling thread about every 25 ms while a load on a
    // worker thread has no record to report yet (it connects or reads):
    // a handler's Cancel ends the load as AddRecord's does, breaking off a
    // read that waits on a server.
    platform::Event<bool &> Waiting;
    // The full error text of a failed load that is not silent.
    platform::Event<const QString &> Error;

    std::shared_ptr<platform::RecordSet> RsOutlook(bool &outSuccess, bool silent, QString &errMsg);
    std::shared_ptr<platform::RecordSet> RsExpress(bool &outSuccess, bool silent, QString &errMsg);
    std::shared_ptr<platform::RecordSet> RsMailvane(const QString &password, bool &outSuccess, bool silent,
                                                    const QString &quantityField, bool loadFieldsOnly,
                                                    QString &errMsg);
    std::shared_ptr<platform::RecordSet> RsText(const QString &fileName, bool useHeader, const QString &delimiter,
                                                bool &outSuccess, bool silent, const QString &quantityField,
                                                bool loadFieldsOnly, QString &errMsg);
    std::shared_ptr<platform::RecordSet> RsClipboard(bool useHeader, const QString &delimiter, bool &outSuccess,
                                                     bool silent, const QString &quantityField,
                                                     bool loadFieldsOnly, QString &errMsg);
    std::shared_ptr<platform::RecordSet> RsFile(const QString &file, const QString &table, bool isQuery,
                                                int32_t type, bool useHeader, const QString &password,
                                                bool &outSuccess, const QString &server, const QString &database,
                                                const QString &user, const QString &port, bool trustedConnection,
                                                bool silent, const QString &quantityField, bool loadFieldsOnly,
                                                QString &errMsg);
    // The table list ("TABLE_NAME", "TABLE_TYPE") of a provider source.
    std::shared_ptr<platform::RecordSet> GetSchema(const QString &file, int32_t type, const QString &password,
                                                   bool &outSuccess, const QString &server,
                                                   const QString &database, const QString &user,
                                                   const QString &port, bool trustedConnection, bool silent,
                                                   QWidget *owner, QString &errMsg);
    // Reconciles a group with its newly loaded record set; see ReconcileReport.
    ReconcileReport DisconnectNonExistingFields(kvLabelPrinter5::LabelGroup &group, platform::RecordSet &rs);

    // The copy of a provider's rows into a data-source record set, or nullptr
    // when a handler of AddRecord cancelled.
    std::shared_ptr<platform::RecordSet> CopyToSelectableRecordset(platform::RecordSet &source,
                                                                   const QString &quantityField,
                                                                   bool loadFieldsOnly);

    // Where provider readers come from: MakeProviderReader unless replaced
    // (tests hand in readers of their own); an empty function restores it.
    using ReaderFactory = std::function<std::unique_ptr<IProviderReader>(int32_t code)>;
    void SetReaderFactory(ReaderFactory factory);

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

} // namespace Quillmark5
