// The catalogue tab in the sheet layout dialog: the search with its stop
// question and what it disables, the matches and the first one loaded, the
// tree, the double clicks that press OK, the mode setting, the screen-image
// rules of a loaded layout, and every layout the build ships.
#include "CatalogueFixture.h"
#include "LayoutFixture.h"

#include "app/dialogs/layout/CatalogueSearch.h"
#include "app/dialogs/layout/CatalogueTab.h"
#include "app/dialogs/layout/CatalogueTreeModel.h"
#include "app/dialogs/layout/LayoutDialog.h"
#include "app/shell/AppPaths.h"
#include "engine/model/ImagePlus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace KV_UNITY_ID {

using namespace QuillmarkTest;
using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class CatalogueDialogTest : public LayoutJobTest {
protected:
    void SetUp() override
    {
        LayoutJobTest::SetUp();
        dialog_ = std::make_unique<LayoutDialog>();
        dialog_->Prepare(*main_, false);
        tab_ = dialog_->Catalogue();
        tab_->SetRoot(tree_.root);
    }
    template <typename T> T *Find(const QString &name) const
    {
        T *child = dialog_->findChild<T *>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    // Shows the dialog and waits until it is laid out, for the mouse.
    void Show()
    {
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    }
    void Search(const QString &text)
    {
        tab_->SearchText()->setText(text);
        tab_->PressSearch();
        tab_->WaitForSearch();
    }
    QStringList Row(int i) const
    {
        const QTreeWidgetItem *row = tab_->Results()->topLevelItem(i);
        return row ? QStringList{row->text(0), row->text(1)} : QStringList();
    }
    bool ButtonsEnabled() const
    {
        return Find<QPushButton>("cmdDo0")->isEnabled() && Find<QPushButton>("cmdDo1")->isEnabled() &&
               Find<QPushButton>("cmdDo2")->isEnabled();
    }
    // A double click as the mouse makes it: a click, then the second press
    // that the system reports as a double click.
    static void DoubleClick(QWidget *widget, const QPoint &at)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }
    QString File(const QString &relative) const { return tree_.root + "/" + relative; }

    CatalogueTree tree_;
    std::unique_ptr<LayoutDialog> dialog_;
    CatalogueTab *tab_ = nullptr;
};

TEST_F(CatalogueDialogTest, SearchListsBrandAndModelLoadsTheFirstMatchAndEnablesApply)
{
    EXPECT_EQ(dialog_->Tabs()->widget(0), tab_);
    EXPECT_FALSE(Find<QPushButton>("cmdDo1")->isEnabled());
    Search("ab12");
    EXPECT_FALSE(tab_->SearchRunning());
    std::atomic<bool> stop{false};
    EXPECT_EQ(tab_->ResultPaths(), FindLayoutFiles(tree_.root, "ab12", stop));
    EXPECT_EQ(Row(0), QStringList({"A4 sheets", "ab12 plain"}));
    const int sub = tab_->ResultPaths().indexOf(File("A4 sheets/Sub/XAB12.lpl"));
    ASSERT_GE(sub, 0);
    EXPECT_EQ(Row(sub), QStringList({"Sub", "XAB12"}));
    EXPECT_EQ(tab_->Results()->currentItem(), tab_->Results()->topLevelItem(0));

    // The first match is in the controls and the preview; the job is not.
    EXPECT_EQ(dialog_->Form().columns, "2");
    EXPECT_EQ(dialog_->Form().rows, "7");
    EXPECT_EQ(dialog_->Form().brand, "A4 sheets");
    EXPECT_EQ(dialog_->Form().model, "ab12 plain");
    EXPECT_EQ(dialog_->Preview()->LabelCols(), 2);
    EXPECT_EQ(dialog_->Preview()->LabelGroups()->Count(), 0);
    EXPECT_EQ(main_->LabelCols(), 4);
    EXPECT_FALSE(dialog_->Transaction()->PageChanged);
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_EQ(Find<QLabel>("lblSize")->text(), LabelSizeText(100, 41));
    // The brand column fits its widest text.
    QTreeWidget *list = tab_->Results();
    EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance("A4 sheets"));

    // Nothing found, and a missing catalogue: no rows, no message, Apply on.
    dialog_->Transaction()->SetApplyEnabled(false);
    Search("no such layout");
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_TRUE(Find<QPushButton>("cmdDo1")->isEnabled());
    tab_->SetRoot(tree_.root + "/missing");
    Search("ab12");
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(tab_->TreeModel()->rowCount(), 0);
    EXPECT_TRUE(messages_.seam->shown.empty());
}

