#include "platform/RecordSet.h"
#include "platform/RegularFile.h"
#include "platform/RecordFilter.h"

#include "platform/RecordSetData.h"
#include "platform/MemoryBudget.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

using rs::Column;
using rs::Kind;

namespace {

[[noreturn]] void NoCurrentRecord()
{
    RaiseRecordSetError(kRsErrNoCurrentRecord,
                        QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                       "Requested operation requires a current record."));
}

[[noreturn]] void ItemNotFound(const QString &what)
{
    RaiseRecordSetError(kRsErrItemNotFound,
                        QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                       "name or ordinal: %1.")
                            .arg(what));
}

[[noreturn]] void BadArgument(const QString &what)
{
    RaiseRecordSetError(kRsErrInvalidArgument,
                        QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in "
                                       "conflict with one another. ") +
                            what);
}

[[noreturn]] void ObjectOpen()
{
    RaiseRecordSetError(kRsErrObjectOpen, QStringLiteral("Operation is not allowed when the object is open."));
}

QVariant OutputOf(int32_t type, Kind kind, const QVariant &normalised)
{
    Column tmp;
    tmp.kind = kind;
    tmp.type = type;
    tmp.Append(normalised);
    return tmp.Get(0);
}

} // namespace

// --- Field --------------------------------------------------------------------

Field::Field(RecordSet *owner, int32_t index, QString name, DataTypeEnum type, int32_t definedSize, int32_t attributes)
    : owner_(owner), index_(index), name_(std::move(name)), type_(type), definedSize_(definedSize),
      attributes_(attributes)
{
}

void Field::SetPrecision(uint8_t value)
{
    if (owner_->open_)
        ObjectOpen();
    precision_ = value;
}

void Field::SetNumericScale(uint8_t value)
{
    if (owner_->open_)
        ObjectOpen();
    numericScale_ = value;
}

QVariant Field::Value() const
{
    return owner_->Value(index_);
}
void Field::SetValue(const QVariant &value)
{
    owner_->SetValue(index_, value);
}

int32_t Field::ActualSize() const
{
    const QVariant v = Value();
    if (!v.isValid())
        return 0;
    if (v.typeId() == QMetaType::QString)
        return int32_t(v.toString().size());
    if (v.typeId() == QMetaType::QByteArray)
        return int32_t(v.toByteArray().size());
    return rs::NaturalSize(type_);
}

// --- FieldCollection ------------------------------------------------------------

int32_t FieldCollection::IndexOf(const QString &name) const
{
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]->name_ == name)
            return int32_t(i);
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]->name_.compare(name, Qt::CaseInsensitive) == 0)
            return int32_t(i);
    return -1;
}

Field &FieldCollection::Item(int32_t index)
{
    if (index < 0 || index >= Count())
        ItemNotFound(QString::number(index));
    return *fields_[size_t(index)];
}

const Field &FieldCollection::Item(int32_t index) const
{
    return const_cast<FieldCollection *>(this)->Item(index);
}

Field &FieldCollection::Item(const QString &name)
{
    const int32_t i = IndexOf(name);
    if (i < 0)
        ItemNotFound(QLatin1Char('"') + name + QLatin1Char('"'));
    return *fields_[size_t(i)];
}

const Field &FieldCollection::Item(const QString &name) const
{
    return const_cast<FieldCollection *>(this)->Item(name);
}

void FieldCollection::Append(const QString &name, DataTypeEnum type, int32_t definedSize, int32_t attributes)
{
    if (owner_->open_)
        ObjectOpen();
    Kind kind;
    if (!rs::KindOfType(type, kind))
        BadArgument(QStringLiteral("Unknown data type %1.").arg(int(type)));
    if (name.isEmpty())
        BadArgument(QStringLiteral("A field needs a name."));
    if (definedSize < 0)
        BadArgument(QStringLiteral("The defined size cannot be negative."));
    // One look-up per field, so that appending n fields stays linear.
    RecordSetData &d = *owner_->d_;
    if (d.fieldNamesIndexed != fields_.size()) {
        d.fieldNames.clear();
        for (const auto &f : fields_)
            d.fieldNames.insert(f->name_);
        d.fieldNamesIndexed = fields_.size();
    }
    if (d.fieldNames.contains(name))
        RaiseRecordSetError(kRsErrObjectInCollection,
                            QStringLiteral("Object is already in collection. Cannot append: \"%1\".").arg(name));
    if (definedSize == 0)
        definedSize = rs::NaturalSize(type);
    fields_.push_back(std::unique_ptr<Field>(new Field(owner_, Count(), name, type, definedSize, attributes)));
    d.fieldNames.insert(name);
    d.fieldNamesIndexed = fields_.size();
}

