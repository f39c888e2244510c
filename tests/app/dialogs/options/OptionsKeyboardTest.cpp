// The options dialog without a mouse: on every page, in English and German,
// each row's caption carries an access key that no tab, button or other row
// shares, Alt and that key put the focus into the row's control, and Tab
// reaches every control of the page. The ruler font, a label standing for a
// button, opens the font dialog on Space and Enter.
#include "tests/app/dialogs/options/OptionsFixture.h"

#include "app/shell/TabMnemonics.h"
#include "app/shell/TextTable.h"
#include "app/support/ScriptedDialogSeam.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace QuillmarkTest {
namespace {

using namespace Quillmark5;

class OptionsKeyboardTest : public OptionsTest {
protected:
    void TearDown() override
    {
        OptionsTest::TearDown();
        SetLanguageIndex(kEnglish);
    }
    // The captions of the page shown that name a control, in row order.
    std::vector<QLabel *> RowCaptions() const
    {
        std::vector<QLabel *> captions;
        for (QLabel *label : dialog_->findChildren<QLabel *>())
            if (label->isVisibleTo(dialog_) && label->buddy())
                captions.push_back(label);
        return captions;
    }
};

TEST_F(OptionsKeyboardTest, EveryRowOfEveryPageIsReachedByItsOwnKeyAndByTab)
{
    constexpr int32_t kGerman = 3;
    for (const int32_t language : {kEnglish, kGerman}) {
        SetLanguageIndex(language);
        Open(0);
        ASSERT_NE(dialog_, nullptr);
        dialog_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_));
        for (int32_t page = 0; page < kOptionsPageCount; ++page) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", page " << page);
            dialog_->Tabs()->setCurrentIndex(page);
            QHash<QChar, QString> owners;
            const auto claim = [&owners](const QString &caption) {
                const QChar key = CaptionAccessKey(caption);
                if (key.isNull())
                    return;
                EXPECT_FALSE(owners.contains(key)) << "'" << QString(key).toStdString() << "' in "
                                                   << caption.toStdString() << " and "
                                                   << owners.value(key).toStdString();
                owners.insert(key, caption);
            };
            for (int tab = 0; tab < dialog_->Tabs()->count(); ++tab) {
                EXPECT_FALSE(CaptionAccessKey(dialog_->Tabs()->tabText(tab)).isNull())
                    << dialog_->Tabs()->tabText(tab).toStdString();
                claim(dialog_->Tabs()->tabText(tab));
            }
            for (int button = 0; button < 3; ++button)
                claim(dialog_->Button(button)->text());
            claim(dialog_->DefaultButton()->text());

            const std::vector<QLabel *> captions = RowCaptions();
            EXPECT_GE(captions.size(), 2u);
            // Every row of the page has a caption naming its control.
            for (const QString &key : OptionSettings::PageKeys(page))
                if (QLabel *caption = dialog_->Caption(key)) {
                    EXPECT_EQ(caption->buddy(), dialog_->Control(key)) << key.toStdString();
                }
            for (QLabel *caption : captions) {
                SCOPED_TRACE(caption->text().toStdString());
                const QChar key = CaptionAccessKey(caption->text());
                ASSERT_FALSE(key.isNull());
                claim(caption->text());
                // Letters a keyboard has without a dead key.
                const char letter = key.toLatin1();
                if (letter >= 'a' && letter <= 'z') {
                    dialog_->Button(2)->setFocus();
                    QTest::keyClick(dialog_, letter, Qt::AltModifier);
                    EXPECT_EQ(dialog_->focusWidget(), caption->buddy());
                }
                EXPECT_TRUE(caption->buddy()->focusPolicy() & Qt::TabFocus);
            }
            // Tab from the tabs reaches every row control before the buttons.
            QSet<QWidget *> reached;
            dialog_->Tabs()->tabBar()->setFocus();
            for (int step = 0; step < 40 && dialog_->focusWidget() != dialog_->Button(2); ++step) {
                QTest::keyClick(dialog_->focusWidget(), Qt::Key_Tab);
                reached.insert(dialog_->focusWidget());
            }
            for (QLabel *caption : captions)
                EXPECT_TRUE(reached.contains(caption->buddy())) << caption->text().toStdString();
            // Keys of the rows never turned a page.
            EXPECT_EQ(dialog_->OptionsPage(), page);
        }
        Press(2);
    }
}

TEST_F(OptionsKeyboardTest, SpaceAndEnterOnTheRulerFontOpenTheFontDialog)
{
    DialogSeamScope scope;
    ScriptedDialogSeam *seam = scope.seam.get();
    Open(2);
    QLabel *label = dialog_->FontLabel();
    ASSERT_NE(label, nullptr);
    dialog_->activateWindow();
    label->setFocus();
    ASSERT_EQ(dialog_->focusWidget(), label);
    const struct {
        Qt::Key key;
        int pointSize;
    } cases[] = {{Qt::Key_Space, 13}, {Qt::Key_Return, 15}, {Qt::Key_Enter, 17}};
    for (const auto &c : cases) {
        QFont chosen("DejaVu Serif");
        chosen.setPointSize(c.pointSize);
        seam->AnswerFont(chosen);
        QTest::keyClick(label, c.key);
        EXPECT_EQ(label->text(), "DejaVu Serif " + QString::number(c.pointSize)) << c.key;
        // Enter chose the font; it did not press OK.
        EXPECT_TRUE(dialog_->isVisible()) << c.key;
    }
}

} // namespace
} // namespace QuillmarkTest
