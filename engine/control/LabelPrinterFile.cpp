// Saving and loading the job, and the control's stored properties.
//
// A load runs twice over the same image: first into a staging control that
// nobody sees, which proves that the whole image reads (every count, key
// and Add); only then into this control. A load that fails therefore
// leaves the job, the control's properties and the host's events
// untouched. The second read cannot fail where the first one passed; should
// it all the same (a host's handler may raise), what it added is taken out
// again and the control's properties are put back. Pictures are decoded
// once, in the first read (PictureBytes::DecodeSession).
#include "engine/control/ControlLoadGuard.h"
#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/ControlEntries.h"
#include "engine/file/GroupEntries.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/LoadProgress.h"
#include "engine/file/PageBoxEntries.h"
#include "engine/file/PrintSettingsEntries.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/ReferenceNames.h"
#include "engine/preview/PreviewTypes.h"
#include "platform/ComError.h"
#include "platform/LocaleInfo.h"

#include <QScopeGuard>
#include <array>

namespace kvLabelPrinter5 {

namespace {

// A new control reads the locale again and resets the reference names for
// the whole process; a staging control must not, so this keeps them.
class ProcessTextsKeeper {
public:
    ProcessTextsKeeper() : locale_(platform::CurrentLocaleInfo()), counter_(GetCounterDisplayName())
    {
        for (int32_t n = 0; n < static_cast<int32_t>(names_.size()); ++n)
            names_[static_cast<size_t>(n)] = GetReferenceName(n);
    }
    ~ProcessTextsKeeper()
    {
        platform::SetLocaleInfo(locale_);
        for (int32_t n = 0; n < static_cast<int32_t>(names_.size()); ++n)
            SetReferenceDisplayName(n, names_[static_cast<size_t>(n)]);
        SetCounterDisplayName(counter_);
    }
    ProcessTextsKeeper(const ProcessTextsKeeper &) = delete;
    ProcessTextsKeeper &operator=(const ProcessTextsKeeper &) = delete;

private:
    platform::LocaleInfo locale_;
    QString counter_;
    std::array<QString, 18> names_;
};

// The control's side of a label file or snapshot. Writing: the control's
// properties and its labels. Reading: the labels are first read into a
// staging control (which proves that the whole image reads); CommitLoad
// then reads the same bag into the control, appending the groups and page
// boxes (files) or replacing them (snapshots).
class ControlFileJob final : public ILabelFileJob {
public:
    ControlFileJob(LabelPrinter &control, bool includeRecordsets, bool replaceJob)
        : control_(control), includeRecordsets_(includeRecordsets), replaceJob_(replaceJob)
    {
    }

    void WriteControlProperties(PropertyBag &bag, int32_t fileType) override
    {
        control_.WriteControlProperties(bag, fileType);
    }
    void WriteLabels(PropertyBag &bag) override { WriteJobLabels(control_, bag, includeRecordsets_); }

    // The control's properties never fail to read: they are applied when
    // the load commits.
    void ReadControlProperties(PropertyBag &bag, int32_t) override { bag_ = &bag; }

    void ReadLabels(PropertyBag &bag, bool legacyFile) override
    {
        bag_ = &bag;
        legacyFile_ = legacyFile;
        std::shared_ptr<LabelPrinter> stage;
        {
            ProcessTextsKeeper keep;
            stage = LabelPrinter::Create();
        }
        stage->SetScreenUpdate(false);
        // Released however the read ends: a failure or a cancelled load
        // leaves no half-read job behind either.
        const auto release = qScopeGuard([&stage] {
            try {
                stage->LabelGroups()->ReleaseAll();
                stage->PageBoxes()->ReleaseAll();
            } catch (...) {
            }
        });
        JobLabelsRead added;
        ReadJobLabels(*stage, bag, legacyFile, added);
    }

