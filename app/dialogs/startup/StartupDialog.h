// The welcome window of the main program: in three columns of links over
// its own background picture, a new job (with the layout catalogue or the
// sheet page of the layout dialog), the last opened job files, any job
// file, the example jobs, the data wizard and four help pages; a language
// list with flags and a unit list that act at once, and whether the window
// shows at every start.
//
// The main window's ShowStartUp shows it modally, then reads SelectedAction
// and FileToLoad and carries the choice out. The window itself opens a job
// only for the two open links (7 and 13), through the main window's open
// dialog, and stays open when that dialog is cancelled.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <map>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace Quillmark5 {

class LinkLabel;
class IJobHost;
class SelectionCombo;

class StartupDialog final : public QDialog {
public:
    // Action numbers, as the dialog reports them in SelectedAction.
    enum Action : int32_t {
        kNoAction = -1,
        kNewFromCatalogue = 1,
        kNewByHand = 2,
        kFirstRecent = 3,  // 3 to 6: recent files
        kOpenJob = 7,
        kDataWizard = 8,
        kFirstExample = 9, // 9 to 12: example files
        kOpenExample = 13,
        kFirstHelpLink = 14, // 14 to 17: help pages
        kLastHelpLink = 17,
    };

    // host: the window the dialog works for (its open dialog, its language
    // and its label view's unit); null works without one.
    explicit StartupDialog(IJobHost *host, QWidget *parent = nullptr);
    ~StartupDialog() override;

    // -1 when the window was closed without a choice; otherwise the action
    // (1 to 13) that closed it.
    int32_t SelectedAction() const { return selectedAction_; }
    // The chosen recent or example file; empty for every other action.
    QString FileToLoad() const { return fileToLoad_; }

    // The link of an action (null when it is not shown), the title of a
    // section (1 to 5), and the controls, for tests and screenshots.
    LinkLabel *ActionLink(int32_t action) const;
    QLabel *SectionTitle(int32_t index) const;
    QCheckBox *ShowAtStartBox() const { return chkShowAtStartup_; }
    QComboBox *LanguageBox() const;
    QComboBox *UnitBox() const { return cboUom_; }
    // What a left click on the action's link does.
    void RunAction(int32_t action);

protected:
    void paintEvent(QPaintEvent *event) override;
    // The close box, Alt+F4 and Esc: "ShowStartUp" from the check box, no
    // action.
    void reject() override;

private:
    void BuildWindow();
    // The texts of the window and the lists of links, in the current
    // language; the recent files and examples are read again.
    void FillTexts();
    void BuildActions();
    LinkLabel *AddAction(QVBoxLayout *column, int32_t action, const QString &caption, bool wrap,
                         const QString &path = QString());
    QLabel *FolderIcon();
    void ClearActions();
    void Close(int32_t action);
    void StoreShowAtStart();
    void LanguageChosen(int index);
    void UnitChosen(int index);

    IJobHost *host_;
    int32_t selectedAction_ = kNoAction;
    QString fileToLoad_;
    // The examples folder when it held an example; the open link starts
    // there.
    QString exampleFolder_;
    bool loaded_ = false;

    QPixmap background_;
    SelectionCombo *imcLang_ = nullptr;
    QCheckBox *chkShowAtStartup_ = nullptr;
    QLabel *lblUom_ = nullptr;
    QComboBox *cboUom_ = nullptr;
    // The section titles by index (1 to 5) with their text ids.
    std::map<int32_t, std::pair<QLabel *, int32_t>> titles_;
    // The four lists of links: column 1 upper and lower, column 2, column 3
    // upper and lower.
    QVBoxLayout *newJobLinks_ = nullptr;
    QVBoxLayout *dataLinks_ = nullptr;
    QVBoxLayout *recentLinks_ = nullptr;
    QVBoxLayout *exampleLinks_ = nullptr;
    QVBoxLayout *helpLinks_ = nullptr;
    std::map<int32_t, LinkLabel *> actions_;
    std::map<LinkLabel *, QString> paths_;
};

} // namespace Quillmark5
