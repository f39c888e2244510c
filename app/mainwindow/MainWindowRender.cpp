// The render-time merge: the engine never reads a data source. While it
// draws a sheet (preview, printer, export) it asks the main window for the
// record behind every label position and for the content of every text,
// barcode and page box; the answers are built here from the elements' chunks
// (plain text, references, counters and data fields of the current record).
#include "app/mainwindow/DataBoundPicture.h"
#include "app/mainwindow/MainWindow.h"
#include "app/shell/TextTable.h"
#include "app/shell/MessageSeam.h"

#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/Graphic.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"
#include "platform/VbFormat.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// Chunk patterns count weeks from Sunday, the first week holding 1 January.
const platform::FormatOptions kChunkFormat{1, 1};

QString FormatChunk(const QVariant &value, const QString &pattern)
{
    if (!value.isValid() || value.isNull())
        return QString();
    return platform::Format(value, pattern, kChunkFormat);
}

// The group's record set when it has a current record; null otherwise.
platform::RecordSet *CurrentRecord(const std::shared_ptr<LabelGroup> &group)
{
    if (!group)
        return nullptr;
    const auto holder = group->DataHolder();
    if (!holder || !holder->HasRecordset())
        return nullptr;
    platform::RecordSet *rs = holder->Recordset().get();
    if (!rs || rs->IsBOF() || rs->IsEOF())
        return nullptr;
    return rs;
}

// The text of the field named exactly `name` in the current record, by the
// chunk's pattern; "" without a current record, for Null or for a name that
// matches no field exactly.
QString FieldText(const std::shared_ptr<LabelGroup> &group, const QString &name, const QString &pattern)
{
    platform::RecordSet *rs = CurrentRecord(group);
    if (!rs)
        return QString();
    const platform::FieldCollection &fields = rs->Fields();
    for (int32_t i = 0; i < fields.Count(); ++i)
        if (fields.Item(i).Name() == name)
            return FormatChunk(fields.Item(i).Value(), pattern);
    return QString();
}

int64_t TotalQuantity(LabelPrinter &control)
{
    int64_t total = 0;
    for (const auto &group : control.LabelGroupList())
        if (group)
            total += group->Quantity();
    return total;
}

// Positions left empty before the start position on the first sheet.
int64_t SkippedPositions(LabelPrinter &c)
{
    if (c.RenderingOrder() == kvRO_ColThenRow)
        return int64_t(c.StartRow() - 1) * c.LabelCols() + c.StartCol() - 1;
    return int64_t(c.StartCol() - 1) * c.LabelRows() + c.StartRow() - 1;
}

// The number of the first label on a sheet (the job's labels fill the
// sheets from the start position on).
int64_t FirstLabelOfPage(LabelPrinter &c, int32_t page)
{
    if (page <= 1)
        return 1;
    return int64_t(page - 1) * c.LabelCols() * c.LabelRows() - SkippedPositions(c) + 1;
}

} // namespace

void MainWindow::ConnectRenderHandlers()
{
    renderHandlers_.push_back(lbpMain_->RenderProcessPosition.Connect(
        [this](const std::shared_ptr<LabelGroup> &group, bool isVisible, int32_t page, int16_t, int16_t,
               int32_t positionCount, LabelPrinterRenderingProcess) {
            RenderProcessPosition(group, isVisible, page, positionCount);
        }));
    renderHandlers_.push_back(lbpMain_->RenderBeforeText.Connect(
        [this](const std::shared_ptr<Text> &text, int32_t page, int16_t column, int16_t row, int32_t positionCount,
               LabelPrinterRenderingProcess process, QString &renderText, bool &cancel) {
            try {
                const auto chunks = text->RtfExs();
                if (!chunks || chunks->Count() == 0)
                    return;
                renderText = BuildContent(0, chunks, text->Parent(), page, column, row, positionCount);
            } catch (...) {
                cancel = true;
                NoteContentFailure(process);
            }
        }));
    renderHandlers_.push_back(lbpMain_->RenderBeforeBarcode.Connect(
        [this](const std::shared_ptr<Barcode> &barcode, int32_t page, int16_t column, int16_t row,
               int32_t positionCount, LabelPrinterRenderingProcess, QString &renderCode, bool &cancel) {
            try {
                renderCode =
                    RenderBarcodeString(barcode->Parent(), barcode->RtfExs(), positionCount, page, column, row);
            } catch (...) {
                cancel = true;
            }
        }));
    renderHandlers_.push_back(lbpMain_->RenderBeforePageBox.Connect(
        [this](const std::shared_ptr<PageBox> &box, int32_t page, int32_t, int32_t,
               LabelPrinterRenderingProcess process, QString &renderText, bool &cancel) {
            try {
                // A page box drawn below the labels comes before the page's
                // first label: the page's labels follow from the sheet.
                if (state_.PageFirstLabel == 0 || pageLabelsPage_ != page) {
                    const int64_t first = FirstLabelOfPage(*lbpMain_, page);
                    if (first >= 1 && first <= TotalQuantity(*lbpMain_))
                        SetPageLabels(page, static_cast<int32_t>(first));
                }
                const auto chunks = box->RtfExs();
                if (!chunks || chunks->Count() == 0)
                    return;
                renderText = BuildContent(2, chunks, nullptr, page, 0, 0, 0);
            } catch (...) {
                cancel = true;
                NoteContentFailure(process);
            }
        }));
    renderHandlers_.push_back(lbpMain_->RenderBeforeGraphic.Connect(
        [](const std::shared_ptr<Graphic> &graphic, int32_t, int16_t, int16_t, int32_t, LabelPrinterRenderingProcess,
           bool &cancel) { LoadDataBoundPicture(graphic, cancel); }));
    // The job's end: one report of what was left out.
    renderHandlers_.push_back(
        lbpMain_->PrintTerminate.Connect([this](int32_t, int16_t, int32_t) { ReportContentFailures(); }));
}

