#include "engine/file/UndoHistory.h"

#include "engine/control/EngineErrors.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"
#include "platform/ComError.h"

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <cstring>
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

// Writes a snapshot into the room of a buffer kept from the previous one;
// false when the job could not be written.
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

// The buffer snapshots are written into. A snapshot of a big job is
// megabytes; writing each into fresh memory costs more than the writing.
QByteArray &SnapshotBuffer()
{
    thread_local QByteArray buffer;
    return buffer;
}

} // namespace

std::optional<QByteArray> WriteUndoSnapshot(ILabelFileJob &job)
{
    try {
        PropertyBag bag;
        // Room for about the size of the last snapshot, so a big image is
        // not copied again and again while it grows.
        const qsizetype last = SnapshotBuffer().size();
        if (last > 0)
            bag.Reserve(last + last / 8);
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
    QByteArray &buffer = SnapshotBuffer();
    if (!WriteSnapshot(job->SnapshotSource(saveGroupDataHolder_), buffer))
        return;
    // A step that changed nothing the snapshot holds shares the bytes of
    // the state it follows.
    QByteArray snapshot;
    if (current_ >= 1 && current_ <= Count() && states_[static_cast<size_t>(current_ - 1)].snapshot == buffer)
        snapshot = states_[static_cast<size_t>(current_ - 1)].snapshot;
    // Otherwise the history keeps a copy of just the snapshot's size, and
    // the buffer serves the next one. The copy goes into the memory of a
    // state that drops out now where there is one of about the size.
    QByteArray spare;
    const auto drop = [&](std::vector<Step>::iterator from, std::vector<Step>::iterator to) {
        for (auto it = from; it != to; ++it)
            if (spare.isNull() && it->snapshot.isDetached() &&
                it->snapshot.capacity() >= buffer.size() - buffer.size() / 4 &&
                it->snapshot.capacity() <= buffer.size() + buffer.size() / 4)
                spare = std::move(it->snapshot);
        states_.erase(from, to);
    };
    if (current_ + 1 > maxLevels_ && !states_.empty()) {
        drop(states_.begin(), states_.begin() + 1);
        --current_;
    }
    if (current_ > 0 && current_ < Count())
        drop(states_.begin() + current_, states_.end());
    if (snapshot.isNull()) {
        if (spare.isNull()) {
            snapshot = QByteArray(buffer.constData(), buffer.size());
        } else {
            spare.reserve(buffer.size()); // at most resizes the block in place
            spare.resize(buffer.size());
            std::memcpy(spare.data(), buffer.constData(), static_cast<size_t>(buffer.size()));
            snapshot = std::move(spare);
        }
    }
    states_.push_back(Step{std::move(snapshot), description});
    current_ = Count();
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
