// The sheet layout dialog's window: the page tab's values and rules, the
// preview with its notice and row cut, the screen image's controls, the
// buttons and the close box, and the main window opening it.
#include "LayoutFixture.h"

#include "app/dialogs/layout/LayoutDialog.h"
#include "app/dialogs/layout/LayoutPreview.h"
#include "app/help/HelpLinks.h"
#include "app/mainwindow/MainWindow.h"
#include "app/shell/EngineLanguage.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/ProgramWindows.h"
#include "app/support/FixedFrame.h"
#include "app/support/UrlOpenerScope.h"
#include "engine/control/SharedProcedures.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/Graphic.h"
#include "engine/model/ImagePlus.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "engine/model/ReferenceNames.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <vector>

namespace KV_UNITY_ID {

using namespace QuillmarkTest;
using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class LayoutDialogTest : public LayoutJobTest {
protected:
    void SetUp() override
    {
        LayoutJobTest::SetUp();
        dialog_ = std::make_unique<LayoutDialog>();
        dialog_->Prepare(*main_, false);
    }
    template <typename T> T *Find(const QString &name) const
    {
        T *child = dialog_->findChild<T *>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QLineEdit *Box(const QString &name) const { return Find<QLineEdit>(name); }
    static void Leave(QLineEdit *box)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    void ChoosePaper(int32_t code) const
    {
        auto *combo = Find<QComboBox>("cboPaperSize");
        combo->setCurrentIndex(combo->findData(code));
    }
    bool ApplyEnabled() const { return Find<QPushButton>("cmdDo1")->isEnabled(); }

    std::unique_ptr<LayoutDialog> dialog_;
};

TEST_F(LayoutDialogTest, OpensWithTheTabsCaptionAndApplyDisabled)
{
    QTabWidget *tabs = dialog_->Tabs();
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "&" + GetText(110817));
    EXPECT_FALSE(tabs->tabText(1).contains('.'));
    EXPECT_EQ(dialog_->windowTitle(),
              GetText(110118) + " - " + GetText(110309) + ": " + GetText(110310));
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_EQ(Find<QLabel>("lblSize")->text(), LabelSizeText(50, 30));
    EXPECT_TRUE(dialog_->PreviewShown());
    EXPECT_EQ(dialog_->Preview()->LabelCols(), 4);
    EXPECT_EQ(dialog_->Preview()->LabelRows(), 9);
    // The last tab hides the preview; the others show it.
    tabs->setCurrentIndex(3);
    EXPECT_FALSE(dialog_->PreviewShown());
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(dialog_->PreviewShown());
}

// The printing-order list chooses by typing: the letters typed form one
// pattern until 2.5 s after the last one.
TEST_F(LayoutDialogTest, ThePrintingOrderListChoosesByAPatternTypedWithPauses)
{
    struct Case {
        const char *first;
        int pauseMs;
        const char *then;
        int row;
    };
    const Case cases[] = {
        {"*row", 0, "", 0},  // Row by row
        {"r", 800, "c", 0},  // "rc" names no order: Row by row stays
        {"c", 0, "", 1},     // Column by column
    };
    for (const Case &c : cases) {
        LayoutDialog dialog;
        dialog.Prepare(*main_, false);
        auto *list = dialog.findChild<QComboBox *>(QStringLiteral("imcRendering"));
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(1 - c.row);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTabWidget *tabs = dialog.Tabs();
        int page = 0;
        while (page < tabs->count() && !tabs->widget(page)->isAncestorOf(list))
            ++page;
        ASSERT_LT(page, tabs->count());
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
        ASSERT_TRUE(list->isVisible());
        QTest::keyClicks(list, QString::fromLatin1(c.first));
        if (c.pauseMs > 0) {
            QTest::qWait(c.pauseMs);
            QTest::keyClicks(list, QString::fromLatin1(c.then));
        }
        EXPECT_EQ(list->currentIndex(), c.row) << c.first << " " << c.then;
        dialog.hide();
    }
}

TEST_F(LayoutDialogTest, TheIdentityTabAndTheCornerLabelDoNotBorrowCaptionsOfOtherRoles)
{
    // The fourth tab holds the layout's brand, model, printing order and
    // scaling: not the element editors' "Position"; the corner-ratio slider
    // reads as the editors' corner sliders, not as the gradient's tooltip.
    const QString identity = dialog_->Tabs()->tabText(3).remove(u'&');
    EXPECT_EQ(identity, GetText(120404));
    EXPECT_NE(identity, GetText(104027));
    auto *slider = Find<QSlider>("sldRoundRect");
    QLabel *corner = nullptr;
    for (auto *label : dialog_->findChildren<QLabel *>())
        if (label->buddy() == slider)
            corner = label;
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->text().remove(u'&'), GetText(110575).remove(u'&') + u':');
}

