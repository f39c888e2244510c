// The program's own pictures: icons, small pictures, backgrounds, data-source
// pictures, the click cursor and the colour picker's tint square, compiled in
// from resources/quillmark.qrc (drawn by tools/gen_icons.py). Every resource
// is found by its upper-case name within its type:
//
//   "ICONS"   toolbar, menu, dialog and document icons ("TLBPRINT32", "CHECKMARK")
//   "GIF"     small pictures ("FLAG_DE", "BCD_EAN13", "FONT_TT", "DEFAULT_GFX")
//   "JPG"     window backgrounds ("BACK_SPLASH")
//   "PNG"     data-source pictures ("DATA_EXCEL")
//   "CURSOR"  mouse pointers ("CLICK")
//   "BITMAP"  the colour picker's tint square ("COLORS")
//
// The drawings are SVG; a resource read as bytes is handed out as the PNG
// file of its drawing at its own size (an icon whose name ends in 16, 24, 32,
// 40 or 48 at that size), so that every picture reader of the program and
// of the engine takes it.
#pragma once

#include "platform/OleColor.h"
#include "platform/Picture.h"

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace Quillmark5 {

// The error a missing resource raises (the platform's "resource not found").
constexpr int32_t kErrResourceNotFound = 326;

// True when the resource exists.
bool ResourceExists(const QString &name, const QString &type);
// Every name of a resource type, sorted.
QStringList ResourceNames(const QString &type);
// The size at which the resource is drawn by default.
QSize ResourceSize(const QString &name, const QString &type);
// The resource drawn at size (its own size when size is empty), with its
// transparency. Raises kErrResourceNotFound for a name that does not exist.
QImage ResourceImage(const QString &name, const QString &type, const QSize &size = QSize());
// The bytes of the resource as a picture file (PNG). Raises
// kErrResourceNotFound for a name that does not exist.
QByteArray ResourceBytes(const QString &name, const QString &type);

// A picture of the bytes of a whole picture file; null for no bytes or bytes
// that are not a picture.
platform::PicturePtr PictureFromBytes(const QByteArray &bytes);
// A picture of a resource; raises kErrResourceNotFound for a name that does
// not exist.
platform::PicturePtr PictureFromResource(const QString &name, const QString &type);
// An icon resource. Where a freedesktop icon name fits the command the
// desktop's icon theme answers first; our drawing is the fallback. Raises
// kErrResourceNotFound for a name that does not exist.
QIcon IconFromResource(const QString &name);
// The freedesktop name that stands for an icon resource; empty when none fits.
QString ThemeIconName(const QString &name);
// The flag of a language (1 to 18): the "GIF" resource "FLAG_" and its
// upper-case code; a null icon when there is none.
QIcon LanguageFlagIcon(int32_t language);
// The cursor resource with its hot spot; the arrow when it does not exist.
QCursor CursorFromResource(const QString &name);

// A square picture of size x size pixels of the "PNG" resource over
// backColor, made by the engine's picture object; null on any error.
platform::PicturePtr LoadPngResource(const QString &name, platform::OleColor backColor, int32_t size);
// The "PNG" resource that pictures a data-source connection type; empty for
// a type without a picture. The newer Access format (20) shows the Access
// picture like the older one (5).
QString DataSourceIconName(int32_t connectionType);
// LoadPngResource of the connection type's picture; null without one.
platform::PicturePtr DataSourceIcon(int32_t connectionType, platform::OleColor backColor, int32_t size);

} // namespace Quillmark5
