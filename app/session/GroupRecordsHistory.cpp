#include "app/session/GroupRecordsHistory.h"

#include "engine/file/UndoHistory.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"

#include <QStringList>
#include <algorithm>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// The fields joined by a character no setting holds.
QString Joined(const QStringList &fields) { return fields.join(QChar(0)); }

} // namespace

QString GroupRecordsHistory::SourceOf(const DataHolder &holder)
{
    return Joined({QString::number(holder.ConnectionType()), holder.File(), holder.Table(),
                   holder.ConnectionString(), holder.Server(), holder.Port(), holder.Database(), holder.UserID(),
                   holder.FieldDelimiter(), Flag(holder.UseHeader()), Flag(holder.ExecuteAsQuery())});
}

QString GroupRecordsHistory::ViewOf(const DataHolder &holder)
{
    return Joined({Flag(holder.IsFiltered()), holder.Filter().toString(), Flag(holder.IsSorted()), holder.Sort()});
}

GroupRecordsHistory::Groups GroupRecordsHistory::Take(const LabelGroups &groups)
{
    Groups taken;
    for (const auto &group : groups) {
        if (group->Key().isEmpty())
            continue;
        const auto holder = group->DataHolder();
        taken[group->Key().toLower()] = Held{holder->Recordset(), SourceOf(*holder), ViewOf(*holder)};
    }
    return taken;
}

void GroupRecordsHistory::Reset(const UndoRedo &history, Groups now)
{
    states_.assign(static_cast<size_t>(std::max(history.Count(), 1)), State());
    states_.back().groups = std::move(now);
}

void GroupRecordsHistory::Recorded(int32_t currentBefore, int32_t countBefore, const UndoRedo &history, Groups now,
                                   bool withRecords)
{
    const int32_t current = history.Current();
    const int32_t count = history.Count();
    if (static_cast<int32_t>(states_.size()) != countBefore || currentBefore < 0 || current < 1) {
        // Lost track of the positions: only the state now is known.
        Reset(history, std::move(now));
        return;
    }
    // The history drops the states after the current one, then the oldest
    // ones beyond its limit, and adds the new state last. A step it could
    // not write leaves the positions as they were; with a full history that
    // looks like a step that pushed the oldest state out, and is taken as
    // one (the records then rest one state off until the next reset).
    states_.resize(static_cast<size_t>(currentBefore));
    const int32_t dropped = currentBefore + 1 - current;
    if (dropped > 0)
        states_.erase(states_.begin(), states_.begin() + std::min<int32_t>(dropped, int32_t(states_.size())));
    states_.push_back(State{std::move(now), withRecords});
    if (static_cast<int32_t>(states_.size()) != count)
        Reset(history, std::move(states_.back().groups));
}

std::vector<std::shared_ptr<LabelGroup>> GroupRecordsHistory::PutBack(const LabelGroups &groups,
                                                                      const UndoRedo &history,
                                                                      const Groups &live, int32_t from) const
{
    const int32_t position = history.Current();
    const bool tracked = static_cast<int32_t>(states_.size()) == history.Count();
    const Groups *recorded = tracked && position >= 1 && position <= static_cast<int32_t>(states_.size())
                                 ? &states_[static_cast<size_t>(position - 1)].groups
                                 : nullptr;
    // The step between the two positions is the later state's.
    const int32_t step = std::max(from, position);
    const bool stepHadRecords =
        tracked && step >= 1 && step <= static_cast<int32_t>(states_.size()) && states_[size_t(step - 1)].withRecords;
    std::vector<std::shared_ptr<LabelGroup>> changed;
    for (const auto &group : groups) {
        if (group->Key().isEmpty())
            continue;
        const QString key = group->Key().toLower();
        const auto holder = group->DataHolder();
        const QString source = SourceOf(*holder);
        const auto now = live.find(key);
        std::shared_ptr<platform::RecordSet> records = holder->Recordset();
        const auto then = recorded ? recorded->find(key) : Groups::const_iterator();
        if (stepHadRecords && recorded && then != recorded->end() && then->second.source == source
            && then->second.records) {
            records = then->second.records;
        } else if (now != live.end() && now->second.source == source) {
            records = now->second.records;
        } else if (recorded && then != recorded->end() && then->second.source == source) {
            records = then->second.records;
        }
        // A group the step brought back, or whose source changed, and that
        // is not found above keeps what its snapshot held.
        const bool viewChanged = now == live.end() || now->second.view != ViewOf(*holder);
        if (records != holder->Recordset())
            holder->SetRecordset(records);
        if (records && (viewChanged || now->second.records != records))
            changed.push_back(group);
    }
    return changed;
}

} // namespace Quillmark5
