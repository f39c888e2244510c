// Export of sheet pages: numbered image series, single pages, PDF ranges,
// the range rules, the proposed name, the overwrite question and cancel.
#include "ExportFixture.h"

#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"

#include <QSet>
#include <set>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

class ExportPagesTest : public ExportTest {
protected:
    // A job of `pages` full sheets (6 labels each).
    void Pages(int32_t pages)
    {
        Group(pages * 6);
        ASSERT_EQ(c_->PageCount(), pages);
    }
    bool Run(int32_t first, int32_t last, const QString &format = QStringLiteral("png"), float dpi = 72)
    {
        return ExportPages(Host(), first, last, &progress_, format, dpi);
    }
};

} // namespace

TEST_F(ExportPagesTest, RangeAsImagesIsNumberedByPageNumber)
{
    Pages(12);
    Choose(QStringLiteral("tag.png"));
    ASSERT_TRUE(Run(8, 12));
    EXPECT_EQ(OutFiles(), (QStringList{"tag_10.png", "tag_11.png", "tag_12.png", "tag_8.png", "tag_9.png"}));
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(progress_.calls.first(), QStringLiteral("Init(5)"));
    EXPECT_EQ(progress_.calls[1], QStringLiteral("Increment(%1)=0").arg(Out("tag_8.png")));
    EXPECT_EQ(progress_.calls.last(), QStringLiteral("CleanUp"));
    EXPECT_EQ(progress_.calls.size(), 7);
    // A whole A4 page at 72 dpi, readable by ImageMagick.
    const ToolRun identify = RunTool(QStringLiteral("identify"), {Out("tag_12.png")});
    EXPECT_EQ(identify.exitCode, 0) << identify.out.toStdString();
    const QImage page(Out("tag_12.png"));
    EXPECT_NEAR(page.width(), 595, 1);
    EXPECT_NEAR(page.height(), 842, 1);
    // The labels are on it: some pixels are not white.
    bool drawn = false;
    for (int y = 0; y < page.height() && !drawn; ++y)
        for (int x = 0; x < page.width() && !drawn; ++x)
            drawn = page.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(drawn) << "the page image is blank";
    // The dialog opened in the folder of the setting and wrote it back.
    EXPECT_EQ(Dialogs().fileRequests.at(0).title, GetText(110948));
    EXPECT_EQ(Dialogs().fileRequests.at(0).filters.at(0).pattern, QStringLiteral("*.png"));
    EXPECT_EQ(QDir(ReadSetting(QStringLiteral("ExportDir"), QString()).toString()), QDir(out_));
    EXPECT_FALSE(c_->ScreenUpdate());
}

TEST_F(ExportPagesTest, TenPagesGetTwoDigitsAndTakenNamesAreSkipped)
{
    Pages(10);
    SettingsSandbox::WriteBytes(Out("tag_03.png"), "mine");
    Choose(QStringLiteral("tag.png"));
    ASSERT_TRUE(Run(1, 10));
    QStringList expected;
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("tag_%1.png").arg(i, 2, 10, QLatin1Char('0'));
    expected << QStringLiteral("tag_03(1).png");
    expected.sort();
    EXPECT_EQ(OutFiles(), expected);
    EXPECT_EQ(Bytes(Out("tag_03.png")), QByteArray("mine"));
}

TEST_F(ExportPagesTest, TheRangeIsClampedToTheJob)
{
    Pages(10);
    struct Row {
        int32_t first, last;
        QStringList files;
        std::set<int32_t> pagesDrawn;
    } rows[] = {
        {0, 1, {"r.png"}, {1}},
        {5, 2, {"r.png"}, {5}},
        {9, 50, {"r_10.png", "r_9.png"}, {9, 10}},
        {-3, 2, {"r_1.png", "r_2.png"}, {1, 2}},
    };
    for (const Row &row : rows) {
        for (const QString &f : OutFiles())
            QFile::remove(Out(f));
        ClearAnswers();
        Choose(QStringLiteral("r.png"));
        ASSERT_TRUE(Run(row.first, row.last)) << row.first << "-" << row.last;
        EXPECT_EQ(OutFiles(), row.files) << row.first << "-" << row.last;
        std::set<int32_t> drawn;
        for (const Answer &a : texts_)
            drawn.insert(a.page);
        EXPECT_EQ(drawn, row.pagesDrawn) << row.first << "-" << row.last;
    }
}

