// The three export engines: one barcode element, one label group or a range
// of sheet pages of the open job, as image files or as one PDF. Each engine
// is one call that runs to completion on the user-interface thread: it asks
// for the target file, freezes the preview, renders every image through the
// main window's label control (whose render events fill in data, counters
// and references and move each bound group's records), reports every step
// through IProgress, and restores the preview on every path.
//
// Results: true when the run finished, false when the user cancelled the
// save dialog, the overwrite question or the run. Errors are raised as
// platform::ComError with the number and description of the failure, after
// the preview is restored: 5 a missing argument, 380 a resolution outside
// 72..2400 or a page range after the last page, 1009 an image not made or
// not written, 321 a page image the PDF writer refused, 61/75 a PDF that
// cannot be written or put in place.
#pragma once

#include "app/export/ExportFiles.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace kvLabelPrinter5 {
class Barcode;
class LabelGroup;
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class IProgress;
class LabelMerge;
class MainWindow;

// What the engines use of the main window.
struct ExportHost {
    kvLabelPrinter5::LabelPrinter *control = nullptr; // the label view with the open job
    QString jobFile;                                  // "" for a job never saved
    std::function<void()> pageEnd;                    // resets the per-page references
    // The run's first image is about to be drawn: what the merge notes
    // from here on is this run's.
    std::function<void()> runStarted;
    // The run ended, its progress closed: finished (also when cancelled
    // after its start) tells what the merge noted, in a message owned by
    // owner; false (an error ends it) drops it.
    std::function<void(QWidget *owner, bool finished)> runEnded;
};
// The engine control, the job's file and the merge that builds the
// content; the main window's (defined with the window).
ExportHost ExportHostOf(kvLabelPrinter5::LabelPrinter *control, const QString &jobFile, LabelMerge &merge);
ExportHost ExportHostOf(MainWindow &window);

// One barcode element: one image, or one per label position of its group
// when its content holds counters or data fields.
bool ExportBarcode(const ExportHost &host, const std::shared_ptr<kvLabelPrinter5::Barcode> &barcode,
                   IProgress *progress, const QString &formatName, float resolution, int32_t &databaseErrorCode,
                   QString &databaseErrorText);
// One label group: one image, or one per label position when its labels
// differ from each other.
bool ExportLabels(const ExportHost &host, const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                  IProgress *progress, const QString &formatName, float resolution, int32_t &databaseErrorCode,
                  QString &databaseErrorText);
// Sheet pages firstPage..lastPage: one image per page (numbered names for a
// range) or one PDF page per sheet page. The range is clamped to the job's
// pages; one that starts after the last page raises 380.
bool ExportPages(const ExportHost &host, int32_t firstPage, int32_t lastPage, IProgress *progress,
                 const QString &formatName, float resolution);

// Where the group's first label lies: as the preview last laid it out, or
// worked out from the sheet when the preview never showed the group.
LabelLocation FirstDisplayedLocation(const kvLabelPrinter5::LabelPrinter &control,
                                     const kvLabelPrinter5::LabelGroup &group);

// Whether the group's labels differ from each other (a varying export).
bool LabelsVary(const kvLabelPrinter5::LabelPrinter &control, const kvLabelPrinter5::LabelGroup &group);
bool BarcodeVaries(const kvLabelPrinter5::Barcode &barcode);

} // namespace Quillmark5
