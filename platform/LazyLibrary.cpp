#include "platform/LazyLibrary.h"

#include <QByteArray>
#include <QSet>

#include <atomic>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace platform {

namespace {

// The sonames made unavailable; the count lets the common case (none) skip
// the lock.
std::atomic<int> unavailableCount{0};
std::mutex unavailableMutex;

QSet<QByteArray> &UnavailableSet()
{
    static QSet<QByteArray> set;
    return set;
}

QString DlErrorText()
{
    const char *text = dlerror();
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown reason");
}

} // namespace

void *OpenSharedLibrary(const char *soname, int flags)
{
    Dl_info self{};
    if (dladdr(reinterpret_cast<void *>(&OpenSharedLibrary), &self) && self.dli_fname) {
        std::string path(self.dli_fname);
        const std::string::size_type slash = path.rfind('/');
        if (slash != std::string::npos) {
            path.replace(slash + 1, std::string::npos, soname);
            if (::access(path.c_str(), F_OK) == 0)
                return dlopen(path.c_str(), flags);
        }
    }
    return dlopen(soname, flags);
}

LazyLibrary::LazyLibrary(const char *soname) : soname_(soname) {}

bool LazyLibrary::Open()
{
    if (handle_)
        return true;
    dlerror();
    // Local binding: the library's symbols serve only the tables resolved
    // from it and cannot replace anybody else's.
    handle_ = OpenSharedLibrary(soname_, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        error_ =
            QStringLiteral("The library %1 cannot be loaded (%2).").arg(QString::fromLatin1(soname_), DlErrorText());
        return false;
    }
    return true;
}

void *LazyLibrary::Symbol(const char *name)
{
    if (!handle_) {
        error_ = QStringLiteral("The library %1 is not loaded.").arg(QString::fromLatin1(soname_));
        return nullptr;
    }
    dlerror();
    void *address = dlsym(handle_, name);
    if (!address)
        error_ = QStringLiteral("The library %1 has no function %2 (%3).")
                     .arg(QString::fromLatin1(soname_), QString::fromLatin1(name), DlErrorText());
    return address;
}

void LazyLibrary::SetUnavailable(const char *soname, bool unavailable)
{
    const std::lock_guard<std::mutex> lock(unavailableMutex);
    QSet<QByteArray> &set = UnavailableSet();
    if (unavailable)
        set.insert(QByteArray(soname));
    else
        set.remove(QByteArray(soname));
    unavailableCount.store(int(set.size()));
}

bool LazyLibrary::IsUnavailable(const char *soname)
{
    if (unavailableCount.load(std::memory_order_relaxed) == 0)
        return false;
    const std::lock_guard<std::mutex> lock(unavailableMutex);
    return UnavailableSet().contains(QByteArray::fromRawData(soname, qsizetype(qstrlen(soname))));
}

QString LazyLibrary::UnavailableText(const char *soname)
{
    return QStringLiteral("The library %1 cannot be loaded (it is turned off).").arg(QString::fromLatin1(soname));
}

} // namespace platform
