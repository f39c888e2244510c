#include "engine/file/ModelEntries.h"
#include "engine/file/PropertyBag.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/RtfStringExs.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFont>
#include <QPoint>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// Writes with the writer, then reads from the loaded image, as a file does.
PropertyBag Reloaded(const PropertyBag &bag)
{
    PropertyBag read;
    read.SetContents(bag.Contents());
    return read;
}

QByteArray PngBytes(QColor colour)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// ----- fills -----------------------------------------------------------------

TEST(ColorPlusEntry, GradientAndSystemColoursRoundTrip)
{
    auto fill = ColorPlus::Create();
    fill->SetColors(0x0000FF, 0xFF0000, 255, 128, 45);
    fill->SetTag(QStringLiteral("tag"));
    auto system = ColorPlus::Create();
    system->SetSolid(0x8000000Fu);

    PropertyBag bag;
    WriteColorPlusEntry(*fill, bag, "PageBox1BackColors");
    WriteColorPlusEntry(*system, bag, "PageBox1ForeColors");
    PropertyBag read = Reloaded(bag);
    EXPECT_EQ(read.ReadProperty("PageBox1BackColorsColor2").toInt(), 0xFF0000); // names as stored

    auto back = ColorPlus::Create();
    auto fore = ColorPlus::Create();
    int changes = 0;
    auto connection = back->Change.Connect([&] { ++changes; });
    ReadColorPlusEntry(*back, read, "PageBox1BackColors");
    ReadColorPlusEntry(*fore, read, "PageBox1ForeColors");
    EXPECT_EQ(back->Color1(), 0x0000FFu);
    EXPECT_EQ(back->Color2(), 0xFF0000u);
    EXPECT_EQ(back->Blend1(), 255);
    EXPECT_EQ(back->Blend2(), 128);
    EXPECT_EQ(back->Angle(), 45.0f);
    EXPECT_FALSE(back->IsSolid());
    EXPECT_EQ(back->Tag().toString(), "tag");
    EXPECT_GT(changes, 0);
    EXPECT_EQ(fore->Color1(), 0x8000000Fu); // not resolved to RGB
    EXPECT_EQ(fore->Color2(), 0x8000000Fu);
}

TEST(ColorPlusEntry, RefusedValuesKeepTheMemberAndReadingGoesOn)
{
    PropertyBag bag;
    bag.WriteProperty("FColor1", QVariant::fromValue(qint32(0x00FF00)));
    bag.WriteProperty("FColor2", QStringLiteral("no colour"));
    bag.WriteProperty("FBlend1", QVariant::fromValue(qint32(300)));
    bag.WriteProperty("FAngle", 400.0f);
    bag.WriteProperty("FTag", QVariant::fromValue(qint16(9)));
    auto fill = ColorPlus::Create();
    fill->SetColors(1, 2, 10, 20, 30);
    ReadColorPlusEntry(*fill, bag, "F");
    EXPECT_EQ(fill->Color1(), 0x00FF00u);
    EXPECT_EQ(fill->Color2(), 2u);
    EXPECT_EQ(fill->Blend1(), 10);
    EXPECT_EQ(fill->Blend2(), 20); // absent
    EXPECT_EQ(fill->Angle(), 30.0f);
    EXPECT_EQ(fill->Tag().metaType().id(), QMetaType::Short);
}

TEST(ColorPlusEntry, TagTheBagCannotStoreFailsTheWriter)
{
    auto fill = ColorPlus::Create();
    fill->SetTag(QPoint(1, 1));
    PropertyBag bag;
    EXPECT_THROW(WriteColorPlusEntry(*fill, bag, "F"), platform::ComError);
}

// ----- chunk lists -------------------------------------------------------------

