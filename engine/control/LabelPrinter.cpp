#include "engine/control/LabelPrinter.h"

#include "engine/control/EngineErrors.h"
#include "engine/control/LibraryInfo.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LocaleFormats.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/ReferenceNames.h"
#include "platform/ComError.h"

#include <QEvent>

namespace kvLabelPrinter5 {

LabelPrinter::LabelPrinter() = default;

LabelPrinter::~LabelPrinter() = default;

std::shared_ptr<LabelPrinter> LabelPrinter::Create()
{
    std::shared_ptr<LabelPrinter> control(new LabelPrinter());
    control->pageBoxes_ = PageBoxes::Create();
    control->pageBoxes_->SetLabelPrinterPtr(control);
    InitLocaleFormats();
    return control;
}

void LabelPrinter::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        InitLocaleFormats();
    QWidget::changeEvent(event);
}

void LabelPrinter::SetScreenUpdate(bool value)
{
    if (value == screenUpdate_)
        return;
    screenUpdate_ = value;
    PropertyChanged.Raise(QStringLiteral("ScreenUpdate"));
    if (value)
        RedrawPreview(true);
}

void LabelPrinter::RedrawPreview(bool relayout)
{
    if (!screenUpdate_)
        return;
    if (relayout)
        ++relayoutCount_;
    ++redrawCount_;
    PreviewPass.Raise();
}

void LabelPrinter::SetMaxPagesForPrintJob(int32_t value)
{
    if (value == maxPagesForPrintJob_)
        return;
    if (value < 1 || value > 999)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    maxPagesForPrintJob_ = value;
    PropertyChanged.Raise(QStringLiteral("MaxPagesForPrintJob"));
}

void LabelPrinter::SetBaseName(QString &field, const QString &value, const char *property)
{
    field = value.left(kMaxBaseNameLength);
    PropertyChanged.Raise(QString::fromLatin1(property));
}

void LabelPrinter::SetNewGroupName(const QString &value)
{
    SetBaseName(newGroupName_, value, "NewGroupName");
}

void LabelPrinter::SetNewPageBoxName(const QString &value)
{
    SetBaseName(newPageBoxName_, value, "NewPageBoxName");
}

void LabelPrinter::SetNewBarcodeName(const QString &value)
{
    SetBaseName(newBarcodeName_, value, "NewBarcodeName");
}

void LabelPrinter::SetNewGraphicsName(const QString &value)
{
    SetBaseName(newGraphicsName_, value, "NewGraphicsName");
}

void LabelPrinter::SetNewTextName(const QString &value)
{
    SetBaseName(newTextName_, value, "NewTextName");
}

void LabelPrinter::SetReferenceName(int32_t reference, const QString &name)
{
    SetReferenceDisplayName(reference, name);
}

void LabelPrinter::SetCounterName(const QString &name)
{
    SetCounterDisplayName(name);
}

QString LabelPrinter::Version() const
{
    return LibraryVersionText();
}

void LabelPrinter::SetHostAppVersion(const QString &value)
{
    SetHostVersion(value);
}

} // namespace kvLabelPrinter5
