#include "app/mainwindow/CutCopyPaste.h"
#include "app/mainwindow/NewObjects.h"

#include "app/shell/ColorServices.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/RecordsetCopies.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <algorithm>
#include <map>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// Where a pasted copy lands when it is pasted beside its original.
constexpr float kPasteOffset = 2.0f;

bool SameObject(const std::weak_ptr<LabelGroup> &a, const std::shared_ptr<LabelGroup> &b)
{
    return !a.owner_before(b) && !b.owner_before(a) && !a.expired();
}

std::shared_ptr<platform::RecordSet> HeldRecordset(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<platform::RecordSet>>())
        return value.value<std::shared_ptr<platform::RecordSet>>();
    return nullptr;
}

[[noreturn]] void RaiseNoContent()
{
    platform::RaiseRuntimeError(platform::kErrObjectVariableNotSet);
}

void CopyBox(MoveableRecordBase &record, const IMoveable &object)
{
    const auto g = object.Geometrics();
    record.left = g->PhysicalL();
    record.top = g->PhysicalT();
    record.width = g->PhysicalW();
    record.height = g->PhysicalH();
    record.rotation = g->Rotation();
    record.tag = object.Tag();
}

void PlaceBox(IMoveable &object, const MoveableRecordBase &record, bool offset)
{
    const float shift = offset ? kPasteOffset : 0.0f;
    const auto g = object.Geometrics();
    g->PhysicalMove(record.left + shift, record.top + shift, record.width, record.height);
    g->SetRotation(record.rotation);
}

std::shared_ptr<QFont> FontCopy(const std::shared_ptr<QFont> &font)
{
    return font ? CloneFont(*font) : nullptr;
}

PictureRecord SnapshotPicture(const ImagePlus &image)
{
    PictureRecord r;
    r.pictureAlign = image.PictureAlign();
    r.alpha = image.Alpha();
    r.gamma = image.Gamma();
    r.red = image.Red();
    r.green = image.Green();
    r.blue = image.Blue();
    r.interpolationMode = image.InterpolationMode();
    r.imageType = image.ImageType();
    r.picture = image.ImageType() == kvIP_Gdiplus ? image.GdipSourceStream() : image.ImageData();
    return r;
}

void RestorePicture(ImagePlus &image, const PictureRecord &r)
{
    image.SetAlpha(r.alpha);
    image.SetGamma(r.gamma);
    image.SetRed(r.red);
    image.SetGreen(r.green);
    image.SetBlue(r.blue);
    if (!r.picture.isEmpty())
        image.SetPicture(QVariant(r.picture));
    image.SetPictureAlign(r.pictureAlign);
    image.SetInterpolationMode(r.interpolationMode);
}

BarcodeRecord SnapshotBarcode(const Barcode &b, bool lastClicked, int32_t orderKey)
{
    BarcodeRecord r;
    CopyBox(r, b);
    r.content = Records::CopyChunks(b.RtfExs().get());
    r.fontName = b.FontName();
    r.fontSize = b.FontSize();
    r.colorFore = b.ColorFore();
    r.backStyle = b.BackStyle();
    r.code = b.code();
    r.codeType = b.CodeType();
    r.frame = b.Frame();
    r.upcaStyle = b.UPCAStyle();
    r.backFill = CloneColorPlus(b.BackColors());
    r.humanReadable = b.HumanReadable();
    r.lastClicked = lastClicked;
    r.optionalCheckSum = b.OptionalCheckSum();
    r.code11CheckDigits = b.Code11CheckDigits();
    r.orderKey = orderKey;
    r.dataMatrixEncoding = b.DataMatrixEncoding();
    r.dataMatrixSymbolSize = b.DataMatrixSymbolSize();
    r.qrCodeEncoding = b.QRCodeEncoding();
    r.qrCodeSymbolSize = b.QRCodeSymbolSize();
    r.qrCodeErrorCorrectionLevel = b.QRCodeErrorCorrectionLevel();
    r.pdf417ErrorCorrectionLevel = b.PDF417ErrorCorrectionLevel();
    r.pdf417EncodingMode = b.PDF417EncodingMode();
    r.gs1128CheckAISequence = b.GS1128CheckAISequence();
    r.autosize = b.Autosize();
    r.qrCodeStringEncoding = b.QRCodeStringEncoding();
    r.code128Encoding = b.Code128Encoding();
    return r;
}

