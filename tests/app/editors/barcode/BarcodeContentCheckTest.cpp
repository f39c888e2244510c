// The content check: the rules per symbology with their texts, the engine's
// test after them, the quick-info mapping of the results, and the element's
// options, which the check borrows and gives back.
#include "BarcodeTestSupport.h"

#include "app/editors/barcode/BarcodeContentCheck.h"
#include "platform/ComError.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::PlainHooks;
using QuillmarkTest::ValuesFor;

namespace {

class BarcodeContentCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QuillmarkTest::LoadEnglishTexts(); }
};

QString Digits(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + (i + 1) % 10);
    return s;
}

struct Case {
    const char *name;
    int32_t type;
    QString content;
    int32_t itf14;
    int32_t code;
    int32_t textId; // 0: not checked; -1: the digits text of the entry
};

} // namespace

TEST_F(BarcodeContentCheckTest, RulesPerSymbologyThenTheEngine)
{
    const QString a255 = QString(255, u'A');
    const QString a256 = QString(256, u'A');
    const Case cases[] = {
        {"EAN-13 11 digits", kvEAN13, Digits(11), 0, kCheckLength, 110051},
        {"EAN-13 12 digits", kvEAN13, Digits(12), 0, kCheckValid, 111048},
        {"EAN-13 13 digits", kvEAN13, Digits(13), 0, kCheckTooLong, 300113},
        {"EAN-13 11 digits and a letter", kvEAN13, Digits(11) + "X", 0, kCheckCharacter, -1},
        {"EAN-13 add-on of 2", kvEAN13, Digits(12) + "-12", 0, kCheckValid, 111048},
        {"EAN-13 add-on of 5", kvEAN13, Digits(12) + "-12345", 0, kCheckValid, 111048},
        {"EAN-13 add-on of 3", kvEAN13, Digits(12) + "-123", 0, kCheckAddOn, 110050},
        {"EAN-13 lone dash", kvEAN13, Digits(12) + "-", 0, kCheckAddOn, 110050},
        {"EAN-13 add-on with a letter", kvEAN13, Digits(12) + "-1x", 0, kCheckCharacter, -1},
        {"EAN-13 13 digits before a bad add-on", kvEAN13, Digits(13) + "-123", 0, kCheckTooLong, 300113},
        {"EAN-13 data field without records", kvEAN13, QString(), 0, kCheckLength, 110051},
        {"EAN-8 7 digits", kvEAN8, Digits(7), 0, kCheckValid, 111048},
        {"EAN-8 8 digits", kvEAN8, Digits(8), 0, kCheckTooLong, 300113},
        {"EAN-8 6 digits", kvEAN8, Digits(6), 0, kCheckLength, 110052},
        {"UPC-A 11 digits", kvUPCA, Digits(11), 0, kCheckValid, 111048},
        {"UPC-A 10 digits", kvUPCA, Digits(10), 0, kCheckLength, 110054},
        {"UPC-A 12 digits", kvUPCA, Digits(12), 0, kCheckTooLong, 300113},
        {"UPC-E 10 digits", kvUPCE, Digits(10), 0, kCheckLength, 110054},
        {"ITF-14 entered check digit, 13", kvITF14, Digits(13), 0, kCheckLength, 110053},
        {"ITF-14 entered check digit, 14", kvITF14, "00012345678905", 0, kCheckValid, 111048},
        {"ITF-14 entered check digit, 15", kvITF14, Digits(15), 0, kCheckTooLong, 300113},
        {"ITF-14 added check digit, 12", kvITF14, Digits(12), 1, kCheckLength, 107006},
        {"ITF-14 added check digit, 13", kvITF14, Digits(13), 1, kCheckValid, 111048},
        {"ITF-14 added check digit, 14", kvITF14, Digits(14), 1, kCheckTooLong, 300113},
        {"ITF-14 with a dash", kvITF14, Digits(6) + "-" + Digits(7), 1, kCheckCharacter, -1},
        {"Code 39 upper case", kvCode39, "ABC-12 3", 0, kCheckValid, 111048},
        {"Code 39 lower case", kvCode39, "abc", 0, kCheckLowerCase, 300116},
        {"Code 39 underscore", kvCode39, "A_B", 0, kCheckCharacter, 111049},
        {"Code 39 underscore after lower case", kvCode39, "ab_", 0, kCheckCharacter, 111049},
        {"Code 39 255 characters", kvCode39, a255, 0, kCheckValid, 0},
        {"Code 39 256 characters", kvCode39, a256, 0, kCheckLength, 110055},
        {"Code 93 lower case", kvCode93, "abc", 0, kCheckLowerCase, 300116},
        {"Code 39 full ASCII 256", kvCode39Extended, a256, 0, kCheckLength, 110055},
        {"Code 39 full ASCII lower case", kvCode39Extended, "abc", 0, kCheckValid, 111048},
        {"Codabar A...B", kvCodabar, "A123B", 0, kCheckValid, 111048},
        {"Codabar a...b", kvCodabar, "a123b", 0, kCheckStartStop, 110058},
        {"Codabar C inside", kvCodabar, "A1C2B", 0, kCheckCharacter, 110057},
        {"Codabar lone A", kvCodabar, "A", 0, kCheckStartStop, 110058},
        {"Codabar field without records", kvCodabar, QString(), 0, kCheckStartStop, 110058},
        {"POSTNET 5", kvPostnet, Digits(5), 0, kCheckValid, 111048},
        {"POSTNET 6", kvPostnet, Digits(6), 0, kCheckLength, 110889},
        {"POSTNET 4 and a letter", kvPostnet, Digits(4) + "A", 0, kCheckCharacter, -1},
        {"PLANET 12", kvPlanet, Digits(12), 0, kCheckLength, 110894},
        {"PLANET 11", kvPlanet, Digits(11), 0, kCheckValid, 111048},
        {"Code 11 with a dash", kvCode11, "12-34", 0, kCheckValid, 111048},
        {"Code 11 with a blank", kvCode11, "12 34", 0, kCheckCharacter, 110895},
        {"Code 11 rendered empty", kvCode11, QString(), 0, kCheckCharacter, 110895},
        {"Interleaved 2 of 5 odd digits pass the rules", kvInterleave2of5, Digits(5), 0, kCheckValid, 0},
        {"Industrial 2 of 5 letter", kvIndustrial2of5, "12A", 0, kCheckCharacter, -1},
        {"QR Code anything", kvQRCode, "Quillmark 5", 0, kCheckValid, 111048},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ContentCheckInput input;
        input.HasContent = true;
        input.Content = c.content;
        input.CodeType = c.type;
        input.Itf14Index = c.itf14;
        input.EntryName = SymbologyEntryName(CodeTypeToListIndex(c.type));
        auto barcode = Barcode::Create();
        barcode->SetOptionalCheckSum(c.type == kvITF14 ? c.itf14 : 0);
        // The rules alone for the odd 2 of 5 case: the engine decides there.
        const bool engine = c.type != kvInterleave2of5;
        const ContentCheckResult r = CheckBarcodeContent(input, engine ? barcode.get() : nullptr);
        EXPECT_EQ(r.Code, c.code) << r.Text.toStdString();
        if (c.textId > 0) {
            EXPECT_EQ(r.Text, GetText(c.textId));
        }
        if (c.textId == -1) {
            EXPECT_EQ(r.Text, GetText(110056) + input.EntryName + ".");
        }
        EXPECT_EQ(r.ErrNumber, c.code == kCheckValid ? 0 : 5);
    }
}

