#include "app/dialogs/datawizard/WizardLink.h"

#include "app/datasource/DataSource.h"
#include "app/datasource/servers/ServerLinks.h"
#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardState.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/labelgroup/LabelGroupSources.h"
#include "app/editors/common/ScreenUpdateOff.h"
#include "app/mainwindow/DataFilters.h"
#include "app/shell/FailureDescription.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/RecordsetCopies.h"
#include "app/shell/TextTable.h"
#include "app/widgets/RecordListView.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <exception>
#include <limits>
#include <vector>

namespace Quillmark5 {

namespace {

using kvLabelPrinter5::DataHolder;
using platform::RecordSet;

constexpr int32_t kAskLinkText = 110497;
constexpr int32_t kLinkFailedText = 110354;
const QLatin1String kTableNameField("RealName");
const QLatin1String kQueryRowName("SQL...");
const QLatin1String kFieldNameField("FieldName");
const QLatin1String kSelectedField("Selected");

// Every member of a group's link that the wizard writes: built whole before
// anything is written, and taken of the group first so that a commit that
// fails midway can put the old link back.
struct LinkMembers {
    std::shared_ptr<RecordSet> recordset;
    bool collate = false;
    int32_t repetitions = 0;
    int32_t count = 0;
    bool autoUpdate = false;
    QString file;
    QVariant tag;
    QString table;
    bool executeAsQuery = false;
    bool useHeader = false;
    QString delimiter;
    int32_t connectionType = 0;
    bool supportsUpdate = false;
    QString user, database, server, port;
    QVariant extra1, extra2, extra3, extra7, extra4, extra5;
    bool isFiltered = false;
    QVariant filter;
    QString sort;
    bool isSorted = false;
};

LinkMembers ReadLink(const DataHolder &h)
{
    LinkMembers m;
    m.recordset = h.Recordset();
    m.collate = h.Collate();
    m.repetitions = h.Repetitions();
    m.count = h.Count();
    m.autoUpdate = h.AutoUpdate();
    m.file = h.File();
    m.tag = h.Tag();
    m.table = h.Table();
    m.executeAsQuery = h.ExecuteAsQuery();
    m.useHeader = h.UseHeader();
    m.delimiter = h.FieldDelimiter();
    m.connectionType = h.ConnectionType();
    m.supportsUpdate = h.SupportsUpdate();
    m.user = h.UserID();
    m.database = h.Database();
    m.server = h.Server();
    m.port = h.Port();
    m.extra1 = h.Extra1();
    m.extra2 = h.Extra2();
    m.extra3 = h.Extra3();
    m.extra7 = h.Extra7();
    m.extra4 = h.Extra4();
    m.extra5 = h.Extra5();
    m.isFiltered = h.IsFiltered();
    m.filter = h.Filter();
    m.sort = h.Sort();
    m.isSorted = h.IsSorted();
    return m;
}

// Plain stores only: nothing here can fail halfway. The password is always
// left empty (the run's password store keeps it).
void WriteLink(DataHolder &h, const LinkMembers &m)
{
    h.SetRecordset(m.recordset);
    h.SetCollate(m.collate);
    h.SetRepetitions(m.repetitions);
    h.SetCount(m.count);
    h.SetAutoUpdate(m.autoUpdate);
    h.SetFile(m.file);
    h.SetTag(m.tag);
    h.SetTable(m.table);
    h.SetExecuteAsQuery(m.executeAsQuery);
    h.SetUseHeader(m.useHeader);
    h.SetFieldDelimiter(m.delimiter);
    h.SetPassword(QString());
    h.SetConnectionType(m.connectionType);
    h.SetSupportsUpdate(m.supportsUpdate);
    h.SetUserID(m.user);
    h.SetDatabase(m.database);
    h.SetServer(m.server);
    h.SetPort(m.port);
    h.SetExtra1(m.extra1);
    h.SetExtra2(m.extra2);
    h.SetExtra3(m.extra3);
    h.SetExtra7(m.extra7);
    h.SetExtra4(m.extra4);
    h.SetExtra5(m.extra5);
    h.SetIsFiltered(m.isFiltered);
    h.SetFilter(m.filter);
    h.SetSort(m.sort);
    h.SetIsSorted(m.isSorted);
}

// The pictures of a group bound to data fields, as they are before the
// reconciliation with the new records may unbind them.
struct PictureBinding {
    std::shared_ptr<kvLabelPrinter5::Graphic> graphic;
    QString field;
    platform::PicturePtr picture;
};

std::vector<PictureBinding> ReadPictureBindings(const kvLabelPrinter5::LabelGroup &group)
{
    std::vector<PictureBinding> bindings;
    const auto graphics = group.Graphics();
    for (int32_t i = 1; graphics && i <= graphics->Count(); ++i) {
        const auto graphic = graphics->Item(i);
        if (graphic && !graphic->DataField().isEmpty())
            bindings.push_back({graphic, graphic->DataField(), graphic->ImagePlus()->Picture()});
    }
    return bindings;
}

void WritePictureBindings(const std::vector<PictureBinding> &bindings)
{
    for (const PictureBinding &b : bindings) {
        try {
            if (b.graphic->DataField() != b.field) {
                b.graphic->SetDataField(b.field);
                b.graphic->ImagePlus()->SetPicture(b.picture);
            }
        } catch (const std::exception &) {
        }
    }
}

// The field separator the link stores: only delimited text and the
// clipboard have one.
QString LinkDelimiter(const DataWizardChoices &c)
{
    if (c.ConnectionType != 6 && c.ConnectionType != 22)
        return QString();
    return SeparatorOfIndex(c.Separator, c.SeparatorText);
}

// The table list as the link stores it: the source's tables and one last
// row "SQL..." that stands for a query of the user's own.
std::shared_ptr<RecordSet> StoredTableList(const RecordSet &tables)
{
    const auto list = tables.Clone();
    if (!list)
        throw platform::ComError(0, QString(), GetText(kLinkFailedText));
    list->AddNew();
    list->Fields().Item(QString(kTableNameField)).SetValue(QString(kQueryRowName));
    list->Update();
    list->MoveFirst();
    return list;
}

// The field list as the link stores it: the quantity field marked.
std::shared_ptr<RecordSet> StoredFieldList(const RecordSet &fields, const QString &quantityField)
{
    const auto list = fields.Clone();
    if (!list)
        throw platform::ComError(0, QString(), GetText(kLinkFailedText));
    if (list->RecordCount() > 0) {
        list->MoveFirst();
        while (!list->IsEOF()) {
            const bool selected = list->Fields().Item(QString(kFieldNameField)).Value().toString() == quantityField;
            list->Fields().Item(QString(kSelectedField)).SetValue(selected);
            list->Update();
            list->MoveNext();
        }
        list->MoveFirst();
    }
    return list;
}

// A record set the link holds in one of its free members; null for any
// other value.
std::shared_ptr<RecordSet> HeldRecordsetOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<RecordSet>>())
        return value.value<std::shared_ptr<RecordSet>>();
    return nullptr;
}