TextRecord SnapshotText(const Text &t, bool lastClicked, int32_t orderKey)
{
    TextRecord r;
    CopyBox(r, t);
    r.content = Records::CopyChunks(t.RtfExs().get());
    r.font = FontCopy(t.font());
    r.textAlignment = t.TextAlignment();
    r.textFit = t.TextFit();
    r.backStyle = t.BackStyle();
    r.backFill = CloneColorPlus(t.BackColors());
    r.foreFill = CloneColorPlus(t.ForeColors());
    r.borderFill = CloneColorPlus(t.BorderColors());
    r.outlineFill = CloneColorPlus(t.OutlineColors());
    r.borderSize = t.BorderSize();
    r.borderStyle = t.BorderStyle();
    r.wrapText = t.WrapText();
    r.lastClicked = lastClicked;
    r.drawAsCircle = t.DrawAsCircle();
    r.circleStartAngle = static_cast<float>(t.CircleStartAngle());
    r.circleLength = t.CircleLength();
    r.orderKey = orderKey;
    r.textRotation = t.TextRotation();
    r.drawOutlined = t.DrawOutlined();
    r.outlineSize = t.OutlineSize();
    r.outlineFillStyle = t.OutlineFillStyle();
    r.shape = t.Shape();
    r.shapeRoundRectRatio = t.ShapeRoundRectRatio();
    return r;
}

GraphicRecord SnapshotGraphic(const Graphic &g, bool lastClicked, int32_t orderKey)
{
    GraphicRecord r;
    CopyBox(r, g);
    r.hatchStyle = g.HatchStyle();
    r.hatchPattern = g.HatchPattern();
    r.hatchReverse = g.HatchReverse();
    r.shape = g.Shape();
    r.shapeRoundRectRatio = g.ShapeRoundRectRatio();
    r.borderSize = g.BorderSize();
    r.borderStyle = g.BorderStyle();
    r.backStyle = g.BackStyle();
    r.dataField = g.DataField();
    r.dataMode = g.DataMode();
    r.foreFill = CloneColorPlus(g.ForeColors());
    r.backFill = CloneColorPlus(g.BackColors());
    r.borderFill = CloneColorPlus(g.BorderColors());
    r.lineStyle = g.LineStyle();
    r.lineMode = g.LineMode();
    r.lineStartCap = g.LineStartCap();
    r.lineEndCap = g.LineEndCap();
    r.lineDashCap = g.LineDashCap();
    r.lineSize = g.LineSize();
    r.lineOrientation = g.LineOrientation();
    r.image = SnapshotPicture(*g.ImagePlus());
    r.lastClicked = lastClicked;
    r.orderKey = orderKey;
    return r;
}

PageBoxRecord SnapshotPageBox(const PageBox &p, bool lastClicked, int32_t orderKey)
{
    PageBoxRecord r;
    CopyBox(r, p);
    r.content = Records::CopyChunks(p.RtfExs().get());
    r.font = FontCopy(p.font());
    r.backStyle = p.BackStyle();
    r.textAlignment = p.TextAlignment();
    r.textFit = p.TextFit();
    r.pageVisibility = p.PageVisibility();
    r.borderSize = p.BorderSize();
    r.borderStyle = p.BorderStyle();
    r.shape = p.Shape();
    r.shapeRoundRectRatio = p.ShapeRoundRectRatio();
    r.backFill = CloneColorPlus(p.BackColors());
    r.foreFill = CloneColorPlus(p.ForeColors());
    r.borderFill = CloneColorPlus(p.BorderColors());
    r.wrapText = p.WrapText();
    r.image = SnapshotPicture(*p.ImagePlus());
    r.position = p.Position();
    r.lastClicked = lastClicked;
    r.orderKey = orderKey;
    r.textRotation = p.TextRotation();
    return r;
}

// The content of a restored object: the record's chunks replace whatever
// the new object was created with.
void RestoreContent(RtfStringExs &target, const ChunksCopy &content)
{
    if (!content)
        RaiseNoContent();
    target.Clear();
    Records::AppendChunkCopies(*content, target);
}

// A barcode the engine refuses to create: the symbology's own reason.
[[noreturn]] void RaiseRefusedBarcode(const BarcodeRecord &r)
{
    int32_t number = 0;
    QString description;
    Barcode::Create()->TestCode(r.codeType, r.code, number, description);
    throw platform::ComError(number != 0 ? number : 380, QString(),
                             description.isEmpty() ? QStringLiteral("Invalid value.") : description);
}

bool HasComputedChunks(const RtfStringExs &content)
{
    for (const auto &chunk : content)
        if (chunk->ExStringType() != kvest_PlainText)
            return true;
    return false;
}

