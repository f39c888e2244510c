// The tool palette and the docked panel kept in step, the label-count
// boxes and the quantity change, the status panels and the window layout.
#include "app/editing/JobEditing.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/EventHook.h"
#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/mainwindow/StandInEditors.h"
#include "app/mainwindow/StatusTexts.h"
#include "app/mainwindow/ToolbarFixture.h"

#include "app/shell/Measures.h"
#include "app/shell/SettingsStore.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/preview/cPreview.h"
#include "platform/RecordSet.h"

#include <QGuiApplication>
#include <QScreen>

namespace KV_UNITY_ID {

using namespace QuillmarkTest;
using namespace Quillmark5;
using namespace kvLabelPrinter5;

TEST_F(ToolbarTest, WithNoGroupThePaletteDisablesItsGroupToolsAndClearsBothCounts)
{
    Groups({10});
    window_->ToolPanel().ToolBox()->UpdateCount(c_->LabelGroups()->Item(1));
    EXPECT_EQ(window_->ToolPanel().DockedCount()->GroupIndex(), 1);
    Groups({});
    for (const char *key : {"FRMBARCODE", "FRMTEXT", "FRMGRAPHIC", "START", "FRMLABEL", "DATAWIZ"}) {
        EXPECT_FALSE(Tool(key)->isEnabled()) << key;
        EXPECT_FALSE(DockedTool(key)->isEnabled()) << key;
    }
    for (const char *key : {"MOUSE", "FRMPAGEBOX", "PAGESETUP"})
        EXPECT_TRUE(Tool(key)->isEnabled()) << key;
    for (LabelCountBox *box : {window_->ToolPanel().ToolBox()->Count(), window_->ToolPanel().DockedCount()}) {
        EXPECT_EQ(box->GroupIndex(), 0);
        EXPECT_EQ(box->NumberField()->text(), "0");
        EXPECT_TRUE(box->NumberField()->isReadOnly());
        EXPECT_FALSE(box->NumberField()->isEnabled());
    }
}

TEST_F(ToolbarTest, ElementToolsFollowTheSelection)
{
    Groups({10, 5});
    auto text = c_->LabelGroups()->Item(1)->Texts()->Add(QStringLiteral("t"));
    window_->ToolPanel().UpdateToolBoxIcons();
    for (const char *key : {"CUT", "ELEMENTSETUP", "ZORDER", "CENTER", "ALIGN", "PASTE", "FRMLABEL"})
        EXPECT_FALSE(Tool(key)->isEnabled()) << key << " with nothing selected";
    window_->State().LastSelMov = text;
    window_->State().LastSelGroup = c_->LabelGroups()->Item(1);
    window_->ToolPanel().UpdateToolBoxIcons();
    for (const char *key : {"CUT", "COPY", "ERASE", "ELEMENTSETUP", "ZORDER", "ZORDERBACK", "CENTER", "FIT",
                            "FRMLABEL", "DATAWIZ"}) {
        EXPECT_TRUE(Tool(key)->isEnabled()) << key;
        EXPECT_TRUE(DockedTool(key)->isEnabled()) << key;
    }
    EXPECT_FALSE(Tool("ALIGN")->isEnabled()) << "one element";
    EXPECT_FALSE(Tool("PASTE")->isEnabled()) << "the buffer is empty";
    window_->Editing().SetIsMulti(true);
    window_->ToolPanel().UpdateToolBoxIcons();
    EXPECT_TRUE(Tool("ALIGN")->isEnabled());
    EXPECT_TRUE(DockedTool("EQUALIZE")->isEnabled());
}

TEST_F(ToolbarTest, AfterACutAndAPasteThePaletteFollowsThePastedElement)
{
    Groups({10});
    window_->Options().SetWarningDelete(false);
    auto text = c_->LabelGroups()->Item(1)->Texts()->Add(QStringLiteral("t"));
    text->SetSelected(true);
    window_->State().LastSelMov = text;
    window_->State().LastGroupClicked = 1;
    window_->Editing().CutMoveable();
    EXPECT_FALSE(Tool("CUT")->isEnabled()) << "nothing is selected after the cut";

    window_->State().LastGroupClicked = 1;
    window_->Editing().PasteMoveble();
    ASSERT_TRUE(window_->State().LastSelMov);
    for (const char *key : {"CUT", "COPY", "ERASE", "ELEMENTSETUP", "ZORDER", "PASTE"}) {
        EXPECT_TRUE(Tool(key)->isEnabled()) << key << " once the pasted text is the current element";
        EXPECT_TRUE(DockedTool(key)->isEnabled()) << key;
    }
}

TEST_F(ToolbarTest, InsertToolsSetTheModeAndTheFocusElsewhereEndsIt)
{
    Groups({10});
    Click(DockedTool("FRMTEXT"));
    EXPECT_EQ(window_->InsertMode(), kInsertText);
    EXPECT_TRUE(DockedTool("FRMTEXT")->isChecked());
    EXPECT_TRUE(Tool("FRMTEXT")->isChecked());

    // Into a count box: the tool stays.
    c_->FocusChange.Raise(window_->ToolPanel().DockedCount()->NumberField());
    EXPECT_EQ(window_->InsertMode(), kInsertText);
    c_->FocusChange.Raise(window_.get());
    EXPECT_EQ(window_->InsertMode(), kInsertText);
    // Anywhere else: the pointer again, shown in both toolbars.
    QWidget elsewhere;
    c_->FocusChange.Raise(&elsewhere);
    EXPECT_EQ(window_->InsertMode(), kInsertSelect);
    EXPECT_TRUE(Tool("MOUSE")->isChecked());
    EXPECT_TRUE(DockedTool("MOUSE")->isChecked());
}

// The same with the focus moved by clicks and by another window's
// activation: a click into the count box keeps the Text tool, a window
// that takes the focus from the sheet ends it.
TEST_F(ToolbarTest, AClickIntoTheCountBoxKeepsTheToolAndAnotherWindowEndsIt)
{
    Groups({10});
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QWidget *viewport = c_->Preview()->viewport();
    // The sheet takes the focus with a click on its border, the select tool on.
    const auto focusSheet = [&] {
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        ASSERT_TRUE(c_->Preview()->hasFocus());
    };
    focusSheet();
    Click(DockedTool("FRMTEXT"));
    ASSERT_EQ(window_->InsertMode(), kInsertText);
    QLineEdit *count = window_->ToolPanel().DockedCount()->NumberField();
    Click(count);
    ASSERT_TRUE(count->hasFocus());
    EXPECT_EQ(window_->InsertMode(), kInsertText);

    Click(DockedTool("MOUSE"));
    focusSheet();
    Click(DockedTool("FRMTEXT"));
    ASSERT_EQ(window_->InsertMode(), kInsertText);
    QLineEdit other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(window_->InsertMode(), kInsertSelect);
    EXPECT_TRUE(DockedTool("MOUSE")->isChecked());
}

TEST_F(ToolbarTest, MultiOperationButtonsAskForPopupTwelve)
{
    Groups({10});
    window_->State().LastGroupClicked = 1;
    window_->ToolPanel().ToolBox()->ButtonClick(QStringLiteral("EQUALIZE"));
    PopupRequest &request = window_->ToolPanel().ToolBox()->MenuRequest();
    EXPECT_EQ(request.Number(), kPopupMultiOperation);
    EXPECT_EQ(request.Param1(), 1);
    EXPECT_EQ(request.Param2(), 2);
    window_->ToolPanel().ToolBox()->ShowSettingsMenu();
    EXPECT_EQ(request.Number(), kPopupToolBox);
}

TEST_F(ToolbarTest, GroupSetToTwentyShowsPageTwo)
{
    struct Case {
        int16_t startRow;
        int32_t startCol;
        int32_t page;
    } cases[] = {{1, 1, 2}, {2, 3, 2}};
    for (const Case &k : cases) {
        Groups({10, 3, 5, 24 * 4});
        c_->SetStartRow(k.startRow);
        c_->SetStartCol(k.startCol);
        c_->UpdatePageCount();
        c_->SetPage(4);
        window_->ToolPanel().ToolBox()->UpdateCount(c_->LabelGroups()->Item(2));
        TypeQuantity(window_->ToolPanel().DockedCount(), QStringLiteral("20"));
        EXPECT_EQ(c_->LabelGroups()->Item(2)->Quantity(), 20);
        EXPECT_EQ(c_->Page(), k.page) << "start " << k.startRow << "," << k.startCol;
    }
}

TEST_F(ToolbarTest, SingleGroupGoesToTheLastPageAndTheRangeIsClamped)
{
    Groups({24 * 6});
    c_->PrintSettings()->SetPageFrom(5);
    c_->PrintSettings()->SetPageTo(6);
    window_->ToolPanel().ToolBox()->UpdateCount(c_->LabelGroups()->Item(1));
    TypeQuantity(window_->ToolPanel().ToolBox()->Count(), QStringLiteral("30"));
    EXPECT_EQ(c_->PageCount(), 2);
    EXPECT_EQ(c_->Page(), 2);
    EXPECT_EQ(c_->PrintSettings()->PageTo(), 2);
    EXPECT_EQ(c_->PrintSettings()->PageFrom(), 1) << "the page-count change reset the range";
    // The panel names the labels of the page now shown, not of the page
    // drawn before the change.
    EXPECT_EQ(Panel("LABELS")->Text().trimmed().toStdString(), StatusTexts::Labels(25, 30, 30).toStdString());
}

TEST_F(ToolbarTest, QuantityChangeIsOneUndoStepAndMarksTheJob)
{
    Groups({10, 5});
    window_->Session().ResetUndo();
    window_->Session().SetIsDirty(false);
    window_->ToolPanel().ToolBox()->UpdateCount(c_->LabelGroups()->Item(2));
    TypeQuantity(window_->ToolPanel().DockedCount(), QStringLiteral("42"));
    ASSERT_EQ(c_->LabelGroups()->Item(2)->Quantity(), 42);
    EXPECT_TRUE(window_->Session().IsDirty());
    window_->Session().Undo();
    EXPECT_EQ(c_->LabelGroups()->Item(2)->Quantity(), 5);
}

TEST_F(ToolbarTest, LinkedGroupKeepsItsQuantity)
{
    Groups({10, 5});
    auto group = c_->LabelGroups()->Item(2);
    auto records = platform::RecordSet::Create();
    records->Fields().Append(QStringLiteral("name"), platform::adVarWChar, 255);
    records->Open();
    records->AddNew({QStringLiteral("one")});
    group->DataHolder()->SetRecordset(records);
    ASSERT_TRUE(group->DataHolder()->HasRecordset());
    window_->ToolPanel().ToolBox()->QuantityChange(2, 99);
    EXPECT_NE(group->Quantity(), 99);
    window_->ToolPanel().ToolBox()->UpdateCount(group);
    EXPECT_TRUE(window_->ToolPanel().DockedCount()->NumberField()->isReadOnly());
    EXPECT_EQ(window_->ToolPanel().DockedCount()->NumberField()->toolTip(), GetFilledText(300487, {group->Name()}));
}

TEST_F(ToolbarTest, ZOrderButtonsRecordAnUndoStep)
{
    Groups({10});
    auto group = c_->LabelGroups()->Item(1);
    auto first = group->Texts()->Add(QStringLiteral("a"));
    group->Texts()->Add(QStringLiteral("b"));
    window_->Session().ResetUndo();
    window_->Session().SetIsDirty(false);
    window_->State().LastSelMov = first;
    window_->ToolPanel().UpdateToolBoxIcons();
    Click(Tool("ZORDER"));
    EXPECT_TRUE(window_->Session().IsDirty());
    EXPECT_TRUE(window_->UndoAction()->isEnabled());
}

TEST_F(ToolbarTest, TwoPageChangesRestartTheBlink)
{
    Groups({24 * 5});
    int greyed = 0;
    EventHook watch([&](QObject *, QEvent *event) {
        if (event->type() == QEvent::EnabledChange && !Panel("PAGE")->isEnabled())
            ++greyed;
        return false;
    });
    watch.Watch(Panel("PAGE"));
    c_->SetPage(2);
    QTest::qWait(100);
    const int before = greyed;
    c_->SetPage(3);
    EXPECT_TRUE(Panel("PAGE")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return greyed - before >= 3 && Panel("PAGE")->isEnabled(); },
                                testsupport::kHangMs));
    QTest::qWait(400);
    EXPECT_EQ(greyed - before, 3) << "three greyings counted from the second change";
    EXPECT_TRUE(Panel("PAGE")->isEnabled());
    EXPECT_EQ(Panel("PAGE")->Text(), QStringLiteral("  Page 3/5  "));
}

