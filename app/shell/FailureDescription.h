// The words a caught failure carries, for a message that says why.
#pragma once

#include "platform/ComError.h"

#include <QString>
#include <exception>

namespace Quillmark5 {

// The description of an error, the text of another exception, or fallback
// when the failure says nothing.
inline QString FailureDescription(std::exception_ptr failure, const QString &fallback)
{
    try {
        std::rethrow_exception(failure);
    } catch (const platform::ComError &e) {
        if (!e.Description().isEmpty())
            return e.Description();
    } catch (const std::exception &e) {
        if (*e.what())
            return QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return fallback;
}

} // namespace Quillmark5
