// What the PDF printer says when it cannot write, what it leaves, and the
// temporary files a killed print left behind.
#include "PrintTestSupport.h"

#include "engine/control/EngineErrors.h"
#include "engine/print/PdfWriter.h"
#include "engine/print/PrintJob.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "platform/ComError.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// Qt's messages while it lives.
class QtMessages {
public:
    QtMessages() { previous_ = qInstallMessageHandler(&QtMessages::Note); }
    ~QtMessages() { qInstallMessageHandler(previous_); }
    static QStringList &Seen()
    {
        static QStringList seen;
        return seen;
    }

private:
    static void Note(QtMsgType, const QMessageLogContext &, const QString &text) { Seen() << text; }
    QtMessageHandler previous_ = nullptr;
};

// A page of noise: nothing to compress, so every page adds its size.
bool DrawNoise(QPainter &p, int32_t page)
{
    QImage noise(400, 400, QImage::Format_RGB32);
    QRandomGenerator random(static_cast<quint32>(page));
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    p.drawImage(QRectF(0, 0, 2000, 2000), noise);
    return true;
}

// The file-size limit of the process while it lives (a full disk as the
// writer sees it: a write that fails with EFBIG instead of ENOSPC).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

const QByteArray kPdfHeader("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n", 15);

} // namespace

// Every failure of the PDF printer is one line that names the file and the
// system's reason, in place of "StartDoc failed", a cancelled job or a
// QPainter warning; nothing of the document is left.
TEST(PdfPrinterFailures, OneLineNamesTheFileAndTheSystemsReason)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("a file"), "x");
    QDir().mkpath(dir.filePath("job (2).pdf"));
    struct Case {
        const char *name;
        QString target;
        int pages;
        int maxPagesPerDocument;
        rlim_t sizeLimit; // 0: none
        int error;
        QString failedFile;
        QStringList written;
    } cases[] = {
        {"a missing folder", dir.filePath("missing/x.pdf"), 1, 100, 0, ENOENT, dir.filePath("missing/x.pdf"), {}},
        {"a file in the folder's place", dir.filePath("a file/x.pdf"), 1, 100, 0, ENOTDIR,
         dir.filePath("a file/x.pdf"), {}},
        {"a full disk", dir.filePath("full.pdf"), 6, 100, 256 * 1024, EFBIG, dir.filePath("full.pdf"), {}},
        // The second document of a split job cannot take its name: the
        // first one is kept and named as written.
        {"the second of a set", dir.filePath("job.pdf"), 2, 1, 0, EISDIR, dir.filePath("job (2).pdf"),
         {dir.filePath("job.pdf")}},
    };
    for (const Case &c : cases) {
        PrintSettings s;
        s.SetDeviceName(PdfPrinterName());
        s.SetPdfFileName(c.target);
        printtest::SilentPrintEvents events;
        PrintJob job(s, events, [](QPainter &p, double, int32_t page, int32_t &) { return DrawNoise(p, page); });
        QString said;
        const QtMessages messages;
        QtMessages::Seen().clear();
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (c.sizeLimit)
                limit = std::make_unique<FileSizeLimit>(c.sizeLimit);
            try {
                EXPECT_FALSE(job.Run(c.pages, 1, c.pages, c.maxPagesPerDocument)) << c.name;
                said = s.PrintFailure();
            } catch (const platform::ComError &e) {
                said = e.Description();
                EXPECT_EQ(e.Number(), EngineErrorNumber(PrintJob::kErrStartDoc)) << c.name;
            }
        }
        EXPECT_EQ(said, QStringLiteral("cannot write \"%1\": %2").arg(c.failedFile, Reason(c.error))) << c.name;
        EXPECT_TRUE(QtMessages::Seen().isEmpty()) << c.name << ": " << QtMessages::Seen().join('\n').toStdString();
        EXPECT_EQ(s.PrintedFiles(), c.written) << c.name;
        for (const QString &file : FilesIn(QFileInfo(c.target).absolutePath()))
            EXPECT_FALSE(PdfWriter::IsTemporaryName(file)) << c.name << ": " << file.toStdString() << " is left";
        if (c.written.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.target)) << c.name;
        }
    }
}

// A folder that cannot be made is missing for the reason of its disk: the
// line gives that reason, where it said "No such file or directory" on a
// read-only or full home without a documents folder.
TEST(PdfPrinterFailures, AMissingFolderIsExplainedByItsDisk)
{
    enum class Disk { ReadOnly, Full, NoEntryLeft };
    const struct {
        const char *name;
        Disk disk;
        int error;
    } cases[] = {
        {"a read-only disk", Disk::ReadOnly, EROFS},
        {"a full disk", Disk::Full, ENOSPC},
        {"no file entry left", Disk::NoEntryLeft, ENOSPC},
    };
    for (const auto &c : cases) {
        QTemporaryDir root;
        const QString home = root.filePath(QStringLiteral("home"));
        const kvtest::SmallDisk disk(home, 256, c.disk == Disk::NoEntryLeft ? 16 : 0);
        if (!disk.Ok()) {
            GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.Error().toStdString();
        }
        if (c.disk == Disk::ReadOnly) {
            ASSERT_TRUE(disk.MakeReadOnly()) << c.name;
        }
        if (c.disk == Disk::Full)
            disk.Fill();
        if (c.disk == Disk::NoEntryLeft)
            disk.UseAllEntries();
        const QString target = home + QStringLiteral("/Documents/Job 1.pdf");
        PrintSettings s;
        s.SetDeviceName(PdfPrinterName());
        s.SetPdfFileName(target);
        printtest::SilentPrintEvents events;
        PrintJob job(s, events, [](QPainter &, double, int32_t, int32_t &) { return true; });
        QString said;
        try {
            EXPECT_FALSE(job.Run(1, 1, 1, 100)) << c.name;
            said = s.PrintFailure();
        } catch (const platform::ComError &e) {
            said = e.Description();
        }
        EXPECT_EQ(said.toStdString(),
                  QStringLiteral("cannot write \"%1\": %2").arg(target, Reason(c.error)).toStdString())
            << c.name;
    }
}

