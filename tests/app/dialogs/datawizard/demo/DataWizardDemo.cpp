// Pictures of the data wizard: its first page, the failure page of a step
// table cut short, and every page of three links to the members fixtures
// made as a user makes them (a spreadsheet file, the clipboard and, given
// the state file of a running test server, a query on a MariaDB server),
// each page after its choices were made. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" datawizard_demo docs [server-state-file]
// tools/wizard_screenshots.sh starts the test server and runs it.
#include "app/dialogs/datawizard/e2e/MembersLink.h"
#include "app/dialogs/datawizard/e2e/MembersTable.h"

#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroups.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPixmap>
#include <map>

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

bool Save(QWidget &window, const QString &path)
{
    window.show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    const bool saved = window.grab().save(path);
    if (!saved)
        qWarning("could not write %s", qPrintable(path));
    return saved;
}

// The key=value lines of the test server's state file.
std::map<QString, QString> ReadState(const QString &path)
{
    std::map<QString, QString> kv;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return kv;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            kv[QString::fromUtf8(line.left(eq))] = QString::fromUtf8(line.mid(eq + 1));
    }
    return kv;
}

// Makes the link page by page, saving each page once its choices are made
// as <folder>/datawizard-<path>-<step>.png. False when a page was refused.
bool ShootPath(const QString &folder, const QString &path, const MembersLink &link, const ServerLogin &server)
{
    auto control = kvLabelPrinter5::LabelPrinter::Create();
    control->InitProperties();
    control->SetScreenUpdate(false);
    MessageSeamScope messages;
    DataWizardWindow window;
    window.SetGroup(control->LabelGroups()->Add(1));
    WizardDriver w(window, messages.seam);
    w.Load();
    window.show();
    for (int guard = 0; guard < 20; ++guard) {
        const QString step = w.Step();
        if (step == QLatin1String("recordlist")) {
            QApplication::processEvents();
            for (int32_t row : w.RowsWith(1, QStringLiteral("Carla")))
                w.ClickTick(row);
        } else if (step != QLatin1String("summary")) {
            ActOnPage(w, link, server, step);
        }
        if (!Save(window, QStringLiteral("%1/datawizard-%2-%3.png").arg(folder, path, step)))
            return false;
        if (step == QLatin1String("summary"))
            return true;
        if (!w.Next()) {
            qWarning("%s: the page %s was refused: %s", qPrintable(path), qPrintable(step),
                     qPrintable(w.LastMessage()));
            return false;
        }
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QString error;
    if (!LoadLanguageFile(error))
        return 1;
    SetLanguageIndex(kEnglish);
    RegisterDataWizardPages();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    DataWizardWindow first;
    first.LoadWindow();
    if (!Save(first, folder + QStringLiteral("/datawizard-first.png")))
        return 2;

    QFile shipped(QStringLiteral(":/datawizard/steps.xml"));
    const QByteArray table = shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
    DataWizardWindow broken;
    broken.SetStepTableBytes(table.left(table.indexOf("csv")));
    broken.LoadWindow();
    if (!Save(broken, folder + QStringLiteral("/datawizard-failure.png")))
        return 3;

    const MembersLink file{"file", 0, 3, 17, "members.xlsx", -1, "Members", nullptr, "Name", "City", "Qty", 19,
                           false, ServerAccess::Automatic};
    const MembersLink clipboard{"clipboard", 0, 14, -1, nullptr, 37, nullptr, nullptr, "Name", "City", "Qty", 22,
                                false, ServerAccess::Automatic};
    const MembersLink query{"server", 1, 8, 15, nullptr, -1, nullptr, kMembersQuery, "Name", "City", "Qty", 14,
                            true, ServerAccess::Automatic};
    bool ok = ShootPath(folder, QStringLiteral("file"), file, {});
    QFile text(MembersFixture(QStringLiteral("members.txt")));
    if (text.open(QIODevice::ReadOnly))
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text.readAll()));
    ok = ShootPath(folder, QStringLiteral("clipboard"), clipboard, {}) && ok;
    if (argc > 2) {
        const auto state = ReadState(QString::fromLocal8Bit(argv[2]));
        ServerLogin server{state.count("host") ? state.at("host") : QString(),
                           state.count("port") ? state.at("port") : QString(),
                           state.count("database") ? state.at("database") : QString(),
                           state.count("user") ? state.at("user") : QString(),
                           state.count("password") ? state.at("password") : QString()};
        const MembersTable members(server.host, server.port, server.database, server.user, server.password);
        if (!members.Ok()) {
            qWarning("the members table could not be made: %s", qPrintable(members.Error()));
            return 4;
        }
        server.membersTable = members.Name();
        ok = ShootPath(folder, QStringLiteral("server"), query, server) && ok;
    }
    return ok && !::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? 0 : 5;
}
