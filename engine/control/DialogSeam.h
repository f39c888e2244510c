// The dialogs that Helper shows, behind one interface: Helper prepares each
// request from its caller's arguments, asks the seam, and hands the answer
// back in the caller's arguments. The standard seam shows Qt's dialogs
// (QColorDialog, QFileDialog, QFontDialog, QPrintDialog, QPageSetupDialog;
// QtDialogs in the engine's widgets library); tests install a seam of their
// own that answers without a window.
#pragma once

#include "platform/OleColor.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QFileDialog;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace kvLabelPrinter5 {

using CustomColors = std::array<platform::OleColor, 16>;

struct ColorDialogRequest {
    QWidget *owner = nullptr;
    platform::OleColor initialRgb = 0; // already translated, never a system colour
    bool anyColor = true;              // all colours, or solid colours only
    bool fullOpen = false;             // custom-colour part open at once
    bool disableFullOpen = false;      // no way to open the custom-colour part
};

// One pair of the caller's filter list.
struct FileFilter {
    QString description;
    QString pattern; // "*.lpa" or "*.bmp;*.png"
};

struct FileDialogRequest {
    QWidget *owner = nullptr;
    bool save = false;
    QString fileName;         // preselected file, may be empty
    QString initialDir;       // empty: the dialog's own choice
    QString title;            // empty: the dialog's own title
    QString defaultExtension; // without the dot
    std::vector<FileFilter> filters;
    int32_t filterIndex = 0; // 1-based; 0 or out of range: the first
    // The open-file flags: 1 read-only ticked, 2 overwrite prompt, 4 hide
    // read-only, 512 multiple selection, 4096 file must exist, ...
    int32_t flags = 0;
};

struct FileDialogResult {
    QStringList files;       // chosen paths, absolute
    int32_t filterIndex = 0; // 1-based number of the chosen filter, 0 when none
    bool readOnlyChecked = false;
};

struct FontDialogRequest {
    QWidget *owner = nullptr;
    QFont font;                   // the start font, size in points
    platform::OleColor color = 0; // start colour
    int32_t flags = 0;            // the font-dialog flags as adjusted by Helper
};

struct FontDialogResult {
    QFont font;
    platform::OleColor color = 0;
};

// The job values a print or print-setup dialog starts on, so that a dialog
// confirmed untouched answers them as they were: the paper (its width and
// height in mm as the settings hold them, before the orientation turns it;
// 0: none given, the dialog's own), the orientation, copies, collation,
// duplex and colour, coded as in PrintDialogResult.
struct PrintDialogJobValues {
    float paperWidthMm = 0;
    float paperHeightMm = 0;
    int32_t orientation = 1;
    int32_t copies = 1;
    bool collate = false;
    int32_t duplex = 1;
    int32_t colorMode = 2;
};

// What the print and print-setup dialogs start from. The page numbers are
// already corrected (each at least 1, the first at least the minimum, the
// last at most the maximum).
struct PrintDialogRequest {
    QWidget *owner = nullptr;
    bool setup = false; // print setup in place of print
    QString driverName;
    QString deviceName; // the printer; empty: the default printer
    QString port;
    int32_t flags = 0; // print-dialog flags (1 selection, 2 page numbers, 4 no selection, 8 no page numbers, ...)
    int32_t pageFrom = 1;
    int32_t pageTo = 1;
    int32_t pageMin = 1;
    int32_t pageMax = 1;
    // The PDF printer's file; set when the PDF printer is the chosen device,
    // so the dialog shows it as its print-to-file entry.
    QString pdfFileName;
    PrintDialogJobValues job;
};

