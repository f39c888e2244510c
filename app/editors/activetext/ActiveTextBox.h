// The active-text box: the content of a text, barcode or page box typed as
// plain text mixed with active items (references, counters, data fields).
// Every item stands in the document as one run of its caption, "{" first and
// "}" last, whose character format carries the item's identity (its
// Pointer) and its colour; the box keeps every item it made since SetData
// in its item store, and a run whose identity is not there is plain text.
//
// The box keeps the runs whole: the caret never rests inside one, typing
// and deleting that would cut one are refused with a beep, Delete before and
// Backspace after an item take it whole, selections widen to whole items.
// Copy and cut put the selection on the clipboard as text and as chunks of
// the private format, which paste turns into new items again.
#pragma once

#include "engine/model/RtfStringExs.h"
#include "platform/Event.h"
#include "platform/OleColor.h"

#include <QStringList>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QMimeData;

namespace Quillmark5 {

// The beep of refused edits; tests count it.
std::function<void()> &ActiveTextBeepSeam();

class ActiveTextBox : public QTextEdit {
public:
    // Answers of the insertion, deletion and backspace checks.
    enum CheckAnswer {
        kAllowed = 0,
        kCaretInItem = 1,
        kSelectionBeginsInItem = 2,
        kSelectionEndsInItem = 3,
        kPreview = 4,
        kRefused = -1,
    };

    // The most characters the box holds (a paragraph break counts one).
    static constexpr int32_t kMaxTextLength = 8000000;

    explicit ActiveTextBox(QWidget *parent = nullptr);
    ~ActiveTextBox() override;

    // Content.
    bool GetRtfExCollection(std::shared_ptr<kvLabelPrinter5::RtfStringExs> &Result, bool SelectionOnly = false,
                            bool UnlockRedraw = true);
    void SetData(const kvLabelPrinter5::IRtfExObject *owner);
    void ActiveTextAdd(int32_t ExStringType, const QString &Field, int32_t Reference, double CounterStart,
                       int32_t CounterStep, int32_t CounterNumDigits, int32_t CounterType,
                       bool CounterUpdateAfterPrint, const QString &Format, int32_t CounterRepetitions = 1,
                       bool CounterSeedAtGroupStart = false, int32_t CounterWrapValue = 0,
                       int32_t CounterSeedOffset = 0);
    void ActiveTextUpdate(const std::shared_ptr<kvLabelPrinter5::RtfStringEx> &item);
    QString Text() const;
    void SetText(const QString &text);

    // Properties.
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool value);
    bool ShowContextMenu() const { return showContextMenu_; }
    void SetShowContextMenu(bool value) { showContextMenu_ = value; }
    void ContextMenuCaptions(const QString &undo, const QString &redo, const QString &cut, const QString &copy,
                             const QString &paste, const QString &del, const QString &selectAll);
    void SetBackcolor(platform::OleColor color);
    void SetForecolor(platform::OleColor color);
    int32_t SelStart() const;
    void SetSelStart(int32_t value);
    int32_t SelLength() const;
    int32_t ViewMode() const { return viewMode_; }
    void SetViewMode(int32_t value);
    QString TextBeforePreview() const { return textBeforePreview_; }
    void HideSel(bool hide);

    // The commands of the context menu and their keys.
    void Cut();
    void Copy();
    void Paste();

    // Events.
    // Every change of the content, whoever makes it (typing, an item, an
    // edited item, paste, cut, delete, drop, the box's undo and redo),
    // raised once the box is whole again; loading raises none.
    platform::Event<> Change;
    platform::Event<> SelectionChange;
    platform::Event<std::shared_ptr<kvLabelPrinter5::RtfStringEx> &> ActiveTextClick;
    platform::Event<std::shared_ptr<kvLabelPrinter5::RtfStringEx> &, QString &, QString> GetPreviewText;
    platform::Event<QString &> SetPreviewText;
    platform::Event<int32_t, int32_t, QString, bool &> ActiveTextValidate;
    platform::Event<int32_t &, int32_t &> KeyDown;

    // The item store (every item made since SetData, in creation order).
    const kvLabelPrinter5::RtfStringExs &Items() const { return *items_; }
    // Identity of the item whose run holds the character at p; 0 for plain
    // text and for a run whose identity is not in the store.
    int32_t ItemIdAt(int32_t p) const;
    int32_t ItemRunStart(int32_t p) const;
    int32_t ItemRunEnd(int32_t p) const;
    // Number of characters (a paragraph break counts one).
    int32_t TextLength() const;

    // The checks that guard every change of the text.
    int32_t CheckInsertion();
    int32_t CheckDeletion(bool cutMode, bool ctrl = false);
    int32_t CheckBackspace(bool ctrl = false);

    // 1 + the index of the character under a point of the viewport; 0 where
    // there is no text (also below the last line).
    int32_t CharIndexUnderMouse(const QPoint &pos) const;

    // What a paste or a drop would take (files dropped on the box are not).
    bool canInsertFromMimeData(const QMimeData *source) const override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    // Whether a drop at the box's point `pos` may insert there (not inside
    // an item, not in the preview).
    bool DropAllowedAt(const QPoint &pos) const;
    struct BusyScope;
    struct LoadScope;
    void ContentChanged();
    void TellChange();
    int32_t RawIdAt(int32_t p) const;
    // The characters from start to end in runs of one identity each
    // (paragraph breaks as CR, identity 0).
    struct Run {
        int32_t id;
        QString text;
    };
    std::vector<Run> Runs(int32_t start, int32_t end) const;
    QChar CharAt(int32_t p) const;
    QString RawText() const; // paragraph breaks as CR, one character each
    std::shared_ptr<kvLabelPrinter5::RtfStringEx> StoreItem(int32_t id) const;
    bool CaretInsideItem(int32_t c) const;
    bool SelectionBeginsInside(int32_t s) const;
    bool SelectionEndsInside(int32_t e) const;
    int32_t SelectionCheck();
    void MakeSelectionPlain();
    QTextCharFormat PlainFormat() const;
    QTextCharFormat ItemFormat(const kvLabelPrinter5::RtfStringEx &item) const;
    // False, with a beep, when the run does not fit.
    bool InsertItemRun(const kvLabelPrinter5::RtfStringEx &item);
    // Characters that may still go in place of the selection.
    int32_t Room() const;
    void InsertPlain(const QString &text);
    // Each item chunk through ActiveTextAdd, each plain chunk as text.
    void InsertChunks(const kvLabelPrinter5::RtfStringExs &chunks);
    void Select(int32_t start, int32_t end);
    void Beep() const;
    void OnSelectionChanged();
    void WidenSelection();
    bool PasteMime(const QMimeData *data);
    bool PasteActiveText(const QByteArray &bytes);
    void CopyToClipboard();
    QString SelectedTextCrLf() const;

    std::shared_ptr<kvLabelPrinter5::RtfStringExs> items_;
    std::shared_ptr<kvLabelPrinter5::RtfStringExs> previewContent_;
    bool busy_ = false;
    bool loading_ = false;
    bool changePending_ = false;
    bool inserting_ = false;
    bool multiLine_ = true;
    bool showContextMenu_ = true;
    int32_t viewMode_ = 0;
    int32_t lastCaret_ = 0;
    int32_t downIndex_ = 0;
    int32_t clipFormat_ = 0;
    int32_t lastSelStart_ = -1;
    int32_t lastSelEnd_ = -1;
    platform::OleColor backColor_ = 0xFFFFFF;
    QString textBeforePreview_;
    QStringList captions_;
    QTimer selTimer_;
};

} // namespace Quillmark5
