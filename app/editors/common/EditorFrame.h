// The frame every element editor and the two big dialogs (sheet layout,
// label group) share: the OK, Apply and Cancel buttons below the window's
// body, the help button at their left, and the keys and close box:
//
// - a button press, Esc (as Cancel) and Enter (on the default button, OK)
//   go to PressFrameButton, which the window implements;
// - the close box closes without pressing anything: nothing is written or
//   restored; the window may keep itself open (CloseBoxCloses) and learns
//   that it was closed (ClosedByBox);
// - the help button runs ShowHelp, F1 HelpKey (ShowHelp unless replaced).
//
// The Apply button, where the window has one, is its record of unwritten
// changes: MarkChanged enables it unless the window is loading.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QAbstractButton;
class QBoxLayout;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QToolButton;

namespace Quillmark5 {

class EditorFrame : public QDialog {
public:
    enum FrameButton : int { kCancel = 0, kApply = 1, kOk = 2 };

    struct FrameOptions {
        // OK is the default button: Enter anywhere presses it.
        bool okIsDefault = true;
        // A focused button takes Enter for itself.
        bool autoDefault = false;
    };

    // The buttons (object names cmdDo0, cmdDo1, cmdDo2 by FrameButton).
    QPushButton *FrameButtonAt(int index) const { return buttons_[size_t(index)]; }
    QPushButton *OkButton() const { return buttons_[kOk]; }
    QPushButton *ApplyButton() const { return buttons_[kApply]; }
    QPushButton *CancelButton() const { return buttons_[kCancel]; }
    QToolButton *HelpButton() const { return help_; }

    // The record of unwritten changes: the Apply button is enabled.
    bool Changed() const;

    // Esc and QDialog's own rejections: Cancel.
    void reject() override;

protected:
    explicit EditorFrame(QWidget *parent);

    // Lays body over the button row; returns the row (a window may add to
    // it between the help button and OK with InsertInRow).
    void SetUpFrame(QLayout *body, const FrameOptions &options);
    void SetUpFrame(QWidget *body, const FrameOptions &options);
    // Adds w to the button row after the help button.
    void InsertInRow(QWidget *w, int stretch = 0);

    // The window's handling of a press (Cancel, Apply or OK).
    virtual void PressFrameButton(int index) = 0;
    // The close box was clicked: false keeps the window open.
    virtual bool CloseBoxCloses() { return true; }
    // The window was closed with its close box.
    virtual void ClosedByBox() {}
    // The help button, and F1 unless the window gives the key a topic of
    // its own (HelpKey).
    virtual void ShowHelp() {}
    virtual void HelpKey() { ShowHelp(); }

    // While box has the focus Enter is its own (a new line); elsewhere it
    // presses the default button.
    void KeepEnterIn(QWidget *box);

    // The record of unwritten changes (the Apply button's state).
    void MarkChanged();
    void SetChanged(bool changed);
    // While loading, MarkChanged does nothing.
    void SetLoading(bool loading) { loading_ = loading; }
    bool Loading() const { return loading_; }

    // Ends the run: hides the window with QDialog's result; no press.
    void EndRun(bool accepted);

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHBoxLayout *BuildRow(const FrameOptions &options);

    std::array<QPushButton *, 3> buttons_{};
    QToolButton *help_ = nullptr;
    QHBoxLayout *row_ = nullptr;
    QWidget *enterBox_ = nullptr;
    bool okIsDefault_ = true;
    bool loading_ = false;
};

// The help icon of the editors' button row ("imgHelp"): the help picture at
// 32 pixels, raised under the mouse, out of the Tab order (F1 is its key).
QToolButton *NewHelpIcon(QWidget *parent);

} // namespace Quillmark5
