// A label file whose picture this computer cannot decode, on every road
// that reads it: the window opens the job and says which picture and why,
// and saving it writes the picture's bytes back unchanged; /P refuses to
// print it with its refusal status; an export of its labels or sheets is
// refused; a picture filled from data that does not decode is reported
// with its file and why. A picture beyond the memory budget refuses the
// file on each road, naming the file and the memory.
#include "JobFilesFixture.h"

#include "app/export/ExportEngines.h"
#include "app/export/ExportProgress.h"
#include "app/merge/LabelMerge.h"
#include "app/shell/Startup.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Geometrics.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "platform/ComError.h"
#include "platform/MemoryBudget.h"
#include "platform/RecordSet.h"

#include "support/UndecodedPictureJob.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::JobFilesTest;

namespace {

struct SmallMachine {
    SmallMachine() { platform::SetMemoryBudget(int64_t(256) << 20); }
    ~SmallMachine() { platform::SetMemoryBudget(0); }
};

// The reason as the English text table words it.
QString Reason(kvtest::Undecodable why)
{
    switch (why) {
    case kvtest::Undecodable::NotAPicture: return QStringLiteral("it is not a picture in a format this program reads");
    case kvtest::Undecodable::Damaged: return QStringLiteral("its data is damaged or cut short");
    case kvtest::Undecodable::TooManyScans: return QStringLiteral("far more scans than any real picture has");
    case kvtest::Undecodable::TooLarge: break;
    }
    return QStringLiteral("memory");
}

// Names the picture's element, its group and why.
bool NamesThePicture(const QString &text, kvtest::Undecodable why)
{
    return text.contains(QStringLiteral("Graphic \"Logo\"")) && text.contains(QStringLiteral("group \"Shelf labels\"")) &&
           text.contains(Reason(why));
}

class NoProgress final : public IProgress {
public:
    QWidget *Parent() override { return nullptr; }
    void Init(int32_t) override {}
    void Increment(bool &, QString &) override { ++steps; }
    void CleanUp() override {}
    void Freeze() override {}
    int steps = 0;
};

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray StoredEntry(const QByteArray &bytes)
{
    return QByteArray(1, '\x0A') + kvtest::LittleEndian32(uint32_t(bytes.size())) + bytes;
}

} // namespace

TEST_F(JobFilesTest, APictureThatCannotBeDecodedIsToldOnEveryRoadAndKeptBySaving)
{
    const SmallMachine budget;
    int n = 0;
    for (const auto &p : kvtest::UndecodablePictures()) {
        SCOPED_TRACE(p.what);
        const QString file = Path(QStringLiteral("job %1.lpa").arg(++n));
        ASSERT_TRUE(kvtest::WriteJobWithPicture(file, p.bytes));
        const QByteArray stream =
            StoredEntry(platform::PictureStream::Write(platform::Picture::kPicTypeBitmap, p.bytes));
        const bool refused = p.why == kvtest::Undecodable::TooLarge;

        // The window.
        auto window = StartedWindow();
        messages_->shown.clear();
        messages_->Answer(MrOk);
        const int32_t loaded = window->Session().LoadFile(file, false, true);
        ASSERT_EQ(messages_->shown.size(), 1u);
        const QString said = messages_->shown[0].text;
        EXPECT_TRUE(said.contains(file)) << said.toStdString();
        if (refused) {
            EXPECT_EQ(loaded, 0);
            EXPECT_TRUE(said.contains(Reason(p.why))) << said.toStdString();
        } else {
            EXPECT_NE(loaded, 0);
            EXPECT_TRUE(NamesThePicture(said, p.why)) << said.toStdString();

            // An export of the labels, or of the sheets, is refused before
            // anything is asked or written.
            NoProgress progress;
            int32_t code = 0;
            QString text;
            const auto group = window->lbpMain()->LabelGroups()->Item(1);
            for (int road = 0; road < 2; ++road) {
                try {
                    if (road == 0)
                        ExportLabels(ExportHostOf(*window), group, &progress, QStringLiteral("PNG"), 96, code, text);
                    else
                        ExportPages(ExportHostOf(*window), 1, 1, &progress, QStringLiteral("PNG"), 96);
                    ADD_FAILURE() << "exported";
                } catch (const platform::ComError &e) {
                    EXPECT_TRUE(NamesThePicture(e.Description(), p.why)) << e.Description().toStdString();
                }
            }
            EXPECT_EQ(progress.steps, 0);

            // The window's Print on the PDF printer: refused with the
            // pictures named, and no file written.
            const QString pdf = Path(QStringLiteral("print %1.pdf").arg(n));
            window->lbpMain()->PrintSettings()->SetDeviceName(PdfPrinterName());
            window->lbpMain()->PrintSettings()->SetPdfFileName(pdf);
            messages_->shown.clear();
            messages_->Answer(MrOk);
            window->Printing().PrintJob(false);
            ASSERT_EQ(messages_->shown.size(), 1u);
            EXPECT_TRUE(NamesThePicture(messages_->shown[0].text, p.why)) << messages_->shown[0].text.toStdString();
            EXPECT_EQ(messages_->shown[0].style, MbIconStop);
            EXPECT_FALSE(QFileInfo::exists(pdf));

            // Nudged and saved: the picture's bytes stay as they were.
            const auto graphic = group->Graphics()->Item(1);
            graphic->Geometrics()->SetPhysicalL(graphic->Geometrics()->PhysicalL() + 0.5f);
            window->Session().SetIsDirty(true);
            ASSERT_TRUE(window->Session().FileSave(1));
            EXPECT_TRUE(FileBytes(file).contains(stream)) << "the stream form of the picture, unchanged";
            if (platform::DetectImageFormat(kvtest::PlaceholderFor(p.bytes)) == "png") {
                EXPECT_TRUE(FileBytes(file).contains(StoredEntry(p.bytes))) << "the file bytes, unchanged";
            }
        }

        // /P: one line that names the file and the picture, and the status
        // of a file refused.
        QString err;
        QTextStream out(&err);
        EXPECT_EQ(RunPrintMode(file, out), 3);
        out.flush();
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(file)) << err.toStdString();
        EXPECT_TRUE(refused ? err.contains(Reason(p.why)) : NamesThePicture(err, p.why)) << err.toStdString();
    }
}

