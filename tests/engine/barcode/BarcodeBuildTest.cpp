// Building and checking codes through the element: the symbology of each
// type, the options it receives, SetCode, TestCode, the code property,
// AddCheckSum, GetRenderEmf, Autosize and the boxes per label position.
#include "BarcodeTestFixture.h"

#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/barcode/cBarcodeEAN128.h"
#include "engine/barcode/cBarcodeStandIn.h"
#include "engine/barcode/cBarcodeUPCA.h"
#include "engine/model/Geometrics.h"
#include "engine/pdf417_datamatrix/cBarcodeDataMatrix.h"
#include "engine/pdf417_datamatrix/cBarcodePDF417.h"

#include <gtest/gtest.h>

#include <functional>

namespace KV_UNITY_ID {

using namespace bctest;

namespace {

constexpr const char *kEan13 = "5901234123457";

class BarcodeBuild : public ::testing::Test {
protected:
    BarcodeJob job;
    std::shared_ptr<Barcode> bc = job.AddBarcode();
};

// ---- The symbology of each type --------------------------------------------

TEST(SymbologyByCodeType, GivesEachTypeItsClass)
{
    const std::vector<int32_t> standIns = {}; // every type has its own class
    for (int32_t type = 0; type <= 20; ++type) {
        SCOPED_TRACE(type);
        auto s = SymbologyByCodeType(type);
        ASSERT_NE(s, nullptr);
        const bool standIn = std::find(standIns.begin(), standIns.end(), type) != standIns.end();
        auto *placeholder = dynamic_cast<cBarcodeStandIn *>(s.get());
        EXPECT_EQ(placeholder != nullptr, standIn);
        if (placeholder) {
            EXPECT_EQ(placeholder->CodeType(), type);
        }
    }
    EXPECT_NE(dynamic_cast<cBarcodeUPCA *>(SymbologyByCodeType(kvUPCE).get()), nullptr);
    EXPECT_NE(dynamic_cast<cBarcodeDataMatrix *>(SymbologyByCodeType(kvDataMatrix).get()), nullptr);
    EXPECT_NE(dynamic_cast<cBarcodePDF417 *>(SymbologyByCodeType(kvCodePDF417).get()), nullptr);
    auto ean128 = SymbologyByCodeType(kvEAN128);
    auto code128 = SymbologyByCodeType(kvCode128);
    EXPECT_FALSE(dynamic_cast<cBarcodeEAN128 &>(*ean128).IsCode128());
    EXPECT_TRUE(dynamic_cast<cBarcodeEAN128 &>(*code128).IsCode128());
    EXPECT_EQ(SymbologyByCodeType(-1), nullptr);
    EXPECT_EQ(SymbologyByCodeType(21), nullptr);
}

// Logs every setter in the order the element calls them.
class OptionLog : public IBarcode {
public:
    static inline QStringList log;
    static std::unique_ptr<IBarcode> Create() { return std::make_unique<OptionLog>(); }
    void SetFontName(const QString &v) override { log << "FontName=" + v; }
    void SetFontSize(float v) override { log << "FontSize=" + QString::number(v); }
    void SetForeColor(platform::OleColor v) override { log << "ForeColor=" + QString::number(v); }
    void SetHumanReadable(int32_t v) override { log << "HumanReadable=" + QString::number(v); }
    void SetFrame(int32_t v) override { log << "Frame=" + QString::number(v); }
    void SetUseUPCEIfPossible(bool v) override { log << QString("UseUPCEIfPossible=%1").arg(v); }
    void SetNumberStyle(int32_t v) override { log << "NumberStyle=" + QString::number(v); }
    void SetOptionalCheckSum(int32_t v) override { log << "OptionalCheckSum=" + QString::number(v); }
    void SetCode11CheckDigits(int32_t v) override { log << "Code11CheckDigits=" + QString::number(v); }
    void SetDataMatrixEncodationMode(int32_t v) override { log << "DMEnc=" + QString::number(v); }
    void SetDataMatrixSymbolSize(int32_t v) override { log << "DMSize=" + QString::number(v); }
    void SetQRCodeEncodationMode(int32_t v) override { log << "QREnc=" + QString::number(v); }
    void SetQRCodeErrorCorrectionLevel(int32_t v) override { log << "QRLevel=" + QString::number(v); }
    void SetQRCodeSymbolSize(int32_t v) override { log << "QRSize=" + QString::number(v); }
    void SetIsCode128(bool v) override { log << QString("IsCode128=%1").arg(v); }
    void SetGS1128CheckAISequence(bool v) override { log << QString("GS1Seq=%1").arg(v); }
    void SetPDF417ErrorCorrectionLevel(int32_t v) override { log << "PDFLevel=" + QString::number(v); }
    void SetPDF417EncodingMode(int32_t v) override { log << "PDFMode=" + QString::number(v); }
    void SetQRCodeStringEncoding(int32_t v) override { log << "QRStr=" + QString::number(v); }
    void SetCode128Encoding(int32_t v) override { log << "C128=" + QString::number(v); }
    platform::SymbolPtr EmfMake(const QString &code) override
    {
        log << "EmfMake=" + code;
        return CreateBarcodeEmfDC(1000, 1000, code)->Close();
    }
};

TEST_F(BarcodeBuild, EveryOptionGoesToTheSymbologyInTheFixedOrder)
{
    ScopedSymbology code128(kvCode128, &OptionLog::Create);
    ScopedSymbology upce(kvUPCE, &OptionLog::Create);
    bc->SetFrame(1);
    bc->SetUPCAStyle(2);
    bc->SetOptionalCheckSum(2);
    bc->SetCode11CheckDigits(1);
    bc->SetDataMatrixEncoding(3);
    bc->SetDataMatrixSymbolSize(4);
    bc->SetQRCodeEncoding(5);
    bc->SetQRCodeErrorCorrectionLevel(0);
    bc->SetQRCodeSymbolSize(6);
    bc->SetPDF417EncodingMode(2);
    bc->SetPDF417ErrorCorrectionLevel(7);
    bc->SetFontName("Liberation Sans");
    bc->SetColorFore(0x123456);
    bc->SetHumanReadable(2);
    bc->SetGS1128CheckAISequence(true);
    bc->SetFontSize(1.5f);
    bc->SetQRCodeStringEncoding(0);
    bc->SetCode128Encoding(3);

    OptionLog::log.clear();
    ASSERT_TRUE(bc->SetCode(kvCode128, "abc"));
    const QStringList options = {"Frame=1",
                                 "NumberStyle=2",
                                 "OptionalCheckSum=2",
                                 "Code11CheckDigits=1",
                                 "DMEnc=3",
                                 "DMSize=4",
                                 "QREnc=5",
                                 "QRLevel=0",
                                 "QRSize=6",
                                 "PDFMode=2",
                                 "PDFLevel=7",
                                 "FontName=Liberation Sans",
                                 "ForeColor=1193046",
                                 "HumanReadable=2",
                                 "GS1Seq=1",
                                 "FontSize=1.5",
                                 "QRStr=0",
                                 "C128=3"};
    QStringList expected = QStringList{"IsCode128=1"} + options;
    expected.insert(2, "UseUPCEIfPossible=0");
    expected << "EmfMake=abc";
    EXPECT_EQ(OptionLog::log, expected);

    OptionLog::log.clear();
    ASSERT_TRUE(bc->TestCode(kvUPCE, "x", *std::make_unique<int32_t>(), *std::make_unique<QString>()));
    expected = options;
    expected.insert(1, "UseUPCEIfPossible=1");
    expected << "EmfMake=x";
    EXPECT_EQ(OptionLog::log, expected);
}

// ---- SetCode ---------------------------------------------------------------

TEST_F(BarcodeBuild, SetCodeTakesAnAcceptedCode)
{
    bc->RtfExs()->Add(kvest_Field, QString(), "Article");
    const int before = job.Redraws();
    ASSERT_TRUE(bc->SetCode(kvEAN13, kEan13));
    EXPECT_EQ(bc->LastErr(), 0);
    EXPECT_EQ(bc->CodeType(), kvEAN13);
    ASSERT_EQ(bc->RtfExs()->Count(), 1);
    const auto chunk = bc->RtfExs()->Item(1);
    EXPECT_EQ(chunk->ExStringType(), kvest_PlainText);
    EXPECT_EQ(chunk->Caption(), kEan13);
    EXPECT_EQ(bc->code(), kEan13);
    EXPECT_EQ(job.Redraws(), before + 1);

    const auto symbol = bc->GetRenderEmf(kEan13, 0);
    ASSERT_NE(symbol, nullptr);
    EXPECT_FLOAT_EQ(bc->DefaultWidth(), symbol->FrameWidth() / 100.0f);
    EXPECT_FLOAT_EQ(bc->DefaultHeight(), symbol->FrameHeight() / 100.0f);
    EXPECT_GT(bc->DefaultWidth(), 20.0f);
}

// Each refusal leaves content, type, natural size and box as they were and
// reports why; SetCode still redraws.
TEST_F(BarcodeBuild, SetCodeRefusesWithoutChangingTheElement)
{
    ScopedSymbology silent(kvCode11, &SilentFailure::Create);
    ScopedSymbology throwing(kvPlanet, &ThrowingSymbology::Create);
    ScopedSymbology withArgs(kvPostnet, &ArgumentError::Create);
    ScopedSymbology standIn(kvQRCode, &MakeTestStandIn<kvQRCode>);
    const QString tooLongForDataMatrix(3200, QLatin1Char('z'));
    struct Case {
        const char *name;
        int32_t type;
        QString code;
        int32_t err;
        QString desc; // empty: not compared
    };
    const std::vector<Case> cases = {
        // A linear class draws a refused code without bars: still refused.
        {"EAN-13 letter", kvEAN13, "59012341234X", 380, "Invalid value."},
        {"EAN-13 empty", kvEAN13, "", 380, "Invalid value."},
        {"stand-in", kvQRCode, "HELLO", 380, "Invalid value."},
        {"type below range", -1, kEan13, 380, "Invalid value."},
        {"type above range", 21, kEan13, 380, "Invalid value."},
        // No symbol and no error from the class: the content could not be
        // encoded.
        {"Data Matrix too long", kvDataMatrix, tooLongForDataMatrix, 380, "Invalid value."},
        {"PDF417 empty", kvCodePDF417, "", 380, "Invalid value."},
        {"class gives nothing", kvCode11, "123", 380, "Invalid value."},
        {"class breaks", kvPlanet, "123", kInternalError, "Internal error."},
        {"class error with arguments", kvPostnet, "12345", static_cast<int32_t>(0x80040003u), QString()},
    };
    ASSERT_TRUE(bc->SetCode(kvEAN13, kEan13));
    bc->Geometrics()->PhysicalMove(10, 5, 40, 20);
    bc->SetAutosize(kvAS_AnchorCenter);
    const float width = bc->DefaultWidth();
    const float height = bc->DefaultHeight();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = job.Redraws();
        EXPECT_FALSE(bc->SetCode(c.type, c.code));
        EXPECT_EQ(bc->LastErr(), c.err);
        if (!c.desc.isEmpty()) {
            EXPECT_EQ(bc->LastErrDesc(), c.desc);
        }
        EXPECT_TRUE(bc->LastErrDesc().endsWith('.'));
        EXPECT_EQ(bc->code(), kEan13);
        EXPECT_EQ(bc->RtfExs()->Count(), 1);
        EXPECT_EQ(bc->CodeType(), kvEAN13);
        EXPECT_EQ(bc->DefaultWidth(), width);
        EXPECT_EQ(bc->DefaultHeight(), height);
        EXPECT_EQ(bc->Geometrics()->PhysicalL(), 10.0f);
        EXPECT_EQ(bc->Geometrics()->PhysicalW(), 40.0f);
        EXPECT_EQ(job.Redraws(), before + 1);
    }
    // The next accepted code clears the error.
    EXPECT_TRUE(bc->SetCode(kvEAN8, "96385074"));
    EXPECT_EQ(bc->LastErr(), 0);
    EXPECT_EQ(bc->LastErrDesc(), "");
    EXPECT_EQ(bc->CodeType(), kvEAN8);
}

// ---- TestCode --------------------------------------------------------------

TEST_F(BarcodeBuild, TestCodeChangesNothingButTheError)
{
    bc->Geometrics()->PhysicalMove(10, 5, 40, 20);
    bc->SetAutosize(kvAS_AnchorLeft);
    int32_t err = 77;
    QString desc = "untouched";
    const int before = job.Redraws();
    const float widthBefore = bc->DefaultWidth();
    const QString codeBefore = bc->code();
    EXPECT_TRUE(bc->TestCode(kvEAN8, "96385074", err, desc));
    EXPECT_EQ(err, 77);
    EXPECT_EQ(desc, "untouched");
    EXPECT_EQ(bc->DefaultWidth(), widthBefore);
    EXPECT_EQ(bc->Geometrics()->PhysicalW(), 40.0f);
    EXPECT_EQ(bc->code(), codeBefore);

    EXPECT_FALSE(bc->TestCode(kvDataMatrix, "", err, desc));
    EXPECT_EQ(err, 380);
    EXPECT_EQ(desc, "Invalid value.");
    EXPECT_EQ(bc->LastErr(), err);
    EXPECT_EQ(bc->LastErrDesc(), desc);
    EXPECT_EQ(bc->CodeType(), kvEAN13);
    EXPECT_EQ(job.Redraws(), before);

    // Success clears the error first.
    EXPECT_TRUE(bc->TestCode(kvCode128, "ABC", err, desc));
    EXPECT_EQ(bc->LastErr(), 0);
}

// A refused code's symbol is cached with its error: checking the same bad
// code again, or building it, fails every time.
TEST_F(BarcodeBuild, ARefusedCodeFailsAgainFromTheCache)
{
    for (const auto &[type, code] : std::vector<std::pair<int32_t, QString>>{
             {kvEAN13, "98765432109Q"}, {kvUPCA, "0360002914Z"}, {kvEAN8, "963850X"}}) {
        SCOPED_TRACE(code.toStdString());
        BarcodeSymbolCache::Clear();
        int32_t err = 0;
        QString desc;
        EXPECT_FALSE(bc->TestCode(type, code, err, desc));
        EXPECT_EQ(err, 380);
        EXPECT_EQ(BarcodeSymbolCache::Count(), 1);
        err = 0;
        EXPECT_FALSE(bc->TestCode(type, code, err, desc));
        EXPECT_EQ(err, 380);
        EXPECT_EQ(desc, "Invalid value.");
        EXPECT_EQ(BarcodeSymbolCache::Count(), 1); // the second check was a cache hit
        EXPECT_FALSE(bc->SetCode(type, code));
        EXPECT_EQ(bc->LastErr(), 380);
    }
}

// A text the symbology cannot carry is refused with 380 "Invalid value."
// by every symbology: checking, setting and drawing it give no symbol with
// bars and the same error.
TEST_F(BarcodeBuild, AnUncarriableTextIsRefusedAlikeEverywhere)
{
    struct Case {
        const char *name;
        int32_t type;
        QString code;
        std::function<void(Barcode &)> options;
    };
    const auto none = [](Barcode &) {};
    const std::vector<Case> cases = {
        {"Code 128, nothing encodable", kvCode128, QStringLiteral("\u00e9\u4e2d"), none},
        {"Code 128 set C, nothing encodable", kvCode128, QStringLiteral("\u00e9"),
         [](Barcode &b) { b.SetCode128Encoding(kvCode128_C); }},
        {"EAN-128, nothing encodable", kvEAN128, QStringLiteral("\u00e9"), none},
        {"Data Matrix, lower case in X12", kvDataMatrix, QStringLiteral("abc"),
         [](Barcode &b) { b.SetDataMatrixEncoding(kvDME_X12); }},
        {"Data Matrix, too long", kvDataMatrix, QString(1559, QLatin1Char('x')), none},
        {"PDF417, letter in numeric mode", kvCodePDF417, QStringLiteral("12a"),
         [](Barcode &b) { b.SetPDF417EncodingMode(kvPDFE_Numeric); }},
        {"PDF417, too long", kvCodePDF417, QString(1900, QLatin1Char('A')), none},
        {"QR Code, too long", kvQRCode, QString(7090, QLatin1Char('1')), none},
        {"QR Code, too long for level H", kvQRCode, QString(3058, QLatin1Char('1')),
         [](Barcode &b) { b.SetQRCodeErrorCorrectionLevel(3); }},
        {"QR Code, empty", kvQRCode, QString(), none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BarcodeSymbolCache::Clear();
        BarcodeJob fresh;
        auto el = fresh.AddBarcode();
        c.options(*el);
        int32_t err = 0;
        QString desc;
        EXPECT_FALSE(el->TestCode(c.type, c.code, err, desc));
        EXPECT_EQ(err, 380);
        EXPECT_EQ(desc, "Invalid value.");
        EXPECT_FALSE(el->SetCode(c.type, c.code));
        EXPECT_EQ(el->LastErr(), 380);
        EXPECT_EQ(el->LastErrDesc(), "Invalid value.");
        // Drawing it: nothing drawn, the error recorded.
        el->SetCodeType(c.type);
        ASSERT_TRUE(el->TestCode(kvCode128, "ok", err, desc)); // clears the error
        const auto drawn = el->GetRenderEmf(c.code, 0);
        EXPECT_TRUE(!drawn || drawn->IsEmpty());
        EXPECT_EQ(el->LastErr(), 380);
    }
}

// ---- The code property -------------------------------------------------------

TEST_F(BarcodeBuild, CodePropertyChecksTheTextByType)
{
    struct Case {
        int32_t type;
        QString text;
        bool accepted;
    };
    const QString d255(255, QLatin1Char('1'));
    const std::vector<Case> cases = {
        {kvEAN13, "123456789012", true},
        {kvEAN13, "12345678901", false},
        {kvEAN13, "5901234123457-12", false},
        {kvEAN13, "12345678901A", false},
        {kvEAN8, "1234567", true},
        {kvEAN8, "123456", false},
        {kvEAN8, "1234567A", false},
        {kvUPCA, "12345678901", true},
        {kvUPCE, "1234567890", false},
        {kvITF14, "12345678901234", true},
        {kvITF14, "1234567890123", false},
        {kvEAN128, QString(48, 'A'), true},
        {kvEAN128, QString(49, 'A'), false},
        {kvCode128, QString(49, 'A'), false},
        {kvCode39, d255, true},
        {kvCode39, d255 + "1", false},
        {kvGS1128, d255 + "1", false},
        {kvCode11, d255, true},
        {kvIndustrial2of5, d255 + "1", false},
        {kvPostnet, "abcde", true},
        {kvPostnet, "123456789", true},
        {kvPostnet, "12345678901", true},
        {kvPostnet, "1234", false},
        {kvPostnet, "123456", false},
        {kvPlanet, "12345678901", true},
        {kvPlanet, "1234567890123", true},
        {kvPlanet, "123456789012", false},
        {kvDataMatrix, QString(5000, 'x'), true},
        {kvQRCode, "any text", true},
        {kvCodePDF417, "x", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.type).arg(c.text.left(20)).toStdString());
        bc->SetCodeType(c.type);
        ASSERT_TRUE(bc->SetCode(kvEAN13, kEan13));
        bc->SetCodeType(c.type);
        const int before = job.Redraws();
        const int32_t err = ErrorOf([&] { bc->LetCode(c.text); });
        if (c.accepted) {
            EXPECT_EQ(err, 0);
            EXPECT_EQ(bc->code(), c.text);
            EXPECT_EQ(bc->RtfExs()->Count(), 1);
            EXPECT_EQ(job.Redraws(), before + 1);
        } else {
            EXPECT_EQ(err, 380);
            EXPECT_EQ(bc->code(), kEan13);
            EXPECT_EQ(job.Redraws(), before);
        }
        EXPECT_EQ(bc->CodeType(), c.type); // never changed by the text
    }
}

TEST_F(BarcodeBuild, CodePropertyBuildsNothingAndClearsTheErrorOnlyForANewText)
{
    ASSERT_TRUE(bc->SetCode(kvEAN13, kEan13));
    bc->SetAutosize(kvAS_AnchorLeft);
    bc->Geometrics()->PhysicalMove(0, 0, 1, 1);
    ASSERT_FALSE(bc->SetCode(kvEAN13, "bad"));
    bc->LetCode(kEan13); // the current text: nothing, not even the error
    EXPECT_EQ(bc->LastErr(), 380);
    EXPECT_EQ(ErrorOf([&] { bc->LetCode(""); }), 380);
    EXPECT_EQ(bc->LastErr(), 0); // a new text clears it before the check
    const float width = bc->DefaultWidth();
    bc->LetCode("400638133393"); // accepted without a build
    EXPECT_EQ(bc->DefaultWidth(), width);
    EXPECT_EQ(bc->Geometrics()->PhysicalW(), 1.0f);

    // Every chunk kind is replaced by the one plain chunk.
    bc->RtfExs()->Add(kvest_Counter);
    bc->RtfExs()->Add(kvest_Reference, QString(), QString(), kvmt_LabelNumber);
    bc->LetCode("123456789012");
    ASSERT_EQ(bc->RtfExs()->Count(), 1);
    EXPECT_EQ(bc->RtfExs()->Item(1)->ExStringType(), kvest_PlainText);
}

// ---- AddCheckSum ---------------------------------------------------------------

TEST_F(BarcodeBuild, AddCheckSumByType)
{
    struct Case {
        int32_t type;
        QString code;
        QString expected;
    };
    const std::vector<Case> cases = {
        {kvEAN13, "590123412345", "5901234123457"},
        {kvEAN8, "9638507", "96385074"},
        {kvUPCA, "03600029145", "036000291452"},
        {kvUPCE, "04210000526", "04252614"},
        {kvUPCA, "04210000526", "042100005264"},
        {kvEAN13, "59012341234X", ""}, // refused by the class
        {kvEAN128, "590123412345", ""},
        {kvCodabar, "A123B", ""},
        {kvCodePDF417, "1", ""},
        {kvCode39, "ABC", "ABCX"}, // modulo-43 check character
        {-1, "1", ""},
        {21, "1", ""},
    };
    ASSERT_FALSE(bc->SetCode(kvEAN13, "bad"));
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.type).arg(c.code).toStdString());
        EXPECT_EQ(bc->AddCheckSum(c.type, c.code, 1), c.expected);
    }
    EXPECT_EQ(bc->LastErr(), 380); // the element's error is left alone
    EXPECT_EQ(bc->code(), kEan13);
}

