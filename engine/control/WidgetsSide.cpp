#include "engine/control/WidgetsSide.h"

#include "platform/LazyLibrary.h"

#include <atomic>
#include <mutex>

#ifndef KV_SONAME_KVLABELPRINTER5WIDGETS
#error "KV_SONAME_KVLABELPRINTER5WIDGETS names the widgets library (engine/CMakeLists.txt)"
#endif

namespace kvLabelPrinter5 {

namespace {

std::atomic<WidgetsSide *> g_side{nullptr};

} // namespace

void InstallWidgetsSide(WidgetsSide &side)
{
    g_side.store(&side);
}

const char *WidgetsLibrarySoname()
{
    return KV_SONAME_KVLABELPRINTER5WIDGETS;
}

WidgetsSide *FindWidgetsSide(QString *why)
{
    if (WidgetsSide *side = g_side.load())
        return side;
    if (platform::LazyLibrary::IsUnavailable(WidgetsLibrarySoname())) {
        if (why)
            *why = platform::LazyLibrary::UnavailableText(WidgetsLibrarySoname());
        return nullptr;
    }
    // Opening the library runs its registration. A library that is opened
    // is never closed; one that failed to open is tried again next time.
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    static platform::LazyLibrary library(WidgetsLibrarySoname());
    if (!library.Open()) {
        if (why)
            *why = library.Error();
        return nullptr;
    }
    if (WidgetsSide *side = g_side.load())
        return side;
    if (why)
        *why = QStringLiteral("The library %1 installed no widgets side.").arg(QLatin1String(WidgetsLibrarySoname()));
    return nullptr;
}

} // namespace kvLabelPrinter5
