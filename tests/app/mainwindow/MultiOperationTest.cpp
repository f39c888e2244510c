// The commands on several selected objects, run on a job without a window:
// the index table of every geometry operation, the reference and the
// targets, the rotation steps and the free angle, the font and colour
// commands with one copy of the fill per object, the undo steps they
// record, and what is left after a dialog is cancelled or an object
// refuses part-way.
#include "EditingFixture.h"

#include "app/selection/SelectionGestures.h"
#include "app/support/ScriptedDialogSeam.h"
#include "app/support/ScriptedMessageSeam.h"

#include "app/dialogs/RotationDialog.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/selection/MultiOperation.h"
#include "app/session/JobSession.h"
#include "app/shell/ColorPlusDialog.h"
#include "app/shell/ColorSettingsText.h"
#include "app/shell/FillAndFontCopies.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"
#include "platform/Event.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <deque>
#include <optional>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::DialogKind;

namespace {

struct Box {
    float l, t, w, h;
};

Box SelectionOf(const IMoveable &object)
{
    const auto g = object.Geometrics();
    return {g->SelectionL(), g->SelectionT(), g->SelectionW(), g->SelectionH()};
}

void ExpectBox(const IMoveable &object, const Box &expected, const char *what)
{
    const Box box = SelectionOf(object);
    EXPECT_NEAR(box.l, expected.l, 1e-3) << what;
    EXPECT_NEAR(box.t, expected.t, 1e-3) << what;
    EXPECT_NEAR(box.w, expected.w, 1e-3) << what;
    EXPECT_NEAR(box.h, expected.h, 1e-3) << what;
}

// A colour dialog that answers from a queue: a fill, or nullptr for Cancel.
class QueuedColorDialog final : public ColorPlusDialog {
public:
    explicit QueuedColorDialog(std::deque<std::shared_ptr<ColorPlus>> *answers) : answers_(answers) {}
    bool Edit(QWidget *, const QString &, const QString &, bool, std::shared_ptr<ColorPlus> &result) override
    {
        if (answers_->empty()) {
            ADD_FAILURE() << "unexpected colour dialog";
            return false;
        }
        const auto answer = answers_->front();
        answers_->pop_front();
        if (!answer)
            return false;
        result = CloneColorPlus(answer);
        return true;
    }

private:
    std::deque<std::shared_ptr<ColorPlus>> *answers_;
};

// A dialog seam that keeps the start font of each font dialog and cancels.
class FontRequestSeam final : public DialogSeam {
public:
    std::vector<QFont> fonts;
    bool ChooseColor(const ColorDialogRequest &, CustomColors &, platform::OleColor &) override { return false; }
    bool GetFileName(const FileDialogRequest &, FileDialogResult &) override { return false; }
    bool ChooseFont(const FontDialogRequest &request, FontDialogResult &) override
    {
        fonts.push_back(request.font);
        return false;
    }
    bool PrintDialog(const PrintDialogRequest &, PrintDialogResult &) override { return false; }
    QString BrowseFolder(const FolderDialogRequest &) override { return QString(); }
};

class MultiOperationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        previousFactory_ = SetColorPlusDialogFactory(
            [this] { return std::make_unique<QueuedColorDialog>(&colorAnswers_); });
        control_ = CreateLabelPrinter();
        control_->InitProperties();
        control_->SetScreenUpdate(false);
        // One 50 x 30 mm label on a 60 x 40 mm sheet.
        control_->SetLayout(1, 1, 60, 40, 256, 1, 5, 5, 5, 5, 0, 0, 0, 0, 0);
        group_ = control_->LabelGroups()->Add(1);
        control_->SetScreenUpdate(true);
        history().Reset();
    }
    void TearDown() override
    {
        SetColorPlusDialogFactory(previousFactory_);
        EXPECT_TRUE(colorAnswers_.empty());
        EXPECT_TRUE(dialogs_.seam->answers.empty());
        EXPECT_TRUE(messages_.seam->answers.empty());
    }

    UndoRedo &history() { return *control_->UndoRedo(); }

    MultiOperation Commands()
    {
        MultiOperation::Host host;
        host.windowFont = QFont(QStringLiteral("DejaVu Sans"), 11);
        host.ctrlDown = [this] { return ctrl_; };
        host.askRotation = [this](float &angle, int32_t &mode) {
            ++rotationAsked_;
            if (!rotationAnswer_)
                return false;
            angle = rotationAnswer_->first;
            mode = rotationAnswer_->second;
            return true;
        };
        host.markDirty = [this] { job_.IsDirty = true; };
        return MultiOperation(control_, state_, host);
    }

    std::shared_ptr<Text> AddText(float l, float t, float w, float h, bool selected = true)
    {
        auto text = group_->Texts()->Add(QStringLiteral("T"), kvTA_Left | kvTA_Middle, kvBS_Transparent,
                                         kvBS_Transparent, 0xFFFFFF, 0, 0, QStringLiteral("Arial"), 8, false, l, t,
                                         w, h);
        Select(text, selected);
        return text;
    }
    std::shared_ptr<Barcode> AddBarcode(bool selected = true)
    {
        auto barcode =
            group_->Barcodes()->Add(kvCode128, QStringLiteral("A1"), 0xFFFFFF, 0, QStringLiteral("Arial"), 2, 2, 20, 8);
        Select(barcode, selected);
        return barcode;
    }
    std::shared_ptr<Graphic> AddGraphic(bool selected = true)
    {
        auto graphic =
            group_->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Transparent, 0, kvBS_Transparent, 0, 0.5f, nullptr,
                                    kvPA_Stretch, 30, 20, 6, 6);
        Select(graphic, selected);
        return graphic;
    }
    std::shared_ptr<PageBox> AddPageBox(float l, float t, float w, float h, bool selected = true)
    {
        auto box = control_->PageBoxes()->Add(QStringLiteral("P"), 12, kvTA_Left | kvTA_Middle, kvBS_Transparent,
                                              0xFFFFFF, 0, 0, 0, kvOTRectangle, nullptr, kvPA_Stretch,
                                              QStringLiteral("Arial"), 8, false, l, t, w, h);
        Select(box, selected);
        return box;
    }
    // Selecting remembers the selection box; the last one selected is the
    // reference.
    void Select(const std::shared_ptr<IMoveable> &object, bool selected)
    {
        object->SetSelected(selected);
        if (selected) {
            state_.IsMulti = state_.LastSelMov != nullptr;
            state_.LastSelMov = object;
        }
    }

    // The object refuses its next change of place or size (380), once.
    static platform::Connection RefuseOnce(IMoveable &object)
    {
        auto refuse = std::make_shared<bool>(true);
        return object.Geometrics()->Change.Connect([refuse](bool) {
            if (*refuse) {
                *refuse = false;
                platform::RaiseRuntimeError(platform::kErrInvalidPropertyValue);
            }
        });
    }

    QuillmarkTest::MessageSeamScope messages_;
    QuillmarkTest::DialogSeamScope dialogs_;
    std::deque<std::shared_ptr<ColorPlus>> colorAnswers_;
    ColorPlusDialogFactory previousFactory_;
    std::shared_ptr<LabelPrinter> control_;
    std::shared_ptr<LabelGroup> group_;
    MainWindowState state_;
    JobState job_;
    bool ctrl_ = false;
    std::optional<std::pair<float, int32_t>> rotationAnswer_;
    int rotationAsked_ = 0;
};