std::shared_ptr<Barcode> PasteBarcode(const BarcodeRecord &r, LabelGroup &target, bool offset)
{
    const auto barcodes = target.Barcodes();
    auto b = barcodes->Add(r.codeType, r.code, kNewWhite, kNewBlack, QStringLiteral("Arial"), 0, 0, 0, 0, 0, QString());
    if (!b && r.content && HasComputedChunks(*r.content)) {
        // The design text of a barcode with fields or counters is no code
        // of its symbology: the content below is what counts, and the
        // symbol is built from the merged values when it is drawn.
        b = barcodes->Add(kvCode128, QStringLiteral("0"), kNewWhite, kNewBlack, QStringLiteral("Arial"), 0, 0, 0, 0, 0,
                          QString());
        if (b)
            b->SetCodeType(r.codeType);
    }
    if (!b)
        RaiseRefusedBarcode(r);
    RestoreContent(*b->RtfExs(), r.content);
    b->SetBackColors(CloneColorPlus(r.backFill));
    b->SetBackStyle(r.backStyle);
    b->SetColorFore(r.colorFore);
    b->SetFontName(r.fontName);
    PlaceBox(*b, r, offset);
    b->SetFrame(r.frame);
    b->SetSelected(true);
    b->SetHumanReadable(r.humanReadable);
    b->SetUPCAStyle(r.upcaStyle);
    b->SetOptionalCheckSum(r.optionalCheckSum);
    b->SetCode11CheckDigits(r.code11CheckDigits);
    b->SetDataMatrixEncoding(r.dataMatrixEncoding);
    b->SetDataMatrixSymbolSize(r.dataMatrixSymbolSize);
    b->SetQRCodeEncoding(r.qrCodeEncoding);
    b->SetQRCodeSymbolSize(r.qrCodeSymbolSize);
    b->SetQRCodeErrorCorrectionLevel(r.qrCodeErrorCorrectionLevel);
    b->SetPDF417EncodingMode(r.pdf417EncodingMode);
    b->SetPDF417ErrorCorrectionLevel(r.pdf417ErrorCorrectionLevel);
    b->SetGS1128CheckAISequence(r.gs1128CheckAISequence);
    b->SetQRCodeStringEncoding(r.qrCodeStringEncoding);
    b->SetCode128Encoding(r.code128Encoding);
    b->SetAutosize(r.autosize);
    b->SetTag(r.tag);
    b->SetFontSize(r.fontSize);
    return b;
}

std::shared_ptr<Text> PasteText(const TextRecord &r, LabelGroup &target, bool offset)
{
    auto t = target.Texts()->Add(QString(), kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent, kNewWhite,
                                 kNewBlack, kNewBlack, QStringLiteral("Arial"), 8, false, 0, 0, 10, 10, 0, QString());
    if (!t)
        RaiseNoContent();
    RestoreContent(*t->RtfExs(), r.content);
    t->SetBackColors(CloneColorPlus(r.backFill));
    t->SetBackStyle(r.backStyle);
    t->SetBorderColors(CloneColorPlus(r.borderFill));
    t->SetBorderSize(r.borderSize);
    t->SetBorderStyle(r.borderStyle);
    if (r.font)
        t->SetFont(CloneFont(*r.font));
    t->SetForeColors(CloneColorPlus(r.foreFill));
    PlaceBox(*t, r, offset);
    t->SetSelected(true);
    t->SetTextAlignment(r.textAlignment);
    t->SetTextFit(r.textFit);
    t->SetWrapText(r.wrapText);
    t->SetCircleLength(r.circleLength);
    t->SetCircleStartAngle(r.circleStartAngle);
    t->SetDrawAsCircle(r.drawAsCircle);
    t->SetTextRotation(r.textRotation);
    t->SetOutlineColors(CloneColorPlus(r.outlineFill));
    t->SetOutlineFillStyle(r.outlineFillStyle);
    t->SetOutlineSize(r.outlineSize);
    t->SetDrawOutlined(r.drawOutlined);
    t->SetShape(r.shape);
    t->SetShapeRoundRectRatio(r.shapeRoundRectRatio);
    t->SetTag(r.tag);
    return t;
}

// Column types whose values can hold a picture or its file name.
bool IsPictureColumnType(int32_t type)
{
    switch (type) {
    case platform::adBSTR:
    case platform::adBinary:
    case platform::adChar:
    case platform::adWChar:
    case platform::adVarNumeric:
    case platform::adVarChar:
    case platform::adLongVarChar:
    case platform::adVarWChar:
    case platform::adLongVarWChar:
    case platform::adLongVarBinary:
        return true;
    default:
        return false;
    }
}

