#include "app/host/JobHost.h"

#include "app/shell/MainWindowRef.h"

#include <QWidget>
#include <QVariant>

namespace Quillmark5 {

namespace {

constexpr const char *kJobHostProperty = "kvJobHost";

} // namespace

IJobHost *JobHostOf(const QObject *window)
{
    if (!window)
        return nullptr;
    return static_cast<IJobHost *>(window->property(kJobHostProperty).value<void *>());
}

void SetJobHost(QObject *window, IJobHost *host)
{
    if (window)
        window->setProperty(kJobHostProperty, host ? QVariant::fromValue(static_cast<void *>(host)) : QVariant());
}

IJobHost *MainJobHost()
{
    return JobHostOf(MainWindowWidget());
}

} // namespace Quillmark5
