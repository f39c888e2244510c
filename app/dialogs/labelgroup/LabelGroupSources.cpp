#include "app/dialogs/labelgroup/LabelGroupSources.h"

#include "app/shell/TextTable.h"
#include "platform/VbFormat.h"
#include "platform/VbMath.h"

namespace Quillmark5 {

std::vector<SourceVersionItem> SourceVersions(SourceKind kind)
{
    std::vector<SourceVersionItem> versions;
    const SourceKindInfo &info = InfoOf(kind);
    if (info.Uses(kFieldVersion))
        for (const SourceCode &c : info.codes)
            versions.push_back({QString::fromLatin1(c.versionName), c.code});
    return versions;
}

QString SeparatorOfIndex(int32_t index, const QString &custom)
{
    switch (index) {
    case 0: return QStringLiteral("\t");
    case 1: return QStringLiteral(";");
    case 2: return QStringLiteral(",");
    case 3: return QStringLiteral(" ");
    case 4: return custom;
    default: return QString();
    }
}

int32_t SeparatorIndexOfDelimiter(const QString &delimiter)
{
    if (delimiter == QLatin1String("\t"))
        return 0;
    if (delimiter == QLatin1String(";"))
        return 1;
    if (delimiter == QLatin1String(","))
        return 2;
    if (delimiter == QLatin1String(" "))
        return 3;
    return 4;
}

QString SeparatorShown(int32_t index, const QString &custom)
{
    switch (index) {
    case 0: return GetText(110626);
    case 3: return GetText(110625);
    case 4: return custom;
    default: return SeparatorOfIndex(index, custom);
    }
}

SourceSettings DefaultSourceSettings(SourceKind kind)
{
    SourceSettings s;
    const SourceKindInfo &info = InfoOf(kind);
    if (info.Uses(kFieldSeparator))
        s.SeparatorIndex = 0;
    if (info.Uses(kFieldPort))
        s.Port = QStringLiteral("3306");
    switch (kind) {
    case SourceKind::Excel:
        s.VersionIndex = 1;
        s.OpenFilters = {110322, 110321, 110319, 110320};
        break;
    case SourceKind::Access:
        s.VersionIndex = 1;
        s.OpenFilters = {110325, 110326, 110323, 110324};
        break;
    case SourceKind::DelimitedText: s.OpenFilters = {110327, 110328}; break;
    case SourceKind::Dbase: s.OpenFilters = {110329, 110330}; break;
    case SourceKind::Lotus: s.OpenFilters = {110335, 110336, 110333, 110334, 110331, 110332}; break;
    default: break;
    }
    return s;
}

std::vector<int32_t> SourceFileFilterPair(SourceKind kind, int32_t v)
{
    const SourceSettings s = DefaultSourceSettings(kind);
    const auto pair = [&](size_t group) {
        return s.OpenFilters.size() >= 2 * group + 2
                   ? std::vector<int32_t>{s.OpenFilters[2 * group], s.OpenFilters[2 * group + 1]}
                   : std::vector<int32_t>{};
    };
    switch (kind) {
    case SourceKind::Excel: return pair(v == 19 ? 1 : 0);
    case SourceKind::Access: return pair(v == 20 ? 1 : 0);
    case SourceKind::DelimitedText:
    case SourceKind::Dbase: return pair(0);
    case SourceKind::Lotus: return pair(v == 10 ? 0 : v == 11 ? 1 : 2);
    default: return {};
    }
}

QString QueryEntryText()
{
    return QStringLiteral("SQL...");
}

LoadPercent LoadPercentOf(int32_t recNum, int32_t total)
{
    LoadPercent p;
    if (total <= 0) {
        // Some loaders announce no total (or a negative one): a busy bar.
        p.busy = true;
        return p;
    }
    const double ratio = double(recNum) / double(total);
    p.toolTip = platform::Format(QVariant(ratio), total < 10000 ? QStringLiteral("0%") : QStringLiteral("0.0%"));
    const double percent = ratio * 100.0;
    p.value = percent >= 100.0 ? 100 : percent <= 0 ? 0 : platform::CLng(percent);
    return p;
}

} // namespace Quillmark5
