// What the main window knows about the job and the user's last actions, kept
// apart from the window so that menus, palettes and editors can read and set
// it, and tests can check it without a window. The accessors that need the
// window (the insert mode's tool buttons, the tool box's placement) live in
// MainWindow and store their values here.
#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {
class IMoveable;
class LabelGroup;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// The tool chosen in the tool box.
enum InsertModeKind : int32_t {
    kInsertSelect = 0,
    kInsertBarcode = 1,
    kInsertText = 2,
    kInsertGraphic = 3,
    kInsertPageBox = 4,
    kInsertStartPosition = 5,
};

// Where the tool box sits: a floating palette or docked on one side.
enum ToolBoxPlacement : int32_t {
    kToolBoxFloating = 1,
    kToolBoxLeft = 2,
    kToolBoxTop = 3,
    kToolBoxRight = 4,
    kToolBoxBottom = 5,
};

// What was clicked, selected by area or pasted last.
enum LastObjectKind : int32_t {
    kClickedNothing = 0,
    kClickedElement = 1,
    kClickedPageBox = 2,
    kClickedLabelCell = 3,
    kClickedSheet = 4,
};

struct MainWindowState {
    int32_t InsertMode = kInsertSelect;
    int32_t ShowToolBox = kToolBoxLeft;
    // Icon size indexes of the main toolbar (0 to 5) and the tool box (0 to 2).
    int32_t IconMainSize = 0;
    int32_t IconToolSize = 0;
    int16_t LastSelCol = 0;
    int16_t LastSelRow = 0;
    int32_t MenuPopupShowing = 0;
    int32_t LastObjectClicked = kClickedNothing;
    std::shared_ptr<kvLabelPrinter5::LabelGroup> LastSelGroup;
    bool IsMulti = false;
    // 1-based index of the group last clicked, 0 for none.
    int32_t LastGroupClicked = 0;
    std::shared_ptr<kvLabelPrinter5::IMoveable> LastSelMov;

    // The job file named on the command line, as given (it may name no
    // file: the first activation then tells the user it could not be
    // opened).
    QString CommandLineFile;
    // Opening the command-line file loaded nothing; a new job was started.
    bool CommandLineLoadFailed = false;
    // Why it loaded nothing, as File > Open says it (empty when the file
    // is not there).
    QString CommandLineLoadFailure;
    // What opening it told beside the job (pictures that cannot be decoded
    // here), shown at the first activation.
    QString CommandLineLoadNotice;
    // Data-source errors met while the command-line file was opened, shown
    // at the first activation.
    QString DeferredDataErrors;
    bool ActivatedOnce = false;

    // Collected by the preview's events between redraws: the pixel frames of
    // the selection as last drawn (back-buffer pixels) and the page's
    // rectangle.
    std::vector<QRect> FrameList;
    QRect PageRect;

    // Toolbar: the positions lock of the LOCK button; while it is on,
    // elements are not moved, resized or rotated with the mouse. Every run
    // starts unlocked.
    bool PositionsLocked = false;
};

// The View menu's show flags, shared by the whole program: barcodes (0),
// texts (1), graphics (2) and page boxes (3). All true at start and at every
// new job.
std::array<bool, 4> &ElementKindVisible();
void ShowAllElementKinds();

// The folders the file dialogs open in, shared by the whole program; empty
// means none remembered. The picture dialog keeps its own (PictureFolder).
struct RememberedFolders {
    QString DirData; // "DirData"
    QString DirOpenJob; // "glb_sDirOpenJob"
    QString DirSaveJob; // "DirSaveJob"
};
RememberedFolders &Folders();

} // namespace Quillmark5
