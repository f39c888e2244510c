#include "app/session/JobFiles.h"

#include "app/shell/FilesAndPaths.h"
#include "app/shell/TextTable.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace Quillmark5 {

namespace {

// The kinds in filter order.
const std::array<SaveKind, 3> &SaveKinds()
{
    static const std::array<SaveKind, 3> kinds{{
        {QStringLiteral(".lpa"), 14},
        {QStringLiteral(".lpe"), 4},
        {QStringLiteral(".lpl"), 10},
    }};
    return kinds;
}

// The numbers of a version text up to the first part that is no number;
// nothing when even the first part is none.
std::optional<std::vector<long long>> VersionNumbers(const QString &version)
{
    std::vector<long long> numbers;
    for (const QString &part : version.trimmed().split(QLatin1Char('.'))) {
        bool ok = false;
        const long long n = part.trimmed().toLongLong(&ok);
        if (!ok || n < 0)
            break;
        numbers.push_back(n);
    }
    if (numbers.empty())
        return std::nullopt;
    return numbers;
}

} // namespace

SaveKind SaveKindOfFilter(int32_t filterIndex)
{
    const auto &kinds = SaveKinds();
    if (filterIndex < 1 || filterIndex > static_cast<int32_t>(kinds.size()))
        return kinds[0];
    return kinds[static_cast<size_t>(filterIndex - 1)];
}

QString OpenJobFilter()
{
    return GetText(ExplorerShowsExtensions() ? 110252 : 110253);
}

QString SaveJobFilter()
{
    // The text lists the three kinds as description|pattern pairs; each pair
    // goes to the place of the kind its pattern names.
    const QString texts = GetText(ExplorerShowsExtensions() ? 110254 : 110255);
    const QStringList parts = texts.split(QLatin1Char('|'));
    const auto &kinds = SaveKinds();
    std::array<QString, 3> entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = parts[i + 1].trimmed();
        for (size_t k = 0; k < kinds.size(); ++k) {
            if (entries[k].isEmpty() && pattern.compare(QLatin1Char('*') + kinds[k].extension, Qt::CaseInsensitive) == 0)
                entries[k] = parts[i] + QLatin1Char('|') + pattern;
        }
    }
    QStringList filter;
    for (size_t k = 0; k < kinds.size(); ++k) {
        const QString pattern = QLatin1Char('*') + kinds[k].extension;
        filter.push_back(entries[k].isEmpty() ? pattern + QLatin1Char('|') + pattern : entries[k]);
    }
    return filter.join(QLatin1Char('|'));
}

QString WithSaveExtension(const QString &name, const QString &extension)
{
    if (name.right(4).toLower() == extension)
        return name;
    return name + extension;
}

bool IsOlderFileVersion(const QString &fileVersion, const QString &engineVersion)
{
    const auto file = VersionNumbers(fileVersion);
    const auto engine = VersionNumbers(engineVersion);
    if (!file || !engine)
        return false;
    const size_t n = std::max(file->size(), engine->size());
    for (size_t i = 0; i < n; ++i) {
        const long long a = i < file->size() ? (*file)[i] : 0;
        const long long b = i < engine->size() ? (*engine)[i] : 0;
        if (a != b)
            return a < b;
    }
    return false;
}

} // namespace Quillmark5
