#include "app/editors/activetext/ActiveTextChunks.h"

#include "engine/file/PropertyBag.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"

using namespace kvLabelPrinter5;

namespace Quillmark5 {

std::shared_ptr<RtfStringEx> AddChunkCopy(RtfStringExs &list, const RtfStringEx &source)
{
    auto chunk = list.Add(source.ExStringType(), source.PlainText(), source.Field(), source.Reference(),
                          source.CounterStart(), source.CounterStep(), source.CounterNumDigits(),
                          source.CounterType(), source.CounterUpdateAfterPrint(), source.Format());
    try {
        chunk->SetCounterRepetitions(source.CounterRepetitions());
        chunk->SetCounterSeedAtGroupStart(source.CounterSeedAtGroupStart());
        chunk->SetCounterWrapValue(source.CounterWrapValue());
        chunk->SetCounterSeedOffset(source.CounterSeedOffset());
    } catch (...) {
        list.Remove(list.Count()); // never half a chunk
        throw;
    }
    return chunk;
}

QByteArray WriteActiveTextChunks(const RtfStringExs &list)
{
    PropertyBag bag;
    const QString &name = ActiveTextFormatName();
    bag.WriteProperty(name + QStringLiteral("_Count"), QVariant::fromValue<qint32>(list.Count()));
    int32_t n = 0;
    for (const auto &chunk : list)
        bag.WriteProperty(name + QStringLiteral("_") + QString::number(++n), QVariant::fromValue(chunk));
    return bag.Contents();
}

std::shared_ptr<RtfStringExs> ReadActiveTextChunks(const QByteArray &bytes)
{
    auto result = RtfStringExs::Create();
    // The chunks read are held beside the bytes: larger than the memory
    // budget, nothing is read.
    if (bytes.isEmpty() || bytes.size() > platform::MemoryBudget() || !PropertyBag::LooksLikeImage(bytes))
        return result;
    PropertyBag bag;
    try {
        bag.SetContents(bytes);
    } catch (const platform::ComError &) {
        return result;
    }
    const QString &name = ActiveTextFormatName();
    const auto countValue = bag.TryReadProperty(name + QStringLiteral("_Count"));
    if (!countValue || countValue->typeId() != QMetaType::Int)
        return result;
    const int32_t count = countValue->toInt();
    // Every chunk is one entry of its own.
    if (count <= 0 || count > bag.EntryCount())
        return result;
    for (int32_t i = 1; i <= count; ++i) {
        std::optional<QVariant> value;
        try {
            value = bag.TryReadProperty(name + QStringLiteral("_") + QString::number(i));
        } catch (const platform::ComError &) {
            continue;
        }
        if (!value || value->metaType() != QMetaType::fromType<std::shared_ptr<RtfStringEx>>())
            continue;
        const auto chunk = value->value<std::shared_ptr<RtfStringEx>>();
        if (!chunk)
            continue;
        try {
            AddChunkCopy(*result, *chunk);
        } catch (const platform::ComError &) {
            // a chunk the engine refuses is left out
        }
    }
    return result;
}

} // namespace Quillmark5
