// The render-time merge: record of each label position, content of texts,
// barcodes and page boxes, references, check digits, data-bound pictures and
// what the preview passes tell.
#include "app/merge/LabelMerge.h"

#include "app/editors/barcode/BarcodeContentCheck.h"
#include "app/merge/DataBoundPicture.h"
#include "app/shell/FailureDescription.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"

#include "engine/barcode/Barcode.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/Graphic.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/ModelTypes.h"
#include "engine/model/PageBox.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/render/RenderCaches.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "platform/RecordSet.h"
#include "platform/VbFormat.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

constexpr int32_t kTextBeyondMemory = 300580;

// Why a text merged for a label cannot be drawn within the memory budget
// (its layout alone would pass it); empty when it can.
QString TextBeyondMemory(const QString &text)
{
    const int64_t needs = int64_t(text.size()) * kTextDrawBytesPerChar;
    const int64_t budget = platform::MemoryBudget();
    if (needs <= budget)
        return {};
    const platform::MemoryFigures figures = platform::MemoryFigureTexts(needs, budget, InterfaceLocale());
    return GetText(kTextBeyondMemory).arg(figures.needs, figures.budget);
}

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
// matches no field exactly (missing then tells that the field is not in the
// group's data).
QString FieldText(const std::shared_ptr<LabelGroup> &group, const QString &name, const QString &pattern,
                  bool &missing)
{
    platform::RecordSet *rs = CurrentRecord(group);
    if (!rs)
        return QString();
    const platform::FieldCollection &fields = rs->Fields();
    for (int32_t i = 0; i < fields.Count(); ++i)
        if (fields.Item(i).Name() == name)
            return FormatChunk(fields.Item(i).Value(), pattern);
    missing = true;
    return QString();
}

// The record a label of the group was merged with (1-based in the records
// it prints), 0 for none.
int32_t RecordNumber(const std::shared_ptr<LabelGroup> &group)
{
    try {
        const platform::RecordSet *rs = CurrentRecord(group);
        const int32_t n = rs ? rs->AbsolutePosition() : 0;
        return n > 0 ? n : 0;
    } catch (...) {
        return 0;
    }
}

// The fields an element's chunks name, in order, each once.
QString FieldsOf(const std::shared_ptr<RtfStringExs> &chunks)
{
    QStringList fields;
    if (chunks)
        for (const auto &chunk : *chunks)
            if (chunk->ExStringType() == kvest_Field && !fields.contains(chunk->Field()))
                fields.append(chunk->Field());
    return fields.join(QStringLiteral(", "));
}

// The chunks take something from the data, a counter or a reference.
bool MergedChunks(const std::shared_ptr<RtfStringExs> &chunks)
{
    if (chunks)
        for (const auto &chunk : *chunks)
            if (chunk->ExStringType() != kvest_PlainText)
                return true;
    return false;
}

bool HasFieldChunk(const std::shared_ptr<RtfStringExs> &chunks)
{
    if (chunks)
        for (const auto &chunk : *chunks)
            if (chunk->ExStringType() == kvest_Field)
                return true;
    return false;
}

// An element as the report names it: its kind (the caption of its editor)
// and its name.
QString ElementName(int32_t captionId, const QString &name)
{
    return GetText(captionId) + QStringLiteral(" \"") + name + QLatin1Char('"');
}

QString GroupName(const std::shared_ptr<LabelGroup> &group)
{
    try {
        return group ? group->Name() : QString();
    } catch (...) {
        return QString();
    }
}

QString FailureReason(std::exception_ptr failure)
{
    return FailureDescription(failure, GetText(110204));
}

constexpr int32_t kTextCaption = 110867;
constexpr int32_t kBarcodeCaption = 109002;
constexpr int32_t kGraphicCaption = 110606;
constexpr int32_t kPageBoxCaption = 110816;
constexpr int32_t kFieldNotInDataText = 120917;
// Lines of a report beyond this many are summed up.
constexpr qsizetype kMaxReportLines = 12;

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

// A rectangle from its four edges as the engine gives them: right() and
// bottom() answer the values passed.
QRect FromEdges(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    QRect r;
    r.setCoords(left, top, right, bottom);
    return r;
}


} // namespace

LabelMerge::LabelMerge(std::shared_ptr<LabelPrinter> control)
    : control_(std::move(control))
{
    ConnectRenderHandlers();
    ConnectPreviewHandlers();
}

