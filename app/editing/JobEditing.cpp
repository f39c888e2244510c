// The element buffer's commands on the selection and on a whole group, and
// what the job's state becomes after each change the buffer made.
#include "app/editing/JobEditing.h"

#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/session/JobSession.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/ComError.h"
#include "platform/Picture.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <cmath>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

int32_t AreaOf(const std::shared_ptr<IMoveable> &moveable)
{
    return moveable && moveable->MoveableType() == kvET_PageBox ? kAreaPageBoxes : kAreaElements;
}

// A menu text as an undo description: without its access-key mark.
QString WithoutAccessKey(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

constexpr float kClipboardDpi = 300.0f;

} // namespace

JobEditing::JobEditing(std::shared_ptr<LabelPrinter> control, JobSession &session, MainWindowState &state,
                       MainWindowOptions &options, Hooks hooks)
    : control_(std::move(control)), session_(session), state_(state), options_(options), hooks_(std::move(hooks)),
      buffer_(std::make_unique<CutCopyPaste>(hooks_.owner))
{
    WireBuffer();
}

JobEditing::~JobEditing()
{
    options_.SetWarnOnCutSink(nullptr);
}

void JobEditing::WireBuffer()
{
    buffer_->SetLabelPrinter(control_);
    buffer_->SetWarnOnCut(options_.WarningDelete());
    options_.SetWarnOnCutSink([this](bool warn) { buffer_->SetWarnOnCut(warn); });
    buffer_->TurnWarningOff = [this] { options_.SetWarningDelete(false); };
    buffer_->KindShown = [](int32_t kind) {
        return kind < 1 || kind > int32_t(ElementKindVisible().size()) || ElementKindVisible()[size_t(kind - 1)];
    };
    buffer_->SelectGroup = [this](const GroupRef &group) {
        if (hooks_.selectLabel)
            hooks_.selectLabel(group, false, false, false);
    };
    handlers_.push_back(buffer_->AfterCopy.Connect([this] {
        if (hooks_.updateToolBoxIcons)
            hooks_.updateToolBoxIcons();
    }));
    handlers_.push_back(buffer_->AfterCut.Connect([this] { AfterCut(); }));
    handlers_.push_back(buffer_->AfterDelete.Connect([this] { AfterCut(); }));
    handlers_.push_back(buffer_->AfterPaste.Connect(
        [this](int32_t area, int32_t groupIndex, bool several, const std::shared_ptr<IMoveable> &lastPasted) {
            AfterPaste(area, groupIndex, several, lastPasted);
        }));
}

void JobEditing::ElementSetup(bool enabled) const
{
    if (hooks_.setElementSetupEnabled)
        hooks_.setElementSetupEnabled(enabled);
    if (hooks_.updateToolBoxIcons)
        hooks_.updateToolBoxIcons();
}

int32_t JobEditing::IsCopyPaste() const
{
    return buffer_->CanPaste();
}

bool JobEditing::CanPasteMoveable() const
{
    switch (buffer_->CanPaste()) {
    case kAreaPageBoxes: return true;
    case kAreaElements:
        return state_.LastGroupClicked >= 1 && state_.LastGroupClicked <= control_->LabelGroups()->Count();
    default: return false;
    }
}

bool JobEditing::CanPasteGroup() const
{
    return buffer_->CanPasteGroup();
}

bool JobEditing::IsMulti() const
{
    return state_.IsMulti;
}

void JobEditing::SetIsMulti(bool multi)
{
    state_.IsMulti = multi;
}

void JobEditing::CutMoveable()
{
    if (!state_.LastSelMov)
        return;
    std::shared_ptr<IMoveable> lastClicked = state_.LastSelMov;
    buffer_->Cut(AreaOf(lastClicked), lastClicked);
}

void JobEditing::CopyMoveable()
{
    if (state_.LastSelMov)
        buffer_->Copy(AreaOf(state_.LastSelMov), state_.LastSelMov);
}

void JobEditing::DeleteMoveble()
{
    if (state_.LastSelMov)
        buffer_->Delete(AreaOf(state_.LastSelMov));
}