    // All or nothing: should the second read fail after all, the groups and
    // page boxes it added go again and the properties it applied are put
    // back.
    void CommitLoad(int32_t flags) override
    {
        if (!bag_)
            return;
        // The staging read proved the image; from here on the load takes it
        // over whole, without a load hook's turn in between. The host hears
        // of it first, while a stop still leaves the job untouched.
        LoadLastStage();
        LoadStepsHeld held;
        const int32_t propertyFlags = flags & (kvFT_Settings | kvFT_Layout | kvFT_PrintSettings);
        ControlLoadGuard guard(control_, propertyFlags, replaceJob_ && (flags & kvFT_Labels));
        if (propertyFlags) {
            control_.ReadControlProperties(*bag_, flags);
            for (const std::shared_ptr<LabelGroup> &group : *control_.LabelGroups())
                group->SetLabelSize(control_.LabelWidth(), control_.LabelHeight(), control_);
        }
        if (flags & kvFT_Labels) {
            // The labels are read without a redraw for each element,
            // whatever the file's settings turned screen updating to.
            const bool screenUpdate = control_.ScreenUpdate();
            control_.TakeScreenUpdate(false);
            const auto restore = qScopeGuard([&] { control_.TakeScreenUpdate(screenUpdate); });
            JobLabelsRead added;
            ReadJobLabels(control_, *bag_, legacyFile_, added);
            ApplyPageBoxOrder(added.pageBoxes, *bag_, added.pageBoxesBefore);
        }
        guard.Commit();
    }

private:
    LabelPrinter &control_;
    bool includeRecordsets_;
    bool replaceJob_;
    PropertyBag *bag_ = nullptr;
    bool legacyFile_ = false;
};

} // namespace

int32_t LabelPrinter::Save(QVariant &fileNameOrDynaByteArray, int32_t saveType)
{
    if (saveType <= 0 || (saveType & (kvFT_Settings | kvFT_Layout | kvFT_Labels | kvFT_PrintSettings)) == 0)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    ControlFileJob job(*this, true, false);
    return SaveLabelFile(job, fileNameOrDynaByteArray, saveType);
}

std::unique_ptr<ILabelFileJob> LabelPrinter::NewLabelFileJob(bool includeRecordsets, bool replaceJob)
{
    return std::make_unique<ControlFileJob>(*this, includeRecordsets, replaceJob);
}

int32_t LabelPrinter::Load(const QVariant &fileNameOrDynaByteArray, QString *fileVersion)
{
    const bool keptScreenUpdate = screenUpdate_;
    screenUpdate_ = false;
    int32_t flags = 0;
    try {
        ControlFileJob job(*this, true, false);
        flags = LoadLabelFile(job, fileNameOrDynaByteArray, fileVersion);
    } catch (...) {
        screenUpdate_ = keptScreenUpdate;
        throw;
    }
    screenUpdate_ = keptScreenUpdate;
    RedrawPreview(true);
    return flags;
}

int32_t LabelPrinter::FileType(const QString &fileName) const
{
    return ReadFileTypeOf(fileName);
}

QString LabelPrinter::FileVersion(const QString &fileName) const
{
    return ReadFileVersionOf(fileName);
}

void LabelPrinter::WriteControlProperties(PropertyBag &bag, int32_t flags) const
{
    if (flags & kvFT_Settings)
        WriteControlEntries(*this, bag, ControlSettingsEntries());
    if (flags & kvFT_Layout)
        WriteControlEntries(*this, bag, ControlLayoutEntries());
    if (flags & kvFT_PrintSettings) {
        WritePrintSettingsEntry(*printSettings_, bag, QStringLiteral("PrinterSettings"));
    }
    WriteControlTags(*this, bag);
}

void LabelPrinter::ReadControlProperties(PropertyBag &bag, int32_t flags)
{
    // While the flag is clear the sheet takes intermediate combinations.
    sheet_.propertiesRead = false;
    if (flags & kvFT_Layout) {
        ReadControlEntries(*this, bag, ControlLayoutEntries(), ControlLayoutReadOrder());
        MeasureRulers();
        LayoutChanged.Raise();
    }
    if (flags & kvFT_PrintSettings) {
        ReadPrintSettingsEntry(*printSettings_, bag, QStringLiteral("PrinterSettings"));
    }
    if (flags & kvFT_Settings) {
        ReadControlEntries(*this, bag, ControlSettingsEntries(), ControlSettingsReadOrder());
        // In design mode the control draws, whatever the entry held.
        if (!AmbientUserMode())
            screenUpdate_ = true;
    }
    ReadControlTags(*this, bag);
    sheet_.propertiesRead = true;
    RedrawPreview(true);
    if (ZoomMode() == kvZMPageWidth)
        RedrawPreview(false);
}

} // namespace kvLabelPrinter5
