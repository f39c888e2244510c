#include "app/datasource/servers/ServerLinks.h"

#include "app/datasource/PasswordCache.h"
#include "engine/model/DataHolder.h"

namespace Quillmark5 {

namespace {

PasswordKey KeyOfHolder(const kvLabelPrinter5::DataHolder &holder)
{
    return LinkPasswordKey(holder.ConnectionType(), holder.Server(), holder.Port(), holder.Database(),
                           holder.UserID(), holder.File());
}

} // namespace

bool LinkConnectsOrRunsQuery(int32_t connectionType, bool executeAsQuery)
{
    switch (connectionType) {
    case 13:
    case 14:
    case 15:
    case 16: return true;
    // Text, clipboard, contacts and the bulk-mail list run no query text.
    case 6:
    case 17:
    case 18:
    case 21:
    case 22: return false;
    default: return connectionType > 0 && executeAsQuery;
    }
}

bool LinkConnectsOrRunsQuery(const kvLabelPrinter5::DataHolder &holder)
{
    return LinkConnectsOrRunsQuery(holder.ConnectionType(), holder.ExecuteAsQuery());
}

void RememberLinkPassword(kvLabelPrinter5::DataHolder &holder, const QString &password)
{
    const PasswordKey key = KeyOfHolder(holder);
    if (password.isEmpty())
        PasswordCache::Instance().Forget(key);
    else
        PasswordCache::Instance().Store(key, password);
    holder.SetPassword(QString());
}

QString LinkPassword(const kvLabelPrinter5::DataHolder &holder)
{
    return PasswordCache::Instance().Find(KeyOfHolder(holder)).value_or(QString());
}

} // namespace Quillmark5
