#include "app/dialogs/labelgroup/LabelGroupState.h"

#include "app/datasource/DataSource.h"
#include "app/datasource/DataSourcePaths.h"
#include "app/datasource/DelimitedText.h"
#include "app/datasource/servers/ServerLinks.h"
#include "app/dialogs/labelgroup/RecordsTabState.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/FillAndFontCopies.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/RecordsetCopies.h"
#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/ILabelElement.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/print/PrintSettings.h"
#include "platform/ComError.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"
#include "platform/VbMath.h"

#include <algorithm>
#include <limits>

namespace Quillmark5 {

using kvLabelPrinter5::DataHolder;
using kvLabelPrinter5::LabelGroup;

namespace {

constexpr int32_t kNoQuantityFieldText = 110896;
// text-ids: 120911
constexpr int32_t kTooManyCopiesText = 120911;

std::shared_ptr<platform::RecordSet> LabelGroupHeldRecordset(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<platform::RecordSet>>())
        return value.value<std::shared_ptr<platform::RecordSet>>();
    return nullptr;
}

QString LabelGroupFailureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const platform::ComError &e) {
        return e.Description();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return GetText(110368);
    }
}

int32_t LabelGroupClampedProduct(int64_t a, int64_t b)
{
    const int64_t product = a * b;
    return static_cast<int32_t>(std::clamp<int64_t>(product, 1, std::numeric_limits<int32_t>::max()));
}

// The members a binding writes the same way whether it links a source or
// removes the link; the password is always left empty.
struct LabelGroupLink {
    std::shared_ptr<platform::RecordSet> recordset;
    bool collate = false;
    int32_t repetitions = 0;
    int32_t count = 0;
    bool autoUpdate = false;
    QString file, table, delimiter, user;
    bool executeAsQuery = false;
    bool useHeader = false;
    int32_t connectionType = 0;
    bool supportsUpdate = false;
};

void LabelGroupWriteLink(DataHolder &holder, const LabelGroupLink &link)
{
    holder.SetRecordset(link.recordset);
    holder.SetCollate(link.collate);
    holder.SetRepetitions(link.repetitions);
    holder.SetCount(link.count);
    holder.SetAutoUpdate(link.autoUpdate);
    holder.SetFile(link.file);
    holder.SetTable(link.table);
    holder.SetExecuteAsQuery(link.executeAsQuery);
    holder.SetUseHeader(link.useHeader);
    holder.SetFieldDelimiter(link.delimiter);
    holder.SetPassword(QString());
    holder.SetConnectionType(link.connectionType);
    holder.SetSupportsUpdate(link.supportsUpdate);
    holder.SetUserID(link.user);
    holder.SetIsFiltered(false);
    holder.SetIsSorted(false);
    holder.SetFilter(QVariant(int32_t(0)));
    holder.SetSort(QString());
    holder.SetExtra1(QVariant(int32_t(0)));
    holder.SetExtra2(QVariant(int32_t(0)));
    holder.SetExtra3(QVariant(int32_t(0)));
}

} // namespace

// What Cancel writes back. The password is not kept: the group never holds
// one, and Cancel leaves it empty.
struct LabelGroupState::Snapshot {
    int32_t quantity = 1;
    int32_t backStyle = 1;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> backColors;
    QString name;
    std::shared_ptr<platform::RecordSet> recordset;
    QVariant savedFilter;
    QString savedSort;
    bool collate = false;
    int32_t repetitions = 0;
    int32_t count = 0;
    QString file, table, delimiter, user;
    bool useHeader = false;
    int32_t connectionType = 0;
    bool supportsUpdate = false, executeAsQuery = false, autoUpdate = false, isFiltered = false,
         isSorted = false;
    QVariant filter;
    QString sort, server, port, database;
    QVariant extra1, extra2, extra3;
    // Kept as the holder holds them: an empty one stays empty.
    QVariant extra4, extra5, extra7, tag;
    bool keptTableList = false, keptQuantityList = false;
    std::shared_ptr<platform::RecordSet> tableList, quantityList;
    std::vector<std::pair<int32_t, QString>> binding;
    int32_t savedPage = 1;
};

LabelGroupState::LabelGroupState(RecordsTabState &records) : records_(records)
{
    applyRecords = [this](LabelGroup &group, QWidget *owner) {
        return records_.ApplyRecords(group, QString(), QString(), owner);
    };
    // A change on the records tab enables Apply.
    recordsEdited_ = records_.Changed.Connect([this] { SetApplyEnabled(true); });
    ResetQuantityList();
}

LabelGroupState::~LabelGroupState() = default;

// --- the protocol ------------------------------------------------------------------------

void LabelGroupState::SetGroup(const std::shared_ptr<LabelGroup> &group)
{
    group_ = group;
    TakeSnapshot();
}

std::shared_ptr<kvLabelPrinter5::LabelPrinter> LabelGroupState::Control() const
{
    return group_ ? group_->GetLabelPrinterPtr() : nullptr;
}

