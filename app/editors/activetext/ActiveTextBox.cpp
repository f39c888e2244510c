#include "app/editors/activetext/ActiveTextBox.h"

#include "app/editors/activetext/ActiveTextChunks.h"
#include "app/editors/activetext/CustomClipboard.h"
#include "app/menus/PopupPlace.h"
#include "app/shell/ColorArithmetic.h"
#include "platform/ComError.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

using namespace kvLabelPrinter5;

namespace Quillmark5 {

namespace {
// The character format property that holds an item's identity.
constexpr int kItemId = QTextFormat::UserProperty + 1;
constexpr platform::OleColor kWindowBackground = 0x80000005;
constexpr platform::OleColor k3DLight = 0x80000016;
constexpr QChar kCr = QLatin1Char('\r');

QColor ToQColor(platform::OleColor rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Line breaks of outside text as the box keeps them: CR LF, LF and CR each
// one break; NUL characters are left out.
QString NormalisedBreaks(QString text)
{
    text.remove(QChar(0));
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    text.replace(QLatin1Char('\n'), kCr);
    return text;
}

bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    default: return false;
    }
}
} // namespace

std::function<void()> &ActiveTextBeepSeam()
{
    static std::function<void()> beep = [] { QApplication::beep(); };
    return beep;
}

// The box's own work: the caret and selection rules rest, and a change of
// the content is told once the outermost scope ends, when the content is
// whole again.
struct ActiveTextBox::BusyScope {
    explicit BusyScope(ActiveTextBox &box) : box_(box), previous_(box.busy_) { box_.busy_ = true; }
    ~BusyScope()
    {
        box_.busy_ = previous_;
        if (!previous_)
            box_.TellChange();
    }
    ActiveTextBox &box_;
    bool previous_;
};

// Content that is loaded, not made: no change to tell.
struct ActiveTextBox::LoadScope {
    explicit LoadScope(ActiveTextBox &box) : box_(box), previousBusy_(box.busy_), previousLoading_(box.loading_)
    {
        box_.busy_ = true;
        box_.loading_ = true;
    }
    ~LoadScope()
    {
        box_.busy_ = previousBusy_;
        box_.loading_ = previousLoading_;
        if (!previousLoading_)
            box_.changePending_ = false;
    }
    ActiveTextBox &box_;
    bool previousBusy_;
    bool previousLoading_;
};

void ActiveTextBox::ContentChanged()
{
    if (loading_)
        return;
    changePending_ = true;
    if (!busy_)
        TellChange();
}

void ActiveTextBox::TellChange()
{
    if (!changePending_ || busy_ || loading_)
        return;
    changePending_ = false;
    Change.Raise();
}

ActiveTextBox::ActiveTextBox(QWidget *parent)
    : QTextEdit(parent), items_(RtfStringExs::Create())
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setOverwriteMode(false);
    setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    document()->setDocumentMargin(2);
    clipFormat_ = CustomClipboard::AddFormat(ActiveTextFormatName());
    captions_ = {QStringLiteral("&Undo\t(CTRL+Z)"),  QStringLiteral("&Redo\t(CTRL+Y)"),
                 QStringLiteral("&Cut\t(CTRL+X)"),   QStringLiteral("C&opy\t(CTRL+C)"),
                 QStringLiteral("&Paste\t(CTRL+V)"), QStringLiteral("&Delete\t(DEL)"),
                 QStringLiteral("Select &all\t(CTRL+A)")};
    SetBackcolor(kWindowBackground);
    selTimer_.setSingleShot(true);
    selTimer_.setInterval(500);
    connect(&selTimer_, &QTimer::timeout, this, [this] { WidenSelection(); });
    // Every change of the content, whoever makes it (typing, an item, a
    // paste, a drop, the box's undo), takes this one road to Change.
    connect(this, &QTextEdit::textChanged, this, [this] { ContentChanged(); });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { OnSelectionChanged(); });
    connect(this, &QTextEdit::selectionChanged, this, [this] { OnSelectionChanged(); });
    viewport()->setMouseTracking(true);
}

ActiveTextBox::~ActiveTextBox()
{
    busy_ = true;
    loading_ = true;
    items_->Clear();
}

// ---- characters and runs ----

int32_t ActiveTextBox::TextLength() const
{
    return document()->characterCount() - 1;
}

QChar ActiveTextBox::CharAt(int32_t p) const
{
    const QChar c = document()->characterAt(p);
    return c == QChar::ParagraphSeparator ? kCr : c;
}

QString ActiveTextBox::RawText() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, kCr);
    return text;
}

int32_t ActiveTextBox::RawIdAt(int32_t p) const
{
    if (p < 0 || p >= TextLength() || document()->characterAt(p) == QChar::ParagraphSeparator)
        return 0;
    QTextCursor cursor(document());
    cursor.setPosition(p + 1);
    return cursor.charFormat().intProperty(kItemId);
}

