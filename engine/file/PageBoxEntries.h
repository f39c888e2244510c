// Entries of one page box in a property bag, under the prefix "PageBox" + i
// (i its Index): "BackStyle", "WrapText", "Font", "BorderSize",
// "BorderStyle", "Key", "PageVisibility", "Position", the picture under
// "ImagePlus", "Selected", "Shape", "ShapeRoundRectRatio", "Tag",
// "TextAlignment", "TextFit", "Visible", "Rotation", "PhysicalL",
// "PhysicalT", "PhysicalW", "PhysicalH", "LastSelectL", "LastSelectT",
// "LastSelectW", "LastSelectH", "GeometricsTag", "MouseAware", "Name",
// "TextRotation", "RenderOrder", and the sub-records "BackColors",
// "ForeColors", "BorderColors" (fills) and "RtfExCollection" (content).
// First-format files hold "Caption" in place of the content list.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {

class PageBox;
class PageBoxes;
class PropertyBag;
struct PropertyRecord;

QString PageBoxPrefix(int32_t i);

// Writes the entry of one page box, numbered by its Index. Errors pass on.
// With legacyCaption the content is stored as a first-format "Caption".
void WritePageBoxEntry(const PageBox &box, PropertyBag &bag, bool legacyCaption = false);
// Fills a page box just created for stored entry i. Single values that are
// absent or refused are skipped; a damaged chunk list raises 321.
void ReadPageBoxEntry(int32_t i, PageBox &box, PropertyBag &bag, bool legacyFile);
// The page box's properties as its entry lists them (the render order and
// the key stay the box's own); see PropertyRecord. Restore raises 5 for a
// record of an element.
PropertyRecord TakePageBoxProperties(const PageBox &box);
void RestorePageBoxProperties(PageBox &box, const PropertyRecord &record);

// A new page box with the reader's fixed arguments and the key.
std::shared_ptr<PageBox> CreatePageBoxForEntry(PageBoxes &boxes, const QString &key);

// Gives the page boxes read from entries 1..n (boxes[i-1] from entry i)
// their stored drawing order, behind the `before` boxes the control held
// already: the loaded boxes take the orders before+1 .. before+n in the
// order of their stored "RenderOrder" (entry number breaking ties; a box
// without a stored order after those with one). The old boxes keep theirs.
void ApplyPageBoxOrder(const std::vector<std::shared_ptr<PageBox>> &boxes, PropertyBag &bag, int32_t before);

} // namespace kvLabelPrinter5
