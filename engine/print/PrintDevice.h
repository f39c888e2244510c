// A printing device for one print job: it opens printer documents, pages
// in them, and hands out a painter in device pixels with the origin at the
// paper's top-left corner. Two kinds: a QPrinter on a CUPS
// queue (QueuePrintDevice, in the engine's widgets library), and the PDF printer, which writes each document to its own file
// through PdfWriter.
#pragma once

#include "engine/print/DevMode.h"
#include "engine/print/PdfWriter.h"

#include <QPainter>
#include <QString>
#include <QStringList>
#include <memory>

class QPaintDevice;

namespace kvLabelPrinter5 {

class PrintDevice {
public:
    virtual ~PrintDevice();

    // Opens a document; false when the device cannot start one.
    bool StartDocument(const QString &documentName);
    // Starts the next page of the open document; the painter (device
    // pixels, Dpi() per inch) or null when the page cannot be started.
    QPainter *StartPage();
    // Ends the page; false when it could not be finished.
    bool EndPage();
    // Ends the open document; false when it could not be finished.
    bool EndDocument();
    // Drops the open document (what was spooled or written is discarded).
    void AbortDocument();

    bool DocumentOpen() const { return painter_ && painter_->isActive(); }
    // Documents started and pages started since the device was made.
    int DocumentCount() const { return documents_; }
    int PageCount() const { return pages_; }
    // Device pixels per inch of the open document.
    double Dpi() const { return Resolution(); }
    // The paper's unprintable left and top margin in millimetres (0 on
    // devices that draw on the whole paper).
    virtual QPointF PrintableOffset() const { return {}; }
    // Files written by the device (the PDF printer), in order.
    virtual QStringList WrittenFiles() const { return {}; }
    // Why the device could not start, write or finish a document, in one
    // line naming the file and the system's reason; empty when nothing
    // failed (a document dropped on request is no failure).
    virtual QString FailureReason() const { return {}; }

protected:
    // A new paint device for the n-th document (1-based); null on failure.
    virtual QPaintDevice *OpenDevice(int document, const QString &documentName) = 0;
    // Before the painter of an aborted document ends.
    virtual void OnAbort() {}
    // After the painter ended (ok false: after an abort).
    virtual void CloseDevice(bool ok) = 0;
    virtual bool NewPage() = 0;
    virtual double Resolution() const = 0;

private:
    std::unique_ptr<QPainter> painter_;
    int documents_ = 0;
    int pages_ = 0;
    bool pageOpen_ = false;
    bool firstPage_ = true;
};

// The PDF printer: document n goes to PdfDocumentFileName(fileName, n); a
// document that was aborted or failed writes nothing there (a file of that
// name stays as it was). As its first document starts, the temporary files
// that killed runs left in the folder are removed. An empty fileName (no
// documents folder) fails every document. A file that could not be written
// is also noted with platform::NoteSaveFailure, so that the host can say why
// in its user's language.
class PdfPrintDevice : public PrintDevice {
public:
    PdfPrintDevice(const QString &fileName, const DevModeRecord &devMode);
    ~PdfPrintDevice() override;
    QStringList WrittenFiles() const override { return written_; }
    QString FailureReason() const override;

protected:
    QPaintDevice *OpenDevice(int document, const QString &documentName) override;
    void OnAbort() override;
    void CloseDevice(bool ok) override;
    bool NewPage() override;
    double Resolution() const override;

private:
    void NoteWriterFailure() const;

    QString fileName_;
    DevModeRecord devMode_;
    std::unique_ptr<PdfWriter> writer_;
    QString current_;
    QStringList written_;
    QString failure_;
};

// A queue of the print system whose device cannot be made because the
// engine's widgets library (which drives the queues through QPrinter, see
// QueuePrintDevice) cannot be loaded: every document fails to start, and
// Reason() says why.
class UnavailableQueueDevice : public PrintDevice {
public:
    UnavailableQueueDevice(const QString &printerName, const QString &reason);
    const QString &Reason() const { return reason_; }
    QString FailureReason() const override { return reason_; }

protected:
    QPaintDevice *OpenDevice(int document, const QString &documentName) override;
    void CloseDevice(bool) override {}
    bool NewPage() override { return false; }
    double Resolution() const override { return 1200; }

private:
    QString reason_;
};

} // namespace kvLabelPrinter5