std::vector<ActiveTextBox::Run> ActiveTextBox::Runs(int32_t start, int32_t end) const
{
    // One walk over the document's fragments, not a cursor per character:
    // a long text is read back at once.
    std::vector<Run> runs;
    auto add = [&](int32_t id, QStringView text) {
        if (text.isEmpty())
            return;
        if (runs.empty() || runs.back().id != id)
            runs.push_back(Run{id, QString()});
        runs.back().text += text;
    };
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int32_t blockStart = block.position();
        if (blockStart >= end)
            break;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int32_t from = std::max(start, fragment.position());
            const int32_t to = std::min(end, fragment.position() + fragment.length());
            if (from < to)
                add(fragment.charFormat().intProperty(kItemId),
                    QStringView(fragment.text()).mid(from - fragment.position(), to - from));
        }
        // The paragraph break after the block is a plain character.
        const int32_t breakAt = blockStart + block.length() - 1;
        if (block.next().isValid() && breakAt >= start && breakAt < end)
            add(0, QStringView(&kCr, 1));
    }
    return runs;
}

std::shared_ptr<RtfStringEx> ActiveTextBox::StoreItem(int32_t id) const
{
    if (id == 0)
        return nullptr;
    for (const auto &item : *items_)
        if (item->Pointer() == id)
            return item;
    return nullptr;
}

int32_t ActiveTextBox::ItemIdAt(int32_t p) const
{
    const int32_t id = RawIdAt(p);
    return StoreItem(id) ? id : 0;
}

int32_t ActiveTextBox::ItemRunStart(int32_t p) const
{
    const int32_t id = ItemIdAt(p);
    if (id == 0)
        return p;
    while (p > 0 && RawIdAt(p - 1) == id)
        --p;
    return p;
}

int32_t ActiveTextBox::ItemRunEnd(int32_t p) const
{
    const int32_t id = ItemIdAt(p);
    if (id == 0)
        return p;
    const int32_t length = TextLength();
    while (p < length && RawIdAt(p) == id)
        ++p;
    return p;
}

bool ActiveTextBox::CaretInsideItem(int32_t c) const
{
    return c > 0 && c < TextLength() && ItemIdAt(c - 1) != 0 && ItemIdAt(c) != 0 && CharAt(c) != QLatin1Char('{');
}

bool ActiveTextBox::SelectionBeginsInside(int32_t s) const
{
    return CaretInsideItem(s);
}

bool ActiveTextBox::SelectionEndsInside(int32_t e) const
{
    return e > 0 && e < TextLength() && ItemIdAt(e - 1) != 0 && ItemIdAt(e) != 0 &&
           CharAt(e - 1) != QLatin1Char('}');
}

void ActiveTextBox::Select(int32_t start, int32_t end)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// ---- formats ----

QTextCharFormat ActiveTextBox::PlainFormat() const
{
    QTextCharFormat format;
    format.setProperty(kItemId, 0);
    format.setBackground(ToQColor(backColor_));
    return format;
}

QTextCharFormat ActiveTextBox::ItemFormat(const RtfStringEx &item) const
{
    platform::OleColor target = 0x000000;
    if (item.ExStringType() == kvest_Reference)
        target = 0x0000FF;
    else if (item.ExStringType() == kvest_Counter)
        target = 0x00FF00;
    QTextCharFormat format;
    format.setProperty(kItemId, item.Pointer());
    format.setBackground(ToQColor(StepColorTowards(backColor_, target, 24)));
    return format;
}

void ActiveTextBox::MakeSelectionPlain()
{
    BusyScope busy(*this);
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        // Plain text stays as it is: a format laid again would count as a
        // change of the content.
        const auto runs = Runs(cursor.selectionStart(), cursor.selectionEnd());
        if (std::all_of(runs.begin(), runs.end(), [](const Run &run) { return run.id == 0; }))
            return;
        cursor.mergeCharFormat(PlainFormat());
    } else {
        QTextCharFormat format = cursor.charFormat();
        format.merge(PlainFormat());
        cursor.setCharFormat(format);
        setTextCursor(cursor);
    }
}

int32_t ActiveTextBox::Room() const
{
    const QTextCursor cursor = textCursor();
    return kMaxTextLength - (TextLength() - (cursor.selectionEnd() - cursor.selectionStart()));
}

bool ActiveTextBox::InsertItemRun(const RtfStringEx &item)
{
    if (item.Caption().size() > Room()) {
        Beep();
        return false;
    }
    inserting_ = true;
    BusyScope busy(*this);
    QTextCursor cursor = textCursor();
    QTextCharFormat format = PlainFormat();
    format.merge(ItemFormat(item));
    cursor.insertText(item.Caption(), format);
    setTextCursor(cursor);
    lastCaret_ = cursor.position();
    inserting_ = false;
    return true;
}

