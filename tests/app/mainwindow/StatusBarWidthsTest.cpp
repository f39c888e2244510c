// The status bar at the window widths users have: every panel it shows
// reads whole, the layout's name alone is cut short (with the whole name in
// its tooltip), and a long name pushes no other panel out.
#include "ToolbarFixture.h"

#include "app/mainwindow/StatusPanel.h"
#include "app/mainwindow/StatusPanels.h"

#include <QDir>
#include <QStatusBar>
#include <QTest>
#include <set>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::ToolbarTest;

TEST_F(ToolbarTest, StatusPanelsReadAtEveryWindowWidthWhateverTheLayoutName)
{
    const char *const keys[] = {"APP", "PAGE", "LABELS", "GROUPS", "PAPERSIZE", "LABELSIZE", "LAYOUT",
                                "ZOOM", "VIEW", "LOCK", "CAPS", "NUM", "DATE", "TIME"};
    struct Name {
        const char *brand;
        QString name;
    };
    const Name names[] = {{"", QStringLiteral("A4")},
                          {"Avery", QStringLiteral("Shelf labels 70 x 37 mm")},
                          {"Brand of a long name", QString(70, QLatin1Char('n'))}};
    for (const int width : {800, 960, 1280, 1920}) {
        std::set<QString> shownWithShortName;
        for (const Name &n : names) {
            SCOPED_TRACE(std::to_string(width) + " " + n.name.toStdString());
            c_->SetLayoutBrand(QString::fromLatin1(n.brand));
            c_->SetLayoutName(n.name);
            window_->StatusPanels().UpdateLayoutInfo();
            window_->resize(width, 720);
            QTest::qWait(20);
            std::set<QString> shown;
            for (const char *key : keys) {
                const StatusPanel *panel = Panel(key);
                ASSERT_NE(panel, nullptr) << key;
                if (!panel->isVisible()) {
                    EXPECT_NE(key, std::string("LAYOUT"));
                    continue;
                }
                shown.insert(QString::fromLatin1(key));
                // Only VIEW and LOCK may be empty boxes (they are still clicked).
                if (panel->Text().trimmed().isEmpty() && !panel->HasPicture())
                    EXPECT_TRUE(QLatin1String(key) == QLatin1String("VIEW") || QLatin1String(key) == QLatin1String("LOCK")) << key;
                const QString text = panel->ShownText();
                if (QLatin1String(key) == QLatin1String("LAYOUT") && text != panel->Text()) {
                    ASSERT_TRUE(text.endsWith(QChar(0x2026))) << text.toStdString();
                    EXPECT_TRUE(panel->Text().startsWith(text.chopped(1)));
                    // Still reads: some twenty letters of it.
                    EXPECT_GE(text.trimmed().size(), 20) << text.toStdString();
                } else {
                    EXPECT_EQ(text, panel->Text()) << key;
                }
                EXPECT_LE(panel->geometry().right(), window_->statusBar()->width()) << key;
            }
            // A longer name pushes no panel out that a name of readable
            // length left.
            if (&n == &names[1])
                shownWithShortName = shown;
            else if (&n == &names[2])
                EXPECT_EQ(shown, shownWithShortName);
            // The job's own figures stay whatever the width.
            for (const char *key : {"PAGE", "LAYOUT", "ZOOM"})
                EXPECT_TRUE(shown.count(QString::fromLatin1(key))) << key;
        }
    }
    if (const QString folder = qEnvironmentVariable("QM_SHOT_DIR"); !folder.isEmpty()) {
        window_->resize(960, 720);
        QTest::qWait(200);
        EXPECT_TRUE(window_->grab().save(QDir(folder).filePath(QStringLiteral("status-long-name-960.png"))));
    }
}

} // namespace KV_UNITY_ID
