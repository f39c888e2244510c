// The job session: its state, opening a job file, a new job and the
// templates it starts from.
#include "app/session/JobSession.h"
#include "app/session/JobFiles.h"
#include "app/session/RecentFiles.h"
#include "app/session/Templates.h"
#include "app/session/UndecodedPictures.h"

#include "app/mainwindow/BusyPointer.h"
#include "app/mainwindow/DataFilters.h"
#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ModifierKeys.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/LoadProgress.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/print/PrintSettings.h"
#include "platform/ComError.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <array>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// "Opening the file was cancelled."
constexpr int32_t kLoadCancelledText = 300641;

// The engine's Load of a file; 0 when it loads nothing or refuses it.
int32_t EngineLoad(LabelPrinter &control, const QString &file)
{
    try {
        return control.Load(QVariant(file));
    } catch (const platform::ComError &) {
        return 0;
    }
}

} // namespace

JobSession::JobSession(std::shared_ptr<LabelPrinter> control, Host host)
    : control_(std::move(control))
    , host_(std::move(host))
{
    dropHandlers_.push_back(control_->OLEDragOver.Connect(
        [this](const QMimeData *data, int32_t &effect, int16_t &, int16_t &, float &x, float &y, int16_t &) {
            effect = DragEffect(data, x, y);
        }));
    dropHandlers_.push_back(control_->OLEDragDrop.Connect(
        [this](const QMimeData *data, int32_t &, int16_t &, int16_t &, float &x, float &y) { Drop(data, x, y); }));
}

JobSession::~JobSession() = default;

void JobSession::ShowError(const QString &description) const
{
    ShowMessage(description.isEmpty() ? GetText(110204) : description, MbIconStop, host_.owner);
}

void JobSession::MakeUntitled()
{
    job_.JobFile.clear();
    job_.JobFileType = 0;
    job_.IsDirty = false;
    RememberSavedJob();
    Notify(host_.fileChanged);
}

bool JobSession::LoadDefaults(int32_t flags, bool ctrlSkipsTemplate)
{
    bool loadedTemplate = false;
    if (flags & 1) {
        int32_t loaded = 0;
        if (!ctrlSkipsTemplate || !QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier)) {
            const QString lpa = FindTemplate(QStringLiteral("Default.lpa"));
            if (!lpa.isEmpty()) {
                // A template that cannot be read is told as any job file
                // that cannot be opened; the layout template or the default
                // group take its place.
                loaded = LoadFile(lpa, false, false);
                loadedTemplate = loaded != 0;
            }
        }
        if (loaded == 0) {
            const QString lpl = FindTemplate(QStringLiteral("Default.lpl"));
            if (!lpl.isEmpty())
                loaded = EngineLoad(*control_, lpl);
        }
        // The printer takes the sheet of either template, also of a job
        // template that holds no print settings of its own.
        if (loaded & kvFT_Layout)
            AlignPrinterPaper();
    }
    if (flags & 2) {
        const QString lpi = FindTemplate(QStringLiteral("Default.lpi"));
        if (!lpi.isEmpty())
            EngineLoad(*control_, lpi);
    }
    return loadedTemplate;
}

void JobSession::AlignPrinterPaper()
{
    // The printer takes the sheet's paper in portrait dimensions and the
    // orientation.
    LabelPrinter &c = *control_;
    const bool portrait = c.PaperOrientation() == 1;
    try {
        c.PrintSettings()->SetLayout(c.PaperSize(), c.PaperOrientation(), portrait ? c.PaperWidth() : c.PaperHeight(),
                                     portrait ? c.PaperHeight() : c.PaperWidth());
    } catch (const platform::ComError &) {
    }
}

int32_t JobSession::LoadFile(const QString &file, bool isCommandLine, bool saveInRecent)
{
    // The command-line file's failure is told at the first activation.
    return OpenJobFile(file, isCommandLine, saveInRecent, !isCommandLine);
}

int32_t JobSession::ReplaceJobWithFile(const QString &file, bool saveInRecent)
{
    // A recent entry whose file is gone opens nothing, so there is nothing
    // to ask about.
    if (file.isEmpty() || !FileExists(file))
        return 0;
    if (!SaveChangesFirst())
        return 0;
    return LoadFile(file, false, saveInRecent);
}

