#include "app/shell/UrlSeam.h"

#include <QDesktopServices>

namespace Quillmark5 {

namespace {
UrlOpener &InstalledOpener()
{
    static UrlOpener opener;
    return opener;
}
} // namespace

bool OpenUrl(const QUrl &url)
{
    const UrlOpener &opener = InstalledOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
    UrlOpener old = std::move(InstalledOpener());
    InstalledOpener() = std::move(opener);
    return old;
}

} // namespace Quillmark5
