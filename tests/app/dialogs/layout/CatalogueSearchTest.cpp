// The catalogue on disk: brand and model of a path, the name test, the
// search over a tree with links, odd names, hidden and unreadable folders,
// the folder listing of the tree, and which files count as layouts.
#include "CatalogueFixture.h"

#include "app/dialogs/layout/CatalogueSearch.h"
#include "app/dialogs/layout/CatalogueTreeModel.h"
#include "engine/control/LabelPrinter.h"

#include <QSet>
#include <atomic>
#include <fcntl.h>
#include <unistd.h>

namespace KV_UNITY_ID {

using namespace QuillmarkTest;
using namespace Quillmark5;

namespace {

QStringList Relative(const QString &root, const QStringList &paths)
{
    QStringList out;
    for (const QString &p : paths) {
        EXPECT_TRUE(p.startsWith(root + "/")) << p.toStdString();
        out.append(p.mid(root.size() + 1));
    }
    return out;
}

QSet<QString> SetOf(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

TEST(CatalogueSearch, SplitLayoutPathGivesTheFileFolderAsBrand)
{
    const struct {
        const char *path;
        bool ok;
        const char *brand;
        const char *model;
    } cases[] = {
        {"/cat/A4 sheets/Sub/XAB12.lpl", true, "Sub", "XAB12"},
        {"/cat/A4 sheets/3 x 10 - 2.625 x 1 in.lpl", true, "A4 sheets", "3 x 10 - 2.625 x 1 in"},
        {"/cat/Rolls/name.with.dots.lpl", true, "Rolls", "name.with.dots"},
        {"XAB12.lpl", false, "", ""},
        {"/XAB12.lpl", false, "", ""},
        {"/cat/Rolls/no extension", false, "", ""},
    };
    for (const auto &c : cases) {
        QString brand = "stale";
        QString model = "stale";
        EXPECT_EQ(SplitLayoutPath(QString::fromUtf8(c.path), brand, model), c.ok) << c.path;
        EXPECT_EQ(brand, QString::fromUtf8(c.brand)) << c.path;
        EXPECT_EQ(model, QString::fromUtf8(c.model)) << c.path;
    }
}

// The name must match "*" text "*.lpl" as the file listing matches (only
// "*" and "?" are wildcards) and as the Like operator matches ("#" a digit,
// brackets a list), both in capitals.
TEST(CatalogueSearch, NamesMatchTheListingPatternAndTheLikePattern)
{
    const struct {
        const char *name;
        const char *text;
        bool match;
    } cases[] = {
        {"xAB12y.lpl", "ab12", true},
        {"ab12.LPL", "AB12", true},
        {"ab1.lpl", "ab12", false},
        {"ab12.lpl.bak", "ab12", false},
        {"ab12.txt", "ab12", false},
        {"x.lpl", "lpl", false}, // the extension is no part of the name
        {"x.lpl", "x.lpl", false},
        {"a?c.lpl", "?", true}, // "?" is any character
        {"abc.lpl", "?", true},
        {"abc.lpl", "a?c", true},
        {"ac.lpl", "a?c", false},
        {"a*c.lpl", "a*c", true},
        {"abbbc.lpl", "a*c", true}, // "*" any run of characters
        {"x#1.lpl", "#", true},     // a "#" and a digit
        {"x#.lpl", "#", false},     // a "#" but no digit
        {"x1.lpl", "#", false},     // a digit but no "#"
        {"[a].lpl", "[a]", true},   // "[a]" as itself, and an "a"
        {"a.lpl", "[a]", false},
        {"[b].lpl", "[!b]", false},
        {"ab.lpl", "[", false}, // an unclosed bracket finds nothing
        {"ÄRGER.lpl", "ärg", true},
        {"STRASSE.lpl", "straße", false}, // capitals letter by letter: "ß" is not "SS"
        {"anything.lpl", "", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LayoutNameMatches(QString::fromUtf8(c.name), QString::fromUtf8(c.text)), c.match)
            << c.name << " / " << c.text;
}

TEST(CatalogueSearch, FindsEveryFileByNameAtAnyDepthOnceWithoutLinksOrHiddenFolders)
{
    CatalogueTree tree;
    std::atomic<bool> stop{false};
    const QStringList found = Relative(tree.root, FindLayoutFiles(tree.root, "ab12", stop));

    QStringList expected = {"A4 sheets/ab12 plain.lpl", "A4 sheets/labels only ab12.lpl",
                            "A4 sheets/Sub/junk ab12.lpl", "A4 sheets/Sub/XAB12.lpl",
                            "P1/Same/one ab12.lpl", "P2/Same/two AB12.lpl"};
    for (const QString &name : CatalogueTree::OddNames())
        if (LayoutNameMatches(name, "ab12"))
            expected.append("Odd/" + name);
    if (!CatalogueTree::FolderModesHold())
        expected.append("Locked/locked ab12.lpl");
    // Each real file once: the loop and the link to a file add nothing.
    EXPECT_EQ(found.size(), expected.size()) << found.join(" | ").toStdString();
    EXPECT_EQ(SetOf(found), SetOf(expected)) << found.join(" | ").toStdString();
    // A folder's own files come before its sub-folders', in name order.
    EXPECT_LT(found.indexOf("A4 sheets/ab12 plain.lpl"), found.indexOf("A4 sheets/labels only ab12.lpl"));
    EXPECT_LT(found.indexOf("A4 sheets/labels only ab12.lpl"), found.indexOf("A4 sheets/Sub/junk ab12.lpl"));
    EXPECT_LT(found.indexOf("P1/Same/one ab12.lpl"), found.indexOf("P2/Same/two AB12.lpl"));
}

TEST(CatalogueSearch, OddCharactersInTheTree)
{
    CatalogueTree tree;
    std::atomic<bool> stop{false};
    // "?" and "*" find every layout.
    const QStringList every = Relative(tree.root, FindLayoutFiles(tree.root, "*", stop));
    EXPECT_TRUE(every.contains("Odd/ha#sh.lpl"));
    EXPECT_TRUE(every.contains("Odd/st*r ab12.lpl"));
    EXPECT_TRUE(every.contains("A4 sheets/ab12 plain.lpl"));
    EXPECT_EQ(Relative(tree.root, FindLayoutFiles(tree.root, "?", stop)), every);
    const struct {
        const char *text;
        QStringList names;
    } cases[] = {
        {"#", {}}, // "ha#sh" holds no digit
        {"[?]", {}}, // the listing wants the brackets themselves
        {"[ab12]", {"Odd/br[ab12].lpl"}},
        {"äb12 SS", {}}, // "ß" is not "ss"
        {"ÉTIQUETTE äb12", {QString::fromUtf8("Odd/Étiquette ÄB12 ß.lpl")}},
        {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         {"Odd/ab12" + QString(247, 'x') + ".lpl"}},
        {"ab12 folder", {}}, // folders are never matched by their names
        {"hidden", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Relative(tree.root, FindLayoutFiles(tree.root, QString::fromUtf8(c.text), stop)), c.names)
            << c.text;
}

TEST(CatalogueSearch, StopKeepsWhatWasFoundAndAMissingRootFindsNothing)
{
    CatalogueTree tree;
    std::atomic<bool> stop{false};
    const QStringList all = FindLayoutFiles(tree.root, "ab12", stop);
    ASSERT_GT(all.size(), 3);

    // Stopped after the twelfth folder entry.
    int entries = 0;
    const QStringList some = FindLayoutFiles(tree.root, "ab12", stop, [&] {
        if (++entries == 12)
            stop = true;
    });
    EXPECT_TRUE(stop);
    EXPECT_LT(some.size(), all.size());
    for (int i = 0; i < some.size(); ++i)
        EXPECT_TRUE(all.contains(some[i])) << some[i].toStdString();

    std::atomic<bool> go{false};
    EXPECT_TRUE(FindLayoutFiles(tree.root + "/missing", "ab12", go).isEmpty());
    EXPECT_TRUE(FindLayoutFiles(QString(), "ab12", go).isEmpty());
    EXPECT_TRUE(FindLayoutFiles(tree.root, QString(), go).isEmpty());
    // A trailing slash on the root changes nothing.
    EXPECT_EQ(FindLayoutFiles(tree.root + "/", "ab12", go), all);
}

TEST(CatalogueSearch, NamesThatAreNoTextAreLeftOut)
{
    // A name in another encoding than UTF-8 could not be opened again by
    // its text: neither listed nor found.
    CatalogueTree tree;
    const QByteArray folder = QFile::encodeName(tree.root + "/A4 sheets/");
    const QByteArray bad = folder + "bad \xff ab12.lpl";
    const int fd = ::open(bad.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    std::atomic<bool> stop{false};
    const QStringList found = FindLayoutFiles(tree.root + "/A4 sheets", "ab12", stop);
    EXPECT_EQ(Relative(tree.root + "/A4 sheets", found),
              QStringList({"ab12 plain.lpl", "labels only ab12.lpl", "Sub/junk ab12.lpl", "Sub/XAB12.lpl"}));
    EXPECT_FALSE(ListCatalogueFolder(tree.root + "/A4 sheets").files.join("|").contains("bad"));
}

TEST(CatalogueSearch, UnreadableFolderIsPassedOver)
{
    if (!CatalogueTree::FolderModesHold())
        GTEST_SKIP() << "running as root: folder modes do not keep this process out";
    CatalogueTree tree;
    std::atomic<bool> stop{false};
    const QStringList found = FindLayoutFiles(tree.root, "locked", stop);
    EXPECT_TRUE(found.isEmpty());
    EXPECT_TRUE(ListCatalogueFolder(tree.root + "/Locked").files.isEmpty());
}

TEST(CatalogueSearch, FolderListingHasFoldersAndLayoutFilesInNameOrderWithoutLinks)
{
    CatalogueTree tree;
    CatalogueTree::WriteBytes(tree.root + "/A4 sheets/3 x 10 - a.lpl", "x");
    CatalogueTree::WriteBytes(tree.root + "/A4 sheets/3 x 8 - b.lpl", "x");
    const CatalogueListing a4 = ListCatalogueFolder(tree.root + "/A4 sheets");
    EXPECT_EQ(a4.folders, QStringList({"Sub"}));
    // Letter case aside, numbers by value.
    EXPECT_EQ(a4.files, QStringList({"3 x 8 - b.lpl", "3 x 10 - a.lpl", "ab12 plain.lpl", "labels only ab12.lpl",
                                     "other.lpl"}));
    const CatalogueListing top = ListCatalogueFolder(tree.root);
    EXPECT_EQ(top.folders,
              QStringList({"A4 sheets", "ab12 folder", "Locked", "Odd", "P1", "P2"})); // no "loop", no ".hidden"
    EXPECT_TRUE(top.files.isEmpty());
    EXPECT_TRUE(ListCatalogueFolder(tree.root + "/missing").folders.isEmpty());
    // A link to a folder is not listed as one.
    EXPECT_TRUE(ListCatalogueFolder(tree.root + "/loop").folders.isEmpty());
}

TEST(CatalogueSearch, OnlyRegularFilesWithTheLayoutFlagAreLayouts)
{
    CatalogueTree tree;
    auto control = kvLabelPrinter5::LabelPrinter::Create();
    control->InitProperties();
    // Another program's label file: the engine refuses it with error 321.
    const QString foreign = tree.root + "/foreign.lpl";
    {
        QFile file(tree.root + "/A4 sheets/ab12 plain.lpl");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        const QByteArray mine = kvLabelPrinter5::LabelFileIdentity().toLatin1();
        QByteArray other = mine;
        other[other.size() - 1] = other[other.size() - 1] ^ 0x20;
        ASSERT_TRUE(bytes.contains(mine));
        bytes.replace(mine, other);
        CatalogueTree::WriteBytes(foreign, bytes);
        EXPECT_THROW(control->FileType(foreign), platform::ComError);
    }
    const struct {
        const char *path;
        bool layout;
    } cases[] = {
        {"/A4 sheets/ab12 plain.lpl", true},
        {"/A4 sheets/Sub/XAB12.lpl", true},
        {"/A4 sheets/link ab12.lpl", false},       // a link, even to a layout
        {"/A4 sheets/labels only ab12.lpl", false}, // no layout flag
        {"/A4 sheets/Sub/junk ab12.lpl", false},    // no label file
        {"/foreign.lpl", false},
        {"/missing.lpl", false},
        {"/A4 sheets", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsLayoutFile(*control, tree.root + QString::fromUtf8(c.path)), c.layout) << c.path;
    EXPECT_FALSE(IsLayoutFile(*control, QString()));
}

TEST(CatalogueTree, FoldersAreListedOnceWhenFirstExpandedAndKeyedByPath)
{
    CatalogueTree tree;
    CatalogueTreeModel model;
    const QIcon closed(QPixmap(16, 16));
    QPixmap openPixmap(16, 16);
    openPixmap.fill(Qt::red);
    const QIcon open(openPixmap);
    model.SetIcons(closed, open, QIcon());
    model.SetRoot(tree.root);

    // The root lists its folders only.
    QStringList top;
    for (int r = 0; r < model.rowCount(); ++r)
        top.append(model.index(r, 0).data().toString());
    EXPECT_EQ(top, QStringList({"A4 sheets", "ab12 folder", "Locked", "Odd", "P1", "P2"}));

    const QModelIndex a4 = model.index(0, 0);
    EXPECT_TRUE(model.IsFolder(a4));
    EXPECT_EQ(model.PathOf(a4), tree.root + "/A4 sheets");
    EXPECT_EQ(model.rowCount(a4), 0);
    EXPECT_TRUE(model.hasChildren(a4));
    ASSERT_TRUE(model.canFetchMore(a4));
    model.fetchMore(a4);
    model.fetchMore(a4); // a second expansion lists nothing again
    QStringList children;
    for (int r = 0; r < model.rowCount(a4); ++r)
        children.append(model.index(r, 0, a4).data().toString());
    EXPECT_EQ(children, QStringList({"Sub", "ab12 plain", "labels only ab12", "other"}));
    const QModelIndex file = model.index(1, 0, a4);
    EXPECT_FALSE(model.IsFolder(file));
    EXPECT_EQ(model.PathOf(file), tree.root + "/A4 sheets/ab12 plain.lpl");
    EXPECT_EQ(model.parent(file), a4);
    EXPECT_FALSE(model.hasChildren(file));

    // Two folders named "Same" each list their own file.
    QStringList sameFiles;
    for (int r : {4, 5}) {
        const QModelIndex parent = model.index(r, 0);
        model.fetchMore(parent);
        const QModelIndex same = model.index(0, 0, parent);
        ASSERT_EQ(same.data().toString(), "Same");
        model.fetchMore(same);
        ASSERT_EQ(model.rowCount(same), 1);
        sameFiles.append(model.PathOf(model.index(0, 0, same)));
    }
    EXPECT_EQ(sameFiles, QStringList({tree.root + "/P1/Same/one ab12.lpl", tree.root + "/P2/Same/two AB12.lpl"}));

    // An empty folder loses its expander once listed.
    QDir().mkpath(tree.root + "/Empty");
    model.SetRoot(tree.root);
    const QModelIndex empty = model.index(2, 0);
    ASSERT_EQ(empty.data().toString(), "Empty");
    EXPECT_TRUE(model.hasChildren(empty));
    model.fetchMore(empty);
    EXPECT_FALSE(model.hasChildren(empty));

    // Pictures follow the expansion.
    const QModelIndex first = model.index(0, 0);
    EXPECT_EQ(first.data(Qt::DecorationRole).value<QIcon>().cacheKey(), closed.cacheKey());
    model.SetExpanded(first, true);
    EXPECT_EQ(first.data(Qt::DecorationRole).value<QIcon>().cacheKey(), open.cacheKey());
    model.SetExpanded(first, false);
    EXPECT_EQ(first.data(Qt::DecorationRole).value<QIcon>().cacheKey(), closed.cacheKey());

    // A missing root: an empty tree.
    model.SetRoot(tree.root + "/missing");
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace

} // namespace KV_UNITY_ID
