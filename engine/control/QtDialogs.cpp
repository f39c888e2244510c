#include "engine/control/QtDialogs.h"
#include "engine/control/OptionInput.h"

#include "engine/print/Printers.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QColorDialog>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <QPageLayout>
#include <QAbstractButton>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>
#include <utility>

namespace kvLabelPrinter5 {

bool QtDialogs::ChooseColor(const ColorDialogRequest &request, CustomColors &customColors,
                               platform::OleColor &chosenRgb)
{
    // Qt keeps one set of custom colours for the process: the helper's set
    // goes in before the dialog and comes back after it.
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, platform::ToQColor(customColors[static_cast<size_t>(i)]));
    QColorDialog dialog(platform::ToQColor(request.initialRgb), request.owner);
    const bool ok = dialog.exec() == QDialog::Accepted;
    for (int i = 0; i < 16; ++i)
        customColors[static_cast<size_t>(i)] = platform::FromQColor(QColorDialog::customColor(i));
    if (ok)
        chosenRgb = platform::FromQColor(dialog.selectedColor());
    return ok;
}

void ConfigureFileDialog(QFileDialog &dialog, const FileDialogRequest &request)
{
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    if (!request.initialDir.isEmpty())
        dialog.setDirectory(request.initialDir);
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.flags & 2) == 0);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (request.flags & 512)
            dialog.setFileMode(QFileDialog::ExistingFiles);
        else if (request.flags & 4096)
            dialog.setFileMode(QFileDialog::ExistingFile);
        else
            dialog.setFileMode(QFileDialog::AnyFile);
    }
    QStringList nameFilters;
    for (const FileFilter &f : request.filters)
        nameFilters << QtNameFilter(f);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        const qsizetype index =
            request.filterIndex >= 1 && request.filterIndex <= nameFilters.size() ? request.filterIndex - 1 : 0;
        dialog.selectNameFilter(nameFilters.at(index));
    }
    if (!request.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

namespace {

// The columns of the file dialog's detail view.
constexpr int kNameColumn = 0;
constexpr int kLastColumn = 3; // Size, Type, Date
// The Name column shows at least this many average characters, and the
// list about this many rows.
constexpr int kNameChars = 24;
constexpr int kListRows = 16;

// The widest text a Size, Type or Date column shows for the usual files of
// the dialog, as the file model writes it.
QStringList ColumnSamples(const QFileDialog &dialog, int column)
{
    QStringList samples;
    const QLocale locale = QLocale::system();
    if (column == 1) {
        for (const qint64 unit : {qint64(1) << 10, qint64(1) << 20, qint64(1) << 30})
            samples << locale.formattedDataSize(unit * 1024 - unit / 100 - 1);
    } else if (column == 2) {
        if (const QAbstractFileIconProvider *icons = dialog.iconProvider())
            samples << icons->type(QFileInfo(dialog.directory().absolutePath()));
        // Each kind of file the filters show.
        const QMimeDatabase mimes;
        for (const QString &filter : dialog.nameFilters())
            for (const QString &pattern : filter.section(u'(', -1).chopped(1).split(u' ', Qt::SkipEmptyParts)) {
                if (!pattern.startsWith(QLatin1String("*.")) || pattern.indexOf(u'*', 1) >= 0)
                    continue;
                const QMimeType mime = mimes.mimeTypeForFile(u'x' + pattern.mid(1), QMimeDatabase::MatchExtension);
                if (mime.isValid() && !mime.isDefault())
                    samples << (mime.comment().isEmpty() ? mime.name() : mime.comment());
            }
    } else if (column == 3) {
        // Two-digit day, month and hour: the widest date of the format.
        samples << locale.toString(QDateTime(QDate(2028, 12, 28), QTime(22, 58, 58)), QLocale::ShortFormat);
    }
    return samples;
}

// The view the dialog shows its files in (detail or list).
QAbstractItemView *ShownView(QFileDialog &dialog, QTreeView *tree)
{
    if (tree->isVisible())
        return tree;
    auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    return list && list->isVisible() ? static_cast<QAbstractItemView *>(list) : tree;
}

class FileDialogFit final : public QObject {
public:
    FileDialogFit(QFileDialog &dialog, QTreeView &tree)
        : QObject(&dialog)
        , dialog_(dialog)
        , tree_(tree)
    {
        dialog.installEventFilter(this);
        // The files come after the dialog shows: a column whose texts
        // turn out wider than foreseen widens then, at the Name column's
        // cost.
        if (auto *files = dialog.findChild<QFileSystemModel *>())
            connect(files, &QFileSystemModel::directoryLoaded, this,
                    [this] { QMetaObject::invokeMethod(this, [this] { FitColumns(true); }, Qt::QueuedConnection); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The show event comes after the layout and before the window maps:
        // the dialog takes its size unseen.
        if (watched == &dialog_ && event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            FitWindow();
        }
        return false;
    }

private:
    int Padding() const
    {
        const int margin = tree_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree_);
        return 2 * (margin + 1) + tree_.fontMetrics().averageCharWidth();
    }
    // The width a column needs for its heading and the samples.
    int Needed(int column) const
    {
        const QHeaderView &header = *tree_.header();
        int width = header.sectionSizeHint(column);
        if (column == kNameColumn)
            return std::max(width, tree_.fontMetrics().averageCharWidth() * kNameChars);
        for (const QString &sample : ColumnSamples(dialog_, column))
            width = std::max(width, tree_.fontMetrics().horizontalAdvance(sample) + Padding());
        return width;
    }
    // Room for the columns beside a vertical scroll bar.
    int ColumnRoom() const
    {
        const QAbstractItemView *view = ShownView(dialog_, &tree_);
        const int bar = view->verticalScrollBar()->isVisible()
                            ? 0
                            : view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        return view->viewport()->width() - bar;
    }
    void FitWindow()
    {
        QHeaderView &header = *tree_.header();
        int columns = 0;
        for (int c = 0; c <= kLastColumn && c < header.count(); ++c)
            if (!header.isSectionHidden(c))
                columns += std::max(header.sectionSize(c), Needed(c));
        QAbstractItemView *view = ShownView(dialog_, &tree_);
        const int rowHeight = std::max({tree_.fontMetrics().height() + 4, tree_.iconSize().height() + 4, 20});
        QSize size = dialog_.size();
        size.rwidth() += std::max(0, columns - ColumnRoom());
        size.rheight() += std::max(0, kListRows * rowHeight + header.height() - view->viewport()->height());
        // Within the screen, with room left for the window's frame.
        const QWidget *owner = dialog_.parentWidget();
        QScreen *screen = owner && owner->screen() ? owner->screen() : dialog_.screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            size = size.boundedTo(QSize(area.width() * 9 / 10, area.height() * 9 / 10));
            size = size.expandedTo(dialog_.minimumSizeHint()).boundedTo(area.size());
            if (size != dialog_.size()) {
                QRect frame(QPoint(), size);
                frame.moveCenter(dialog_.geometry().center());
                frame.moveLeft(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - size.width())));
                frame.moveTop(std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - size.height())));
                dialog_.setGeometry(frame);
            }
        }
        // The views take their new width from the layout before the columns
        // are shared out.
        if (QLayout *layout = dialog_.layout())
            layout->activate();
        QCoreApplication::sendPostedEvents(&dialog_, QEvent::LayoutRequest);
        FitColumns(false);
    }
    // Gives Size, Type and Date what they need (and keep what the user
    // gave them), the Name column the rest.
    void FitColumns(bool toContents)
    {
        QHeaderView &header = *tree_.header();
        if (header.count() <= kLastColumn)
            return;
        int others = 0;
        for (int c = kNameColumn + 1; c <= kLastColumn; ++c) {
            if (header.isSectionHidden(c))
                continue;
            int width = std::max(header.sectionSize(c), Needed(c));
            // A file's long type shows in full as long as the column
            // keeps within a quarter of the view.
            if (toContents)
                width = std::max(width, std::min(static_cast<const QAbstractItemView &>(tree_).sizeHintForColumn(c),
                                                 ColumnRoom() / 4));
            header.resizeSection(c, width);
            others += width;
        }
        const int nameRoom = ColumnRoom() - others;
        header.resizeSection(kNameColumn, std::max(header.sectionSizeHint(kNameColumn), nameRoom));
    }

    QFileDialog &dialog_;
    QTreeView &tree_;
    bool shown_ = false;
};

} // namespace