TEST(RtfExCollectionEntry, ThreeKindsRoundTripWithoutKeys)
{
    auto list = RtfStringExs::Create();
    auto plain = list->Add(kvest_PlainText, QStringLiteral("Hello"), QString(), 0, 0, 1, 1, 0, false, QString(),
                           QStringLiteral("k1"));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSizeF(14);
    plain->SetFont(std::make_shared<QFont>(font));
    plain->SetForeColor(0x0000FF);
    plain->SetBackColor(0x80000005u);
    plain->SetTag2(QVariant::fromValue(qint32(42)));
    auto counter = list->Add(kvest_Counter, QString(), QString(), 0, 100, 5, 4, kvct_Base16Characters, true);
    counter->SetCounterRepetitions(3);
    counter->SetCounterSeedAtGroupStart(true);
    counter->SetCounterWrapValue(999);
    counter->SetCounterSeedOffset(7);
    list->Add(kvest_Field, QString(), QStringLiteral("Price"), 0, 0, 1, 1, 0, false, QStringLiteral("0.00"));

    PropertyBag bag;
    WriteRtfExCollection(*list, bag, "LabelGroup1RtfExCollection2");
    PropertyBag read = Reloaded(bag);
    EXPECT_EQ(read.ReadProperty("LabelGroup1RtfExCollection2_COUNT").toInt(), 3);
    EXPECT_EQ(read.ReadProperty("LabelGroup1RtfExCollection2_1_PlainText").toString(), "Hello");

    auto back = RtfStringExs::Create();
    back->Add(kvest_PlainText, QStringLiteral("old"));
    auto sameList = back.get();
    ReadRtfExCollection(*back, read, "LabelGroup1RtfExCollection2");
    EXPECT_EQ(back.get(), sameList);
    ASSERT_EQ(back->Count(), 3);
    auto p = back->Item(1);
    EXPECT_EQ(p->ExStringType(), kvest_PlainText);
    EXPECT_EQ(p->PlainText(), "Hello");
    EXPECT_TRUE(p->Key().isEmpty());
    ASSERT_TRUE(p->font());
    EXPECT_EQ(p->font()->family(), "DejaVu Serif");
    EXPECT_EQ(p->ForeColor(), 0x0000FFu);
    EXPECT_EQ(p->BackColor(), 0x80000005u);
    EXPECT_EQ(p->Tag2().metaType().id(), QMetaType::Int);
    EXPECT_EQ(p->Tag2().toInt(), 42);
    auto c = back->Item(2);
    EXPECT_EQ(c->ExStringType(), kvest_Counter);
    EXPECT_EQ(c->CounterStart(), 100);
    EXPECT_EQ(c->CounterStep(), 5);
    EXPECT_EQ(c->CounterNumDigits(), 4);
    EXPECT_EQ(c->CounterType(), kvct_Base16Characters);
    EXPECT_TRUE(c->CounterUpdateAfterPrint());
    EXPECT_EQ(c->CounterRepetitions(), 3);
    EXPECT_TRUE(c->CounterSeedAtGroupStart());
    EXPECT_EQ(c->CounterWrapValue(), 999);
    EXPECT_EQ(c->CounterSeedOffset(), 7);
    auto f = back->Item(3);
    EXPECT_EQ(f->ExStringType(), kvest_Field);
    EXPECT_EQ(f->Field(), "Price");
    EXPECT_EQ(f->Format(), "0.00");
}

TEST(RtfExCollectionEntry, RefusedItemsAndAbsentValues)
{
    PropertyBag bag;
    bag.WriteProperty("C_COUNT", QVariant::fromValue(qint32(3)));
    // Item 1: plain text without colours or font: black on white.
    bag.WriteProperty("C_1_PlainText", QStringLiteral("one"));
    bag.WriteProperty("C_1_CounterRepetitions", QVariant::fromValue(qint32(0)));
    // Item 2: a kind the list refuses.
    bag.WriteProperty("C_2_ExStringType", QVariant::fromValue(qint32(7)));
    bag.WriteProperty("C_2_PlainText", QStringLiteral("two"));
    // Item 3: an unconvertible step counts as its default.
    bag.WriteProperty("C_3_ExStringType", QVariant::fromValue(qint32(kvest_Counter)));
    bag.WriteProperty("C_3_CounterStep", QStringLiteral("many"));
    auto list = RtfStringExs::Create();
    ReadRtfExCollection(*list, bag, "C");
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Item(1)->PlainText(), "one");
    EXPECT_EQ(list->Item(1)->ForeColor(), 0u);
    EXPECT_EQ(list->Item(1)->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(list->Item(1)->CounterRepetitions(), 1);
    EXPECT_EQ(list->Item(2)->ExStringType(), kvest_Counter);
    EXPECT_EQ(list->Item(2)->CounterStep(), 1);

    // No count at all empties the list.
    PropertyBag empty;
    ReadRtfExCollection(*list, empty, "C");
    EXPECT_EQ(list->Count(), 0);
}

TEST(RtfExCollectionEntry, ChunkTagTheBagCannotStoreIsLeftOut)
{
    auto list = RtfStringExs::Create();
    auto item = list->Add(kvest_PlainText, QStringLiteral("x"));
    item->SetTag1(QPoint(3, 4));
    item->SetTag3(QStringLiteral("kept"));
    PropertyBag bag;
    WriteRtfExCollection(*list, bag, "C");
    PropertyBag read = Reloaded(bag);
    auto back = RtfStringExs::Create();
    ReadRtfExCollection(*back, read, "C");
    ASSERT_EQ(back->Count(), 1);
    EXPECT_FALSE(back->Item(1)->Tag1().isValid());
    EXPECT_EQ(back->Item(1)->Tag3().toString(), "kept");
    EXPECT_EQ(back->Item(1)->PlainText(), "x");
}