LabelMerge::~LabelMerge() = default;

void LabelMerge::ConnectRenderHandlers()
{
    handlers_.push_back(control_->RenderProcessPosition.Connect(
        [this](const std::shared_ptr<LabelGroup> &group, bool isVisible, int32_t page, int16_t, int16_t,
               int32_t positionCount, LabelPrinterRenderingProcess) {
            RenderProcessPosition(group, isVisible, page, positionCount);
        }));
    handlers_.push_back(control_->RenderBeforeText.Connect(
        [this](const std::shared_ptr<Text> &text, int32_t page, int16_t column, int16_t row, int32_t positionCount,
               LabelPrinterRenderingProcess process, QString &renderText, bool &cancel) {
            std::shared_ptr<RtfStringExs> chunks;
            try {
                chunks = text->RtfExs();
                if (!chunks || chunks->Count() == 0)
                    return;
                QStringList missing;
                renderText = BuildContent(ContentKind::Text, chunks, text->Parent(), page, column, row, positionCount,
                                          &missing);
                // A value from data is laid out whole when it is drawn: one
                // whose drawing alone passes the memory budget is left out
                // of this label and told.
                if (const QString beyond = TextBeyondMemory(renderText); !beyond.isEmpty()) {
                    renderText.clear();
                    cancel = true;
                    NoteFailure(process, {ElementName(kTextCaption, text->Name()), GroupName(text->Parent()),
                                          FieldsOf(chunks), beyond, {}, positionCount, RecordNumber(text->Parent())});
                    return;
                }
                for (const QString &field : missing)
                    NoteFailure(process, {ElementName(kTextCaption, text->Name()), GroupName(text->Parent()), field,
                                          GetText(kFieldNotInDataText), {}, positionCount,
                                          RecordNumber(text->Parent())});
            } catch (...) {
                cancel = true;
                NoteFailure(process, {ElementName(kTextCaption, text->Name()), GroupName(text->Parent()),
                                      FieldsOf(chunks), FailureReason(std::current_exception()), {}, positionCount,
                                      RecordNumber(text->Parent())});
            }
        }));
    handlers_.push_back(control_->RenderBeforeBarcode.Connect(
        [this](const std::shared_ptr<Barcode> &barcode, int32_t page, int16_t column, int16_t row,
               int32_t positionCount, LabelPrinterRenderingProcess process, QString &renderCode, bool &cancel) {
            try {
                const auto group = barcode->Parent();
                const auto chunks = barcode->RtfExs();
                QStringList missing;
                renderCode = RenderBarcodeString(group, chunks, positionCount, page, column, row, &missing);
                // Named only in a report: most labels make none.
                const auto element = [&] { return ElementName(kBarcodeCaption, barcode->Name()); };
                for (const QString &field : missing)
                    NoteFailure(process, {element(), GroupName(group), field, GetText(kFieldNotInDataText), {},
                                          positionCount, RecordNumber(group)});
                // Content merged from a record, a counter or a reference is
                // checked as the symbology takes it: a refused one would
                // print without bars and without a word. A label beyond
                // the records merges nothing and is left alone.
                if (!missing.isEmpty() || !MergedChunks(chunks) || (HasFieldChunk(chunks) && !CurrentRecord(group)))
                    return;
                int32_t number = 0;
                QString description;
                if (!barcode->TestCode(barcode->CodeType(), renderCode, number, description)) {
                    // The barcode editor's words for the same content.
                    QString reason = RefusedContentReason(*barcode, renderCode);
                    if (reason.isEmpty())
                        reason = description.isEmpty() ? GetText(110204) : description;
                    NoteFailure(process, {element(), GroupName(group), FieldsOf(chunks), reason,
                                          QLatin1Char('"') + renderCode + QLatin1Char('"'), positionCount,
                                          RecordNumber(group)});
                }
            } catch (...) {
                cancel = true;
            }
        }));
    handlers_.push_back(control_->RenderBeforePageBox.Connect(
        [this](const std::shared_ptr<PageBox> &box, int32_t page, int32_t, int32_t,
               LabelPrinterRenderingProcess process, QString &renderText, bool &cancel) {
            try {
                // A page box drawn below the labels comes before the page's
                // first label: the page's labels follow from the sheet.
                if (pageFirstLabel_ == 0 || pageLabelsPage_ != page) {
                    const int64_t first = FirstLabelOfPage(*control_, page);
                    if (first >= 1 && first <= TotalQuantity(*control_))
                        SetPageLabels(page, static_cast<int32_t>(first));
                }
                const auto chunks = box->RtfExs();
                if (!chunks || chunks->Count() == 0)
                    return;
                renderText = BuildContent(ContentKind::PageBox, chunks, nullptr, page, 0, 0, 0);
            } catch (...) {
                cancel = true;
                NoteFailure(process, {ElementName(kPageBoxCaption, box->Name()), {}, {},
                                      FailureReason(std::current_exception()), {}, 0, 0});
            }
        }));
    handlers_.push_back(control_->RenderBeforeGraphic.Connect(
        [this](const std::shared_ptr<Graphic> &graphic, int32_t, int16_t, int16_t, int32_t positionCount,
               LabelPrinterRenderingProcess process, bool &cancel) {
            const QString failure = LoadDataBoundPicture(graphic, cancel);
            if (!failure.isEmpty())
                NoteFailure(process, {ElementName(kGraphicCaption, graphic->Name()), GroupName(graphic->Parent()),
                                      graphic->DataField(), failure, {}, positionCount,
                                      RecordNumber(graphic->Parent())});
        }));
    // A print starts with an empty list, whatever an earlier run left. Its
    // report comes from the printing's end, once the progress window is
    // closed.
    handlers_.push_back(control_->PrintInit.Connect([this](int32_t, int16_t, bool &) { StartRun(); }));
    // Each printed sheet finds its own labels.
    handlers_.push_back(control_->PrintBeforePage.Connect(
        [this](int32_t, int32_t, int32_t, int32_t, int16_t, int16_t, bool &) { ExportPageEnd(); }));
}

