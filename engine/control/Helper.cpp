#include "engine/control/Helper.h"
#include "engine/control/WidgetsSide.h"
#include "engine/print/Printers.h"

#include "engine/barcode/modBarcode.h"
#include "platform/ComError.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace kvLabelPrinter5 {

namespace {

constexpr int kOpenFileBuffer = 260;
constexpr int kSaveFileBuffer = 254;

// System colour indices of the 16 custom colours the colour dialog starts with.
constexpr std::array<int, 16> kCustomColorSources = {
    18, // button text
    15, // button face
    13, // highlight
    14, // highlighted text
    12, // application workspace
    9,  // caption text
    1,  // desktop
    1,  // desktop
    24, // tooltip background
    18, // button text
    4,  // menu
    30, // menu bar
    21, // 3-D dark shadow
    16, // button shadow
    10, // active border
    2,  // active caption
};

// The text up to its first zero character.
QString CutAtZero(const QString &text)
{
    const qsizetype zero = text.indexOf(QChar(0));
    return zero < 0 ? text : text.left(zero);
}

bool IsAtOrBelow(const QString &path, const QString &root)
{
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString r = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    if (p == r)
        return true;
    if (!r.endsWith(u'/'))
        r += u'/';
    return p.startsWith(r);
}

} // namespace

Helper::Helper() : seam_(std::make_shared<QtDialogSeam>())
{
    for (size_t i = 0; i < customColors_.size(); ++i)
        customColors_[i] = platform::OleColorToRgb(0x80000000u | static_cast<uint32_t>(kCustomColorSources[i]));
}

Helper::~Helper() = default;

void Helper::SetDialogSeam(std::shared_ptr<DialogSeam> seam)
{
    seam_ = seam ? std::move(seam) : std::make_shared<QtDialogSeam>();
}

NumberFilter *Helper::Filter()
{
    if (!limitEdit_)
        if (WidgetsSide *side = FindWidgetsSide())
            limitEdit_ = side->MakeNumberFilter();
    return limitEdit_.get();
}

// A box exists only where the widgets library is loaded.
void Helper::LimitToNumbersOn(QWidget *hWnd, int32_t eNumber)
{
    if (NumberFilter *filter = Filter())
        filter->Attach(hWnd, eNumber);
}

void Helper::LimitToNumbersOff(QWidget *hWnd)
{
    if (NumberFilter *filter = Filter())
        filter->Detach(hWnd);
}

bool Helper::ShowChooseColor(QWidget *hWndOwner, platform::OleColor &InOutColor, bool AnyColor, bool FullOpen,
                             bool DisableFullOpen)
{
    const platform::OleColor start = platform::OleColorToRgb(InOutColor);
    ColorDialogRequest request;
    request.owner = hWndOwner;
    request.initialRgb = start;
    request.anyColor = AnyColor;
    request.fullOpen = FullOpen;
    request.disableFullOpen = DisableFullOpen;
    platform::OleColor chosen = start;
    if (!seam_->ChooseColor(request, customColors_, chosen))
        return false;
    chosen &= 0x00FFFFFFu;
    if (chosen != start)
        InOutColor = chosen;
    return true;
}

std::vector<FileFilter> Helper::ParseFilter(const QString &filter)
{
    std::vector<FileFilter> out;
    // A zero character separates like "|": the chosen pair that the open
    // dialog hands back ("description", zero, "pattern") is a list again.
    QString text = filter;
    text.replace(QChar(0), u'|');
    const QStringList parts = text.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() || parts[i + 1].isEmpty())
            break;
        out.push_back({parts[i], parts[i + 1]});
    }
    return out;
}

bool Helper::ShowOpenFile(QWidget *hWndOwner, QString &FileName, int32_t OF_Flags, QString &FileTitle,
                          bool FileMustExist, bool MultiSelect, bool &ReadOnly, bool HideReadOnly, QString &Filter,
                          int32_t &FilterIndex, QString &InitDir, const QString &DlgTitle, const QString &DefaultExt)
{
    if (FileName.size() > kOpenFileBuffer || FileTitle.size() > kOpenFileBuffer)
        platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);

    FileDialogRequest request;
    request.owner = hWndOwner;
    request.save = false;
    request.fileName = FileName;
    request.initialDir = InitDir;
    request.title = DlgTitle;
    request.defaultExtension = DefaultExt;
    request.filters = ParseFilter(Filter);
    request.filterIndex = FilterIndex;
    request.flags =
        OF_Flags | (FileMustExist ? 4096 : 0) | (MultiSelect ? 512 : 0) | (HideReadOnly ? 4 : 0) | (ReadOnly ? 1 : 0);

    FileDialogResult result;
    if (!seam_->GetFileName(request, result) || result.files.isEmpty())
        return false;

    QStringList files;
    for (const QString &f : result.files) {
        const QString path = CutAtZero(f);
        if (!path.isEmpty())
            files << path;
    }
    if (files.isEmpty())
        return false;

    if (files.size() == 1) {
        const QFileInfo info(files.front());
        FileName = files.front();
        FileTitle = info.fileName();
        InitDir = info.path();
    } else {
        // Several files: the folder, then each name after a zero character.
        const QString folder = QFileInfo(files.front()).path();
        QString list = folder;
        for (const QString &f : files)
            list += QChar(0) + QFileInfo(f).fileName();
        FileName = list;
        FileTitle.clear();
        InitDir = folder;
    }
    if (!request.filters.empty()) {
        FilterIndex = result.filterIndex;
        if (result.filterIndex >= 1 && result.filterIndex <= static_cast<int32_t>(request.filters.size())) {
            const FileFilter &chosen = request.filters[static_cast<size_t>(result.filterIndex - 1)];
            Filter = chosen.description + QChar(0) + chosen.pattern;
        }
    }
    if (result.readOnlyChecked)
        ReadOnly = true;
    return true;
}