// --- RecordSetData ------------------------------------------------------------------

void RecordSetData::RebuildView()
{
    view.clear();
    view.reserve(rowCount);
    for (size_t r = 0; r < rowCount; ++r)
        if (!deleted.get(r) && (!filter || filter->Eval(uint32_t(r))))
            view.push_back(uint32_t(r));
    if (!sortKeys.empty())
        rs::SortRows(view, sortKeys, columns);
    pos = 0;
    currentDeleted = false;
}

void RecordSetData::AppendRowNormalised(const std::vector<QVariant> &values)
{
    if (rowCount >= size_t(std::numeric_limits<int32_t>::max()))
        RaiseRecordSetError(kRsErrIllegalOperation, QStringLiteral("The record set cannot hold more records."));
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i].Append(i < values.size() ? values[i] : QVariant());
    deleted.push_back(false);
    ++rowCount;
}

// --- RecordSet ---------------------------------------------------------------------

RecordSet::RecordSet() : fields_(new FieldCollection(this)), d_(new RecordSetData) {}
RecordSet::~RecordSet() = default;

std::shared_ptr<RecordSet> RecordSet::Create()
{
    return std::make_shared<RecordSet>();
}

void RecordSet::RequireOpen() const
{
    if (!open_)
        RaiseRecordSetError(kRsErrObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}

void RecordSet::RequireCurrent() const
{
    RequireOpen();
    if (d_->editMode == adEditAdd)
        return;
    if (d_->currentDeleted || d_->pos < 0 || d_->pos >= int64_t(d_->view.size()))
        NoCurrentRecord();
}

void RecordSet::CommitPending()
{
    if (d_->editMode != adEditNone)
        Update();
}

void RecordSet::ClearView()
{
    d_->view.clear();
    d_->pos = 0;
    d_->currentDeleted = false;
}

void RecordSet::Open()
{
    if (open_)
        ObjectOpen();
    auto fresh = std::make_unique<RecordSetData>();
    for (const auto &f : fields_->fields_) {
        Column c;
        rs::KindOfType(f->type_, c.kind);
        c.type = f->type_;
        fresh->columns.push_back(std::move(c));
    }
    d_ = std::move(fresh);
    open_ = true;
}

void RecordSet::Close()
{
    RequireOpen();
    d_ = std::make_unique<RecordSetData>();
    open_ = false;
}

void RecordSetData::Adopt(RecordSet &rs, rs::Parsed &&parsed)
{
    // Build everything aside; only a complete record set replaces the old state.
    auto fields = std::unique_ptr<FieldCollection>(new FieldCollection(&rs));
    for (const rs::FieldDef &def : parsed.defs) {
        auto f = std::unique_ptr<Field>(
            new Field(&rs, fields->Count(), def.name, DataTypeEnum(def.type), def.definedSize, def.attributes));
        f->precision_ = def.precision;
        f->numericScale_ = def.scale;
        fields->fields_.push_back(std::move(f));
    }
    auto data = std::make_unique<RecordSetData>();
    data->columns = std::move(parsed.columns);
    data->rowCount = parsed.rowCount;
    data->deleted.resize(parsed.rowCount);
    rs::FieldDefs defs{fields->fields_};
    try {
        data->filter = rs::CompileStoredFilter(parsed.filter, defs, data->columns, data->structuredFilter);
        data->sortKeys = rs::ParseSort(parsed.sort, defs, data->columns);
    } catch (const ComError &e) {
        RaiseRecordSetError(kRsErrInvalidFormat,
                            QStringLiteral("Invalid file format. The stored filter or sort is not valid: ") +
                                e.Description());
    }
    data->filterText = !data->filter            ? QString()
                       : data->structuredFilter ? data->structuredFilter->DisplayText()
                                                : parsed.filter;
    data->sortText = data->sortKeys.empty() ? QString() : parsed.sort;
    RecordSortKey key;
    if (!data->sortKeys.empty() && RecordSortKey::FromStoredText(parsed.sort, key)) {
        data->structuredSort = key;
        data->sortText = key.DisplayText();
    }
    data->RebuildView();
    rs.fields_ = std::move(fields);
    rs.d_ = std::move(data);
    rs.open_ = true;
}

void RecordSet::OpenFromBytes(const QByteArray &bytes)
{
    if (open_)
        ObjectOpen();
    rs::Parsed parsed;
    rs::ParseRecordSet(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()), parsed);
    RecordSetData::Adopt(*this, std::move(parsed));
}

