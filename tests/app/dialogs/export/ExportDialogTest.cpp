// The export dialog on a job built in the test, with the save dialog, the
// message boxes and the folder opening answered by seams: the choices it
// opens with and keeps, the Gif rule, the lists, the page range, the
// progress panel, Cancel and closing during an export, the database-problem
// message, errors, help and the preview.
#include "app/export/ExportFixture.h"
#include "app/support/InterfaceAudit.h"
#include "app/support/UrlOpenerScope.h"

#include "app/dialogs/export/ExportDialog.h"
#include "app/dialogs/export/ExportFolder.h"
#include "app/editors/IEditor.h"
#include "app/help/HelpLinks.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/model/Geometrics.h"
#include "engine/model/ImagePlus.h"

#include "support/HangBound.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;
using namespace kvLabelPrinter5;

namespace {

class ExportDialogTest : public ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        previousOpener_ = SetExportFolderOpener([this](const QString &file) {
            openedFolders_ << file;
            return ExportFolderShown::FileManager;
        });
    }
    void TearDown() override
    {
        dialog_.reset();
        SetExportFolderOpener(previousOpener_);
        ExportTest::TearDown();
    }

    ExportDialog &Open(int32_t mode)
    {
        dialog_ = std::make_unique<ExportDialog>();
        dialog_->SetExportMode(mode);
        dialog_->Load(window_->JobHost());
        return *dialog_;
    }
    // A group of `quantity` labels, each with a counter and a Code 128.
    std::shared_ptr<LabelGroup> CodedGroup(int32_t quantity, const QString &name)
    {
        auto group = Group(quantity, {Plain("n"), CounterChunk()});
        group->SetName(name);
        auto barcode = group->Barcodes()->Add(kvCode128, QStringLiteral("AB12"), 0xFFFFFF, 0, QStringLiteral("Arial"),
                                              2, 12, 40, 12);
        barcode->SetName(name + QStringLiteral("-code"));
        return group;
    }
    QString Format() const { return dialog_->FormatBox()->currentText(); }
    QString Quality() const { return dialog_->QualityBox()->currentText(); }
    void SelectFormat(const QString &text) { dialog_->FormatBox()->setCurrentText(text); }

    std::unique_ptr<ExportDialog> dialog_;
    QStringList openedFolders_;
    ExportFolderOpener previousOpener_;
};

} // namespace

TEST_F(ExportDialogTest, OpensWithTheStoredChoicesOrTheirDefaults)
{
    CodedGroup(2, QStringLiteral("G"));
    struct Case {
        const char *what;
        int32_t mode;
        std::vector<std::pair<QString, QVariant>> stored;
        QString format, quality;
        bool ticked;
    } cases[] = {
        {"pages, nothing stored", 2, {}, "PDF", "144 dpi", true},
        {"barcodes, nothing stored", 0, {}, "Jpeg", "144 dpi", true},
        {"labels, nothing stored", 1, {}, "Jpeg", "144 dpi", true},
        {"format above the list", 1, {{"LabelExportFormat", 7}}, "PDF", "144 dpi", true},
        {"format below the list", 0, {{"LabelExportFormat", -1}}, "PDF", "144 dpi", true},
        {"quality above the list", 1, {{"ExportQuality", 9}}, "Jpeg", "144 dpi", true},
        {"location out of range", 1, {{"ExportOpenLocation", 5}}, "Jpeg", "144 dpi", true},
        {"location off", 2, {{"ExportOpenLocation", 0}}, "PDF", "144 dpi", false},
        {"pages keep their own format", 2, {{"PageExportFormat", 5}, {"LabelExportFormat", 4}}, "Png", "144 dpi", true},
        {"labels keep theirs",
         1,
         {{"PageExportFormat", 5}, {"LabelExportFormat", 4}, {"ExportQuality", 6}},
         "Tiff",
         "450 dpi",
         true},
        {"a text that is no number", 1, {{"ExportQuality", "high"}}, "Jpeg", "144 dpi", true},
    };
    for (const Case &c : cases) {
        for (const char *key : {"ExportOpenLocation", "PageExportFormat", "LabelExportFormat", "ExportQuality"})
            Write(QString::fromLatin1(key), QStringLiteral(""));
        for (const auto &[key, value] : c.stored)
            Write(key, value);
        Open(c.mode);
        EXPECT_EQ(Format(), c.format) << c.what;
        EXPECT_EQ(Quality(), c.quality) << c.what;
        EXPECT_EQ(dialog_->LocationBox()->isChecked(), c.ticked) << c.what;
        EXPECT_TRUE(dialog_->QualityBox()->isEnabled()) << c.what;
    }
}