TEST_F(MultiOperationTest, EveryIndexPlacesTheTargetAgainstTheReferenceOrTheLabel)
{
    // The target (30, 15, 4, 6) against the reference (10, 5, 20, 10) for
    // align and same size, and against the 50 x 30 label for centre and fit.
    struct Case {
        int32_t operation, index;
        Box target;
        const char *what;
    };
    const Case cases[] = {
        {1, 1, {10, 15, 4, 6}, "align left"},
        {1, 2, {26, 15, 4, 6}, "align right edges"},
        {1, 3, {18, 15, 4, 6}, "align centres"},
        {1, 4, {30, 5, 4, 6}, "align tops"},
        {1, 5, {30, 9, 4, 6}, "align bottom edges"},
        {1, 6, {30, 7, 4, 6}, "align middles"},
        {1, 7, {30, 15, 4, 6}, "align outside the table"},
        {2, 1, {30, 15, 20, 6}, "same width"},
        {2, 2, {30, 15, 4, 10}, "same height"},
        {2, 3, {30, 15, 20, 10}, "same size"},
        {3, 1, {23, 15, 4, 6}, "centre across the label"},
        {3, 2, {30, 12, 4, 6}, "centre down the label"},
        {3, 3, {23, 12, 4, 6}, "centre on the label"},
        {4, 1, {0, 15, 4, 6}, "fit left"},
        {4, 2, {46, 15, 4, 6}, "fit right"},
        {4, 3, {30, 0, 4, 6}, "fit top"},
        {4, 4, {30, 24, 4, 6}, "fit bottom"},
        {4, 5, {0, 15, 50, 6}, "fit the width"},
        {4, 6, {30, 0, 4, 30}, "fit the height"},
        {4, 7, {0, 0, 50, 30}, "fit the label"},
    };
    auto target = AddText(30, 15, 4, 6);
    auto reference = AddText(10, 5, 20, 10);
    for (const Case &c : cases) {
        target->Geometrics()->SelectionMove(30, 15, 4, 6);
        const int32_t steps = history().UndoCount();
        job_.IsDirty = false;
        EXPECT_TRUE(Commands().Run(c.index, c.operation)) << c.what;
        ExpectBox(*target, c.target, c.what);
        EXPECT_EQ(history().UndoCount(), steps + 1) << c.what;
        EXPECT_EQ(history().DescriptionPrev(), GetText(MultiOperation::UndoTextOf(c.operation))) << c.what;
        EXPECT_TRUE(job_.IsDirty) << c.what;
        if (c.operation <= 2)
            ExpectBox(*reference, {10, 5, 20, 10}, "the reference stays");
    }
    EXPECT_EQ(GetText(MultiOperation::UndoTextOf(1)), GetText(104074));
    EXPECT_EQ(GetText(MultiOperation::UndoTextOf(4)), GetText(110273));
    EXPECT_EQ(MultiOperation::UndoTextOf(5), 0);
}