void ActiveTextBox::InsertPlain(const QString &text)
{
    QString lines = NormalisedBreaks(text);
    // The box holds at most kMaxTextLength characters: what does not fit
    // is left out, with a beep.
    const int32_t room = std::max(0, Room());
    if (lines.size() > room) {
        Beep();
        qsizetype keep = room;
        if (keep > 0 && lines.at(keep - 1).isHighSurrogate())
            --keep;
        lines.truncate(keep);
        if (lines.isEmpty())
            return;
    }
    QTextCursor cursor = textCursor();
    cursor.insertText(lines, PlainFormat());
    setTextCursor(cursor);
}

void ActiveTextBox::Beep() const
{
    if (ActiveTextBeepSeam())
        ActiveTextBeepSeam()();
}

// ---- content ----

void ActiveTextBox::ActiveTextAdd(int32_t ExStringType, const QString &Field, int32_t Reference, double CounterStart,
                                  int32_t CounterStep, int32_t CounterNumDigits, int32_t CounterType,
                                  bool CounterUpdateAfterPrint, const QString &Format, int32_t CounterRepetitions,
                                  bool CounterSeedAtGroupStart, int32_t CounterWrapValue, int32_t CounterSeedOffset)
{
    if (viewMode_ == 1)
        return;
    try {
        if (CheckInsertion() != kAllowed) {
            QTextCursor cursor = textCursor();
            cursor.movePosition(QTextCursor::End);
            BusyScope busy(*this);
            setTextCursor(cursor);
        }
        bool cancel = false;
        ActiveTextValidate.Raise(ExStringType, Reference, Field, cancel);
        if (cancel)
            return;
        std::shared_ptr<RtfStringEx> item;
        switch (ExStringType) {
        case kvest_Reference:
            item = items_->Add(kvest_Reference, QString(), QString(), Reference, 0, 1, 1, 1, false, Format);
            break;
        case kvest_Counter: {
            if (CounterNumDigits < 0 || CounterNumDigits > 255)
                return;
            item = items_->Add(kvest_Counter, QString(), QString(), kvmt_CurrentPage, CounterStart, CounterStep,
                               static_cast<uint8_t>(CounterNumDigits), CounterType, CounterUpdateAfterPrint, Format);
            try {
                item->SetCounterRepetitions(CounterRepetitions);
                item->SetCounterSeedAtGroupStart(CounterSeedAtGroupStart);
                item->SetCounterWrapValue(CounterWrapValue);
                item->SetCounterSeedOffset(CounterSeedOffset);
            } catch (...) {
                items_->Remove(items_->Count());
                throw;
            }
            break;
        }
        case kvest_Field:
            item = items_->Add(kvest_Field, QString(), Field, kvmt_CurrentPage, 0, 1, 1, 1, false, Format);
            break;
        default: return;
        }
        if (!InsertItemRun(*item)) {
            items_->Remove(items_->Count());
            return;
        }
        document()->clearUndoRedoStacks();
    } catch (const platform::ComError &) {
        // a value the engine refuses: nothing is inserted
    }
}

void ActiveTextBox::ActiveTextUpdate(const std::shared_ptr<RtfStringEx> &item)
{
    if (viewMode_ == 1 || !item)
        return;
    bool inStore = false;
    for (const auto &own : *items_)
        inStore = inStore || own == item;
    if (!inStore)
        return;
    bool cancel = false;
    ActiveTextValidate.Raise(item->ExStringType(), item->Reference(), item->Field(), cancel);
    if (cancel)
        return;
    // The item was edited: its run is content even where its caption stays.
    BusyScope busy(*this);
    if (!loading_)
        changePending_ = true;
    const int32_t length = TextLength();
    int32_t start = -1;
    for (int32_t p = 0; p < length && start < 0; ++p)
        if (RawIdAt(p) == item->Pointer())
            start = p;
    if (start < 0)
        return;
    int32_t end = start;
    while (end < length && RawIdAt(end) == item->Pointer())
        ++end;
    if (RawText().mid(start, end - start) == item->Caption())
        return;
    const QTextCursor remembered = textCursor();
    Select(start, end);
    if (!InsertItemRun(*item))
        return;
    document()->clearUndoRedoStacks();
    QTextCursor restore = textCursor();
    restore.setPosition(std::min(remembered.anchor(), TextLength()));
    restore.setPosition(std::min(remembered.position(), TextLength()), QTextCursor::KeepAnchor);
    setTextCursor(restore);
}