TEST_F(BarcodeContentCheckTest, UpcEReportsTheUpcAEntryName)
{
    EXPECT_EQ(SymbologyEntryName(CodeTypeToListIndex(kvUPCE)), QStringLiteral("UPC-A"));
}

TEST_F(BarcodeContentCheckTest, EmptyBoxGivesCodeSixWithoutAnEngineTest)
{
    auto barcode = Barcode::Create();
    int32_t n = 0;
    QString t;
    ASSERT_FALSE(barcode->TestCode(kvEAN13, QStringLiteral("x"), n, t));
    const int32_t lastErr = barcode->LastErr();
    ASSERT_NE(lastErr, 0);
    for (int32_t type : {kvEAN13, kvQRCode, kvCode39, kvPostnet}) {
        ContentCheckInput input;
        input.HasContent = false;
        input.CodeType = type;
        const ContentCheckResult r = CheckBarcodeContent(input, barcode.get());
        EXPECT_EQ(r.Code, kCheckEmpty);
        EXPECT_EQ(r.Text, GetText(110049));
        EXPECT_EQ(r.ErrNumber, 5);
    }
    EXPECT_EQ(barcode->LastErr(), lastErr) << "no TestCode ran (it clears the last error first)";
}

TEST_F(BarcodeContentCheckTest, TypeOutsideTheEnumerationAndEngineRefusal)
{
    ContentCheckInput input;
    input.HasContent = true;
    input.Content = QStringLiteral("1");
    input.CodeType = 21;
    EXPECT_EQ(CheckBarcodeContent(input, nullptr).Code, kCheckType);

    // No local rule for Code 128: a character outside its set is the
    // engine's refusal, with the engine's error number.
    auto barcode = Barcode::Create();
    input.CodeType = kvCode128;
    input.Content = QString(QChar(0x4E2D));
    const ContentCheckResult r = CheckBarcodeContent(input, barcode.get());
    EXPECT_EQ(r.Code, kCheckRefused);
    EXPECT_FALSE(r.Text.isEmpty());
    EXPECT_NE(r.ErrNumber, 0);
    EXPECT_EQ(r.ErrNumber, barcode->LastErr());
    EXPECT_EQ(CheckFailureHeaderId(r.ErrNumber), 110062) << "380 is no error of the engine's table";
}

