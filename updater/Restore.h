// Putting a restore point back: reading its ".kvr" file, checking every
// backup copy and installed file, then copying the copies back.
//
// The copies are staged in the install folder and swapped in together as an
// installation's files are (InstallSwap.h): a failure or a kill leaves the
// installation as it was before the restore, or wholly restored, never some
// files of each. A restored file keeps the backup copy's mode and
// modification time (the installed file's own, when the restore point was
// made), so the next check sees the old file. A file deleted from
// the installation since the restore point comes back when its folder may be
// written. The update program's own file is delivered as "<name>.ex_".
#pragma once

#include "updater/MainProgramLink.h"
#include "updater/RestorePointFile.h"

#include <QColor>
#include <QElapsedTimer>
#include <QString>

class QWidget;

namespace OrvoUpdate {

// What the restore needs of its window. Rows are the file lines in order;
// icon keys as the installation's.
class IRestoreView {
public:
    virtual ~IRestoreView() = default;
    virtual void SetEntryState(qsizetype row, const QString &text, const QString &icon, const QColor &color) = 0;
    virtual void SetRestoreEnabled(bool enabled) = 0;
    virtual void SetStatus(const QString &text) = 0;
    virtual QWidget *Owner() = 0;
};

class RestoreSession {
public:
    // Reads the restore-point file at path; on any fault shows text 70 with
    // the reason, logs "Error on restore launch: " and ends the log session.
    bool Open(const QString &path);

    const RestorePointData &Data() const { return data_; }
    QString Path() const { return path_; }
    // The main program's title from the file.
    QString Title() const { return data_.AppInfo.value(2); }
    // "One element ready to be restored." or the count and text 71.
    QString ReadyText() const;

    // The check pass, then the restore pass; reports its own failures.
    // True when every file was restored.
    bool PerformRestore(IRestoreView &view, IMainProgramLink &link);

private:
    bool CheckEntries(IRestoreView &view);
    void SetRow(IRestoreView &view, qsizetype row, int32_t text, const char *icon, const QColor &color = QColor(Qt::black));

    static constexpr qint64 kEventIntervalMs = 20;

    QString path_;
    RestorePointData data_;
    QElapsedTimer eventsTimer_;
};

} // namespace OrvoUpdate
