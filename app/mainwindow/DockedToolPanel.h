// The tool box of the main window: the docked panel on one of the window's
// four sides (its strip of tool buttons, its count box and its grip strip)
// or the floating tool palette, the tool icons and the placement of the
// label view beside the panel.
#pragma once

#include "platform/Event.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QEvent;
class QObject;
class QPoint;
class QWidget;

namespace kvLabelPrinter5 {
class LabelGroup;
}

namespace Quillmark5 {

class EventHook;
class LabelCountBox;
class MainWindow;
class ToolButtonStrip;
class ToolPalette;

class DockedToolPanel {
public:
    explicit DockedToolPanel(MainWindow &window);
    ~DockedToolPanel();
    DockedToolPanel(const DockedToolPanel &) = delete;
    DockedToolPanel &operator=(const DockedToolPanel &) = delete;

    // Builds the docked panel in the window's central widget, hidden.
    void Create();
    // Makes the tool palette and loads the tool icons; once, when the
    // window is first shown.
    void LoadPalette();

    // Where the tool box is: a ToolBoxPlacement.
    int32_t ShowToolBox() const;
    void SetShowToolBox(int32_t placement);
    // Lays out the label view and the docked panel.
    void FormResize();
    // The panel's buttons and the palette after a change of their layout.
    void ToolbarResize();
    // Applies the tool icon size; reloads only on a size change.
    void IconLoadTool();
    // Enabled and pressed states of the tool buttons.
    void UpdateToolBoxIcons();
    // Tooltips and count texts in the current language.
    void LoadLanguage();

    ToolPalette *ToolBox() const { return frmToolBox_; }
    QWidget *ToolBoxPanel() const { return picToolbar_; }
    ToolButtonStrip *DockedToolbar() const { return tlbToolbox_; }
    LabelCountBox *DockedCount() const { return lbcCount_; }
    // The tool palette's settings popup from the docked panel's grip strip.
    bool OnPanelGrip(const QPoint &point) const;
    // The count box or the palette holds focus (it does not end the insert
    // tool).
    bool HoldsFocus(const QWidget *focus) const;

    // The label-count boxes, told after each preview pass which group to
    // show (null: clear them). Unset while there is no tool palette.
    std::function<void(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &)> UpdateToolBoxCount;

private:
    void CreateCountBox();
    bool PanelEvent(QObject *watched, QEvent *event);
    void PaintPanel();
    void PanelMouse(QEvent *event);
    void ArrangeToolBoxPanel();
    void ApplyToolBoxPlacement();
    void LoadToolIcons(int32_t pixels);

    MainWindow &window_;
    QWidget *picToolbar_ = nullptr;
    ToolButtonStrip *tlbToolbox_ = nullptr;
    LabelCountBox *lbcCount_ = nullptr;
    ToolPalette *frmToolBox_ = nullptr;
    EventHook *hook_ = nullptr;
    int32_t toolIconPixels_ = 0;
    std::vector<platform::Connection> handlers_;
};

} // namespace Quillmark5
