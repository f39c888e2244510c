// Saving and loading the job, and the control's stored properties.
//
// A load runs twice over the same image: first into a staging control that
// nobody sees, which proves that the whole image reads (every count, key
// and Add); only then into this control. A load that fails therefore
// leaves the job, the control's properties and the host's events
// untouched.
#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/ControlEntries.h"
#include "engine/file/GroupEntries.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PageBoxEntries.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/ReferenceNames.h"
#include "platform/ComError.h"
#include "platform/LocaleInfo.h"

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

// Takes the groups and page boxes a failed read added out of the control
// again, last first.
void RemoveAdded(LabelPrinter &control, const JobLabelsRead &added)
{
    const auto groups = control.LabelGroups();
    for (auto it = added.groups.rbegin(); it != added.groups.rend(); ++it) {
        try {
            const int32_t index = (*it)->Index();
            if (index >= 1 && index <= groups->Count() && groups->Item(index) == *it)
                groups->Remove(index);
        } catch (const platform::ComError &) {
        }
    }
    const auto boxes = control.PageBoxes();
    for (auto it = added.pageBoxes.rbegin(); it != added.pageBoxes.rend(); ++it) {
        try {
            const int32_t index = (*it)->Index();
            if (index >= 1 && index <= boxes->Count() && boxes->Item(index) == *it) {
                boxes->Remove(index);
                (*it)->ReleaseReferences();
            }
        } catch (const platform::ComError &) {
        }
    }
}

// The control's side of a label file.
class ControlFileJob final : public ILabelFileJob {
public:
    explicit ControlFileJob(LabelPrinter &control) : control_(control) {}

    void WriteControlProperties(PropertyBag &bag, int32_t fileType) override
    {
        control_.WriteControlProperties(bag, fileType);
    }
    void WriteLabels(PropertyBag &bag) override { WriteJobLabels(control_, bag, true); }

    // The control's properties never fail to read: they are applied when
    // the load commits.
    void ReadControlProperties(PropertyBag &, int32_t) override {}

    void ReadLabels(PropertyBag &bag, bool legacyFile) override
    {
        legacyFile_ = legacyFile;
        std::shared_ptr<LabelPrinter> stage;
        {
            ProcessTextsKeeper keep;
            stage = LabelPrinter::Create();
        }
        stage->SetScreenUpdate(false);
        JobLabelsRead added;
        ReadJobLabels(*stage, bag, legacyFile, added);
        stage->LabelGroups()->ReleaseAll();
        stage->PageBoxes()->ReleaseAll();
    }

    void CommitLoad(int32_t) override {}

    bool legacyFile_ = false;

private:
    LabelPrinter &control_;
};

} // namespace

int32_t LabelPrinter::Save(QVariant &fileNameOrDynaByteArray, int32_t saveType)
{
    if (saveType <= 0 || (saveType & (kvFT_Settings | kvFT_Layout | kvFT_Labels | kvFT_PrintSettings)) == 0)
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    ControlFileJob job(*this);
    return SaveLabelFile(job, fileNameOrDynaByteArray, saveType);
}

int32_t LabelPrinter::Load(const QVariant &fileNameOrDynaByteArray)
{
    // The staging pass: the image is checked and every group and page box
    // read into a control of its own. The container commits only when all
    // of it was read; the commit then reads the same bag into this control.
    struct CommittingJob final : public ILabelFileJob {
        LabelPrinter &control;
        ControlFileJob stage;
        PropertyBag *bag = nullptr;
        int32_t propertyFlags = 0;
        explicit CommittingJob(LabelPrinter &c) : control(c), stage(c) {}
        void WriteControlProperties(PropertyBag &, int32_t) override {}
        void WriteLabels(PropertyBag &) override {}
        void ReadControlProperties(PropertyBag &b, int32_t flags) override
        {
            bag = &b;
            propertyFlags = flags;
        }
        void ReadLabels(PropertyBag &b, bool legacyFile) override
        {
            bag = &b;
            stage.ReadLabels(b, legacyFile);
        }
        void CommitLoad(int32_t flags) override
        {
            if (!bag)
                return;
            if (flags & (kvFT_Settings | kvFT_Layout | kvFT_PrintSettings))
                control.ReadControlProperties(*bag, flags);
            if (flags & kvFT_Labels) {
                JobLabelsRead added;
                try {
                    ReadJobLabels(control, *bag, stage.legacyFile_, added);
                } catch (...) {
                    RemoveAdded(control, added);
                    throw;
                }
                ApplyPageBoxOrder(added.pageBoxes, *bag, added.pageBoxesBefore);
            }
        }
    };

    const bool keptScreenUpdate = screenUpdate_;
    screenUpdate_ = false;
    int32_t flags = 0;
    try {
        CommittingJob job(*this);
        flags = LoadLabelFile(job, fileNameOrDynaByteArray);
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
    if (flags & kvFT_Settings) {
        WriteControlEntries(*this, bag, ControlSettingsEntries());
        bag.WriteProperty(QStringLiteral("ScreenUpdate"), screenUpdate_, true);
    }
    if (flags & kvFT_Layout)
        WriteControlEntries(*this, bag, ControlLayoutEntries());
    if (flags & kvFT_PrintSettings) {
        // ---- print settings: the "PrinterSettings" entries of the
        // control's PrintSettings object are written here ----
    }
    WriteControlTags(*this, bag);
}

void LabelPrinter::ReadControlProperties(PropertyBag &bag, int32_t flags)
{
    // While the flag is clear the sheet takes intermediate combinations.
    sheet_.propertiesRead = false;
    if (flags & kvFT_Layout) {
        ReadControlEntries(*this, bag, ControlLayoutEntries(), ControlLayoutReadOrder());
        LayoutChanged.Raise();
    }
    if (flags & kvFT_PrintSettings) {
        // ---- print settings: the "PrinterSettings" entries are read into
        // the control's PrintSettings object here ----
    }
    if (flags & kvFT_Settings) {
        ReadControlEntries(*this, bag, ControlSettingsEntries(), ControlSettingsReadOrder());
        // Stored as it is, without the setter: nothing redraws here.
        try {
            if (const auto v = ToBoolean(bag.ReadProperty(QStringLiteral("ScreenUpdate"), true)))
                screenUpdate_ = *v;
        } catch (const platform::ComError &) {
        }
    }
    ReadControlTags(*this, bag);
    sheet_.propertiesRead = true;
    RedrawPreview(true);
}

} // namespace kvLabelPrinter5
