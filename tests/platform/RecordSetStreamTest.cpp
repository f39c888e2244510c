#include "RecordSetTestSupport.h"
#include "SequentialDevice.h"
#include "platform/ImageFile.h"
#include "platform/MemoryBudget.h"
#include "support/FileSizeLimit.h"
#include <QDir>
#include <QImage>

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

namespace KV_UNITY_ID {

using namespace platform;
using rstest::ErrorOf;
using rstest::Ids;
using rstest::MakeSample;

namespace {

// Every field value of every record of the view, as text with its type.
QStringList Dump(RecordSet &rs)
{
    QStringList out;
    for (int32_t i = 0; i < rs.Fields().Count(); ++i) {
        const Field &f = rs.Fields().Item(i);
        out << QString("%1|%2|%3|%4|%5|%6")
                   .arg(f.Name())
                   .arg(f.Type())
                   .arg(f.DefinedSize())
                   .arg(f.Attributes())
                   .arg(f.Precision())
                   .arg(f.NumericScale());
    }
    if (rs.RecordCount() == 0)
        return out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList row;
        for (int32_t i = 0; i < rs.Fields().Count(); ++i) {
            const QVariant v = rs.Fields().Item(i).Value();
            row << (v.isValid() ? QString("%1:%2").arg(v.typeName(), v.toString()) : QString("Null"));
        }
        out << row.join(u'|');
    }
    return out;
}

} // namespace

TEST(RecordSetStream, RoundTripKeepsEveryRecordFilterAndSort)
{
    auto rs = MakeSample();
    rs->MoveFirst();
    rs->Move(2);
    rs->Delete(); // record 3 is gone for good
    rs->SetFilter("B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g = -1");
    rs->SetSort("[City] DESC");
    const QByteArray bytes = rs->SaveToBytes();

    auto back = RecordSet::Create();
    back->OpenFromBytes(bytes);
    EXPECT_EQ(back->Filter(), rs->Filter());
    EXPECT_EQ(back->Sort(), rs->Sort());
    EXPECT_EQ(Ids(*back), (std::vector<int>{4, 5, 1}));
    EXPECT_EQ(Dump(*back), Dump(*rs));
    // Unticked records are kept, not only those the filter shows.
    back->SetFilter(0);
    back->SetSort("");
    EXPECT_EQ(Ids(*back), (std::vector<int>{1, 2, 4, 5, 6}));
    // Saving again gives the same bytes.
    back->SetFilter(rs->Filter());
    back->SetSort(rs->Sort());
    EXPECT_EQ(back->SaveToBytes(), bytes);
}

