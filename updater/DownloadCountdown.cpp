#include "updater/DownloadCountdown.h"

#include "platform/VbFormat.h"
#include "updater/LanguageTable.h"

#include <cmath>

namespace OrvoUpdate {

namespace {

constexpr int32_t kCountdownTextTransferring = 12;
constexpr int32_t kCountdownTextElapsed = 47;
constexpr int32_t kCountdownTextRemaining = 48;
constexpr int32_t kCountdownTextSpeed = 49;
constexpr double kSecondsPerDay = 86400.0;

} // namespace

QString CountdownClock(double seconds)
{
    const qint64 whole = qint64(std::floor(std::max(0.0, seconds) + 0.5)) % qint64(kSecondsPerDay);
    const qint64 hours = whole / 3600;
    const qint64 minutes = whole / 60 % 60;
    const qint64 secs = whole % 60;
    const QString ms = QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(secs, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QStringLiteral("%1:").arg(hours, 2, 10, QLatin1Char('0')) + ms : ms;
}

QString DownloadCountdown::Tick(double elapsedSeconds, qint64 done, qint64 remaining)
{
    QString line = GetLangText(kCountdownTextTransferring) + QStringLiteral("\r\n") + GetLangText(kCountdownTextElapsed)
        + CountdownClock(elapsedSeconds);
    if (done <= 0)
        return line;
    const qint64 left = remaining - done;
    const auto estimateOf = [&] { return double(float(elapsedSeconds)) * double(left) / double(done); };
    double estimate = estimateOf();
    QString mark;
    if (estimate > 0) {
        if (std::abs(std::round(estimate) - std::round(previousEstimate_)) >= 5) {
            mark = QStringLiteral("~");
        } else {
            estimate = previousEstimate_ - 1;
        }
        // A day or more does not fit the clock: show the plain estimate.
        if (estimate >= kSecondsPerDay) {
            estimate = estimateOf();
            mark = QStringLiteral("~");
        }
        previousEstimate_ = estimate;
    } else {
        estimate = 0;
    }
    line += GetLangText(kCountdownTextRemaining) + mark + CountdownClock(std::max(0.0, estimate));
    const qint64 seconds = qint64(std::floor(elapsedSeconds));
    if (seconds > 0) {
        const double bytesPerSecond = std::round(double(done) / double(seconds));
        line += GetLangText(kCountdownTextSpeed) + platform::Format(bytesPerSecond / 1024.0, QStringLiteral("#.0"))
            + QStringLiteral(" KB/s");
    }
    return line;
}

} // namespace OrvoUpdate
