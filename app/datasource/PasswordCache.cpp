#include "app/datasource/PasswordCache.h"

namespace Quillmark5 {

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
