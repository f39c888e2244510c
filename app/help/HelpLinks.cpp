#include "app/help/HelpLinks.h"

#include "app/shell/AppPaths.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "app/shell/UrlSeam.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <array>
#include <utility>

namespace Quillmark5 {

namespace {

struct HelpTopicEntry {
    int32_t id;
    const char *slug;
};

// The help topics and their page names, by id.
constexpr std::array<HelpTopicEntry, 138> kHelpTopicTable{{
    {1020, "introduction"}, {1023, "overview"}, {1025, "new-features"}, {1040, "description"},
    {1060, "system-requirements"}, {1080, "software"}, {1100, "hardware"}, {1120, "the-printer"},
    {1220, "uninstalling-quillmark"}, {1240, "quillmarks-framework"}, {1260, "the-main-icon-bar"}, {1280, "new"},
    {1300, "open"}, {1320, "save"}, {1340, "print-icon"}, {1360, "page-navigation"}, {1380, "undoredo"},
    {1400, "layout"}, {1420, "group-properties"}, {1440, "element-settings"}, {1460, "element-view"},
    {1480, "filtering-elements"}, {1490, "showing-the-toolbar"},
    {1500, "selecting-elements"}, {1520, "locking-elements"}, {1540, "zoom-icon"}, {1560, "options"},
    {1580, "page"}, {1600, "rulers"}, {1620, "margins"}, {1640, "selection-options"}, {1660, "print-options"},
    {1680, "main"}, {1720, "help-icon"}, {1740, "the-status-bar"}, {1750, "the-toolbar"}, {1760, "usage"},
    {1780, "layout-definition"},
    {1800, "managing-groups"}, {1820, "adding-a-new-group"}, {1840, "linking-a-group-to-a-data-source"},
    {1860, "loading-data-from-a-file"}, {1870, "loading-data-from-a-professional-database"},
    {1880, "loading-data-from-outlook"}, {1900, "loading-data-from-outlook-expresswindows-mail"},
    {1910, "loading-data-from-mailvane"}, {1920, "filtering-and-sorting"}, {1930, "updating-the-data-source"},
    {1940, "removing-the-data-source"}, {1960, "managing-barcodes"}, {1980, "adding-a-barcode"},
    {2000, "barcode-settings"}, {2005, "advanced-barcode-settings"}, {2020, "managing-text"}, {2040, "adding-text"},
    {2060, "text-settings"}, {2080, "managing-graphic-elements"}, {2100, "adding-a-graphic-element"},
    {2120, "graphic-element-settings"}, {2140, "managing-page-elements"}, {2160, "adding-a-page-element"},
    {2180, "page-element-settings"}, {2200, "common-elements"}, {2220, "element-coordinates"},
    {2230, "manage-inch-fractions"}, {2240, "rotating-elements"}, {2260, "automatic-element-positioning"},
    {2280, "deleting-elements"}, {2300, "defining-colors"}, {2320, "copying-and-pasting-elements"},
    {2340, "setting-visualization-priority"}, {2360, "exporting-a-label-image"},
    {2380, "setting-the-print-start-position"}, {2400, "working-with-images"},
    {2420, "automatic-layout-partitioning"},
    {2500, "link-data-source-wizard"}, {2505, "selecting-the-data-source-type"}, {2510, "selecting-the-file-type"},
    {2515, "selecting-the-database-type"}, {2520, "selecting-the-address-book-type"},
    {2525, "selecting-the-file-version"}, {2530, "selecting-the-file"}, {2535, "entering-header-row-settings"},
    {2540, "entering-a-password"}, {2545, "entering-the-field-separator"}, {2550, "selecting-the-database-version"},
    {2555, "entering-the-tcpip-port-number"}, {2560, "entering-the-server-address"},
    {2565, "entering-the-database-name"}, {2570, "entering-access-credentials"},
    {2580, "selecting-the-data-load-mode"}, {2582, "loading-data-from-a-table-or-worksheet"},
    {2584, "loading-data-through-a-sql-query"}, {2586, "sorting-the-data"}, {2588, "filtering-data"},
    {2590, "verifying-the-data"}, {2592, "what-to-do-after-the-data-is-loaded"}, {2594, "quantity"},
    {2600, "user-interface"}, {2700, "the-menu-bar"}, {2720, "file"}, {2740, "edit"}, {2760, "project"},
    {2780, "selection-menu"}, {2800, "zoom-menu"}, {2820, "help-menu"}, {2900, "simultaneous-edits"},
    {3000, "barcode-symbologies"}, {3100, "ean13"}, {3120, "ean8"}, {3140, "ean128"}, {3160, "itf14"},
    {3180, "upca-upce"}, {3200, "code-11"}, {3220, "code-39"}, {3240, "code-93"}, {3260, "interleaved-2-of-5"},
    {3280, "industrial-2-of-5"}, {3300, "codabar"}, {3320, "postnet"}, {3340, "planet"}, {3360, "data-matrix"},
    {3380, "qr-code"}, {3390, "code-128"}, {3400, "gs1128"}, {3410, "pdf417"},
    {4000, "text-concatenation"}, {4020, "manage-fields"}, {4040, "manage-counters"}, {4060, "manage-references"},
    {4080, "display-a-text-preview"}, {4100, "export"}, {4120, "exporting-labels"}, {4140, "exporting-barcodes"},
    {4160, "exporting-pages"}, {4180, "using-cliparts"}, {4200, "the-welcome-screen"}, {4220, "the-sample-files"},
}};

QString &HelpRootOverride()
{
    static QString root;
    return root;
}

// The language's base folder and page suffix; English for every language
// without pages of its own.
std::pair<QString, QString> HelpLanguageParts(int32_t language)
{
    switch (language) {
    case 5: return {QStringLiteral("/es/help-es/"), QStringLiteral("-es/")};
    case 6: return {QStringLiteral("/fr/help-fr/"), QStringLiteral("-fr/")};
    case 8: return {QStringLiteral("/it/help-it/"), QStringLiteral("-it/")};
    default: return {QStringLiteral("/help/"), QStringLiteral("/")};
    }
}

bool HelpPageExists(const QString &folder)
{
    return QFileInfo(folder + QStringLiteral("index.html")).isFile();
}

// Opens the page in folder. A page that is not there, or a desktop that
// cannot open it, gets one message with the page's file, so that the user
// can open it another way: at once for a missing page, when the desktop's
// opener has ended for one it could not open.
void OpenHelpFolder(const QString &folder)
{
    const QString file = folder + QStringLiteral("index.html");
    const auto tell = [file] {
        ShowMessage(GetText(120201) + QStringLiteral("\n\n") + QDir::toNativeSeparators(file), MbIconExclamation);
    };
    if (QFileInfo(file).isFile())
        OpenUrl(QUrl::fromLocalFile(file), tell);
    else
        tell();
}

class HelpKeyWatcher final : public QObject {
public:
    // Watches the whole application: a control of the window may take the
    // key release itself, and F1 must work wherever the focus is.
    HelpKeyWatcher(QWidget *window, std::function<void()> action)
        : QObject(window), window_(window), action_(std::move(action))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyRelease || !watched->isWidgetType())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->isAutoRepeat() || static_cast<QWidget *>(watched)->window() != window_)
            return false;
        // F1 with Shift, Ctrl or Alt is no help key; it is still taken.
        if (!(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            action_();
        return true;
    }

private:
    QWidget *window_;
    std::function<void()> action_;
};

} // namespace

