// The label-group dialog: the copies and name of a label group (general
// tab), its background (the colour picker), its data source (the kind with
// its settings, table or query, quantity field, auto update and collation)
// and its records (filter, sort and the ticked record list). A new dialog
// is made for every opening; the widgets show a LabelGroupState and hand
// every user change to it.
//
// The dialog opens on the tab and at the place of the last OK, Apply or
// Cancel of the run (the first time on tab 1, centred over the main
// window). The close box acts as nothing was pressed (no restore, nothing
// remembered), except while a source loads: then it asks the load to stop
// as Cancel does.
#pragma once

#include "app/dialogs/labelgroup/LabelGroupState.h"
#include "app/editors/IEditor.h"
#include "app/editors/common/EditorFrame.h"
#include "app/shell/DialogPlacement.h"
#include "platform/Event.h"

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace Quillmark5 {

class ColorTab;
class RecordsTab;

class LabelGroupDialog final : public EditorFrame, public ILabelGroupDialog {
public:
    explicit LabelGroupDialog(QWidget *parent = nullptr);
    ~LabelGroupDialog() override;

    // ILabelGroupDialog
    QString Caption() const override { return windowTitle(); }
    void ShowModal(QWidget *owner) override;
    bool Success() const override { return state_->Success(); }
    void SetGroup(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group) override;
    void ForceDataMode(const QString &dataFile, int32_t dataType) override;
    bool DataChanged() const override { return state_->DataChanged(); }
    bool WizardRequested() const override { return wizardRequested_; }

    LabelGroupState &State() { return *state_; }
    // A button: 0 Cancel, 1 Apply, 2 OK.
    void PressButton(int index);
    // The help topic of the tab shown.
    int32_t HelpTopic() const;
    // The remembered place and tab of the run.
    static DialogPlacement &Placement();

    // The controls, for tests and screenshots.
    QTabWidget *Tabs() const { return tabs_; }
    QPushButton *Button(int index) const { return buttons_[size_t(index)]; }
    QLineEdit *CopiesBox() const { return txtCopies_; }
    QLineEdit *NameBox() const { return txtName_; }
    QCheckBox *BackBox() const { return chkBack_; }
    ColorTab *Background() const { return colors_; }
    QComboBox *SourceBox() const { return imcSourceType_; }
    QComboBox *VersionBox() const { return cboDataVersion_; }
    QLineEdit *FileBox() const { return txtDataFile_; }
    QPushButton *FileButton() const { return cmdDataFile_; }
    QLineEdit *PasswordBox() const { return txtDataPass_; }
    QLineEdit *PortBox() const { return txtDataPort_; }
    QLineEdit *ServerBox() const { return txtDataServer_; }
    QLineEdit *UserBox() const { return txtDataUser_; }
    QLineEdit *DatabaseBox() const { return txtDataDb_; }
    QComboBox *SeparatorBox() const { return cboDataSep_; }
    QLineEdit *SeparatorText() const { return txtDataSep_; }
    QCheckBox *HeaderBox() const { return chkDataHdr_; }
    QCheckBox *TrustedBox() const { return chkDataSqlTrusted_; }
    QComboBox *TableBox() const { return cboDataSchema_; }
    QPushButton *TableButton() const { return cmdDataSchema_; }
    QPlainTextEdit *SqlBox() const { return txtDataSql_; }
    QComboBox *QuantityBox() const { return cboDataQuantity_; }
    QPushButton *FieldsButton() const { return cmdDataFields_; }
    QPushButton *WizardButton() const { return cmdDataWizard_; }
    QCheckBox *AutoUpdateBox() const { return chkAutoUpdate_; }
    QCheckBox *CollateBox() const { return chkCollate_; }
    QLabel *CounterLabel() const { return lblRecords_; }
    QProgressBar *Progress() const { return prgProg_; }
    RecordsTab *Records() const { return records_; }

protected:
    void PressFrameButton(int index) override { PressButton(index); }
    bool CloseBoxCloses() override;
    void ClosedByBox() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildGeneralTab();
    QWidget *BuildBackgroundTab();
    QWidget *BuildDataTab();
    void ConnectState();
    void ShowState();
    void ShowDataTab();
    void ShowRecordCounter();
    void ShowProgress(const LoadPercent &percent);
    void ShowLoading(bool loading);
    void ShowHelp() override;
    void HelpKey() override;
    void WizardClicked();
    void SetLabelNumberOfMain();

    std::unique_ptr<LabelGroupState> state_;
    std::vector<platform::Connection> connections_;
    bool showing_ = false;
    bool wizardRequested_ = false;

    QTabWidget *tabs_ = nullptr;
    std::array<QPushButton *, 3> buttons_{};
    QToolButton *imgHelp_ = nullptr;
    QProgressBar *prgProg_ = nullptr;
    // General
    QLineEdit *txtCopies_ = nullptr;
    QLineEdit *txtName_ = nullptr;
    // Background
    ColorTab *colors_ = nullptr;
    QCheckBox *chkBack_ = nullptr;
    // Data
    QComboBox *imcSourceType_ = nullptr;
    QLabel *lblNoData_ = nullptr;
    QLabel *lblDataNoSettings_ = nullptr;
    QLabel *lblFile_ = nullptr;
    QLineEdit *txtDataFile_ = nullptr;
    QPushButton *cmdDataFile_ = nullptr;
    QLabel *lblUser_ = nullptr;
    QLineEdit *txtDataUser_ = nullptr;
    QCheckBox *chkDataSqlTrusted_ = nullptr;
    QLabel *lblPort_ = nullptr;
    QLineEdit *txtDataPort_ = nullptr;
    QLabel *lblPassword_ = nullptr;
    QLineEdit *txtDataPass_ = nullptr;
    QComboBox *cboDataSep_ = nullptr;
    QLineEdit *txtDataSep_ = nullptr;
    QLabel *lblVersion_ = nullptr;
    QComboBox *cboDataVersion_ = nullptr;
    QLabel *lblServer_ = nullptr;
    QLineEdit *txtDataServer_ = nullptr;
    QCheckBox *chkDataHdr_ = nullptr;
    QLabel *lblDatabase_ = nullptr;
    QLineEdit *txtDataDb_ = nullptr;
    QLabel *lblTable_ = nullptr;
    QComboBox *cboDataSchema_ = nullptr;
    QPushButton *cmdDataSchema_ = nullptr;
    QPlainTextEdit *txtDataSql_ = nullptr;
    QPushButton *cmdDataWizard_ = nullptr;
    QLabel *lblQuantity_ = nullptr;
    QComboBox *cboDataQuantity_ = nullptr;
    QPushButton *cmdDataFields_ = nullptr;
    QCheckBox *chkAutoUpdate_ = nullptr;
    QCheckBox *chkCollate_ = nullptr;
    QLabel *lblRecords_ = nullptr; // the records tab's counter, repeated
    // Records
    RecordsTab *records_ = nullptr;
};

} // namespace Quillmark5
