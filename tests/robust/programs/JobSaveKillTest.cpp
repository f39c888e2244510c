// The main window's Save, killed: a window holds a large job (texts,
// barcodes, graphics with embedded pictures, a group bound to the records
// of a CSV file) that the user saves over the job's file. A child process,
// the test started again with the same window and job, runs the window's
// save and is killed with SIGKILL at a random moment, a hundred times. After every kill the file is byte for
// byte the old job or the complete new one, and the program opens either
// with every element, every picture and the binding.
#include "support/KillRounds.h"

#include "app/support/ScriptedMessageSeam.h"
#include "app/support/SettingsSandbox.h"

#include "app/datasource/ConnectionTypes.h"
#include "app/datasource/DataSource.h"
#include "app/mainwindow/MainWindow.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/Barcodes.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/RecordSet.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <random>
#include <vector>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;
using namespace QuillmarkTest;

namespace {

constexpr int kGroups = 25;
constexpr int kTexts = 50;
constexpr int kBarcodes = 20;
constexpr int kGraphics = 10;
constexpr int kRecords = 400;
constexpr int32_t kJobParts = kvFT_Layout | kvFT_Labels | kvFT_PrintSettings;

const int32_t kBarcodeKinds[] = {kvCode39, kvCode128, kvQRCode};

QString Caption(int generation, int group, int text)
{
    return QStringLiteral("Generation %1, group %2, text %3: Rue de la Paix %4, 75002 Paris")
        .arg(generation)
        .arg(group)
        .arg(text)
        .arg(text + 1);
}

QString Code(int generation, int group, int barcode)
{
    return QStringLiteral("G%1-%2-%3").arg(generation).arg(group).arg(barcode);
}

// Small PNG pictures of noise, different for every generation, so that the
// pictures take room in the file and cannot be mistaken for each other.
std::vector<QByteArray> Pictures(int generation)
{
    std::vector<QByteArray> pictures;
    std::mt19937 rng(static_cast<unsigned>(generation) * 7919u);
    for (int p = 0; p < 8; ++p) {
        QImage image(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, rng() & 0xFFFFFFu);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pictures.push_back(bytes);
    }
    return pictures;
}

// The records file of a generation: name, street, city, sku.
void WriteCsv(const QString &path, int generation)
{
    QByteArray text = "name,street,city,sku\n";
    for (int r = 1; r <= kRecords; ++r)
        text += QStringLiteral("Name %1-%2,Street %3,City %4,SKU%1%2\n")
                    .arg(generation)
                    .arg(r)
                    .arg(r * 3)
                    .arg(r % 17)
                    .toUtf8();
    SettingsSandbox::WriteBytes(path, text);
}

// Replaces the window's job with generation `generation`: kGroups groups of
// texts, barcodes and graphics with pictures; the first group is bound to
// the records of csv as the data wizard binds a text file.
void BuildJob(LabelPrinter &c, int generation, const QString &csv)
{
    const std::vector<QByteArray> pictures = Pictures(generation);
    c.SetScreenUpdate(false);
    c.LabelGroups()->Clear();
    for (int g = 1; g <= kGroups; ++g) {
        const auto group = c.LabelGroups()->Add(g == 1 ? kRecords : 1);
        group->SetName(QStringLiteral("Group %1 of generation %2").arg(g).arg(generation));
        for (int t = 0; t < kTexts; ++t)
            group->Texts()->Add(Caption(generation, g, t));
        for (int b = 0; b < kBarcodes; ++b)
            ASSERT_TRUE(group->Barcodes()->Add(kBarcodeKinds[b % 3], Code(generation, g, b)));
        for (int p = 0; p < kGraphics; ++p)
            group->Graphics()->Add()->ImagePlus()->SetPicture(QVariant(pictures[(g + p) % pictures.size()]));
    }

    Quillmark5::cDataSource source;
    bool ok = false;
    QString error;
    const auto records = source.RsText(csv, true, QStringLiteral(","), ok, true, QString(), false, error);
    ASSERT_TRUE(ok && records) << error.toStdString();
    const auto holder = c.LabelGroups()->Item(1)->DataHolder();
    holder->SetConnectionType(Quillmark5::kConnectionDelimitedText);
    holder->SetFile(csv);
    holder->SetUseHeader(true);
    holder->SetFieldDelimiter(QStringLiteral(","));
    // The job keeps the records it was saved with; a refresh on opening
    // would read them from the file instead and hide what the save wrote.
    holder->SetAutoUpdate(false);
    holder->SetRecordset(records);
    holder->SetCount(records->RecordCount());
}

// The job a window holds is generation `generation`, whole.
void ExpectJob(const LabelPrinter &c, int generation, const QString &csv)
{
    const std::vector<QByteArray> pictures = Pictures(generation);
    ASSERT_EQ(c.LabelGroups()->Count(), kGroups);
    int wrongTexts = 0, wrongCodes = 0, wrongPictures = 0;
    for (int g = 1; g <= kGroups; ++g) {
        const auto group = c.LabelGroups()->Item(g);
        EXPECT_EQ(group->Name(), QStringLiteral("Group %1 of generation %2").arg(g).arg(generation));
        ASSERT_EQ(group->Texts()->Count(), kTexts) << "group " << g;
        ASSERT_EQ(group->Barcodes()->Count(), kBarcodes) << "group " << g;
        ASSERT_EQ(group->Graphics()->Count(), kGraphics) << "group " << g;
        for (int t = 0; t < kTexts; ++t)
            wrongTexts += group->Texts()->Item(t + 1)->Caption() != Caption(generation, g, t);
        for (int b = 0; b < kBarcodes; ++b) {
            const auto barcode = group->Barcodes()->Item(b + 1);
            wrongCodes += barcode->CodeType() != kBarcodeKinds[b % 3] || barcode->code() != Code(generation, g, b);
        }
        for (int p = 0; p < kGraphics; ++p) {
            const auto image = group->Graphics()->Item(p + 1)->ImagePlus();
            wrongPictures += !image->HasPicture() || image->GdipSourceStream() != pictures[(g + p) % pictures.size()];
        }
    }
    EXPECT_EQ(wrongTexts, 0);
    EXPECT_EQ(wrongCodes, 0);
    EXPECT_EQ(wrongPictures, 0);

    const auto holder = c.LabelGroups()->Item(1)->DataHolder();
    EXPECT_EQ(holder->ConnectionType(), Quillmark5::kConnectionDelimitedText);
    EXPECT_EQ(holder->File(), csv);
    EXPECT_EQ(holder->FieldDelimiter(), QStringLiteral(","));
    EXPECT_TRUE(holder->UseHeader());
    const auto records = holder->Recordset();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->RecordCount(), kRecords);
    records->MoveFirst();
    for (int r = 1; r <= kRecords; ++r, records->MoveNext()) {
        ASSERT_FALSE(records->IsEOF());
        if (records->Fields().Item(QStringLiteral("name")).Value().toString() !=
                QStringLiteral("Name %1-%2").arg(generation).arg(r) ||
            records->Fields().Item(QStringLiteral("sku")).Value().toString() !=
                QStringLiteral("SKU%1%2").arg(generation).arg(r)) {
            ADD_FAILURE() << "record " << r << " differs";
            break;
        }
    }
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

class JobSaveKill : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(Quillmark5::LoadLanguageFile(error)) << error.toStdString();
        Quillmark5::SetLanguageIndex(Quillmark5::kEnglish);
        previousSeam_ = Quillmark5::SetMessageSeam(messages_);
        ASSERT_TRUE(folder_.IsValid());
    }
    void TearDown() override { Quillmark5::SetMessageSeam(previousSeam_); }

    // The program opening a job file from its command line.
    std::unique_ptr<Quillmark5::MainWindow> Opened(const QString &path)
    {
        auto window = std::make_unique<Quillmark5::MainWindow>();
        window->SetCommandLineFile(path);
        window->LoadWindow();
        EXPECT_FALSE(window->State().CommandLineLoadFailed) << path.toStdString();
        return window;
    }

    SettingsSandbox sandbox_;
    std::shared_ptr<ScriptedMessageSeam> messages_ = std::make_shared<ScriptedMessageSeam>();
    std::shared_ptr<Quillmark5::MessageSeam> previousSeam_;
    KillTestFolder folder_{QStringLiteral("qm-job-save-kill")};
};