bool Helper::ShowSaveFile(QWidget *hWndOwner, QString &FileName, QString &InitDir, int32_t &FilterIndex,
                          const QString &Filter, const QString &DlgTitle, int32_t OF_Flags, bool bHideReadOnly)
{
    if (FileName.size() > kSaveFileBuffer)
        platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);

    FileDialogRequest request;
    request.owner = hWndOwner;
    request.save = true;
    request.fileName = FileName;
    request.initialDir = InitDir.isEmpty() ? QDir::currentPath() : InitDir;
    request.title = DlgTitle;
    request.filters = ParseFilter(Filter);
    request.filterIndex = (!Filter.isEmpty() && FilterIndex == 0) ? 1 : FilterIndex;
    request.flags = OF_Flags | (bHideReadOnly ? 4 : 0);

    FileDialogResult result;
    if (!seam_->GetFileName(request, result) || result.files.isEmpty())
        return false;
    const QString path = CutAtZero(result.files.front());
    if (path.isEmpty())
        return false;
    FileName = path;
    InitDir = path.left(path.size() - QFileInfo(path).fileName().size());
    FilterIndex = request.filters.empty() ? request.filterIndex : result.filterIndex;
    return true;
}

bool Helper::ShowChooseFont(QWidget *hWndOwner, const QFont &InFont, std::shared_ptr<QFont> &OutFont, int32_t &CF_Flags,
                            platform::OleColor &Color)
{
    CF_Flags = (CF_Flags & ~(8 | 16 | 512)) | 1 | 64;

    FontDialogRequest request;
    request.owner = hWndOwner;
    request.font.setFamily(InFont.family());
    request.font.setPointSizeF(InFont.pointSizeF() > 0 ? InFont.pointSizeF() : 10.0);
    request.font.setWeight(InFont.weight());
    request.font.setItalic(InFont.italic());
    request.font.setUnderline(InFont.underline());
    request.font.setStrikeOut(InFont.strikeOut());
    request.color = Color;
    request.flags = CF_Flags;

    FontDialogResult result;
    if (!seam_->ChooseFont(request, result))
        return false;

    const QFont &chosen = result.font;
    double points = chosen.pointSizeF();
    if (points <= 0 && chosen.pixelSize() > 0)
        points = chosen.pixelSize() * 72.0 / 96.0;
    // The size comes back in tenths of a point.
    const double tenths = std::nearbyint(points * 10.0);
    auto font = std::make_shared<QFont>();
    font->setFamily(chosen.family());
    if (tenths > 0)
        font->setPointSizeF(tenths / 10.0);
    font->setItalic(chosen.italic());
    font->setStrikeOut(chosen.strikeOut());
    font->setUnderline(chosen.underline());
    font->setWeight(chosen.weight());
    OutFont = std::move(font);
    Color = result.color;
    return true;
}

QString Helper::ShowBrowseFolder(QWidget *hWndParent, int32_t Flags, const QString &Title, const QString &RootPath,
                                 const QString &InitialPath)
{
    FolderDialogRequest request;
    request.owner = hWndParent;
    request.flags = Flags;
    request.title = Title;
    request.rootPath = RootPath;
    request.initialPath = InitialPath;
    const QString chosen = CutAtZero(seam_->BrowseFolder(request));
    if (chosen.isEmpty())
        return {};
    // The tree shows nothing above its root.
    if (!RootPath.isEmpty() && !IsAtOrBelow(chosen, RootPath))
        return {};
    return chosen;
}

QString Helper::GetModulo10CheckDigit(const QString &Number) const
{
    try {
        return Mod10CheckDigit(Number);
    } catch (...) {
        return {};
    }
}

PrintDialogRequest Helper::BuildPrintDialogRequest(const PrintDialogSettings &settings, bool setup)
{
    PrintDialogRequest request;
    request.owner = settings.dlgOwner;
    request.setup = setup;
    request.driverName = settings.driverName;
    request.deviceName = settings.deviceName;
    request.port = settings.port;
    if (settings.deviceName == PdfPrinterName())
        request.pdfFileName = settings.pdfFileName;
    request.job = settings.job;

    int32_t flags = kPrintDialogBaseFlags;
    if (settings.showHelpButton)
        flags |= 2048;
    if (setup)
        flags |= 64;
    if (settings.preventNoDefPrinter)
        flags |= 128;
    if (settings.noNetworkButton)
        flags |= 2097152;
    if (settings.disablePageNums)
        flags |= 8;
    if (settings.disablePageSelect)
        flags |= 4;
    if (settings.pageSelection == 1)
        flags |= 2;
    else if (settings.pageSelection == 2)
        flags |= 1;
    request.flags = flags;

    request.pageFrom = std::max<int32_t>(settings.pageFrom, 1);
    request.pageTo = std::max<int32_t>(settings.pageTo, 1);
    request.pageMin = std::max<int32_t>(settings.pageMin, 1);
    request.pageMax = std::max<int32_t>(settings.pageMax, 1);
    request.pageTo = std::min(request.pageTo, request.pageMax);
    request.pageFrom = std::max(request.pageFrom, request.pageMin);
    return request;
}

bool Helper::ShowPrintDialog(const PrintDialogSettings &settings, int32_t DialogType, PrintDialogResult &result)
{
    if (DialogType != kvPD_Standard && DialogType != kvPD_PrintSetup)
        return false;
    const PrintDialogRequest request = BuildPrintDialogRequest(settings, DialogType == kvPD_PrintSetup);
    PrintDialogResult answer;
    if (!seam_->PrintDialog(request, answer))
        return false;
    result = answer;
    return true;
}

} // namespace kvLabelPrinter5