TEST_F(LayoutDialogTest, PaperSizesAndOrientation)
{
    dialog_->Tabs()->setCurrentIndex(1);
    auto *combo = Find<QComboBox>("cboPaperSize");
    ASSERT_EQ(combo->count(), 42);
    EXPECT_EQ(combo->itemData(26).toInt(), kvPSEnvDL);
    EXPECT_EQ(combo->itemData(27).toInt(), kvPSEnvC3);
    EXPECT_EQ(combo->itemData(28).toInt(), kvPSEnvC4);
    EXPECT_EQ(combo->itemData(29).toInt(), kvPSEnvC5);
    EXPECT_EQ(combo->itemData(30).toInt(), kvPSEnvC6);
    EXPECT_EQ(combo->itemData(41).toInt(), kUserPaperCode);

    struct Case {
        int32_t code;
        int orientation;
        float width, height;
    };
    const Case cases[] = {
        {kvPSA4, 0, 210, 297},
        {kvPSA4, 1, 297, 210},
        {kvPSLedger, 0, 431.8f, 279.4f},
        {kvPSLedger, 1, 279.4f, 431.8f},
    };
    auto *orientation = Find<QComboBox>("cboOrientation");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code * 10 + c.orientation);
        orientation->setCurrentIndex(c.orientation);
        ChoosePaper(kvPSLetter);
        ChoosePaper(c.code);
        EXPECT_EQ(Box("txtSize0")->text(), Mm(c.width));
        EXPECT_EQ(Box("txtSize1")->text(), Mm(c.height));
        EXPECT_TRUE(Box("txtSize0")->isReadOnly());
    }
    ChoosePaper(kUserPaperCode);
    EXPECT_FALSE(Box("txtSize0")->isReadOnly());
    EXPECT_FALSE(Box("txtSize1")->isReadOnly());
}

TEST_F(LayoutDialogTest, TheUserSizeIsRememberedForBothOrientations)
{
    QLineEdit *width = Box("txtSize0");
    QLineEdit *height = Box("txtSize1");
    ChoosePaper(kUserPaperCode);
    width->setText(Mm(100));
    Leave(width);
    height->setText(Mm(50));
    Leave(height);
    ChoosePaper(kvPSA4);
    ChoosePaper(kUserPaperCode);
    EXPECT_EQ(width->text(), Mm(100));
    EXPECT_EQ(height->text(), Mm(50));
    width->clear();
    Leave(width);
    EXPECT_EQ(width->text(), Mm(100));
    Find<QComboBox>("cboOrientation")->setCurrentIndex(1);
    EXPECT_EQ(width->text(), Mm(50));
    ChoosePaper(kvPSA4);
    ChoosePaper(kUserPaperCode);
    EXPECT_EQ(width->text(), Mm(50));
    EXPECT_EQ(height->text(), Mm(100));
    height->clear();
    Leave(height);
    EXPECT_EQ(height->text(), Mm(100));
}

TEST_F(LayoutDialogTest, TurningExchangesTheFivePairsAndTheSameOrientationChangesNothing)
{
    auto *orientation = Find<QComboBox>("cboOrientation");
    orientation->setCurrentIndex(0); // already in force
    EXPECT_FALSE(ApplyEnabled());
    Box("txtMargine4")->setText(Mm(2));
    dialog_->Transaction()->SetApplyEnabled(false);
    orientation->setCurrentIndex(1);
    EXPECT_EQ(Box("txtColRow0")->text(), "9");
    EXPECT_EQ(Box("txtColRow1")->text(), "4");
    EXPECT_EQ(Box("txtSize0")->text(), Mm(297));
    EXPECT_EQ(Box("txtSize1")->text(), Mm(210));
    EXPECT_EQ(Box("txtMargine0")->text(), Mm(13.5f));
    EXPECT_EQ(Box("txtMargine2")->text(), Mm(5));
    EXPECT_EQ(Box("txtMargine5")->text(), Mm(2));
    EXPECT_EQ(Box("txtMargine4")->text(), Mm(0));
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(dialog_->Transaction()->PageChanged);
}

TEST_F(LayoutDialogTest, LabelSizeAndTheRulesOnLeavingABox)
{
    ChoosePaper(kvPSA4);
    Box("txtColRow0")->setText("3");
    Box("txtMargine0")->setText(Mm(5));
    Box("txtMargine1")->setText(Mm(5));
    Box("txtMargine4")->setText(Mm(2.5f));
    EXPECT_TRUE(Find<QLabel>("lblSize")->text().startsWith(QStringLiteral("Label size: ") + FormatMeasure(65, true) + QStringLiteral(" x ")))
        << Find<QLabel>("lblSize")->text().toStdString();

    QLineEdit *tolerance = Box("txtTollerance");
    tolerance->setText(QStringLiteral("0.7")); // 7 mm
    Leave(tolerance);
    EXPECT_EQ(tolerance->text(), Mm(4.5f));
    tolerance->setText(Mm(5));
    Leave(tolerance);
    EXPECT_EQ(tolerance->text(), Mm(5));
    tolerance->clear();
    Leave(tolerance);
    EXPECT_EQ(tolerance->text(), Mm(0));

    QLineEdit *columns = Box("txtColRow0");
    columns->clear();
    EXPECT_EQ(Find<QLabel>("lblSize")->text(), GetText(110757));
    Leave(columns);
    EXPECT_EQ(columns->text(), "1");
    QLineEdit *margin = Box("txtMargine3");
    margin->clear();
    Leave(margin);
    EXPECT_EQ(margin->text(), Mm(0));

    // Columns and rows take two digits and nothing else: at most 99 x 99.
    const struct {
        const char *box, *typed, *shown;
    } typing[] = {
        {"txtColRow0", "123", "12"},
        {"txtColRow1", "-9", "9"},
        {"txtColRow1", "1.5", "15"},
        {"txtColRow0", "a+7", "7"},
    };
    for (const auto &t : typing) {
        QLineEdit *box = Box(t.box);
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(t.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(t.shown)) << t.box << " typed " << t.typed;
    }
}

