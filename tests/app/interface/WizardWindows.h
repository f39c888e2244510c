// Hands the data wizard's pages to a visitor, one shown state at a time, as
// ForEachMainProgramWindow does: the pages a user meets making a link to a
// delimited-text file, an Excel workbook (its table and its query page), an
// Access, dBase and Lotus file up to the pages that differ for them, the
// clipboard, a MySQL and an SQL Server source up to their login page, the
// contact kinds, and the failure page of a damaged step table.
//
// The first time a page is met it is handed as "wizard-<step>"; a page that
// looks different in another path ("file_version" lists other versions for
// Access) is handed again as "wizard-<step>-<path>". Pages that look the
// same in a later path are walked through but not handed again.
//
// The walk answers the Browse dialog with small files written into a
// temporary folder, puts tab-separated records on the clipboard, answers
// every message box with OK and leaves the group as it was (the record list
// page's commit is replaced for the walk). Nothing here needs a server: the
// server paths stop on their login page.
#pragma once

#include "app/interface/InterfaceWindowVisitor.h"

#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/WizardChecks.h"
#include "app/dialogs/datawizard/WizardStepTable.h"
#include "app/mainwindow/MainWindow.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/widgets/OptionItem.h"
#include "engine/control/DialogSeam.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroups.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>
#include <zip.h>

