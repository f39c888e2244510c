// What the label-group dialog holds and does, without a window: the
// snapshot of the group taken when it is handed in, the values its controls
// show (copies, name, background, the data tab of every source kind), the
// change flags, and writing the result into the group (Apply and OK) or the
// snapshot back (Cancel). The dialog's widgets (LabelGroupDialog) show this
// state and hand every user change to it; the records tab keeps its own
// RecordsTabState, which this class drives at the points of the protocol.
//
// Passwords: the typed password lives in the per-kind settings of one
// opening and goes to the loader and into the run's password cache; the
// group's DataHolder, the snapshot and so the undo step never hold one.
#pragma once

#include "app/dialogs/labelgroup/LabelGroupSources.h"
#include "platform/Event.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace platform {
class RecordSet;
}
namespace kvLabelPrinter5 {
class ColorPlus;
class LabelGroup;
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class cDataSource;
class RecordsTabState;

class LabelGroupState {
public:
    explicit LabelGroupState(RecordsTabState &records);
    ~LabelGroupState();
    LabelGroupState(const LabelGroupState &) = delete;
    LabelGroupState &operator=(const LabelGroupState &) = delete;

    // --- the protocol ---
    // The hand-in: keeps the group and takes the snapshot.
    void SetGroup(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group);
    const std::shared_ptr<kvLabelPrinter5::LabelGroup> &Group() const { return group_; }
    // The dialog's load: the kinds' settings at their defaults, the controls
    // filled from the group, then every change flag cleared, Apply disabled
    // and the dialog marked loaded.
    void Load();
    bool DialogLoaded() const { return dialogLoaded_; }
    // A button: 0 Cancel, 1 Apply, 2 OK. True when its work went through
    // (the dialog then closes for OK and Cancel); Cancel during a load only
    // asks the loader to stop and returns false.
    bool Press(int button, QWidget *owner = nullptr);
    bool ApplyGroup(bool confirm, QWidget *owner = nullptr);
    void RestoreGroup(QWidget *owner = nullptr);
    // The close box: nothing is restored, but the group's own record set,
    // which the dialog showed with the list filter (unticked records
    // included), gets back the filter and sort it prints with.
    void ClosedByBox();
    bool Success() const { return success_; }
    bool DataChanged() const { return dataChanged_; }
    bool ApplyEnabled() const { return applyEnabled_; }
    bool GeneralChanged() const { return generalChanged_; }
    bool DataSettingsChanged() const { return dataSettingsChanged_; }
    bool BoundAtOpen() const { return boundAtOpen_; }
    // Text 110072, with " - " and the name when there is one.
    QString Caption() const;

    // --- general and background tabs ---
    // The copies box takes at most six digits (999,999 copies).
    static constexpr qsizetype kMaxCopiesDigits = 6;
    const QString &CopiesText() const { return copiesText_; }
    // The copies typed; a longer text is refused with a message and the
    // copies stay as they were (false).
    bool SetCopiesText(const QString &text, QWidget *owner = nullptr);
    // The box is left: "0" and "" become "1".
    void CopiesLeft();
    // Val of the text, rounded half to even; 0 or less gives 1.
    int32_t CopiesValue() const;
    const QString &Name() const { return name_; }
    void SetName(const QString &name);
    bool Collate() const { return collate_; }
    void SetCollate(bool on);
    bool CollateEnabled() const;
    bool AutoUpdate() const { return autoUpdate_; }
    void SetAutoUpdate(bool on);
    bool AutoUpdateEnabled() const { return Kind() != SourceKind::None; }
    bool BackOpaque() const { return backOpaque_; }
    void SetBackOpaque(bool opaque);
    // The fill the picker shows (loaded once from the group); a user change
    // hands the picker's new fill in.
    const std::shared_ptr<kvLabelPrinter5::ColorPlus> &BackColors() const { return backColors_; }
    void SetBackColors(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill);

    // --- data tab ---
    SourceKind Kind() const { return kind_; }
    // The change of kind (the source-type list's click).
    void ChooseKind(SourceKind kind);
    int32_t VersionIndex() const { return versionIndex_; }
    void ChooseVersion(int32_t index);
    // The connection type of the chosen kind and version.
    int32_t ConnectionTypeShown() const;
    const QString &FileTag() const { return fileTag_; }
    // The real path: the tag with its "[INSTALLDIR]" replaced.
    QString FileShown() const;
    // A data file chosen (or handed in): the real path.
    void SetDataFile(const QString &path);
    // The open-file dialog of the chosen kind (through the program's file
    // dialog seam); true when a file was chosen.
    bool BrowseDataFile(QWidget *owner = nullptr);
    bool UseHeader() const { return useHeader_; }
    void SetUseHeader(bool on);
    int32_t SeparatorIndex() const { return separatorIndex_; }
    void ChooseSeparator(int32_t index);
    QString SeparatorText() const;
    bool SeparatorEditable() const { return separatorIndex_ == 4; }
    void SetSeparatorText(const QString &text);
    const QString &Password() const { return password_; }
    void SetPassword(const QString &text);
    const QString &Server() const { return server_; }
    void SetServer(const QString &text);
    const QString &Port() const { return port_; }
    void SetPort(const QString &text);
    const QString &Database() const { return database_; }
    void SetDatabase(const QString &text);
    const QString &User() const { return user_; }
    void SetUser(const QString &text);
    bool Trusted() const { return trusted_; }
    void SetTrusted(bool on);
    // The table list: the source's tables, then "SQL..." last.
    const QStringList &Tables() const { return tables_; }
    int32_t TableIndex() const { return tableIndex_; }
    void ChooseTable(int32_t index);
    // Reads the table list from the source (the table button); false when
    // the source could not be read (its failure was shown).
    bool ReadTableList(QWidget *owner = nullptr);
    const QString &SqlText() const { return sqlText_; }
    void SetSqlText(const QString &text);
    bool SqlVisible() const { return sqlVisible_; }
    // The quantity-field list: text 110896, then the source's fields.
    const QStringList &QuantityItems() const { return quantityItems_; }
    int32_t QuantityIndex() const { return quantityIndex_; }
    void ChooseQuantity(int32_t index);
    // Reads the field names of the source as the controls describe it.
    void RefreshQuantityFieldList();
    // The fields button.
    void ReadFieldNames();
    // A data file dropped on the label: the kind of its type (1 xls, 19
    // xlsx, 5 mdb, 20 accdb, 6 txt/csv, 9 dbf, 12 wk1/wk3/wk4) with the
    // file; then the table list or the field names are read.
    void ForceDataMode(const QString &file, int32_t type, QWidget *owner = nullptr);

