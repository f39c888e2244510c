// The program's document window: the label view lbpMain (the engine's
// LabelPrinter control) as its central widget, the shared state of the
// window, its options, start-up, interface language and shut-down.
#pragma once

#include "app/datarefresh/DataRefresh.h"
#include "app/editors/IEditor.h"
#include "app/host/JobHost.h"
#include "app/mainwindow/CutCopyPaste.h"
#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/session/JobSession.h"
#include "app/menus/MenuControl.h"
#include "app/menus/PopupDispatcher.h"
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
    void SetCommandLinePrint(bool print) { state_.CommandLinePrint = print; }

    int32_t InsertMode() const { return state_.InsertMode; }

    // The window's start-up: engine settings, options, placement, folders and
    // printer (not in print mode), the command-line job or a new job, the
    // undo history and the interface language. Runs once, before the window
    // is shown (or instead of showing it, in print mode).
    void LoadWindow();
    // Applies the interface language to the window and the engine.
    void LoadLanguage();
    // The work of the window's first activation; later calls do nothing.
    void FirstActivation();
    // Gives widget the focus when it is enabled; never fails.
    static void SafeSetFocus(QWidget *widget);
    void ShowAboutBox();

    // The render-time merge and the printing of the job, on the label view.
    LabelMerge &Merge() { return *merge_; }
    JobPrinting &Printing() { return *printing_; }
    // Printing().SendToPrinter: the whole job without a dialog, the caption
    // as the document's name.
    bool SendToPrinter(QString *failure = nullptr) { return printing_->SendToPrinter(failure); }

    // Closes the window 200 ms later, after the caller's handler returned.
    void Quit();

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
    // Menus
    // The menu control of the menu bar and of every popup menu.
    MenuControl &XPMenu() { return *xpMenu_; }
    // The icon set the item-icon handler uses while a menu is shown; 0 none.
    int32_t MenuPopupShowing() const { return state_.MenuPopupShowing; }
    void SetMenuPopupShowing(int32_t iconSet) { state_.MenuPopupShowing = iconSet; }
    // Asks for popup number menu with its arguments; it shows 20 ms later,
    // after the caller's event has returned. A later request replaces one
    // that still waits.
    void ShowXPPopup(int32_t menu, int32_t param1 = 0, int32_t param2 = 0);
    PopupRequest &MenuRequest() { return tmrMenu_; }
    // Installed by the menu builders: the command of an item chosen in a top
    // menu (by the top menu's key; items of popups never come here), the
    // filler of a menu that opens (by its owner item), and the icon of an
    // item with a negative code (by the icon set and the code's absolute
    // value; a null icon for none).
    std::function<void(const QString &topMenuKey, int32_t item)> TopMenuCommand;
    std::function<void(int32_t item)> FillTopMenu;
    std::function<QIcon(int32_t iconSet, int32_t code)> MenuItemIcon;

    // Commands shared by the menus, the toolbar, the tool palette, the keys
    // and the mouse. Where the part of the window that does the work is not
    // there yet, a stand-in says what it does meanwhile.
    // -- element buffer, groups, elements and editors
    // What the element buffer can paste: 0 nothing, 1 label elements, 2 page
    // boxes.
    int32_t IsCopyPaste() const;
    // The buffer holds a label group.
    bool CanPasteGroup() const;
    void CutMoveable();
    void CopyMoveable();
    // Pastes into the group last clicked.
    void PasteMoveble();
    void DeleteMoveble();
    void CopyGroup();
    void PasteGroup();
    // A new label group, with its editor when openEditor is true.
    void AddLabel(bool openEditor);
    // Deletes the selected group after the question.
    void DeleteLabel();
    // Adds 1 a barcode, 2 a text, 3 a graphic, 4 a page box.
    void AddElement(int32_t mode);
    // An element of kind mode (1 to 3) in the group at groupIndex, or a page
    // box, at a rectangle in millimetres of the label or the page.
    void AddElementAt(int32_t mode, int32_t groupIndex, float left, float top, float width, float height);
    void AddPageBoxAt(float left, float top, float width, float height);
    bool JobHasLabelElements() const;
    int32_t CurrentBarcodeCount() const;
    // A picture of the selected label on the clipboard.
    void CopyLabelToClipboard();
    // The modal editor of the selected element or page box.
    void SetMoveable();
    // The label-group dialog for group (data file and data type as dropped).
    void SetLabelGroup(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, const QString &dataFile,
                       int32_t dataType);
    // The sheet layout dialog.
    void SetSheet();
    void ShowOptions();
    bool AutoStartEditor() const { return options_.AutoStartEditor(); }
    bool IsMulti() const { return state_.IsMulti; }
    void SetIsMulti(bool multi) { state_.IsMulti = multi; }
    // -- data sources, wizard, help and start-up
    void ShowDataWizard();
    // The start-up dialog; asSet false shows it whatever "ShowStartUp" says.
    void ShowStartUp(bool asSet);
    // The online help's home page in the interface language.
    void ShowHelpHome();
    // -- the View, Zoom and Manage menus
    // parent 0: popup 1; otherwise the View top menu's items under parent.
    void BuildGroupElementPopup(int32_t parent);
    void ViewMenuCommand(int32_t item);
    // parent 0: popup 8; otherwise the Zoom top menu's items under parent.
    void BuildZoomPopup(int32_t parent);
    void ZoomMenuCommand(int32_t item);
    void ManageMenuCommand(int32_t item, const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group);

    // Edit and Manage menus and the context menus of the label view
    // What those menus ask of the window and what their items run: the
    // window's own members, or a stand-in a test puts in their place (null
    // puts the window's own back).
    class MenuCommands &MenuCommandTarget() const { return *menuCommands_; }
    void SetMenuCommandTarget(std::shared_ptr<class MenuCommands> commands);
    // The toolbar, the status bar and the tool box (the docked panel or the
    // floating palette) beside the label view.
    MainToolbar &Toolbar() const { return *toolbar_; }
    Quillmark5::StatusPanels &StatusPanels() const { return *statusPanels_; }
    DockedToolPanel &ToolPanel() const { return *toolPanel_; }
    // Editors and dialogs, groups and elements, the element buffer
    // The factories of the editor windows this window opens.
    EditorWindows &Editors() { return editorWindows_; }
    // The editor of an element (by its kind) or of a page box; nothing for
    // none.
    void EditElement(const std::shared_ptr<kvLabelPrinter5::ILabelElement> &element);
    void EditPageBox(const std::shared_ptr<kvLabelPrinter5::PageBox> &box);
    // Called by the options dialog when it closes.
    void OptionsCleanUp();
    bool OptionsOpen() const { return frmOptions_ != nullptr; }
    // Releases the kept editors; the next use builds them again.
    void UnloadCachedEditForms();
    // The clip-art picker over owner; the chosen picture's bytes, empty for
    // none.
    QByteArray ShowClipartForm(QWidget *owner);
    void ShowBarcodeExport();
    void ShowLabelExport();
    void ShowPageExport();
    void ShowAboutBox(QWidget *owner);
    void ShowEasterEgg();
    // True while the sheet layout dialog is open.
    bool LayoutDialogOpen() const { return layoutDialogOpen_; }
    // The element buffer; null in print mode.
    CutCopyPaste *ElementBuffer() const { return state_.CommandLinePrint ? nullptr : m_cCCP_.get(); }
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
    QString PrintModeDataFailure() const { return dataRefresh_->PrintModeDataFailure(); }

    // Start-up dialog
    // Carries out the start-up dialog's choice: its action (1 to 13; any
    // other does nothing) and, for a recent or example file, that file.
    void RunStartUpAction(int32_t action, const QString &file);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void RestorePrinter();
    void RestorePlacement();
    void RestoreFolders();
    void WriteMonitor();
    void UnloadWindow();
    void InstallMerge();

    // Job files, undo and redo, recent files, drops
    void CreateJobActions();
    JobSession::Host SessionHost();
    // The toolbar, palette and status bar after a job was opened or started.
    void ShowJobState();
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
    // Menus
    void CreateMenus();
    void MenuClick(int32_t item);
    void MenuDrawItem(int32_t item, QIcon &icon);
    void SystemSettingsChanged();
    std::unique_ptr<MenuControl> xpMenu_;
    std::unique_ptr<PopupHostScope> popupHost_;
    PopupRequest tmrMenu_;
    std::vector<platform::Connection> menuHandlers_;
    bool settingsChangePending_ = false;
    // Top menus: the fillers of File and Edit and their commands
    void InstallTopMenus();
    void FillOpenedTopMenu(int32_t item);
    void FillFileMenu(int32_t parent);
    void FillEditMenu(int32_t parent);
    void AddPrintItems(int32_t parent);
    void FileMenuCommand(int32_t item);
    void EditMenuCommand(int32_t item);
    void PrintMenuCommand(int32_t code);
    QString PrinterShortName() const;
    void FillManageMenu(int32_t parent);
    std::shared_ptr<kvLabelPrinter5::LabelGroup> ManageTargetGroup() const;
    void FillHelpMenu(int32_t parent);
    void HelpMenuCommand(int32_t code);
    void FillOpenMenu(int32_t parent);
    std::shared_ptr<void> popupBuilders_;
    // The View, Zoom and hidden-items popups; the tool-box, colour, data-field,
    // counter and reference popups
    void InstallViewMenus();
    void InstallToolPopups();
    // Edit and Manage menus and the context menus of the label view
    // Which Manage items have a target: the group itself, its records, a
    // clicked label cell, a group to copy, a group in the buffer.
    struct ManageItemStates {
        bool hasTarget = false;
        bool hasRecords = false;
        bool cellClicked = false;
        bool canCopyGroup = false;
        bool canPasteGroup = false;
    };
    ManageItemStates ManageStatesOf(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &target) const;
    QString EditorItemCaption() const;
    void AddExportMenu(MenuControl &menu, int32_t parent);
    void RunEditCode(int32_t code, const QString &caption);
    void RunManageCode(int32_t code, const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group);
    void InstallContextPopups();
    void ShowSheetPopup(const PopupCall &call);
    void ShowSavePopup(const PopupCall &call);
    void ShowElementPopup(const PopupCall &call);
    void ShowLabelCellPopup(const PopupCall &call);
    void ShowMultiSelectionPopup(const PopupCall &call);
    std::shared_ptr<class MenuCommands> menuCommands_;
    // The View, Zoom and hidden-items popups: their builders go with the window
    std::shared_ptr<void> viewPopupBuilders_;

    // Tool-box, colour, data-field, counter and reference popups
    std::shared_ptr<void> toolPopupBuilders_;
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
    // The editor protocol around one run of a kept or new window.
    // The object the editor leaves (null when none was opened).
    std::shared_ptr<kvLabelPrinter5::IMoveable>
    EditWithElementEditor(int32_t kind, const std::shared_ptr<kvLabelPrinter5::IMoveable> &object);
    void ShowExport(int32_t mode);
    bool ConfirmDelete(const QString &question);
    void ShowHiddenInsertNotice(bool hidden);
    void BufferAfterCut();
    void BufferAfterPaste(int32_t area, int32_t groupIndex, bool several,
                          const std::shared_ptr<kvLabelPrinter5::IMoveable> &lastPasted);
    EditorWindows editorWindows_;
    // Kept between uses; a run holds its own reference, so an unload during
    // the run releases the window only once it has closed.
    std::shared_ptr<IElementEditor> keptElementEditors_[4];
    std::shared_ptr<IClipArtPicker> frmClipArt_;
    std::shared_ptr<ILayoutDialog> frmLayout_;
    std::shared_ptr<IOptionsDialog> frmOptions_;
    int32_t lastOptionsPage_ = 0;
    bool layoutDialogOpen_ = false;
    std::unique_ptr<CutCopyPaste> m_cCCP_;
    std::vector<platform::Connection> editingHandlers_;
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
