#include "app/printing/PrintModeJob.h"

#include "app/mainwindow/MainWindowState.h"
#include "app/printing/PrintModeProgress.h"
#include "app/session/UndecodedPictures.h"
#include "app/shell/EngineLanguage.h"
#include "app/shell/LayoutResize.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/Monitors.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/Startup.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "platform/ComError.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

PrintModeJob::PrintModeJob()
{
    ShowAllElementKinds();
    control_ = CreateLabelPrinter();
    // The engine's first defaults; "Default.lpi" and the template replace
    // them when the job is loaded.
    control_->InitProperties();
    InstallRefresh();

    JobSession::Host host;
    host.mergeChoice = [this] { return options_.WarningMerge(); };
    host.printMode = [] { return true; };
    host.noteDataLinks = [this](int32_t groupsBefore) { refresh_->NoteOpenedDataLinks(groupsBefore); };
    host.checkDataUpdate = [this](int32_t context) { refresh_->DataUpdateCheck(context); };
    session_ = std::make_unique<JobSession>(control_, std::move(host));

    merge_ = std::make_unique<LabelMerge>(control_);
    merge_->JobFile = [this] { return session_->JobFile(); };
    merge_->PrintMode = [] { return true; };
    InstallPrinting();
}

PrintModeJob::~PrintModeJob()
{
    // The components hold handlers on the control: they go first.
    printing_.reset();
    merge_.reset();
    session_.reset();
    refresh_.reset();
    SetMainWindowReady(false);
}

void PrintModeJob::InstallRefresh()
{
    DataRefreshHooks hooks;
    hooks.groups = [this] { return control_->LabelGroups(); };
    hooks.screenUpdate = [this](bool on) { control_->SetScreenUpdate(on); };
    hooks.recordsRead = [this] {
        if (control_->PageCount() < control_->Page())
            control_->SetPage(control_->PageCount());
    };
    // No saveState: print mode keeps no undo history (nobody can undo in
    // it), and a state taken after the read would copy every record.
    hooks.commandLinePrint = [] { return true; };
    // Nobody is there to read a deferred message, to watch the records come
    // in or to type a password.
    refresh_ = std::make_unique<DataRefresh>(std::move(hooks));
}

void PrintModeJob::InstallPrinting()
{
    printing_ = std::make_unique<JobPrinting>(control_);
    JobPrinting &p = *printing_;
    p.CreateProgress = [this] { return std::make_unique<PrintModeProgress>(stopRequested_); };
    p.DocumentName = [this] { return DocumentName(); };
    p.PrintMode = [] { return true; };
    p.DataUpdateCheck = [this] { return refresh_->DataUpdateCheck(2); };
    p.MarkChanged = [this] { session_->SetIsDirty(true); };
    p.ResizeElements = LayoutResizeHook(control_);
    p.JobEnded = [this] { merge_->ReportContentFailures(); };
}

QString PrintModeJob::DocumentName() const
{
    const QString file = session_->JobFile();
    if (file.isEmpty())
        return ProgramTitle() + QLatin1Char(' ') + GetText(110281);
    return ProgramTitle() + QStringLiteral(" - ") + QFileInfo(file).fileName();
}

bool PrintModeJob::Load(const QString &file, QString *why)
{
    control_->SetHostAppVersion(ProgramVersionText());
    session_->LoadDefaults(2);
    options_.LoadOptions(control_.get());
    // A refusal of the file is told in the interface language too.
    control_->SetErrorLanguage(LanguageIndex());
    bool loaded = session_->LoadFile(file, true, true) != 0;
    if (!loaded && why)
        *why = session_->LastLoadFailure();
    // Labels printed without a picture their file holds would be a print
    // that is not the job: a picture this computer cannot decode refuses it.
    if (loaded) {
        const QStringList undecoded = UndecodedPictureLines(*control_);
        if (!undecoded.isEmpty()) {
            loaded = false;
            if (why)
                *why = undecoded.join(QStringLiteral("; "));
        }
    }
    try {
        session_->ResetUndo();
    } catch (const platform::ComError &) {
    }
    SetMainWindowReady(true);
    // The engine's names and the language of its error messages follow
    // the interface language here too.
    ApplyEngineLanguage(*control_);
    return loaded;
}

bool PrintModeJob::Print(QString *failure)
{
    QString reason;
    const bool printed = printing_->SendToPrinter(&reason);
    if (!printed && failure)
        *failure = refresh_->PrintModeDataFailure().isEmpty() ? reason : refresh_->PrintModeDataFailure();
    return printed;
}

void PrintModeJob::StoreMonitor() const
{
    const Monitors monitors;
    if (monitors.DisplayMonitorCount() < 2)
        return;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    // The job ran over the whole primary screen placed at the desktop's
    // origin, as a window of print mode did.
    if (const auto monitor = monitors.MonitorForArea(QRect(QPoint(0, 0), primary->size())))
        StoreSetting(QStringLiteral("Monitor"), monitor->Name());
}

} // namespace Quillmark5
