#include "app/dialogs/datawizard/SourcePages.h"

#include "app/datasource/DataSourcePaths.h"
#include "app/datasource/DelimitedText.h"
#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/WizardCheckKinds.h"
#include "app/dialogs/labelgroup/LabelGroupSources.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "app/widgets/OptionItem.h"
#include "engine/control/Helper.h"
#include "platform/ComError.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>
#include <span>

namespace Quillmark5 {

namespace {

// The system colour of button faces, behind the items' pictures.
constexpr platform::OleColor kSourceButtonFaceColor = 0x8000000Fu;
constexpr int32_t kSourcePictureSize = 32;

// A text of an item: a text-table id, or a fixed text when the id is 0.
// text-ids: 110383-110386 110388-110390 110392-110396 110398-110403 110408 110409
// text-ids: 110415-110418 110915-110918
struct SourceText {
    int32_t id = 0;
    const char *fixed = "";
    QString Text() const { return id ? GetText(id) : QString::fromUtf8(fixed); }
};
constexpr SourceText SourceTx(int32_t id) { return {id, ""}; }
constexpr SourceText SourceTx(const char *fixed) { return {0, fixed}; }

// One option item of the source pages: its control index, title, text,
// picture (none when empty) and the value it stands for (the family, the
// kind or the connection type).
struct SourceItem {
    int16_t index;
    SourceText title;
    SourceText text;
    const char *picture;
    int32_t value;
};

constexpr SourceItem kSourceFamilyItems[] = {
    {0, SourceTx(110917), SourceTx(110918), "DATA_FILE", kFamilyFiles},
    {1, SourceTx(110383), SourceTx(110384), "DATA_DATABASE", kFamilyServers},
    {2, SourceTx(110385), SourceTx(110386), "DATA_EMAIL", kFamilyContacts},
};
constexpr SourceItem kSourceFileKindItems[] = {
    {3, SourceTx("Excel"), SourceTx(110398), "DATA_EXCEL", 1},      {4, SourceTx("Access"), SourceTx(110399), "DATA_ACCESS", 2},
    {5, SourceTx(110400), SourceTx(110401), "DATA_CSV", 3},         {6, SourceTx("dBase"), SourceTx(110402), "DATA_DBASE", 4},
    {7, SourceTx("Lotus notes"), SourceTx(110403), "DATA_LOTUS", 5}, {14, SourceTx(110915), SourceTx(110916), "DATA_PASTE", 12},
};
constexpr SourceItem kSourceServerKindItems[] = {
    {8, SourceTx("MySql"), SourceTx(110388), "DATA_MYSQL", 6},
    {9, SourceTx("Oracle"), SourceTx(110389), "DATA_ORACLE", 7},
    {10, SourceTx("SQL Server"), SourceTx(110390), "DATA_SQLSERVER", 8},
};
constexpr SourceItem kSourceContactKindItems[] = {
    {11, SourceTx(110392), SourceTx(110393), "DATA_OE", 9},
    {12, SourceTx(110394), SourceTx(110395), "DATA_OUTLOOK", 10},
    {13, SourceTx("Mailvane"), SourceTx(110396), "DATA_MAILVANE", 11},
};
// The connection types of the contact kinds 9, 10 and 11.
constexpr int32_t kSourceContactConnectionTypes[] = {17, 18, 21};

constexpr SourceItem kSourceMySqlVersionItems[] = {
    {15, SourceTx(110408), SourceTx(""), "", 14},
    {16, SourceTx(""), SourceTx(110409), "", 13},
};
constexpr SourceItem kSourceExcelVersionItems[] = {
    {17, SourceTx(""), SourceTx("Excel 2007 - 2013"), "", 19}, {18, SourceTx(110415), SourceTx(""), "", 1},
    {19, SourceTx(""), SourceTx("Excel 5.0, 7.0"), "", 2},     {20, SourceTx(""), SourceTx("Excel 4.0"), "", 3},
    {21, SourceTx(""), SourceTx("Excel 3.0"), "", 4},
};
constexpr SourceItem kSourceAccessVersionItems[] = {
    {22, SourceTx(""), SourceTx("Access 2007 - 2013"), "", 20},
    {23, SourceTx(110416), SourceTx(""), "", 5},
};
constexpr SourceItem kSourceDBaseVersionItems[] = {
    {24, SourceTx(110417), SourceTx(""), "", 9},
    {25, SourceTx(""), SourceTx("dBase IV"), "", 8},
    {26, SourceTx(""), SourceTx("dBase III"), "", 7},
    {27, SourceTx(""), SourceTx("Fox Pro"), "", 23},
};
constexpr SourceItem kSourceLotusVersionItems[] = {
    {28, SourceTx(110418), SourceTx(""), "", 12},
    {29, SourceTx(""), SourceTx("Lotus 1-2-3 WK3"), "", 11},
    {30, SourceTx(""), SourceTx("Lotus 1-2-3 WK1"), "", 10},
};

// The versions of a file kind (1 Excel, 2 Access, 4 dBase, 5 Lotus), the
// default first; empty for the other kinds.
std::span<const SourceItem> SourceFileVersionItems(int32_t kind)
{
    switch (kind) {
    case 1: return kSourceExcelVersionItems;
    case 2: return kSourceAccessVersionItems;
    case 4: return kSourceDBaseVersionItems;
    case 5: return kSourceLotusVersionItems;
    default: return {};
    }
}

// The default version's connection type of a file kind.
int16_t SourceDefaultFileVersion(int32_t kind)
{
    switch (kind) {
    case 1: return 1;
    case 2: return 5;
    case 4: return 9;
    case 5: return 12;
    default: return 0;
    }
}

// The kind items of a family; empty for none.
std::span<const SourceItem> SourceKindItemsOfFamily(int32_t family)
{
    switch (family) {
    case kFamilyFiles: return kSourceFileKindItems;
    case kFamilyServers: return kSourceServerKindItems;
    case kFamilyContacts: return kSourceContactKindItems;
    default: return {};
    }
}

// False for the kinds whose records this system cannot read (the contact
// kinds: the address book, Outlook and the Mailvane list).
bool SourceWizardKindReadable(int32_t kind)
{
    if (kind >= 9 && kind <= 11)
        return SourceKindReadable(kSourceContactConnectionTypes[kind - 9]);
    return true;
}

QPixmap SourceItemPicture(const char *name)
{
    if (!name || !*name)
        return QPixmap();
    const platform::PicturePtr picture =
        LoadPngResource(QString::fromLatin1(name), kSourceButtonFaceColor, kSourcePictureSize);
    return picture ? QPixmap::fromImage(picture->Image()) : QPixmap();
}

// The pages' own stacking: the items of a page go into a column of their
// own with the page's gap between them, every item the given height.
QBoxLayout *BeginSourceItemColumn(DataWizardPage &page, int gap)
{
    QBoxLayout *column = page.BeginRow();
    column->setDirection(QBoxLayout::TopToBottom);
    column->setSpacing(gap);
    return column;
}

// Adds the items in order, each ticked when its value is the selected one.
void AddSourceItems(DataWizardPage &page, std::span<const SourceItem> items, int height, int32_t selected)
{
    for (const SourceItem &item : items) {
        OptionItem *control =
            page.AddPageOptionItem(item.index, item.title.Text(), item.text.Text(), SourceItemPicture(item.picture));
        control->setMinimumHeight(0);
        control->setFixedHeight(height);
        control->SetChecked(item.value == selected);
    }
}

// The height of an option item of one text line with margin, no lower
// limit (the version pages).
int SourceOneLineItemHeight(int margin)
{
    return QFontMetrics(DataWizardPage::PageControlFont()).height() + margin;
}

// db_family, file_type, dbtype and mailtype: large items with pictures.
void BuildSourceChoicePage(DataWizardWindow &window, std::span<const SourceItem> items, int margin, int extraTop, int gap,
                     int32_t selected)
{
    DataWizardPage &page = window.Page();
    if (extraTop > 0)
        page.AddSpacing(extraTop);
    BeginSourceItemColumn(page, gap);
    AddSourceItems(page, items, page.OptionItemHeight(margin), selected);
    page.EndRow();
}

void SourceFocusNext(DataWizardWindow &window)
{
    if (window.NextButton()->isEnabled())
        window.NextButton()->setFocus();
}

void BuildDbFamilyPage(DataWizardWindow &window)
{
    BuildSourceChoicePage(window, kSourceFamilyItems, 36, 0, DataWizardPage::kGap, window.State().Choices().Family);
    // While the window loads, the focus stays where the window puts it.
    if (window.State().Loaded())
        SourceFocusNext(window);
}

void BuildFileTypePage(DataWizardWindow &window)
{
    BuildSourceChoicePage(window, kSourceFileKindItems, 6, 0, 6, window.State().Choices().Kind);
    SourceFocusNext(window);
}

void BuildDbTypePage(DataWizardWindow &window)
{
    BuildSourceChoicePage(window, kSourceServerKindItems, 8, 24, DataWizardPage::kGap, window.State().Choices().Kind);
    SourceFocusNext(window);
}

void BuildMailTypePage(DataWizardWindow &window)
{
    BuildSourceChoicePage(window, kSourceContactKindItems, 8, 24, DataWizardPage::kGap, window.State().Choices().Kind);
    // The kinds that cannot be read here are shown, but cannot be chosen; a
    // link reopened on one of them keeps its item ticked (its check then
    // tells why it cannot load).
    DataWizardPage &page = window.Page();
    bool someUnreadable = false;
    for (const SourceItem &item : kSourceContactKindItems) {
        if (SourceWizardKindReadable(item.value))
            continue;
        page.OptionItemAt(item.index)->SetEnabled(false);
        someUnreadable = true;
    }
    if (someUnreadable)
        page.AddPageLabel(0, GetText(110666));
}

// The explanation label at the top of the version, location and database
// pages.
void AddSourceExplanation(DataWizardPage &page, int32_t textId)
{
    page.AddPageLabel(0, GetText(textId));
}

void BuildDbVersionPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    DataWizardChoices &c = window.State().Choices();
    AddSourceExplanation(page, 110407);
    // The step table sends only MySQL here; another kind sees the label.
    if (c.Kind == 6) {
        if (c.ConnectionType == 0)
            c.ConnectionType = 14;
        page.AddSpacing(DataWizardPage::kGap);
        BeginSourceItemColumn(page, 24);
        AddSourceItems(page, kSourceMySqlVersionItems, SourceOneLineItemHeight(8), c.ConnectionType);
        page.EndRow();
    }
    SourceFocusNext(window);
}

void BuildFileVersionPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    DataWizardChoices &c = window.State().Choices();
    AddSourceExplanation(page, 110414);
    const std::span<const SourceItem> items = SourceFileVersionItems(c.Kind);
    if (!items.empty()) {
        c.ConnectionType = FileVersionOfKind(c.Kind, c.ConnectionType);
        BeginSourceItemColumn(page, DataWizardPage::kGap);
        AddSourceItems(page, items, SourceOneLineItemHeight(8), c.ConnectionType);
        page.EndRow();
    }
    SourceFocusNext(window);
}

void BuildFileLocationPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    const DataWizardChoices &c = window.State().Choices();
    AddSourceExplanation(page, 110411);
    page.BeginRow();
    QLineEdit *box = page.AddPageTextBox(0, c.FileText);
    box->setFixedWidth(360);
    // The path is chosen with Browse only.
    box->setReadOnly(true);
    box->setCursor(Qt::ArrowCursor);
    box->setProperty("storedPath", c.File);
    box->setToolTip(ExpandInstallDir(c.File));
    QPushButton *browse = page.AddPageButton(0, GetText(110412));
    browse->setFixedSize(100, box->sizeHint().height() + 4);
    page.AddStretch();
    page.EndRow();
    browse->setFocus();
    window.BrowseRequested = [](DataWizardWindow &w) { BrowseDataFile(w); };
}

void BuildDatabasePage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    AddSourceExplanation(page, 110405);
    page.AddPageTextBox(1, window.State().Choices().Database)->setFocus();
}

// The first ticked of the items; 0 when none is (or the page lacks them).
int32_t FirstTickedSourceItem(const DataWizardWindow &window, std::span<const SourceItem> items)
{
    for (const SourceItem &item : items)
        if (const OptionItem *control = window.Page().OptionItemAt(item.index); control && control->Checked())
            return item.value;
    return 0;
}

} // namespace

