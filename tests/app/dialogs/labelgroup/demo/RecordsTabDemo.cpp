// The records tab on sample records inside a stand-in of the label-group
// dialog's tab strip, for its screenshot: records_tab_demo <png> under
// xvfb-run.
#include "app/dialogs/labelgroup/RecordsTab.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/RecordSet.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: records_tab_demo <png>\n");
        return 2;
    }
    QString error;
    if (!Quillmark5::LoadLanguageFile(error))
        return 1;
    using namespace platform;
    auto records = RecordSet::Create();
    records->Fields().Append("Name", adVarWChar, 40);
    records->Fields().Append("Street", adVarWChar, 60);
    records->Fields().Append("City", adVarWChar, 40);
    records->Fields().Append("Zip", adVarWChar, 10);
    records->Fields().Append("Member", adBoolean, 1);
    records->Fields().Append("Since", adDate);
    records->Fields().Append(PrintMarkFieldName(), adBoolean, 1);
    records->Open();
    const char *names[] = {"Anna Weber", "Ben O'Neil", "Carla Berg", "Dario Brenner", "Eva Lindberg",
                           "Felix Bernard", "Greta Sommer", "Hugo Albers", "Ida Steinberg", "Jonas Roth",
                           "Karin Heber", "Lars Oberle"};
    const char *cities[] = {"Berlin", "Bern", "Heidelberg", "Bremen", "Hamburg", "Oberhausen"};
    for (int i = 0; i < 12; ++i)
        records->AddNew({QString::fromUtf8(names[i]), QStringLiteral("%1 Main Street").arg(3 + i * 7),
                         QString::fromUtf8(cities[i % 6]), QStringLiteral("%1").arg(10115 + i * 1337), i % 3 != 1,
                         QDateTime(QDate(2015 + i % 9, 1 + i % 12, 1 + i), QTime()), i % 4 != 2});
    auto control = Quillmark5::CreateLabelPrinter();
    auto group = control->LabelGroups()->Add(1);
    auto holder = group->DataHolder();
    holder->SetRecordset(records);
    holder->SetFilter(QStringLiteral("City\t1\tber"));
    holder->SetIsFiltered(true);
    holder->SetSort(QStringLiteral("Name\t0"));
    holder->SetIsSorted(true);

    QDialog dialog;
    dialog.setWindowTitle(Quillmark5::GetText(110607));
    auto *layout = new QVBoxLayout(&dialog);
    auto *tabs = new QTabWidget(&dialog);
    for (int i = 0; i < 3; ++i)
        tabs->addTab(new QWidget, QStringLiteral("…"));
    auto *recordsTab = new Quillmark5::RecordsTab;
    tabs->addTab(recordsTab, Quillmark5::GetText(110607));
    tabs->setCurrentIndex(3);
    layout->addWidget(tabs);
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel));
    recordsTab->State().SetWorkingRecordset(records);
    recordsTab->FillRecordsTab(*holder);
    recordsTab->State().SetDialogLoaded(true);
    dialog.resize(720, 560);
    dialog.show();
    const QString path = QString::fromLocal8Bit(argv[1]);
    QTimer::singleShot(400, [&] {
        const bool ok = dialog.grab().save(path);
        app.exit(ok ? 0 : 1);
    });
    return app.exec();
}