// A job named on the command line: it opens, and the first activation of
// the window says once which picture cannot be decoded and why.
TEST_F(JobFilesTest, ACommandLineJobWithAPictureThatCannotBeDecodedIsToldAtFirstActivation)
{
    const QString file = Path(QStringLiteral("shelf labels.lpa"));
    ASSERT_TRUE(kvtest::WriteJobWithPicture(file, kvtest::CutShort(kvtest::Encode(kvtest::QuadrantImage(), "tiff"), 0.5)));
    messages_->shown.clear();
    MainWindow window;
    window.SetCommandLineFile(file);
    window.LoadWindow();
    EXPECT_FALSE(window.State().CommandLineLoadFailed);
    EXPECT_EQ(window.Session().JobFile(), file);
    EXPECT_TRUE(messages_->shown.empty()) << "nothing is shown during the load";
    messages_->Answer(MrOk);
    window.FirstActivation();
    window.FirstActivation();
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_TRUE(messages_->shown[0].text.contains(file)) << messages_->shown[0].text.toStdString();
    EXPECT_TRUE(NamesThePicture(messages_->shown[0].text, kvtest::Undecodable::Damaged))
        << messages_->shown[0].text.toStdString();
    EXPECT_EQ(messages_->shown[0].style, MbIconExclamation);
    EXPECT_EQ(messages_->shown[0].owner, &window);
}

// Pictures filled from data: a path that names a file that does not decode
// (a text file too) is reported with the path and why, beside the element.
TEST_F(JobFilesTest, ADataPictureThatCannotBeDecodedIsReportedWithItsFile)
{
    const SmallMachine budget;
    auto control = LabelPrinter::Create();
    LabelMerge merge(control);
    control->InitProperties();
    control->SetScreenUpdate(false);
    const auto pictures = kvtest::UndecodablePictures();
    auto rs = platform::RecordSet::Create();
    rs->Fields().Append(QStringLiteral("Picture"), platform::adVarWChar, 255);
    rs->Open();
    QStringList paths;
    for (size_t i = 0; i < pictures.size(); ++i) {
        paths << Path(QStringLiteral("picture %1.dat").arg(i + 1));
        QFile f(paths.back());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pictures[i].bytes);
        f.close();
        rs->AddNew(QVariantList{paths.back()});
    }
    rs->MoveFirst();
    const auto group = control->LabelGroups()->Add(int32_t(pictures.size()));
    group->SetName(QStringLiteral("Shelf labels"));
    group->DataHolder()->SetRecordset(rs);
    group->DataHolder()->SetCount(rs->RecordCount());
    const auto graphic = group->Graphics()->Add();
    graphic->SetName(QStringLiteral("Logo"));
    graphic->SetDataField(QStringLiteral("Picture"));
    graphic->SetDataMode(2);
    control->UpdatePageCount();
    control->PrintSettings()->SetDeviceName(PdfPrinterName());
    control->PrintSettings()->SetPdfFileName(Path(QStringLiteral("labels.pdf")));
    ASSERT_TRUE(control->PrintLabels());
    const QString report = merge.ContentFailureReport();
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(pictures[i].what);
        bool found = false;
        for (const QString &line : lines)
            if (line.contains(QLatin1Char('"') + paths[int(i)] + QLatin1Char('"')))
                found = line.contains(QStringLiteral("Graphic \"Logo\"")) && line.contains(Reason(pictures[i].why));
        EXPECT_TRUE(found) << report.toStdString();
    }
}

} // namespace KV_UNITY_ID
