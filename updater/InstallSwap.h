// Putting the staged files of an installation in place of the installed
// ones so that a kill or a power cut at any instant leaves every installed
// file whole, the old one or the new one, and the next start makes the
// installation all old again.
//
// The staging folder ".orvoupdate-staging-XXXXXX" (mode 0700) lies in the
// install folder, on the same file system as the installed files. The swap
// goes in these steps:
//  1. each new file is written to "new-<n>" in the staging folder and
//     flushed to the disk (AddStaged);
//  2. each installed file that will be replaced is kept as "old-<n>": a hard
//     link to it, or a flushed copy where the file system refuses links;
//  3. the journal "journal" lists every destination and whether it had an
//     old file; it is written under a temporary name, flushed and renamed,
//     so it is whole or absent;
//  4. each new file is renamed straight over its destination (one atomic
//     rename: the name never goes missing) and the folder is flushed;
//  5. the journal is removed: from this instant the installation is the new
//     one;
//  6. the staging folder is emptied and removed.
//
// The rule for a run that was stopped: a staging folder that still holds a
// journal was stopped between steps 3 and 5, so not every swap is sure to be
// done: it is rolled back, every destination getting its old file again and
// a file new to the installation being removed. A staging folder without a
// journal was stopped before any installed file changed, or after all had:
// it is only removed. The rollback is safe to repeat when it is stopped
// itself. A staging folder is locked (flock) by the copy that uses it for
// as long as it lives, so a copy that starts meanwhile, which the
// single-instance lock does not keep out when it is another user's or
// another session's, takes only the folders of stopped runs. The restore point is taken before step 1 and holds the old files,
// so it matches the installation after a rollback as well as after a
// finished run.
#pragma once

#include <QString>
#include <QVector>
#include <functional>

namespace OrvoUpdate {

class InstallSwap {
public:
    // Makes the staging folder in installFolder; Ready() tells whether it
    // could.
    explicit InstallSwap(const QString &installFolder);
    // Removes the staging folder unless a rollback failed and left its
    // journal for the next start.
    ~InstallSwap();
    InstallSwap(const InstallSwap &) = delete;
    InstallSwap &operator=(const InstallSwap &) = delete;

    bool Ready() const { return !path_.isEmpty(); }
    const QString &Path() const { return path_; }
    // Where the new file of entry n is written before AddStaged.
    QString StagedPath(qsizetype n) const;

    // Flushes the file written at StagedPath(n) and adds it to the swap,
    // bound for destination.
    bool AddStaged(qsizetype n, const QString &destination, QString *error);
    qsizetype Count() const { return entries_.size(); }

    // Steps 2 to 6. beforeRename is asked before each rename of step 4 with
    // its destination; false fails it. A failure rolls every destination
    // back to its old file and returns false with *error set.
    bool Swap(const std::function<bool(const QString &destination)> &beforeRename, QString *error);

    struct Entry {
        qsizetype n = -1;
        bool hadOld = false;
        QString destination;
    };

private:
    bool Finish(QString *error);

    QString installFolder_;
    QString path_;
    QVector<Entry> entries_;
    bool journalLeft_ = false;
    // The lock on the staging folder, held for the swap's whole life.
    int lock_ = -1;
};

// Finishes what stopped installations left in installFolder: each staging
// folder is rolled back or only removed, as the rule above says, and the
// temporary files of stopped copies are removed; logged. A staging folder
// that a running copy holds locked is left alone.
// Returns false when one could not be put right (it stays for the next
// start).
bool FinishInterruptedInstalls(const QString &installFolder);

// Called after every step of the swap and of the clean-up with a short name
// of the step ("staged 0", "kept 1", "journal", "swapped 0", "journal
// removed", "removed old-0", "rolled back 1", ...). Tests stop the program there.
void SetInstallStepHook(std::function<void(const QString &step)> hook);

} // namespace OrvoUpdate
