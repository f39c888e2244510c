// Writes the templates the main program starts a new job from:
//   Default.lpl  an A4 sheet of three columns of eight labels (layout only),
//   Default.lpi  the label view's settings.
// No job template ("Default.lpa") is shipped: a new job then gets its first
// label group from the program, with a sample text in the interface
// language; a stale one from an earlier build is removed, since it would be
// found first. "Default.lpa" is the user's own, saved from the File menu.
// Usage: make_templates <output folder>
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "platform/ComError.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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
        const QString stale = out.filePath(QStringLiteral("Default.lpa"));
        if (QFile::exists(stale) && !QFile::remove(stale)) {
            err << "make_templates: cannot remove " << stale << Qt::endl;
            return 1;
        }
        if (!Write(*control, out.filePath(QStringLiteral("Default.lpl")), kvFT_Layout) ||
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
