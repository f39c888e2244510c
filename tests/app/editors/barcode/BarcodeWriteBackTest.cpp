// The write-back and the snapshot without a window: the refusal of an empty
// content, the question on a failed check with its setting, the
// all-or-nothing write, and Cancel's restore after an Apply.
#include "BarcodeTestSupport.h"

#include "app/editors/barcode/BarcodeSnapshot.h"
#include "app/shell/SettingsStore.h"
#include "engine/model/ColorPlus.h"
#include "platform/ComError.h"
#include "engine/model/Geometrics.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::PlainHooks;
using QuillmarkTest::ValuesFor;

namespace {

class BarcodeWriteBackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QuillmarkTest::LoadEnglishTexts(); }
    QuillmarkTest::SettingsSandbox sandbox_;
    QuillmarkTest::MessageSeamScope messages_;
    QuillmarkTest::ScriptedMessageSeam &Seam() { return *messages_.seam; }
};

// Everything the editor writes, as text, to compare an element before and
// after.
QStringList Fingerprint(const Barcode &b)
{
    QStringList out;
    for (const auto &c : *b.RtfExs())
        out << QStringLiteral("chunk %1 %2 %3 %4 %5 %6 %7 %8 %9")
                   .arg(c->ExStringType())
                   .arg(c->PlainText(), c->Field())
                   .arg(c->CounterStart())
                   .arg(c->CounterStep())
                   .arg(c->CounterRepetitions())
                   .arg(c->CounterSeedAtGroupStart())
                   .arg(c->CounterWrapValue())
                   .arg(c->CounterSeedOffset());
    const auto g = b.Geometrics();
    out << QString::number(b.CodeType()) << b.FontName() << QString::number(b.FontSize())
        << QString::number(b.ColorFore()) << QString::number(b.BackStyle())
        << QString::number(b.BackColors()->Color1()) << QString::number(b.BackColors()->Color2())
        << QString::number(b.Frame()) << QString::number(b.UPCAStyle()) << QString::number(b.OptionalCheckSum())
        << QString::number(b.Code11CheckDigits()) << QString::number(b.DataMatrixEncoding())
        << QString::number(b.DataMatrixSymbolSize()) << QString::number(b.QRCodeEncoding())
        << QString::number(b.QRCodeSymbolSize()) << QString::number(b.QRCodeErrorCorrectionLevel())
        << QString::number(b.QRCodeStringEncoding()) << QString::number(b.PDF417EncodingMode())
        << QString::number(b.PDF417ErrorCorrectionLevel()) << QString::number(b.GS1128CheckAISequence())
        << QString::number(b.Code128Encoding()) << QString::number(b.Autosize())
        << QString::number(b.HumanReadable()) << QString::number(b.MouseAware()) << b.Name()
        << b.Tag().toString() << QString::number(g->PhysicalL()) << QString::number(g->PhysicalT())
        << QString::number(g->PhysicalW()) << QString::number(g->PhysicalH()) << QString::number(g->Rotation());
    return out;
}

std::shared_ptr<Barcode> SomeBarcode()
{
    auto b = Barcode::Create();
    b->SetCodeType(kvCode128);
    b->RtfExs()->Add(kvest_PlainText, QStringLiteral("AB"));
    auto counter = b->RtfExs()->Add(kvest_Counter, QString(), QString(), 0, 5, 2, 3, 0);
    counter->SetCounterRepetitions(4);
    counter->SetCounterSeedAtGroupStart(true);
    counter->SetCounterWrapValue(99);
    counter->SetCounterSeedOffset(7);
    b->SetName(QStringLiteral("first"));
    b->SetFontSize(0.7f);
    b->Geometrics()->PhysicalMove(3, 4, 30, 12);
    b->Geometrics()->SetRotation(90);
    b->SetTag(QStringLiteral("tag"));
    b->BackColors()->SetColors(0x0000FF, 0x00FF00, 255, 128, 45);
    return b;
}

} // namespace

