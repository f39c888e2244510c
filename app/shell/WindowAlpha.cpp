#include "app/shell/WindowAlpha.h"

#include "app/shell/PlatformAnswers.h"
#include "app/shell/SettingsStore.h"
#include "platform/ComError.h"

#include <QAbstractSlider>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace Quillmark5 {

double WindowOpacityOfAlpha(int32_t alpha)
{
    return std::clamp(alpha, 32, 255) / 255.0;
}

void SetWindowAlpha(QWidget *window, int32_t alpha)
{
    if (!window || GetWindowsVersion() < 6)
        return;
    window->setWindowOpacity(WindowOpacityOfAlpha(alpha));
}

void HideAlphaSlider(QWidget *, QAbstractSlider *slider)
{
    if (slider)
        slider->setVisible(false);
}

void SaveWindowAlpha(QWidget *window, QAbstractSlider *slider)
{
    if (!window || !slider)
        return;
    QString name = window->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1);
    try {
        WriteSetting(name + QStringLiteral("_Alpha"), int32_t(std::abs(slider->value())));
    } catch (const platform::ComError &) {
        // The transparency is only remembered when it can be.
    }
}

} // namespace Quillmark5
