// How the window ends on SIGTERM, SIGINT and SIGHUP, and what it tells
// after a job on the PDF printer: where the files went, or why they did not.
#include "MainWindowFixture.h"

#include "app/mainwindow/StatusPanelRow.h"
#include "app/printing/JobPrinting.h"
#include "app/printing/PrintModeJob.h"
#include "app/shell/Startup.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"

#include "support/HangBound.h"

#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTextStream>

#include <csignal>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::MainWindowTest;

namespace {

// A job of 48 labels (two sheets) for the PDF printer, into file.
void PrintToFile(MainWindow &window, const QString &file, int16_t copies = 1)
{
    LabelPrinter &c = *window.lbpMain();
    c.LabelGroups()->Add(48)->Texts()->Add(QStringLiteral("Shelf"));
    PrintSettings &ps = *c.PrintSettings();
    ps.SetDeviceName(PdfPrinterName());
    ps.SetPdfFileName(file);
    ps.SetCopies(copies);
    ps.SetCollate(true);
}

} // namespace

// A signal asks the window to close as its close box does: the save
// question of a changed job, Cancel keeps it open; a window busy printing
// or with a modal window open is asked once it is free.
TEST_F(MainWindowTest, TerminationSignalsCloseTheWindowAsTheCloseBoxDoes)
{
    const struct {
        const char *name;
        int signal;
        bool changed;
        bool busy;
        int32_t answer; // 0: no question
        bool closed;
    } cases[] = {
        {"SIGTERM, unchanged job", SIGTERM, false, false, 0, true},
        {"SIGTERM, the question cancelled", SIGTERM, true, false, MrCancel, false},
        {"SIGINT, the changes dropped", SIGINT, true, false, MrNo, true},
        {"SIGHUP, the question cancelled", SIGHUP, true, false, MrCancel, false},
        {"SIGTERM while busy", SIGTERM, true, true, MrCancel, false},
    };
    for (const auto &c : cases) {
        MainWindow window;
        window.LoadWindow();
        window.show();
        ListenForTermination(window);
        window.Session().SetIsDirty(c.changed);
        if (c.answer)
            messages_->Answer(c.answer);
        messages_->shown.clear();
        if (c.busy)
            window.setEnabled(false);
        ::raise(c.signal);
        if (c.busy) {
            QTest::qWait(600);
            EXPECT_TRUE(messages_->shown.empty()) << c.name << ": asked while busy";
            EXPECT_TRUE(window.isVisible()) << c.name;
            window.setEnabled(true);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible() || !messages_->shown.empty(), testsupport::kHangMs);
        QTest::qWait(50);
        EXPECT_EQ(!window.isVisible(), c.closed) << c.name;
        ASSERT_EQ(messages_->shown.size(), c.answer ? 1u : 0u) << c.name;
        if (c.answer) {
            EXPECT_EQ(messages_->shown[0].text, GetText(110283)) << c.name;
        }
    }
}

// After a job on the PDF printer the status bar names the file; a device
// that failed says why (the file and the system's reason) where it said
// that printing was cancelled, and names the documents of the set it wrote.
TEST_F(MainWindowTest, ThePdfPrinterSaysWhereItWroteOrWhyItCouldNot)
{
    {
        MainWindow window;
        window.LoadWindow();
        window.show();
        const QString file = sandbox_.Root() + QStringLiteral("/good.pdf");
        PrintToFile(window, file);
        ASSERT_TRUE(window.Printing().SendToPrinter());
        EXPECT_EQ(window.statusBar()->currentMessage(), GetText(300210).replace(QStringLiteral("|1"), file));
        EXPECT_TRUE(messages_->shown.empty());
        // The message stands in the panels' place, where they left it no room.
        std::vector<const StatusPanelRow *> rows;
        for (const QWidget *child : window.statusBar()->findChildren<QWidget *>()) {
            if (const auto *row = dynamic_cast<const StatusPanelRow *>(child))
                rows.push_back(row);
        }
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_FALSE(rows[0]->isVisible());
        if (const QString folder = qEnvironmentVariable("QM_SHOT_DIR"); !folder.isEmpty()) {
            QTest::qWait(500);
            EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("pdf-written-status.png"))));
        }
    }
    {
        // Two collated copies are two documents; the second cannot take its
        // name, a folder stands there.
        MainWindow window;
        window.LoadWindow();
        const QString file = sandbox_.Root() + QStringLiteral("/set.pdf");
        QDir().mkpath(sandbox_.Root() + QStringLiteral("/set (2).pdf"));
        PrintToFile(window, file, 2);
        messages_->Answer(MrOk);
        QString failure;
        EXPECT_FALSE(window.Printing().SendToPrinter(&failure));
        ASSERT_EQ(messages_->shown.size(), 1u);
        const QString text = messages_->shown[0].text;
        EXPECT_TRUE(text.startsWith(GetText(110278))) << text.toStdString();
        EXPECT_TRUE(text.contains(sandbox_.Root() + QStringLiteral("/set (2).pdf\n") + GetText(120907)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(GetText(300211) + QStringLiteral("\r\n") + file)) << text.toStdString();
        EXPECT_FALSE(text.contains(GetText(110267))) << text.toStdString();
        EXPECT_EQ(messages_->shown[0].style & MbIconStop, MbIconStop);
        EXPECT_TRUE(failure.contains(QStringLiteral("the set of documents is incomplete: only \"%1\" was written").arg(file)))
            << failure.toStdString();
    }
}