bool ActiveTextBox::GetRtfExCollection(std::shared_ptr<RtfStringExs> &Result, bool SelectionOnly, bool UnlockRedraw)
{
    (void)UnlockRedraw;
    Result.reset();
    try {
        if (viewMode_ == 1) {
            if (!previewContent_)
                return false;
            auto copy = RtfStringExs::Create();
            for (const auto &chunk : *previewContent_) {
                auto c = AddChunkCopy(*copy, *chunk);
                c->SetBackColor(chunk->BackColor());
                c->SetFont(chunk->font());
                c->SetForeColor(chunk->ForeColor());
                c->SetTag1(chunk->Tag1());
                c->SetTag2(chunk->Tag2());
                c->SetTag3(chunk->Tag3());
                c->SetTag4(chunk->Tag4());
            }
            Result = copy;
            return copy->Count() > 0;
        }
        if (TextLength() == 0)
            return false;
        int32_t start = 0;
        int32_t end = TextLength();
        if (SelectionOnly) {
            const QTextCursor cursor = textCursor();
            start = cursor.selectionStart();
            end = cursor.selectionEnd();
        }
        auto list = RtfStringExs::Create();
        // One chunk per run of characters of one identity.
        for (const Run &run : Runs(start, end)) {
            auto chunk = list->Add(kvest_PlainText);
            {
                const int32_t id = run.id;
                bool isItem = false;
                if (auto item = StoreItem(id)) {
                    chunk->SetExStringType(item->ExStringType());
                    chunk->SetField(item->Field());
                    chunk->SetFormat(item->Format());
                    chunk->SetReference(item->Reference());
                    chunk->SetCounterStart(item->CounterStart());
                    chunk->SetCounterStep(item->CounterStep());
                    chunk->SetCounterUpdateAfterPrint(item->CounterUpdateAfterPrint());
                    chunk->SetCounterNumDigits(item->CounterNumDigits());
                    chunk->SetCounterType(item->CounterType());
                    chunk->SetCounterRepetitions(item->CounterRepetitions());
                    chunk->SetCounterSeedAtGroupStart(item->CounterSeedAtGroupStart());
                    chunk->SetCounterWrapValue(item->CounterWrapValue());
                    chunk->SetCounterSeedOffset(item->CounterSeedOffset());
                    chunk->SetTag2(QVariant::fromValue<qint32>(id));
                    isItem = true;
                }
                if (isItem)
                    chunk->SetTag1(run.text);
                else
                    chunk->SetPlainText(QString(run.text).replace(kCr, QLatin1String("\r\n")));
            }
        }
        auto isCut = [](const std::shared_ptr<RtfStringEx> &c) {
            if (c->ExStringType() == kvest_PlainText)
                return false;
            const QString shown = c->Tag1().toString();
            return !(shown.startsWith(QLatin1Char('{')) && shown.endsWith(QLatin1Char('}')));
        };
        if (list->Count() >= 1 && isCut(list->Item(1)))
            list->Remove(1);
        if (list->Count() >= 2 && isCut(list->Item(list->Count())))
            list->Remove(list->Count());
        if (list->Count() == 0)
            return false;
        Result = list;
        return true;
    } catch (const platform::ComError &) {
        Result.reset();
        return false;
    }
}

void ActiveTextBox::SetData(const IRtfExObject *owner)
{
    if (!owner)
        return;
    const auto content = owner->RtfExs();
    if (!content || content->Count() == 0)
        return;
    {
        LoadScope loading(*this);
        clear();
        items_->Clear();
        items_ = RtfStringExs::Create();
        MakeSelectionPlain();
        InsertChunks(*content);
        document()->clearUndoRedoStacks();
        lastCaret_ = textCursor().position();
    }
    SelectionChange.Raise();
}

void ActiveTextBox::InsertChunks(const RtfStringExs &chunks)
{
    for (const auto &chunk : chunks) {
        if (chunk->ExStringType() != kvest_PlainText)
            ActiveTextAdd(chunk->ExStringType(), chunk->Field(), chunk->Reference(), chunk->CounterStart(),
                          chunk->CounterStep(), chunk->CounterNumDigits(), chunk->CounterType(),
                          chunk->CounterUpdateAfterPrint(), chunk->Format(), chunk->CounterRepetitions(),
                          chunk->CounterSeedAtGroupStart(), chunk->CounterWrapValue(), chunk->CounterSeedOffset());
        else
            InsertPlain(chunk->PlainText());
    }
}

QString ActiveTextBox::Text() const
{
    return RawText().replace(kCr, QLatin1String("\r\n"));
}

void ActiveTextBox::SetText(const QString &text)
{
    clear();
    InsertPlain(text);
}

// ---- properties ----

