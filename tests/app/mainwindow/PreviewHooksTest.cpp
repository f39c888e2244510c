// What the main window collects from the preview's passes: the selection's
// frames, the page's rectangle, the computer and user names, the reset of
// the page's first and last label, and the tool palette's group.
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MergeFixture.h"

#include "app/shell/FilesAndPaths.h"

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

namespace {

class PreviewHooksTest : public MergeTest {
protected:
    void Redraw() { PreviewPage(c_->Page()); }
};

} // namespace

TEST_F(PreviewHooksTest, FramesOfTheSelectionAsLastDrawn)
{
    auto group = c_->LabelGroups()->Add(1);
    std::vector<std::shared_ptr<Text>> texts;
    for (int i = 0; i < 3; ++i)
        texts.push_back(AddText(group, QStringLiteral("t%1").arg(i), {Plain(QStringLiteral("x"))}));
    c_->UpdatePageCount();

    std::vector<QRect> raised;
    auto watch = c_->PreviewRenderElementSelection.Connect(
        [&](const std::shared_ptr<IMoveable> &, int32_t l, int32_t t, int32_t r, int32_t b) {
            QRect q;
            q.setCoords(l, t, r, b);
            raised.push_back(q);
        });
    window_->State().FrameList = {QRect(1, 2, 3, 4)};
    Redraw();
    EXPECT_TRUE(window_->State().FrameList.empty());

    for (const auto &t : texts)
        t->SetSelected(true);
    Redraw();
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_EQ(window_->State().FrameList, raised);
    EXPECT_LT(raised[0].left(), raised[0].right());

    for (const auto &t : texts)
        t->SetSelected(false);
    Redraw();
    EXPECT_TRUE(window_->State().FrameList.empty());
}

// The names are taken when the page is painted: a label drawn before any
// preview shows them empty, a pass after one shows them. Each pass ends with
// the page's labels started again, and the page's rectangle is the one the
// preview painted.
TEST_F(PreviewHooksTest, NamesServeTheNextPassAndThePageStartsAgain)
{
    auto group = c_->LabelGroups()->Add(2);
    AddText(group, QStringLiteral("names"),
            {Ref(kvmt_MachineName), Plain(QStringLiteral("|")), Ref(kvmt_UserName), Plain(QStringLiteral("|")),
             Ref(kvmt_FirstLabelOnPage)});
    c_->UpdatePageCount();
    QRect page;
    auto watch = c_->PreviewBeforeRender.Connect([&](QPainter *, int32_t l, int32_t t, int32_t r, int32_t b) {
        page.setCoords(l, t, r, b);
    });

    ASSERT_TRUE(group->GetPicture(1, 1, 1, 96));
    EXPECT_EQ(TextsOf(QStringLiteral("names"), texts_)[1], QStringLiteral("||1"));

    Redraw();
    EXPECT_EQ(window_->State().PageRect, page);
    EXPECT_FALSE(page.isEmpty());
    EXPECT_EQ(window_->Merge().CachedMachineName(), Quillmark5::ComputerName());
    EXPECT_EQ(window_->Merge().CachedUserName(), Quillmark5::CurrentUserName());
    EXPECT_EQ(window_->Merge().PageFirstLabel(), 0);
    EXPECT_EQ(window_->Merge().PageLastLabel(), 0);

    Redraw();
    EXPECT_EQ(TextsOf(QStringLiteral("names"), texts_)[2],
              Quillmark5::ComputerName() + QLatin1Char('|') + Quillmark5::CurrentUserName() + QStringLiteral("|1"));
}

// The tool palette shows the selected group of the page, else the first
// group drawn, else the job's only group; nothing is told without a palette
// or in print mode.
TEST_F(PreviewHooksTest, ToolPaletteShowsTheGroupOfThePage)
{
    auto g1 = c_->LabelGroups()->Add(6);
    auto g2 = c_->LabelGroups()->Add(3);
    auto g3 = c_->LabelGroups()->Add(3);
    c_->UpdatePageCount();
    c_->SetPage(2);
    std::vector<std::shared_ptr<LabelGroup>> told;
    Redraw(); // no palette yet
    window_->ToolPanel().UpdateToolBoxCount = [&](const std::shared_ptr<LabelGroup> &g) { told.push_back(g); };

    Redraw();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), g2);

    g3->SetSelected(true);
    Redraw();
    EXPECT_EQ(told.back(), g3);
    g3->SetSelected(false);

    window_->Merge().PrintMode = [] { return true; };
    const size_t before = told.size();
    Redraw();
    EXPECT_EQ(told.size(), before);
    window_->Merge().PrintMode = nullptr;

    // One group, nothing drawn on the page shown: still that group.
    c_->LabelGroups()->Remove(3);
    c_->LabelGroups()->Remove(2);
    c_->UpdatePageCount();
    int32_t first = -1, selected = -1;
    auto watch = c_->PreviewRenderComplete.Connect([&](int32_t &f, int32_t &, int32_t &s) {
        first = f;
        selected = s;
    });
    c_->RaisePreviewRenderComplete(0, 0, 0);
    EXPECT_EQ(told.back(), g1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(selected, 0);
}

} // namespace KV_UNITY_ID
