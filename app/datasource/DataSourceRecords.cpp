#include "app/datasource/DataSourceRecords.h"

#include "app/datasource/readers/SheetGrid.h"
#include "app/shell/TextTable.h"

#include "platform/ComError.h"
#include "platform/RecordFilter.h"
#include "platform/VbMath.h"
#include "platform/RecordSetAppend.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <atomic>
#include <cmath>
#include <limits>
#include <unistd.h>

namespace Quillmark5 {

namespace {

bool IsTextDataType(int32_t type)
{
    switch (type) {
    case platform::adBSTR:
    case platform::adChar:
    case platform::adWChar:
    case platform::adVarChar:
    case platform::adLongVarChar:
    case platform::adVarWChar:
    case platform::adLongVarWChar:
        return true;
    default:
        return false;
    }
}

// The numeric value of a quantity text; an overflow reads as infinite, so
// that the bounds refuse it.
double QuantityValueOfText(QStringView text)
{
    try {
        return platform::Val(text.toString());
    } catch (const platform::ComError &) {
        return std::numeric_limits<double>::infinity();
    }
}

double QuantityValueOfVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    default:
        return value.isValid() ? QuantityValueOfText(value.toString()) : 0.0;
    }
}

int64_t CopiesOfValue(double value)
{
    if (std::isnan(value))
        return 0;
    if (value > double(kMaxCopiesPerRecord) + 1)
        return kMaxCopiesPerRecord + 1;
    const double rounded = platform::RoundHalfEven(value);
    return rounded <= 0 ? 0 : int64_t(rounded);
}

int32_t AnnouncedAsEventTotal(double announced)
{
    if (std::isnan(announced))
        return 0;
    if (announced >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (announced <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(announced);
}

// A name not yet taken: underscores appended until it is free.
QString FreeFieldName(QString name, const QSet<QString> &taken)
{
    while (taken.contains(name))
        name += u'_';
    return name;
}

} // namespace

void RefuseLoad(const QString &description)
{
    throw platform::ComError(kErrLoadRefused, QStringLiteral("Quillmark5"), description);
}

namespace {

// text-ids: 120922
constexpr int32_t kLoadOverBudgetText = 120922;

std::atomic<int64_t> g_loadBudget{0};

// The smaller of the physical memory and the control group's limit.
int64_t MachineMemory()
{
    const int64_t bytes = int64_t(sysconf(_SC_PHYS_PAGES)) * int64_t(sysconf(_SC_PAGESIZE));
    QFile self(QStringLiteral("/proc/self/cgroup"));
    const QByteArray groups = self.open(QIODevice::ReadOnly) ? self.read(64 * 1024) : QByteArray();
    const int64_t limit = ControlGroupMemoryLimit(groups, QStringLiteral("/sys/fs/cgroup"));
    int64_t memory = bytes > 0 ? bytes : int64_t(1) << 32;
    if (limit > 0 && limit < memory)
        memory = limit;
    return memory;
}

} // namespace

int64_t ControlGroupMemoryLimit(const QByteArray &selfCgroup, const QString &root)
{
    // The limit of a group and of every group above it holds; the smallest
    // counts. Version 2 has one tree ("0::/path"), version 1 a tree of the
    // memory controller ("N:memory:/path" or with other controllers).
    const auto smallest = [](QString dir, const QString &top, const char *file) {
        int64_t found = 0;
        for (;;) {
            QFile limit(dir + u'/' + QLatin1StringView(file));
            if (limit.open(QIODevice::ReadOnly)) {
                bool ok = false;
                const int64_t value = limit.readLine(64).trimmed().toLongLong(&ok);
                if (ok && value > 0 && (found == 0 || value < found))
                    found = value;
            }
            if (dir.size() <= top.size())
                return found;
            dir.truncate(dir.lastIndexOf(u'/'));
        }
    };
    int64_t result = 0;
    for (const QByteArray &line : selfCgroup.split('\n')) {
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() < 3)
            continue;
        QString path = QString::fromUtf8(line.mid(parts[0].size() + parts[1].size() + 2)).trimmed();
        if (!path.startsWith(u'/') || path.contains(QLatin1StringView("/../")) || path.endsWith(QLatin1StringView("/..")))
            continue;
        if (path == QLatin1StringView("/"))
            path.clear();
        int64_t limit = 0;
        if (parts[0] == "0" && parts[1].isEmpty())
            limit = smallest(root + path, root, "memory.max");
        else if (parts[1].split(',').contains("memory"))
            limit = smallest(root + QStringLiteral("/memory") + path, root + QStringLiteral("/memory"),
                             "memory.limit_in_bytes");
        if (limit > 0 && (result == 0 || limit < result))
            result = limit;
    }
    return result;
}

int64_t LoadMemoryBudget()
{
    const int64_t set = g_loadBudget.load();
    if (set > 0)
        return set;
    static const int64_t machine = MachineMemory() / 4;
    return machine;
}

// The workbook readers check what a load would hold against the same budget.
[[maybe_unused]] const bool g_sheetsUseTheLoadBudget = (readers::SetSheetLoadMemoryCheck(&CheckLoadMemory), true);

void SetLoadMemoryBudget(int64_t bytes)
{
    g_loadBudget.store(std::max<int64_t>(bytes, 0));
}

