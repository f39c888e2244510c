#include "engine/control/cLimitEdit.h"

#include "platform/LocaleInfo.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace kvLabelPrinter5 {

namespace {

const char *const kFilterProperty = "ztLimitEdit";
const char *const kTypeProperty = "ztLimitType";

constexpr int32_t kKindMask = 0xFF;

QChar LocaleSeparator()
{
    return platform::CurrentLocaleInfo().decimalSeparator;
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int32_t NumberTypeOf(const QLineEdit *edit)
{
    return edit->property(kTypeProperty).toInt();
}

int SelectionStart(const QLineEdit *edit)
{
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

// The box's text with the current selection cut out.
QString TextOutsideSelection(const QLineEdit *edit)
{
    const QString text = edit->text();
    if (!edit->hasSelectedText())
        return text;
    const int start = edit->selectionStart();
    return text.left(start) + text.mid(start + edit->selectionLength());
}

// A minus sign may only go to the very start, and only once.
bool MinusRefused(const QLineEdit *edit)
{
    return TextOutsideSelection(edit).contains(u'-') || SelectionStart(edit) != 0;
}

// Keeps a number a number for the edits that come without a key: the context
// menu's Paste, a drop, the middle-button selection paste. It compares with
// the text the box had before the edit: a change that would turn a number
// text into something else is refused; a box whose text is not a number
// (the host set it so) is not interfered with.
class NumberKeeper : public QValidator {
public:
    explicit NumberKeeper(QLineEdit *edit) : QValidator(edit), edit_(edit), before_(edit->text())
    {
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { before_ = text; });
    }

    State validate(QString &input, int &) const override
    {
        if (!edit_)
            return Acceptable;
        const int32_t type = NumberTypeOf(edit_);
        const QChar sep = LocaleSeparator();
        if (cLimitEdit::IsNumberText(input, type, sep) || !cLimitEdit::IsNumberText(before_, type, sep))
            return Acceptable;
        return Invalid;
    }

private:
    QPointer<QLineEdit> edit_;
    QString before_;
};

} // namespace

cLimitEdit::cLimitEdit(QObject *parent) : QObject(parent) {}

cLimitEdit::~cLimitEdit()
{
    UnsubclassAll();
}

void cLimitEdit::Attach(QWidget *widget, int32_t numberType)
{
    auto *edit = qobject_cast<QLineEdit *>(widget);
    if (!edit)
        return;
    if (Subclass(edit))
        edit->setProperty(kTypeProperty, numberType);
}

void cLimitEdit::Detach(QWidget *widget)
{
    auto *edit = qobject_cast<QLineEdit *>(widget);
    if (!edit)
        return;
    const QVariant owner = edit->property(kFilterProperty);
    if (!owner.isValid())
        return;
    auto *filter = qobject_cast<cLimitEdit *>(owner.value<QObject *>());
    if (filter)
        filter->Unsubclass(edit);
}

bool cLimitEdit::Filters(const QWidget *edit) const
{
    for (const Entry &e : table_) {
        if (e.edit && e.edit == edit)
            return true;
    }
    return false;
}

int cLimitEdit::Count() const
{
    int n = 0;
    for (const Entry &e : table_)
        n += e.edit ? 1 : 0;
    return n;
}

void cLimitEdit::SetBeeper(std::function<void()> beeper)
{
    beeper_ = std::move(beeper);
}

bool cLimitEdit::CanPasteNumber(const QLineEdit *edit, int32_t numberType, const QString &t, QChar separator)
{
    if (t.isEmpty())
        return false;
    const int32_t kind = numberType & kKindMask;
    bool sepSeen = kind == kvNT_Decimal && TextOutsideSelection(edit).contains(separator);
    const bool minusOk = (numberType & kvNT_Negative) && !MinusRefused(edit);
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (IsDigit(c))
            continue;
        if (kind == kvNT_Integer) {
            if (c == u'-' && i == 0 && minusOk)
                continue;
            return false;
        }
        if (kind == kvNT_Decimal) {
            if (c == separator) {
                if (sepSeen)
                    return false;
                sepSeen = true;
                continue;
            }
            if (c == u'-' && i == 0 && minusOk)
                continue;
            return false;
        }
        // Any other kind refuses nothing.
    }
    return true;
}

