// Helpers shared by the test programs: scratch folders, the source tree and
// running the outside verification tools (decoders, PDF checkers, ImageMagick).
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

struct ToolResult {
    int exitCode = -1; // -1 when the program could not be started
    QString out;       // standard output
    QString err;       // standard error
};

// Runs an outside program and waits for it (at most timeoutMs).
ToolResult RunTool(const QString &program, const QStringList &args, int timeoutMs = 60000);

// True when the program is on PATH. Tests that need a tool fail (not skip)
// when it is missing: scripts/install-deps brings every one of them.
bool HaveTool(const QString &program);

// The root of the source tree (for test data kept in the repository).
QString SourceDir();

} // namespace testsupport