TEST_F(ExportDialogTest, GifHasOneQualityAndAnotherFormatBringsTheOldOneBack)
{
    CodedGroup(1, QStringLiteral("G"));
    Open(1);
    dialog_->QualityBox()->setCurrentIndex(5);
    SelectFormat("Gif");
    EXPECT_EQ(Quality(), QStringLiteral("72 dpi"));
    EXPECT_FALSE(dialog_->QualityBox()->isEnabled());
    EXPECT_FALSE(dialog_->QualityCaption()->isEnabled());
    SelectFormat("Png");
    EXPECT_EQ(Quality(), QStringLiteral("300 dpi"));
    EXPECT_TRUE(dialog_->QualityBox()->isEnabled());

    // Gif remembered: it opens on 72 dpi and keeps the stored quality for
    // the next format.
    Write("LabelExportFormat", 3);
    Write("ExportQuality", 6);
    Open(1);
    EXPECT_EQ(Format(), QStringLiteral("Gif"));
    EXPECT_EQ(Quality(), QStringLiteral("72 dpi"));
    EXPECT_FALSE(dialog_->QualityBox()->isEnabled());
    SelectFormat("Bitmap");
    EXPECT_EQ(Quality(), QStringLiteral("450 dpi"));
}

TEST_F(ExportDialogTest, ASuccessfulExportKeepsTheChoicesOpensTheFolderAndCloses)
{
    Group(1)->SetName(QStringLiteral("Tag"));
    Write("ExportQuality", 5);
    Open(1);
    dialog_->show();
    SelectFormat("Gif");
    Choose(QStringLiteral("tag.gif"));
    dialog_->PressOk();
    EXPECT_TRUE(dialog_->Success());
    EXPECT_TRUE(dialog_->isHidden());
    EXPECT_EQ(OutFiles(), QStringList{"tag.gif"});
    EXPECT_EQ(Read("ExportQuality").toInt(), 5) << "Gif's 72 dpi does not replace the user's resolution";
    EXPECT_EQ(Read("LabelExportFormat").toInt(), 3);
    EXPECT_EQ(Read("ExportOpenLocation").toInt(), 1);
    EXPECT_EQ(openedFolders_, QStringList{Out("tag.gif")});

    // Unticked: the folder stays shut and the box is stored off. The page
    // format is its own setting.
    Open(2);
    dialog_->LocationBox()->setChecked(false);
    SelectFormat("Png");
    Choose(QStringLiteral("sheet.png"));
    dialog_->PressOk();
    EXPECT_TRUE(dialog_->Success());
    EXPECT_EQ(openedFolders_.size(), 1);
    EXPECT_EQ(Read("ExportOpenLocation").toInt(), 0);
    EXPECT_EQ(Read("PageExportFormat").toInt(), 5);
    EXPECT_EQ(Read("LabelExportFormat").toInt(), 3);
    EXPECT_EQ(Quality(), QStringLiteral("300 dpi")) << "the pages open on the resolution kept through the Gif";

    // Esc writes nothing.
    Open(1);
    SelectFormat("Tiff");
    dialog_->EscButton()->click();
    EXPECT_FALSE(dialog_->Success());
    EXPECT_EQ(Read("LabelExportFormat").toInt(), 3);
}

