// Where and how a job is printed: the printer (names and device mode), paper,
// orientation, bin, copies and collation, duplex, quality, colour, scale, the
// page range and page selection, the spooler's document name and the options
// of the printer dialogs. Every LabelPrinter owns one; hosts may create their
// own. While a print job runs the object is locked: every setter is ignored
// without an error, and Copies reads 1 because the job makes the copies.
//
// The device mode is kept as the bytes of a DevModeRecord. Every change of a
// job value rewrites it (fields mask 0x9F1F), every rewrite, printer read or
// printer selection raises Update. Without a device mode (no printer read
// yet) setters store their values and nothing else happens.
#pragma once

#include "engine/control/PaperSizes.h"
#include "engine/print/DevMode.h"
#include "platform/Event.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class PrintDevice;

enum LabelPrinterPageSelection : int32_t {
    kvSL_AllPages = 0,
    kvSL_PageNumbers = 1,
    kvSL_Selection = 2,
};

enum LabelPrinterDuplexMode : int32_t {
    kvPD_Simplex = 1,
    kvPD_Horizontal = 2,
    kvPD_Vertical = 3,
};

enum LabelPrinterColorMode : int32_t {
    kvCM_Monochrome = 1,
    kvCM_Color = 2,
};

enum LabelPrinterPrintQuality : int32_t {
    kvPQ_Draft = -1,
    kvPQ_Low = -2,
    kvPQ_Medium = -3,
    kvPQ_High = -4,
};

enum LabelPrinterPaperBin : int32_t {
    kvPB_Upper = 1,
    kvPB_Lower = 2,
    kvPB_Middle = 3,
    kvPB_Manual = 4,
    kvPB_Envelope = 5,
    kvPB_EnvManual = 6,
    kvPB_Auto = 7,
    kvPB_Tractor = 8,
    kvPB_SmallFmt = 9,
    kvPB_LargeFmt = 10,
    kvPB_LargeCapacity = 11,
    kvPB_Cassette = 14,
    kvPB_User = 256,
};

// A complete printer selection (print dialog, label file).
struct PrinterSelection {
    int16_t pageFrom = 1, pageTo = 1, pageMin = 1, pageMax = 1;
    bool collate = false;
    int32_t pageSelection = kvSL_AllPages;
    int16_t copies = 1;
    int16_t zoom = 0;
    float paperWidth = 210, paperHeight = 297;
    QString port, driverName, deviceName;
    int32_t duplex = kvPD_Simplex;
    int32_t paperSize = 9;
    int32_t paperBin = kvPB_Auto;
    int32_t paperOrientation = 1;
    int32_t printQuality = 0;
    int32_t colorMode = kvCM_Color;
    QByteArray devMode;
};

class PrintSettings {
public:
    // The values of the default printer (the PDF printer where the machine
    // has no other); without one, the A4 portrait defaults. The print
    // system is asked for its default only when the printer itself is
    // first needed (its names, its device mode, a printing device) and no
    // printer was chosen before: until then the values are the PDF
    // printer's, and values set meanwhile stay when the default printer
    // takes over. Opening a job never waits on the print system.
    PrintSettings();
    ~PrintSettings();
    PrintSettings(const PrintSettings &) = delete;
    PrintSettings &operator=(const PrintSettings &) = delete;

    // Raised after every rewrite of the device mode and every change of the
    // printer or of the whole set of values.
    platform::Event<> Update;

    int32_t hDlgOwner() const { return hDlgOwner_; }
    void SethDlgOwner(int32_t v);
    int16_t PageFrom() const
    {
        Ready();
        return pageFrom_;
    }
    void SetPageFrom(int16_t v);
    int16_t PageTo() const
    {
        Ready();
        return pageTo_;
    }
    void SetPageTo(int16_t v);
    int16_t PageMin() const
    {
        Ready();
        return pageMin_;
    }
    void SetPageMin(int16_t v);
    int16_t PageMax() const
    {
        Ready();
        return pageMax_;
    }
    void SetPageMax(int16_t v);

