// Content of first-format label files. Such files hold the text of page
// boxes, texts and barcodes as plain values (a caption with placeholder
// tokens such as "#p#", or a data-binding triple of field, mode and format)
// instead of chunk lists. While such a file loads, the readers call these
// converters to build the owner's chunk list from the old values. Undo
// snapshots are never converted.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace kvLabelPrinter5 {

class PropertyBag;
class RtfStringExs;

// One piece of a scanned caption or text.
struct LegacyChunk {
    enum Kind { Plain, Token, Field };
    Kind kind = Plain;
    QString text; // the characters, the token letters or the field name
    bool operator==(const LegacyChunk &) const = default;
};

// Which tokens a scan knows: page-box captions know "#p#", "#P#", "#D#",
// "#d#", "#T#"; texts know "#p#", "#c#", "#r#", "#n#", "#D#", "#d#", "#T#"
// and fields in "[" "]". Both know "#TL#", "#FL#" and "#LL#".
enum class LegacyScan { Caption, Text };

// Splits a text into plain, token and field chunks. A "#" or "[" that opens
// nothing is a plain character.
std::vector<LegacyChunk> ScanLegacyText(const QString &text, LegacyScan scan);

// Appends the items of a page-box caption to the list.
void ConvertLegacyCaption(RtfStringExs &list, const QString &caption);

// Appends the items of a first-format text element (prefix + "DataField",
// "DataFormat", "DataMode", "Tag" + e). Nothing fails out of it: a missing
// value ends the conversion with what was appended so far.
void ConvertLegacyElementText(RtfStringExs &list, PropertyBag &bag, const QString &prefix, int32_t e);

// Replaces the content of a first-format barcode: mode "1" the code as one
// plain item, mode "2" one field item. When DataField or DataMode is
// missing, the list stays as it was.
void ConvertLegacyDataField(RtfStringExs &list, PropertyBag &bag, const QString &prefix, int32_t e,
                            const QString &code);

} // namespace kvLabelPrinter5
