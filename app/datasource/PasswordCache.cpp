#include "app/datasource/PasswordCache.h"

namespace Quillmark5 {

PasswordKey LinkPasswordKey(int32_t type, const QString &server, const QString &port, const QString &database,
                            const QString &user, const QString &file)
{
    PasswordKey key;
    key.type = type;
    switch (type) {
    case 13:
    case 14: // MySQL
        key.server = server.trimmed();
        key.port = port.trimmed();
        key.database = database;
        key.user = user;
        break;
    case 15: // Oracle
        key.server = server.trimmed();
        key.user = user;
        break;
    case 16: // SQL Server
        key.server = server.trimmed();
        key.database = database;
        key.user = user;
        break;
    default: // password-protected files and folders
        key.file = file;
        break;
    }
    return key;
}

PasswordCache &PasswordCache::Instance()
{
    static PasswordCache cache;
    return cache;
}

std::optional<QString> PasswordCache::Find(const PasswordKey &key) const
{
    std::lock_guard lock(mutex_);
    const auto it = passwords_.find(key);
    if (it == passwords_.end())
        return std::nullopt;
    return it->second;
}

void PasswordCache::Store(const PasswordKey &key, const QString &password)
{
    std::lock_guard lock(mutex_);
    passwords_[key] = password;
}

void PasswordCache::Forget(const PasswordKey &key)
{
    std::lock_guard lock(mutex_);
    passwords_.erase(key);
}

void PasswordCache::Clear()
{
    std::lock_guard lock(mutex_);
    passwords_.clear();
}

} // namespace Quillmark5
