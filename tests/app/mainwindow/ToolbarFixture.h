// A loaded and shown main window with its toolbar, status bar and tool
// palette, on a sheet of 3 columns x 8 rows, with helpers to build the job's
// label groups.
#pragma once

#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/mainwindow/MainWindowFixture.h"

#include "app/mainwindow/StatusPanel.h"
#include "app/mainwindow/ToolPalette.h"
#include "app/widgets/LabelCountBox.h"
#include "engine/print/PrintSettings.h"
#include "support/HangBound.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace QuillmarkTest {

class ToolbarTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window_ = std::make_unique<Quillmark5::MainWindow>();
        c_ = window_->lbpMain();
        window_->LoadWindow();
        c_->SetLayout(8, 3, 210, 297, kvLabelPrinter5::kvPSA4, kvLabelPrinter5::kvPOPortrait, 10, 10, 10, 10, 0, 0,
                      kvLabelPrinter5::kvOTRectangle, 0, kvLabelPrinter5::kvRO_ColThenRow);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        // Wide enough for every button (the offscreen screen is smaller).
        window_->resize(1900, 900);
        QTest::qWait(10);
        ASSERT_NE(window_->ToolPanel().ToolBox(), nullptr);
    }
    void TearDown() override
    {
        window_.reset();
        MainWindowTest::TearDown();
    }

    // Replaces the job's groups by groups of these quantities.
    void Groups(std::initializer_list<int32_t> quantities)
    {
        c_->LabelGroups()->Clear();
        for (int32_t quantity : quantities)
            c_->LabelGroups()->Add(quantity);
        c_->UpdatePageCount();
        window_->StatusPanels().SetLabelNumber();
        window_->ToolPanel().UpdateToolBoxIcons();
    }
    QToolButton *Button(const char *key) const { return window_->Toolbar().ToolbarButton(QString::fromLatin1(key)); }
    QAction *Action(const char *key) const { return window_->Toolbar().ToolbarAction(QString::fromLatin1(key)); }
    Quillmark5::StatusPanel *Panel(const char *key) const { return window_->StatusPanels().Panel(QString::fromLatin1(key)); }
    QToolButton *Tool(const char *key) const
    {
        return window_->ToolPanel().ToolBox()->Strip()->Button(QString::fromLatin1(key));
    }
    QToolButton *DockedTool(const char *key) const
    {
        return window_->ToolPanel().DockedToolbar()->Button(QString::fromLatin1(key));
    }
    // Types a quantity into a count box and waits for its deferred event.
    static void TypeQuantity(Quillmark5::LabelCountBox *box, const QString &digits)
    {
        box->NumberField()->setFocus();
        box->NumberField()->selectAll();
        QTest::keyClicks(box->NumberField(), digits);
        // Due after the wait, the deferred event has come once the events
        // ran again.
        QTest::qWait(Quillmark5::LabelCountBox::kEventDelayMs + 80);
        QCoreApplication::processEvents();
    }
    static void Click(QWidget *widget, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseClick(widget, Qt::LeftButton, keys, widget->rect().center());
    }

    std::unique_ptr<Quillmark5::MainWindow> window_;
    kvLabelPrinter5::LabelPrinter *c_ = nullptr;
};

} // namespace QuillmarkTest
