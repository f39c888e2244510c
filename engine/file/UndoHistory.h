// The undo history of a job: an ordered list of whole-job snapshots, each
// with the description of the change that led to it, and the position of
// the one that matches the job now.
//
// A snapshot is a property-bag image in the label-file key scheme, without
// the file's descriptor and identity entries:
//   1. the control's layout properties, as a label file stores them for
//      kvFT_Layout, with "Tag" and "UCTag";
//   2. "LabelGroups" and every group (its record set only when asked);
//   3. "PageBoxes" and every page box.
// It is written through the job's label-file writer and read back through a
// fresh staging job, so it holds whatever the label file holds.
//
// A restore reads the whole snapshot into the staging job first; only then
// does the staging job's CommitLoad replace the job's layout, groups and
// page boxes. A snapshot that cannot be read leaves the job and the
// position as they were and raises the error of the read.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kvLabelPrinter5 {

class ILabelFileJob;

// What the history needs of the job it records.
class IUndoJob {
public:
    virtual ~IUndoJob() = default;

    // The job as the label-file writer sees it. With includeRecordsets
    // false its groups are written without their data-source record sets.
    virtual ILabelFileJob &SnapshotSource(bool includeRecordsets) = 0;
    // A new, empty staging job to read this snapshot into. Its CommitLoad
    // replaces the job's layout, tags, label groups and page boxes by what
    // it read, keys and drawing order included; should it fail all the
    // same, it leaves the job as it was and raises.
    virtual std::unique_ptr<ILabelFileJob> NewRestoreJob(const QByteArray &snapshot) = 0;
};

// The snapshot of a job (see above); nothing when a writer fails (for
// example a Tag that holds an object the bag cannot store). Raises nothing.
std::optional<QByteArray> WriteUndoSnapshot(ILabelFileJob &job);
// Reads a whole snapshot into the staging job, then commits it. Any failure
// of the read passes on before the commit; a damaged image raises 321.
void ReadUndoSnapshot(ILabelFileJob &staging, const QByteArray &snapshot);

class UndoRedo {
public:
    static std::shared_ptr<UndoRedo> Create();
    UndoRedo() = default;
    UndoRedo(const UndoRedo &) = delete;
    UndoRedo &operator=(const UndoRedo &) = delete;

    // Steps Undo can take: Current - 1 (-1 before the first SaveState or
    // Reset).
    int32_t UndoCount() const { return current_ - 1; }
    // Steps Redo can take.
    int32_t RedoCount() const { return Count() - current_; }
    // The description of the current state (the step Undo reverts); empty
    // while the history is empty.
    QString DescriptionPrev() const;
    // The description of the state after the current one (the step Redo
    // repeats); empty at the last state.
    QString DescriptionNext() const;

    // Restore the state before / after the current one. Nothing at either
    // end of the history or once the job is gone. A state that cannot be
    // restored raises the error of its read; job and position stay.
    void Undo() { RestoreState(true); }
    void Redo() { RestoreState(false); }
    // Records the job as a new state after the current one; the states
    // that Redo could have restored are dropped, and the oldest one when
    // the history is full. A job that cannot be written changes nothing.
    void SaveState(const QString &description = QString());
    // Empties the history and records the job as its only state, with an
    // empty description.
    void Reset();
    // The job as a snapshot written now would hold it (with or without the
    // groups' record sets), recorded nowhere: what a caller compares to tell
    // whether the job changed. Nothing when the job cannot be written or is
    // gone.
    std::optional<QByteArray> Snapshot(bool includeRecordsets) const;

    // The most states the history keeps, 1..255 (0 raises 380); 32 at
    // start. Lowering it drops the states after the current one first,
    // then the oldest ones; the current state always stays current.
    uint8_t MaxLevels() const { return maxLevels_; }
    void SetMaxLevels(uint8_t value);
    // Whether snapshots include each group's data-source record set.
    bool SaveGroupDataHolder() const { return saveGroupDataHolder_; }
    void SetSaveGroupDataHolder(bool value) { saveGroupDataHolder_ = value; }

    // Engine-internal: the job the history records (not owned; resolved on
    // every call).
    void SetLabelPrinterPtr(const std::weak_ptr<IUndoJob> &job) { job_ = job; }
    // Number of states, and the position of the current one (0 while
    // empty).
    int32_t Count() const { return static_cast<int32_t>(states_.size()); }
    int32_t Current() const { return current_; }
    // The snapshot at a position (1..Count), shared, not copied.
    QByteArray State(int32_t position) const;
    // Bytes the history holds; a snapshot shared by several states counts
    // once.
    qint64 MemoryBytes() const;

private:
    struct Step {
        QByteArray snapshot;
        QString description;
    };
    void RestoreState(bool backwards);

    std::vector<Step> states_;
    // Where the next snapshot is written (see SaveState), and the size of
    // the last one.
    QByteArray scratch_;
    qsizetype lastSize_ = 0;
    int32_t current_ = 0;
    uint8_t maxLevels_ = 32;
    bool saveGroupDataHolder_ = false;
    std::weak_ptr<IUndoJob> job_;
};

} // namespace kvLabelPrinter5
