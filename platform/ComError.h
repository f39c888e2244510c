// The one error type of the code base. It carries what a COM error carries:
// a number, a source and a description. Engine errors, collection errors and
// the object error 91 all travel as ComError.
#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace platform {

class ComError : public std::runtime_error {
public:
    ComError(int32_t number, QString source, QString description);

    int32_t Number() const { return number_; }
    const QString &Source() const { return source_; }
    const QString &Description() const { return description_; }

private:
    int32_t number_;
    QString source_;
    QString description_;
};

// Standard run-time error numbers of the host language that the code raises.
enum RuntimeErrorNumber : int32_t {
    kErrInvalidProcedureCall = 5,
    kErrOverflow = 6,
    kErrSubscriptOutOfRange = 9,
    kErrTypeMismatch = 13,
    kErrObjectVariableNotSet = 91,
    kErrInvalidFileFormat = 321,
    kErrInvalidPropertyValue = 380,
    kErrKeyAlreadyAssociated = 457,
};

// The standard text of a run-time error number ("Invalid value." for 380 and
// so on); empty for numbers without a standard text.
QString StandardErrorText(int32_t number);

// Throws ComError with the standard text of a run-time error number.
[[noreturn]] void RaiseRuntimeError(int32_t number);

} // namespace platform
