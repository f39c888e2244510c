// The main window's toolbar: its buttons with their captions under the
// icons, the commands they run, the menu buttons that act on a release
// over the button that was pressed, page stepping, the positions lock and
// the icon sizes of the toolbar and the tool box.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>

class QAction;
class QEvent;
class QObject;
class QPoint;
class QToolBar;
class QToolButton;

namespace Quillmark5 {

class EventHook;
class FadeToolBar;
class MainWindow;

class MainToolbar {
public:
    explicit MainToolbar(MainWindow &window);
    ~MainToolbar();
    MainToolbar(const MainToolbar &) = delete;
    MainToolbar &operator=(const MainToolbar &) = delete;

    // Builds the toolbar at the top of the window with its buttons.
    void Create();

    // The toolbar and the action and button of a key (null for an unknown
    // key or a separator).
    QToolBar *tlbMain() const;
    QAction *ToolbarAction(const QString &key) const;
    QToolButton *ToolbarButton(const QString &key) const;
    // The command of a button key; other keys do nothing.
    void ToolbarButtonClick(const QString &key);
    // One page on, or back; ten when Ctrl alone was held at the last press
    // on the toolbar (the keys' PageUp and PageDown too).
    void StepPage(bool forward);
    int16_t ToolbarShiftState() const { return shiftState_; }
    // The positions lock from the LOCK button.
    void ApplyLockState();
    // The element-editor button "ELEMENTSETUP".
    void SetElementSetupEnabled(bool enabled);
    // The page buttons that can act: FIRST and PREV, NEXT and LAST.
    void EnablePageButtons(bool backwards, bool forwards);

    // Icon sizes: the main toolbar 0 to 5 (5 fits the toolbar's width), the
    // tool box 0 to 2. The setters only store; IconLoadMain and the tool
    // panel's IconLoadTool apply them and reload only on a size change.
    int32_t IconMainSize() const;
    void SetIconMainSize(int32_t size);
    int32_t IconToolSize() const;
    void SetIconToolSize(int32_t size);
    // Reads "MainIconSize" and "ToolbarIconSize" (screen-size defaults for
    // missing or out-of-range values).
    void LoadIconSizes();
    void IconLoadMain();
    // With the automatic size, the icons again for the toolbar's width;
    // nothing before the toolbar is loaded.
    void FitAutoIcons();
    // The buttons' captions under their icons.
    void IconShowText();
    // The tooltips and captions in the current language.
    void LoadLanguage();

    // The icon sizes read and the icons loaded once the window is first
    // shown; later calls do nothing.
    void Load();
    bool Loaded() const { return loaded_; }

private:
    void AddButtons();
    void FollowCommandActions();
    void InstallCommands();
    bool ToolbarEvent(QObject *watched, QEvent *event);
    QToolButton *ButtonAtPoint(const QPoint &point) const;
    void ReleaseMenuButtons();

    MainWindow &window_;
    FadeToolBar *tlbMain_ = nullptr;
    EventHook *hook_ = nullptr;
    std::map<QString, QAction *> actions_;
    std::map<QString, std::function<void()>> commands_;
    QToolButton *pressedMenuButton_ = nullptr;
    int16_t shiftState_ = 0;
    int32_t mainIconPixels_ = 0;
    int32_t lastAutoIconPixels_ = 0;
    bool loaded_ = false;
};

} // namespace Quillmark5
