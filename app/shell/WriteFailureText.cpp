#include "app/shell/WriteFailureText.h"

#include "app/shell/TextTable.h"
#include "platform/UserFolders.h"

#include <QDir>

#include <utility>

namespace Quillmark5 {

namespace {

constexpr int32_t kSaveFailedText = 110275;
// text-ids: 120910
constexpr int32_t kReasonUnknown = 120910;

// The sentence of each reason that has one of ours.
// text-ids: 120903-120909 120920 120921 300642
constexpr std::pair<platform::WriteFailureKind, int32_t> kReasonTexts[] = {
    {platform::WriteFailureKind::DiskFull, 120903},       {platform::WriteFailureKind::ReadOnly, 120904},
    {platform::WriteFailureKind::NoFolder, 120905},       {platform::WriteFailureKind::NoPermission, 120906},
    {platform::WriteFailureKind::FolderInTheWay, 120907}, {platform::WriteFailureKind::NotRegularFile, 120908},
    {platform::WriteFailureKind::Damaged, 120909},        {platform::WriteFailureKind::FileInPath, 120920},
    {platform::WriteFailureKind::NoHome, 120921},         {platform::WriteFailureKind::TooLarge, 300642},
};

} // namespace

QString WriteFailureReason(const platform::WriteFailure &failure)
{
    for (const auto &[kind, id] : kReasonTexts)
        if (kind == failure.kind)
            return GetText(id);
    if (failure.systemText.isEmpty())
        return GetText(kReasonUnknown);
    QString reason = failure.systemText + u'.';
    reason[0] = reason[0].toUpper();
    return reason;
}

QString WriteFailureDetails(const platform::WriteFailure &failure)
{
    // No file at all (no home folder): the reason alone.
    if (failure.path.isEmpty())
        return WriteFailureReason(failure);
    return QDir::toNativeSeparators(failure.path) + u'\n' + WriteFailureReason(failure);
}

platform::WriteFailure SaveFailureOf(const QString &path)
{
    // A file of the user's without a name: there is no folder to keep it in.
    if (path.isEmpty())
        return platform::NoHomeFailure();
    const std::optional<platform::WriteFailure> noted = platform::LastSaveFailure();
    if (noted && !path.isEmpty() && QDir::cleanPath(noted->path) == QDir::cleanPath(path))
        return *noted;
    return platform::ExplainWriteFailure(path);
}

QString SaveFailedMessage(const QString &path)
{
    return GetText(kSaveFailedText) + QStringLiteral("\n\n") + WriteFailureDetails(SaveFailureOf(path));
}

} // namespace Quillmark5