void FitFileDialog(QFileDialog &dialog)
{
    // A dialog of the desktop's own has no views of ours to fit.
    if (auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView")))
        new FileDialogFit(dialog, *tree);
}

void ReadFileDialog(const QFileDialog &dialog, const FileDialogRequest &request, FileDialogResult &result)
{
    result.files = dialog.selectedFiles();
    const QStringList nameFilters = dialog.nameFilters();
    result.filterIndex =
        request.filters.empty() ? 0 : static_cast<int32_t>(nameFilters.indexOf(dialog.selectedNameFilter()) + 1);
    // Qt's dialog has no read-only box: the start tick comes back.
    result.readOnlyChecked = (request.flags & 1) != 0;
}

bool QtDialogs::GetFileName(const FileDialogRequest &request, FileDialogResult &result)
{
    QFileDialog dialog(request.owner);
    ConfigureFileDialog(dialog, request);
    FitFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ReadFileDialog(dialog, request, result);
    return !result.files.isEmpty();
}

bool QtDialogs::ChooseFont(const FontDialogRequest &request, FontDialogResult &result)
{
    QFontDialog dialog(request.font, request.owner);
    QFontDialog::FontDialogOptions options;
    if (request.flags & 0x20000) // scalable fonts only
        options |= QFontDialog::ScalableFonts;
    if (request.flags & 0x4000) // fixed-pitch fonts only
        options |= QFontDialog::MonospacedFonts;
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    result.font = dialog.selectedFont();
    // Qt's font dialog offers no colour: the start colour is kept.
    result.color = request.color;
    return true;
}

void ReadPrinterChoice(const QPrinter &printer, const PrintDialogRequest &request, PrintDialogResult &result)
{
    // Qt's print-to-file entry stands for the PDF printer.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        result.deviceName = PdfPrinterName();
        result.pdfFileName = printer.outputFileName();
    } else {
        result.deviceName = printer.printerName();
        result.pdfFileName.clear();
    }
    result.driverName = request.driverName;
    result.port = request.port;
    result.pageSelection = printer.printRange() == QPrinter::PageRange   ? 1
                           : printer.printRange() == QPrinter::Selection ? 2
                                                                         : 0;
    result.pageFrom = result.pageSelection == 1 ? printer.fromPage() : request.pageFrom;
    result.pageTo = result.pageSelection == 1 ? printer.toPage() : request.pageTo;
    result.copies = printer.copyCount();
    result.collate = printer.collateCopies();
    const QPageLayout layout = printer.pageLayout();
    result.orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    result.paperWidthMm = static_cast<float>(paper.width());
    result.paperHeightMm = static_cast<float>(paper.height());
    switch (printer.duplex()) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto: result.duplex = 2; break;
    case QPrinter::DuplexShortSide: result.duplex = 3; break;
    default: result.duplex = 1; break;
    }
    result.colorMode = printer.colorMode() == QPrinter::GrayScale ? 1 : 2;
}

