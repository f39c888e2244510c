#include "app/mainwindow/DataRefresh.h"

#include "app/shell/TextTable.h"
#include "engine/model/DataHolder.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <memory>

namespace Quillmark5 {

namespace {

const QString kRefreshLineBreak = QStringLiteral("\r\n");

// A text that ends a sentence, without a second full stop.
QString RefreshSentence(const QString &text)
{
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

std::function<void(cDataSource &)> &RefreshSetupHook()
{
    static std::function<void(cDataSource &)> setup;
    return setup;
}

} // namespace

QString RefreshFailureText(const QString &errorText)
{
    return RefreshSentence(GetText(110296)) + kRefreshLineBreak + kRefreshLineBreak + GetText(110211) +
           kRefreshLineBreak + errorText;
}

QString DataUpdateCheckText(int32_t failures, int32_t groupCount, const QString &firstFailure)
{
    QString text = GetText(110296);
    if (groupCount > 1) {
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        text += QStringLiteral(" (") + QString::number(failures) + GetText(110300) + GetText(110299) +
                QString::number(groupCount) + QLatin1Char(')');
    }
    text = RefreshSentence(text);
    if (!firstFailure.isEmpty())
        text += kRefreshLineBreak + kRefreshLineBreak + GetText(110211) + kRefreshLineBreak + firstFailure;
    return text;
}

QString FirstRefreshFailure(const QString &groupName, int32_t groupCount, const QString &errorText)
{
    if (groupCount < 2)
        return errorText;
    return QLatin1Char('[') + groupName + QStringLiteral("] ") + errorText;
}

QString RefreshQuantityField(const kvLabelPrinter5::DataHolder &holder)
{
    const QVariant held = holder.Extra5();
    if (held.metaType() != QMetaType::fromType<std::shared_ptr<platform::RecordSet>>())
        return QString();
    const auto list = held.value<std::shared_ptr<platform::RecordSet>>();
    if (!list || list->RecordCount() <= 0)
        return QString();
    QString field;
    try {
        for (list->MoveFirst(); !list->IsEOF(); list->MoveNext()) {
            if (list->Fields()[QStringLiteral("Selected")].Value().toBool()) {
                field = list->Fields()[QStringLiteral("FieldName")].Value().toString();
                break;
            }
        }
        list->MoveFirst();
    } catch (const platform::ComError &) {
        // A list of another shape names no field.
        return QString();
    }
    return field;
}

void SetRefreshDataSourceSetup(std::function<void(cDataSource &)> setup)
{
    RefreshSetupHook() = std::move(setup);
}

void RunRefreshDataSourceSetup(cDataSource &source)
{
    if (RefreshSetupHook())
        RefreshSetupHook()(source);
}

} // namespace Quillmark5
