// Works the data wizard's real window the way a user does: ticks option
// items by their index, types into text boxes, picks from combo boxes,
// answers the Browse dialog and the message boxes from a script, ticks
// records in the record list and presses Next, Back and OK. Every action
// goes through the widget itself (a click on the item's option button, key
// presses into the box, the combo's activation), so a locked box, a hidden
// or disabled control, or a page that lacks the control fails the test.
//
//   QuillmarkTest::MessageSeamScope messages;
//   DataWizardWindow window;
//   window.SetGroup(group);
//   WizardDriver wizard(window, messages.seam);
//   wizard.Load();
//   wizard.Tick(0);          // the family of files
//   ASSERT_TRUE(wizard.Next());
#pragma once

#include "app/support/ScriptedDialogSeam.h"
#include "app/support/ScriptedMessageSeam.h"

#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/WizardStepTable.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "app/widgets/OptionItem.h"
#include "app/widgets/RecordListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <ostream>

// Step names, texts and cells show as text in the tests' failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace QuillmarkTest {

class WizardDriver {
public:
    WizardDriver(Quillmark5::DataWizardWindow &window, std::shared_ptr<ScriptedMessageSeam> messages)
        : window_(window), messages_(std::move(messages))
    {
    }

    Quillmark5::DataWizardWindow &Window() { return window_; }
    Quillmark5::DataWizardState &State() { return window_.State(); }
    Quillmark5::DataWizardChoices &Choices() { return window_.State().Choices(); }
    Quillmark5::DataWizardPage &Page() { return window_.Page(); }
    ScriptedMessageSeam &Messages() { return *messages_; }

    // The window's load: the group's link, the step table, the first page.
    void Load() { window_.LoadWindow(); }

    // --- what the window shows ---
    QString Step() const { return Quillmark5::WizardStepName(window_.State().CurrentStepIndex()); }
    QString Title() const { return window_.PageTitle()->text(); }
    QString CountLine() const { return window_.CountLine()->text(); }
    // The texts of the page's visible labels, one a line.
    QString PageText() const
    {
        QString text;
        for (QLabel *label : window_.Page().findChildren<QLabel *>())
            if (label->isVisibleTo(&window_.Page()))
                text += label->text() + QLatin1Char('\n');
        return text;
    }
    // The option items of the page that are ticked, by index.
    std::vector<int16_t> TickedItems() const
    {
        std::vector<int16_t> ticked;
        for (int16_t i = 0; i <= 41; ++i)
            if (Quillmark5::OptionItem *item = window_.Page().OptionItemAt(i); item && item->Checked())
                ticked.push_back(i);
        return ticked;
    }

    // --- the page's controls, as a user works them ---
    // Clicks the option button of option item `index`.
    void Tick(int16_t index)
    {
        Quillmark5::OptionItem *item = window_.Page().OptionItemAt(index);
        ASSERT_NE(item, nullptr) << "no option item " << index << " on page " << Step().toStdString();
        auto *button = item->findChild<QRadioButton *>();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(item->Enabled() && button->isEnabled()) << "option item " << index << " is disabled";
        button->click();
    }
    // Replaces the text of text box `index` by key presses (a locked box
    // keeps its text).
    void Type(int16_t index, const QString &text)
    {
        QLineEdit *box = window_.Page().TextBox(index);
        ASSERT_NE(box, nullptr) << "no text box " << index << " on page " << Step().toStdString();
        TypeInto(box, text);
    }
    // Picks the item of combo box `index` whose text is `text` (exactly).
    void Choose(int16_t index, const QString &text)
    {
        QComboBox *combo = window_.Page().ComboBox(index);
        ASSERT_NE(combo, nullptr) << "no combo box " << index << " on page " << Step().toStdString();
        const int position = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(position, 0) << "combo box " << index << " has no item \"" << text.toStdString() << "\"; it has "
                               << Items(index).join(", ").toStdString();
        ChooseAt(index, position);
    }
    void ChooseAt(int16_t index, int position)
    {
        QComboBox *combo = window_.Page().ComboBox(index);
        ASSERT_NE(combo, nullptr) << "no combo box " << index << " on page " << Step().toStdString();
        ASSERT_TRUE(combo->isEnabled()) << "combo box " << index << " is disabled";
        ASSERT_LT(position, combo->count());
        combo->setCurrentIndex(position);
        Q_EMIT combo->activated(position);
    }
    QStringList Items(int16_t index) const
    {
        QStringList items;
        if (QComboBox *combo = window_.Page().ComboBox(index))
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
        return items;
    }
    // Clicks check box `index` when it is not yet as wanted.
    void Check(int16_t index, bool ticked)
    {
        QCheckBox *box = window_.Page().CheckBox(index);
        ASSERT_NE(box, nullptr) << "no check box " << index << " on page " << Step().toStdString();
        ASSERT_TRUE(box->isEnabled());
        if (box->isChecked() != ticked)
            box->click();
    }
    // Clicks option button `index` (the filter page's AND and OR).
    void Option(int16_t index)
    {
        QRadioButton *button = window_.Page().OptionButton(index);
        ASSERT_NE(button, nullptr) << "no option button " << index << " on page " << Step().toStdString();
        ASSERT_TRUE(button->isEnabled()) << "option button " << index << " is disabled";
        button->click();
    }
    // Replaces the text of the query page's SQL box.
    void TypeSql(const QString &sql)
    {
        QPlainTextEdit *box = window_.Page().SqlBox();
        ASSERT_TRUE(box->isVisibleTo(&window_.Page())) << "the SQL box is not on page " << Step().toStdString();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        box->insertPlainText(sql);
    }
    // Clicks Browse (button 0) and answers the file dialog with `file`
    // (Cancel when empty) through the program's dialog seam.
    void Browse(const QString &file, int32_t filterIndex = 1)
    {
        DialogSeamScope dialogs;
        if (file.isEmpty())
            dialogs.seam->Cancel(DialogKind::File);
        else
            dialogs.seam->AnswerFile({file}, filterIndex);
        QPushButton *browse = window_.Page().Button(0);
        ASSERT_NE(browse, nullptr) << "no Browse button on page " << Step().toStdString();
        browse->click();
        EXPECT_TRUE(dialogs.seam->answers.empty()) << "Browse asked for no file";
        if (!dialogs.seam->fileRequests.empty())
            lastFileRequest_ = dialogs.seam->fileRequests.back();
    }
    const kvLabelPrinter5::FileDialogRequest &LastFileRequest() const { return lastFileRequest_; }