// Without HOME there is no documents folder: the printer refuses, where it
// wrote to "/Documents" at the root of the file system.
TEST(PdfPrinterFailures, WithoutAHomeThereIsNoDocumentsFolder)
{
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    const QString file = DefaultPdfFileName(QStringLiteral("Job"));
    PrintSettings s;
    s.SetDeviceName(PdfPrinterName());
    printtest::SilentPrintEvents events;
    PrintJob job(s, events, [](QPainter &, double, int32_t, int32_t &) { return true; });
    QString said;
    try {
        job.Run(1, 1, 1, 100);
    } catch (const platform::ComError &e) {
        said = e.Description();
    }
    qputenv("HOME", home);
    EXPECT_TRUE(file.isEmpty()) << file.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("HOME is not set"))) << said.toStdString();
    EXPECT_TRUE(s.PrintedFiles().isEmpty());
}

// A print removes the temporary files that a killed print left in its
// folder: only those it can prove its own (its name, its first bytes, this
// user's) and abandoned (nobody holds their lock).
TEST(PdfPrinterFailures, AbandonedTemporariesGoAtTheNextPrint)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    struct Case {
        const char *name;
        QString file;
        QByteArray bytes;
        bool locked;
        bool removed;
    } cases[] = {
        {"abandoned", QStringLiteral("Labels 1.pdf.printing-ab12CD34"), kPdfHeader + "1 0 obj", false, true},
        {"another job's", QStringLiteral("x.pdf.printing-ZZZZzzzz"), kPdfHeader, false, true},
        {"still written", QStringLiteral("Labels 2.pdf.printing-ab12CD35"), kPdfHeader, true, false},
        {"not begun by the writer", QStringLiteral("Labels 3.pdf.printing-ab12CD36"), "%PDF-1.7\n", false, false},
        {"empty", QStringLiteral("Labels 4.pdf.printing-ab12CD37"), QByteArray(), false, false},
        {"seven letters", QStringLiteral("Labels 5.pdf.printing-ab12CD3"), kPdfHeader, false, false},
        {"other letters", QStringLiteral("Labels 6.pdf.printing-ab12CD3_"), kPdfHeader, false, false},
        {"another program's", QStringLiteral("Labels 7.pdf.ab12CD38"), kPdfHeader, false, false},
    };
    std::vector<int> locks;
    for (const Case &c : cases) {
        WriteFile(dir.filePath(c.file), c.bytes);
        if (c.locked) {
            const int fd = ::open(QFile::encodeName(dir.filePath(c.file)).constData(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            locks.push_back(fd);
        }
    }
    // A link to an abandoned temporary elsewhere is not followed.
    WriteFile(elsewhere.filePath("t.pdf.printing-ab12CD39"), kPdfHeader);
    ASSERT_TRUE(QFile::link(elsewhere.filePath("t.pdf.printing-ab12CD39"), dir.filePath("t.pdf.printing-ab12CD39")));

    PrintSettings s;
    s.SetDeviceName(PdfPrinterName());
    s.SetPdfFileName(dir.filePath("next.pdf"));
    printtest::SilentPrintEvents events;
    PrintJob job(s, events, [](QPainter &, double, int32_t, int32_t &) { return true; });
    ASSERT_TRUE(job.Run(1, 1, 1, 100));
    for (const Case &c : cases)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(c.file)), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(dir.filePath("t.pdf.printing-ab12CD39")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("t.pdf.printing-ab12CD39")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("next.pdf")));
    for (const int fd : locks)
        ::close(fd);
}

// The temporary of a document being written holds its lock from its first
// byte until it has its name: a print that starts meanwhile leaves it.
TEST(PdfPrinterFailures, ADocumentBeingWrittenIsNotAbandoned)
{
    QTemporaryDir dir;
    PdfWriter writer(dir.filePath("busy.pdf"));
    ASSERT_TRUE(writer.Open());
    QStringList temporaries;
    for (const QString &file : FilesIn(dir.path()))
        if (PdfWriter::IsTemporaryName(file))
            temporaries << file;
    ASSERT_EQ(temporaries.size(), 1) << FilesIn(dir.path()).join(' ').toStdString();
    EXPECT_TRUE(temporaries[0].startsWith(QStringLiteral("busy.pdf.printing-")));
    EXPECT_TRUE(PdfWriter::RemoveAbandonedTemporaries(dir.path()).isEmpty());
    QPainter p;
    ASSERT_TRUE(p.begin(&writer));
    p.fillRect(QRectF(10, 10, 100, 100), Qt::black);
    EXPECT_TRUE(PdfWriter::RemoveAbandonedTemporaries(dir.path()).isEmpty());
    ASSERT_TRUE(p.end());
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("busy.pdf")});
    printtest::ExpectQpdfClean(dir.filePath("busy.pdf"));
}

} // namespace KV_UNITY_ID