// Enter in the search box searches, as the search button does, and leaves
// the dialog open.
TEST_F(CatalogueDialogTest, EnterInTheSearchBoxSearches)
{
    dialog_->Tabs()->setCurrentIndex(0);
    tab_->SetManualMode(false);
    Show();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        tab_->Results()->clear();
        QLineEdit *box = tab_->SearchText();
        box->setFocus();
        box->setText(QStringLiteral("ab12"));
        QTest::keyClick(box, key);
        tab_->WaitForSearch();
        std::atomic<bool> stop{false};
        EXPECT_EQ(tab_->ResultPaths(), FindLayoutFiles(tree_.root, "ab12", stop));
        EXPECT_TRUE(dialog_->isVisible());
        EXPECT_FALSE(dialog_->Success());
    }
    EXPECT_TRUE(messages_.seam->shown.empty());
}

TEST_F(CatalogueDialogTest, AnEmptyTextAsksForOneAndDoesNotSearch)
{
    messages_.seam->Answer(MrOk);
    tab_->PressSearch();
    ASSERT_EQ(messages_.seam->shown.size(), 1u);
    EXPECT_EQ(messages_.seam->shown[0].text, GetText(110829));
    EXPECT_EQ(messages_.seam->shown[0].style & 0xF0, MbIconExclamation);
    EXPECT_FALSE(tab_->SearchRunning());
    EXPECT_FALSE(Find<QPushButton>("cmdDo1")->isEnabled());
}

TEST_F(CatalogueDialogTest, WhileASearchRunsNothingElseRunsAndStopAsksFirst)
{
    Show();
    std::atomic<bool> stop{false};
    const QStringList all = FindLayoutFiles(tree_.root, "ab12", stop);

    tab_->SearchText()->setText("ab12");
    tab_->PressSearch();
    ASSERT_TRUE(tab_->SearchRunning());
    EXPECT_EQ(tab_->SearchButton()->text(), GetText(110826));
    EXPECT_TRUE(tab_->SearchButton()->isEnabled());
    EXPECT_FALSE(dialog_->Tabs()->tabBar()->isEnabled());
    // Not even Ctrl+Tab leaves the tab.
    QKeyEvent next(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::sendEvent(dialog_->Tabs(), &next);
    EXPECT_EQ(dialog_->Tabs()->currentIndex(), 0);
    EXPECT_FALSE(tab_->SearchText()->isEnabled());
    EXPECT_FALSE(tab_->Results()->isEnabled());
    EXPECT_FALSE(tab_->ManualBox()->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cmdDo0")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cmdDo1")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cmdDo2")->isEnabled());
    // Neither the close box nor Esc closes the dialog or cancels.
    EXPECT_FALSE(dialog_->close());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog_.get(), &esc);
    dialog_->PressButton(0);
    EXPECT_TRUE(dialog_->isVisible());

    // No: the search runs on to its end.
    messages_.seam->Answer(MrNo);
    tab_->PressSearch();
    ASSERT_EQ(messages_.seam->shown.size(), 1u);
    EXPECT_EQ(messages_.seam->shown[0].text, GetText(110825));
    EXPECT_EQ(messages_.seam->shown[0].style, MbYesNo | MbIconQuestion);
    EXPECT_TRUE(tab_->SearchRunning());
    tab_->WaitForSearch();
    EXPECT_EQ(tab_->ResultPaths(), all);
    EXPECT_EQ(tab_->SearchButton()->text(), GetText(110719));
    EXPECT_TRUE(dialog_->Tabs()->tabBar()->isEnabled());
    EXPECT_TRUE(dialog_->Tabs()->isTabEnabled(1));
    EXPECT_TRUE(ButtonsEnabled());

    // Yes: it ends at once with what it found.
    tab_->PressSearch();
    ASSERT_TRUE(tab_->SearchRunning());
    messages_.seam->Answer(MrYes);
    tab_->PressSearch();
    EXPECT_FALSE(tab_->SearchRunning());
    const QStringList some = tab_->ResultPaths();
    EXPECT_LE(some.size(), all.size());
    EXPECT_EQ(some, all.mid(0, some.size()));
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_TRUE(tab_->ManualBox()->isEnabled());
    // A finished search that was stopped reports nothing later.
    QCoreApplication::processEvents();
    EXPECT_EQ(tab_->ResultPaths(), some);
    EXPECT_TRUE(dialog_->close());
}