std::shared_ptr<Graphic> PasteGraphic(const GraphicRecord &r, LabelGroup &target, bool offset)
{
    auto g = target.Graphics()->Add(kvOTRectangle, kNewWhite, kvBS_Opaque, kNewBlack, kvBS_Transparent, kNewBlack, 0.5f,
                                    nullptr, kvPA_Stretch, 0, 0, 10, 10, 0, QString());
    if (!g)
        RaiseNoContent();
    g->SetBackColors(CloneColorPlus(r.backFill));
    g->SetBackStyle(r.backStyle);
    g->SetBorderColors(CloneColorPlus(r.borderFill));
    g->SetBorderSize(r.borderSize);
    g->SetBorderStyle(r.borderStyle);
    // A binding survives only where the target's records have a column of
    // that name that can hold a picture.
    if (IsPictureColumnType(Records::DataFieldType(target, r.dataField))) {
        g->SetDataField(r.dataField);
        g->SetDataMode(r.dataMode);
    } else {
        g->SetDataMode(1);
    }
    g->SetForeColors(CloneColorPlus(r.foreFill));
    PlaceBox(*g, r, offset);
    g->SetHatchPattern(r.hatchPattern);
    g->SetHatchStyle(r.hatchStyle);
    g->SetHatchReverse(r.hatchReverse);
    const auto holder = target.DataHolder();
    g->ImagePlus()->SetPersistGdiPlus(!g->DataField().isEmpty() && holder && holder->HasRecordset());
    RestorePicture(*g->ImagePlus(), r.image);
    g->SetLineDashCap(r.lineDashCap);
    g->SetLineEndCap(r.lineEndCap);
    g->SetLineMode(r.lineMode);
    g->SetLineSize(r.lineSize);
    g->SetLineStartCap(r.lineStartCap);
    g->SetLineStyle(r.lineStyle);
    g->SetLineOrientation(r.lineOrientation);
    g->SetSelected(true);
    g->SetShape(r.shape);
    g->SetShapeRoundRectRatio(r.shapeRoundRectRatio);
    g->SetTag(r.tag);
    return g;
}

std::shared_ptr<PageBox> PastePageBox(const PageBoxRecord &r, PageBoxes &boxes)
{
    auto p = boxes.Add(QString(), kvPT_Odd | kvPT_Even, kvTA_Left | kvTA_Middle, kvBS_Transparent, kNewWhite, kNewBlack,
                       kNewBlack, 0, kvOTRectangle, nullptr, kvPA_Stretch, QStringLiteral("Arial"), 8, false, 0, 0, 10,
                       10, 0, QString());
    if (!p)
        RaiseNoContent();
    RestoreContent(*p->RtfExs(), r.content);
    p->SetBackColors(CloneColorPlus(r.backFill));
    p->SetBackStyle(r.backStyle);
    p->SetBorderColors(CloneColorPlus(r.borderFill));
    p->SetBorderSize(r.borderSize);
    p->SetBorderStyle(r.borderStyle);
    if (r.font)
        p->SetFont(CloneFont(*r.font));
    p->SetForeColors(CloneColorPlus(r.foreFill));
    PlaceBox(*p, r, true);
    p->ImagePlus()->SetPersistGdiPlus(true);
    RestorePicture(*p->ImagePlus(), r.image);
    p->SetPageVisibility(r.pageVisibility);
    p->SetPosition(r.position);
    p->SetSelected(true);
    p->SetShape(r.shape);
    p->SetShapeRoundRectRatio(r.shapeRoundRectRatio);
    p->SetTextAlignment(r.textAlignment);
    p->SetTextFit(r.textFit);
    p->SetWrapText(r.wrapText);
    p->SetTextRotation(r.textRotation);
    p->SetTag(r.tag);
    return p;
}

void SnapshotElement(ElementRecords &records, ILabelElement &element, bool lastClicked, int32_t orderKey)
{
    switch (element.MoveableType()) {
    case kvET_Barcode:
        records.barcodes.push_back(SnapshotBarcode(dynamic_cast<Barcode &>(element), lastClicked, orderKey));
        break;
    case kvET_Text:
        records.texts.push_back(SnapshotText(dynamic_cast<Text &>(element), lastClicked, orderKey));
        break;
    case kvET_Graphic:
        records.graphics.push_back(SnapshotGraphic(dynamic_cast<Graphic &>(element), lastClicked, orderKey));
        break;
    default:
        break;
    }
}

// Takes an element out of its group again (a paste that failed).
void RemoveElement(LabelGroup &group, const std::shared_ptr<LabelElementBase> &element)
{
    ElementCollection *collection = nullptr;
    switch (element->MoveableType()) {
    case kvET_Barcode: collection = group.Barcodes().get(); break;
    case kvET_Text: collection = group.Texts().get(); break;
    case kvET_Graphic: collection = group.Graphics().get(); break;
    default: return;
    }
    if (!collection)
        return;
    int32_t position = 0;
    for (const auto &entry : *collection) {
        ++position;
        if (entry.item == element) {
            collection->Remove(position);
            return;
        }
    }
}

void RemovePageBox(PageBoxes &boxes, const std::shared_ptr<PageBox> &box)
{
    int32_t position = 0;
    for (const auto &entry : boxes) {
        ++position;
        if (entry.item == box) {
            boxes.Remove(position);
            return;
        }
    }
}

