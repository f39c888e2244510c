// The check of each page of the data wizard when it is left by Next or OK:
// what the page holds is taken over into the choices, a missing answer is
// a warning that keeps the page (with the focus on the control concerned),
// and a load, table list, sort, filter or commit that fails is a critical
// message that keeps it too. The window runs the check, then the page's
// load inside the state's RunLoad (busy flag, progress, Cancel), then
// refreshes the record count.
#include "app/dialogs/datawizard/WizardChecks.h"

#include "app/datasource/SourceKinds.h"
#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardState.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/SourcePages.h"
#include "app/dialogs/datawizard/WizardControls.h"
#include "app/dialogs/datawizard/WizardLink.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "app/widgets/OptionItem.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <initializer_list>

namespace Quillmark5 {

namespace wizard_checks {

WizardCommitFunction &CommitSlot()
{
    static WizardCommitFunction commit;
    return commit;
}

int32_t RunCommit(DataWizardWindow &window, QString &error)
{
    const WizardCommitFunction &commit = CommitSlot();
    return commit ? commit(window, error) : CommitLink(window, error);
}

// --- reading the page -----------------------------------------------------------------

bool Ticked(const DataWizardWindow &window, int16_t item)
{
    const OptionItem *option = window.Page().OptionItemAt(item);
    return option && option->Checked();
}

QString BoxText(const DataWizardWindow &window, int16_t index)
{
    const QLineEdit *box = window.Page().TextBox(index);
    return box ? box->text() : QString();
}

// The list position of a combo box; -1 when it is missing or has none.
int32_t ListIndex(const DataWizardWindow &window, int16_t index)
{
    const QComboBox *combo = window.Page().ComboBox(index);
    return combo ? combo->currentIndex() : -1;
}

QString ListText(const DataWizardWindow &window, int16_t index)
{
    const QComboBox *combo = window.Page().ComboBox(index);
    return combo && combo->currentIndex() >= 0 ? combo->currentText() : QString();
}

void FocusOn(QWidget *control)
{
    if (control)
        control->setFocus(Qt::OtherFocusReason);
}

// --- telling the user -----------------------------------------------------------------

// Every message of the checks: one that comes while a page's load runs
// comes without the load's bar and Cancel behind it. Always false (the page
// stays).
bool Tell(DataWizardWindow &window, const QString &text, int32_t icon, QWidget *focus)
{
    window.State().EndLoadView();
    FocusOn(focus);
    ShowMessage(text, MbOk | icon, &window);
    return false;
}

bool Warn(DataWizardWindow &window, int32_t textId, QWidget *focus = nullptr)
{
    return Tell(window, GetText(textId), MbIconExclamation, focus);
}

bool WarnWith(DataWizardWindow &window, int32_t textId, const QString &error, QWidget *focus)
{
    return Tell(window, GetText(textId) + QStringLiteral("\n\n") + error, MbIconExclamation, focus);
}

bool Fail(DataWizardWindow &window, const QString &text, QWidget *focus = nullptr)
{
    return Tell(window, text, MbIconStop, focus);
}

bool FailLoad(DataWizardWindow &window, const QString &error)
{
    return Fail(window, GetText(110339) + QStringLiteral("\n\n") + error);
}

// A load of the source's fields (into Fields) or records (into Data) that
// tells the user when it fails.
bool LoadOrTell(DataWizardWindow &window, cDataSource &source, const QString &table, const QString &quantityField,
                bool fieldsOnly)
{
    QString error;
    if (LoadSource(window.State(), source, table, quantityField, fieldsOnly, error))
        return true;
    return FailLoad(window, error);
}

bool IsServerOrAccess(SourceKind kind)
{
    return kind == SourceKind::Access || InfoOf(kind).family == kFamilyServers;
}

// The code of the ticked item of the kind's version page; 0 when none is.
int16_t TickedVersion(const DataWizardWindow &window, SourceKind kind)
{
    for (const int16_t code : InfoOf(kind).wizardVersions)
        if (Ticked(window, int16_t(WizardVersionItemOfCode(code))))
            return code;
    return 0;
}

// --- the checks, page by page ---------------------------------------------------------

bool CheckFamily(DataWizardWindow &window)
{
    DataWizardChoices &c = window.State().Choices();
    c.Family = SelectedFamily(window);
    return c.Family != kFamilyNone || Warn(window, 110337);
}

bool CheckKind(DataWizardWindow &window)
{
    DataWizardChoices &c = window.State().Choices();
    c.Kind = SelectedKind(window);
    if (c.Kind == SourceKind::None)
        return Warn(window, 110337);
    // A server without versions takes its one code here.
    if (window.State().CurrentStepIndex() == kPageDbType && !InfoOf(c.Kind).Uses(kFieldVersion))
        c.ConnectionType = ListCodeOf(c.Kind);
    return true;
}

// The contact kinds load their records when their page is left. The
// bulk-mail list asks for its password first; it is probed for its fields
// here so that a list this system cannot read stops on this page too.
bool LoadContacts(DataWizardWindow &window, cDataSource &source)
{
    const SourceKind kind = window.State().Kind();
    if (kind == SourceKind::AddressBook || kind == SourceKind::Outlook)
        return LoadOrTell(window, source, QString(), QString(), false);
    if (kind == SourceKind::Mailvane)
        return LoadOrTell(window, source, QString(), QString(), true);
    return true;
}

bool CheckDatabase(DataWizardWindow &window)
{
    const QString name = BoxText(window, kTextDatabase);
    if (name.isEmpty())
        return Warn(window, 110338);
    window.State().Choices().Database = name;
    return true;
}

bool CheckServerVersion(DataWizardWindow &window)
{
    DataWizardChoices &c = window.State().Choices();
    if (c.Kind != SourceKind::MySql)
        return true;
    c.ConnectionType = TickedVersion(window, c.Kind);
    return c.ConnectionType != 0 || Warn(window, 110340);
}

bool CheckFileLocation(DataWizardWindow &window)
{
    QLineEdit *box = window.Page().TextBox(kTextPath);
    const QString stored = box ? box->property("storedPath").toString() : QString();
    if (stored.isEmpty())
        return Warn(window, 110341, box);
    DataWizardChoices &c = window.State().Choices();
    c.File = stored;
    c.FileText = box->text();
    return true;
}

bool CheckFileVersion(DataWizardWindow &window)
{
    // The text that asks for a version, per file kind with versions.
    struct MissingVersionText {
        SourceKind kind;
        int32_t text;
    };
    static constexpr MissingVersionText kMissing[] = {{SourceKind::Excel, 110342},
                                                      {SourceKind::Access, 110343},
                                                      {SourceKind::Dbase, 110344},
                                                      {SourceKind::Lotus, 110345}};
    DataWizardChoices &c = window.State().Choices();
    for (const MissingVersionText &v : kMissing) {
        if (v.kind != c.Kind)
            continue;
        c.ConnectionType = TickedVersion(window, c.Kind);
        return c.ConnectionType != 0 || Warn(window, v.text);
    }
    return true;
}

bool CheckHeader(DataWizardWindow &window)
{
    DataWizardChoices &c = window.State().Choices();
    if (Ticked(window, kItemHeaderYes))
        c.Header = 1;
    else if (Ticked(window, kItemHeaderNo))
        c.Header = 0;
    else
        return Warn(window, 110350);
    return true;
}

bool CheckPassword(DataWizardWindow &window)
{
    window.State().Choices().Password = BoxText(window, kTextPassword);
    return true;
}

bool LoadPasswordSource(DataWizardWindow &window, cDataSource &source)
{
    const DataWizardChoices &c = window.State().Choices();
    if (c.Kind != SourceKind::Dbase && c.Kind != SourceKind::Mailvane)
        return true;
    return LoadOrTell(window, source, c.Table, QString(), true);
}

bool CheckPort(DataWizardWindow &window)
{
    // A port is a whole number from 1 to 65535, nothing else.
    const QString text = BoxText(window, kTextPort).trimmed();
    bool number = false;
    const uint port = text.toUInt(&number);
    if (!number || port < 1 || port > 65535)
        return Warn(window, 110351);
    window.State().Choices().Port = text;
    return true;
}

bool CheckServer(DataWizardWindow &window)
{
    const QString server = BoxText(window, kTextServer);
    if (server.isEmpty())
        return Warn(window, 110357);
    window.State().Choices().Server = server;
    return true;
}

bool CheckLogin(DataWizardWindow &window)
{
    DataWizardChoices &c = window.State().Choices();
    c.UserID = BoxText(window, kTextUser);
    c.Password = BoxText(window, kTextPassword);
    return true;
}

bool CheckTableOrQuery(DataWizardWindow &window)
{
    DataWizardChoices &c = window.State().Choices();
    if (Ticked(window, kItemQuery))
        c.TableOrQuery = 2;
    else if (Ticked(window, kItemTable))
        c.TableOrQuery = 1;
    else {
        c.TableOrQuery = 0;
        return Warn(window, 110365);
    }
    QString error;
    if (LoadTableList(window.State(), error))
        return true;
    c.TableOrQuery = 0;
    return Fail(window, error.isEmpty() ? GetText(110204) : error);
}

bool CheckTable(DataWizardWindow &window)
{
    if (ListIndex(window, 0) < 0) {
        const int32_t text = IsServerOrAccess(window.State().Kind()) ? 110361 : 110362;
        return Warn(window, text, window.Page().ComboBox(0));
    }
    return true;
}

bool LoadTable(DataWizardWindow &window, cDataSource &source)
{
    DataWizardChoices &c = window.State().Choices();
    const QString table = ListText(window, 0);
    QString error;
    if (!LoadSource(window.State(), source, table, QString(), true, error)) {
        const int32_t text = IsServerOrAccess(c.Kind) ? 110363 : 110364;
        return WarnWith(window, text, error, window.Page().ComboBox(0));
    }
    c.Table = table;
    c.TableIndex = int16_t(ListIndex(window, 0));
    return true;
}

bool LoadQuery(DataWizardWindow &window, cDataSource &source)
{
    QPlainTextEdit *box = window.Page().SqlBox();
    const QString sql = box->toPlainText();
    QString error;
    if (!LoadSource(window.State(), source, sql, QString(), true, error))
        return Fail(window, GetText(110352) + QStringLiteral("\n\n") + error, box);
    window.State().Choices().Table = sql;
    return true;
}

bool CheckSeparator(DataWizardWindow &window)
{
    DataWizardChoices &c = window.State().Choices();
    for (int16_t item = 37; item <= 40; ++item) {
        if (Ticked(window, item)) {
            c.Separator = int16_t(item - 37);
            c.SeparatorText.clear();
            return true;
        }
    }
    if (!Ticked(window, kItemSeparatorOther))
        return Warn(window, 110356);
    const QString other = BoxText(window, kTextOtherSeparator);
    if (other.isEmpty())
        return Warn(window, 110355, window.Page().TextBox(kTextOtherSeparator));
    c.Separator = 4;
    c.SeparatorText = other;
    return true;
}

bool LoadSeparatedSource(DataWizardWindow &window, cDataSource &source)
{
    const DataWizardChoices &c = window.State().Choices();
    if (c.Kind != SourceKind::DelimitedText && c.Kind != SourceKind::Dbase && c.Kind != SourceKind::Clipboard)
        return true;
    return LoadOrTell(window, source, c.Table, QString(), true);
}

bool CheckQuantity(DataWizardWindow &window)
{
    return ListIndex(window, 7) >= 0 || Warn(window, 110900);
}

bool LoadRecords(DataWizardWindow &window, cDataSource &source)
{
    DataWizardChoices &c = window.State().Choices();
    // Item 0 is "no quantity field": nothing repeats the records.
    const int32_t item = ListIndex(window, 7);
    const QString chosen = ListText(window, 7);
    if (!LoadOrTell(window, source, c.Table, item > 0 ? chosen : QString(), false))
        return false;
    c.QuantityField = chosen;
    return true;
}

bool CheckSorting(DataWizardWindow &window)
{
    DataWizardChoices &c = window.State().Choices();
    const QCheckBox *sortOn = window.Page().CheckBox(0);
    if (sortOn && sortOn->isChecked()) {
        if (ListIndex(window, 2) < 0)
            return Warn(window, 110358, window.Page().ComboBox(2));
        if (Ticked(window, kItemSortAscending))
            c.SortDescending = false;
        else if (Ticked(window, kItemSortDescending))
            c.SortDescending = true;
        else
            return Warn(window, 110359);
        c.SortField = ListText(window, 2);
        c.Sorted = 1;
    } else {
        c.SortField.clear();
        c.Sorted = 0;
    }
    return ApplySort(window.State()) || Fail(window, GetText(110360));
}

// A condition whose value is typed needs its field and its operator.
bool CheckCondition(DataWizardWindow &window, int16_t valueBox, int16_t fieldList, int16_t opList)
{
    if (BoxText(window, valueBox).isEmpty())
        return true;
    if (ListIndex(window, fieldList) < 0)
        return Warn(window, 110346, window.Page().ComboBox(fieldList));
    if (ListIndex(window, opList) < 0)
        return Warn(window, 110347, window.Page().ComboBox(opList));
    return true;
}

bool CheckFiltering(DataWizardWindow &window)
{
    DataWizardChoices &c = window.State().Choices();
    const int32_t mode = ListIndex(window, 1);
    if (mode == 1 || mode == 2) {
        if (!CheckCondition(window, 2, 3, 4))
            return false;
        if (mode == 2 && !CheckCondition(window, 3, 5, 6))
            return false;
        c.FilterField1 = ListText(window, 3);
        c.FilterOp1 = int16_t(ListIndex(window, 4));
        c.FilterValue1 = BoxText(window, kTextFilterValue1);
    }
    if (mode == 2) {
        c.FilterField2 = ListText(window, 5);
        c.FilterOp2 = int16_t(ListIndex(window, 6));
        c.FilterValue2 = BoxText(window, kTextFilterValue2);
    } else {
        c.FilterField2.clear();
        c.FilterValue2.clear();
        c.FilterOp2 = 0;
    }
    if (mode != 1 && mode != 2) {
        c.FilterField1.clear();
        c.FilterValue1.clear();
        c.FilterOp1 = 0;
    }
    c.FilterMode = mode == 1 || mode == 2 ? mode : 0;
    return ApplyFilter(window.State()) || Fail(window, GetText(110349));
}

bool CheckRecordList(DataWizardWindow &window)
{
    DataWizardState &state = window.State();
    state.UpdateRecordCount();
    if (state.RecordCount() < 1)
        return Fail(window, GetText(110353));
    QString error;
    switch (RunCommit(window, error)) {
    case -1: return false;
    case 1: return true;
    default:
        return Fail(window, GetText(110354) + QStringLiteral("\n\n") + GetText(110211) + QStringLiteral("\n") + error);
    }
}

} // namespace wizard_checks

void RegisterWizardChecks()
{
    using namespace wizard_checks;
    RegisterDataWizardPageCheck(QStringLiteral("db_family"), CheckFamily);
    for (const char *kindPage : {"file_type", "dbtype"})
        RegisterDataWizardPageCheck(QString::fromLatin1(kindPage), CheckKind);
    RegisterDataWizardPageCheck(QStringLiteral("mailtype"), CheckKind, LoadContacts, true);
    RegisterDataWizardPageCheck(QStringLiteral("database"), CheckDatabase);
    RegisterDataWizardPageCheck(QStringLiteral("dbversion"), CheckServerVersion);
    RegisterDataWizardPageCheck(QStringLiteral("file_location"), CheckFileLocation);
    RegisterDataWizardPageCheck(QStringLiteral("file_version"), CheckFileVersion);
    RegisterDataWizardPageCheck(QStringLiteral("header"), CheckHeader);
    RegisterDataWizardPageCheck(QStringLiteral("password"), CheckPassword, LoadPasswordSource);
    RegisterDataWizardPageCheck(QStringLiteral("port"), CheckPort);
    RegisterDataWizardPageCheck(QStringLiteral("server"), CheckServer);
    RegisterDataWizardPageCheck(QStringLiteral("user_pass"), CheckLogin);
    RegisterDataWizardPageCheck(QStringLiteral("table_or_query"), CheckTableOrQuery);
    RegisterDataWizardPageCheck(QStringLiteral("table"), CheckTable, LoadTable);
    RegisterDataWizardPageCheck(QStringLiteral("query"), {}, LoadQuery);
    RegisterDataWizardPageCheck(QStringLiteral("separator"), CheckSeparator, LoadSeparatedSource);
    RegisterDataWizardPageCheck(QStringLiteral("quantity"), CheckQuantity, LoadRecords, true);
    RegisterDataWizardPageCheck(QStringLiteral("sorting"), CheckSorting);
    RegisterDataWizardPageCheck(QStringLiteral("filtering"), CheckFiltering);
    RegisterDataWizardPageCheck(QStringLiteral("recordlist"), CheckRecordList);
}

void SetWizardCommitFunction(WizardCommitFunction commit)
{
    using namespace wizard_checks;
    CommitSlot() = std::move(commit);
}

} // namespace Quillmark5
