// Shows the small shared controls in one window and saves a picture of it:
// the selection combo, the record list, option items, the caption group
// boxes and a link. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" controls_demo docs/controls.png
#include "app/shell/ProgramResources.h"
#include "app/widgets/CaptionGroupBox.h"
#include "app/widgets/ExclusiveGroupBoxes.h"
#include "app/widgets/LinkLabel.h"
#include "app/widgets/OptionItem.h"
#include "app/widgets/RecordListView.h"
#include "app/widgets/SelectionCombo.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Quillmark5;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("controls.png");

    QWidget window;
    window.setWindowTitle(QStringLiteral("Controls"));
    auto *grid = new QGridLayout(&window);

    auto *combo = new SelectionCombo;
    for (const char *name : {"TLBNEW16", "TLBLOAD16", "TLBSAVE16", "TLBPRINT16"})
        combo->addItem(IconFromResource(QString::fromLatin1(name)), QString::fromLatin1(name).mid(3).chopped(2));
    combo->SetListIndex(2);
    grid->addWidget(combo, 0, 0);

    auto *link = new LinkLabel(QStringLiteral("www.example.org"));
    grid->addWidget(link, 0, 1);

    auto *list = new RecordListView;
    for (const char *c : {"Print", "Name", "City", "Qty"})
        list->AddColumn(QString::fromLatin1(c));
    list->SetShowGridLines(true);
    list->SetFullRowSelect(true);
    list->SetStyleHeader(0);
    const QStringList cities{"Kiel", "Bonn", "Ulm", "Trier"};
    auto cells = list->ItemInfoCallback.Connect([&](int32_t item, int32_t sub, QString &text, int32_t &image) {
        image = sub == 0 ? item % 3 != 0 : -1;
        if (sub == 1)
            text = QStringLiteral("Record %1").arg(item + 1);
        else if (sub == 2)
            text = cities[item % cities.size()];
        else if (sub == 3)
            text = QString::number((item * 37) % 100);
    });
    list->SetItemCount(1000000);
    list->SetColumnWidths(QStringLiteral("50|110|80|50"));
    list->setMinimumSize(330, 220);
    grid->addWidget(list, 1, 0);

    auto *options = new QWidget;
    options->setMinimumSize(330, 220);
    const char *titles[] = {"Database", "Spreadsheet", "Text file"};
    const char *texts[] = {"Records of a table or query in a database.", "A sheet of a workbook & its rows.",
                           "Delimited text, one record per line."};
    const char *icons[] = {"TLBLOAD32", "TLBSAVE32", "TLBNEW32"};
    std::vector<OptionItem *> items;
    for (int i = 0; i < 3; ++i) {
        auto *item = new OptionItem(options);
        item->SetPicture(IconFromResource(QString::fromLatin1(icons[i])).pixmap(32, 32));
        item->SetTitle(QString::fromLatin1(titles[i]));
        item->SetText(QString::fromLatin1(texts[i]));
        item->SetDrawUncheckedAsDisable(true);
        item->setGeometry(0, i * 70, 330, 64);
        items.push_back(item);
    }
    items[1]->SetChecked(true);
    grid->addWidget(options, 1, 1);

    auto *straight = new CaptionGroupBox(QStringLiteral("Straight frame"), CaptionGroupBox::OptionCaption);
    straight->layout()->addWidget(new QLabel(QStringLiteral("Line width")));
    auto *circle = new CaptionGroupBox(QStringLiteral("Circle frame"), CaptionGroupBox::OptionCaption);
    circle->layout()->addWidget(new QLabel(QStringLiteral("Radius")));
    ExclusiveGroupBoxes pair;
    pair.Add(straight);
    pair.Add(circle);
    circle->SetChecked(true);
    auto *shadow = new CaptionGroupBox(QStringLiteral("Shadow"));
    shadow->SetChecked(true);
    shadow->layout()->addWidget(new QLabel(QStringLiteral("Offset 2 mm")));
    auto *plain = new CaptionGroupBox(QString());
    plain->layout()->addWidget(new QLabel(QStringLiteral("No caption")));
    auto *boxes = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(straight), static_cast<QWidget *>(circle),
                       static_cast<QWidget *>(shadow), static_cast<QWidget *>(plain)})
        boxes->addWidget(w);
    grid->addLayout(boxes, 2, 0, 1, 2);

    window.show();
    QTimer::singleShot(600, [&] {
        window.grab().save(out);
        app.quit();
    });
    return app.exec();
}