TEST_F(LayoutDialogTest, AnImpossibleLayoutShowsTheNoticeUntilCorrected)
{
    Box("txtColRow0")->setText("3");
    Box("txtMargine0")->setText(Mm(250));
    EXPECT_FALSE(dialog_->PreviewShown());
    EXPECT_TRUE(Find<QLabel>("lblErr")->isVisibleTo(dialog_.get()));
    EXPECT_EQ(Find<QLabel>("lblErr")->text(), GetText(110717));
    // A tolerance above 5 keeps the last layout and shows the preview.
    Box("txtTollerance")->setText(QStringLiteral("0.7"));
    EXPECT_TRUE(dialog_->PreviewShown());
    Box("txtTollerance")->setText(Mm(1));
    EXPECT_FALSE(dialog_->PreviewShown());
    Box("txtMargine0")->setText(Mm(5));
    EXPECT_TRUE(dialog_->PreviewShown());
    EXPECT_EQ(dialog_->Preview()->LabelCols(), 3);
}

TEST_F(LayoutDialogTest, TheRowCutTurnsRowsIntoBottomMarginAndTheRightButtonGivesThemBack)
{
    Box("txtColRow1")->setText("10");
    Box("txtMargine5")->setText(Mm(1));
    LabelPrinter &p = *dialog_->Preview();
    ASSERT_EQ(p.LabelRows(), 10);
    const float height = p.LabelHeight();
    const float bottom = p.MarginBottom();
    int16_t button = 1, shift = 0;
    float x = 0, y = 0, ox = 0, oy = 0;
    // A release without a press does nothing.
    p.SetStartRow(8);
    p.MouseUpPage.Raise(button, shift, x, y, ox, oy);
    EXPECT_EQ(Box("txtColRow1")->text(), "10");
    p.MouseDownPage.Raise(button, shift, x, y, ox, oy);
    p.MouseUpPage.Raise(button, shift, x, y, ox, oy);
    EXPECT_EQ(Box("txtColRow1")->text(), "7");
    EXPECT_EQ(Box("txtMargine3")->text(), Mm(bottom + 3 * (height + 1)));
    EXPECT_EQ(p.LabelRows(), 7);
    EXPECT_EQ(p.StartRow(), 1);
    // Over row 1 nothing is cut.
    p.MouseDownPage.Raise(button, shift, x, y, ox, oy);
    p.MouseUpPage.Raise(button, shift, x, y, ox, oy);
    EXPECT_EQ(p.LabelRows(), 7);
    // The right button: the document's rows and bottom margin.
    button = 2;
    p.MouseDownPage.Raise(button, shift, x, y, ox, oy);
    p.MouseUpPage.Raise(button, shift, x, y, ox, oy);
    EXPECT_EQ(Box("txtColRow1")->text(), "9");
    EXPECT_EQ(Box("txtMargine3")->text(), Mm(13.5f));
    EXPECT_EQ(p.LabelRows(), 9);
}

TEST_F(LayoutDialogTest, ScreenImageFlagsAndControls)
{
    EXPECT_EQ(ScreenImageAlignFlags(1, 4), 65554);
    EXPECT_EQ(ScreenImageAlignFlags(0, 8), 36);
    EXPECT_EQ(ScreenImageAlignFlags(2, 0), 4105);
    EXPECT_FLOAT_EQ(OpacityOf(51), 0.8f);
    EXPECT_FLOAT_EQ(OpacityOf(0), 1.0f);
    EXPECT_FLOAT_EQ(OpacityOf(255), 0.0f);
    EXPECT_EQ(AlignmentIndexOf(kvPA_Right | kvPA_Bottom), 8);
    EXPECT_EQ(AlignmentIndexOf(kvPA_Stretch), 4);
    EXPECT_EQ(SizingIndexOf(kvPA_Zoom | kvPA_Stretch), 1);

    auto *zoom = Find<QComboBox>("cboPicZoom");
    auto *align = Find<QComboBox>("cboPicAlign");
    // The sheet's picture starts stretched: no alignment.
    EXPECT_EQ(zoom->currentIndex(), 2);
    EXPECT_FALSE(align->isEnabled());
    zoom->setCurrentIndex(1);
    EXPECT_TRUE(align->isEnabled());
    zoom->setCurrentIndex(2);
    EXPECT_FALSE(align->isEnabled());
    zoom->setCurrentIndex(1);
    align->setCurrentIndex(4);
    EXPECT_EQ(dialog_->Transaction()->WorkingScreenImage()->PictureAlign(), 65554);
    Find<QSlider>("sldAlpha")->setValue(51);
    EXPECT_FLOAT_EQ(dialog_->Transaction()->WorkingScreenImage()->Alpha(), 0.8f);
    EXPECT_FLOAT_EQ(dialog_->Preview()->LayoutScreenImage()->Alpha(), 0.8f);
    EXPECT_TRUE(ApplyEnabled());
}