void LabelGroupState::TakeSnapshot()
{
    snapshot_ = std::make_unique<Snapshot>();
    if (!group_)
        return;
    Snapshot &s = *snapshot_;
    const auto holder = group_->DataHolder();
    s.quantity = group_->Quantity();
    s.backStyle = group_->BackStyle();
    s.backColors = CloneColorPlus(group_->BackColors());
    s.name = group_->Name();
    s.collate = holder->Collate();
    s.repetitions = holder->Repetitions();
    s.count = holder->Count();
    s.file = holder->File();
    s.table = holder->Table();
    s.delimiter = holder->FieldDelimiter();
    s.useHeader = holder->UseHeader();
    s.user = holder->UserID();
    s.connectionType = holder->ConnectionType();
    s.supportsUpdate = holder->SupportsUpdate();
    s.executeAsQuery = holder->ExecuteAsQuery();
    s.autoUpdate = holder->AutoUpdate();
    s.isFiltered = holder->IsFiltered();
    s.isSorted = holder->IsSorted();
    s.filter = holder->Filter();
    s.sort = holder->Sort();
    s.server = holder->Server();
    s.port = holder->Port();
    s.database = holder->Database();
    s.extra1 = holder->Extra1();
    s.extra2 = holder->Extra2();
    s.extra3 = holder->Extra3();
    s.extra4 = holder->Extra4();
    s.extra5 = holder->Extra5();
    s.extra7 = holder->Extra7();
    s.tag = holder->Tag();
    working_ = holder->Recordset();
    if (holder->HasRecordset() && working_) {
        // The dialog works on every record: the copy is taken without the
        // filter and sort and gets them back.
        s.savedFilter = working_->Filter();
        s.savedSort = working_->SavedSort();
        try {
            working_->SetFilter(QVariant(0));
            working_->SetSort(QString());
        } catch (const platform::ComError &) {
        }
        s.recordset = CopyRecordset(working_);
        if (s.recordset) {
            try {
                s.recordset->SetFilter(s.savedFilter);
            } catch (const platform::ComError &) {
            }
            try {
                s.recordset->SetSort(s.savedSort);
            } catch (const platform::ComError &) {
            }
        }
        if (const auto elements = group_->LabelElements())
            for (const auto &element : *elements)
                s.binding.emplace_back(element->ElementIndex(), element->DataField());
        if (const auto list = LabelGroupHeldRecordset(holder->Extra4())) {
            s.keptTableList = true;
            s.tableList = CopyRecordset(list);
        }
        if (const auto list = LabelGroupHeldRecordset(holder->Extra5())) {
            s.keptQuantityList = true;
            s.quantityList = CopyRecordset(list);
        }
    }
    if (const auto control = Control())
        s.savedPage = control->Page();
}

void LabelGroupState::Load()
{
    settings_.clear();
    for (const SourceKindInfo &info : SourceKinds())
        if (info.Uses(kFieldQuantity))
            settings_[info.kind] = DefaultSourceSettings(info.kind);
    kind_ = SourceKind::None;
    LoadGroupControls();
    SetApplyEnabled(false);
    generalChanged_ = false;
    dataSettingsChanged_ = false;
    dataChanged_ = false;
    dialogLoaded_ = true;
    records_.SetDialogLoaded(true);
    ControlsChanged.Raise();
}

void LabelGroupState::LoadGroupControls()
{
    if (!group_)
        return;
    const auto holder = group_->DataHolder();
    const Snapshot &s = *snapshot_;
    fillingControls_ = true;
    if (holder->HasRecordset()) {
        copiesText_ = QString::number(holder->Repetitions());
        collate_ = holder->Collate();
        autoUpdate_ = holder->AutoUpdate();
        kind_ = KindOfConnectionType(holder->ConnectionType());
        useHeader_ = holder->UseHeader();
        separatorIndex_ = SeparatorIndexOfDelimiter(holder->FieldDelimiter());
        if (separatorIndex_ == 4)
            settings_[SourceKind::DelimitedText].CustomSeparator = holder->FieldDelimiter();
        user_ = holder->UserID();
        // The group never holds a password: the box starts empty.
        password_.clear();
        fileTag_ = holder->File();
        database_ = holder->Database();
        port_ = holder->Port();
        server_ = holder->Server();
        trusted_ = holder->Extra7().toBool();
        tables_.clear();
        tableIndex_ = -1;
        if (s.tableList && s.tableList->State() == platform::adStateOpen) {
            platform::RecordSet &list = *s.tableList;
            const int32_t real = list.Fields().IndexOf(QStringLiteral("RealName"));
            const int32_t friendly = list.Fields().IndexOf(QStringLiteral("FriendName"));
            if (real >= 0 && list.RecordCount() > 0) {
                for (list.MoveFirst(); !list.IsEOF(); list.MoveNext()) {
                    const QString name = list.Value(real).toString();
                    tables_ << name;
                    if (holder->Table() == name ||
                        (list.Fields().Count() == 2 && friendly >= 0 &&
                         holder->Table() == list.Value(friendly).toString()))
                        tableIndex_ = tables_.size() - 1;
                }
                list.MoveFirst();
            }
        }
        sqlText_.clear();
        if (holder->ExecuteAsQuery() && !tables_.isEmpty()) {
            sqlText_ = holder->Table();
            tableIndex_ = tables_.size() - 1;
        }
        quantityItems_ = QStringList{GetText(kNoQuantityFieldText)};
        quantityIndex_ = 0;
        if (s.quantityList && s.quantityList->State() == platform::adStateOpen) {
            platform::RecordSet &list = *s.quantityList;
            const int32_t name = list.Fields().IndexOf(QStringLiteral("FieldName"));
            const int32_t chosen = list.Fields().IndexOf(QStringLiteral("Selected"));
            if (name >= 0 && list.RecordCount() > 0) {
                for (list.MoveFirst(); !list.IsEOF(); list.MoveNext()) {
                    quantityItems_ << list.Value(name).toString();
                    if (chosen >= 0 && list.Value(chosen).toBool())
                        quantityIndex_ = quantityItems_.size() - 1;
                }
                list.MoveFirst();
            }
        }
        if (InfoOf(kind_).Uses(kFieldVersion))
            versionIndex_ = SourceVersionIndex(kind_, holder->ConnectionType());
        fillingControls_ = false;
        StoreSourceSettings();
        boundAtOpen_ = true;
    } else {
        kind_ = SourceKind::None;
        copiesText_ = QString::number(group_->Quantity());
        collate_ = false;
        fillingControls_ = false;
    }
    // What the clicks of the source list and the table list show.
    if (holder->HasRecordset()) {
        const int32_t keptVersion = versionIndex_;
        ShowSourceSettings();
        if (InfoOf(kind_).Uses(kFieldVersion))
            versionIndex_ = keptVersion;
        StoreSourceSettings();
        sqlVisible_ = tables_.size() > 1 && tableIndex_ == tables_.size() - 1;
    } else {
        ShowSourceSettings();
    }
    backOpaque_ = group_->BackStyle() == 2;
    backColors_ = CloneColorPlus(s.backColors);
    name_ = group_->Name();
    SetWorking(working_);
    records_.FillRecordsTab(*holder);
    records_.UpdateRecordCounter();
}

