#include "app/editing/CutCopyPaste.h"
#include "app/editing/NewObjects.h"

#include "app/shell/FillAndFontCopies.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/RecordsetCopies.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/ElementEntries.h"
#include "engine/file/ModelEntries.h"
#include "engine/file/PageBoxEntries.h"
#include "engine/file/StoredValues.h"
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

// The values a pasted copy keeps of the new object (see ObjectRecord).
struct NewObjectValues {
    QString name;
    bool visible = true;
    bool mouseAware = false;
    QString dataField, dataFormat;
    int32_t dataMode = 0;
    bool circleReverse = false;

    static NewObjectValues Of(const IMoveable &object)
    {
        NewObjectValues v;
        v.name = object.Name();
        v.visible = object.Visible();
        v.mouseAware = object.MouseAware();
        if (const auto *element = dynamic_cast<const LabelElementBase *>(&object)) {
            v.dataField = element->DataField();
            v.dataFormat = element->DataFormat();
            v.dataMode = element->DataMode();
        }
        if (const auto *text = dynamic_cast<const Text *>(&object))
            v.circleReverse = text->CircleReverse();
        return v;
    }
    void PutBack(IMoveable &object) const
    {
        object.SetName(name);
        object.SetVisible(visible);
        object.SetMouseAware(mouseAware);
        auto *element = dynamic_cast<LabelElementBase *>(&object);
        if (element) {
            element->SetDataFormat(dataFormat);
            if (element->MoveableType() != kvET_Graphic) {
                element->SetDataField(dataField);
                element->SetDataMode(dataMode);
            }
        }
        if (auto *text = dynamic_cast<Text *>(&object))
            text->SetCircleReverse(circleReverse);
    }
};

// Gives a new object the record's properties, moved when offset, selected.
template <class Object, class Restore>
void RestoreRecord(Object &object, const ObjectRecord &r, bool offset, Restore &&restore)
{
    const NewObjectValues fresh = NewObjectValues::Of(object);
    restore(object, r.properties);
    fresh.PutBack(object);
    if (offset) {
        const auto g = object.Geometrics();
        g->PhysicalMove(g->PhysicalL() + kPasteOffset, g->PhysicalT() + kPasteOffset, g->PhysicalW(), g->PhysicalH());
    }
    object.SetSelected(true);
}

void RestoreElement(LabelElementBase &element, const ObjectRecord &r, bool offset)
{
    RestoreRecord(element, r, offset, RestoreElementProperties);
}

int32_t RecordLong(const PropertyRecord &r, const char *name)
{
    return ToLong(r.Value(name)).value_or(0);
}

QString RecordText(const PropertyRecord &r, const char *name)
{
    return ToText(r.Value(name)).value_or(QString());
}

// The content chunks a record holds.
ChunksCopy RecordContent(const PropertyRecord &r)
{
    auto list = RtfStringExs::Create();
    PropertyBag bag = r.values;
    ReadRtfExCollection(*list, bag, r.SubRecord("RtfExCollection"));
    return list;
}

// A barcode the engine refuses to create: the symbology's own reason.
[[noreturn]] void RaiseRefusedBarcode(int32_t codeType, const QString &code)
{
    int32_t number = 0;
    QString description;
    Barcode::Create()->TestCode(codeType, code, number, description);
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
    const int32_t codeType = RecordLong(r.properties, "CodeType");
    const QString code = RecordText(r.properties, "Code");
    auto b = barcodes->Add(codeType, code, kNewWhite, kNewBlack, QStringLiteral("Arial"), 0, 0, 0, 0, 0, QString());
    if (!b && HasComputedChunks(*RecordContent(r.properties))) {
        // The design text of a barcode with fields or counters is no code
        // of its symbology: the content below is what counts, and the
        // symbol is built from the merged values when it is drawn.
        b = barcodes->Add(kvCode128, QStringLiteral("0"), kNewWhite, kNewBlack, QStringLiteral("Arial"), 0, 0, 0, 0, 0,
                          QString());
        if (b)
            b->SetCodeType(codeType);
    }
    if (!b)
        RaiseRefusedBarcode(codeType, code);
    RestoreElement(*b, r, offset);
    return b;
}