void ActiveTextBox::SetMultiLine(bool value)
{
    if (value == multiLine_)
        return;
    multiLine_ = value;
    LoadScope loading(*this);
    clear();
    setLineWrapMode(value ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ActiveTextBox::ContextMenuCaptions(const QString &undo, const QString &redo, const QString &cut,
                                        const QString &copy, const QString &paste, const QString &del,
                                        const QString &selectAll)
{
    captions_ = {undo, redo, cut, copy, paste, del, selectAll};
}

void ActiveTextBox::SetBackcolor(platform::OleColor color)
{
    backColor_ = TranslateColor(color);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ToQColor(backColor_));
    setPalette(pal);
}

void ActiveTextBox::SetForecolor(platform::OleColor color)
{
    BusyScope busy(*this);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, ToQColor(color));
    setPalette(pal);
}

int32_t ActiveTextBox::SelStart() const
{
    return textCursor().selectionStart();
}

void ActiveTextBox::SetSelStart(int32_t value)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(value, 0, TextLength()));
    setTextCursor(cursor);
}

int32_t ActiveTextBox::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void ActiveTextBox::HideSel(bool hide)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Highlight, hide ? pal.color(QPalette::Base) : QApplication::palette().color(QPalette::Highlight));
    pal.setColor(QPalette::HighlightedText,
                 hide ? pal.color(QPalette::Text) : QApplication::palette().color(QPalette::HighlightedText));
    setPalette(pal);
}

// ---- checks ----

int32_t ActiveTextBox::SelectionCheck()
{
    const QTextCursor cursor = textCursor();
    if (SelectionBeginsInside(cursor.selectionStart()))
        return kSelectionBeginsInItem;
    if (SelectionEndsInside(cursor.selectionEnd()))
        return kSelectionEndsInItem;
    return kAllowed;
}

int32_t ActiveTextBox::CheckInsertion()
{
    if (inserting_)
        return kAllowed;
    if (viewMode_ == 1)
        return kPreview;
    const QTextCursor cursor = textCursor();
    int32_t answer = kAllowed;
    if (!cursor.hasSelection())
        answer = CaretInsideItem(cursor.position()) ? kCaretInItem : kAllowed;
    else
        answer = SelectionCheck();
    if (answer == kAllowed)
        MakeSelectionPlain();
    return answer;
}

int32_t ActiveTextBox::CheckDeletion(bool cutMode, bool ctrl)
{
    if (viewMode_ == 1)
        return kPreview;
    if (!cutMode && ctrl)
        return kRefused;
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        const int32_t answer = SelectionCheck();
        if (answer == kAllowed && !cutMode)
            MakeSelectionPlain();
        return answer;
    }
    const int32_t c = cursor.position();
    if (c < TextLength() && ItemIdAt(c) != 0) {
        BusyScope busy(*this);
        Select(c, ItemRunEnd(c));
        return kAllowed;
    }
    MakeSelectionPlain();
    return kAllowed;
}

int32_t ActiveTextBox::CheckBackspace(bool ctrl)
{
    if (viewMode_ == 1)
        return kPreview;
    if (ctrl)
        return kRefused;
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        const int32_t answer = SelectionCheck();
        if (answer == kAllowed)
            MakeSelectionPlain();
        return answer;
    }
    const int32_t c = cursor.position();
    if (c >= 1 && ItemIdAt(c - 1) != 0) {
        const int32_t q = ItemRunStart(c - 1);
        if (q < c - 1) {
            BusyScope busy(*this);
            Select(q, c);
            return kAllowed;
        }
        return kCaretInItem;
    }
    MakeSelectionPlain();
    return kAllowed;
}

// ---- caret and selection ----

void ActiveTextBox::OnSelectionChanged()
{
    const QTextCursor cursor = textCursor();
    const int32_t start = cursor.selectionStart();
    const int32_t end = cursor.selectionEnd();
    if (busy_ || (start == lastSelStart_ && end == lastSelEnd_))
        return;
    {
        BusyScope busy(*this);
        int32_t a = cursor.position();
        if (start == end && a > 0 && a < TextLength() && viewMode_ == 0 && CaretInsideItem(a)) {
            const int32_t length = TextLength();
            if (lastCaret_ < a) {
                while (a < length && CaretInsideItem(a))
                    ++a;
            } else {
                while (a > 0 && CaretInsideItem(a))
                    --a;
            }
            QTextCursor moved = textCursor();
            moved.setPosition(a);
            setTextCursor(moved);
        }
        lastCaret_ = textCursor().selectionStart();
        lastSelStart_ = textCursor().selectionStart();
        lastSelEnd_ = textCursor().selectionEnd();
    }
    SelectionChange.Raise();
}