TEST_F(MultiOperationTest, AlignNeedsSeveralObjectsAndTouchesOnlyTheReferencesGroup)
{
    auto only = AddText(30, 15, 4, 6);
    EXPECT_FALSE(state_.IsMulti);
    EXPECT_FALSE(Commands().Run(1, 1));
    EXPECT_FALSE(Commands().Run(3, 2));
    ExpectBox(*only, {30, 15, 4, 6}, "a single object is not aligned");
    EXPECT_EQ(history().UndoCount(), 0);
    // Centre, rotate and fit work on a single object.
    EXPECT_TRUE(Commands().Run(1, 3));
    ExpectBox(*only, {23, 15, 4, 6}, "a single object is centred");

    auto second = control_->LabelGroups()->Add(1);
    auto elsewhere =
        second->Texts()->Add(QStringLiteral("X"), kvTA_Left, kvBS_Transparent, kvBS_Transparent, 0xFFFFFF, 0, 0,
                             QStringLiteral("Arial"), 8, false, 40, 20, 4, 4);
    elsewhere->SetSelected(true);
    auto reference = AddText(10, 5, 20, 10);
    ASSERT_TRUE(state_.IsMulti);
    EXPECT_TRUE(Commands().Run(1, 1));
    EXPECT_FLOAT_EQ(only->Geometrics()->SelectionL(), 10);
    EXPECT_FLOAT_EQ(elsewhere->Geometrics()->SelectionL(), 40) << "another group's selection is not touched";
    state_.LastSelMov.reset();
    EXPECT_FALSE(Commands().Run(1, 4)) << "nothing without a reference";
    (void)reference;
}

