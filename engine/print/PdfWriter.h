// A paint device that writes a PDF 1.4 file as it is drawn: each page's
// objects go to the file when the page ends, so memory stays flat however
// many pages a document has. Fonts become Type 3 fonts of glyph outlines,
// pictures are stored once per document however often they are drawn (a
// picture drawn under QPainter::SmoothPixmapTransform is marked to be
// smoothed where a reader enlarges it, the others keep their nearest
// pixels), and
// what the engine does not draw itself (gradients, pattern and texture
// brushes) QPainter rasterises and hands over as a picture.
//
// The device reports the metrics a QPdfWriter reports for the same page
// layout and resolution. The document is written beside the target under a
// temporary name and takes the target's name when painting ends well; a
// failed write makes NewPage() (on that page or a later one, when pages are
// written in the background) and QPainter::end() report failure and, like
// a discarded document, leaves the file that was there untouched.
#pragma once

#include <QPageLayout>
#include <QPaintDevice>
#include <QString>
#include <QStringList>
#include <memory>

namespace kvLabelPrinter5 {

class PdfPaintEngine;

class PdfWriter : public QPaintDevice {
public:
    explicit PdfWriter(const QString &fileName);
    ~PdfWriter() override;
    PdfWriter(const PdfWriter &) = delete;
    PdfWriter &operator=(const PdfWriter &) = delete;

    QString FileName() const { return fileName_; }
    // Set before painting starts.
    void SetTitle(const QString &title) { title_ = title; }
    QString Title() const { return title_; }
    void SetCreator(const QString &creator) { creator_ = creator; }
    QString Creator() const { return creator_; }
    void SetPageLayout(const QPageLayout &layout) { layout_ = layout; }
    QPageLayout PageLayout() const { return layout_; }
    // Device pixels per inch (1200 unless set).
    void SetResolution(int dpi);
    int Resolution() const { return resolution_; }
    // Finished pages are deflated and written by a thread of their own
    // while the next page is drawn (the default); the file is the same
    // either way. Set before painting starts.
    void SetBackgroundWriting(bool on) { backgroundWriting_ = on; }
    bool BackgroundWriting() const { return backgroundWriting_; }

    // Ends the page and starts the next one; false when painting has not
    // begun or the file could not be written.
    bool NewPage();
    // True once a write to the file failed.
    bool WriteFailed() const;
    // Makes the document's file (under its temporary name) before painting
    // begins, so that a file that cannot be made is told here rather than
    // by QPainter::begin(); painting then begins on it. False when it cannot
    // be made (ErrorString() says why). Painting without it makes the file
    // as it begins.
    bool Open();
    // The system's error number of the first failure to make, write or
    // name the file; 0 when none failed (a discarded document is none).
    int ErrorNumber() const;
    // 'cannot write "<file>": <the system's reason>'; empty when nothing
    // failed.
    QString ErrorString() const;

    // The temporary names: "<target>.printing-" and 8 letters or digits.
    // The writer holds a lock (flock) on its temporary file from its first
    // byte until it takes the target's name or is removed.
    static bool IsTemporaryName(const QString &fileName);
    // Removes the temporary files in folder that a writer left when its
    // process was killed: of this user, begun by this writer, and whose
    // lock nobody holds. Returns the paths removed.
    static QStringList RemoveAbandonedTemporaries(const QString &folder);
    // Drops the document being painted: QPainter::end() then writes no
    // file and reports failure.
    void Discard();

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QString fileName_;
    QString title_;
    QString creator_;
    QPageLayout layout_;
    int resolution_ = 1200;
    bool backgroundWriting_ = true;
    std::unique_ptr<PdfPaintEngine> engine_;
};

} // namespace kvLabelPrinter5