TEST_F(ToolbarTest, StatusPanelsShowTheJob)
{
    Groups({12345 * 24, 5});
    c_->SetPage(12345);
    EXPECT_EQ(Panel("PAGE")->Text(), QStringLiteral("  Page 12,345/12,346  "));
    EXPECT_EQ(Panel("GROUPS")->Text(), QStringLiteral("  Groups: 2  "));

    c_->SetLayoutBrand(QStringLiteral("Brand"));
    c_->SetLayoutName(QStringLiteral("Name"));
    window_->StatusPanels().UpdateLayoutInfo();
    EXPECT_EQ(Panel("LAYOUT")->Text(), QStringLiteral("  Brand - Name  "));
    c_->SetLayoutBrand(QString());
    c_->SetLayoutName(QString(70, QLatin1Char('n')));
    window_->StatusPanels().UpdateLayoutInfo();
    EXPECT_EQ(Panel("LAYOUT")->Text(), QStringLiteral("  ") + QString(64, QLatin1Char('n')) + QStringLiteral("...  "));
    EXPECT_EQ(Panel("PAPERSIZE")->Text(),
              QStringLiteral("  ") + FormatMeasure(210, true) + QStringLiteral(" x ") + FormatMeasure(297, true) +
                  QStringLiteral("  "));

    c_->SetZoomMode(kvZMWholePage);
    EXPECT_EQ(Panel("ZOOM")->toolTip(), GetText(110271));
    c_->SetZoom(150);
    EXPECT_EQ(Panel("ZOOM")->toolTip(), QString());
    EXPECT_EQ(Panel("ZOOM")->Text(), QStringLiteral("  Zoom 150%  "));

    ElementKindVisible()[1] = false;
    window_->StatusPanels().UpdateViewPanel();
    EXPECT_TRUE(Panel("VIEW")->HasPicture());
    EXPECT_EQ(Panel("VIEW")->toolTip(), GetText(110258));
    ShowAllElementKinds();
    window_->StatusPanels().UpdateViewPanel();
    EXPECT_FALSE(Panel("VIEW")->HasPicture());
}