// A stored layout text, or empty for none (the integer 0).
QString LayoutText(const QVariant &stored)
{
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

QVariant StoredLayout(const QString &text)
{
    return text.isEmpty() ? QVariant(int32_t(0)) : QVariant(text);
}

// The record list's column widths and order as they stand, or the ones the
// wizard started with while the list has no columns.
void CurrentColumnLayout(DataWizardWindow &window, QString &widths, QString &order)
{
    const DataWizardChoices &c = window.State().Choices();
    widths = c.ColumnWidths;
    order = c.ColumnOrder;
    const RecordListView *list = window.Page().RecordList();
    if (list && list->ColumnCount() > 1) {
        widths = list->GetStoredColumnWidths();
        order = list->GetStoredColumnOrder();
    }
}

// The wizard's own copy of a group's records: every record, ticked or not,
// so that the user can tick them again; the group's record set keeps its
// filter and sort.
std::shared_ptr<RecordSet> CopyOfEveryRecord(const std::shared_ptr<RecordSet> &held)
{
    if (!held)
        return nullptr;
    const QVariant filter = held->Filter();
    const QString sort = held->SavedSort();
    try {
        held->SetFilter(QVariant(int32_t(0)));
        held->SetSort(QString());
    } catch (const platform::ComError &) {
    }
    const auto copy = CopyRecordset(held);
    try {
        held->SetFilter(filter);
        held->SetSort(sort);
    } catch (const platform::ComError &) {
    }
    return copy;
}

// Steps of the restore: each runs on its own; one that fails leaves its
// part of the choices at the start value.
template <class Step> void RestoreStep(Step &&step)
{
    try {
        step();
    } catch (const std::exception &) {
    }
}

bool GroupHasRecords(const kvLabelPrinter5::LabelGroup *group)
{
    if (!group)
        return false;
    try {
        const auto holder = group->DataHolder();
        return holder && holder->HasRecordset();
    } catch (const std::exception &) {
        // A group whose link cannot be read is asked about.
        return true;
    }
}

} // namespace

void RegisterWizardLink()
{
    SetDataWizardRestoreHook([](DataWizardState &state) { RestoreFromGroup(state); });
}

