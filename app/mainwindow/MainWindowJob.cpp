// The job at start: the template, the engine settings, the command-line file
// and printing it without a window.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/Templates.h"

#include "app/shell/DialogHelpers.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/Startup.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBoxes.h"
#include "engine/print/PrintSettings.h"
#include "platform/ComError.h"

#include <QFileInfo>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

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

bool MainWindow::LoadDefaults(int32_t flags)
{
    bool loadedTemplate = false;
    if (flags & 1) {
        int32_t loaded = 0;
        if (!IsCtrlDown()) {
            const QString lpa = FindTemplate(QStringLiteral("Default.lpa"));
            if (!lpa.isEmpty()) {
                loaded = LoadFile(lpa, false, false);
                loadedTemplate = loaded != 0;
            }
        }
        if (loaded == 0) {
            const QString lpl = FindTemplate(QStringLiteral("Default.lpl"));
            if (!lpl.isEmpty())
                loaded = EngineLoad(*lbpMain_, lpl);
        }
        if (loaded & kvFT_Layout) {
            // The printer takes the sheet's paper.
            LabelPrinter &c = *lbpMain_;
            const bool portrait = c.PaperOrientation() == 1;
            try {
                c.PrintSettings()->SetLayout(c.PaperSize(), c.PaperOrientation(),
                                             portrait ? c.PaperWidth() : c.PaperHeight(),
                                             portrait ? c.PaperHeight() : c.PaperWidth());
            } catch (const platform::ComError &) {
            }
        }
    }
    if (flags & 2) {
        const QString lpi = FindTemplate(QStringLiteral("Default.lpi"));
        if (!lpi.isEmpty())
            EngineLoad(*lbpMain_, lpi);
    }
    return loadedTemplate;
}

int32_t MainWindow::LoadFile(const QString &file, bool isCommandLine, bool saveInRecent)
{
    Q_UNUSED(isCommandLine);
    Q_UNUSED(saveInRecent);
    if (!FileExists(file))
        return 0;
    const int32_t flags = EngineLoad(*lbpMain_, file);
    if (flags == 0)
        return 0;
    state_.JobFile = QFileInfo(file).absoluteFilePath();
    state_.JobFileType = flags;
    state_.IsDirty = false;
    UpdateCaption();
    return flags;
}

void MainWindow::NewJob()
{
    LabelPrinter &c = *lbpMain_;
    const bool screenUpdate = c.ScreenUpdate();
    c.SetScreenUpdate(false);
    try {
        c.LabelGroups()->Clear();
        c.PageBoxes()->Clear();
    } catch (const platform::ComError &) {
    }
    ShowAllElementKinds();
    LoadDefaults(1);
    state_.JobFile.clear();
    state_.JobFileType = 0;
    state_.IsDirty = false;
    c.SetScreenUpdate(screenUpdate);
    UpdateCaption();
}

void MainWindow::UpdateCaption()
{
    if (state_.JobFile.isEmpty())
        setWindowTitle(ProgramTitle() + QLatin1Char(' ') + GetText(110281));
    else
        setWindowTitle(ProgramTitle() + QStringLiteral(" - ") + QFileInfo(state_.JobFile).fileName());
}

} // namespace Quillmark5