void StartOnJobValues(QPrinter &printer, const PrintDialogJobValues &job)
{
    // The paper as the job's device mode gives it to a print, so a dialog
    // confirmed untouched answers the very same paper.
    if (job.paperWidthMm > 0 && job.paperHeightMm > 0)
        printer.setPageSize(QPageSize(QSizeF(job.paperWidthMm, job.paperHeightMm), QPageSize::Millimeter, QString(),
                                      QPageSize::FuzzyMatch));
    printer.setPageOrientation(job.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(std::max(1, job.copies));
    printer.setCollateCopies(job.collate);
    printer.setDuplex(job.duplex == 2   ? QPrinter::DuplexLongSide
                      : job.duplex == 3 ? QPrinter::DuplexShortSide
                                        : QPrinter::DuplexNone);
    printer.setColorMode(job.colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
}

void ConfigurePrintDialog(QPrintDialog &dialog, const PrintDialogRequest &request)
{
    dialog.setMinMax(request.pageMin, request.pageMax);
    dialog.setFromTo(request.pageFrom, request.pageTo);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, (request.flags & 8) == 0);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, (request.flags & 4) == 0);
    if (request.flags & 2)
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    else if (request.flags & 1)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    // Qt's range options ("Pages from", "Pages") and the boxes they enable,
    // by the names Qt's dialog gives them; a dialog without them is left as
    // it is.
    static constexpr std::pair<const char *, const char *> kRangeInputs[] = {
        {"printRange", "from"}, {"pagesRadioButton", "pagesLineEdit"}};
    for (const auto &[optionName, inputName] : kRangeInputs)
        FocusInputWhenChosen(dialog.findChild<QAbstractButton *>(QLatin1String(optionName)),
                             dialog.findChild<QWidget *>(QLatin1String(inputName)));
}