bool LabelGroupState::Press(int button, QWidget *owner)
{
    if (button == 0) {
        if (loadingData_) {
            RequestCancelLoad();
            return false;
        }
        RestoreGroup(owner);
    } else if (!ApplyGroup(button == 2, owner)) {
        return false;
    }
    LabelNumberChanged.Raise();
    success_ = button == 2;
    return true;
}

bool LabelGroupState::PortAcceptable() const
{
    const QString port = port_.trimmed();
    if (port.isEmpty())
        return true; // the server's usual port
    bool ok = false;
    const int value = port.toInt(&ok);
    return ok && value >= 1 && value <= 65535;
}

bool LabelGroupState::ApplyGroup(bool confirm, QWidget *owner)
{
    if (!group_)
        return false;
    if (InfoOf(Kind()).Uses(kFieldPort) && dataSettingsChanged_ && !PortAcceptable()) {
        DataTabWanted.Raise();
        ShowMessage(GetText(110351), MbIconExclamation, owner);
        return false;
    }
    if (kind_ == SourceKind::None) {
        if (!RemoveDataBinding(confirm, owner))
            return false;
    } else if (!ApplyDataSource(owner)) {
        return false;
    }
    records_.UpdateRecordCounter();
    if (generalChanged_) {
        group_->SetBackStyle(backOpaque_ ? 2 : 1);
        if (backColors_ && group_->BackColors()) {
            const auto &from = *backColors_;
            group_->BackColors()->SetColors(from.Color1(), from.Color2(), from.Blend1(), from.Blend2(), from.Angle());
            group_->BackColors()->SetTag(from.Tag());
        }
        group_->SetName(name_);
    }
    if (!applyRecords(*group_, owner))
        return false;
    if (const auto control = Control()) {
        const int32_t pages = control->PageCount();
        if (pages < control->Page())
            control->SetPage(pages);
        if (const auto print = control->PrintSettings()) {
            if (pages < print->PageFrom())
                print->SetPageFrom(static_cast<int16_t>(pages));
            if (pages < print->PageTo())
                print->SetPageTo(static_cast<int16_t>(pages));
        }
        LabelNumberChanged.Raise();
        control->Refresh();
    }
    generalChanged_ = false;
    dataSettingsChanged_ = false;
    SetApplyEnabled(false);
    return true;
}

void LabelGroupState::RestoreGroup(QWidget *owner)
{
    if (!group_ || !snapshot_)
        return;
    const Snapshot &s = *snapshot_;
    const auto control = Control();
    const auto holder = group_->DataHolder();
    QStringList errors;
    // Every member is restored: one the engine refuses does not stop the
    // rest, and the refusals are reported together at the end.
    const auto step = [&errors](const std::function<void()> &write) {
        try {
            write();
        } catch (...) {
            const QString text = LabelGroupFailureText(std::current_exception());
            if (!errors.contains(text))
                errors << text;
        }
    };
    if (control)
        control->SetScreenUpdate(false);
    step([&] {
        if (s.backColors && group_->BackColors()) {
            group_->BackColors()->SetColors(s.backColors->Color1(), s.backColors->Color2(), s.backColors->Blend1(),
                                            s.backColors->Blend2(), s.backColors->Angle());
            group_->BackColors()->SetTag(s.backColors->Tag());
        }
    });
    step([&] { group_->SetBackStyle(s.backStyle); });
    step([&] { group_->SetQuantity(s.quantity); });
    step([&] { group_->SetName(s.name); });
    step([&] { holder->SetRecordset(s.recordset); });
    step([&] {
        holder->SetFile(s.file);
        holder->SetTable(s.table);
        holder->SetTag(s.tag);
        holder->SetFieldDelimiter(s.delimiter);
        holder->SetUseHeader(s.useHeader);
        holder->SetUserID(s.user);
        holder->SetPassword(QString());
        holder->SetConnectionType(s.connectionType);
        holder->SetSupportsUpdate(s.supportsUpdate);
        holder->SetExecuteAsQuery(s.executeAsQuery);
        holder->SetAutoUpdate(s.autoUpdate);
        holder->SetRepetitions(s.repetitions);
        holder->SetCollate(s.collate);
        holder->SetCount(s.count);
        holder->SetIsFiltered(s.isFiltered);
        holder->SetIsSorted(s.isSorted);
        holder->SetFilter(s.filter);
        holder->SetSort(s.sort);
        holder->SetDatabase(s.database);
        holder->SetServer(s.server);
        holder->SetPort(s.port);
        holder->SetExtra1(s.extra1);
        holder->SetExtra2(s.extra2);
        holder->SetExtra3(s.extra3);
        holder->SetExtra7(s.extra7);
    });
    if (holder->HasRecordset()) {
        const auto elements = group_->LabelElements();
        for (const auto &[index, field] : s.binding)
            step([&, index = index, field = field] {
                if (!elements)
                    return;
                if (const auto element = elements->Item(index))
                    element->SetDataField(field);
            });
    }
    // The lists an Apply of the data tab left go, also when the group had
    // no source before.
    step([&] { holder->SetExtra4(s.keptTableList ? QVariant::fromValue(s.tableList) : s.extra4); });
    step([&] { holder->SetExtra5(s.keptQuantityList ? QVariant::fromValue(s.quantityList) : s.extra5); });
    if (control) {
        step([&] { control->SetPage(std::min(s.savedPage, control->PageCount())); });
        control->SetScreenUpdate(true);
    }
    if (!errors.isEmpty())
        ShowMessage(errors.join(QStringLiteral("\r\n")), MbIconStop, owner);
}

