// The barcode element's stored members: initial values, ranges, the
// absolute-value and clear-the-error setters, and the element conventions
// (redraw rule, interfaces, release).
#include "BarcodeTestFixture.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace bctest;
using kvtest::NumberCase;

namespace {

class BarcodeElement : public ::testing::Test {
protected:
    BarcodeJob job;
    std::shared_ptr<Barcode> bc = job.AddBarcode("b1");
};

TEST_F(BarcodeElement, StartsWithItsInitialValues)
{
    bc = Barcode::Create(); // as made, before a collection adds it
    EXPECT_EQ(bc->CodeType(), kvEAN13);
    EXPECT_EQ(bc->Frame(), 0);
    EXPECT_EQ(bc->UPCAStyle(), kvUNS_NoDividers);
    EXPECT_EQ(bc->OptionalCheckSum(), 0);
    EXPECT_EQ(bc->ColorFore(), 0u);
    EXPECT_EQ(bc->FontName(), "Arial");
    EXPECT_FLOAT_EQ(bc->FontSize(), 1.0f);
    EXPECT_EQ(bc->HumanReadable(), kvBT_Bottom);
    EXPECT_EQ(bc->BackStyle(), kvBS_Transparent);
    EXPECT_EQ(bc->BackColors()->Color1(), 0xFFFFFFu);
    EXPECT_TRUE(bc->BackColors()->IsSolid());
    EXPECT_EQ(bc->Scope(), kvRP_Preview | kvRP_Print);
    EXPECT_EQ(bc->Autosize(), kvAS_Manual);
    EXPECT_EQ(bc->DataMatrixEncoding(), 0);
    EXPECT_EQ(bc->DataMatrixSymbolSize(), 0);
    EXPECT_EQ(bc->QRCodeEncoding(), 0);
    EXPECT_EQ(bc->QRCodeSymbolSize(), 0);
    EXPECT_EQ(bc->QRCodeErrorCorrectionLevel(), 3);
    EXPECT_EQ(bc->QRCodeStringEncoding(), 1);
    EXPECT_EQ(bc->Code11CheckDigits(), 0);
    EXPECT_FALSE(bc->GS1128CheckAISequence());
    EXPECT_EQ(bc->PDF417ErrorCorrectionLevel(), 2);
    EXPECT_EQ(bc->PDF417EncodingMode(), 0);
    EXPECT_EQ(bc->Code128Encoding(), kvCode128_Auto);
    EXPECT_EQ(bc->DefaultWidth(), 0.0f);
    EXPECT_EQ(bc->DefaultHeight(), 0.0f);
    EXPECT_EQ(bc->LastErr(), 0);
    EXPECT_EQ(bc->LastErrDesc(), "");
    EXPECT_EQ(bc->RtfExs()->Count(), 0);
    EXPECT_EQ(bc->code(), "");
    EXPECT_EQ(bc->Parent(), nullptr);
}

TEST_F(BarcodeElement, NumberPropertiesKeepTheirRanges)
{
    using C = NumberCase<Barcode>;
    const std::vector<C> cases = {
        {"CodeType",
         [](Barcode &b, double v) { b.SetCodeType(int32_t(v)); },
         [](const Barcode &b) { return double(b.CodeType()); },
         {{20, 20}, {13, 13}, {0, 0}},
         {-1, 21}},
        {"Frame",
         [](Barcode &b, double v) { b.SetFrame(int32_t(v)); },
         [](const Barcode &b) { return double(b.Frame()); },
         {{2, 2}, {1, 1}},
         {-1, 3}},
        {"UPCAStyle",
         [](Barcode &b, double v) { b.SetUPCAStyle(int32_t(v)); },
         [](const Barcode &b) { return double(b.UPCAStyle()); },
         {{2, 2}, {0, 0}},
         {-1, 3}},
        // The absolute value is taken before the comparison and the check.
        {"OptionalCheckSum",
         [](Barcode &b, double v) { b.SetOptionalCheckSum(int32_t(v)); },
         [](const Barcode &b) { return double(b.OptionalCheckSum()); },
         {{-1, 1}, {2, 2}, {0, 0}},
         {3, -3, -2147483647.0 - 1}},
        {"HumanReadable",
         [](Barcode &b, double v) { b.SetHumanReadable(int32_t(v)); },
         [](const Barcode &b) { return double(b.HumanReadable()); },
         {{-2, 2}, {0, 0}, {-1, 1}},
         {-3, 3, -2147483647.0 - 1}},
        {"Code11CheckDigits",
         [](Barcode &b, double v) { b.SetCode11CheckDigits(int32_t(v)); },
         [](const Barcode &b) { return double(b.Code11CheckDigits()); },
         {{2, 2}},
         {-1, 3}},
        {"PDF417ErrorCorrectionLevel",
         [](Barcode &b, double v) { b.SetPDF417ErrorCorrectionLevel(int32_t(v)); },
         [](const Barcode &b) { return double(b.PDF417ErrorCorrectionLevel()); },
         {{8, 8}, {0, 0}},
         {-1, 9}},
        {"PDF417EncodingMode",
         [](Barcode &b, double v) { b.SetPDF417EncodingMode(int32_t(v)); },
         [](const Barcode &b) { return double(b.PDF417EncodingMode()); },
         {{2, 2}},
         {-1, 3}},
        {"QRCodeStringEncoding",
         [](Barcode &b, double v) { b.SetQRCodeStringEncoding(int32_t(v)); },
         [](const Barcode &b) { return double(b.QRCodeStringEncoding()); },
         {{0, 0}},
         {-1, 2}},
        {"Code128Encoding",
         [](Barcode &b, double v) { b.SetCode128Encoding(int32_t(v)); },
         [](const Barcode &b) { return double(b.Code128Encoding()); },
         {{3, 3}},
         {-1, 4}},
        {"DataMatrixEncoding",
         [](Barcode &b, double v) { b.SetDataMatrixEncoding(int32_t(v)); },
         [](const Barcode &b) { return double(b.DataMatrixEncoding()); },
         {{6, 6}},
         {-1, 7}},
        {"DataMatrixSymbolSize",
         [](Barcode &b, double v) { b.SetDataMatrixSymbolSize(int32_t(v)); },
         [](const Barcode &b) { return double(b.DataMatrixSymbolSize()); },
         {{30, 30}},
         {-1, 31}},
        {"QRCodeEncoding",
         [](Barcode &b, double v) { b.SetQRCodeEncoding(int32_t(v)); },
         [](const Barcode &b) { return double(b.QRCodeEncoding()); },
         {{5, 5}},
         {-1, 6}},
        {"QRCodeSymbolSize",
         [](Barcode &b, double v) { b.SetQRCodeSymbolSize(int32_t(v)); },
         [](const Barcode &b) { return double(b.QRCodeSymbolSize()); },
         {{44, 44}, {1, 1}},
         {-1, 45}},
        {"QRCodeErrorCorrectionLevel",
         [](Barcode &b, double v) { b.SetQRCodeErrorCorrectionLevel(int32_t(v)); },
         [](const Barcode &b) { return double(b.QRCodeErrorCorrectionLevel()); },
         {{0, 0}},
         {-1, 4}},
        {"Autosize",
         [](Barcode &b, double v) { b.SetAutosize(int32_t(v)); },
         [](const Barcode &b) { return double(b.Autosize()); },
         {{3, 3}, {1, 1}, {0, 0}},
         {-1, 4, 7}},
        {"FontSize (any value)",
         [](Barcode &b, double v) { b.SetFontSize(float(v)); },
         [](const Barcode &b) { return double(b.FontSize()); },
         {{-2.5, -2.5}, {0, 0}, {1e30, 1e30}},
         {}},
        {"ColorFore (any value)",
         [](Barcode &b, double v) { b.SetColorFore(platform::OleColor(v)); },
         [](const Barcode &b) { return double(b.ColorFore()); },
         {{0x8000000F, 0x8000000F}, {0xFF, 0xFF}},
         {}},
    };
    kvtest::CheckNumberCases(job, *bc, cases);
}

TEST_F(BarcodeElement, AutosizeIsCheckedBeforeItIsCompared)
{
    for (int32_t stored : {0, 3}) {
        bc->SetAutosize(stored);
        EXPECT_EQ(ErrorOf([&] { bc->SetAutosize(7); }), 380);
        EXPECT_EQ(bc->Autosize(), stored);
    }
}

TEST_F(BarcodeElement, TextAndSwitchPropertiesRedrawOnlyOnAChange)
{
    struct TextCase {
        const char *name;
        std::function<void(const QString &)> set;
        std::function<QString()> get;
    };
    const std::vector<TextCase> cases = {
        {"FontName", [&](const QString &v) { bc->SetFontName(v); }, [&] { return bc->FontName(); }},
        {"DataField", [&](const QString &v) { bc->SetDataField(v); }, [&] { return bc->DataField(); }},
        {"DataFormat", [&](const QString &v) { bc->SetDataFormat(v); }, [&] { return bc->DataFormat(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &v : {QStringLiteral("Liberation Sans"), QStringLiteral("liberation sans")}) {
            const int before = job.Redraws();
            c.set(v);
            c.set(v);
            EXPECT_EQ(c.get(), v);
            EXPECT_EQ(job.Redraws(), before + 1); // letter case counts as a change
        }
    }
    kvtest::CheckSwitch<Barcode>(
        job, *bc, "GS1128CheckAISequence", [](Barcode &b, bool v) { b.SetGS1128CheckAISequence(v); },
        [](const Barcode &b) { return b.GS1128CheckAISequence(); });
    kvtest::CheckSwitch<Barcode>(
        job, *bc, "Visible", [](Barcode &b, bool v) { b.SetVisible(v); }, [](const Barcode &b) { return b.Visible(); });
}

TEST_F(BarcodeElement, OnlyTheEncodingOptionsOfTwoDimensionalSymbolsClearTheLastError)
{
    const auto fail = [&] {
        ASSERT_FALSE(bc->SetCode(kvEAN13, "12345678901X"));
        ASSERT_EQ(bc->LastErr(), 380);
    };
    const std::vector<std::pair<const char *, std::function<void()>>> clearing = {
        {"DataMatrixEncoding", [&] { bc->SetDataMatrixEncoding(bc->DataMatrixEncoding() == 1 ? 2 : 1); }},
        {"DataMatrixSymbolSize", [&] { bc->SetDataMatrixSymbolSize(bc->DataMatrixSymbolSize() == 1 ? 2 : 1); }},
        {"QRCodeEncoding", [&] { bc->SetQRCodeEncoding(bc->QRCodeEncoding() == 1 ? 2 : 1); }},
        {"QRCodeSymbolSize", [&] { bc->SetQRCodeSymbolSize(bc->QRCodeSymbolSize() == 1 ? 2 : 1); }},
        {"QRCodeErrorCorrectionLevel",
         [&] { bc->SetQRCodeErrorCorrectionLevel(bc->QRCodeErrorCorrectionLevel() == 1 ? 2 : 1); }},
    };
    for (const auto &[name, change] : clearing) {
        SCOPED_TRACE(name);
        fail();
        change();
        EXPECT_EQ(bc->LastErr(), 0);
        EXPECT_EQ(bc->LastErrDesc(), "");
    }
    // The same value again, a refused value and every other option keep it.
    fail();
    bc->SetQRCodeSymbolSize(bc->QRCodeSymbolSize());
    EXPECT_EQ(ErrorOf([&] { bc->SetDataMatrixSymbolSize(31); }), 380);
    bc->SetFrame(2);
    bc->SetPDF417EncodingMode(1);
    bc->SetCodeType(kvCode128);
    bc->SetAutosize(kvAS_AnchorLeft);
    EXPECT_EQ(bc->LastErr(), 380);
}

TEST_F(BarcodeElement, ChangingTheTypeNeitherChecksNorRebuilds)
{
    ASSERT_TRUE(bc->SetCode(kvEAN13, "5901234123457"));
    ASSERT_FALSE(bc->SetCode(kvEAN13, "59012341234X"));
    const float width = bc->DefaultWidth();
    bc->SetCodeType(kvIndustrial2of5);
    EXPECT_EQ(bc->CodeType(), kvIndustrial2of5);
    EXPECT_EQ(bc->code(), "5901234123457");
    EXPECT_EQ(bc->LastErr(), 380);
    EXPECT_EQ(bc->DefaultWidth(), width);
}

TEST_F(BarcodeElement, AnswersThroughTheSharedInterfaces)
{
    ILabelElement &element = *bc;
    IMoveable &moveable = *bc;
    IRtfExObject &content = *bc;
    EXPECT_EQ(element.MoveableType(), kvET_Barcode);
    EXPECT_EQ(moveable.MoveableType(), kvET_Barcode);
    EXPECT_EQ(content.RtfExs(), bc->RtfExs());
    EXPECT_EQ(element.Geometrics(), bc->Geometrics());
    EXPECT_EQ(element.ElementIndex(), 1);
    EXPECT_EQ(element.Parent(), job.group);

    // The chunk list knows its element.
    const auto chunk = bc->RtfExs()->Add(kvest_PlainText, "x");
    EXPECT_EQ(bc->RtfExs()->OwnerPtr().lock().get(), static_cast<IRtfExOwner *>(bc.get()));

    // MouseAware through an interface only stores; the element's own setter
    // redraws on a change.
    int before = job.Redraws();
    element.SetMouseAware(false);
    moveable.SetMouseAware(true);
    element.SetDataMode(7);
    EXPECT_EQ(job.Redraws(), before);
    EXPECT_EQ(bc->DataMode(), 7);
    bc->SetMouseAware(false);
    EXPECT_EQ(job.Redraws(), before + 1);
    EXPECT_FALSE(moveable.MouseAware());

    bc->SetIsRendered(true);
    EXPECT_TRUE(element.IsRendered());
    EXPECT_TRUE(moveable.IsRendered());
}

TEST_F(BarcodeElement, RedrawsOnlyInThePreviewOfALivingControl)
{
    // Being rendered: no redraw, even from a box change.
    int before = job.Redraws();
    bc->SetRendering(true);
    bc->SetFrame(1);
    bc->Geometrics()->PhysicalMove(1, 1, 5, 5);
    bc->SetCode(kvEAN13, "5901234123457");
    bc->SetRendering(false);
    EXPECT_EQ(job.Redraws(), before);

    // Scope without the preview: none; adding the preview bit back: one.
    bc->SetScope(kvRP_Print);
    bc->SetFrame(2);
    bc->BackColors()->SetSolid(0x00FF00);
    EXPECT_EQ(job.Redraws(), before);
    bc->SetScope(kvRP_Preview);
    EXPECT_EQ(job.Redraws(), before + 1);

    // No group: none.
    auto loose = Barcode::Create();
    loose->SetLabelPrinterPtr(job.control);
    loose->SetFrame(1);
    loose->SetCode(kvEAN13, "5901234123457");
    EXPECT_EQ(job.Redraws(), before + 1);
}

TEST_F(BarcodeElement, NameFillAndRelease)
{
    bc->SetName(QString(40, QLatin1Char('n')));
    EXPECT_EQ(bc->Name(), QString(32, QLatin1Char('n')));

    const auto fill = bc->BackColors();
    const int before = job.Redraws();
    bc->SetBackColors(nullptr);
    bc->SetBackColors(fill);
    EXPECT_EQ(bc->BackColors(), fill);
    EXPECT_EQ(job.Redraws(), before);

    std::weak_ptr<RtfStringExs> list = bc->RtfExs();
    bc->ReleaseReferences();
    EXPECT_TRUE(list.expired());
    EXPECT_EQ(bc->Parent(), nullptr);
    EXPECT_EQ(ErrorOf([&] { bc->RtfExs(); }), 91);
    EXPECT_EQ(ErrorOf([&] { bc->code(); }), 91);
    EXPECT_EQ(ErrorOf([&] { bc->SetCode(kvEAN13, "5901234123457"); }), 91);
    EXPECT_EQ(ErrorOf([&] { bc->GetRenderEmf("5901234123457", 0); }), 91);
    EXPECT_EQ(ErrorOf([&] { bc->Geometrics(); }), 91);
    bc->ApplyPositionGeometrics(1); // nothing to restore, nothing raised
}

TEST(BarcodeElementLife, HoldsNeitherItsGroupNorItsControl)
{
    std::weak_ptr<LabelPrinter> control;
    std::shared_ptr<Barcode> bc;
    {
        BarcodeJob job;
        bc = job.AddBarcode();
        control = job.control;
        job.group->Barcodes()->Clear();
    }
    EXPECT_TRUE(control.expired());
    EXPECT_EQ(bc->Parent(), nullptr);
    bc->SetFrame(1); // no control left to redraw: nothing happens
    EXPECT_EQ(bc->Frame(), 1);
}

} // namespace

} // namespace KV_UNITY_ID
