// Shows the data wizard on its first page and on the failure page of a step
// table cut short, and saves a picture of each. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" datawizard_demo docs
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/shell/TextTable.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>

using namespace Quillmark5;

namespace {

bool Save(QWidget &window, const QString &path)
{
    window.show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    return window.grab().save(path);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString error;
    if (!LoadLanguageFile(error))
        return 1;
    SetLanguageIndex(kEnglish);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    DataWizardWindow first;
    first.LoadWindow();
    if (!Save(first, folder + QStringLiteral("/datawizard-first.png")))
        return 2;

    QFile shipped(QStringLiteral(":/datawizard/steps.xml"));
    const QByteArray table = shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
    DataWizardWindow broken;
    broken.SetStepTableBytes(table.left(table.indexOf("csv")));
    broken.LoadWindow();
    if (!Save(broken, folder + QStringLiteral("/datawizard-failure.png")))
        return 3;
    return 0;
}
