// Shows the colour dialog on a gradient, the rotation dialog with a
// remembered angle and the administrator credentials dialog, and saves a
// picture of each. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" small_dialogs_demo docs
#include "app/dialogs/ColorDialog.h"
#include "app/dialogs/CredentialsDialog.h"
#include "app/dialogs/RotationDialog.h"
#include "app/shell/TextTable.h"
#include "engine/model/ColorPlus.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSlider>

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
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    ColorDialog colors;
    auto fill = kvLabelPrinter5::ColorPlus::Create();
    fill->SetColors(platform::RGBColor(230, 40, 30), platform::RGBColor(20, 90, 220), 255, 160, 30);
    colors.Prepare(QString(), fill, false);
    colors.setWindowTitle(GetText(110037) + QStringLiteral(" - ") + GetText(110307));
    if (!Save(colors, folder + QStringLiteral("/color-dialog.png")))
        return 2;

    RotationDialog rotation;
    rotation.AngleBox()->setText(QStringLiteral("22.5"));
    rotation.ValidateAngle();
    rotation.ModeButton(1)->setChecked(true);
    if (!Save(rotation, folder + QStringLiteral("/rotation-dialog.png")))
        return 3;

    CredentialsDialog credentials;
    credentials.SetDomain(QStringLiteral("OFFICE"));
    credentials.SetUserName(QStringLiteral("admin"));
    credentials.SetPassword(QStringLiteral("secret"));
    if (!Save(credentials, folder + QStringLiteral("/credentials-dialog.png")))
        return 4;
    return 0;
}