int64_t RecordSet::MaxOpenBytes()
{
    return MemoryBudget();
}

namespace {

[[noreturn]] void TooLarge(int64_t bytes)
{
    RaiseRecordSetError(kRsErrInvalidFormat, QStringLiteral("Invalid file format. The record set data holds %1 "
                                                            "bytes or more, more than the %2 a record set may have.")
                                                 .arg(bytes)
                                                 .arg(RecordSet::MaxOpenBytes()));
}

// What a sequential device delivers, up to the size limit.
QByteArray ReadAllBounded(QIODevice &device)
{
    QByteArray bytes;
    const int64_t limit = RecordSet::MaxOpenBytes();
    constexpr qint64 kChunk = qint64(1) << 20;
    for (;;) {
        const QByteArray part = device.read(kChunk);
        if (part.isEmpty())
            break;
        if (bytes.size() + part.size() > limit)
            TooLarge(bytes.size() + part.size());
        bytes += part;
    }
    return bytes;
}

} // namespace

void RecordSet::Open(QIODevice &device)
{
    if (open_)
        ObjectOpen();
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        RaiseRecordSetError(kRsErrOpeningFile, QStringLiteral("File could not be opened."));
    if (device.isSequential()) {
        OpenFromBytes(ReadAllBounded(device));
        return;
    }
    const qint64 left = std::max<qint64>(0, device.size() - device.pos());
    if (left > MaxOpenBytes())
        TooLarge(left);
    rs::Parsed parsed;
    rs::ParseRecordSet(device, size_t(left), parsed);
    RecordSetData::Adopt(*this, std::move(parsed));
}

void RecordSet::Open(const QString &path)
{
    if (open_)
        ObjectOpen();
    auto cannotOpen = [&](const QString &why) {
        RaiseRecordSetError(kRsErrOpeningFile, QStringLiteral("File could not be opened: %1 (%2).").arg(path, why));
    };
    // Opening without blocking and looking at what was opened before
    // reading: a named pipe or a device would wait for a writer or never end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        cannotOpen(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        cannotOpen(QStringLiteral("not a regular file"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        cannotOpen(file.errorString());
    }
    Open(file);
}

static std::vector<rs::FieldDef> DefsOf(const FieldCollection &fields)
{
    std::vector<rs::FieldDef> defs;
    for (int32_t i = 0; i < fields.Count(); ++i) {
        const Field &f = fields.Item(i);
        defs.push_back(
            rs::FieldDef{f.Name(), f.Type(), f.DefinedSize(), f.Attributes(), f.Precision(), f.NumericScale()});
    }
    return defs;
}

void RecordSet::Save(QIODevice &device) const
{
    RequireOpen();
    // A structured filter or sort is saved in its own form, so that opening
    // applies it as it was and never parses its values.
    const QString filter = d_->structuredFilter ? d_->structuredFilter->StoredText() : d_->filterText;
    const QString sort = SavedSort();
    rs::WriteRecordSet(device, DefsOf(*fields_), d_->columns, d_->deleted, d_->rowCount, filter, sort);
}

QByteArray RecordSet::SaveToBytes() const
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    Save(buffer);
    buffer.close();
    return out;
}

void RecordSet::Save(const QString &path) const
{
    RequireOpen();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        RaiseRecordSetError(kRsErrWriteFile,
                            QStringLiteral("Write to file failed: %1 (%2).").arg(path, file.errorString()));
    Save(file);
    if (!CommitWhole(file))
        RaiseRecordSetError(kRsErrWriteFile,
                            QStringLiteral("Write to file failed: %1 (%2).").arg(path, file.errorString()));
}

// --- values and editing ----------------------------------------------------------

