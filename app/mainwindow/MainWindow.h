// The program's document window: the label view lbpMain (the engine's
// LabelPrinter control) as its central widget, the shared state of the
// window, its options, start-up, interface language and shut-down.
#pragma once

#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/MainWindowState.h"
#include "platform/Event.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {
class LabelPrinter;
class RtfStringExs;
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

    // Render-time merge and preview hooks
    // The content of a barcode built from its chunks for a label of the
    // group: plain text, counters (seeded with positionCount) and fields of
    // the group's current record; references give nothing. Never throws; a
    // failure gives "".
    QString RenderBarcodeString(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                                const std::shared_ptr<kvLabelPrinter5::RtfStringExs> &chunks, int32_t positionCount);
    // The exporter's end of a page: the page's first and last label start
    // again.
    void ExportPageEnd();
    // The value an editor shows for a reference chunk (a number, a text or a
    // date; invalid for none): group is the edited element's group,
    // textSoFar the preview text built from the chunks before it.
    QVariant GetReferencePreview(int32_t reference, const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                                 const QString &textSoFar);
    // Texts and page boxes left out of the print job under way because
    // their content could not be built; ReportContentFailures tells the user
    // once (in print mode one line on stderr) and starts the count again.
    // The print job's end calls it; an exporter calls it after its last
    // page.
    int32_t ContentFailures() const { return contentFailures_; }
    void ReportContentFailures();
    // The tool palette's label-count boxes, told after each preview pass
    // which group to show (null: clear them). Unset while there is no tool
    // palette.
    std::function<void(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &)> UpdateToolBoxCount;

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

    // Render-time merge and preview hooks
    void ConnectPreviewHandlers();
    void RenderProcessPosition(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, bool isVisible,
                               int32_t page, int32_t positionCount);
    void SetPageLabels(int32_t page, int32_t firstLabel);
    // kind 0 text, 1 barcode, 2 page box.
    QString BuildContent(int kind, const std::shared_ptr<kvLabelPrinter5::RtfStringExs> &chunks,
                         const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, int32_t page, int16_t column,
                         int16_t row, int32_t positionCount);
    QVariant ResolveReference(int32_t reference, int16_t column, int16_t row, int32_t positionCount, int32_t page,
                              const QString &groupName, const QStringList &chunkTexts, int current);
    // The value both resolvers share for the job-wide kinds; invalid for the
    // kinds that depend on where they are resolved.
    QVariant JobReference(int32_t reference) const;
    QString Modulo10OfTrailingDigits(const QString &text) const;
    void NoteContentFailure(int32_t process);
    int32_t contentFailures_ = 0;
    int32_t pageLabelsPage_ = 0;

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> lbpMain_;
    MainWindowState state_;
    MainWindowOptions options_;
    std::vector<platform::Connection> renderHandlers_;
    QTimer tmrQuit_;
    bool loaded_ = false;
    bool unloaded_ = false;
};

} // namespace Quillmark5