void LabelMerge::RenderProcessPosition(const std::shared_ptr<LabelGroup> &group, bool isVisible, int32_t page,
                                       int32_t positionCount)
{
    if (!isVisible || !group)
        return;
    // A label holds its own pictures only: those the label before left in
    // the data-bound graphics go before any of this label's is loaded.
    ReleaseDataBoundPictures(group);
    try {
        LabelPrinter &c = *control_;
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
        if (pageFirstLabel_ == 0 || pageLabelsPage_ != page) {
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

void LabelMerge::SetPageLabels(int32_t page, int32_t firstLabel)
{
    LabelPrinter &c = *control_;
    pageLabelsPage_ = page;
    pageFirstLabel_ = firstLabel;
    const int64_t skipped = page == 1 ? SkippedPositions(c) : 0;
    int64_t last = int64_t(firstLabel) + int64_t(c.LabelCols()) * c.LabelRows() - skipped - 1;
    last = std::min(last, TotalQuantity(c));
    pageLastLabel_ = static_cast<int32_t>(std::clamp<int64_t>(last, 0, INT32_MAX));
}

QString LabelMerge::BuildContent(ContentKind kind, const std::shared_ptr<RtfStringExs> &chunks,
                                 const std::shared_ptr<LabelGroup> &group, int32_t page, int16_t column, int16_t row,
                                 int32_t positionCount, QStringList *missingFields)
{
    if (!chunks)
        return QString();
    const QString groupName = kind != ContentKind::PageBox && group ? group->Name() : QString();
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
            if (kind != ContentKind::PageBox)
                out = chunk->GetCounter(positionCount);
            break;
        case kvest_Field:
            if (kind != ContentKind::PageBox) {
                bool missing = false;
                out = FieldText(group, chunk->Field(), chunk->Format(), missing);
                if (missing && missingFields && !missingFields->contains(chunk->Field()))
                    missingFields->append(chunk->Field());
            }
            break;
        }
        ++i;
    }
    // A content of one text (a field alone, the usual case) is that text,
    // shared rather than copied: a long field is not held twice.
    const auto filled = std::count_if(texts.cbegin(), texts.cend(), [](const QString &t) { return !t.isEmpty(); });
    if (filled <= 1) {
        for (QString &text : texts)
            if (!text.isEmpty())
                return std::move(text);
        return QString();
    }
    return texts.join(QString());
}

QString LabelMerge::RenderBarcodeString(const std::shared_ptr<LabelGroup> &group,
                                        const std::shared_ptr<RtfStringExs> &chunks, int32_t positionCount,
                                        int32_t page, int16_t column, int16_t row, QStringList *missingFields)
{
    try {
        if (!chunks || chunks->Count() == 0)
            return QString();
        return BuildContent(ContentKind::Barcode, chunks, group, page, column, row, positionCount, missingFields);
    } catch (...) {
        return QString();
    }
}

void LabelMerge::ExportPageEnd()
{
    pageFirstLabel_ = 0;
    pageLastLabel_ = 0;
}

void LabelMerge::NoteFailure(int32_t process, MergeFailure failure)
{
    const bool run = process == kvRP_Print || everyProcess_;
    std::vector<MergeFailure> &noted = run ? failures_ : previewFailures_;
    if (run)
        ++contentFailures_;
    for (MergeFailure &f : noted) {
        if (f.element == failure.element && f.group == failure.group && f.field == failure.field &&
            f.cause == failure.cause) {
            ++f.labels;
            return;
        }
    }
    failure.labels = 1;
    noted.push_back(std::move(failure));
}

QString LabelMerge::FailureLine(const MergeFailure &f)
{
    QStringList where{f.element};
    if (!f.group.isEmpty())
        where.append(GetText(120913).arg(f.group));
    if (!f.field.isEmpty())
        where.append(GetText(120914).arg(f.field));
    if (f.label > 0)
        where.append(GetText(120915).arg(f.label));
    if (f.record > 0)
        where.append(GetText(120916).arg(f.record));
    QString line = where.join(QStringLiteral(", ")) + QStringLiteral(": ");
    if (!f.detail.isEmpty())
        line += f.detail + QStringLiteral(": ");
    line += f.cause;
    if (f.labels > 1)
        line += QLatin1Char(' ') + GetText(120918).arg(f.labels - 1);
    return line;
}

QString LabelMerge::ContentFailureReport() const
{
    if (failures_.empty())
        return QString();
    QStringList lines{GetText(120912)};
    for (const MergeFailure &f : failures_) {
        if (lines.size() > kMaxReportLines) {
            lines.append(QStringLiteral("..."));
            break;
        }
        lines.append(FailureLine(f));
    }
    return lines.join(QStringLiteral("\r\n"));
}

void LabelMerge::StartRun(bool everyProcess)
{
    DropContentFailures();
    everyProcess_ = everyProcess;
}

void LabelMerge::DropContentFailures()
{
    failures_.clear();
    contentFailures_ = 0;
    everyProcess_ = false;
}

void LabelMerge::ReportContentFailures(QWidget *owner)
{
    const QString text = ContentFailureReport();
    DropContentFailures();
    if (text.isEmpty())
        return;
    if (InPrintMode()) {
        // Written whole: a NUL a value brought in would end a C string.
        const QByteArray lines =
            WithVisibleNuls(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))).toUtf8() + '\n';
        std::fwrite(lines.constData(), 1, size_t(lines.size()), stderr);
        std::fflush(stderr);
    } else if (owner) {
        ShowMessage(text, MbIconExclamation, owner);
    } else if (Message) {
        Message(text, MbIconExclamation);
    } else {
        ShowMessage(text, MbIconExclamation);
    }
}