// The PDF printer's reason for a file it could not write is told in the
// interface language, whether the first document could not start or a later
// one of a set: the file, then why, never the system's English words.
TEST_F(MainWindowTest, ThePdfPrintersFailureIsToldInTheInterfaceLanguage)
{
    const struct {
        const char *name;
        const char *file;       // under the sandbox
        const char *obstacle;   // a folder made there first
        bool fileInTheWay;      // a plain file stands where the folder should be
        int16_t copies;
        const char *failedFile; // the file named in the message
        int32_t reason;
        const char *systemWords;
    } cases[] = {
        {"a folder has the file's name", "first.pdf", "first.pdf", false, 1, "first.pdf", 120907, "Is a directory"},
        {"a file stands in the folder's place", "plain/out.pdf", nullptr, true, 1, "plain/out.pdf", 120920,
         "Not a directory"},
        {"the second document of a set", "set.pdf", "set (2).pdf", false, 2, "set (2).pdf", 120907,
         "Is a directory"},
    };
    for (const char *language : {"German", "French"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(language) + ": " + c.name);
            SetLanguageName(QString::fromLatin1(language));
            const QString folder = sandbox_.Root() + QLatin1Char('/') + QString::fromLatin1(language);
            QDir().mkpath(folder);
            if (c.obstacle)
                QDir().mkpath(folder + QLatin1Char('/') + QString::fromLatin1(c.obstacle));
            if (c.fileInTheWay) {
                QFile plain(folder + QStringLiteral("/plain"));
                ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
            }
            MainWindow window;
            window.LoadWindow();
            PrintToFile(window, folder + QLatin1Char('/') + QString::fromLatin1(c.file), c.copies);
            messages_->shown.clear();
            messages_->Answer(MrOk);
            // What the message says, and what a print without a window
            // writes on its line.
            QString failure;
            EXPECT_FALSE(window.Printing().SendToPrinter(&failure));
            EXPECT_TRUE(failure.contains(GetText(c.reason).chopped(1))) << failure.toStdString();
            EXPECT_FALSE(failure.contains(QLatin1String(c.systemWords))) << failure.toStdString();
            EXPECT_FALSE(failure.contains(QLatin1Char('\n'))) << failure.toStdString();
            ASSERT_EQ(messages_->shown.size(), 1u);
            const QString text = messages_->shown[0].text;
            EXPECT_TRUE(text.startsWith(GetText(110278))) << text.toStdString();
            EXPECT_TRUE(text.contains(folder + QLatin1Char('/') + QString::fromLatin1(c.failedFile) + QLatin1Char('\n') +
                                      GetText(c.reason)))
                << text.toStdString();
            EXPECT_FALSE(text.contains(QLatin1String(c.systemWords))) << text.toStdString();
            EXPECT_FALSE(text.contains(QLatin1String("cannot write"))) << text.toStdString();
            window.Session().SetIsDirty(false);
            SetLanguageIndex(kEnglish);
        }
    }
}

// A notice longer than the window is wide is read whole at 1600 pixels:
// it takes the lines it needs within the window.
TEST_F(MainWindowTest, AStatusNoticeLongerThanTheWindowIsShownWhole)
{
    MainWindow window;
    window.LoadWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(1600, 900);
    QTest::qWait(20);
    ASSERT_EQ(window.width(), 1600);
    // Six copies, collated: six documents, each named in the notice.
    PrintToFile(window, sandbox_.Root() + QStringLiteral("/a set of labels for the shelves.pdf"), 6);
    ASSERT_TRUE(window.Printing().SendToPrinter());
    const QString message = window.statusBar()->currentMessage();
    ASSERT_FALSE(message.isEmpty());
    ASSERT_GT(window.statusBar()->fontMetrics().horizontalAdvance(message), window.width()) << "the case of the test";
    QTest::qWait(50);
    QLabel *shown = nullptr;
    for (QLabel *label : window.statusBar()->findChildren<QLabel *>())
        if (label->isVisible() && label->text() == message)
            shown = label;
    ASSERT_NE(shown, nullptr) << "no label shows the notice";
    const QRect inWindow(shown->mapTo(&window, QPoint(0, 0)), shown->size());
    EXPECT_TRUE(window.rect().contains(inWindow)) << inWindow.x() << "," << inWindow.y() << " " << inWindow.width()
                                                  << "x" << inWindow.height();
    EXPECT_GE(shown->height(), shown->heightForWidth(shown->width()));
    EXPECT_TRUE(shown->wordWrap());
    if (const QString folder = qEnvironmentVariable("QM_SHOT_DIR"); !folder.isEmpty()) {
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("long-notice-1600.png"))));
    }
}

// In print mode the same failure is one line on stderr that names the file
// that could not be written, the reason and the documents that were.
TEST_F(MainWindowTest, APrintModeFailureOfTheSetIsOneLine)
{
    const QString job = WriteJob(sandbox_.Root() + QStringLiteral("/set.lpa"), 1, kvFT_Layout | kvFT_Labels);
    const QString file = sandbox_.Root() + QStringLiteral("/out.pdf");
    QDir().mkpath(sandbox_.Root() + QStringLiteral("/out (2).pdf"));
    QString err;
    QTextStream stream(&err);
    const int status = RunPrintMode(job, stream, [&](PrintModeJob &printJob) {
        PrintSettings &ps = *printJob.Control()->PrintSettings();
        ps.SetDeviceName(PdfPrinterName());
        ps.SetPdfFileName(file);
        ps.SetCopies(2);
        ps.SetCollate(true);
    });
    EXPECT_EQ(status, 4);
    EXPECT_EQ(err, QStringLiteral("Quillmark5: cannot print \"%1\": \"%2/out (2).pdf\": A folder has the file's name; "
                                  "the set of documents is incomplete: only \"%3\" was written.\n")
                       .arg(job, sandbox_.Root(), file));
}

} // namespace KV_UNITY_ID