    // Which controls of the data tab show, and their captions.
    struct SourceView {
        bool noData = false, noSettings = false, wizard = false;
        bool file = false, user = false, password = false, separator = false, version = false;
        bool header = false, server = false, port = false, database = false, table = false;
        bool quantity = false, fields = false, trusted = false, sql = false;
        bool collate = false, autoUpdate = false;
        bool userEnabled = true; // false while trusted login is ticked
        int32_t passwordLabel = 110491; // or 110650 for the separator
        int32_t tableButton = 110622;
        int32_t tableLabel = 110616;
    };
    SourceView View() const;
    // The settings remembered for a kind (for tests).
    const SourceSettings &SettingsOf(SourceKind kind) const;

    // --- loading ---
    bool LoadingData() const { return loadingData_; }
    // Cancel (or the close box) while a source loads: stop at the next record.
    void RequestCancelLoad() { cancelLoadRequested_ = true; }
    // The record set the dialog works on.
    const std::shared_ptr<platform::RecordSet> &WorkingRecordset() const { return working_; }

    // The two stored lists of a binding, from the lists as they stand.
    std::shared_ptr<platform::RecordSet> BuildTableList() const;
    std::shared_ptr<platform::RecordSet> BuildQuantityFieldList() const;

    // Applies the records tab on OK and Apply; the dialog hands in its
    // tab's (which knows the list's column layout). Default: the records
    // state without a column layout.
    std::function<bool(kvLabelPrinter5::LabelGroup &, QWidget *)> applyRecords;
    // Prepares each data source the dialog creates (tests hand in readers).
    std::function<void(cDataSource &)> prepareSource;

    // The controls must show the state again.
    platform::Event<> ControlsChanged;
    // Apply's enabled state changed.
    platform::Event<> ApplyEnabledChanged;
    // A load starts (true) or ends (false).
    platform::Event<bool> LoadingChanged;
    // The progress of a running load.
    platform::Event<const LoadPercent &> ProgressChanged;
    // The data tab must be shown.
    platform::Event<> DataTabWanted;
    // The main window shows the label numbers again.
    platform::Event<> LabelNumberChanged;

private:
    struct Snapshot;

    void TakeSnapshot();
    void LoadGroupControls();
    void ShowSourceSettings();
    void StoreSourceSettings();
    // Preselects the separator of a text file the user chose, and whether
    // its first row holds the column names.
    void GuessTextLayout(const QString &path);
    void MarkDataChanged();
    void MarkGeneralChanged();
    void SetApplyEnabled(bool on);
    void ResetQuantityList();
    void SelectQuantityField(const QString &name);
    void TableChosen();
    bool ApplyDataSource(QWidget *owner);
    bool RemoveDataBinding(bool confirm, QWidget *owner);
    bool PortAcceptable() const;
    std::shared_ptr<kvLabelPrinter5::LabelPrinter> Control() const;
    std::unique_ptr<cDataSource> NewSource() const;
    void SetWorking(std::shared_ptr<platform::RecordSet> rs);
    void SetLoadingState(bool enabled);
    SourceSettings &Record();

    RecordsTabState &records_;
    platform::Connection recordsEdited_;
    std::shared_ptr<kvLabelPrinter5::LabelGroup> group_;
    std::unique_ptr<Snapshot> snapshot_;
    std::shared_ptr<platform::RecordSet> working_;
    std::map<SourceKind, SourceSettings> settings_;

    bool dialogLoaded_ = false;
    bool success_ = false;
    bool dataChanged_ = false;
    bool applyEnabled_ = false;
    bool generalChanged_ = false;
    bool dataSettingsChanged_ = false;
    bool boundAtOpen_ = false;
    bool fillingControls_ = false;
    bool copiesResetDone_ = false;
    bool loadingData_ = false;
    bool cancelLoadRequested_ = false;

    QString copiesText_ = QStringLiteral("1");
    QString name_;
    bool collate_ = false;
    bool autoUpdate_ = false;
    bool backOpaque_ = false;
    std::shared_ptr<kvLabelPrinter5::ColorPlus> backColors_;

    SourceKind kind_ = SourceKind::None;
    int32_t versionIndex_ = -1;
    QString fileTag_;
    bool useHeader_ = false;
    int32_t separatorIndex_ = -1;
    QString password_;
    QString server_;
    QString port_;
    QString database_;
    QString user_;
    bool trusted_ = false;
    QStringList tables_;
    int32_t tableIndex_ = -1;
    QString sqlText_;
    bool sqlVisible_ = false;
    QStringList quantityItems_;
    int32_t quantityIndex_ = 0;
};

} // namespace Quillmark5
