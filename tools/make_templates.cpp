// Writes the templates the main program starts a new job from:
//   Default.lpa  an A4 sheet with one label group holding a sample text and
//                a Code 128 barcode (layout and labels),
//   Default.lpl  the same sheet's layout alone,
//   Default.lpi  the label view's settings.
// Usage: make_templates <output folder>
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/Barcodes.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

using namespace kvLabelPrinter5;

namespace {

bool Write(LabelPrinter &control, const QString &path, int32_t parts)
{
    QVariant target(path);
    return control.Save(target, parts) == parts;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: make_templates <output folder>" << Qt::endl;
        return 2;
    }
    const QDir out(args[1]);
    if (!QDir().mkpath(out.absolutePath())) {
        err << "make_templates: cannot make " << out.absolutePath() << Qt::endl;
        return 1;
    }
    try {
        auto control = LabelPrinter::Create();
        // A4 portrait, three columns of eight labels.
        control->InitProperties();
        control->SetScreenUpdate(false);
        auto group = control->LabelGroups()->Add(1);
        const float width = control->LabelWidth();
        group->Texts()->Add(QStringLiteral("Sample text"), kvTA_Center | kvTA_Middle, kvBS_Transparent,
                            kvBS_Transparent, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 10, true, 2, 1.5f, width - 4,
                            7);
        auto barcode = group->Barcodes()->Add<Barcode>(kvCode128, QStringLiteral("QUILLMARK-5"), 0xFFFFFF, 0,
                                                       QStringLiteral("Arial"), 4, 9, width - 8, 14);
        if (!barcode) {
            err << "make_templates: the barcode was refused" << Qt::endl;
            return 1;
        }
        if (!Write(*control, out.filePath(QStringLiteral("Default.lpa")), kvFT_Layout | kvFT_Labels) ||
            !Write(*control, out.filePath(QStringLiteral("Default.lpl")), kvFT_Layout) ||
            !Write(*control, out.filePath(QStringLiteral("Default.lpi")), kvFT_Settings)) {
            err << "make_templates: cannot write the templates into " << out.absolutePath() << Qt::endl;
            return 1;
        }
    } catch (const platform::ComError &e) {
        err << "make_templates: " << e.Description() << Qt::endl;
        return 1;
    }
    return 0;
}
