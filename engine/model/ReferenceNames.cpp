#include "engine/model/ReferenceNames.h"

#include "engine/model/ModelTypes.h"

#include <array>
#include <mutex>

namespace kvLabelPrinter5 {

namespace {
const char *const kDefaultNames[kReferenceTypeCount - 1] = {
    "Current page",       "Total pages",  "First label on page",
    "Last label on page", "Total labels", "File name",
    "File title",         "Layout brand", "Layout info",
    "Layout name",        "Current date", "PC name",
    "User name",          "Column",       "Row",
    "Label number",       "Group name",
};

struct NameTable {
    std::mutex lock;
    std::array<QString, kReferenceTypeCount> names;
    QString counterWord;

    NameTable()
    {
        for (int i = 0; i < kReferenceTypeCount - 1; ++i)
            names[i] = QString::fromLatin1(kDefaultNames[i]);
        counterWord = QStringLiteral("Counter");
    }
};

NameTable &Table()
{
    static NameTable table;
    return table;
}
} // namespace

void InitReferenceNames()
{
    NameTable &t = Table();
    std::lock_guard guard(t.lock);
    for (int i = 0; i < kReferenceTypeCount - 1; ++i)
        t.names[i] = QString::fromLatin1(kDefaultNames[i]);
    t.counterWord = QStringLiteral("Counter");
}

void SetReferenceDisplayName(int32_t n, const QString &name)
{
    if (n < 0 || n >= kReferenceTypeCount)
        return;
    NameTable &t = Table();
    std::lock_guard guard(t.lock);
    t.names[n] = name;
}

void SetCounterDisplayName(const QString &name)
{
    NameTable &t = Table();
    std::lock_guard guard(t.lock);
    t.counterWord = name;
}

QString GetReferenceName(int32_t n)
{
    if (n < 0 || n >= kReferenceTypeCount)
        return QString();
    NameTable &t = Table();
    std::lock_guard guard(t.lock);
    return t.names[n];
}

QString GetCounterDisplayName()
{
    NameTable &t = Table();
    std::lock_guard guard(t.lock);
    return t.counterWord;
}

} // namespace kvLabelPrinter5
