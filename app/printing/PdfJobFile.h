// The file the PDF printer writes for the next job. Where the user chose no
// file, the PDF printer writes a fresh numbered file for each job, named
// after the job. The printer dialog shows that file, so it is fixed when
// the dialog opens and the job after the dialog writes exactly that file;
// after the job the settings are back to "no file chosen", so that the
// next job does not write over it.
#pragma once

#include <QString>

namespace kvLabelPrinter5 {
class PrintSettings;
}

namespace Quillmark5 {

class PdfJobFile {
public:
    // Names the job (the spooler's document name and the stem of a fresh
    // file). With fixFile, on the PDF printer without a chosen file, the
    // fresh file of the next job is fixed now.
    void Prepare(kvLabelPrinter5::PrintSettings &settings, const QString &documentName, bool fixFile);
    // After the job, or a dialog that was not confirmed: a fixed file that
    // the user did not replace in the dialog is "no file chosen" again.
    void Release(kvLabelPrinter5::PrintSettings &settings);
    // The file fixed for the next job; empty when none is.
    QString Fixed() const { return fixed_; }

private:
    QString fixed_;
};

} // namespace Quillmark5