TEST_F(ExportDialogTest, TheListsAndTextsFollowTheModeAndTheJob)
{
    CodedGroup(1, QStringLiteral("Front"));
    Open(0);
    ASSERT_EQ(dialog_->ObjectList()->count(), 1);
    EXPECT_EQ(dialog_->ObjectList()->item(0)->text(), QStringLiteral("Front-code"));
    EXPECT_EQ(dialog_->ObjectList()->currentRow(), 0);
    EXPECT_EQ(dialog_->windowTitle(), GetText(110944).remove('&'));
    EXPECT_EQ(dialog_->BannerTitle()->text(), GetText(110945));
    EXPECT_EQ(dialog_->Instruction()->text(), GetText(110936).remove('.'));
    EXPECT_TRUE(dialog_->PageOptions()->isHidden());

    auto back = CodedGroup(1, QStringLiteral("Back"));
    Group(1)->SetName(QStringLiteral("Plain"));
    Open(0);
    QStringList entries;
    for (int i = 0; i < dialog_->ObjectList()->count(); ++i)
        entries << dialog_->ObjectList()->item(i)->text();
    EXPECT_EQ(entries, (QStringList{"Front/Front-code", "Back/Back-code"}));

    Open(1);
    entries.clear();
    for (int i = 0; i < dialog_->ObjectList()->count(); ++i)
        entries << dialog_->ObjectList()->item(i)->text();
    EXPECT_EQ(entries, (QStringList{"Front", "Back", "Plain"}));
    EXPECT_EQ(dialog_->BannerTitle()->text(), GetText(110946));

    c_->SetLayout(1, 1, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 5, 5, kvOTRectangle, 0, kvRO_ColThenRow);
    c_->UpdatePageCount();
    c_->SetPage(2);
    Open(2);
    EXPECT_TRUE(dialog_->ObjectList()->isHidden());
    EXPECT_FALSE(dialog_->PageOptions()->isHidden());
    EXPECT_EQ(dialog_->BannerTitle()->text(), GetText(111067));
    EXPECT_EQ(dialog_->PageOption(1)->text(), QStringLiteral("&Current page (Page 2)"));
    EXPECT_TRUE(dialog_->PageOption(0)->isChecked());
    EXPECT_FALSE(dialog_->RangeBox()->isEnabled());
    dialog_->PageOption(2)->setChecked(true);
    EXPECT_TRUE(dialog_->RangeBox()->isEnabled());
    EXPECT_TRUE(dialog_->RangeHint()->isEnabled());
}

// Alt and the marked letter of a caption reach its control, in English and
// in German: the two lists take the focus, the check box flips, an option
// is chosen.
TEST_F(ExportDialogTest, EachCaptionsAccessKeyReachesItsControl)
{
    constexpr int32_t kGerman = 3;
    for (const int32_t language : {kEnglish, kGerman}) {
        SCOPED_TRACE(language);
        SetLanguageIndex(language);
        Open(2);
        dialog_->show();
        dialog_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        QWidget *const format = dialog_->FormatBox();
        QWidget *const quality = dialog_->QualityBox();
        QCheckBox *const location = dialog_->LocationBox();
        struct Case {
            int32_t id;
            std::function<bool()> reached;
        };
        const bool ticked = location->isChecked();
        const Case cases[] = {
            {111077, [&] { return format->hasFocus(); }},
            {111078, [&] { return quality->hasFocus(); }},
            {110939, [&] { return location->isChecked() != ticked; }},
            {111070, [&] { return dialog_->PageOption(1)->isChecked(); }},
            {111071, [&] { return dialog_->PageOption(2)->isChecked(); }},
            {111069, [&] { return dialog_->PageOption(0)->isChecked(); }},
        };
        for (const Case &c : cases) {
            const QString caption = GetText(c.id);
            const QChar key = AccessKeyOf(caption);
            ASSERT_FALSE(key.isNull()) << caption.toStdString();
            dialog_->EscButton()->setFocus();
            QTest::keyClick(dialog_.get(), key.toLatin1() ? key.toLatin1() : 0, Qt::AltModifier);
            // A button's access key clicks it a moment later, as it shows pressed.
            EXPECT_TRUE(QTest::qWaitFor(c.reached, testsupport::kHangMs)) << caption.toStdString();
        }
        dialog_->hide();
    }
    SetLanguageIndex(kEnglish);
}

