// Pictures from a scanner or camera, for the picture toolbars' TWAIN
// buttons (graphic editor, page-box editor, the sheet's screen image). A
// dialog makes one object per acquisition, sets the owner, lets the user
// choose the device and takes one picture. The picture is handed over in
// memory; nothing is written to disk.
#pragma once

#include <QByteArray>

class QWidget;

namespace Quillmark5 {

class cEZTwain {
public:
    cEZTwain();
    ~cEZTwain();
    cEZTwain(const cEZTwain &) = delete;
    cEZTwain &operator=(const cEZTwain &) = delete;

    // True when the program has a scanner layer at all; the TWAIN buttons
    // are disabled without one.
    static bool Available();

    QWidget *hWndOwner() const { return owner_; }
    void setHWndOwner(QWidget *lhWndOwner) { owner_ = lhWndOwner; }

    // Lets the user choose the device (one device is taken at once). False
    // when there is none or the user cancelled; the reason has been shown.
    bool SelectImageSource();
    // Acquires one picture from the chosen device as PNG bytes; empty when
    // nothing was acquired (cancelled or failed; a failure has been shown).
    QByteArray AquireToByteArray();

private:
    QWidget *owner_ = nullptr;
    struct Device;
    Device *device_ = nullptr;
};

} // namespace Quillmark5