TEST_F(MultiOperationTest, PageBoxesAreFittedToThePaperAndElementsStay)
{
    auto element = AddText(10, 5, 20, 10);
    auto box = AddPageBox(3, 4, 10, 10);
    auto other = AddPageBox(20, 20, 5, 5);
    EXPECT_TRUE(Commands().Run(7, 4));
    ExpectBox(*box, {0, 0, 60, 40}, "the reference box fills the paper");
    ExpectBox(*other, {0, 0, 60, 40}, "every selected box fills the paper");
    ExpectBox(*element, {10, 5, 20, 10}, "elements stay");
}

TEST_F(MultiOperationTest, FitToTheLabelTurnsARotatedElementUpright)
{
    auto text = AddText(10, 5, 20, 10);
    text->Geometrics()->SetRotation(30);
    EXPECT_TRUE(Commands().Run(7, 4));
    EXPECT_EQ(text->Geometrics()->Rotation(), 0.0f);
    ExpectBox(*text, {0, 0, 50, 30}, "the label's box");
    EXPECT_FLOAT_EQ(text->Geometrics()->PhysicalW(), 50);
    EXPECT_FLOAT_EQ(text->Geometrics()->PhysicalH(), 30);
}

TEST_F(MultiOperationTest, FixedStepsAddUpOrSetTheAngleWithCtrl)
{
    auto text = AddText(10, 5, 20, 10);
    text->Geometrics()->SetRotation(270);
    ASSERT_TRUE(Commands().Run(5, 3));
    EXPECT_EQ(text->Geometrics()->Rotation(), 0.0f);
    ASSERT_TRUE(Commands().Run(5, 3));
    EXPECT_EQ(text->Geometrics()->Rotation(), 90.0f);

    ctrl_ = true;
    text->Geometrics()->SetRotation(270);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Commands().Run(5, 3));
        EXPECT_EQ(text->Geometrics()->Rotation(), 90.0f);
    }
    ctrl_ = false;
    const struct {
        int32_t index;
        float from, to;
    } steps[] = {{4, 350, 35}, {6, 180, 0}, {7, 45, 315}, {9, 123, 0}};
    for (const auto &s : steps) {
        text->Geometrics()->SetRotation(s.from);
        ASSERT_TRUE(Commands().Run(s.index, 3));
        EXPECT_EQ(text->Geometrics()->Rotation(), s.to) << s.index;
    }
    EXPECT_EQ(history().UndoCount(), 8);
    EXPECT_EQ(history().DescriptionPrev(), GetText(104087));
}

TEST_F(MultiOperationTest, TheFreeAngleAddsOrSetsAndCancelChangesNothing)
{
    auto a = AddText(10, 5, 20, 10);
    auto b = AddText(2, 2, 5, 5);
    a->Geometrics()->SetRotation(300);
    b->Geometrics()->SetRotation(10);

    rotationAnswer_.reset();
    EXPECT_FALSE(Commands().Run(kRotateFreeAngle, 3));
    EXPECT_EQ(rotationAsked_, 1);
    EXPECT_EQ(a->Geometrics()->Rotation(), 300.0f);
    EXPECT_EQ(history().UndoCount(), 0) << "a cancelled dialog leaves no undo step";
    EXPECT_FALSE(job_.IsDirty);

    rotationAnswer_ = std::make_pair(90.5f, 1);
    EXPECT_TRUE(Commands().Run(kRotateFreeAngle, 3));
    EXPECT_FLOAT_EQ(a->Geometrics()->Rotation(), 30.5f);
    EXPECT_FLOAT_EQ(b->Geometrics()->Rotation(), 100.5f);

    rotationAnswer_ = std::make_pair(12.3f, 2);
    EXPECT_TRUE(Commands().Run(kRotateFreeAngle, 3));
    EXPECT_FLOAT_EQ(a->Geometrics()->Rotation(), 12.3f);
    EXPECT_FLOAT_EQ(b->Geometrics()->Rotation(), 12.3f);
    EXPECT_EQ(history().UndoCount(), 2);
}

