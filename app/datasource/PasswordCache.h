// Passwords of data-source links, kept in memory for the run only: never
// written to a label file, the settings or the undo history.
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

namespace Quillmark5 {

// What a password belongs to: a server login (kind, server, port, database,
// user) or a password-protected file (kind and file).
struct PasswordKey {
    int32_t type = 0;
    QString server;
    QString port;
    QString database;
    QString user;
    QString file;

    bool operator<(const PasswordKey &o) const
    {
        return std::tie(type, server, port, database, user, file) <
               std::tie(o.type, o.server, o.port, o.database, o.user, o.file);
    }
};

class PasswordCache {
public:
    static PasswordCache &Instance();

    std::optional<QString> Find(const PasswordKey &key) const;
    void Store(const PasswordKey &key, const QString &password);
    void Forget(const PasswordKey &key);
    void Clear();

private:
    mutable std::mutex mutex_;
    std::map<PasswordKey, QString> passwords_;
};

} // namespace Quillmark5
