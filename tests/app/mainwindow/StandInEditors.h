// Stand-in editor windows for main-window tests: each run calls what the
// test scripted (to change the job, raise an event, ...) and closes with OK
// or Cancel as told; every call the main window makes is counted.
#pragma once

#include "app/editors/IEditor.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/IMoveable.h"
#include "engine/model/LabelGroup.h"

#include <QGuiApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace QuillmarkTest {

// What every stand-in of one kind records; shared by all its instances.
struct EditorLog {
    int created = 0;
    int destroyed = 0;
    int runs = 0;
    int disposed = 0;
    int prepared = 0;
    int reusedPrepares = 0;
    bool success = false; // the answer of the next runs
    QString caption = QStringLiteral("Barcode Properties");
    bool wantsWizard = false;
    // During a run: the sheet's pointer and whether the screen is busy.
    int16_t sheetPointerInRun = -1;
    bool screenBusyInRun = false;
    std::function<void()> duringRun;
    std::vector<std::shared_ptr<kvLabelPrinter5::IMoveable>> objects;
    std::shared_ptr<kvLabelPrinter5::IMoveable> replaceWith;
    std::shared_ptr<kvLabelPrinter5::LabelGroup> group;
    QString forcedFile;
    int32_t forcedType = 0;
    bool dataChanged = false;
    int32_t optionsPage = 0;
    QByteArray selectedImage;
    std::vector<int32_t> exportModes;
    std::function<void()> cleanUp;
};

template <class Interface> class StandInBase : public Interface {
public:
    StandInBase(std::shared_ptr<EditorLog> log, kvLabelPrinter5::LabelPrinter *sheet)
        : log_(std::move(log)), sheet_(sheet)
    {
        ++log_->created;
    }
    ~StandInBase() override { ++log_->destroyed; }
    QString Caption() const override { return log_->caption; }
    void ShowModal(QWidget *) override
    {
        ++log_->runs;
        if (sheet_)
            log_->sheetPointerInRun = sheet_->MousePointer();
        log_->screenBusyInRun = QGuiApplication::overrideCursor() != nullptr;
        if (log_->duringRun)
            log_->duringRun();
        success_ = log_->success;
    }
    bool Success() const override { return success_; }

protected:
    std::shared_ptr<EditorLog> log_;
    kvLabelPrinter5::LabelPrinter *sheet_;
    bool success_ = false;
};

class StandInElementEditor final : public StandInBase<Quillmark5::IElementEditor> {
public:
    using StandInBase::StandInBase;
    void SetObject(const std::shared_ptr<kvLabelPrinter5::IMoveable> &object) override
    {
        object_ = object;
        log_->objects.push_back(object);
    }
    std::shared_ptr<kvLabelPrinter5::IMoveable> Object() const override
    {
        return log_->replaceWith ? log_->replaceWith : object_;
    }
    void Dispose() override
    {
        ++log_->disposed;
        object_.reset();
    }
    bool TakeDataWizardRequest() override { return std::exchange(log_->wantsWizard, false); }

private:
    std::shared_ptr<kvLabelPrinter5::IMoveable> object_;
};

class StandInLayoutDialog final : public StandInBase<Quillmark5::ILayoutDialog> {
public:
    using StandInBase::StandInBase;
    void Prepare(kvLabelPrinter5::LabelPrinter &, bool reused) override
    {
        ++log_->prepared;
        if (reused)
            ++log_->reusedPrepares;
    }
};

class StandInLabelGroupDialog final : public StandInBase<Quillmark5::ILabelGroupDialog> {
public:
    using StandInBase::StandInBase;
    void SetGroup(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group) override { log_->group = group; }
    void ForceDataMode(const QString &file, int32_t type) override
    {
        log_->forcedFile = file;
        log_->forcedType = type;
    }
    bool DataChanged() const override { return log_->dataChanged; }
};

class StandInOptionsDialog final : public Quillmark5::IOptionsDialog {
public:
    explicit StandInOptionsDialog(std::shared_ptr<EditorLog> log) : log_(std::move(log)) { ++log_->created; }
    ~StandInOptionsDialog() override { ++log_->destroyed; }
    int32_t OptionsPage() const override { return log_->optionsPage; }
    void SetOptionsPage(int32_t page) override { log_->optionsPage = page; }
    void ShowModeless(QWidget *, std::function<void()> cleanUp) override
    {
        ++log_->runs;
        log_->cleanUp = std::move(cleanUp);
    }

private:
    std::shared_ptr<EditorLog> log_;
};

class StandInExportDialog final : public StandInBase<Quillmark5::IExportDialog> {
public:
    using StandInBase::StandInBase;
    void SetExportMode(int32_t mode) override { log_->exportModes.push_back(mode); }
};

class StandInClipArtPicker final : public StandInBase<Quillmark5::IClipArtPicker> {
public:
    using StandInBase::StandInBase;
    QByteArray SelectedImage() const override { return log_->selectedImage; }
};

// Logs by editor kind (1 barcode ... 4 page box); the factories of a window
// make stand-ins that write into them.
struct StandInWindows {
    std::shared_ptr<EditorLog> element[5] = {nullptr, std::make_shared<EditorLog>(), std::make_shared<EditorLog>(),
                                             std::make_shared<EditorLog>(), std::make_shared<EditorLog>()};
    std::shared_ptr<EditorLog> layout = std::make_shared<EditorLog>();
    std::shared_ptr<EditorLog> labelGroup = std::make_shared<EditorLog>();
    std::shared_ptr<EditorLog> options = std::make_shared<EditorLog>();
    std::shared_ptr<EditorLog> exports = std::make_shared<EditorLog>();
    std::shared_ptr<EditorLog> clipArt = std::make_shared<EditorLog>();

    void InstallOn(Quillmark5::EditorWindows &windows, kvLabelPrinter5::LabelPrinter *sheet)
    {
        auto self = this;
        windows.elementEditor = [self, sheet](int32_t kind) -> std::unique_ptr<Quillmark5::IElementEditor> {
            return std::make_unique<StandInElementEditor>(self->element[kind], sheet);
        };
        windows.layoutDialog = [self, sheet]() -> std::unique_ptr<Quillmark5::ILayoutDialog> {
            return std::make_unique<StandInLayoutDialog>(self->layout, sheet);
        };
        windows.labelGroupDialog = [self, sheet]() -> std::unique_ptr<Quillmark5::ILabelGroupDialog> {
            return std::make_unique<StandInLabelGroupDialog>(self->labelGroup, sheet);
        };
        windows.optionsDialog = [self]() -> std::unique_ptr<Quillmark5::IOptionsDialog> {
            return std::make_unique<StandInOptionsDialog>(self->options);
        };
        windows.exportDialog = [self, sheet]() -> std::unique_ptr<Quillmark5::IExportDialog> {
            return std::make_unique<StandInExportDialog>(self->exports, sheet);
        };
        windows.clipArtPicker = [self, sheet]() -> std::unique_ptr<Quillmark5::IClipArtPicker> {
            return std::make_unique<StandInClipArtPicker>(self->clipArt, sheet);
        };
    }
};

} // namespace QuillmarkTest