TEST_F(BarcodeBuild, AddCheckSumClearsErrorsOfTheClass)
{
    struct Raising : IBarcode {
        QString AddCheckSum(const QString &) override { throw platform::ComError(13, "x", "Type mismatch"); }
        static std::unique_ptr<IBarcode> Create() { return std::make_unique<Raising>(); }
    };
    ScopedSymbology raising(kvEAN8, &Raising::Create);
    EXPECT_EQ(bc->AddCheckSum(kvEAN8, "1234567", 0), "");
}

// ---- Autosize and the boxes per position ------------------------------------------

TEST_F(BarcodeBuild, AutosizeAnchorsTheBoxAndKeepsItsTop)
{
    ScopedSymbology fixed(kvCode11, &FixedSymbology<3000, 1200>::Create);
    struct Case {
        int32_t mode;
        float left, width, height;
    };
    const std::vector<Case> cases = {
        {kvAS_Manual, 10, 40, 20},
        {kvAS_AnchorLeft, 10, 30, 12},
        {kvAS_AnchorCenter, 15, 30, 12},
        {kvAS_AnchorRight, 20, 30, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        bc->SetAutosize(c.mode);
        bc->Geometrics()->PhysicalMove(10, 5, 40, 20);
        ASSERT_TRUE(bc->SetCode(kvCode11, QString::number(c.mode)));
        EXPECT_FLOAT_EQ(bc->DefaultWidth(), 30.0f);
        EXPECT_FLOAT_EQ(bc->DefaultHeight(), 12.0f);
        EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalL(), c.left);
        EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalT(), 5.0f);
        EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalW(), c.width);
        EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalH(), c.height);
    }
}