TEST_F(ExportDialogTest, RangeTexts)
{
    struct Case {
        const char *text;
        int32_t message, first, last;
    } cases[] = {
        {"4", 0, 4, 4},
        {" 2 - 5 ", 0, 2, 5},
        {"3-900", 0, 3, 900},
        {"5-2", 111074, 0, 0},
        {"0", 111074, 0, 0},
        {"2-", 111074, 0, 0},
        {"-2", 111074, 0, 0},
        {"1-2-3", 111074, 0, 0},
        {"a", 111074, 0, 0},
        {"1 2", 111074, 0, 0},
        {"12345678901", 111074, 0, 0},
        {"2147483647", 0, 2147483647, 2147483647},
        {"2147483648", 111074, 0, 0},
        {"", 111072, 0, 0},
        {"\u0663", 111074, 0, 0},
        {"+3", 111074, 0, 0},
    };
    for (const Case &c : cases) {
        const PageRangeResult r = ParsePageRange(QString::fromUtf8(c.text));
        EXPECT_EQ(r.messageId, c.message) << c.text;
        EXPECT_EQ(r.first, c.first) << c.text;
        EXPECT_EQ(r.last, c.last) << c.text;
    }
}

TEST_F(ExportDialogTest, PagesAsTheOptionsSayAndRangeErrorsKeepTheText)
{
    // Ten pages of one label each.
    c_->SetLayout(1, 1, 100, 60, kvPSUser, kvPOPortrait, 0, 0, 0, 0, 0, 0, kvOTRectangle, 0, kvRO_ColThenRow);
    Group(10, {CounterChunk()});
    ASSERT_EQ(c_->PageCount(), 10);
    Write("PageExportFormat", 5);
    Write("ExportQuality", 0);
    Open(2);
    dialog_->LocationBox()->setChecked(false);
    dialog_->PageOption(2)->setChecked(true);

    for (const char *bad : {"5-2", "a", ""}) {
        dialog_->RangeBox()->setText(QString::fromLatin1(bad));
        messages_->Answer(MrOk);
        dialog_->PressOk();
        ASSERT_FALSE(messages_->shown.empty());
        EXPECT_EQ(messages_->shown.back().text, GetText(*bad ? 111074 : 111072)) << bad;
        EXPECT_EQ(messages_->shown.back().style, MbIconExclamation);
        EXPECT_EQ(dialog_->RangeBox()->text(), QString::fromLatin1(bad));
        EXPECT_TRUE(dialog_->OkButton()->isEnabled());
        EXPECT_TRUE(dialog_->RangeBox()->isEnabled());
    }
    // A range past the job goes to the engine, which keeps to the job.
    dialog_->RangeBox()->setText(QStringLiteral("3-900"));
    Choose(QStringLiteral("p.png"));
    dialog_->PressOk();
    EXPECT_TRUE(dialog_->Success());
    QStringList pages;
    for (int page = 3; page <= 10; ++page)
        pages << QStringLiteral("p_%1.png").arg(page);
    pages.sort();
    EXPECT_EQ(OutFiles(), pages);
    // At the stored quality's resolution: 100 mm at 72 dpi.
    EXPECT_NEAR(QImage(Out("p_3.png")).width(), 100 / 25.4 * 72, 1.5);

    // The current page alone.
    c_->SetPage(4);
    Open(2);
    dialog_->LocationBox()->setChecked(false);
    dialog_->PageOption(1)->setChecked(true);
    Choose(QStringLiteral("current.png"));
    dialog_->PressOk();
    EXPECT_TRUE(QFileInfo::exists(Out("current.png")));
    EXPECT_TRUE(dialog_->FirstFile().endsWith(QStringLiteral("current.png")));
}

