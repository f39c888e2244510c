#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/ContextMenus.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/mainwindow/MainWindowHost.h"
#include "app/mainwindow/EventHook.h"
#include "app/selection/SelectionGestures.h"

#include "app/dialogs/startup/UpgradeNotice.h"
#include "app/shell/AboutBox.h"
#include "app/shell/LayoutResize.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/AppIcon.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/Startup.h"
#include "app/shell/SystemFonts.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"
#include "platform/ComError.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

namespace Quillmark5 {

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    ShowAllElementKinds();
    lbpMain_ = CreateLabelPrinter();
    lbpMain_->View()->setObjectName(QStringLiteral("lbpMain"));
    // A control new to its window starts from the engine's first defaults;
    // "Default.lpi" and the template then replace them.
    lbpMain_->InitProperties();
    // Made first, their widgets later: until then they have nothing to show.
    toolbar_ = std::make_unique<MainToolbar>(*this);
    statusPanels_ = std::make_unique<Quillmark5::StatusPanels>(*this);
    toolPanel_ = std::make_unique<DockedToolPanel>(*this);
    session_ = std::make_unique<JobSession>(lbpMain_, SessionHost());
    CreateGestures();
    InstallDataRefresh();
    host_ = std::make_unique<MainWindowHost>(*this);
    SetJobHost(this, host_.get());
    InstallCentralView();
    InstallMerge();
    CreateJobActions();
    InstallPrinting();
    menus_ = std::make_unique<MainMenus>(*this);
    contextMenus_ = std::make_unique<ContextMenus>(*this);
    ShowUpgradeInfo = RegisteredUpgradeNotice();
    SetRulerInchProvider([view = std::weak_ptr(lbpMain_)] { auto c = view.lock(); return c && c->RulersMode() == kvLabelPrinter5::kvRM_Inches; });
    ResizeElementsAfterLayout = LayoutResizeHook(lbpMain_);
    InstallKeyboard();
    InstallToolbarAndStatusBar();
    InstallEditing();
    InstallMouseHandlers();
    tmrQuit_.setSingleShot(true);
    tmrQuit_.setInterval(200);
    QObject::connect(&tmrQuit_, &QTimer::timeout, this, [this] { close(); });
}

// The label view fills the window between the toolbar and the status bar.
void MainWindow::InstallCentralView()
{
    auto *centre = new QWidget(this);
    auto *layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lbpMain_->View());
    setCentralWidget(centre);
    setWindowTitle(ProgramTitle());
    resize(960, 720);
}

MainWindow::~MainWindow()
{
    // The event hooks call into this window: they go before the base class
    // tears down the widgets they watch, whose last events would otherwise
    // reach a window that is no longer whole.
    // (The toolbar, the status panels and the tool panel take their own
    // hooks with them, before the base class too.)
    for (EventHook *hook : {windowHook_, sheetKeyHook_, countBoxKeyHook_})
        delete hook;
    windowHook_ = sheetKeyHook_ = countBoxKeyHook_ = nullptr;
    // The control belongs to its shared pointer, not to the layout.
    lbpMain_->View()->setParent(nullptr);
    if (loaded_ && !unloaded_)
        SetMainWindowReady(false);
    if (MainWindowWidget() == this)
        SetMainWindowWidget(nullptr);
    SetJobHost(this, nullptr);
}

void MainWindow::SafeSetFocus(QWidget *widget)
{
    if (!widget || !widget->isEnabled())
        return;
    // The main window holds no focus of its own: it hands it back to the
    // control that had it last, and to the sheet when that one cannot
    // take it.
    if (auto *main = dynamic_cast<MainWindow *>(widget)) {
        QWidget *control = main->focusWidget();
        if (!control || control == main || !main->isAncestorOf(control) || !control->isVisible() ||
            !control->isEnabled())
            control = main->lbpMain()->View();
        if (control && control->isEnabled())
            control->setFocus();
        return;
    }
    widget->setFocus();
}

void MainWindow::LoadWindow()
{
    if (loaded_)
        return;
    loaded_ = true;
    lbpMain_->SetHostAppVersion(ProgramVersionText());
    SplashText(GetText(111021));
    session_->LoadDefaults(2);
    setWindowTitle(ProgramTitle());
    SetAppIcon(this);
    SetMainWindowWidget(this);
    // From here on a step that fails is skipped.
    LoadSettings();
    // The first job's groups and elements are named in the interface
    // language, not in the engine's English defaults.
    SetEngineNames();
    LoadStartJob();
    ListenForSessionEnd();
    SetMainWindowReady(true);
    SplashText(GetText(111028));
    LoadLanguage();
}

void MainWindow::LoadSettings()
{
    SplashText(GetText(111022));
    RestorePrinter();
    QCoreApplication::processEvents();
    SplashText(GetText(111023));
    options_.LoadOptions(lbpMain_.get());
    RestorePlacement();
    RestoreFolders();
    SplashText(GetText(111024));
    SplashText(GetText(111025));
    // The editors' font lists read it; the process builds it once.
    if (!FontList())
        BuildFontList();
    options_.LoadAutoStartEditor();
}

void MainWindow::LoadStartJob()
{
    if (!state_.CommandLineFile.isEmpty()) {
        SplashText(QStringLiteral("Loading file..."));
        if (session_->LoadFile(state_.CommandLineFile, true, true) == 0) {
            // A load the user stopped is no failure to tell.
            state_.CommandLineLoadFailed = !session_->LastLoadCancelled();
            state_.CommandLineLoadFailure = session_->LoadFailureText(state_.CommandLineFile);
            session_->NewJob();
        } else {
            state_.CommandLineLoadNotice = session_->LoadNotice();
        }
    } else {
        SplashText(GetText(111026));
        session_->NewJob();
    }
    try {
        session_->ResetUndo();
    } catch (const platform::ComError &) {
    }
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FirstActivation();
    switch (event->type()) {
    case QEvent::ThemeChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationFontChange:
    case QEvent::LocaleChange:
        if (menus_)
            menus_->SystemSettingsChanged();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void MainWindow::FirstActivation()
{
    if (state_.ActivatedOnce)
        return;
    state_.ActivatedOnce = true;
    QCoreApplication::processEvents();
    toolPanel_->SetShowToolBox(ReadSetting(QStringLiteral("ShowToolBox"), int32_t(kToolBoxLeft)).toInt());
    if (state_.CommandLineLoadFailed) {
        // The file's name first, then why, as File > Open tells it.
        QString text = GetText(110257) + QFileInfo(state_.CommandLineFile).fileName() + QLatin1Char('.');
        if (!state_.CommandLineLoadFailure.isEmpty())
            text += QStringLiteral("\n\n") + state_.CommandLineLoadFailure;
        ShowMessage(text, MbIconStop, this);
    }
    if (!state_.CommandLineLoadNotice.isEmpty())
        ShowMessage(state_.CommandLineLoadNotice, MbIconExclamation, this);
    if (!state_.DeferredDataErrors.isEmpty())
        ShowMessage(state_.DeferredDataErrors, MbIconStop, this);
    if (isEnabled())
        SafeSetFocus(lbpMain_->View());
    if (ShowUpgradeInfo)
        ShowUpgradeInfo();
}

void MainWindow::Quit()
{
    tmrQuit_.start();
}

} // namespace Quillmark5
