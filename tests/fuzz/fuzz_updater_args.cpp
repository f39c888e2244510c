// The update program's command line and the file names it derives from
// addresses: any text parses into one of the four kinds with every field in
// its range, and a derived file name never leaves the download folder.
#include "updater/FileHelpers.h"
#include "updater/UpdaterArguments.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace OrvoUpdate;

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const UpdaterArguments args = ParseCommandLine(text);
    switch (args.kind) {
    case CommandLineKind::Empty:
        Require(text.trimmed().isEmpty());
        break;
    case CommandLineKind::RestorePoint:
        Require(!args.RestorePointPath.contains(QLatin1Char('"')));
        Require(args.RestorePointPath.endsWith(QStringLiteral(".kvr"), Qt::CaseInsensitive));
        break;
    case CommandLineKind::Arguments:
        Require(args.fields.size() >= 9 && args.fields.size() <= 11);
        Require(args.UpdateMode >= kModeInteractive && args.UpdateMode <= kModeSilent);
        Require(args.HasLanguageCode == (args.fields.size() >= 10));
        Require(IsNumericText(args.fields[6]) || args.HelpTopic == 0);
        Require(args.fields.size() == 11 || !args.NoRestorePoint);
        break;
    case CommandLineKind::WrongFieldCount:
        Require(args.fields.size() < 9 || args.fields.size() > 11);
        break;
    }
    const QString name = FileNameOfAddress(text);
    if (!name.isEmpty()) {
        Require(name != QStringLiteral(".") && name != QStringLiteral(".."));
        for (QChar c : name)
            Require(c.isLetterOrNumber() ? c.unicode() < 128 : (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_')));
    }
    return 0;
}
