// The live record sets of the label groups at each state of the undo
// history. A snapshot keeps a group's data-source settings but, for most
// steps, not its records; after an undo or a redo each group gets records
// that belong to the source its restored settings name:
//   1. the records it has now, when its source did not change (a refreshed
//      source stays refreshed across a step), unless the step undone or
//      redone was recorded with the records (the data wizard read them
//      again: undone, the group gets back the records it had before);
//   2. else the records it had when the restored state was recorded (undoing
//      the data wizard gives the group back its previous records, or none);
//   3. else those the snapshot itself held, or none.
// Groups are told apart by their keys; the history's positions are followed
// by the calls below, made around every change of the engine's history.
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {
class RecordSet;
}

namespace kvLabelPrinter5 {
class DataHolder;
class LabelGroup;
class LabelGroups;
class UndoRedo;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class GroupRecordsHistory {
public:
    // What a group's records were read from, and how they are filtered and
    // sorted.
    struct Held {
        std::shared_ptr<platform::RecordSet> records;
        QString source;
        QString view;
    };
    // The groups of a job by key (lower case); groups without a key are
    // left out.
    using Groups = std::map<QString, Held>;

    static Groups Take(const kvLabelPrinter5::LabelGroups &groups);
    // The settings that name where a holder's records come from.
    static QString SourceOf(const kvLabelPrinter5::DataHolder &holder);
    // The stored filter and sort of a holder.
    static QString ViewOf(const kvLabelPrinter5::DataHolder &holder);

    // The history was started again with the job as it is now.
    void Reset(const kvLabelPrinter5::UndoRedo &history, Groups now);
    // A state was recorded with the job as it is now; before: the history's
    // current position and count before the step; withRecords: the step
    // kept the groups' records (they were read or chosen again).
    void Recorded(int32_t currentBefore, int32_t countBefore, const kvLabelPrinter5::UndoRedo &history,
                  Groups now, bool withRecords = false);

    // After the history restored the state at its current position: gives
    // each group the records of its restored source (see the top). live:
    // the groups as they were before the step. Returns the groups whose
    // records or stored view changed, whose filter and sort are to be put
    // on again.
    // from: the history's position before the step.
    std::vector<std::shared_ptr<kvLabelPrinter5::LabelGroup>>
    PutBack(const kvLabelPrinter5::LabelGroups &groups, const kvLabelPrinter5::UndoRedo &history,
            const Groups &live, int32_t from = 0) const;

private:
    struct State {
        Groups groups;
        bool withRecords = false;
    };
    // One entry per state of the history, position 1 first.
    std::vector<State> states_;
};

} // namespace Quillmark5
