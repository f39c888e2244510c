// One load of the program's data source in a bench's child process: the
// records' count, fields and memory printed on stdout, and the child ended
// with the records in memory (the measurement ends there).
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
    const auto rs = load(source, ok, error);
    if (!rs) {
        std::fprintf(stderr, "the load failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d %d %zu\n", rs->RecordCount(), rs->Fields().Count(), rs->MemoryUsage());
    std::fflush(stdout);
    std::_Exit(0);
}