    bool Collate() const
    {
        Ready();
        return collate_;
    }
    void SetCollate(bool v);
    bool ShowHelpButton() const { return showHelpButton_; }
    void SetShowHelpButton(bool v);
    bool PreventNoDefPrinter() const { return preventNoDefPrinter_; }
    void SetPreventNoDefPrinter(bool v);
    bool NoNetworkButton() const { return noNetworkButton_; }
    void SetNoNetworkButton(bool v);
    bool DisablePageNums() const { return disablePageNums_; }
    void SetDisablePageNums(bool v);
    bool DisablePageSelect() const { return disablePageSelect_; }
    void SetDisablePageSelect(bool v);
    int32_t PageSelection() const { return pageSelection_; }
    void SetPageSelection(int32_t v);

    // No range check here; the print job refuses 0 copies.
    int16_t Copies() const
    {
        Ready();
        return copies_;
    }
    void SetCopies(int16_t v);
    // Reaches the device mode at its next rewrite.
    int16_t Zoom() const
    {
        Ready();
        return zoom_;
    }
    void SetZoom(int16_t v);
    // Portrait millimetres. A new value makes the paper a user size; 0 or
    // less raises 380.
    float PaperWidth() const
    {
        Ready();
        return paperWidth_;
    }
    void SetPaperWidth(float v);
    float PaperHeight() const
    {
        Ready();
        return paperHeight_;
    }
    void SetPaperHeight(float v);

    QString Port() const
    {
        Resolve();
        return port_;
    }
    QString DriverName() const
    {
        Resolve();
        return driverName_;
    }
    // Another printer: its defaults are read; a printer that does not exist
    // raises 380 and changes nothing.
    QString DeviceName() const
    {
        Resolve();
        return deviceName_;
    }
    void SetDeviceName(const QString &v);
    QString DocumentName() const { return documentName_; }
    void SetDocumentName(const QString &v);
    int32_t Duplex() const
    {
        Ready();
        return duplex_;
    }

    // A code of the paper table gives its portrait width and height; any
    // other code 210 x 297.
    int32_t PaperSize() const
    {
        Ready();
        return paperSize_;
    }
    void SetPaperSize(int32_t v);
    int32_t PaperBin() const
    {
        Ready();
        return paperBin_;
    }
    void SetPaperBin(int32_t v);
    // 1 or 2, else 380. Width and height stay.
    int32_t PaperOrientation() const
    {
        Ready();
        return paperOrientation_;
    }
    void SetPaperOrientation(int32_t v);
    int32_t PrintQuality() const
    {
        Ready();
        return printQuality_;
    }
    void SetPrintQuality(int32_t v);
    // 1 or 2, else 380.
    int32_t ColorMode() const
    {
        Ready();
        return colorMode_;
    }
    void SetColorMode(int32_t v);

    // The four paper values together (portrait width and height). Ignored
    // while locked and for a size of 0, an orientation other than 1 or 2 or
    // a width or height of 0; a negative width or height raises 380.
    void SetLayout(int32_t ePaperSize, int32_t ePaperOrientation, float snPaperWidth, float snPaperHeight);

    // The file the PDF printer writes (not stored in label files). Empty: a
    // numbered file in the documents folder named after the document. A job
    // of several documents writes "<name> (2).pdf" and on for the others.
    QString PdfFileName() const { return pdfFileName_; }
    void SetPdfFileName(const QString &v) { pdfFileName_ = v; }
    // The files the PDF printer wrote in the last job, in order.
    QStringList PrintedFiles() const { return printedFiles_; }
    void SetPrintedFiles(const QStringList &files) { printedFiles_ = files; }
    // Why the printing device failed in the last job, in one line naming
    // the file and the system's reason; empty when it did not fail (also
    // when the job was cancelled).
    QString PrintFailure() const { return printFailure_; }
    void SetPrintFailure(const QString &failure) { printFailure_ = failure; }

    // A printing device for the printer and the stored device mode; null
    // without a device mode or when the printer no longer exists. Each call
    // makes a new device, owned by the caller.
    std::unique_ptr<PrintDevice> CreateDevice() const;

