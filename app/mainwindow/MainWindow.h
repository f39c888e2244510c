// The program's document window: the label view lbpMain (the engine's
// LabelPrinter control) as its central widget, the shared state of the
// window, its options, start-up, interface language and shut-down.
#pragma once

#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/menus/MenuControl.h"
#include "app/menus/PopupDispatcher.h"
#include "platform/Event.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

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

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> lbpMain_;
    MainWindowState state_;
    MainWindowOptions options_;
    std::vector<platform::Connection> renderHandlers_;
    QTimer tmrQuit_;
    bool loaded_ = false;
    bool unloaded_ = false;
};

} // namespace Quillmark5
