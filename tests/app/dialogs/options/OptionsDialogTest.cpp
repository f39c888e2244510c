// The options dialog on a real main window: Apply and Cancel put every kind
// of target back (the view, the main window, the stored settings), Default
// resets the page shown only, the list and number rows map their values,
// and a hand-edited settings file opens on the defaults.
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/SelectionOverlay.h"
#include "app/mainwindow/StatusPanels.h"
#include "tests/app/dialogs/options/OptionsFixture.h"

#include "app/help/HelpLinks.h"
#include "app/mainwindow/StatusPanel.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "app/support/FixedFrame.h"
#include "app/support/UrlOpenerScope.h"
#include "platform/ComError.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace QuillmarkTest {
namespace {

using namespace Quillmark5;

TEST_F(OptionsTest, TheDialogIsWindowModalAndRemembersItsPage)
{
    LoadWindow();
    // The toolbar's Options button opens it.
    window_->Toolbar().ToolbarButtonClick("OPTIONS");
    dialog_ = window_->findChild<OptionsDialog *>();
    ASSERT_NE(dialog_, nullptr);
    EXPECT_FALSE(window_->isEnabled());
    EXPECT_TRUE(dialog_->isEnabled());
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(dialog_->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog_->OptionsPage(), 0);
    EXPECT_EQ(dialog_->windowTitle(), GetText(102019));
    // Switching pages enables nothing.
    dialog_->Tabs()->setCurrentIndex(3);
    EXPECT_EQ(dialog_->OptionsPage(), 3);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_NE(dialog_->Swatch("ColorMargins"), nullptr);
    EXPECT_EQ(dialog_->Control("WarningDelete"), nullptr);
    // The help button and F1 open the page's topic.
    {
        UrlOpenerScope pages;
        SetHelpRoot(KV_SOURCE_DIR "/resources");
        dialog_->HelpButton()->click();
        QTest::keyRelease(dialog_->Control("MarginMode"), Qt::Key_F1);
        SetHelpRoot(QString());
        const QUrl margins = QUrl::fromLocalFile(KV_SOURCE_DIR "/resources/help/margins/index.html");
        EXPECT_EQ(pages.opened, std::vector<QUrl>({margins, margins}));
    }
    Press(0);
    EXPECT_TRUE(window_->isEnabled());
    Open();
    EXPECT_EQ(dialog_->OptionsPage(), 3);
    EXPECT_EQ(dialog_->Tabs()->currentIndex(), 3);
    // The close box keeps the page of the last button.
    dialog_->Tabs()->setCurrentIndex(5);
    dialog_->close();
    dialog_ = nullptr;
    QCoreApplication::processEvents();
    EXPECT_TRUE(window_->isEnabled());
    Open();
    EXPECT_EQ(dialog_->OptionsPage(), 3);
}

// The close box remembers no page: the next opening shows the page of the
// last OK, Apply or Cancel, or the first page when none was pressed.
TEST_F(OptionsTest, AfterTheCloseBoxTheDialogOpensOnThePageOfTheLastButton)
{
    struct Case {
        const char *name;
        int pressedOn; // -1: no button pressed before the close box
        int button;
        int expected;
    } cases[] = {
        {"no button", -1, 0, 0},
        {"OK", 3, 0, 3},
        {"Apply", 2, 1, 2},
        {"Cancel", 4, 2, 4},
    };
    for (const Case &c : cases) {
        Quillmark5::OptionsDialog::Placement() = Quillmark5::DialogPlacement();
        window_.reset();
        Open(1);
        if (c.pressedOn >= 0) {
            dialog_->Tabs()->setCurrentIndex(c.pressedOn);
            // Apply takes a change to be pressed.
            if (c.button == 1)
                Row<QCheckBox>("MouseTracking")->click();
            Press(c.button);
            if (c.button != 1)
                Open();
        }
        dialog_->Tabs()->setCurrentIndex(5);
        dialog_->close();
        dialog_ = nullptr;
        QCoreApplication::processEvents();
        Open();
        EXPECT_EQ(dialog_->OptionsPage(), c.expected) << c.name;
        EXPECT_EQ(dialog_->Tabs()->currentIndex(), c.expected) << c.name;
        dialog_->close();
        dialog_ = nullptr;
        QCoreApplication::processEvents();
    }
}

// The dialog's frame is fixed on every page: a resize leaves it as it is.
TEST_F(OptionsTest, TheFrameCannotBeResized)
{
    Open(0);
    ExpectFixedFrameOnEveryPage(*dialog_, *dialog_->Tabs());
}

TEST_F(OptionsTest, AColourAppliedThenCancelledIsBackInTheView)
{
    LoadWindow();
    const platform::OleColor before = c_->ColorPaper();
    Open(1);
    AnswerColorDialog(0x3366CC);
    dialog_->EditSwatchColor("ColorPaper");
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_EQ(c_->ColorPaper(), before);
    Press(1);
    EXPECT_EQ(c_->ColorPaper(), 0x3366CCu);
    EXPECT_FALSE(ApplyEnabled());
    Press(2);
    EXPECT_EQ(c_->ColorPaper(), before);
}

TEST_F(OptionsTest, EditAutoStartAppliedThenCancelledRestoresWindowAndStore)
{
    Open(0);
    ASSERT_TRUE(window_->Options().AutoStartEditor());
    Row<QCheckBox>("EditAutoStart")->click();
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(window_->Options().AutoStartEditor());
    Press(1);
    EXPECT_FALSE(window_->Options().AutoStartEditor());
    EXPECT_FALSE(ReadSetting("EditAutoStart", true).toBool());
    Press(2);
    EXPECT_TRUE(window_->Options().AutoStartEditor());
    EXPECT_TRUE(ReadSetting("EditAutoStart", false).toBool());
}

// Cancel reached with Tab and pressed with Enter cancels: it pressed OK, the
// default button, and kept the change.
TEST_F(OptionsTest, EnterOnTheFocusedCancelCancels)
{
    Open(0);
    ASSERT_TRUE(window_->Options().AutoStartEditor());
    Row<QCheckBox>("EditAutoStart")->click();
    dialog_->Button(2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog_->Button(2), Qt::Key_Return);
    EXPECT_FALSE(dialog_->isVisible());
    dialog_ = nullptr;
    QCoreApplication::processEvents();
    EXPECT_TRUE(window_->Options().AutoStartEditor());
    EXPECT_TRUE(ReadSetting("EditAutoStart", false).toBool());
}

// Tab runs from the tabs through the page shown to the button row, on every
// page, whose controls are made when it shows.
TEST_F(OptionsTest, TabGoesThroughThePageBeforeTheButtons)
{
    Open(0);
    for (int page : {0, 2, 5}) {
        SCOPED_TRACE(page);
        dialog_->Tabs()->setCurrentIndex(page);
        QList<QWidget *> order;
        for (QWidget *w = dialog_->nextInFocusChain(); w != dialog_; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog_) && w->isEnabled())
                order << w;
        ASSERT_GE(order.size(), 5);
        const qsizetype ok = order.indexOf(dialog_->Button(0));
        ASSERT_GE(ok, 0);
        for (qsizetype i = 0; i < order.size(); ++i) {
            if (dialog_->Tabs()->currentWidget()->isAncestorOf(order[i])) {
                EXPECT_LT(i, ok) << order[i]->objectName().toStdString();
            }
        }
        EXPECT_EQ(order.back(), dialog_->Button(2));
    }
}