TEST_F(CatalogueDialogTest, DoubleClickOnAMatchPressesOk)
{
    Show();
    Search("xab12");
    QTreeWidget *list = tab_->Results();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    const QPoint at = list->visualItemRect(list->topLevelItem(0)).center();
    // The quantity offer for the new grid.
    messages_.seam->Answer(MrNo);
    DoubleClick(list->viewport(), at);
    EXPECT_TRUE(dialog_->Success());
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(main_->LabelCols(), 4);
    EXPECT_EQ(main_->LabelRows(), 10);
    EXPECT_EQ(main_->LayoutBrand(), "Sub");
    EXPECT_EQ(main_->LayoutName(), "XAB12");
    EXPECT_FALSE(ReadSetting("LayoutSearchMode", true).toBool());
}

// Settings that cannot be written (here a folder where the file belongs)
// neither keep the dialog open nor throw out of its button: the mode holds
// for the session and the user is told once which file could not be kept.
TEST_F(CatalogueDialogTest, SettingsThatCannotBeWrittenDoNotKeepTheDialogOpen)
{
    Show();
    ASSERT_TRUE(QDir().mkpath(sandbox_.UserFile()));
    QTest::mouseClick(tab_->ManualBox(), Qt::LeftButton, {}, QPoint(6, tab_->ManualBox()->height() / 2));
    ASSERT_TRUE(tab_->ManualMode());
    messages_.seam->Answer(MrOk);
    EXPECT_NO_THROW(dialog_->PressButton(0));
    EXPECT_FALSE(dialog_->isVisible());
    ASSERT_EQ(messages_.seam->shown.size(), 1u);
    EXPECT_TRUE(messages_.seam->shown[0].text.contains(sandbox_.UserFile()));
    EXPECT_TRUE(ReadSetting("LayoutSearchMode", false).toBool());
}

TEST_F(CatalogueDialogTest, TheModeIsKeptInTheSettingsAndShowsTreeOrSearch)
{
    Show();
    EXPECT_FALSE(tab_->ManualMode());
    EXPECT_TRUE(tab_->Results()->isVisible());
    EXPECT_FALSE(tab_->Tree()->isVisible());
    QTest::mouseClick(tab_->ManualBox(), Qt::LeftButton, {}, QPoint(6, tab_->ManualBox()->height() / 2));
    EXPECT_TRUE(tab_->ManualMode());
    EXPECT_FALSE(tab_->Results()->isVisible());
    EXPECT_FALSE(tab_->SearchText()->isVisible());
    EXPECT_FALSE(tab_->SearchButton()->isVisible());
    EXPECT_TRUE(tab_->Tree()->isVisible());
    dialog_->PressButton(0);
    EXPECT_TRUE(ReadSetting("LayoutSearchMode", false).toBool());

    LayoutDialog again;
    again.Prepare(*main_, false);
    EXPECT_TRUE(again.Catalogue()->ManualMode());
    // The shipped catalogue is the tab's folder.
    EXPECT_EQ(again.Catalogue()->Root(), LayoutsFolder());
}

