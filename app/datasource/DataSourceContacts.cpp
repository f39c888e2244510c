// The contact and bulk-mail kinds of data source: the contacts folder and
// address book of a desktop mail program and a bulk-mail program's address
// lists. Their stores and components do not exist on this system, so each
// loader takes its failure road with its own text.
#include "app/datasource/DataSource.h"

#include "app/shell/TextTable.h"

namespace Quillmark5 {

namespace {

// The description of the failure: the source is not there to be read, said
// in the interface language.
QString ContactSourceFailureText(int32_t textId)
{
    return GetText(textId) + QStringLiteral("\r\n\r\n") + GetText(110666);
}

std::shared_ptr<platform::RecordSet> FailContactSource(platform::Event<const QString &> &error, int32_t textId,
                                                       bool silent, QString &errMsg)
{
    errMsg = ContactSourceFailureText(textId);
    if (!silent)
        error.Raise(errMsg);
    return nullptr;
}

} // namespace

std::shared_ptr<platform::RecordSet> cDataSource::RsOutlook(bool &, bool silent, QString &errMsg)
{
    return FailContactSource(Error, 110201, silent, errMsg);
}

std::shared_ptr<platform::RecordSet> cDataSource::RsExpress(bool &, bool silent, QString &errMsg)
{
    return FailContactSource(Error, 110202, silent, errMsg);
}

std::shared_ptr<platform::RecordSet> cDataSource::RsMailvane(const QString &, bool &, bool silent, const QString &,
                                                             bool, QString &errMsg)
{
    return FailContactSource(Error, 110207, silent, errMsg);
}

} // namespace Quillmark5