QString HelpRoot()
{
    const QString &root = HelpRootOverride();
    return root.isEmpty() ? SharedDataFolder() : root;
}

void SetHelpRoot(const QString &root)
{
    HelpRootOverride() = root;
}

QString HelpTopicSlug(int32_t topicId)
{
    const auto *end = kHelpTopicTable.end();
    const auto *found = std::lower_bound(kHelpTopicTable.begin(), end, topicId,
                                         [](const HelpTopicEntry &entry, int32_t id) { return entry.id < id; });
    return found != end && found->id == topicId ? QString::fromLatin1(found->slug) : QString();
}

std::vector<int32_t> HelpTopicIds()
{
    std::vector<int32_t> ids;
    ids.reserve(kHelpTopicTable.size());
    for (const HelpTopicEntry &entry : kHelpTopicTable)
        ids.push_back(entry.id);
    return ids;
}

QString HelpTopicUrl(int32_t topicId)
{
    const QString slug = HelpTopicSlug(topicId);
    if (slug.isEmpty())
        return QString();
    const QString root = HelpRoot();
    const auto [base, suffix] = HelpLanguageParts(LanguageIndex());
    const QString local = root + base + slug + suffix;
    if (suffix == QStringLiteral("/") || HelpPageExists(local))
        return local;
    return root + QStringLiteral("/help/") + slug + u'/';
}

QString HelpHomeUrl()
{
    const QString root = HelpRoot();
    const QString local = root + HelpLanguageParts(LanguageIndex()).first;
    return HelpPageExists(local) ? local : root + QStringLiteral("/help/");
}

void ShowHelpHome()
{
    OpenHelpFolder(HelpHomeUrl());
}

void ShowHelpTopic(int32_t topicId)
{
    const QString folder = HelpTopicUrl(topicId);
    if (folder.isEmpty())
        ShowHelpHome();
    else
        OpenHelpFolder(folder);
}

void HelpKeyUp(int32_t topicId, int16_t keyCode, int16_t shift)
{
    if (keyCode == 112 && shift == 0)
        ShowHelpTopic(topicId);
}

void InitHelpIcon(QAbstractButton *button)
{
    if (!button)
        return;
    try {
        button->setIcon(IconFromResource(QStringLiteral("HELP_32")));
        button->setCursor(CursorFromResource(QStringLiteral("CLICK")));
        button->setToolTip(GetText(103001).trimmed());
    } catch (...) {
        // The steps done so far stay; the rest are skipped.
    }
}

void InstallHelpKeyAction(QWidget *window, std::function<void()> action)
{
    if (window && action)
        new HelpKeyWatcher(window, std::move(action));
}

void InstallHelpKey(QWidget *window, std::function<int32_t()> topic)
{
    if (topic)
        InstallHelpKeyAction(window, [topic = std::move(topic)] { ShowHelpTopic(topic()); });
}

void InstallHelpKey(QWidget *window, int32_t topicId)
{
    InstallHelpKey(window, [topicId] { return topicId; });
}

} // namespace Quillmark5
