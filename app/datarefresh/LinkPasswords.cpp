#include "app/datarefresh/LinkPasswords.h"

#include "app/datasource/PasswordCache.h"
#include "engine/model/DataHolder.h"

namespace Quillmark5 {

namespace {

PasswordKey RefreshPasswordKey(const kvLabelPrinter5::DataHolder &h)
{
    return LinkPasswordKey(h.ConnectionType(), h.Server(), h.Port(), h.Database(), h.UserID(), h.File());
}

} // namespace

bool LinkNeedsPassword(const kvLabelPrinter5::DataHolder &holder)
{
    switch (holder.ConnectionType()) {
    case 16:
        if (holder.Extra7().toBool())
            return false;
        break;
    case 13:
    case 14:
    case 15: break;
    default: return false;
    }
    return !PasswordCache::Instance().Find(RefreshPasswordKey(holder)).has_value();
}

void KeepAskedLinkPassword(const kvLabelPrinter5::DataHolder &holder, const QString &password)
{
    PasswordCache::Instance().Store(RefreshPasswordKey(holder), password);
}

void ForgetLinkPassword(const kvLabelPrinter5::DataHolder &holder)
{
    PasswordCache::Instance().Forget(RefreshPasswordKey(holder));
}

} // namespace Quillmark5
