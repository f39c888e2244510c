#include "app/export/ExportEngines.h"

#include "app/export/ExportDatabase.h"
#include "app/export/ExportFiles.h"
#include "app/export/ExportProgress.h"
#include "app/export/JpegPdfWriter.h"
#include "app/mainwindow/BusyPointer.h"
#include "app/merge/LabelMerge.h"
#include "app/session/UndecodedPictures.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/Startup.h"
#include "app/shell/TextTable.h"
#include "app/shell/WriteFailureText.h"
#include "engine/barcode/Barcode.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Geometrics.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "platform/ComError.h"
#include "platform/RegularFile.h"
#include "platform/WriteFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <optional>
#include <unistd.h>
#include <utility>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

const QString kExportErrorSource = QStringLiteral("Quillmark5.Export");
constexpr int32_t kErrExportFileAccess = 75;
constexpr int32_t kErrPageImageRefused = 321;
constexpr int32_t kTitleBarcodeExport = 110935;
constexpr int32_t kTitleFileExport = 110948;

[[noreturn]] void RaiseExportError(int32_t number, const QString &description = QString())
{
    throw platform::ComError(number, kExportErrorSource,
                             description.isEmpty() ? platform::StandardErrorText(number) : description);
}

void LetWindowEventsRun()
{
    QCoreApplication::processEvents();
}

bool ChunksVary(const std::shared_ptr<RtfStringExs> &chunks)
{
    if (!chunks)
        return false;
    for (const auto &chunk : *chunks)
        if (chunk && (chunk->ExStringType() == kvest_Counter || chunk->ExStringType() == kvest_Field))
            return true;
    return false;
}

// A reference that shows something else on different labels of the group.
bool ReferenceVaries(int32_t reference, const LabelPrinter &control, const LabelGroup &group)
{
    const int64_t perPage = int64_t(control.LabelRows()) * control.LabelCols();
    switch (reference) {
    case kvmt_CurrentPage: return control.PageCount() > 1;
    case kvmt_FirstLabelOnPage:
    case kvmt_LastLabelOnPage: return control.PageCount() > 1 && perPage > 1;
    case kvmt_Column: return control.LabelCols() > 1;
    case kvmt_Row: return control.LabelRows() > 1;
    case kvmt_LabelNumber: return group.Quantity() > 1;
    default: return false;
    }
}

// Puts the finished PDF at target: replacing an existing file in one step,
// or only where the name is free. False with the reason on failure.
bool MoveExportIntoPlace(const QString &source, const QString &target, bool replace, QString &why)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    if (replace) {
        if (::rename(from.constData(), to.constData()) == 0)
            return true;
    } else {
        // link() never replaces an existing name.
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return true;
        }
        if (errno == EEXIST) {
            why = QStringLiteral("the file exists already");
            return false;
        }
    }
    if (errno != EXDEV && errno != EPERM && errno != ENOTSUP) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        platform::NoteSaveFailure(target, errno);
        return false;
    }
    // Another file system: copy next to the target, then rename over it.
    QFile in(source);
    QSaveFile out(target);
    errno = 0;
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        why = in.isOpen() ? out.errorString() : in.errorString();
        if (in.isOpen())
            platform::NoteSaveFailure(target, errno, in.size());
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            why = out.errorString();
            platform::NoteSaveFailure(target, errno, in.size());
            out.cancelWriting();
            return false;
        }
    }
    if (!replace && QFileInfo::exists(target)) {
        why = QStringLiteral("the file exists already");
        out.cancelWriting();
        return false;
    }
    // A write the file's buffer took in is checked too: a small PDF on a
    // full disk would otherwise be committed empty.
    if (!platform::CommitWhole(out)) {
        why = out.errorString();
        return false;
    }
    return true;
}

// One engine run: the target file, the frozen preview, the PDF being made,
// and the restoring steps that every way out runs.
class ExportRun {
public:
    enum class Choice { Chosen, Cancelled };

    ExportRun(const ExportHost &host, IProgress &progress, const QString &formatName, float resolution)
        : host_(host), control_(*host.control), progress_(progress), code_(ExportFormatCode(formatName)),
          formatName_(formatName), resolution_(resolution), screenUpdateBefore_(control_.ScreenUpdate())
    {
    }

    ~ExportRun()
    {
        // Restoring also on errors, which then travel on unchanged.
        busy_.reset();
        // A run that an error ended leaves nothing noted for the next one.
        if (started_ && host_.runEnded) {
            try {
                host_.runEnded(nullptr, false);
            } catch (...) {
            }
        }
        Restore();
    }

