// A refresh whose new records lack fields the group's filter, sort and
// pictures use says what it dropped, whichever road read the records again:
// the refresh command, the check before a print, the check of the file
// given on the command line (told once the window is up).
#include "DataRefreshFixture.h"

#include "app/datasource/DataSource.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/printing/PrintModeJob.h"
#include "app/shell/Startup.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"

#include <QScopeGuard>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::DataRefreshTest;
using QuillmarkTest::LinkSpec;

namespace {

class ReloadReportTest : public DataRefreshTest {
protected:
    // The group of shelf.csv filtered on Qty, sorted by it and with a
    // picture bound to it; the file then loses its Qty column.
    std::unique_ptr<MainWindow> JobThatLosesAField()
    {
        auto window = OpenTextJob(QStringLiteral("shelf"), 3, [](LinkSpec &link) { link.autoUpdate = true; });
        const auto group = Group(*window, 1);
        const auto holder = group->DataHolder();
        holder->SetFilter(QStringLiteral("Qty\t0\t2"));
        holder->SetIsFiltered(true);
        holder->SetSort(QStringLiteral("Qty\t1"));
        holder->SetIsSorted(true);
        const auto photo = group->Graphics()->Add();
        photo->SetDataMode(2);
        photo->SetDataField(QStringLiteral("Qty"));
        QuillmarkTest::SettingsSandbox::WriteBytes(Path(QStringLiteral("shelf.csv")), "Name\nRowA\nRowB\nRowC\n");
        return window;
    }
};

} // namespace

TEST_F(ReloadReportTest, EveryRefreshSaysWhatTheNewRecordsDropped)
{
    struct Road {
        const char *name;
        // Reads the records again; returns what the window keeps to say
        // once it is up (empty: nothing kept).
        std::function<QString(MainWindow &)> refresh;
        bool deferred;
    };
    const Road roads[] = {
        {"refresh command",
         [](MainWindow &w) {
             QString error;
             EXPECT_TRUE(w.Refresh().UpdateDataSource(Group(w, 1), false, error)) << error.toStdString();
             return QString();
         },
         false},
        {"before a print",
         [](MainWindow &w) {
             EXPECT_TRUE(w.Refresh().DataUpdateCheck(2));
             return QString();
         },
         false},
        {"the command-line file",
         [](MainWindow &w) {
             EXPECT_TRUE(w.Refresh().DataUpdateCheck(1));
             return w.State().DeferredDataErrors;
         },
         true},
    };
    const auto fieldLine = [](int32_t id) { return GetText(id).replace(QStringLiteral("|1"), QStringLiteral("\"Qty\"")); };
    for (const Road &road : roads) {
        SCOPED_TRACE(road.name);
        auto window = JobThatLosesAField();
        messages_->shown.clear();
        if (!road.deferred)
            messages_->Answer(MrOk);
        const QString kept = road.refresh(*window);

        QString said;
        if (road.deferred) {
            EXPECT_TRUE(messages_->shown.empty());
            said = kept;
        } else {
            ASSERT_EQ(messages_->shown.size(), 1u);
            EXPECT_EQ(messages_->shown[0].style, MbIconExclamation);
            said = messages_->shown[0].text;
        }
        // The group, and each dropped setting with its field and what it
        // means for the records.
        EXPECT_TRUE(said.startsWith(GetText(300320).replace(QStringLiteral("|1"), QStringLiteral("shelf"))))
            << said.toStdString();
        EXPECT_TRUE(said.contains(fieldLine(300321))) << said.toStdString();
        EXPECT_TRUE(said.contains(fieldLine(300323))) << said.toStdString();
        EXPECT_TRUE(said.contains(fieldLine(300325))) << said.toStdString();

        const auto holder = Group(*window, 1)->DataHolder();
        EXPECT_FALSE(holder->IsFiltered());
        EXPECT_FALSE(holder->IsSorted());
        EXPECT_EQ(holder->Count(), 3);
    }
}