TEST_F(ToolbarTest, PanelClicksAskForTheirPopups)
{
    Click(Panel("ZOOM"));
    EXPECT_EQ(window_->Menus().MenuRequest().Number(), kPopupZoom);
    Click(Panel("VIEW"));
    EXPECT_EQ(window_->Menus().MenuRequest().Number(), kPopupView);
}

TEST_F(ToolbarTest, GroupAndLabelPanelsFollowAddingAndDeletingAGroup)
{
    // Two groups of one label each: one page before and after a deletion,
    // so no page event refreshes the panels.
    Groups({1, 1});
    window_->Options().SetWarningDelete(false);
    const auto groupsText = [this] { return Panel("GROUPS")->Text().trimmed().toStdString(); };
    const auto labelsText = [this] { return Panel("LABELS")->Text().trimmed().toStdString(); };
    ASSERT_EQ(groupsText(), StatusTexts::Groups(2).toStdString());

    c_->LabelGroups()->Item(2)->SetSelected(true);
    window_->State().LastSelGroup = c_->LabelGroups()->Item(2);
    window_->Editing().DeleteLabel();
    ASSERT_EQ(c_->LabelGroups()->Count(), 1);
    ASSERT_EQ(c_->PageCount(), 1);
    EXPECT_EQ(groupsText(), StatusTexts::Groups(1).toStdString());
    EXPECT_EQ(labelsText(), StatusTexts::Labels(c_->IndexOfFirstLabel().toLongLong(),
                                                c_->IndexOfLastLabel().toLongLong(), 1).toStdString());

    window_->Editing().AddLabel(false);
    ASSERT_EQ(c_->LabelGroups()->Count(), 2);
    EXPECT_EQ(groupsText(), StatusTexts::Groups(2).toStdString());
    EXPECT_EQ(labelsText(), StatusTexts::Labels(c_->IndexOfFirstLabel().toLongLong(),
                                                c_->IndexOfLastLabel().toLongLong(), 25).toStdString());
}

