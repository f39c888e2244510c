// Small services the dialogs share: where a dialog opens and on which tab,
// text selection, the Ctrl key, the alignment choices of a combo box, a
// check box as a group box's title, tab mnemonics, and the dialog that edits
// one active-text item (a reference, counter or data field).
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace kvLabelPrinter5 {
class IMoveable;
class RtfStringEx;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// The remembered placement of one dialog for the life of the process, in
// screen pixels (the frame's top-left corner).
struct DialogPlacement {
    int32_t Left = 0;
    int32_t Top = 0;
    bool Saved = false;
    int16_t LastTab = 0; // zero-based tab shown when the dialog last closed
};

void SaveFormPosition(QWidget *dialog, DialogPlacement &placement, int16_t tab);
// Moves dialog to its remembered place, or centres it over the main window
// (over the screen when there is none) the first time. A place that lies
// off every screen is moved into the nearest screen's available area.
void PlaceForm(QWidget *dialog, const DialogPlacement &placement);
// The top-left corner that keeps a frame on screen: unchanged when the
// frame meets one of the areas, else the frame moved into the nearest one.
QPoint KeepOnScreen(const QRect &frame, const std::vector<QRect> &areas);
// The available areas of the screens.
std::vector<QRect> ScreenAreas();

void SelectAllText(QLineEdit *box);
bool IsCtrlDown();
// True once the array holds an allocation, even of no bytes; false for a
// null array (never filled, or cleared).
bool ArrayHasData(const QByteArray &data);
// Appends Left/Centre/Right (or Top/Middle/Bottom) with their alignment
// flags as item data; nothing is selected.
void FillAlignmentCombo(QComboBox *combo, bool horizontal);
// Makes a check box or option button the title line of a group box: it takes
// the group's title as its caption and sits first in the group's layout.
// Any other control is left alone.
void AttachCaptionCheckBox(QWidget *control, QGroupBox *group);
// Gives every tab caption without "&" an access key: the first letter of one
// of its words, else any of its letters, that neither another tab nor a
// control of the window uses already (the tab titles stay in view above
// every page, so they must differ from the keys of all pages). Call it once
// the window's controls exist; a caption with no free letter gets none.
// laterCaptions: captions a control takes later (their keys are kept free).
void AddTabMnemonics(QTabWidget *tabs, const QStringList &laterCaptions = {});

// The item dialog that edits one active-text chunk; returns its Success.
class ActiveTextDialog {
public:
    virtual ~ActiveTextDialog() = default;
    virtual bool Edit(QWidget *owner, const QString &caption, const std::shared_ptr<kvLabelPrinter5::RtfStringEx> &item,
                      const std::shared_ptr<kvLabelPrinter5::IMoveable> &element, int32_t groupIndex) = 0;
};
using ActiveTextDialogFactory = std::function<std::unique_ptr<ActiveTextDialog>()>;
// Installs the factory of the item dialog; returns the one it replaces.
ActiveTextDialogFactory SetActiveTextDialogFactory(ActiveTextDialogFactory factory);

// Builds an item of the kind (1 reference, 2 counter, 3 data field) from the
// arguments, shows the item dialog over owner and returns the edited item,
// or nullptr when it was cancelled or the values are refused (a kind,
// reference or counter type the engine refuses, digits outside 0 to 255, a
// wrap value that is no number).
std::shared_ptr<kvLabelPrinter5::RtfStringEx>
EditActiveText(QWidget *owner, const std::shared_ptr<kvLabelPrinter5::IMoveable> &element, int32_t kind,
               int32_t groupIndex, const QString &fieldName, int32_t reference, const QString &format,
               int32_t counterType, double counterStart, int32_t counterStep, int32_t counterDigits,
               bool updateAfterPrint, int32_t repetitions, bool restartAtGroup, const QString &wrapValue);

} // namespace Quillmark5
