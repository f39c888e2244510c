// A colour page of the editors: one colour picker with a row above it for
// the host's own controls (a "show background" box, a frame width), and the
// colour popup: a click on the picker's sample shows Copy, Paste and
// Default after 20 ms, and Ctrl+C, Ctrl+V and Ctrl+D in the picker run them
// at once. Copy and Paste go through the program-wide copied colour, so a
// colour copied in one editor pastes in another; Default sets the page's
// default colour. The editor gives each page its default colour and whether
// it takes gradients (a page that does not shows the single-colour area
// only, and its Paste is offered for solid copies only).
#pragma once

#include "app/menus/IColorMenu.h"
#include "app/menus/PopupRequest.h"
#include "platform/Event.h"
#include "platform/OleColor.h"

#include <QWidget>
#include <memory>

class QHBoxLayout;
class QTabWidget;

namespace kvLabelPrinter5 {
class ColorPlus;
}

namespace Quillmark5 {

class ColorPicker;

class ColorTab : public QWidget, public IColorMenu {
public:
    ColorTab(platform::OleColor defaultColor, bool allowGradients, QWidget *parent = nullptr);
    ~ColorTab() override;

    ColorPicker *Picker() const { return picker_; }
    // The row above the picker; hosts add their controls to it.
    QHBoxLayout *TopRow() const { return topRow_; }

    platform::OleColor DefaultColor() const { return defaultColor_; }
    bool AllowGradients() const { return allowGradients_; }

    // Shows fill: the picker settings kept in its Tag when the picker takes
    // them, else the fill itself. Raises no Changed.
    void LoadFill(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill);
    // Shows a plain colour (settings text first, when given and taken).
    void LoadColor(platform::OleColor color, const QString &settings = QString());
    // A new fill as the picker shows it; its Tag holds the settings text.
    std::shared_ptr<kvLabelPrinter5::ColorPlus> Fill() const;

    // Whether the picker takes input (the host's check box decides).
    void SetEnabledColors(bool enabled);
    bool EnabledColors() const;

    // IColorMenu, for the popup and the clipboard keys.
    void Copy() override;
    void Paste() override;
    void Default() override;
    bool AllowFading() const override { return allowGradients_; }

    // Raised when the user changes the colour, and by Paste and Default
    // (also when nothing could be pasted); not by Copy or loading.
    platform::Event<> Changed;
    // Raised when the sample was clicked, before the popup is requested.
    platform::Event<> MenuRequested;

    // The pending popup, for tests.
    PopupRequest &Popup() { return popup_; }

private:
    void ShowFill(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill);

    platform::OleColor defaultColor_;
    bool allowGradients_;
    bool loading_ = false;
    ColorPicker *picker_ = nullptr;
    QHBoxLayout *topRow_ = nullptr;
    PopupRequest popup_;
    platform::Connection colorsChange_;
    platform::Connection sampleClick_;
    platform::Connection clipboardKey_;
};

// AddTabMnemonics for an editor with colour pages: a page's area button
// reads "Gradient >>" or "<< Plain colour" by the area it shows, so the tabs
// keep clear of the keys of both captions, whichever shows now.
void AddEditorTabMnemonics(QTabWidget *tabs);

} // namespace Quillmark5