void ActiveTextBox::WidenSelection()
{
    selTimer_.stop();
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    const int32_t start = cursor.selectionStart();
    const int32_t end = cursor.selectionEnd();
    const int32_t newStart = ItemRunStart(start);
    const int32_t newEnd = ItemIdAt(end - 1) != 0 ? ItemRunEnd(end - 1) : end;
    if (newStart == start && newEnd == end)
        return;
    QTextCursor widened = textCursor();
    const bool forward = cursor.position() >= cursor.anchor();
    widened.setPosition(forward ? newStart : newEnd);
    widened.setPosition(forward ? newEnd : newStart, QTextCursor::KeepAnchor);
    BusyScope busy(*this);
    setTextCursor(widened);
    lastSelStart_ = newStart;
    lastSelEnd_ = newEnd;
}

// ---- keyboard ----

void ActiveTextBox::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        focusNextPrevChild(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
        return;
    }
    if (key == Qt::Key_Insert && mods == Qt::NoModifier)
        return;
    if (ctrl && !alt &&
        (key == Qt::Key_1 || key == Qt::Key_2 || key == Qt::Key_5 || key == Qt::Key_Equal || key == Qt::Key_E ||
         key == Qt::Key_J || key == Qt::Key_L || key == Qt::Key_R))
        return;
    if (alt && (key == Qt::Key_X || key == Qt::Key_F12))
        return;

    int32_t code = key;
    int32_t bits = ((mods & Qt::ShiftModifier) ? 1 : 0) | (ctrl ? 2 : 0) | (alt ? 4 : 0);
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !multiLine_) {
        Beep();
        KeyDown.Raise(code, bits);
        return;
    }
    KeyDown.Raise(code, bits);
    // Esc belongs to the window (its Cancel); on X11 it comes with the ESC
    // character as its text, which the box would otherwise type.
    if (key == Qt::Key_Escape) {
        e->ignore();
        return;
    }

    if (e == QKeySequence::Copy) {
        Copy();
        return;
    }
    if (e == QKeySequence::Cut) {
        Cut();
        return;
    }
    if (e == QKeySequence::Paste) {
        Paste();
        return;
    }
    if (e == QKeySequence::Undo || e == QKeySequence::Redo || e == QKeySequence::SelectAll ||
        IsNavigationKey(key) || (e->text().isEmpty() && key != Qt::Key_Delete && key != Qt::Key_Backspace &&
                                 key != Qt::Key_Return && key != Qt::Key_Enter)) {
        if (viewMode_ == 1 && !IsNavigationKey(key) && e != QKeySequence::SelectAll &&
            key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta) {
            Beep();
            return;
        }
        // word and line deletions by their shortcuts are refused like
        // Ctrl+Delete
        if (e == QKeySequence::DeleteEndOfLine || e == QKeySequence::DeleteStartOfWord ||
            e == QKeySequence::DeleteEndOfWord || e == QKeySequence::DeleteCompleteLine) {
            Beep();
            return;
        }
        QTextEdit::keyPressEvent(e);
        return;
    }
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        const bool forward = key == Qt::Key_Delete;
        if ((forward ? CheckDeletion(false, ctrl) : CheckBackspace(ctrl)) != kAllowed) {
            Beep();
            return;
        }
        QTextCursor cursor = textCursor();
        if (cursor.hasSelection())
            cursor.removeSelectedText();
        else if (forward)
            cursor.deleteChar();
        else
            cursor.deletePreviousChar();
        setTextCursor(cursor);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (CheckInsertion() != kAllowed) {
            Beep();
            return;
        }
        if (Room() < 1) {
            Beep();
            return;
        }
        QTextCursor cursor = textCursor();
        cursor.insertBlock(cursor.blockFormat(), PlainFormat());
        setTextCursor(cursor);
        return;
    }
    // typing
    const QString text = e->text();
    if (text.contains(QLatin1Char('\t')))
        return;
    if (ctrl && !alt) {
        QTextEdit::keyPressEvent(e);
        return;
    }
    // A control character (Ctrl+Alt with a letter brings one on X11) is not
    // text: the key goes on to the window.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; })) {
        e->ignore();
        return;
    }
    if (CheckInsertion() != kAllowed) {
        Beep();
        return;
    }
    InsertPlain(text);
}

void ActiveTextBox::keyReleaseEvent(QKeyEvent *e)
{
    if (IsNavigationKey(e->key()))
        selTimer_.start();
    QTextEdit::keyReleaseEvent(e);
}

void ActiveTextBox::inputMethodEvent(QInputMethodEvent *e)
{
    if (!e->commitString().isEmpty() || e->replacementLength() != 0) {
        if (CheckInsertion() != kAllowed) {
            Beep();
            e->accept();
            return;
        }
        InsertPlain(e->commitString());
        e->accept();
        return;
    }
    QTextEdit::inputMethodEvent(e);
}

// ---- mouse ----

