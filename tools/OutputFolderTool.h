// The frame of a build-time tool that writes its files with the engine into
// one output folder: the offscreen platform, the application object, the
// argument check and the folder, emptied first so that files renamed or
// dropped leave nothing stale behind. write fills the folder and returns ""
// or what went wrong; engine errors it throws are reported the same way.
#pragma once

#include "platform/ComError.h"

#include <QApplication>
#include <QDir>
#include <QString>
#include <QTextStream>

#include <exception>
#include <functional>

inline int RunOutputFolderTool(int argc, char **argv, const char *name,
                               const std::function<QString(const QDir &out)> &write)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2 || args[1].isEmpty()) {
        err << "usage: " << name << " <output folder>" << Qt::endl;
        return 2;
    }
    QDir out(args[1]);
    if ((out.exists() && !out.removeRecursively()) || !QDir().mkpath(out.absolutePath())) {
        err << name << ": cannot make " << out.absolutePath() << Qt::endl;
        return 1;
    }
    QString failure;
    try {
        failure = write(out);
    } catch (const platform::ComError &e) {
        failure = e.Description();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (failure.isEmpty())
        return 0;
    err << name << ": " << failure << Qt::endl;
    return 1;
}
