// DevModeRecord on a QPrinter (the engine's widgets library).
#include "engine/print/DevMode.h"

#include <QPrinter>

namespace kvLabelPrinter5 {

void DevModeRecord::ApplyTo(QPrinter &printer) const
{
    printer.setPageLayout(QPageLayout(PageSize(), PageOrientation(), QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
    switch (Duplex()) {
    case 2: printer.setDuplex(QPrinter::DuplexLongSide); break;
    case 3: printer.setDuplex(QPrinter::DuplexShortSide); break;
    default: printer.setDuplex(QPrinter::DuplexNone); break;
    }
    printer.setColorMode(Color() == 1 ? QPrinter::GrayScale : QPrinter::Color);
    if (Resolution() > 0)
        printer.setResolution(Resolution());
    printer.setCopyCount(std::max<int>(1, Copies()));
    printer.setCollateCopies(Collate() != 0);
}

} // namespace kvLabelPrinter5
