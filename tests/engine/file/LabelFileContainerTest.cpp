#include "SampleJob.h"

#include "engine/control/LibraryInfo.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "platform/RecordSet.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using kvtest::SampleJob;

namespace {

SampleJob MakeJob()
{
    SampleJob job;
    job.caption = QStringLiteral("Shelf labels");
    job.labelWidth = 63.5f;
    job.copies = 3;
    job.tag = QStringLiteral("host tag");
    job.ucTag = QVariant::fromValue(qint32(11));
    for (const char *key : {"prices", ""}) {
        kvtest::SampleGroup g;
        g.key = QString::fromLatin1(key);
        g.back->SetColors(0x00FF00, 0x0000FF, 255, 64, 90);
        g.data->SetTable(QStringLiteral("Items"));
        g.data->SetPassword(QStringLiteral("pw-of-") + g.key);
        g.content->Add(kvest_PlainText, QStringLiteral("Price: "));
        g.content->Add(kvest_Field, QString(), QStringLiteral("Price"));
        job.groups.push_back(std::move(g));
    }
    auto rows = platform::RecordSet::Create();
    rows->Fields().Append(QStringLiteral("Price"), platform::adInteger);
    rows->Open();
    rows->AddNew({qint32(199)});
    job.groups[0].data->SetRecordset(rows);
    kvtest::SamplePageBox box;
    box.key = QStringLiteral("footer");
    box.content->Add(kvest_Reference, QString(), QString(), kvmt_CurrentPage);
    job.boxes.push_back(std::move(box));
    return job;
}

QByteArray SaveToBytes(SampleJob &job, int32_t type)
{
    QVariant target = QByteArray();
    EXPECT_EQ(SaveLabelFile(job, target, type), type);
    return target.toByteArray();
}

int LoadError(SampleJob &job, const QVariant &source, int32_t *result = nullptr)
{
    try {
        const int32_t r = LoadLabelFile(job, source);
        if (result)
            *result = r;
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

void ExpectSameJob(const SampleJob &a, const SampleJob &b)
{
    ASSERT_EQ(a.groups.size(), b.groups.size());
    for (size_t i = 0; i < a.groups.size(); ++i) {
        EXPECT_EQ(a.groups[i].key, b.groups[i].key);
        EXPECT_EQ(a.groups[i].back->Color2(), b.groups[i].back->Color2());
        EXPECT_EQ(a.groups[i].back->Blend2(), b.groups[i].back->Blend2());
        EXPECT_EQ(a.groups[i].data->Table(), b.groups[i].data->Table());
        ASSERT_EQ(a.groups[i].content->Count(), b.groups[i].content->Count());
        EXPECT_EQ(JoinRtfCaptions(a.groups[i].content), JoinRtfCaptions(b.groups[i].content));
    }
    ASSERT_EQ(a.boxes.size(), b.boxes.size());
    for (size_t i = 0; i < a.boxes.size(); ++i)
        EXPECT_EQ(JoinRtfCaptions(a.boxes[i].content), JoinRtfCaptions(b.boxes[i].content));
}

// A bag image with the identity entries given and one label group.
QByteArray ImageWith(const QVariant &identity, const QVariant &fileVersion)
{
    PropertyBag bag;
    bag.WriteProperty("LabelGroups", qint32(1));
    bag.WriteProperty("LabelGroup1Key", QStringLiteral("g"));
    bag.WriteProperty("PageBoxes", qint32(0));
    if (identity.isValid())
        bag.WriteProperty("Brennick", identity);
    bag.WriteProperty("FileType", qint32(kvFT_Labels));
    if (fileVersion.isValid())
        bag.WriteProperty("FileVersion", fileVersion);
    return bag.Contents();
}

} // namespace

TEST(LabelFile, FileHoldsDescriptorThenTheByteArrayImage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("job.lbl");
    SampleJob job = MakeJob();
    QVariant target = path;
    ASSERT_EQ(SaveLabelFile(job, target, kvFT_Labels | kvFT_Settings), kvFT_Labels | kvFT_Settings);
    const QByteArray image = SaveToBytes(job, kvFT_Labels | kvFT_Settings);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), image.size() + 12);
    const uint32_t n = static_cast<uint32_t>(image.size());
    const QByteArray descriptor =
        QByteArray::fromHex("11200100") + QByteArray(reinterpret_cast<const char *>(&n), 4) + QByteArray(4, '\0');
    EXPECT_EQ(bytes.left(12).toHex(), descriptor.toHex());
    EXPECT_EQ(bytes.mid(12), image);
    EXPECT_EQ(LabelFileBytes(image), bytes);
}