TEST_F(BarcodeWriteBackTest, EmptyContentIsRefusedWithTheTextOfItsKind)
{
    for (int32_t type : {kvQRCode, kvDataMatrix, kvCodePDF417, kvEAN13, kvCode128}) {
        SCOPED_TRACE(type);
        auto b = SomeBarcode();
        const QStringList before = Fingerprint(*b);
        int shown = 0, focused = 0;
        WriteBackHooks hooks = PlainHooks();
        hooks.ShowFirstPage = [&] { ++shown; };
        hooks.FocusContent = [&] { ++focused; };
        Seam().Answer(MrOk);
        EXPECT_EQ(ApplyBarcodeValues(*b, ValuesFor(type, QString()), hooks), kRefusedEmpty);
        ASSERT_FALSE(Seam().shown.empty());
        const bool twoD = type == kvQRCode || type == kvDataMatrix || type == kvCodePDF417;
        EXPECT_EQ(Seam().shown.back().text, GetText(twoD ? 110059 : 110049));
        EXPECT_EQ(Seam().shown.back().style, MbIconExclamation);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(focused, 1);
        EXPECT_EQ(Fingerprint(*b), before);
    }
}

TEST_F(BarcodeWriteBackTest, ContentWhosePreviewIsEmptyIsNotEmpty)
{
    // A Codabar content "A" previews as nothing; the chunks decide.
    auto b = SomeBarcode();
    auto values = ValuesFor(kvCodabar, QStringLiteral("A"));
    Seam().Answer(MrOk);
    EXPECT_EQ(ApplyBarcodeValues(*b, values, PlainHooks()), kWritten);
    ASSERT_EQ(Seam().shown.size(), 1u);
    EXPECT_TRUE(Seam().shown[0].text.contains(GetText(110058))) << "the check's question, not the refusal";
    EXPECT_EQ(b->code(), QStringLiteral("A"));
}