namespace {

// What the paper widgets of Qt's page set-up show: the size, its width and
// height, the orientation. The same text when they appear and when the
// dialog ends means the user picked no paper there.
QString PaperWidgetsState(const QObject &root)
{
    QStringList state;
    for (const auto *combo : root.findChildren<QComboBox *>(QStringLiteral("pageSizeCombo")))
        state << combo->currentText();
    for (const auto *spin : root.findChildren<QDoubleSpinBox *>())
        if (spin->objectName() == QLatin1String("pageWidth") || spin->objectName() == QLatin1String("pageHeight"))
            state << QString::number(spin->value());
    for (const auto *radio : root.findChildren<QRadioButton *>())
        if (radio->objectName().contains(QLatin1String("portrait"), Qt::CaseInsensitive) ||
            radio->objectName().contains(QLatin1String("landscape"), Qt::CaseInsensitive))
            state << radio->objectName() + QLatin1Char('=') + QString::number(radio->isChecked());
    return state.join(QLatin1Char('|'));
}

// Qt's page set-up offers margins and pages per sheet beside the paper; the
// program takes only the paper and its orientation from the dialog (its
// labels keep the sheet layout's margins), so boxes it would ignore are
// left out. Found by the names Qt gives its boxes; a dialog without them
// is left as it is.
void LeaveOutUnusedPageBoxes(QWidget &root)
{
    static constexpr const char *kUnused[] = {"topMargin", "pagesPerSheetCombo"};
    bool left = false;
    for (const char *name : kUnused) {
        for (QWidget *box : root.findChildren<QWidget *>(QLatin1String(name))) {
            QWidget *group = box;
            while (group && group != &root && !qobject_cast<QGroupBox *>(group))
                group = group->parentWidget();
            if (group && group != &root && !group->isHidden()) {
                group->hide();
                left = true;
            }
        }
    }
    // The window shrinks to what it still shows.
    if (left) {
        if (QLayout *layout = root.layout())
            layout->activate();
        root.adjustSize();
    }
}

// Qt's page set-up warns at its making that it "cannot be used" when its
// printer writes a file, which here is the PDF printer, and any printer on
// a machine without a print queue. Its Unix form handles such a printer
// fully (the paper list of every size); only that one message is kept out
// of the log while the dialog is made.
class PageSetupNoticeFilter {
public:
    PageSetupNoticeFilter() : previous_(qInstallMessageHandler(&Filter)) { Previous() = previous_; }
    ~PageSetupNoticeFilter()
    {
        qInstallMessageHandler(previous_);
        Previous() = nullptr;
    }
    PageSetupNoticeFilter(const PageSetupNoticeFilter &) = delete;
    PageSetupNoticeFilter &operator=(const PageSetupNoticeFilter &) = delete;

private:
    static QtMessageHandler &Previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void Filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("QPageSetupDialog: Cannot be used on non-native")))
            return;
        if (QtMessageHandler previous = Previous())
            previous(type, context, message);
        else
            qt_message_output(type, context, message);
    }

    QtMessageHandler previous_;
};