TEST_F(MultiOperationTest, AFailurePartWayPutsEveryTargetBack)
{
    auto first = AddText(30, 15, 4, 6);
    auto refusing = AddText(2, 20, 8, 3);
    auto reference = AddText(10, 5, 20, 10);
    first->Geometrics()->SetRotation(45);
    const Box firstBefore = SelectionOf(*first);
    platform::Connection refusal = RefuseOnce(*refusing);
    messages_.seam->Answer(MrOk);
    EXPECT_FALSE(Commands().Run(7, 4));
    ExpectBox(*first, firstBefore, "the target changed before the failure is back");
    EXPECT_EQ(first->Geometrics()->Rotation(), 45.0f);
    ExpectBox(*refusing, {2, 20, 8, 3}, "the refusing target is back");
    ExpectBox(*reference, {10, 5, 20, 10}, "the reference is back");
    EXPECT_EQ(history().UndoCount(), 0);
    EXPECT_FALSE(job_.IsDirty);
    EXPECT_TRUE(control_->ScreenUpdate());
    ASSERT_EQ(messages_.seam->shown.size(), 1u);
    EXPECT_EQ(messages_.seam->shown[0].style, MbIconStop);
    EXPECT_FALSE(messages_.seam->shown[0].text.isEmpty());
}

TEST_F(MultiOperationTest, CentringReportsARefusingTargetAndGoesOn)
{
    auto first = AddText(30, 15, 4, 6);
    auto refusing = AddText(2, 20, 8, 3);
    auto last = AddText(10, 5, 20, 10);
    platform::Connection refusal = RefuseOnce(*refusing);
    messages_.seam->Answer(MrOk);
    EXPECT_TRUE(Commands().Run(3, 3));
    ExpectBox(*first, {23, 12, 4, 6}, "centred");
    ExpectBox(*refusing, {2, 20, 8, 3}, "the refusing target stays as it was");
    ExpectBox(*last, {15, 10, 20, 10}, "the next target is centred");
    EXPECT_EQ(messages_.seam->shown.size(), 1u);
    EXPECT_EQ(history().UndoCount(), 1);
    EXPECT_TRUE(job_.IsDirty);
}

