// The colour dialog: the program's colour and gradient picker framed by OK
// and Cancel. The dialog has no logic of its own; its two openers set the
// picker up before it is shown and read it afterwards:
//
// - ColorPlusDialogWindow, the dialog EditColorPlus shows for a fill: the
//   picker starts from the settings text in the fill's Tag, and from the
//   fill itself when that text does not restore it. OK without a change
//   hands the fill back as it was.
// - EditColorSetting, for a colour with its settings text (the options):
//   the picker starts from the settings text, else from the colour alone,
//   and offers one plain colour.
#pragma once

#include "app/shell/ColorPlusDialog.h"
#include "platform/OleColor.h"

#include <QDialog>
#include <QString>
#include <memory>

class QPushButton;

namespace kvLabelPrinter5 {
class ColorPlus;
}

namespace Quillmark5 {

class ColorPicker;

class ColorDialog : public QDialog {
public:
    // Captioned with text 110037 until an opener sets its own caption.
    explicit ColorDialog(QWidget *owner = nullptr);
    ~ColorDialog() override;

    // True once the dialog was closed with OK.
    bool Success() const { return success_; }
    ColorPicker *Picker() const { return cpsMain_; }
    QPushButton *OkButton() const { return cmdOk_; }
    QPushButton *CancelButton() const { return cmdCancel_; }

    // The opener's set-up: the picker from settings, else from fallback (a
    // fill; nullptr: the picker stays as it is), then single-colour mode.
    // True when the settings text restored the picker.
    bool Prepare(const QString &settings, const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fallback,
                 bool singleColor);
    // True when the picker describes something else than after Prepare.
    bool Changed() const;
    // The picker was set up from a stored settings text of its own, not
    // from the colour being edited: OK takes what it shows.
    void SetFromStoredState(bool stored) { fromStoredState_ = stored; }
    bool FromStoredState() const { return fromStoredState_; }

    void accept() override;

private:
    ColorPicker *cpsMain_;
    QPushButton *cmdOk_;
    QPushButton *cmdCancel_;
    QString preparedSettings_;
    bool success_ = false;
    bool fromStoredState_ = false;
};

// EditColorPlus's dialog (installed by RegisterColorAndRotationDialogs).
class ColorPlusDialogWindow final : public ColorPlusDialog {
public:
    // result comes in as a copy of the fill being edited (or nullptr).
    bool Edit(QWidget *owner, const QString &caption, const QString &settings, bool singleColor,
              std::shared_ptr<kvLabelPrinter5::ColorPlus> &result) override;
    // What OK hands back from a prepared dialog: the start fill as it was
    // when nothing changed (and the picker could show it), else the
    // picker's fill.
    static std::shared_ptr<kvLabelPrinter5::ColorPlus>
    Result(ColorDialog &dialog, const std::shared_ptr<kvLabelPrinter5::ColorPlus> &start, bool singleColor);
};

// The colour dialog over owner on one plain colour and its settings text,
// captioned with text 110037, " - " and text 102019. On OK true with color
// and settings set from the picker (unchanged colour when nothing changed).
bool EditColorSetting(QWidget *owner, platform::OleColor &color, QString &settings);
// The set-up of EditColorSetting, for tests: the picker from settings, else
// from the colour alone; single colour.
void PrepareColorSetting(ColorDialog &dialog, platform::OleColor color, const QString &settings);
// What EditColorSetting takes from a dialog closed with OK.
void ReadColorSetting(ColorDialog &dialog, platform::OleColor &color, QString &settings);

} // namespace Quillmark5
