#include "engine/file/PrintSettingsEntries.h"

#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "engine/print/PrintSettings.h"
#include "platform/ComError.h"

#include <functional>

namespace kvLabelPrinter5 {

namespace {

QVariant Int16(int16_t v)
{
    return QVariant::fromValue(static_cast<qint16>(v));
}

QVariant Int32(int32_t v)
{
    return QVariant::fromValue(static_cast<qint32>(v));
}

std::optional<int16_t> ToInteger(const std::optional<QVariant> &value)
{
    const auto v = ToLong(value);
    if (!v || *v < -32768 || *v > 32767)
        return std::nullopt;
    return static_cast<int16_t>(*v);
}

} // namespace

void WritePrintSettingsEntry(const PrintSettings &s, PropertyBag &bag, const QString &prefix)
{
    auto write = [&](const char *name, const QVariant &value) {
        bag.WriteProperty(prefix + QLatin1String(name), value);
    };
    write("Collate", QVariant(s.Collate()));
    write("ColorMode", Int32(s.ColorMode()));
    write("Copies", Int16(s.Copies()));
    write("DeviceName", QVariant(s.DeviceName()));
    write("DevMode", QVariant(s.GetDevModeBytes()));
    write("DisablePageNums", QVariant(s.DisablePageNums()));
    write("DisablePageSelect", QVariant(s.DisablePageSelect()));
    write("DocumentName", QVariant(s.DocumentName()));
    write("DriverName", QVariant(s.DriverName()));
    write("Duplex", Int32(s.Duplex()));
    write("NoNetworkButton", QVariant(s.NoNetworkButton()));
    write("PageFrom", Int16(s.PageFrom()));
    write("PageMax", Int16(s.PageMax()));
    write("PageMin", Int16(s.PageMin()));
    write("PageSelection", Int32(s.PageSelection()));
    write("PageTo", Int16(s.PageTo()));
    write("PaperBin", Int32(s.PaperBin()));
    write("PaperHeight", QVariant::fromValue(s.PaperHeight()));
    write("PaperOrientation", Int32(s.PaperOrientation()));
    write("PaperSize", Int32(s.PaperSize()));
    write("PaperWidth", QVariant::fromValue(s.PaperWidth()));
    write("Port", QVariant(s.Port()));
    write("PreventNoDefPrinter", QVariant(s.PreventNoDefPrinter()));
    write("PrintQuality", Int32(s.PrintQuality()));
    write("ShowHelpButton", QVariant(s.ShowHelpButton()));
    write("Zoom", Int16(s.Zoom()));
}

void ReadPrintSettingsEntry(PrintSettings &s, PropertyBag &bag, const QString &prefix)
{
    auto read = [&](const char *name) -> std::optional<QVariant> {
        try {
            return bag.TryReadProperty(prefix + QLatin1String(name));
        } catch (const platform::ComError &) {
            return std::nullopt;
        }
    };

    // The printer selection, read in its own order; every value starts as
    // the current one.
    PrinterSelection sel;
    sel.pageFrom = ToInteger(read("PageFrom")).value_or(s.PageFrom());
    sel.pageTo = ToInteger(read("PageTo")).value_or(s.PageTo());
    sel.pageMin = ToInteger(read("PageMin")).value_or(s.PageMin());
    sel.pageMax = ToInteger(read("PageMax")).value_or(s.PageMax());
    sel.collate = ToBoolean(read("Collate")).value_or(s.Collate());
    sel.pageSelection = ToLong(read("PageSelection")).value_or(s.PageSelection());
    sel.copies = ToInteger(read("Copies")).value_or(s.Copies());
    sel.zoom = ToInteger(read("Zoom")).value_or(s.Zoom());
    sel.paperWidth = s.PaperWidth();
    if (const auto v = ToSingle(read("PaperWidth")); v && *v > 0)
        sel.paperWidth = *v;
    sel.paperHeight = s.PaperHeight();
    if (const auto v = ToSingle(read("PaperHeight")); v && *v > 0)
        sel.paperHeight = *v;
    // The printer's names from the file; the current ones (which may ask
    // the print system) only where the file has none.
    const auto textOr = [&](const char *name, QString (PrintSettings::*current)() const) {
        const std::optional<QString> v = ToText(read(name));
        return v ? *v : (s.*current)();
    };
    sel.port = textOr("Port", &PrintSettings::Port);
    sel.driverName = textOr("DriverName", &PrintSettings::DriverName);
    sel.deviceName = textOr("DeviceName", &PrintSettings::DeviceName);
    sel.duplex = s.Duplex();
    if (const auto v = ToLong(read("Duplex")); v && *v >= kvPD_Simplex && *v <= kvPD_Vertical)
        sel.duplex = *v;
    sel.paperSize = ToLong(read("PaperSize")).value_or(s.PaperSize());
    sel.paperBin = ToLong(read("PaperBin")).value_or(s.PaperBin());
    sel.paperOrientation = s.PaperOrientation();
    if (const auto v = ToLong(read("PaperOrientation")); v && (*v == 1 || *v == 2))
        sel.paperOrientation = *v;
    sel.printQuality = ToLong(read("PrintQuality")).value_or(s.PrintQuality());
    sel.colorMode = s.ColorMode();
    if (const auto v = ToLong(read("ColorMode")); v && (*v == kvCM_Monochrome || *v == kvCM_Color))
        sel.colorMode = *v;
    if (const auto v = read("DevMode"); v && v->metaType() == QMetaType::fromType<QByteArray>())
        sel.devMode = v->toByteArray();
    else
        sel.devMode = s.GetDevModeBytes();
    Guarded([&] { s.ApplyPrinterSelection(sel); });

    // These apply whether or not the printer exists.
    Guarded([&] {
        if (const auto v = ToBoolean(read("DisablePageNums")))
            s.SetDisablePageNums(*v);
    });
    Guarded([&] {
        if (const auto v = ToBoolean(read("DisablePageSelect")))
            s.SetDisablePageSelect(*v);
    });
    Guarded([&] {
        if (const auto v = ToText(read("DocumentName")))
            s.SetDocumentName(*v);
    });
    Guarded([&] {
        if (const auto v = ToBoolean(read("NoNetworkButton")))
            s.SetNoNetworkButton(*v);
    });
    Guarded([&] {
        if (const auto v = ToBoolean(read("PreventNoDefPrinter")))
            s.SetPreventNoDefPrinter(*v);
    });
    Guarded([&] {
        if (const auto v = ToBoolean(read("ShowHelpButton")))
            s.SetShowHelpButton(*v);
    });
}

} // namespace kvLabelPrinter5
