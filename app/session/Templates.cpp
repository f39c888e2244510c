#include "app/session/Templates.h"

#include "app/shell/AppPaths.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/SettingsNotices.h"
#include "app/shell/WriteFailureText.h"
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
    bool saved = false;
    if (!path.isEmpty() && EnsureFolder(UserTemplatesFolder())) {
        // The engine writes label files through a temporary file that
        // replaces the old one only once it is complete, and flushes the
        // folder.
        QVariant target(path);
        try {
            saved = control.Save(target, kvLabelPrinter5::kvFT_Settings) != 0;
        } catch (const platform::ComError &) {
        }
    }
    // The label view's settings are settings like the others: the user
    // learns once which file could not be kept and why.
    if (!saved) {
        NoteSettingsNotKept(SaveFailureOf(path));
        TellSettingsNotices();
    }
    return saved;
}

} // namespace Quillmark5