QVariant LabelMerge::JobReference(int32_t reference) const
{
    const LabelPrinter &c = *control_;
    const QString jobFile = JobFile ? JobFile() : QString();
    switch (reference) {
    case kvmt_TotalPages:
        return QVariant(c.PageCount());
    case kvmt_FirstLabelOnPage:
        return QVariant(pageFirstLabel_);
    case kvmt_LastLabelOnPage:
        return QVariant(pageLastLabel_);
    case kvmt_TotalLabels:
        return QVariant(static_cast<int32_t>(std::clamp<int64_t>(c.TotalLabels(), 0, INT32_MAX)));
    case kvmt_FileName:
        return QVariant(jobFile);
    case kvmt_FileTitle:
        // The file's name without its folder; empty for a new job.
        return QVariant(jobFile.isEmpty() ? QString() : QFileInfo(jobFile).fileName());
    case kvmt_LayoutBrand:
        return QVariant(c.LayoutBrand());
    case kvmt_LayoutInfo:
        return QVariant(c.LayoutInfo());
    case kvmt_LayoutName:
        return QVariant(c.LayoutName());
    case kvmt_CurrentDateTime:
        return QVariant(QDateTime::currentDateTime());
    case kvmt_MachineName:
        return QVariant(machineName_);
    case kvmt_UserName:
        return QVariant(userName_);
    default:
        return QVariant();
    }
}

