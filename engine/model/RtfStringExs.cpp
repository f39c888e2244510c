#include "engine/model/RtfStringExs.h"

#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <cmath>

namespace kvLabelPrinter5 {

namespace {
QString FoldKey(const QString &key)
{
    return key.toCaseFolded();
}
} // namespace

std::shared_ptr<RtfStringExs> RtfStringExs::Create()
{
    return std::make_shared<RtfStringExs>();
}

std::shared_ptr<RtfStringEx> RtfStringExs::Add(int32_t exStringType, const QString &plainText, const QString &field,
                                               int32_t reference, double counterStart, int32_t counterStep,
                                               uint8_t counterNumDigits, int32_t counterType,
                                               bool counterUpdateAfterPrint, const QString &format, const QString &sKey)
{
    auto chunk = RtfStringEx::Create();
    chunk->SetExStringType(exStringType);
    chunk->SetKey(sKey);
    chunk->SetPlainText(plainText);
    chunk->SetField(field);
    chunk->SetReference(reference);
    chunk->SetCounterStart(counterStart);
    chunk->SetCounterStep(counterStep);
    chunk->SetCounterNumDigits(counterNumDigits);
    chunk->SetCounterType(counterType);
    chunk->SetCounterUpdateAfterPrint(counterUpdateAfterPrint);
    chunk->SetFormat(format);
    chunk->SetOwnerPtr(owner_);

    const QString folded = sKey.isEmpty() ? QString() : FoldKey(sKey);
    if (!folded.isEmpty()) {
        for (const QString &k : keys_)
            if (k == folded)
                platform::RaiseRuntimeError(platform::kErrKeyAlreadyAssociated);
    }
    items_.push_back(chunk);
    keys_.push_back(folded);
    return chunk;
}

size_t RtfStringExs::PositionOf(int32_t index) const
{
    if (index < 1 || index > Count())
        platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
    return static_cast<size_t>(index - 1);
}

size_t RtfStringExs::PositionOfKey(const QString &key) const
{
    const QString folded = FoldKey(key);
    if (!folded.isEmpty()) {
        for (size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == folded)
                return i;
    }
    platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
}

size_t RtfStringExs::IndexOf(const QVariant &indexKey) const
{
    switch (indexKey.typeId()) {
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::QByteArray: return PositionOfKey(indexKey.toString());
    default: break;
    }
    bool ok = false;
    const double number = indexKey.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        platform::RaiseRuntimeError(platform::kErrTypeMismatch);
    const double rounded = platform::RoundHalfEven(number);
    if (rounded < 1 || rounded > Count())
        platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
    return static_cast<size_t>(rounded) - 1;
}

std::shared_ptr<RtfStringEx> RtfStringExs::Item(const QVariant &indexKey) const
{
    return items_[IndexOf(indexKey)];
}

std::shared_ptr<RtfStringEx> RtfStringExs::Item(int32_t index) const
{
    return items_[PositionOf(index)];
}

std::shared_ptr<RtfStringEx> RtfStringExs::Item(const QString &key) const
{
    return items_[PositionOfKey(key)];
}

void RtfStringExs::Remove(const QVariant &indexKey)
{
    const size_t i = IndexOf(indexKey);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
}

void RtfStringExs::Remove(int32_t index)
{
    const size_t i = PositionOf(index);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
}

void RtfStringExs::Remove(const QString &key)
{
    const size_t i = PositionOfKey(key);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
}

void RtfStringExs::Clear() noexcept
{
    while (!items_.empty()) {
        items_.pop_back();
        keys_.pop_back();
    }
}

bool SetPlainCaption(const std::shared_ptr<RtfStringExs> &list, const QString &text)
{
    if (text == JoinRtfCaptions(list))
        return false;
    list->Clear();
    list->Add(kvest_PlainText, text);
    return true;
}

QString JoinRtfCaptions(const RtfStringExs *list)
{
    if (!list)
        return QString();
    try {
        QString joined;
        for (const auto &item : *list)
            joined += item->Caption();
        return joined;
    } catch (...) {
        return QString();
    }
}

} // namespace kvLabelPrinter5
