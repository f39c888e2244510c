// What the dialogs and editors ask of the program's main window, and no
// more: the open job's engine control, the render-time values of its fields,
// the clip-art picker, the view's reactions to a change they made, and the
// view settings of the options dialog. The main window implements it; a test
// hands a dialog a stand-in.
//
// A window carries its host: JobHostOf(window) finds it (null for a window
// without one), MainJobHost() finds the registered main window's.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

class QObject;
class QWidget;

namespace kvLabelPrinter5 {
class LabelGroup;
class LabelPrinter;
class RtfStringExs;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

struct ExportHost;
class MainWindowOptions;

// The main window's view settings, as the options dialog reads and applies
// them: the setters only store, IconLoadMain, IconLoadTool and the two
// resizes apply them.
class IViewSettingsHost {
public:
    virtual ~IViewSettingsHost() = default;
    virtual MainWindowOptions &Options() = 0;
    virtual int32_t IconToolSize() const = 0;
    virtual int32_t ShowToolBox() const = 0;
    virtual void SetIconMainSize(int32_t size) = 0;
    virtual void IconLoadMain() = 0;
    virtual void SetIconToolSize(int32_t size) = 0;
    virtual void IconLoadTool() = 0;
    virtual void SetShowToolBox(int32_t placement) = 0;
    virtual void ToolbarResize() = 0;
    virtual void FormResize() = 0;
};

class IJobHost {
public:
    virtual ~IJobHost() = default;

    // The label view with the open job; null before there is one.
    virtual kvLabelPrinter5::LabelPrinter *Control() const = 0;
    // The open job's file for an exporter, with its end-of-page hook.
    virtual ExportHost ExportTarget() = 0;

    // The content of a barcode built from its chunks for a label of group
    // (fields from the group's current record, counters seeded with
    // positionCount); "" on failure.
    virtual QString RenderBarcodeString(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                                        const std::shared_ptr<kvLabelPrinter5::RtfStringExs> &chunks,
                                        int32_t positionCount) = 0;
    // The value an editor shows for a reference chunk; invalid for none.
    virtual QVariant GetReferencePreview(int32_t reference,
                                         const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group,
                                         const QString &textSoFar) = 0;
    // The clip-art picker over owner: the chosen picture's bytes, empty for
    // none.
    virtual QByteArray ShowClipartForm(QWidget *owner) = 0;
    // Opens a job file the user picks (from openDirectory when given).
    virtual bool LoadJob(QWidget *parent, const QString &openDirectory, bool saveInRecent) = 0;

    // The view's reactions: the label count and page after the records or
    // the sheet changed, the rulers and status after the layout or the
    // measure changed, the cached editors after a setting they read
    // changed, every text after the language changed.
    virtual void SetLabelNumber() = 0;
    virtual void UpdateLayoutInfo() = 0;
    virtual void UnloadCachedEditForms() = 0;
    virtual void LoadLanguage() = 0;

    // The view settings; null for a host without a view.
    virtual IViewSettingsHost *ViewSettings() { return nullptr; }
};

// The host window carries (null: none, or no window).
IJobHost *JobHostOf(const QObject *window);
// Lets window carry host (null: none); the host must outlive the window or
// be taken off first.
void SetJobHost(QObject *window, IJobHost *host);
// The host of the registered main window; null without one.
IJobHost *MainJobHost();

} // namespace Quillmark5