TEST_F(ToolbarTest, ClockPanelClickShowsTheClockWindowOnLeftClickOnly)
{
    auto log = std::make_shared<EditorLog>();
    window_->Dialogs().Editors().easterEgg = [log]() -> std::unique_ptr<IEditor> {
        return std::make_unique<StandInBase<IEditor>>(log, nullptr);
    };
    QTest::mouseClick(Panel("TIME"), Qt::RightButton);
    EXPECT_EQ(log->runs, 0);
    Click(Panel("TIME"));
    EXPECT_EQ(log->runs, 1);
    EXPECT_EQ(log->destroyed, 1) << "made for one showing";
    Click(Panel("DATE"));
    EXPECT_EQ(log->runs, 1);
}

TEST_F(ToolbarTest, DockedPanelPlacements)
{
    window_->ToolPanel().SetShowToolBox(kToolBoxLeft);
    QWidget *panel = window_->ToolPanel().ToolBoxPanel();
    QWidget *view = c_->View();
    const QSize b = window_->ToolPanel().DockedToolbar()->ButtonSize();
    const int need = 24 * b.height() + 64;
    QWidget *centre = window_->centralWidget();
    // Just below the height that holds one column: two columns.
    window_->resize(900, 900);
    QTest::qWait(20);
    const int extra = window_->height() - centre->height();
    window_->resize(900, need - 1 + extra);
    QTest::qWait(20);
    ASSERT_EQ(centre->height(), need - 1);
    EXPECT_EQ(panel->property("Tag").toString(), "1");
    EXPECT_EQ(panel->width(), 2 * b.width() + 4);
    EXPECT_EQ(view->x(), panel->width());
    window_->resize(900, need + extra);
    QTest::qWait(20);
    EXPECT_EQ(panel->property("Tag").toString(), "0");
    EXPECT_EQ(panel->width(), b.width());

    window_->ToolPanel().SetShowToolBox(kToolBoxTop);
    EXPECT_EQ(view->y(), b.height());
    EXPECT_EQ(panel->width(), centre->width());
    window_->ToolPanel().SetShowToolBox(kToolBoxBottom);
    EXPECT_EQ(panel->y() + panel->height(), centre->height());
    EXPECT_EQ(view->y(), 0);
    window_->ToolPanel().SetShowToolBox(kToolBoxFloating);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(window_->ToolPanel().ToolBox()->isVisible());
    EXPECT_EQ(view->geometry(), centre->rect());
}