TEST_F(BarcodeContentCheckTest, CharacterTests)
{
    EXPECT_FALSE(IsDigitsOnly(QString()));
    EXPECT_TRUE(IsDigitsOnly(QStringLiteral("0123")));
    EXPECT_FALSE(IsDigitsOnly(QStringLiteral("01 3")));
    EXPECT_FALSE(IsCode11Text(QString()));
    EXPECT_TRUE(IsCode11Text(QStringLiteral("1-2")));
    EXPECT_FALSE(HasCodabarStartStop(QStringLiteral("A")));
    EXPECT_TRUE(HasCodabarStartStop(QStringLiteral("AD")));
    EXPECT_FALSE(HasCodabarStartStop(QStringLiteral("a1b")));
    EXPECT_TRUE(IsCodabarText(QStringLiteral("A1-2.$:/+D")));
    EXPECT_FALSE(IsCodabarText(QStringLiteral("A1B2C")));
    EXPECT_EQ(CheckCode39Text(QString()), 0);
    EXPECT_EQ(CheckCode39Text(QStringLiteral("AZ09 -.$/+%")), 0);
    EXPECT_EQ(CheckCode39Text(QStringLiteral("aZ")), 2);
    EXPECT_EQ(CheckCode39Text(QStringLiteral("a*b")), 1);
}

TEST_F(BarcodeContentCheckTest, QuickInfoKindsAndTitlesAndTheQuestionsHeader)
{
    struct Row {
        int32_t code, kind, title;
    };
    for (const Row &r : {Row{0, kInfoError, 110368}, Row{1, kInfoValid, 111051}, Row{2, kInfoError, 111052},
                         Row{3, kInfoError, 111053}, Row{4, kInfoError, 111054}, Row{5, kInfoError, 111055},
                         Row{6, kInfoError, 111056}, Row{7, kInfoError, 111057}, Row{8, kInfoError, 111058},
                         Row{9, kInfoWarning, 300114}, Row{10, kInfoWarning, 300115}}) {
        int32_t kind = 0, title = 0;
        QuickInfoOfResult(r.code, kind, title);
        EXPECT_EQ(kind, r.kind) << r.code;
        EXPECT_EQ(title, r.title) << r.code;
    }
    EXPECT_EQ(CheckFailureHeaderId(int32_t(0x80040000u + 7)), 110959);
    EXPECT_EQ(CheckFailureHeaderId(int32_t(0x80040000u)), 110062);
    EXPECT_EQ(CheckFailureHeaderId(int32_t(0x80040000u + 65535)), 110062);
    EXPECT_EQ(CheckFailureHeaderId(5), 110062);
    EXPECT_EQ(CheckFailureHeaderId(380), 110062);
}

TEST_F(BarcodeContentCheckTest, TheElementKeepsItsOptionsAfterACheckWithOtherControls)
{
    auto barcode = Barcode::Create();
    barcode->SetCodeType(kvCode39);
    barcode->SetOptionalCheckSum(2);
    barcode->SetQRCodeSymbolSize(7);
    barcode->SetGS1128CheckAISequence(true);
    const BarcodeCheckOptions before = BarcodeCheckOptions::ReadFrom(*barcode);

    for (const auto &values : {ValuesFor(kvITF14, QStringLiteral("1234567890123")), ValuesFor(kvQRCode, "x"),
                               ValuesFor(kvEAN13, QStringLiteral("12")), ValuesFor(kvEAN13, QString())}) {
        auto v = values;
        v.Itf14 = 1;
        v.QRSize = 3;
        CheckEditorContent(*barcode, v, PlainHooks());
        EXPECT_TRUE(BarcodeCheckOptions::ReadFrom(*barcode) == before);
    }
    // The ITF-14 check above ran with the controls' options: 13 digits with
    // the added check digit pass.
    auto v = ValuesFor(kvITF14, QStringLiteral("1234567890123"));
    v.Itf14 = 1;
    EXPECT_EQ(CheckEditorContent(*barcode, v, PlainHooks()).Code, kCheckValid);
}

} // namespace KV_UNITY_ID

namespace KV_UNITY_ID {

TEST_F(BarcodeContentCheckTest, AnErrorWhileRenderingTheContentIsTheErrorResult)
{
    // A content that cannot be built for the first label is no empty content:
    // the check answers the error itself, with its number and description.
    auto barcode = Barcode::Create();
    struct Case {
        int32_t type;
        const char *content;
    };
    for (const Case &c : {Case{kvEAN13, "400638133393"}, Case{kvCode128, "A"}, Case{kvCodabar, "A1B"}}) {
        SCOPED_TRACE(c.content);
        auto hooks = PlainHooks();
        hooks.RenderContent = [](const std::shared_ptr<RtfStringExs> &) -> QString {
            throw platform::ComError(int32_t(0x80040000u + 1234), QStringLiteral("test"),
                                     QStringLiteral("The record set is gone."));
        };
        const ContentCheckResult r =
            CheckEditorContent(*barcode, ValuesFor(c.type, QString::fromLatin1(c.content)), hooks);
        EXPECT_EQ(r.Code, kCheckRaised);
        EXPECT_EQ(r.Text, GetText(110204) + QStringLiteral("\r\nThe record set is gone."));
        EXPECT_EQ(r.ErrNumber, int32_t(0x80040000u + 1234));
        EXPECT_EQ(CheckFailureHeaderId(r.ErrNumber), 110959);
    }
}

} // namespace KV_UNITY_ID