TEST(RecordSetStream, EveryTypeSurvivesAFile)
{
    const std::vector<std::pair<DataTypeEnum, QVariant>> values = {
        {adTinyInt, -5},
        {adSmallInt, -32768},
        {adInteger, 2147483647},
        {adUnsignedTinyInt, 200},
        {adUnsignedSmallInt, 65535},
        {adUnsignedInt, 4000000000LL},
        {adBigInt, -(qlonglong(1) << 60)},
        {adUnsignedBigInt, qlonglong(1) << 62},
        {adSingle, 1.5f},
        {adDouble, -2.75},
        {adCurrency, 12.3456},
        {adDecimal, 0.125},
        {adNumeric, 99.5},
        {adVarNumeric, 1.0},
        {adBoolean, true},
        {adDate, QDateTime(QDate(1899, 12, 30), QTime(6, 0))},
        {adDBDate, QDate(2000, 2, 29)},
        {adDBTime, QTime(23, 59, 59, 999)},
        {adDBTimeStamp, QDateTime(QDate(9999, 12, 31), QTime(1, 2))},
        {adFileTime, QDateTime(QDate(100, 1, 1), QTime(0, 0))},
        {adBSTR, "b"},
        {adChar, "c"},
        {adWChar, "w"},
        {adVarChar, "v"},
        {adLongVarChar, QString(70000, u'x')},
        {adVarWChar, "Ω≈ç"},
        {adLongVarWChar, "long"},
        {adGUID, "{6F9619FF-8B86-D011-B42D-00C04FC964FF}"},
        {adBinary, QByteArray("\0\1\2", 3)},
        {adVarBinary, QByteArray()},
        {adLongVarBinary, QByteArray(1000, 'z')},
        {adVariant, QVariant()},
        {adError, 5},
        {adUserDefined, "u"},
        {adPropVariant, 1.5},
    };
    auto rs = RecordSet::Create();
    for (size_t i = 0; i < values.size(); ++i)
        rs->Fields().Append(QString("F%1").arg(i), values[i].first, 0, int32_t(i));
    rs->Fields()["F12"].SetPrecision(19);
    rs->Fields()["F12"].SetNumericScale(4);
    rs->Open();
    QVariantList row, nulls;
    for (const auto &v : values)
        row << v.second;
    rs->AddNew(row);
    rs->AddNew(nulls);
    const int anyField = 31;
    for (const QVariant &v : {QVariant(true), QVariant(qlonglong(-9)), QVariant(2.5), QVariant("t"),
                              QVariant(QByteArray("b")), QVariant(QDateTime(QDate(2020, 1, 2), QTime(3, 4)))}) {
        rs->AddNew();
        rs->Fields().Item(anyField).SetValue(v);
        rs->Update();
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("records.rst");
    rs->Save(path);
    auto back = RecordSet::Create();
    back->Open(path);
    EXPECT_EQ(Dump(*back), Dump(*rs));
    EXPECT_EQ(back->Fields()["F12"].Precision(), 19);
    back->MoveFirst();
    EXPECT_EQ(back->Fields()["F10"].Value().toDouble(), 12.3456);

    EXPECT_EQ(ErrorOf([&] { back->Open(path); }), kRsErrObjectOpen);
    auto missing = RecordSet::Create();
    EXPECT_EQ(ErrorOf([&] { missing->Open(dir.filePath("none.rst")); }), kRsErrOpeningFile);
    EXPECT_EQ(ErrorOf([&] { rs->Save(dir.filePath("no/such/folder/x.rst")); }), kRsErrWriteFile);
    rs->Close();
    EXPECT_EQ(ErrorOf([&] { rs->Save(path); }), kRsErrObjectClosed);
}

namespace {

// One adSmallInt field "A" with one record holding 7:
//   0 magic, 8 version, 12 field count, 16 record count, 24 name length,
//   28 "A", 30 type, 34 defined size, 38 attributes, 42 precision, 43 scale,
//   44 filter length, 48 sort length, 52 kind, 53 Null map, 54 value,
//   58 end mark; 62 bytes in all.
QByteArray Tiny()
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("A", adSmallInt);
    rs->Open();
    rs->AddNew({7});
    return rs->SaveToBytes();
}

QByteArray Patch32(QByteArray b, int at, uint32_t v)
{
    qToLittleEndian<quint32>(v, b.data() + at);
    return b;
}

} // namespace

TEST(RecordSetStream, LayoutIsAsDocumented)
{
    const QByteArray b = Tiny();
    ASSERT_EQ(b.size(), 62);
    EXPECT_EQ(b.left(8), QByteArray("RSET\r\n\x1a\n"));
    EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 8), 1u);
    EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 12), 1u);
    EXPECT_EQ(qFromLittleEndian<quint64>(b.constData() + 16), 1u);
    EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 30), int(adSmallInt));
    EXPECT_EQ(uint8_t(b[52]), 1);
    EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 54), 7);
    EXPECT_EQ(b.right(4), QByteArray("END."));
}

TEST(RecordSetStream, BadOrTruncatedBytesAreRefusedCleanly)
{
    const QByteArray good = Tiny();
    const std::vector<std::pair<const char *, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"magic", QByteArray(good).replace(0, 4, "XSET")},
        {"version", Patch32(good, 8, 2)},
        {"many fields", Patch32(good, 12, 5000)},
        {"fields beyond data", Patch32(good, 12, 1000)},
        {"huge record count", Patch32(good, 16, 0x7fffffff)},
        {"records beyond data", Patch32(good, 16, 1000)},
        {"name length", Patch32(good, 24, 0xffffffff)},
        {"unknown type", Patch32(good, 30, 999)},
        {"negative size", Patch32(good, 34, 0xffffffff)},
        {"filter length", Patch32(good, 44, 1000)},
        {"bad stored filter", Patch32(good, 44, 1).insert(48, QByteArray("(\0", 2))},
        {"kind", QByteArray(good).replace(52, 1, "\x03")},
        {"out of range", Patch32(good, 54, 40000)},
        {"end mark", QByteArray(good).replace(58, 1, "X")},
        {"trailing byte", good + "x"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        auto rs = RecordSet::Create();
        EXPECT_EQ(ErrorOf([&] { rs->OpenFromBytes(c.second); }), kRsErrInvalidFormat);
        EXPECT_EQ(rs->State(), adStateClosed);
    }
    // Every truncation of a record set with every kind of column fails with
    // the format error and never reads past the end.
    const QByteArray full = MakeSample()->SaveToBytes();
    for (int len = 0; len < full.size(); ++len) {
        const QByteArray cut(full.constData(), len); // its own buffer: reads past it are caught by ASan
        auto rs = RecordSet::Create();
        int32_t err = ErrorOf([&] { rs->OpenFromBytes(cut); });
        ASSERT_EQ(err, kRsErrInvalidFormat) << "length " << len;
    }
    try {
        RecordSet::Create()->OpenFromBytes(good.left(56));
        FAIL();
    } catch (const ComError &e) {
        EXPECT_TRUE(e.Description().startsWith("Invalid file format.")) << e.Description().toStdString();
        EXPECT_TRUE(e.Description().contains("truncated")) << e.Description().toStdString();
    }
}

