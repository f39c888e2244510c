// The printers the engine can print to: the queues Qt PrintSupport lists
// (CUPS) and one printer that is always there, "Print to PDF file", which
// writes each printer document as a PDF file. The PDF printer is the default
// printer where the machine has none.
#pragma once

#include "engine/print/DevMode.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kvLabelPrinter5 {

// The name of the built-in PDF printer.
QString PdfPrinterName();

// Every printer: the system's queues, then the PDF printer.
QStringList PrinterNames();
// True when a printer of exactly this name (letter case counts) exists.
bool IsInstalledPrinter(const QString &name);
// The system's default queue, else the PDF printer.
QString DefaultPrinterName();

// How DefaultPrinterName asks the print system: the system's own question
// unless a stand-in was set (tests count the questions with one). An empty
// answer stands for no default. Returns the stand-in it replaces; an empty
// function puts the system's question back.
using DefaultPrinterLookup = std::function<QString()>;
DefaultPrinterLookup SetDefaultPrinterLookup(DefaultPrinterLookup lookup);

// What the spooler tells about a printer, with its default device mode.
struct PrinterDefaults {
    QString deviceName;
    QString port;
    QString driverName;
    DevModeRecord devMode;
};

// The names and default device mode of a printer; nothing when it does not
// exist or its names are too long (256 characters or more).
std::optional<PrinterDefaults> ReadPrinterDefaults(const QString &name);

// Where the PDF printer writes when the host names no file: a numbered file
// in the user's documents folder ("<stem> 1.pdf", "<stem> 2.pdf" ...), the
// first number whose file does not exist yet. Empty when HOME is not set:
// there is no documents folder then.
QString DefaultPdfFileName(const QString &stem);

// The file of the n-th (1-based) document of one job that writes to
// fileName: the first document writes fileName itself, the n-th
// "<base> (n).<suffix>" beside it.
QString PdfDocumentFileName(const QString &fileName, int document);

} // namespace kvLabelPrinter5
