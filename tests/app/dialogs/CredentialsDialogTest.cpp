// The administrator credentials dialog: what OK says when a box is empty
// and that it then stays open, Cancel leaving the caller's values alone,
// the domain box turning only typed letters into capitals, Enter and Esc
// taking OK and Cancel, and each box reached by its caption's access key.
#include "app/dialogs/CredentialsDialog.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/support/WhenModal.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::MessageSeamScope;

namespace {

class CredentialsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        SetLanguageIndex(kEnglish);
    }
};

TEST_F(CredentialsDialogTest, OkNeedsUserNameAndDomain)
{
    const struct {
        const char *name;
        const char *user, *domain, *password;
        int32_t message; // 0: accepted
    } cases[] = {
        {"user missing", "", "CORP", "secret", 108002},
        // Both missing: the domain's message is the one shown.
        {"both missing", "", "", "secret", 108003},
        {"domain missing", "admin", "", "secret", 108003},
        {"no password", "admin", "CORP", "", 0},
        {"blanks count as filled in", " ", " ", "", 0},
        {"all filled", "admin", "CORP", "secret", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MessageSeamScope messages;
        CredentialsDialog dialog;
        dialog.SetUserName(QStringLiteral("preset user"));
        dialog.SetDomain(QStringLiteral("PRESET"));
        dialog.SetPassword(QStringLiteral("preset password"));
        dialog.show();
        dialog.UserBox()->setText(QString::fromLatin1(c.user));
        dialog.DomainBox()->setText(QString::fromLatin1(c.domain));
        dialog.PasswordBox()->setText(QString::fromLatin1(c.password));
        if (c.message != 0)
            messages.seam->Answer(MrOk);
        dialog.OkButton()->click();
        if (c.message != 0) {
            ASSERT_EQ(messages.seam->shown.size(), 1u);
            EXPECT_EQ(messages.seam->shown[0].text, GetText(c.message));
            EXPECT_EQ(messages.seam->shown[0].style, MbIconInformation);
            EXPECT_EQ(messages.seam->shown[0].owner, &dialog);
            // Still open, nothing handed back.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_FALSE(dialog.Success());
            EXPECT_EQ(dialog.UserName(), QStringLiteral("preset user"));
            EXPECT_EQ(dialog.Domain(), QStringLiteral("PRESET"));
            EXPECT_EQ(dialog.Password(), QStringLiteral("preset password"));
            // Cancel after the refused OK: the caller's values as they were.
            dialog.CancelButton()->click();
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_FALSE(dialog.Success());
            EXPECT_EQ(dialog.UserName(), QStringLiteral("preset user"));
            EXPECT_EQ(dialog.Password(), QStringLiteral("preset password"));
        } else {
            EXPECT_TRUE(messages.seam->shown.empty());
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_TRUE(dialog.Success());
            EXPECT_EQ(dialog.UserName(), QString::fromLatin1(c.user));
            EXPECT_EQ(dialog.Domain(), QString::fromLatin1(c.domain));
            EXPECT_EQ(dialog.Password(), QString::fromLatin1(c.password));
        }
    }
}

TEST_F(CredentialsDialogTest, TypedLettersOfTheDomainBecomeCapitals)
{
    CredentialsDialog dialog;
    dialog.SetDomain(QStringLiteral("corp.local"));
    dialog.show();
    QLineEdit *box = dialog.DomainBox();
    // A preset domain is shown as it was given.
    EXPECT_EQ(box->text(), QStringLiteral("corp.local"));

    box->setFocus();
    box->setCursorPosition(4);
    QTest::keyClicks(box, QStringLiteral("-eu9"));
    EXPECT_EQ(box->text(), QStringLiteral("corp-EU9.local"));
    EXPECT_EQ(box->cursorPosition(), 8);

    // Pasted letters too; the rest of the text keeps its letter case.
    QApplication::clipboard()->setText(QStringLiteral("xy"));
    box->setCursorPosition(box->text().size());
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("corp-EU9.localXY"));

    // The other boxes keep what is typed.
    QTest::keyClicks(dialog.UserBox(), QStringLiteral("Admin"));
    EXPECT_EQ(dialog.UserBox()->text(), QStringLiteral("Admin"));
    QTest::keyClicks(dialog.PasswordBox(), QStringLiteral("pw"));
    EXPECT_EQ(dialog.PasswordBox()->text(), QStringLiteral("pw"));
    EXPECT_EQ(dialog.PasswordBox()->echoMode(), QLineEdit::Password);

    dialog.OkButton()->click();
    EXPECT_TRUE(dialog.Success());
    EXPECT_EQ(dialog.Domain(), QStringLiteral("corp-EU9.localXY"));
    EXPECT_EQ(dialog.UserName(), QStringLiteral("Admin"));
    EXPECT_EQ(dialog.Password(), QStringLiteral("pw"));
}

TEST_F(CredentialsDialogTest, EnterAcceptsAndEscCancelsWhenShownModal)
{
    for (const bool enter : {true, false}) {
        CredentialsDialog dialog;
        dialog.SetUserName(QStringLiteral("admin"));
        dialog.SetDomain(QStringLiteral("CORP"));
        QuillmarkTest::WhenModal<CredentialsDialog>([enter](CredentialsDialog *shown) {
            QLineEdit *box = shown->UserBox();
            box->setFocus();
            QTest::keyClick(box, enter ? Qt::Key_Return : Qt::Key_Escape);
        });
        const int result = dialog.exec();
        EXPECT_EQ(result, enter ? QDialog::Accepted : QDialog::Rejected) << enter;
        EXPECT_EQ(dialog.Success(), enter);
        EXPECT_EQ(dialog.UserName(), QStringLiteral("admin"));
        for (QLineEdit *box : {dialog.DomainBox(), dialog.UserBox(), dialog.PasswordBox()})
            EXPECT_EQ(box->maxLength(), 255);
    }
}

// Alt and the marked letter of a caption put the focus into its box, in
// English and in German.
TEST_F(CredentialsDialogTest, EachCaptionsAccessKeyReachesItsBox)
{
    constexpr int32_t kGerman = 3;
    for (const int32_t language : {kEnglish, kGerman}) {
        SCOPED_TRACE(language);
        SetLanguageIndex(language);
        CredentialsDialog dialog;
        dialog.SetDomain(QStringLiteral("CORP"));
        dialog.SetUserName(QStringLiteral("admin"));
        dialog.SetPassword(QStringLiteral("secret"));
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        const std::pair<int32_t, QLineEdit *> captions[] = {
            {108006, dialog.DomainBox()}, {108007, dialog.UserBox()}, {108008, dialog.PasswordBox()}};
        for (const auto &[id, box] : captions) {
            const QString caption = GetText(id);
            const qsizetype mark = caption.indexOf(QLatin1Char('&'));
            ASSERT_GE(mark, 0) << caption.toStdString();
            ASSERT_LT(mark + 1, caption.size());
            dialog.CancelButton()->setFocus();
            QTest::keyClick(&dialog, caption.at(mark + 1).toLower().toLatin1(), Qt::AltModifier);
            EXPECT_TRUE(box->hasFocus()) << caption.toStdString();
            EXPECT_EQ(box->selectionLength(), box->text().size()) << "the box's text is selected";
        }
    }
    SetLanguageIndex(kEnglish);
}

} // namespace

} // namespace KV_UNITY_ID
