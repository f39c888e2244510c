// The export dialog: exports one barcode (mode 0), one label group (mode 1)
// or pages (mode 2) of the main window's job. Modes 0 and 1 list the
// barcodes or groups and preview the chosen one on a label control of the
// dialog's own (one label of the job's size; in mode 0 the group's label
// faint with the barcode at full strength over it); mode 2 offers all
// pages, the current page or a range. The user picks a format and a
// resolution and whether the folder opens afterwards; OK runs the export
// engine, which reports through the dialog's progress panel (shown for two
// steps or more) until it ends or the panel's Cancel stops it. A successful
// export stores the choices, opens the folder when asked and closes the
// dialog; otherwise it stays open. While an export runs only the panel's
// Cancel, the help icon and F1 take input, and the dialog does not close.
#pragma once

#include "app/dialogs/export/ExportDialogRules.h"
#include "app/editors/IEditor.h"
#include "app/export/ExportProgress.h"
#include "platform/Event.h"

#include <QDialog>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

class IJobHost;

class ExportDialog final : public QDialog, public IExportDialog, public IProgress {
public:
    explicit ExportDialog(QWidget *parent = nullptr);
    ~ExportDialog() override;

    // IEditor: Success is true once an export ran to its end.
    QString Caption() const override;
    void ShowModal(QWidget *owner) override;
    bool Success() const override { return success_; }
    // IExportDialog; set before the dialog is loaded.
    void SetExportMode(int32_t mode) override { mode_ = mode; }
    int32_t ExportMode() const { return mode_; }

    // The load sequence on the job of host: texts, settings, lists and the
    // preview. Raises platform::ComError when it fails.
    void Load(IJobHost &host);
    // OK, as its button does.
    void PressOk();
    // True while an export engine runs.
    bool Busy() const { return busy_; }
    // The first file the engine reported in the current export.
    QString FirstFile() const { return firstFile_; }
    // The dots per inch of the preview's picture (PreviewResolution).
    float PreviewResolution() const;
    // How many times the preview was rebuilt.
    int PreviewBuilds() const { return previewBuilds_; }

    // IProgress
    QWidget *Parent() override { return this; }
    void Init(int32_t maxCount) override;
    void Increment(bool &cancel, QString &text) override;
    void CleanUp() override;
    void Freeze() override;

    // The controls, by their roles.
    QLabel *BannerTitle() const { return lblTop_; }
    QLabel *Instruction() const { return lblPosition_; }
    QListWidget *ObjectList() const { return lstObject_; }
    kvLabelPrinter5::LabelPrinter *PreviewControl() const { return lbpPreview_.get(); }
    QWidget *PageOptions() const { return picPages_; }
    QRadioButton *PageOption(int index) const { return optPage_[index]; }
    QLineEdit *RangeBox() const { return txtPages_; }
    QLabel *RangeHint() const { return lblPages_; }
    QComboBox *FormatBox() const { return cboFormat_; }
    QComboBox *QualityBox() const { return cboQuality_; }
    QLabel *QualityCaption() const { return lblQuality_; }
    QWidget *ProgressPanel() const { return picProg_; }
    QProgressBar *ProgressBar() const { return prgProg_; }
    QLabel *ProgressCaption() const { return lblCount_; }
    QPushButton *CancelButton() const { return cmdCancel_; }
    QCheckBox *LocationBox() const { return chkLocation_; }
    QToolButton *HelpButton() const { return imgHelp_; }
    QPushButton *OkButton() const { return cmdOk_; }
    QPushButton *EscButton() const { return cmdEsc_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadTexts();
    void SetUpPreview();
    void FillObjectList();
    void UpdatePreview();
    void ApplyFormatRule();
    void QualityClicked();
    void PageOptionClicked();
    void SetInputsEnabled(bool enabled);
    bool RunExport();
    bool ExportSelectedObject();
    bool ExportPageRange();
    bool ChoiceMissing();
    void ReportDatabaseProblem(int32_t code, const QString &text);

    IJobHost *host_ = nullptr;
    int32_t mode_ = 0;
    bool loaded_ = false;
    bool busy_ = false;
    bool cancel_ = false;
    bool success_ = false;
    QString firstFile_;
    int32_t lastQuality_ = 0;
    PreviewPageRect pageRect_;
    quintptr lastItem_ = 0;
    int previewBuilds_ = 0;

    QLabel *lblTop_ = nullptr;
    QLabel *lblPosition_ = nullptr;
    QListWidget *lstObject_ = nullptr;
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> lbpPreview_;
    std::vector<platform::Connection> previewHandlers_;
    QWidget *picPages_ = nullptr;
    QRadioButton *optPage_[3] = {nullptr, nullptr, nullptr};
    QLineEdit *txtPages_ = nullptr;
    QLabel *lblPages_ = nullptr;
    QStackedWidget *rows_ = nullptr;
    QLabel *lblFormat_ = nullptr;
    QComboBox *cboFormat_ = nullptr;
    QLabel *lblQuality_ = nullptr;
    QComboBox *cboQuality_ = nullptr;
    QWidget *picProg_ = nullptr;
    QLabel *lblCount_ = nullptr;
    QProgressBar *prgProg_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
    QCheckBox *chkLocation_ = nullptr;
    QToolButton *imgHelp_ = nullptr;
    QPushButton *cmdOk_ = nullptr;
    QPushButton *cmdEsc_ = nullptr;
};

} // namespace Quillmark5
