// The commands on the selection through the element buffer (cut, copy,
// paste, delete, copy and paste of a group), the editor of the selected
// object, the picture of one label on the clipboard, and what the window
// does after each change the buffer made.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainToolbar.h"

#include "app/selection/SelectionGestures.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "platform/ComError.h"
#include "platform/Picture.h"

#include <QClipboard>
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

int32_t MainWindow::IsCopyPaste() const
{
    const CutCopyPaste *buffer = ElementBuffer();
    return buffer ? buffer->CanPaste() : 0;
}

bool MainWindow::CanPasteGroup() const
{
    const CutCopyPaste *buffer = ElementBuffer();
    return buffer && buffer->CanPasteGroup();
}

void MainWindow::CutMoveable()
{
    CutCopyPaste *buffer = ElementBuffer();
    if (!buffer || !state_.LastSelMov)
        return;
    std::shared_ptr<IMoveable> lastClicked = state_.LastSelMov;
    buffer->Cut(AreaOf(lastClicked), lastClicked);
}

void MainWindow::CopyMoveable()
{
    CutCopyPaste *buffer = ElementBuffer();
    if (buffer && state_.LastSelMov)
        buffer->Copy(AreaOf(state_.LastSelMov), state_.LastSelMov);
}

void MainWindow::DeleteMoveble()
{
    CutCopyPaste *buffer = ElementBuffer();
    if (buffer && state_.LastSelMov)
        buffer->Delete(AreaOf(state_.LastSelMov));
}

void MainWindow::PasteMoveble()
{
    if (CutCopyPaste *buffer = ElementBuffer())
        buffer->Paste(state_.LastGroupClicked);
}

void MainWindow::CopyGroup()
{
    CutCopyPaste *buffer = ElementBuffer();
    if (!buffer)
        return;
    try {
        const auto groups = lbpMain_->LabelGroups();
        const auto group = groups->Count() == 1 ? groups->Item(1) : state_.LastSelGroup;
        if (!group)
            return;
        buffer->CopyGroup(group);
        toolPanel_->UpdateToolBoxIcons();
    } catch (const std::exception &) {
    }
}

void MainWindow::PasteGroup()
{
    CutCopyPaste *buffer = ElementBuffer();
    if (!buffer)
        return;
    try {
        buffer->PasteGroup();
    } catch (const std::exception &) {
    }
}

void MainWindow::SetMoveable()
{
    const auto current = state_.LastSelMov;
    if (!current)
        return;
    const int32_t kind = current->MoveableType();
    const auto left = EditWithElementEditor(kind == kvET_PageBox ? int32_t(kEditPageBox) : kind, current);
    if (left)
        state_.LastSelMov = left;
}

void MainWindow::BufferAfterCut()
{
    session_->SetIsDirty(true);
    gestures_->SelectLabel(nullptr, false, true, false);
    session_->SaveState(GetText(110074), false);
    state_.LastGroupClicked = 0;
    state_.LastObjectClicked = kClickedNothing;
    state_.IsMulti = false;
    lbpMain_->SetMousePointer(0);
    toolPanel_->UpdateToolBoxIcons();
}

void MainWindow::BufferAfterPaste(int32_t area, int32_t groupIndex, bool several,
                                  const std::shared_ptr<IMoveable> &lastPasted)
{
    state_.LastGroupClicked = groupIndex;
    if (area == kAreaElements || area == kAreaPageBoxes) {
        state_.LastObjectClicked = area == kAreaPageBoxes ? kClickedPageBox : kClickedElement;
        toolbar_->SetElementSetupEnabled(true);
        toolPanel_->UpdateToolBoxIcons();
        state_.IsMulti = several;
        state_.LastSelMov = lastPasted;
        session_->SaveState(GetText(110076), false);
    } else {
        toolbar_->SetElementSetupEnabled(false);
        toolPanel_->UpdateToolBoxIcons();
        state_.IsMulti = false;
        state_.LastSelMov.reset();
        // A pasted group has a key of its own and its records: an undo
        // brings them back with it.
        session_->AssignGroupKeys();
        session_->SaveState(WithoutAccessKey(GetText(300121)), true);
    }
    session_->SetIsDirty(true);
}

void MainWindow::CopyLabelToClipboard()
{
    const auto group = state_.LastSelGroup;
    if (!group || state_.LastSelCol == 0 || state_.LastSelRow == 0)
        return;
    LabelPrinter &c = *lbpMain_;
    QString failure;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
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
    setEnabled(true);
    c.SetScreenUpdate(true);
    if (!failure.isEmpty())
        ShowMessage(failure, MbIconStop, this);
}

} // namespace Quillmark5