// Every list of the dialog: its length, and the text and value of the
// items whose place the user relies on (the C envelopes out of code order,
// the user size last, the flags of the picture's sizing and alignment, the
// interpolation modes in order).
TEST_F(LayoutDialogTest, ListsHoldTheirTextsAndValuesInOrder)
{
    const struct {
        const char *combo;
        int count;
        int index;
        int32_t textId;
        int32_t value; // -1: the item carries no value of its own
    } cases[] = {
        {"cboPaperSize", 42, 0, 110667, kvPSLetter},
        {"cboPaperSize", 42, 8, 110675, kvPSA4},
        {"cboPaperSize", 42, 26, 110693, kvPSEnvDL},
        {"cboPaperSize", 42, 27, 110694, kvPSEnvC3},
        {"cboPaperSize", 42, 28, 110695, kvPSEnvC4},
        {"cboPaperSize", 42, 29, 110696, kvPSEnvC5},
        {"cboPaperSize", 42, 30, 110697, kvPSEnvC6},
        {"cboPaperSize", 42, 40, 110707, kvPSFanfoldLglGerman},
        {"cboPaperSize", 42, 41, 110708, kUserPaperCode},
        {"cboOrientation", 2, 0, 102057, -1},
        {"cboOrientation", 2, 1, 102056, -1},
        {"cboPaper", 2, 0, 110269, -1},
        {"cboPaper", 2, 1, 110712, -1},
        {"cboShape", 3, kvOTRectangle, 110714, -1},
        {"cboShape", 3, kvOTRoundRectangle, 110715, -1},
        {"cboShape", 3, kvOTElliptical, 110716, -1},
        {"cboPicZoom", 3, 0, 110890, 0},
        {"cboPicZoom", 3, 1, 110504, 0x10000},
        {"cboPicZoom", 3, 2, 110505, 4096},
        {"cboPicAlign", 9, 0, 110920, kvPA_Left | kvPA_Top},
        {"cboPicAlign", 9, 4, 110924, kvPA_Center | kvPA_Middle},
        {"cboPicAlign", 9, 8, 110928, kvPA_Right | kvPA_Bottom},
        {"cboInterpol", 7, 0, 110508, -1},
        {"cboInterpol", 7, 6, 110514, -1},
        {"imcRendering", 2, kvRO_ColThenRow - 1, 110911, -1},
        {"imcRendering", 2, kvRO_RowThenCol - 1, 110910, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.combo << " item " << c.index);
        auto *combo = Find<QComboBox>(QString::fromLatin1(c.combo));
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->count(), c.count);
        EXPECT_EQ(combo->itemText(c.index), GetText(c.textId));
        if (c.value >= 0) {
            EXPECT_EQ(combo->itemData(c.index).toInt(), c.value);
        }
    }
    // The nine alignments, left to right in rows from the top, as flags.
    const int32_t alignments[] = {9, 10, 12, 17, 18, 20, 33, 34, 36};
    auto *align = Find<QComboBox>("cboPicAlign");
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(align->itemText(i), GetText(110920 + i)) << i;
        EXPECT_EQ(align->itemData(i).toInt(), alignments[i]) << i;
    }
}

// Each print order's picture shows the order its text names and the sheet
// fills in: the stroke from the first of four labels runs to the label the
// engine fills second, across the gap between them, and not to the other
// neighbour.
TEST_F(LayoutDialogTest, EachPrintOrderPictureRunsTheWayTheSheetFills)
{
    auto *combo = Find<QComboBox>("imcRendering");
    ASSERT_NE(combo, nullptr);
    // The gaps of the picture's 2 x 2 labels next to the first one.
    const QPoint toTheRight(12, 7);
    const QPoint below(7, 12);
    const auto stroke = [](const QImage &image, QPoint p) {
        const QColor c = image.pixelColor(p);
        return c.alpha() > 128 && c.blue() > c.red() + 60;
    };
    for (const int32_t order : {int32_t(kvRO_ColThenRow), int32_t(kvRO_RowThenCol)}) {
        SCOPED_TRACE(combo->itemText(order - 1).toStdString());
        const QImage image = combo->itemIcon(order - 1).pixmap(QSize(24, 24), 1.0).toImage();
        ASSERT_EQ(image.size(), QSize(24, 24));
        const bool secondToTheRight = PositionNumber(order, 2, 2, 1, 2) == 2;
        EXPECT_EQ(stroke(image, toTheRight), secondToTheRight);
        EXPECT_EQ(stroke(image, below), !secondToTheRight);
    }
    // And the texts say the same: row by row fills to the right first.
    EXPECT_EQ(combo->itemText(kvRO_ColThenRow - 1), GetText(110911));
    EXPECT_EQ(PositionNumber(kvRO_ColThenRow, 2, 2, 1, 2), 2);
}

// The limits the page and identity boxes and the sliders keep, and the
// caption's unit.
TEST_F(LayoutDialogTest, BoxLengthsSliderRangesAndTheCaptionsUnit)
{
    const struct {
        const char *box;
        int maxLength;
    } boxes[] = {
        {"txtSize0", 10},    {"txtSize1", 10},      {"txtMargine0", 10},     {"txtMargine3", 10},
        {"txtMargine5", 10}, {"txtTollerance", 10}, {"txtColRow0", 2},       {"txtColRow1", 2},
        {"txtBrand", 255},   {"txtModel", 255},     {"txtDescription", 255},
    };
    for (const auto &b : boxes)
        EXPECT_EQ(Box(QString::fromLatin1(b.box))->maxLength(), b.maxLength) << b.box;
    const struct {
        const char *slider;
        int minimum, maximum;
    } sliders[] = {{"sldRoundRect", 0, 50}, {"sldAlpha", 0, 255}};
    for (const auto &s : sliders) {
        auto *slider = Find<QSlider>(QString::fromLatin1(s.slider));
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->minimum(), s.minimum) << s.slider;
        EXPECT_EQ(slider->maximum(), s.maximum) << s.slider;
    }
    // Rulers in inches: the caption names inches.
    main_->SetRulersMode(kvRM_Inches);
    LayoutDialog inches;
    inches.Prepare(*main_, false);
    EXPECT_EQ(inches.windowTitle(), GetText(110118) + " - " + GetText(110309) + ": " + GetText(110311));
}