TEST(LabelFile, RoundTripsThroughFileAndByteArrays)
{
    QTemporaryDir dir;
    SampleJob job = MakeJob();
    const int32_t all = kvFT_Settings | kvFT_Layout | kvFT_Labels | kvFT_PrintSettings;
    QVariant path = dir.filePath("all.lbl");
    ASSERT_EQ(SaveLabelFile(job, path, all), all);
    const QByteArray image = SaveToBytes(job, all);

    const QVariant sources[] = {path, QVariant(image), QVariant(LabelFileBytes(image)),
                                QVariant(LabelFileBytes(image) + QByteArray("trailing bytes"))};
    for (const QVariant &source : sources) {
        SampleJob control;
        SampleJob staging;
        staging.commitTo = &control;
        int32_t result = -1;
        EXPECT_EQ(LoadError(staging, source, &result), 0);
        EXPECT_EQ(result, all);
        EXPECT_EQ(staging.commits, 1);
        EXPECT_EQ(control.caption, "Shelf labels");
        EXPECT_EQ(control.labelWidth, 63.5f);
        EXPECT_EQ(control.copies, 3);
        EXPECT_EQ(control.tag.toString(), "host tag");
        EXPECT_EQ(control.ucTag.toInt(), 11);
        EXPECT_FALSE(staging.readLegacy);
        ExpectSameJob(job, control);
        ASSERT_TRUE(control.groups[0].data->HasRecordset());
        EXPECT_EQ(control.groups[0].data->Recordset()->RecordCount(), 1);
        EXPECT_FALSE(control.groups[1].data->HasRecordset());
        // The password stayed in memory only.
        for (const auto &g : control.groups)
            EXPECT_TRUE(g.data->Password().isEmpty());
    }
    EXPECT_FALSE(image.contains("pw-of-prices"));
    EXPECT_EQ(ReadFileTypeOf(path.toString()), all);
    EXPECT_EQ(ReadFileVersionOf(path.toString()), LibraryVersionText());
}

TEST(LabelFile, SaveTypeDecidesWhatIsWrittenAndRead)
{
    SampleJob job = MakeJob();
    // Labels only: "Tag" and "UCTag" are written but not read back.
    const QByteArray labels = SaveToBytes(job, kvFT_Labels);
    PropertyBag bag;
    bag.SetContents(labels);
    EXPECT_EQ(bag.ReadProperty("Tag").toString(), "host tag");
    SampleJob control;
    SampleJob staging;
    staging.commitTo = &control;
    EXPECT_EQ(LoadLabelFile(staging, labels), kvFT_Labels);
    EXPECT_FALSE(control.tag.isValid());
    EXPECT_EQ(control.groups.size(), 2u);

    // Layout only: no groups; unknown bits are kept in "FileType".
    const QByteArray layout = SaveToBytes(job, kvFT_Layout | 16);
    SampleJob control2;
    SampleJob staging2;
    staging2.commitTo = &control2;
    EXPECT_EQ(LoadLabelFile(staging2, layout), kvFT_Layout | 16);
    EXPECT_EQ(control2.labelWidth, 63.5f);
    EXPECT_TRUE(control2.groups.empty());
    EXPECT_EQ(control2.tag.toString(), "host tag");

    // 20 = labels + 16.
    EXPECT_EQ(LoadLabelFile(staging, SaveToBytes(job, 20)), 20);
}