    bool IsPdf() const { return code_ == kExportPdf; }
    int32_t ImageFormat() const { return IsPdf() ? kvIF_Jpeg : code_; }
    float Resolution() const { return resolution_; }
    QString &Target() { return target_; }
    LabelPrinter &Control() { return control_; }
    IProgress &Progress() { return progress_; }

    // The save dialog, the extension rule and the overwrite question.
    Choice ChooseTarget(const QString &safeName, int32_t titleId, bool askOverwrite)
    {
        QString name = safeName;
        for (;;) {
            QString folder = FileDialogStartFolder(ReadSetting(QStringLiteral("ExportDir"), QString()).toString());
            int32_t filterIndex = 1;
            if (!control_.Helper()->ShowSaveFile(progress_.Parent(), name, folder, filterIndex,
                                                 ExportFormatFilter(formatName_), GetText(titleId), 0, true))
                return Choice::Cancelled;
            try {
                WriteSetting(QStringLiteral("ExportDir"), folder);
            } catch (const platform::ComError &) {
                // A settings file that cannot be written costs only the folder.
            }
            name = WithExportExtension(name, code_);
            const QFileInfo existing(name);
            if (!askOverwrite || !existing.exists() || existing.isDir()) {
                target_ = name;
                return Choice::Chosen;
            }
            LetWindowEventsRun();
            const int32_t answer = ShowMessage(GetText(110288), MbYesNoCancel | MbIconInformation, progress_.Parent());
            if (answer == MrYes) {
                target_ = name;
                return Choice::Chosen;
            }
            if (answer != MrNo)
                return Choice::Cancelled;
        }
    }

    // Freezes the preview and, for a PDF, sets up the writer with a page of
    // widthMm x heightMm.
    void Start(const QString &safeName, double widthMm, double heightMm)
    {
        control_.SetScreenUpdate(false);
        frozen_ = true;
        busy_.emplace();
        if (host_.runStarted)
            host_.runStarted();
        started_ = true;
        LetWindowEventsRun();
        if (!IsPdf())
            return;
        if (!work_.isValid())
            RaiseExportError(kErrExportFileAccess,
                             QStringLiteral("No private temporary folder for the export: %1").arg(work_.errorString()));
        pageWidth_ = widthMm;
        pageHeight_ = heightMm;
        pdf_ = std::make_unique<JpegPdfWriter>();
        pdf_->SetTitle(safeName);
        pdf_->SetFileName(work_.filePath(QStringLiteral("export.pdf")));
        pdf_->SetAuthor(CurrentUserName() + QStringLiteral(" On ") + ComputerName());
        pdf_->SetCreator(ProgramTitle() + QStringLiteral(" %1.%2").arg(ProgramMajor()).arg(ProgramMinor()));
        pdf_->SetKeywords(ProgramTitle() + QStringLiteral(", ") + GetText(110291).trimmed() + QStringLiteral(", ") +
                          safeName);
        pdf_->SetProducer(ProgramTitle() + QStringLiteral(" - ") + GetText(111102));
        pdf_->SetSubject(safeName);
        pdf_->SetLayoutMode(control_.LayoutContinousForm() ? 1 : 0);
        pdf_->SetOrientation(control_.PaperOrientation() == 1 ? 1 : 0);
        pdf_->SetUnit(1);
        pdf_->FormatPage(widthMm, heightMm);
        pdf_->BeginDoc();
    }

    // One step: Increment with the image's name (or the PDF's own), then
    // the image through render(file, format). False when the user
    // cancelled before it (only when cancellable).
    bool WriteImage(QString &imageName, bool cancellable, const std::function<void(const QString &, int32_t)> &render)
    {
        bool cancel = false;
        progress_.Increment(cancel, IsPdf() ? target_ : imageName);
        if (cancel && cancellable)
            return false;
        if (!IsPdf()) {
            // An image that cannot be written is named with the reason, as
            // every failed save is.
            platform::ClearSaveFailure();
            try {
                render(imageName, code_);
            } catch (const platform::ComError &) {
                if (platform::LastSaveFailure())
                    RaiseExportError(kErrExportFileAccess, SaveFailedMessage(imageName));
                throw;
            }
            return true;
        }
        const QString pageImage = work_.filePath(QStringLiteral("page.jpg"));
        render(pageImage, kvIF_Jpeg);
        if (pagesAdded_ > 0)
            pdf_->NewPage();
        double x = 0, y = 0, width = pageWidth_, height = pageHeight_;
        QString why;
        if (!pdf_->DrawImage(pageImage, x, y, width, height, &why))
            RaiseExportError(kErrPageImageRefused,
                             QStringLiteral("The page image cannot be put into the PDF: %1.").arg(why));
        pdf_->EndPage();
        QFile::remove(pageImage);
        ++pagesAdded_;
        return true;
    }