    // --- the record list ---
    Quillmark5::RecordListView &List() const { return *window_.Page().RecordList(); }
    int32_t Rows() const { return List().ListCount(); }
    QString Cell(int32_t row, int32_t column) const
    {
        QString text;
        int32_t image = 0;
        List().ItemInfoCallback.Raise(row, column, text, image);
        return text;
    }
    bool RowTicked(int32_t row) const
    {
        QString text;
        int32_t image = 0;
        List().ItemInfoCallback.Raise(row, 0, text, image);
        return image == 1;
    }
    // The rows whose cell in `column` reads `text`.
    std::vector<int32_t> RowsWith(int32_t column, const QString &text) const
    {
        std::vector<int32_t> rows;
        for (int32_t r = 0; r < Rows(); ++r)
            if (Cell(r, column) == text)
                rows.push_back(r);
        return rows;
    }
    // Clicks the tick of a row (the list's own hit test finds it).
    void ClickTick(int32_t row, Qt::MouseButton button = Qt::LeftButton)
    {
        Quillmark5::RecordListView &list = List();
        const QRect cell = list.visualRect(list.Model()->index(row, 0));
        for (int x = cell.left(); x <= cell.right(); ++x) {
            int32_t item = -1, sub = -1, flags = 0;
            const QPoint p(x, cell.center().y());
            list.HitTest(p, item, sub, flags);
            if (flags == Quillmark5::RecordListView::kHitOnItemIcon && item == row) {
                QTest::mouseClick(list.viewport(), button, {}, p);
                return;
            }
        }
        ADD_FAILURE() << "no tick found in row " << row << " (the list must be shown and laid out)";
    }

    // --- the buttons ---
    // Next; true when the wizard moved to another step.
    bool Next()
    {
        if (!window_.NextButton()->isEnabled()) {
            ADD_FAILURE() << "Next is disabled on page " << Step().toStdString();
            return false;
        }
        const QString before = Step();
        const int16_t step = window_.State().Step();
        window_.NextButton()->click();
        return window_.State().Step() != step || Step() != before;
    }
    // For each option item in turn: ticks it and goes on by Next.
    void TickNext(std::initializer_list<int16_t> items)
    {
        for (const int16_t index : items) {
            Tick(index);
            const QString step = Step();
            ASSERT_TRUE(Next()) << "Next kept the page " << step.toStdString() << " after item " << index << ": "
                                << LastMessage().toStdString();
        }
    }
    bool Back()
    {
        const int16_t step = window_.State().Step();
        window_.BackButton()->click();
        return window_.State().Step() != step;
    }
    void Ok() { window_.OkButton()->click(); }

    // --- the message boxes ---
    // Queues the answer to the next box.
    void Answer(int32_t result) { messages_->Answer(result); }
    size_t MessageCount() const { return messages_->shown.size(); }
    // The text of the last box shown; empty when none was.
    QString LastMessage() const { return messages_->shown.empty() ? QString() : messages_->shown.back().text; }
    int32_t LastStyle() const { return messages_->shown.empty() ? 0 : messages_->shown.back().style; }
    // Next must keep the page and show a box that begins with text `id`
    // in the given style; the box is answered OK.
    void NextRefused(int32_t textId, int32_t style)
    {
        const QString step = Step();
        const size_t before = MessageCount();
        Answer(Quillmark5::MrOk);
        window_.NextButton()->click();
        EXPECT_EQ(Step(), step) << "Next left the page";
        ASSERT_EQ(MessageCount(), before + 1) << "no message on page " << step.toStdString();
        EXPECT_TRUE(LastMessage().startsWith(Quillmark5::GetText(textId)))
            << "expected text " << textId << ", shown: " << LastMessage().toStdString();
        EXPECT_EQ(LastStyle() & 0xF0, style & 0xF0) << LastMessage().toStdString();
    }

    static void TypeInto(QLineEdit *box, const QString &text)
    {
        ASSERT_TRUE(box->isEnabled()) << "the box is disabled";
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        if (!text.isEmpty())
            QTest::keyClicks(box, text);
    }

private:
    Quillmark5::DataWizardWindow &window_;
    std::shared_ptr<ScriptedMessageSeam> messages_;
    kvLabelPrinter5::FileDialogRequest lastFileRequest_;
};

} // namespace QuillmarkTest