void JobEditing::PasteMoveble()
{
    // The menus, the toolbar and the palette offer Paste only when it would
    // put something into the job; the keys run it always. With no elements
    // or page boxes held, a copied label group is what there is to paste.
    // Whichever way it came, a paste that would do nothing says why.
    if (buffer_->CanPaste() == 0 && buffer_->CanPasteGroup()) {
        PasteGroup();
        return;
    }
    if (!CanPasteMoveable()) {
        if (hooks_.showStatus)
            hooks_.showStatus(GetText(buffer_->CanPaste() == kAreaElements ? 300341 : 300340));
        return;
    }
    buffer_->Paste(state_.LastGroupClicked);
}

void JobEditing::CopyGroup()
{
    try {
        const auto groups = control_->LabelGroups();
        const auto group = groups->Count() == 1 ? groups->Item(1) : state_.LastSelGroup;
        if (!group)
            return;
        buffer_->CopyGroup(group);
        if (hooks_.updateToolBoxIcons)
            hooks_.updateToolBoxIcons();
    } catch (const std::exception &) {
    }
}

void JobEditing::PasteGroup()
{
    try {
        buffer_->PasteGroup();
    } catch (const std::exception &) {
    }
}

void JobEditing::AfterCut()
{
    session_.SetIsDirty(true);
    if (hooks_.selectLabel)
        hooks_.selectLabel(nullptr, false, true, false);
    session_.SaveState(GetText(110074), false);
    state_.LastGroupClicked = 0;
    state_.LastObjectClicked = kClickedNothing;
    state_.IsMulti = false;
    control_->SetMousePointer(0);
    if (hooks_.updateToolBoxIcons)
        hooks_.updateToolBoxIcons();
}

void JobEditing::AfterPaste(int32_t area, int32_t groupIndex, bool several, const std::shared_ptr<IMoveable> &lastPasted)
{
    state_.LastGroupClicked = groupIndex;
    // The palette is refreshed once the pasted object is the current one:
    // refreshed before, it kept the tools of the selection the cut cleared.
    if (area == kAreaElements || area == kAreaPageBoxes) {
        state_.LastObjectClicked = area == kAreaPageBoxes ? kClickedPageBox : kClickedElement;
        state_.IsMulti = several;
        state_.LastSelMov = lastPasted;
        ElementSetup(true);
        session_.SaveState(GetText(110076), false);
    } else {
        state_.IsMulti = false;
        state_.LastSelMov.reset();
        ElementSetup(false);
        // A pasted group has a key of its own and its records: an undo
        // brings them back with it.
        session_.AssignGroupKeys();
        session_.SaveState(WithoutAccessKey(GetText(300121)), true);
    }
    session_.SetIsDirty(true);
}

void JobEditing::CopyLabelToClipboard()
{
    const auto group = state_.LastSelGroup;
    if (!group || state_.LastSelCol == 0 || state_.LastSelRow == 0)
        return;
    LabelPrinter &c = *control_;
    QString failure;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (hooks_.setBusy)
        hooks_.setBusy(true);
    c.SetScreenUpdate(false);
    try {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        const platform::PicturePtr picture = group->GetPicture(c.Page(), state_.LastSelCol, state_.LastSelRow,
                                                               kClipboardDpi);
        if (!picture || picture->Image().isNull())
            platform::RaiseRuntimeError(platform::kErrInvalidPropertyValue);
        QImage image = picture->Image();
        const int dotsPerMetre = static_cast<int>(std::lround(kClipboardDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        clipboard->setImage(image);
    } catch (const platform::ComError &e) {
        failure = e.Description().isEmpty() ? GetText(110204) : e.Description();
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // The window is never left busy, whatever happened.
    QGuiApplication::restoreOverrideCursor();
    if (hooks_.setBusy)
        hooks_.setBusy(false);
    c.SetScreenUpdate(true);
    if (!failure.isEmpty())
        ShowMessage(failure, MbIconStop, hooks_.owner);
}

} // namespace Quillmark5