// The records in the drawing order they were taken in; elements of one key
// go barcode, text, graphic.
template <class Restore>
void RestoreInOrder(const ElementRecords &records, Restore &&restore)
{
    std::vector<int32_t> keys;
    for (const auto &r : records.barcodes)
        keys.push_back(r.orderKey);
    for (const auto &r : records.texts)
        keys.push_back(r.orderKey);
    for (const auto &r : records.graphics)
        keys.push_back(r.orderKey);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const int32_t key : keys) {
        for (const auto &r : records.barcodes)
            if (r.orderKey == key)
                restore(r);
        for (const auto &r : records.texts)
            if (r.orderKey == key)
                restore(r);
        for (const auto &r : records.graphics)
            if (r.orderKey == key)
                restore(r);
    }
}

// What a paste changed, so that a failed one can be taken back: the objects
// it inserted and the selection it cleared.
struct PasteUndo {
    std::vector<std::pair<std::shared_ptr<LabelGroup>, std::shared_ptr<LabelElementBase>>> elements;
    std::vector<std::shared_ptr<PageBox>> boxes;
    std::vector<std::shared_ptr<IMoveable>> selected;
    std::vector<std::shared_ptr<LabelGroup>> selectedGroups;

    void Revert(LabelPrinter &control)
    {
        for (auto it = elements.rbegin(); it != elements.rend(); ++it)
            RemoveElement(*it->first, it->second);
        const auto pageBoxes = control.PageBoxes();
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
            RemovePageBox(*pageBoxes, *it);
        for (const auto &object : selected)
            object->SetSelected(true);
        for (const auto &group : selectedGroups)
            group->SetSelected(true);
    }
};

// Clears every selection of the job and remembers it.
void ClearSelection(LabelPrinter &control, PasteUndo &undo)
{
    for (const auto &group : *control.LabelGroups()) {
        for (const auto &element : *group->LabelElements()) {
            if (element->Selected()) {
                undo.selected.push_back(element);
                element->SetSelected(false);
            }
        }
        if (group->Selected()) {
            undo.selectedGroups.push_back(group);
            group->SetSelected(false);
        }
    }
    for (const auto &entry : *control.PageBoxes()) {
        if (entry.item->Selected()) {
            undo.selected.push_back(entry.item);
            entry.item->SetSelected(false);
        }
    }
}

QString ClipboardErrorText(const std::exception &e)
{
    if (const auto *com = dynamic_cast<const platform::ComError *>(&e))
        if (!com->Description().isEmpty())
            return com->Description();
    const QString what = QString::fromUtf8(e.what());
    return what.isEmpty() ? GetText(110204) : what;
}

void WriteDataSource(DataHolder &holder, const DataSourceRecord &d)
{
    holder.SetAutoUpdate(d.autoUpdate);
    holder.SetCollate(d.collate);
    holder.SetConnectionString(d.connectionString);
    holder.SetConnectionType(d.connectionType);
    holder.SetCount(d.count);
    holder.SetDatabase(d.database);
    holder.SetExecuteAsQuery(d.executeAsQuery);
    holder.SetExtra1(d.extra1);
    holder.SetExtra2(d.extra2);
    holder.SetExtra3(d.extra3);
    // Every pasted group gets record sets of its own: ticks, filter and
    // sort of one never reach another.
    if (d.extra4)
        holder.SetExtra4(QVariant::fromValue(CopyRecordset(d.extra4)));
    if (d.extra5)
        holder.SetExtra5(QVariant::fromValue(CopyRecordset(d.extra5)));
    holder.SetFieldDelimiter(d.fieldDelimiter);
    holder.SetFile(d.file);
    holder.SetFilter(QVariant(d.filter));
    holder.SetIndex(d.index);
    holder.SetIsFiltered(d.isFiltered);
    holder.SetPassword(d.password);
    holder.SetPort(d.port);
    holder.SetExtra7(d.extra7);
    holder.SetRecordset(d.recordset ? CopyRecordset(d.recordset) : nullptr);
    holder.SetRepetitions(d.repetitions);
    holder.SetServer(d.server);
    holder.SetSort(d.sort);
    holder.SetSupportsUpdate(d.supportsUpdate);
    holder.SetTable(d.table);
    holder.SetTag(d.tag);
    holder.SetUseHeader(d.useHeader);
    holder.SetUserID(d.userId);
}

DataSourceRecord ReadDataSource(const DataHolder &holder)
{
    DataSourceRecord d;
    d.autoUpdate = holder.AutoUpdate();
    d.collate = holder.Collate();
    d.connectionString = holder.ConnectionString();
    d.connectionType = holder.ConnectionType();
    d.count = holder.Count();
    d.database = holder.Database();
    d.executeAsQuery = holder.ExecuteAsQuery();
    d.extra1 = holder.Extra1();
    d.extra2 = holder.Extra2();
    d.extra3 = holder.Extra3();
    if (const auto rs = HeldRecordset(holder.Extra4()))
        d.extra4 = CopyRecordset(rs);
    if (const auto rs = HeldRecordset(holder.Extra5()))
        d.extra5 = CopyRecordset(rs);
    d.fieldDelimiter = holder.FieldDelimiter();
    d.file = holder.File();
    d.filter = holder.Filter().toString();
    d.index = holder.Index();
    d.isFiltered = holder.IsFiltered();
    d.password = holder.Password();
    d.port = holder.Port();
    d.extra7 = holder.Extra7();
    if (holder.HasRecordset())
        d.recordset = CopyRecordset(holder.Recordset());
    d.repetitions = holder.Repetitions();
    d.server = holder.Server();
    d.sort = holder.Sort();
    d.supportsUpdate = holder.SupportsUpdate();
    d.table = holder.Table();
    d.tag = holder.Tag();
    d.useHeader = holder.UseHeader();
    d.userId = holder.UserID();
    return d;
}

} // namespace

