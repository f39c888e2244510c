// The engine's service object for hosts: the common dialogs a label designer
// needs (colour, open and save file, font, print and print setup, folder
// browser), the numeric-only filter for line edits and the GS1 modulo-10
// check digit. Each LabelPrinter control creates one Helper when it starts and
// hands it out; ending the Helper removes the numeric filter from every box
// that still has it.
//
// Dialogs are modal to the owner widget given (none: a top-level dialog) and
// go through a DialogSeam; Cancel returns False and leaves the in/out
// arguments as they were. Colours are OLE colours, system colours allowed.
#pragma once

#include "engine/control/DialogSeam.h"
#include "engine/control/cLimitEdit.h"
#include "platform/OleColor.h"
#include "platform/Picture.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

namespace kvLabelPrinter5 {

class ColorPlus;
class ImagePlus;
class PrintSettings;

enum LabelPrinterPrinterDialog : int32_t {
    kvPD_Standard = 0,
    kvPD_PrintSetup = 1,
    kvPD_Document = 2,
    kvPD_Advanced = 3,
};

// The folder-browser flags; passed through to the dialog unchanged.
enum LabelPrinterBIFFlags : int32_t {
    bifReturnOnlyFSDirs = 1,
    bifDontGoBelowDomain = 2,
    bifStatusText = 4,
    bifReturnFSAncestors = 8,
    bifEditBox = 16,
    bifValidate = 32,
    bifNewDialogStyle = 64,
    bifUseNewUI = 80,
    bifBrowseIncludeURLs = 128,
    bifBrowseForComputer = 4096,
    bifBrowseForPrinter = 8192,
    bifBrowseIncludeFiles = 16384,
    bifShareable = -32768,
};

// What the print and print-setup dialogs take from the print settings.
struct PrintDialogSettings {
    QWidget *dlgOwner = nullptr;
    QString driverName;
    QString deviceName;
    QString port;
    bool showHelpButton = false;
    bool preventNoDefPrinter = false;
    bool noNetworkButton = false;
    bool disablePageNums = false;
    bool disablePageSelect = false;
    int32_t pageSelection = 0; // 0 all, 1 page numbers, 2 selection
    int32_t pageFrom = 1;
    int32_t pageTo = 1;
    int32_t pageMin = 1;
    int32_t pageMax = 1;
    QString pdfFileName; // the PDF printer's file, shown when it is the device
    PrintDialogJobValues job; // the paper and job values the dialog opens on
};

class Helper {
public:
    // The dialog flags that the print dialogs always carry: hide print to
    // file, copies and collate from the device mode, return a device context.
    static constexpr int32_t kPrintDialogBaseFlags = 1310976;

    Helper();
    ~Helper();
    Helper(const Helper &) = delete;
    Helper &operator=(const Helper &) = delete;

    // Numeric edit boxes: hWnd is a QLineEdit (anything else is ignored);
    // eNumber a LabelPrinterNumberType.
    void LimitToNumbersOn(QWidget *hWnd, int32_t eNumber);
    void LimitToNumbersOff(QWidget *hWnd);

    // The colour dialog, started on InOutColor (a system colour shows as its
    // current RGB). OK writes the chosen RGB to InOutColor only when it
    // differs from the start colour, so a confirmed system colour stays one.
    bool ShowChooseColor(QWidget *hWndOwner, platform::OleColor &InOutColor, bool AnyColor = true,
                         bool FullOpen = false, bool DisableFullOpen = false);

    // The open-file dialog. Filter is "description|pattern|description|
    // pattern..." (a pattern may list several, separated by ";"); on OK it
    // becomes the chosen pair as description, a zero character and pattern.
    // On OK FileName is the chosen path, FileTitle its file name and InitDir
    // its folder without a closing separator; with several files chosen
    // FileName is the folder followed by each file name, each after a zero
    // character, and FileTitle is empty. ReadOnly only ever turns True.
    // A FileName or FileTitle longer than 260 characters raises error 5.
    bool ShowOpenFile(QWidget *hWndOwner, QString &FileName, int32_t OF_Flags, QString &FileTitle, bool FileMustExist,
                      bool MultiSelect, bool &ReadOnly, bool HideReadOnly, QString &Filter, int32_t &FilterIndex,
                      QString &InitDir, const QString &DlgTitle = QString(), const QString &DefaultExt = QString());

    // The save-file dialog. An empty InitDir starts in the current directory;
    // a filter list with FilterIndex 0 starts on the first filter. On OK
    // FileName is the chosen path, InitDir its folder with the closing
    // separator and FilterIndex the chosen filter. An overwrite prompt shows
    // only when OF_Flags asks for it (2). A FileName longer than 254
    // characters raises error 5.
    bool ShowSaveFile(QWidget *hWndOwner, QString &FileName, QString &InitDir, int32_t &FilterIndex,
                      const QString &Filter = QString(), const QString &DlgTitle = QString(), int32_t OF_Flags = 0,
                      bool bHideReadOnly = true);