TEST_F(JobSaveKill, SavedJobIsOldOrCompleteNewAfterEveryKill)
{
    const QString path = folder_.FilePath(QStringLiteral("job.lpa"));
    const QString newPath = folder_.FilePath(QStringLiteral("expected-new.lpa"));
    const QString oldCsv = folder_.FilePath(QStringLiteral("old.csv"));
    const QString newCsv = folder_.FilePath(QStringLiteral("new.csv"));

    // The user's window: the old job saved, then changed into the new one.
    // A saving child makes the window and the new job again the same way;
    // the files and what they hold are the test's alone.
    auto window = std::make_unique<Quillmark5::MainWindow>();
    window->LoadWindow();
    Quillmark5::JobState &state = window->Session().State();
    state.JobFileType = kJobParts;
    QByteArray oldBytes, newBytes;
    if (!testsupport::InBoundedChild()) {
        WriteCsv(oldCsv, 1);
        WriteCsv(newCsv, 2);
        BuildJob(*window->lbpMain(), 1, oldCsv);
        ASSERT_FALSE(HasFatalFailure());
        state.JobFile = path;
        ASSERT_TRUE(window->Session().FileSave(1));
        oldBytes = ReadAll(path);
    }
    BuildJob(*window->lbpMain(), 2, newCsv);
    ASSERT_FALSE(HasFatalFailure());
    if (!testsupport::InBoundedChild()) {
        state.JobFile = newPath;
        ASSERT_TRUE(window->Session().FileSave(1));
        newBytes = ReadAll(newPath);
        ASSERT_TRUE(QFile::remove(newPath));
        ASSERT_GT(oldBytes.size(), 1'000'000) << "the job should be large";
        ASSERT_NE(oldBytes, newBytes);

        // Both files open whole in the program. After every kill the file is
        // byte for byte one of them, so it opens the same way.
        for (const auto &[bytes, generation, csv] :
             {std::tuple{oldBytes, 1, oldCsv}, std::tuple{newBytes, 2, newCsv}}) {
            SCOPED_TRACE(generation);
            const QString copy = folder_.FilePath(QStringLiteral("check.lpa"));
            ASSERT_TRUE(WriteAll(copy, bytes));
            const auto opened = Opened(copy);
            ExpectJob(*opened->lbpMain(), generation, csv);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(QFile::remove(copy));
        }
    }
    state.JobFile = path;
    state.IsDirty = true;

    FileSaveKillRounds rounds(folder_.Path(), QStringLiteral("job.lpa"), oldBytes, newBytes);
    rounds.save = [&] { return window->Session().FileSave(1); };
    constexpr int kRounds = 100;
    // On a busy machine the write can be short beside the whole save: up to
    // 400 more rounds until one kill lands inside it.
    rounds.Run(kRounds, 0x6a0b5a7eu, 400);
    ASSERT_FALSE(HasFatalFailure());

    // The file as the last round left it, through the program's own opening.
    const QByteArray last = rounds.Now();
    ExpectJob(*Opened(path)->lbpMain(), last == oldBytes ? 1 : 2, last == oldBytes ? oldCsv : newCsv);

    // Both outcomes must have occurred, and some kills must have hit the save
    // while it wrote, or the rounds proved nothing.
    EXPECT_GT(rounds.sawOld, 0);
    EXPECT_GT(rounds.sawNew, 0);
    EXPECT_GT(rounds.killedWhileWriting, 0);
    EXPECT_TRUE(messages_->shown.empty());
    std::printf("[ robust ] %d kills within %lld ms saves of %lld bytes: %d left the old file (%d killed while "
                "writing), %d the new one (%d saves had ended)\n",
                kRounds, static_cast<long long>(rounds.SaveNs() / 1'000'000), static_cast<long long>(newBytes.size()),
                rounds.sawOld, rounds.killedWhileWriting, rounds.sawNew, rounds.finishedRounds);
}

} // namespace

} // namespace KV_UNITY_ID