void LabelGroupState::ClosedByBox()
{
    if (!group_ || !snapshot_ || !working_ || group_->DataHolder()->Recordset() != working_)
        return;
    try {
        working_->SetFilter(snapshot_->savedFilter.isValid() ? snapshot_->savedFilter : QVariant(0));
        working_->SetSort(snapshot_->savedSort);
    } catch (const platform::ComError &) {
    }
}

QString LabelGroupState::Caption() const
{
    QString caption = GetText(110072);
    if (!name_.isEmpty())
        caption += QStringLiteral(" - ") + name_;
    return caption;
}

void LabelGroupState::SetApplyEnabled(bool on)
{
    if (applyEnabled_ == on)
        return;
    applyEnabled_ = on;
    ApplyEnabledChanged.Raise();
}

void LabelGroupState::MarkDataChanged()
{
    dataChanged_ = true;
    dataSettingsChanged_ = true;
    SetApplyEnabled(true);
}

void LabelGroupState::MarkGeneralChanged()
{
    generalChanged_ = true;
    SetApplyEnabled(true);
}

// --- general and background ----------------------------------------------------------

bool LabelGroupState::SetCopiesText(const QString &text, QWidget *owner)
{
    if (text.size() > kMaxCopiesDigits) {
        ShowMessage(GetText(kTooManyCopiesText), MbIconExclamation, owner);
        return false;
    }
    copiesText_ = text;
    MarkGeneralChanged();
    return true;
}

void LabelGroupState::CopiesLeft()
{
    if (copiesText_.isEmpty() || copiesText_ == QLatin1String("0")) {
        copiesText_ = QStringLiteral("1");
        MarkGeneralChanged();
        ControlsChanged.Raise();
    }
}

