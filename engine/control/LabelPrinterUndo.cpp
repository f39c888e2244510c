// The control's undo history and the job side it records.
//
// A snapshot holds the layout, the tags, every label group with its
// elements and every page box, in the label-file key scheme. A restore
// first reads the whole snapshot into a staging control that nobody sees;
// only when that read succeeded does it replace the job: the control's page
// boxes and groups are removed and the snapshot is read into the emptied
// control. No object of the replaced job holds a key any more, so every
// group and page box gets its stored key back, and the page boxes their
// stored drawing order. Should that second read still fail (a host's event
// handler that raises, say), the job that was shown is read back from a
// snapshot taken just before, and the error passes on.
#include "engine/control/LabelPrinter.h"

#include "engine/file/GroupEntries.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PageBoxEntries.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/ReferenceNames.h"
#include "platform/ComError.h"
#include "platform/LocaleInfo.h"

#include <array>

namespace kvLabelPrinter5 {

namespace {

// Keeps a control's ScreenUpdate off for a while and gives back the value
// it had.
class ScreenUpdateOff {
public:
    explicit ScreenUpdateOff(LabelPrinter &control) : control_(control), kept_(control.ScreenUpdate())
    {
        control_.SetScreenUpdate(false);
    }
    ~ScreenUpdateOff()
    {
        try {
            control_.SetScreenUpdate(kept_);
        } catch (...) {
        }
    }
    ScreenUpdateOff(const ScreenUpdateOff &) = delete;
    ScreenUpdateOff &operator=(const ScreenUpdateOff &) = delete;

private:
    LabelPrinter &control_;
    bool kept_;
};

// A new control reads the locale again and resets the reference names of
// the whole process; a staging control must not change them.
std::shared_ptr<LabelPrinter> NewStagingControl()
{
    const platform::LocaleInfo locale = platform::CurrentLocaleInfo();
    const QString counter = GetCounterDisplayName();
    std::array<QString, 18> names;
    for (int32_t n = 0; n < static_cast<int32_t>(names.size()); ++n)
        names[static_cast<size_t>(n)] = GetReferenceName(n);
    std::shared_ptr<LabelPrinter> stage = LabelPrinter::Create();
    platform::SetLocaleInfo(locale);
    for (int32_t n = 0; n < static_cast<int32_t>(names.size()); ++n)
        SetReferenceDisplayName(n, names[static_cast<size_t>(n)]);
    SetCounterDisplayName(counter);
    stage->SetScreenUpdate(false);
    return stage;
}

// Empties a control's job: page boxes first, then groups, each from the
// front, as a host would.
void RemoveJob(LabelPrinter &control)
{
    const auto boxes = control.PageBoxes();
    while (boxes->Count() > 0)
        boxes->Remove(1);
    const auto groups = control.LabelGroups();
    while (groups->Count() > 0)
        groups->Remove(1);
}

// Reads a whole snapshot into a control: layout and tags, then the groups
// and page boxes behind its own, the page boxes in their stored drawing
// order.
void ReadSnapshotInto(LabelPrinter &control, PropertyBag &bag)
{
    control.ReadControlProperties(bag, kvFT_Layout);
    JobLabelsRead added;
    ReadJobLabels(control, bag, false, added);
    ApplyPageBoxOrder(added.pageBoxes, bag, added.pageBoxesBefore);
}

void ReadSnapshotInto(LabelPrinter &control, const QByteArray &snapshot)
{
    PropertyBag bag;
    bag.SetContents(snapshot);
    ReadSnapshotInto(control, bag);
}

// One control as the snapshot writer sees it.
class ControlSnapshotJob : public ILabelFileJob {
public:
    ControlSnapshotJob(LabelPrinter &control, bool includeRecordsets)
        : control_(control), includeRecordsets_(includeRecordsets)
    {
    }
    void WriteControlProperties(PropertyBag &bag, int32_t fileType) override
    {
        control_.WriteControlProperties(bag, fileType);
    }
    void WriteLabels(PropertyBag &bag) override { WriteJobLabels(control_, bag, includeRecordsets_); }
    void ReadControlProperties(PropertyBag &, int32_t) override {}
    void ReadLabels(PropertyBag &, bool) override {}
    void CommitLoad(int32_t) override {}

private:
    LabelPrinter &control_;
    bool includeRecordsets_;
};

// The staging job of one restore: reads into a control of its own; its
// commit replaces the live control's job.
class RestoreJob final : public ILabelFileJob {
public:
    RestoreJob(LabelPrinter &live, const QByteArray &snapshot)
        : live_(live), snapshot_(snapshot), stage_(NewStagingControl())
    {
    }
    ~RestoreJob() override
    {
        stage_->LabelGroups()->ReleaseAll();
        stage_->PageBoxes()->ReleaseAll();
    }
    void WriteControlProperties(PropertyBag &, int32_t) override {}
    void WriteLabels(PropertyBag &) override {}
    void ReadControlProperties(PropertyBag &bag, int32_t fileType) override
    {
        stage_->ReadControlProperties(bag, fileType);
    }
    void ReadLabels(PropertyBag &bag, bool) override
    {
        JobLabelsRead added;
        ReadJobLabels(*stage_, bag, false, added);
        ApplyPageBoxOrder(added.pageBoxes, bag, added.pageBoxesBefore);
    }
    void CommitLoad(int32_t) override
    {
        ScreenUpdateOff off(live_);
        // The job as it is now, record sets included, in case the second
        // read fails.
        ControlSnapshotJob now(live_, true);
        const std::optional<QByteArray> shown = WriteUndoSnapshot(now);
        try {
            RemoveJob(live_);
            ReadSnapshotInto(live_, snapshot_);
            live_.UpdatePageCount();
        } catch (...) {
            if (shown) {
                try {
                    RemoveJob(live_);
                    ReadSnapshotInto(live_, *shown);
                    live_.UpdatePageCount();
                } catch (...) {
                }
            }
            throw;
        }
    }

private:
    LabelPrinter &live_;
    QByteArray snapshot_;
    std::shared_ptr<LabelPrinter> stage_;
};

// The control's side of its undo history.
class LabelPrinterUndoJob final : public IUndoJob {
public:
    explicit LabelPrinterUndoJob(LabelPrinter &control) : control_(control) {}
    ILabelFileJob &SnapshotSource(bool includeRecordsets) override
    {
        writer_ = std::make_unique<ControlSnapshotJob>(control_, includeRecordsets);
        return *writer_;
    }
    std::unique_ptr<ILabelFileJob> NewRestoreJob(const QByteArray &snapshot) override
    {
        return std::make_unique<RestoreJob>(control_, snapshot);
    }

private:
    // The control owns this object and outlives it.
    LabelPrinter &control_;
    std::unique_ptr<ControlSnapshotJob> writer_;
};

} // namespace

std::shared_ptr<UndoRedo> LabelPrinter::UndoRedo() const
{
    if (!undoRedo_) {
        undoJob_ = std::make_shared<LabelPrinterUndoJob>(*const_cast<LabelPrinter *>(this));
        undoRedo_ = kvLabelPrinter5::UndoRedo::Create();
        undoRedo_->SetLabelPrinterPtr(undoJob_);
    }
    return undoRedo_;
}

} // namespace kvLabelPrinter5