// The dialog's frame is fixed: on every tab, a resize leaves it as it is.
TEST_F(LayoutDialogTest, TheFrameCannotBeResized)
{
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    ExpectFixedFrameOnEveryPage(*dialog_, *Find<QTabWidget>("tbsMain"));
}

// The help icon and F1 alone open the dialog's topic; F1 with Shift, Ctrl
// or Alt opens nothing.
TEST_F(LayoutDialogTest, HelpTopicFromTheIconAndFromF1Alone)
{
    UrlOpenerScope browser;
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    Find<QToolButton>("imgHelp")->click();
    for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        QTest::keyRelease(dialog_.get(), Qt::Key_F1, held);
    QTest::keyRelease(dialog_.get(), Qt::Key_F1);
    const QUrl page = QUrl::fromLocalFile(HelpTopicUrl(1780) + QStringLiteral("index.html"));
    EXPECT_EQ(browser.opened, (std::vector<QUrl>{page, page}));
}

// The dialog's own preview starts as the frame sets it up: the button-face
// back, 8 pixels around the page, no shadow, rulers, printer margins or
// crop marks, the document's paper colour everywhere but the outlines, and
// one label without margins; its screen image stretched in high quality.
TEST_F(LayoutDialogTest, ThePreviewStartsWithItsOwnProperties)
{
    main_->SetColorPaper(0x00C0FFEEu);
    main_->SetColorOutline(0x00123456u);
    auto preview = LabelPrinter::Create();
    SetUpLayoutPreview(*preview, *main_);
    const LabelPrinter &p = *preview;
    const struct {
        const char *what;
        int64_t got, expected;
    } cases[] = {
        {"back colour", p.ColorBack(), 0x8000000F},
        {"free space around the page", p.EmptySpace(), 8},
        {"shadow", p.ShadowSize(), 0},
        {"rulers", p.RulerView(), kvRVNone},
        {"selection frame", p.SelectionFrameMode(), 2},
        {"printer margins", p.MarginMode(), 5},
        {"crop marks", p.CropMarksMode(), kvCM_None},
        {"tabs not intercepted", p.InterceptTabs(), false},
        {"empty area colour", p.ColorEmpty(), 0x00C0FFEE},
        {"margin colour", p.ColorMargins(), 0x00C0FFEE},
        {"paper colour", p.ColorPaper(), 0x00C0FFEE},
        {"edge colour", p.ColorEdge(), 0x00C0FFEE},
        {"outline colour", p.ColorOutline(), 0x00123456},
        {"columns", p.LabelCols(), 1},
        {"rows", p.LabelRows(), 1},
        {"left margin", int64_t(p.MarginLeft()), 0},
        {"top margin", int64_t(p.MarginTop()), 0},
        {"right margin", int64_t(p.MarginRight()), 0},
        {"bottom margin", int64_t(p.MarginBottom()), 0},
        {"screen image stretched", p.LayoutScreenImage()->PictureAlign(), kvPA_Stretch},
        {"screen image interpolation", p.LayoutScreenImage()->InterpolationMode(), kvIM_HighQuality},
        {"redraw on", p.ScreenUpdate(), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_EQ(p.NewBarcodeName(), QStringLiteral("Barcode"));
    EXPECT_EQ(p.NewGraphicsName(), QStringLiteral("Graphics"));
    EXPECT_EQ(p.NewGroupName(), QStringLiteral("Group"));
    EXPECT_EQ(p.NewPageBoxName(), QStringLiteral("PageBox"));
    EXPECT_EQ(p.NewTextName(), QStringLiteral("Text"));
}

// The sheet's screen picture is taken only where the job, saved with it,
// opens again: it is counted beside the pictures of the job's graphics as a
// load of the job's file counts them.
TEST_F(LayoutDialogTest, AScreenPictureMustFitBesideTheJobsPictures)
{
    struct SmallMachine {
        SmallMachine() { platform::SetMemoryBudget(int64_t(16) << 20); }
        ~SmallMachine() { platform::SetMemoryBudget(0); }
    } budget;
    // 810,000 of the 1,048,576 pixels the budget gives pictures.
    graphic_->ImagePlus()->SetPicture(QVariant(Png(900, 900)));
    ASSERT_TRUE(graphic_->ImagePlus()->HasPicture());
    auto *load = Find<QAction>("LOADIMAGE");
    for (const int side : {300, 500}) {
        SCOPED_TRACE(side);
        const QString path = sandbox_.Home() + QStringLiteral("/screen%1.png").arg(side);
        SettingsSandbox::WriteBytes(path, Png(side, side, qRgb(20, 90, 200)));
        // Would the job open again with it?
        main_->LayoutScreenImage()->SetPicture(QVariant(SettingsSandbox::ReadBytes(path)));
        QVariant image{QByteArray()};
        ASSERT_NE(main_->Save(image, kvFT_Settings | kvFT_Layout | kvFT_Labels | kvFT_PrintSettings), 0);
        main_->LayoutScreenImage()->ClearPicture();
        bool opens = false;
        try {
            opens = LabelPrinter::Create()->Load(image) != 0;
        } catch (const platform::ComError &) {
        }
        EXPECT_EQ(opens, side == 300);

        messages_.seam->shown.clear();
        {
            DialogSeamScope dialogs;
            dialogs.seam->AnswerFile({path});
            messages_.seam->Answer(MrOk);
            load->trigger();
        }
        EXPECT_EQ(messages_.seam->shown.empty(), opens);
        EXPECT_EQ(dialog_->Transaction()->ScreenImageBytes() == SettingsSandbox::ReadBytes(path), opens);
        if (!opens) {
            ASSERT_EQ(messages_.seam->shown.size(), 1u);
            EXPECT_TRUE(messages_.seam->shown[0].text.startsWith(GetText(110874) + "\r\n" +
                                                                 QDir::toNativeSeparators(path) + "\r\n" +
                                                                 GetText(300628).section(QStringLiteral("%1"), 0, 0)))
                << messages_.seam->shown[0].text.toStdString();
        }
    }
}

TEST_F(LayoutDialogTest, LoadingAPictureFileAndAFileThatIsNoPicture)
{
    const QString good = sandbox_.Home() + "/sheet.png";
    const QString bad = sandbox_.Home() + "/sheet.txt";
    SettingsSandbox::WriteBytes(good, Png(40, 30));
    SettingsSandbox::WriteBytes(bad, "not a picture");
    auto *load = Find<QAction>("LOADIMAGE");
    {
        DialogSeamScope dialogs;
        dialogs.seam->AnswerFile({good});
        load->trigger();
    }
    EXPECT_EQ(dialog_->Transaction()->ScreenImageBytes(), SettingsSandbox::ReadBytes(good));
    EXPECT_TRUE(dialog_->Preview()->LayoutScreenImage()->HasPicture());
    EXPECT_FALSE(Find<QLabel>("imgPic")->pixmap().isNull());
    // A file that is no picture, or is gone, is named with the reason in
    // the interface language, and the picture held stays.
    struct EnglishAfter {
        ~EnglishAfter() { SetLanguageIndex(kEnglish); }
    } english;
    SetLanguageIndex(LanguageOfLocale(QLocale(QLocale::French)));
    const struct {
        QString path;
        int32_t reason;
    } refused[] = {{bad, 110875}, {sandbox_.Home() + "/gone.png", 110914}};
    for (const auto &c : refused) {
        messages_.seam->shown.clear();
        {
            DialogSeamScope dialogs;
            dialogs.seam->AnswerFile({c.path});
            messages_.seam->Answer(MrOk);
            load->trigger();
        }
        ASSERT_EQ(messages_.seam->shown.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(messages_.seam->shown[0].text, GetText(110874) + "\r\n" + QDir::toNativeSeparators(c.path) +
                                                     "\r\n" + GetText(c.reason));
        EXPECT_EQ(dialog_->Transaction()->ScreenImageBytes(), SettingsSandbox::ReadBytes(good));
    }
    EXPECT_NE(GetText(110875), QStringLiteral("The data is not a picture in a format this program can read."));
    EXPECT_TRUE(dialog_->PreviewShown());
    Find<QAction>("ERASE")->trigger();
    EXPECT_TRUE(dialog_->Transaction()->ScreenImageBytes().isEmpty());
    EXPECT_FALSE(dialog_->Preview()->LayoutScreenImage()->HasPicture());
}

TEST_F(LayoutDialogTest, ResizeOptionsFollowTheSettingsOfTheLoad)
{
    WriteResizeOptions({true, false, true});
    LayoutDialog dialog;
    dialog.Prepare(*main_, false);
    EXPECT_TRUE(dialog.findChild<QRadioButton *>("optResize1")->isChecked());
    EXPECT_FALSE(dialog.findChild<QCheckBox *>("chkResizeFont")->isChecked());
    EXPECT_TRUE(dialog.findChild<QCheckBox *>("chkResizePBX")->isChecked());
    EXPECT_TRUE(dialog.findChild<QCheckBox *>("chkResizeFont")->isEnabled());
    dialog.findChild<QRadioButton *>("optResize0")->click();
    EXPECT_FALSE(dialog.findChild<QCheckBox *>("chkResizeFont")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton *>("cmdDo1")->isEnabled());
}

TEST_F(LayoutDialogTest, ApplyKeepsTheDialogAndTheCloseBoxKeepsTheApplied)
{
    WriteSetting(QStringLiteral("LayoutChangeConfirm"), true);
    Box("txtColRow0")->setText("2");
    ASSERT_TRUE(ApplyEnabled());
    Find<QPushButton>("cmdDo1")->click();
    EXPECT_EQ(main_->LabelCols(), 2);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(dialog_->Success());
    EXPECT_TRUE(dialog_->LeftChanges());
    // The close box: the layout stays and the caller records it.
    dialog_->show();
    dialog_->close();
    EXPECT_EQ(main_->LabelCols(), 2);
    EXPECT_FALSE(dialog_->Success());
    EXPECT_TRUE(dialog_->LeftChanges());
    // The next opening loads afresh and starts a new transaction.
    dialog_->Prepare(*main_, true);
    EXPECT_FALSE(dialog_->Success());
    EXPECT_FALSE(dialog_->LeftChanges());
    EXPECT_EQ(Box("txtColRow0")->text(), "2");
}

TEST_F(LayoutDialogTest, EscapeCancelsAndRestores)
{
    WriteSetting(QStringLiteral("LayoutChangeConfirm"), true);
    Box("txtColRow0")->setText("2");
    Find<QPushButton>("cmdDo1")->click();
    ASSERT_EQ(main_->LabelCols(), 2);
    dialog_->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog_.get(), &escape);
    EXPECT_EQ(main_->LabelCols(), 4);
    EXPECT_FALSE(dialog_->Success());
    EXPECT_FALSE(dialog_->isVisible());
}

// An edit of the sheet counts beyond its opening: OK in the next opening
// asks for the label size although nothing changed there (until the check
// box switches the question off, or a catalogue layout is loaded).
TEST_F(LayoutDialogTest, AnEarlierEditOfTheSheetStillAsksForTheLabelSizeAtOk)
{
    WriteSetting(QStringLiteral("LayoutChangeConfirm"), true);
    Box("txtColRow0")->setText("2");
    Find<QPushButton>("cmdDo1")->click();
    Find<QPushButton>("cmdDo0")->click();
    ASSERT_TRUE(messages_.seam->shown.empty()) << "Apply and Cancel ask nothing";

    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        dialog_->Prepare(*main_, true);
        ASSERT_FALSE(ApplyEnabled());
        messages_.seam->shown.clear();
        messages_.seam->Answer(MrYes);
        Find<QPushButton>("cmdDo2")->click();
        ASSERT_EQ(messages_.seam->shown.size(), 1u);
        EXPECT_EQ(messages_.seam->shown[0].checkPrompt, GetText(110887));
        EXPECT_TRUE(dialog_->Success());
    }
}

// The catalogue's access key, from every other tab, puts the focus in the
// search box while searching (in the folder tree's mode it is not there).
TEST_F(LayoutDialogTest, TheCataloguesAccessKeyFocusesTheSearchBox)
{
    dialog_->show();
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    auto *tabs = Find<QTabWidget>("tbsMain");
    const QString key = tabs->tabText(0);
    ASSERT_TRUE(key.startsWith(QLatin1Char('&'))) << key.toStdString();
    QLineEdit *search = Box("txtText");
    // From every tab; on the catalogue itself from the Search button, as
    // after a search.
    for (int from = 0; from < tabs->count(); ++from) {
        SCOPED_TRACE(from);
        tabs->setCurrentIndex(from);
        if (from == 0)
            Find<QPushButton>("cmdSearch")->setFocus(Qt::TabFocusReason);
        else
            tabs->currentWidget()->nextInFocusChain()->setFocus(Qt::TabFocusReason);
        ASSERT_NE(QApplication::focusWidget(), search);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), search)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
}