namespace QuillmarkTest {

namespace wizardwalk {

// Every box answered with OK: a page that refuses Next keeps its page,
// and the walk of that path ends there.
class AnsweringMessages final : public Quillmark5::MessageSeam {
public:
    int32_t ShowMessage(const QString &, int32_t, QWidget *) override { return Quillmark5::MrOk; }
    int32_t ShowMessageWithCheck(const QString &, int32_t, const QString &, int32_t &, QWidget *) override
    {
        return Quillmark5::MrOk;
    }
};

// The file dialog answered with the file set before Browse; every other
// dialog cancelled.
class AnsweringFiles final : public kvLabelPrinter5::DialogSeam {
public:
    QString next;
    bool ChooseColor(const kvLabelPrinter5::ColorDialogRequest &, kvLabelPrinter5::CustomColors &,
                     platform::OleColor &) override
    {
        return false;
    }
    bool GetFileName(const kvLabelPrinter5::FileDialogRequest &, kvLabelPrinter5::FileDialogResult &result) override
    {
        if (next.isEmpty())
            return false;
        result.files = QStringList{next};
        result.filterIndex = 1;
        return true;
    }
    bool ChooseFont(const kvLabelPrinter5::FontDialogRequest &, kvLabelPrinter5::FontDialogResult &) override
    {
        return false;
    }
    bool PrintDialog(const kvLabelPrinter5::PrintDialogRequest &, kvLabelPrinter5::PrintDialogResult &) override
    {
        return false;
    }
    QString BrowseFolder(const kvLabelPrinter5::FolderDialogRequest &) override { return QString(); }
};

// The records every source of the walk holds.
inline const QStringList &MemberRows()
{
    static const QStringList rows{QStringLiteral("Name|City|Qty"), QStringLiteral("Anna|Berlin|2"),
                                  QStringLiteral("Bert|Bonn|1"), QStringLiteral("Carla|Hamburg|3")};
    return rows;
}

inline QString Delimited(QChar separator)
{
    QString text;
    for (const QString &row : MemberRows())
        text += QString(row).replace(QLatin1Char('|'), separator) + QStringLiteral("\r\n");
    return text;
}

// A workbook of one sheet "Members" with inline strings, and no parts
// beyond the workbook and the sheet.
inline bool WriteWorkbook(const QString &path)
{
    QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    int r = 0;
    for (const QString &row : MemberRows()) {
        sheet += "<row r=\"" + QByteArray::number(++r) + "\">";
        char column = 'A';
        for (const QString &cell : row.split(QLatin1Char('|'))) {
            const QByteArray ref = QByteArray(1, column++) + QByteArray::number(r);
            bool number = false;
            cell.toInt(&number);
            if (number)
                sheet += "<c r=\"" + ref + "\"><v>" + cell.toUtf8() + "</v></c>";
            else
                sheet += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + cell.toUtf8() + "</t></is></c>";
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    const QByteArray workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                                "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                "<sheets><sheet name=\"Members\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";

    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    bool ok = true;
    const std::pair<const char *, const QByteArray *> parts[] = {{"xl/workbook.xml", &workbook},
                                                                 {"xl/worksheets/sheet1.xml", &sheet}};
    for (const auto &[name, bytes] : parts) {
        zip_source_t *source = zip_source_buffer(archive, bytes->constData(), zip_uint64_t(bytes->size()), 0);
        if (!source || zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            ok = false;
        }
    }
    return zip_close(archive) == 0 && ok;
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One wizard window worked page by page.
class Walk {
public:
    Walk(Quillmark5::MainWindow &main, const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, AnsweringFiles &files,
         const WindowVisitor &visit, QSet<QString> &handed, const char *path)
        : window_(&main), files_(files), visit_(visit), handed_(handed), path_(QLatin1String(path))
    {
        window_.SetGroup(group);
    }

    Quillmark5::DataWizardPage &Page() { return window_.Page(); }
    QString Step() { return Quillmark5::WizardStepName(window_.State().CurrentStepIndex()); }

    void Open(const QByteArray &damagedSteps = QByteArray())
    {
        if (!damagedSteps.isNull())
            window_.SetStepTableBytes(damagedSteps);
        window_.LoadWindow();
        window_.show();
        SettleEvents();
    }

    // Hands the page when it has not been handed yet, or, with variant,
    // under the path's name.
    void Hand(bool variant = false, const QString &step = QString())
    {
        const QString page = step.isEmpty() ? Step() : step;
        QString name = QStringLiteral("wizard-") + page;
        if (handed_.contains(name)) {
            if (!variant)
                return;
            name += QLatin1Char('-') + path_;
        }
        handed_.insert(name);
        SettleEvents();
        visit_(name, window_);
    }

    // --- the page's controls, as a user works them ---
    void Tick(int16_t item)
    {
        if (Quillmark5::OptionItem *option = Page().OptionItemAt(item); option && option->Enabled())
            option->SetChecked(true);
    }
    void Type(int16_t box, const QString &text)
    {
        if (QLineEdit *edit = Page().TextBox(box))
            edit->setText(text);
    }
    void Choose(int16_t list, int position)
    {
        QComboBox *combo = Page().ComboBox(list);
        if (!combo || position >= combo->count())
            return;
        combo->setCurrentIndex(position);
        Q_EMIT combo->activated(position);
    }
    void Option(int16_t index)
    {
        if (QRadioButton *button = Page().OptionButton(index))
            button->click();
    }
    void Check(int16_t box)
    {
        if (QCheckBox *check = Page().CheckBox(box); check && !check->isChecked())
            check->click();
    }
    void Browse(const QString &file)
    {
        files_.next = file;
        if (QPushButton *browse = Page().Button(0))
            browse->click();
        files_.next.clear();
    }

    // Next; true when another page came.
    bool Next()
    {
        const int32_t before = window_.State().CurrentStepIndex();
        window_.NextButton()->click();
        SettleEvents(2);
        return window_.State().CurrentStepIndex() != before;
    }
    bool Back()
    {
        const int32_t before = window_.State().CurrentStepIndex();
        window_.BackButton()->click();
        SettleEvents(2);
        return window_.State().CurrentStepIndex() != before;
    }

    // From the current page on: works each page with its action (none for
    // a page left as it comes), hands it (as a variant when listed) and
    // goes on by Next until the page `last` has been handed or Next keeps
    // the page.
    using Action = std::function<void(Walk &)>;
    struct Route {
        std::vector<std::pair<const char *, Action>> actions; // step, what the user does there
        const char *last;
        std::vector<const char *> variants = {};
    };
    void Run(const Route &route)
    {
        for (int guard = 0; guard < Quillmark5::WizardStepTable::kMaxSteps + 2; ++guard) {
            const QString step = Step();
            for (const auto &[name, action] : route.actions)
                if (step == QLatin1String(name))
                    action(*this);
            bool variant = false;
            for (const char *v : route.variants)
                variant = variant || step == QLatin1String(v);
            Hand(variant);
            if (step == QLatin1String(route.last) || !Next())
                return;
        }
    }

private:
    Quillmark5::DataWizardWindow window_;
    AnsweringFiles &files_;
    const WindowVisitor &visit_;
    QSet<QString> &handed_;
    QString path_;
};

} // namespace wizardwalk

inline void ForEachDataWizardPage(Quillmark5::MainWindow &main, const WindowVisitor &visit)
{
    using wizardwalk::Walk;
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("members.csv"));
    const QString xlsx = folder.filePath(QStringLiteral("members.xlsx"));
    const QString mdb = folder.filePath(QStringLiteral("members.mdb"));
    const QString dbf = folder.filePath(QStringLiteral("members.dbf"));
    const QString wk1 = folder.filePath(QStringLiteral("members.wk1"));
    if (!folder.isValid() || !wizardwalk::WriteFile(csv, wizardwalk::Delimited(QLatin1Char(';')).toUtf8()) ||
        !wizardwalk::WriteWorkbook(xlsx))
        return;
    // Only their names are needed: the walk stops before they are read.
    for (const QString &empty : {mdb, dbf, wk1})
        wizardwalk::WriteFile(empty, QByteArray());

    auto messages = std::make_shared<wizardwalk::AnsweringMessages>();
    auto answers = std::make_shared<wizardwalk::AnsweringFiles>();
    const std::shared_ptr<Quillmark5::MessageSeam> previousMessages = Quillmark5::SetMessageSeam(messages);
    const std::shared_ptr<kvLabelPrinter5::DialogSeam> previousFiles = Quillmark5::SetProgramDialogSeam(answers);
    Quillmark5::SetWizardCommitFunction([](Quillmark5::DataWizardWindow &, QString &) { return 1; });
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString previousClipboard = clipboard->text();
    clipboard->setText(wizardwalk::Delimited(QLatin1Char('\t')));

    auto groups = main.lbpMain()->LabelGroups();
    if (groups->Count() == 0)
        groups->Add(1);
    const auto group = groups->Item(1);
    QSet<QString> handed;
    const auto walk = [&](const char *path, const Walk::Route &route, const Walk::Action &then = {}) {
        Walk w(main, group, *answers, visit, handed, path);
        w.Open();
        w.Run(route);
        if (then)
            then(w);
    };

    using Action = Walk::Action;
    const auto tick = [](int16_t item) -> Action { return [item](Walk &w) { w.Tick(item); }; };
    const auto browse = [](const QString &file) -> Action { return [file](Walk &w) { w.Browse(file); }; };
    const auto type = [](int16_t box, const char *text) -> Action {
        return [box, text](Walk &w) { w.Type(box, QString::fromLatin1(text)); };
    };
    const Action fileFamily = tick(0), serverFamily = tick(1), contactFamily = tick(2), header = tick(31);

    // A delimited-text file from the first page to the summary, sorted by
    // name descending, and filtered to two of its three records (name
    // equals Anna or contains "er").
    walk("csv", {{{"db_family", fileFamily},
                  {"file_type", tick(5)},
                  {"file_location", browse(csv)},
                  {"header", header},
                  {"separator", tick(38)},
                  {"sorting",
                   [](Walk &w) {
                       w.Check(0);
                       w.Tick(36);
                   }},
                  {"filtering",
                   [](Walk &w) {
                       w.Choose(1, 2);
                       w.Type(2, QStringLiteral("Anna"));
                       w.Option(1);
                       w.Choose(6, 1);
                       w.Type(3, QStringLiteral("er"));
                   }}},
                 "summary"});
    // An Excel workbook: its versions, the choice of table or query, the
    // query page and, back again, the table page.
    walk("excel",
         {{{"db_family", fileFamily},
           {"file_type", tick(3)},
           {"file_version", tick(17)},
           {"file_location", browse(xlsx)},
           {"header", header},
           {"table_or_query", tick(34)}},
          "query"},
         [](Walk &w) {
             if (w.Step() == QLatin1String("query") && w.Back()) {
                 w.Tick(33);
                 if (w.Next())
                     w.Hand();
             }
         });
    // The other file kinds up to the pages that differ for them: their
    // versions, the password and Access's choice of table or query.
    walk("access", {{{"db_family", fileFamily}, {"file_type", tick(4)}, {"file_location", browse(mdb)}},
                    "table_or_query",
                    {"file_version", "table_or_query"}});
    walk("dbase", {{{"db_family", fileFamily}, {"file_type", tick(6)}, {"file_location", browse(dbf)}},
                   "password",
                   {"file_version"}});
    walk("lotus", {{{"db_family", fileFamily}, {"file_type", tick(7)}, {"file_location", browse(wk1)}},
                   "password",
                   {"file_version"}});
    // The clipboard's tab-separated records to the summary, which names no
    // kind of file.
    walk("clipboard",
         {{{"db_family", fileFamily}, {"file_type", tick(14)}, {"header", header}, {"separator", tick(37)}},
          "summary",
          {"summary"}});
    // The servers up to their login: MySQL with its version and port, SQL
    // Server with its login by this computer's account.
    const std::vector<std::pair<const char *, Action>> login{{"db_family", serverFamily},
                                                             {"dbversion", tick(15)},
                                                             {"port", type(6, "3306")},
                                                             {"server", type(7, "localhost")},
                                                             {"database", type(1, "labels")}};
    for (const auto &[path, item] : {std::pair{"mysql", int16_t(8)}, std::pair{"sqlserver", int16_t(10)}}) {
        Walk::Route route{login, "user_pass", {"user_pass"}};
        route.actions.emplace_back("dbtype", tick(item));
        walk(path, route);
    }
    walk("contacts", {{{"db_family", contactFamily}}, "mailtype"});
    // The page shown in place of the first when the step table is damaged.
    {
        Walk w(main, group, *answers, visit, handed, "failure");
        w.Open(QByteArrayLiteral("<wizardsteps"));
        w.Hand(false, QStringLiteral("failure"));
    }

    clipboard->setText(previousClipboard);
    Quillmark5::SetWizardCommitFunction({});
    Quillmark5::SetProgramDialogSeam(previousFiles);
    Quillmark5::SetMessageSeam(previousMessages);
}

} // namespace QuillmarkTest