QString QuestionStem(int32_t textId)
{
    // A mark the text already has is not doubled.
    QString text = GetText(textId).trimmed();
    while (text.endsWith(QLatin1Char('?')) || text.endsWith(QLatin1Char(';')))
        text.chop(1);
    return text.trimmed();
}

QChar QuestionMark()
{
    constexpr int32_t kGreek = 7;
    return LanguageIndex() == kGreek ? QLatin1Char(';') : QLatin1Char('?');
}

namespace Records {

void AppendChunkCopies(const RtfStringExs &source, RtfStringExs &target)
{
    for (const auto &chunk : source) {
        const auto copy = target.Add(chunk->ExStringType(), chunk->PlainText(), chunk->Field(), chunk->Reference(),
                                     chunk->CounterStart(), chunk->CounterStep(), chunk->CounterNumDigits(),
                                     chunk->CounterType(), chunk->CounterUpdateAfterPrint(), chunk->Format(),
                                     QString());
        copy->SetCounterRepetitions(chunk->CounterRepetitions());
        copy->SetCounterSeedAtGroupStart(chunk->CounterSeedAtGroupStart());
        copy->SetCounterWrapValue(chunk->CounterWrapValue());
        copy->SetCounterSeedOffset(chunk->CounterSeedOffset());
        if (chunk->font())
            copy->SetFont(CloneFont(*chunk->font()));
        copy->SetForeColor(chunk->ForeColor());
        copy->SetBackColor(chunk->BackColor());
        copy->SetTag1(chunk->Tag1());
        copy->SetTag2(chunk->Tag2());
        copy->SetTag3(chunk->Tag3());
        copy->SetTag4(chunk->Tag4());
    }
}

ChunksCopy CopyChunks(const RtfStringExs *source)
{
    if (!source)
        return nullptr;
    auto list = RtfStringExs::Create();
    AppendChunkCopies(*source, *list);
    return list;
}

int32_t DataFieldType(const LabelGroup &group, const QString &fieldName)
{
    try {
        const auto holder = group.DataHolder();
        if (!holder || !holder->HasRecordset() || !holder->Recordset())
            return -1;
        const auto &fields = holder->Recordset()->Fields();
        for (int32_t i = 0; i < fields.Count(); ++i)
            if (fields.Item(i).Name().compare(fieldName, Qt::CaseInsensitive) == 0)
                return fields.Item(i).Type();
    } catch (const std::exception &) {
    }
    return -1;
}

} // namespace Records

CutCopyPaste::CutCopyPaste(QWidget *owner)
    : owner_(owner)
{
}

CutCopyPaste::~CutCopyPaste()
{
    ClearBuffer();
}

int32_t CutCopyPaste::BufferedCount() const
{
    return canPaste_ == kAreaPageBoxes ? static_cast<int32_t>(pageBoxes_.size()) : elements_.Count();
}

bool CutCopyPaste::HasSelection(int32_t area) const
{
    if (!control_)
        return false;
    if (area == kAreaElements) {
        for (const auto &group : *control_->LabelGroups())
            for (const auto &element : *group->LabelElements())
                if (element->Selected())
                    return true;
        return false;
    }
    if (area == kAreaPageBoxes) {
        for (const auto &entry : *control_->PageBoxes())
            if (entry.item->Selected())
                return true;
    }
    return false;
}

void CutCopyPaste::ClearBuffer()
{
    elements_.Clear();
    pageBoxes_.clear();
    canPaste_ = 0;
    sourceGroup_.reset();
}