QString DamagedFileMessage(const QString &file)
{
    // The file as the user knows it, as a failed save names its file.
    return GetText(110286) + QStringLiteral("\n\n") + QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

QString JobSession::LoadFailureText(const QString &file) const
{
    if (file.isEmpty() || !FileExists(file))
        return QString();
    return lastLoadFailure_.isEmpty() ? DamagedFileMessage(file) : lastLoadFailure_;
}

int32_t JobSession::OpenJobFile(const QString &file, bool isCommandLine, bool saveInRecent, bool reportFailure)
{
    if (file.isEmpty() || !FileExists(file) || loading_)
        return 0;
    LabelPrinter &c = *control_;
    // The note of an open that was stopped goes as the next one starts.
    if (lastLoadCancelled_ && host_.clearStatus)
        host_.clearStatus(GetText(kLoadCancelledText));
    lastLoadCancelled_ = false;
    const int32_t groupsBefore = c.LabelGroups()->Count();
    const int32_t boxesBefore = c.PageBoxes()->Count();
    const bool wasDirty = job_.IsDirty;

    // Keep or replace the groups already there: decided before the file is
    // read, for every kind of file.
    bool replace = false;
    if (groupsBefore > 0) {
        const int32_t merge = host_.mergeChoice ? host_.mergeChoice() : int32_t(kMergeAsk);
        if (merge == kMergeAsk) {
            c.SetScreenUpdate(true);
            replace = ShowMessage(GetText(110285), MbYesNo | MbIconQuestion | MbDefaultButton2, host_.owner) == MrNo;
        } else {
            replace = merge == kMergeReplace;
        }
    }

    c.SetScreenUpdate(false);
    BusyPointer busy;
    int32_t flags = 0;
    QString version;
    lastLoadFailure_.clear();
    loadNotice_.clear();
    try {
        loading_ = true;
        const auto loaded = qScopeGuard([this] { loading_ = false; });
        const std::unique_ptr<LoadWatch> watch = host_.watchLoad ? host_.watchLoad(file) : nullptr;
        flags = c.Load(QVariant(file), &version);
    } catch (const LoadCancelled &) {
        // The user stopped it: the job is as it was, and nothing was read
        // that could be told.
        busy.Release();
        c.SetScreenUpdate(true);
        lastLoadCancelled_ = true;
        if (host_.showStatus)
            host_.showStatus(GetText(kLoadCancelledText));
        return 0;
    } catch (const platform::ComError &e) {
        flags = 0;
        // A reader that names the file says more than "damaged".
        if (e.Description().contains(file) || e.Description().contains(QFileInfo(file).absoluteFilePath()))
            lastLoadFailure_ = e.Description();
    }
    if (flags == 0) {
        // Nothing was read: the job, its file, the recent list, the caption
        // and the history stay as they were.
        busy.Release();
        c.SetScreenUpdate(true);
        if (reportFailure)
            ShowMessage(LoadFailureText(file), MbIconStop, host_.owner);
        return 0;
    }

    const QString path = QFileInfo(file).absoluteFilePath();
    try {
        if (flags & kvFT_Labels)
            FitLoadedJob(groupsBefore, boxesBefore, replace, isCommandLine, version);
        // New groups of the file get their identity before the first
        // snapshot.
        AssignGroupKeys();
        if (flags & kvFT_PrintSettings)
            AlignPrinterPaper();
        // Changes made before the load that stay in the job (groups kept
        // beside the file's, or all of them under a layout or settings file)
        // are in no file yet: the job stays changed, so closing asks. A file
        // without labels does not become the job's file then either, or a
        // plain Save would write the labels away into a layout file.
        const bool keepsChanges = wasDirty && (groupsBefore > 0 || boxesBefore > 0)
                                  && (!(flags & kvFT_Labels) || !replace);
        if (!keepsChanges || (flags & kvFT_Labels)) {
            job_.JobFile = path;
            job_.JobFileType = flags;
        }
        job_.IsDirty = keepsChanges;
        // Printing from the command line leaves the settings alone.
        if (saveInRecent && !PrintMode())
            AddRecentFile(path);
        Notify(host_.fileChanged);
        c.SetScreenUpdate(true);
        ResetUndo();
        if (job_.IsDirty)
            savedJob_.clear();
        else
            RememberSavedJob();
        Notify(host_.jobReplaced);
        // Pictures this computer cannot decode stay in the job as they are;
        // the user hears which and why.
        loadNotice_ = UndecodedPicturesOpenedMessage(path, UndecodedPictureLines(c));
        if (reportFailure && !PrintMode() && !loadNotice_.isEmpty()) {
            busy.Release();
            ShowMessage(loadNotice_, MbIconExclamation, host_.owner);
        }
    } catch (const platform::ComError &e) {
        c.SetScreenUpdate(true);
        busy.Release();
        ShowError(e.Description());
        return 0;
    }
    return flags;
}

void JobSession::FitLoadedJob(int32_t groupsBefore, int32_t boxesBefore, bool replace, bool isCommandLine,
                              const QString &fileVersion)
{
    LabelPrinter &c = *control_;
    const auto groups = c.LabelGroups();
    const auto boxes = c.PageBoxes();
    ResetSelection(SelectionReset::OpenedFile);

    // The file's groups and boxes follow the old ones, so removing from the
    // old count down removes exactly the old ones.
    if (replace) {
        for (int32_t i = groupsBefore; i >= 1; --i)
            groups->Remove(i);
        for (int32_t i = boxesBefore; i >= 1; --i)
            boxes->Remove(i);
        groupsBefore = 0;
        boxesBefore = 0;
    }

    const std::array<bool, 4> &visible = ElementKindVisible();
    for (const auto &group : *groups) {
        group->SetSelected(false);
        const auto elements = group->LabelElements();
        for (int32_t i = 1; i <= elements->Count(); ++i) {
            const auto element = elements->Item(i);
            const int32_t type = element->MoveableType();
            if (type < kvET_Barcode || type > kvET_PageBox)
                platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
            element->SetSelected(false);
            element->SetVisible(visible[static_cast<size_t>(type - 1)]);
        }
    }
    for (const auto &entry : *boxes) {
        entry.item->SetSelected(false);
        entry.item->SetVisible(visible[kvET_PageBox - 1]);
    }

    FillGraphicDataMode();
    if (host_.noteDataLinks)
        host_.noteDataLinks(groupsBefore);
    if (!PrintMode() && host_.checkDataUpdate)
        host_.checkDataUpdate(isCommandLine ? 1 : 0);
    for (const auto &group : *groups)
        ReapplyFilterAndSort(*group);

    // Pictures of files written before this engine get no gamma correction.
    if (IsOlderFileVersion(fileVersion, c.Version())) {
        for (int32_t g = groupsBefore + 1; g <= groups->Count(); ++g) {
            const auto graphics = groups->Item(g)->Graphics();
            for (int32_t i = 1; i <= graphics->Count(); ++i)
                if (const auto picture = graphics->Item(i)->ImagePlus())
                    picture->SetGamma(1.0f);
        }
        for (int32_t b = boxesBefore + 1; b <= boxes->Count(); ++b)
            if (const auto picture = boxes->Item(b)->ImagePlus())
                picture->SetGamma(1.0f);
    }
}

void JobSession::FillGraphicDataMode()
{
    for (const auto &group : *control_->LabelGroups()) {
        const auto graphics = group->Graphics();
        for (int32_t i = 1; i <= graphics->Count(); ++i) {
            const auto graphic = graphics->Item(i);
            if (graphic->DataMode() != 0)
                continue;
            const auto parent = graphic->Parent();
            const bool bound = !graphic->DataField().isEmpty() && parent && parent->DataHolder()->HasRecordset();
            graphic->SetDataMode(bound ? 2 : 1);
        }
    }
}

bool JobSession::NewJob(bool byCtrlShortcut)
{
    if (!SaveChangesFirst())
        return false;
    LabelPrinter &c = *control_;
    c.SetScreenUpdate(false);
    ResetSelection(SelectionReset::NewJob);
    try {
        c.LabelGroups()->Clear();
        c.PageBoxes()->Clear();
    } catch (const platform::ComError &) {
    }
    // Ctrl held on New chosen with the mouse starts from the built-in sheet;
    // the Ctrl of Ctrl+N is the shortcut's, not that request.
    const bool fromTemplate = LoadDefaults(1, !byCtrlShortcut);
    c.SetScreenUpdate(true);
    if (!fromTemplate) {
        // The job starts with one group of its own.
        try {
            Notify(host_.addFirstGroup);
        } catch (const platform::ComError &) {
        }
        AssignGroupKeys();
    }
    job_.JobFile.clear();
    job_.JobFileType = 0;
    job_.IsDirty = false;
    Notify(host_.fileChanged);
    ResetUndo();
    ShowAllElementKinds();
    RememberSavedJob();
    Notify(host_.jobReplaced);
    return true;
}

} // namespace Quillmark5
