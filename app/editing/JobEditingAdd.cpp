// Adding elements, page boxes and label groups with their default settings
// (over the middle of the label or the paper, or at a rectangle drawn with
// the mouse), deleting a group, and the two questions the export commands
// ask of all groups.
#include "app/editing/JobEditing.h"
#include "app/editing/NewObjects.h"

#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/session/JobSession.h"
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
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

constexpr platform::OleColor kYellow = kNewYellow;
constexpr int32_t kZoomedCentred = kvPA_Zoom | kvPA_Middle | kvPA_Center;

QString White()
{
    return CpsSettingsFromColor(kNewWhite);
}

QString Black()
{
    return CpsSettingsFromColor(kNewBlack);
}

std::shared_ptr<Barcode> NewBarcode(LabelGroup &group, float left, float top, float width, float height)
{
    const auto barcode = group.Barcodes()->Add(kvCode128, ProgramTitle(), kNewWhite, kNewBlack,
                                               QStringLiteral("Arial"), left, top, width, height, 0);
    if (barcode) {
        barcode->Geometrics()->PhysicalMove(left, top, width, height);
        barcode->BackColors()->SetTag(White());
        barcode->SetTag(Black());
    }
    return barcode;
}

void SetTextTags(Text &text)
{
    text.ForeColors()->SetTag(Black());
    text.BackColors()->SetTag(White());
    text.BorderColors()->SetTag(Black());
    text.OutlineColors()->SetTag(Black());
}

std::shared_ptr<Text> NewText(LabelGroup &group, float left, float top, float width, float height)
{
    const auto text = group.Texts()->Add(QString(), kvTA_Center | kvTA_Middle, kvBS_Transparent, kvBS_Transparent,
                                         kNewWhite, kNewBlack, kNewBlack, QStringLiteral("Arial"), 14, false, left,
                                         top, width, height, 0);
    text->SetCaption(text->Name());
    SetTextTags(*text);
    return text;
}

std::shared_ptr<Graphic> NewGraphic(LabelGroup &group, float left, float top, float width, float height)
{
    const auto graphic = group.Graphics()->Add(kvOTRectangle, kNewWhite, kvBS_Opaque, kNewBlack, kvBS_Transparent,
                                               kNewBlack, 0.5f, nullptr, kZoomedCentred, left, top, width, height, 0);
    const auto picture = graphic->ImagePlus();
    picture->SetPicture(QVariant(ResourceBytes(QStringLiteral("DEFAULT_GFX"), QStringLiteral("GIF"))));
    picture->SetPersistGdiPlus(true);
    picture->SetInterpolationMode(kvIM_Bicubic);
    picture->SetPictureAlign(kZoomedCentred);
    graphic->SetLineSize(0.1f);
    graphic->SetDataMode(1);
    graphic->ForeColors()->SetTag(Black());
    graphic->BackColors()->SetTag(CpsSettingsFromColor(kYellow));
    graphic->BorderColors()->SetTag(Black());
    graphic->SetBackStyle(kvBS_Transparent);
    return graphic;
}

std::shared_ptr<PageBox> NewPageBox(LabelPrinter &c, float left, float top, float width, float height)
{
    const auto box = c.PageBoxes()->Add(QString(), kvPT_Odd | kvPT_Even, kvTA_Center | kvTA_Middle, kvBS_Transparent,
                                        kNewWhite, kNewBlack, kNewBlack, 0, kvOTRectangle, nullptr, kZoomedCentred,
                                        QStringLiteral("Arial"), 8, false, left, top, width, height, 0);
    if (!box)
        platform::RaiseRuntimeError(platform::kErrInvalidPropertyValue);
    box->SetCaption(box->Name());
    box->SetBorderStyle(kvBS_Transparent);
    box->SetBorderSize(0.5f);
    box->ForeColors()->SetTag(Black());
    box->BackColors()->SetTag(White());
    box->BorderColors()->SetTag(Black());
    box->ImagePlus()->SetInterpolationMode(kvIM_Bicubic);
    return box;
}

