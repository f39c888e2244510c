#include "app/datasource/readers/ReaderCommon.h"

#include "app/shell/TextTable.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"

#include <QRegularExpression>

namespace Quillmark5::readers {

void RaiseReaderError(const QString &description)
{
    throw platform::ComError(platform::kErrInvalidFileFormat, QString::fromLatin1(kReaderErrorSource), description);
}

bool TableOfSimpleSelect(const QString &query, QString &table)
{
    static const char *const pattern =
        R"re(^\s*SELECT\s+\*\s+FROM\s+(?:\[([^\]]+)\]|`([^`]+)`|"([^"]+)"|([A-Za-z0-9_$.']+))\s*;?\s*$)re";
    static const QRegularExpression re(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(query);
    if (!m.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i) {
        if (m.capturedLength(i) > 0) {
            table = m.captured(i);
            return true;
        }
    }
    return false;
}

QString SheetTableName(const QString &sheet)
{
    bool plain = !sheet.isEmpty();
    for (const QChar c : sheet)
        if (!(c.isLetterOrNumber() || c == u'_'))
            plain = false;
    const QString name = sheet + u'$';
    if (plain)
        return name;
    QString quoted = name;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

QString SheetOfTableName(const QString &table, bool *hadDollar)
{
    QString name = table;
    if (name.size() >= 2 && name.startsWith(u'\'') && name.endsWith(u'\'')) {
        name = name.mid(1, name.size() - 2);
        name.replace(QStringLiteral("''"), QStringLiteral("'"));
    }
    const bool dollar = name.endsWith(u'$');
    if (dollar)
        name.chop(1);
    if (hadDollar)
        *hadDollar = dollar;
    return name;
}

// text-ids: 120922
QString LoadOverBudgetText(const QString &what, int64_t needs, int64_t budget)
{
    const platform::MemoryFigures figures = platform::MemoryFigureTexts(needs, budget, InterfaceLocale());
    return GetText(120922).arg(what, figures.needs, figures.budget);
}

QString FileOverBudgetText(const QString &path, int64_t bytes, int64_t bound)
{
    return LoadOverBudgetText(FileLoadSubject(path), bytes, bound);
}

// text-ids: 300510 300511
QString FileLoadSubject(const QString &path)
{
    return GetText(300510).arg(path);
}

QString PartOfFileLoadSubject(const QString &part, const QString &path)
{
    return path.isEmpty() ? part : GetText(300511).arg(part, path);
}

} // namespace Quillmark5::readers