TEST_F(MultiOperationTest, TheFontGoesToTextsPageBoxesAndBarcodeFamilies)
{
    auto graphic = AddGraphic();
    EXPECT_FALSE(Commands().SelectionHasFont());
    EXPECT_FALSE(Commands().SetFont()) << "a graphic alone has no font";
    EXPECT_TRUE(dialogs_.seam->asked.empty());

    auto text = AddText(10, 5, 20, 10);
    auto other = AddText(1, 1, 5, 5);
    auto barcode = AddBarcode();
    auto box = AddPageBox(3, 4, 10, 10);
    auto unselected = AddText(2, 2, 5, 5, false);
    EXPECT_TRUE(Commands().SelectionHasFont());

    dialogs_.seam->Cancel(DialogKind::Font);
    EXPECT_FALSE(Commands().SetFont());
    EXPECT_EQ(history().UndoCount(), 0) << "a cancelled dialog leaves no undo step";
    EXPECT_FALSE(job_.IsDirty);

    const float barcodeSize = barcode->FontSize();
    QFont chosen(QStringLiteral("DejaVu Serif"), 14);
    chosen.setBold(true);
    dialogs_.seam->AnswerFont(chosen);
    EXPECT_TRUE(Commands().SetFont());
    EXPECT_EQ(*text->font(), chosen);
    EXPECT_EQ(*other->font(), chosen);
    EXPECT_NE(text->font(), other->font()) << "each text has its own font";
    EXPECT_EQ(*box->font(), chosen);
    EXPECT_EQ(barcode->FontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_FLOAT_EQ(barcode->FontSize(), barcodeSize) << "a barcode takes the family only";
    EXPECT_EQ(unselected->font()->family(), QStringLiteral("Arial"));
    EXPECT_EQ(history().DescriptionPrev(), GetText(102054));
    EXPECT_TRUE(job_.IsDirty);
    (void)graphic;
}

TEST_F(MultiOperationTest, TheFontDialogStartsFromTheObjectSelectedLast)
{
    auto seam = std::make_shared<FontRequestSeam>();
    const auto previous = SetProgramDialogSeam(seam);
    auto text = AddText(10, 5, 20, 10);
    text->SetFont(std::make_shared<QFont>(QStringLiteral("DejaVu Serif"), 13));
    auto barcode = AddBarcode();
    barcode->SetFontName(QStringLiteral("Liberation Mono"));
    auto graphic = AddGraphic();
    auto box = AddPageBox(3, 4, 10, 10);
    box->SetFont(std::make_shared<QFont>(QStringLiteral("Liberation Sans"), 9));
    const struct {
        std::shared_ptr<IMoveable> reference;
        QString family;
        double points;
    } cases[] = {
        {text, QStringLiteral("DejaVu Serif"), 13},
        {barcode, QStringLiteral("Liberation Mono"), 11}, // the window's font, the barcode's family
        {graphic, QStringLiteral("DejaVu Sans"), 11},     // the window's font
        {box, QStringLiteral("Liberation Sans"), 9},
    };
    for (const auto &c : cases) {
        state_.LastSelMov = c.reference;
        EXPECT_FALSE(Commands().SetFont());
        ASSERT_FALSE(seam->fonts.empty());
        EXPECT_EQ(seam->fonts.back().family(), c.family);
        EXPECT_DOUBLE_EQ(seam->fonts.back().pointSizeF(), c.points);
    }
    EXPECT_EQ(seam->fonts.size(), 4u);
    EXPECT_EQ(history().UndoCount(), 0);
    SetProgramDialogSeam(previous);
}

TEST_F(MultiOperationTest, TheForeColourGivesEachObjectItsOwnFill)
{
    auto barcode = AddBarcode();
    auto graphic = AddGraphic();
    auto box = AddPageBox(3, 4, 10, 10);
    auto text = AddText(10, 5, 20, 10);
    auto other = AddText(1, 1, 5, 5);
    const auto textFill = text->ForeColors();

    colorAnswers_.push_back(nullptr);
    EXPECT_FALSE(Commands().SetForecolor());
    EXPECT_EQ(text->ForeColors(), textFill);
    EXPECT_EQ(history().UndoCount(), 0) << "a cancelled dialog leaves no undo step";

    auto gradient = ColorPlus::Create();
    gradient->SetColors(platform::RGBColor(200, 10, 10), platform::RGBColor(10, 10, 200), 255, 128, 45);
    colorAnswers_.push_back(gradient);
    EXPECT_TRUE(Commands().SetForecolor());
    for (const auto &fill : {text->ForeColors(), other->ForeColors(), graphic->ForeColors(), box->ForeColors()}) {
        EXPECT_EQ(fill->Color1(), gradient->Color1());
        EXPECT_EQ(fill->Color2(), gradient->Color2());
        EXPECT_EQ(fill->Blend2(), 128);
    }
    EXPECT_NE(text->ForeColors(), other->ForeColors());
    EXPECT_NE(text->ForeColors(), graphic->ForeColors());
    EXPECT_EQ(barcode->ColorFore(), platform::RGBColor(200, 10, 10)) << "a barcode keeps Color1 only";
    EXPECT_EQ(barcode->Tag().toString(), CpsSettingsFromColor(platform::RGBColor(200, 10, 10)));
    EXPECT_EQ(history().DescriptionPrev(), GetText(110306));
    EXPECT_TRUE(job_.IsDirty);
}

TEST_F(MultiOperationTest, TheBackColourMakesEverySelectedObjectOpaque)
{
    auto graphic = AddGraphic();
    auto box = AddPageBox(3, 4, 10, 10);
    auto unselected = AddText(1, 1, 5, 5, false);
    auto text = AddText(10, 5, 20, 10);
    ASSERT_EQ(text->BackStyle(), kvBS_Transparent);

    colorAnswers_.push_back(nullptr);
    EXPECT_FALSE(Commands().SetBackcolor());
    EXPECT_EQ(text->BackStyle(), kvBS_Transparent);
    EXPECT_EQ(history().UndoCount(), 0);

    auto solid = ColorPlus::Create();
    solid->SetSolid(platform::RGBColor(1, 2, 3));
    colorAnswers_.push_back(solid);
    EXPECT_TRUE(Commands().SetBackcolor());
    for (const std::shared_ptr<IMoveable> &object : {std::shared_ptr<IMoveable>(text),
                                                     std::shared_ptr<IMoveable>(graphic),
                                                     std::shared_ptr<IMoveable>(box)}) {
        EXPECT_EQ(object->BackColors()->Color1(), platform::RGBColor(1, 2, 3));
        EXPECT_EQ(object->BackStyle(), kvBS_Opaque);
    }
    EXPECT_NE(text->BackColors(), graphic->BackColors());
    EXPECT_EQ(unselected->BackStyle(), kvBS_Transparent);
    EXPECT_EQ(history().DescriptionPrev(), GetText(110307));
}

// The same commands on the real main window: its undo glue and caption
// state, and the real rotation dialog over it.
class MultiOperationWindowTest : public QuillmarkTest::EditingTest {
protected:
    void TearDown() override
    {
        RotationDialog::ForgetRemembered();
        EditingTest::TearDown();
    }
    // Answers the next modal dialog: the angle box and mode, then OK, or
    // Cancel when angle is null.
    static void AnswerRotation(const char *angle, int mode = 1)
    {
        QTimer::singleShot(0, [angle, mode] {
            auto *dialog = dynamic_cast<RotationDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            if (!angle) {
                dialog->CancelButton()->click();
                return;
            }
            dialog->AngleBox()->setText(QString::fromLatin1(angle));
            dialog->ModeButton(mode - 1)->setChecked(true);
            dialog->OkButton()->click();
        });
    }
};

TEST_F(MultiOperationWindowTest, TheWindowRecordsOneStepAndMarksTheJobChanged)
{
    auto window = OneGroupWindow();
    auto group = Group(*window, 1);
    auto graphic = group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.5f,
                                          nullptr, kvPA_Stretch, 5, 5, 10, 4);
    graphic->SetSelected(true);
    window->State().LastSelMov = graphic;
    window->Session().ResetUndo();
    EXPECT_FALSE(window->Gestures().SelectionHasFont());

    window->Gestures().MultiOperation(7, 4);
    EXPECT_EQ(UndoSteps(*window), 1);
    EXPECT_EQ(LastStep(*window), GetText(110273));
    EXPECT_TRUE(window->Session().IsDirty());
    EXPECT_TRUE(window->UndoAction()->isEnabled());
    EXPECT_FLOAT_EQ(graphic->Geometrics()->SelectionW(), 50);
    window->Session().Undo();
    EXPECT_EQ(Group(*window, 1)->LabelElements()->Item(1)->Geometrics()->SelectionW(), 10.0f);

    auto text = Group(*window, 1)->Texts()->Add(QStringLiteral("T"));
    text->SetSelected(true);
    EXPECT_TRUE(window->Gestures().SelectionHasFont());
}