TEST_F(BarcodeBuild, RenderingFollowsTheRenderCodeAndRemembersTheBoxPerPosition)
{
    ScopedSymbology wide(kvCode11, &FixedSymbology<3000, 1000>::Create);
    ScopedSymbology narrow(kvPlanet, &FixedSymbology<1000, 1000>::Create);
    bc->SetCodeType(kvCode11);
    bc->SetAutosize(kvAS_AnchorCenter);
    bc->Geometrics()->PhysicalMove(10, 5, 20, 10);
    bc->SetRendering(true);
    const int before = job.Redraws();
    ASSERT_NE(bc->GetRenderEmf("A", 7), nullptr); // 30 mm wide at position 7
    EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalL(), 5.0f);
    bc->SetCodeType(kvPlanet);
    ASSERT_NE(bc->GetRenderEmf("B", 8), nullptr); // 10 mm wide at position 8
    EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalL(), 15.0f);
    ASSERT_NE(bc->GetRenderEmf("C", 0), nullptr); // position 0: drawn, not remembered
    bc->SetRendering(false);
    EXPECT_EQ(job.Redraws(), before); // box changes while rendering request nothing
    EXPECT_EQ(bc->PositionGeometricsCount(), 2);
    EXPECT_EQ(bc->code(), kEan13); // the content is never touched

    bc->ApplyPositionGeometrics(7);
    EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalL(), 5.0f);
    EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalW(), 30.0f);
    bc->ApplyPositionGeometrics(8);
    EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalL(), 15.0f);
    EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalW(), 10.0f);
    bc->ApplyPositionGeometrics(9); // unknown position: unchanged
    EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalW(), 10.0f);

    // A position drawn again keeps only its newest box.
    bc->SetCodeType(kvCode11);
    bc->GetRenderEmf("A", 8);
    EXPECT_EQ(bc->PositionGeometricsCount(), 2);
    bc->Geometrics()->PhysicalMove(0, 0, 1, 1);
    bc->ApplyPositionGeometrics(8);
    EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalW(), 30.0f);

    // Without Autosize nothing is restored, though the records are there.
    bc->SetAutosize(kvAS_Manual);
    bc->Geometrics()->PhysicalMove(1, 2, 3, 4);
    bc->ApplyPositionGeometrics(7);
    EXPECT_FLOAT_EQ(bc->Geometrics()->PhysicalW(), 3.0f);

    bc->ClearPositionGeometrics();
    EXPECT_EQ(bc->PositionGeometricsCount(), 0);
}

