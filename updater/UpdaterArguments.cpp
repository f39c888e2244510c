#include "updater/UpdaterArguments.h"

#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace OrvoUpdate {

namespace {

constexpr qsizetype kFewestFields = 9;
constexpr qsizetype kMostFields = 11;

// The number at the start of a field, as the host language's Val reads it; a
// number too large for it counts as no number.
double LeadingNumberOfField(const QString &text)
{
    try {
        return platform::Val(text);
    } catch (const platform::ComError &) {
        return 0.0;
    }
}

// A numeric field rounded to a 32-bit whole number; 0 when the field is no
// number or out of range.
int32_t WholeNumberOfField(const QString &text)
{
    if (!IsNumericText(text))
        return 0;
    const double value = platform::RoundHalfEven(QLocale::c().toDouble(text.trimmed()));
    if (!std::isfinite(value) || value < std::numeric_limits<int32_t>::min()
        || value > std::numeric_limits<int32_t>::max())
        return 0;
    return int32_t(value);
}

bool NamesRestorePoint(const QString &text)
{
    return !text.contains(QLatin1Char('|'))
        && text.endsWith(QStringLiteral(".kvr"), Qt::CaseInsensitive);
}

} // namespace

bool IsNumericText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    return ok && std::isfinite(value);
}

QString JoinArguments(const QStringList &arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

UpdaterArguments ParseCommandLine(const QString &commandLine)
{
    UpdaterArguments args;
    const QString line = commandLine.trimmed();
    if (line.isEmpty())
        return args;

    QString unquoted = line;
    unquoted.remove(QLatin1Char('"'));
    if (NamesRestorePoint(unquoted)) {
        args.kind = CommandLineKind::RestorePoint;
        args.RestorePointPath = unquoted;
        return args;
    }

    args.fields = line.split(QLatin1Char('|'));
    const qsizetype count = args.fields.size();
    if (count < kFewestFields || count > kMostFields) {
        args.kind = CommandLineKind::WrongFieldCount;
        return args;
    }
    args.kind = CommandLineKind::Arguments;
    args.MainProgramTitle = args.fields[1];
    args.MainWindowCaptionPattern = args.fields[3];
    args.MainWindowClassPattern = args.fields[4];
    args.HelpFile = args.fields[5];
    args.HelpTopic = WholeNumberOfField(args.fields[6]);
    args.RestoreHelpTopic = WholeNumberOfField(args.fields[7]);
    const double mode = platform::RoundHalfEven(LeadingNumberOfField(args.fields[8]));
    if (mode >= double(kModeInteractive) && mode <= double(kModeSilent))
        args.UpdateMode = int32_t(mode);
    if (count >= 10) {
        args.HasLanguageCode = true;
        args.LanguageCode = args.fields[9];
    }
    if (count == 11)
        args.NoRestorePoint = LeadingNumberOfField(args.fields[10]) != 0.0;
    return args;
}

} // namespace OrvoUpdate
