// What a user reads in a window, and the text table it should come from:
// the texts of a window's controls, the table's texts and words in one
// language, and the check that finds what was left in English.
#pragma once

#include "app/mainwindow/StatusPanel.h"
#include "app/shell/TextTable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace QuillmarkTest {

// Every id of the English text table.
inline const std::vector<int32_t> &TextIds()
{
    static const std::vector<int32_t> ids = [] {
        std::vector<int32_t> found;
        QFile file(QStringLiteral(KV_SOURCE_DIR "/resources/translations/quillmark_en.ts"));
        if (!file.open(QIODevice::ReadOnly))
            return found;
        static const QRegularExpression id(QStringLiteral("<message id=\"(\\d+)\""));
        auto it = id.globalMatch(QString::fromUtf8(file.readAll()));
        while (it.hasNext())
            found.push_back(it.next().captured(1).toInt());
        return found;
    }();
    return ids;
}

// A text as a control shows it, without what callers add or take away: the
// access key mark, blanks, a final colon or ellipsis.
inline QString PlainText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.simplified();
    for (const QString &end : {QStringLiteral("..."), QStringLiteral("\u2026"), QStringLiteral(":")})
        if (text.endsWith(end))
            text.chop(end.size());
    return text.trimmed();
}

// The texts of the whole table in one language, as controls show them.
inline QSet<QString> TableTexts(int32_t language)
{
    const int32_t before = Quillmark5::LanguageIndex();
    Quillmark5::SetLanguageIndex(language);
    QSet<QString> texts;
    for (int32_t id : TextIds()) {
        const QString text = PlainText(Quillmark5::GetText(id));
        if (!text.isEmpty())
            texts.insert(text);
    }
    Quillmark5::SetLanguageIndex(before);
    return texts;
}

// The words of a text: runs of three letters or more, in lower case, with
// the placeholders (%1, |1) and access keys left out.
inline QStringList WordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("(?<![%|\\\\])\\b\\p{L}{3,}\\b"));
    QStringList words;
    auto it = word.globalMatch(PlainText(text));
    while (it.hasNext())
        words << it.next().captured(0).toLower();
    return words;
}

// What a user reads in a window: its caption, labels, buttons, group titles,
// tabs, list entries, status panels, menu titles and toolbar buttons, with
// their tool tips. Controls of other windows (dialogs parented to this one)
// are left out.
inline QStringList WindowTexts(QWidget &window)
{
    QStringList texts{window.windowTitle()};
    const auto addAction = [&texts](QAction *action) {
        if (!action->isSeparator())
            texts << action->text() << action->toolTip();
    };
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (w->window() != &window)
            continue;
        texts << w->toolTip();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            texts << label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            texts << button->text();
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            texts << group->title();
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        } else if (auto *panel = dynamic_cast<Quillmark5::StatusPanel *>(w)) {
            // The clock panels change by the second.
            if (panel->Key() != QLatin1String("DATE") && panel->Key() != QLatin1String("TIME"))
                texts << panel->Text();
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            for (QAction *action : bar->actions())
                addAction(action);
        } else if (auto *toolbar = qobject_cast<QToolBar *>(w)) {
            for (QAction *action : toolbar->actions())
                addAction(action);
        }
    }
    texts.removeAll(QString());
    return texts;
}