TEST_F(ExportDialogTest, TheProgressPanel)
{
    CodedGroup(1, QStringLiteral("G"));
    Open(1);
    dialog_->show();
    dialog_->Init(1);
    EXPECT_FALSE(dialog_->ProgressPanel()->isVisible());
    dialog_->Init(3);
    EXPECT_TRUE(dialog_->ProgressPanel()->isVisible());
    EXPECT_FALSE(dialog_->FormatBox()->isVisible());
    const QStringList expected{"1/3 - 33% - a & b.png", "2/3 - 67%", "3/3 - 100% - c", "3/3 - 100% - d"};
    const QStringList names{"a & b.png", "", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        bool cancel = false;
        QString name = names[i];
        dialog_->Increment(cancel, name);
        EXPECT_FALSE(cancel);
        EXPECT_EQ(dialog_->ProgressCaption()->text(), expected[i]);
    }
    EXPECT_EQ(dialog_->ProgressBar()->value(), 3);
    EXPECT_EQ(dialog_->FirstFile(), QStringLiteral("a & b.png"));
    dialog_->Freeze();
    EXPECT_FALSE(dialog_->CancelButton()->isEnabled());
    dialog_->CleanUp();
    EXPECT_FALSE(dialog_->ProgressPanel()->isVisible());
    EXPECT_TRUE(dialog_->CancelButton()->isEnabled());
}

TEST_F(ExportDialogTest, CancelStopsTheExportAndNothingElseTakesInputMeanwhile)
{
    auto group = CodedGroup(6, QStringLiteral("Run"));
    Open(1);
    dialog_->show();
    dialog_->LocationBox()->setChecked(false);
    SelectFormat("Png");
    struct Seen {
        bool busy, panel, listEnabled, okEnabled, formatEnabled, visibleAfterClose;
    };
    std::vector<Seen> seen;
    int labels = 0;
    auto watch = c_->RenderBeforeText.Connect([&](const std::shared_ptr<Text> &, int32_t, int16_t, int16_t, int32_t,
                                                  LabelPrinterRenderingProcess, QString &, bool &) {
        ++labels;
        dialog_->close();
        dialog_->reject();
        seen.push_back({dialog_->Busy(), dialog_->ProgressPanel()->isVisible(), dialog_->ObjectList()->isEnabled(),
                        dialog_->OkButton()->isEnabled(), dialog_->FormatBox()->isEnabled(), dialog_->isVisible()});
        if (labels == 2) {
            dialog_->CancelButton()->click();
            EXPECT_FALSE(dialog_->CancelButton()->isEnabled());
        }
    });
    Choose(QStringLiteral("run.png"));
    dialog_->PressOk();
    ASSERT_EQ(labels, 2);
    for (const Seen &s : seen) {
        EXPECT_TRUE(s.busy);
        EXPECT_TRUE(s.panel);
        EXPECT_FALSE(s.listEnabled);
        EXPECT_FALSE(s.okEnabled);
        EXPECT_FALSE(s.formatEnabled);
        EXPECT_TRUE(s.visibleAfterClose);
    }
    EXPECT_EQ(OutFiles(), (QStringList{"run_1.png", "run_2.png"}));
    // Back to idle: open, enabled, the panel gone, the request forgotten.
    EXPECT_FALSE(dialog_->Success());
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_FALSE(dialog_->Busy());
    EXPECT_TRUE(dialog_->ObjectList()->isEnabled());
    EXPECT_TRUE(dialog_->OkButton()->isEnabled());
    EXPECT_FALSE(dialog_->ProgressPanel()->isVisible());
    EXPECT_TRUE(dialog_->CancelButton()->isEnabled());
    bool cancel = true;
    QString none;
    dialog_->Increment(cancel, none);
    EXPECT_FALSE(cancel);

    // The next export runs to its end; afterwards closing works again.
    watch.Disconnect();
    for (const QString &f : OutFiles())
        QFile::remove(Out(f));
    Choose(QStringLiteral("run.png"));
    dialog_->PressOk();
    EXPECT_TRUE(dialog_->Success());
    EXPECT_EQ(OutFiles().size(), 6);
}

