// Main-window tests of the data-source refresh: jobs whose groups are
// linked to text files or database servers, written to label files and
// opened as a user opens them; the password prompt answered from a script;
// every data-source object a refresh makes counted (a refresh that makes
// none connected to nothing).
#pragma once

#include "MainWindowFixture.h"

#include "app/datasource/PasswordCache.h"
#include "app/datarefresh/DataRefresh.h"
#include "app/mainwindow/DataRefreshPassword.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/print/PrintSettings.h"
#include "engine/print/Printers.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace QuillmarkTest {

// How one group of a job is linked.
struct LinkSpec {
    QString name;
    int32_t type = 6;
    QString file;
    QString table;
    bool query = false;
    QString server, port, database, user;
    bool autoUpdate = true;
    bool supportsUpdate = true;
    int32_t repetitions = 1;
    int storedRecords = 2; // the records the file keeps
    int storedCount = -1;  // the Count the file keeps (-1: storedRecords)
};

class DataRefreshTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        Quillmark5::PasswordCache::Instance().Clear();
        previousPrompt_ = Quillmark5::SetLinkPasswordPrompt([this](const QString &linkText, QWidget *) {
            promptsShown_.push_back(linkText);
            if (passwords_.empty()) {
                ADD_FAILURE() << "unexpected password prompt: " << linkText.toStdString();
                return std::optional<QString>();
            }
            const std::optional<QString> answer = passwords_.front();
            passwords_.pop_front();
            return answer;
        });
        Quillmark5::SetRefreshDataSourceSetup([this](Quillmark5::cDataSource &source) {
            ++sourcesMade_;
            if (sourceSetup_)
                sourceSetup_(source);
        });
    }
    void TearDown() override
    {
        Quillmark5::SetRefreshDataSourceSetup({});
        Quillmark5::SetLinkPasswordPrompt(previousPrompt_);
        Quillmark5::PasswordCache::Instance().Clear();
        MainWindowTest::TearDown();
    }

    // A window after its start, printing to a PDF file of the sandbox.
    std::unique_ptr<Quillmark5::MainWindow> StartedWindow()
    {
        auto window = std::make_unique<Quillmark5::MainWindow>();
        window->LoadWindow();
        auto &print = *window->lbpMain()->PrintSettings();
        print.SetDeviceName(kvLabelPrinter5::PdfPrinterName());
        print.SetPdfFileName(Path(QStringLiteral("printed.pdf")));
        return window;
    }
    QString Path(const QString &name) const { return folder_.filePath(name); }

    // A text file with a header line "Name,Qty" and count records.
    QString WriteCsv(const QString &name, int count)
    {
        QByteArray text = "Name,Qty\n";
        for (int i = 1; i <= count; ++i)
            text += "Row" + QByteArray::number(i) + ',' + QByteArray::number(i) + '\n';
        const QString path = Path(name);
        SettingsSandbox::WriteBytes(path, text);
        return path;
    }

    // The records a file keeps: "Name" stored1..storedN, all to print.
    static std::shared_ptr<platform::RecordSet> StoredRecords(int count)
    {
        auto rs = platform::RecordSet::Create();
        rs->Fields().Append(QStringLiteral("Name"), platform::adVarWChar, 50);
        rs->Fields().Append(QStringLiteral("Qty"), platform::adVarWChar, 50);
        rs->Fields().Append(platform::PrintMarkFieldName(), platform::adBoolean, 1);
        rs->Open();
        for (int i = 1; i <= count; ++i)
            rs->AddNew({QStringLiteral("stored%1").arg(i), QString::number(i), true});
        if (count > 0)
            rs->MoveFirst();
        return rs;
    }

    // A label file of one group per link.
    QString WriteLinkedJob(const QString &name, const std::vector<LinkSpec> &links)
    {
        auto control = kvLabelPrinter5::LabelPrinter::Create();
        control->InitProperties();
        control->SetScreenUpdate(false);
        for (const LinkSpec &link : links) {
            const auto group = control->LabelGroups()->Add(std::max(link.storedRecords, 1) * link.repetitions);
            group->Texts()->Add(link.name);
            if (!link.name.isEmpty())
                group->SetName(link.name);
            const auto holder = group->DataHolder();
            holder->SetConnectionType(link.type);
            holder->SetFile(link.file);
            holder->SetTable(link.table);
            holder->SetExecuteAsQuery(link.query);
            holder->SetServer(link.server);
            holder->SetPort(link.port);
            holder->SetDatabase(link.database);
            holder->SetUserID(link.user);
            holder->SetUseHeader(true);
            holder->SetFieldDelimiter(QStringLiteral(","));
            holder->SetAutoUpdate(link.autoUpdate);
            holder->SetSupportsUpdate(link.supportsUpdate);
            holder->SetRepetitions(link.repetitions);
            holder->SetRecordset(StoredRecords(link.storedRecords));
            holder->SetCount(link.storedCount < 0 ? link.storedRecords : link.storedCount);
        }
        const QString path = Path(name);
        QVariant target(path);
        const int32_t parts = kvLabelPrinter5::kvFT_Layout | kvLabelPrinter5::kvFT_Labels;
        EXPECT_EQ(control->Save(target, parts), parts);
        return path;
    }

    // A started window with a job of one group linked to base.csv (rows
    // records) that does not update itself; adjust changes the link first.
    std::unique_ptr<Quillmark5::MainWindow> OpenTextJob(const QString &base, int rows,
                                                        const std::function<void(LinkSpec &)> &adjust = {})
    {
        LinkSpec link;
        link.name = base;
        link.file = WriteCsv(base + QStringLiteral(".csv"), rows);
        link.autoUpdate = false;
        if (adjust)
            adjust(link);
        const QString job = WriteLinkedJob(base + QStringLiteral(".lpa"), {link});
        auto window = StartedWindow();
        EXPECT_NE(window->Session().LoadFile(job, false, false), 0);
        return window;
    }

    static std::shared_ptr<kvLabelPrinter5::LabelGroup> Group(Quillmark5::MainWindow &window, int32_t index)
    {
        return window.lbpMain()->LabelGroups()->Item(index);
    }
    // The "Name" values of a group's records.
    static QStringList Names(Quillmark5::MainWindow &window, int32_t index)
    {
        QStringList names;
        const auto rs = Group(window, index)->DataHolder()->Recordset();
        if (!rs || rs->RecordCount() == 0)
            return names;
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
            names << rs->Fields()[QStringLiteral("Name")].Value().toString();
        rs->MoveFirst();
        return names;
    }

    QTemporaryDir folder_;
    std::deque<std::optional<QString>> passwords_; // nothing: Cancel
    QStringList promptsShown_;
    int sourcesMade_ = 0;
    std::function<void(Quillmark5::cDataSource &)> sourceSetup_;
    Quillmark5::LinkPasswordPrompt previousPrompt_;
};

} // namespace QuillmarkTest
