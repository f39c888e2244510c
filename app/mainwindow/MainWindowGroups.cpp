// Adding and deleting label groups, and the two questions the export
// commands ask of all groups.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/NewObjects.h"

#include "app/selection/SelectionGestures.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {


} // namespace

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

void MainWindow::AddLabel(bool openEditor)
{
    LabelPrinter &c = *lbpMain_;
    c.SetScreenUpdate(false);
    const auto group = c.LabelGroups()->Add(int32_t(c.LabelCols()) * c.LabelRows(), QString(), kNewWhite,
                                            kvBS_Transparent);
    if (!group) {
        c.SetScreenUpdate(true);
        return;
    }
    const QString white = CpsSettingsFromColor(kNewWhite);
    const QString black = CpsSettingsFromColor(kNewBlack);
    group->BackColors()->SetTag(white);
    session_->AssignGroupKeys();

    const SampleLayout s = SampleLayoutFor(c.LabelWidth(), c.LabelHeight());
    const auto text = group->Texts()->Add(GetText(110256), kvTA_Center | kvTA_Middle, kvBS_Transparent,
                                          kvBS_Transparent, kNewWhite, kNewBlack, kNewBlack, QStringLiteral("Arial"),
                                          float(s.fontPoints), false, s.left, s.textTop, s.width, s.height, 0);
    if (text) {
        text->SetTextAlignment(kvTA_Center | kvTA_Middle);
        text->Geometrics()->PhysicalMove(s.left, s.textTop, s.width, s.height);
        text->font()->setPointSizeF(s.fontPoints);
        text->ForeColors()->SetTag(black);
        text->BackColors()->SetTag(white);
        text->BorderColors()->SetTag(black);
        text->OutlineColors()->SetTag(black);
    }
    const auto barcode = group->Barcodes()->Add(kvCode128, ProgramTitle(), kNewWhite, kNewBlack, QStringLiteral("Arial"),
                                                s.left, s.barcodeTop, s.width, s.height, 0);
    if (barcode) {
        barcode->Geometrics()->PhysicalMove(s.left, s.barcodeTop, s.width, s.height);
        barcode->BackColors()->SetTag(white);
        barcode->SetTag(black);
    }

    gestures_->SelectLabel(nullptr, false, false, false);
    c.SetPage(c.PageCount());
    c.SetScreenUpdate(true);
    session_->SetIsDirty(true);
    session_->SaveState(GetText(110274), true);
    if (openEditor)
        SetLabelGroup(group, QString(), 0);
}

bool MainWindow::ConfirmDelete(const QString &question)
{
    if (!options_.WarningDelete())
        return true;
    return ShowMessage(question, MbOkCancel | MbIconQuestion | MbDefaultButton2, this) == MrOk;
}

void MainWindow::DeleteLabel()
{
    const auto group = state_.LastSelGroup;
    if (!group)
        return;
    const QString question = QuestionStem(110276) + QStringLiteral(" \"") + group->Name() + QLatin1Char('"') +
                             QuestionMark();
    if (!ConfirmDelete(question))
        return;
    QCoreApplication::processEvents();

    const int32_t index = group->Index();
    state_.LastSelGroup.reset();
    const auto groups = lbpMain_->LabelGroups();
    groups->Remove(index);
    // An element of the deleted group is no longer anyone's current object.
    if (const auto element = std::dynamic_pointer_cast<ILabelElement>(state_.LastSelMov); element && !element->Parent())
        state_.LastSelMov.reset();
    if (state_.LastGroupClicked == index || state_.LastGroupClicked > groups->Count())
        state_.LastGroupClicked = 0;
    // Also the deletion of the last group is a change to be saved.
    session_->SetIsDirty(true);
    session_->SaveState(GetText(110277), true);
    lbpMain_->SetMousePointer(0);
    UpdateToolBoxIcons();
}

int32_t MainWindow::CurrentBarcodeCount() const
{
    try {
        int32_t count = 0;
        for (const auto &group : *lbpMain_->LabelGroups())
            count += group->Barcodes()->Count();
        return count;
    } catch (const std::exception &) {
        return 0;
    }
}

bool MainWindow::JobHasLabelElements() const
{
    try {
        for (const auto &group : *lbpMain_->LabelGroups())
            if (group->LabelElements()->Count() != 0)
                return true;
    } catch (const std::exception &) {
    }
    return false;
}

} // namespace Quillmark5
