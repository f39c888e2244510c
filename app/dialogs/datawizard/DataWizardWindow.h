// The data wizard's window: a fixed dialog with a header band, the page
// title, the framed page area in which the current page is built, the
// count of the records to print, a progress bar with its own Cancel while a
// source loads, the help icon and Back, Next, OK and Cancel. It links one
// label group to a data source; the main window opens a new one for each
// use (ShowDataWizard), sets the group, shows it modally and reads Success.
//
// The window only shows the DataWizardState and hands it the user's
// actions; the pages plug in through DataWizardPages.
#pragma once

#include "app/dialogs/datawizard/DataWizardState.h"
#include "app/editors/IEditor.h"
#include "app/menus/PopupRequest.h"
#include "app/menus/ToggleInvisible.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace platform {
class ComError;
}

namespace Quillmark5 {

class DataWizardPage;

class DataWizardWindow : public QDialog, public IDataWizard, public IToggleInvisible {
public:
    // The client area at 96 dots per inch; a page that needs more height
    // than it leaves makes the window taller.
    static constexpr int kClientWidth = 620;
    static constexpr int kClientHeight = 447;

    explicit DataWizardWindow(QWidget *parent = nullptr);
    ~DataWizardWindow() override;

    // IDataWizard
    QString Caption() const override;
    void ShowModal(QWidget *owner) override;
    bool Success() const override { return state_.Success(); }
    void SetGroup(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group) override { state_.SetGroup(group); }

    // The window's load: start values, the group's link, the step table and
    // the first page, or the failure page when the table cannot be read.
    // ShowModal runs it once; tests call it to work the window unshown.
    void LoadWindow();
    // Reads the step table from bytes instead of the shipped one (tests).
    void SetStepTableBytes(const QByteArray &bytes)
    {
        stepBytes_ = bytes;
        useOwnStepBytes_ = true;
    }

    DataWizardState &State() { return state_; }
    DataWizardPage &Page() const { return *page_; }

    // The buttons and the fixed controls, for the pages and for tests.
    QPushButton *BackButton() const { return cmdBack_; }
    QPushButton *NextButton() const { return cmdNext_; }
    QPushButton *OkButton() const { return cmdOk_; }
    QPushButton *EscapeButton() const { return cmdEsc_; }
    QPushButton *LoadCancelButton() const { return cmdCancel_; }
    QProgressBar *LoadProgress() const { return prgProg_; }
    QLabel *PageTitle() const { return lblPosition_; }
    QLabel *CountLine() const { return lblCount_; }
    QToolButton *HelpIcon() const { return imgHelp_; }
    // The page title line shows a text of the text table.
    void SetPageTitle(int32_t textId);

    // Popup 9's choice on the record list: 1 tick, 2 untick, 3 invert.
    void ToggleInvisible(int32_t choice) override;
    PopupRequest &Popups() { return popup_; }

    // The file page's Browse button (button 0) runs this.
    std::function<void(DataWizardWindow &window)> BrowseRequested;

    // Next, Back and OK as their buttons run them.
    void MoveNext();
    void MoveBack();
    void Confirm();

    // The filtering page's controls enabled as its mode list asks (one
    // condition, two with the join, or none); the page runs it when built.
    void UpdateFilterControls();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildWindow();
    void BuildPage(int32_t page);
    void GrowToFitPage();
    bool CheckPage(int32_t page);
    void ShowButtons();
    void ShowPageFailure(const platform::ComError &e);
    void ShowFailurePage(const QString &error);
    void ConnectPageEvents();
    void ConnectRecordList();
    void WatchEnter(QWidget *widget);
    // Back, Next, OK or Cancel.
    bool IsWindowButton(const QObject *object) const;
    void ShowRecordListColumns();
    void OnListClick(int32_t button, int32_t item, int32_t subItem, int32_t flags);
    void ShowProgress(const DataWizardProgress &progress);
    void ShowFilterControls(const DataWizardState::FilterControls &on);

    DataWizardState state_;
    QByteArray stepBytes_;
    bool useOwnStepBytes_ = false;
    bool windowLoaded_ = false;
    DataWizardPage *page_ = nullptr;
    QLabel *imgTop_ = nullptr;
    QLabel *lblTop_ = nullptr;
    QLabel *lblPosition_ = nullptr;
    QLabel *lblCount_ = nullptr;
    QProgressBar *prgProg_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
    QToolButton *imgHelp_ = nullptr;
    QPushButton *cmdBack_ = nullptr;
    QPushButton *cmdNext_ = nullptr;
    QPushButton *cmdOk_ = nullptr;
    QPushButton *cmdEsc_ = nullptr;
    PopupRequest popup_;
    std::vector<platform::Connection> connections_;
};

// Registers the wizard as the main window's data wizard.
void RegisterDataWizard();

} // namespace Quillmark5