TEST_F(MultiOperationWindowTest, TheRotationDialogOverTheWindowAddsOrCancels)
{
    auto window = OneGroupWindow();
    auto text = Group(*window, 1)->Texts()->Add(QStringLiteral("T"));
    text->Geometrics()->SetRotation(350);
    text->SetSelected(true);
    window->State().LastSelMov = text;
    window->Session().ResetUndo();

    AnswerRotation(nullptr);
    window->Gestures().MultiOperation(kRotateFreeAngle, 3);
    EXPECT_EQ(text->Geometrics()->Rotation(), 350.0f);
    EXPECT_EQ(UndoSteps(*window), 0) << "a cancelled dialog leaves no undo step";
    EXPECT_FALSE(window->Session().IsDirty());

    AnswerRotation("20.04");
    window->Gestures().MultiOperation(kRotateFreeAngle, 3);
    EXPECT_FLOAT_EQ(text->Geometrics()->Rotation(), 10.0f) << "350 + 20 less 360";
    EXPECT_EQ(UndoSteps(*window), 1);
    EXPECT_EQ(LastStep(*window), GetText(104087));

    AnswerRotation("45", 2);
    window->Gestures().MultiOperation(kRotateFreeAngle, 3);
    EXPECT_FLOAT_EQ(text->Geometrics()->Rotation(), 45.0f);
}

} // namespace

} // namespace KV_UNITY_ID
