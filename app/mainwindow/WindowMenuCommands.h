// The window's own members as the menus call them: the MenuCommands the
// menus use unless a test put a stand-in in their place.
#pragma once

#include "app/menus/MenuCommands.h"

namespace Quillmark5 {

class MainWindow;

class WindowMenuCommands final : public MenuCommands {
public:
    explicit WindowMenuCommands(MainWindow &window) : w_(window) {}
    int32_t IsCopyPaste() const override;
    bool CanPasteGroup() const override;
    bool CanPasteMoveable() const override;
    bool SelectionHasFont() const override;
    bool AutoStartEditor() const override;
    bool JobHasLabelElements() const override;
    int32_t CurrentBarcodeCount() const override;
    void SetMoveable() override;
    void CutMoveable() override;
    void CopyMoveable() override;
    void PasteMoveble() override;
    void DeleteMoveble() override;
    void MultiElementSetFont() override;
    void MultiElementSetForecolor() override;
    void MultiElementSetBackcolor() override;
    void MultiOperation(int32_t index, int32_t operation) override;
    void Undo() override;
    void Redo() override;
    void SetLabelGroup(const Group &group, const QString &dataFile, int32_t dataType) override;
    void AddElement(int32_t mode) override;
    void AddLabel(bool openEditor) override;
    void DeleteLabel() override;
    void CopyLabelToClipboard() override;
    bool UpdateDataSource(const Group &group, bool silent, QString &errorText) override;
    void ShowDataWizard() override;
    void SetSheet() override;
    void CopyGroup() override;
    void PasteGroup() override;
    bool FileSave(int32_t mode) override;

private:
    MainWindow &w_;
};

} // namespace Quillmark5
