// The editors and dialogs the main window opens on the job: the element and
// page-box editors, the label-group, sheet-layout, options, clip-art,
// export, data-wizard, start-up and about windows. Each runs the one way:
// busy pointer, hand-over, modal run; a window that writes into the job
// ends through RunOnJob, which records its change (the job marked changed,
// one undo step named by the window's caption in lower case) or nothing.
//
// The windows come from the factories in Editors(); the element editors,
// the clip-art picker and the layout dialog are kept between uses.
#pragma once

#include "app/editors/IEditor.h"
#include "platform/Event.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace kvLabelPrinter5 {
class ILabelElement;
class IMoveable;
class LabelGroup;
class PageBox;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class MainWindow;

class EditorDialogs {
public:
    using GroupRef = std::shared_ptr<kvLabelPrinter5::LabelGroup>;

    // window: the owner of every editor and dialog and the view they edit.
    explicit EditorDialogs(MainWindow &window);
    ~EditorDialogs();
    EditorDialogs(const EditorDialogs &) = delete;
    EditorDialogs &operator=(const EditorDialogs &) = delete;

    // The group the data wizard opens on (the selected group or the job's
    // only one); unset or null: the wizard does not open.
    std::function<GroupRef()> WizardTarget;

    // The factories of the editor windows this window opens.
    EditorWindows &Editors() { return editorWindows_; }

    // The editor of an element (by its kind) or of a page box; nothing for
    // none.
    void EditElement(const std::shared_ptr<kvLabelPrinter5::ILabelElement> &element);
    void EditPageBox(const std::shared_ptr<kvLabelPrinter5::PageBox> &box);
    // The modal editor of the selected element or page box.
    void SetMoveable();
    // The label-group dialog for group (data file and data type as dropped).
    void SetLabelGroup(const GroupRef &group, const QString &dataFile, int32_t dataType);
    // The sheet layout dialog; true while it is open.
    void SetSheet();
    bool LayoutDialogOpen() const { return layoutDialogOpen_; }
    // The options dialog, modeless over a disabled window; OptionsCleanUp is
    // called when it closes.
    void ShowOptions();
    void OptionsCleanUp();
    bool OptionsOpen() const { return frmOptions_ != nullptr; }
    // Releases the kept editors; the next use builds them again.
    void UnloadCachedEditForms();
    // The clip-art picker over owner; the chosen picture's bytes, empty for
    // none.
    QByteArray ShowClipartForm(QWidget *owner);
    void ShowBarcodeExport();
    void ShowLabelExport();
    void ShowPageExport();
    // The about box over the window (the label view takes the focus
    // after it), or over owner.
    void ShowAboutBox();
    void ShowAboutBox(QWidget *owner);
    void ShowEasterEgg();
    void ShowDataWizard();
    // The start-up dialog; asSet false shows it whatever "ShowStartUp" says.
    void ShowStartUp(bool asSet);
    // Carries out the start-up dialog's choice: its action (1 to 13; any
    // other does nothing) and, for a recent or example file, that file.
    void RunStartUpAction(int32_t action, const QString &file);
    // The online help's home page in the interface language.
    void ShowHelpHome();
    // The one road (below) for a window that another component shows: run
    // shows it and writes what it chose into the job (the printer dialog
    // and the sheet it re-lays); description names the undo step. True
    // when a step was recorded.
    bool RunOnJob(const QString &description, const std::function<void()> &run);

private:
    // The editor protocol around one run of a kept or new window. The
    // object the editor leaves (null when none was opened).
    std::shared_ptr<kvLabelPrinter5::IMoveable>
    EditWithElementEditor(int32_t kind, const std::shared_ptr<kvLabelPrinter5::IMoveable> &object);
    std::shared_ptr<kvLabelPrinter5::IMoveable> RunElementEditor(IElementEditor &editor, bool askWizard,
                                                                 bool &wantsWizard);
    void RunLayoutDialog();
    bool RunLabelGroupDialog(const GroupRef &group, const QString &dataFile, int32_t dataType);
    void ShowExport(int32_t mode);
    bool ExportPossible(int32_t mode) const;
    // How RunOnJob records a window's change.
    struct JobStep {
        // The undo step's name; empty: the window's caption in lower case.
        QString description;
        // The window may change data links: the job is compared with its
        // record sets, and the step keeps them when this answers true
        // (unset: never).
        bool dataLinks = false;
        std::function<bool()> withRecords = nullptr;
    };
    // The one road of every window that writes into the job. The job's
    // bytes (those of an undo snapshot) are taken before run shows the
    // window and compared with the job once the window has ended, whatever
    // ended it: a button, Esc, the close box, a button that opens another
    // window, a failure. A difference, or an OK the window reports
    // (LeftChanges: OK records its step also when nothing changed), marks
    // the job changed and records one undo step; otherwise nothing is
    // recorded. True when a step was recorded.
    bool RunOnJob(IEditor &window, const std::function<void()> &run, const JobStep &step);
    // The road's two ends, for a window that is not modal (the options
    // dialog: taken when it opens, ended when it closes). window null: a
    // window that asks for no step of its own; the step is then named by
    // step.description.
    std::optional<QByteArray> BeginOnJob(const JobStep &step) const;
    bool EndOnJob(const IEditor *window, const std::optional<QByteArray> &before, const JobStep &step);
    void FocusWindow();

    MainWindow &window_;
    EditorWindows editorWindows_;
    // Kept between uses; a run holds its own reference, so an unload during
    // the run releases the window only once it has closed.
    std::shared_ptr<IElementEditor> keptElementEditors_[4];
    std::shared_ptr<IClipArtPicker> frmClipArt_;
    std::shared_ptr<ILayoutDialog> frmLayout_;
    std::shared_ptr<IOptionsDialog> frmOptions_;
    int32_t lastOptionsPage_ = 0;
    // The job as the options dialog found it (it writes the start position).
    std::optional<QByteArray> optionsBefore_;
    bool layoutDialogOpen_ = false;
    std::vector<platform::Connection> handlers_;
};

} // namespace Quillmark5
