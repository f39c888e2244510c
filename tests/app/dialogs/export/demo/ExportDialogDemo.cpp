// Opens the export dialog over a main window with a small job, in each of
// its three modes, and saves a picture of each as export-mode-<mode>.png;
// the labels mode is caught in the middle of an export, with its progress
// panel. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" export_dialog_demo docs
// The settings and the exported files go to a temporary folder.
#include "app/dialogs/export/ExportDialog.h"
#include "app/dialogs/export/ExportFolder.h"
#include "app/mainwindow/MainWindow.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/DialogSeam.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

// Every save dialog answers with a file in the temporary folder.
class DemoSaveSeam final : public QtDialogSeam {
public:
    explicit DemoSaveSeam(QString folder) : folder_(std::move(folder)) {}
    bool GetFileName(const FileDialogRequest &, FileDialogResult &result) override
    {
        result.files = {folder_ + QStringLiteral("/demo")};
        result.filterIndex = 1;
        return true;
    }

private:
    QString folder_;
};

void Settle()
{
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", sandbox.filePath("data").toLocal8Bit());
    QApplication app(argc, argv);
    QString error;
    if (!LoadLanguageFile(error))
        return 1;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    SetProgramDialogSeam(std::make_shared<DemoSaveSeam>(sandbox.path()));
    SetExportFolderOpener([](const QString &) { return ExportFolderShown::Nothing; });

    MainWindow window;
    window.LoadWindow();
    LabelPrinter &control = *window.lbpMain();
    for (const auto &[name, code] : {std::pair{"Shipping", "QM-2026-001"}, {"Shelf", "4006381333931"}}) {
        auto group = control.LabelGroups()->Add(8);
        group->SetName(QString::fromLatin1(name));
        auto text =
            group->Texts()->Add(QStringLiteral("Quillmark"), kvTA_Left | kvTA_Top, kvBS_Transparent, kvBS_Transparent,
                                0xFFFFFF, 0x8B4513, 0, QStringLiteral("DejaVu Sans"), 12, true, 4, 3, 60, 9);
        // A counter: each label differs, so a label export walks them all.
        text->RtfExs()->Clear();
        text->RtfExs()->Add(kvest_PlainText, QStringLiteral("Parcel "));
        text->RtfExs()->Add(kvest_Counter, {}, {}, 0, 1, 1, 1, kvct_Base10Characters);
        auto barcode =
            group->Barcodes()->Add(std::string_view(code).size() == 13 ? kvEAN13 : kvCode128, QString::fromLatin1(code),
                                   0xFFFFFF, 0, QStringLiteral("Arial"), 4, 14, 55, 18);
        if (barcode)
            barcode->SetName(QStringLiteral("Code"));
    }
    control.UpdatePageCount();
    window.show();
    Settle();

    for (int mode : {0, 1, 2}) {
        ExportDialog dialog(&window);
        dialog.SetExportMode(mode);
        dialog.Load(window.JobHost());
        dialog.show();
        Settle();
        const QString path = folder + QStringLiteral("/export-mode-%1.png").arg(mode);
        bool saved = false;
        if (mode == 1) {
            // The picture is taken at the third label of an export.
            dialog.FormatBox()->setCurrentText(QStringLiteral("Png"));
            const auto shipping = dialog.ObjectList()->findItems(QStringLiteral("Shipping"), Qt::MatchExactly);
            if (!shipping.isEmpty())
                dialog.ObjectList()->setCurrentItem(shipping.first());
            Settle();
            int labels = 0;
            auto watch = control.RenderBeforeLabel.Connect(
                [&](LabelGroupRef, int32_t, int16_t, int16_t, int32_t, LabelPrinterRenderingProcess, bool &) {
                    if (++labels == 3) {
                        Settle();
                        saved = dialog.grab().save(path);
                    }
                });
            dialog.PressOk();
        } else {
            saved = dialog.grab().save(path);
        }
        if (!saved)
            return 2 + mode;
    }
    return 0;
}
