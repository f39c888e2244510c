// The data-source settings of one label group: where its records come from,
// how they are read, filtered, sorted and repeated, the attached record set
// itself and free slots for the host's own data-link state. The engine gives
// these values no meaning: no member validates, raises an event or redraws.
//
// Password is a secret. It lives in memory only: whatever writes a
// DataHolder out (label files, undo snapshots, copies of a group on the
// clipboard) must leave it out, and a DataHolder read back has an empty
// password until the host sets it again.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

namespace platform {
class RecordSet;
}

namespace kvLabelPrinter5 {

class DataHolder {
public:
    static std::shared_ptr<DataHolder> Create();
    DataHolder() = default;
    ~DataHolder();
    DataHolder(const DataHolder &) = delete;
    DataHolder &operator=(const DataHolder &) = delete;

    bool Collate() const { return collate_; }
    void SetCollate(bool value) { collate_ = value; }
    QString ConnectionString() const { return connectionString_; }
    void SetConnectionString(const QString &value) { connectionString_ = value; }
    int32_t Count() const { return count_; }
    void SetCount(int32_t value) { count_ = value; }
    QString FieldDelimiter() const { return fieldDelimiter_; }
    void SetFieldDelimiter(const QString &value) { fieldDelimiter_ = value; }
    QString File() const { return file_; }
    void SetFile(const QString &value) { file_ = value; }
    // True while Recordset holds an object.
    bool HasRecordset() const { return hasRecordset_; }
    int32_t Index() const { return index_; }
    void SetIndex(int32_t value) { index_ = value; }
    // The group's record set; a null pointer clears it.
    std::shared_ptr<platform::RecordSet> Recordset() const { return recordset_; }
    void SetRecordset(std::shared_ptr<platform::RecordSet> value);
    int32_t Repetitions() const { return repetitions_; }
    void SetRepetitions(int32_t value) { repetitions_ = value; }
    QString Table() const { return table_; }
    void SetTable(const QString &value) { table_ = value; }
    // Free value for the host (a QVariant holding a shared object keeps a
    // reference to it).
    QVariant Tag() const { return tag_; }
    void SetTag(const QVariant &value) { tag_ = value; }
    bool UseHeader() const { return useHeader_; }
    void SetUseHeader(bool value) { useHeader_ = value; }
    bool IsFiltered() const { return isFiltered_; }
    void SetIsFiltered(bool value) { isFiltered_ = value; }
    bool IsSorted() const { return isSorted_; }
    void SetIsSorted(bool value) { isSorted_ = value; }
    // A copy of the caller's value is stored.
    QVariant Filter() const { return filter_; }
    void SetFilter(const QVariant &value) { filter_ = value; }
    QString Sort() const { return sort_; }
    void SetSort(const QString &value) { sort_ = value; }
    QVariant Extra1() const { return extra_[0]; }
    void SetExtra1(const QVariant &value) { extra_[0] = value; }
    QVariant Extra2() const { return extra_[1]; }
    void SetExtra2(const QVariant &value) { extra_[1] = value; }
    QVariant Extra3() const { return extra_[2]; }
    void SetExtra3(const QVariant &value) { extra_[2] = value; }
    QVariant Extra4() const { return extra_[3]; }
    void SetExtra4(const QVariant &value) { extra_[3] = value; }
    QVariant Extra5() const { return extra_[4]; }
    void SetExtra5(const QVariant &value) { extra_[4] = value; }
    QVariant Extra6() const { return extra_[5]; }
    void SetExtra6(const QVariant &value) { extra_[5] = value; }
    QVariant Extra7() const { return extra_[6]; }
    void SetExtra7(const QVariant &value) { extra_[6] = value; }
    QVariant Extra8() const { return extra_[7]; }
    void SetExtra8(const QVariant &value) { extra_[7] = value; }
    QString UserID() const { return userId_; }
    void SetUserID(const QString &value) { userId_ = value; }
    // Memory only; see the note at the top.
    QString Password() const { return password_; }
    void SetPassword(const QString &value);
    // Connection-type code of the host (0 = no source); any value is kept.
    int32_t ConnectionType() const { return connectionType_; }
    void SetConnectionType(int32_t value) { connectionType_ = value; }
    bool SupportsUpdate() const { return supportsUpdate_; }
    void SetSupportsUpdate(bool value) { supportsUpdate_ = value; }
    bool ExecuteAsQuery() const { return executeAsQuery_; }
    void SetExecuteAsQuery(bool value) { executeAsQuery_ = value; }
    bool AutoUpdate() const { return autoUpdate_; }
    void SetAutoUpdate(bool value) { autoUpdate_ = value; }
    QString Server() const { return server_; }
    void SetServer(const QString &value) { server_ = value; }
    QString Port() const { return port_; }
    void SetPort(const QString &value) { port_ = value; }
    QString Database() const { return database_; }
    void SetDatabase(const QString &value) { database_ = value; }

private:
    std::shared_ptr<platform::RecordSet> recordset_;
    QString file_;
    QString table_;
    bool hasRecordset_ = false;
    bool useHeader_ = false;
    QString fieldDelimiter_;
    QString connectionString_;
    QVariant tag_;
    int32_t count_ = 0;
    int32_t index_ = 0;
    bool collate_ = false;
    int32_t repetitions_ = 0;
    bool isFiltered_ = false;
    bool isSorted_ = false;
    QVariant filter_;
    QString sort_;
    QVariant extra_[8];
    QString userId_;
    QString password_;
    int32_t connectionType_ = 0;
    bool supportsUpdate_ = false;
    bool executeAsQuery_ = false;
    bool autoUpdate_ = false;
    QString server_;
    QString port_;
    QString database_;
};

} // namespace kvLabelPrinter5
