// The label-group dialog on a group bound to a text file, for its
// screenshots: label_group_dialog_demo <folder> [language] under xvfb-run
// writes labelgroup-<tab>.png for the four tabs and labelgroup-kind-<n>.png
// for the data tab with each of the thirteen source kinds, in the language
// named ("German"; English when none is).
#include "app/dialogs/labelgroup/LabelGroupDialog.h"
#include "app/dialogs/labelgroup/RecordsTabState.h"
#include "app/support/TextFileGroup.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: label_group_dialog_demo <folder> [language]\n");
        return 2;
    }
    QString error;
    if (!Quillmark5::LoadLanguageFile(error))
        return 1;
    if (argc > 2)
        Quillmark5::SetLanguageName(QString::fromLocal8Bit(argv[2]));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("addresses.csv"));
    {
        QFile f(csv);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write("Name;Street;City;Copies\nAnna Weber;3 Main Street;Berlin;2\nBen O'Neil;10 Lake Road;Bern;1\n"
                "Carla Berg;17 Hill Lane;Heidelberg;3\nDario Brenner;24 Park Way;Bremen;1\n");
    }
    auto control = Quillmark5::CreateLabelPrinter();
    control->InitProperties();
    auto group = control->LabelGroups()->Add(1);
    group->SetName(QStringLiteral("Addresses"));
    const bool bound = QuillmarkTest::BindGroupToTextFile(group, csv, 4, [](Quillmark5::LabelGroupState &state) {
        state.SetCopiesText(QStringLiteral("2"));
        state.SetCollate(true);
    });
    if (!bound)
        return 1;

    auto *dialog = new Quillmark5::LabelGroupDialog;
    dialog->SetGroup(group);
    dialog->resize(760, 600);
    dialog->show();
    const char *tabNames[] = {"general", "background", "data", "records"};
    int failures = 0;
    int step = 0;
    auto *timer = new QTimer(&app);
    QObject::connect(timer, &QTimer::timeout, [&] {
        // Tabs first, then the data tab with each kind; one picture a tick
        // so that every page is laid out and painted before it is taken.
        if (step > 0 && step <= 4) {
            if (!dialog->grab().save(out.filePath(QStringLiteral("labelgroup-%1.png").arg(tabNames[step - 1]))))
                ++failures;
        } else if (step > 5 && step <= 18) {
            if (!dialog->grab().save(out.filePath(QStringLiteral("labelgroup-kind-%1.png").arg(step - 6))))
                ++failures;
        }
        if (step < 4) {
            dialog->Tabs()->setCurrentIndex(step);
        } else if (step >= 5 && step < 18) {
            dialog->Tabs()->setCurrentIndex(2);
            const int item = step - 5;
            dialog->SourceBox()->setCurrentIndex(item);
            dialog->State().ChooseKind(Quillmark5::KindOfSourceListPosition(item));
        } else if (step >= 18) {
            timer->stop();
            app.exit(failures == 0 ? 0 : 1);
        }
        ++step;
    });
    timer->start(250);
    return app.exec();
}