    // Completes and places the PDF, ends the progress; the run's result.
    bool Finish(bool cancelled)
    {
        if (IsPdf()) {
            progress_.Freeze();
            pdf_->EndDoc(&progress_);
            pdf_.reset();
            const bool exists = QFileInfo::exists(target_);
            // A cancelled run never replaces a file; its pages are kept only
            // where the name was free.
            if (!(cancelled && exists)) {
                QString why;
                platform::ClearSaveFailure();
                if (!MoveExportIntoPlace(work_.filePath(QStringLiteral("export.pdf")), target_, !cancelled, why)) {
                    // The same words as for an image or a job: the file and
                    // the reason.
                    if (!platform::LastSaveFailure())
                        RaiseExportError(kErrExportFileAccess,
                                         QStringLiteral("The PDF cannot be saved as %1: %2").arg(target_, why));
                    RaiseExportError(kErrExportFileAccess, SaveFailedMessage(target_));
                }
            }
        }
        progress_.CleanUp();
        // What the merge could not fill is told once the progress is gone
        // and the window is back as it was, drawing again behind the box.
        if (std::exchange(started_, false) && host_.runEnded) {
            Restore();
            host_.runEnded(progress_.Parent(), true);
        }
        return !cancelled;
    }

private:
    // Puts back what the run changed, once: the pointer, the database of
    // exported records, the preview.
    void Restore() noexcept
    {
        if (std::exchange(restored_, true))
            return;
        busy_.reset();
        try {
            CurrentExportDatabase().CloseExportDatabase();
        } catch (...) {
        }
        try {
            control_.SetScreenUpdate(screenUpdateBefore_);
            if (frozen_)
                control_.Refresh();
        } catch (...) {
        }
    }

    const ExportHost &host_;
    LabelPrinter &control_;
    IProgress &progress_;
    int32_t code_;
    QString formatName_;
    float resolution_;
    bool screenUpdateBefore_;
    bool frozen_ = false;
    bool started_ = false;
    bool restored_ = false;
    std::optional<BusyPointer> busy_;
    QString target_;
    QTemporaryDir work_{QDir::tempPath() + QStringLiteral("/kvexportXXXXXX")};
    std::unique_ptr<JpegPdfWriter> pdf_;
    double pageWidth_ = 0, pageHeight_ = 0;
    int32_t pagesAdded_ = 0;
};

enum class DatabaseRule { Barcode, Labels };

// The exported-records database of a varying run and the failures it
// reports, by the rules of each engine.
class ExportRecords {
public:
    ExportRecords(DatabaseRule rule, int32_t &code, QString &text) : rule_(rule), code_(code), text_(text) {}

    void Create(const LabelGroup &group, const QString &target, const QString &tableName)
    {
        const auto holder = group.DataHolder();
        if (!holder || !holder->HasRecordset())
            return;
        imageColumn_ = GetText(110498).remove(QLatin1Char('&'));
        const QString extension = QStringLiteral(".sqlite");
        const QString file = NumberedExportFileName(target.left(target.size() - 4) + extension, 0, 0,
                                                    int32_t(extension.size()));
        QString error;
        IExportDatabase &db = CurrentExportDatabase();
        if (db.CreateExportDatabase(holder->Recordset(), file, tableName, imageColumn_, error)) {
            db.OpenExportTable(file, imageColumn_, tableName);
            return;
        }
        if (rule_ == DatabaseRule::Labels || code_ == 0)
            Report(rule_ == DatabaseRule::Labels ? 1 : 2, error);
    }

    void Append(const LabelGroup &group, const QString &imageName)
    {
        const auto holder = group.DataHolder();
        if (!holder || !holder->HasRecordset())
            return;
        QString error;
        if (CurrentExportDatabase().AppendExportRow(holder->Recordset(), imageName, error))
            return;
        if (rule_ == DatabaseRule::Barcode || code_ == 0)
            Report(2, error);
    }

private:
    void Report(int32_t code, const QString &text)
    {
        code_ = code;
        text_ = text;
    }

    DatabaseRule rule_;
    int32_t &code_;
    QString &text_;
    QString imageColumn_;
};

using RenderAt = std::function<void(const QString &, int32_t, const LabelLocation &)>;