// The sample text and barcode of a new group.
void AddSampleElements(LabelGroup &group, const SampleLayout &s)
{
    const auto text = group.Texts()->Add(GetText(110256), kvTA_Center | kvTA_Middle, kvBS_Transparent,
                                         kvBS_Transparent, kNewWhite, kNewBlack, kNewBlack, QStringLiteral("Arial"),
                                         float(s.fontPoints), false, s.left, s.textTop, s.width, s.height, 0);
    if (text) {
        text->SetTextAlignment(kvTA_Center | kvTA_Middle);
        text->Geometrics()->PhysicalMove(s.left, s.textTop, s.width, s.height);
        text->font()->setPointSizeF(s.fontPoints);
        SetTextTags(*text);
    }
    NewBarcode(group, s.left, s.barcodeTop, s.width, s.height);
}

// Switches the control's screen updates off until it goes out of scope.
class ScreenUpdatesOff {
public:
    explicit ScreenUpdatesOff(LabelPrinter &c) : c_(c) { c_.SetScreenUpdate(false); }
    ~ScreenUpdatesOff()
    {
        try {
            On();
        } catch (const std::exception &) {
        }
    }
    ScreenUpdatesOff(const ScreenUpdatesOff &) = delete;
    ScreenUpdatesOff &operator=(const ScreenUpdatesOff &) = delete;
    void On()
    {
        if (!on_)
            c_.SetScreenUpdate(true);
        on_ = true;
    }

private:
    LabelPrinter &c_;
    bool on_ = false;
};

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

// The sample elements of a new group, from the label's width and height:
// a text over the upper half and a barcode over the lower half.
SampleLayout SampleLayoutFor(float width, float height)
{
    SampleLayout s;
    s.left = width > 2 ? 1.0f : 0.0f;
    s.width = width > 2 ? width - 2 : width;
    const float half = height / 2;
    s.textTop = half > 2 ? 1.0f : 0.0f;
    s.height = half > 2 ? half - 2 : half;
    s.barcodeTop = half;
    // 14 points on a label of 62.3 x 33.3 mm, in proportion elsewhere; the
    // small tolerance keeps 13.9999... from losing a point, and no label
    // gets a text too small to see.
    const double points = (double(width) * 14 / 62.3 + double(height) * 14 / 33.3) / 2;
    s.fontPoints = std::max(1, static_cast<int32_t>(std::floor(points + 1e-4)));
    return s;
}

void JobEditing::AddElement(int32_t mode)
{
    try {
        LabelPrinter &c = *control_;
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
        const float w = mode == kvET_PageBox ? c.PaperWidth() : c.LabelWidth();
        const float h = mode == kvET_PageBox ? c.PaperHeight() : c.LabelHeight();
        if (mode == kvET_PageBox)
            AddPageBoxAt(w / 10, h / 10, w - 2 * w / 10, h - 2 * h / 10);
        else
            AddElementAt(mode, groupIndex, w / 10, h / 10, w - 2 * w / 10, h - 2 * h / 10);
    } catch (const platform::ComError &e) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        ShowMessage(e.Description().isEmpty() ? GetText(110204) : e.Description(), MbIconStop, hooks_.owner);
    }
}

std::shared_ptr<LabelElementBase> JobEditing::CreateElement(int32_t mode, const GroupRef &group, float left,
                                                            float top, float width, float height)
{
    switch (mode) {
    case kvET_Barcode: {
        auto barcode = NewBarcode(*group, left, top, width, height);
        if (!barcode)
            platform::RaiseRuntimeError(platform::kErrInvalidPropertyValue);
        return barcode;
    }
    case kvET_Text: return NewText(*group, left, top, width, height);
    case kvET_Graphic: return NewGraphic(*group, left, top, width, height);
    default: return nullptr;
    }
}

void JobEditing::AddElementAt(int32_t mode, int32_t groupIndex, float left, float top, float width, float height)
{
    if (groupIndex == 0)
        return;
    LabelPrinter &c = *control_;
    const auto group = c.LabelGroups()->Item(groupIndex);
    ScreenUpdatesOff updates(c);
    const std::shared_ptr<LabelElementBase> element = CreateElement(mode, group, left, top, width, height);
    if (!element)
        return;
    session_.SaveState(GetText(AddElementTextId(mode)), false);

    const bool hidden = !ElementKindVisible()[static_cast<size_t>(mode - 1)];
    if (hidden)
        element->SetVisible(false);
    SelectAdded(element);
    session_.SetIsDirty(true);
    updates.On();
    ShowHiddenInsertNotice(hidden);
    if (options_.AutoStartEditor() && hooks_.editElement)
        hooks_.editElement(element);
}

