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

// The key of a link's password, the same for every part of the program that
// fills or reads the cache: a server login keeps only what its kind connects
// with (the port for MySQL, the database except for Oracle), a file kind
// keeps its file.
PasswordKey LinkPasswordKey(int32_t type, const QString &server, const QString &port, const QString &database,
                            const QString &user, const QString &file);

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
