// The devices the scanner layer offers and how the user picks one of
// several. The choice goes through a seam so that tests answer it without
// a window; the standard one shows a small list.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace Quillmark5 {

struct ScannerDevice {
    QString name; // what the scanner library opens it by
    QString vendor;
    QString model;
    QString type;
    // "vendor model (name)"
    QString Text() const;
};

// Shows devices over owner and returns the index of the chosen one, or -1
// when the user cancelled.
using ScannerChoice = std::function<int(QWidget *owner, const std::vector<ScannerDevice> &devices)>;
// Installs choice (empty: the standard list); returns the one it replaces.
ScannerChoice SetScannerChoice(ScannerChoice choice);

} // namespace Quillmark5
