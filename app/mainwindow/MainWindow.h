// The program's document window: the label view lbpMain (the engine's
// LabelPrinter control) as its central widget, the shared state of the
// window, its options, start-up, interface language and shut-down.
#pragma once

#include "app/datarefresh/DataRefresh.h"
#include "app/editors/IEditor.h"
#include "app/host/JobHost.h"
#include "app/mainwindow/CutCopyPaste.h"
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
class QToolBar;
class QToolButton;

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
class PrintProgressBox;
class SelectionGestures;
class EventHook;
class FadeToolBar;
class LabelCountBox;
class StatusPanel;
class ToolButtonStrip;
class ToolPalette;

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
    int32_t ShowToolBox() const { return state_.ShowToolBox; }
    void SetShowToolBox(int32_t placement);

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
    // The menu bar, the top menus and the popups built on its menu control.
    MainMenus &Menus() const { return *menus_; }
    // The popups of the label view, the toolbar's buttons and the palette.
    ContextMenus &ContextPopups() const { return *contextMenus_; }
    // The tool palette's label-count boxes, told after each preview pass
    // which group to show (null: clear them). Unset while there is no tool
    // palette.
    std::function<void(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &)> UpdateToolBoxCount;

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
    // -- toolbar, status bar and tool palette
    void UpdateToolBoxIcons();
    void IconLoadTool();
    void ToolbarResize();
    // The status-bar panel "VIEW" after a change of the kinds shown.
    void UpdateViewPanel();
    // The toolbar's element-editor button "ELEMENTSETUP".
    void SetElementSetupEnabled(bool enabled);
    // -- data sources, wizard, help and start-up
    void ShowDataWizard();
    // The start-up dialog; asSet false shows it whatever "ShowStartUp" says.
    void ShowStartUp(bool asSet);
    // The online help's home page in the interface language.
    void ShowHelpHome();
    // -- Toolbar, status bar, window layout and tool palette
    // The main toolbar and the action and button of a key (null for an
    // unknown key or a separator).
    QToolBar *tlbMain() const;
    QAction *ToolbarAction(const QString &key) const;
    QToolButton *ToolbarButton(const QString &key) const;
    // The toolbar's command of a button key; other keys do nothing.
    void ToolbarButtonClick(const QString &key);
    // One page on, or back; ten when Ctrl alone was held at the last press
    // on the toolbar (the keys' PageUp and PageDown too).
    void StepPage(bool forward);
    int16_t ToolbarShiftState() const { return toolbarShiftState_; }
    // The positions lock from the LOCK button.
    void ApplyLockState();
    // The status panel of a key; null for an unknown key.
    StatusPanel *Panel(const QString &key) const;
    // Writes a panel's text with two blanks around it; an empty toolTip
    // leaves the panel's tooltip.
    void SetPanelText(const QString &key, const QString &text, const QString &toolTip);
    // The LABELS and GROUPS panels after groups or quantities changed.
    void SetLabelNumber();
    // The PAPERSIZE, LAYOUT and LABELSIZE panels after the sheet changed.
    void UpdateLayoutInfo();
    // Icon sizes: the main toolbar 0 to 5 (5 fits the toolbar's width), the
    // tool box 0 to 2. The setters only store; IconLoadMain and
    // IconLoadTool apply them and reload only on a size change.
    int32_t IconMainSize() const { return state_.IconMainSize; }
    void SetIconMainSize(int32_t size) { state_.IconMainSize = size; }
    int32_t IconToolSize() const { return state_.IconToolSize; }
    void SetIconToolSize(int32_t size);
    // Reads "MainIconSize" and "ToolbarIconSize" (screen-size defaults for
    // missing or out-of-range values).
    void LoadIconSizes();
    void IconLoadMain();
    // The buttons' captions under their icons.
    void IconShowText();
    // The toolbar's and the status bar's texts in the current language.
    void LoadToolbarLanguage();
    // Lays out the label view and the docked tool panel.
    void FormResize();
    ToolPalette *ToolBox() const { return frmToolBox_; }
    QWidget *ToolBoxPanel() const { return picToolbar_; }
    ToolButtonStrip *DockedToolbar() const { return tlbToolbox_; }
    LabelCountBox *DockedCount() const { return lbcCount_; }
    // The tool palette's settings popup from the docked panel's grip strip.
    bool OnPanelGrip(const QPoint &point) const;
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
    // The menus; the popups go before the menu control they are built on.
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<ContextMenus> contextMenus_;
    // Toolbar, status bar, window layout and tool palette
    void InstallToolbarAndStatusBar();
    void CreateMainToolbar();
    void CreateStatusPanels();
    void CreateToolBoxPanel();
    void LoadToolbarsAndPalette();
    bool MainToolbarEvent(QObject *watched, QEvent *event);
    bool StatusPanelEvent(QObject *watched, QEvent *event);
    bool ToolBoxPanelEvent(QObject *watched, QEvent *event);
    QToolButton *ButtonAtPoint(const QPoint &point) const;
    void ReleaseMenuButtons();
    void StatusPanelClick(const QString &key);
    void UpdatePageDisplay(int32_t page, int32_t pageCount);
    void PageBlinkTick();
    void UpdateZoomPanel(int16_t zoom);
    void UpdateKeyPanels();
    void UpdateClockPanels();
    void ArrangeToolBoxPanel();
    void ApplyToolBoxPlacement();
    void OnEngineFocusChange(QWidget *focus);
    void ShowToolbarMenuButtonDown(QToolButton *button, bool down);
    FadeToolBar *tlbMain_ = nullptr;
    std::map<QString, QAction *> toolbarActions_;
    std::map<QString, StatusPanel *> panels_;
    QWidget *picToolbar_ = nullptr;
    ToolButtonStrip *tlbToolbox_ = nullptr;
    LabelCountBox *lbcCount_ = nullptr;
    ToolPalette *frmToolBox_ = nullptr;
    EventHook *toolbarHook_ = nullptr;
    EventHook *statusHook_ = nullptr;
    EventHook *panelHook_ = nullptr;
    EventHook *windowHook_ = nullptr;
    QTimer tmrPageChange_;
    int32_t pageBlinkTicks_ = 0;
    QTimer tmrClock_;
    int16_t toolbarShiftState_ = 0;
    QToolButton *pressedMenuButton_ = nullptr;
    int32_t statusBarButton_ = 0;
    bool statusBarClickBusy_ = false;
    int32_t mainIconPixels_ = 0;
    int32_t toolIconPixels_ = 0;
    int32_t lastAutoIconPixels_ = 0;
    bool toolbarsLoaded_ = false;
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