std::shared_ptr<Text> PasteText(const TextRecord &r, LabelGroup &target, bool offset)
{
    auto t = target.Texts()->Add(QString(), kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent, kNewWhite,
                                 kNewBlack, kNewBlack, QStringLiteral("Arial"), 8, false, 0, 0, 10, 10, 0, QString());
    if (!t)
        RaiseNoContent();
    RestoreElement(*t, r, offset);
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
    const QString newField = g->DataField();
    RestoreElement(*g, r, offset);
    // A binding survives only where the target's records have a column of
    // that name that can hold a picture.
    if (!IsPictureColumnType(Records::DataFieldType(target, g->DataField()))) {
        g->SetDataField(newField);
        g->SetDataMode(1);
    }
    const auto holder = target.DataHolder();
    g->ImagePlus()->SetPersistGdiPlus(!g->DataField().isEmpty() && holder && holder->HasRecordset());
    return g;
}

std::shared_ptr<PageBox> PastePageBox(const PageBoxRecord &r, PageBoxes &boxes)
{
    auto p = boxes.Add(QString(), kvPT_Odd | kvPT_Even, kvTA_Left | kvTA_Middle, kvBS_Transparent, kNewWhite, kNewBlack,
                       kNewBlack, 0, kvOTRectangle, nullptr, kvPA_Stretch, QStringLiteral("Arial"), 8, false, 0, 0, 10,
                       10, 0, QString());
    if (!p)
        RaiseNoContent();
    RestoreRecord(*p, r, true, RestorePageBoxProperties);
    p->ImagePlus()->SetPersistGdiPlus(true);
    return p;
}

ObjectRecord Snapshot(PropertyRecord properties, bool lastClicked, int32_t orderKey)
{
    ObjectRecord r;
    r.properties = std::move(properties);
    r.lastClicked = lastClicked;
    r.orderKey = orderKey;
    return r;
}

PageBoxRecord SnapshotPageBox(const PageBox &p, bool lastClicked, int32_t orderKey)
{
    return {Snapshot(TakePageBoxProperties(p), lastClicked, orderKey)};
}

void SnapshotElement(ElementRecords &records, ILabelElement &element, bool lastClicked, int32_t orderKey)
{
    const auto &base = dynamic_cast<const LabelElementBase &>(element);
    switch (element.MoveableType()) {
    case kvET_Barcode:
        records.barcodes.push_back({Snapshot(TakeElementProperties(base), lastClicked, orderKey)});
        break;
    case kvET_Text:
        records.texts.push_back({Snapshot(TakeElementProperties(base), lastClicked, orderKey)});
        break;
    case kvET_Graphic:
        records.graphics.push_back({Snapshot(TakeElementProperties(base), lastClicked, orderKey)});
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
        // One sentence each, the name where the language puts it.
        question = named ? GetFilledText(cut ? 300540 : 300541, {named->Name()}) : GetText(cut ? 300542 : 300543);
    } else {
        question = GetFilledText(cut ? 300485 : 300486, {QString::number(count)});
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

void CutCopyPaste::HideAsItsKind(IMoveable &object) const
{
    if (KindShown && !KindShown(object.MoveableType()))
        object.SetVisible(false);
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
                HideAsItsKind(*element);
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
                HideAsItsKind(*box);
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
        // The held name already carries the suffix; the pasted group gets it
        // once more, so a paste reads apart from the copied group.
        group->SetName(group_.name + QStringLiteral(" [COPY]"));
        WriteDataSource(*group->DataHolder(), group_.data);
        RestoreInOrder(group_.elements, [&](const auto &record) {
            using R = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<R, BarcodeRecord>)
                HideAsItsKind(*PasteBarcode(record, *group, false));
            else if constexpr (std::is_same_v<R, TextRecord>)
                HideAsItsKind(*PasteText(record, *group, false));
            else
                HideAsItsKind(*PasteGraphic(record, *group, false));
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