TEST_F(ExportPagesTest, ARangeAfterTheLastPageIsRefused)
{
    Pages(10);
    try {
        Run(900, 905);
        ADD_FAILURE() << "pages 900-905 of 10 were exported";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), 380);
    }
    EXPECT_TRUE(Dialogs().asked.empty());
    EXPECT_TRUE(OutFiles().isEmpty());
}

TEST_F(ExportPagesTest, ProposedNameComesFromTheJobFile)
{
    Pages(1);
    struct Row {
        QString jobFile;
        bool writeIt;
        QString proposed;
    } rows[] = {
        {QString(), false, QStringLiteral("Untitled")},
        {dir_.filePath(QStringLiteral("gone.lpa")), false, QStringLiteral("Untitled")},
        {dir_.filePath(QStringLiteral("my.job.lpa")), true, QStringLiteral("my.job")},
    };
    for (const Row &row : rows) {
        if (row.writeIt)
            QFile(row.jobFile).open(QIODevice::WriteOnly);
        window_->Session().State().JobFile = row.jobFile;
        Dialogs().Cancel(DialogKind::File);
        EXPECT_FALSE(Run(1, 1));
        EXPECT_EQ(Dialogs().fileRequests.back().fileName, row.proposed);
    }
    // A cancelled save dialog touches nothing else.
    EXPECT_TRUE(progress_.calls.isEmpty());
    EXPECT_EQ(progress_.parentReads, 3);
}

TEST_F(ExportPagesTest, OverwriteQuestionForASinglePage)
{
    Pages(2);
    SettingsSandbox::WriteBytes(Out("one.png"), "old");

    // No: the dialog again, in the folder just chosen; then Cancel.
    Choose(QStringLiteral("one.png"));
    messages_->Answer(MrNo);
    Choose(QStringLiteral("one.png"));
    messages_->Answer(MrCancel);
    EXPECT_FALSE(Run(2, 2));
    ASSERT_EQ(messages_->shown.size(), 2u);
    EXPECT_EQ(messages_->shown[0].text, GetText(110288));
    EXPECT_EQ(messages_->shown[0].style, 67);
    ASSERT_EQ(Dialogs().fileRequests.size(), 2u);
    EXPECT_EQ(QDir(Dialogs().fileRequests[1].initialDir), QDir(out_));
    EXPECT_EQ(Dialogs().fileRequests[1].fileName, Out("one.png"));
    EXPECT_TRUE(progress_.calls.isEmpty());
    EXPECT_EQ(Bytes(Out("one.png")), QByteArray("old"));

    // Yes replaces it.
    Choose(QStringLiteral("one.png"));
    messages_->Answer(MrYes);
    EXPECT_TRUE(Run(2, 2));
    EXPECT_FALSE(QImage(Out("one.png")).isNull());
    EXPECT_EQ(progress_.calls, (QStringList{"Init(1)", "Increment(" + Out("one.png") + ")=0", "CleanUp"}));
}

TEST_F(ExportPagesTest, ASingleImageCannotBeCancelledAndTheExtensionIsAppended)
{
    Pages(1);
    progress_.cancelAt = 1;
    Choose(QStringLiteral("label.jpeg"));
    EXPECT_TRUE(Run(1, 1, QStringLiteral("JPEG")));
    EXPECT_EQ(OutFiles(), QStringList{"label.jpeg.jpg"});
    EXPECT_EQ(RunTool(QStringLiteral("identify"), {Out("label.jpeg.jpg")}).exitCode, 0);
}