int32_t ActiveTextBox::CharIndexUnderMouse(const QPoint &pos) const
{
    const QPoint docPos = pos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int32_t length = TextLength();
    if (length == 0)
        return 0;
    // below the text
    QTextCursor last(document());
    last.setPosition(length);
    const QRect lastRect = cursorRect(last);
    if (pos.y() > lastRect.bottom())
        return 0;
    const int hit = document()->documentLayout()->hitTest(docPos, Qt::FuzzyHit);
    if (hit < 0)
        return 0;
    int32_t i = hit;
    QTextCursor at(document());
    at.setPosition(hit);
    if (cursorRect(at).left() > pos.x() && i > 0)
        --i;
    if (i + 1 > length || CharAt(i) == kCr)
        return 0;
    return i + 1;
}

void ActiveTextBox::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        downIndex_ = CharIndexUnderMouse(e->position().toPoint());
    QTextEdit::mousePressEvent(e);
}

void ActiveTextBox::mouseReleaseEvent(QMouseEvent *e)
{
    QTextEdit::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    const int32_t index = CharIndexUnderMouse(e->position().toPoint());
    if (viewMode_ == 0 && index != 0 && index == downIndex_) {
        auto item = StoreItem(ItemIdAt(index - 1));
        if (item) {
            int32_t start;
            int32_t end;
            {
                BusyScope busy(*this);
                start = ItemRunStart(index - 1);
                end = ItemRunEnd(index - 1);
                Select(start, end);
                lastSelStart_ = start;
                lastSelEnd_ = end;
            }
            ActiveTextClick.Raise(item);
            BusyScope busy(*this);
            QTextCursor cursor = textCursor();
            cursor.setPosition(std::min(end, TextLength()));
            setTextCursor(cursor);
            lastCaret_ = lastSelStart_ = lastSelEnd_ = cursor.position();
            return;
        }
    }
    WidenSelection();
}

void ActiveTextBox::mouseMoveEvent(QMouseEvent *e)
{
    const bool arrow = viewMode_ == 1 || CharIndexUnderMouse(e->position().toPoint()) == 0;
    viewport()->setCursor(arrow ? Qt::ArrowCursor : Qt::IBeamCursor);
    QTextEdit::mouseMoveEvent(e);
}

void ActiveTextBox::contextMenuEvent(QContextMenuEvent *e)
{
    if (!showContextMenu_)
        return;
    QMenu menu(this);
    const bool selection = textCursor().hasSelection();
    auto add = [&](int index, bool enabled, auto slot) {
        QAction *action = menu.addAction(captions_.value(index));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    add(0, document()->isUndoAvailable(), [this] { undo(); });
    add(1, document()->isRedoAvailable(), [this] { redo(); });
    menu.addSeparator();
    add(2, selection, [this] { Cut(); });
    add(3, selection, [this] { Copy(); });
    add(4, CustomClipboard().IsDataAvailableForFormat(CustomClipboard::kText), [this] { Paste(); });
    add(5, selection, [this] {
        if (CheckDeletion(false) != kAllowed) {
            Beep();
            return;
        }
        textCursor().removeSelectedText();
    });
    menu.addSeparator();
    add(6, TextLength() > 0, [this] { selectAll(); });
    ExecPopupMenu(&menu, PopupOriginOf(*e, this));
}

// ---- clipboard ----

QString ActiveTextBox::SelectedTextCrLf() const
{
    const QTextCursor cursor = textCursor();
    return RawText()
        .mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart())
        .replace(kCr, QLatin1String("\r\n"));
}

void ActiveTextBox::CopyToClipboard()
{
    CustomClipboard clipboard;
    try {
        clipboard.ClipboardOpen(this);
    } catch (const platform::ComError &) {
        // Held elsewhere: the plain text goes the window's own way.
        QApplication::clipboard()->setText(SelectedTextCrLf());
        return;
    }
    clipboard.ClearClipboard();
    clipboard.SetTextData(CustomClipboard::kUnicodeText, SelectedTextCrLf());
    if (clipFormat_ != 0) {
        std::shared_ptr<RtfStringExs> chunks;
        if (GetRtfExCollection(chunks, true, true))
            clipboard.SetBinaryData(clipFormat_, WriteActiveTextChunks(*chunks));
    }
    clipboard.ClipboardClose();
}

void ActiveTextBox::Copy()
{
    CopyToClipboard();
}

