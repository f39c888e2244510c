#include "app/session/Templates.h"

#include "app/shell/AppPaths.h"
#include "app/shell/FilesAndPaths.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "platform/ComError.h"

#include <QDir>

namespace Quillmark5 {

QString UserTemplatePath(const QString &name)
{
    const QString folder = UserTemplatesFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

QString FindTemplate(const QString &name)
{
    const QString own = UserTemplatePath(name);
    if (!own.isEmpty() && FileExists(own))
        return own;
    const QString shared = SharedDataFolder();
    if (!shared.isEmpty()) {
        const QString shipped = QDir(shared).filePath(name);
        if (FileExists(shipped))
            return shipped;
    }
    return QString();
}

bool SaveEngineSettings(kvLabelPrinter5::LabelPrinter &control)
{
    const QString path = UserTemplatePath(QStringLiteral("Default.lpi"));
    if (path.isEmpty() || !EnsureFolder(UserTemplatesFolder()))
        return false;
    // The engine writes label files through a temporary file that replaces
    // the old one only once it is complete, and flushes the folder.
    QVariant target(path);
    try {
        if (control.Save(target, kvLabelPrinter5::kvFT_Settings) == 0)
            return false;
    } catch (const platform::ComError &) {
        return false;
    }
    return true;
}

} // namespace Quillmark5