// A refresh that keeps every field the group uses says nothing.
TEST_F(ReloadReportTest, ARefreshThatKeepsTheFieldsSaysNothing)
{
    auto window = OpenTextJob(QStringLiteral("shelf"), 3);
    const auto holder = Group(*window, 1)->DataHolder();
    holder->SetFilter(QStringLiteral("Qty\t0\t2"));
    holder->SetIsFiltered(true);
    QString error;
    EXPECT_TRUE(window->Refresh().UpdateDataSource(Group(*window, 1), false, error)) << error.toStdString();
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_TRUE(holder->IsFiltered());
    EXPECT_EQ(holder->Recordset()->RecordCount(), 1);
}

// A job whose group keeps records from a data file that is gone says so
// once when it opens, naming the group, the file and that the records kept
// in the job are used; a print from the command line says it too and still
// prints them.
TEST_F(ReloadReportTest, AMissingDataFileIsSaidOnceWhenTheJobOpens)
{
    LinkSpec link;
    // A name with a bar and a digit is shown as it is.
    link.name = QStringLiteral("Stock |3");
    link.file = Path(QStringLiteral("gone.csv"));
    link.autoUpdate = false;
    link.storedRecords = 2;
    const QString job = WriteLinkedJob(QStringLiteral("stock.lpa"), {link});
    const QString said = QStringLiteral("The data file of the label group \"Stock |3\" was not found: ") +
                         QDir::toNativeSeparators(link.file) +
                         QStringLiteral(". The group uses the 2 records stored in the job until the file is back.");
    struct Road {
        const char *name;
        bool commandLine;
    };
    for (const Road road : {Road{"opened in the window", false}, Road{"the file given at start", true}}) {
        SCOPED_TRACE(road.name);
        messages_->shown.clear();
        if (!road.commandLine)
            messages_->Answer(MrOk);
        auto window = StartedWindow();
        ASSERT_NE(window->Session().LoadFile(job, road.commandLine, false), 0);
        if (road.commandLine) {
            EXPECT_TRUE(messages_->shown.empty());
            EXPECT_EQ(window->State().DeferredDataErrors, said);
        } else {
            ASSERT_EQ(messages_->shown.size(), 1u);
            EXPECT_EQ(messages_->shown[0].text, said);
            EXPECT_EQ(messages_->shown[0].style, MbIconExclamation);
        }
        // A print later says nothing more: it was said once.
        messages_->shown.clear();
        EXPECT_TRUE(window->Refresh().DataUpdateCheck(2));
        EXPECT_TRUE(messages_->shown.empty());
        EXPECT_EQ(Names(*window, 1), (QStringList{"stored1", "stored2"}));
    }

    SCOPED_TRACE("printed from the command line");
    messages_->shown.clear();
    messages_->Answer(MrOk);
    QString err;
    QTextStream stream(&err);
    const int status = RunPrintMode(job, stream, [&](PrintModeJob &printJob) {
        printJob.Control()->PrintSettings()->SetDeviceName(kvLabelPrinter5::PdfPrinterName());
        printJob.Control()->PrintSettings()->SetPdfFileName(Path(QStringLiteral("printed.pdf")));
    });
    EXPECT_EQ(status, 0) << err.toStdString();
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, said);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("printed.pdf"))));
}