// WindowTexts and what a window fills in itself: the contents and hints of
// edit boxes, the entries and column titles of lists, trees and tables, and
// the items of context menus owned by its controls.
inline QStringList ShownTexts(QWidget &window)
{
    QStringList texts = WindowTexts(window);
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (w->window() != &window)
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            texts << edit->text() << edit->placeholderText();
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
            texts << plain->toPlainText() << plain->placeholderText();
        } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
            texts << rich->toPlainText() << rich->placeholderText();
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            const QAbstractItemModel *model = view->model();
            if (!model || qobject_cast<QComboBox *>(w->parentWidget()))
                continue;
            // Lists of fonts or records can be long; their first rows show
            // where their entries come from.
            for (int column = 0; column < model->columnCount(); ++column)
                texts << model->headerData(column, Qt::Horizontal).toString();
            const int rows = std::min(model->rowCount(), 200);
            std::vector<QModelIndex> parents{QModelIndex()};
            for (size_t p = 0; p < parents.size() && p < 400; ++p)
                for (int row = 0; row < std::min(model->rowCount(parents[p]), rows); ++row)
                    for (int column = 0; column < model->columnCount(parents[p]); ++column) {
                        const QModelIndex index = model->index(row, column, parents[p]);
                        texts << index.data().toString() << index.data(Qt::ToolTipRole).toString();
                        if (column == 0 && model->hasChildren(index))
                            parents.push_back(index);
                    }
        }
    }
    texts.removeAll(QString());
    return texts;
}

// The table in one language against English: a text is left in English
// when it is an English text of the table and no text of the language's
// table, or when it holds a word of the English table that the language's
// table never uses (an English literal that never was in the table).
class LanguageCheck {
public:
    // fixed: names that stay as they are in every language, and data a
    // window shows as it is; they are taken out of a text before it is
    // checked.
    LanguageCheck(int32_t language, const QStringList &fixed = {})
        : language_(language), own_(TableTexts(language)), english_(TableTexts(Quillmark5::kEnglish))
    {
        // The longest first, so that a name is taken out whole and not
        // only its beginning.
        QStringList names = fixed;
        std::stable_sort(names.begin(), names.end(),
                         [](const QString &a, const QString &b) { return a.size() > b.size(); });
        QStringList alternatives;
        for (const QString &name : names)
            alternatives << QRegularExpression::escape(name);
        if (!alternatives.isEmpty())
            fixed_.setPattern(QStringLiteral("(?<!\\w)(?:") + alternatives.join(QLatin1Char('|'))
                              + QStringLiteral(")(?!\\w)"));
        QSet<QString> ownWords;
        for (const QString &text : own_)
            for (const QString &word : WordsOf(text))
                ownWords.insert(word);
        for (const QString &text : english_)
            for (const QString &word : WordsOf(text))
                if (!ownWords.contains(word))
                    englishOnly_.insert(word);
    }

    int32_t Language() const { return language_; }
    const QSet<QString> &Own() const { return own_; }
    const QSet<QString> &English() const { return english_; }

    // A text of the table in English that the language says otherwise.
    bool IsTableEnglish(const QString &text) const
    {
        const QString plain = PlainText(text);
        return english_.contains(plain) && !own_.contains(plain);
    }
    // The words of a text that only the English table uses.
    QStringList EnglishWords(const QString &text) const
    {
        QStringList found;
        for (const QString &word : WordsOf(text))
            if (englishOnly_.contains(word) && !found.contains(word))
                found << word;
        return found;
    }
    // One finding per text left in English, with the words that give it
    // away.
    QStringList LeftInEnglish(const QStringList &texts) const
    {
        QStringList left;
        for (const QString &shown : texts) {
            // A path names a file as the file system holds it.
            if (shown.startsWith(QLatin1Char('/')))
                continue;
            QString text = shown;
            if (!fixed_.pattern().isEmpty())
                text.remove(fixed_);
            if (PlainText(text).isEmpty())
                continue;
            QString finding;
            if (IsTableEnglish(text)) {
                finding = QLatin1Char('"') + shown + QStringLiteral("\" (English text of the table)");
            } else if (const QStringList words = EnglishWords(text); !words.isEmpty()) {
                finding = QLatin1Char('"') + shown.left(120) + QStringLiteral("\" (English: ")
                          + words.join(QStringLiteral(", ")) + QLatin1Char(')');
            }
            if (!finding.isEmpty() && !left.contains(finding))
                left << finding;
        }
        return left;
    }

private:
    int32_t language_;
    QSet<QString> own_;
    QSet<QString> english_;
    QSet<QString> englishOnly_;
    QRegularExpression fixed_;
};

} // namespace QuillmarkTest