TEST_F(ExportDialogTest, TheDatabaseProblemIsShownUntilTheUserSaysNoMore)
{
    // Two fields that make one column name: the database cannot be made.
    auto group = c_->LabelGroups()->Add(2);
    group->SetName(QStringLiteral("Dup"));
    Bind(group, Records({{QStringLiteral("A.B"), platform::adVarWChar}, {QStringLiteral("A_B"), platform::adVarWChar}},
                        {{QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("3"), QStringLiteral("4")}}));
    AddText(group, QStringLiteral("T"), {FieldChunk(QStringLiteral("A.B"))});
    c_->UpdatePageCount();
    Write("ExportOpenLocation", 0);

    Open(1);
    SelectFormat("Png");
    Choose(QStringLiteral("d.png"));
    messages_->Answer(MrOk, 0);
    dialog_->PressOk();
    ASSERT_EQ(messages_->shown.size(), 1u);
    const ShownMessage &first = messages_->shown[0];
    EXPECT_TRUE(first.text.startsWith(GetText(110953) + QStringLiteral("\n\n"))) << first.text.toStdString();
    EXPECT_TRUE(first.text.contains(QLatin1String("duplicate column"), Qt::CaseInsensitive));
    EXPECT_EQ(first.style, MbIconExclamation);
    EXPECT_EQ(first.checkPrompt, GetText(110955));
    EXPECT_EQ(first.checkValueIn, 0);
    // The export itself succeeded: the dialog closed.
    EXPECT_TRUE(dialog_->Success());

    Open(1);
    Choose(QStringLiteral("d.png"));
    messages_->Answer(MrOk, 1);
    dialog_->PressOk();
    ASSERT_EQ(messages_->shown.size(), 2u);
    EXPECT_FALSE(Read("ShowAccessErrors").toBool());

    Open(1);
    Choose(QStringLiteral("d.png"));
    dialog_->PressOk();
    EXPECT_EQ(messages_->shown.size(), 2u);
    EXPECT_TRUE(dialog_->Success());
}

TEST_F(ExportDialogTest, RefusedInputAndErrorsLeaveTheDialogOpen)
{
    auto group = CodedGroup(1, QStringLiteral("Gone"));
    Open(1);
    dialog_->ObjectList()->setCurrentRow(-1);
    messages_->Answer(MrOk);
    dialog_->PressOk();
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetText(110947));
    EXPECT_EQ(messages_->shown[0].style, MbIconExclamation);

    Open(0);
    dialog_->FormatBox()->setCurrentIndex(-1);
    messages_->Answer(MrOk);
    dialog_->PressOk();
    EXPECT_EQ(messages_->shown.back().text, GetText(111079));

    // The group left the job after the dialog listed it.
    Open(1);
    c_->LabelGroups()->Clear();
    messages_->Answer(MrOk);
    dialog_->PressOk();
    EXPECT_EQ(messages_->shown.back().text, GetText(110204));
    EXPECT_EQ(messages_->shown.back().style, MbIconStop);
    EXPECT_FALSE(dialog_->Success());
    EXPECT_TRUE(dialog_->OkButton()->isEnabled());
    EXPECT_TRUE(dialog_->isEnabled());
    EXPECT_TRUE(Dialogs().fileRequests.empty());
}

TEST_F(ExportDialogTest, HelpOpensTheTopicOfTheMode)
{
    CodedGroup(1, QStringLiteral("G"));
    SetHelpRoot(KV_SOURCE_DIR "/resources");
    for (const auto &[mode, topic] : {std::pair{0, 4140}, {1, 4120}, {2, 4160}}) {
        UrlOpenerScope pages;
        Open(mode);
        dialog_->show();
        dialog_->HelpButton()->click();
        QTest::keyRelease(dialog_->FormatBox(), Qt::Key_F1);
        const QUrl page = QUrl::fromLocalFile(HelpTopicUrl(topic) + QStringLiteral("index.html"));
        EXPECT_EQ(pages.opened, std::vector<QUrl>({page, page})) << mode;
        EXPECT_TRUE(QFileInfo::exists(page.toLocalFile())) << mode;
    }
    SetHelpRoot(QString());
}

