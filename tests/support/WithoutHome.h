// Takes HOME and the XDG base folder variables away while it lives, as in a
// service or a cron job started without them; puts them back when it goes.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <utility>

namespace kvtest {

class WithoutHome {
public:
    WithoutHome()
    {
        for (auto &[name, value] : saved_) {
            value = {qEnvironmentVariableIsSet(name), qgetenv(name)};
            qunsetenv(name);
        }
    }
    ~WithoutHome()
    {
        for (const auto &[name, value] : saved_)
            if (value.first)
                qputenv(name, value.second);
    }
    WithoutHome(const WithoutHome &) = delete;
    WithoutHome &operator=(const WithoutHome &) = delete;

private:
    std::array<std::pair<const char *, std::pair<bool, QByteArray>>, 5> saved_{{{"HOME", {}},
                                                                                 {"XDG_CONFIG_HOME", {}},
                                                                                 {"XDG_DATA_HOME", {}},
                                                                                 {"XDG_CACHE_HOME", {}},
                                                                                 {"XDG_STATE_HOME", {}}}};
};

} // namespace kvtest