void ActiveTextBox::Cut()
{
    // The items go to the clipboard as chunks, the same as with Copy, and
    // only then is the selection deleted.
    if (CheckDeletion(true) != kAllowed) {
        Beep();
        return;
    }
    if (!textCursor().hasSelection())
        return;
    CopyToClipboard();
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void ActiveTextBox::Paste()
{
    // Nothing to paste leaves the selection as it is.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data || !(CustomClipboard::HasFormat(data, clipFormat_) || !data->text().isEmpty()))
        return;
    if (CheckInsertion() != kAllowed)
        return;
    PasteMime(QApplication::clipboard()->mimeData());
}

bool ActiveTextBox::PasteActiveText(const QByteArray &bytes)
{
    if (clipFormat_ == 0 || bytes.isEmpty())
        return false;
    const auto chunks = ReadActiveTextChunks(bytes);
    if (chunks->Count() == 0)
        return false;
    {
        BusyScope busy(*this);
        QTextCursor cursor = textCursor();
        cursor.removeSelectedText();
        setTextCursor(cursor);
    }
    InsertChunks(*chunks);
    document()->clearUndoRedoStacks();
    return true;
}

bool ActiveTextBox::PasteMime(const QMimeData *data)
{
    if (!data)
        return false;
    if (PasteActiveText(CustomClipboard::BinaryData(data, clipFormat_)))
        return true;
    if (!data->hasText())
        return false;
    const QString text = data->text();
    if (text.isEmpty())
        return false;
    InsertPlain(text);
    return true;
}

bool ActiveTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    // dropped files are ignored
    return source && !source->hasUrls() && (source->hasText() || CustomClipboard::HasFormat(source, clipFormat_));
}

void ActiveTextBox::insertFromMimeData(const QMimeData *source)
{
    if (!canInsertFromMimeData(source) || CheckInsertion() != kAllowed)
        return;
    PasteMime(source);
}

bool ActiveTextBox::DropAllowedAt(const QPoint &pos) const
{
    if (viewMode_ == 1)
        return false;
    return !CaretInsideItem(cursorForPosition(pos).position());
}

void ActiveTextBox::dragMoveEvent(QDragMoveEvent *e)
{
    QTextEdit::dragMoveEvent(e);
    if (e->isAccepted() && !DropAllowedAt(e->position().toPoint()))
        e->ignore();
}

// A drop where nothing may be inserted is refused before the text edit takes
// it: for a move within the box it would first remove the dragged text and
// then find it has nowhere to go, and the text would be lost.
void ActiveTextBox::dropEvent(QDropEvent *e)
{
    if (!DropAllowedAt(e->position().toPoint())) {
        e->setDropAction(Qt::IgnoreAction);
        e->ignore();
        Beep();
        return;
    }
    QTextEdit::dropEvent(e);
}

QMimeData *ActiveTextBox::createMimeDataFromSelection() const
{
    // A drag carries the items as a copy does, so that a moved item stays
    // an item.
    auto *data = new QMimeData;
    data->setText(SelectedTextCrLf());
    std::shared_ptr<RtfStringExs> chunks;
    if (clipFormat_ != 0 && const_cast<ActiveTextBox *>(this)->GetRtfExCollection(chunks, true, true))
        data->setData(CustomClipboard::MimeTypeOf(clipFormat_), WriteActiveTextChunks(*chunks));
    return data;
}

// ---- preview ----

void ActiveTextBox::SetViewMode(int32_t value)
{
    if (value == viewMode_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LoadScope loading(*this);
    try {
        if (value == 1) {
            textBeforePreview_ = Text();
            std::shared_ptr<RtfStringExs> saved;
            GetRtfExCollection(saved, false, false);
            previewContent_ = saved;
            SetBackcolor(k3DLight);
            if (previewContent_) {
                QString gathered;
                for (auto chunk : *previewContent_) {
                    QString shown;
                    GetPreviewText.Raise(chunk, shown, gathered);
                    gathered += shown;
                }
                clear();
                SetPreviewText.Raise(gathered);
                InsertPlain(gathered);
            }
            QTextCursor cursor = textCursor();
            cursor.setPosition(0);
            setTextCursor(cursor);
            setReadOnly(true);
            setCursorWidth(0);
        } else {
            SetBackcolor(kWindowBackground);
            setReadOnly(false);
            setCursorWidth(1);
            if (previewContent_) {
                clear();
                for (const auto &chunk : *previewContent_) {
                    if (chunk->ExStringType() != kvest_PlainText) {
                        if (auto item = StoreItem(chunk->Tag2().toInt()))
                            InsertItemRun(*item);
                    } else {
                        InsertPlain(chunk->Caption());
                    }
                }
                QTextCursor cursor = textCursor();
                cursor.setPosition(0);
                setTextCursor(cursor);
            }
        }
        document()->clearUndoRedoStacks();
        viewMode_ = value == 1 ? 1 : value;
    } catch (...) {
    }
    lastCaret_ = 0;
    lastSelStart_ = lastSelEnd_ = textCursor().position();
    QApplication::restoreOverrideCursor();
}

} // namespace Quillmark5