int32_t LabelGroupState::CopiesValue() const
{
    const double value = platform::Val(copiesText_);
    if (!(value >= 0.5))
        return 1;
    if (value >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return std::max(1, platform::CLng(value));
}

bool LabelGroupState::CollateEnabled() const
{
    return platform::Val(copiesText_) > 1 && Kind() != SourceKind::None;
}

void LabelGroupState::SetName(const QString &name)
{
    name_ = name.left(32);
    MarkGeneralChanged();
}

void LabelGroupState::SetCollate(bool on)
{
    collate_ = on;
    MarkGeneralChanged();
}

void LabelGroupState::SetAutoUpdate(bool on)
{
    autoUpdate_ = on;
    MarkGeneralChanged();
}

void LabelGroupState::SetBackOpaque(bool opaque)
{
    backOpaque_ = opaque;
    MarkGeneralChanged();
}

void LabelGroupState::SetBackColors(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill)
{
    backColors_ = fill;
    MarkGeneralChanged();
}

// --- data tab ------------------------------------------------------------------------

SourceSettings &LabelGroupState::Record()
{
    return settings_[Kind()];
}

const SourceSettings &LabelGroupState::SettingsOf(SourceKind kind) const
{
    static const SourceSettings none;
    const auto it = settings_.find(kind);
    return it == settings_.end() ? none : it->second;
}

void LabelGroupState::ResetQuantityList()
{
    quantityItems_ = QStringList{GetText(kNoQuantityFieldText)};
    quantityIndex_ = 0;
}

void LabelGroupState::SelectQuantityField(const QString &name)
{
    for (int i = 0; i < quantityItems_.size(); ++i)
        if (quantityItems_[i].toLower() == name.toLower()) {
            quantityIndex_ = i;
            return;
        }
}

void LabelGroupState::SetWorking(std::shared_ptr<platform::RecordSet> rs)
{
    working_ = std::move(rs);
    records_.SetWorkingRecordset(working_);
}

void LabelGroupState::ShowSourceSettings()
{
    fillingControls_ = true;
    const SourceKindInfo &info = InfoOf(Kind());
    if (info.Uses(kFieldQuantity)) {
        const SourceSettings &r = settings_[info.kind];
        if (info.Uses(kFieldFile))
            fileTag_ = r.FilePath;
        if (info.Uses(kFieldVersion))
            versionIndex_ = r.VersionIndex;
        if (info.Uses(kFieldHeader))
            useHeader_ = r.UseHeader != 0;
        if (info.Uses(kFieldSeparator))
            separatorIndex_ = r.SeparatorIndex;
        if (info.Uses(kFieldPassword))
            password_ = r.Password;
        if (info.Uses(kFieldServer)) {
            user_ = r.UserID;
            server_ = r.Server;
        }
        if (info.Uses(kFieldPort))
            port_ = r.Port;
        if (info.Uses(kFieldDatabase))
            database_ = r.Database;
        SelectQuantityField(r.QuantityField);
    }
    sqlVisible_ = false;
    fillingControls_ = false;
}

void LabelGroupState::StoreSourceSettings()
{
    const SourceKindInfo &info = InfoOf(Kind());
    if (fillingControls_ || !info.Uses(kFieldQuantity))
        return;
    SourceSettings &r = settings_[info.kind];
    if (info.Uses(kFieldFile)) {
        r.FilePath = fileTag_;
        r.FileText = FileShown();
    }
    if (info.Uses(kFieldHeader))
        r.UseHeader = useHeader_ ? 1 : 0;
    if (info.Uses(kFieldVersion))
        r.VersionIndex = versionIndex_;
    if (info.Uses(kFieldSeparator))
        r.SeparatorIndex = separatorIndex_;
    if (info.Uses(kFieldPassword))
        r.Password = password_;
    if (info.Uses(kFieldServer)) {
        r.Server = server_;
        r.UserID = user_;
    }
    if (info.Uses(kFieldPort))
        r.Port = port_;
    if (info.Uses(kFieldDatabase))
        r.Database = database_;
    if (info.Uses(kFieldTable)) {
        r.TableOrQuery = tables_.size() == tableIndex_ + 1 ? sqlText_ : tables_.value(tableIndex_);
    } else if (info.Uses(kFieldFileIsTable)) {
        // The text and dBase loaders take the file itself as their table;
        // the name is that of the file as stored, so a file kept against the
        // install folder ("[INSTALLDIR]...") names none.
        r.TableOrQuery = FileDisplayName(r.FilePath);
    } else if (info.kind == SourceKind::Clipboard) {
        r.TableOrQuery.clear();
    }
    r.QuantityField = quantityItems_.value(quantityIndex_);
    if (info.Uses(kFieldTrusted))
        r.TrustedLogin = trusted_;
}

void LabelGroupState::ChooseKind(SourceKind kind)
{
    kind_ = InfoOf(kind).kind;
    if (!dialogLoaded_) {
        ShowSourceSettings();
        ControlsChanged.Raise();
        return;
    }
    if (!boundAtOpen_ && !copiesResetDone_) {
        copiesResetDone_ = true;
        if (kind_ != SourceKind::None) {
            copiesText_ = QStringLiteral("1");
            MarkGeneralChanged();
        }
    }
    tables_.clear();
    tableIndex_ = -1;
    ResetQuantityList();
    if (working_ && working_->State() == platform::adStateOpen && working_ != group_->DataHolder()->Recordset())
        working_->Close();
    SetWorking(nullptr);
    sqlText_.clear();
    records_.ResetRecordsTab();
    ShowSourceSettings();
    MarkDataChanged();
    ControlsChanged.Raise();
}

void LabelGroupState::ChooseVersion(int32_t index)
{
    versionIndex_ = index;
    StoreSourceSettings();
    MarkDataChanged();
}

int32_t LabelGroupState::ConnectionTypeShown() const
{
    const SourceKindInfo &info = InfoOf(Kind());
    if (info.Uses(kFieldVersion) && versionIndex_ >= 0 && versionIndex_ < static_cast<int32_t>(info.codes.size()))
        return info.codes[size_t(versionIndex_)].code;
    return info.listCode;
}

QString LabelGroupState::FileShown() const
{
    return ExpandInstallDir(fileTag_);
}

void LabelGroupState::SetDataFile(const QString &path)
{
    fileTag_ = CollapseInstallDir(path);
    GuessTextLayout(path);
    StoreSourceSettings();
    MarkDataChanged();
    ControlsChanged.Raise();
}

void LabelGroupState::GuessTextLayout(const QString &path)
{
    // A text file's own separator is the one its first line uses; that line
    // names the columns when it reads like a heading.
    if (Kind() != SourceKind::DelimitedText)
        return;
    const QString file = ExpandInstallDir(path);
    separatorIndex_ = GuessFileSeparatorIndex(file);
    useHeader_ = GuessFileFirstRowHoldsNames(file, SeparatorOfIndex(separatorIndex_, QString()));
}

bool LabelGroupState::BrowseDataFile(QWidget *owner)
{
    const std::vector<int32_t> pair = SourceFileFilterPair(Kind(), ConnectionTypeShown());
    const auto control = Control();
    if (pair.size() != 2 || !control || !control->Helper())
        return false;
    SourceSettings &r = Record();
    QString fileName = ExpandInstallDir(r.FilePath);
    QString title;
    bool readOnly = false;
    QString filter = GetText(ExplorerShowsExtensions() ? pair[0] : pair[1]);
    QString folder = FileDialogStartFolder(Folders().DirData);
    if (!control->Helper()->ShowOpenFile(owner, fileName, 0, title, true, false, readOnly, true, filter,
                                         r.FilterIndex, folder, GetText(kDataFileDialogTitle)))
        return false;
    Folders().DirData = folder;
    SetDataFile(fileName);
    return true;
}

void LabelGroupState::SetUseHeader(bool on)
{
    useHeader_ = on;
    StoreSourceSettings();
    MarkDataChanged();
}

void LabelGroupState::ChooseSeparator(int32_t index)
{
    separatorIndex_ = index;
    StoreSourceSettings();
    MarkDataChanged();
    ControlsChanged.Raise();
}

QString LabelGroupState::SeparatorText() const
{
    return SeparatorShown(separatorIndex_, SettingsOf(SourceKind::DelimitedText).CustomSeparator);
}

void LabelGroupState::SetSeparatorText(const QString &text)
{
    StoreSourceSettings();
    if (separatorIndex_ == 4)
        settings_[SourceKind::DelimitedText].CustomSeparator = text.left(10);
    MarkDataChanged();
}

void LabelGroupState::SetPassword(const QString &text)
{
    password_ = text;
    StoreSourceSettings();
    MarkDataChanged();
}

void LabelGroupState::SetServer(const QString &text)
{
    server_ = text;
    StoreSourceSettings();
    MarkDataChanged();
}

void LabelGroupState::SetPort(const QString &text)
{
    port_ = text;
    StoreSourceSettings();
    MarkDataChanged();
}

void LabelGroupState::SetDatabase(const QString &text)
{
    database_ = text;
    StoreSourceSettings();
    MarkDataChanged();
}

void LabelGroupState::SetUser(const QString &text)
{
    user_ = text;
    StoreSourceSettings();
    MarkDataChanged();
}

void LabelGroupState::SetTrusted(bool on)
{
    trusted_ = on;
    StoreSourceSettings();
    MarkDataChanged();
    ControlsChanged.Raise();
}

void LabelGroupState::SetSqlText(const QString &text)
{
    sqlText_ = text;
    StoreSourceSettings();
    MarkDataChanged();
}

void LabelGroupState::ChooseTable(int32_t index)
{
    if (index < -1 || index >= tables_.size())
        return;
    tableIndex_ = index;
    TableChosen();
    ControlsChanged.Raise();
}

void LabelGroupState::TableChosen()
{
    RefreshQuantityFieldList();
    StoreSourceSettings();
    sqlVisible_ = tables_.size() == tableIndex_ + 1 && tables_.size() > 1;
    MarkDataChanged();
}

void LabelGroupState::ChooseQuantity(int32_t index)
{
    if (index < 0 || index >= quantityItems_.size())
        return;
    quantityIndex_ = index;
    MarkDataChanged();
}

std::unique_ptr<cDataSource> LabelGroupState::NewSource() const
{
    auto source = std::make_unique<cDataSource>();
    if (prepareSource)
        prepareSource(*source);
    return source;
}

bool LabelGroupState::ReadTableList(QWidget *owner)
{
    const SourceKindInfo &info = InfoOf(Kind());
    bool read = false;
    try {
        // The settings of the kind, the others left empty.
        const auto used = [&info](SourceField field, const QString &value) {
            return info.Uses(field) ? value : QString();
        };
        const QString file = used(kFieldFile, fileTag_);
        const QString password = used(kFieldPassword, password_);
        const QString server = used(kFieldServer, server_);
        const QString user = used(kFieldServer, user_);
        const QString port = used(kFieldPort, port_);
        const QString database = used(kFieldDatabase, database_);
        const bool trusted = info.Uses(kFieldTrusted) && trusted_;
        if (info.Uses(kFieldTable)) {
            const std::unique_ptr<cDataSource> source = NewSource();
            bool success = false;
            QString errText;
            const auto rs = source->GetSchema(file, ConnectionTypeShown(), password, success, server, database, user,
                                              port, trusted, false, owner, errText);
            if (rs) {
                const auto holder = group_->DataHolder();
                const QString current = holder->ExecuteAsQuery() ? QueryEntryText() : holder->Table();
                tables_.clear();
                int32_t remembered = -1;
                const int32_t nameField = rs->Fields().IndexOf(QStringLiteral("TABLE_NAME"));
                if (nameField >= 0 && rs->RecordCount() > 0)
                    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
                        // Table names are text for the list only: a name
                        // reaches SQL through the reader's quoting alone.
                        tables_ << rs->Value(nameField).toString();
                        if (tables_.last() == current && remembered < 0)
                            remembered = tables_.size() - 1;
                    }
                tables_ << QueryEntryText();
                if (current == QueryEntryText())
                    remembered = tables_.size() - 1;
                tableIndex_ = remembered >= 0 ? remembered : 0;
                sqlText_ = holder->ExecuteAsQuery() && remembered == tables_.size() - 1 ? holder->Table() : sqlText_;
                TableChosen();
                read = true;
            }
        }
        RefreshQuantityFieldList();
    } catch (...) {
        RefreshQuantityFieldList();
        ShowMessage(LabelGroupFailureText(std::current_exception()), MbIconStop, owner);
    }
    ControlsChanged.Raise();
    return read;
}