QVariant RecordSet::Value(int32_t field) const
{
    RequireOpen();
    const Field &f = fields_->Item(field);
    const Column &c = d_->columns[size_t(field)];
    if (d_->editMode == adEditAdd || (d_->editMode == adEditInProgress && d_->editChanged[size_t(field)]))
        return OutputOf(f.Type(), c.kind, d_->editValues[size_t(field)]);
    RequireCurrent();
    return c.Get(d_->view[size_t(d_->pos)]);
}

void RecordSet::SetValue(int32_t field, const QVariant &value)
{
    RequireOpen();
    const Field &f = fields_->Item(field);
    RequireCurrent();
    const Column &c = d_->columns[size_t(field)];
    QVariant normalised = rs::NormaliseValue(f.Type(), c.kind, value);
    if (d_->editMode == adEditNone) {
        d_->editMode = adEditInProgress;
        d_->editValues.assign(d_->columns.size(), QVariant());
        d_->editChanged.assign(d_->columns.size(), 0);
    }
    d_->editValues[size_t(field)] = std::move(normalised);
    d_->editChanged[size_t(field)] = 1;
}

EditModeEnum RecordSet::EditMode() const
{
    RequireOpen();
    return d_->editMode;
}

void RecordSet::AddNew()
{
    RequireOpen();
    CommitPending();
    d_->posBeforeAdd = d_->pos;
    d_->editMode = adEditAdd;
    d_->editValues.assign(d_->columns.size(), QVariant());
    d_->editChanged.assign(d_->columns.size(), 0);
}