QVariant LabelMerge::ResolveReference(int32_t reference, int16_t column, int16_t row, int32_t positionCount,
                                      int32_t page, const QString &groupName, const QStringList &chunkTexts,
                                      int current)
{
    try {
        switch (reference) {
        case kvmt_CurrentPage:
            return QVariant(page);
        case kvmt_Column:
            return QVariant(int(column));
        case kvmt_Row:
            return QVariant(int(row));
        case kvmt_LabelNumber:
            return QVariant(positionCount);
        case kvmt_GroupName:
            return QVariant(groupName);
        case kvmt_Modulo10Checksum:
            // The chunks after this one are still empty: the joined list is
            // the text before it.
            if (current <= 0)
                return QVariant();
            return QVariant(Modulo10OfTrailingDigits(chunkTexts.join(QString())));
        default:
            return JobReference(reference);
        }
    } catch (...) {
        return QVariant();
    }
}

QVariant LabelMerge::GetReferencePreview(int32_t reference, const std::shared_ptr<LabelGroup> &group,
                                         const QString &textSoFar)
{
    try {
        const LabelPrinter &c = *control_;
        switch (reference) {
        case kvmt_CurrentPage:
            return QVariant(c.Page());
        case kvmt_Column:
            return QVariant(int(c.FirstAvailableCol()));
        case kvmt_Row:
            return QVariant(int(c.FirstAvailableRow()));
        case kvmt_LabelNumber:
            return QVariant(pageFirstLabel_);
        case kvmt_GroupName:
            return group ? QVariant(group->Name()) : QVariant();
        case kvmt_Modulo10Checksum:
            return QVariant(Modulo10OfTrailingDigits(textSoFar));
        default:
            return JobReference(reference);
        }
    } catch (...) {
        return QVariant();
    }
}

QString LabelMerge::Modulo10OfTrailingDigits(const QString &text) const
{
    qsizetype start = text.size();
    while (start > 0) {
        const QChar ch = text.at(start - 1);
        if (ch.unicode() < u'0' || ch.unicode() > u'9')
            break;
        --start;
    }
    if (start == text.size())
        return QString();
    try {
        return control_->Helper()->GetModulo10CheckDigit(text.mid(start));
    } catch (...) {
        return QString();
    }
}

void LabelMerge::ConnectPreviewHandlers()
{
    handlers_.push_back(control_->PreviewBeforeDraw.Connect(
        [this](QPainter *, int32_t, int32_t, int32_t, int32_t) {
            previewFailures_.clear();
            if (FramesCleared)
                FramesCleared();
        }));
    handlers_.push_back(control_->PreviewRenderElementSelection.Connect(
        [this](const std::shared_ptr<IMoveable> &, int32_t left, int32_t top, int32_t right, int32_t bottom) {
            if (SelectionFrame)
                SelectionFrame(FromEdges(left, top, right, bottom));
        }));
    handlers_.push_back(control_->PreviewBeforeRender.Connect(
        [this](QPainter *, int32_t left, int32_t top, int32_t right, int32_t bottom) {
            if (PageDrawn)
                PageDrawn(FromEdges(left, top, right, bottom));
            // Taken after the page was drawn: they serve the next pass.
            machineName_ = ComputerName();
            userName_ = CurrentUserName();
            pageFirstLabel_ = 0;
            pageLastLabel_ = 0;
        }));
    handlers_.push_back(
        control_->PreviewRenderComplete.Connect([this](int32_t &firstGroup, int32_t &, int32_t &selectedGroup) {
            // The status bar names the first element the pass could not
            // merge, once, and clears when the pass merged everything.
            const QString notice = previewFailures_.empty() ? QString() : FailureLine(previewFailures_.front());
            if (PreviewNotice && notice != previewNoticeShown_) {
                previewNoticeShown_ = notice;
                PreviewNotice(notice);
            }
            if (!GroupShown || InPrintMode())
                return;
            try {
                const auto groups = control_->LabelGroups();
                std::shared_ptr<LabelGroup> group;
                if (selectedGroup != 0)
                    group = groups->Item(selectedGroup);
                else if (firstGroup != 0)
                    group = groups->Item(firstGroup);
                if (!group && groups->Count() == 1)
                    group = groups->Item(1);
                GroupShown(group);
            } catch (...) {
            }
        }));
}

} // namespace Quillmark5