TEST_F(BarcodeBuild, RenderingKeepsOrSetsTheErrorButNeverClearsIt)
{
    bc->SetCodeType(kvEAN13);
    ASSERT_FALSE(bc->SetCode(kvEAN13, "bad"));
    ASSERT_NE(bc->GetRenderEmf(kEan13, 0), nullptr);
    EXPECT_EQ(bc->LastErr(), 380); // a good build leaves the old error
    EXPECT_GT(bc->DefaultWidth(), 0.0f);

    ASSERT_TRUE(bc->TestCode(kvEAN13, kEan13, *std::make_unique<int32_t>(), *std::make_unique<QString>()));
    const float width = bc->DefaultWidth();
    bc->SetAutosize(kvAS_AnchorLeft);
    bc->Geometrics()->PhysicalMove(0, 0, 1, 1);
    // A refused render code draws as the empty picture of the symbol's size
    // and records the error; the box and natural size stay.
    const auto empty = bc->GetRenderEmf("59012341234Z", 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_EQ(bc->LastErr(), 380);
    EXPECT_EQ(bc->DefaultWidth(), width);
    EXPECT_EQ(bc->Geometrics()->PhysicalW(), 1.0f);

    ScopedSymbology standInQR(kvQRCode, &MakeTestStandIn<kvQRCode>);
    bc->SetCodeType(kvQRCode); // a stand-in: the same, with its own frame
    const auto standIn = bc->GetRenderEmf("HELLO", 0);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->FrameWidth(), cBarcodeStandIn::kFrameWidth);
    EXPECT_EQ(bc->GetRenderEmf("HELLO", 0), standIn); // from the cache
    EXPECT_EQ(bc->LastErr(), 380);
}

} // namespace

} // namespace KV_UNITY_ID
