// The program's document window: the label view lbpMain (the engine's
// LabelPrinter control) as its central widget, the shared state of the
// window, its options, start-up, interface language and shut-down.
#pragma once

#include "app/datarefresh/DataRefresh.h"
#include "app/editing/JobEditing.h"
#include "app/mainwindow/EditorDialogs.h"
#include "app/host/JobHost.h"
#include "app/mainwindow/MainMenus.h"
#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/session/JobSession.h"
#include "app/merge/LabelMerge.h"
#include "app/printing/JobPrinting.h"
#include "platform/Event.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QMimeData;
class QAction;

namespace kvLabelPrinter5 {
class LabelPrinter;
class RtfStringExs;
}
namespace kvLabelPrinter5 {
class ILabelElement;
class PageBox;
}

namespace Quillmark5 {

class ContextMenus;
class DockedToolPanel;
class EventHook;
class MainToolbar;
class PrintProgressBox;
class SelectionGestures;
class StatusPanels;

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    kvLabelPrinter5::LabelPrinter *lbpMain() const { return lbpMain_.get(); }
    const std::shared_ptr<kvLabelPrinter5::LabelPrinter> &LabelControl() const { return lbpMain_; }
    MainWindowState &State() { return state_; }
    const MainWindowState &State() const { return state_; }
    MainWindowOptions &Options() { return options_; }
    // The job: its file, changes, undo and redo, opening and saving.
    JobSession &Session() { return *session_; }
    const JobSession &Session() const { return *session_; }

    // Set by the start procedure before LoadWindow.
    void SetCommandLineFile(const QString &file) { state_.CommandLineFile = file; }

    int32_t InsertMode() const { return state_.InsertMode; }

    // The window's start-up: engine settings, options, placement, folders and
    // printer, the command-line job or a new job, the undo history and the
    // interface language. Runs once, before the window is shown.
    void LoadWindow();
    // Applies the interface language to the window and the engine.
    void LoadLanguage();
    // The work of the window's first activation; later calls do nothing.
    void FirstActivation();
    // Gives widget the focus when it is enabled; never fails. The main
    // window passes it on to its last focused control, or the sheet.
    static void SafeSetFocus(QWidget *widget);

    // The render-time merge and the printing of the job, on the label view.
    LabelMerge &Merge() { return *merge_; }
    JobPrinting &Printing() { return *printing_; }

    // Closes the window 200 ms later, after the caller's handler returned.
    void Quit();
    // The desktop session is ending: a changed job is asked about as the
    // close box asks, when the session manager lets the program ask
    // (mayAsk). False when the ending is to be cancelled: Cancel, or a save
    // that did not succeed.
    bool SessionEnding(bool mayAsk);
    // Closes the window without the save question: a changed job is not
    // saved. For a request to end that nobody can be asked about.
    void CloseUnasked();

    // Called at the first activation (the upgrade notice).
    std::function<void()> ShowUpgradeInfo;

    // The caption: the title, then the job's file name or the new-job text.
    void UpdateCaption();

    // Job files, undo and redo, recent files, drops
    // The toolbar's open button: the open dialog.
    void LoadButtonCommand();
    // Enabled state and tooltips of the undo and redo commands.
    void UpdateUndoButtons();
    QAction *NewAction() const { return actNew_; }
    QAction *OpenAction() const { return actOpen_; }
    QAction *SaveAction() const { return actSave_; }
    QAction *SaveAsAction() const { return actSaveAs_; }
    QAction *UndoAction() const { return actUndo_; }
    QAction *RedoAction() const { return actRedo_; }
    // The print command (Ctrl+P), for menus and toolbars; its tool tip
    // names the printer.
    QAction *PrintAction() const { return actPrint_; }
    // The progress box of the running job; null between jobs.
    PrintProgressBox *PrintProgress() const;
    // Scales the elements and page boxes from the old label and paper sizes
    // to the new ones after the printer dialog: new label width and height,
    // old label width and height, new paper width and height, old paper
    // width and height (mm). Unset: the elements keep their sizes.
    std::function<void(float, float, float, float, float, float, float, float)> ResizeElementsAfterLayout;
    // The menu bar, the top menus and the popups built on its menu control.
    MainMenus &Menus() const { return *menus_; }
    // The popups of the label view, the toolbar's buttons and the palette.
    ContextMenus &ContextPopups() const { return *contextMenus_; }
    // The commands on elements, page boxes, groups and the element buffer.
    JobEditing &Editing() const { return *editing_; }
    // The editors and dialogs on the job, the start-up dialog and the help.
    EditorDialogs &Dialogs() const { return *dialogs_; }
    // The toolbar, the status bar and the tool box (the docked panel or the
    // floating palette) beside the label view.
    MainToolbar &Toolbar() const { return *toolbar_; }
    Quillmark5::StatusPanels &StatusPanels() const { return *statusPanels_; }
    // A word to the user in the status bar, in place of its panels for a
    // while (StatusPanels::kMessageMs).
    void ShowStatusMessage(const QString &text);
    DockedToolPanel &ToolPanel() const { return *toolPanel_; }
    // The selection and its gestures: the mouse on the label view, the
    // sheet's keys, Tab navigation and the commands on several objects.
    SelectionGestures &Gestures() const { return *gestures_; }
    // What the mouse draws over the label view: the frames of a frozen drag
    // and the bands.
    class SelectionOverlay *SelectionDrawing() const { return selectionOverlay_; }