void LabelGroupState::RefreshQuantityFieldList()
{
    if (!dialogLoaded_)
        return;
    const SourceKindInfo &info = InfoOf(Kind());
    try {
        if (info.Uses(kFieldTable) && (tableIndex_ < 0 || tables_.value(tableIndex_).isEmpty())) {
            ResetQuantityList();
            ControlsChanged.Raise();
            return;
        }
        const QString remembered = quantityItems_.value(quantityIndex_).toLower();
        ResetQuantityList();
        std::shared_ptr<platform::RecordSet> rs;
        if (info.Uses(kFieldQuantity)) {
            QString table;
            bool isQuery = false;
            if (info.Uses(kFieldTable)) {
                isQuery = tableIndex_ == tables_.size() - 1;
                table = isQuery ? sqlText_ : tables_.value(tableIndex_);
            }
            const QString delimiter = SeparatorOfIndex(separatorIndex_, SettingsOf(SourceKind::DelimitedText).CustomSeparator);
            const std::unique_ptr<cDataSource> source = NewSource();
            bool success = false;
            QString errText;
            switch (info.loader) {
            case SourceLoader::Text:
                rs = source->RsText(fileTag_, useHeader_, delimiter, success, true, QString(), true, errText);
                break;
            case SourceLoader::Clipboard:
                rs = source->RsClipboard(useHeader_, delimiter, success, true, QString(), true, errText);
                break;
            case SourceLoader::Mailvane:
                rs = source->RsMailvane(password_, success, true, QString(), true, errText);
                break;
            default:
                rs = source->RsFile(info.Uses(kFieldServer) ? QString() : fileTag_, table, isQuery,
                                    ConnectionTypeShown(), info.Uses(kFieldHeader) && useHeader_, password_, success,
                                    server_, database_, user_, port_, info.Uses(kFieldTrusted) && trusted_, true,
                                    QString(), true, errText);
                break;
            }
        }
        if (rs)
            for (int32_t i = 0; i < rs->Fields().Count(); ++i) {
                const QString name = rs->Fields().Item(i).Name();
                if (name != platform::PrintMarkFieldName())
                    quantityItems_ << name;
            }
        SelectQuantityField(remembered);
    } catch (...) {
    }
    ControlsChanged.Raise();
}

void LabelGroupState::ReadFieldNames()
{
    RefreshQuantityFieldList();
    SetApplyEnabled(true);
}

