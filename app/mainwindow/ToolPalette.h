// The tool palette: the insert tools, the sheet and group dialogs, the data
// wizard, the element commands and the four item sets for several elements,
// and a label-count box for the quantity of one group. One palette exists
// per main window; it shows either as this floating tool window or as the
// main window's docked panel, whose strip and count box it keeps in the
// same state. All the logic lives here; the docked strip forwards its
// clicks.
#pragma once

#include "app/mainwindow/FadeColors.h"
#include "app/mainwindow/ToolButtonStrip.h"
#include "app/menus/PopupRequest.h"

#include <QWidget>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {
class LabelGroup;
}

namespace Quillmark5 {

class LabelCountBox;
class MainWindow;

class ToolPalette : public QWidget {
public:
    // The help topic of the palette (F1).
    static constexpr int32_t kHelpTopic = 1750;
    // The handle strip above the buttons, in pixels.
    static constexpr int32_t kHandleStrip = 16;
    // "ToolBoxCoor" when none is stored: left|top|width|height in twips.
    static const char *const kDefaultCoordinates;

    explicit ToolPalette(MainWindow *main);
    ~ToolPalette() override;

    // The buttons in order (separators have an empty key); the placeholder
    // of the count box is not among them.
    static std::vector<ToolButtonStrip::Entry> Entries();
    // The button's tooltip text id; 0 for none.
    static int32_t ToolTipId(const QString &key);
    // The insert mode a tool button sets; -1 for the other buttons.
    static int32_t InsertModeOf(const QString &key);

    ToolButtonStrip *Strip() const { return strip_; }
    LabelCountBox *Count() const { return count_; }
    // The docked panel's strip and count box, kept in step from now on.
    void AttachDocked(ToolButtonStrip *strip, LabelCountBox *count);

    // Lays the window out again, once or when forced.
    void Activate(bool force);
    // What a click on a button does (also for the docked strip's clicks).
    void ButtonClick(const QString &key);
    // The tool-box popup (placement and icon size), 20 ms later.
    void ShowSettingsMenu();
    // Enabled and pressed states from the job and the selection.
    void UpdateIconState();
    // Tooltips in the current language, and the count boxes' texts.
    void LoadLanguage();
    // The user set a group's quantity in one of the count boxes.
    void QuantityChange(int32_t groupIndex, int32_t newQuantity);
    // Applies an icon size index: the count box's size, the window's size.
    void UpdateCustom(int32_t size);
    // Shows one group's quantity in both count boxes (none: cleared).
    void UpdateCount(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group);
    // The stored window rectangle, kept on a screen; and writing it back.
    void RestorePlacement();
    void StorePlacement();
    PopupRequest &MenuRequest() { return tmrMenu_; }
    const FadeColors &Colors() const { return colors_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ClearCount(LabelCountBox *box, bool dataLinked);
    void Mirror(bool skipTools);
    void LayoutPalette();

    MainWindow *main_;
    ToolButtonStrip *strip_;
    LabelCountBox *count_;
    ToolButtonStrip *dockedStrip_ = nullptr;
    LabelCountBox *dockedCount_ = nullptr;
    PopupRequest tmrMenu_;
    FadeColors colors_;
    bool settingInsertMode_ = false;
    bool layoutDone_ = false;
    bool placementRead_ = false;
    std::vector<platform::Connection> connections_;
};

} // namespace Quillmark5
