// The display names in use in one collection (a group's texts, graphics or
// barcodes, or the control's groups), counted as they are, so that a new
// member's default name is found without reading every other member's. A
// member joins the tally when it joins the collection and leaves it when it
// leaves; while it is in, every change of its name is counted.
#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class NameTally {
public:
    void Add(const QString &name) { ++counts_[name]; }
    void Remove(const QString &name)
    {
        const auto it = counts_.find(name);
        if (it != counts_.end() && --it.value() <= 0)
            counts_.erase(it);
    }
    // Compared as they are, letter case included.
    bool Contains(const QString &name) const { return counts_.contains(name); }

private:
    QHash<QString, int> counts_;
};

// A member's side: the tally it is counted in, if any.
class TalliedName {
public:
    const QString &Get() const { return name_; }
    void Set(const QString &name)
    {
        if (const auto tally = tally_.lock()) {
            tally->Remove(name_);
            tally->Add(name);
        }
        name_ = name;
    }
    // Joins `tally` (null: leaves the one it is in).
    void CountIn(const std::shared_ptr<NameTally> &tally)
    {
        if (const auto old = tally_.lock())
            old->Remove(name_);
        tally_ = tally;
        if (tally)
            tally->Add(name_);
    }

private:
    QString name_;
    std::weak_ptr<NameTally> tally_;
};

// The sum of the quantities of the control's groups, kept by the groups as
// they join, leave or change their quantity; and the release of every
// group's quantity lock at once: a lock taken before the last release no
// longer holds.
struct QuantityTotal {
    int64_t sum = 0;
    uint64_t releases = 0;
    // Counts every join, leave and change of quantity.
    uint64_t changes = 0;
};

} // namespace kvLabelPrinter5