    // True once the printer is known: chosen (a device name, a printer's
    // defaults, a selection) or the print system's default asked for.
    bool PrinterKnown() const { return !pending_ && !defaultUnasked_; }
    // While held, the default printer is not asked for: the names and the
    // device mode read are those standing in (for a copy of the settings
    // that must not wait on the print system).
    void SetDefaultHeld(bool v) const { defaultHeld_ = v; }
    // No printer chosen again: the default is asked for when next needed.
    void ForgetPrinterChoice()
    {
        Ready();
        defaultUnasked_ = true;
    }

    // ----- engine-internal -----
    bool IsLocked() const { return locked_; }
    void SetLocked(bool v) { locked_ = v; }
    void SetPort(const QString &v);
    void SetDriverName(const QString &v);
    // 1..3, else 380; the device mode is not rewritten.
    void SetDuplex(int32_t v);
    QByteArray GetDevModeBytes() const
    {
        Resolve();
        return devMode_;
    }
    // Replaces the stored device mode (no Update). Bytes that are no device
    // mode record are replaced by the printer's defaults with the current
    // values written in.
    void SetDevModeBytes(const QByteArray &bytes);
    // Writes the eleven job fields into the device mode and raises Update.
    void WriteDevMode();
    // Takes the names and default device mode of a printer; false (nothing
    // changed) when it does not exist.
    bool ReadPrinterDefaults(const QString &printerName);
    static float PaperWidthOfSize(int32_t paperSize);
    static float PaperHeightOfSize(int32_t paperSize);
    // Takes a complete selection when not locked and the printer exists.
    void ApplyPrinterSelection(const PrinterSelection &s);
    // Takes the job values of a document-properties dialog (not the page
    // range, names or dialog options).
    void ApplyDocumentProperties(const PrinterSelection &s);

private:
    // Reads the default printer's values the first time one is needed.
    void Ready() const
    {
        if (pending_)
            LoadDefaults();
    }
    void LoadDefaults() const;
    // The printer itself is needed: the default printer unless one was
    // chosen.
    void Resolve() const
    {
        Ready();
        if (defaultUnasked_ && !defaultHeld_)
            AskDefaultPrinter();
    }
    void AskDefaultPrinter() const;
    bool TakePrinterDefaults(const QString &printerName);
    // The bytes as a record; the printer's defaults when they do not parse.
    DevModeRecord Record() const;
    void StoreDevMode(const QByteArray &bytes);
    void WriteFieldsInto(DevModeRecord &record) const;
    void StoreSelectionValues(const PrinterSelection &s, bool names);

    int32_t hDlgOwner_ = 0;
    int16_t pageFrom_ = 0, pageTo_ = 0, pageMin_ = 0, pageMax_ = 0;
    bool collate_ = false;
    bool showHelpButton_ = false, noNetworkButton_ = false, disablePageNums_ = false, disablePageSelect_ = false;
    bool preventNoDefPrinter_ = true;
    int32_t pageSelection_ = kvSL_AllPages;
    int16_t copies_ = 1;
    int16_t zoom_ = 0;
    float paperWidth_ = 210, paperHeight_ = 297;
    QString port_, driverName_, deviceName_, documentName_;
    int32_t duplex_ = kvPD_Simplex;
    int32_t paperSize_ = 9;
    int32_t paperBin_ = kvPB_Auto;
    int32_t paperOrientation_ = 1;
    int32_t printQuality_ = 0;
    int32_t colorMode_ = kvCM_Color;
    QByteArray devMode_;
    bool locked_ = false;
    mutable bool pending_ = true;
    // The PDF printer stands in until the print system is asked.
    mutable bool defaultUnasked_ = false;
    mutable bool defaultHeld_ = false;
    // A job value was set since the defaults were taken.
    bool valuesSet_ = false;
    QString pdfFileName_;
    QStringList printedFiles_;
    QString printFailure_;
};

} // namespace kvLabelPrinter5
