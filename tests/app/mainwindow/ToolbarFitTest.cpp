// The toolbar and the status bar at the window's width: the captions
// narrow and then go before a button would fall behind the overflow mark,
// the status panels give way in their order and a shown one is never cut,
// and the clock panels speak the interface language.
#include "app/mainwindow/FadeToolBar.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/mainwindow/ToolbarFixture.h"
#include "app/support/InterfaceAudit.h"

#include "app/shell/TextTable.h"

#include <QDate>
#include <QDir>
#include <QFontMetrics>
#include <QStatusBar>

namespace KV_UNITY_ID {

using namespace QuillmarkTest;
using namespace Quillmark5;

namespace {

class ToolbarFitTest : public ToolbarTest {
protected:
    void Width(int width)
    {
        window_->resize(width, 720);
        SettleEvents();
    }
    FadeToolBar &Bar() const { return *static_cast<FadeToolBar *>(window_->Toolbar().tlbMain()); }
    QStringList Findings(const QString &where) const
    {
        QStringList findings;
        AuditBars(*window_, where, findings);
        return findings;
    }
};

} // namespace

TEST_F(ToolbarFitTest, CaptionsNarrowThenGoBeforeAButtonFallsBehindTheOverflowMark)
{
    // Two short words that take one line in a column of the usual width
    // (64 px) and two in a narrow one (44 px).
    const QFontMetrics metrics(Bar().font());
    QString words;
    for (const char *candidate : {"Go on", "Set up", "Add one", "New page", "Page up"}) {
        const int width = metrics.horizontalAdvance(QString::fromLatin1(candidate));
        if (width > 48 && width <= 62)
            words = QString::fromLatin1(candidate);
    }
    ASSERT_FALSE(words.isEmpty());
    for (QAction *action : Bar().actions()) {
        if (!action->isSeparator())
            action->setProperty("Description", words);
    }
    Width(1900);
    Bar().SetCaptions(Bar().iconSize().height());
    ASSERT_EQ(Bar().Captions(), FadeToolBar::kCaptionsWide);
    ASSERT_EQ(Action("NEW")->text(), words);
    const int wideRow = Bar().RowWidth();
    ASSERT_LT(wideRow, 1900);
    const struct {
        const char *name;
        int width;
        FadeToolBar::CaptionMode mode;
        QString caption;
    } cases[] = {
        {"room for the wide row", wideRow + 40, FadeToolBar::kCaptionsWide, words},
        {"a little less", wideRow - 1, FadeToolBar::kCaptionsNarrow, QString(words).replace(' ', '\n')},
        {"room for the icons alone", 540, FadeToolBar::kNoCaptions, QString()},
        {"back to wide", 1900, FadeToolBar::kCaptionsWide, words},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Width(c.width);
        ASSERT_EQ(Bar().width(), c.width);
        EXPECT_EQ(Bar().Captions(), c.mode);
        EXPECT_EQ(Button("NEW")->toolButtonStyle(),
                  c.caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
        if (!c.caption.isEmpty()) {
            EXPECT_EQ(Action("HELP")->text(), c.caption);
        }
        // Every button stays reachable on the toolbar itself.
        const QStringList findings = Findings(QString::fromLatin1(c.name));
        EXPECT_TRUE(findings.filter(QStringLiteral("toolbar")).isEmpty()) << findings.join('\n').toStdString();
        EXPECT_LE(Bar().RowWidth(), Bar().width());
    }
}

// With large icons (the options' "Large icons") every language shows its
// captions, whole, on a window 1280 pixels wide; French has the longest
// single words.
TEST_F(ToolbarFitTest, LargeIconsKeepTheirCaptionsAt1280PixelsInEveryLanguage)
{
    for (const char *language : {"English", "German", "French"}) {
        SCOPED_TRACE(language);
        SetLanguageName(QString::fromLatin1(language));
        window_->LoadLanguage();
        window_->Toolbar().SetIconMainSize(2);
        window_->Toolbar().IconLoadMain();
        Width(1280);
        ASSERT_EQ(Bar().iconSize(), QSize(32, 32));
        EXPECT_NE(Bar().Captions(), FadeToolBar::kNoCaptions);
        for (QAction *action : Bar().actions()) {
            if (action->isSeparator())
                continue;
            const QString description = action->property("Description").toString();
            EXPECT_EQ(Bar().widgetForAction(action)->property("toolButtonStyle").toInt(), Qt::ToolButtonTextUnderIcon)
                << description.toStdString();
            EXPECT_EQ(action->text().replace('\n', ' '), description);
        }
        const QStringList findings = Findings(QString::fromLatin1(language));
        EXPECT_TRUE(findings.filter(QStringLiteral("toolbar")).isEmpty()) << findings.join('\n').toStdString();
        EXPECT_LE(Bar().RowWidth(), Bar().width());
        if (const QString folder = qEnvironmentVariable("QM_SHOT_DIR"); !folder.isEmpty()) {
            EXPECT_TRUE(window_->grab().save(
                QDir(folder).filePath(QStringLiteral("toolbar-1280-%1.png").arg(QLatin1String(language)))));
        }
        SetLanguageIndex(kEnglish);
        window_->LoadLanguage();
    }
}

TEST_F(ToolbarFitTest, StatusPanelsGiveWayInTheirOrderAndAShownOneIsNeverCut)
{
    // First to go first; the rest always stay.
    const QStringList order = {"APP",    "CAPS",      "NUM",       "TIME",  "DATE",
                               "GROUPS", "LABELSIZE", "PAPERSIZE", "LABELS"};
    const QStringList staying = {"PAGE", "LAYOUT", "ZOOM", "VIEW", "LOCK"};
    Width(1900);
    for (const QString &key : order + staying) {
        if (window_->StatusPanels().Panel(key)->Wanted()) {
            EXPECT_TRUE(window_->StatusPanels().Panel(key)->isVisible()) << key.toStdString();
        }
    }
    int gone = 0;
    for (int width = 1900; width >= 560; width -= 20) {
        SCOPED_TRACE(width);
        Width(width);
        for (const QString &key : staying)
            EXPECT_TRUE(window_->StatusPanels().Panel(key)->isVisible()) << key.toStdString();
        // Those that gave way are a prefix of the order.
        int hidden = 0;
        for (const QString &key : order) {
            StatusPanel *panel = window_->StatusPanels().Panel(key);
            if (panel->Wanted() && panel->isVisible())
                break;
            ++hidden;
        }
        for (int i = hidden; i < order.size(); ++i) {
            if (window_->StatusPanels().Panel(order[i])->Wanted()) {
                EXPECT_TRUE(window_->StatusPanels().Panel(order[i])->isVisible()) << order[i].toStdString();
            }
        }
        EXPECT_GE(hidden, gone) << "a panel came back in a narrower window";
        gone = hidden;
        const QStringList findings = Findings(QStringLiteral("width %1").arg(width));
        EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
    }
    EXPECT_GT(gone, 3);
    // A new text makes room for itself: a long layout name sends more away.
    Width(960);
    auto shown = [this] {
        int count = 0;
        for (StatusPanel *panel : window_->statusBar()->findChildren<StatusPanel *>())
            count += panel->isVisible() ? 1 : 0;
        return count;
    };
    const int shownAt960 = shown();
    window_->lbpMain()->SetLayoutName(QString(40, QLatin1Char('W')));
    window_->StatusPanels().UpdateLayoutInfo();
    SettleEvents();
    EXPECT_LT(shown(), shownAt960);
    const QStringList findings = Findings(QStringLiteral("long layout name"));
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
}

TEST_F(ToolbarFitTest, TheClockPanelsSpeakTheInterfaceLanguage)
{
    const struct {
        int32_t language;
        QLocale::Language locale;
    } cases[] = {{3, QLocale::German}, {6, QLocale::French}, {10, QLocale::Dutch}};
    for (const auto &c : cases) {
        SCOPED_TRACE(LanguageName(c.language).toStdString());
        ASSERT_EQ(LanguageName(c.language), QLocale::languageToString(c.locale));
        SetLanguageIndex(c.language);
        const QString date = QLocale(c.locale).toString(QDate::currentDate(), QLocale::ShortFormat);
        // The clock writes its panels every second; the bound catches a
        // clock that stopped.
        QTRY_COMPARE_WITH_TIMEOUT(window_->StatusPanels().Panel(QStringLiteral("DATE"))->Text().trimmed(), date, 30000);
    }
    SetLanguageIndex(kEnglish);
}

} // namespace KV_UNITY_ID