// A single page as PDF: neither a cancel on its one step nor one on the
// writer's final step (after Freeze) stops it; the PDF is written whole.
TEST_F(ExportPagesTest, ASinglePagePdfIgnoresCancelOnItsStepAndAfterFreeze)
{
    Pages(2);
    for (int cancelAt : {1, 2}) {
        SCOPED_TRACE(cancelAt);
        progress_ = RecordingProgress();
        progress_.cancelAt = cancelAt;
        QFile::remove(Out("one.pdf"));
        Choose(QStringLiteral("one.pdf"));
        EXPECT_TRUE(Run(2, 2, QStringLiteral("pdf")));
        const QString pdf = Out("one.pdf");
        EXPECT_EQ(progress_.calls,
                  (QStringList{"Init(1)", QStringLiteral("Increment(%1)=%2").arg(pdf).arg(int(cancelAt == 1)),
                               "Freeze", "Init(1)",
                               QStringLiteral("Increment(%1)=%2").arg(GetText(111080)).arg(int(cancelAt == 2)),
                               "CleanUp"}));
        ExpectCleanPdf(pdf);
        EXPECT_EQ(PdfInfo(pdf)["Pages"], QStringLiteral("1"));
    }
}

TEST_F(ExportPagesTest, PdfOfARange)
{
    Pages(4);
    // The job's name is the title: made safe for a file name first.
    const QString job = dir_.filePath(QStringLiteral("Caf\u00e9 (draft)\\.lpa"));
    SettingsSandbox::WriteBytes(job, "job");
    window_->Session().State().JobFile = job;
    Choose(QStringLiteral("sheets"));
    ASSERT_TRUE(Run(2, 4, QStringLiteral("pdf"), 100));
    EXPECT_EQ(OutFiles(), QStringList{"sheets.pdf"});
    const QString pdf = Out("sheets.pdf");
    ExpectCleanPdf(pdf);
    auto info = PdfInfo(pdf);
    EXPECT_EQ(info["Pages"], QStringLiteral("3"));
    EXPECT_TRUE(info["Page size"].startsWith(QStringLiteral("595.28 x 841.89 pts"))) << info["Page size"].toStdString();
    EXPECT_EQ(info["Title"], QStringLiteral("Caf\u00e9 (draft)_"));
    EXPECT_EQ(Dialogs().fileRequests.at(0).fileName, QStringLiteral("Caf\u00e9 (draft)_"));
    const auto images = PdfImages(pdf);
    ASSERT_EQ(images.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(images[i].page, i + 1);
        EXPECT_EQ(images[i].enc, QStringLiteral("jpeg"));
        EXPECT_EQ(images[i].color, QStringLiteral("rgb"));
        EXPECT_NEAR(images[i].width, 827, 1); // 210 mm at 100 dpi
        EXPECT_NEAR(images[i].height, 1169, 1);
    }
    EXPECT_TRUE(RendersWithPoppler(pdf, dir_.filePath(QStringLiteral("page"))));
    const QString exporting = "Increment(" + GetText(111080) + ")=0";
    EXPECT_EQ(progress_.calls, (QStringList{"Init(3)", "Increment(" + pdf + ")=0", "Increment(" + pdf + ")=0",
                                            "Increment(" + pdf + ")=0", "Freeze", "Init(3)", exporting, exporting,
                                            exporting, "CleanUp"}));
    EXPECT_TRUE(TemporaryLeftovers().isEmpty()) << TemporaryLeftovers().join(' ').toStdString();
}

