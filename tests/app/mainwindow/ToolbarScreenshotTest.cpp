// Pictures of the main window with the tool box docked left and top and
// floating, in the small and the large icon sizes. Written only when
// QM_SHOT_DIR names a folder; the layout they show is checked in every
// run.
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/mainwindow/ToolbarFixture.h"

#include "engine/model/Geometrics.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>

namespace KV_UNITY_ID {

using namespace QuillmarkTest;
using namespace Quillmark5;

namespace {

struct Shot {
    const char *file;
    int32_t placement;
    int32_t mainSize;
    int32_t toolSize;
    QSize window;
};

} // namespace

TEST_F(ToolbarTest, PicturesOfThePlacements)
{
    const QString folder = qEnvironmentVariable("QM_SHOT_DIR");
    const Shot shots[] = {
        {"palette-left.png", kToolBoxLeft, 0, 0, QSize(1000, 720)},
        {"palette-top.png", kToolBoxTop, 4, 2, QSize(1280, 900)},
        {"palette-floating.png", kToolBoxFloating, 1, 1, QSize(1000, 720)},
        {"main-window.png", kToolBoxLeft, 2, 1, QSize(1280, 900)},
    };
    Groups({30, 12});
    for (int32_t i = 1; i <= 2; ++i) {
        auto text = c_->LabelGroups()->Item(i)->Texts()->Add(QStringLiteral("Group %1").arg(i));
        text->Geometrics()->PhysicalMove(4, 4, 50, 12);
    }
    window_->StatusPanels().SetLabelNumber();
    for (const Shot &shot : shots) {
        window_->move(0, 0);
        window_->resize(shot.window);
        window_->Toolbar().SetIconMainSize(shot.mainSize);
        window_->Toolbar().IconLoadMain();
        window_->Toolbar().SetIconToolSize(shot.toolSize);
        window_->ToolPanel().IconLoadTool();
        window_->ToolPanel().SetShowToolBox(shot.placement);
        if (shot.placement == kToolBoxFloating)
            window_->ToolPanel().ToolBox()->move(window_->width() - window_->ToolPanel().ToolBox()->width() - 40, 140);
        window_->ToolPanel().ToolBox()->UpdateCount(c_->LabelGroups()->Item(2));
        QTest::qWait(1000); // past the page blink
        const QSize icon = window_->Toolbar().tlbMain()->iconSize();
        EXPECT_EQ(icon.width(), 16 + 8 * shot.mainSize) << shot.file;
        EXPECT_EQ(window_->ToolPanel().DockedToolbar()->IconPixels(), 16 + 8 * shot.toolSize) << shot.file;
        EXPECT_EQ(window_->ToolPanel().ToolBox()->isVisible(), shot.placement == kToolBoxFloating) << shot.file;
        if (folder.isEmpty())
            continue;
        // The floating palette, a window of its own, is drawn over the main
        // window where it stands, with a frame.
        QPixmap picture = window_->grab();
        if (shot.placement == kToolBoxFloating) {
            QPainter painter(&picture);
            const QPoint at = window_->ToolPanel().ToolBox()->pos() - window_->pos();
            painter.drawPixmap(at, window_->ToolPanel().ToolBox()->grab());
            painter.setPen(QColor(0x36, 0x45, 0x4f));
            painter.drawRect(QRect(at, window_->ToolPanel().ToolBox()->size()).adjusted(-1, -1, 0, 0));
        }
        EXPECT_TRUE(picture.save(QDir(folder).filePath(QString::fromLatin1(shot.file))));
    }
}

} // namespace KV_UNITY_ID
