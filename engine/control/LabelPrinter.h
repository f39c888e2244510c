// The label control. A QWidget that owns the job (its label groups and page
// boxes); everything that does not draw works without showing it.
//
// This is the control's core: the redraw entry that every model change ends
// in (Refresh / RedrawPreview under ScreenUpdate), the base names of new
// objects, the reference names and counter word, the host's tags, the page
// limit of one print job, the label numbers of the page whose page boxes are
// drawn, and the library and host versions. The sheet layout, paging, the
// preview and printing grow on this class.
#pragma once

#include "platform/Event.h"

#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {

class LabelGroup;
class PageBoxes;

class LabelPrinter : public QWidget, public std::enable_shared_from_this<LabelPrinter> {
public:
    // A new control: empty job, English reference names and counter word,
    // locale values read again (shared by every control of the process).
    static std::shared_ptr<LabelPrinter> Create();
    ~LabelPrinter() override;

    // While false, Refresh and RedrawPreview draw nothing. Switching it on
    // lays the preview out again and redraws.
    bool ScreenUpdate() const { return screenUpdate_; }
    void SetScreenUpdate(bool value);
    // RedrawPreview without re-layout.
    void Refresh() { RedrawPreview(false); }
    // One drawing pass of the preview (after a re-layout when asked), unless
    // ScreenUpdate is off.
    void RedrawPreview(bool relayout);

    // Free values of the host: a value, or an object held as a shared
    // pointer inside the QVariant.
    QVariant Tag() const { return tag_; }
    void SetTag(const QVariant &value) { tag_ = value; }
    QVariant UCTag() const { return ucTag_; }
    void SetUCTag(const QVariant &value) { ucTag_ = value; }

    // First and last label number of the sheet whose page boxes are being
    // drawn (0 before any such pass); set by the page-box renderer.
    QVariant IndexOfFirstLabel() const { return QVariant(indexOfFirstLabel_); }
    QVariant IndexOfLastLabel() const { return QVariant(indexOfLastLabel_); }
    void SetIndexOfFirstLabel(int32_t n) { indexOfFirstLabel_ = n; }
    void SetIndexOfLastLabel(int32_t n) { indexOfLastLabel_ = n; }

    // Pages per spooler document, 1..999 (else 380); 100 at start.
    int32_t MaxPagesForPrintJob() const { return maxPagesForPrintJob_; }
    void SetMaxPagesForPrintJob(int32_t value);

    // Base texts of default names; a text is cut to 16 characters, stored
    // and reported as changed even when it is the same.
    QString NewGroupName() const { return newGroupName_; }
    void SetNewGroupName(const QString &value);
    QString NewPageBoxName() const { return newPageBoxName_; }
    void SetNewPageBoxName(const QString &value);
    QString NewBarcodeName() const { return newBarcodeName_; }
    void SetNewBarcodeName(const QString &value);
    QString NewGraphicsName() const { return newGraphicsName_; }
    void SetNewGraphicsName(const QString &value);
    QString NewTextName() const { return newTextName_; }
    void SetNewTextName(const QString &value);

    // Display names of references (0..17; others ignored) and the counter
    // word, for every control of the process. No redraw.
    void SetReferenceName(int32_t reference, const QString &name);
    void SetCounterName(const QString &name);

    // The library's version, "major.minor.revision".
    QString Version() const;
    // The host's version text (kept for the library's life).
    void SetHostAppVersion(const QString &value);

    // The control's page boxes; created with the control.
    std::shared_ptr<kvLabelPrinter5::PageBoxes> PageBoxes() const { return pageBoxes_; }
    // The job's label groups in order (the group collection wraps this list).
    std::vector<std::shared_ptr<LabelGroup>> &LabelGroupList() { return labelGroups_; }
    const std::vector<std::shared_ptr<LabelGroup>> &LabelGroupList() const { return labelGroups_; }

    // The name of a property whose value changed, for the container.
    platform::Event<const QString &> PropertyChanged;
    // Raised once per drawing pass of the preview, synchronously inside
    // RedrawPreview; the preview draws the sheet here.
    platform::Event<> PreviewPass;

    // Drawing passes and re-layouts made so far.
    int32_t RedrawCount() const { return redrawCount_; }
    int32_t RelayoutCount() const { return relayoutCount_; }

    static constexpr int kMaxBaseNameLength = 16;

protected:
    // A change of the system's locale settings reads the locale values again
    // and restores the English reference names and counter word.
    void changeEvent(QEvent *event) override;

private:
    LabelPrinter();
    void SetBaseName(QString &field, const QString &value, const char *property);

    bool screenUpdate_ = true;
    QVariant tag_;
    QVariant ucTag_;
    int32_t indexOfFirstLabel_ = 0;
    int32_t indexOfLastLabel_ = 0;
    int32_t maxPagesForPrintJob_ = 100;
    QString newGroupName_ = QStringLiteral("Group");
    QString newPageBoxName_ = QStringLiteral("PageBox");
    QString newBarcodeName_ = QStringLiteral("Barcode");
    QString newGraphicsName_ = QStringLiteral("Graphics");
    QString newTextName_ = QStringLiteral("Text");
    std::shared_ptr<kvLabelPrinter5::PageBoxes> pageBoxes_;
    std::vector<std::shared_ptr<LabelGroup>> labelGroups_;
    int32_t redrawCount_ = 0;
    int32_t relayoutCount_ = 0;
};

} // namespace kvLabelPrinter5