TEST(RecordSetStream, RecordsWithoutFieldsAreNeitherWrittenNorRead)
{
    // Nothing holds records without fields: they are not saved...
    auto none = RecordSet::Create();
    none->Open();
    none->AddNew(QVariantList());
    none->AddNew(QVariantList());
    ASSERT_EQ(none->RecordCount(), 2);
    const QByteArray bytes = none->SaveToBytes();
    EXPECT_EQ(bytes.size(), 36);
    EXPECT_EQ(qFromLittleEndian<quint64>(bytes.constData() + 16), 0u);
    auto back = RecordSet::Create();
    back->OpenFromBytes(bytes);
    EXPECT_EQ(back->Fields().Count(), 0);
    EXPECT_EQ(back->RecordCount(), 0);
    // ...and a stream that claims some is refused, whatever the count.
    for (uint32_t count : {1u, 0x7ffffffeu}) {
        SCOPED_TRACE(count);
        auto rs = RecordSet::Create();
        EXPECT_EQ(ErrorOf([&] { rs->OpenFromBytes(Patch32(bytes, 16, count)); }), kRsErrInvalidFormat);
        EXPECT_EQ(rs->State(), adStateClosed);
    }
}

TEST(RecordSetStream, OpenReadsSequentialDevicesAndOnlyRegularFiles)
{
    auto rs = MakeSample();
    QByteArray bytes = rs->SaveToBytes();
    rstest::SequentialDevice in(bytes);
    auto back = RecordSet::Create();
    back->Open(in);
    EXPECT_EQ(Dump(*back), Dump(*rs));
    QByteArray cut = bytes.left(bytes.size() - 1);
    rstest::SequentialDevice truncated(cut);
    auto bad = RecordSet::Create();
    EXPECT_EQ(ErrorOf([&] { bad->Open(truncated); }), kRsErrInvalidFormat);

    QTemporaryDir dir;
    EXPECT_EQ(ErrorOf([&] { bad->Open(dir.path()); }), kRsErrOpeningFile);
    EXPECT_EQ(ErrorOf([&] { bad->Open(QStringLiteral("/dev/null")); }), kRsErrOpeningFile);
    EXPECT_EQ(bad->State(), adStateClosed);
}

TEST(RecordSetStream, DeviceReadAndWrite)
{
    auto rs = MakeSample();
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    rs->Save(out);
    out.close();
    QBuffer in(&bytes);
    auto back = RecordSet::Create();
    back->Open(in);
    EXPECT_EQ(Dump(*back), Dump(*rs));
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_EQ(ErrorOf([&] { rs->Save(readOnly); }), kRsErrWriteFile);
}

