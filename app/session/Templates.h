// The files a new job and the label view start from: "Default.lpa" (the
// template of a new job), "Default.lpl" (its layout when there is no
// template) and "Default.lpi" (the label view's settings, written at every
// exit). The user's own copies come first; the program ships the others.
#pragma once

#include <QString>

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

// The user's copy of name when there is one, else the shipped copy, else "".
QString FindTemplate(const QString &name);
// Where the user's copy of name is (or would be) kept.
QString UserTemplatePath(const QString &name);

// Writes the control's settings part to the user's "Default.lpi". The old
// file stays as it was when the write fails, and the user is told once which
// file could not be kept and why (SettingsNotices.h). Returns whether it
// wrote.
bool SaveEngineSettings(kvLabelPrinter5::LabelPrinter &control);

} // namespace Quillmark5
