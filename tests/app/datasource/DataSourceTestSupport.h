// Shared pieces of the data-source tests: record sets built from a few
// values, a provider reader that tests script, and a progress recorder.
#pragma once

#include "app/datasource/DataSource.h"
#include "app/datasource/DataSourceRecords.h"
#include "app/datasource/ProviderReader.h"
#include "platform/ComError.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"

#include <QStringList>
#include <QThread>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace QuillmarkTest {

struct FieldSpec {
    QString name;
    platform::DataTypeEnum type = platform::adVarWChar;
    int32_t size = 50;
};

inline std::shared_ptr<platform::RecordSet> MakeRecordSet(const std::vector<FieldSpec> &fields,
                                                          const std::vector<QVariantList> &rows)
{
    auto rs = platform::RecordSet::Create();
    for (const FieldSpec &f : fields)
        rs->Fields().Append(f.name, f.type, f.size);
    rs->Open();
    for (const QVariantList &row : rows)
        rs->AddNew(row);
    if (rs->RecordCount() > 0)
        rs->MoveFirst();
    return rs;
}

// The values of one field over every record of the view, as texts.
inline QStringList ColumnTexts(platform::RecordSet &rs, const QString &field)
{
    QStringList out;
    if (rs.RecordCount() == 0)
        return out;
    const auto keep = rs.Bookmark();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        out.append(rs.Fields().Item(field).Value().toString());
    rs.SetBookmark(keep);
    return out;
}

inline QStringList FieldNames(const platform::RecordSet &rs)
{
    QStringList out;
    for (int32_t i = 0; i < rs.Fields().Count(); ++i)
        out.append(rs.Fields().Item(i).Name());
    return out;
}

// Records every AddRecord of a data source; cancels at cancelAt (1-based).
struct AddRecordLog {
    explicit AddRecordLog(Quillmark5::cDataSource &source, int32_t cancelAtRecord = 0)
        : cancelAt(cancelAtRecord),
          addConnection(source.AddRecord.Connect([this](int32_t recNum, int32_t total, bool &cancel) {
              recNums.push_back(recNum);
              totals.push_back(total);
              if (recNum == cancelAt)
                  cancel = true;
          })),
          errorConnection(source.Error.Connect([this](const QString &text) { errors.append(text); }))
    {
    }
    int32_t cancelAt;
    std::vector<int32_t> recNums;
    std::vector<int32_t> totals;
    QStringList errors;
    platform::Connection addConnection;
    platform::Connection errorConnection;
};

// A provider reader whose answers a test sets.
struct ScriptedReaderState {
    bool openOk = true;
    QString openDescription;
    std::shared_ptr<platform::RecordSet> rows;
    std::shared_ptr<platform::RecordSet> tables;
    QString readFailure; // raised by Read when not empty
    unsigned long readDelayMs = 0; // a slow source
    QString tablesFailure;
    QString notice; // what Read could not deliver
    std::vector<Quillmark5::ProviderLink> links; // every link Open was given
    int readers = 0;
};

class ScriptedReader final : public Quillmark5::IProviderReader {
public:
    explicit ScriptedReader(std::shared_ptr<ScriptedReaderState> state) : state_(std::move(state)) {}
    bool Open(const Quillmark5::ProviderLink &link, QString &description) override
    {
        state_->links.push_back(link);
        description = state_->openDescription;
        return state_->openOk;
    }
    std::shared_ptr<platform::RecordSet> Read(const Quillmark5::ProviderLink &) override
    {
        if (state_->readDelayMs)
            QThread::msleep(state_->readDelayMs);
        if (!state_->readFailure.isEmpty())
            throw platform::ComError(-2147217865, QStringLiteral("Reader"), state_->readFailure);
        return state_->rows;
    }
    QString Notice() const override { return state_->notice; }
    std::shared_ptr<platform::RecordSet> Tables(const Quillmark5::ProviderLink &) override
    {
        if (!state_->tablesFailure.isEmpty())
            throw platform::ComError(-2147217865, QStringLiteral("Reader"), state_->tablesFailure);
        return state_->tables;
    }

private:
    std::shared_ptr<ScriptedReaderState> state_;
};

inline std::shared_ptr<ScriptedReaderState> UseScriptedReader(Quillmark5::cDataSource &source)
{
    auto state = std::make_shared<ScriptedReaderState>();
    source.SetReaderFactory([state](int32_t) -> std::unique_ptr<Quillmark5::IProviderReader> {
        ++state->readers;
        return std::make_unique<ScriptedReader>(state);
    });
    return state;
}

// A LoadProgress that counts, for the loaders' building blocks.
struct CountingProgress final : Quillmark5::LoadProgress {
    int32_t announced = -999;
    int announcements = 0;
    int64_t records = 0;
    int64_t stopAfter = -1;
    void Announce(int32_t total) override
    {
        announced = total;
        ++announcements;
    }
    bool BeforeRecord() override
    {
        if (stopAfter >= 0 && records >= stopAfter)
            return false;
        ++records;
        return true;
    }
};

} // namespace QuillmarkTest
