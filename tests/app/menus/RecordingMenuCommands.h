// A stand-in for the main window's commands as the Edit and Manage menus and
// the context menus call them: every call is written down as text (with
// its arguments), the group a group command got is kept, and the state
// queries answer what the test sets.
#pragma once

#include "app/mainwindow/MainWindow.h"
#include "app/menus/MenuCommands.h"

#include <QStringList>
#include <memory>

namespace QuillmarkTest {

class RecordingMenuCommands final : public Quillmark5::MenuCommands {
public:
    int32_t copyPaste = 0;
    bool canPasteGroup = false;
    bool canPasteMoveable = true;
    bool selectionHasFont = false;
    bool autoStartEditor = false;
    bool jobHasLabelElements = false;
    int32_t barcodeCount = 0;

    QStringList calls;
    // The group of the last SetLabelGroup or UpdateDataSource, and whether
    // one of them ran.
    Group group;
    bool groupPassed = false;

    int32_t IsCopyPaste() const override { return copyPaste; }
    bool CanPasteGroup() const override { return canPasteGroup; }
    bool CanPasteMoveable() const override { return canPasteMoveable; }
    bool SelectionHasFont() const override { return selectionHasFont; }
    bool AutoStartEditor() const override { return autoStartEditor; }
    bool JobHasLabelElements() const override { return jobHasLabelElements; }
    int32_t CurrentBarcodeCount() const override { return barcodeCount; }

    void SetMoveable() override { calls << QStringLiteral("SetMoveable"); }
    void CutMoveable() override { calls << QStringLiteral("CutMoveable"); }
    void CopyMoveable() override { calls << QStringLiteral("CopyMoveable"); }
    void PasteMoveble() override { calls << QStringLiteral("PasteMoveble"); }
    void DeleteMoveble() override { calls << QStringLiteral("DeleteMoveble"); }
    void MultiElementSetFont() override { calls << QStringLiteral("MultiElementSetFont"); }
    void MultiElementSetForecolor() override { calls << QStringLiteral("MultiElementSetForecolor"); }
    void MultiElementSetBackcolor() override { calls << QStringLiteral("MultiElementSetBackcolor"); }
    void MultiOperation(int32_t index, int32_t operation) override
    {
        calls << QStringLiteral("MultiOperation(%1,%2)").arg(index).arg(operation);
    }
    void Undo() override { calls << QStringLiteral("Undo"); }
    void Redo() override { calls << QStringLiteral("Redo"); }
    void SetLabelGroup(const Group &g, const QString &dataFile, int32_t dataType) override
    {
        calls << QStringLiteral("SetLabelGroup(%1,%2)").arg(dataFile).arg(dataType);
        group = g;
        groupPassed = true;
    }
    void AddElement(int32_t mode) override { calls << QStringLiteral("AddElement(%1)").arg(mode); }
    void AddLabel(bool openEditor) override { calls << QStringLiteral("AddLabel(%1)").arg(openEditor); }
    void DeleteLabel() override { calls << QStringLiteral("DeleteLabel"); }
    void CopyLabelToClipboard() override { calls << QStringLiteral("CopyLabelToClipboard"); }
    bool UpdateDataSource(const Group &g, bool silent, QString &errorText) override
    {
        calls << QStringLiteral("UpdateDataSource(%1)").arg(silent);
        group = g;
        groupPassed = true;
        errorText.clear();
        return true;
    }
    void ShowDataWizard() override { calls << QStringLiteral("ShowDataWizard"); }
    void SetSheet() override { calls << QStringLiteral("SetSheet"); }
    void CopyGroup() override { calls << QStringLiteral("CopyGroup"); }
    void PasteGroup() override { calls << QStringLiteral("PasteGroup"); }
    bool FileSave(int32_t mode) override
    {
        calls << QStringLiteral("FileSave(%1)").arg(mode);
        return false;
    }
};

// Puts a recorder in place of the window's commands for one scope.
struct RecordedCommands {
    explicit RecordedCommands(Quillmark5::MainWindow &window)
        : window_(window), commands(std::make_shared<RecordingMenuCommands>())
    {
        window_.Menus().SetMenuCommandTarget(commands);
    }
    ~RecordedCommands() { window_.Menus().SetMenuCommandTarget(nullptr); }
    RecordingMenuCommands *operator->() const { return commands.get(); }

private:
    Quillmark5::MainWindow &window_;

public:
    std::shared_ptr<RecordingMenuCommands> commands;
};

} // namespace QuillmarkTest
