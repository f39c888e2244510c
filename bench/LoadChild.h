// One load of the program's data source in a bench's child process: the
// records' count, fields and memory printed on stdout, and the child ended
// with the records in memory (the measurement ends there). The load is
// silent; when it fails, it runs again aloud to say why (the silent load
// gives no reason, and the text table is not loaded here).
#pragma once

#include "app/datasource/DataSource.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

template <typename Load> int LoadInThisChild(int argc, char **argv, Load load)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Quillmark5::cDataSource source;
    bool ok = false;
    QString error;
    const auto rs = load(source, ok, error, true);
    if (!rs) {
        QString reason;
        const platform::Connection heard = source.Error.Connect([&reason](const QString &text) { reason = text; });
        load(source, ok, error, false);
        if (reason.trimmed().isEmpty())
            reason = error.trimmed().isEmpty() ? QStringLiteral("no reason given") : error;
        std::fprintf(stderr, "the load failed: %s\n", qPrintable(reason.simplified()));
        return 1;
    }
    std::printf("%d %d %zu\n", rs->RecordCount(), rs->Fields().Count(), rs->MemoryUsage());
    std::fflush(stdout);
    std::_Exit(0);
}