TEST_F(OptionsTest, TheUnitAppliedThenCancelledRestoresRulersAndStatusPanels)
{
    LoadWindow();
    c_->SetRulersMode(kvLabelPrinter5::kvRM_Centimeters);
    window_->StatusPanels().UpdateLayoutInfo();
    const QString centimetres = window_->StatusPanels().Panel("PAPERSIZE")->Text();
    Open(0);
    Row<QComboBox>("UnitOfMeasure")->setCurrentIndex(1);
    Press(1);
    EXPECT_EQ(c_->RulersMode(), kvLabelPrinter5::kvRM_Inches);
    EXPECT_NE(window_->StatusPanels().Panel("PAPERSIZE")->Text(), centimetres);
    Press(2);
    EXPECT_EQ(c_->RulersMode(), kvLabelPrinter5::kvRM_Centimeters);
    EXPECT_EQ(window_->StatusPanels().Panel("PAPERSIZE")->Text(), centimetres);
}

TEST_F(OptionsTest, DefaultResetsThePageShownOnlyAndChangesNothingUntilApply)
{
    LoadWindow();
    window_->Options().SetWarningDelete(false);
    window_->Options().SetWarningMerge(0);
    c_->SetRulersMode(kvLabelPrinter5::kvRM_Centimeters);
    c_->SetShadowSize(3);
    Open(0);
    dialog_->DefaultButton()->click();
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(Row<QCheckBox>("WarningDelete")->isChecked());
    EXPECT_EQ(Row<QComboBox>("WarningMerge")->currentIndex(), 2);
    // The unit keeps its value (its default is inches).
    EXPECT_EQ(Current("UnitOfMeasure").toInt(), 0);
    EXPECT_EQ(Row<QComboBox>("UnitOfMeasure")->currentIndex(), 0);
    // Other pages keep theirs; nothing has reached the window yet.
    EXPECT_EQ(Current("ShadowSize").toInt(), 3);
    EXPECT_FALSE(window_->Options().WarningDelete());

    dialog_->Tabs()->setCurrentIndex(6);
    SetLanguageIndex(kEnglish);
    Row<QComboBox>("ToolbarIconSize")->setCurrentIndex(0);
    dialog_->DefaultButton()->click();
    EXPECT_EQ(Current("Language").toInt(), kEnglish);
    EXPECT_EQ(Current("ToolbarIconSize").toInt(), dialog_->Settings().Setting("ToolbarIconSize").Default.toInt());

    Press(1);
    EXPECT_TRUE(window_->Options().WarningDelete());
    EXPECT_EQ(window_->Options().WarningMerge(), 2);
    EXPECT_EQ(c_->RulersMode(), kvLabelPrinter5::kvRM_Centimeters);
    EXPECT_EQ(c_->ShadowSize(), 3);
}