// The number said is the records the job holds and prints, not the Count
// the file stored beside them (an older or edited file may disagree).
TEST_F(ReloadReportTest, AMissingDataFileSaysTheRecordsTheJobHolds)
{
    struct Case {
        int records;
        int storedCount;
    };
    for (const Case c : {Case{1, 0}, Case{2, 5}, Case{3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.records << " records, Count " << c.storedCount);
        LinkSpec link;
        link.name = QStringLiteral("Stock");
        link.file = Path(QStringLiteral("gone.csv"));
        link.autoUpdate = false;
        link.storedRecords = c.records;
        link.storedCount = c.storedCount;
        const QString job = WriteLinkedJob(QStringLiteral("stock.lpa"), {link});
        messages_->shown.clear();
        messages_->Answer(MrOk);
        auto window = StartedWindow();
        ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
        ASSERT_EQ(messages_->shown.size(), 1u);
        const QString records = c.records == 1 ? QStringLiteral("the 1 record stored")
                                               : QStringLiteral("the %1 records stored").arg(c.records);
        EXPECT_EQ(messages_->shown[0].text,
                  QStringLiteral("The data file of the label group \"Stock\" was not found: %1. The group uses %2 in "
                                 "the job until the file is back.")
                      .arg(QDir::toNativeSeparators(link.file), records));
        EXPECT_EQ(Names(*window, 1).size(), c.records);
    }
}

// What a job says of its data, opened or printed with /P, is said wholly
// in the interface language: the missing data file with one record or
// more, and the line of a print stopped because a group's records could
// not be read again (the program's own words around the reader's reason).
TEST_F(ReloadReportTest, WhatAJobSaysOfItsDataIsInTheInterfaceLanguage)
{
    constexpr int32_t kGerman = 3, kFrench = 6;
    struct Row {
        const char *what;
        int records;
        bool print; // with /P, the data file read again; else opened
        // In English, German and French: %1 the data file, %2 the job file.
        const char *said[3];
    };
    const Row rows[] = {
        {"missing data file, one record", 1, false,
         {"The data file of the label group \"Stock\" was not found: %1. The group uses the 1 record stored in the "
          "job until the file is back.",
          "Die Datendatei der Etikettengruppe \"Stock\" wurde nicht gefunden: %1. Die Gruppe verwendet den einen im "
          "Auftrag gespeicherten Datensatz, bis die Datei wieder da ist.",
          "Le fichier de données du groupe d'étiquettes \"Stock\" est introuvable : %1. Le groupe utilise l'unique "
          "enregistrement conservé dans le document jusqu'à ce que le fichier soit de retour."}},
        {"missing data file, two records", 2, false,
         {"The data file of the label group \"Stock\" was not found: %1. The group uses the 2 records stored in the "
          "job until the file is back.",
          "Die Datendatei der Etikettengruppe \"Stock\" wurde nicht gefunden: %1. Die Gruppe verwendet die 2 im "
          "Auftrag gespeicherten Datensätze, bis die Datei wieder da ist.",
          "Le fichier de données du groupe d'étiquettes \"Stock\" est introuvable : %1. Le groupe utilise les 2 "
          "enregistrements conservés dans le document jusqu'à ce que le fichier soit de retour."}},
        {"records not read again for /P", 2, true,
         {"Quillmark5: cannot print \"%2\": the records of the group \"Stock\" could not be read again: ",
          "Quillmark5: \"%2\" kann nicht gedruckt werden: die Datensätze der Gruppe \"Stock\" konnten nicht erneut "
          "gelesen werden: ",
          "Quillmark5: impossible d'imprimer \"%2\" : les enregistrements du groupe \"Stock\" n'ont pas pu être "
          "relus : "}},
    };
    const auto restore = qScopeGuard([] { SetLanguageIndex(kEnglish); });
    const int32_t languages[] = {kEnglish, kGerman, kFrench};
    for (int l = 0; l < 3; ++l) {
        SetLanguageIndex(languages[l]);
        for (const Row &row : rows) {
            SCOPED_TRACE(testing::Message() << row.what << ", language " << languages[l]);
            LinkSpec link;
            link.name = QStringLiteral("Stock");
            link.file = Path(QStringLiteral("gone.csv"));
            link.autoUpdate = row.print;
            link.storedRecords = row.records;
            const QString job = WriteLinkedJob(QStringLiteral("stock.lpa"), {link});
            const QString said = QString::fromUtf8(row.said[l])
                                     .replace(QStringLiteral("%1"), QDir::toNativeSeparators(link.file))
                                     .replace(QStringLiteral("%2"), job);
            messages_->shown.clear();
            if (row.print) {
                QString err;
                QTextStream stream(&err);
                EXPECT_NE(RunPrintMode(job, stream, [&](PrintModeJob &printJob) {
                              printJob.Control()->PrintSettings()->SetDeviceName(kvLabelPrinter5::PdfPrinterName());
                              printJob.Control()->PrintSettings()->SetPdfFileName(Path(QStringLiteral("p.pdf")));
                          }),
                          0);
                EXPECT_TRUE(err.startsWith(said)) << err.toStdString();
                EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
            } else {
                messages_->Answer(MrOk);
                auto window = StartedWindow();
                ASSERT_NE(window->Session().LoadFile(job, false, false), 0);
                ASSERT_EQ(messages_->shown.size(), 1u);
                EXPECT_EQ(messages_->shown[0].text, said);
            }
        }
    }
}

} // namespace KV_UNITY_ID