TEST_F(CatalogueDialogTest, TreeLoadsLayoutFilesAndDoubleClickPressesOkOnlyOnThem)
{
    tab_->SetManualMode(true);
    Show();
    QTreeView *view = tab_->Tree();
    CatalogueTreeModel *model = tab_->TreeModel();
    const QModelIndex a4 = model->index(0, 0);
    ASSERT_EQ(a4.data().toString(), "A4 sheets");
    view->expand(a4);
    EXPECT_EQ(model->rowCount(a4), 4);
    auto nodeAt = [&](const QString &text) {
        for (int r = 0; r < model->rowCount(a4); ++r)
            if (model->index(r, 0, a4).data().toString() == text)
                return model->index(r, 0, a4);
        ADD_FAILURE() << text.toStdString();
        return QModelIndex();
    };
    auto click = [&](const QModelIndex &index) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    };

    click(nodeAt("ab12 plain"));
    EXPECT_EQ(dialog_->Form().columns, "2");
    EXPECT_EQ(dialog_->Form().rows, "7");
    // A click on the same node again loads it again over an edit.
    Find<QLineEdit>("txtColRow0")->setText("1");
    click(nodeAt("ab12 plain"));
    EXPECT_EQ(dialog_->Form().columns, "2");

    // A label file without the layout flag loads nothing, and its double
    // click presses nothing.
    click(nodeAt("labels only ab12"));
    EXPECT_EQ(dialog_->Form().columns, "2");
    DoubleClick(view->viewport(), view->visualRect(nodeAt("labels only ab12")).center());
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_FALSE(dialog_->Success());
    // A folder's double click opens it and presses nothing.
    const QModelIndex sub = nodeAt("Sub");
    DoubleClick(view->viewport(), view->visualRect(sub).center());
    EXPECT_TRUE(dialog_->isVisible());

    messages_.seam->Answer(MrNo); // the quantity offer
    DoubleClick(view->viewport(), view->visualRect(nodeAt("other")).center());
    EXPECT_TRUE(dialog_->Success());
    EXPECT_EQ(main_->LabelCols(), 3);
    EXPECT_EQ(main_->LabelRows(), 8);
    EXPECT_TRUE(ReadSetting("LayoutSearchMode", false).toBool());
}

TEST_F(CatalogueDialogTest, ScreenImageOfTheUserStaysUntilALayoutBringsItsOwn)
{
    auto *zoom = Find<QComboBox>("cboPicZoom");
    auto *align = Find<QComboBox>("cboPicAlign");
    auto *alpha = Find<QSlider>("sldAlpha");
    auto *interpolation = Find<QComboBox>("cboInterpol");
    auto *thumb = Find<QLabel>("imgPic");
    LayoutTransaction &t = *dialog_->Transaction();

    // The user's own picture, own size, right bottom, 100, bicubic.
    const QByteArray mine = Png(10, 10, qRgb(0, 200, 0));
    t.TakeScreenImage(mine);
    zoom->setCurrentIndex(0);
    align->setCurrentIndex(8);
    alpha->setValue(100);
    interpolation->setCurrentIndex(3);
    ASSERT_TRUE(t.HasScreenImage());

    // A layout without a picture keeps it, with its settings.
    dialog_->LoadLayoutFile(File("A4 sheets/ab12 plain.lpl"));
    EXPECT_EQ(dialog_->Form().columns, "2");
    EXPECT_EQ(t.ScreenImageBytes(), mine);
    EXPECT_TRUE(t.HasScreenImage());
    EXPECT_EQ(zoom->currentIndex(), 0);
    EXPECT_EQ(align->currentIndex(), 8);
    EXPECT_EQ(alpha->value(), 100);
    EXPECT_EQ(interpolation->currentIndex(), 3);
    EXPECT_EQ(t.WorkingScreenImage()->PictureAlign(), ScreenImageAlignFlags(0, 8));
    EXPECT_FLOAT_EQ(t.WorkingScreenImage()->Alpha(), OpacityOf(100));
    EXPECT_EQ(t.WorkingScreenImage()->InterpolationMode(), 4);
    EXPECT_TRUE(t.WorkingScreenImage()->HasPicture());
    EXPECT_FALSE(thumb->pixmap().isNull());

    // One with its own picture replaces it, settings and all...
    dialog_->LoadLayoutFile(File("A4 sheets/other.lpl"));
    EXPECT_EQ(dialog_->Form().columns, "3");
    EXPECT_FALSE(t.HasScreenImage());
    EXPECT_FALSE(t.ScreenImageBytes().isEmpty());
    EXPECT_NE(t.ScreenImageBytes(), mine);
    EXPECT_EQ(zoom->currentIndex(), 1);
    EXPECT_EQ(align->currentIndex(), 4);
    EXPECT_EQ(alpha->value(), TransparencyOf(0.8f));
    EXPECT_TRUE(t.WorkingScreenImage()->HasPicture());
    EXPECT_FALSE(thumb->pixmap().isNull());
    // ...and Apply gives the job the layout's picture.
    messages_.seam->Answer(MrNo); // the quantity offer
    dialog_->PressButton(1);
    ASSERT_TRUE(main_->LayoutScreenImage()->HasPicture());
    EXPECT_EQ(main_->LayoutScreenImage()->Picture()->Image().size(),
              QImage::fromData(CatalogueTree::PictureBytes()).size());

    // The next layout without a picture clears it.
    dialog_->LoadLayoutFile(File("A4 sheets/Sub/XAB12.lpl"));
    EXPECT_EQ(dialog_->Form().columns, "4");
    EXPECT_TRUE(t.ScreenImageBytes().isEmpty());
    EXPECT_TRUE(thumb->pixmap().isNull());
}

