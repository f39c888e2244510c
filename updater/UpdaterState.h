// The values the start-up fills and every later step of the update program
// reads. One per run; tests reset it.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>

namespace OrvoUpdate {

struct UpdaterSharedState {
    // The install folder may be written by this user (a user's own
    // installation); false for an installation the package manager keeps.
    bool AdminRights = false;
    QString InstallFolder;
    QString MainProgramTitle;
    QString MainProgramPath;
    QString MainWindowCaptionPattern;
    QString MainWindowClassPattern;
    QString HelpFile;
    int32_t HelpTopic = 0;
    int32_t RestoreHelpTopic = 0;
    int32_t UpdateMode = 0;
    bool NoRestorePoint = false;
    QStringList ArgumentFields;
    // Where the update-information file is fetched from.
    QUrl InformationAddress;
};

UpdaterSharedState &SharedState();
void ResetSharedState();

bool RunsAsAdministrator();

} // namespace OrvoUpdate
