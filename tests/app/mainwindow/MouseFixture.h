// A shown main window whose label view has a known sheet, for driving the
// mouse over it: 200 x 300 mm paper, 2 columns x 2 rows of 85 x 135 mm
// labels, 10 mm margins and gaps, no border or rulers, 100 % at 96 dpi (15
// twips per pixel). Points are found from the preview's own table of label
// positions, so they follow whatever the view lays out.
#pragma once

#include "app/mainwindow/MainWindowFixture.h"

#include "app/mainwindow/SelectionOverlay.h"
#include "app/selection/SelectionGestures.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/preview/PreviewTypes.h"
#include "engine/preview/cPreview.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

namespace QuillmarkTest {

// One insertion the window asked for.
struct Insertion {
    int32_t mode = 0;
    int32_t group = 0;
    float left = 0, top = 0, width = 0, height = 0;
};

class MouseTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window_ = std::make_unique<Quillmark5::MainWindow>();
        c_ = window_->lbpMain();
        window_->resize(1000, 900);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        c_->SetBorderStyle(kvLabelPrinter5::kvFTNone);
        c_->SetRulerView(kvLabelPrinter5::kvRVNone);
        c_->SetLayout(2, 2, 200, 300, 256, kvLabelPrinter5::kvPOPortrait, 10, 10, 10, 10, 10, 10,
                      kvLabelPrinter5::kvOTRectangle, 0.1f, kvLabelPrinter5::kvRO_RowThenCol);
        c_->SetStarPosition(1, 1);
        c_->SetZoom(100);
        window_->Options().SetMoveContents(true);
        window_->Gestures().InsertRequested = [this](int32_t mode, int32_t group, float l, float t, float w, float h) {
            insertions_.push_back({mode, group, l, t, w, h});
        };
        ASSERT_EQ(c_->ScreenTwipsPerPixelX(), 15);
        ASSERT_EQ(c_->ScreenTwipsPerPixelY(), 15);
    }
    void TearDown() override
    {
        // The platform keeps the keys of the last input event as the
        // keyboard state: leave none held for the tests that follow (a held
        // Ctrl makes a new job start from the layout template).
        Press(QPoint(1, 1));
        Release(QPoint(1, 1));
        window_.reset();
        MainWindowTest::TearDown();
    }

    std::shared_ptr<kvLabelPrinter5::LabelGroup> AddGroup(int32_t quantity)
    {
        auto g = c_->LabelGroups()->Add(quantity);
        c_->UpdatePageCount();
        return g;
    }
    // A rectangle graphic in millimetres of its label.
    static std::shared_ptr<kvLabelPrinter5::Graphic> AddBox(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                                                            float left, float top, float width, float height)
    {
        return group->Graphics()->Add(kvLabelPrinter5::kvOTRectangle, 0xFFFFFF, kvLabelPrinter5::kvBS_Opaque, 0,
                                      kvLabelPrinter5::kvBS_Transparent, 0, 0.5f, nullptr,
                                      kvLabelPrinter5::kvPA_Stretch, left, top, width, height);
    }
    void Redraw()
    {
        c_->SetScreenUpdate(true);
        c_->RedrawPreview(true);
        QCoreApplication::processEvents();
    }

    QWidget *vp() const { return c_->Preview()->viewport(); }
    double PixelsPerMm() const { return double(c_->Preview()->PageWidth()) / c_->PaperWidth(); }
    // A viewport pixel at millimetres of the label in a column and row.
    QPoint InLabel(int column, int row, double mmX, double mmY) const
    {
        for (const auto &p : c_->Preview()->Positions())
            if (p.Column == column && p.Row == row)
                return QPoint(int(std::lround(p.LabelRect.left + mmX * PixelsPerMm())),
                              int(std::lround(p.LabelRect.top + mmY * PixelsPerMm())));
        ADD_FAILURE() << "no label at " << column << "," << row;
        return {};
    }
    // A viewport pixel at millimetres of the page.
    QPoint OnPage(double mmX, double mmY) const
    {
        const auto &page = c_->Preview()->PageRect();
        return QPoint(int(std::lround(page.left + mmX * PixelsPerMm())),
                      int(std::lround(page.top + mmY * PixelsPerMm())));
    }

    // Mouse actions on the viewport, as the window system delivers them.
    void Hover(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QMouseEvent move(QEvent::MouseMove, at, vp()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, keys);
        QApplication::sendEvent(vp(), &move);
    }
    void Press(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(vp(), button, keys, at);
    }
    void MoveTo(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseEvent(QTest::MouseMove, vp(), Qt::NoButton, keys, at);
    }
    void Release(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(vp(), button, keys, at);
    }
    void Click(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        Hover(at, keys);
        Press(at, keys, button);
        Release(at, keys, button);
    }
    // Press, move in steps of at most step pixels along the way, release.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier, int steps = 1)
    {
        Hover(from, keys);
        Press(from, keys);
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + (to - from) * i / steps, keys);
        Release(to, keys);
    }

    // A key stroke through the window system with the focus on the sheet;
    // no modifier is left held for what follows.
    void SheetStroke(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        if (QApplication::activeWindow() != window_.get()) {
            window_->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        }
        c_->Preview()->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(window_->windowHandle(), key, modifiers);
        QTest::keyRelease(window_->windowHandle(), Qt::Key_Shift, Qt::NoModifier);
    }

    int32_t UndoSteps() const { return c_->UndoRedo()->UndoCount(); }

    std::unique_ptr<Quillmark5::MainWindow> window_;
    kvLabelPrinter5::LabelPrinter *c_ = nullptr;
    std::vector<Insertion> insertions_;
};

} // namespace QuillmarkTest
