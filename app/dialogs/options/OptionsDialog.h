// The options dialog: seven pages on tabs over the program-wide settings of
// OptionSettings. A page's rows are built each time it is shown, in a form
// with the captions right-aligned: check boxes, lists, number boxes, colour
// swatches, the ruler font, the selection opacity and the language list.
// OK and Apply push the settings to their targets, Cancel pushes the
// opening values back, Default resets the page shown (until OK or Apply).
// The dialog is window-modal over the main window; the page, the place and
// the tab are remembered for the run. F1 and the help button open the page's
// help topic.
#pragma once

#include "app/dialogs/options/OptionSettings.h"
#include "app/editors/IEditor.h"
#include "app/menus/IColorMenu.h"
#include "app/menus/PopupRequest.h"
#include "app/shell/DialogPlacement.h"
#include "platform/Event.h"

#include <QDialog>
#include <QSet>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace kvLabelPrinter5 {
class Helper;
}

namespace Quillmark5 {

class ColorSwatch;
class IJobHost;

class OptionsDialog final : public QDialog, public IOptionsDialog, public IColorMenu {
public:
    explicit OptionsDialog(QWidget *parent = nullptr);
    ~OptionsDialog() override;

    // IOptionsDialog
    int32_t OptionsPage() const override { return page_; }
    void SetOptionsPage(int32_t page) override;
    // Reads the settings of owner (the main window) and its label view,
    // shows the remembered page and tab and places the dialog.
    void ShowModeless(QWidget *owner, std::function<void()> cleanUp) override;

    // The settings being edited; valid once shown.
    OptionSettings &Settings() { return *settings_; }
    // The help topic of a page; 0 for none.
    static int32_t PageHelpTopic(int32_t page);
    // The page keys: the names of the page pictures ("OPT" + key).
    static QString PageKey(int32_t page);
    // Where the dialog last closed, and its last tab, for the run.
    static DialogPlacement &Placement();

    QTabWidget *Tabs() const { return tbsMain_; }
    // 0 OK, 1 Apply, 2 Cancel.
    QPushButton *Button(int index) const { return cmdDo_[index]; }
    QPushButton *DefaultButton() const { return cmdDefault_; }
    QToolButton *HelpButton() const { return imgHelp_; }
    // The control of a setting on the page shown (check box, list, number
    // box, swatch, slider, font label or language list); null when the
    // setting is not on it.
    QWidget *Control(const QString &key) const;
    ColorSwatch *Swatch(const QString &key) const;
    QLabel *FontLabel() const { return lblFont_; }
    // The caption label of a setting's row on the page shown.
    QLabel *Caption(const QString &key) const;
    // The note under the page's rows, null on pages without one.
    QLabel *Note() const { return lblNote_; }

    // OK, Apply or Cancel as their buttons do.
    void PressButton(int index);
    // The swatch's click: the colour dialog on its colour and stored state.
    void EditSwatchColor(const QString &key);
    // The font label's click: the font dialog on the ruler font.
    void ChooseRulerFont();
    // The font label's text for a font.
    static QString FontLabelText(const QFont &font);

    // IColorMenu, on the swatch last right-clicked.
    void Copy() override;
    void Paste() override;
    void Default() override;
    bool AllowFading() const override { return false; }

    // Raised with the page number after each page is built.
    platform::Event<int32_t> PageShown;

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadDialogTexts();
    QSet<QChar> ButtonAndTabKeys(bool withTabs) const;
    void GiveRowsAccessKeys();
    void ShowPage(int32_t page);
    void ClearPage();
    void ResetToDefaults();
    void EnableApply() { if (!building_) SetApplyEnabled(true); }
    void SetApplyEnabled(bool enabled);
    void ValidateNumberBox(QLineEdit *box);

    // Row builders; each adds one row to the page's form.
    QLabel *AddRowCaption(const QString &key, int32_t textId, bool trimmed = false);
    void AddCheckRow(const QString &key, int32_t textId);
    void AddListRow(const QString &key, int32_t textId, const QStringList &entries, int32_t value);
    void AddTextListRow(const QString &key, int32_t textId, std::initializer_list<int32_t> entries);
    void AddNumberRow(const QString &key, int32_t textId, int maxLength);
    void AddColorRow(const QString &key, int32_t textId, bool trimmed = false);
    void AddFontRow(const QString &key, int32_t textId);
    void AddOpacityRow(const QString &key, int32_t textId);
    void AddLanguageRow(const QString &key, int32_t textId);
    void AddNoteRow(bool bold);
    void AddRowSpace(int rows);
    void BuildPage(int32_t page);
    void ShowFontLabel(const QFont &font);
    void SetSwatchColor(ColorSwatch *swatch, uint32_t color);

    IJobHost *host_ = nullptr;
    std::unique_ptr<OptionSettings> settings_;
    std::unique_ptr<kvLabelPrinter5::Helper> helper_;
    std::function<void()> cleanUp_;
    QTabWidget *tbsMain_ = nullptr;
    std::vector<QWidget *> tabPages_;
    QWidget *picTab_ = nullptr;
    QFormLayout *rows_ = nullptr;
    QLabel *imgPos_ = nullptr;
    QLabel *lblFont_ = nullptr;
    QLabel *lblNote_ = nullptr;
    std::map<QString, QWidget *> controls_;
    std::map<QString, QLabel *> captions_;
    std::vector<platform::Connection> swatchHandlers_;
    QPushButton *cmdDefault_ = nullptr;
    QPushButton *cmdDo_[3] = {nullptr, nullptr, nullptr};
    QToolButton *imgHelp_ = nullptr;
    PopupRequest tmrPopup_;
    QString colorMenuKey_;
    int32_t page_ = 0;
    int rowPitch_ = 30;
    bool building_ = false;
    bool clearing_ = false;
    bool busy_ = false;
};

} // namespace Quillmark5
