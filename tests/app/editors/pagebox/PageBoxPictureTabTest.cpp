// The page-box editor's picture tab: what Apply and Cancel make of an
// erased, replaced or refused picture, and the picture lists' checks.
#include "app/editors/pagebox/PageBoxEditorFixture.h"

#include "app/editors/common/PicturePanel.h"
#include "app/editors/graphic/PictureFiles.h"
#include "app/support/PositionControls.h"
#include "app/support/ScriptedDialogSeam.h"
#include "engine/model/ImagePlus.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

namespace {

class PageBoxPictureTest : public PageBoxEditorTest {
protected:
    void LoadFile(const QString &path)
    {
        dialogs.seam->AnswerFile({path});
        editor->Picture()->RunButton(QStringLiteral("LOADIMAGE"));
    }

    DialogSeamScope dialogs;
    PictureFiles files;
};

} // namespace

TEST_F(PageBoxPictureTest, EraseThenApplyClearsThenCancelBringsItBack)
{
    const QByteArray before = box->ImagePlus()->GdipSourceStream();
    ASSERT_FALSE(before.isEmpty());
    editor->Picture()->RunButton(QStringLiteral("ERASE"));
    EXPECT_TRUE(editor->ApplyButton()->isEnabled());
    EXPECT_EQ(box->ImagePlus()->GdipSourceStream(), before) << "nothing written before Apply";
    editor->CommandDo(1);
    EXPECT_EQ(box->ImagePlus()->ImageType(), kvIP_LegacyGdi);
    EXPECT_TRUE(box->ImagePlus()->ImageData().isEmpty());
    editor->CommandDo(0);
    EXPECT_EQ(box->ImagePlus()->ImageType(), kvIP_Gdiplus);
    EXPECT_EQ(box->ImagePlus()->GdipSourceStream(), before);
}

TEST_F(PageBoxPictureTest, ANewPictureIsWrittenFromItsFileBytes)
{
    LoadFile(files.gif);
    editor->CommandDo(2);
    EXPECT_TRUE(editor->Success());
    EXPECT_EQ(box->ImagePlus()->ImageType(), kvIP_Gdiplus);
    EXPECT_EQ(box->ImagePlus()->GdipSourceStream(), PictureFiles::Bytes(files.gif));
}

TEST_F(PageBoxPictureTest, ARefusedFileLeavesThePageBoxItsPicture)
{
    const QByteArray before = box->ImagePlus()->GdipSourceStream();
    messages.seam->Answer(MrOk);
    LoadFile(files.textAsPng);
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_TRUE(messages.seam->shown[0].text.startsWith(GetText(110874)));
    EXPECT_EQ(messages.seam->shown[0].style, MbIconStop);
    // A later Apply writes the picture the box had, not the refused bytes.
    QuillmarkTest::PositionBox(&*editor, "positionName")->setText(QStringLiteral("Header"));
    editor->CommandDo(2);
    EXPECT_EQ(box->Name(), QStringLiteral("Header"));
    EXPECT_EQ(box->ImagePlus()->ImageType(), kvIP_Gdiplus);
    EXPECT_EQ(box->ImagePlus()->GdipSourceStream(), before);
}

TEST_F(PageBoxPictureTest, PictureSettingsAreWritten)
{
    editor->Picture()->ZoomList()->setCurrentIndex(1);
    editor->Picture()->AlignList()->setCurrentIndex(6);
    editor->Picture()->AlphaSlider()->setValue(255);
    editor->Picture()->GammaSlider()->setValue(254);
    editor->Picture()->InterpolationList()->setCurrentIndex(0);
    editor->CommandDo(2);
    const auto image = box->ImagePlus();
    EXPECT_EQ(image->PictureAlign(), kvPA_Zoom | kvPA_Left | kvPA_Bottom);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->Gamma(), 1.0f / 255.0f);
    EXPECT_EQ(image->InterpolationMode(), kvIM_LowQuality);
}

TEST_F(PageBoxPictureTest, PictureListsWithoutASelectionAreNamed)
{
    struct Case {
        QComboBox *list;
        int32_t textId;
    };
    for (const Case &c : {Case{editor->Picture()->ZoomList(), 110930}, Case{editor->Picture()->AlignList(), 110931}}) {
        editor->SetObject(box);
        editor->SelectTab(kPageBoxTabPages);
        c.list->setCurrentIndex(-1);
        QuillmarkTest::PositionBox(&*editor, "positionName")->setText(QStringLiteral("x"));
        messages.seam->Answer(MrOk);
        editor->CommandDo(2);
        ASSERT_FALSE(messages.seam->shown.empty());
        EXPECT_EQ(messages.seam->shown.back().text, GetText(c.textId));
        EXPECT_EQ(editor->SelectedTab(), kPageBoxTabPicture);
        EXPECT_FALSE(editor->Success());
        EXPECT_EQ(box->Name(), QStringLiteral("Footer"));
    }
}

} // namespace KV_UNITY_ID