TEST_F(CatalogueDialogTest, FilesThatAreNoLayoutsLoadNothing)
{
    const LayoutForm before = dialog_->Form();
    for (const char *name : {"A4 sheets/labels only ab12.lpl", "A4 sheets/Sub/junk ab12.lpl",
                             "A4 sheets/link ab12.lpl", "missing.lpl", ""}) {
        dialog_->LoadLayoutFile(QString::fromUtf8(name).isEmpty() ? QString() : File(name));
        EXPECT_EQ(dialog_->Form().columns, before.columns) << name;
        EXPECT_EQ(dialog_->Form().rows, before.rows) << name;
        EXPECT_FALSE(Find<QPushButton>("cmdDo1")->isEnabled()) << name;
    }
}

// Every layout the build ships loads as a layout with labels of the size
// its name gives, under its folder's brand.
TEST_F(CatalogueDialogTest, EveryShippedLayoutLoadsWithTheLabelSizeOfItsName)
{
    const QString root = LayoutsFolder();
    ASSERT_FALSE(root.isEmpty());
    ASSERT_TRUE(QFileInfo(root).isDir()) << root.toStdString();
    QStringList folders;
    for (const QString &name : ListCatalogueFolder(root).folders)
        folders.append(name);
    EXPECT_EQ(folders, QStringList({"A4 sheets", "Letter sheets", "Rolls"}));

    const QRegularExpression size(R"((\d+(?:\.\d+)?) x (\d+(?:\.\d+)?) (mm|in)$)");
    const QRegularExpression round(R"((\d+(?:\.\d+)?) (mm|in) round$)");
    int count = 0;
    QDirIterator it(root, {"*.lpl"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString title = QFileInfo(path).completeBaseName();
        const QString brand = QFileInfo(path).dir().dirName();
        SCOPED_TRACE(path.toStdString());
        ++count;
        EXPECT_TRUE(IsLayoutFile(*dialog_->Preview(), path));
        dialog_->LoadLayoutFile(path);
        const LayoutForm form = dialog_->Form();
        EXPECT_EQ(form.brand, brand);
        EXPECT_EQ(form.model, title);
        EXPECT_FALSE(form.description.isEmpty());
        EXPECT_EQ(form.paperType, brand == "Rolls" ? 1 : 0);
        float width = 0;
        float height = 0;
        ComputeLabelSize(*main_, form, width, height);
        EXPECT_GT(width, 0);
        EXPECT_GT(height, 0);

        float nameWidth = 0;
        float nameHeight = 0;
        float unit = 1;
        if (const QRegularExpressionMatch m = size.match(title); m.hasMatch()) {
            nameWidth = m.captured(1).toFloat();
            nameHeight = m.captured(2).toFloat();
            unit = m.captured(3) == "in" ? 25.4f : 1;
        } else if (const QRegularExpressionMatch r = round.match(title); r.hasMatch()) {
            nameWidth = nameHeight = r.captured(1).toFloat();
            unit = r.captured(2) == "in" ? 25.4f : 1;
        } else {
            ADD_FAILURE() << "no label size in the name";
        }
        EXPECT_NEAR(dialog_->Preview()->LabelWidth(), nameWidth * unit, 0.1);
        EXPECT_NEAR(dialog_->Preview()->LabelHeight(), nameHeight * unit, 0.1);
        EXPECT_NEAR(width, nameWidth * unit, 0.1);
        EXPECT_NEAR(height, nameHeight * unit, 0.1);
    }
    EXPECT_GE(count, 25);
}

} // namespace

} // namespace KV_UNITY_ID
