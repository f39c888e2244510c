// The symbology list, its mapping to the engine's types, the option panel's
// rows, the size percentages and the preview's check digits.
#include "BarcodeTestSupport.h"

#include "app/shell/ProgramResources.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

class BarcodeSymbologiesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QuillmarkTest::LoadEnglishTexts(); }
};

} // namespace

TEST_F(BarcodeSymbologiesTest, EighteenEntriesMapToAndFromTheEngineTypes)
{
    ASSERT_EQ(SymbologyEntries().size(), 18u);
    for (int32_t i = 0; i < kSymbologyCount; ++i) {
        const SymbologyEntry &e = SymbologyEntries()[size_t(i)];
        EXPECT_TRUE(QString::fromLatin1(e.Caption).startsWith(u' ')) << i;
        EXPECT_TRUE(ResourceExists(QString::fromLatin1(e.Icon), QStringLiteral("GIF"))) << e.Icon;
        EXPECT_EQ(CodeTypeToListIndex(ListIndexToCodeType(i, false, false)), i);
        EXPECT_EQ(CodeTypeToListIndex(ListIndexToCodeType(i, true, true)), i);
    }
    EXPECT_EQ(ListIndexToCodeType(5, true, false), kvUPCE);
    EXPECT_EQ(ListIndexToCodeType(5, false, true), kvUPCA);
    EXPECT_EQ(ListIndexToCodeType(8, false, true), kvCode39Extended);
    EXPECT_EQ(ListIndexToCodeType(9, true, true), kvCode93Extended);
    EXPECT_EQ(ListIndexToCodeType(9, true, false), kvCode93);
    EXPECT_EQ(ListIndexToCodeType(3, false, false), kvGS1128);
    EXPECT_EQ(ListIndexToCodeType(17, false, false), kvCodePDF417);
    for (int32_t outside : {-1, 18, 1000})
        EXPECT_EQ(ListIndexToCodeType(outside, true, true), kvEAN13) << outside;
    EXPECT_EQ(CodeTypeToListIndex(kvUPCE), 5);
    EXPECT_EQ(CodeTypeToListIndex(kvCode39Extended), 8);
    EXPECT_EQ(CodeTypeToListIndex(kvCode93Extended), 9);
    EXPECT_EQ(CodeTypeToListIndex(-1), 0);
    EXPECT_EQ(CodeTypeToListIndex(21), 0);
    // Help topics and descriptions follow the base entry.
    EXPECT_EQ(SymbologyHelpTopic(kvUPCE), 3180);
    EXPECT_EQ(SymbologyHelpTopic(kvCode93Extended), 3240);
    EXPECT_EQ(SymbologyHelpTopic(kvCodePDF417), 3410);
    EXPECT_EQ(SymbologyHelpTopic(25), 0);
    EXPECT_EQ(SymbologyQuickInfo(kvCode39Extended), 111036);
    EXPECT_EQ(SymbologyQuickInfo(kvCodePDF417), 300119);
}