void CutCopyPaste::CopySelection(int32_t area, const std::shared_ptr<IMoveable> &lastClicked)
{
    // Built aside, so that a snapshot that fails leaves the buffer as it was.
    ElementRecords elements;
    std::vector<PageBoxRecord> boxes;
    std::shared_ptr<LabelGroup> source;
    if (area == kAreaElements) {
        for (const auto &group : *control_->LabelGroups()) {
            bool any = false;
            for (const auto &element : *group->LabelElements()) {
                if (!element->Selected())
                    continue;
                any = true;
                const bool clicked = lastClicked.get() == static_cast<IMoveable *>(element.get());
                SnapshotElement(elements, *element, clicked, element->ElementIndex());
            }
            if (any) {
                source = group;
                break;
            }
        }
    } else if (area == kAreaPageBoxes) {
        for (const auto &entry : *control_->PageBoxes()) {
            if (!entry.item->Selected())
                continue;
            const bool clicked = lastClicked.get() == static_cast<IMoveable *>(entry.item.get());
            boxes.push_back(SnapshotPageBox(*entry.item, clicked, entry.item->RenderOrder()));
        }
    }
    ClearBuffer();
    elements_ = std::move(elements);
    pageBoxes_ = std::move(boxes);
    sourceGroup_ = source;
    canPaste_ = area;
}

void CutCopyPaste::Copy(int32_t area, const std::shared_ptr<IMoveable> &lastClicked)
{
    if (!HasSelection(area))
        return;
    CopySelection(area, lastClicked);
    copied_ = true;
    AfterCopy.Raise();
}

int32_t CutCopyPaste::CountSelection(int32_t area, std::shared_ptr<LabelGroup> &group,
                                     std::shared_ptr<IMoveable> &first) const
{
    group.reset();
    first.reset();
    if (area == kAreaElements) {
        for (const auto &each : *control_->LabelGroups()) {
            const int32_t count = each->SelectionCount();
            if (count == 0)
                continue;
            group = each;
            for (const auto &element : *each->LabelElements())
                if (element->Selected()) {
                    first = element;
                    break;
                }
            return count;
        }
        return 0;
    }
    const auto boxes = control_->PageBoxes();
    for (const auto &entry : *boxes)
        if (entry.item->Selected()) {
            first = entry.item;
            break;
        }
    return boxes->SelectionCount();
}

bool CutCopyPaste::Confirm(bool cut, int32_t count, const std::shared_ptr<IMoveable> &named)
{
    QString question;
    if (count == 1) {
        question = QuestionStem(cut ? 110196 : 110198);
        if (named)
            question += QStringLiteral(" \"") + named->Name() + QLatin1Char('"');
        question += QuestionMark();
    } else {
        question = QuestionStem(cut ? 110197 : 110199) + QStringLiteral(" (") +
                   QString::number(count) + QStringLiteral(")?");
    }
    int32_t dontAsk = 0;
    const int32_t answer = ShowMessageWithCheck(question, MbYesNo | MbIconQuestion, GetText(110887), dontAsk, owner_);
    if (dontAsk != 0 && TurnWarningOff)
        TurnWarningOff();
    return answer == MrYes;
}

void CutCopyPaste::RemoveSelection(int32_t area, const std::shared_ptr<LabelGroup> &group)
{
    if (area == kAreaElements) {
        if (!group)
            return;
        auto removeSelected = [](ElementCollection &collection) {
            for (int32_t i = collection.Count(); i >= 1; --i)
                if (collection.ItemElement(i)->Selected())
                    collection.Remove(i);
        };
        removeSelected(*group->Barcodes());
        removeSelected(*group->Texts());
        removeSelected(*group->Graphics());
        return;
    }
    const auto boxes = control_->PageBoxes();
    for (int32_t i = boxes->Count(); i >= 1; --i)
        if (boxes->Item(i)->Selected())
            boxes->Remove(i);
}

void CutCopyPaste::Cut(int32_t area, std::shared_ptr<IMoveable> &lastClicked)
{
    if (!HasSelection(area))
        return;
    std::shared_ptr<LabelGroup> group;
    std::shared_ptr<IMoveable> first;
    const int32_t count = CountSelection(area, group, first);
    if (count == 1 && (area == kAreaPageBoxes || !lastClicked))
        lastClicked = first;
    if (warnOnCut_ && !Confirm(true, count, count == 1 ? lastClicked : nullptr))
        return;
    CopySelection(area, lastClicked);
    copied_ = false;
    control_->SetScreenUpdate(false);
    RemoveSelection(area, group);
    AfterCut.Raise();
    control_->SetScreenUpdate(true);
}

void CutCopyPaste::Delete(int32_t area)
{
    if (!HasSelection(area))
        return;
    std::shared_ptr<LabelGroup> group;
    std::shared_ptr<IMoveable> first;
    const int32_t count = CountSelection(area, group, first);
    if (warnOnCut_ && !Confirm(false, count, first))
        return;
    control_->SetScreenUpdate(false);
    RemoveSelection(area, group);
    AfterDelete.Raise();
    control_->SetScreenUpdate(true);
}

void CutCopyPaste::ShowFailure(const QString &description) const
{
    ShowMessage(description, MbIconStop, owner_);
}