// Tab reaches the picture buttons of the screen-image tab, and passes the
// preview by: it answers the mouse only, and the focus would rest where
// nothing shows it.
TEST_F(LayoutDialogTest, TabReachesThePictureButtonsAndPassesThePreviewBy)
{
    dialog_->Tabs()->setCurrentIndex(2);
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    QWidget *preview = dialog_->Preview()->View();
    auto *toolbar = Find<QToolBar>("tlbPic");
    QWidget *load = toolbar->widgetForAction(toolbar->findChild<QAction *>(QStringLiteral("LOADIMAGE")));
    ASSERT_NE(load, nullptr);
    bool loadReached = false;
    QWidget *w = dialog_.get();
    for (int i = 0; i < 1000 && (w = w->nextInFocusChain()) != dialog_.get(); ++i) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible())
            continue;
        EXPECT_FALSE(w == preview || preview->isAncestorOf(w)) << w->metaObject()->className();
        loadReached = loadReached || w == load;
    }
    EXPECT_TRUE(loadReached);
}

TEST_F(LayoutDialogTest, ActivationPutsTheFocusInTheSearchBoxOnlyWhenSearching)
{
    struct Case {
        const char *name;
        int tab;
        bool manual;
        bool searchBoxEnabled;
        bool focused;
    };
    const Case cases[] = {
        {"catalogue tab, search mode", 0, false, true, true},
        {"catalogue tab, browsing the folders", 0, true, true, false},
        {"catalogue tab, search box disabled", 0, false, false, false},
        {"page tab", 1, false, true, false},
    };
    auto *search = Box("txtText");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialog_->Tabs()->setCurrentIndex(c.tab);
        Find<QCheckBox>("chkManual")->setChecked(c.manual);
        search->setEnabled(c.searchBoxEnabled);
        // Where the focus was when the dialog last lost it.
        Find<QPushButton>("cmdDo0")->setFocus();
        dialog_->show();
        dialog_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        EXPECT_EQ(QApplication::focusWidget() == search, c.focused);
        dialog_->hide();
        search->setEnabled(true);
    }
}