void JobEditing::SelectAdded(const std::shared_ptr<LabelElementBase> &element)
{
    if (hooks_.selectLabel)
        hooks_.selectLabel(nullptr, true, true, false);
    element->SetSelected(true);
    state_.LastSelMov = element;
    state_.LastSelGroup = element->Parent();
    state_.LastObjectClicked = kClickedElement;
    ElementSetup(true);
}

void JobEditing::AddPageBoxAt(float left, float top, float width, float height)
{
    LabelPrinter &c = *control_;
    ScreenUpdatesOff updates(c);
    if (hooks_.selectLabel)
        hooks_.selectLabel(nullptr, false, true, false);
    const std::shared_ptr<PageBox> box = NewPageBox(c, left, top, width, height);
    state_.LastSelMov = box;
    state_.LastObjectClicked = kClickedPageBox;
    box->SetSelected(true);
    ElementSetup(true);
    const bool hidden = !ElementKindVisible()[kvET_PageBox - 1];
    if (hidden)
        box->SetVisible(false);
    updates.On();
    session_.SetIsDirty(true);
    session_.SaveState(GetText(AddElementTextId(kvET_PageBox)), false);
    ShowHiddenInsertNotice(hidden);
    if (options_.AutoStartEditor() && hooks_.editPageBox)
        hooks_.editPageBox(box);
}

void JobEditing::ShowHiddenInsertNotice(bool hidden) const
{
    if (hidden)
        ShowMessage(GetText(110305), MbIconInformation, hooks_.owner);
}

void JobEditing::AddLabel(bool openEditor)
{
    LabelPrinter &c = *control_;
    ScreenUpdatesOff updates(c);
    const auto group = c.LabelGroups()->Add(int32_t(c.LabelCols()) * c.LabelRows(), QString(), kNewWhite,
                                            kvBS_Transparent);
    if (!group)
        return;
    group->BackColors()->SetTag(White());
    session_.AssignGroupKeys();
    AddSampleElements(*group, SampleLayoutFor(c.LabelWidth(), c.LabelHeight()));

    if (hooks_.selectLabel)
        hooks_.selectLabel(nullptr, false, false, false);
    c.SetPage(c.PageCount());
    updates.On();
    session_.SetIsDirty(true);
    session_.SaveState(GetText(110274), true);
    if (hooks_.labelNumberChanged)
        hooks_.labelNumberChanged();
    if (openEditor && hooks_.editGroup)
        hooks_.editGroup(group);
}

bool JobEditing::ConfirmDelete(const QString &question) const
{
    if (!options_.WarningDelete())
        return true;
    return ShowMessage(question, MbOkCancel | MbIconQuestion | MbDefaultButton2, hooks_.owner) == MrOk;
}

void JobEditing::DeleteLabel()
{
    const auto group = state_.LastSelGroup;
    if (!group)
        return;
    const QString question = GetFilledText(300544, {group->Name()});
    if (!ConfirmDelete(question))
        return;
    QCoreApplication::processEvents();

    const int32_t index = group->Index();
    state_.LastSelGroup.reset();
    const auto groups = control_->LabelGroups();
    groups->Remove(index);
    // An element of the deleted group is no longer anyone's current object.
    if (const auto element = std::dynamic_pointer_cast<ILabelElement>(state_.LastSelMov); element && !element->Parent())
        state_.LastSelMov.reset();
    if (state_.LastGroupClicked == index || state_.LastGroupClicked > groups->Count())
        state_.LastGroupClicked = 0;
    // Also the deletion of the last group is a change to be saved.
    session_.SetIsDirty(true);
    session_.SaveState(GetText(110277), true);
    if (hooks_.labelNumberChanged)
        hooks_.labelNumberChanged();
    control_->SetMousePointer(0);
    if (hooks_.updateToolBoxIcons)
        hooks_.updateToolBoxIcons();
}

int32_t JobEditing::CurrentBarcodeCount() const
{
    try {
        int32_t count = 0;
        for (const auto &group : *control_->LabelGroups())
            count += group->Barcodes()->Count();
        return count;
    } catch (const std::exception &) {
        return 0;
    }
}

bool JobEditing::JobHasLabelElements() const
{
    try {
        for (const auto &group : *control_->LabelGroups())
            if (group->LabelElements()->Count() != 0)
                return true;
    } catch (const std::exception &) {
    }
    return false;
}

} // namespace Quillmark5
