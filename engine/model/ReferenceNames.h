// The process-wide display names of references and the counter word, shared
// by the captions of every content chunk of every control in the process.
// A control start (and every change of the system settings) resets them to
// the English defaults through InitReferenceNames.
#pragma once

#include <QString>
#include <cstdint>

namespace kvLabelPrinter5 {

// Names 0..16 back to their English defaults and the counter word back to
// "Counter"; name 17 (the modulo-10 check digit) is left as it is.
void InitReferenceNames();
// Stores the name of reference n (0..17); any other n is ignored.
void SetReferenceDisplayName(int32_t n, const QString &name);
void SetCounterDisplayName(const QString &name);
// The name of reference n; empty outside 0..17.
QString GetReferenceName(int32_t n);
QString GetCounterDisplayName();

} // namespace kvLabelPrinter5