void LabelGroupState::ForceDataMode(const QString &file, int32_t type, QWidget *)
{
    static const std::vector<int32_t> types = {1, 5, 6, 9, 12, 19, 20};
    if (std::find(types.begin(), types.end(), type) == types.end() || file.isEmpty() || !FileExists(file))
        return;
    try {
        DataTabWanted.Raise();
        ChooseKind(KindOfConnectionType(type));
        if (type == 19 || type == 20) {
            versionIndex_ = 0;
            StoreSourceSettings();
        }
        fileTag_ = CollapseInstallDir(file);
        GuessTextLayout(file);
        StoreSourceSettings();
        if (type == 1 || type == 5 || type == 12 || type == 19 || type == 20)
            ReadTableList(nullptr);
        else if (type == 6)
            RefreshQuantityFieldList();
        MarkDataChanged();
    } catch (...) {
        ShowMessage(LabelGroupFailureText(std::current_exception()), MbIconStop, nullptr);
    }
    ControlsChanged.Raise();
}

LabelGroupState::SourceView LabelGroupState::View() const
{
    SourceView v;
    const SourceKindInfo &info = InfoOf(Kind());
    const SourceKind kind = info.kind;
    v.noData = kind == SourceKind::None;
    v.wizard = kind == SourceKind::None;
    v.noSettings = kind != SourceKind::None && !info.Uses(kFieldQuantity);
    v.collate = kind != SourceKind::None;
    v.autoUpdate = kind != SourceKind::None && kind != SourceKind::Clipboard;
    v.file = info.Uses(kFieldFile);
    v.version = info.Uses(kFieldVersion);
    v.header = info.Uses(kFieldHeader);
    v.separator = info.Uses(kFieldSeparator);
    v.password = info.Uses(kFieldPassword);
    v.passwordLabel = v.separator ? 110650 : 110491;
    v.user = v.server = info.Uses(kFieldServer);
    v.port = info.Uses(kFieldPort);
    v.database = info.Uses(kFieldDatabase);
    v.trusted = info.Uses(kFieldTrusted);
    v.userEnabled = !(v.trusted && trusted_);
    v.table = info.Uses(kFieldTable);
    // Spreadsheets list sheets, Access tables, the servers tables or views.
    const bool sheets = kind == SourceKind::Excel || kind == SourceKind::Lotus;
    v.tableButton = sheets ? 110647 : kind == SourceKind::Access ? 110649 : 110652;
    v.tableLabel = sheets ? 110648 : 110616;
    v.quantity = info.Uses(kFieldQuantity);
    v.fields = info.Uses(kFieldFileIsTable) || kind == SourceKind::Clipboard || sqlVisible_;
    v.sql = sqlVisible_;
    return v;
}

// --- binding ----------------------------------------------------------------------------

std::shared_ptr<platform::RecordSet> LabelGroupState::BuildTableList() const
{
    try {
        auto rs = platform::RecordSet::Create();
        rs->Fields().Append(QStringLiteral("RealName"), platform::adVarWChar, 255);
        rs->Open();
        for (const QString &name : tables_)
            rs->AddNew({name.left(255)});
        if (rs->RecordCount() > 0)
            rs->MoveFirst();
        return rs;
    } catch (...) {
        return nullptr;
    }
}

std::shared_ptr<platform::RecordSet> LabelGroupState::BuildQuantityFieldList() const
{
    try {
        auto rs = platform::RecordSet::Create();
        rs->Fields().Append(QStringLiteral("FieldName"), platform::adVarWChar, 255);
        rs->Fields().Append(QStringLiteral("Selected"), platform::adBoolean, 1);
        rs->Open();
        for (int i = 1; i < quantityItems_.size(); ++i)
            rs->AddNew({quantityItems_[i].left(255), i == quantityIndex_});
        if (rs->RecordCount() > 0)
            rs->MoveFirst();
        return rs;
    } catch (...) {
        return nullptr;
    }
}

void LabelGroupState::SetLoadingState(bool enabled)
{
    loadingData_ = !enabled;
    LoadingChanged.Raise(!enabled);
}

