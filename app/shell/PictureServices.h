// Pictures in toolbars and dialogs: the icon sizes of the toolbars, a
// picture placed in its frame, the picture file the user picks and loads,
// the empty colour preview, the picture-adjustment icons and clearing the
// icons of a picture toolbar.
#pragma once

#include "platform/Picture.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QToolBar;
class QWidget;

namespace Quillmark5 {

// --- Icon sizes --------------------------------------------------------------
// Icon size index: 0 = 16 pixels, 1 = 24, 2 = 32, 3 = 40, 4 = 48, 5 = the
// largest size that fits the toolbar's width.
constexpr int32_t kIconSizeAuto = 5;

// The pixel size of an index on toolbar; 0 for an index outside 0 to 5.
// Index 5 counts the toolbar's separators, its plain buttons and its menu
// buttons (an action with a menu, or with a non-empty "Tag" property) and
// gives the largest size whose buttons fit the toolbar's width.
int32_t ToolbarIconPixels(QToolBar *toolbar, int32_t index);
// The fitting size of index 5: f = (width - 8 separators - 7 plain buttons -
// scrollBarWidth x menu buttons) / (plain + menu buttons), rounded (halves to
// even), and 48, 40, 32 or 24 when f reaches it, else 16.
int32_t AutoIconPixels(int32_t width, int32_t separators, int32_t plainButtons, int32_t menuButtons,
                       int32_t scrollBarWidth);
// The size index a new user starts with: the main toolbar 2 on a screen
// wider than 800 pixels, else 0; the tool palette 1 on a screen higher than
// 600 pixels, else 0. 1 when there is no screen.
int32_t DefaultIconSize(bool toolPalette);
int32_t DefaultIconSize(bool toolPalette, const QSize &screen);

// --- Placing a picture ---------------------------------------------------------
// Where the image control goes in frame (flags: the engine's kvPA_Zoom and
// kvPA_Stretch; zoom wins). Zoom: the largest rectangle of the picture's
// aspect ratio that fits, centred; without a picture (empty pictureSize) the
// control keeps its position with width 0. Stretch: the frame. Otherwise
// the control's own size centred in the frame.
QRect FitPictureInFrame(int32_t flags, const QRect &image, const QSize &pictureSize, const QRect &frame);
// The same on widgets: moves and sizes the label that shows the picture.
void FitPictureInFrame(int32_t flags, QLabel *image, const QWidget *frame);

// --- The picture file ------------------------------------------------------------
// The folder the picture dialog starts in and the filter it shows first;
// the dialog writes both back when the user picks a file.
QString &PictureFolder();
int32_t &PictureFilterIndex();
// The engine's open-file dialog for pictures (filter text 110081, or 110082
// when file-name extensions are hidden; title 110085): the chosen path, or
// "" when cancelled.
QString ChoosePictureFile(QWidget *owner);
// The picture of an image file; null for a file that is missing, too large,
// cut short or no picture. Never raises.
platform::PicturePtr LoadPictureFile(const QString &path);

// --- Dialog pictures ----------------------------------------------------------------
// Shows the empty colour (the checkerboard) in a colour preview.
void ClearColorPreview(QLabel *image);
// The icons and tooltips of the five picture-adjustment images (red, green,
// blue, opacity, gamma).
void SetColorChannelIcons(const std::array<QLabel *, 5> &images);
// Removes the icons of every item or action of control (a combo box or a
// toolbar).
void ClearImageCombo(QWidget *control);

} // namespace Quillmark5