// Notes what the paper widgets of a dialog's page set-up show when they
// first appear: at once for the page set-up, when its properties window
// opens for the print dialog. Qt's page set-up shows a size of the user's
// as a size of its list and hands that back even when nobody touched it, so
// only a change there is the user's choice of paper.
class PaperChoiceWatch : public QObject {
public:
    explicit PaperChoiceWatch(QDialog &dialog) : dialog_(dialog)
    {
        const QString now = PaperWidgetsState(dialog_);
        if (!now.isEmpty())
            shown_ = now;
        qApp->installEventFilter(this);
    }
    ~PaperChoiceWatch() override { qApp->removeEventFilter(this); }
    PaperChoiceWatch(const PaperChoiceWatch &) = delete;
    PaperChoiceWatch &operator=(const PaperChoiceWatch &) = delete;

    // True when the user may have picked another paper.
    bool Picked() const { return shown_ && PaperWidgetsState(dialog_) != *shown_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = qobject_cast<QDialog *>(watched);
            if (window && window != &dialog_ && OwnedByDialog(window))
                LeaveOutUnusedPageBoxes(*window);
        }
        if (!shown_ && event->type() == QEvent::Show) {
            auto *window = qobject_cast<QDialog *>(watched);
            if (window && window != &dialog_ && OwnedByDialog(window)) {
                const QString now = PaperWidgetsState(dialog_);
                if (!now.isEmpty())
                    shown_ = now;
            }
        }
        return false;
    }

private:
    // Whether the window is one of the dialog's own, such as its printer
    // properties. Not QWidget::isAncestorOf: that stops at a window, and
    // the properties are a window of their own.
    bool OwnedByDialog(const QObject *window) const
    {
        for (const QObject *up = window->parent(); up; up = up->parent())
            if (up == &dialog_)
                return true;
        return false;
    }

    QDialog &dialog_;
    std::optional<QString> shown_;
};

} // namespace

bool QtDialogs::PrintDialog(const PrintDialogRequest &request, PrintDialogResult &result)
{
    QPrinter printer(QPrinter::HighResolution);
    // Qt's dialogs list the system's queues; the PDF printer is the print
    // dialog's print-to-file entry, showing its file.
    const bool pdf = !request.setup && request.deviceName == PdfPrinterName();
    if (pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(request.pdfFileName);
    } else if (!request.deviceName.isEmpty()) {
        printer.setPrinterName(request.deviceName);
    }
    StartOnJobValues(printer, request.job);
    bool ok = false;
    bool paperPicked = false;
    if (request.setup) {
        std::optional<PageSetupNoticeFilter> filter;
        if (printer.outputFormat() != QPrinter::NativeFormat)
            filter.emplace();
        QPageSetupDialog dialog(&printer, request.owner);
        filter.reset();
        LeaveOutUnusedPageBoxes(dialog);
        const PaperChoiceWatch watch(dialog);
        ok = dialog.exec() == QDialog::Accepted;
        paperPicked = watch.Picked();
    } else {
        QPrintDialog dialog(&printer, request.owner);
        ConfigurePrintDialog(dialog, request);
        const PaperChoiceWatch watch(dialog);
        ok = dialog.exec() == QDialog::Accepted;
        paperPicked = watch.Picked();
    }
    if (!ok)
        return false;
    ReadPrinterChoice(printer, request, result);
    // A paper nobody picked is the one the dialog was given.
    if (!paperPicked && request.job.paperWidthMm > 0 && request.job.paperHeightMm > 0) {
        result.paperWidthMm = request.job.paperWidthMm;
        result.paperHeightMm = request.job.paperHeightMm;
        result.orientation = request.job.orientation;
    }
    return true;
}

QString QtDialogs::BrowseFolder(const FolderDialogRequest &request)
{
    QFileDialog dialog(request.owner, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    // Folders only, unless the caller asks for files too.
    dialog.setOption(QFileDialog::ShowDirsOnly, (request.flags & 16384) == 0);
    if (!request.initialPath.isEmpty())
        dialog.setDirectory(request.initialPath);
    else if (!request.rootPath.isEmpty())
        dialog.setDirectory(request.rootPath);
    FitFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace kvLabelPrinter5
