// Runs an action and hands back the platform::ComError it threw; an error
// numbered 0 when it threw none.
#pragma once

#include "platform/ComError.h"

#include <functional>

namespace QuillmarkTest {

inline platform::ComError ComErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const platform::ComError &e) {
        return e;
    }
    return platform::ComError(0, QString(), QString());
}

} // namespace QuillmarkTest
