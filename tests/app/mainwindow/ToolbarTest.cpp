// The main toolbar on a shown window: page stepping with the keys held at
// the press, the menu buttons that act on a release over the pressed
// button, the positions lock and its panel, the icon sets and their sizes.
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/ToolbarFixture.h"

#include "app/shell/ProgramResources.h"
#include "app/shell/IconSizes.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include "app/printing/JobPrinting.h"
#include "engine/print/Printers.h"

#include <QHelpEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolTip>

namespace KV_UNITY_ID {

using namespace QuillmarkTest;
using namespace Quillmark5;

namespace {

QImage Picture(const QIcon &icon)
{
    return icon.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST_F(ToolbarTest, CtrlClickOnNextStepsTenPagesAndStopsAtTheLast)
{
    Groups({24 * 15}); // 15 pages
    ASSERT_EQ(c_->PageCount(), 15);
    c_->SetPage(1);
    Click(Button("NEXT"));
    EXPECT_EQ(c_->Page(), 2) << "a plain click moves one page";
    Click(Button("NEXT"), Qt::ControlModifier);
    EXPECT_EQ(c_->Page(), 12);
    // The keys step as the last press on the toolbar did.
    window_->Toolbar().StepPage(false);
    EXPECT_EQ(c_->Page(), 2);
    window_->Toolbar().StepPage(true);
    Click(Button("NEXT"), Qt::ControlModifier);
    EXPECT_EQ(c_->Page(), 15) << "stops at the last page";
    EXPECT_FALSE(Action("NEXT")->isEnabled());
    EXPECT_FALSE(Action("LAST")->isEnabled());
    EXPECT_TRUE(Action("FIRST")->isEnabled());

    Click(Button("FIRST"));
    Click(Button("NEXT"), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(c_->Page(), 2) << "Shift+Ctrl is not Ctrl alone";
    window_->Toolbar().StepPage(true);
    EXPECT_EQ(c_->Page(), 3);
}

TEST_F(ToolbarTest, PageButtonsEnabledOnlyWhereTheyAct)
{
    struct Case {
        int32_t labels;
        int32_t page;
        bool back;
        bool forward;
    } cases[] = {{24, 1, false, false}, {24 * 5, 1, false, true}, {24 * 5, 5, true, false}, {24 * 5, 3, true, true}};
    for (const Case &k : cases) {
        Groups({k.labels});
        c_->SetPage(k.page);
        const QString where = QStringLiteral("page %1 of %2").arg(k.page).arg(c_->PageCount());
        EXPECT_EQ(Action("FIRST")->isEnabled(), k.back) << where.toStdString();
        EXPECT_EQ(Action("PREV")->isEnabled(), k.back) << where.toStdString();
        EXPECT_EQ(Action("NEXT")->isEnabled(), k.forward) << where.toStdString();
        EXPECT_EQ(Action("LAST")->isEnabled(), k.forward) << where.toStdString();
    }
}

TEST_F(ToolbarTest, MenuButtonsActOnAReleaseOverThePressedButton)
{
    PopupRequest &request = window_->Menus().MenuRequest();
    // Pressed on SAVE, released over PRINT: nothing, and SAVE is up again.
    QTest::mousePress(Button("SAVE"), Qt::LeftButton, Qt::NoModifier, Button("SAVE")->rect().center());
    EXPECT_TRUE(Button("SAVE")->isDown());
    const QPoint overPrint = Button("PRINT")->geometry().center();
    QTest::mouseRelease(window_->Toolbar().tlbMain(), Qt::LeftButton, Qt::NoModifier, overPrint);
    EXPECT_FALSE(request.Pending());
    EXPECT_FALSE(Button("SAVE")->isDown());

    // Released on SAVE itself but outside its rectangle: nothing either.
    QTest::mousePress(Button("SAVE"), Qt::LeftButton, Qt::NoModifier, Button("SAVE")->rect().center());
    QTest::mouseRelease(Button("SAVE"), Qt::LeftButton, Qt::NoModifier,
                        QPoint(-Button("SAVE")->x() - 50, Button("SAVE")->height() + 40));
    EXPECT_FALSE(request.Pending());

    // A click asks for the save popup once.
    int shown = 0;
    auto count = [&](const PopupCall &) { ++shown; };
    RegisterPopupBuilder(kPopupSaveExport, count);
    Click(Button("SAVE"));
    ASSERT_TRUE(request.Pending());
    EXPECT_EQ(request.Number(), kPopupSaveExport);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !request.Pending(); }, testsupport::kHangMs));
    EXPECT_EQ(shown, 1);
    RegisterPopupBuilder(kPopupSaveExport, nullptr);
}

TEST_F(ToolbarTest, MenuButtonsAskForTheirPopups)
{
    const struct {
        const char *key;
        int32_t popup;
    } cases[] = {{"PRINT", kPopupPrint}, {"ADDELEMENT", kPopupLabelCell}, {"VIEW", kPopupView},
                 {"ZOOM", kPopupZoom},   {"HELP", kPopupHelp}};
    for (const auto &k : cases) {
        Click(Button(k.key));
        EXPECT_EQ(window_->Menus().MenuRequest().Number(), k.popup) << k.key;
        window_->Menus().MenuRequest().Request(0);
    }
}

TEST_F(ToolbarTest, LockPanelClickUnlocksAndRestoresTheUnlockIcon)
{
    Click(Panel("LOCK"));
    EXPECT_FALSE(window_->State().PositionsLocked) << "a click on the panel while unlocked leaves it off";

    Click(Button("LOCK"));
    ASSERT_TRUE(window_->State().PositionsLocked);
    EXPECT_TRUE(Panel("LOCK")->HasPicture());
    EXPECT_EQ(Panel("LOCK")->toolTip(), GetText(110259));

    Click(Panel("LOCK"));
    EXPECT_FALSE(window_->State().PositionsLocked);
    EXPECT_FALSE(Action("LOCK")->isChecked());
    EXPECT_FALSE(Panel("LOCK")->HasPicture());
    EXPECT_EQ(Panel("LOCK")->toolTip(), GetText(110659));
    const int px = window_->Toolbar().tlbMain()->iconSize().height();
    EXPECT_EQ(Picture(Action("LOCK")->icon()), Picture(IconFromResource(QStringLiteral("TLBUNLOCK%1").arg(px))));

    // A right click on a clickable panel does nothing.
    Click(Button("LOCK"));
    QTest::mouseClick(Panel("LOCK"), Qt::RightButton);
    EXPECT_TRUE(window_->State().PositionsLocked);
}

TEST_F(ToolbarTest, IconSizesFromTheOptions)
{
    // A translation with a long description.
    const QString longCaption = QStringLiteral("Choose the paper and the labels on the sheet");
    Action("PAGESETUP")->setProperty("Description", longCaption);
    window_->Toolbar().SetIconMainSize(3);
    window_->Toolbar().IconLoadMain();
    EXPECT_EQ(window_->Toolbar().tlbMain()->iconSize(), QSize(40, 40));
    EXPECT_EQ(Picture(Action("ZOOM")->icon()), Picture(IconFromResource(QStringLiteral("TLBZOOM40"))));
    EXPECT_EQ(Picture(Action("LOCK")->icon()), Picture(IconFromResource(QStringLiteral("TLBUNLOCK40"))));
    // Every button shows its caption.
    EXPECT_EQ(Button("NEW")->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(Action("NEW")->property("Description").toString(), GetText(110113).trimmed());
    EXPECT_EQ(Action("UNDO")->text(), GetText(110289).trimmed());
    // A long description takes two lines under its icon, cut short.
    const QStringList lines = Action("PAGESETUP")->text().split('\n');
    ASSERT_EQ(lines.size(), 2) << Action("PAGESETUP")->text().toStdString();
    EXPECT_TRUE(longCaption.startsWith(lines[0]));
    EXPECT_TRUE(lines[1].endsWith(QChar(0x2026))) << lines[1].toStdString();
    // A single long word of a translation stays whole and widens its
    // button; only a word past the limit is cut short.
    for (const auto &[word, whole] : {std::pair{"Wiederholen", true}, std::pair{"Zurückkehren", true},
                                      std::pair{"Ohjelmistopäivitystarkistus", false}}) {
        Action("PAGESETUP")->setProperty("Description", QString::fromUtf8(word));
        window_->Toolbar().SetIconMainSize(2); // the captions are laid out again on a new size
        window_->Toolbar().IconLoadMain();
        window_->Toolbar().SetIconMainSize(3);
        window_->Toolbar().IconLoadMain();
        EXPECT_EQ(Action("PAGESETUP")->text() == QString::fromUtf8(word), whole) << word;
        EXPECT_FALSE(Action("PAGESETUP")->text().contains('\n')) << word;
    }

    // Out-of-range stored sizes take the screen's defaults.
    Write(QStringLiteral("MainIconSize"), 9);
    Write(QStringLiteral("ToolbarIconSize"), 7);
    window_->Toolbar().LoadIconSizes();
    EXPECT_EQ(window_->Toolbar().IconMainSize(), DefaultIconSize(false));
    EXPECT_EQ(window_->Toolbar().IconToolSize(), DefaultIconSize(true));
    Write(QStringLiteral("MainIconSize"), 4);
    Write(QStringLiteral("ToolbarIconSize"), 2);
    window_->Toolbar().LoadIconSizes();
    EXPECT_EQ(window_->Toolbar().IconMainSize(), 4);
    EXPECT_EQ(window_->Toolbar().IconToolSize(), 2);

    // The tool box in size 2: 32-pixel tools in both toolbars and the
    // docked count box in size 2.
    window_->ToolPanel().IconLoadTool();
    EXPECT_EQ(Tool("MOUSE")->iconSize(), QSize(32, 32));
    EXPECT_EQ(DockedTool("MOUSE")->iconSize(), QSize(32, 32));
    EXPECT_EQ(window_->ToolPanel().DockedCount()->ToolSize(), 2);
    EXPECT_EQ(Picture(DockedTool("FIT")->icon()), Picture(IconFromResource(QStringLiteral("TBXFIT32"))));
}

TEST_F(ToolbarTest, AutomaticIconSizeFollowsTheToolbarWidth)
{
    window_->Toolbar().SetIconMainSize(kIconSizeAuto);
    // 6 separators, 10 plain buttons, 8 menu buttons.
    const int scrollBar = window_->Toolbar().tlbMain()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ASSERT_GE(scrollBar, 12);
    ASSERT_LE(scrollBar, 20);
    const struct {
        int width;
        int pixels;
    } cases[] = {{1024, 40}, {700, 24}, {1200, 48}};
    for (const auto &k : cases) {
        window_->resize(k.width, 700);
        QTest::qWait(20);
        ASSERT_EQ(window_->Toolbar().tlbMain()->width(), k.width);
        EXPECT_EQ(window_->Toolbar().tlbMain()->iconSize().width(), k.pixels) << k.width;
    }
}

TEST_F(ToolbarTest, ElementSetupAsksForTheElementPopupOfTheSelection)
{
    Groups({10});
    window_->Toolbar().SetElementSetupEnabled(true);
    Click(Button("ELEMENTSETUP"));
    EXPECT_FALSE(window_->Menus().MenuRequest().Pending()) << "nothing selected: nothing";
    auto text = c_->LabelGroups()->Item(1)->Texts()->Add(QStringLiteral("t"));
    window_->State().LastSelMov = text;
    Click(Button("ELEMENTSETUP"));
    EXPECT_EQ(window_->Menus().MenuRequest().Number(), kPopupElement);
    EXPECT_EQ(window_->Menus().MenuRequest().Param1(), 0);
    EXPECT_EQ(window_->Menus().MenuRequest().Param2(), kvLabelPrinter5::kvET_Text);
}

TEST_F(ToolbarTest, UndoButtonFollowsTheHistory)
{
    EXPECT_FALSE(Action("UNDO")->isEnabled());
    window_->Session().SaveState(QStringLiteral("step"));
    EXPECT_TRUE(Action("UNDO")->isEnabled());
    EXPECT_EQ(Action("UNDO")->toolTip(), window_->UndoAction()->toolTip());
    Click(Button("UNDO"));
    EXPECT_FALSE(Action("UNDO")->isEnabled());
    EXPECT_TRUE(Action("PAGESETUP")->isEnabled());
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

namespace {

// The tip the button under a point shows when the pointer rests there: the
// help event Qt sends a hovered widget.
QString HoverTip(QToolButton *button)
{
    // A tip shown before goes a moment after it is hidden.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, testsupport::kHangMs));
    const QPoint at = button->rect().center();
    QTest::mouseMove(button, at);
    QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
    QCoreApplication::sendEvent(button, &help);
    QCoreApplication::processEvents();
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

} // namespace

// The print button names its command after the start and after a change
// of language, in every language (French words the command and the printer
// differently); printing names the printer until the language changes.
TEST_F(ToolbarTest, PrintButtonNamesItsCommandAfterStartAndALanguageChange)
{
    for (const char *language : {"English", "German", "French"}) {
        SCOPED_TRACE(language);
        SetLanguageName(QString::fromLatin1(language));
        MainWindow started;
        started.LoadWindow();
        started.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&started));
        QToolButton *print = started.Toolbar().ToolbarButton(QStringLiteral("PRINT"));
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(print->toolTip(), GetText(110882).trimmed());
        EXPECT_EQ(HoverTip(print), GetText(110882).trimmed());
        SetLanguageIndex(kEnglish);
    }
    SetLanguageName(QStringLiteral("French"));
    ASSERT_NE(GetText(110882).trimmed(), GetText(102011).trimmed()) << "the case that tells the two apart";
    window_->LoadLanguage();
    EXPECT_EQ(Button("PRINT")->toolTip(), QStringLiteral("Imprimer"));
    // A job printed names the printer; a change of language then names the
    // command again.
    Groups({2});
    kvLabelPrinter5::PrintSettings &ps = *c_->PrintSettings();
    ps.SetDeviceName(kvLabelPrinter5::PdfPrinterName());
    ps.SetPdfFileName(sandbox_.Root() + QStringLiteral("/tip.pdf"));
    window_->Printing().PrintJob(false);
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_TRUE(Button("PRINT")->toolTip().contains(kvLabelPrinter5::PdfPrinterName()))
        << Button("PRINT")->toolTip().toStdString();
    SetLanguageName(QStringLiteral("German"));
    window_->LoadLanguage();
    SetLanguageName(QStringLiteral("French"));
    window_->LoadLanguage();
    EXPECT_EQ(Button("PRINT")->toolTip(), QStringLiteral("Imprimer"));
    EXPECT_EQ(Button("PRINT")->toolTip(), GetText(110882).trimmed());
}

// "Show tooltips" off: a button the pointer rests on shows no tip; on
// again, it shows its tip.
TEST_F(ToolbarTest, ShowTooltipsOffKeepsTheToolbarsTipsHidden)
{
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    for (const bool show : {false, true, false}) {
        window_->Options().SetShowToolTip(show);
        for (const char *key : {"NEW", "PRINT", "ZOOM", "LOCK"}) {
            SCOPED_TRACE(std::string(key) + (show ? ", tips shown" : ", tips off"));
            ASSERT_FALSE(Button(key)->toolTip().isEmpty());
            EXPECT_EQ(HoverTip(Button(key)), show ? Button(key)->toolTip() : QString());
        }
        // The docked tool box too.
        for (const char *key : {"MOUSE", "FRMTEXT"}) {
            SCOPED_TRACE(std::string("tool ") + key + (show ? ", tips shown" : ", tips off"));
            ASSERT_NE(DockedTool(key), nullptr);
            ASSERT_TRUE(DockedTool(key)->isVisible());
            ASSERT_FALSE(DockedTool(key)->toolTip().isEmpty());
            EXPECT_EQ(HoverTip(DockedTool(key)), show ? DockedTool(key)->toolTip() : QString());
        }
    }
}

} // namespace KV_UNITY_ID
