// Shows the colour picker and colour swatches and saves two pictures: the
// gradient area with swatches beside it, and the plain area next to a
// disabled picker. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" color_picker_demo docs
#include "app/shell/TextTable.h"
#include "app/widgets/ColorPicker.h"
#include "app/widgets/ColorSwatch.h"
#include "app/widgets/PickerImage.h"
#include "app/widgets/PickerSquare.h"
#include "engine/model/ColorPlus.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Quillmark5;

namespace {

void Pick(QWidget *w, QPointF pos)
{
    QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

ColorSwatch *Swatch(QGridLayout *grid, int row, const QString &caption,
                    const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill)
{
    auto *swatch = new ColorSwatch;
    swatch->setFixedSize(64, 24);
    swatch->SetColors(fill);
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(swatch, row, 1);
    return swatch;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString error;
    if (!LoadLanguageFile(error))
        return 1;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    QWidget gradientWindow;
    gradientWindow.setWindowTitle(QStringLiteral("Colour picker"));
    auto *row = new QHBoxLayout(&gradientWindow);
    auto *picker = new ColorPicker;
    picker->setFixedSize(460, 380);
    row->addWidget(picker);
    auto fill = kvLabelPrinter5::ColorPlus::Create();
    fill->SetColors(platform::RGBColor(230, 40, 30), platform::RGBColor(20, 90, 220), 255, 110, 30);
    picker->SetColors(fill);
    Pick(picker->TintSquare(0), QPointF(4, 12));
    Pick(picker->OpacityBar(1), QPointF(10, 52));
    Pick(picker->TintSquare(1), QPointF(82, 30));

    auto *swatches = new QGridLayout;
    auto solid = kvLabelPrinter5::ColorPlus::Create();
    solid->SetSolid(platform::RGBColor(46, 157, 68));
    Swatch(swatches, 0, QStringLiteral("Solid"), solid);
    Swatch(swatches, 1, QStringLiteral("Gradient"), fill);
    Swatch(swatches, 2, QStringLiteral("Default"), nullptr);
    Swatch(swatches, 3, QStringLiteral("Disabled"), solid)->SetEnabled(false);
    swatches->setRowStretch(4, 1);
    row->addLayout(swatches);
    gradientWindow.show();

    QWidget plainWindow;
    plainWindow.setWindowTitle(QStringLiteral("Colour picker, plain and disabled"));
    auto *pair = new QHBoxLayout(&plainWindow);
    auto *plain = new ColorPicker;
    plain->setFixedSize(460, 380);
    auto green = kvLabelPrinter5::ColorPlus::Create();
    green->SetSolid(platform::RGBColor(46, 157, 68));
    plain->SetColors(green);
    Pick(plain->TintSquare(2), QPointF(50, 40));
    auto *disabled = new ColorPicker;
    disabled->setFixedSize(460, 380);
    disabled->SetColors(green);
    disabled->SetEnabledColors(false);
    pair->addWidget(plain);
    pair->addWidget(disabled);
    plainWindow.show();

    QApplication::processEvents();
    const bool ok = gradientWindow.grab().save(folder + QStringLiteral("/color-picker-gradient.png"))
                    && plainWindow.grab().save(folder + QStringLiteral("/color-picker-plain.png"));
    return ok ? 0 : 2;
}
