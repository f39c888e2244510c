#include "app/dialogs/datawizard/SourcePages.h"

#include "app/datasource/DataSourcePaths.h"
#include "app/datasource/SourceKinds.h"
#include "app/datasource/DelimitedText.h"
#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/WizardControls.h"
#include "app/dialogs/labelgroup/LabelGroupSources.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/shell/CompactPath.h"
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
#include <algorithm>
#include <span>
#include <vector>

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
// kind's wizard number or the connection type).
struct SourceItem {
    int16_t index;
    SourceText title;
    SourceText text;
    const char *picture;
    int32_t value;
};

// How the pages show a kind or a version; which option item it is and what
// it stands for come from the catalogue of source kinds.
struct SourceLook {
    int32_t value; // the kind's wizard number or the version's code
    SourceText title;
    SourceText text;
    const char *picture;
};

constexpr SourceItem kSourceFamilyItems[] = {
    {kItemFamilyFirst, SourceTx(110917), SourceTx(110918), "DATA_FILE", kFamilyFiles},
    {kItemFamilyFirst + 1, SourceTx(110383), SourceTx(110384), "DATA_DATABASE", kFamilyServers},
    {kItemFamilyFirst + 2, SourceTx(110385), SourceTx(110386), "DATA_EMAIL", kFamilyContacts},
};
constexpr SourceLook kSourceKindLooks[] = {
    {1, SourceTx("Excel"), SourceTx(110398), "DATA_EXCEL"},
    {2, SourceTx("Access"), SourceTx(110399), "DATA_ACCESS"},
    {3, SourceTx(110400), SourceTx(110401), "DATA_CSV"},
    {4, SourceTx("dBase"), SourceTx(110402), "DATA_DBASE"},
    {5, SourceTx("Lotus notes"), SourceTx(110403), "DATA_LOTUS"},
    {6, SourceTx("MySql"), SourceTx(110388), "DATA_MYSQL"},
    {7, SourceTx("Oracle"), SourceTx(110389), "DATA_ORACLE"},
    {8, SourceTx("SQL Server"), SourceTx(110390), "DATA_SQLSERVER"},
    {9, SourceTx(110392), SourceTx(110393), "DATA_OE"},
    {10, SourceTx(110394), SourceTx(110395), "DATA_OUTLOOK"},
    {11, SourceTx("Mailvane"), SourceTx(110396), "DATA_MAILVANE"},
    {12, SourceTx(110915), SourceTx(110916), "DATA_PASTE"},
};
// The versions' texts: the start version's has a title saying so.
constexpr SourceLook kSourceVersionLooks[] = {
    {14, SourceTx(110408), SourceTx(""), ""},
    {13, SourceTx(""), SourceTx(110409), ""},
    {19, SourceTx(""), SourceTx("Excel 2007 - 2013"), ""},
    {1, SourceTx(110415), SourceTx(""), ""},
    {2, SourceTx(""), SourceTx("Excel 5.0, 7.0"), ""},
    {3, SourceTx(""), SourceTx("Excel 4.0"), ""},
    {4, SourceTx(""), SourceTx("Excel 3.0"), ""},
    {20, SourceTx(""), SourceTx("Access 2007 - 2013"), ""},
    {5, SourceTx(110416), SourceTx(""), ""},
    {9, SourceTx(110417), SourceTx(""), ""},
    {8, SourceTx(""), SourceTx("dBase IV"), ""},
    {7, SourceTx(""), SourceTx("dBase III"), ""},
    {23, SourceTx(""), SourceTx("Fox Pro"), ""},
    {12, SourceTx(110418), SourceTx(""), ""},
    {11, SourceTx(""), SourceTx("Lotus 1-2-3 WK3"), ""},
    {10, SourceTx(""), SourceTx("Lotus 1-2-3 WK1"), ""},
};

const SourceLook &SourceLookOf(std::span<const SourceLook> looks, int32_t value)
{
    static const SourceLook none{0, SourceTx(""), SourceTx(""), ""};
    for (const SourceLook &look : looks)
        if (look.value == value)
            return look;
    return none;
}

// The kind items of a family in the order of the family's page (the order
// of their option items); empty for none.
std::vector<SourceItem> SourceKindItemsOfFamily(int32_t family)
{
    std::vector<SourceItem> items;
    for (const SourceKindInfo &info : SourceKinds()) {
        if (info.family != family || family == kFamilyNone)
            continue;
        const int32_t number = WizardKindNumber(info.kind);
        const SourceLook &look = SourceLookOf(kSourceKindLooks, number);
        items.push_back({info.wizardItem, look.title, look.text, look.picture, number});
    }
    std::sort(items.begin(), items.end(), [](const SourceItem &a, const SourceItem &b) { return a.index < b.index; });
    return items;
}

