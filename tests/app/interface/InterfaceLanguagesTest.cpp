// The main program's windows in each of its languages: no two items of one
// menu and no two controls of one dialog share an access key, and no label,
// button, tab or group title needs more room than it gets, and no control
// lies over another.
#include "app/support/InterfaceAudit.h"
#include "app/interface/InterfaceWindows.h"
#include "app/mainwindow/MainWindowFixture.h"

#include "app/shell/ProgramWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::AuditBars;
using QuillmarkTest::AuditMenuBar;
using QuillmarkTest::AuditWindow;
using QuillmarkTest::SettleEvents;

class InterfaceLanguages : public QuillmarkTest::MainWindowTest, public ::testing::WithParamInterface<int32_t> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RegisterProgramWindows();
        SetLanguageIndex(GetParam());
        where_ = LanguageCode(GetParam());
    }
    QString Where(const char *window) const { return where_ + QStringLiteral(" ") + QLatin1String(window); }
    static QString Report(const QStringList &findings) { return findings.join(QLatin1Char('\n')); }

    QString where_;
};

TEST_P(InterfaceLanguages, MenusAndDialogsHaveDistinctAccessKeysAndRoomForTheirTexts)
{
    QStringList findings;
    MainWindow window;
    window.LoadWindow();
    window.show();
    // At the size a new user's window opens with: the toolbar and the
    // status bar hold everything they show.
    window.resize(960, 720);
    SettleEvents();
    AuditBars(window, Where("main 960x720"), findings);
    AuditMenuBar(*window.menuBar(), Where("menu"), findings);
    QuillmarkTest::ForEachMainProgramWindow(window, [&](const QString &name, QWidget &shown) {
        const QString where = where_ + QLatin1Char(' ') + name;
        if (auto *menu = qobject_cast<QMenu *>(&shown))
            QuillmarkTest::AuditMenu(*menu, where, findings); // a popup handed as a window
        QuillmarkTest::AuditAccessKeys(shown, where, findings);
        QuillmarkTest::AuditRoom(shown, where, findings);
        QuillmarkTest::AuditOverlaps(shown, where, findings);
        QuillmarkTest::AuditPlacement(shown, where, findings);
    });
    EXPECT_TRUE(findings.isEmpty()) << Report(findings).toStdString();
}

// The audit itself finds what it looks for: a button too narrow for its
// text, a label cut short, a key used twice on one page, and only there.
TEST(InterfaceAudit, FindsCutTextsAndKeysUsedTwiceOnOnePage)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *narrow = new QPushButton(QStringLiteral("A rather long caption"));
    narrow->setFixedWidth(30);
    layout->addWidget(narrow);
    auto *cut = new QLabel(QStringLiteral("Another long caption"));
    cut->setFixedWidth(30);
    layout->addWidget(cut);
    auto *list = new QComboBox;
    list->addItems({QStringLiteral("A long entry of a list"), QStringLiteral("Short")});
    list->setFixedWidth(60);
    layout->addWidget(list);
    auto *fits = new QComboBox;
    fits->addItem(QStringLiteral("Ok"));
    layout->addWidget(fits);
    auto *tabs = new QTabWidget;
    layout->addWidget(tabs);
    for (const char *caption : {"&Save", "&Send"}) {
        auto *page = new QWidget;
        (new QVBoxLayout(page))->addWidget(new QPushButton(QString::fromLatin1(caption)));
        tabs->addTab(page, QStringLiteral("Page"));
    }
    auto *clash = new QWidget;
    auto *clashLayout = new QVBoxLayout(clash);
    clashLayout->addWidget(new QCheckBox(QStringLiteral("&Bold")));
    clashLayout->addWidget(new QRadioButton(QStringLiteral("&Blue")));
    tabs->addTab(clash, QStringLiteral("Clash"));
    auto *crowded = new QWidget;
    auto *slider = new QSlider(Qt::Horizontal, crowded);
    slider->setGeometry(10, 10, 200, 20);
    auto *icon = new QLabel(QStringLiteral("Icon"), crowded);
    icon->setGeometry(150, 5, 40, 40);
    auto *far = new QPushButton(QStringLiteral("Far"), crowded);
    far->setGeometry(2000, 10, 60, 24);
    tabs->addTab(crowded, QStringLiteral("Crowded"));
    window.resize(400, 300);
    window.show();
    QStringList findings;
    AuditWindow(window, QStringLiteral("test"), findings);
    const QString all = findings.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("\"A rather long caption\" needs"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\"Another long caption\" needs"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\"A long entry of a list\" needs"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("\"Ok\""))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("[Clash]: access key 'b'"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("access key 's'"))) << all.toStdString(); // different pages
    EXPECT_TRUE(all.contains(QStringLiteral("[Crowded]: QSlider \"\" overlaps QLabel \"Icon\""))) << all.toStdString();
    EXPECT_EQ(all.count(QStringLiteral("overlaps")), 1) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("[Crowded]: QPushButton \"Far\" reaches past the edge"))) << all.toStdString();
    EXPECT_EQ(all.count(QStringLiteral("reaches past")), 1) << all.toStdString();
}

// The bars' audit finds a button behind the toolbar's overflow mark and a
// status panel narrower than its text, and nothing on bars that fit.
TEST(InterfaceAudit, FindsButtonsBehindTheOverflowMarkAndCutStatusPanels)
{
    for (const bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "narrow" : "wide");
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        auto *toolbar = window.addToolBar(QStringLiteral("tools"));
        toolbar->setObjectName(QStringLiteral("tools"));
        toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        for (int i = 0; i < 12; ++i)
            toolbar->addAction(QStringLiteral("Button %1").arg(i));
        auto *panel = new QLabel(QStringLiteral("A status panel with a long text"));
        panel->setObjectName(QStringLiteral("PANEL"));
        if (narrow)
            panel->setFixedWidth(60);
        window.statusBar()->addPermanentWidget(panel, 1);
        window.resize(narrow ? 240 : 1400, 300);
        window.show();
        QStringList findings;
        AuditBars(window, QStringLiteral("test"), findings);
        const QString all = findings.join(QLatin1Char('\n'));
        EXPECT_EQ(all.contains(QStringLiteral("test: toolbar tools: button \"Button 11\" is behind the overflow mark")),
                  narrow)
            << all.toStdString();
        EXPECT_EQ(all.contains(QStringLiteral("test: status panel PANEL needs")), narrow) << all.toStdString();
        if (!narrow) {
            EXPECT_TRUE(findings.isEmpty()) << all.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, InterfaceLanguages, ::testing::Range(1, kLanguageCount + 1),
                         [](const ::testing::TestParamInfo<int32_t> &info) {
                             return LanguageName(info.param).toStdString();
                         });

} // namespace KV_UNITY_ID
