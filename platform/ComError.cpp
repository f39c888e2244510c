#include "platform/ComError.h"

namespace platform {

ComError::ComError(int32_t number, QString source, QString description)
    : std::runtime_error(description.toStdString()), number_(number), source_(std::move(source)),
      description_(std::move(description))
{
}

QString StandardErrorText(int32_t number)
{
    switch (number) {
    case kErrInvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case kErrOverflow: return QStringLiteral("Overflow");
    case kErrSubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case kErrTypeMismatch: return QStringLiteral("Type mismatch");
    case kErrObjectVariableNotSet: return QStringLiteral("Object variable or With block variable not set");
    case kErrInvalidFileFormat: return QStringLiteral("Invalid file format.");
    case kErrInvalidPropertyValue: return QStringLiteral("Invalid value.");
    case kErrKeyAlreadyAssociated:
        return QStringLiteral("This key is already associated with an element of this collection");
    default: return QString();
    }
}

void RaiseRuntimeError(int32_t number)
{
    throw ComError(number, QString(), StandardErrorText(number));
}

} // namespace platform
