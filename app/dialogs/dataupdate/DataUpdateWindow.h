// The progress window of a data-source refresh: the refresh picture, the
// picture of the source's kind, a line of text, the percentage, a progress
// bar and Cancel. It has no close box and no logic of its own beyond its
// Cancel flag: the data refresh feeds it from the loader's AddRecord event
// and reads the flag back as the event's Cancel.
//
// It is shown without blocking, but application-modal: while the loader
// waits, input reaches only this window, so Cancel stays usable and the
// main window takes none.
#pragma once

#include "app/datarefresh/RefreshProgress.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Quillmark5 {

// What the progress bar shows after a record: a total of 0 or less (the
// loader does not know it) gives the busy bar and the count of records read
// instead of a percentage.
struct DataUpdateProgressStep {
    bool busy = false;
    int32_t maximum = 100; // 0 for the busy bar
    int32_t value = 0;
    QString text; // "37%", or the count of records read
};
DataUpdateProgressStep DataUpdateProgressOf(int32_t recNum, int32_t totRecords);

class DataUpdateWindow : public QDialog, public IRefreshProgress {
public:
    // connectionIcon: the connection type whose picture is shown.
    explicit DataUpdateWindow(int32_t connectionIcon, QWidget *owner = nullptr);
    ~DataUpdateWindow() override;

    int32_t ConnectionIcon() const { return connectionIcon_; }
    // True once Cancel was clicked (or Esc pressed).
    bool Cancel() const override { return cancel_; }
    // One record read of totRecords.
    void ShowProgress(int32_t recNum, int32_t totRecords) override;

    QLabel *InfoLabel() const { return lblInfo_; }
    QLabel *ProgressLabel() const { return lblProgress_; }
    QLabel *IconLabel() const { return imgIcon_; }
    QLabel *SourceLabel() const { return imgSource_; }
    QProgressBar *ProgressBar() const { return prgMain_; }
    QPushButton *CancelButton() const { return cmdCancel_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void RequestCancel();

    int32_t connectionIcon_;
    bool cancel_ = false;
    QString shownText_;
    int32_t shownTotal_ = INT32_MIN; // nothing shown yet
    int64_t shownPercent_ = -1;
    QLabel *imgIcon_;
    QLabel *imgSource_;
    QLabel *lblInfo_;
    QLabel *lblProgress_;
    QProgressBar *prgMain_;
    QPushButton *cmdCancel_;
};

} // namespace Quillmark5
