// The host language's Collection: items numbered from 1 in insertion order,
// optionally found by a text key that is compared without letter case.
// Errors are those of the host language: 5 for a missing key or a bad
// argument, 9 for an index out of range, 457 for a key already in use.
#pragma once

#include "platform/ComError.h"

#include <QHash>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

// A place in a collection: nothing, a 1-based index or a key.
class CollectionPosition {
public:
    CollectionPosition() = default;
    CollectionPosition(int32_t index) : value_(index) {}
    CollectionPosition(const QString &key) : value_(key) {}
    CollectionPosition(const char *key) : value_(QString::fromUtf8(key)) {}

    bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
    const std::variant<std::monostate, int32_t, QString> &Value() const { return value_; }

private:
    std::variant<std::monostate, int32_t, QString> value_;
};

// Where the keys of a list lie, found without letter case in constant time:
// folded key -> 0-based place. Appending and taking the last entry off keep
// it; any other change of the list marks it stale, and the next lookup reads
// the keys again (that change moved the entries behind it anyway).
class KeyPlaces {
public:
    // The key as the case-insensitive comparison of QString sees it, one
    // UTF-16 unit at a time: two keys compare equal without letter case
    // exactly when their folded forms are equal.
    static QString Folded(const QString &key)
    {
        QString out(key.size(), Qt::Uninitialized);
        char16_t *to = reinterpret_cast<char16_t *>(out.data());
        const char16_t *from = reinterpret_cast<const char16_t *>(key.constData());
        for (qsizetype i = 0; i < key.size(); ++i) {
            char32_t c = from[i];
            if (QChar::isLowSurrogate(c) && i > 0 && QChar::isHighSurrogate(from[i - 1])) {
                const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(from[i - 1], from[i]));
                to[i] = QChar::requiresSurrogates(folded) ? QChar::lowSurrogate(folded) : char16_t(folded);
            } else {
                to[i] = char16_t(QChar::toCaseFolded(c));
            }
        }
        return out;
    }

    void MarkStale()
    {
        stale_ = true;
        places_.clear();
    }
    // After an entry with this key was appended at `at` (empty keys are not
    // recorded; of equal keys the first one stays).
    void Appended(const QString &key, size_t at)
    {
        if (!stale_ && !key.isEmpty())
            Record(Folded(key), at);
    }
    // Before the last entry, at `at`, is taken off the list.
    void RemovingLast(const QString &key, size_t at)
    {
        if (stale_ || key.isEmpty())
            return;
        const auto it = places_.find(Folded(key));
        if (it != places_.end() && it.value() == at)
            places_.erase(it);
    }
    // The place of the key, or -1; `keyAt(i)` gives the key of entry i of
    // `count` when the places must be read again. The entry found is checked
    // against the key itself.
    template <class KeyAt> std::ptrdiff_t Find(const QString &key, size_t count, const KeyAt &keyAt) const
    {
        if (key.isEmpty())
            return -1;
        if (stale_) {
            places_.clear();
            places_.reserve(static_cast<qsizetype>(count));
            for (size_t i = 0; i < count; ++i) {
                const QString &k = keyAt(i);
                if (!k.isEmpty())
                    Record(Folded(k), i);
            }
            stale_ = false;
        }
        const auto it = places_.constFind(Folded(key));
        if (it == places_.cend() || it.value() >= count || keyAt(it.value()).compare(key, Qt::CaseInsensitive) != 0)
            return -1;
        return static_cast<std::ptrdiff_t>(it.value());
    }

private:
    void Record(const QString &folded, size_t at) const
    {
        if (!places_.contains(folded))
            places_.insert(folded, at);
    }

    mutable QHash<QString, size_t> places_;
    mutable bool stale_ = false;
};

template <class T> class KeyedCollection {
public:
    struct Entry {
        QString key; // as given; empty when the item has none
        T item;
    };
    using const_iterator = typename std::vector<Entry>::const_iterator;

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }

    // Adds an item at the end, or before / after the item at a position
    // (at most one of the two). An empty key adds the item without a key.
    void Add(T item, const QString &key = QString(), const CollectionPosition &before = {},
             const CollectionPosition &after = {})
    {
        if (before.IsSet() && after.IsSet())
            RaiseRuntimeError(kErrInvalidProcedureCall);
        if (!key.isEmpty() && Find(key) >= 0)
            RaiseRuntimeError(kErrKeyAlreadyAssociated);
        size_t at = entries_.size();
        if (before.IsSet())
            at = static_cast<size_t>(Resolve(before));
        else if (after.IsSet())
            at = static_cast<size_t>(Resolve(after)) + 1;
        const bool appended = at == entries_.size();
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{key, std::move(item)});
        if (appended)
            places_.Appended(key, at);
        else
            places_.MarkStale();
    }

    const T &Item(int32_t index1) const { return entries_[static_cast<size_t>(CheckIndex(index1))].item; }
    T &Item(int32_t index1) { return entries_[static_cast<size_t>(CheckIndex(index1))].item; }
    const T &Item(const QString &key) const { return entries_[static_cast<size_t>(CheckKey(key))].item; }
    T &Item(const QString &key) { return entries_[static_cast<size_t>(CheckKey(key))].item; }
    // By a position that holds an index or a key (a host's Variant argument).
    const T &ItemAt(const CollectionPosition &at) const { return entries_[static_cast<size_t>(Resolve(at))].item; }

    // The key of the item at an index (empty when it has none).
    const QString &Key(int32_t index1) const { return entries_[static_cast<size_t>(CheckIndex(index1))].key; }

    void Remove(int32_t index1) { Erase(CheckIndex(index1)); }
    void Remove(const QString &key) { Erase(CheckKey(key)); }
    void RemoveAt(const CollectionPosition &at) { Erase(Resolve(at)); }

    bool Contains(const QString &key) const { return !key.isEmpty() && Find(key) >= 0; }
    // The 1-based index of the item with the key, or 0.
    int32_t IndexOf(const QString &key) const { return key.isEmpty() ? 0 : static_cast<int32_t>(Find(key) + 1); }

    void Clear()
    {
        entries_.clear();
        places_.MarkStale();
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::ptrdiff_t Find(const QString &key) const
    {
        return places_.Find(key, entries_.size(), [this](size_t i) -> const QString & { return entries_[i].key; });
    }
    void Erase(std::ptrdiff_t at)
    {
        const bool last = static_cast<size_t>(at) + 1 == entries_.size();
        if (last)
            places_.RemovingLast(entries_[static_cast<size_t>(at)].key, static_cast<size_t>(at));
        entries_.erase(entries_.begin() + at);
        if (!last)
            places_.MarkStale();
    }
    std::ptrdiff_t CheckIndex(int32_t index1) const
    {
        if (index1 < 1 || index1 > Count())
            RaiseRuntimeError(kErrSubscriptOutOfRange);
        return index1 - 1;
    }
    std::ptrdiff_t CheckKey(const QString &key) const
    {
        const std::ptrdiff_t i = key.isEmpty() ? -1 : Find(key);
        if (i < 0)
            RaiseRuntimeError(kErrInvalidProcedureCall);
        return i;
    }
    std::ptrdiff_t Resolve(const CollectionPosition &at) const
    {
        if (const auto *i = std::get_if<int32_t>(&at.Value()))
            return CheckIndex(*i);
        if (const auto *k = std::get_if<QString>(&at.Value()))
            return CheckKey(*k);
        RaiseRuntimeError(kErrInvalidProcedureCall);
    }

    std::vector<Entry> entries_;
    KeyPlaces places_;
};

} // namespace platform
