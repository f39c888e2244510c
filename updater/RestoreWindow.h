// The restore window: the files of one restore point, their state while
// they are checked and restored, and Restore / Help / Exit. Captioned
// "Restore" in every language.
#pragma once

#include "updater/Restore.h"

#include <QHash>
#include <QIcon>
#include <QWidget>
#include <memory>

class QLabel;
class QToolButton;
class QTreeWidget;

namespace OrvoUpdate {

class RestoreWindow : public QWidget, public IRestoreView {
    Q_OBJECT
public:
    RestoreWindow(std::unique_ptr<RestoreSession> session, std::unique_ptr<IMainProgramLink> link = nullptr,
                  QWidget *parent = nullptr);
    ~RestoreWindow() override;

    // IRestoreView
    void SetEntryState(qsizetype row, const QString &text, const QString &icon, const QColor &color) override;
    void SetRestoreEnabled(bool enabled) override;
    void SetStatus(const QString &text) override;
    QWidget *Owner() override { return this; }

    // The buttons' actions.
    void RestoreClicked();
    void HelpClicked();
    void LogoClicked();

    bool HelpAvailable() const;
    QTreeWidget *List() const { return list_; }
    QLabel *StatusLabel() const { return status_; }
    QToolButton *RestoreButton() const { return restore_; }
    QToolButton *HelpButton() const { return help_; }
    QToolButton *ExitButton() const { return exit_; }

    // True while the restore runs.
    bool Restoring() const { return restoring_; }

protected:
    // Closing while the restore runs (Exit, Enter, the close box) waits:
    // the restore goes on to its end, then the window closes.
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<RestoreSession> session_;
    std::unique_ptr<IMainProgramLink> link_;
    QLabel *logo_ = nullptr;
    QLabel *status_ = nullptr;
    QTreeWidget *list_ = nullptr;
    QToolButton *restore_ = nullptr;
    QToolButton *help_ = nullptr;
    QToolButton *exit_ = nullptr;
    bool restoring_ = false;
    bool closeRequested_ = false;
    QHash<QString, QIcon> stateIcons_;
};

// The icon of a row state ("NeedsUpdate", "Downloaded", "Updating",
// "Updated", "sError").
QIcon UpdaterStateIcon(const QString &key);

// A restore window on session that deletes itself when it closes, shown.
RestoreWindow *ShowRestoreWindow(std::unique_ptr<RestoreSession> session,
                                 std::unique_ptr<IMainProgramLink> link = nullptr);

// Installs the restore window as the start-up's restore-point opener.
void RegisterRestoreWindow();

} // namespace OrvoUpdate
