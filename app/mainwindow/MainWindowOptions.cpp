#include "app/mainwindow/MainWindowOptions.h"

#include "app/shell/SettingsStore.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"
#include "platform/ComError.h"

namespace Quillmark5 {

void StoreSetting(const QString &name, const QVariant &value)
{
    WriteSetting(name, value);
}

void MainWindowOptions::SetWarningDelete(bool value)
{
    warningDelete_ = value;
    StoreSetting(QStringLiteral("WarningDelete"), value);
    if (warnOnCutSink_)
        warnOnCutSink_(value);
}

void MainWindowOptions::SetShowToolTip(bool value)
{
    showToolTip_ = value;
    StoreSetting(QStringLiteral("ShowToolTip"), value);
}

void MainWindowOptions::SetWarningMerge(int32_t value)
{
    warningMerge_ = value;
    StoreSetting(QStringLiteral("WarningMerge"), value);
}

void MainWindowOptions::SetMoveContents(bool value)
{
    if (value == moveContents_)
        return;
    moveContents_ = value;
    StoreSetting(QStringLiteral("MoveContents"), value);
}

void MainWindowOptions::LoadAutoStartEditor()
{
    autoStartEditor_ = ReadSetting(QStringLiteral("EditAutoStart"), true).toBool();
}

void MainWindowOptions::LoadOptions(kvLabelPrinter5::LabelPrinter *control)
{
    warningDelete_ = ReadSetting(QStringLiteral("WarningDelete"), true).toBool();
    showToolTip_ = ReadSetting(QStringLiteral("ShowToolTip"), true).toBool();
    warningMerge_ = ReadSetting(QStringLiteral("WarningMerge"), int32_t(kMergeReplace)).toInt();
    if (warnOnCutSink_)
        warnOnCutSink_(warningDelete_);
    if (control) {
        try {
            control->UndoRedo()->SetMaxLevels(kUndoLevels);
        } catch (const platform::ComError &) {
        }
    }
    moveContents_ = ReadSetting(QStringLiteral("MoveContents"), true).toBool();
}

} // namespace Quillmark5
