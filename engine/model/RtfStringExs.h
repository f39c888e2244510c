// The ordered, optionally keyed list of content chunks of a text, page box
// or barcode. Positions are 1-based; keys are unique within the list and
// compared without regard to letter case. Errors: 9 for a position outside
// 1..Count, 5 for a key that is not in the list, 457 for a key used twice.
// The list raises no events of its own.
#pragma once

#include "engine/model/ModelTypes.h"
#include "engine/model/RtfExOwner.h"
#include "engine/model/RtfStringEx.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {

class RtfStringExs {
public:
    using Items = std::vector<std::shared_ptr<RtfStringEx>>;

    static std::shared_ptr<RtfStringExs> Create();
    RtfStringExs() = default;
    RtfStringExs(const RtfStringExs &) = delete;
    RtfStringExs &operator=(const RtfStringExs &) = delete;

    // Creates a chunk, sets it up in this order: kind, key, plain text (kept
    // only for plain chunks), field, reference, counter start, step, digits,
    // counter type, update-after-print, format, owner; then appends it (under
    // sKey unless empty). An invalid kind, reference or counter type raises
    // 380 and a key already in the list 457; nothing is added then.
    std::shared_ptr<RtfStringEx> Add(int32_t exStringType, const QString &plainText = QString(),
                                     const QString &field = QString(), int32_t reference = kvmt_CurrentPage,
                                     double counterStart = 0, int32_t counterStep = 1, uint8_t counterNumDigits = 1,
                                     int32_t counterType = kvct_Base36CharactersUpperCase,
                                     bool counterUpdateAfterPrint = false, const QString &format = QString(),
                                     const QString &sKey = QString());
    // The item at a 1-based position (a number) or under a key (a text).
    std::shared_ptr<RtfStringEx> Item(const QVariant &indexKey) const;
    std::shared_ptr<RtfStringEx> Item(int32_t index) const;
    std::shared_ptr<RtfStringEx> Item(const QString &key) const;
    std::shared_ptr<RtfStringEx> Item(const char *key) const { return Item(QString::fromUtf8(key)); }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // Removes the item at a position or under a key; the following move up.
    void Remove(const QVariant &indexKey);
    void Remove(int32_t index);
    void Remove(const QString &key);
    void Remove(const char *key) { Remove(QString::fromUtf8(key)); }
    // Enumeration over the items in order.
    Items::const_iterator begin() const { return items_.begin(); }
    Items::const_iterator end() const { return items_.end(); }
    const Items &NewEnum() const { return items_; }
    // Removes every item, last first; never throws.
    void Clear() noexcept;

    // Engine-internal: the element that owns the list; handed to every item
    // added afterwards (items already in the list keep theirs).
    void SetOwnerPtr(std::weak_ptr<IRtfExOwner> owner) { owner_ = std::move(owner); }
    std::weak_ptr<IRtfExOwner> OwnerPtr() const { return owner_; }

private:
    size_t IndexOf(const QVariant &indexKey) const;
    size_t PositionOf(int32_t index) const;
    size_t PositionOfKey(const QString &key) const;

    Items items_;
    std::vector<QString> keys_; // folded keys, parallel to items_ (empty = no key)
    std::weak_ptr<IRtfExOwner> owner_;
};

// The captions of every item in order, joined without separators; empty for
// an empty or missing list.
QString JoinRtfCaptions(const RtfStringExs *list);
inline QString JoinRtfCaptions(const std::shared_ptr<RtfStringExs> &list)
{
    return JoinRtfCaptions(list.get());
}

// Makes the list one plain-text item holding `text`, unless its joined
// captions already read so. True when the list changed.
bool SetPlainCaption(const std::shared_ptr<RtfStringExs> &list, const QString &text);

// The one member through which hosts reach the content list of a text, page
// box or barcode.
class IRtfExObject {
public:
    virtual ~IRtfExObject() = default;
    virtual std::shared_ptr<RtfStringExs> RtfExs() const = 0;
};

} // namespace kvLabelPrinter5