TEST(LabelFile, LoadingTwiceAppendsWithEmptiedKeys)
{
    SampleJob job = MakeJob();
    const QByteArray image = SaveToBytes(job, kvFT_Labels);
    SampleJob control;
    for (int round = 0; round < 2; ++round) {
        SampleJob staging;
        staging.commitTo = &control;
        EXPECT_EQ(LoadLabelFile(staging, image), kvFT_Labels);
    }
    ASSERT_EQ(control.groups.size(), 4u);
    EXPECT_EQ(control.groups[0].key, "prices");
    EXPECT_EQ(control.groups[2].key, "");
    ASSERT_EQ(control.boxes.size(), 2u);
    EXPECT_EQ(control.boxes[0].key, "footer");
    EXPECT_EQ(control.boxes[1].key, "");
}

TEST(LabelFile, IdentityIsChecked)
{
    struct Case {
        const char *what;
        QVariant identity;
        int error;
        int32_t result;
    } cases[] = {
        {"right identity", QStringLiteral("BarcodeLabelPrinter"), 0, kvFT_Labels},
        {"other letter case", QStringLiteral("BarcodeLabelprinter"), platform::kErrInvalidFileFormat, -1},
        {"not a text", QVariant::fromValue(qint32(1)), platform::kErrInvalidFileFormat, -1},
        {"no identity", QVariant(), 0, 0},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        const QByteArray image = ImageWith(c.identity, QStringLiteral("5.0.0"));
        SampleJob control;
        SampleJob staging;
        staging.commitTo = &control;
        int32_t result = -1;
        EXPECT_EQ(LoadError(staging, image, &result), c.error) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(control.groups.size(), c.result > 0 ? 1u : 0u) << c.what;

        const QString path = dir.filePath("id.lbl");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(LabelFileBytes(image));
        file.close();
        int error = 0;
        try {
            EXPECT_EQ(ReadFileTypeOf(path), c.result > 0 ? kvFT_Labels : 0) << c.what;
        } catch (const platform::ComError &e) {
            error = e.Number();
        }
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(LabelFile, FileVersionAndLegacyFiles)
{
    struct Case {
        QVariant version;
        const char *reported;
        bool legacy;
    } cases[] = {
        {QVariant(), "Beta", true},
        {QStringLiteral("2.2.103"), "2.2.103", false},
        {QStringLiteral("1.4.7"), "1.4.7", true},
        {QStringLiteral("1"), "1", true},
        {QStringLiteral("10.0"), "10.0", false},
        {QStringLiteral("x.1"), "x.1", false},
        {QString(), "", true},
        {QStringLiteral("1b.0"), "1b.0", true},
        {QStringLiteral("01.5"), "01.5", true},
        {QStringLiteral(" 1.5"), " 1.5", true},
        {QStringLiteral("1.0.0"), "1.0.0", true},
        {QStringLiteral("12.0"), "12.0", false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("v.lbl");
    for (const Case &c : cases) {
        const QByteArray image = ImageWith(QStringLiteral("BarcodeLabelPrinter"), c.version);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(LabelFileBytes(image));
        file.close();
        EXPECT_EQ(ReadFileVersionOf(path), QString::fromLatin1(c.reported));
        PropertyBag bag;
        bag.SetContents(image);
        EXPECT_EQ(IsLegacyFile(bag), c.legacy) << c.reported;
        SampleJob staging;
        EXPECT_EQ(LoadLabelFile(staging, image), kvFT_Labels);
        EXPECT_EQ(staging.readLegacy, c.legacy) << c.reported;
    }
    EXPECT_EQ(ReadFileTypeOf(dir.filePath("missing.lbl")), 0);
    EXPECT_EQ(ReadFileVersionOf(dir.filePath("missing.lbl")), QString());
}

TEST(LabelFile, OrdinaryFailuresReturnZeroAndChangeNothing)
{
    QTemporaryDir dir;
    const QString notLabel = dir.filePath("text.txt");
    {
        QFile f(notLabel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just some text, not a label file");
    }
    // A complete label file of file type 0 holds no part of a job.
    QVariant typeZero = QByteArray();
    {
        SampleJob job = MakeJob();
        SaveLabelFile(job, typeZero, 0);
        ASSERT_FALSE(typeZero.toByteArray().isEmpty());
    }
    const QVariant sources[] = {QVariant(),
                                typeZero,
                                QVariant(QByteArray()),
                                QVariant(QByteArray(12, '\0')),
                                QVariant(QByteArray("not an image at all")),
                                QVariant(dir.filePath("none.lbl")),
                                QVariant(notLabel),
                                QVariant(qint32(5))};
    for (const QVariant &source : sources) {
        SampleJob control;
        SampleJob staging;
        staging.commitTo = &control;
        int32_t result = -1;
        EXPECT_EQ(LoadError(staging, source, &result), 0);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(staging.commits, 0);
    }
    // Save targets of another kind, and an empty path.
    SampleJob job = MakeJob();
    QVariant number = qint32(1);
    EXPECT_EQ(SaveLabelFile(job, number, kvFT_Labels), 0);
    EXPECT_EQ(number.toInt(), 1);
    QVariant empty = QString();
    EXPECT_EQ(SaveLabelFile(job, empty, kvFT_Labels), 0);
    QVariant intoDir = dir.path();
    EXPECT_EQ(SaveLabelFile(job, intoDir, kvFT_Labels), 0);
}

// A load that fails part-way leaves the job as it was: the staging job is
// never committed.
TEST(LabelFile, LoadThatFailsPartWayCommitsNothing)
{
    PropertyBag bag;
    bag.WriteProperty("LabelGroups", qint32(2));
    bag.WriteProperty("LabelGroup1Key", QStringLiteral("first"));
    // LabelGroup2Key is missing: the group reader fails there.
    bag.WriteProperty("LabelGroup2BackColorsColor1", qint32(0));
    bag.WriteProperty("Brennick", QStringLiteral("BarcodeLabelPrinter"));
    bag.WriteProperty("FileType", qint32(kvFT_Labels));
    bag.WriteProperty("FileVersion", QStringLiteral("5.0.0"));
    SampleJob control = MakeJob();
    SampleJob staging;
    staging.commitTo = &control;
    EXPECT_EQ(LoadLabelFile(staging, bag.Contents()), 0);
    EXPECT_EQ(staging.commits, 0);
    EXPECT_EQ(control.groups.size(), 2u);

    // A count far above what the image holds: 321, at once.
    PropertyBag huge;
    huge.WriteProperty("LabelGroups", qint32(2000000000));
    huge.WriteProperty("Brennick", QStringLiteral("BarcodeLabelPrinter"));
    huge.WriteProperty("FileType", qint32(kvFT_Labels));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(LoadError(staging, huge.Contents()), platform::kErrInvalidFileFormat);
    // Milliseconds; a reader that went through the count would take minutes.
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_EQ(staging.commits, 0);
}

TEST(LabelFile, SaveReplacesTheFileWholeAndAFailedSaveKeepsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("job.lbl");
    SampleJob big = MakeJob();
    for (int i = 0; i < 20; ++i)
        big.groups.push_back(kvtest::SampleGroup{});
    QVariant target = path;
    ASSERT_GT(SaveLabelFile(big, target, kvFT_Labels), 0);
    const qint64 bigSize = QFileInfo(path).size();

    SampleJob small;
    small.groups.push_back(kvtest::SampleGroup{});
    ASSERT_GT(SaveLabelFile(small, target, kvFT_Labels), 0);
    const QByteArray smallImage = SaveToBytes(small, kvFT_Labels);
    EXPECT_EQ(QFileInfo(path).size(), smallImage.size() + 12); // no old tail
    EXPECT_LT(QFileInfo(path).size(), bigSize);
    SampleJob staging;
    EXPECT_EQ(LoadLabelFile(staging, target), kvFT_Labels);
    EXPECT_EQ(staging.groups.size(), 1u);

    // A writer that fails: result 0, the old file unchanged.
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    SampleJob failing = MakeJob();
    failing.failWritingLabels = true;
    EXPECT_EQ(SaveLabelFile(failing, target, kvFT_Labels), 0);
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);
    QVariant bytes = QByteArray("untouched");
    EXPECT_EQ(SaveLabelFile(failing, bytes, kvFT_Labels), 0);
    EXPECT_EQ(bytes.toByteArray(), "untouched");
}

TEST(LabelFile, TruncatedOrOverlongDescriptorIsADamagedFile)
{
    QTemporaryDir dir;
    SampleJob job = MakeJob();
    const QByteArray file = LabelFileBytes(SaveToBytes(job, kvFT_Labels));
    const QString path = dir.filePath("cut.lbl");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file.left(file.size() - 5));
    f.close();
    SampleJob staging;
    EXPECT_EQ(LoadError(staging, path), platform::kErrInvalidFileFormat);
    EXPECT_THROW(ReadFileTypeOf(path), platform::ComError);
    EXPECT_EQ(staging.commits, 0);
}

// A label file may hold an image of up to 4 GiB, all its descriptor can
// announce: a sound file beyond 2 GiB is measured against the memory like
// any other, and one the budget cannot hold is refused for its memory,
// naming the file and what it needs, not as damaged. (Sparse files: the
// images' headers are checked before the rest is read, so nothing is.)
TEST(LabelFile, AFileBeyondTwoGigabytesIsMeasuredAgainstTheMemory)
{
    QTemporaryDir dir;
    SampleJob job = MakeJob();
    const QByteArray image = SaveToBytes(job, kvFT_Labels);
    platform::SetMemoryBudget(int64_t(256) << 20);
    for (const uint32_t announced : {0x80000000u, 0xC0000000u, 0xFFFFFFFFu}) {
        const QString path = dir.filePath(QStringLiteral("large-%1.lbl").arg(announced));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(LabelFileDescriptor(announced) + image.left(PropertyBag::kImageHeaderSize));
            ASSERT_TRUE(f.resize(kLabelFileDescriptorSize + qint64(announced)));
        }
        SampleJob staging;
        QString refusal;
        try {
            LoadLabelFile(staging, path);
        } catch (const platform::ComError &e) {
            EXPECT_EQ(e.Number(), platform::kErrInvalidFileFormat);
            refusal = e.Description();
        }
        EXPECT_TRUE(refusal.contains(path) && refusal.contains(QStringLiteral("needs")) &&
                    refusal.contains(QStringLiteral("256.00 MB")))
            << announced << ": " << refusal.toStdString();
        EXPECT_EQ(staging.commits, 0);
    }
    platform::SetMemoryBudget(0);
}

// Mutated real files: every load ends in a clean load, a 0, or error 321.
TEST(LabelFile, MutatedFilesLoadCleanlyOrFailWith321)
{
    SampleJob job = MakeJob();
    auto chunk = RtfStringEx::Create();
    chunk->SetPlainText(QStringLiteral("tag chunk"));
    job.groups[0].data->SetExtra2(QVariant::fromValue(chunk));
    job.groups[0].content->Item(1)->SetFont(std::make_shared<QFont>(QStringLiteral("DejaVu Sans")));
    const int32_t all = kvFT_Settings | kvFT_Layout | kvFT_Labels | kvFT_PrintSettings;
    const QByteArray seeds[] = {SaveToBytes(job, all), LabelFileBytes(SaveToBytes(job, kvFT_Labels))};
    QRandomGenerator random(20261213);
    int loaded = 0;
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = seeds[round % 2];
        kvtest::MutateBytes(bytes, random, 4);
        SampleJob staging;
        int32_t result = -1;
        const int error = LoadError(staging, bytes, &result);
        ASSERT_TRUE(error == 0 || error == platform::kErrInvalidFileFormat) << round << " error " << error;
        if (error != 0) {
            ++refused;
            EXPECT_EQ(staging.commits, 0);
        } else if (result != 0) {
            ++loaded;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(loaded, 0);
}

} // namespace KV_UNITY_ID
