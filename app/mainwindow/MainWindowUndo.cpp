// The undo glue around the engine's history: steps recorded after each
// change, undo and redo with the groups' live record sets put back and the
// selection rebuilt, and the state of the undo and redo commands.
//
// Every group the window knows has a key of its own: record sets are put
// back after a step by key, so a group restored by an undo (a deletion
// undone) never takes the records of the group that now sits at its place;
// GroupRecordsHistory decides which records go back.
#include "app/mainwindow/BusyPointer.h"
#include "app/mainwindow/DataFilters.h"
#include "app/mainwindow/MainWindow.h"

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
#include "platform/RecordSet.h"

#include <QAction>
#include <QRandomGenerator>
#include <QStatusBar>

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

void MainWindow::AssignGroupKeys()
{
    const auto groups = lbpMain_->LabelGroups();
    for (const auto &group : *groups) {
        if (!group->Key().isEmpty())
            continue;
        QString key;
        do {
            key = QStringLiteral("G%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        } while ([&] {
            for (const auto &other : *groups)
                if (other->Key().compare(key, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        }());
        group->SetKey(key);
    }
}

void MainWindow::SaveState(const QString &description)
{
    SaveState(description, false);
}

void MainWindow::SaveState(const QString &description, bool saveDataHolder)
{
    try {
        AssignGroupKeys();
        if (saveDataHolder && BoundRecordCount(*lbpMain_->LabelGroups()) > kUndoRecordLimit) {
            // Too large to keep: the history starts again from here.
            ResetUndo();
            statusBar()->showMessage(GetText(110282));
            return;
        }
        const auto history = lbpMain_->UndoRedo();
        history->SetSaveGroupDataHolder(saveDataHolder);
        const int32_t currentBefore = history->Current();
        const int32_t countBefore = history->Count();
        history->SaveState(description);
        groupRecords_.Recorded(currentBefore, countBefore, *history,
                               GroupRecordsHistory::Take(*lbpMain_->LabelGroups()));
        UpdateUndoButtons();
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description().isEmpty() ? GetText(110204) : e.Description(), MbIconStop, this);
    }
}

void MainWindow::ResetUndo()
{
    // Keys first, so that the records of the state kept find their groups.
    AssignGroupKeys();
    const auto history = lbpMain_->UndoRedo();
    history->Reset();
    groupRecords_.Reset(*history, GroupRecordsHistory::Take(*lbpMain_->LabelGroups()));
    UpdateUndoButtons();
}

void MainWindow::Undo()
{
    ApplyUndoRedo(true);
}

void MainWindow::Redo()
{
    ApplyUndoRedo(false);
}

void MainWindow::ApplyUndoRedo(bool undo)
{
    LabelPrinter &c = *lbpMain_;
    BusyPointer busy;
    state_.LastSelMov.reset();
    state_.LastSelGroup.reset();
    c.SetScreenUpdate(false);
    // The live record sets, by group.
    const GroupRecordsHistory::Groups live = GroupRecordsHistory::Take(*c.LabelGroups());
    try {
        if (undo)
            c.UndoRedo()->Undo();
        else
            c.UndoRedo()->Redo();
    } catch (...) {
        c.SetScreenUpdate(true);
        UpdateUndoButtons();
        throw;
    }
    // A group whose source stays keeps its live record set, whatever the
    // snapshot held; one whose source the step changed (the data wizard
    // undone) gets the records of that source back.
    for (const auto &group : groupRecords_.PutBack(*c.LabelGroups(), *c.UndoRedo(), live))
        ReapplyFilterAndSort(*group);
    c.SetScreenUpdate(true);

    // The selection from the restored flags: the last group with a selected
    // element, in it the selected element latest in drawing order; a
    // selected page box wins over elements.
    for (const auto &group : *c.LabelGroups()) {
        const auto elements = group->LabelElements();
        for (int32_t i = elements->Count(); i >= 1; --i) {
            const auto element = elements->Item(i);
            if (element->Selected()) {
                state_.LastSelMov = element;
                state_.LastSelGroup = group;
                break;
            }
        }
    }
    const auto boxes = c.PageBoxes();
    for (int32_t i = boxes->Count(); i >= 1; --i) {
        const auto box = boxes->Item(i);
        if (box->Selected()) {
            state_.LastSelMov = box;
            break;
        }
    }
    // The commands on the selection follow the rebuilt one.
    SetElementSetupEnabled(state_.LastSelMov != nullptr);
    UpdateToolBoxIcons();
    UpdateUndoButtons();
}

void MainWindow::UpdateUndoButtons()
{
    if (!actUndo_ || !actRedo_)
        return;
    const auto history = lbpMain_->UndoRedo();
    actUndo_->setEnabled(history->UndoCount() > 0);
    actUndo_->setToolTip(GetText(110773).trimmed() + QLatin1Char(' ') + history->DescriptionPrev().trimmed());
    actRedo_->setEnabled(history->RedoCount() > 0);
    actRedo_->setToolTip(GetText(110774).trimmed() + QLatin1Char(' ') + history->DescriptionNext().trimmed());
}

} // namespace Quillmark5