TEST(RtfExCollectionEntry, HugeCountFailsAtOnceAndKeepsTheList)
{
    PropertyBag bag;
    bag.WriteProperty("C_COUNT", QVariant::fromValue(qint32(2000000000)));
    bag.WriteProperty("C_1_PlainText", QStringLiteral("one"));
    auto list = RtfStringExs::Create();
    list->Add(kvest_PlainText, QStringLiteral("mine"));
    QElapsedTimer timer;
    timer.start();
    try {
        ReadRtfExCollection(*list, bag, "C");
        FAIL() << "no error";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), platform::kErrInvalidFileFormat);
    }
    // Milliseconds; a reader that went through the count would take minutes.
    EXPECT_LT(timer.elapsed(), 10000);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(1)->PlainText(), "mine");
}

// ----- pictures ----------------------------------------------------------------

TEST(ImagePlusEntry, PictureOfTypeOneIsStoredTwiceAndReadFromTheStream)
{
    ImagePlus picture;
    picture.SetPicture(QVariant(PngBytes(Qt::red)));
    ASSERT_EQ(picture.ImageType(), kvIP_Gdiplus);
    picture.SetRed(0.5f);
    picture.SetGamma(0.25f);
    picture.SetPictureAlign(kvPA_Center | kvPA_Middle);
    picture.SetInterpolationMode(kvIM_Bicubic);
    picture.SetPersistGdiPlus(true);

    PropertyBag bag;
    WriteImagePlusEntry(picture, bag, "LayoutScreenImage");
    PropertyBag read = Reloaded(bag);
    EXPECT_FALSE(read.ReadProperty("LayoutScreenImageImageData").toByteArray().isEmpty());
    EXPECT_EQ(read.ReadProperty("LayoutScreenImageImageStream").toByteArray(), picture.GdipSourceStream());

    ImagePlus back;
    ReadImagePlusEntry(back, read, "LayoutScreenImage");
    EXPECT_EQ(back.ImageType(), kvIP_Gdiplus);
    EXPECT_EQ(back.GdipSourceStream(), picture.GdipSourceStream());
    EXPECT_TRUE(back.HasPicture());
    EXPECT_EQ(back.Red(), 0.5f);
    EXPECT_EQ(back.Gamma(), 0.25f);
    EXPECT_EQ(back.PictureAlign(), kvPA_Center | kvPA_Middle);
    EXPECT_EQ(back.InterpolationMode(), kvIM_Bicubic);
    EXPECT_TRUE(back.PersistGdiPlus());

    // The stream alone decides: damaged ImageData does not matter.
    PropertyBag onlyStream;
    onlyStream.WriteProperty("PImageType", QVariant::fromValue(qint32(1)));
    onlyStream.WriteProperty("PImageData", QByteArray("junk"));
    onlyStream.WriteProperty("PImageStream", picture.GdipSourceStream());
    ImagePlus fromStream;
    ReadImagePlusEntry(fromStream, onlyStream, "P");
    EXPECT_TRUE(fromStream.HasPicture());
}

TEST(ImagePlusEntry, NoPictureAndOlderEntriesAndRefusedValues)
{
    ImagePlus empty;
    PropertyBag bag;
    WriteImagePlusEntry(empty, bag, "P");
    PropertyBag read = Reloaded(bag);
    EXPECT_TRUE(read.ReadProperty("PImageData").toByteArray().isEmpty());
    EXPECT_EQ(read.ReadProperty("PImageType").toInt(), 0);
    EXPECT_FALSE(read.TryReadProperty("PImageStream"));
    ImagePlus back;
    back.SetPicture(QVariant(PngBytes(Qt::blue)));
    ReadImagePlusEntry(back, read, "P");
    EXPECT_FALSE(back.HasPicture());

    // Older entries: no ImageType, the picture in ImageData; a gamma and an
    // interpolation mode out of range keep the members.
    ImagePlus source;
    source.SetPicture(QVariant(PngBytes(Qt::green)));
    PropertyBag old;
    old.WriteProperty("QImageData", source.ImageData());
    old.WriteProperty("QGamma", 3.0f);
    old.WriteProperty("QInterpolationMode", QVariant::fromValue(qint32(9)));
    ImagePlus fromOld;
    ReadImagePlusEntry(fromOld, old, "Q");
    EXPECT_TRUE(fromOld.HasPicture());
    EXPECT_EQ(fromOld.Gamma(), 1.0f);
    EXPECT_EQ(fromOld.InterpolationMode(), kvIM_NearestNeighbor);
}