// Default then OK on each page puts the factory value of every setting of
// that page into the view, the main window and the store, whatever they held.
TEST_F(OptionsTest, DefaultThenOkGivesEachPagesFactoryValues)
{
    using LP = kvLabelPrinter5::LabelPrinter;
    struct Case {
        int page;
        const char *key;
        std::function<void(LP &, MainWindow &)> spoil;
        std::function<int64_t(LP &, MainWindow &)> read;
        int64_t factory;
    };
    // A property of the view, set to a value that is not its factory one.
#define ENGINE_CASE(page, property, other, factory)                                                                 \
    {page, #property, [](LP &c, MainWindow &) { c.Set##property(other); },                                         \
     [](LP &c, MainWindow &) { return int64_t(c.property()); }, factory}
    // A switch kept in the settings store alone.
#define STORED_CASE(page, name, factory)                                                                            \
    {page, #name, [](LP &, MainWindow &) { WriteSetting(#name, !(factory)); },                                      \
     [](LP &, MainWindow &) { return int64_t(ReadSetting(#name, !(factory)).toBool()); }, factory}
    const Case cases[] = {
        {0, "WarningDelete", [](LP &, MainWindow &w) { w.Options().SetWarningDelete(false); },
         [](LP &, MainWindow &w) { return int64_t(w.Options().WarningDelete()); }, 1},
        {0, "ShowToolTip", [](LP &, MainWindow &w) { w.Options().SetShowToolTip(false); },
         [](LP &, MainWindow &w) { return int64_t(w.Options().ShowToolTip()); }, 1},
        {0, "WarningMerge", [](LP &, MainWindow &w) { w.Options().SetWarningMerge(0); },
         [](LP &, MainWindow &w) { return int64_t(w.Options().WarningMerge()); }, 2},
        {0, "EditAutoStart", [](LP &, MainWindow &w) {
             WriteSetting("EditAutoStart", false);
             w.Options().SetAutoStartEditor(false);
         },
         [](LP &, MainWindow &w) { return int64_t(w.Options().AutoStartEditor()); }, 1},
        ENGINE_CASE(1, ColorBack, 0x123456, 0x8000000C),
        ENGINE_CASE(1, ColorEdge, 0x123456, 0),
        ENGINE_CASE(1, ColorEmpty, 0x123456, 0xE0E0E0),
        ENGINE_CASE(1, ColorOutline, 0x123456, 0x808080),
        ENGINE_CASE(1, ColorPaper, 0x123456, 0xFFFFFF),
        ENGINE_CASE(1, ShadowSize, 3, 8),
        ENGINE_CASE(1, EmptySpace, 3, 12),
        ENGINE_CASE(2, ColorRulerHBack, 0x123456, 0x8000000F),
        ENGINE_CASE(2, ColorRulerHFore, 0x123456, 0x0000FF),
        ENGINE_CASE(2, ColorRulerVBack, 0x123456, 0x8000000F),
        ENGINE_CASE(2, ColorRulerVFore, 0x123456, 0xFF0000),
        ENGINE_CASE(2, RulerView, 0, 3),
        ENGINE_CASE(2, MouseTracking, true, 0),
        ENGINE_CASE(3, ColorMargins, 0x123456, 0x80000012),
        ENGINE_CASE(3, MarginMode, 0, 2),
        ENGINE_CASE(4, SelectionFillColor, 0x123456, 0x8000000D),
        ENGINE_CASE(4, SelectionFillOpacity, 99, 0),
        ENGINE_CASE(4, SelectionFrameMode, 0, 4),
        ENGINE_CASE(4, SelectionFrameColor, 0x123456, 0x0000FF),
        {4, "MoveContents", [](LP &, MainWindow &w) { w.Options().SetMoveContents(false); },
         [](LP &, MainWindow &w) { return int64_t(w.Options().MoveContents()); }, 1},
        ENGINE_CASE(5, StartRow, 3, 1),
        ENGINE_CASE(5, StartCol, 2, 1),
        {5, "MaxJobPages", [](LP &c, MainWindow &) { c.SetMaxPagesForPrintJob(7); },
         [](LP &c, MainWindow &) { return int64_t(c.MaxPagesForPrintJob()); }, 100},
        ENGINE_CASE(5, CropMarksMode, 3, 0),
        ENGINE_CASE(5, CropMarksColor, 0x123456, 0),
        STORED_CASE(5, ResetStart, false),
        STORED_CASE(5, LoadLastPrinter, false),
        STORED_CASE(5, UpdateLayout, true),
        {6, "ShowToolBox", [](LP &, MainWindow &w) { w.ToolPanel().SetShowToolBox(4); },
         [](LP &, MainWindow &w) { return int64_t(w.ToolPanel().ShowToolBox()); }, 2},
    };
#undef ENGINE_CASE
#undef STORED_CASE
    LoadWindow();
    c_->SetLayout(4, 3, 210, 297, kvLabelPrinter5::kvPSA4, kvLabelPrinter5::kvPOPortrait, 10, 10, 10, 10, 0, 0,
                  kvLabelPrinter5::kvOTRectangle, 0, kvLabelPrinter5::kvRO_ColThenRow);
    const auto onPage = [&](int page, const std::function<void(const Case &)> &act) {
        for (const Case &c : cases) {
            if (c.page == page)
                act(c);
        }
    };
    for (int page = 0; page <= 6; ++page) {
        onPage(page, [&](const Case &c) { c.spoil(*c_, *window_); });
        Open(page);
        onPage(page, [&](const Case &c) { EXPECT_NE(c.read(*c_, *window_), c.factory) << "not spoilt: " << c.key; });
        dialog_->DefaultButton()->click();
        Press(0);
        onPage(page, [&](const Case &c) { EXPECT_EQ(c.read(*c_, *window_), c.factory) << c.key; });
    }
}

TEST_F(OptionsTest, TheToolBoxListMapsPlacements)
{
    LoadWindow();
    window_->ToolPanel().SetShowToolBox(4); // docked right
    Open(6);
    QComboBox *list = Row<QComboBox>("ShowToolBox");
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(list->count(), 5);
    list->setCurrentIndex(3);
    EXPECT_EQ(Current("ShowToolBox").toInt(), 3);
    Press(0);
    EXPECT_EQ(ReadSetting("ShowToolBox", 0).toInt(), 3);
    EXPECT_EQ(window_->ToolPanel().ShowToolBox(), 3);
    const int32_t pairs[][2] = {{1, 0}, {2, 1}, {4, 2}, {3, 3}, {5, 4}};
    for (const auto &p : pairs) {
        EXPECT_EQ(OptionSettings::ToolBoxIndexFromValue(p[0]), p[1]);
        EXPECT_EQ(OptionSettings::ToolBoxValueFromIndex(p[1]), p[0]);
    }
    EXPECT_EQ(OptionSettings::ToolBoxIndexFromValue(7), 0);
    EXPECT_EQ(OptionSettings::ToolBoxValueFromIndex(5), 0);
}

TEST_F(OptionsTest, TheStartListsFollowTheSheetAndWriteBackOneBased)
{
    LoadWindow();
    c_->SetLayout(8, 3, 210, 297, kvLabelPrinter5::kvPSA4, kvLabelPrinter5::kvPOPortrait, 10, 10, 10, 10, 0, 0,
                  kvLabelPrinter5::kvOTRectangle, 0, kvLabelPrinter5::kvRO_ColThenRow);
    c_->SetStartRow(1);
    c_->SetStartCol(3);
    Open(5);
    QComboBox *rows = Row<QComboBox>("StartRow");
    QComboBox *cols = Row<QComboBox>("StartCol");
    ASSERT_EQ(rows->count(), 8);
    ASSERT_EQ(cols->count(), 3);
    EXPECT_EQ(rows->itemText(0), "1");
    EXPECT_EQ(rows->itemText(7), "8");
    EXPECT_EQ(cols->itemText(2), "3");
    EXPECT_EQ(rows->currentIndex(), 0);
    EXPECT_EQ(cols->currentIndex(), 2);
    rows->setCurrentIndex(4);
    Press(1);
    EXPECT_EQ(c_->StartRow(), 5);
    EXPECT_EQ(c_->StartCol(), 3);
    rows->setCurrentIndex(0);
    Press(0);
    EXPECT_EQ(c_->StartRow(), 1);
}

TEST_F(OptionsTest, EmptiedOrZeroNumberBoxesTakeTheirFloorWhenLeft)
{
    LoadWindow();
    Open(1);
    const struct {
        int page;
        const char *key;
        const char *typed;
        const char *shown;
    } cases[] = {
        {1, "ShadowSize", "", "0"},     {1, "EmptySpace", "7", "7"}, {5, "MaxJobPages", "", "100"},
        {5, "MaxJobPages", "000", "100"}, {5, "MaxJobPages", "250", "250"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        dialog_->Tabs()->setCurrentIndex(c.page);
        TypeNumber(c.key, c.typed);
        EXPECT_EQ(Row<QLineEdit>(c.key)->text(), c.shown);
        EXPECT_EQ(Current(c.key).toInt(), QString(c.shown).toInt());
    }
    EXPECT_TRUE(ApplyEnabled());
    // Letters never reach a box; at most three digits.
    QLineEdit *box = Row<QLineEdit>("MaxJobPages");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "9x8765");
    EXPECT_EQ(box->text(), "987");
    Press(0);
    EXPECT_EQ(c_->MaxPagesForPrintJob(), 987);
    EXPECT_EQ(c_->ShadowSize(), 0);
}

TEST_F(OptionsTest, OpacityAndChecksOfTheSelectionPageReachTheView)
{
    LoadWindow();
    Open(4);
    auto *slider = Row<QSlider>("SelectionFillOpacity");
    EXPECT_EQ(slider->maximum(), 255);
    EXPECT_EQ(slider->pageStep(), 16);
    slider->setValue(144);
    Row<QCheckBox>("MoveContents")->setChecked(!window_->Options().MoveContents());
    const bool moveContents = Current("MoveContents").toBool();
    Press(0);
    EXPECT_EQ(c_->SelectionFillOpacity(), 144);
    EXPECT_EQ(window_->Options().MoveContents(), moveContents);
}

// Each entry of the margin and selection-frame lists, chosen by its words,
// draws the line those words name: the lists once offered "None" for a solid
// line and "Line and shaded area" for no line at all.
TEST_F(OptionsTest, EveryLineStyleEntryDrawsTheLineItNames)
{
    struct Entry {
        const char *words;
        Qt::PenStyle drawn;
    };
    const Entry entries[] = {
        {"Solid line", Qt::SolidLine},
        {"Dashed line", Qt::DashLine},
        {"Dotted line", Qt::DotLine},
        {"Dash-dot line", Qt::DashDotLine},
        {"Dash-dot-dot line", Qt::DashDotDotLine},
        {"None", Qt::NoPen},
    };
    struct List {
        const char *key;
        int32_t page;
        int32_t (kvLabelPrinter5::LabelPrinter::*mode)() const;
    };
    const List lists[] = {
        {"MarginMode", 3, &kvLabelPrinter5::LabelPrinter::MarginMode},
        {"SelectionFrameMode", 4, &kvLabelPrinter5::LabelPrinter::SelectionFrameMode},
    };
    LoadWindow();
    for (const List &list : lists) {
        for (const Entry &entry : entries) {
            SCOPED_TRACE(testing::Message() << list.key << " " << entry.words);
            Open(list.page);
            auto *box = Row<QComboBox>(list.key);
            ASSERT_EQ(box->count(), int(std::size(entries)));
            const int index = box->findText(QString::fromLatin1(entry.words));
            ASSERT_GE(index, 0);
            box->setCurrentIndex(index);
            Press(0);
            EXPECT_EQ(FramePenStyle((c_->*list.mode)()), entry.drawn);
        }
    }
}

TEST_F(OptionsTest, ALanguageAppliedShowsThePageInThatLanguageAtOnce)
{
    Open(6);
    auto *languages = Row<QComboBox>("Language");
    ASSERT_EQ(languages->count(), kLanguageCount);
    EXPECT_EQ(languages->currentIndex(), kEnglish - 1);
    EXPECT_FALSE(languages->itemIcon(2).isNull());
    languages->setCurrentIndex(2); // German
    EXPECT_EQ(LanguageIndex(), kEnglish);
    Press(1);
    EXPECT_EQ(LanguageIndex(), 3);
    EXPECT_EQ(ReadSetting("Language", QString()).toString(), "German");
    // The page was built again in German, and the tabs and buttons too.
    EXPECT_EQ(dialog_->OptionsPage(), 6);
    EXPECT_EQ(dialog_->Caption("ShowToolBox")->text().remove(u'&'), GetText(102039) + ":");
    EXPECT_NE(GetText(102039), "Tool box");
    EXPECT_EQ(dialog_->Tabs()->tabText(6).remove(u'&'), GetText(102013).trimmed());
    EXPECT_EQ(dialog_->Button(2)->text(), GetText(103009));
    EXPECT_NE(GetText(103009), "Cancel");
    Press(2);
    EXPECT_EQ(LanguageIndex(), kEnglish);
    EXPECT_EQ(ReadSetting("Language", QString()).toString(), "English");
}

// The language list, closed on any language and opened, shows each name
// whole ("Nederlands", not cut in the middle) beside its flag.
TEST_F(OptionsTest, TheLanguageListShowsEveryNameWhole)
{
    Open(6);
    auto *languages = Row<QComboBox>("Language");
    dialog_->show();
    for (int item = 0; item < languages->count(); ++item) {
        languages->setCurrentIndex(item);
        QCoreApplication::processEvents();
        const int text = languages->fontMetrics().horizontalAdvance(languages->itemText(item));
        EXPECT_GE(languages->width(), text + languages->iconSize().width()) << languages->itemText(item).toStdString();
    }
    languages->setCurrentIndex(9); // Nederlands
    languages->showPopup();
    QAbstractItemView *list = languages->view();
    ASSERT_TRUE(list->isVisible());
    for (int row = 0; row < languages->count(); ++row)
        EXPECT_LE(list->sizeHintForIndex(list->model()->index(row, 0)).width(), list->viewport()->width())
            << languages->itemText(row).toStdString();
    if (const QString folder = qEnvironmentVariable("QM_SHOT_DIR"); !folder.isEmpty())
        list->window()->grab().save(folder + QStringLiteral("/options-language-list.png"));
    languages->hidePopup();
}

// Whatever a hand-edited settings file holds, the dialog opens on the
// defaults and applies values its targets take.
TEST_F(OptionsTest, AHandEditedSettingsFileOpensOnTheDefaults)
{
    const struct {
        const char *name;
        QVariant stored;
        const char *key;
        int page;
    } cases[] = {
        {"MainIconSize", 9, "MainIconSize", 6},
        {"MainIconSize", "large", "MainIconSize", 6},
        {"ShowToolBox", 7, "ShowToolBox", 6},
        {"WarningMerge", -1, "WarningMerge", 0},
        {"WarningMerge", "1,5", "WarningMerge", 0},
        {"EditAutoStart", "maybe", "EditAutoStart", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.stored);
        Write("OptionColorColorPaper", "12\n\nnot a picker state");
        Write("MaxJobPages", 0);
        LoadWindow();
        try {
            c_->SetMaxPagesForPrintJob(0);
        } catch (const platform::ComError &) {
        }
        ASSERT_NO_THROW(Open(c.page));
        const OptionProperty &p = dialog_->Settings().Setting(c.key);
        EXPECT_EQ(p.Current, p.Default) << p.Current.toString().toStdString();
        EXPECT_EQ(dialog_->Settings().GetCurrent("MaxJobPages").toInt(), 100);
        // The malformed picker state opens the colour dialog on the swatch.
        dialog_->Tabs()->setCurrentIndex(1);
        platform::OleColor opened = 1;
        AnswerColorDialog(-1, nullptr, &opened);
        dialog_->EditSwatchColor("ColorPaper");
        EXPECT_EQ(opened, c_->ColorPaper());
        dialog_->Settings().SetCurrent("ShadowSize", 5);
        dialog_->Button(1)->setEnabled(true);
        ASSERT_NO_THROW(Press(0));
        window_.reset();
    }
}

} // namespace
} // namespace QuillmarkTest