// The version items of a kind, the start version first; empty for the
// kinds without a version page.
std::vector<SourceItem> SourceVersionItems(SourceKind kind)
{
    std::vector<SourceItem> items;
    const SourceKindInfo &info = InfoOf(kind);
    for (size_t i = 0; i < info.wizardVersions.size(); ++i) {
        const int16_t code = info.wizardVersions[i];
        const SourceLook &look = SourceLookOf(kSourceVersionLooks, code);
        items.push_back({int16_t(info.wizardFirstVersionItem + int32_t(i)), look.title, look.text, look.picture, code});
    }
    return items;
}

// The versions of a file kind; empty for the other kinds.
std::vector<SourceItem> SourceFileVersionItems(SourceKind kind)
{
    return InfoOf(kind).family == kFamilyFiles ? SourceVersionItems(kind) : std::vector<SourceItem>{};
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
    BuildSourceChoicePage(window, SourceKindItemsOfFamily(kFamilyFiles), 6, 0, 6,
                          WizardKindNumber(window.State().Kind()));
    SourceFocusNext(window);
}

void BuildDbTypePage(DataWizardWindow &window)
{
    BuildSourceChoicePage(window, SourceKindItemsOfFamily(kFamilyServers), 8, 24, DataWizardPage::kGap,
                          WizardKindNumber(window.State().Kind()));
    SourceFocusNext(window);
}

void BuildMailTypePage(DataWizardWindow &window)
{
    const std::vector<SourceItem> items = SourceKindItemsOfFamily(kFamilyContacts);
    BuildSourceChoicePage(window, items, 8, 24, DataWizardPage::kGap, WizardKindNumber(window.State().Kind()));
    // The kinds that cannot be read here are shown, but cannot be chosen; a
    // link reopened on one of them keeps its item ticked (its check then
    // tells why it cannot load).
    DataWizardPage &page = window.Page();
    bool someUnreadable = false;
    for (const SourceItem &item : items) {
        if (InfoOf(KindOfWizardNumber(item.value)).readable)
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
    if (c.Kind == SourceKind::MySql) {
        if (c.ConnectionType == 0)
            c.ConnectionType = InfoOf(c.Kind).wizardDefaultCode;
        page.AddSpacing(DataWizardPage::kGap);
        BeginSourceItemColumn(page, 24);
        AddSourceItems(page, SourceVersionItems(c.Kind), SourceOneLineItemHeight(8), c.ConnectionType);
        page.EndRow();
    }
    SourceFocusNext(window);
}

void BuildFileVersionPage(DataWizardWindow &window)
{
    DataWizardPage &page = window.Page();
    DataWizardChoices &c = window.State().Choices();
    AddSourceExplanation(page, 110414);
    const std::vector<SourceItem> items = SourceFileVersionItems(c.Kind);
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
    QLineEdit *box = page.AddPageTextBox(kTextPath, c.FileText);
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
    page.AddPageTextBox(kTextDatabase, window.State().Choices().Database)->setFocus();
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

int16_t FileVersionOfKind(SourceKind kind, int16_t connectionType)
{
    return InfoOf(kind).family == kFamilyFiles ? WizardVersionOfKind(kind, connectionType) : connectionType;
}

int32_t DataFileFilterTextId(SourceKind kind, int32_t connectionType)
{
    // A Lotus file of no known version has no filter.
    if (kind == SourceKind::Lotus && SourceVersionIndex(kind, connectionType) < 0)
        return 0;
    // text-ids: 110319-110336
    const std::vector<int32_t> pair = SourceFileFilterPair(kind, connectionType);
    if (pair.size() != 2)
        return 0;
    return ExplorerShowsExtensions() ? pair[0] : pair[1];
}

void BrowseDataFile(DataWizardWindow &window)
{
    DataWizardState &state = window.State();
    QLineEdit *box = window.Page().TextBox(kTextPath);
    if (state.Building() || !box)
        return;
    DataWizardChoices &c = state.Choices();
    const int32_t filterId = DataFileFilterTextId(c.Kind, c.ConnectionType);
    QString filter = filterId ? GetText(filterId) : QString();
    QString fileName;
    QString fileTitle;
    bool readOnly = false;
    int32_t filterIndex = c.FilterIndex;
    QString folder = FileDialogStartFolder(Folders().DirData);
    bool chosen = false;
    try {
        kvLabelPrinter5::Helper helper;
        helper.SetDialogSeam(ProgramDialogSeam());
        chosen = helper.ShowOpenFile(&window, fileName, 0, fileTitle, true, false, readOnly, true, filter,
                                     filterIndex, folder, GetText(kDataFileDialogTitle));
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
    if (c.Kind == SourceKind::DelimitedText) {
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

SourceKind SelectedKind(const DataWizardWindow &window)
{
    auto &state = const_cast<DataWizardWindow &>(window).State();
    const int32_t page = state.CurrentStepIndex();
    if (page != kPageDbType && page != kPageFileType && page != kPageMailType)
        return SourceKind::None;
    return KindOfWizardNumber(FirstTickedSourceItem(window, SourceKindItemsOfFamily(state.Family())));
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