// The walk over a group's label positions of a varying export.
bool WalkGroup(ExportRun &run, const LabelGroup &group, ExportRecords &records, const RenderAt &render)
{
    const int32_t n = group.Quantity();
    const int32_t width = DecimalWidth(n);
    run.Progress().Init(n);
    const SheetWalk walk = SheetWalkOf(run.Control());
    LabelLocation at = walk.LocationOf(FirstPositionOfGroup(run.Control(), group.Index()));
    for (int32_t i = 1; i <= n; ++i) {
        QString imageName = NumberedExportFileName(run.Target(), i, width);
        const bool written = run.WriteImage(imageName, true, [&](const QString &file, int32_t format) {
            render(file, format, at);
        });
        if (!written)
            return false;
        records.Append(group, imageName);
        walk.Advance(at);
        LetWindowEventsRun();
    }
    return true;
}

// The shared body of the barcode and label engines.
bool ExportElementOrGroup(const ExportHost &host, IProgress &progress, const QString &formatName, float resolution,
                          const std::shared_ptr<LabelGroup> &group, const QString &name, int32_t titleId,
                          bool varying, double widthMm, double heightMm, DatabaseRule rule, int32_t &dbCode,
                          QString &dbText, const RenderAt &render)
{
    ExportRun run(host, progress, formatName, resolution);
    const QString safeName = SafeFileName(name);
    if (run.ChooseTarget(safeName, titleId, !varying || run.IsPdf()) != ExportRun::Choice::Chosen)
        return false;
    run.Start(safeName, widthMm, heightMm);
    bool cancelled = false;
    if (!varying) {
        progress.Init(1);
        const LabelLocation at = FirstDisplayedLocation(run.Control(), *group);
        run.WriteImage(run.Target(), false, [&](const QString &file, int32_t format) { render(file, format, at); });
    } else {
        ExportRecords records(rule, dbCode, dbText);
        records.Create(*group, run.Target(), name);
        cancelled = !WalkGroup(run, *group, records, render);
    }
    return run.Finish(cancelled);
}

void RequireExportHost(const ExportHost &host)
{
    if (!host.control)
        RaiseExportError(platform::kErrInvalidProcedureCall);
}

// Images without a picture the job holds would not be the job's labels: a
// picture this computer cannot decode refuses the export before anything
// is asked or written (of the group's graphics, or of the whole job).
void RefuseUndecodedPictures(const LabelPrinter &control, const std::shared_ptr<LabelGroup> &group)
{
    const QStringList lines = UndecodedPictureLines(control, group);
    if (!lines.isEmpty())
        RaiseExportError(kErrPageImageRefused, UndecodedPicturesExportRefusal(lines));
}

} // namespace

LabelLocation FirstDisplayedLocation(const LabelPrinter &control, const LabelGroup &group)
{
    if (group.FirstDisplayPage() >= 1 && group.FirstDisplayCol() >= 1 && group.FirstDisplayRow() >= 1)
        return {group.FirstDisplayPage(), group.FirstDisplayCol(), group.FirstDisplayRow()};
    return SheetWalkOf(control).LocationOf(FirstPositionOfGroup(control, group.Index()));
}

ExportHost ExportHostOf(LabelPrinter *control, const QString &jobFile, LabelMerge &merge)
{
    ExportHost host;
    host.control = control;
    host.jobFile = jobFile;
    host.pageEnd = [&merge] { merge.ExportPageEnd(); };
    // A label's or a barcode's image is drawn as the preview draws it: its
    // failures are the export's all the same.
    host.runStarted = [&merge] { merge.StartRun(true); };
    host.runEnded = [&merge](QWidget *owner, bool finished) {
        if (finished)
            merge.ReportContentFailures(owner);
        else
            merge.DropContentFailures();
    };
    return host;
}

bool BarcodeVaries(const Barcode &barcode)
{
    return ChunksVary(barcode.RtfExs());
}