// What the user chose in a print or print-setup dialog.
struct PrintDialogResult {
    QString deviceName;
    QString driverName;
    QString port;
    int32_t pageFrom = 1;
    int32_t pageTo = 1;
    int32_t pageSelection = 0; // 0 all, 1 page numbers, 2 selection
    int32_t copies = 1;
    bool collate = false;
    int32_t orientation = 1; // 1 portrait, 2 landscape
    float paperWidthMm = 0;  // portrait dimensions
    float paperHeightMm = 0;
    int32_t duplex = 1;    // 1 simplex, 2 long edge (vertical), 3 short edge (horizontal)
    int32_t colorMode = 2; // 1 monochrome, 2 colour
    QString pdfFileName;   // the file of the PDF printer, when it was chosen
};

struct FolderDialogRequest {
    QWidget *owner = nullptr; // none: below the desktop
    int32_t flags = 1;        // the folder-browser flags, passed through
    QString title;
    QString rootPath;    // empty: the whole file system
    QString initialPath; // empty: the dialog's own choice
};

class DialogSeam {
public:
    virtual ~DialogSeam() = default;

    // True on OK with the chosen colour (RGB) in chosenRgb. The custom colours
    // are offered and may be edited in place, OK or not.
    virtual bool ChooseColor(const ColorDialogRequest &request, CustomColors &customColors,
                             platform::OleColor &chosenRgb) = 0;
    // True on OK with at least one file in result.
    virtual bool GetFileName(const FileDialogRequest &request, FileDialogResult &result) = 0;
    virtual bool ChooseFont(const FontDialogRequest &request, FontDialogResult &result) = 0;
    virtual bool PrintDialog(const PrintDialogRequest &request, PrintDialogResult &result) = 0;
    // The chosen folder; empty on Cancel.
    virtual QString BrowseFolder(const FolderDialogRequest &request) = 0;
};

// The seam that shows Qt's modal dialogs: it hands each request to the
// QtDialogs of the engine's widgets library, which it opens on the first
// dialog. Making one loads nothing.
class QtDialogSeam : public DialogSeam {
public:
    bool ChooseColor(const ColorDialogRequest &request, CustomColors &customColors,
                     platform::OleColor &chosenRgb) override;
    bool GetFileName(const FileDialogRequest &request, FileDialogResult &result) override;
    bool ChooseFont(const FontDialogRequest &request, FontDialogResult &result) override;
    bool PrintDialog(const PrintDialogRequest &request, PrintDialogResult &result) override;
    QString BrowseFolder(const FolderDialogRequest &request) override;

private:
    DialogSeam *Dialogs();
    std::shared_ptr<DialogSeam> dialogs_;
};

// Qt's name filter for one pair: "Labels (*.lpa)", "Images (*.bmp *.png)".
QString QtNameFilter(const FileFilter &filter);

// The steps of the standard seam around the modal run of a dialog (defined
// in the engine's widgets library, with QtDialogs).
// Sets up a file dialog for the request: mode, filters, start filter,
// folder, file, title, default suffix, overwrite prompt.
void ConfigureFileDialog(QFileDialog &dialog, const FileDialogRequest &request);
// Gives a file or folder dialog its first size when it shows: wide enough
// for the whole of its Size, Type and Date columns and a readable Name
// column, tall enough for a good list, and within the screen it opens on;
// where the screen is too narrow the Name column gives up what the others
// need. A column the user made wider keeps its width.
void FitFileDialog(QFileDialog &dialog);
// Reads the chosen files and filter number after the dialog ran.
void ReadFileDialog(const QFileDialog &dialog, const FileDialogRequest &request, FileDialogResult &result);
// Sets up a print dialog for the request: page limits and range, the
// entries it offers, and its page options that take the focus into their
// boxes when chosen.
void ConfigurePrintDialog(QPrintDialog &dialog, const PrintDialogRequest &request);
// Puts the job values a print dialog starts on into its printer.
void StartOnJobValues(QPrinter &printer, const PrintDialogJobValues &job);
// Reads what a print or print-setup dialog left in its printer.
void ReadPrinterChoice(const QPrinter &printer, const PrintDialogRequest &request, PrintDialogResult &result);

} // namespace kvLabelPrinter5