int32_t CommitLink(DataWizardWindow &window, QString &error)
{
    DataWizardState &state = window.State();
    const DataWizardChoices &c = state.Choices();
    const auto group = state.Group();
    const auto data = c.Data;
    // Only records the group has can be replaced: a group without a link
    // takes the new one unasked.
    if (GroupHasRecords(group.get()) &&
        ShowMessage(GetText(kAskLinkText), MbYesNo | MbIconQuestion, &window) != MrYes)
        return -1;
    if (!group || !data) {
        error = GetText(kLinkFailedText);
        return 0;
    }
    const auto holder = group->DataHolder();

    // What the records show now, and the group as it is: both go back when
    // the commit fails.
    const QVariant keptFilter = data->Filter();
    const QString keptSort = data->SavedSort();
    const LinkMembers oldLink = ReadLink(*holder);
    const int32_t oldQuantity = group->Quantity();
    const std::vector<PictureBinding> oldPictures = ReadPictureBindings(*group);
    bool written = false;
    ReconcileReport reconciled;

    try {
        // 1. The new link, built whole before anything of the group changes.
        const StoredRecordFilter filter = state.CurrentFilter();
        const StoredRecordSort sort{c.Sorted == 1 && !c.SortField.isEmpty(), c.SortField, c.SortDescending};

        // A record that passes the user's filter but is not ticked: a
        // reload of the source would lose the hand-made selection.
        const int32_t passing = data->CountMatching(QVariant::fromValue(RecordFilterOf(filter, *data, false)));
        const int32_t ticked = data->CountMatching(QVariant::fromValue(RecordFilterOf(filter, *data, true)));

        // From here the group's records are exactly the ticked ones that
        // pass the filter, in the order of the sorting page.
        data->SetFilter(QVariant::fromValue(RecordFilterOf(filter, *data, true)));
        data->SetSort(RecordSortOf(sort));
        const int32_t count = data->RecordCount();
        if (count < 1 || count != ticked)
            throw platform::ComError(platform::kErrInvalidPropertyValue, QString(), GetText(kLinkFailedText));

        QString widths, order;
        CurrentColumnLayout(window, widths, order);

        LinkMembers link;
        link.recordset = data;
        link.collate = false;
        link.repetitions = 1;
        link.count = count;
        link.autoUpdate = false;
        link.file = c.File;
        link.tag = c.FileText;
        link.table = c.Table;
        link.executeAsQuery = c.TableOrQuery == 2;
        link.useHeader = c.Header == 1;
        link.delimiter = LinkDelimiter(c);
        link.connectionType = c.ConnectionType;
        link.supportsUpdate = true;
        link.user = c.UserID;
        link.database = c.Database;
        link.server = c.Server;
        link.port = c.Port;
        link.extra1 = StoredLayout(widths);
        link.extra2 = StoredLayout(order);
        link.extra3 = passing > ticked;
        link.extra7 = c.Trusted;
        link.extra4 = c.Tables ? QVariant::fromValue(StoredTableList(*c.Tables)) : QVariant();
        link.extra5 = c.FieldList ? QVariant::fromValue(StoredFieldList(*c.FieldList, c.QuantityField))
                                  : oldLink.extra5;
        link.isFiltered = filter.mode != 0;
        link.filter = StoredFilterText(filter);
        link.isSorted = sort.on;
        link.sort = StoredSortText(sort);

        // 2. Written in one go; the quantity and then the reconciliation of
        // the group's fields with the new records follow.
        ScreenUpdateOff screen(group->GetLabelPrinterPtr());
        written = true;
        WriteLink(*holder, link);
        group->SetQuantity(count);
        reconciled = state.Source().DisconnectNonExistingFields(*group, *data);
    } catch (...) {
        error = FailureDescription(std::current_exception(), GetText(kLinkFailedText));
        if (written) {
            ScreenUpdateOff screen(group->GetLabelPrinterPtr());
            WriteLink(*holder, oldLink);
            WritePictureBindings(oldPictures);
            try {
                group->SetQuantity(oldQuantity);
            } catch (...) {
            }
        }
        try {
            data->SetFilter(keptFilter);
            data->SetSort(keptSort);
        } catch (const platform::ComError &) {
        }
        return 0;
    }

    // The typed password stays in this run's password store, where a later
    // refresh of the group finds it; the group (and so its file and the
    // undo history) keeps none.
    RememberLinkPassword(*holder, c.Password);
    TellReconcileReport(reconciled, group->Name(), &window);
    return 1;
}