bool LabelsVary(const LabelPrinter &control, const LabelGroup &group)
{
    const auto elements = group.LabelElements();
    if (!elements)
        return false;
    for (const auto &element : *elements) {
        if (!element)
            continue;
        switch (element->MoveableType()) {
        case kvET_Barcode:
            if (const auto barcode = std::dynamic_pointer_cast<Barcode>(element); barcode && BarcodeVaries(*barcode))
                return true;
            break;
        case kvET_Text:
            if (const auto text = std::dynamic_pointer_cast<Text>(element)) {
                if (ChunksVary(text->RtfExs()))
                    return true;
                if (const auto chunks = text->RtfExs())
                    for (const auto &chunk : *chunks)
                        if (chunk && chunk->ExStringType() == kvest_Reference &&
                            ReferenceVaries(chunk->Reference(), control, group))
                            return true;
            }
            break;
        case kvET_Graphic:
            if (element->DataMode() == 2)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

bool ExportBarcode(const ExportHost &host, const std::shared_ptr<Barcode> &barcode, IProgress *progress,
                   const QString &formatName, float resolution, int32_t &databaseErrorCode,
                   QString &databaseErrorText)
{
    RequireExportHost(host);
    if (!progress || !barcode || !barcode->Parent())
        RaiseExportError(platform::kErrInvalidProcedureCall);
    const auto geometry = barcode->Geometrics();
    return ExportElementOrGroup(host, *progress, formatName, resolution, barcode->Parent(), barcode->Name(),
                                kTitleBarcodeExport, BarcodeVaries(*barcode), geometry->PhysicalW(),
                                geometry->PhysicalH(), DatabaseRule::Barcode, databaseErrorCode, databaseErrorText,
                                [&](const QString &file, int32_t format, const LabelLocation &at) {
                                    barcode->SaveImage(file, format, at.page, at.column, at.row, resolution);
                                });
}

bool ExportLabels(const ExportHost &host, const std::shared_ptr<LabelGroup> &group, IProgress *progress,
                  const QString &formatName, float resolution, int32_t &databaseErrorCode, QString &databaseErrorText)
{
    RequireExportHost(host);
    if (!progress || !group)
        RaiseExportError(platform::kErrInvalidProcedureCall);
    RefuseUndecodedPictures(*host.control, group);
    return ExportElementOrGroup(host, *progress, formatName, resolution, group, group->Name(), kTitleFileExport,
                                LabelsVary(*host.control, *group), host.control->LabelWidth(),
                                host.control->LabelHeight(), DatabaseRule::Labels, databaseErrorCode,
                                databaseErrorText, [&](const QString &file, int32_t format, const LabelLocation &at) {
                                    group->SaveImage(file, format, at.page, at.column, at.row, resolution);
                                });
}

bool ExportPages(const ExportHost &host, int32_t firstPage, int32_t lastPage, IProgress *progress,
                 const QString &formatName, float resolution)
{
    RequireExportHost(host);
    if (!progress)
        RaiseExportError(platform::kErrInvalidProcedureCall);
    LabelPrinter &control = *host.control;
    RefuseUndecodedPictures(control, nullptr);
    const int32_t pageCount = control.PageCount();
    firstPage = qMax(firstPage, 1);
    if (firstPage > pageCount)
        RaiseExportError(platform::kErrInvalidPropertyValue,
                         QStringLiteral("The job has no page %1: it has %2 pages.").arg(firstPage).arg(pageCount));
    lastPage = qMax(qMin(lastPage, pageCount), firstPage);

    QString proposed;
    if (!host.jobFile.isEmpty() && FileExists(host.jobFile))
        proposed = QFileInfo(FileTitleNoExt(host.jobFile)).fileName();
    else
        proposed = GetText(110281).mid(2).trimmed();
    const QString safeName = SafeFileName(proposed);

    ExportRun run(host, *progress, formatName, resolution);
    const bool single = firstPage == lastPage;
    if (run.ChooseTarget(safeName, kTitleFileExport, single || run.IsPdf()) != ExportRun::Choice::Chosen)
        return false;
    run.Start(safeName, control.PaperWidth(), control.PaperHeight());
    auto pageEnd = [&host] {
        if (host.pageEnd)
            host.pageEnd();
    };
    pageEnd();

    auto renderPage = [&](int32_t page) {
        return [&control, page, resolution](const QString &file, int32_t format) {
            control.SaveImage(file, format, page, resolution);
        };
    };
    bool cancelled = false;
    if (single) {
        progress->Init(1);
        run.WriteImage(run.Target(), false, renderPage(firstPage));
    } else {
        const int32_t n = lastPage - firstPage + 1;
        const int32_t width = DecimalWidth(n);
        progress->Init(n);
        for (int32_t page = firstPage; page <= lastPage; ++page) {
            QString imageName = NumberedExportFileName(run.Target(), page, width);
            if (!run.WriteImage(imageName, true, renderPage(page))) {
                cancelled = true;
                break;
            }
            pageEnd();
            LetWindowEventsRun();
        }
    }
    return run.Finish(cancelled);
}

} // namespace Quillmark5