TEST_F(BarcodeSymbologiesTest, EachTypeShowsItsOwnOptionRows)
{
    auto rowsOf = [](int32_t type) {
        std::map<int32_t, std::vector<BarcodeOption>> rows;
        for (int32_t o = 0; o < kBarcodeOptionCount; ++o)
            if (OptionVisible(BarcodeOption(o), type))
                rows[OptionRow(BarcodeOption(o))].push_back(BarcodeOption(o));
        return rows;
    };
    using Rows = std::map<int32_t, std::vector<BarcodeOption>>;
    EXPECT_EQ(rowsOf(kvEAN13), (Rows{{1, {kOptHuman}}}));
    EXPECT_EQ(rowsOf(kvGS1128), (Rows{{1, {kOptHuman}}, {2, {kOptGs1Sequence}}}));
    EXPECT_EQ(rowsOf(kvITF14), (Rows{{1, {kOptHuman}}, {2, {kOptFrame}}, {3, {kOptItf14}}}));
    EXPECT_EQ(rowsOf(kvUPCE), (Rows{{1, {kOptHuman}}, {2, {kOptUPCAStyle}}, {3, {kOptUPCE}}}));
    EXPECT_EQ(rowsOf(kvCode11), (Rows{{1, {kOptHuman}}, {2, {kOptCode11}}}));
    EXPECT_EQ(rowsOf(kvCode128), (Rows{{1, {kOptHuman}}, {2, {kOptCode128Encoding}}}));
    EXPECT_EQ(rowsOf(kvCode39Extended), (Rows{{1, {kOptHuman}}, {2, {kOptFullAscii}}, {3, {kOptChecksum}}}));
    EXPECT_EQ(rowsOf(kvCode93), (Rows{{1, {kOptHuman}}, {2, {kOptFullAscii}}}));
    EXPECT_EQ(rowsOf(kvIndustrial2of5), (Rows{{1, {kOptHuman}}, {2, {kOptFrame}}, {3, {kOptChecksum}}}));
    EXPECT_TRUE(rowsOf(kvPostnet).empty());
    EXPECT_TRUE(rowsOf(kvPlanet).empty());
    EXPECT_EQ(rowsOf(kvDataMatrix), (Rows{{1, {kOptDataMatrixEncoding}}, {2, {kOptDataMatrixSize}}}));
    EXPECT_EQ(rowsOf(kvQRCode),
              (Rows{{1, {kOptQREncoding}}, {2, {kOptQRSize}}, {3, {kOptQRLevel}}, {4, {kOptQRStringEncoding}}}));
    EXPECT_EQ(rowsOf(kvCodePDF417), (Rows{{1, {kOptPdf417Encoding}}, {3, {kOptPdf417Level}}}));
}

TEST_F(BarcodeSymbologiesTest, OptionListsFollowTheirEnumerations)
{
    EXPECT_EQ(OptionItems(kOptDataMatrixSize).size(), 31);
    EXPECT_EQ(OptionItems(kOptDataMatrixSize).last(), QStringLiteral("144x144"));
    const QStringList qr = OptionItems(kOptQRSize);
    ASSERT_EQ(qr.size(), 45);
    EXPECT_EQ(qr[1], QStringLiteral("Micro 1 (11x11)"));
    EXPECT_EQ(qr[4], QStringLiteral("Micro 4 (17x17)"));
    EXPECT_EQ(qr[5], QStringLiteral("Version 1 (21x21)"));
    EXPECT_EQ(qr[44], QStringLiteral("Version 40 (177x177)"));
    EXPECT_EQ(OptionItems(kOptPdf417Level).size(), 9);
    EXPECT_EQ(OptionItems(kOptQRLevel).size(), 4);
    EXPECT_EQ(OptionItems(kOptItf14).size(), 2);
    EXPECT_EQ(OptionItems(kOptCode128Encoding).size(), 4);
    EXPECT_EQ(OptionItems(kOptHuman), (QStringList{GetText(110890), GetText(102037), GetText(102036)}));
    for (BarcodeOption check : {kOptFullAscii, kOptGs1Sequence, kOptUPCE}) {
        EXPECT_TRUE(OptionIsCheckBox(check));
        EXPECT_TRUE(OptionItems(check).isEmpty());
    }
}

TEST_F(BarcodeSymbologiesTest, PreviewCheckDigits)
{
    auto barcode = Barcode::Create();
    struct Case {
        const char *name;
        int32_t type;
        QString text;
        int32_t itf14, checksum;
        QString expected;
    };
    for (const Case &c : {
             Case{"Codabar A123B", kvCodabar, "A123B", 0, 0, "123"},
             Case{"Codabar A", kvCodabar, "A", 0, 0, ""},
             Case{"Codabar 1A", kvCodabar, "1A", 0, 0, "1"},
             Case{"Codabar AB", kvCodabar, "AB", 0, 0, ""},
             Case{"Codabar b at both ends", kvCodabar, "b12b", 0, 0, "12"},
             Case{"Codabar empty", kvCodabar, "", 0, 0, ""},
             Case{"EAN-13 12 digits", kvEAN13, "400638133393", 0, 0, "4006381333931"},
             Case{"UPC-A 11 digits", kvUPCA, "03600029145", 0, 0, "036000291452"},
             Case{"ITF-14 added", kvITF14, "0001234567890", 1, 0, "00012345678905"},
             Case{"QR unchanged", kvQRCode, "abc", 0, 0, "abc"},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PreviewWithCheckDigits(*barcode, c.type, c.text, c.itf14, c.checksum), c.expected);
    }
}

} // namespace KV_UNITY_ID