TEST(ImagePlusEntry, PictureAsAStoredObject)
{
    auto picture = std::make_shared<ImagePlus>();
    picture->SetPicture(QVariant(PngBytes(Qt::yellow)));
    picture->SetAlpha(0.75f);
    PropertyBag bag;
    bag.WriteProperty("Tag", QVariant::fromValue(picture));
    PropertyBag read = Reloaded(bag);
    const auto back = read.ReadProperty("Tag").value<std::shared_ptr<ImagePlus>>();
    ASSERT_TRUE(back);
    EXPECT_NE(back, picture);
    EXPECT_TRUE(back->HasPicture());
    EXPECT_EQ(back->Alpha(), 0.75f);
}

// ----- data-source settings ------------------------------------------------------

TEST(DataHolderEntry, SettingsRoundTripUnderTheirNames)
{
    auto holder = DataHolder::Create();
    holder->SetCollate(true);
    holder->SetConnectionString(QStringLiteral("Driver=x"));
    holder->SetCount(12);
    holder->SetFieldDelimiter(QStringLiteral(";"));
    holder->SetFile(QStringLiteral("/data/a.csv"));
    holder->SetIndex(3);
    holder->SetRepetitions(2);
    holder->SetTable(QStringLiteral("T"));
    holder->SetTag(QStringLiteral("tag"));
    holder->SetUseHeader(true);
    holder->SetUserID(QStringLiteral("me"));
    holder->SetConnectionType(4);
    holder->SetSupportsUpdate(true);
    holder->SetExecuteAsQuery(true);
    holder->SetAutoUpdate(true);
    holder->SetIsFiltered(true);
    holder->SetIsSorted(true);
    holder->SetFilter(QVariant::fromValue(qint32(5)));
    holder->SetSort(QStringLiteral("Name DESC"));
    holder->SetDatabase(QStringLiteral("db"));
    holder->SetServer(QStringLiteral("srv"));
    holder->SetPort(QStringLiteral("5432"));
    holder->SetExtra1(QVariant::fromValue(qint16(7)));
    auto chunk = RtfStringEx::Create();
    chunk->SetField(QStringLiteral("F"));
    holder->SetExtra8(QVariant::fromValue(chunk));

    PropertyBag bag;
    WriteDataHolderEntry(*holder, bag, "LabelGroup1DataHolder", true);
    PropertyBag read = Reloaded(bag);
    EXPECT_EQ(read.ReadProperty("LabelGroup1DataHolderConnectionstring").toString(), "Driver=x");
    EXPECT_TRUE(read.ReadProperty("LabelGroup1DataHolderUseheader").toBool());
    EXPECT_TRUE(PropertyBag::IsNoObject(read.ReadProperty("LabelGroup1DataHolderRecordset")));

    auto back = DataHolder::Create();
    ReadDataHolderEntry(*back, read, "LabelGroup1DataHolder");
    EXPECT_TRUE(back->Collate());
    EXPECT_EQ(back->ConnectionString(), "Driver=x");
    EXPECT_EQ(back->Count(), 12);
    EXPECT_EQ(back->FieldDelimiter(), ";");
    EXPECT_EQ(back->File(), "/data/a.csv");
    EXPECT_EQ(back->Index(), 3);
    EXPECT_EQ(back->Repetitions(), 2);
    EXPECT_EQ(back->Table(), "T");
    EXPECT_EQ(back->Tag().toString(), "tag");
    EXPECT_TRUE(back->UseHeader());
    EXPECT_EQ(back->UserID(), "me");
    EXPECT_EQ(back->ConnectionType(), 4);
    EXPECT_TRUE(back->SupportsUpdate());
    EXPECT_TRUE(back->ExecuteAsQuery());
    EXPECT_TRUE(back->AutoUpdate());
    EXPECT_TRUE(back->IsFiltered());
    EXPECT_TRUE(back->IsSorted());
    EXPECT_EQ(back->Filter().metaType().id(), QMetaType::Int);
    EXPECT_EQ(back->Filter().toInt(), 5);
    EXPECT_EQ(back->Sort(), "Name DESC");
    EXPECT_EQ(back->Database(), "db");
    EXPECT_EQ(back->Server(), "srv");
    EXPECT_EQ(back->Port(), "5432");
    EXPECT_EQ(back->Extra1().metaType().id(), QMetaType::Short);
    EXPECT_EQ(back->Extra1().toInt(), 7);
    const auto extra = back->Extra8().value<std::shared_ptr<RtfStringEx>>();
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->Field(), "F");
    EXPECT_FALSE(back->HasRecordset());
}

