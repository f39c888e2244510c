#include "engine/file/UndoHistory.h"

#include "engine/control/EngineErrors.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"
#include "platform/ComError.h"

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <exception>
#include <unordered_set>

namespace kvLabelPrinter5 {

namespace {

// The hourglass while a snapshot is written, where there is a screen.
class WaitCursor {
public:
    WaitCursor() : shown_(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (shown_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (shown_)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool shown_;
};

} // namespace

namespace {

// Writes a snapshot into the room of a spent buffer; false when the job
// could not be written.
bool WriteSnapshot(ILabelFileJob &job, QByteArray &buffer)
{
    try {
        PropertyBag bag;
        bag.ReuseBuffer(std::move(buffer));
        job.WriteControlProperties(bag, kvFT_Layout);
        job.WriteLabels(bag);
        buffer = bag.Contents();
        return true;
    } catch (const platform::ComError &) {
        return false;
    } catch (const std::exception &) {
        return false;
    }
}

// Whether a buffer has room for a snapshot of about that size, and not so
// much more that a state would hold memory it does not use.
bool FitsRoom(const QByteArray &buffer, qsizetype room)
{
    return buffer.capacity() >= room && buffer.capacity() <= room + room / 8 + 65536;
}

} // namespace

std::optional<QByteArray> WriteUndoSnapshot(ILabelFileJob &job)
{
    try {
        PropertyBag bag;
        job.WriteControlProperties(bag, kvFT_Layout);
        job.WriteLabels(bag);
        return bag.TakeContents();
    } catch (const platform::ComError &) {
        return std::nullopt;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

void ReadUndoSnapshot(ILabelFileJob &staging, const QByteArray &snapshot)
{
    PropertyBag bag;
    try {
        bag.SetContents(snapshot);
    } catch (const platform::ComError &e) {
        if (e.Number() == platform::kErrInvalidProcedureCall)
            RaiseLibraryError(platform::kErrInvalidFileFormat);
        throw;
    }
    staging.ReadControlProperties(bag, kvFT_Layout);
    staging.ReadLabels(bag, false);
    staging.CommitLoad(kvFT_Layout | kvFT_Labels);
}

std::shared_ptr<UndoRedo> UndoRedo::Create()
{
    return std::make_shared<UndoRedo>();
}

QString UndoRedo::DescriptionPrev() const
{
    if (current_ < 1 || current_ > Count())
        return QString();
    return states_[static_cast<size_t>(current_ - 1)].description;
}

QString UndoRedo::DescriptionNext() const
{
    if (current_ < 0 || current_ >= Count())
        return QString();
    return states_[static_cast<size_t>(current_)].description;
}

QByteArray UndoRedo::State(int32_t position) const
{
    if (position < 1 || position > Count())
        platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
    return states_[static_cast<size_t>(position - 1)].snapshot;
}

qint64 UndoRedo::MemoryBytes() const
{
    std::unordered_set<const char *> seen;
    qint64 total = 0;
    for (const Step &s : states_)
        if (seen.insert(s.snapshot.constData()).second)
            total += s.snapshot.size();
    return total;
}

void UndoRedo::SaveState(const QString &description)
{
    const std::shared_ptr<IUndoJob> job = job_.lock();
    if (!job)
        return;
    WaitCursor wait;
    // A snapshot of a big job is megabytes: it is written into memory kept
    // from earlier ones (about its size), never copied, and fresh memory is
    // taken only while the history grows.
    const qsizetype room = lastSize_ + lastSize_ / 8;
    if (!FitsRoom(scratch_, room)) {
        scratch_ = QByteArray();
        scratch_.reserve(room);
    }
    if (!WriteSnapshot(job->SnapshotSource(saveGroupDataHolder_), scratch_))
        return;
    lastSize_ = scratch_.size();
    // A step that changed nothing the snapshot holds shares the bytes of
    // the state it follows, and the written bytes serve the next snapshot.
    QByteArray snapshot;
    if (current_ >= 1 && current_ <= Count() && states_[static_cast<size_t>(current_ - 1)].snapshot == scratch_)
        snapshot = states_[static_cast<size_t>(current_ - 1)].snapshot;
    else
        snapshot = std::move(scratch_);
    // A state holds little more memory than its bytes (the buffer grew
    // past its room only when the job did).
    if (snapshot.isDetached() && snapshot.capacity() > lastSize_ + lastSize_ / 4 + 65536)
        snapshot.squeeze();
    // The memory of a state that drops out now is where the next snapshot
    // is written.
    const qsizetype nextRoom = lastSize_ + lastSize_ / 8;
    const auto drop = [&](std::vector<Step>::iterator from, std::vector<Step>::iterator to) {
        for (auto it = from; it != to; ++it)
            if (!FitsRoom(scratch_, nextRoom) && it->snapshot.isDetached() && FitsRoom(it->snapshot, nextRoom))
                scratch_ = std::move(it->snapshot);
        states_.erase(from, to);
    };
    if (current_ + 1 > maxLevels_ && !states_.empty()) {
        drop(states_.begin(), states_.begin() + 1);
        --current_;
    }
    if (current_ > 0 && current_ < Count())
        drop(states_.begin() + current_, states_.end());
    states_.push_back(Step{std::move(snapshot), description});
    current_ = Count();
}

std::optional<QByteArray> UndoRedo::Snapshot(bool includeRecordsets) const
{
    const std::shared_ptr<IUndoJob> job = job_.lock();
    if (!job)
        return std::nullopt;
    return WriteUndoSnapshot(job->SnapshotSource(includeRecordsets));
}

void UndoRedo::Reset()
{
    states_.clear();
    current_ = 0;
    SaveState(QString());
}

void UndoRedo::SetMaxLevels(uint8_t value)
{
    if (value == 0)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    if (value == maxLevels_)
        return;
    const int32_t limit = value;
    if (Count() > limit) {
        // The states after the current one go first, newest first; the
        // current state stays, and when it lies beyond the new limit the
        // oldest states make room.
        const int32_t keepTo = std::max(limit, current_);
        if (Count() > keepTo)
            states_.erase(states_.begin() + keepTo, states_.end());
        const int32_t excess = Count() - limit;
        if (excess > 0) {
            states_.erase(states_.begin(), states_.begin() + excess);
            current_ -= excess;
        }
    }
    maxLevels_ = value;
}

void UndoRedo::RestoreState(bool backwards)
{
    const std::shared_ptr<IUndoJob> job = job_.lock();
    if (!job)
        return;
    const int32_t target = backwards ? current_ - 1 : current_ + 1;
    if (target < 1 || target > Count())
        return;
    // The staging job and this copy of the bytes live until the end of the
    // step, whatever the job does to the history meanwhile.
    const QByteArray snapshot = states_[static_cast<size_t>(target - 1)].snapshot;
    const std::unique_ptr<ILabelFileJob> staging = job->NewRestoreJob(snapshot);
    if (!staging)
        return;
    ReadUndoSnapshot(*staging, snapshot);
    current_ = target;
}

} // namespace kvLabelPrinter5
