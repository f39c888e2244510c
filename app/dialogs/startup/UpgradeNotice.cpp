#include "app/dialogs/startup/UpgradeNotice.h"

#include "app/help/HelpLinks.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "app/shell/UrlSeam.h"
#include "platform/ComError.h"

#include <QUrl>

namespace Quillmark5 {

namespace {
constexpr int32_t kUpgradeItalian = 8;
constexpr int kUpgradeVersionLength = 7;
} // namespace

QString UpgradeVersionText(int32_t major, int32_t minor)
{
    return QStringLiteral("%1.%2").arg(major, 3, 10, QLatin1Char('0')).arg(minor, 3, 10, QLatin1Char('0'));
}

bool ShowUpgradeNotice(int32_t major, int32_t minor)
{
    try {
        if (LanguageIndex() == kUpgradeItalian)
            return false;
        const QString key = QStringLiteral("last_run_version");
        const QString current = UpgradeVersionText(major, minor);
        QString stored = ReadSetting(key, QString()).toString();
        if (stored.size() > kUpgradeVersionLength) {
            stored.truncate(kUpgradeVersionLength);
            WriteSetting(key, stored);
        }
        if (QString::compare(current, stored, Qt::CaseSensitive) <= 0)
            return false;
        // Whether the browser opened is not looked at: the notice shows once.
        const QString folder = HelpTopicUrl(kNewFeaturesTopic);
        if (!folder.isEmpty())
            OpenUrl(QUrl::fromLocalFile(folder + QStringLiteral("index.html")));
        WriteSetting(key, current);
        return true;
    } catch (const platform::ComError &) {
        return false;
    }
}

std::function<void()> &RegisteredUpgradeNotice()
{
    static std::function<void()> notice;
    return notice;
}

} // namespace Quillmark5