int16_t FileVersionOfKind(int32_t kind, int16_t connectionType)
{
    const std::span<const SourceItem> items = SourceFileVersionItems(kind);
    if (items.empty())
        return connectionType;
    for (const SourceItem &item : items)
        if (item.value == connectionType)
            return connectionType;
    return SourceDefaultFileVersion(kind);
}

int32_t DataFileFilterTextId(int32_t kind, int32_t connectionType)
{
    // The label-group dialog's kinds are the connection types of the
    // kinds' first versions.
    int32_t groupKind = 0;
    switch (kind) {
    case 1: groupKind = 1; break;
    case 2: groupKind = 5; break;
    case 3: groupKind = 6; break;
    case 4: groupKind = 9; break;
    case 5:
        // A Lotus file of no known version has no filter.
        if (connectionType < 10 || connectionType > 12)
            return 0;
        groupKind = 12;
        break;
    default: return 0;
    }
    // text-ids: 110319-110336
    const std::vector<int32_t> pair = SourceFileFilterPair(groupKind, connectionType);
    if (pair.size() != 2)
        return 0;
    return ExplorerShowsExtensions() ? pair[0] : pair[1];
}

void BrowseDataFile(DataWizardWindow &window)
{
    DataWizardState &state = window.State();
    QLineEdit *box = window.Page().TextBox(0);
    if (state.Building() || !box)
        return;
    DataWizardChoices &c = state.Choices();
    const int32_t filterId = DataFileFilterTextId(c.Kind, c.ConnectionType);
    QString filter = filterId ? GetText(filterId) : QString();
    QString fileName;
    QString fileTitle;
    bool readOnly = false;
    int32_t filterIndex = c.FilterIndex;
    QString folder = Folders().DirData;
    bool chosen = false;
    try {
        kvLabelPrinter5::Helper helper;
        helper.SetDialogSeam(ProgramDialogSeam());
        chosen = helper.ShowOpenFile(&window, fileName, 0, fileTitle, true, false, readOnly, true, filter,
                                     filterIndex, folder);
    } catch (const platform::ComError &) {
        chosen = false; // a name too long for the dialog: as cancelled
    }
    if (!chosen || fileName.isEmpty())
        return;
    Folders().DirData = folder;
    c.FilterIndex = filterIndex;
    box->setProperty("storedPath", CollapseInstallDir(fileName));
    box->setToolTip(fileName);
    box->setText(CompactPath(fileName, box, true));
    c.File = box->property("storedPath").toString();
    c.FileText = box->text();
    // A text file's own separator is the one its first line uses.
    if (c.Kind == kWizardKindText) {
        c.Separator = int16_t(GuessFileSeparatorIndex(fileName));
        c.SeparatorText.clear();
    }
    SourceFocusNext(window);
}