void RecordSet::AddNew(const QVariantList &values)
{
    RequireOpen();
    CommitPending();
    if (values.size() > qsizetype(d_->columns.size()))
        BadArgument(QStringLiteral("%1 values for %2 fields.").arg(values.size()).arg(d_->columns.size()));
    std::vector<QVariant> row(d_->columns.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        row[size_t(i)] = rs::NormaliseValue(fields_->Item(int32_t(i)).Type(), d_->columns[size_t(i)].kind, values[i]);
    d_->AppendRowNormalised(row);
    d_->view.push_back(uint32_t(d_->rowCount - 1));
    d_->pos = int64_t(d_->view.size()) - 1;
    d_->currentDeleted = false;
}

void RecordSet::Update()
{
    RequireOpen();
    RecordSetData &d = *d_;
    if (d.editMode == adEditAdd) {
        d.AppendRowNormalised(d.editValues);
        d.view.push_back(uint32_t(d.rowCount - 1));
        d.pos = int64_t(d.view.size()) - 1;
        d.currentDeleted = false;
    } else if (d.editMode == adEditInProgress) {
        const uint32_t row = d.view[size_t(d.pos)];
        for (size_t i = 0; i < d.columns.size(); ++i)
            if (d.editChanged[i])
                d.columns[i].Set(row, d.editValues[i]);
    }
    d.editMode = adEditNone;
    d.editValues.clear();
    d.editChanged.clear();
}

void RecordSet::CancelUpdate()
{
    RequireOpen();
    if (d_->editMode == adEditAdd)
        d_->pos = d_->posBeforeAdd;
    d_->editMode = adEditNone;
    d_->editValues.clear();
    d_->editChanged.clear();
}

void RecordSet::Delete()
{
    RequireOpen();
    if (d_->editMode == adEditAdd) {
        CancelUpdate();
        return;
    }
    if (d_->editMode == adEditInProgress)
        CancelUpdate();
    RequireCurrent();
    const uint32_t row = d_->view[size_t(d_->pos)];
    d_->deleted.set(row, true);
    d_->view.erase(d_->view.begin() + d_->pos);
    d_->currentDeleted = true;
}

// --- moving ---------------------------------------------------------------------------

bool RecordSet::BOF() const
{
    RequireOpen();
    if (d_->editMode == adEditAdd)
        return false;
    return d_->view.empty() || d_->pos < 0;
}

bool RecordSet::IsEOF() const
{
    RequireOpen();
    if (d_->editMode == adEditAdd)
        return false;
    return d_->view.empty() || d_->pos >= int64_t(d_->view.size());
}

void RecordSet::MoveFirst()
{
    RequireOpen();
    CommitPending();
    d_->pos = 0;
    d_->currentDeleted = false;
}

void RecordSet::MoveLast()
{
    RequireOpen();
    CommitPending();
    d_->pos = d_->view.empty() ? 0 : int64_t(d_->view.size()) - 1;
    d_->currentDeleted = false;
}

void RecordSet::MoveNext()
{
    RequireOpen();
    CommitPending();
    const int64_t size = int64_t(d_->view.size());
    if (d_->currentDeleted) {
        d_->currentDeleted = false;
        return;
    }
    if (size == 0 || d_->pos >= size)
        NoCurrentRecord();
    ++d_->pos;
}

void RecordSet::MovePrevious()
{
    RequireOpen();
    CommitPending();
    if (d_->currentDeleted) {
        d_->currentDeleted = false;
        d_->pos = std::max<int64_t>(d_->pos - 1, -1);
        return;
    }
    if (d_->view.empty() || d_->pos < 0)
        NoCurrentRecord();
    --d_->pos;
}

void RecordSet::Move(int32_t numRecords, BookmarkEnum start)
{
    RequireOpen();
    CommitPending();
    const int64_t size = int64_t(d_->view.size());
    int64_t base = 0;
    switch (start) {
    case adBookmarkFirst: base = 0; break;
    case adBookmarkLast: base = size - 1; break;
    case adBookmarkCurrent:
        if (d_->currentDeleted) {
            if (numRecords == 0)
                NoCurrentRecord();
            base = numRecords > 0 ? d_->pos - 1 : d_->pos;
        } else {
            if (size == 0 || (numRecords >= 0 && d_->pos >= size) || (numRecords <= 0 && d_->pos < 0))
                NoCurrentRecord();
            base = d_->pos;
        }
        break;
    default: BadArgument(QStringLiteral("Unknown start %1.").arg(int(start)));
    }
    int64_t target = base + numRecords;
    if (size == 0)
        target = 0;
    else if (target < 0)
        target = -1;
    else if (target > size)
        target = size;
    d_->pos = target;
    d_->currentDeleted = false;
}

int32_t RecordSet::RecordCount() const
{
    RequireOpen();
    return int32_t(d_->view.size());
}

int32_t RecordSet::AbsolutePosition() const
{
    RequireOpen();
    if (d_->view.empty() || d_->editMode == adEditAdd || d_->currentDeleted)
        return adPosUnknown;
    if (d_->pos < 0)
        return adPosBOF;
    if (d_->pos >= int64_t(d_->view.size()))
        return adPosEOF;
    return int32_t(d_->pos + 1);
}

void RecordSet::SetAbsolutePosition(int32_t position)
{
    RequireOpen();
    CommitPending();
    if (position < 1 || position > int32_t(d_->view.size()))
        BadArgument(QStringLiteral("Position %1 is outside 1 to %2.").arg(position).arg(d_->view.size()));
    d_->pos = position - 1;
    d_->currentDeleted = false;
}

QVariant RecordSet::Bookmark() const
{
    RequireCurrent();
    if (d_->editMode == adEditAdd)
        NoCurrentRecord();
    return QVariant(qlonglong(d_->view[size_t(d_->pos)]) + 1);
}

void RecordSet::SetBookmark(const QVariant &bookmark)
{
    RequireOpen();
    CommitPending();
    bool ok = false;
    const qlonglong b = bookmark.toLongLong(&ok);
    if (ok && b >= 1 && b <= qlonglong(d_->rowCount)) {
        auto it = std::find(d_->view.begin(), d_->view.end(), uint32_t(b - 1));
        if (it != d_->view.end()) {
            d_->pos = it - d_->view.begin();
            d_->currentDeleted = false;
            return;
        }
    }
    BadArgument(QStringLiteral("The bookmark names no record of the view."));
}

// --- filter, sort, find -----------------------------------------------------------------

QVariant RecordSet::Filter() const
{
    RequireOpen();
    if (d_->structuredFilter)
        return QVariant::fromValue(*d_->structuredFilter);
    if (d_->filterText.isEmpty())
        return QVariant(int(adFilterNone));
    return QVariant(d_->filterText);
}

void RecordSet::SetFilter(const QVariant &filter)
{
    RequireOpen();
    QString text;
    if (filter.isValid() && filter.userType() == qMetaTypeId<RecordFilter>()) {
        // Compiled from its conditions: the display text is never parsed.
        const RecordFilter structured = filter.value<RecordFilter>();
        CommitPending();
        rs::FieldDefs defs{fields_->fields_};
        std::unique_ptr<rs::Predicate> compiled = rs::CompileRecordFilter(structured, defs, d_->columns);
        d_->filter = std::move(compiled);
        d_->structuredFilter.reset();
        if (d_->filter)
            d_->structuredFilter = structured;
        d_->filterText = d_->filter ? structured.DisplayText() : QString();
        d_->RebuildView();
        return;
    }
    if (filter.isValid() && !filter.isNull()) {
        if (filter.typeId() == QMetaType::QString) {
            text = filter.toString();
        } else {
            bool ok = false;
            const qlonglong n = filter.toLongLong(&ok);
            if (!ok || n != adFilterNone)
                BadArgument(QStringLiteral("Only a filter text or 0 (no filter) can be set."));
        }
    }
    CommitPending();
    rs::FieldDefs defs{fields_->fields_};
    std::unique_ptr<rs::Predicate> compiled = rs::CompileFilter(text, defs, d_->columns);
    d_->filter = std::move(compiled);
    d_->structuredFilter.reset();
    d_->filterText = d_->filter ? text : QString();
    d_->RebuildView();
}

int32_t RecordSet::CountMatching(const QVariant &filter) const
{
    RequireOpen();
    rs::FieldDefs defs{fields_->fields_};
    std::unique_ptr<rs::Predicate> compiled;
    if (filter.isValid() && filter.userType() == qMetaTypeId<RecordFilter>()) {
        compiled = rs::CompileRecordFilter(filter.value<RecordFilter>(), defs, d_->columns);
    } else if (filter.isValid() && filter.typeId() == QMetaType::QString) {
        compiled = rs::CompileFilter(filter.toString(), defs, d_->columns);
    } else if (filter.isValid() && !filter.isNull()) {
        bool ok = false;
        if (filter.toLongLong(&ok) != adFilterNone || !ok)
            BadArgument(QStringLiteral("Only a filter text or 0 (no filter) can be counted."));
    }
    int32_t count = 0;
    for (size_t r = 0; r < d_->rowCount; ++r)
        if (!d_->deleted.get(r) && (!compiled || compiled->Eval(uint32_t(r))))
            ++count;
    return count;
}

const QString &RecordSet::Sort() const
{
    RequireOpen();
    return d_->sortText;
}

QString RecordSet::SavedSort() const
{
    RequireOpen();
    return d_->structuredSort ? d_->structuredSort->StoredText() : d_->sortText;
}

void RecordSet::SetSort(const QString &sort)
{
    RequireOpen();
    CommitPending();
    rs::FieldDefs defs{fields_->fields_};
    std::vector<rs::SortKey> keys = rs::ParseSort(sort, defs, d_->columns);
    std::optional<RecordSortKey> structured;
    RecordSortKey key;
    if (!keys.empty() && RecordSortKey::FromStoredText(sort, key))
        structured = key;
    ApplySortKeys(std::move(keys), structured ? key.DisplayText() : sort, structured);
}

void RecordSet::SetSort(const RecordSortKey &key)
{
    RequireOpen();
    CommitPending();
    if (key.field.isEmpty()) {
        ApplySortKeys({}, QString(), std::nullopt);
        return;
    }
    rs::FieldDefs defs{fields_->fields_};
    std::vector<rs::SortKey> keys = rs::SortKeysOf(key, defs, d_->columns);
    ApplySortKeys(std::move(keys), key.DisplayText(), key);
}

void RecordSet::ApplySortKeys(std::vector<rs::SortKey> &&keys, const QString &sort,
                              const std::optional<RecordSortKey> &structured)
{
    RecordSetData &d = *d_;
    d.structuredSort = keys.empty() ? std::nullopt : structured;
    const int64_t size = int64_t(d.view.size());
    const bool hasCurrent = !d.currentDeleted && d.pos >= 0 && d.pos < size;
    const uint32_t currentRow = hasCurrent ? d.view[size_t(d.pos)] : 0;
    d.sortKeys = std::move(keys);
    d.sortText = d.sortKeys.empty() ? QString() : sort;
    std::sort(d.view.begin(), d.view.end());
    if (!d.sortKeys.empty())
        rs::SortRows(d.view, d.sortKeys, d.columns);
    if (hasCurrent)
        d.pos = std::find(d.view.begin(), d.view.end(), currentRow) - d.view.begin();
    else if (d.pos >= size)
        d.pos = int64_t(d.view.size());
    else
        d.pos = d.view.empty() ? 0 : -1;
    if (d.currentDeleted) {
        d.currentDeleted = false;
        d.pos = 0;
    }
}

bool RecordSet::Find(const QString &criteria, int32_t skipRecords, SearchDirectionEnum direction, BookmarkEnum start)
{
    RequireOpen();
    CommitPending();
    if (direction != adSearchForward && direction != adSearchBackward)
        BadArgument(QStringLiteral("Unknown search direction %1.").arg(int(direction)));
    rs::FieldDefs defs{fields_->fields_};
    std::unique_ptr<rs::Predicate> pred = rs::CompileFilter(criteria, defs, d_->columns);
    if (!pred)
        BadArgument(QStringLiteral("Find needs criteria."));
    RecordSetData &d = *d_;
    const int64_t size = int64_t(d.view.size());
    int64_t from = 0;
    switch (start) {
    case adBookmarkFirst: from = 0; break;
    case adBookmarkLast: from = size - 1; break;
    default:
        from = d.pos;
        if (d.currentDeleted && direction == adSearchBackward)
            from = d.pos - 1;
        break;
    }
    from += int64_t(skipRecords) * direction;
    d.currentDeleted = false;
    if (direction == adSearchForward) {
        for (int64_t i = std::max<int64_t>(from, 0); i < size; ++i)
            if (pred->Eval(d.view[size_t(i)])) {
                d.pos = i;
                return true;
            }
        d.pos = size;
    } else {
        for (int64_t i = std::min(from, size - 1); i >= 0; --i)
            if (pred->Eval(d.view[size_t(i)])) {
                d.pos = i;
                return true;
            }
        d.pos = size == 0 ? 0 : -1;
    }
    return false;
}

// --- copies -------------------------------------------------------------------------------------

std::shared_ptr<RecordSet> RecordSet::Clone() const
{
    RequireOpen();
    auto copy = Create();
    for (const auto &f : fields_->fields_) {
        copy->fields_->Append(f->name_, f->type_, f->definedSize_, f->attributes_);
        Field &nf = *copy->fields_->fields_.back();
        nf.precision_ = f->precision_;
        nf.numericScale_ = f->numericScale_;
    }
    copy->Open();
    RecordSetData &cd = *copy->d_;
    const std::vector<uint32_t> &view = d_->view;
    for (size_t i = 0; i < cd.columns.size(); ++i) {
        Column &dst = cd.columns[i];
        const Column &src = d_->columns[i];
        dst.Reserve(view.size());
        if (dst.kind == Kind::Text || dst.kind == Kind::Binary) {
            size_t total = 0;
            for (uint32_t r : view)
                total += src.SpanOf(r).length;
            dst.bytes.reserve(total);
        }
        for (uint32_t r : view)
            dst.AppendFrom(src, r);
    }
    cd.rowCount = view.size();
    cd.deleted.resize(view.size());
    cd.RebuildView();
    return copy;
}

std::shared_ptr<RecordSet> RecordSet::CopyFields(RecordSet &source, const QStringList *longTextFields)
{
    source.RequireOpen();
    auto copy = Create();
    const int32_t n = source.Fields().Count();
    for (int32_t i = 0; i < n; ++i) {
        const Field &f = source.Fields().Item(i);
        if (longTextFields && longTextFields->contains(f.Name(), Qt::CaseSensitive))
            copy->Fields().Append(f.Name(), adLongVarWChar, 536870910, 234);
        else {
            copy->Fields().Append(f.Name(), f.Type(), f.DefinedSize(), f.Attributes());
            Field &added = copy->Fields().Item(i);
            added.SetPrecision(f.Precision());
            added.SetNumericScale(f.NumericScale());
        }
    }
    copy->Open();
    if (source.RecordCount() != 0) {
        source.MoveFirst();
        const int32_t count = source.RecordCount();
        QVariantList values;
        values.reserve(n);
        for (int32_t r = 0; r < count; ++r) {
            values.clear();
            for (int32_t i = 0; i < n; ++i)
                values.append(source.Value(i));
            copy->AddNew(values);
            source.MoveNext();
        }
        source.MoveFirst();
        copy->MoveFirst();
    }
    return copy;
}

size_t RecordSet::MemoryUsage() const
{
    size_t total = d_->view.capacity() * 4 + d_->deleted.capacityBytes();
    for (const Column &c : d_->columns)
        total += c.MemoryUsage();
    return total;
}

} // namespace platform
