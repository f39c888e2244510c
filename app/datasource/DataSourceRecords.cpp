#include "app/datasource/DataSourceRecords.h"

#include "app/datasource/readers/SheetGrid.h"
#include "app/datasource/readers/ReaderCommon.h"
#include "app/shell/TextTable.h"

#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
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

// text-ids: 300517 300519 300520
constexpr int32_t kQuantitiesSubjectText = 300517;
constexpr int32_t kTooManyCopiesText = 300519;
constexpr int32_t kTooManyQuantityRecordsText = 300520;

} // namespace

int64_t LoadMemoryBudget()
{
    return platform::MemoryBudget();
}

// The workbook readers check what a load would hold against the same budget.
[[maybe_unused]] const bool g_sheetsUseTheLoadBudget = (readers::SetSheetLoadMemoryCheck(&CheckLoadMemory), true);

void SetLoadMemoryBudget(int64_t bytes)
{
    platform::SetMemoryBudget(bytes);
}

void CheckLoadMemory(const QString &what, int64_t bytes)
{
    const int64_t budget = LoadMemoryBudget();
    if (bytes <= budget)
        return;
    // What needs the memory is the reader's subject, in the interface
    // language ("The file ...").
    RefuseLoad(readers::LoadOverBudgetText(what, bytes, budget));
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
        RefuseLoad(GetText(kTooManyCopiesText).arg(c.toString(qlonglong(kMaxCopiesPerRecord))));
    if (!(announced_ <= double(kMaxQuantityRecords)) || copies_ > kMaxQuantityRecords)
        RefuseLoad(GetText(kTooManyQuantityRecordsText)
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
    if (quantityIndex >= 0) {
        tally.Check();
        // Each copy holds what its record holds in the source.
        const int32_t sourceRecords = source.RecordCount();
        if (!loadFieldsOnly && sourceRecords > 0)
            CheckLoadMemory(GetText(kQuantitiesSubjectText),
                            int64_t(double(source.MemoryUsage()) / sourceRecords * double(tally.Copies())));
    }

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