int32_t SelectedFamily(const DataWizardWindow &window)
{
    // The window's state is only read here.
    auto &state = const_cast<DataWizardWindow &>(window).State();
    if (state.CurrentStepIndex() != kPageDbFamily)
        return 0;
    return FirstTickedSourceItem(window, kSourceFamilyItems);
}

int32_t SelectedKind(const DataWizardWindow &window)
{
    auto &state = const_cast<DataWizardWindow &>(window).State();
    const int32_t page = state.CurrentStepIndex();
    if (page != kPageDbType && page != kPageFileType && page != kPageMailType)
        return 0;
    return FirstTickedSourceItem(window, SourceKindItemsOfFamily(state.Choices().Family));
}

void RegisterSourcePages()
{
    RegisterDataWizardPageBuild(QStringLiteral("db_family"), BuildDbFamilyPage);
    RegisterDataWizardPageBuild(QStringLiteral("file_type"), BuildFileTypePage);
    RegisterDataWizardPageBuild(QStringLiteral("dbtype"), BuildDbTypePage);
    RegisterDataWizardPageBuild(QStringLiteral("mailtype"), BuildMailTypePage);
    RegisterDataWizardPageBuild(QStringLiteral("file_version"), BuildFileVersionPage);
    RegisterDataWizardPageBuild(QStringLiteral("file_location"), BuildFileLocationPage);
    RegisterDataWizardPageBuild(QStringLiteral("dbversion"), BuildDbVersionPage);
    RegisterDataWizardPageBuild(QStringLiteral("database"), BuildDatabasePage);
}

} // namespace Quillmark5