void RestoreFromGroup(DataWizardState &state)
{
    const auto group = state.Group();
    if (!group)
        return;
    const auto holder = group->DataHolder();
    if (!holder || !holder->HasRecordset())
        return;
    DataWizardChoices &c = state.Choices();
    const int32_t type = holder->ConnectionType();

    RestoreStep([&] {
        // A code this system does not know opens on the files with no kind
        // chosen, keeping the code.
        const SourceKind kind = KindOfConnectionType(type);
        c.Family = kind == SourceKind::None ? kFamilyFiles : InfoOf(kind).family;
        if (kind != SourceKind::None)
            c.Kind = kind;
        if (type >= std::numeric_limits<int16_t>::min() && type <= std::numeric_limits<int16_t>::max())
            c.ConnectionType = int16_t(type);
    });
    RestoreStep([&] { c.Data = CopyOfEveryRecord(holder->Recordset()); });
    RestoreStep([&] {
        const auto tables = CopyRecordset(HeldRecordsetOf(holder->Extra4()));
        if (!tables)
            return;
        // The last row stands for a query; the table page offers its own.
        if (tables->RecordCount() > 0) {
            tables->MoveLast();
            if (tables->Fields().Item(QString(kTableNameField)).Value().toString() == kQueryRowName)
                tables->Delete();
        }
        c.Tables = tables;
        if (tables->RecordCount() <= 0)
            return;
        tables->MoveFirst();
        for (int16_t i = 0; !tables->IsEOF(); ++i, tables->MoveNext()) {
            if (tables->Fields().Item(QString(kTableNameField)).Value().toString() == holder->Table()) {
                c.TableIndex = i;
                break;
            }
        }
        tables->MoveFirst();
    });
    RestoreStep([&] {
        const auto fields = CopyRecordset(HeldRecordsetOf(holder->Extra5()));
        if (!fields)
            return;
        c.FieldList = fields;
        if (fields->RecordCount() <= 0)
            return;
        for (fields->MoveFirst(); !fields->IsEOF(); fields->MoveNext()) {
            if (fields->Fields().Item(QString(kSelectedField)).Value().toBool()) {
                c.QuantityField = fields->Fields().Item(QString(kFieldNameField)).Value().toString();
                break;
            }
        }
        fields->MoveFirst();
    });
    RestoreStep([&] {
        c.File = holder->File();
        c.FileText = holder->Tag().toString();
        c.Table = holder->Table();
        c.TableOrQuery = holder->ExecuteAsQuery() ? 2 : 1;
        c.Header = holder->UseHeader() ? 1 : 0;
    });
    RestoreStep([&] {
        const QString delimiter = holder->FieldDelimiter();
        c.Separator = int16_t(SeparatorIndexOfDelimiter(delimiter));
        c.SeparatorText = c.Separator == 4 ? delimiter : QString();
    });
    RestoreStep([&] {
        c.UserID = holder->UserID();
        c.Database = holder->Database();
        c.Server = holder->Server();
        // A link without a port (every file kind) keeps the usual one.
        if (!holder->Port().isEmpty())
            c.Port = holder->Port();
        // The group keeps no password; the one given earlier in this run is
        // in the password store.
        c.Password = holder->Password().isEmpty() ? LinkPassword(*holder) : holder->Password();
    });
    RestoreStep([&] {
        const QVariant trusted = holder->Extra7();
        c.Trusted = trusted.typeId() == QMetaType::Bool && trusted.toBool();
    });
    RestoreStep([&] {
        if (!holder->IsFiltered() || holder->Filter().typeId() != QMetaType::QString)
            return;
        StoredRecordFilter filter;
        if (!ParseStoredFilter(holder->Filter().toString(), filter))
            return;
        c.FilterMode = filter.mode;
        c.FilterField1 = filter.field[0];
        c.FilterOp1 = int16_t(filter.op[0]);
        c.FilterValue1 = filter.value[0];
        c.FilterJoin = filter.mode == 2 && !filter.joinAnd ? 2 : 1;
        if (filter.mode == 2) {
            c.FilterField2 = filter.field[1];
            c.FilterOp2 = int16_t(filter.op[1]);
            c.FilterValue2 = filter.value[1];
        }
    });
    RestoreStep([&] {
        StoredRecordSort sort;
        if (holder->IsSorted() && ParseStoredSort(holder->Sort(), sort)) {
            c.Sorted = 1;
            c.SortField = sort.field;
            c.SortDescending = sort.descending;
        }
    });
    RestoreStep([&] {
        c.ColumnWidths = LayoutText(holder->Extra1());
        c.ColumnOrder = LayoutText(holder->Extra2());
        // A layout written with the print tick's column in it (earlier
        // builds) is kept without it, so that the link writes it back in
        // the stored form even when the record list is not shown.
        if (const auto held = holder->Recordset()) {
            const platform::FieldCollection &fields = held->Fields();
            const int markField = fields.IndexOf(platform::PrintMarkFieldName());
            RecordListView::DropStoredTickColumn(c.ColumnWidths, c.ColumnOrder,
                                                 fields.Count() - (markField >= 0 ? 1 : 0));
        }
    });
}

} // namespace Quillmark5
