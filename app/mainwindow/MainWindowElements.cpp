// Adding elements and page boxes with their default settings: over the
// middle of the label or the paper, or at a rectangle drawn with the mouse.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/NewObjects.h"

#include "app/selection/SelectionGestures.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"

#include <QGuiApplication>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

constexpr platform::OleColor kYellow = kNewYellow;
constexpr int32_t kZoomedCentred = kvPA_Zoom | kvPA_Middle | kvPA_Center;

} // namespace

int32_t AddElementTextId(int32_t kind)
{
    // By the wording of the text table: "Add barcode", "Add text", "Add
    // graphic", "Add page box".
    switch (kind) {
    case kvET_Barcode: return 110301;
    case kvET_Text: return 110302;
    case kvET_Graphic: return 110303;
    default: return 110304;
    }
}

void MainWindow::AddElement(int32_t mode)
{
    try {
        LabelPrinter &c = *lbpMain_;
        int32_t groupIndex = 0;
        if (mode != kvET_PageBox) {
            const auto groups = c.LabelGroups();
            if (groups->Count() == 1)
                groupIndex = 1;
            else if (state_.LastSelGroup)
                groupIndex = state_.LastSelGroup->Index();
            else
                return;
        }
        if (mode < kvET_Barcode || mode > kvET_PageBox)
            return;
        // The middle 80 % of the paper or of the label, in both directions.
        if (mode == kvET_PageBox) {
            const float p = c.PaperWidth();
            const float q = c.PaperHeight();
            AddPageBoxAt(p / 10, q / 10, p - 2 * p / 10, q - 2 * q / 10);
        } else {
            const float w = c.LabelWidth();
            const float h = c.LabelHeight();
            AddElementAt(mode, groupIndex, w / 10, h / 10, w - 2 * w / 10, h - 2 * h / 10);
        }
    } catch (const platform::ComError &e) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        ShowMessage(e.Description().isEmpty() ? GetText(110204) : e.Description(), MbIconStop, this);
    }
}

void MainWindow::AddElementAt(int32_t mode, int32_t groupIndex, float left, float top, float width, float height)
{
    if (groupIndex == 0)
        return;
    LabelPrinter &c = *lbpMain_;
    const auto group = c.LabelGroups()->Item(groupIndex);
    c.SetScreenUpdate(false);
    const QString white = CpsSettingsFromColor(kNewWhite);
    const QString black = CpsSettingsFromColor(kNewBlack);
    std::shared_ptr<LabelElementBase> element;
    try {
        switch (mode) {
        case kvET_Barcode: {
            const auto barcode = group->Barcodes()->Add(kvCode128, ProgramTitle(), kNewWhite, kNewBlack,
                                                        QStringLiteral("Arial"), left, top, width, height, 0);
            if (!barcode)
                platform::RaiseRuntimeError(platform::kErrInvalidPropertyValue);
            barcode->Geometrics()->PhysicalMove(left, top, width, height);
            barcode->BackColors()->SetTag(white);
            barcode->SetTag(black);
            element = barcode;
            break;
        }
        case kvET_Text: {
            const auto text = group->Texts()->Add(QString(), kvTA_Center | kvTA_Middle, kvBS_Transparent,
                                                  kvBS_Transparent, kNewWhite, kNewBlack, kNewBlack, QStringLiteral("Arial"),
                                                  14, false, left, top, width, height, 0);
            text->SetCaption(text->Name());
            text->ForeColors()->SetTag(black);
            text->BackColors()->SetTag(white);
            text->BorderColors()->SetTag(black);
            text->OutlineColors()->SetTag(black);
            element = text;
            break;
        }
        case kvET_Graphic: {
            const auto graphic = group->Graphics()->Add(kvOTRectangle, kNewWhite, kvBS_Opaque, kNewBlack,
                                                        kvBS_Transparent, kNewBlack, 0.5f, nullptr, kZoomedCentred,
                                                        left, top, width, height, 0);
            const auto picture = graphic->ImagePlus();
            picture->SetPicture(QVariant(ResourceBytes(QStringLiteral("DEFAULT_GFX"), QStringLiteral("GIF"))));
            picture->SetPersistGdiPlus(true);
            picture->SetInterpolationMode(kvIM_Bicubic);
            picture->SetPictureAlign(kZoomedCentred);
            graphic->SetLineSize(0.1f);
            graphic->SetDataMode(1);
            graphic->ForeColors()->SetTag(black);
            graphic->BackColors()->SetTag(CpsSettingsFromColor(kYellow));
            graphic->BorderColors()->SetTag(black);
            graphic->SetBackStyle(kvBS_Transparent);
            element = graphic;
            break;
        }
        default:
            c.SetScreenUpdate(true);
            return;
        }
    } catch (...) {
        c.SetScreenUpdate(true);
        throw;
    }
    session_->SaveState(GetText(AddElementTextId(mode)), false);

    const bool hidden = !ElementKindVisible()[static_cast<size_t>(mode - 1)];
    if (hidden)
        element->SetVisible(false);
    gestures_->SelectLabel(nullptr, true, true, false);
    element->SetSelected(true);
    state_.LastSelMov = element;
    state_.LastSelGroup = element->Parent();
    state_.LastObjectClicked = kClickedElement;
    SetElementSetupEnabled(true);
    UpdateToolBoxIcons();
    session_->SetIsDirty(true);
    c.SetScreenUpdate(true);
    ShowHiddenInsertNotice(hidden);
    if (AutoStartEditor())
        EditElement(element);
}

void MainWindow::AddPageBoxAt(float left, float top, float width, float height)
{
    LabelPrinter &c = *lbpMain_;
    c.SetScreenUpdate(false);
    gestures_->SelectLabel(nullptr, false, true, false);
    std::shared_ptr<PageBox> box;
    try {
        box = c.PageBoxes()->Add(QString(), kvPT_Odd | kvPT_Even, kvTA_Center | kvTA_Middle, kvBS_Transparent,
                                 kNewWhite, kNewBlack, kNewBlack, 0, kvOTRectangle, nullptr, kZoomedCentred,
                                 QStringLiteral("Arial"), 8, false, left, top, width, height, 0);
        if (!box)
            platform::RaiseRuntimeError(platform::kErrInvalidPropertyValue);
        box->SetCaption(box->Name());
        box->SetBorderStyle(kvBS_Transparent);
        box->SetBorderSize(0.5f);
        box->ForeColors()->SetTag(CpsSettingsFromColor(kNewBlack));
        box->BackColors()->SetTag(CpsSettingsFromColor(kNewWhite));
        box->BorderColors()->SetTag(CpsSettingsFromColor(kNewBlack));
        box->ImagePlus()->SetInterpolationMode(kvIM_Bicubic);
    } catch (...) {
        c.SetScreenUpdate(true);
        throw;
    }
    state_.LastSelMov = box;
    state_.LastObjectClicked = kClickedPageBox;
    box->SetSelected(true);
    SetElementSetupEnabled(true);
    UpdateToolBoxIcons();
    const bool hidden = !ElementKindVisible()[kvET_PageBox - 1];
    if (hidden)
        box->SetVisible(false);
    c.SetScreenUpdate(true);
    session_->SetIsDirty(true);
    session_->SaveState(GetText(AddElementTextId(kvET_PageBox)), false);
    ShowHiddenInsertNotice(hidden);
    if (AutoStartEditor())
        EditPageBox(box);
}

void MainWindow::ShowHiddenInsertNotice(bool hidden)
{
    if (hidden)
        ShowMessage(GetText(110305), MbIconInformation, this);
}

} // namespace Quillmark5