void CutCopyPaste::Paste(int32_t groupIndex)
{
    if (!control_ || (canPaste_ != kAreaElements && canPaste_ != kAreaPageBoxes))
        return;
    LabelPrinter &control = *control_;
    control.SetScreenUpdate(false);
    PasteUndo undo;
    ClearSelection(control, undo);
    std::shared_ptr<IMoveable> lastPasted;
    bool several = false;
    try {
        if (canPaste_ == kAreaElements) {
            const auto groups = control.LabelGroups();
            if (groupIndex < 1 || groupIndex > groups->Count()) {
                control.SetScreenUpdate(true);
                return;
            }
            const auto target = groups->Item(groupIndex);
            const bool offset = copied_ && SameObject(sourceGroup_, target);
            RestoreInOrder(elements_, [&](const auto &record) {
                std::shared_ptr<LabelElementBase> element;
                using R = std::decay_t<decltype(record)>;
                if constexpr (std::is_same_v<R, BarcodeRecord>)
                    element = PasteBarcode(record, *target, offset);
                else if constexpr (std::is_same_v<R, TextRecord>)
                    element = PasteText(record, *target, offset);
                else
                    element = PasteGraphic(record, *target, offset);
                undo.elements.emplace_back(target, element);
                if (record.lastClicked)
                    lastPasted = element;
            });
            several = elements_.Count() > 1;
        } else {
            std::vector<const PageBoxRecord *> ordered;
            for (const auto &r : pageBoxes_)
                ordered.push_back(&r);
            std::stable_sort(ordered.begin(), ordered.end(),
                             [](const PageBoxRecord *a, const PageBoxRecord *b) { return a->orderKey < b->orderKey; });
            const auto boxes = control.PageBoxes();
            for (const PageBoxRecord *r : ordered) {
                const auto box = PastePageBox(*r, *boxes);
                undo.boxes.push_back(box);
                if (r->lastClicked)
                    lastPasted = box;
            }
            several = pageBoxes_.size() > 1;
        }
    } catch (const std::exception &e) {
        // Nothing of a failed paste stays: the job is as it was.
        const QString description = ClipboardErrorText(e);
        try {
            undo.Revert(control);
        } catch (const std::exception &) {
        }
        control.SetScreenUpdate(true);
        ShowFailure(description);
        return;
    }
    AfterPaste.Raise(canPaste_, groupIndex, several, lastPasted);
    control.SetScreenUpdate(true);
}

void CutCopyPaste::CopyGroup(const std::shared_ptr<LabelGroup> &group)
{
    if (!group)
        return;
    try {
        GroupRecord copy;
        copy.backFill = CloneColorPlus(group->BackColors());
        copy.backStyle = group->BackStyle();
        copy.name = group->Name() + QStringLiteral(" [COPY]");
        copy.quantity = group->Quantity();
        copy.data = ReadDataSource(*group->DataHolder());
        // Drawing-order positions as keys: the pasted group stacks its
        // elements as the copied one did.
        for (const auto &element : *group->LabelElements())
            SnapshotElement(copy.elements, *element, false, element->ElementIndex());
        group_ = std::move(copy);
        canPasteGroup_ = true;
    } catch (const std::exception &) {
        // The copy held before stays.
    }
}

void CutCopyPaste::PasteGroup()
{
    if (!canPasteGroup_ || !control_)
        return;
    LabelPrinter &control = *control_;
    const auto groups = control.LabelGroups();
    control.SetScreenUpdate(false);
    std::shared_ptr<LabelGroup> group;
    try {
        group = groups->Add(group_.quantity, QString(), kNewWhite, kvBS_Transparent);
        if (!group)
            RaiseNoContent();
        const auto fill = group->BackColors();
        fill->SetColors(group_.backFill->Color1(), group_.backFill->Color2(), group_.backFill->Blend1(),
                        group_.backFill->Blend2(), group_.backFill->Angle());
        fill->SetTag(group_.backFill->Tag());
        group->SetBackStyle(group_.backStyle);
        group->SetName(group_.name);
        WriteDataSource(*group->DataHolder(), group_.data);
        RestoreInOrder(group_.elements, [&](const auto &record) {
            using R = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<R, BarcodeRecord>)
                PasteBarcode(record, *group, false);
            else if constexpr (std::is_same_v<R, TextRecord>)
                PasteText(record, *group, false);
            else
                PasteGraphic(record, *group, false);
        });
    } catch (const std::exception &e) {
        const QString description = ClipboardErrorText(e);
        try {
            if (group && group->Index() >= 1 && group->Index() <= groups->Count() &&
                groups->Item(group->Index()) == group)
                groups->Remove(group->Index());
        } catch (const std::exception &) {
        }
        control.SetScreenUpdate(true);
        ShowFailure(description);
        return;
    }
    AfterPaste.Raise(kAreaGroup, group->Index(), false, nullptr);
    control.SetPage(control.PageCount());
    control.SetScreenUpdate(true);
    if (SelectGroup)
        SelectGroup(group);
}

} // namespace Quillmark5
