// "/P file" without a window: the engine control, the job session, the
// merge, printing and data refresh wired for a run that nobody watches.
// Nothing here makes a widget, so it runs on a QGuiApplication.
#pragma once

#include "app/datarefresh/DataRefresh.h"
#include "app/mainwindow/MainWindowOptions.h"
#include "app/merge/LabelMerge.h"
#include "app/printing/JobPrinting.h"
#include "app/session/JobSession.h"

#include <QString>
#include <functional>
#include <memory>

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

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
    // Loads the job; on failure `why` gets the reader's own words when it
    // said more than that the file is no label file.
    bool Load(const QString &file, QString *why = nullptr);
    // Prints the whole job without a dialog; false with the reason in
    // *failure (a data source that could not be read again comes first).
    bool Print(QString *failure);
    // With two screens or more: the screen print mode ran on is stored as
    // "Monitor" (print mode stores no other value).
    void StoreMonitor() const;

    // The job's name: the caption a window over the job would show.
    QString DocumentName() const;
    // Asked at each sheet: true stops the job there (the document being
    // written is dropped).
    void SetStopRequested(std::function<bool()> stopRequested) { stopRequested_ = std::move(stopRequested); }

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
    std::function<bool()> stopRequested_;
};

} // namespace Quillmark5
