#include "app/dialogs/labelgroup/LabelGroupSources.h"

#include "app/shell/TextTable.h"
#include "platform/VbFormat.h"
#include "platform/VbMath.h"

namespace Quillmark5 {

const std::vector<SourceTypeItem> &SourceTypeItems()
{
    static const std::vector<SourceTypeItem> items = {
        {110632, 0},  {110633, 1},  {110634, 5},  {110635, 6},  {110636, 9},  {110637, 12}, {110638, 13},
        {110639, 15}, {110640, 16}, {110392, 17}, {110641, 18}, {110642, 21}, {110915, 22},
    };
    return items;
}

int32_t SourceTypeItemOfKind(int32_t kind)
{
    const auto &items = SourceTypeItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == kind)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t KindOfSourceTypeItem(int32_t item)
{
    const auto &items = SourceTypeItems();
    return item >= 0 && item < static_cast<int32_t>(items.size()) ? items[size_t(item)].kind : 0;
}

bool SourceKindReadable(int32_t kind)
{
    return kind != 17 && kind != 18 && kind != 21;
}

const std::vector<SourceVersionItem> &SourceVersions(int32_t kind)
{
    static const std::vector<SourceVersionItem> none;
    static const std::vector<SourceVersionItem> excel = {{QStringLiteral("Excel 2007 - 2013"), 19},
                                                         {QStringLiteral("Excel 97 ~ 2003"), 1},
                                                         {QStringLiteral("Excel 5.0, 7.0"), 2},
                                                         {QStringLiteral("Excel 4.0"), 3},
                                                         {QStringLiteral("Excel 3.0"), 4}};
    static const std::vector<SourceVersionItem> access = {{QStringLiteral("Access 2007 - 2013"), 20},
                                                          {QStringLiteral("Access 97 ~ 2003"), 5}};
    static const std::vector<SourceVersionItem> dbase = {{QStringLiteral("dBase V"), 9},
                                                         {QStringLiteral("dBase IV"), 8},
                                                         {QStringLiteral("dBase III"), 7},
                                                         {QStringLiteral("Fox Pro"), 23}};
    static const std::vector<SourceVersionItem> lotus = {{QStringLiteral("Lotus 1-2-3 WK1"), 10},
                                                         {QStringLiteral("Lotus 1-2-3 WK3"), 11},
                                                         {QStringLiteral("Lotus 1-2-3 WK4"), 12}};
    static const std::vector<SourceVersionItem> mysql = {{QStringLiteral("MySql 3.51"), 13},
                                                         {QStringLiteral("MySql 5.1"), 14}};
    switch (kind) {
    case 1: return excel;
    case 5: return access;
    case 9: return dbase;
    case 12: return lotus;
    case 13: return mysql;
    default: return none;
    }
}

int32_t SourceVersionIndex(int32_t kind, int32_t code)
{
    const auto &versions = SourceVersions(kind);
    for (size_t i = 0; i < versions.size(); ++i)
        if (versions[i].code == code)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t SourceKindOfConnectionType(int32_t connectionType, bool &hasVersion)
{
    hasVersion = true;
    switch (connectionType) {
    case 1: case 2: case 3: case 4: case 19: return 1;
    case 5: case 20: return 5;
    case 7: case 8: case 9: case 23: return 9;
    case 10: case 11: case 12: return 12;
    case 13: case 14: return 13;
    default: hasVersion = false; return connectionType;
    }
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
    case 0: return GetText(110654);
    case 3: return GetText(110469);
    case 4: return custom;
    default: return SeparatorOfIndex(index, custom);
    }
}

bool SourceKindHasSettings(int32_t kind)
{
    switch (kind) {
    case 1: case 5: case 6: case 9: case 12: case 13: case 15: case 16: case 21: case 22: return true;
    default: return false;
    }
}

SourceSettings DefaultSourceSettings(int32_t kind)
{
    SourceSettings s;
    switch (kind) {
    case 1:
        s.VersionIndex = 1;
        s.OpenFilters = {110322, 110321, 110319, 110320};
        break;
    case 5:
        s.VersionIndex = 1;
        s.OpenFilters = {110325, 110326, 110323, 110324};
        break;
    case 6:
        s.SeparatorIndex = 0;
        s.OpenFilters = {110327, 110328};
        break;
    case 9:
        s.OpenFilters = {110329, 110330};
        break;
    case 12:
        s.OpenFilters = {110335, 110336, 110333, 110334, 110331, 110332};
        break;
    case 13:
        s.Port = QStringLiteral("3306");
        break;
    case 22:
        s.SeparatorIndex = 0;
        break;
    default:
        break;
    }
    return s;
}

std::vector<int32_t> SourceFileFilterPair(int32_t kind, int32_t v)
{
    const SourceSettings s = DefaultSourceSettings(kind);
    const auto pair = [&](size_t group) {
        return s.OpenFilters.size() >= 2 * group + 2
                   ? std::vector<int32_t>{s.OpenFilters[2 * group], s.OpenFilters[2 * group + 1]}
                   : std::vector<int32_t>{};
    };
    switch (kind) {
    case 1: return pair(v == 19 ? 1 : 0);
    case 5: return pair(v == 20 ? 1 : 0);
    case 6:
    case 9: return pair(0);
    case 12: return pair(v == 10 ? 0 : v == 11 ? 1 : 2);
    default: return {};
    }
}

QString QueryEntryText()
{
    return QStringLiteral("SQL...");
}

bool SourceKindUsesFile(int32_t kind)
{
    return kind == 1 || kind == 5 || kind == 6 || kind == 9 || kind == 12;
}

bool SourceKindUsesTable(int32_t kind)
{
    return kind == 1 || kind == 5 || kind == 12 || kind == 13 || kind == 15 || kind == 16;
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