TEST(DataHolderEntry, PasswordIsNeitherWrittenNorRead)
{
    auto holder = DataHolder::Create();
    holder->SetPassword(QStringLiteral("s3cr3t-pw"));
    PropertyBag bag;
    WriteDataHolderEntry(*holder, bag, "D", true);
    EXPECT_FALSE(bag.Contents().contains("s3cr3t-pw"));
    EXPECT_EQ(bag.ReadProperty("DPassword").toString(), QString()); // the entry keeps its place

    PropertyBag old; // a file written before: the password in clear
    old.WriteProperty("DPassword", QStringLiteral("old-secret"));
    old.WriteProperty("DUserID", QStringLiteral("me"));
    auto back = DataHolder::Create();
    ReadDataHolderEntry(*back, old, "D");
    EXPECT_EQ(back->UserID(), "me");
    EXPECT_TRUE(back->Password().isEmpty());
}

TEST(DataHolderEntry, UnstorableTagFailsTheWriter)
{
    auto holder = DataHolder::Create();
    holder->SetExtra3(QPoint(1, 2));
    PropertyBag bag;
    EXPECT_THROW(WriteDataHolderEntry(*holder, bag, "D", true), platform::ComError);
}

namespace {

std::shared_ptr<platform::RecordSet> Rows()
{
    auto records = platform::RecordSet::Create();
    records->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 50);
    records->Fields().Append(QStringLiteral("Price"), platform::adDouble);
    records->Open();
    records->AddNew({QStringLiteral("Apple"), 1.25});
    records->AddNew({QStringLiteral("Pear"), 2.5});
    return records;
}

} // namespace

TEST(DataHolderEntry, RecordSetTravelsThroughItsOwnStream)
{
    auto holder = DataHolder::Create();
    holder->SetRecordset(Rows());
    struct Case {
        bool include;
        bool expectRows;
    } cases[] = {{true, true}, {false, false}};
    for (const Case &c : cases) {
        PropertyBag bag;
        WriteDataHolderEntry(*holder, bag, "G", c.include);
        PropertyBag read = Reloaded(bag);
        auto back = DataHolder::Create();
        back->SetRecordset(Rows()); // a stored empty reference clears it
        ReadDataHolderEntry(*back, read, "G");
        EXPECT_EQ(back->HasRecordset(), c.expectRows);
        if (!c.expectRows)
            continue;
        auto rows = back->Recordset();
        ASSERT_TRUE(rows);
        EXPECT_NE(rows, holder->Recordset());
        ASSERT_EQ(rows->RecordCount(), 2);
        rows->MoveFirst();
        EXPECT_EQ(rows->Fields().Item(QStringLiteral("Name")).Value().toString(), "Apple");
        rows->MoveNext();
        EXPECT_EQ(rows->Fields().Item(QStringLiteral("Price")).Value().toDouble(), 2.5);
    }

    // Record sets are stored objects in any slot, too.
    PropertyBag bag;
    bag.WriteProperty("Tag", QVariant::fromValue(Rows()));
    PropertyBag read = Reloaded(bag);
    const auto rows = read.ReadProperty("Tag").value<std::shared_ptr<platform::RecordSet>>();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 2);

    // A record-set stream cut short makes the whole image damaged (the same
    // entry with the whole stream is accepted).
    auto imageOf = [](const QByteArray &stream) {
        const uint32_t payload = static_cast<uint32_t>(stream.size() + 2);
        QByteArray image = QByteArray::fromHex("4B565042 0100 0000 01000000 0100 54 20");
        for (int i = 0; i < 4; ++i)
            image.append(static_cast<char>((payload >> (8 * i)) & 0xFF));
        return image + QByteArray::fromHex("0300") + stream;
    };
    PropertyBag whole;
    whole.SetContents(imageOf(Rows()->SaveToBytes()));
    EXPECT_EQ(whole.ReadProperty("T").value<std::shared_ptr<platform::RecordSet>>()->RecordCount(), 2);
    const QByteArray image = imageOf(Rows()->SaveToBytes().chopped(5));
    PropertyBag damaged;
    try {
        damaged.SetContents(image);
        ADD_FAILURE() << "accepted";
    } catch (const platform::ComError &e) {
        EXPECT_EQ(e.Number(), platform::kErrInvalidFileFormat);
    }
}

} // namespace KV_UNITY_ID
