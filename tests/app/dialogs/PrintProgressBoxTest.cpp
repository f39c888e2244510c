// The print-progress box: its text for one sheet, its window, and the Abort
// button that Enter, Esc and a click all reach exactly once.
#include "app/dialogs/PrintProgressBox.h"
#include "app/shell/TextTable.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

class PrintProgressBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
        SetLanguageIndex(kEnglish);
    }
};

struct TextCase {
    int32_t page, sheet, sheets, copy, copies;
    const char *text;
};

} // namespace

TEST_F(PrintProgressBoxTest, ProgressTextHasTheCopyLineOnlyForSeveralCopies)
{
    const TextCase cases[] = {
        {1, 1, 3, 1, 1, "Printing page 1\r\nSheet 1 of 3\r\n"},
        {12, 12, 12, 1, 1, "Printing page 12\r\nSheet 12 of 12\r\n"},
        {1, 2, 2, 2, 2, "Printing page 1\r\nSheet 2 of 2\r\nCopy 2 of 2"},
        {4, 10, 15, 1, 3, "Printing page 4\r\nSheet 10 of 15\r\nCopy 1 of 3"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(PrintProgressBox::ProgressText(c.page, c.sheet, c.sheets, c.copy, c.copies),
                  QString::fromUtf8(c.text))
            << c.text;
}

TEST_F(PrintProgressBoxTest, CopyLineNamesTheCopyNotTheCopyCommand)
{
    // German writes the command "Kopieren" and one of the copies "Exemplar".
    SetLanguageIndex(3);
    const QString text = PrintProgressBox::ProgressText(1, 2, 2, 2, 5);
    SetLanguageIndex(kEnglish);
    EXPECT_EQ(text, QStringLiteral("Druck von Seite 1\r\nBogen 2 von 2\r\nExemplar 2 von 5"));
}

TEST_F(PrintProgressBoxTest, ShowsTheTextItIsGivenLineByLine)
{
    PrintProgressBox box;
    box.SetInfo(PrintProgressBox::ProgressText(2, 5, 6, 2, 3));
    EXPECT_EQ(box.Info(), QStringLiteral("Printing page 2\r\nSheet 5 of 6\r\nCopy 2 of 3"));
    EXPECT_EQ(box.InfoLabel()->text(), QStringLiteral("Printing page 2\nSheet 5 of 6\nCopy 2 of 3"));
    box.SetInfo(PrintProgressBox::ProgressText(1, 1, 1, 1, 1));
    EXPECT_EQ(box.InfoLabel()->text(), QStringLiteral("Printing page 1\nSheet 1 of 1"));
    // The program's own print picture stands beside the text.
    EXPECT_FALSE(box.IconLabel()->pixmap().isNull());

    const QString folder = qEnvironmentVariable("QUILLMARK_SHOT_DIR");
    if (!folder.isEmpty()) {
        box.SetInfo(PrintProgressBox::ProgressText(60, 60, 150, 2, 2));
        box.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(box.grab().save(QDir(folder).filePath(QStringLiteral("print-progress-box.png"))));
    }
}

TEST_F(PrintProgressBoxTest, IsAModelessToolWindowCentredOnItsOwner)
{
    QWidget owner;
    owner.setGeometry(100, 80, 900, 700);
    owner.show();
    PrintProgressBox box(&owner);
    EXPECT_EQ(box.windowTitle(), GetText(107001));
    EXPECT_EQ(box.AbortButton()->text(), GetText(110826));
    EXPECT_FALSE(box.isModal());
    EXPECT_EQ(box.windowType(), Qt::Tool);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    box.show();
    EXPECT_LE((box.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
    // Three lines fit without the box growing from sheet to sheet.
    const QSize size = box.size();
    box.SetInfo(PrintProgressBox::ProgressText(100, 300, 300, 3, 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(box.size(), size);
}

TEST_F(PrintProgressBoxTest, ClickEnterAndEscAbortOnce)
{
    const struct {
        const char *how;
        std::function<void(PrintProgressBox &)> act;
    } ways[] = {
        {"click", [](PrintProgressBox &b) { QTest::mouseClick(b.AbortButton(), Qt::LeftButton); }},
        {"Enter", [](PrintProgressBox &b) { QTest::keyClick(&b, Qt::Key_Return); }},
        {"Esc", [](PrintProgressBox &b) { QTest::keyClick(&b, Qt::Key_Escape); }},
        {"close request", [](PrintProgressBox &b) { b.close(); }},
    };
    for (const auto &way : ways) {
        QWidget owner;
        owner.show();
        PrintProgressBox box(&owner);
        box.show();
        ASSERT_FALSE(box.AbortRequested()) << way.how;
        way.act(box);
        EXPECT_TRUE(box.AbortRequested()) << way.how;
        EXPECT_FALSE(box.AbortButton()->isEnabled()) << way.how;
        // The box stays until the job ends it.
        EXPECT_TRUE(box.isVisible()) << way.how;
        // A second request changes nothing.
        QTest::keyClick(&box, Qt::Key_Escape);
        QTest::mouseClick(box.AbortButton(), Qt::LeftButton);
        EXPECT_TRUE(box.AbortRequested()) << way.how;
        EXPECT_TRUE(box.isVisible()) << way.how;
    }
}

TEST_F(PrintProgressBoxTest, AnOwnerDisabledForTheJobAsksForNothing)
{
    QWidget owner;
    owner.show();
    PrintProgressBox box(&owner);
    box.show();
    owner.setEnabled(false);
    EXPECT_FALSE(box.AbortRequested());
    box.setEnabled(true);
    QTest::mouseClick(box.AbortButton(), Qt::LeftButton);
    EXPECT_TRUE(box.AbortRequested());
}

} // namespace KV_UNITY_ID
