// The program's document window: the label view lbpMain (the engine's
// LabelPrinter control) as its central widget, the shared state of the
// window, its options, start-up, interface language and shut-down.
#pragma once

#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/MainWindowState.h"
#include "platform/Event.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

class PrintProgressBox;

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    kvLabelPrinter5::LabelPrinter *lbpMain() const { return lbpMain_.get(); }
    const std::shared_ptr<kvLabelPrinter5::LabelPrinter> &LabelControl() const { return lbpMain_; }
    MainWindowState &State() { return state_; }
    const MainWindowState &State() const { return state_; }
    MainWindowOptions &Options() { return options_; }

    // Set by the start procedure before LoadWindow.
    void SetCommandLineFile(const QString &file) { state_.CommandLineFile = file; }
    void SetCommandLinePrint(bool print) { state_.CommandLinePrint = print; }

    int32_t InsertMode() const { return state_.InsertMode; }
    // Stores a new tool; the same value does nothing.
    void SetInsertMode(int32_t mode);
    int32_t ShowToolBox() const { return state_.ShowToolBox; }
    void SetShowToolBox(int32_t placement);
    QString JobFile() const { return state_.JobFile; }
    bool IsDirty() const { return state_.IsDirty; }
    void SetIsDirty(bool dirty) { state_.IsDirty = dirty; }
    // What the element buffer can paste; 0 while there is none.
    int32_t IsCopyPaste() const { return 0; }

    // The window's start-up: engine settings, options, placement, folders and
    // printer (not in print mode), the command-line job or a new job, the
    // undo history and the interface language. Runs once, before the window
    // is shown (or instead of showing it, in print mode).
    void LoadWindow();
    // Flag 1: the new-job template ("Default.lpa" unless Ctrl is held, else
    // "Default.lpl"); flag 2: the engine settings ("Default.lpi"). True only
    // when "Default.lpa" was loaded.
    bool LoadDefaults(int32_t flags);
    // Opens a job file into the window; returns the file-type flags loaded,
    // 0 when nothing was loaded.
    int32_t LoadFile(const QString &file, bool isCommandLine, bool saveInRecent);
    // Starts a new job from the template.
    void NewJob();
    // Applies the interface language to the window and the engine.
    void LoadLanguage();
    // The work of the window's first activation; later calls do nothing.
    void FirstActivation();
    // Gives widget the focus when it is enabled; never fails.
    static void SafeSetFocus(QWidget *widget);
    void ShowAboutBox();

    // Prints the whole job without a dialog, the caption as the document's
    // name. On failure, failure says why in one line.
    bool SendToPrinter(QString *failure = nullptr);

    // Closes the window 200 ms later, after the caller's handler returned.
    void Quit();

    // Asked before the window closes with an unsaved job: false keeps it
    // open. Until job files can be saved, closing goes on.
    std::function<bool()> ConfirmSaveChanges;
    // Called at the first activation (the upgrade notice).
    std::function<void()> ShowUpgradeInfo;

    // The caption: the title, then the job's file name or the new-job text.
    void UpdateCaption();

    // Undo glue: records the job as it is now as one undo step named by
    // description, and starts the history again.
    void SaveState(const QString &description);
    void ResetUndo();

    // Reads the linked data sources of the groups that update automatically,
    // before a job is opened (context 0, 1 for the command-line file), printed
    // (2) or exported (3). False only when the user chose not to go on.
    bool DataUpdateCheck(int32_t context);

    // Printing
    // The print command: the printer dialog first when showDialog is true
    // (Cancel prints nothing), then the job; errors are shown.
    void PrintJob(bool showDialog);
    // The printer dialog of a LabelPrinterPrinterDialog kind. With the
    // setting "UpdateLayout" on, the sheet takes the chosen paper (rows and
    // columns, margins and gaps exchanged when the orientation changed); a
    // changed sheet is one undo step and marks the job changed. True when
    // the dialog was confirmed and applied.
    bool ShowPrintDialog(int32_t dialogType);
    // The print command (Ctrl+P), for menus and toolbars; its tool tip
    // names the printer.
    QAction *PrintAction() const { return actPrint_; }
    // The progress box of the running job; null between jobs.
    PrintProgressBox *PrintProgress() const { return frmPrint_; }
    // Scales the elements and page boxes from the old label and paper sizes
    // to the new ones after the printer dialog: new label width and height,
    // old label width and height, new paper width and height, old paper
    // width and height (mm). Unset: the elements keep their sizes.
    std::function<void(float, float, float, float, float, float, float, float)> ResizeElementsAfterLayout;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void RestorePrinter();
    void RestorePlacement();
    void RestoreFolders();
    void WriteMonitor();
    void UnloadWindow();
    void ConnectRenderHandlers();

    // Printing
    void CreatePrintActions();
    void UpdatePrintToolTip();
    void OnPrintInit();
    void OnPrintStart();
    void OnPrintBeforePage(int32_t pageNum, int32_t sheetNum, int32_t totSheets, int32_t copyNum, int32_t totCopies,
                           bool &cancel);
    void OnPrintAbort();
    void OnPrintSuccess();
    void OnPrintTerminate();
    QAction *actPrint_ = nullptr;
    PrintProgressBox *frmPrint_ = nullptr;
    std::vector<platform::Connection> printHandlers_;
    bool printCursor_ = false;
    bool printAborted_ = false;

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> lbpMain_;
    MainWindowState state_;
    MainWindowOptions options_;
    std::vector<platform::Connection> renderHandlers_;
    QTimer tmrQuit_;
    bool loaded_ = false;
    bool unloaded_ = false;
};

} // namespace Quillmark5