// The page-setup command over the real dialog: what the user does in the
// dialog, and whether the job records a step.
TEST(LayoutDialogMainWindow, PageSetupRecordsAStepWhenTheLayoutWasWritten)
{
    SettingsSandbox sandbox;
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    MessageSeamScope messages;
    RegisterLayoutDialog();
    MainWindow window;
    WriteSetting(QStringLiteral("LayoutSizeConfirm"), true);
    LabelPrinter &c = *window.lbpMain();
    if (c.LabelGroups()->Count() == 0)
        c.LabelGroups()->Add(1);
    struct Case {
        const char *name;
        std::vector<int> presses; // buttons; -1 the close box
        bool offer;               // the quantity offer is made and taken
        bool changed;             // the layout stays changed
        bool step;                // an undo step, the job changed
    };
    const Case cases[] = {
        {"OK", {2}, false, true, true},
        {"Apply then Cancel", {1, 0}, false, false, false},
        {"Apply then the close box", {1, -1}, false, true, true},
        // Cancel takes the layout back but not the quantity it filled the
        // sheet with: that change is recorded.
        {"Apply with the quantity offer then Cancel", {1, 0}, true, false, true},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.name);
        WriteSetting(QStringLiteral("LayoutChangeConfirm"), !t.offer);
        if (t.offer)
            messages.seam->Answer(MrYes);
        const int16_t cols = c.LabelCols();
        const int32_t quantity = c.LabelGroups()->Item(1)->Quantity();
        const int32_t undo = c.UndoRedo()->UndoCount();
        window.Session().SetIsDirty(false);
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit *>("txtColRow0")->setText(QString::number(cols == 2 ? 3 : 2));
            for (int press : t.presses) {
                if (press < 0)
                    dialog->close();
                else
                    dialog->findChild<QPushButton *>(QStringLiteral("cmdDo%1").arg(press))->click();
            }
        });
        window.Dialogs().SetSheet();
        EXPECT_EQ(c.LabelCols() != cols, t.changed);
        EXPECT_EQ(c.LabelGroups()->Item(1)->Quantity() != quantity, t.offer);
        EXPECT_EQ(c.UndoRedo()->UndoCount(), undo + (t.step ? 1 : 0));
        EXPECT_EQ(window.Session().IsDirty(), t.step);
    }
}

