// The barcode editor: the dialog in which the user edits one barcode element
// (symbology and its options, content with data fields and counters, the
// human-readable text and its font, bar and background colours, position,
// size, rotation, autosize, name). The main window keeps one instance and
// opens it by the editor protocol: SetObject (snapshot, then the controls
// are loaded), ShowModal, Success, Dispose.
//
// The behaviour lives in plain pieces: BarcodeSymbologies (list, options),
// BarcodeContentCheck (the check), BarcodeSnapshot (Cancel) and
// BarcodeWriteBack (OK and Apply); this window binds them to its controls.
#pragma once

#include "app/editors/IEditor.h"
#include "app/editors/common/EditorFrame.h"
#include "app/editors/barcode/BarcodeSymbologies.h"
#include "app/editors/barcode/BarcodeSnapshot.h"
#include "app/editors/barcode/BarcodeWriteBack.h"
#include "app/menus/IActiveTextMenu.h"
#include "platform/Event.h"

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace kvLabelPrinter5 {
class Barcode;
class LabelGroup;
class RtfStringEx;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class ActiveTextBox;
class ColorTab;
class FontControls;
class LinkLabel;
class PositionTab;

class BarcodeEditor final : public EditorFrame, public IElementEditor, public IActiveTextMenu {
public:
    explicit BarcodeEditor(QWidget *parent = nullptr);
    ~BarcodeEditor() override;

    // IElementEditor
    QString Caption() const override { return windowTitle(); }
    void ShowModal(QWidget *owner) override;
    bool Success() const override { return success_; }
    void SetObject(const std::shared_ptr<kvLabelPrinter5::IMoveable> &object) override;
    std::shared_ptr<kvLabelPrinter5::IMoveable> Object() const override;
    void Dispose() override;
    bool TakeDataWizardRequest() override;

    // IActiveTextMenu
    void AddField(const QString &field) override;
    void AddCounter(int32_t counterType) override;
    void AddReference(int32_t) override {}
    bool IsGraphic() const override { return false; }
    QString CurrentField() const override { return QString(); }

    // The element handed in last.
    const std::shared_ptr<kvLabelPrinter5::Barcode> &Barcode() const { return barcode_; }

    // The buttons: 0 Cancel, 1 Apply, 2 OK.
    void ClickButton(int32_t index);
    // Shows tab n (1-based).
    void ShowTab(int32_t n);
    // The engine type of the list's entry and its check boxes.
    int32_t CurrentCodeType() const;
    // What the controls hold.
    BarcodeEditorValues Values() const;
    // Checks the content and shows the result in the quick-info panel; the
    // element's options are its own again afterwards.
    void RefreshQuickInfo();
    // The help topic of what is shown.
    int32_t CurrentHelpTopic() const;
    // The quick-info panel's kind (QuickInfoKind; 0 before the first), title
    // and text.
    int32_t QuickInfoKind() const { return quickInfoKind_; }
    QString QuickInfoTitle() const;
    QString QuickInfoText() const;
    // The content of the chunks for the first label (the main window's
    // renderer; plain text and counters without one).
    QString RenderContent(const std::shared_ptr<kvLabelPrinter5::RtfStringExs> &chunks) const;

    // The parts, for tests and screenshots.
    QTabWidget *Tabs() const { return tabs_; }
    QComboBox *SymbologyList() const { return imcBarcode_; }
    QWidget *OptionControl(BarcodeOption option) const { return options_[size_t(option)]; }
    QLabel *OptionLabelOf(BarcodeOption option) const { return optionLabels_[size_t(option)]; }
    ActiveTextBox *ContentBox() const { return atbCode_; }
    QAction *FieldAction() const { return actField_; }
    QAction *CounterAction() const { return actCounter_; }
    QAction *PreviewAction() const { return actPreview_; }
    QPushButton *Button(int32_t index) const { return FrameButtonAt(index); }
    PositionTab *Position() const { return position_; }
    QComboBox *AutosizeList() const { return cboAutosize_; }
    FontControls *Fonts() const { return fontControls_; }
    QWidget *FontPage() const { return fontPage_; }
    ColorTab *BarColorTab() const { return barColors_; }
    ColorTab *BackColorTab() const { return backColors_; }
    QCheckBox *BackBox() const { return chkBack_; }
    LinkLabel *HelpLink() const { return lblQuickInfoHelp_; }
    // The symbology icons as tinted last.
    const std::vector<QImage> &TintedIcons() const { return tinted_; }
    // The help topic last asked for (0 none).
    int32_t LastHelpTopic() const { return lastHelpTopic_; }
    // Raised with a help topic when the help link, icon or F1 asks for it.
    platform::Event<int32_t> HelpRequested;

protected:
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void BuildWindow();
    QWidget *BuildSymbologyPage();
    QWidget *BuildFontPage();
    QWidget *BuildPositionPage();
    void ApplyTexts();
    void LoadControls();
    void SymbologyClicked();
    void ShowSymbologyInfo();
    void RefreshHumanReadableState(int32_t codeType);
    void RefreshAutosizeState();
    void RefreshCaption();
    void ShowCurrentTab();
    void SetQuickInfo(int32_t kind, const QString &title, const QString &text);
    void TintSymbologyIcons();
    void UpdateFontSample();
    void ToolbarClicked(QAction *action);
    void SetPreviewMode(bool on);
    void ContentItemClicked(std::shared_ptr<kvLabelPrinter5::RtfStringEx> &item);
    void PreviewTextOfChunk(std::shared_ptr<kvLabelPrinter5::RtfStringEx> &chunk, QString &preview);
    void PreviewCheckDigits(QString &text);
    void ValidateContentItem(int32_t kind, const QString &field, bool &cancel);
    bool ApplyBarcode();
    void RestoreSnapshot();
    void EnableApply();
    void InsertItem(int32_t kind, const QString &field, int32_t counterType);
    void RequestHelp();
    void PressFrameButton(int index) override { ClickButton(index); }
    void ShowHelp() override { RequestHelp(); }
    void WarnAboutDroppedItems(QWidget *owner);
    std::shared_ptr<kvLabelPrinter5::LabelGroup> Group() const;
    WriteBackHooks Hooks();

    std::shared_ptr<kvLabelPrinter5::Barcode> barcode_;
    BarcodeSnapshot snapshot_;
    bool success_ = false;
    bool loaded_ = false;
    bool wantsWizard_ = false;
    bool itf14BarsOnly_ = false; // an ITF-14 element with its check digit in the bars only
    int32_t droppedItems_ = 0;
    QString loadedFontName_;
    QString shownFamily_;
    int32_t quickInfoKind_ = 0;
    int32_t lastHelpTopic_ = 0;
    std::vector<QImage> icons_;
    std::vector<QImage> tinted_;

    QTabWidget *tabs_ = nullptr;
    QComboBox *imcBarcode_ = nullptr;
    QGridLayout *optionGrid_ = nullptr;
    std::array<QWidget *, kBarcodeOptionCount> options_{};
    std::array<QLabel *, kBarcodeOptionCount> optionLabels_{};
    QToolBar *tlbText_ = nullptr;
    QAction *actField_ = nullptr;
    QAction *actCounter_ = nullptr;
    QAction *actPreview_ = nullptr;
    ActiveTextBox *atbCode_ = nullptr;
    QFrame *shpQuickInfo_ = nullptr;
    QLabel *imgQuickInfo_ = nullptr;
    QLabel *lblQuickInfoTitle_ = nullptr;
    QLabel *lblQuickInfo_ = nullptr;
    LinkLabel *lblQuickInfoHelp_ = nullptr;
    ColorTab *barColors_ = nullptr;
    ColorTab *backColors_ = nullptr;
    QCheckBox *chkBack_ = nullptr;
    QWidget *fontPage_ = nullptr;
    FontControls *fontControls_ = nullptr;
    PositionTab *position_ = nullptr;
    QComboBox *cboAutosize_ = nullptr;
    QLabel *imgHelp_ = nullptr;
    std::vector<platform::Connection> connections_;
};

} // namespace Quillmark5
