// The user options that the main window's commands consult. The options
// dialog sets them through the setters, which store them in the settings as
// their comments say; LoadOptions reads them at start.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

namespace kvLabelPrinter5 {
class LabelPrinter;
}

namespace Quillmark5 {

// WriteSetting for the main window's values: one that cannot be written is
// kept in memory, and the caller goes on with the next.
void StoreSetting(const QString &name, const QVariant &value);

// What opening a file with labels does to the groups already in the job.
enum MergeWarning : int32_t {
    kMergeAsk = 0,
    kMergeReplace = 2, // any other value keeps them and adds the file's
};

class MainWindowOptions {
public:
    // Ask before deleting or cutting the selection. The setter writes
    // "WarningDelete" and hands the value to the element buffer.
    bool WarningDelete() const { return warningDelete_; }
    void SetWarningDelete(bool value);
    // The sheet's tool tips; the setter writes "ShowToolTip".
    bool ShowToolTip() const { return showToolTip_; }
    void SetShowToolTip(bool value);
    // kMergeAsk, kMergeReplace or "keep"; the setter writes "WarningMerge".
    int32_t WarningMerge() const { return warningMerge_; }
    void SetWarningMerge(int32_t value);
    // Elements are drawn at their new place while dragged. The setter
    // writes "MoveContents" only when the value changes.
    bool MoveContents() const { return moveContents_; }
    void SetMoveContents(bool value);
    // Open the element's editor right after an insertion; the options
    // dialog writes "EditAutoStart" itself.
    bool AutoStartEditor() const { return autoStartEditor_; }
    void SetAutoStartEditor(bool value) { autoStartEditor_ = value; }
    // Reads "EditAutoStart" (default true).
    void LoadAutoStartEditor();

    // Receives WarningDelete whenever it is set or loaded (the element
    // buffer's warn-on-cut); none until the buffer exists.
    void SetWarnOnCutSink(std::function<void(bool)> sink) { warnOnCutSink_ = std::move(sink); }

    // Defaults, then the stored values; the control's undo history keeps
    // at most 99 states.
    void LoadOptions(kvLabelPrinter5::LabelPrinter *control);

    static constexpr uint8_t kUndoLevels = 99;

private:
    bool warningDelete_ = true;
    bool showToolTip_ = true;
    int32_t warningMerge_ = kMergeReplace;
    bool moveContents_ = true;
    bool autoStartEditor_ = true;
    std::function<void(bool)> warnOnCutSink_;
};

} // namespace Quillmark5
