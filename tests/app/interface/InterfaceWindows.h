// Opens the main program's windows one after the other, as a user reaches
// them, and hands each shown state to a visitor: the main window, every
// page of the options dialog, every tab of the label-group dialog, the
// export dialog in its three modes and the start-up dialog, then the data
// wizard's pages, the element editors and the small windows. The language
// tests audit what they are handed; the gallery program takes pictures.
#pragma once

#include "app/interface/EditorWindows.h"
#include "app/interface/InterfaceWindowVisitor.h"
#include "app/interface/SmallDialogWindows.h"
#include "app/interface/WizardWindows.h"
#include "app/support/InterfaceAudit.h"
#include "app/support/TextFileGroup.h"

#include "app/dialogs/export/ExportDialog.h"
#include "app/dialogs/labelgroup/LabelGroupDialog.h"
#include "app/dialogs/options/OptionsDialog.h"
#include "app/dialogs/startup/StartupDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroups.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>

namespace QuillmarkTest {

inline void ForEachMainProgramWindow(Quillmark5::MainWindow &main, const WindowVisitor &visit)
{
    using namespace Quillmark5;
    SettleEvents();
    visit(QStringLiteral("main"), main);

    main.Dialogs().ShowOptions();
    // The shown one: a closed options window may linger until deleted.
    OptionsDialog *options = nullptr;
    for (OptionsDialog *dialog : main.findChildren<OptionsDialog *>())
        if (dialog->isVisible())
            options = dialog;
    if (options) {
        VisitTabs(*options, *options->Tabs(), QStringLiteral("options"), visit);
        options->Button(2)->click();
        SettleEvents();
    }
    {
        auto group = main.lbpMain()->LabelGroups()->Add(1);
        LabelGroupDialog dialog(&main);
        dialog.SetGroup(group);
        dialog.show();
        VisitTabs(dialog, *dialog.Tabs(), QStringLiteral("labelgroup"), visit);
    }
    {
        // A group bound to a text file, its tabs, then the data tab with each
        // kind of source.
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("addresses.csv"));
        QFile file(csv);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("Name;Street;City;Copies\nAnna Weber;3 Main Street;Berlin;2\n"
                       "Ben O'Neil;10 Lake Road;Bern;1\nCarla Berg;17 Hill Lane;Heidelberg;3\n");
            file.close();
        }
        auto group = main.lbpMain()->LabelGroups()->Add(1);
        BindGroupToTextFile(group, csv, 4);
        LabelGroupDialog dialog(&main);
        dialog.SetGroup(group);
        dialog.show();
        VisitTabs(dialog, *dialog.Tabs(), QStringLiteral("labelgroup-file"), visit);
        dialog.Tabs()->setCurrentIndex(2);
        for (int item = 0; item < dialog.SourceBox()->count(); ++item) {
            dialog.SourceBox()->setCurrentIndex(item);
            dialog.State().ChooseKind(Quillmark5::KindOfSourceListPosition(item));
            SettleEvents();
            visit(QStringLiteral("labelgroup-kind-%1").arg(item), dialog);
        }
        dialog.close();
    }
    for (int mode : {0, 1, 2}) {
        ExportDialog dialog(&main);
        dialog.SetExportMode(mode);
        dialog.Load(main.JobHost());
        dialog.show();
        SettleEvents();
        visit(QStringLiteral("export-%1").arg(mode), dialog);
    }
    {
        StartupDialog dialog(&main.JobHost(), &main);
        dialog.show();
        SettleEvents();
        visit(QStringLiteral("startup"), dialog);
    }
    ForEachDataWizardPage(main, visit);
    ForEachEditorWindow(main, visit);
    ForEachSmallDialog(main, visit);
}

} // namespace QuillmarkTest