TEST_F(ToolbarTest, ClosingTheFloatingPaletteDocksItLeft)
{
    window_->ToolPanel().SetShowToolBox(kToolBoxFloating);
    ASSERT_TRUE(window_->ToolPanel().ToolBox()->isVisible());
    window_->ToolPanel().ToolBox()->close();
    EXPECT_EQ(window_->ToolPanel().ShowToolBox(), kToolBoxLeft);
    EXPECT_FALSE(window_->ToolPanel().ToolBox()->isVisible());
    EXPECT_TRUE(window_->ToolPanel().ToolBoxPanel()->isVisible());
}

TEST_F(ToolbarTest, PalettePlacementIsStoredAndBroughtBackOnScreen)
{
    window_->ToolPanel().ToolBox()->move(40, 50);
    window_->ToolPanel().ToolBox()->StorePlacement();
    const QStringList parts = Read(QStringLiteral("ToolBoxCoor")).toString().split('|');
    ASSERT_EQ(parts.size(), 4);
    const QRect frame = window_->ToolPanel().ToolBox()->frameGeometry();
    EXPECT_EQ(parts[0].toInt(), frame.left() * 15);

    Write(QStringLiteral("ToolBoxCoor"), QStringLiteral("-400000|-300000|3090|5055"));
    window_->ToolPanel().ToolBox()->RestorePlacement();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(window_->ToolPanel().ToolBox()->frameGeometry()))
        << window_->ToolPanel().ToolBox()->x() << "," << window_->ToolPanel().ToolBox()->y();

    const QPoint before = window_->ToolPanel().ToolBox()->pos();
    Write(QStringLiteral("ToolBoxCoor"), QStringLiteral("12|x"));
    window_->ToolPanel().ToolBox()->RestorePlacement();
    EXPECT_EQ(window_->ToolPanel().ToolBox()->pos(), before) << "a malformed value keeps the place";
}

} // namespace KV_UNITY_ID
