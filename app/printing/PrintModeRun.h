// "/P file" without a window: the engine control, the job session, the
// merge, printing and data refresh wired for a run that nobody watches.
// Nothing here makes a widget, so it runs on a QGuiApplication.
#pragma once

#include "app/datarefresh/DataRefresh.h"
#include "app/mainwindow/MainWindowOptions.h"
#include "app/merge/LabelMerge.h"
#include "app/printing/JobPrinting.h"
#include "app/session/JobSession.h"
#include "app/shell/MessageSeam.h"

#include <QString>
#include <memory>

class QTextStream;

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

// The messages of a run nobody watches: each one a line on a stream
// ("Quillmark5: " and the text on one line), answered as a box that could
// not be shown (MrNone).
class StreamMessageSeam : public MessageSeam {
public:
    explicit StreamMessageSeam(QTextStream &out) : out_(out) {}
    int32_t ShowMessage(const QString &text, int32_t style, QWidget *owner) override;
    int32_t ShowMessageWithCheck(const QString &prompt, int32_t style, const QString &checkPrompt,
                                 int32_t &checkValue, QWidget *parent) override;

private:
    QTextStream &out_;
};

// While it lives, the program's messages go to out instead of boxes. A seam
// installed by someone else (a test's script, an outer guard) is left in
// place.
class PrintModeMessages {
public:
    explicit PrintModeMessages(QTextStream &out);
    ~PrintModeMessages();
    PrintModeMessages(const PrintModeMessages &) = delete;
    PrintModeMessages &operator=(const PrintModeMessages &) = delete;

private:
    std::shared_ptr<MessageSeam> previous_;
    bool installed_ = false;
};

// The progress of a job printed from the command line: never shown; Abort
// stops the job at its next sheet like the progress box's Abort.
class PrintModeProgress : public IPrintProgress {
public:
    void Started(bool) override {}
    void ShowSheet(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    bool AbortRequested() const override { return abort_; }
    void Hide() override {}
    void Abort() { abort_ = true; }

private:
    bool abort_ = false;
};

// One job printed from the command line: its control with the engine
// settings and options of the user, and the components that load, merge,
// refresh and print it.
class PrintModeJob {
public:
    PrintModeJob();
    ~PrintModeJob();
    PrintModeJob(const PrintModeJob &) = delete;
    PrintModeJob &operator=(const PrintModeJob &) = delete;

    // Reads file as the command-line job; false when it is not a label file
    // or cannot be read (the job is then left empty).
    bool Load(const QString &file);
    // Prints the whole job without a dialog; false with the reason in
    // *failure (a data source that could not be read again comes first).
    bool Print(QString *failure);
    // With two screens or more: the screen print mode ran on is stored as
    // "Monitor" (print mode stores no other value).
    void StoreMonitor() const;

    // The job's name: the caption a window over the job would show.
    QString DocumentName() const;

    const std::shared_ptr<kvLabelPrinter5::LabelPrinter> &Control() const { return control_; }
    JobSession &Session() { return *session_; }
    LabelMerge &Merge() { return *merge_; }
    JobPrinting &Printing() { return *printing_; }
    DataRefresh &Refresh() { return *refresh_; }

private:
    void InstallPrinting();
    void InstallRefresh();

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control_;
    MainWindowOptions options_;
    std::unique_ptr<DataRefresh> refresh_;
    std::unique_ptr<JobSession> session_;
    std::unique_ptr<LabelMerge> merge_;
    std::unique_ptr<JobPrinting> printing_;
};

} // namespace Quillmark5
