// The print settings in a property bag: 26 entries under a name prefix (the
// control uses "PrinterSettings"), each the prefix followed by the member's
// name: Collate, ColorMode, Copies, DeviceName, DevMode (the device-mode
// bytes), DisablePageNums, DisablePageSelect, DocumentName, DriverName,
// Duplex, NoNetworkButton, PageFrom, PageMax, PageMin, PageSelection, PageTo,
// PaperBin, PaperHeight, PaperOrientation, PaperSize, PaperWidth, Port,
// PreventNoDefPrinter, PrintQuality, ShowHelpButton, Zoom. Booleans, 16-bit
// (Copies, Page*, Zoom) and 32-bit integers, singles (the paper in mm),
// texts and one byte array. The owner window is not stored.
#pragma once

#include <QString>

namespace kvLabelPrinter5 {

class PrintSettings;
class PropertyBag;

// Writes the 26 entries in that (alphabetical) order, without defaults. A
// failed write ends the write.
void WritePrintSettingsEntry(const PrintSettings &settings, PropertyBag &bag, const QString &prefix);

// Reads them back. The printer, paper, copies and page range are taken
// together, and only when the settings are not locked and a printer of
// exactly the stored device name exists; the device-mode bytes are checked
// (a record that does not parse gives way to the printer's defaults). The
// document name and the five dialog options apply in any case. An absent,
// unconvertible or out-of-range value keeps the current one. Nothing fails
// out of the reader.
void ReadPrintSettingsEntry(PrintSettings &settings, PropertyBag &bag, const QString &prefix);

} // namespace kvLabelPrinter5
