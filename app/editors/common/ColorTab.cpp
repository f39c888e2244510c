#include "app/editors/common/ColorTab.h"

#include "app/shell/ColorSettingsText.h"
#include "app/shell/TabMnemonics.h"
#include "app/shell/TextTable.h"
#include "app/widgets/ColorPicker.h"
#include "engine/model/ColorPlus.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Quillmark5 {

ColorTab::ColorTab(platform::OleColor defaultColor, bool allowGradients, QWidget *parent)
    : QWidget(parent), defaultColor_(defaultColor), allowGradients_(allowGradients)
{
    auto *layout = new QVBoxLayout(this);
    topRow_ = new QHBoxLayout;
    layout->addLayout(topRow_);
    picker_ = new ColorPicker(this);
    picker_->SetNoComplex(!allowGradients_);
    layout->addWidget(picker_, 1);

    colorsChange_ = picker_->ColorsChange.Connect([this] {
        if (!loading_)
            Changed.Raise();
    });
    sampleClick_ = picker_->SampleClick.Connect([this] {
        MenuRequested.Raise();
        SetColorMenuTarget(this);
        popup_.Request(kPopupColor);
    });
    clipboardKey_ = picker_->ClipboardKeyDown.Connect([this](int32_t &type) {
        switch (type) {
        case 1:
            Copy();
            break;
        case 2:
            Paste();
            break;
        case 3:
            Default();
            break;
        default:
            break;
        }
    });
}

ColorTab::~ColorTab()
{
    if (ColorMenuTarget() == static_cast<IColorMenu *>(this))
        ClearColorMenuTarget();
}

void ColorTab::LoadFill(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill)
{
    if (!fill)
        return;
    loading_ = true;
    if (!picker_->SetCpsSettings(fill->Tag().toString()))
        ShowFill(fill);
    picker_->SetNoComplex(!allowGradients_);
    loading_ = false;
}

void ColorTab::ShowFill(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill)
{
    // A plain colour goes in as settings whose markers were not picked, so
    // that its settings (for Copy) give the same colour back; the picker's
    // own loading would leave the markers where they were.
    if (fill->IsSolid() && picker_->SetCpsSettings(CpsSettingsFromColor(fill->Color1())))
        return;
    picker_->SetColors(fill);
}

void ColorTab::LoadColor(platform::OleColor color, const QString &settings)
{
    loading_ = true;
    if (settings.isEmpty() || !picker_->SetCpsSettings(settings)) {
        auto fill = kvLabelPrinter5::ColorPlus::Create();
        fill->SetSolid(color);
        ShowFill(fill);
    }
    picker_->SetNoComplex(!allowGradients_);
    loading_ = false;
}

std::shared_ptr<kvLabelPrinter5::ColorPlus> ColorTab::Fill() const { return picker_->Colors(); }

void ColorTab::SetEnabledColors(bool enabled) { picker_->SetEnabledColors(enabled); }

bool ColorTab::EnabledColors() const { return picker_->EnabledColors(); }

void ColorTab::Copy() { CopiedColorSettings() = picker_->GetCpsSettings(); }

void ColorTab::Paste()
{
    const QString copied = CopiedColorSettings();
    // A gradient does not go into a single-colour page.
    bool take = !copied.isEmpty();
    if (take && !allowGradients_) {
        const auto fill = CopiedColorPlus();
        take = fill && fill->IsSolid();
    }
    if (take) {
        loading_ = true;
        picker_->SetCpsSettings(copied);
        picker_->SetNoComplex(!allowGradients_);
        loading_ = false;
    }
    Changed.Raise();
}

void ColorTab::Default()
{
    loading_ = true;
    picker_->SetCpsSettings(CpsSettingsFromColor(defaultColor_));
    picker_->SetNoComplex(!allowGradients_);
    loading_ = false;
    Changed.Raise();
}

void AddEditorTabMnemonics(QTabWidget *tabs)
{
    if (!tabs)
        return;
    // text-ids: 110021 110022
    // Both captions stand in the window while the keys are chosen.
    QPushButton gradient(GetText(110021), tabs->window());
    QPushButton plain(GetText(110022), tabs->window());
    gradient.hide();
    plain.hide();
    AddTabMnemonics(tabs);
}

} // namespace Quillmark5