TEST_F(LayoutDialogTest, Screenshots)
{
    const QString folder = qEnvironmentVariable("QM_SHOT_DIR");
    // QM_SHOT_LANGUAGE ("German") shows the dialog in another language.
    if (const QString language = qEnvironmentVariable("QM_SHOT_LANGUAGE"); !language.isEmpty()) {
        SetLanguageName(language);
        dialog_ = std::make_unique<LayoutDialog>();
        dialog_->Prepare(*main_, false);
    }
    // A scan of a blank sheet of 3 x 7 round-cornered labels.
    QImage scan(420, 594, QImage::Format_RGB32);
    scan.fill(qRgb(250, 248, 236));
    {
        QPainter painter(&scan);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(190, 180, 150), 2));
        painter.setBrush(QColor(255, 253, 244));
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 3; ++col)
                painter.drawRoundedRect(QRectF(14 + col * 133, 30 + row * 77, 125, 72), 10, 10);
    }
    const QString file = sandbox_.Home() + "/scan.png";
    scan.save(file);
    {
        DialogSeamScope dialogs;
        dialogs.seam->AnswerFile({file});
        Find<QAction>("LOADIMAGE")->trigger();
    }
    Find<QSlider>("sldAlpha")->setValue(60);
    dialog_->FillControls([&] {
        LayoutForm f = dialog_->Form();
        f.columns = "3";
        f.rows = "7";
        f.margins = {Mm(7.2f), Mm(7.2f), Mm(15.1f), Mm(15.1f), Mm(2.5f), Mm(0)};
        f.shape = 1;
        f.roundRect = 15;
        f.brand = QStringLiteral("Averline");
        f.model = QStringLiteral("L7160");
        f.description = QStringLiteral("Address labels 63.5 x 38.1 mm, 21 per sheet");
        f.resize = {true, true, false};
        return f;
    }());
    dialog_->ShowLabelSize();
    const struct {
        int tab;
        const char *file;
    } shots[] = {{1, "layout-page.png"}, {2, "layout-background.png"}, {3, "layout-description.png"}};
    dialog_->show();
    for (const auto &shot : shots) {
        dialog_->Tabs()->setCurrentIndex(shot.tab);
        dialog_->UpdatePreview();
        QApplication::processEvents();
        EXPECT_EQ(dialog_->PreviewShown(), shot.tab != 3);
        if (!folder.isEmpty())
            dialog_->grab().save(QDir(folder).filePath(QString::fromLatin1(shot.file)));
    }
    dialog_->Tabs()->setCurrentIndex(1);
    Box("txtMargine0")->setText(Mm(250));
    QApplication::processEvents();
    EXPECT_FALSE(dialog_->PreviewShown());
    if (!folder.isEmpty())
        dialog_->grab().save(QDir(folder).filePath("layout-impossible.png"));
}

} // namespace

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

using namespace QuillmarkTest;
using namespace Quillmark5;
using namespace kvLabelPrinter5;

// The names of references and the counter word are one table for the whole
// process, which every control's start and every change of the desktop's
// settings fill with the engine's English names: whatever starts a control
// or changes the settings, a German caption stays German.
TEST(EngineNamesInTheLanguage, NoControlStartOrSettingsChangeTurnsACaptionEnglish)
{
    SettingsSandbox sandbox;
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    RegisterLayoutDialog();
    SetLanguageName(QStringLiteral("German"));
    const QString counterWord = GetText(110991);
    const QString userName = GetText(300000 + kvmt_UserName);
    ASSERT_NE(counterWord, QStringLiteral("Counter"));
    MainWindow window;
    ApplyEngineLanguage(*window.lbpMain());

    struct Case {
        const char *name;
        std::function<void()> act;
    };
    std::vector<std::shared_ptr<LabelPrinter>> kept;
    const Case cases[] = {
        {"a control of the program starts", [&] { kept.push_back(CreateLabelPrinter()); }},
        {"the sheet layout dialog opens its preview",
         [&] {
             LayoutDialog dialog;
             dialog.Prepare(*window.lbpMain(), false);
         }},
        {"the desktop's settings change",
         [&] {
             QEvent change(QEvent::LocaleChange);
             QCoreApplication::sendEvent(window.lbpMain(), &change);
         }},
    };
    for (const Case &c : cases) {
        c.act();
        EXPECT_EQ(GetCounterDisplayName(), counterWord) << c.name;
        EXPECT_EQ(GetReferenceName(kvmt_UserName), userName) << c.name;
    }
    SetLanguageIndex(kEnglish);
}

} // namespace KV_UNITY_ID