void MainWindow::RenderProcessPosition(const std::shared_ptr<LabelGroup> &group, bool isVisible, int32_t page,
                                       int32_t positionCount)
{
    if (!isVisible || !group)
        return;
    try {
        LabelPrinter &c = *lbpMain_;
        // Place of the position inside its group (0-based).
        int64_t before = 0;
        for (const auto &g : c.LabelGroupList()) {
            if (g == group)
                break;
            if (g)
                before += g->Quantity();
        }
        const int64_t n = int64_t(positionCount) - before - 1;

        // The page's labels, from the sheet: a label drawn alone (a label's
        // picture) or first on a scrolled preview still gives the page's.
        if (state_.PageFirstLabel == 0 || pageLabelsPage_ != page) {
            const int64_t first = FirstLabelOfPage(c, page);
            SetPageLabels(page, first >= 1 && first <= positionCount ? static_cast<int32_t>(first) : positionCount);
        }

        const auto holder = group->DataHolder();
        if (!holder || !holder->HasRecordset())
            return;
        const std::shared_ptr<platform::RecordSet> rs = holder->Recordset();
        if (!rs)
            return;
        const int32_t records = rs->RecordCount();
        if (records == 0)
            return;
        // Record of the position: each record on R consecutive labels
        // (collated), or the run of Count records repeated (not collated).
        const int32_t repetitions = holder->Repetitions();
        int64_t r = n;
        if (repetitions >= 2) {
            if (holder->Collate()) {
                r = n / repetitions;
            } else {
                const int32_t count = holder->Count();
                r = count > 0 ? n % count : -1;
            }
        }
        // No record (beyond the last one, or no record count to repeat):
        // the record set stands at its end and the fields are empty.
        if (r < 0 || r >= records)
            rs->Move(records, platform::adBookmarkFirst);
        else
            rs->Move(static_cast<int32_t>(r), platform::adBookmarkFirst);
    } catch (const platform::ComError &) {
    } catch (const std::exception &) {
    }
}

void MainWindow::SetPageLabels(int32_t page, int32_t firstLabel)
{
    LabelPrinter &c = *lbpMain_;
    pageLabelsPage_ = page;
    state_.PageFirstLabel = firstLabel;
    const int64_t skipped = page == 1 ? SkippedPositions(c) : 0;
    int64_t last = int64_t(firstLabel) + int64_t(c.LabelCols()) * c.LabelRows() - skipped - 1;
    last = std::min(last, TotalQuantity(c));
    state_.PageLastLabel = static_cast<int32_t>(std::clamp<int64_t>(last, 0, INT32_MAX));
}

QString MainWindow::BuildContent(int kind, const std::shared_ptr<RtfStringExs> &chunks,
                                 const std::shared_ptr<LabelGroup> &group, int32_t page, int16_t column, int16_t row,
                                 int32_t positionCount)
{
    if (!chunks)
        return QString();
    const QString groupName = kind != 2 && group ? group->Name() : QString();
    QStringList texts;
    texts.reserve(chunks->Count());
    for (int i = 0; i < chunks->Count(); ++i)
        texts.append(QString());
    int i = 0;
    for (const auto &chunk : *chunks) {
        QString &out = texts[i];
        switch (chunk->ExStringType()) {
        case kvest_PlainText:
            out = chunk->PlainText();
            break;
        case kvest_Reference:
            out = FormatChunk(
                ResolveReference(chunk->Reference(), column, row, positionCount, page, groupName, texts, i),
                chunk->Format());
            break;
        case kvest_Counter:
            if (kind != 2)
                out = chunk->GetCounter(positionCount);
            break;
        case kvest_Field:
            if (kind != 2)
                out = FieldText(group, chunk->Field(), chunk->Format());
            break;
        }
        ++i;
    }
    return texts.join(QString());
}

QString MainWindow::RenderBarcodeString(const std::shared_ptr<LabelGroup> &group,
                                        const std::shared_ptr<RtfStringExs> &chunks, int32_t positionCount,
                                        int32_t page, int16_t column, int16_t row)
{
    try {
        if (!chunks || chunks->Count() == 0)
            return QString();
        return BuildContent(1, chunks, group, page, column, row, positionCount);
    } catch (...) {
        return QString();
    }
}

void MainWindow::ExportPageEnd()
{
    state_.PageFirstLabel = 0;
    state_.PageLastLabel = 0;
}

void MainWindow::NoteContentFailure(int32_t process)
{
    if (process == kvRP_Print)
        ++contentFailures_;
}

void MainWindow::ReportContentFailures()
{
    const int32_t failures = contentFailures_;
    contentFailures_ = 0;
    if (failures == 0)
        return;
    const QString text = GetText(110990).arg(failures);
    if (state_.CommandLinePrint)
        std::fprintf(stderr, "%s\n", qPrintable(text));
    else
        ShowMessage(text, MbIconExclamation, this);
}

} // namespace Quillmark5