void CheckLoadMemory(const QString &what, int64_t bytes)
{
    const int64_t budget = LoadMemoryBudget();
    if (bytes <= budget)
        return;
    const QLocale c = QLocale::c();
    const auto size = [&c](int64_t b) { return c.formattedDataSize(b, 2, QLocale::DataSizeTraditionalFormat); };
    // What needs the memory is the reader's own subject ("The file ...").
    RefuseLoad(GetText(kLoadOverBudgetText).arg(what, size(bytes), size(budget)));
}

void AppendPrintMarkField(platform::RecordSet &rs)
{
    rs.Fields().Append(platform::PrintMarkFieldName(), platform::adBoolean, 1);
}

int32_t ExactFieldIndex(const platform::RecordSet &rs, const QString &name)
{
    const platform::FieldCollection &fields = rs.Fields();
    for (int32_t i = 0; i < fields.Count(); ++i)
        if (fields.Item(i).Name() == name)
            return i;
    return -1;
}

bool HasFieldNamed(const platform::RecordSet &rs, const QString &name)
{
    return !name.isEmpty() && ExactFieldIndex(rs, name) >= 0;
}

int64_t QuantityCopies(QStringView text)
{
    return CopiesOfValue(QuantityValueOfText(text));
}

int64_t QuantityCopies(const QString &text)
{
    return QuantityCopies(QStringView(text));
}

void QuantityTally::Add(QStringView text)
{
    AddValue(QuantityValueOfText(text));
}

void QuantityTally::AddValue(double value)
{
    announced_ = platform::RoundHalfEven(announced_ + value);
    const int64_t copies = CopiesOfValue(value);
    copies_ += copies;
    largest_ = std::max(largest_, copies);
}

void QuantityTally::Check() const
{
    const QLocale c = QLocale::c();
    if (largest_ > kMaxCopiesPerRecord)
        RefuseLoad(QStringLiteral("A record asks for more than %1 copies; at most %1 copies of one record can be "
                                  "loaded.")
                       .arg(c.toString(qlonglong(kMaxCopiesPerRecord))));
    if (!(announced_ <= double(kMaxQuantityRecords)) || copies_ > kMaxQuantityRecords)
        RefuseLoad(QStringLiteral("The quantities ask for %1 records; at most %2 records can be loaded.")
                       .arg(c.toString(std::max(announced_, double(copies_)), 'f', 0),
                            c.toString(qlonglong(kMaxQuantityRecords))));
}

std::shared_ptr<platform::RecordSet> CopyProviderRows(platform::RecordSet &source, const QString &quantityField,
                                                      bool loadFieldsOnly, LoadProgress &progress)
{
    if (source.State() != platform::adStateOpen)
        source.Open();
    const platform::FieldCollection &from = source.Fields();
    const int32_t fieldCount = from.Count();
    const int32_t quantityIndex = quantityField.isEmpty() ? -1 : from.IndexOf(quantityField);

    // One walk over the source before anything is defined: the quantity
    // total and the text fields whose values outgrow their reported size.
    std::vector<bool> outgrown(size_t(fieldCount), false);
    QuantityTally tally;
    if (!loadFieldsOnly && source.RecordCount() > 0) {
        for (source.MoveFirst(); !source.IsEOF(); source.MoveNext()) {
            for (int32_t i = 0; i < fieldCount; ++i) {
                const platform::Field &field = from.Item(i);
                if (!outgrown[size_t(i)] && IsTextDataType(field.Type()) &&
                    field.ActualSize() > std::max(field.DefinedSize(), 0))
                    outgrown[size_t(i)] = true;
            }
            if (quantityIndex >= 0)
                tally.AddValue(QuantityValueOfVariant(source.Value(quantityIndex)));
        }
        source.MoveFirst();
    }
    if (quantityIndex >= 0)
        tally.Check();

    auto rs = platform::RecordSet::Create();
    QSet<QString> taken{platform::PrintMarkFieldName()};
    for (int32_t i = 0; i < fieldCount; ++i) {
        const platform::Field &field = from.Item(i);
        const QString name = FreeFieldName(field.Name(), taken);
        taken.insert(name);
        if (outgrown[size_t(i)]) {
            rs->Fields().Append(name, platform::adLongVarWChar, kLongTextFieldSize, kLongTextFieldAttributes);
            continue;
        }
        rs->Fields().Append(name, field.Type(), field.DefinedSize(), field.Attributes());
        if (field.Type() == platform::adNumeric || field.Type() == platform::adDecimal) {
            platform::Field &added = rs->Fields().Item(i);
            added.SetPrecision(field.Precision());
            added.SetNumericScale(field.NumericScale());
        }
    }
    AppendPrintMarkField(*rs);
    rs->Open();
    if (loadFieldsOnly)
        return rs;

    const int32_t records = source.RecordCount();
    progress.Announce(quantityIndex >= 0 ? AnnouncedAsEventTotal(tally.Announced()) : records);
    if (records == 0)
        return rs;
    // The values go from column to column, not through a QVariant each.
    platform::RecordAppender out(*rs);
    if (quantityIndex < 0)
        out.Reserve(size_t(records));
    for (source.MoveFirst(); !source.IsEOF(); source.MoveNext()) {
        const int64_t copies =
            quantityIndex >= 0 ? CopiesOfValue(QuantityValueOfVariant(source.Value(quantityIndex))) : 1;
        for (int64_t copy = 0; copy < copies; ++copy) {
            if (!progress.BeforeRecord())
                return nullptr;
            for (int32_t i = 0; i < fieldCount; ++i)
                out.ValueOf(i, source, i);
            out.Bool(fieldCount, true);
            out.EndRecord();
        }
    }
    out.Finish();
    source.MoveFirst();
    return rs;
}

} // namespace Quillmark5