bool LabelGroupState::ApplyDataSource(QWidget *owner)
{
    if (records_.ErrorShown()) {
        DataTabWanted.Raise();
        ShowMessage(GetText(110630), MbIconExclamation, owner);
        return false;
    }
    const SourceKindInfo &info = InfoOf(Kind());
    const SourceKind kind = info.kind;
    const auto holder = group_->DataHolder();
    const int32_t copies = CopiesValue();
    if (!dataSettingsChanged_) {
        holder->SetCollate(collate_);
        holder->SetRepetitions(copies);
        holder->SetAutoUpdate(kind != SourceKind::Clipboard && autoUpdate_);
        group_->SetQuantity(LabelGroupClampedProduct(holder->Count(), holder->Repetitions()));
        return true;
    }
    StoreSourceSettings();
    const auto control = Control();
    bool result = false;
    QString failure;
    std::unique_ptr<cDataSource> source;
    std::vector<platform::Connection> handlers;
    LoadPercent shown;
    ReconcileReport reconciled;
    try {
        source = NewSource();
        handlers.push_back(source->AddRecord.Connect([this, &shown](int32_t rec, int32_t total, bool &cancel) {
            const LoadPercent p = LoadPercentOf(rec, total);
            if (p.busy != shown.busy || p.value != shown.value || p.toolTip != shown.toolTip) {
                shown = p;
                ProgressChanged.Raise(p);
            }
            cancel = cancelLoadRequested_;
        }));
        // Before the first record (a workbook is read, a server has not
        // answered yet) there is nothing to count: the bar shows that the
        // load goes on.
        handlers.push_back(source->Waiting.Connect([this, &shown](bool &cancel) {
            if (!shown.busy) {
                shown = LoadPercentOf(0, 0);
                ProgressChanged.Raise(shown);
            }
            cancel = cancelLoadRequested_;
        }));
        // The load has ended when its failure is told: the bar goes first.
        handlers.push_back(source->Error.Connect([this, owner](const QString &text) {
            SetLoadingState(true);
            ShowMessage(text, MbIconStop, owner);
        }));
        records_.ResetRecordsTab();
        cancelLoadRequested_ = false;
        SetLoadingState(false);
        shown.toolTip = QStringLiteral("0%");
        ProgressChanged.Raise(shown);
        if (kind == SourceKind::Clipboard)
            RefreshQuantityFieldList();
        const QString quantityField = quantityIndex_ > 0 ? quantityItems_.value(quantityIndex_) : QString();
        const SourceSettings r = info.Uses(kFieldQuantity) ? settings_[kind] : SourceSettings();
        const bool isQuery = info.Uses(kFieldTable) && !tables_.isEmpty() && tableIndex_ == tables_.size() - 1;
        const QString delimiter =
            info.Uses(kFieldSeparator) ? SeparatorOfIndex(r.SeparatorIndex, SettingsOf(SourceKind::DelimitedText).CustomSeparator) : QString();
        const int32_t connectionType = ConnectionTypeShown();
        bool success = false;
        QString errText;
        std::shared_ptr<platform::RecordSet> rs;
        switch (info.loader) {
        case SourceLoader::Text:
            rs = source->RsText(r.FilePath, r.UseHeader != 0, delimiter, success, false, quantityField, false,
                                errText);
            break;
        case SourceLoader::Clipboard:
            rs = source->RsClipboard(r.UseHeader != 0, delimiter, success, false, quantityField, false, errText);
            break;
        case SourceLoader::Express: rs = source->RsExpress(success, false, errText); break;
        case SourceLoader::Outlook: rs = source->RsOutlook(success, false, errText); break;
        case SourceLoader::Mailvane: rs = source->RsMailvane(r.Password, success, false, quantityField, false, errText); break;
        default:
            rs = source->RsFile(r.FilePath, r.TableOrQuery, isQuery, connectionType, r.UseHeader != 0, r.Password,
                                success, r.Server, r.Database, r.UserID, r.Port, r.TrustedLogin, false,
                                quantityField, false, errText);
            break;
        }
        if (rs && rs->RecordCount() <= 0) {
            rs->Close();
            rs.reset();
        }
        SetWorking(rs);
        if (success && !rs) {
            SetLoadingState(true);
            ShowMessage(GetText(110631), MbIconExclamation, owner);
        } else if (success) {
            if (control)
                control->SetScreenUpdate(false);
            reconciled = source->DisconnectNonExistingFields(*group_, *rs);
            const int32_t count = rs->RecordCount();
            LabelGroupLink link;
            link.recordset = rs;
            link.collate = collate_;
            link.repetitions = copies;
            link.count = count;
            link.autoUpdate = kind != SourceKind::Clipboard && autoUpdate_;
            link.file = r.FilePath;
            link.table = r.TableOrQuery;
            link.executeAsQuery = isQuery;
            link.useHeader = r.UseHeader == 1;
            link.delimiter = delimiter;
            link.connectionType = connectionType;
            link.supportsUpdate = true;
            link.user = r.UserID;
            LabelGroupWriteLink(*holder, link);
            holder->SetTag(info.Uses(kFieldFile) ? ExpandInstallDir(r.FilePath) : QString());
            holder->SetDatabase(r.Database);
            holder->SetServer(r.Server);
            holder->SetPort(r.Port);
            // The typed password stays in the run's cache; the group, its
            // file and its undo steps keep none.
            if (!r.Password.isEmpty())
                RememberLinkPassword(*holder, r.Password);
            const auto tableList = BuildTableList();
            holder->SetExtra4(tableList ? QVariant::fromValue(tableList) : QVariant());
            const auto quantityList = BuildQuantityFieldList();
            holder->SetExtra5(quantityList ? QVariant::fromValue(quantityList) : QVariant());
            holder->SetExtra7(r.TrustedLogin);
            group_->SetQuantity(LabelGroupClampedProduct(copies, count));
            result = true;
        }
    } catch (...) {
        failure = LabelGroupFailureText(std::current_exception());
        if (failure.isEmpty())
            failure = GetText(110368);
    }
    // The closing steps, also after a failure.
    try {
        records_.FillRecordsTab(*holder);
    } catch (...) {
    }
    if (control)
        control->SetScreenUpdate(true);
    handlers.clear();
    source.reset();
    if (loadingData_)
        SetLoadingState(true);
    if (!failure.isEmpty()) {
        SetWorking(nullptr);
        records_.ResetRecordsTab();
        ShowMessage(GetText(110354) + QStringLiteral("\r\n\r\n") + GetText(110211) + QStringLiteral("\r\n") + failure,
                    MbIconStop, owner);
        result = false;
    } else if (result) {
        TellReconcileReport(reconciled, group_->Name(), owner);
    }
    ControlsChanged.Raise();
    return result;
}

bool LabelGroupState::RemoveDataBinding(bool confirm, QWidget *owner)
{
    const auto holder = group_->DataHolder();
    if (!dataSettingsChanged_) {
        group_->SetQuantity(CopiesValue());
        return true;
    }
    if (confirm && boundAtOpen_ && ShowMessage(GetText(110629), MbYesNo | MbIconQuestion, owner) != MrYes)
        return false;
    LabelGroupWriteLink(*holder, LabelGroupLink{});
    if (LabelGroupHeldRecordset(holder->Extra4()))
        holder->SetExtra4(QVariant());
    if (LabelGroupHeldRecordset(holder->Extra5()))
        holder->SetExtra5(QVariant());
    holder->SetExtra7(QVariant());
    group_->SetQuantity(CopiesValue());
    if (const auto elements = group_->LabelElements())
        for (const auto &element : *elements)
            if (element->DataMode() == 2)
                element->SetDataMode(1);
    SetWorking(nullptr);
    records_.ResetRecordsTab();
    records_.FillRecordsTab(*holder);
    return true;
}

} // namespace Quillmark5
