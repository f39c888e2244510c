// The status line of the update window while archives download: elapsed
// time, the remaining time and the speed. The remaining time is estimated
// again every second; while a new estimate stays within 4 seconds of the
// last one, the shown time counts down steadily by one second instead, and a
// re-estimate is marked with "~".
#pragma once

#include <QString>

namespace OrvoUpdate {

class DownloadCountdown {
public:
    // The line for one tick: elapsedSeconds since Download, done = bytes of
    // this run so far, remaining = what this run had to download.
    QString Tick(double elapsedSeconds, qint64 done, qint64 remaining);
    void Reset() { previousEstimate_ = 0; }

private:
    double previousEstimate_ = 0;
};

// "mm:ss", or "HH:mm:ss" from one hour on (hours within a day).
QString CountdownClock(double seconds);

} // namespace OrvoUpdate
