// Entries of the value objects of a job in a property bag: fills, content
// chunk lists and data-source settings, each under a name prefix that the
// caller chooses (the group, element or page-box prefix). The readers fill
// an object that the owner already holds; the owner keeps that object.
#pragma once

#include <QString>

namespace kvLabelPrinter5 {

class PropertyBag;
class ColorPlus;
class RtfStringExs;
class DataHolder;
class ImagePlus;

// Fill: prefix + "Color1", "Color2" (32-bit integers, OLE colours as
// stored), "Blend1", "Blend2" (bytes), "Angle" (single), "Tag" (as held).
// The writer passes errors on (a Tag the bag cannot store fails it). The
// reader takes each value on its own: an absent, unconvertible or refused
// value leaves its member as it was.
void WriteColorPlusEntry(const ColorPlus &fill, PropertyBag &bag, const QString &prefix);
void ReadColorPlusEntry(ColorPlus &fill, PropertyBag &bag, const QString &prefix);

// Chunk list: prefix + "_COUNT", then per item k (from 1) prefix + "_" + k +
// "_" + Font, ForeColors, BackColors, Reference, CounterStart, CounterStep,
// Format, Field, CounterUpdateAfterPrint, CounterNumDigits, CounterType,
// ExStringType, PlainText, Tag1..Tag4, CounterRepetitions,
// CounterSeedAtGroupStart, CounterWrapValue, CounterSeedOffset. A single
// write that fails is skipped.
void WriteRtfExCollection(const RtfStringExs &list, PropertyBag &bag, const QString &prefix);
// Empties the list and rebuilds it from the stored items; an item the list
// refuses is skipped. A stored count larger than the entries the bag holds
// under the prefix raises 321 and leaves the list as it was.
void ReadRtfExCollection(RtfStringExs &list, PropertyBag &bag, const QString &prefix);
// Counts an element's text just read against the load's memory budget: it
// is laid out whole when it is drawn (see PictureBytes::DecodeSession).
void HoldTextForDrawing(const RtfStringExs &list);

// Data-source settings under prefix (group prefix + "DataHolder"). The
// record set is stored only when includeRecordset is set and the holder has
// one; otherwise "Recordset" holds no object. The password is a secret: it
// is written as an empty text, and a stored password is never read back.
void WriteDataHolderEntry(const DataHolder &holder, PropertyBag &bag, const QString &prefix, bool includeRecordset);
void ReadDataHolderEntry(DataHolder &holder, PropertyBag &bag, const QString &prefix);

// Picture: prefix + "Alpha", "Blue", "Gamma", "Green" (singles),
// "ImageData" (bytes), "PictureAlign" (32-bit), "Red" (single),
// "PersistGdiPlus" (Boolean), "InterpolationMode", "ImageType" (32-bit) and,
// for type 1 only, "ImageStream" (the image-file bytes). The reader keeps a
// member whose value is absent or refused, then loads the picture from
// "ImageStream" (type 1) or "ImageData"; nothing fails out of it.
void WriteImagePlusEntry(const ImagePlus &picture, PropertyBag &bag, const QString &prefix);
void ReadImagePlusEntry(ImagePlus &picture, PropertyBag &bag, const QString &prefix);

} // namespace kvLabelPrinter5
