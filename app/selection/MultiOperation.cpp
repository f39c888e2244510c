#include "app/selection/MultiOperation.h"

#include "app/dialogs/RotationDialog.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/shell/ColorPlusDialog.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/FillAndFontCopies.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ModifierKeys.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"

#include <algorithm>
#include <array>

namespace Quillmark5 {

using kvLabelPrinter5::Barcode;
using kvLabelPrinter5::ColorPlus;
using kvLabelPrinter5::Geometrics;
using kvLabelPrinter5::Graphic;
using kvLabelPrinter5::ILabelElement;
using kvLabelPrinter5::IMoveable;
using kvLabelPrinter5::LabelPrinter;
using kvLabelPrinter5::PageBox;
using kvLabelPrinter5::Text;

namespace {

using MoveableRef = std::shared_ptr<IMoveable>;

// What one (operation, index) pair does to each target.
enum class Effect {
    Place,      // left and/or top: reference start + (reference size - own size) x fraction
    Size,       // width and/or height of the reference
    Fill,       // rotation 0, then the container's size from its origin
    RotateBy,   // a fixed step (value), or the step itself with Ctrl held
    RotateFree, // the angle and mode of the rotation dialog
    RotateZero, // rotation 0
};

enum Axes { kAxisX = 1, kAxisY = 2, kAxisXY = 3 };

struct IndexEntry {
    int32_t operation;
    int32_t index;
    Effect effect;
    int32_t axes;
    float value; // the fraction of Place, the step of RotateBy
};

// The variants of every operation; an index missing here leaves the
// targets as they are.
constexpr std::array<IndexEntry, 25> kIndexTable = {{
    {kMultiAlign, 1, Effect::Place, kAxisX, 0.0f},
    {kMultiAlign, 2, Effect::Place, kAxisX, 1.0f},
    {kMultiAlign, 3, Effect::Place, kAxisX, 0.5f},
    {kMultiAlign, 4, Effect::Place, kAxisY, 0.0f},
    {kMultiAlign, 5, Effect::Place, kAxisY, 1.0f},
    {kMultiAlign, 6, Effect::Place, kAxisY, 0.5f},
    {kMultiSameSize, 1, Effect::Size, kAxisX, 0.0f},
    {kMultiSameSize, 2, Effect::Size, kAxisY, 0.0f},
    {kMultiSameSize, 3, Effect::Size, kAxisXY, 0.0f},
    {kMultiRotate, 1, Effect::Place, kAxisX, 0.5f},
    {kMultiRotate, 2, Effect::Place, kAxisY, 0.5f},
    {kMultiRotate, 3, Effect::Place, kAxisXY, 0.5f},
    {kMultiRotate, 4, Effect::RotateBy, 0, 45.0f},
    {kMultiRotate, 5, Effect::RotateBy, 0, 90.0f},
    {kMultiRotate, 6, Effect::RotateBy, 0, 180.0f},
    {kMultiRotate, 7, Effect::RotateBy, 0, 270.0f},
    {kMultiRotate, kRotateFreeAngle, Effect::RotateFree, 0, 0.0f},
    {kMultiRotate, 9, Effect::RotateZero, 0, 0.0f},
    {kMultiFit, 1, Effect::Place, kAxisX, 0.0f},
    {kMultiFit, 2, Effect::Place, kAxisX, 1.0f},
    {kMultiFit, 3, Effect::Place, kAxisY, 0.0f},
    {kMultiFit, 4, Effect::Place, kAxisY, 1.0f},
    {kMultiFit, 5, Effect::Fill, kAxisX, 0.0f},
    {kMultiFit, 6, Effect::Fill, kAxisY, 0.0f},
    {kMultiFit, 7, Effect::Fill, kAxisXY, 0.0f},
}};

const IndexEntry *FindEntry(int32_t operation, int32_t index)
{
    const auto it = std::find_if(kIndexTable.begin(), kIndexTable.end(), [&](const IndexEntry &e) {
        return e.operation == operation && e.index == index;
    });
    return it == kIndexTable.end() ? nullptr : &*it;
}

// A rotation plus an angle, less 360 once the sum reaches 360.
float AddRotation(float current, float angle)
{
    const float sum = current + angle;
    return sum >= 360.0f ? sum - 360.0f : sum;
}

// The angle of the rotation dialog: 1 adds it, 2 sets it.
struct FreeAngle {
    float angle = 0;
    int32_t mode = 1;
};

void ApplyEffect(const IndexEntry &entry, const MultiBox &ref, Geometrics &g, bool ctrlDown, const FreeAngle &free)
{
    const bool x = entry.axes & kAxisX;
    const bool y = entry.axes & kAxisY;
    switch (entry.effect) {
    case Effect::Place:
        if (x)
            g.SetSelectionL(ref.left + (ref.width - g.LastSelectW()) * entry.value);
        if (y)
            g.SetSelectionT(ref.top + (ref.height - g.LastSelectH()) * entry.value);
        break;
    case Effect::Size:
        if (x)
            g.SetSelectionW(ref.width);
        if (y)
            g.SetSelectionH(ref.height);
        break;
    case Effect::Fill:
        g.SetRotation(0.0f);
        if (x && y) {
            g.SelectionMove(ref.left, ref.top, ref.width, ref.height);
        } else if (x) {
            g.SetSelectionW(ref.width);
            g.SetSelectionL(ref.left);
        } else {
            g.SetSelectionH(ref.height);
            g.SetSelectionT(ref.top);
        }
        break;
    case Effect::RotateBy:
        g.SetRotation(ctrlDown ? entry.value : AddRotation(g.Rotation(), entry.value));
        break;
    case Effect::RotateFree:
        g.SetRotation(free.mode == 1 ? AddRotation(g.Rotation(), free.angle) : free.angle);
        break;
    case Effect::RotateZero:
        g.SetRotation(0.0f);
        break;
    }
}

QString DescriptionOf(const std::exception &e)
{
    if (const auto *com = dynamic_cast<const platform::ComError *>(&e))
        return com->Description();
    return QString::fromLocal8Bit(e.what());
}

template <typename Each> void ForSelectedPageBoxes(const LabelPrinter &c, Each each)
{
    for (const auto &entry : *c.PageBoxes())
        if (entry.item->Selected())
            each(entry.item);
}

// Every selected element of every group, in drawing order.
template <typename Each> void ForSelectedElements(const LabelPrinter &c, Each each)
{
    for (const auto &group : *c.LabelGroups())
        for (const auto &element : *group->LabelElements())
            if (element->Selected())
                each(element);
}

} // namespace

// The old values of what a command changes, put back in reverse order when
// it fails part-way. Putting back never raises: a value that will not go
// back is left as it is.
class MultiOperation::ChangeLog {
public:
    void Note(std::function<void()> restore) { restores_.push_back(std::move(restore)); }
    void NoteGeometry(const MoveableRef &target)
    {
        const auto g = target->Geometrics();
        const float l = g->PhysicalL(), t = g->PhysicalT(), w = g->PhysicalW(), h = g->PhysicalH();
        const float rotation = g->Rotation();
        Note([g, l, t, w, h, rotation] {
            g->SetRotation(rotation);
            g->PhysicalMove(l, t, w, h);
        });
    }
    void Restore()
    {
        for (auto it = restores_.rbegin(); it != restores_.rend(); ++it) {
            try {
                (*it)();
            } catch (...) {
            }
        }
        restores_.clear();
    }

private:
    std::vector<std::function<void()>> restores_;
};

MultiOperation::MultiOperation(std::shared_ptr<LabelPrinter> control, MainWindowState &state, Host host)
    : control_(std::move(control)), state_(state), host_(std::move(host))
{
}

int32_t MultiOperation::UndoTextOf(int32_t operation)
{
    // text-ids: 104074 104082 104087 110273
    switch (operation) {
    case kMultiAlign: return 104074;
    case kMultiSameSize: return 104082;
    case kMultiRotate: return 104087;
    case kMultiFit: return 110273;
    default: return 0;
    }
}

std::vector<MoveableRef> MultiOperation::Targets() const
{
    std::vector<MoveableRef> targets;
    const MoveableRef &reference = state_.LastSelMov;
    if (!reference)
        return targets;
    if (reference->MoveableType() == kvLabelPrinter5::kvET_PageBox) {
        ForSelectedPageBoxes(*control_, [&](const MoveableRef &box) { targets.push_back(box); });
    } else if (const auto element = std::dynamic_pointer_cast<ILabelElement>(reference)) {
        if (const auto group = element->Parent())
            for (const auto &each : *group->LabelElements())
                if (each->Selected())
                    targets.push_back(each);
    }
    return targets;
}

MultiBox MultiOperation::ReferenceBox(int32_t operation) const
{
    const MoveableRef &reference = state_.LastSelMov;
    if (!reference)
        return {};
    if (operation == kMultiAlign || operation == kMultiSameSize) {
        const auto g = reference->Geometrics();
        return {g->LastSelectL(), g->LastSelectT(), g->LastSelectW(), g->LastSelectH()};
    }
    if (reference->MoveableType() == kvLabelPrinter5::kvET_PageBox)
        return {0, 0, control_->PaperWidth(), control_->PaperHeight()};
    return {0, 0, control_->LabelWidth(), control_->LabelHeight()};
}

bool MultiOperation::Run(int32_t index, int32_t operation)
{
    if ((operation == kMultiAlign || operation == kMultiSameSize) && !state_.IsMulti)
        return false;
    const int32_t undoText = UndoTextOf(operation);
    if (!state_.LastSelMov || !undoText)
        return false;
    const IndexEntry *entry = FindEntry(operation, index);

    const MultiBox ref = ReferenceBox(operation);
    const bool ctrlDown = entry && entry->effect == Effect::RotateBy && CtrlDown();
    const bool skipReference = operation == kMultiAlign || operation == kMultiSameSize;
    return Commit(undoText, [&](ChangeLog &log) {
        FreeAngle free;
        if (entry && entry->effect == Effect::RotateFree) {
            const bool confirmed = host_.askRotation ? host_.askRotation(free.angle, free.mode)
                                                     : RotationDialog::Ask(host_.owner, control_->Helper(),
                                                                           free.angle, free.mode);
            if (!confirmed)
                return false;
        }
        control_->SetScreenUpdate(false);
        for (const MoveableRef &target : Targets()) {
            if (!entry || (skipReference && target.get() == state_.LastSelMov.get()))
                continue;
            ChangeLog own;
            own.NoteGeometry(target);
            log.NoteGeometry(target);
            if (operation != kMultiRotate) {
                ApplyEffect(*entry, ref, *target->Geometrics(), ctrlDown, free);
                continue;
            }
            // Centring and rotating report an object that refuses, put it
            // back as it was and go on with the next.
            try {
                ApplyEffect(*entry, ref, *target->Geometrics(), ctrlDown, free);
            } catch (const std::exception &e) {
                own.Restore();
                ShowFailure(DescriptionOf(e));
            }
        }
        return true;
    });
}

bool MultiOperation::SelectionHasFont(const LabelPrinter &control)
{
    bool found = false;
    ForSelectedPageBoxes(control, [&](const MoveableRef &) { found = true; });
    if (found)
        return true;
    ForSelectedElements(control, [&](const MoveableRef &element) {
        const auto type = element->MoveableType();
        if (type == kvLabelPrinter5::kvET_Text || type == kvLabelPrinter5::kvET_Barcode)
            found = true;
    });
    return found;
}

bool MultiOperation::SetFont()
{
    const MoveableRef &reference = state_.LastSelMov;
    if (!reference || !SelectionHasFont())
        return false;
    return Commit(102054, [&](ChangeLog &log) {
        std::shared_ptr<QFont> start;
        if (const auto barcode = std::dynamic_pointer_cast<Barcode>(reference)) {
            start = CloneFont(host_.windowFont);
            start->setFamily(barcode->FontName());
        } else if (const auto text = std::dynamic_pointer_cast<Text>(reference)) {
            start = CloneFont(*text->font());
        } else if (const auto box = std::dynamic_pointer_cast<PageBox>(reference)) {
            start = CloneFont(*box->font());
        } else {
            start = CloneFont(host_.windowFont);
        }
        std::shared_ptr<QFont> chosen;
        int32_t flags = 0x50000; // TrueType fonts only; the font must exist
        platform::OleColor color = 0;
        if (!control_->Helper()->ShowChooseFont(host_.owner, *start, chosen, flags, color) || !chosen)
            return false;

        control_->SetScreenUpdate(false);
        ForSelectedPageBoxes(*control_, [&](const std::shared_ptr<PageBox> &box) {
            log.Note([box, old = box->font()] { box->SetFont(old); });
            box->SetFont(CloneFont(*chosen));
        });
        for (const auto &group : *control_->LabelGroups()) {
            // Barcodes take the family only; graphics have no font.
            for (const auto &entry : *group->Barcodes()) {
                const auto barcode = std::dynamic_pointer_cast<Barcode>(entry.item);
                if (!barcode || !barcode->Selected())
                    continue;
                log.Note([barcode, old = barcode->FontName()] { barcode->SetFontName(old); });
                barcode->SetFontName(chosen->family());
            }
            for (const auto &entry : *group->Texts()) {
                const auto text = std::dynamic_pointer_cast<Text>(entry.item);
                if (!text || !text->Selected())
                    continue;
                log.Note([text, old = text->font()] { text->SetFont(old); });
                text->SetFont(CloneFont(*chosen));
            }
        }
        return true;
    });
}

bool MultiOperation::SetForecolor()
{
    const MoveableRef &reference = state_.LastSelMov;
    if (!reference)
        return false;
    return Commit(110306, [&](ChangeLog &log) {
        std::shared_ptr<ColorPlus> fill;
        if (const auto barcode = std::dynamic_pointer_cast<Barcode>(reference)) {
            fill = ColorPlus::Create();
            fill->SetSolid(barcode->ColorFore());
            fill->SetTag(barcode->Tag());
        } else if (const auto text = std::dynamic_pointer_cast<Text>(reference)) {
            fill = CloneColorPlus(text->ForeColors());
        } else if (const auto graphic = std::dynamic_pointer_cast<Graphic>(reference)) {
            fill = CloneColorPlus(graphic->ForeColors());
        } else if (const auto box = std::dynamic_pointer_cast<PageBox>(reference)) {
            fill = CloneColorPlus(box->ForeColors());
        }
        if (!fill || !EditColorPlus(host_.owner, fill, GetText(110306), false))
            return false;

        // Each object gets its own copy of the fill.
        control_->SetScreenUpdate(false);
        ForSelectedPageBoxes(*control_, [&](const std::shared_ptr<PageBox> &box) {
            log.Note([box, old = box->ForeColors()] { box->SetForeColors(old); });
            box->SetForeColors(CloneColorPlus(fill));
        });
        ForSelectedElements(*control_, [&](const MoveableRef &element) {
            if (const auto barcode = std::dynamic_pointer_cast<Barcode>(element)) {
                // A barcode draws in one plain colour; its Tag keeps the
                // picker's settings for that colour.
                log.Note([barcode, color = barcode->ColorFore(), tag = barcode->Tag()] {
                    barcode->SetColorFore(color);
                    barcode->SetTag(tag);
                });
                barcode->SetColorFore(fill->Color1());
                barcode->SetTag(CpsSettingsFromColor(fill->Color1()));
            } else if (const auto text = std::dynamic_pointer_cast<Text>(element)) {
                log.Note([text, old = text->ForeColors()] { text->SetForeColors(old); });
                text->SetForeColors(CloneColorPlus(fill));
            } else if (const auto graphic = std::dynamic_pointer_cast<Graphic>(element)) {
                log.Note([graphic, old = graphic->ForeColors()] { graphic->SetForeColors(old); });
                graphic->SetForeColors(CloneColorPlus(fill));
            }
        });
        return true;
    });
}

bool MultiOperation::SetBackcolor()
{
    const MoveableRef &reference = state_.LastSelMov;
    if (!reference)
        return false;
    return Commit(110307, [&](ChangeLog &log) {
        std::shared_ptr<ColorPlus> fill = CloneColorPlus(reference->BackColors());
        if (!EditColorPlus(host_.owner, fill, GetText(110307), false))
            return false;

        control_->SetScreenUpdate(false);
        const auto paint = [&](const MoveableRef &object) {
            log.Note([object, old = object->BackColors(), style = object->BackStyle()] {
                object->SetBackColors(old);
                object->SetBackStyle(style);
            });
            object->SetBackColors(CloneColorPlus(fill));
            object->SetBackStyle(kvLabelPrinter5::kvBS_Opaque);
        };
        ForSelectedPageBoxes(*control_, paint);
        ForSelectedElements(*control_, paint);
        return true;
    });
}

bool MultiOperation::Commit(int32_t undoText, const std::function<bool(ChangeLog &)> &change)
{
    // text-ids: 102054 110306 110307
    ChangeLog log;
    try {
        if (!change(log))
            return false;
    } catch (const std::exception &e) {
        log.Restore();
        control_->SetScreenUpdate(true);
        ShowFailure(DescriptionOf(e));
        return false;
    }
    control_->SetScreenUpdate(true);
    SaveState(GetText(undoText));
    if (host_.markDirty)
        host_.markDirty();
    return true;
}

void MultiOperation::SaveState(const QString &description)
{
    if (host_.saveState) {
        host_.saveState(description);
        return;
    }
    const auto history = control_->UndoRedo();
    history->SetSaveGroupDataHolder(false);
    history->SaveState(description);
}

bool MultiOperation::CtrlDown() const
{
    return host_.ctrlDown ? host_.ctrlDown() : IsCtrlDown();
}

void MultiOperation::ShowFailure(const QString &description) const
{
    ShowMessage(description, MbIconStop, host_.owner);
}

} // namespace Quillmark5
