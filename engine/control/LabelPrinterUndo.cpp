// The control's undo history and the job side it records.
//
// A snapshot holds the layout, the tags, every label group with its
// elements and every page box, in the label-file key scheme. A restore
// first reads the whole snapshot, through the same Add methods a host uses,
// into a staging control that nobody sees (one per history, empty between
// restores); only when that read succeeded does it replace the job: the
// control reads the layout and tags, its groups and page boxes are taken
// out and the staged ones moved in, with their stored keys and drawing
// order, and the page count is brought up to date once. Should that still
// fail (a host's event handler that raises, say), the replaced objects and
// the layout come back as they were and the error passes on; only on
// success are the replaced groups released.
#include "engine/control/ControlLoadGuard.h"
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
#include <exception>
#include <optional>
#include <vector>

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

using PageBoxEntries = std::vector<platform::KeyedCollection<std::shared_ptr<PageBox>>::Entry>;

// The staging control of a history, kept from one restore to the next: a
// new control costs more than a small job's restore (it asks the system
// for its default printer, among others). Empty between restores.
struct StagingControl {
    std::shared_ptr<LabelPrinter> control;
    bool busy = false; // a restore uses it (a host handler may start another)
};

// The staging job of one restore: reads into a control of its own; its
// commit moves what it read into the live control. Whatever stays in the
// staging control afterwards (after a failure) is released.
class RestoreJob final : public ILabelFileJob {
public:
    RestoreJob(LabelPrinter &live, StagingControl &kept) : live_(live)
    {
        if (kept.busy) {
            stage_ = NewStagingControl();
        } else {
            if (!kept.control)
                kept.control = NewStagingControl();
            stage_ = kept.control;
            kept_ = &kept;
            kept.busy = true;
        }
    }
    ~RestoreJob() override
    {
        stage_->LabelGroups()->ReleaseAll();
        stage_->PageBoxes()->ReleaseAll();
        if (kept_)
            kept_->busy = false;
    }
    RestoreJob(const RestoreJob &) = delete;
    RestoreJob &operator=(const RestoreJob &) = delete;
    void WriteControlProperties(PropertyBag &, int32_t) override {}
    void WriteLabels(PropertyBag &) override {}
    void ReadControlProperties(PropertyBag &bag, int32_t fileType) override
    {
        bag_ = &bag;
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
        if (!bag_)
            return;
        ScreenUpdateOff off(live_);
        // The layout and tags as they are now, to put back should the step
        // fail; nothing to put back when they cannot be written.
        const std::optional<QByteArray> layout = KeepControlProperties(live_, kvFT_Layout);
        const auto groups = live_.LabelGroups();
        const auto boxes = live_.PageBoxes();
        const std::vector<std::shared_ptr<LabelGroup>> shownGroups = groups->TakeAll();
        const PageBoxEntries shownBoxes = boxes->TakeAll();
        try {
            bag_->RestartReading();
            live_.ReadControlProperties(*bag_, kvFT_Layout);
            groups->AppendTaken(stage_->LabelGroups()->TakeAll());
            boxes->AppendTaken(stage_->PageBoxes()->TakeAll());
            SettleJob(live_);
        } catch (...) {
            // The restored objects go back to the staging control, which
            // releases them; the job shown comes back.
            stage_->LabelGroups()->AppendTaken(groups->TakeAll());
            stage_->PageBoxes()->AppendTaken(boxes->TakeAll());
            groups->AppendTaken(shownGroups);
            boxes->AppendTaken(shownBoxes);
            PutBackControlProperties(live_, layout, kvFT_Layout);
            try {
                SettleJob(live_);
            } catch (...) {
            }
            throw;
        }
        // The replaced groups are released as a removal releases them; the
        // replaced page boxes stay usable, as after a removal.
        for (const auto &group : shownGroups)
            group->ReleaseAll();
    }

private:
    LabelPrinter &live_;
    std::shared_ptr<LabelPrinter> stage_;
    StagingControl *kept_ = nullptr; // where stage_ came from, when it is the kept one
    PropertyBag *bag_ = nullptr;     // the snapshot's bag, alive until the commit returns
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
    std::unique_ptr<ILabelFileJob> NewRestoreJob(const QByteArray &) override
    {
        return std::make_unique<RestoreJob>(control_, stage_);
    }

private:
    // The control owns this object and outlives it.
    LabelPrinter &control_;
    std::unique_ptr<ControlSnapshotJob> writer_;
    StagingControl stage_;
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
