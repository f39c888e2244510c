// An IProgress that writes down every call ("Init(10)", "Increment(name)=0",
// "Freeze", "CleanUp") and cancels at the step it is told to.
#pragma once

#include "app/export/ExportProgress.h"

#include <QStringList>

namespace QuillmarkTest {

class RecordingProgress final : public Quillmark5::IProgress {
public:
    QStringList calls;
    int parentReads = 0;
    // The Increment call (1-based, counted over the run) that answers Cancel.
    int cancelAt = 0;
    QWidget *owner = nullptr;

    QWidget *Parent() override
    {
        ++parentReads;
        return owner;
    }
    void Init(int32_t maxCount) override { calls << QStringLiteral("Init(%1)").arg(maxCount); }
    void Increment(bool &cancel, QString &text) override
    {
        ++increments_;
        cancel = increments_ == cancelAt;
        calls << QStringLiteral("Increment(%1)=%2").arg(text).arg(cancel ? 1 : 0);
    }
    void CleanUp() override { calls << QStringLiteral("CleanUp"); }
    void Freeze() override { calls << QStringLiteral("Freeze"); }

private:
    int increments_ = 0;
};

} // namespace QuillmarkTest