TEST_F(ExportDialogTest, ThePreviewShowsTheLabelFaintlyUnderTheBarcode)
{
    auto group = CodedGroup(1, QStringLiteral("P"));
    auto refused = group->Barcodes()->Add(kvEAN13, QStringLiteral("400638133393"), 0xFFFFFF, 0, QStringLiteral("Arial"),
                                          2, 30, 40, 20);
    ASSERT_TRUE(refused);
    refused->SetName(QStringLiteral("ean"));
    SetChunks(refused->RtfExs(), {Plain("not digits")});
    Open(0);
    LabelPrinter &preview = *dialog_->PreviewControl();
    EXPECT_FLOAT_EQ(preview.LabelWidth(), c_->LabelWidth());
    EXPECT_FLOAT_EQ(preview.LabelHeight(), c_->LabelHeight());
    auto copies = preview.LabelGroups()->Item(1)->Barcodes();
    ASSERT_EQ(copies->Count(), 1);
    const auto copy = copies->Item<Barcode>(1);
    EXPECT_EQ(copy->code(), window_->Merge().RenderBarcodeString(group, group->Barcodes()->Item<Barcode>(1)->RtfExs(), 1));
    EXPECT_FLOAT_EQ(copy->Geometrics()->PhysicalW(), 40);
    EXPECT_TRUE(preview.LayoutScreenImage()->HasPicture());
    EXPECT_FLOAT_EQ(preview.LayoutScreenImage()->Alpha(), 0.1f);
    EXPECT_FLOAT_EQ(dialog_->PreviewResolution(), 150);
    EXPECT_EQ(dialog_->PreviewBuilds(), 1);

    // The same entry again builds nothing; a content the symbology refuses
    // leaves the faint label alone.
    dialog_->ObjectList()->setCurrentRow(0);
    EXPECT_EQ(dialog_->PreviewBuilds(), 1);
    dialog_->ObjectList()->setCurrentRow(1);
    EXPECT_EQ(dialog_->PreviewBuilds(), 2);
    EXPECT_EQ(copies->Count(), 0);
    EXPECT_TRUE(preview.LayoutScreenImage()->HasPicture());

    // A group previews whole.
    Open(1);
    EXPECT_EQ(dialog_->PreviewControl()->LabelGroups()->Item(1)->Barcodes()->Count(), 0);
    EXPECT_TRUE(dialog_->PreviewControl()->LayoutScreenImage()->HasPicture());
    EXPECT_FLOAT_EQ(dialog_->PreviewControl()->LayoutScreenImage()->Alpha(), 1.0f);
}

TEST_F(ExportDialogTest, PreviewResolutionFollowsTheShownSize)
{
    struct Case {
        PreviewPageRect page;
        float expected;
    } cases[] = {
        {{0, 0, 0, 0}, 150},           // not drawn yet
        {{10, 10, 388, 237}, 150},     // 100 x 60 mm at 96 dpi, shown 1:1
        {{0, 0, 189, 113}, 75},        // half size
        {{0, 0, 20, 12}, 72},          // tiny: never below 72
        {{0, 0, 100000, 60000}, 2400}, // huge: never above 2400
    };
    for (const Case &c : cases)
        EXPECT_NEAR(ExportPreviewResolution(c.page, 100, 60, 96, 96), c.expected, 0.5)
            << c.page.right << "x" << c.page.bottom;
}

TEST_F(ExportDialogTest, TheMainWindowsCommandsOpenIt)
{
    // A main window made after the registration has the dialog.
    RegisterExportDialog();
    connections_.clear();
    window_ = std::make_unique<MainWindow>();
    c_ = window_->lbpMain();
    CodedGroup(1, QStringLiteral("G"));
    QString caption;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            caption = dialog->windowTitle();
            auto *format = dialog->findChild<QComboBox *>(QStringLiteral("cboFormat"));
            caption += '|' + (format ? format->currentText() : QString());
            dialog->reject();
        }
    });
    window_->Dialogs().ShowPageExport();
    RegisteredEditorWindows().exportDialog = nullptr;
    EXPECT_EQ(caption, GetText(110944).remove('&') + QStringLiteral("|PDF"));
}

} // namespace KV_UNITY_ID
