// The sheet layout transaction without a window: snapshot, apply, restore,
// the confirmations and the resize of the design.
#include "LayoutFixture.h"

#include "app/shell/LayoutResize.h"
#include "app/shell/MoveableGeometry.h"
#include "engine/model/DataHolder.h"
#include "engine/model/ImagePlus.h"
#include "engine/print/PrintSettings.h"
#include "platform/RecordSet.h"

namespace KV_UNITY_ID {

using namespace QuillmarkTest;
using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class LayoutTransactionTest : public LayoutJobTest {
protected:
    void SetUp() override
    {
        LayoutJobTest::SetUp();
        t_ = std::make_unique<LayoutTransaction>(*main_);
        t_->ReadSavedResizeOptions();
        Open();
    }
    // One opening: the snapshot and the values the dialog shows.
    void Open()
    {
        t_->InitSettings();
        form_ = t_->LoadSettings(*main_, LayoutForm());
    }
    // Columns and rows with their gaps for a label of the size on A4 with
    // the fixture's margins.
    void Grid(int cols, int rows, float gapX, float gapY)
    {
        form_.columns = QString::number(cols);
        form_.rows = QString::number(rows);
        form_.margins[kGapX] = Mm(gapX);
        form_.margins[kGapY] = Mm(gapY);
    }
    bool Apply()
    {
        t_->SetApplyEnabled(true);
        return t_->Press(1, form_);
    }
    std::vector<MoveableGeometry> Geometry() const
    {
        std::vector<MoveableGeometry> all;
        for (const auto &m : LabelElementWalk(*main_))
            all.push_back(RecordGeometry(*m));
        for (const auto &m : PageBoxWalk(*main_))
            all.push_back(RecordGeometry(*m));
        return all;
    }

    std::unique_ptr<LayoutTransaction> t_;
    LayoutForm form_;
};

TEST_F(LayoutTransactionTest, LoadSettingsShowsTheControl)
{
    EXPECT_EQ(form_.paperCode, kvPSA4);
    EXPECT_EQ(form_.paperWidth, Mm(210));
    EXPECT_EQ(form_.paperHeight, Mm(297));
    EXPECT_EQ(form_.columns, "4");
    EXPECT_EQ(form_.rows, "9");
    EXPECT_EQ(form_.margins[kMarginTop], Mm(13.5f));
    EXPECT_EQ(form_.roundRect, 10);
    EXPECT_EQ(form_.rendering, 0);
    EXPECT_EQ(form_.orientation, 0);
    // A code that no item has keeps the choice; with none the user size.
    main_->SetPaperSize(300);
    EXPECT_EQ(t_->LoadSettings(*main_, LayoutForm()).paperCode, kUserPaperCode);
    LayoutForm chosen;
    chosen.paperCode = kvPSLetter;
    EXPECT_EQ(t_->LoadSettings(*main_, chosen).paperCode, kvPSLetter);
}

// How the stored screen image and corner ratio show in the controls, and
// what the snapshot keeps of the opacity: the first alignment row whose two
// flags are set (centre and middle when none), zoom before stretch, the
// slider 255 - opacity x 255 and the corner ratio x 100, both halves to
// even, the interpolation list one below the mode.
TEST_F(LayoutTransactionTest, StoredValuesShowInTheControlsAsTheyAreRounded)
{
    struct Stored {
        int32_t align = kvPA_Stretch;
        float alpha = 1;
        int32_t interpolation = kvIM_HighQuality;
        float ratio = 0.1f;
    };
    const auto shown = [this](const Stored &v) {
        ImagePlus &image = *main_->LayoutScreenImage();
        image.SetPictureAlign(v.align);
        image.SetAlpha(v.alpha);
        image.SetInterpolationMode(v.interpolation);
        main_->SetLabelShapeRoundRectRatio(v.ratio);
        return t_->LoadSettings(*main_, LayoutForm());
    };
    const struct {
        const char *what;
        Stored stored;
        int LayoutForm::*control;
        int expected;
    } cases[] = {
        {"left top", {kvPA_Left | kvPA_Top}, &LayoutForm::alignment, 0},
        {"centre top", {kvPA_Center | kvPA_Top}, &LayoutForm::alignment, 1},
        {"right top", {kvPA_Right | kvPA_Top}, &LayoutForm::alignment, 2},
        {"left middle", {kvPA_Left | kvPA_Middle}, &LayoutForm::alignment, 3},
        {"centre middle", {kvPA_Center | kvPA_Middle}, &LayoutForm::alignment, 4},
        {"right middle", {kvPA_Right | kvPA_Middle}, &LayoutForm::alignment, 5},
        {"left bottom", {kvPA_Left | kvPA_Bottom}, &LayoutForm::alignment, 6},
        {"centre bottom", {kvPA_Center | kvPA_Bottom}, &LayoutForm::alignment, 7},
        {"right bottom", {kvPA_Right | kvPA_Bottom}, &LayoutForm::alignment, 8},
        {"left and right at the top: the first row", {kvPA_Left | kvPA_Right | kvPA_Top}, &LayoutForm::alignment, 0},
        {"right, middle, bottom: middle first", {kvPA_Right | kvPA_Middle | kvPA_Bottom}, &LayoutForm::alignment, 5},
        {"no alignment flags: centre middle", {0}, &LayoutForm::alignment, 4},
        {"zoomed, left top", {kvPA_Zoom | kvPA_Left | kvPA_Top}, &LayoutForm::alignment, 0},
        {"own size", {kvPA_Left | kvPA_Top}, &LayoutForm::sizing, 0},
        {"zoomed", {kvPA_Zoom}, &LayoutForm::sizing, 1},
        {"stretched", {kvPA_Stretch}, &LayoutForm::sizing, 2},
        {"zoom and stretch: zoom", {kvPA_Zoom | kvPA_Stretch}, &LayoutForm::sizing, 1},
        {"opaque", {kvPA_Stretch, 1.0f}, &LayoutForm::transparency, 0},
        {"invisible", {kvPA_Stretch, 0.0f}, &LayoutForm::transparency, 255},
        {"opacity 0.8", {kvPA_Stretch, 0.8f}, &LayoutForm::transparency, 51},
        {"opacity 0.5: 127.5 to even", {kvPA_Stretch, 0.5f}, &LayoutForm::transparency, 128},
        {"low quality", {kvPA_Stretch, 1, kvIM_LowQuality}, &LayoutForm::interpolation, 0},
        {"high quality bicubic", {kvPA_Stretch, 1, kvIM_HighQualityBicubic}, &LayoutForm::interpolation, 6},
        {"corner ratio 0.1", {kvPA_Stretch, 1, kvIM_HighQuality, 0.1f}, &LayoutForm::roundRect, 10},
        {"corner ratio 0.125: 12.5 to even", {kvPA_Stretch, 1, kvIM_HighQuality, 0.125f}, &LayoutForm::roundRect, 12},
        {"corner ratio 0.375: 37.5 to even", {kvPA_Stretch, 1, kvIM_HighQuality, 0.375f}, &LayoutForm::roundRect, 38},
        {"corner ratio 0.5", {kvPA_Stretch, 1, kvIM_HighQuality, 0.5f}, &LayoutForm::roundRect, 50},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shown(c.stored).*c.control, c.expected) << c.what;

    // The picture's flags back from the two lists; a list without a choice
    // adds nothing.
    EXPECT_EQ(ScreenImageAlignFlags(-1, -1), 0);
    EXPECT_EQ(ScreenImageAlignFlags(-1, 4), kvPA_Center | kvPA_Middle);
    EXPECT_EQ(ScreenImageAlignFlags(2, -1), kvPA_Stretch);

    // The snapshot keeps the opacity as a byte, rounded halves to even, and
    // Cancel gives back that byte / 255.
    const struct {
        float alpha;
        int byte;
    } bytes[] = {{0.5f, 128}, {1.0f, 255}, {0.0f, 0}, {0.2f, 51}};
    for (const auto &b : bytes) {
        main_->LayoutScreenImage()->SetAlpha(b.alpha);
        t_->InitSettings();
        EXPECT_EQ(t_->Snapshot().imageAlphaByte, b.byte) << b.alpha;
        main_->LayoutScreenImage()->SetAlpha(0.3f);
        t_->Press(0, form_);
        EXPECT_FLOAT_EQ(main_->LayoutScreenImage()->Alpha(), b.byte / 255.0f) << b.alpha;
    }
}

TEST_F(LayoutTransactionTest, ApplyThenCancelRestoresTheOpening)
{
    const SheetLayout sheet = main_->Sheet();
    const PrintSettings &ps = *main_->PrintSettings();
    const int32_t psPaper = ps.PaperSize();
    const int32_t psOrientation = ps.PaperOrientation();
    const float psWidth = ps.PaperWidth();
    const float psHeight = ps.PaperHeight();
    const QByteArray image = main_->LayoutScreenImage()->ImageData();
    const auto geometry = Geometry();

    Grid(2, 4, 0, 10); // 100 x 60
    form_.paperCode = kvPSA4;
    form_.orientation = 0;
    form_.tolerance = Mm(2);
    form_.paperType = 1;
    form_.brand = QStringLiteral("Brand");
    form_.model = QStringLiteral("Model");
    form_.description = QStringLiteral("Description");
    form_.rendering = 1;
    form_.resize = {true, true, true};
    t_->TakeScreenImage(Png());
    messages_.seam->Answer(MrYes); // the quantity offer
    ASSERT_TRUE(Apply());
    EXPECT_EQ(main_->LabelCols(), 2);
    EXPECT_EQ(main_->RenderingOrder(), 2);
    EXPECT_EQ(main_->LayoutBrand(), "Brand");
    EXPECT_TRUE(main_->LayoutContinousForm());
    EXPECT_TRUE(main_->LayoutScreenImage()->HasPicture());
    EXPECT_EQ(group_->Quantity(), 8);
    ExpectBox(*text_, 20, 10, 40, 20);
    EXPECT_FALSE(t_->Success());
    EXPECT_TRUE(t_->LeftChanges());
    EXPECT_FALSE(t_->ApplyEnabled());

    ASSERT_TRUE(t_->Press(0, form_));
    EXPECT_FALSE(t_->Success());
    EXPECT_TRUE(main_->Sheet() == sheet);
    EXPECT_FLOAT_EQ(main_->Tollerance(), sheet.tollerance);
    EXPECT_FALSE(main_->LayoutContinousForm());
    EXPECT_EQ(ps.PaperSize(), psPaper);
    EXPECT_EQ(ps.PaperOrientation(), psOrientation);
    EXPECT_FLOAT_EQ(ps.PaperWidth(), psWidth);
    EXPECT_FLOAT_EQ(ps.PaperHeight(), psHeight);
    EXPECT_EQ(main_->LayoutScreenImage()->ImageData(), image);
    EXPECT_FALSE(main_->LayoutScreenImage()->HasPicture());
    EXPECT_EQ(main_->LayoutBrand(), "");
    EXPECT_EQ(main_->LayoutName(), "");
    EXPECT_EQ(main_->LayoutInfo(), "");
    EXPECT_EQ(main_->RenderingOrder(), 1);
    EXPECT_EQ(Geometry(), geometry);
    // The quantity the offer set is no part of the layout: it stays, and the
    // job counts as changed so that the caller records a step for it.
    EXPECT_EQ(group_->Quantity(), 8);
    EXPECT_TRUE(t_->LeftChanges());
    // The resize settings go back to those of the window's load.
    EXPECT_EQ(ReadResizeOptions(), ResizeOptions());
}

TEST_F(LayoutTransactionTest, TwoAppliesEqualOneWithTheSecond)
{
    WriteSetting(QStringLiteral("LayoutChangeConfirm"), true);
    form_.resize = {true, true, true};
    Grid(3, 9, 5, 0); // (200 - 10) / 3 = 63.33
    ASSERT_TRUE(Apply());
    Grid(2, 4, 0, 10); // 100 x 60
    ASSERT_TRUE(Apply());
    const auto twice = Geometry();
    ASSERT_TRUE(t_->Press(0, form_));

    Open();
    form_.resize = {true, true, true};
    Grid(2, 4, 0, 10);
    ASSERT_TRUE(Apply());
    EXPECT_EQ(Geometry(), twice);
    ExpectBox(*text_, 20, 10, 40, 20);
}

TEST_F(LayoutTransactionTest, ToleranceZeroAndFiveAcceptedAboveRefusedWithNothingWritten)
{
    for (const float tolerance : {0.0f, 5.0f}) {
        form_.tolerance = Mm(tolerance);
        form_.brand = QStringLiteral("ok %1").arg(tolerance);
        EXPECT_TRUE(Apply());
        EXPECT_FLOAT_EQ(main_->Tollerance(), tolerance);
    }
    EXPECT_TRUE(messages_.seam->shown.empty());
    Open();
    form_.tolerance = QStringLiteral("0.501"); // centimetres: 5.01 mm
    form_.brand = QStringLiteral("refused");
    Grid(2, 9, 0, 0);
    messages_.seam->Answer(MrOk);
    EXPECT_FALSE(Apply());
    ASSERT_EQ(messages_.seam->shown.size(), 1u);
    EXPECT_EQ(messages_.seam->shown[0].text, GetText(110756));
    EXPECT_EQ(messages_.seam->shown[0].style, MbIconStop);
    EXPECT_EQ(main_->LayoutBrand(), "ok 5");
    EXPECT_EQ(main_->LabelCols(), 4);
    EXPECT_TRUE(t_->ApplyEnabled());
    EXPECT_TRUE(main_->ScreenUpdate());
}

TEST_F(LayoutTransactionTest, AnImpossibleLayoutFailsAndLeavesTheViewOn)
{
    form_.columns = QStringLiteral("3");
    form_.margins[kMarginLeft] = Mm(250);
    messages_.seam->Answer(MrOk);
    EXPECT_FALSE(Apply());
    EXPECT_EQ(messages_.seam->shown.at(0).text, GetText(110756));
    EXPECT_EQ(main_->LabelCols(), 4);
    EXPECT_TRUE(main_->ScreenUpdate());
    EXPECT_FALSE(t_->Success());
}

TEST_F(LayoutTransactionTest, LandscapeGivesThePrintSettingsPortraitOrder)
{
    WriteSetting(QStringLiteral("LayoutChangeConfirm"), true);
    form_.paperCode = kvPSA5;
    form_.orientation = 1;
    form_.paperWidth = Mm(210);
    form_.paperHeight = Mm(148);
    Grid(4, 4, 0, 0);
    form_.margins[kMarginTop] = Mm(5);
    form_.margins[kMarginBottom] = Mm(5);
    ASSERT_TRUE(Apply());
    EXPECT_FLOAT_EQ(main_->PaperWidth(), 210);
    EXPECT_FLOAT_EQ(main_->PaperHeight(), 148);
    EXPECT_EQ(main_->PaperOrientation(), kvPOLandscape);
    const PrintSettings &ps = *main_->PrintSettings();
    EXPECT_EQ(ps.PaperSize(), kvPSA5);
    EXPECT_EQ(ps.PaperOrientation(), kvPOLandscape);
    EXPECT_FLOAT_EQ(ps.PaperWidth(), 148);
    EXPECT_FLOAT_EQ(ps.PaperHeight(), 210);
}

TEST_F(LayoutTransactionTest, TheQuantityOfferOnlyForOneGroupOnOnePageWithoutRecordsAndNewCells)
{
    struct Case {
        const char *name;
        int groups;
        int32_t quantity;
        bool records;
        int cols;
        bool offered;
    };
    const Case cases[] = {
        {"offered", 1, 1, false, 2, true},
        {"two groups", 2, 1, false, 2, false},
        {"two pages before", 1, 40, false, 2, false},
        {"a record set", 1, 1, true, 2, false},
        {"same cells", 1, 1, false, 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (int i = 1; i < c.groups; ++i)
            main_->LabelGroups()->Add(1);
        group_->SetQuantity(c.quantity);
        if (c.records)
            group_->DataHolder()->SetRecordset(platform::RecordSet::Create());
        Open();
        form_.columns = QString::number(c.cols);
        const size_t before = messages_.seam->shown.size();
        if (c.offered)
            messages_.seam->Answer(MrNo, 1);
        ASSERT_TRUE(Apply());
        EXPECT_EQ(messages_.seam->shown.size() - before, c.offered ? 1u : 0u);
        EXPECT_EQ(group_->Quantity(), c.quantity);
        if (c.offered) {
            EXPECT_EQ(messages_.seam->shown.back().text, GetText(110888));
            EXPECT_EQ(messages_.seam->shown.back().checkPrompt, GetText(110887));
            EXPECT_TRUE(ReadSetting(QStringLiteral("LayoutChangeConfirm"), false).toBool());
        }
    }
}

TEST_F(LayoutTransactionTest, NoAtTheSizeConfirmationLeavesTheLayoutAppliedAndTheDialogOpen)
{
    WriteSetting(QStringLiteral("LayoutChangeConfirm"), true);
    Grid(2, 9, 0, 0);
    t_->PageChanged = true;
    t_->SetApplyEnabled(true);
    messages_.seam->Answer(MrNo, 1);
    EXPECT_FALSE(t_->Press(2, form_));
    EXPECT_EQ(main_->LabelCols(), 2);
    EXPECT_FALSE(t_->ApplyEnabled());
    ASSERT_EQ(messages_.seam->shown.size(), 1u);
    const ShownMessage &asked = messages_.seam->shown[0];
    EXPECT_TRUE(asked.text.contains(FormatMeasure(100, true) + " x " + FormatMeasure(30, true) + " (" +
                                    GetText(110310) + ")"))
        << asked.text.toStdString();
    EXPECT_EQ(asked.style, MbYesNo | MbIconQuestion);
    // Ticked: the next OK asks nothing and closes.
    EXPECT_TRUE(ReadSetting(QStringLiteral("LayoutSizeConfirm"), false).toBool());
    EXPECT_TRUE(t_->Press(2, form_));
    EXPECT_TRUE(t_->Success());
}

TEST_F(LayoutTransactionTest, OkWithNoLabelSizeWarnsAndStays)
{
    t_->PageChanged = true;
    form_.columns = QStringLiteral("0");
    messages_.seam->Answer(MrOk);
    EXPECT_FALSE(t_->Press(2, form_));
    EXPECT_EQ(messages_.seam->shown.at(0).text, GetText(300117));
    EXPECT_EQ(messages_.seam->shown.at(0).style, MbIconExclamation);
}

// Success is the last press being OK; the job keeps a change after OK and
// after an Apply that wrote, until Cancel; each opening starts afresh.
TEST_F(LayoutTransactionTest, SuccessIsOkAloneAndAnAppliedLayoutStaysAChange)
{
    WriteSetting(QStringLiteral("LayoutChangeConfirm"), true);
    struct Case {
        const char *name;
        bool edit;                // a pending change before the presses
        std::vector<int> presses; // 0 Cancel, 1 Apply, 2 OK
        bool success;
        bool changes;
    };
    const Case cases[] = {
        {"nothing pending, Apply", false, {1}, false, false},
        {"nothing pending, OK", false, {2}, true, true},
        {"Apply", true, {1}, false, true},
        {"Apply, Apply", true, {1, 1}, false, true},
        {"Apply, OK", true, {1, 2}, true, true},
        {"Apply, Cancel", true, {1, 0}, false, false},
        {"OK", true, {2}, true, true},
        {"Cancel", true, {0}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        EXPECT_FALSE(t_->Success());
        EXPECT_FALSE(t_->LeftChanges());
        if (c.edit) {
            Grid(2, 9, 0, 0);
            t_->SetApplyEnabled(true);
        }
        for (int press : c.presses)
            ASSERT_TRUE(t_->Press(press, form_));
        EXPECT_EQ(t_->Success(), c.success);
        EXPECT_EQ(t_->LeftChanges(), c.changes);
        t_->RestoreLayout();
    }
    Open();
    EXPECT_FALSE(t_->LeftChanges());
}

TEST_F(LayoutTransactionTest, ResizeFollowsTheLabel)
{
    WriteSetting(QStringLiteral("LayoutChangeConfirm"), true);
    struct Case {
        const char *name;
        int cols, rows;
        float gapY;
        ResizeOptions options;
        float l, t, w, h, font, boxFont;
    };
    const Case cases[] = {
        {"100 x 60 doubles", 2, 4, 10, {true, true, false}, 20, 10, 40, 20, 20, 12},
        {"100 x 30 by the means", 2, 9, 0, {true, true, false}, 20, 5, 40, 10, 16.25f, 12},
        {"fonts kept", 2, 9, 0, {true, false, false}, 20, 5, 40, 10, 10, 12},
        {"design kept", 2, 9, 0, {false, true, true}, 10, 5, 20, 10, 10, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        form_.resize = c.options;
        Grid(c.cols, c.rows, 0, c.gapY);
        ASSERT_TRUE(Apply());
        ExpectBox(*text_, c.l, c.t, c.w, c.h);
        EXPECT_DOUBLE_EQ(text_->font()->pointSizeF(), c.font);
        // The paper stayed: page boxes keep their box.
        ExpectBox(*box_, 10, 20, 30, 40);
        EXPECT_EQ(ReadResizeOptions(), c.options);
        ASSERT_TRUE(t_->Press(0, form_));
        ExpectBox(*text_, 10, 5, 20, 10);
        EXPECT_DOUBLE_EQ(text_->font()->pointSizeF(), 10);
    }
}

TEST_F(LayoutTransactionTest, PageBoxesFollowThePaperWhenAskedAndCancelPutsThemBack)
{
    WriteSetting(QStringLiteral("LayoutChangeConfirm"), true);
    form_.resize = {true, true, true};
    form_.paperCode = kvPSA3; // 297 x 420
    Grid(4, 9, 0, 0);
    ASSERT_TRUE(Apply());
    ExpectBox(*box_, 14.14f, 28.28f, 42.43f, 56.57f);
    EXPECT_DOUBLE_EQ(box_->font()->pointSizeF(), 16.97);
    ASSERT_TRUE(t_->Press(0, form_));
    ExpectBox(*box_, 10, 20, 30, 40);
    EXPECT_DOUBLE_EQ(box_->font()->pointSizeF(), 12);
    ExpectBox(*graphic_, 1, 2, 3, 4);
}

TEST_F(LayoutTransactionTest, AFileThatIsNoPictureKeepsThePreviousBytes)
{
    const QByteArray first = Png();
    t_->TakeScreenImage(first);
    EXPECT_TRUE(t_->HasScreenImage());
    EXPECT_THROW(t_->TakeScreenImage(QByteArray("no picture at all")), platform::ComError);
    EXPECT_EQ(t_->ScreenImageBytes(), first);
    EXPECT_TRUE(t_->WorkingScreenImage()->HasPicture());
    t_->EraseScreenImage();
    EXPECT_TRUE(t_->ScreenImageBytes().isEmpty());
    EXPECT_FALSE(t_->HasScreenImage());
    EXPECT_FALSE(t_->WorkingScreenImage()->HasPicture());
}

} // namespace

} // namespace KV_UNITY_ID
