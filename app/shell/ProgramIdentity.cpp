#include "app/shell/ProgramIdentity.h"

#include "app/shell/TextTable.h"

#ifndef KV_VERSION_MAJOR
#error "the build gives the program's version"
#endif

namespace Quillmark5 {

QString ProgramTitle() { return QStringLiteral("Quillmark"); }

int32_t ProgramMajor()
{
    return KV_VERSION_MAJOR;
}

int32_t ProgramMinor()
{
    return KV_VERSION_MINOR;
}

int32_t ProgramRevision()
{
    return KV_VERSION_REVISION;
}

QString ProgramVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(ProgramMajor()).arg(ProgramMinor()).arg(ProgramRevision());
}

QString VersionLine()
{
    return GetText(111018) + QStringLiteral(" %1.%2.0 Build %3").arg(ProgramMajor()).arg(ProgramMinor()).arg(ProgramRevision());
}

} // namespace Quillmark5
