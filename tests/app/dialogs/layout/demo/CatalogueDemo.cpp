// Shows the sheet layout dialog's catalogue tab over the catalogue the build
// writes, once searching and once browsing the folders, and saves a picture
// of each. Run it from the build folder under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" tests/catalogue_demo ../docs
#include "app/dialogs/layout/CatalogueTab.h"
#include "app/dialogs/layout/CatalogueTreeModel.h"
#include "app/dialogs/layout/LayoutDialog.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroups.h"
#include "engine/print/PrintSettings.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTreeView>

using namespace Quillmark5;
using namespace kvLabelPrinter5;

namespace {

bool SaveCatalogueShot(QWidget &window, const QString &path)
{
    window.show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    return window.grab().save(path);
}

QModelIndex CatalogueChild(const CatalogueTreeModel &model, const QModelIndex &parent, const QString &text)
{
    for (int r = 0; r < model.rowCount(parent); ++r)
        if (model.index(r, 0, parent).data().toString() == text)
            return model.index(r, 0, parent);
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString error;
    if (!LoadLanguageFile(error))
        return 1;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    auto main = LabelPrinter::Create();
    main->InitProperties();
    main->SetLayout(9, 4, 210, 297, kvPSA4, kvPOPortrait, 5, 13.5f, 5, 13.5f, 0, 0, 0, 0.1f, 1);
    main->PrintSettings()->SetLayout(kvPSA4, kvPOPortrait, 210, 297);
    main->LabelGroups()->Add(1);

    LayoutDialog dialog;
    dialog.Prepare(*main, false);
    dialog.Tabs()->setCurrentIndex(0);
    CatalogueTab *tab = dialog.Catalogue();
    tab->SetManualMode(false);
    tab->SearchText()->setText(QStringLiteral("2 x"));
    tab->PressSearch();
    tab->WaitForSearch();
    if (tab->ResultPaths().isEmpty() || !SaveCatalogueShot(dialog, folder + QStringLiteral("/layout-catalogue-search.png")))
        return 2;

    tab->SetManualMode(true);
    CatalogueTreeModel &model = *tab->TreeModel();
    QTreeView *view = tab->Tree();
    const QModelIndex a4 = CatalogueChild(model, {}, QStringLiteral("A4 sheets"));
    const QModelIndex rolls = CatalogueChild(model, {}, QStringLiteral("Rolls"));
    view->expand(a4);
    view->expand(rolls);
    const QModelIndex chosen = CatalogueChild(model, a4, QStringLiteral("3 x 8 - 70 x 37 mm"));
    if (!chosen.isValid())
        return 3;
    view->setCurrentIndex(chosen);
    if (!SaveCatalogueShot(dialog, folder + QStringLiteral("/layout-catalogue-tree.png")))
        return 4;
    return 0;
}
