#include "app/shell/RecordsetCopies.h"

#include "app/shell/MessageSeam.h"
#include "platform/ComError.h"

#include <exception>

namespace Quillmark5 {

namespace {

QString Reason(const std::exception &e)
{
    if (const auto *com = dynamic_cast<const platform::ComError *>(&e))
        return com->Description();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

std::shared_ptr<platform::RecordSet> CopyRecordsetFields(platform::RecordSet &source, QString &errorText,
                                                         const QStringList *longTextFields)
{
    try {
        return platform::RecordSet::CopyFields(source, longTextFields);
    } catch (const std::exception &e) {
        errorText = Reason(e);
        return nullptr;
    }
}

std::shared_ptr<platform::RecordSet> CopyRecordset(const std::shared_ptr<platform::RecordSet> &source,
                                                   const RecordsetCopyWays &ways)
{
    if (!source)
        return nullptr;
    QString firstReason;
    try {
        if (source->State() == platform::adStateClosed)
            source->Open();
        auto copy = ways.whole(*source);
        if (copy)
            return copy;
    } catch (const std::exception &e) {
        firstReason = Reason(e);
    }
    QString secondReason;
    auto copy = ways.fieldByField(*source, secondReason);
    if (!copy)
        ShowMessage(firstReason + QStringLiteral("\r\n") + secondReason, MbOk | MbIconStop);
    return copy;
}

std::shared_ptr<platform::RecordSet> CopyRecordset(const std::shared_ptr<platform::RecordSet> &source)
{
    return CopyRecordset(source, RecordsetCopyWays{
                                     [](platform::RecordSet &rs) { return rs.Clone(); },
                                     [](platform::RecordSet &rs, QString &error) {
                                         return CopyRecordsetFields(rs, error, nullptr);
                                     },
                                 });
}

bool CollectionHasText(const QStringList *collection, const QString &text)
{
    return collection && collection->contains(text, Qt::CaseSensitive);
}

} // namespace Quillmark5