TEST(RecordSetStream, AFileTheDiskCutsShortIsNotPutInPlace)
{
    // A record set and a picture whose files are larger than the room left
    // on a "full disk": each save fails and the file that was there stays.
    auto rs = RecordSet::Create();
    rs->Fields().Append("Text", adLongVarWChar, 536870910);
    rs->Open();
    rs->AddNew(QVariantList{QString(8000, QLatin1Char('x'))});
    QImage picture(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, (x * y) & 0xff));
    QTemporaryDir dir;
    const QString records = dir.filePath("records.rst");
    const QString image = dir.filePath("picture.png");
    for (const QString &path : {records, image}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("what was there");
    }
    {
        const kvtest::FileSizeLimit full(1024);
        ASSERT_TRUE(full.Ok());
        EXPECT_EQ(ErrorOf([&] { rs->Save(records); }), kRsErrWriteFile);
        QString error;
        EXPECT_FALSE(platform::SaveImageFile(picture, image, platform::kImagePng, 96, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    for (const QString &path : {records, image}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("what was there")) << path.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// Whatever the writer writes, the reader takes: many fields and long names
// come back as they went, on every path Open reads.
TEST(RecordSetStream, WideRecordSetsAndLongNamesComeBack)
{
    const struct {
        const char *what;
        int32_t fields;
        int32_t nameUnits;
    } cases[] = {
        {"4,097 fields", 4097, 6},
        {"16,384 fields", 16384, 6},
        {"40,000 fields", 40000, 6},
        {"a name of 5,000 characters", 2, 5000},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto rs = RecordSet::Create();
        QVariantList values;
        for (int32_t i = 0; i < c.fields; ++i) {
            const QString digits = QString::number(i);
            rs->Fields().Append(QString(c.nameUnits - digits.size(), QLatin1Char('f')) + digits,
                                i % 2 ? adInteger : adVarWChar);
            values << (i % 2 ? QVariant(i) : QVariant(QStringLiteral("v%1").arg(i)));
        }
        rs->Open();
        rs->AddNew(values);
        const QByteArray bytes = rs->SaveToBytes();
        const QString path = dir.filePath("wide.rst");
        rs->Save(path);
        QBuffer buffer;
        buffer.setData(bytes);
        rstest::SequentialDevice sequential(bytes);
        const std::vector<std::pair<const char *, std::function<void(RecordSet &)>>> opens = {
            {"bytes", [&](RecordSet &r) { r.OpenFromBytes(bytes); }},
            {"file", [&](RecordSet &r) { r.Open(path); }},
            {"device", [&](RecordSet &r) { r.Open(buffer); }},
            {"sequential device", [&](RecordSet &r) { r.Open(sequential); }},
        };
        for (const auto &open : opens) {
            SCOPED_TRACE(open.first);
            auto back = RecordSet::Create();
            ASSERT_EQ(ErrorOf([&] { open.second(*back); }), 0);
            ASSERT_EQ(back->Fields().Count(), c.fields);
            EXPECT_EQ(Dump(*back), Dump(*rs));
        }
    }
}

// The reader bounds a field count by the bytes there are, before it holds
// anything for the fields, and still finds a name given twice among many.
TEST(RecordSetStream, AFieldCountIsBoundedByTheBytesThereAre)
{
    auto rs = RecordSet::Create();
    for (int32_t i = 0; i < 5000; ++i)
        rs->Fields().Append(QStringLiteral("f%1").arg(i), adInteger);
    rs->Open();
    const QByteArray good = rs->SaveToBytes();
    for (const uint32_t count : {5001u, 0x7fffffffu, 0x80000000u, 0xffffffffu}) {
        SCOPED_TRACE(count);
        auto bad = RecordSet::Create();
        EXPECT_EQ(ErrorOf([&] { bad->OpenFromBytes(Patch32(good, 12, count)); }), kRsErrInvalidFormat);
    }
    // The last field named as the first: "f0" and "f4999" are equally long.
    QByteArray twice = good;
    const QByteArray last = QStringLiteral("f4999").toUtf8();
    QByteArray lastUnits;
    for (const char ch : last)
        lastUnits += QByteArray(1, ch) + QByteArray(1, '\0');
    const qsizetype at = twice.indexOf(lastUnits);
    ASSERT_GT(at, 0);
    ASSERT_EQ(qFromLittleEndian<quint32>(twice.constData() + at - 4), 5u);
    twice.replace(at - 4, 4 + 10, QByteArray("\x02\0\0\0", 4) + QByteArray("f\0" "0\0", 4));
    auto bad = RecordSet::Create();
    try {
        bad->OpenFromBytes(twice);
        FAIL();
    } catch (const ComError &e) {
        EXPECT_TRUE(e.Description().contains("twice")) << e.Description().toStdString();
    }
}

// A saved record set may be as large as the memory budget, and no larger:
// a file, a device and a sequential device just above it are refused before
// they are read, the same set at the budget is taken.
TEST(RecordSetStream, OpenTakesWhatTheMemoryBudgetHolds)
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("Text", adLongVarWChar, 536870910);
    rs->Open();
    rs->AddNew(QVariantList{QString(300 * 1024, QLatin1Char('x'))});
    const QByteArray bytes = rs->SaveToBytes();
    QTemporaryDir dir;
    const QString path = dir.filePath("big.rst");
    rs->Save(path);
    struct Guard {
        ~Guard() { platform::SetMemoryBudget(0); }
    } guard;
    for (const int64_t budget : {int64_t(bytes.size()), int64_t(bytes.size()) - 1}) {
        platform::SetMemoryBudget(budget);
        EXPECT_EQ(RecordSet::MaxOpenBytes(), budget);
        const int32_t expected = budget >= bytes.size() ? 0 : kRsErrInvalidFormat;
        QBuffer buffer;
        buffer.setData(bytes);
        rstest::SequentialDevice sequential(bytes);
        const std::vector<std::pair<const char *, std::function<void(RecordSet &)>>> opens = {
            {"file", [&](RecordSet &r) { r.Open(path); }},
            {"device", [&](RecordSet &r) { r.Open(buffer); }},
            {"sequential device", [&](RecordSet &r) { r.Open(sequential); }},
        };
        for (const auto &open : opens) {
            SCOPED_TRACE(testing::Message() << open.first << " at a budget of " << budget);
            auto back = RecordSet::Create();
            EXPECT_EQ(ErrorOf([&] { open.second(*back); }), expected);
        }
    }
}

} // namespace KV_UNITY_ID
