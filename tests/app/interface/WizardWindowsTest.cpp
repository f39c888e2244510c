// The walk over the data wizard's pages that the language tests and the
// gallery use: it reaches every page a user can meet, hands each under the
// name of the page that is really shown, loads the small sources it writes
// for real, and leaves the program as it found it.
#include "app/interface/WizardWindows.h"
#include "app/mainwindow/MainWindowFixture.h"

#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/WizardStepTable.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"

#include "app/widgets/OptionItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::SettleEvents;

class WizardWalk : public QuillmarkTest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RegisterProgramWindows();
    }
};

TEST_F(WizardWalk, HandsEveryPageOnceUnderItsOwnNameAndLeavesTheProgramAsItWas)
{
    MainWindow window;
    window.LoadWindow();
    window.show();
    SettleEvents();
    QGuiApplication::clipboard()->setText(QStringLiteral("what the user copied"));
    const auto group = window.lbpMain()->LabelGroups()->Add(1);
    const auto holder = group->DataHolder();
    const int32_t typeBefore = holder->ConnectionType();
    const auto seamBefore = ProgramDialogSeam();

    QStringList names;
    std::map<QString, QString> summaries; // name -> the page's texts
    QuillmarkTest::ForEachDataWizardPage(window, [&](const QString &name, QWidget &shown) {
        names << name;
        auto *wizard = dynamic_cast<DataWizardWindow *>(&shown);
        ASSERT_NE(wizard, nullptr) << name.toStdString();
        EXPECT_TRUE(wizard->isVisible()) << name.toStdString();
        // The name is that of the page shown: "wizard-<step>[-<path>]".
        const QString step = name.section(QLatin1Char('-'), 1, 1);
        if (step != QLatin1String("failure")) {
            EXPECT_EQ(WizardStepName(wizard->State().CurrentStepIndex()), step) << name.toStdString();
        }
        if (step == QLatin1String("summary")) {
            for (QLabel *label : wizard->Page().findChildren<QLabel *>())
                summaries[name] += label->text() + QLatin1Char('\n');
        }
    });

    const QStringList expected{// a delimited-text file, first page to last
                               "wizard-db_family", "wizard-file_type", "wizard-file_location", "wizard-header",
                               "wizard-separator", "wizard-quantity", "wizard-sorting", "wizard-filtering",
                               "wizard-recordlist", "wizard-summary",
                               // an Excel workbook
                               "wizard-file_version", "wizard-table_or_query", "wizard-query", "wizard-table",
                               // Access, dBase and Lotus files
                               "wizard-file_version-access", "wizard-password", "wizard-table_or_query-access",
                               "wizard-file_version-dbase", "wizard-file_version-lotus",
                               // the clipboard
                               "wizard-summary-clipboard",
                               // the servers, to their login
                               "wizard-dbtype", "wizard-dbversion", "wizard-port", "wizard-server", "wizard-database",
                               "wizard-user_pass", "wizard-user_pass-sqlserver",
                               // the contact kinds and the damaged step table
                               "wizard-mailtype", "wizard-failure"};
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());

    // Every step of the wizard is among them.
    for (int32_t page = 0; page < kWizardPageCount; ++page)
        EXPECT_TRUE(names.contains(QStringLiteral("wizard-") + WizardStepName(page)))
            << WizardStepName(page).toStdString();

    // The file and the clipboard were read: the summaries count the
    // records, of the file those that pass the filter the walk set.
    for (const auto &[summary, count] :
         {std::pair{"wizard-summary", "2"}, std::pair{"wizard-summary-clipboard", "3"}}) {
        const QString sentence = GetText(110457).replace(QStringLiteral("|1"), QLatin1String(count));
        EXPECT_TRUE(summaries[QString::fromLatin1(summary)].contains(sentence))
            << summary << ": " << summaries[QString::fromLatin1(summary)].toStdString();
    }

    // Nothing of the walk is left behind: no box reached the program's own
    // seam, the group keeps its link, the clipboard its text, and Browse
    // asks the user again.
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(holder->ConnectionType(), typeBefore);
    EXPECT_TRUE(holder->File().isEmpty()) << holder->File().toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("what the user copied"));
    EXPECT_EQ(ProgramDialogSeam(), seamBefore);
}

// What the room audit does not see on these pages: a control pushed out of
// the page area or onto its neighbour when the fixed-size window cannot
// give a page the height its texts need, and the title or description of
// an option item running past the item's own edges (the item places them
// itself, so each label is as large as its text, and the item clips it).
class WizardPagesInEveryLanguage : public WizardWalk, public ::testing::WithParamInterface<int32_t> {};

TEST_P(WizardPagesInEveryLanguage, ControlsStayInsideThePageAndApart)
{
    SetLanguageIndex(GetParam());
    MainWindow window;
    window.LoadWindow();
    window.show();
    SettleEvents();
    QStringList findings;
    QuillmarkTest::ForEachDataWizardPage(window, [&](const QString &name, QWidget &shown) {
        auto *wizard = dynamic_cast<DataWizardWindow *>(&shown);
        ASSERT_NE(wizard, nullptr);
        const QWidget &page = wizard->Page();
        const QRect area = page.rect();
        std::vector<std::pair<QString, QRect>> placed;
        for (QWidget *w : page.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(&page))
                continue;
            auto *item = dynamic_cast<OptionItem *>(w);
            auto *label = qobject_cast<QLabel *>(w);
            const QString control =
                item    ? QStringLiteral("option item \"%1 / %2\"").arg(item->Title(), item->Text())
                : label ? QStringLiteral("label \"%1\"").arg(label->text().left(40))
                        : QuillmarkTest::ControlName(*w) + QLatin1Char(' ') + QuillmarkTest::AccessTextOf(*w);
            if (!area.contains(w->geometry()))
                findings << QStringLiteral("%1: %2 at %3,%4 %5x%6 leaves the page (%7x%8)")
                                .arg(name, control)
                                .arg(w->x())
                                .arg(w->y())
                                .arg(w->width())
                                .arg(w->height())
                                .arg(area.width())
                                .arg(area.height());
            for (const auto &[other, rect] : placed)
                if (rect.intersects(w->geometry()))
                    findings << QStringLiteral("%1: %2 overlaps %3").arg(name, control, other);
            placed.emplace_back(control, w->geometry());
            if (item) {
                const std::pair<QString, QRect> parts[] = {{item->Title(), item->TitleGeometry()},
                                                           {item->Text(), item->TextGeometry()}};
                for (const auto &[text, rect] : parts)
                    if (!text.isEmpty() && !item->rect().contains(rect))
                        findings << QStringLiteral("%1: option item \"%2\" (%3x%4) shows it at %5,%6 %7x%8")
                                        .arg(name, text)
                                        .arg(item->width())
                                        .arg(item->height())
                                        .arg(rect.x())
                                        .arg(rect.y())
                                        .arg(rect.width())
                                        .arg(rect.height());
            }
        }
    });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, WizardPagesInEveryLanguage, ::testing::Range(1, kLanguageCount + 1),
                         [](const ::testing::TestParamInfo<int32_t> &info) {
                             return LanguageName(info.param).toStdString();
                         });

} // namespace KV_UNITY_ID