TEST_F(BarcodeWriteBackTest, ValidContentWritesEveryValueWithoutAQuestion)
{
    auto b = SomeBarcode();
    auto v = ValuesFor(kvUPCE, QStringLiteral("0123456"));
    v.Chunks->Add(kvest_PlainText, QStringLiteral("7890"));
    v.BarSettings = QStringLiteral("bar settings");
    v.BarColor = 0x112233;
    v.BackFill = ColorPlus::Create();
    v.BackFill->SetSolid(0x445566);
    v.BackFill->SetTag(QStringLiteral("back settings"));
    v.BackOpaque = true;
    v.UPCAStyle = 2;
    v.FontName = QStringLiteral("DejaVu Sans");
    v.FontSize = 0.25f;
    v.Human = 2;
    v.MouseAware = true;
    v.Name = QStringLiteral("second");
    v.Autosize = 2;
    v.RotationText = QStringLiteral("12.5");
    v.Coordinates = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    EXPECT_EQ(ApplyBarcodeValues(*b, v, PlainHooks()), kWritten);
    EXPECT_TRUE(Seam().shown.empty());
    EXPECT_EQ(b->CodeType(), kvUPCE);
    EXPECT_EQ(b->code(), QStringLiteral("01234567890"));
    EXPECT_EQ(b->Tag().toString(), QStringLiteral("bar settings"));
    EXPECT_EQ(b->ColorFore(), 0x112233u);
    EXPECT_EQ(b->BackColors()->Color1(), 0x445566u);
    EXPECT_EQ(b->BackColors()->Tag().toString(), QStringLiteral("back settings"));
    EXPECT_NE(b->BackColors(), v.BackFill) << "the element gets its own copy";
    EXPECT_EQ(b->BackStyle(), kvBS_Opaque);
    EXPECT_EQ(b->UPCAStyle(), 2);
    EXPECT_EQ(b->FontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_FLOAT_EQ(b->FontSize(), 0.25f);
    EXPECT_EQ(b->HumanReadable(), 2);
    EXPECT_TRUE(b->MouseAware());
    EXPECT_EQ(b->Name(), QStringLiteral("second"));
    EXPECT_EQ(b->Autosize(), 2);
    EXPECT_FLOAT_EQ(b->Geometrics()->Rotation(), 12.5f);
    EXPECT_FLOAT_EQ(b->Geometrics()->PhysicalL(), 10.0f) << "centimetres to millimetres";
    EXPECT_FLOAT_EQ(b->Geometrics()->PhysicalT(), 20.0f);

    v.BackOpaque = false;
    EXPECT_EQ(ApplyBarcodeValues(*b, v, PlainHooks()), kWritten);
    EXPECT_EQ(b->BackStyle(), kvBS_Transparent);
}

TEST_F(BarcodeWriteBackTest, CountersAndFieldsAreRebuiltWithAllTheirSettings)
{
    auto b = Barcode::Create();
    auto source = SomeBarcode();
    auto v = ValuesFor(kvCode128, QString());
    v.Chunks = source->RtfExs();
    v.Chunks->Add(kvest_Field, QString(), QStringLiteral("Article"));
    Seam().Answer(MrOk); // the field renders empty here: Code 128 still checks "AB" + counter
    const WriteBackAnswer answer = ApplyBarcodeValues(*b, v, PlainHooks());
    Seam().answers.clear();
    EXPECT_EQ(answer, kWritten);
    ASSERT_EQ(b->RtfExs()->Count(), 3);
    const auto counter = b->RtfExs()->Item(2);
    EXPECT_EQ(counter->ExStringType(), kvest_Counter);
    EXPECT_EQ(counter->CounterStart(), 5);
    EXPECT_EQ(counter->CounterStep(), 2);
    EXPECT_EQ(counter->CounterNumDigits(), 3);
    EXPECT_EQ(counter->CounterRepetitions(), 4);
    EXPECT_TRUE(counter->CounterSeedAtGroupStart());
    EXPECT_EQ(counter->CounterWrapValue(), 99);
    EXPECT_EQ(counter->CounterSeedOffset(), 7);
    EXPECT_EQ(b->RtfExs()->Item(3)->Field(), QStringLiteral("Article"));
}

TEST_F(BarcodeWriteBackTest, FailedCheckAsksAndCancelLeavesTheElement)
{
    auto b = SomeBarcode();
    const QStringList before = Fingerprint(*b);
    int pages = 0;
    WriteBackHooks hooks = PlainHooks();
    hooks.ShowFirstPage = [&] { ++pages; };
    auto v = ValuesFor(kvEAN13, QStringLiteral("12345678901"));
    v.Checksum = 2;
    v.QRSize = 9;
    Seam().Answer(MrCancel);
    EXPECT_EQ(ApplyBarcodeValues(*b, v, hooks), kCancelled);
    ASSERT_EQ(Seam().shown.size(), 1u);
    const auto &box = Seam().shown[0];
    EXPECT_EQ(box.text, GetText(110062) + "\r\n" + GetText(110051) + "\r\n\r\n" + GetText(111050));
    EXPECT_EQ(box.style, MbOkCancel | MbIconExclamation | MbDefaultButton2);
    EXPECT_EQ(box.style, 305);
    EXPECT_EQ(box.checkPrompt, GetText(110955));
    EXPECT_EQ(box.checkValueIn, 0);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(Fingerprint(*b), before) << "options and everything else as before";
    EXPECT_TRUE(ReadSetting(QStringLiteral("ShowBarcodeErrors"), true).toBool());

    Seam().Answer(MrOk);
    EXPECT_EQ(ApplyBarcodeValues(*b, v, hooks), kWritten);
    EXPECT_EQ(b->code(), QStringLiteral("12345678901"));
    EXPECT_EQ(b->CodeType(), kvEAN13);
    EXPECT_EQ(b->QRCodeSymbolSize(), 9) << "the check options stay after OK";
}

TEST_F(BarcodeWriteBackTest, TheCheckBoxSwitchesTheQuestionOffWhateverTheAnswer)
{
    auto b = SomeBarcode();
    const QStringList before = Fingerprint(*b);
    const auto v = ValuesFor(kvCode39, QStringLiteral("lower"));
    Seam().Answer(MrCancel, 1);
    EXPECT_EQ(ApplyBarcodeValues(*b, v, PlainHooks()), kCancelled);
    EXPECT_EQ(Fingerprint(*b), before);
    EXPECT_FALSE(ReadSetting(QStringLiteral("ShowBarcodeErrors"), true).toBool());
    EXPECT_EQ(ApplyBarcodeValues(*b, v, PlainHooks()), kWritten) << "no box the second time";
    EXPECT_EQ(Seam().shown.size(), 1u);
    EXPECT_EQ(b->code(), QStringLiteral("lower"));
}

TEST_F(BarcodeWriteBackTest, AnEngineRefusalAsksWithTheEnginesText)
{
    // Code 128 has no local rule: a character outside its set is refused by
    // the engine's test (error 380, so the general header).
    auto b = SomeBarcode();
    const QStringList before = Fingerprint(*b);
    auto v = ValuesFor(kvCode128, QString(QChar(0x4E2D)));
    Seam().Answer(MrCancel);
    EXPECT_EQ(ApplyBarcodeValues(*b, v, PlainHooks()), kCancelled);
    ASSERT_EQ(Seam().shown.size(), 1u);
    EXPECT_EQ(Seam().shown[0].text, GetText(110062) + "\r\n" + platform::StandardErrorText(380) + "\r\n\r\n" +
                                         GetText(111050));
    EXPECT_EQ(Fingerprint(*b), before);
}

TEST_F(BarcodeWriteBackTest, AWriteThatFailsHalfwayLeavesTheElementAsItWas)
{
    for (const QString &rotation : {QStringLiteral("400"), QStringLiteral("x")}) {
        SCOPED_TRACE(rotation.toStdString());
        auto b = SomeBarcode();
        const QStringList before = Fingerprint(*b);
        auto v = ValuesFor(kvQRCode, QStringLiteral("Quillmark 5"));
        v.Name = QStringLiteral("changed");
        v.FontSize = 3;
        v.RotationText = rotation;
        Seam().Answer(MrOk);
        EXPECT_EQ(ApplyBarcodeValues(*b, v, PlainHooks()), kFailed);
        ASSERT_EQ(Seam().shown.size(), 1u);
        EXPECT_EQ(Seam().shown[0].style, MbIconStop);
        EXPECT_FALSE(Seam().shown[0].text.isEmpty());
        EXPECT_EQ(Fingerprint(*b), before);
        Seam().shown.clear();
    }
}

TEST_F(BarcodeWriteBackTest, SnapshotRestoresEverythingAfterAnApply)
{
    auto b = SomeBarcode();
    const QStringList before = Fingerprint(*b);
    BarcodeSnapshot snapshot;
    snapshot.Take(*b);

    auto v = ValuesFor(kvQRCode, QStringLiteral("other"));
    v.Name = QStringLiteral("x");
    v.QRSize = 4;
    v.RotationText = QStringLiteral("45");
    v.BackFill = ColorPlus::Create();
    v.FontSize = 2;
    ASSERT_EQ(ApplyBarcodeValues(*b, v, PlainHooks()), kWritten);
    ASSERT_NE(Fingerprint(*b), before);
    b->BackColors()->SetColor1(0x123456); // a change to the element's own fill
    snapshot.Restore(*b);
    EXPECT_EQ(Fingerprint(*b), before);
    // The snapshot keeps its own copy: a second restore works as well.
    b->BackColors()->SetColor1(0x654321);
    snapshot.Restore(*b);
    EXPECT_EQ(Fingerprint(*b), before);
    snapshot.Clear();
    EXPECT_TRUE(snapshot.IsEmpty());
}

} // namespace KV_UNITY_ID