    // Keyboard commands and Tab navigation
    // The online help's page of a topic (1240 the main window, 1750 the
    // tool palette).
    void ShowHelpTopic(int32_t topic);
    // A key the tool palette passes on: the window's shortcuts, the page
    // and zoom keys and the selection's keys (Esc, A, W, E, Delete).
    void ToolPaletteKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);

    // Data-source refresh
    DataRefresh &Refresh() const { return *dataRefresh_; }
    // The narrow interface the dialogs and editors are given.
    IJobHost &JobHost() const;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void LoadSettings();
    void LoadStartJob();
    void SetEngineNames();
    void RestorePrinter();
    void RestorePlacement();
    void RestoreFolders();
    void WriteMonitor();
    void UnloadWindow();
    void ListenForSessionEnd();
    void InstallCentralView();
    void InstallMerge();

    // Job files, undo and redo, recent files, drops
    void CreateJobActions();
    JobSession::Host SessionHost();
    // Save modes 9 to 11: the exports of barcodes, labels and pages.
    void RunSaveExport(int32_t mode);
    // The toolbar, palette and status bar after a job was opened or started.
    void ShowJobState();
    // Everything the window shows from the job (the caption and the status
    // bar), after a job was opened or started and after every undo and
    // redo. The print command's tool tip follows the printer dialog and the
    // print command alone.
    void ShowJobContent();
    QAction *actNew_ = nullptr;
    QAction *actOpen_ = nullptr;
    QAction *actSave_ = nullptr;
    QAction *actSaveAs_ = nullptr;
    QAction *actUndo_ = nullptr;
    QAction *actRedo_ = nullptr;
    std::unique_ptr<JobSession> session_;
    // Printing
    void InstallPrinting();
    void UpdatePrintToolTip();
    QAction *actPrint_ = nullptr;
    // The menus; the popups go before the menu control they are built on.
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<ContextMenus> contextMenus_;
    // Toolbar, status bar and tool box
    void InstallToolbarAndStatusBar();
    void LoadToolbarsAndPalette();
    void LoadToolbarLanguage();
    std::unique_ptr<MainToolbar> toolbar_;
    std::unique_ptr<Quillmark5::StatusPanels> statusPanels_;
    std::unique_ptr<DockedToolPanel> toolPanel_;
    EventHook *windowHook_ = nullptr;
    std::vector<platform::Connection> toolbarHandlers_;
    // Editors and dialogs, groups and elements, the element buffer
    void InstallEditing();
    JobEditing::Hooks EditingHooks();
    std::unique_ptr<JobEditing> editing_;
    std::unique_ptr<EditorDialogs> dialogs_;
    // Selection, moving, resizing, rotating and inserting with the mouse
    // The component, made first; its control events once the window is
    // built.
    void CreateGestures();
    void InstallMouseHandlers();
    class SelectionOverlay *selectionOverlay_ = nullptr;
    std::unique_ptr<SelectionGestures> gestures_;

    // Keyboard commands and Tab navigation
    void InstallKeyboard();
    bool SheetKeyEvent(QEvent *event);
    EventHook *sheetKeyHook_ = nullptr;
    // Undo and redo reach the job from the label-count boxes too.
    void WatchCountBoxKeys();
    bool CountBoxKeyEvent(QEvent *event);
    EventHook *countBoxKeyHook_ = nullptr;

    // Data-source refresh: wires the component to this window.
    void InstallDataRefresh();
    std::unique_ptr<DataRefresh> dataRefresh_;
    // What dialogs and editors see of this window.
    std::unique_ptr<class MainWindowHost> host_;

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> lbpMain_;
    MainWindowState state_;
    MainWindowOptions options_;
    // After the control: their event connections go before it.
    std::unique_ptr<LabelMerge> merge_;
    std::unique_ptr<JobPrinting> printing_;
    QTimer tmrQuit_;
    bool loaded_ = false;
    bool unloaded_ = false;
};

} // namespace Quillmark5