    // The font dialog, started on InFont and Color. CF_Flags loses the hook,
    // template and Apply bits (8, 16, 512) and gains screen fonts and
    // start-from-font (1, 64), and is written back even on Cancel. On OK
    // OutFont is a new font with the chosen face, size (to a tenth of a
    // point), weight, italic, underline and strikeout, and Color the chosen
    // colour.
    bool ShowChooseFont(QWidget *hWndOwner, const QFont &InFont, std::shared_ptr<QFont> &OutFont, int32_t &CF_Flags,
                        platform::OleColor &Color);

    // The folder browser; the chosen folder, empty on Cancel. With a
    // RootPath only folders at or below it are answers.
    QString ShowBrowseFolder(QWidget *hWndParent = nullptr, int32_t Flags = bifReturnOnlyFSDirs,
                             const QString &Title = QString(), const QString &RootPath = QString(),
                             const QString &InitialPath = QString());

    // The GS1 modulo-10 check digit ("0".."9"); empty for a text with a
    // character that is not a digit, "0" for an empty text. Never raises.
    QString GetModulo10CheckDigit(const QString &Number) const;

    // The print and print-setup dialogs (kvPD_Standard, kvPD_PrintSetup) on
    // the values the print settings give; every other type returns False
    // without a dialog (the driver's document-properties dialogs work on the
    // print settings' device mode and are shown by their owner).
    bool ShowPrintDialog(const PrintDialogSettings &settings, int32_t DialogType, PrintDialogResult &result);
    // The printer dialogs on a PrintSettings. kvPD_Standard and
    // kvPD_PrintSetup: the print (setup) dialog; OK hands the chosen
    // printer, pages, copies, collation, paper, orientation, duplex and
    // colour, with the device mode they make, to the settings as one
    // selection. kvPD_Document and kvPD_Advanced: the page setup of the
    // settings' printer; OK hands the job values to the settings. Any other
    // type, and Cancel, return False and change nothing. Errors, with the
    // settings unchanged: 1004 when the dialog names no printer, 1005 when
    // there is no device mode to start from, 1007 when the printer does not
    // exist.
    bool ShowPrinter(PrintSettings &settings, int32_t DialogType = kvPD_Standard);
    // The request the print dialogs start from: flags and corrected pages.
    static PrintDialogRequest BuildPrintDialogRequest(const PrintDialogSettings &settings, bool setup);

    // The 16 custom colours the colour dialog offers (RGB), kept between
    // dialogs of this Helper.
    const CustomColors &GetCustomColors() const { return customColors_; }

    // The numeric filter object (its beep can be replaced for tests), made
    // by the engine's widgets library on first use.
    cLimitEdit &LimitEdit() { return static_cast<cLimitEdit &>(*Filter()); }

    // Replaces the dialogs; null restores Qt's.
    void SetDialogSeam(std::shared_ptr<DialogSeam> seam);

    // The caller's "description|pattern|..." filter text as pairs (a zero
    // character separates like "|"); the list ends at the first empty part
    // or at a description without a pattern.
    static std::vector<FileFilter> ParseFilter(const QString &filter);

    // Sample pictures for the editors, drawn by the label renderer: each is a
    // pixWidth x pixHeight bitmap; no picture for a size below 1 or one too
    // large to make. A fill over white or over a silver hatch (pattern < 0:
    // white):
    platform::PicturePtr PictureFromColorPlus(int32_t pixWidth, int32_t pixHeight,
                                              const std::shared_ptr<ColorPlus> &oColorPlusPlus,
                                              int32_t eHatchedBackGround = -1);
    // BackColor with the hatch inside a frame of Border pixels (the lines in
    // Hatchcolor; reversed, the gaps).
    platform::PicturePtr HatchedPicture(int32_t pixWidth, int32_t pixHeight, int32_t Border,
                                        platform::OleColor BackColor, platform::OleColor Hatchcolor,
                                        int32_t eHatchedBackGround, bool HatchReverse);
    // One line snSize pixels wide across BackColor, Border pixels short of
    // both edges, with its dash mode and caps.
    platform::PicturePtr LinePicture(int32_t pixWidth, int32_t pixHeight, int32_t Border,
                                     const std::shared_ptr<ColorPlus> &oForeColors, platform::OleColor BackColor,
                                     float snSize, int32_t eLineMode, int32_t eLineStartCap, int32_t eLineEndCap,
                                     int32_t eLineDashCap, int32_t eLineOrientation);
    // The picture placed in the whole bitmap as labels draw it, over a
    // silver checkerboard or over BackgroundColor.
    platform::PicturePtr PictureFromImagePlus(int32_t pixWidth, int32_t pixHeight,
                                              const std::shared_ptr<ImagePlus> &oImagePlus,
                                              bool HatchedBackGround = true,
                                              platform::OleColor BackgroundColor = 16777215);

private:
    // Null only when the widgets library cannot be loaded.
    NumberFilter *Filter();
    std::unique_ptr<NumberFilter> limitEdit_;
    CustomColors customColors_{};
    std::shared_ptr<DialogSeam> seam_;
};

} // namespace kvLabelPrinter5
