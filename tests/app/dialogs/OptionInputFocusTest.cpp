// Every option of the program that has an input of its own beside it: chosen
// with the mouse or with its access key, the option puts the focus in its
// input with the text selected, so the user types at once; walked onto with
// the arrow keys, it keeps the focus, so the walk goes on. The windows: the
// export window's "Pages:", the print dialog's "Pages from" and the data
// wizard's other separator.
#include "app/export/ExportFixture.h"
#include "app/support/EnglishTexts.h"
#include "app/support/InterfaceAudit.h"
#include "app/support/WizardPagesScope.h"

#include "app/dialogs/datawizard/ConnectionPages.h"
#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/SourcePages.h"
#include "app/dialogs/datawizard/WizardStepTable.h"
#include "app/dialogs/export/ExportDialog.h"
#include "app/shell/TextTable.h"
#include "app/widgets/OptionItem.h"
#include "engine/control/DialogSeam.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>
#include <memory>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace QuillmarkTest;

namespace {

// A window open on the screen with one option and its input.
struct OptionPair {
    std::shared_ptr<QWidget> window; // keeps whatever the window needs alive
    QAbstractButton *option = nullptr;
    QWidget *input = nullptr;
    // The option the arrow walk starts from (Down reaches option); none
    // where the options are not walked with the arrows.
    QAbstractButton *above = nullptr;
    // Brings the pair into view once the window shows.
    std::function<void()> reveal;
};

QString InputText(QWidget *input)
{
    if (auto *box = qobject_cast<QLineEdit *>(input))
        return box->text();
    if (auto *number = qobject_cast<QAbstractSpinBox *>(input))
        return number->text();
    return {};
}

QString SelectedText(QWidget *input)
{
    if (auto *box = qobject_cast<QLineEdit *>(input))
        return box->selectedText();
    if (auto *number = qobject_cast<QAbstractSpinBox *>(input))
        if (auto *box = number->findChild<QLineEdit *>())
            return box->selectedText();
    return {};
}

// The inside of an option button's glyph, where a click always chooses it.
QPoint GlyphOf(QAbstractButton *option)
{
    QStyleOptionButton style;
    style.initFrom(option);
    return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
}

bool Shown(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The focus somewhere else in the window, on a control that is no part of
// the pair.
void FocusElsewhere(const OptionPair &pair)
{
    for (QWidget *w : pair.window->findChildren<QWidget *>()) {
        if (w != pair.option && w != pair.input && !pair.input->isAncestorOf(w) && w->isVisible() &&
            w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && qobject_cast<QAbstractButton *>(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

class OptionInputFocusTest : public ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        UseEnglishTexts();
        // Pages enough for a range.
        Group(18);
    }

    OptionPair ExportPages()
    {
        auto dialog = std::make_shared<ExportDialog>();
        dialog->SetExportMode(2);
        dialog->Load(window_->JobHost());
        dialog->RangeBox()->setText(QStringLiteral("2-3"));
        return {dialog, dialog->PageOption(2), dialog->RangeBox(), dialog->PageOption(1), {}};
    }

    static std::shared_ptr<QPrintDialog> PrintDialog()
    {
        struct Owned : QPrintDialog {
            explicit Owned(std::unique_ptr<QPrinter> printer) : QPrintDialog(printer.get()), printer_(std::move(printer)) {}
            std::unique_ptr<QPrinter> printer_;
        };
        auto dialog = std::make_shared<Owned>(std::make_unique<QPrinter>());
        kvLabelPrinter5::PrintDialogRequest request;
        request.pageMin = 1;
        request.pageMax = 9;
        request.pageFrom = 2;
        request.pageTo = 5;
        kvLabelPrinter5::ConfigurePrintDialog(*dialog, request);
        return dialog;
    }
    // Qt's print dialog, its page options on the page that "Options >>"
    // opens. Its "Pages" option (a page list) takes part only with a printer
    // that prints page lists, which a machine without printers lacks.
    static OptionPair PrintFrom()
    {
        auto dialog = PrintDialog();
        QWidget *const window = dialog.get();
        return {dialog, dialog->findChild<QAbstractButton *>(QStringLiteral("printRange")),
                dialog->findChild<QWidget *>(QStringLiteral("from")),
                dialog->findChild<QAbstractButton *>(QStringLiteral("printAll")), [window] {
                    for (QPushButton *button : window->findChildren<QPushButton *>())
                        if (button->text().contains(QStringLiteral(">>")))
                            button->click();
                }};
    }

    OptionPair WizardSeparator()
    {
        auto window = std::make_shared<DataWizardWindow>();
        window->SetStepTableBytes("<wizardsteps version=\"1\"><row db_type=\"t\" step01=\"separator\" "
                                  "step02=\"summary\"/></wizardsteps>");
        window->LoadWindow();
        window->State().Choices().Separator = 1;
        window->State().Choices().SeparatorText = QStringLiteral("|");
        window->State().ShowCurrentPage();
        OptionItem *other = window->Page().OptionItemAt(41);
        return {window, other ? other->OptionButton() : nullptr, window->Page().TextBox(4), nullptr, {}};
    }

    const WizardPagesScope separatorPage_{{"separator"},
                                          [] { RegisterDataWizardPageBuild(QStringLiteral("separator"), BuildSeparatorPage); }};
};

} // namespace

TEST_F(OptionInputFocusTest, ChoosingAnOptionPutsTheFocusInItsInput)
{
    enum class Way { Mouse, AccessKey, ArrowDown };
    struct Case {
        const char *window;
        std::function<OptionPair()> open;
        std::vector<Way> ways;
        int32_t language = kEnglish;
    };
    constexpr int32_t kGerman = 3;
    const Case cases[] = {
        {"export, Pages:", [this] { return ExportPages(); }, {Way::Mouse, Way::AccessKey, Way::ArrowDown}},
        {"export, Pages: in German", [this] { return ExportPages(); }, {Way::AccessKey}, kGerman},
        {"print dialog, Pages from", [] { return PrintFrom(); }, {Way::Mouse, Way::ArrowDown}},
        {"data wizard, other separator", [this] { return WizardSeparator(); }, {Way::Mouse}},
    };
    for (const Case &c : cases) {
        for (const Way way : c.ways) {
            SCOPED_TRACE(testing::Message() << c.window << ", "
                                            << (way == Way::Mouse       ? "mouse"
                                                : way == Way::AccessKey ? "access key"
                                                                        : "arrow"));
            SetLanguageIndex(c.language);
            const std::shared_ptr<void> english(nullptr, [](void *) { SetLanguageIndex(kEnglish); });
            const OptionPair pair = c.open();
            ASSERT_NE(pair.option, nullptr);
            ASSERT_NE(pair.input, nullptr);
            ASSERT_TRUE(Shown(*pair.window));
            if (pair.reveal)
                pair.reveal();
            ASSERT_TRUE(pair.option->isVisible() && pair.option->isEnabled());
            ASSERT_FALSE(pair.option->isChecked()) << "the window opens on another option";
            const QString text = InputText(pair.input);
            ASSERT_FALSE(text.isEmpty());
            switch (way) {
            case Way::Mouse:
                FocusElsewhere(pair);
                QTest::mouseClick(pair.option, Qt::LeftButton, {}, GlyphOf(pair.option));
                break;
            case Way::AccessKey: {
                FocusElsewhere(pair);
                const QChar key = AccessKeyOf(pair.option->text());
                ASSERT_FALSE(key.isNull()) << pair.option->text().toStdString();
                QTest::keyClick(pair.window.get(), key.toLatin1(), Qt::AltModifier);
                break;
            }
            case Way::ArrowDown:
                ASSERT_NE(pair.above, nullptr);
                // The arrows choose as they walk from a chosen option.
                pair.above->setChecked(true);
                pair.above->setFocus(Qt::TabFocusReason);
                QTest::keyClick(pair.above, Qt::Key_Down);
                break;
            }
            // An access key clicks its button a moment later.
            ASSERT_TRUE(QTest::qWaitFor([&] { return pair.option->isChecked(); }, 5000));
            if (way == Way::ArrowDown) {
                QTest::qWait(50);
                EXPECT_EQ(QApplication::focusWidget(), pair.option) << "the walk goes on from the option";
                continue;
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return pair.input->hasFocus(); }, 5000))
                << "focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                                 : "nothing");
            EXPECT_TRUE(pair.input->isEnabled());
            EXPECT_TRUE(QTest::qWaitFor([&] { return SelectedText(pair.input) == InputText(pair.input); }, 5000))
                << "selected \"" << SelectedText(pair.input).toStdString() << "\" of \""
                << InputText(pair.input).toStdString() << "\"";
            // Typing replaces the value.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
            EXPECT_EQ(InputText(pair.input), QStringLiteral("3"));
        }
    }
}

// Not part of the suite: pictures of the windows a new user meets from the
// keyboard, in English and German: the data wizard's first page as it opens
// and the export window after the access key of its range option. Run it
// under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/test_app_dialogs
//       --gtest_also_run_disabled_tests --gtest_filter='*SaveKeyboardStartPictures*'
// The pictures go to $QUILLMARK_PICTURES (else the current folder) as
// keyboard-wizard-<language>.png and keyboard-export-range-<language>.png.
TEST_F(OptionInputFocusTest, DISABLED_SaveKeyboardStartPictures)
{
    const QString folder = qEnvironmentVariableIsSet("QUILLMARK_PICTURES") ? qEnvironmentVariable("QUILLMARK_PICTURES")
                                                                          : QDir::currentPath();
    const std::shared_ptr<void> english(nullptr, [](void *) { SetLanguageIndex(kEnglish); });
    const std::pair<int32_t, const char *> languages[] = {{kEnglish, "en"}, {3, "de"}};
    for (const auto &[language, code] : languages) {
        SetLanguageIndex(language);
        {
            const WizardPagesScope pages(
                {"db_family", "file_type", "dbtype", "mailtype", "file_version", "file_location", "dbversion", "database"},
                RegisterSourcePages);
            DataWizardWindow wizard;
            wizard.LoadWindow();
            ASSERT_TRUE(Shown(wizard));
            QTest::qWait(200);
            EXPECT_TRUE(wizard.grab().save(folder + QStringLiteral("/keyboard-wizard-%1.png").arg(QLatin1String(code))));
        }
        const OptionPair pair = ExportPages();
        ASSERT_TRUE(Shown(*pair.window));
        FocusElsewhere(pair);
        QTest::keyClick(pair.window.get(), AccessKeyOf(pair.option->text()).toLatin1(), Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pair.input->hasFocus(); }, 5000));
        QTest::qWait(200);
        EXPECT_TRUE(
            pair.window->grab().save(folder + QStringLiteral("/keyboard-export-range-%1.png").arg(QLatin1String(code))));
    }
}

} // namespace KV_UNITY_ID
