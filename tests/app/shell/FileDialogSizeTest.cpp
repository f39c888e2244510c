// Every file dialog the program opens, as Qt's dialog on the screen: it
// opens at a size that shows its Size, Type and Date columns whole beside a
// readable Name column, within the screen, in English and German.
#include "app/datasource/SourceKinds.h"
#include "app/dialogs/datawizard/SourcePages.h"
#include "app/dialogs/labelgroup/LabelGroupSources.h"
#include "app/export/ExportFiles.h"
#include "app/session/JobFiles.h"
#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

int32_t LanguageOfCode(const char *code)
{
    for (int32_t language = 1; language <= kLanguageCount; ++language)
        if (LanguageCode(language) == QLatin1String(code))
            return language;
    return 0;
}

// What the shown dialog had, read once its folder was listed.
struct Seen {
    bool found = false;
    QSize size;
    QRect screen;
    int room = 0; // the detail view's width for columns
    int columns = 0;
    QString cut; // the columns narrower than heading or texts
};

// Shows a file dialog the way the program does and reads it while it is
// open, then cancels it.
class DialogWatch {
public:
    explicit DialogWatch(int expectedRows)
        : expectedRows_(expectedRows)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(20);
        clock_.start();
    }
    Seen seen;

private:
    void Poll()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        // Until the fixture folder is listed and its types are read (a hang
        // ends the wait after 20 s).
        const bool listed = tree && tree->model()->rowCount(tree->rootIndex()) >= expectedRows_;
        if (!listed && clock_.elapsed() < 20000)
            return;
        if (listed && !settled_) {
            settled_ = true;
            QTimer::singleShot(400, [this] { settledAt_ = true; });
            return;
        }
        if (listed && !settledAt_ && clock_.elapsed() < 20000)
            return;
        timer_.stop();
        seen.found = tree != nullptr;
        seen.size = dialog->size();
        seen.screen = dialog->screen()->availableGeometry();
        if (tree) {
            const QHeaderView &header = *tree->header();
            seen.room = tree->viewport()->width();
            for (int c = 0; c < header.count(); ++c) {
                if (header.isSectionHidden(c))
                    continue;
                seen.columns += header.sectionSize(c);
                const int needed = c == 0 ? header.sectionSizeHint(c)
                                          : std::max(header.sectionSizeHint(c),
                                                     static_cast<const QAbstractItemView *>(tree)->sizeHintForColumn(c));
                if (header.sectionSize(c) < needed)
                    seen.cut += QStringLiteral(" %1 (%2 < %3)")
                                    .arg(header.model()->headerData(c, Qt::Horizontal).toString())
                                    .arg(header.sectionSize(c))
                                    .arg(needed);
            }
        }
        dialog->reject();
    }

    int expectedRows_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool settled_ = false;
    bool settledAt_ = false;
};

} // namespace

TEST(FileDialogSize, EveryFileDialogShowsItsColumnsWholeWithinTheScreen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder of the files the dialogs list: long and short names, each
    // kind of file they look for, and a folder.
    const char *files[] = {"Shelf labels for the spring catalogue, second proof.lpa", "a.lpl", "logo.png",
                           "addresses.csv", "stock.xls", "stock.xlsx", "export.pdf"};
    for (const char *name : files) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'x'));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Archive 2024")));

    struct Caller {
        const char *kind;
        bool save;
        int32_t title;
        QString (*filter)();
    };
    const Caller callers[] = {
        {"open job", false, 110284, [] { return OpenJobFilter(); }},
        {"save job", true, 110287, [] { return SaveJobFilter(); }},
        {"picture", false, 110085, [] { return GetText(110081); }},
        {"data source", false, kDataFileDialogTitle,
         [] { return GetText(DataFileFilterTextId(SourceKind::DelimitedText, 0)); }},
        {"label-group data file", false, kDataFileDialogTitle,
         [] { return GetText(DataFileFilterTextId(SourceKind::Excel, 0)); }},
        {"export", true, 110948, [] { return ExportFormatFilter(QStringLiteral("PNG")); }},
        {"folder", false, 0, nullptr},
    };
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    for (const char *code : {"en", "de"}) {
        SetLanguageIndex(LanguageOfCode(code));
        for (const Caller &caller : callers) {
            SCOPED_TRACE(std::string(code) + ": " + caller.kind);
            Helper helper; // Qt's dialogs
            const int rows = caller.filter ? 2 : 1; // folders only: the one folder
            DialogWatch watch(rows);
            QString folder = dir.path();
            if (!caller.filter) {
                helper.ShowBrowseFolder(nullptr, 1, QStringLiteral("Folder"), QString(), dir.path());
            } else if (caller.save) {
                QString name = QStringLiteral("job");
                int32_t filterIndex = 1;
                helper.ShowSaveFile(nullptr, name, folder, filterIndex, caller.filter(), GetText(caller.title), 0,
                                    true);
            } else {
                QString name, title, filter = caller.filter();
                bool readOnly = false;
                int32_t filterIndex = 1;
                helper.ShowOpenFile(nullptr, name, 0, title, true, false, readOnly, true, filter, filterIndex, folder,
                                    GetText(caller.title));
            }
            const Seen &seen = watch.seen;
            ASSERT_TRUE(seen.found);
            EXPECT_LE(seen.size.width(), seen.screen.width());
            EXPECT_LE(seen.size.height(), seen.screen.height());
            // Larger than Qt's own first size, which cut the columns.
            EXPECT_GT(seen.size.width(), 624);
            EXPECT_GT(seen.size.height(), 412);
            EXPECT_LE(seen.columns, seen.room);
            EXPECT_TRUE(seen.cut.isEmpty()) << seen.cut.toStdString();
        }
    }
    SetLanguageIndex(kEnglish);
}

} // namespace KV_UNITY_ID