TEST_F(ExportPagesTest, PdfCancelledAfterThreeOfTen)
{
    Pages(10);
    progress_.cancelAt = 4;
    Choose(QStringLiteral("part.pdf"));
    EXPECT_FALSE(Run(1, 10, QStringLiteral("pdf")));
    const QString pdf = Out("part.pdf");
    const QString page = "Increment(" + pdf + ")=0";
    const QString exporting = "Increment(" + GetText(111080) + ")=0";
    EXPECT_EQ(progress_.calls, (QStringList{"Init(10)", page, page, page, "Increment(" + pdf + ")=1", "Freeze",
                                            "Init(3)", exporting, exporting, exporting, "CleanUp"}));
    // The name was free: the pages made so far are kept.
    ExpectCleanPdf(pdf);
    EXPECT_EQ(PdfInfo(pdf)["Pages"], QStringLiteral("3"));
    EXPECT_EQ(PdfImages(pdf).size(), 3u);
}

TEST_F(ExportPagesTest, CancelNeverReplacesAnExistingPdf)
{
    Pages(3);
    SettingsSandbox::WriteBytes(Out("keep.pdf"), "the user's own file");
    progress_.cancelAt = 2;
    Choose(QStringLiteral("keep.pdf"));
    messages_->Answer(MrYes);
    EXPECT_FALSE(Run(1, 3, QStringLiteral("pdf")));
    EXPECT_EQ(Bytes(Out("keep.pdf")), QByteArray("the user's own file"));
    EXPECT_EQ(OutFiles(), QStringList{"keep.pdf"});
    EXPECT_TRUE(TemporaryLeftovers().isEmpty());

    // A finished run replaces it, in one step.
    Choose(QStringLiteral("keep.pdf"));
    messages_->Answer(MrYes);
    progress_.cancelAt = 0;
    EXPECT_TRUE(Run(1, 3, QStringLiteral("pdf")));
    ExpectCleanPdf(Out("keep.pdf"));
    EXPECT_EQ(OutFiles(), QStringList{"keep.pdf"});
}

TEST_F(ExportPagesTest, PageReferencesStartAfreshOnEveryPage)
{
    Group(18, {Ref(kvLabelPrinter5::kvmt_FirstLabelOnPage)});
    int ends = 0;
    ExportHost host = Host();
    host.pageEnd = [&] {
        ++ends;
        window_->Merge().ExportPageEnd();
    };
    Choose(QStringLiteral("p.png"));
    ASSERT_TRUE(ExportPages(host, 2, 3, &progress_, QStringLiteral("png"), 72));
    // Once before the first page and once after each page of a range.
    EXPECT_EQ(ends, 3);
    std::map<int32_t, QSet<QString>> firstOnPage;
    for (const Answer &a : texts_)
        firstOnPage[a.page].insert(a.text);
    EXPECT_EQ(firstOnPage[2], QSet<QString>{QStringLiteral("7")});
    EXPECT_EQ(firstOnPage[3], QSet<QString>{QStringLiteral("13")});

    ends = 0;
    Choose(QStringLiteral("single.png"));
    ASSERT_TRUE(ExportPages(host, 2, 2, &progress_, QStringLiteral("png"), 72));
    EXPECT_EQ(ends, 1);
}

TEST_F(ExportPagesTest, ErrorsComeBackUnchangedWithThePreviewRestored)
{
    Pages(2);
    c_->SetScreenUpdate(true);
    Choose(QStringLiteral("bad.pdf"));
    try {
        Run(1, 2, QStringLiteral("pdf"), 50);
        ADD_FAILURE() << "50 dpi was taken";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), 380);
    }
    EXPECT_TRUE(c_->ScreenUpdate());
    EXPECT_EQ(progress_.calls, (QStringList{"Init(2)", "Increment(" + Out("bad.pdf") + ")=0"}));
    EXPECT_FALSE(QFile::exists(Out("bad.pdf")));
    EXPECT_TRUE(TemporaryLeftovers().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    try {
        ExportPages(Host(), 1, 1, nullptr, QStringLiteral("png"), 72);
        ADD_FAILURE() << "no progress was taken";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), 5);
    }
}

} // namespace KV_UNITY_ID
