// A change of the system settings (theme, palette, application font,
// locale) reaches every window of the program that depends on them: the
// main window passes it on to each window implementing IWinIniChange, shown
// or hidden, and then reads the locale's number and date settings again.
#pragma once

class QWidget;

namespace Quillmark5 {

class IWinIniChange {
public:
    virtual ~IWinIniChange() = default;
    // Re-reads the system settings the window depends on (fonts, colours,
    // metrics).
    virtual void Change() = 0;
};

// Calls Change on first (when it implements the interface), then on every
// other window of the application that implements it, hidden ones
// included; then reloads the locale settings.
void BroadcastWinIniChange(QWidget *first);

} // namespace Quillmark5