bool cLimitEdit::Subclass(QLineEdit *edit)
{
    if (edit->property(kFilterProperty).isValid())
        return true;
    edit->setProperty(kFilterProperty, QVariant::fromValue<QObject *>(this));
    Entry entry;
    entry.edit = edit;
    entry.previousValidator = const_cast<QValidator *>(edit->validator());
    auto *keeper = new NumberKeeper(edit);
    entry.ownValidator = keeper;
    edit->setValidator(keeper);
    edit->installEventFilter(this);
    // Edits the validator turns away sound like refused keys.
    connect(edit, &QLineEdit::inputRejected, this, [this, edit]() {
        if (Filters(edit))
            Refuse();
    });
    // A destroyed box drops out of the table (its properties go with it).
    connect(edit, &QObject::destroyed, this,
            [this]() { std::erase_if(table_, [](const Entry &e) { return e.edit.isNull(); }); });
    table_.push_back(entry);
    return true;
}

void cLimitEdit::Unsubclass(QLineEdit *edit)
{
    auto it = std::find_if(table_.begin(), table_.end(), [edit](const Entry &e) { return e.edit == edit; });
    if (it == table_.end())
        return;
    Entry entry = *it;
    table_.erase(it);
    edit->removeEventFilter(this);
    disconnect(edit, nullptr, this, nullptr);
    if (entry.ownValidator) {
        if (edit->validator() == entry.ownValidator.data())
            edit->setValidator(entry.previousValidator.data());
        delete entry.ownValidator.data();
    }
    edit->setProperty(kFilterProperty, QVariant());
    edit->setProperty(kTypeProperty, QVariant());
}

void cLimitEdit::UnsubclassAll()
{
    while (!table_.empty()) {
        Entry &last = table_.back();
        if (last.edit)
            Unsubclass(last.edit.data());
        else
            table_.pop_back();
    }
}

void cLimitEdit::Refuse()
{
    if (beeper_)
        beeper_();
    else
        QApplication::beep();
}

bool cLimitEdit::CheckPaste(QLineEdit *edit, const QString &text)
{
    if (CanPasteNumber(edit, NumberTypeOf(edit), text, LocaleSeparator()))
        return true;
    Refuse();
    return false;
}

bool cLimitEdit::OnKeyPress(QLineEdit *edit, QKeyEvent *event)
{
    if (edit->isReadOnly())
        return false;
    if (event->matches(QKeySequence::Paste)) {
        const QClipboard *clipboard = QGuiApplication::clipboard();
        const QString text = clipboard ? clipboard->text() : QString();
        return !CheckPaste(edit, text);
    }
    // Selecting the whole text types nothing.
    if (event->matches(QKeySequence::SelectAll))
        return false;

    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Keys that move, delete or belong to the dialog are not characters.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return false;
    default: break;
    }

    // The character the key types: Ctrl with a letter is its control code.
    QChar ch;
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z) {
        ch = QChar(static_cast<char16_t>(key - Qt::Key_A + 1));
    } else if (key == Qt::Key_Backspace) {
        ch = QChar(u'\b');
    } else {
        const QString text = event->text();
        if (text.isEmpty() || (alt && !ctrl))
            return false;
        ch = text[0];
    }

    const int32_t type = NumberTypeOf(edit);
    const int32_t kind = type & kKindMask;
    if (kind != kvNT_Decimal && kind != kvNT_Integer)
        return false;

    // Ctrl+C, Backspace, Ctrl+X, Ctrl+Z and the digits.
    switch (ch.unicode()) {
    case 3:
    case 8:
    case 24:
    case 26: return false;
    default: break;
    }
    if (IsDigit(ch))
        return false;

    const QChar sep = LocaleSeparator();
    if (kind == kvNT_Decimal) {
        const bool keypadDecimal = mods.testFlag(Qt::KeypadModifier) && (key == Qt::Key_Period || key == Qt::Key_Comma);
        if (ch == sep || keypadDecimal) {
            if (TextOutsideSelection(edit).contains(sep)) {
                Refuse();
                return true;
            }
            if (ch == sep)
                return false;
            // The keypad's decimal key types the locale's separator.
            edit->insert(QString(sep));
            return true;
        }
    }
    if (ch == u'-' && (type & kvNT_Negative) && !MinusRefused(edit))
        return false;
    Refuse();
    return true;
}

bool cLimitEdit::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit || !Filters(edit))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: return OnKeyPress(edit, static_cast<QKeyEvent *>(event));
    case QEvent::FocusOut:
        // A lone minus is no number: the box is emptied when the user leaves it.
        if (!edit->isReadOnly() && (NumberTypeOf(edit) & kvNT_Negative) && edit->text() == QStringLiteral("-"))
            edit->clear();
        return false;
    default: return false;
    }
}

} // namespace kvLabelPrinter5
