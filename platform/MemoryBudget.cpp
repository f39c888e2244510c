#include "platform/MemoryBudget.h"

#include <QFile>
#include <QLocale>
#include <atomic>
#include <unistd.h>

namespace platform {

namespace {

std::atomic<int64_t> g_budget{0};

} // namespace

int64_t ControlGroupMemoryLimit(const QByteArray &selfCgroup, const QString &root)
{
    // The limit of a group and of every group above it holds; the smallest
    // counts. Version 2 has one tree ("0::/path"), version 1 a tree of the
    // memory controller ("N:memory:/path" or with other controllers).
    const auto smallest = [](QString dir, const QString &top, const char *file) {
        int64_t found = 0;
        for (;;) {
            QFile limit(dir + u'/' + QLatin1StringView(file));
            if (limit.open(QIODevice::ReadOnly)) {
                bool ok = false;
                const int64_t value = limit.readLine(64).trimmed().toLongLong(&ok);
                if (ok && value > 0 && (found == 0 || value < found))
                    found = value;
            }
            if (dir.size() <= top.size())
                return found;
            dir.truncate(dir.lastIndexOf(u'/'));
        }
    };
    int64_t result = 0;
    for (const QByteArray &line : selfCgroup.split('\n')) {
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() < 3)
            continue;
        QString path = QString::fromUtf8(line.mid(parts[0].size() + parts[1].size() + 2)).trimmed();
        if (!path.startsWith(u'/') || path.contains(QLatin1StringView("/../")) || path.endsWith(QLatin1StringView("/..")))
            continue;
        if (path == QLatin1StringView("/"))
            path.clear();
        int64_t limit = 0;
        if (parts[0] == "0" && parts[1].isEmpty())
            limit = smallest(root + path, root, "memory.max");
        else if (parts[1].split(',').contains("memory"))
            limit = smallest(root + QStringLiteral("/memory") + path, root + QStringLiteral("/memory"),
                             "memory.limit_in_bytes");
        if (limit > 0 && (result == 0 || limit < result))
            result = limit;
    }
    return result;
}

int64_t MachineMemory()
{
    static const int64_t memory = [] {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGESIZE);
        QFile self(QStringLiteral("/proc/self/cgroup"));
        const QByteArray groups = self.open(QIODevice::ReadOnly) ? self.read(64 * 1024) : QByteArray();
        const int64_t limit = ControlGroupMemoryLimit(groups, QStringLiteral("/sys/fs/cgroup"));
        // Without a figure from the system, what a small machine has.
        int64_t bytes = pages > 0 && pageSize > 0 ? int64_t(pages) * pageSize : int64_t(1) << 32;
        if (limit > 0 && limit < bytes)
            bytes = limit;
        return bytes;
    }();
    return memory;
}

int64_t MemoryBudget()
{
    const int64_t set = g_budget.load();
    return set > 0 ? set : MachineMemory() / 4;
}

void SetMemoryBudget(int64_t bytes)
{
    g_budget.store(bytes > 0 ? bytes : 0);
}

int64_t MemoryBudgetPixels()
{
    return MemoryBudget() / 4;
}

int64_t MemoryBudgetPicturePixels()
{
    return MemoryBudget() / kPictureBytesPerPixel;
}

QString MemoryFigureText(int64_t bytes, const QLocale &locale)
{
    return locale.formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}

MemoryFigures MemoryFigureTexts(int64_t needs, int64_t budget, const QLocale &locale)
{
    // Twelve decimals of a GB tell single bytes apart.
    MemoryFigures figures;
    for (int decimals = 2; decimals <= 12; ++decimals) {
        figures = {locale.formattedDataSize(needs, decimals, QLocale::DataSizeTraditionalFormat),
                   locale.formattedDataSize(budget, decimals, QLocale::DataSizeTraditionalFormat)};
        if (needs == budget || figures.needs != figures.budget)
            break;
    }
    return figures;
}

} // namespace platform

