// Every save and export that cannot write its file says which file and why,
// whatever the format and whatever was written: a full disk, a read-only
// disk, a folder nobody may write in, a folder gone since it was chosen.
#include "ExportFixture.h"

#include "app/shell/TextTable.h"
#include "support/LockedFolder.h"
#include "support/SmallDisk.h"

#include <QStorageInfo>
#include <functional>
#include <memory>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

class ExportFailuresTest : public ExportTest {};

// What a fault leaves in place for one export: a mounted disk, a lock.
using Held = std::shared_ptr<void>;

} // namespace

TEST_F(ExportFailuresTest, EachFailedWriteNamesTheFileAndTheReason)
{
    // Two pages of labels, each with a barcode.
    auto group = Group(12);
    auto barcode = group->Barcodes()->Add(kvLabelPrinter5::kvCode128, QStringLiteral("X"), 0xFFFFFF, 0,
                                          QStringLiteral("Arial"), 2, 12, 55, 15);
    ASSERT_EQ(c_->PageCount(), 2);

    struct Road {
        const char *name;
        const char *file; // chosen in the dialog
        const char *written; // the file that fails
        std::function<void()> run;
    };
    const Road roads[] = {
        {"one page as PNG", "page.png", "page.png", [&] { ExportPages(Host(), 1, 1, &progress_, "png", 72); }},
        {"pages as PNG", "pages.png", "pages_1.png", [&] { ExportPages(Host(), 1, 2, &progress_, "png", 72); }},
        {"pages as PDF", "pages.pdf", "pages.pdf", [&] { ExportPages(Host(), 1, 2, &progress_, "pdf", 72); }},
        {"labels as PNG", "labels.png", "labels.png",
         [&] { ExportLabels(Host(), group, &progress_, "png", 72, dbCode_, dbText_); }},
        {"labels as PDF", "labels.pdf", "labels.pdf",
         [&] { ExportLabels(Host(), group, &progress_, "pdf", 72, dbCode_, dbText_); }},
        {"barcode as PNG", "code.png", "code.png",
         [&] { ExportBarcode(Host(), barcode, &progress_, "png", 72, dbCode_, dbText_); }},
        // The job's Save As says it in a box.
        {"the job saved as", "job.lpa", "job.lpa",
         [&] {
             messages_->Answer(MrOk);
             EXPECT_FALSE(window_->Session().FileSave(2));
         }},
    };
    struct Fault {
        const char *name;
        const char *reason;
        // Makes the folder fail; null held: the fault cannot be made here.
        std::function<Held(const QString &folder, QString &why)> make;
    };
    const Fault faults[] = {
        {"full disk", "The disk is full.",
         [](const QString &folder, QString &why) -> Held {
             auto disk = std::make_shared<kvtest::SmallDisk>(folder, 64);
             why = disk->Error();
             if (!disk->Ok())
                 return nullptr;
             disk->Fill();
             return disk;
         }},
        {"read-only disk", "The disk is read-only.",
         [](const QString &folder, QString &why) -> Held {
             auto disk = std::make_shared<kvtest::SmallDisk>(folder, 256);
             why = disk->Error();
             if (!disk->Ok() || !disk->MakeReadOnly())
                 return nullptr;
             return disk;
         }},
        {"folder without write permission", "You have no permission to write there.",
         [](const QString &folder, QString &why) -> Held {
             QDir().mkpath(folder);
             auto lock = std::make_shared<kvtest::LockedFolder>(folder);
             why = QStringLiteral("this file system cannot make a folder immutable");
             return lock->Ok() ? lock : nullptr;
         }},
        {"folder gone since it was chosen", "The folder does not exist.",
         [](const QString &folder, QString &) -> Held {
             QDir(folder).removeRecursively();
             return std::make_shared<int>(0);
         }},
    };
    int n = 0;
    for (const Fault &fault : faults) {
        for (const Road &road : roads) {
            SCOPED_TRACE(std::string(fault.name) + ", " + road.name);
            const QString folder = Out(QStringLiteral("fault%1").arg(++n));
            QDir().mkpath(folder);
            QString why;
            const Held held = fault.make(folder, why);
            if (!held) {
                ADD_FAILURE() << "the fault cannot be made here: " << why.toStdString();
                continue;
            }
            Dialogs().AnswerFile({folder + QLatin1Char('/') + QLatin1String(road.file)});
            QString said;
            messages_->shown.clear();
            try {
                road.run();
            } catch (const platform::ComError &e) {
                said = e.Description();
            }
            if (said.isEmpty() && !messages_->shown.empty())
                said = messages_->shown.back().text;
            const QString file = QDir::toNativeSeparators(folder + QLatin1Char('/') + QLatin1String(road.written));
            EXPECT_TRUE(said.contains(file)) << "said: " << said.toStdString();
            EXPECT_TRUE(said.contains(QLatin1String(fault.reason))) << said.toStdString();
            EXPECT_FALSE(QFileInfo::exists(file)) << QFileInfo(file).size() << " bytes, free " << QStorageInfo(folder).bytesAvailable();
        }
    }
}

} // namespace KV_UNITY_ID
