// Device-mode bytes from label files: a record either parses with every
// field inside the bytes, or is refused; the print settings take any bytes
// and always keep a record that parses.
#include "engine/print/DevMode.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include <QGuiApplication>
#include <QPrinter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kvLabelPrinter5;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    static PrintSettings *settings = [] {
        auto *s = new PrintSettings;
        s->SetDeviceName(PdfPrinterName());
        return s;
    }();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (auto record = DevModeRecord::Parse(bytes)) {
        if (record->Bytes().size() != record->Size() + record->DriverExtra() || record->Size() < 70 ||
            record->Bytes().size() > bytes.size())
            std::abort();
        record->SetCopies(record->Copies());
        (void)record->DeviceName();
        (void)record->DriverPrivate();
        (void)record->CupsOptions();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        record->ApplyTo(printer);
    }
    settings->SetDevModeBytes(bytes);
    if (!DevModeRecord::Parse(settings->GetDevModeBytes()))
        std::abort();
    return 0;
}
