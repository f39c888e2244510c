// The render-time merge: the engine never reads a data source. While it
// draws a sheet (preview, printer, export) it asks for the record behind
// every label position and for the content of every text, barcode and page
// box; LabelMerge answers from the elements' chunks (plain text, references,
// counters and data fields of the current record), loads the pictures of
// data-bound graphics, and collects what each preview pass tells (the
// selection's frames, the page, the computer and user names).
//
// It needs no window: it is built on the engine control and asks its owner
// for the rest through the hooks below. Connected to the control's events
// from construction to destruction.
#pragma once

#include "platform/Event.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace kvLabelPrinter5 {
class LabelGroup;
class LabelPrinter;
class RtfStringExs;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// What a content is built for: label elements take the group's counters
// and fields, page boxes neither.
enum class ContentKind { Text = 0, Barcode = 1, PageBox = 2 };

class LabelMerge {
public:
    explicit LabelMerge(std::shared_ptr<kvLabelPrinter5::LabelPrinter> control);
    ~LabelMerge();
    LabelMerge(const LabelMerge &) = delete;
    LabelMerge &operator=(const LabelMerge &) = delete;

    // The job's file for the file references (empty for a new job); unset:
    // a new job.
    std::function<QString()> JobFile;
    // Print mode: failures go to stderr and the tool palette is not told.
    std::function<bool()> PrintMode;
    // A notice to the user (text, message style); unset: the message seam
    // with no owner.
    std::function<void(const QString &text, int32_t style)> Message;
    // The preview pass: its start (the frames collected so far are old),
    // each selected object's frame as drawn (back-buffer pixels), and the
    // page's rectangle.
    std::function<void()> FramesCleared;
    std::function<void(const QRect &frame)> SelectionFrame;
    std::function<void(const QRect &page)> PageDrawn;
    // After each preview pass: the group whose label count the tool palette
    // shows (null: none). Not called in print mode.
    std::function<void(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &)> GroupShown;

    // The content of a barcode built from its chunks for a label of the
    // group: plain text, references, counters (seeded with positionCount)
    // and fields of the group's current record. The references take the
    // label's page, column and row where the caller knows them (the
    // renderer), else 0. Never throws; a failure gives "".
    // missingFields, when given, gets the fields the chunks name that are
    // not in the group's current record.
    QString RenderBarcodeString(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                                const std::shared_ptr<kvLabelPrinter5::RtfStringExs> &chunks, int32_t positionCount,
                                int32_t page = 0, int16_t column = 0, int16_t row = 0,
                                QStringList *missingFields = nullptr);
    // The joined text of the chunks for one label (group null and position 0
    // for a page box). Throws what a chunk throws. missingFields as above.
    QString BuildContent(ContentKind kind, const std::shared_ptr<kvLabelPrinter5::RtfStringExs> &chunks,
                         const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, int32_t page, int16_t column,
                         int16_t row, int32_t positionCount, QStringList *missingFields = nullptr);
    // The value of a reference chunk while the engine renders: chunkTexts
    // holds the chunks' texts built so far, current the chunk's place.
    QVariant ResolveReference(int32_t reference, int16_t column, int16_t row, int32_t positionCount, int32_t page,
                              const QString &groupName, const QStringList &chunkTexts, int current);
    // The value an editor shows for a reference chunk (a number, a text or a
    // date; invalid for none): group is the edited element's group,
    // textSoFar the preview text built from the chunks before it.
    QVariant GetReferencePreview(int32_t reference, const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                                 const QString &textSoFar);
    // The GS1 check digit of the digits that end text; "" when it ends in
    // another character.
    QString Modulo10OfTrailingDigits(const QString &text) const;

    // The end of a page (an exporter's, a printed sheet's): the page's first
    // and last label start again.
    void ExportPageEnd();
    // The first and last label number of the page being drawn (0: none yet).
    int32_t PageFirstLabel() const { return pageFirstLabel_; }
    int32_t PageLastLabel() const { return pageLastLabel_; }
    // The computer and user names the references show, taken at each
    // preview pass for the next one.
    QString CachedMachineName() const { return machineName_; }
    QString CachedUserName() const { return userName_; }

    // Labels of the print or export under way whose elements could not be
    // merged with their data: a text or page box whose content could not be
    // built (left out), a field that is not in the group's data (merged as
    // empty), a barcode whose merged content its symbology refuses (drawn
    // without bars), a picture field that is not in the data or a picture
    // that cannot be read. A run notes them from StartRun on (a print's
    // start calls it; an exporter calls it before its first image, with
    // everyProcess, as a label's or a barcode's image is drawn as the
    // preview draws it). ReportContentFailures tells the user once, one line
    // per element and cause naming the element, its group, the field, the
    // first label and record and why (a message, owned by owner when given;
    // in print mode lines on stderr), and ends the run: the printing's end,
    // once its progress window is closed, and an exporter after its last
    // image call it. DropContentFailures ends a run without a word (an
    // export that failed says why itself).
    void StartRun(bool everyProcess = false);
    int32_t ContentFailures() const { return contentFailures_; }
    void ReportContentFailures(QWidget *owner = nullptr);
    void DropContentFailures();
    // The preview's word on what it could not merge: after a pass that met
    // a failure, its first line; empty after a pass without. Unset: the
    // preview says nothing.
    std::function<void(const QString &text)> PreviewNotice;
    // The report's text of what was noted so far (lead and lines); empty
    // when nothing was.
    QString ContentFailureReport() const;

private:
    void ConnectRenderHandlers();
    void ConnectPreviewHandlers();
    void RenderProcessPosition(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, bool isVisible,
                               int32_t page, int32_t positionCount);
    void SetPageLabels(int32_t page, int32_t firstLabel);
    // The value both resolvers share for the job-wide kinds; invalid for the
    // kinds that depend on where they are resolved.
    QVariant JobReference(int32_t reference) const;
    // One element and cause; the details are those of its first label.
    struct MergeFailure {
        QString element; // the kind and the name: Barcode "EAN"
        QString group;   // the group's name; empty for a page box
        QString field;   // the field concerned; empty when none
        QString cause;   // why, in words; the same for every label
        QString detail;  // what the first label held (a barcode's content)
        int32_t label = 0;
        int32_t record = 0;
        int32_t labels = 0;
    };
    void NoteFailure(int32_t process, MergeFailure failure);
    static QString FailureLine(const MergeFailure &f);
    bool InPrintMode() const { return PrintMode && PrintMode(); }

    std::shared_ptr<kvLabelPrinter5::LabelPrinter> control_;
    std::vector<platform::Connection> handlers_;
    int32_t pageFirstLabel_ = 0;
    int32_t pageLastLabel_ = 0;
    int32_t pageLabelsPage_ = 0;
    int32_t contentFailures_ = 0;
    // An export is under way: the preview's process counts as its own.
    bool everyProcess_ = false;
    std::vector<MergeFailure> failures_;
    std::vector<MergeFailure> previewFailures_;
    QString previewNoticeShown_;
    QString machineName_;
    QString userName_;
};

} // namespace Quillmark5
