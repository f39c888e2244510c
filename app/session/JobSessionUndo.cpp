// The job session's undo glue around the engine's history: steps recorded
// after each change, undo and redo with the groups' live record sets put
// back and the selection rebuilt.
//
// Every group of the job has a key of its own: record sets are put
// back after a step by key, so a group restored by an undo (a deletion
// undone) never takes the records of the group that now sits at its place;
// GroupRecordsHistory decides which records go back.
#include "app/session/JobSession.h"

#include "app/mainwindow/BusyPointer.h"
#include "app/mainwindow/DataFilters.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "platform/ComError.h"
#include "platform/KeyedCollection.h"
#include "platform/RecordSet.h"

#include <QRandomGenerator>
#include <QSet>

#include <optional>
#include <tuple>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// Snapshots with record sets of more records than this in all are not
// taken.
constexpr int64_t kUndoRecordLimit = 2000;

int64_t BoundRecordCount(const LabelGroups &groups)
{
    int64_t records = 0;
    for (const auto &group : groups) {
        const auto holder = group->DataHolder();
        if (holder && holder->HasRecordset() && holder->Recordset())
            records += holder->Recordset()->RecordCount();
    }
    return records;
}

} // namespace

void JobSession::AssignGroupKeys()
{
    const auto groups = control_->LabelGroups();
    // The keys in use, without letter case, as the collection compares them.
    QSet<QString> used;
    bool keyless = false;
    for (const auto &group : *groups) {
        if (group->Key().isEmpty())
            keyless = true;
        else
            used.insert(platform::KeyPlaces::Folded(group->Key()));
    }
    if (!keyless)
        return;
    for (const auto &group : *groups) {
        if (!group->Key().isEmpty())
            continue;
        QString key;
        do {
            key = QStringLiteral("G%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        } while (used.contains(platform::KeyPlaces::Folded(key)));
        used.insert(platform::KeyPlaces::Folded(key));
        group->SetKey(key);
    }
}

void JobSession::SaveState(const QString &description, bool saveDataHolder)
{
    try {
        AssignGroupKeys();
        if (saveDataHolder && BoundRecordCount(*control_->LabelGroups()) > kUndoRecordLimit) {
            // Too large to keep: the history starts again from here.
            ResetUndo();
            if (host_.showStatus)
                host_.showStatus(GetText(110282));
            return;
        }
        const auto history = control_->UndoRedo();
        history->SetSaveGroupDataHolder(saveDataHolder);
        const int32_t currentBefore = history->Current();
        const int32_t countBefore = history->Count();
        history->SaveState(description);
        groupRecords_.Recorded(currentBefore, countBefore, *history,
                               GroupRecordsHistory::Take(*control_->LabelGroups()), saveDataHolder);
        Notify(host_.historyChanged);
    } catch (const platform::ComError &e) {
        ShowError(e.Description());
    }
}

void JobSession::ResetUndo()
{
    // Keys first, so that the records of the state kept find their groups.
    AssignGroupKeys();
    const auto history = control_->UndoRedo();
    history->Reset();
    groupRecords_.Reset(*history, GroupRecordsHistory::Take(*control_->LabelGroups()));
    Notify(host_.historyChanged);
}

void JobSession::RememberSavedJob()
{
    savedJob_.clear();
    const auto history = control_->UndoRedo();
    const int32_t current = history->Current();
    const QByteArray state = current >= 1 ? history->State(current) : QByteArray();
    // A job changed after its last step (a change recorded later, or
    // never) is not that step's state: its own snapshot is kept then.
    const auto candidate = [&](bool records) {
        const std::optional<QByteArray> now = history->Snapshot(records);
        if (!now)
            return false;
        if (current >= 1 && *now == state) {
            savedJob_ = {state};
            return true;
        }
        savedJob_.push_back(*now);
        return false;
    };
    if (candidate(false))
        return;
    // A step may hold the groups' record sets, below the record limit.
    const int64_t records = BoundRecordCount(*control_->LabelGroups());
    if (records > 0 && records <= kUndoRecordLimit)
        candidate(true);
}

bool JobSession::AtSavedJob() const
{
    const auto history = control_->UndoRedo();
    const int32_t current = history->Current();
    if (current < 1)
        return false;
    const QByteArray state = history->State(current);
    for (const QByteArray &saved : savedJob_)
        if (saved == state)
            return true;
    return false;
}

void JobSession::Undo()
{
    ApplyUndoRedo(true);
}

void JobSession::Redo()
{
    ApplyUndoRedo(false);
}

void JobSession::ApplyUndoRedo(bool undo)
{
    LabelPrinter &c = *control_;
    BusyPointer busy;
    ResetSelection(SelectionReset::UndoStep);
    c.SetScreenUpdate(false);
    // The live record sets, by group.
    const GroupRecordsHistory::Groups live = GroupRecordsHistory::Take(*c.LabelGroups());
    const int32_t from = c.UndoRedo()->Current();
    const auto sheetPaper = [&c] {
        return std::tuple(c.PaperSize(), c.PaperOrientation(), c.PaperWidth(), c.PaperHeight());
    };
    const auto paperBefore = sheetPaper();
    try {
        if (undo)
            c.UndoRedo()->Undo();
        else
            c.UndoRedo()->Redo();
    } catch (...) {
        c.SetScreenUpdate(true);
        Notify(host_.jobRestored);
        Notify(host_.historyChanged);
        throw;
    }
    // A group whose source stays keeps its live record set, whatever the
    // snapshot held; one whose source the step changed (the data wizard
    // undone) gets the records of that source back.
    for (const auto &group : groupRecords_.PutBack(*c.LabelGroups(), *c.UndoRedo(), live, from))
        ReapplyFilterAndSort(*group);
    // The job is now one state of the history: changed exactly when that
    // is not the job as saved, whichever way the steps went.
    if (c.UndoRedo()->Current() != from)
        job_.IsDirty = !AtSavedJob();
    // The printer is not part of a step, but prints the sheet: a step that
    // put another paper on the sheet gives it to the printer, as opening a
    // job does. Other steps leave the printer's paper as the user chose it.
    if (sheetPaper() != paperBefore)
        AlignPrinterPaper();
    c.SetScreenUpdate(true);

    // The selection from the restored flags: the last group with a selected
    // element, in it the selected element latest in drawing order; a
    // selected page box wins over elements.
    std::shared_ptr<IMoveable> selected;
    std::shared_ptr<LabelGroup> selectedGroup;
    for (const auto &group : *c.LabelGroups()) {
        const auto elements = group->LabelElements();
        for (int32_t i = elements->Count(); i >= 1; --i) {
            const auto element = elements->Item(i);
            if (element->Selected()) {
                selected = element;
                selectedGroup = group;
                break;
            }
        }
    }
    const auto boxes = c.PageBoxes();
    for (int32_t i = boxes->Count(); i >= 1; --i) {
        const auto box = boxes->Item(i);
        if (box->Selected()) {
            selected = box;
            break;
        }
    }
    if (host_.selectionRestored)
        host_.selectionRestored(selected, selectedGroup);
    Notify(host_.jobRestored);
    Notify(host_.historyChanged);
}

} // namespace Quillmark5
