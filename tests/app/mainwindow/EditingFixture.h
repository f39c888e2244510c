// Main-window tests of adding, editing, cutting, copying and pasting: a
// started window emptied to one bare group on a sheet of a chosen label
// size, with stand-in editor windows.
#pragma once

#include "JobFilesFixture.h"
#include "StandInEditors.h"

#include "app/mainwindow/MainWindow.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBoxes.h"

#include <memory>

namespace QuillmarkTest {

class EditingTest : public JobFilesTest {
protected:
    // A window with an empty job (no group, no page box), its history
    // started again, the job unchanged and the stand-ins installed.
    std::unique_ptr<Quillmark5::MainWindow> EmptyWindow()
    {
        auto window = StartedWindow();
        auto &c = *window->lbpMain();
        c.LabelGroups()->Clear();
        c.PageBoxes()->Clear();
        window->State().LastSelGroup.reset();
        window->State().LastSelMov.reset();
        window->Session().ResetUndo();
        window->Session().SetIsDirty(false);
        window->Options().SetAutoStartEditor(false);
        windows_.InstallOn(window->Dialogs().Editors(), window->lbpMain());
        return window;
    }
    // The same with one bare group.
    std::unique_ptr<Quillmark5::MainWindow> OneGroupWindow(float labelWidth = 50, float labelHeight = 30,
                                                          int16_t cols = 1, int16_t rows = 1)
    {
        auto window = EmptyWindow();
        SetLabelSize(*window->lbpMain(), labelWidth, labelHeight, cols, rows);
        window->lbpMain()->LabelGroups()->Add(1);
        window->Session().ResetUndo();
        window->Session().SetIsDirty(false);
        return window;
    }
    // A sheet of cols x rows labels of that size with 5 mm margins, no gaps.
    static void SetLabelSize(kvLabelPrinter5::LabelPrinter &c, float width, float height, int16_t cols = 1,
                             int16_t rows = 1)
    {
        c.SetLayout(rows, cols, cols * width + 10, rows * height + 10, 256, 1, 5, 5, 5, 5, 0, 0, 0, 0, 0);
    }
    static int32_t UndoSteps(Quillmark5::MainWindow &window) { return window.lbpMain()->UndoRedo()->UndoCount(); }
    static QString LastStep(Quillmark5::MainWindow &window)
    {
        return window.lbpMain()->UndoRedo()->DescriptionPrev();
    }

    StandInWindows windows_;
};

} // namespace QuillmarkTest
