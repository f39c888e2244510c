// The job session's saving: the save question, the open dialog, Save,
// Save As and the user's new-job template.
#include "app/session/JobSession.h"
#include "app/session/JobFiles.h"
#include "app/session/RecentFiles.h"
#include "app/session/Templates.h"

#include "app/mainwindow/BusyPointer.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/shell/AppPaths.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "app/shell/WriteFailureText.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "platform/ComError.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// A regular file of that name, hidden ones included.
bool FileOfNameExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace

int32_t JobSession::ConfirmSaveChanges()
{
    if (!job_.IsDirty)
        return 5;
    return ShowMessage(GetText(110283), MbYesNoCancel | MbIconExclamation, host_.owner);
}

bool JobSession::SaveChangesFirst()
{
    // A second request to replace or close the job that comes while the
    // question, or the save it led to, is open (the update program, the
    // desktop session, a timer in the box's event loop) is refused: the
    // request that asked first decides.
    if (asking_)
        return false;
    asking_ = true;
    const std::shared_ptr<void> asked(nullptr, [this](void *) { asking_ = false; });
    const int32_t answer = ConfirmSaveChanges();
    if (answer == MrCancel)
        return false;
    if (answer == MrYes)
        return FileSave(1);
    return true;
}

bool JobSession::LoadJob(QWidget *parent, const QString &openDirectory, bool saveInRecent)
{
    if (!SaveChangesFirst())
        return false;
    RememberedFolders &folders = Folders();
    const bool ownFolder = !openDirectory.isEmpty() && FolderExists(openDirectory);
    QString folder = FileDialogStartFolder(ownFolder ? openDirectory : folders.DirOpenJob);
    QString fileName;
    QString fileTitle;
    bool readOnly = false;
    QString filter = OpenJobFilter();
    const bool chosen = control_->Helper()->ShowOpenFile(parent, fileName, 0, fileTitle, true, false, readOnly, true,
                                                         filter, openJobFilterIndex_, folder, GetText(110284));
    if (openDirectory.isEmpty())
        folders.DirOpenJob = folder;
    if (!chosen)
        return false;
    return LoadFile(fileName, false, saveInRecent) != 0;
}

bool JobSession::FileSave(int32_t mode)
{
    LabelPrinter &c = *control_;
    try {
        switch (mode) {
        case 1: {
            if (job_.JobFile.isEmpty())
                return FileSave(2);
            int32_t written = 0;
            {
                BusyPointer busy;
                // The engine writes a new file beside the old one, puts it
                // in its place only once it is complete and flushes the
                // folder.
                QVariant target(job_.JobFile);
                written = c.Save(target, job_.JobFileType);
            }
            if (written <= 0) {
                ShowMessage(SaveFailedMessage(job_.JobFile), MbIconStop, host_.owner);
                return false;
            }
            job_.IsDirty = false;
            RememberSavedJob();
            return true;
        }
        case 2:
            if (!FileSaveAs())
                return false;
            job_.IsDirty = false;
            RememberSavedJob();
            return true;
        case 3: {
            const QString path = UserTemplatePath(QStringLiteral("Default.lpa"));
            QVariant target(path);
            if (path.isEmpty() || !EnsureFolder(UserTemplatesFolder())
                || c.Save(target, kvFT_Layout | kvFT_Labels | kvFT_PrintSettings) == 0) {
                ShowMessage(SaveFailedMessage(path), MbIconStop, host_.owner);
                return false;
            }
            return true;
        }
        case 9:
        case 10:
        case 11:
            if (host_.runExport)
                host_.runExport(mode);
            return false;
        default:
            return false;
        }
    } catch (const platform::ComError &) {
        ShowMessage(GetText(110275), MbIconStop, host_.owner);
        return false;
    }
}

bool JobSession::FileSaveAs()
{
    LabelPrinter &c = *control_;
    RememberedFolders &folders = Folders();
    for (;;) {
        QString name = job_.JobFile;
        QString folder = FileDialogStartFolder(folders.DirSaveJob);
        int32_t filterIndex = saveJobFilterIndex_;
        if (!c.Helper()->ShowSaveFile(host_.owner, name, folder, filterIndex, SaveJobFilter(), GetText(110287), 0, true))
            return false;
        saveJobFilterIndex_ = filterIndex;
        folders.DirSaveJob = folder;
        const SaveKind kind = SaveKindOfFilter(filterIndex);
        name = WithSaveExtension(name, kind.extension);
        if (FileOfNameExists(name)) {
            QCoreApplication::processEvents();
            const int32_t answer = ShowMessage(GetText(110288), MbYesNoCancel | MbIconInformation, host_.owner);
            if (answer == MrNo)
                continue;
            if (answer != MrYes)
                return false;
            // Yes: the save below replaces the old file only once the new
            // one is complete.
        }
        QVariant target(name);
        const int32_t written = c.Save(target, kind.fileType);
        if (written < 1) {
            ShowMessage(SaveFailedMessage(name), MbIconStop, host_.owner);
            return false;
        }
        PushRecentFile(name);
        job_.JobFile = name;
        job_.JobFileType = written;
        Notify(host_.fileChanged);
        return true;
    }
}

} // namespace Quillmark5
