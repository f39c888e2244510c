// The real QMessageBox behind the message seam, driven from a single shot
// that waits for the box to open and then acts on it.
#include "app/shell/MainWindowRef.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>

namespace KV_UNITY_ID {

using namespace Quillmark5;

namespace {

QMessageBox *OpenBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Runs act on the next message box once it is shown. Each pending timer
// holds the poll; the poll itself refers to it weakly, so nothing outlives
// the box.
void OnNextBox(std::function<void(QMessageBox *)> act)
{
    auto poll = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weak = poll;
    *poll = [weak, act] {
        if (QMessageBox *box = OpenBox()) {
            act(box);
            return;
        }
        if (auto self = weak.lock())
            QTimer::singleShot(5, [self] { (*self)(); });
    };
    QTimer::singleShot(0, [poll] { (*poll)(); });
}

QPushButton *Button(QMessageBox *box, QMessageBox::StandardButton which)
{
    return qobject_cast<QPushButton *>(box->button(which));
}

void Click(QMessageBox *box, QMessageBox::StandardButton which)
{
    QPushButton *button = Button(box, which);
    ASSERT_NE(button, nullptr) << "no button " << which;
    QTest::mouseClick(button, Qt::LeftButton);
}

class MessageBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error));
        previous_ = SetMessageSeam(std::make_shared<QtMessageSeam>());
    }
    void TearDown() override
    {
        SetMessageSeam(previous_);
        SetLanguageIndex(kEnglish);
        SetMainWindowWidget(nullptr);
    }

private:
    std::shared_ptr<MessageSeam> previous_;
};

using SB = QMessageBox;

} // namespace

TEST_F(MessageBoxesTest, StylesShowTheirButtonsIconAndDefaultAndAnswerWithTheButtonClicked)
{
    const struct {
        int32_t style;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton;
        std::vector<std::pair<QMessageBox::StandardButton, int32_t>> answers;
    } cases[] = {
        {0, SB::Ok, SB::NoIcon, SB::Ok, {{SB::Ok, MrOk}}},
        {1, SB::Ok | SB::Cancel, SB::NoIcon, SB::Ok, {{SB::Ok, MrOk}, {SB::Cancel, MrCancel}}},
        {2, SB::Abort | SB::Retry | SB::Ignore, SB::NoIcon, SB::Abort,
         {{SB::Abort, MrAbort}, {SB::Retry, MrRetry}, {SB::Ignore, MrIgnore}}},
        {3, SB::Yes | SB::No | SB::Cancel, SB::NoIcon, SB::Yes,
         {{SB::Yes, MrYes}, {SB::No, MrNo}, {SB::Cancel, MrCancel}}},
        {5, SB::Retry | SB::Cancel, SB::NoIcon, SB::Retry, {{SB::Retry, MrRetry}, {SB::Cancel, MrCancel}}},
        {16, SB::Ok, SB::Critical, SB::Ok, {{SB::Ok, MrOk}}},
        {48, SB::Ok, SB::Warning, SB::Ok, {{SB::Ok, MrOk}}},
        {64, SB::Ok, SB::Information, SB::Ok, {{SB::Ok, MrOk}}},
        {36, SB::Yes | SB::No, SB::Question, SB::Yes, {{SB::Yes, MrYes}, {SB::No, MrNo}}},
        {292, SB::Yes | SB::No, SB::Question, SB::No, {{SB::No, MrNo}}},
        {305, SB::Ok | SB::Cancel, SB::Warning, SB::Cancel, {{SB::Cancel, MrCancel}}},
        {515, SB::Yes | SB::No | SB::Cancel, SB::NoIcon, SB::Cancel, {{SB::Cancel, MrCancel}}},
        {256, SB::Ok, SB::NoIcon, SB::Ok, {{SB::Ok, MrOk}}}, // OK alone, whatever the number
        // Bits outside the known fields: OK only, no icon.
        {0x2000 + 36, SB::Ok, SB::NoIcon, SB::Ok, {{SB::Ok, MrOk}}},
        {0x80 + 4, SB::Ok, SB::NoIcon, SB::Ok, {{SB::Ok, MrOk}}},
        {6, SB::Ok, SB::NoIcon, SB::Ok, {{SB::Ok, MrOk}}},
    };
    for (const auto &c : cases) {
        for (const auto &[button, result] : c.answers) {
            bool seen = false;
            OnNextBox([&, button = button](QMessageBox *box) {
                seen = true;
                EXPECT_EQ(box->standardButtons(), c.buttons) << c.style;
                EXPECT_EQ(box->icon(), c.icon) << c.style;
                EXPECT_EQ(box->defaultButton(), Button(box, c.defaultButton)) << c.style;
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Quillmark"));
                Click(box, button);
            });
            EXPECT_EQ(ShowMessage(QStringLiteral("Style %1").arg(c.style), c.style), result) << c.style;
            EXPECT_TRUE(seen) << c.style;
        }
    }
}

TEST_F(MessageBoxesTest, FlagBitsAlignTheTextAndKeepTheBoxOnTop)
{
    const struct {
        int32_t style;
        bool rightAligned, onTop;
        QMessageBox::StandardButtons buttons;
    } cases[] = {
        {0x80000 + 4, true, false, SB::Yes | SB::No},
        {0x1000 + 1, false, true, SB::Ok | SB::Cancel},
        {0x100000 + 0x80000 + 0x10000 + 0x1000 + 0x20 + 4, true, true, SB::Yes | SB::No}, // right-to-left ignored
        {0x100000 + 4, false, false, SB::Yes | SB::No},
    };
    for (const auto &c : cases) {
        OnNextBox([&](QMessageBox *box) {
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(bool(label->alignment() & Qt::AlignRight), c.rightAligned) << c.style;
            EXPECT_EQ(bool(box->windowFlags() & Qt::WindowStaysOnTopHint), c.onTop) << c.style;
            EXPECT_EQ(box->standardButtons(), c.buttons) << c.style;
            Click(box, (c.buttons & SB::Yes) ? SB::Yes : SB::Ok);
        });
        const int32_t result = ShowMessage(QStringLiteral("Flags"), c.style);
        EXPECT_EQ(result, (c.buttons & SB::Yes) ? MrYes : MrOk) << c.style;
    }
}

TEST_F(MessageBoxesTest, HelpButtonKeepsTheBoxOpen)
{
    int helpClicks = 0;
    OnNextBox([&](QMessageBox *box) {
        EXPECT_EQ(box->standardButtons(), SB::Ok | SB::Cancel | SB::Help);
        // Default number 3 of a two-button set with Help falls on Help.
        EXPECT_EQ(box->defaultButton(), Button(box, SB::Help));
        Click(box, SB::Help);
        ++helpClicks;
        QTimer::singleShot(20, [box] {
            EXPECT_TRUE(box->isVisible());
            Click(box, SB::Cancel);
        });
    });
    EXPECT_EQ(ShowMessage(QStringLiteral("Help?"), 0x4000 + 512 + 1), MrCancel);
    EXPECT_EQ(helpClicks, 1);
}

// A default number beyond the buttons of the set leaves the box without a
// default: no button is marked, and Enter presses the button that has the
// focus (after a Tab, so not just the first one). An OK-only box keeps OK
// whatever the number; a number one past the set falls on Help when there
// is one.
TEST_F(MessageBoxesTest, DefaultNumberBeyondTheButtonsGivesNoDefault)
{
    const std::map<QMessageBox::StandardButton, int32_t> answers{
        {SB::Ok, MrOk},       {SB::Cancel, MrCancel}, {SB::Abort, MrAbort}, {SB::Retry, MrRetry},
        {SB::Ignore, MrIgnore}, {SB::Yes, MrYes},     {SB::No, MrNo}};
    const struct {
        int32_t style;
        QMessageBox::StandardButton defaultButton; // NoButton: none
        QMessageBox::StandardButton closeWith;
        int32_t result;
    } cases[] = {
        {1 + 512, SB::NoButton, SB::Cancel, MrCancel},
        {1 + 768 + 48, SB::NoButton, SB::Ok, MrOk},
        {4 + 512 + 32, SB::NoButton, SB::No, MrNo},
        {5 + 512, SB::NoButton, SB::Retry, MrRetry},
        {3 + 768, SB::NoButton, SB::Yes, MrYes},
        {1 + 0x4000 + 768, SB::NoButton, SB::Cancel, MrCancel},
        {0 + 512, SB::Ok, SB::Ok, MrOk},
        {0 + 0x4000 + 256, SB::Help, SB::Ok, MrOk},
        {0 + 0x4000 + 512, SB::Ok, SB::Ok, MrOk},
        {3 + 256, SB::No, SB::No, MrNo},
        {2 + 512, SB::Ignore, SB::Ignore, MrIgnore},
        {1 + 0x4000 + 512, SB::Help, SB::Cancel, MrCancel},
    };
    for (const auto &c : cases) {
        bool seen = false;
        int32_t result = c.result;
        OnNextBox([&](QMessageBox *box) {
            seen = true;
            QPushButton *expected = c.defaultButton == SB::NoButton ? nullptr : Button(box, c.defaultButton);
            EXPECT_EQ(box->defaultButton(), expected) << c.style;
            for (QPushButton *button : box->findChildren<QPushButton *>())
                EXPECT_EQ(button->isDefault(), button == expected) << c.style << " " << button->text().toStdString();
            QWidget *focus = box->focusWidget();
            if (expected) {
                EXPECT_EQ(focus, expected) << c.style;
            } else {
                QTest::keyClick(focus ? focus : box, Qt::Key_Tab);
                focus = box->focusWidget();
                auto *focused = qobject_cast<QPushButton *>(focus);
                ASSERT_NE(focused, nullptr) << c.style;
                EXPECT_FALSE(focused->isDefault()) << c.style;
                const auto answer = answers.find(box->standardButton(focused));
                if (answer != answers.end())
                    result = answer->second;
            }
            // Enter where the focus is: answers that button. Help keeps the
            // box open.
            const bool help = box->standardButton(qobject_cast<QAbstractButton *>(focus)) == SB::Help;
            QTest::keyClick(focus ? focus : box, Qt::Key_Return);
            if (!box->isVisible()) {
                EXPECT_FALSE(help) << c.style;
                return;
            }
            // (The timer goes with the box.)
            QTimer::singleShot(20, box, [&, help, box] {
                if (!box->isVisible())
                    return;
                EXPECT_TRUE(help) << c.style << ": Enter left the box open";
                if (help)
                    result = c.result;
                Click(box, c.closeWith);
            });
        });
        EXPECT_EQ(ShowMessage(QStringLiteral("Default %1").arg(c.style), c.style), result) << c.style;
        EXPECT_TRUE(seen) << c.style;
    }
}

TEST_F(MessageBoxesTest, CloseBoxAndEscapeAnswerOkOrCancelAndNeverCloseYesNoOrAbortRetryIgnore)
{
    const struct {
        int32_t style;
        int32_t closeResult; // 0: the close is refused
        QMessageBox::StandardButton thenClick;
        int32_t finalResult;
    } cases[] = {
        {0, MrOk, SB::NoButton, MrOk},        {1, MrCancel, SB::NoButton, MrCancel},
        {3, MrCancel, SB::NoButton, MrCancel}, {5, MrCancel, SB::NoButton, MrCancel},
        {4, 0, SB::Yes, MrYes},                {2, 0, SB::Retry, MrRetry},
        // Without a default button, too.
        {1 + 512, MrCancel, SB::NoButton, MrCancel}, {4 + 512, 0, SB::No, MrNo},
    };
    for (bool escape : {false, true}) {
        for (const auto &c : cases) {
            OnNextBox([&](QMessageBox *box) {
                if (escape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->close();
                if (c.closeResult != 0)
                    return;
                QTimer::singleShot(10, [&, box] {
                    EXPECT_TRUE(box->isVisible()) << c.style;
                    Click(box, c.thenClick);
                });
            });
            EXPECT_EQ(ShowMessage(QStringLiteral("Close me"), c.style), c.finalResult)
                << c.style << (escape ? " escape" : " close");
        }
    }
}

TEST_F(MessageBoxesTest, CheckValueComesBackHoweverTheBoxCloses)
{
    int32_t check = 0;
    OnNextBox([](QMessageBox *box) {
        ASSERT_NE(box->checkBox(), nullptr);
        EXPECT_EQ(box->checkBox()->text(), QStringLiteral("Don't show this message again"));
        EXPECT_FALSE(box->checkBox()->isChecked());
        QTest::mouseClick(box->checkBox(), Qt::LeftButton);
        box->close();
    });
    EXPECT_EQ(ShowMessageWithCheck(QStringLiteral("Go on?"), 305, GetText(110955), check), MrCancel);
    EXPECT_EQ(check, 1);

    OnNextBox([](QMessageBox *box) {
        EXPECT_TRUE(box->checkBox()->isChecked());
        QTest::mouseClick(box->checkBox(), Qt::LeftButton);
        Click(box, SB::Yes);
    });
    EXPECT_EQ(ShowMessageWithCheck(QStringLiteral("Go on?"), 36, GetText(110887), check), MrYes);
    EXPECT_EQ(check, 0);

    // No prompt, no check box: the value stays as it came, whatever it is.
    check = 7;
    OnNextBox([](QMessageBox *box) {
        EXPECT_EQ(box->checkBox(), nullptr);
        Click(box, SB::Ok);
    });
    EXPECT_EQ(ShowMessageWithCheck(QStringLiteral("Plain"), 0, QString(), check), MrOk);
    EXPECT_EQ(check, 7);
}

TEST_F(MessageBoxesTest, FailureOfACheckBoxBoxShowsOneStopBoxAndAnswersZero)
{
    int boxes = 0;
    OnNextBox([&](QMessageBox *box) {
        ++boxes;
        EXPECT_EQ(box->icon(), SB::Critical);
        EXPECT_EQ(box->standardButtons(), SB::Ok);
        EXPECT_EQ(box->checkBox(), nullptr);
        EXPECT_FALSE(box->text().isEmpty());
        Click(box, SB::Ok);
    });
    int32_t check = 5; // not a check-box state
    EXPECT_EQ(ShowMessageWithCheck(QStringLiteral("Never shown"), 36, QStringLiteral("Again"), check), MrNone);
    EXPECT_EQ(check, 5);
    EXPECT_EQ(boxes, 1);
}

TEST_F(MessageBoxesTest, MinimisedMainWindowIsRestoredAndTheBoxCentresOnItsOwner)
{
    QWidget main;
    main.setGeometry(100, 80, 400, 300);
    main.showMinimized();
    SetMainWindowWidget(&main);
    QWidget owner;
    owner.setGeometry(150, 120, 500, 400);
    owner.show();
    OnNextBox([&](QMessageBox *box) {
        EXPECT_FALSE(main.isMinimized());
        EXPECT_LE((box->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 4);
        Click(box, SB::Ok);
    });
    EXPECT_EQ(ShowMessage(QStringLiteral("Over the owner"), 64, &owner), MrOk);
}

// However long the prompt, the box stays within the screen's work area and
// its buttons within reach: a very wide line wraps, a very tall text is cut.
TEST_F(MessageBoxesTest, LongPromptsKeepTheBoxAndItsButtonsOnTheScreen)
{
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << QStringLiteral("Line %1 of a long report").arg(i);
    const struct {
        const char *name;
        QString prompt;
    } cases[] = {
        {"tall", lines.join(QStringLiteral("\r\n"))},
        {"wide words", QStringLiteral("word ").repeated(3000)},
        {"one unbroken line", QString(6000, QLatin1Char('W'))},
        {"tall and wide", (QString(300, QLatin1Char('x')) + QStringLiteral("\r\n")).repeated(300)},
    };
    for (const auto &c : cases) {
        QRect available, frame, okButton;
        OnNextBox([&](QMessageBox *box) {
            QTest::qWait(20);
            available = box->screen()->availableGeometry();
            frame = box->frameGeometry();
            if (qEnvironmentVariableIsSet("QUILLMARK_SHOT_DIR"))
                box->grab().save(QDir(qEnvironmentVariable("QUILLMARK_SHOT_DIR"))
                                     .filePath(QStringLiteral("long-%1.png").arg(QString::fromLatin1(c.name))));
            QPushButton *ok = Button(box, SB::Ok);
            if (ok)
                okButton = QRect(ok->mapTo(box->window(), QPoint(0, 0)) + box->geometry().topLeft(), ok->size());
            Click(box, SB::Ok);
        });
        EXPECT_EQ(ShowMessage(c.prompt, 0, nullptr), MrOk) << c.name;
        EXPECT_TRUE(available.contains(frame)) << c.name << ": box " << frame.width() << "x" << frame.height()
                                               << "+" << frame.x() << "+" << frame.y() << " on "
                                               << available.width() << "x" << available.height();
        EXPECT_TRUE(available.contains(okButton)) << c.name;
    }
}

// Before the main window has given the application its icon (a message of
// the start-up), every box still carries the program's title and icon.
TEST_F(MessageBoxesTest, TitleAndIconAreTheProgramsBeforeTheMainWindowExists)
{
    const QIcon before = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon());
    const QImage program = IconFromResource(QStringLiteral("0ICON")).pixmap(32).toImage();
    ASSERT_FALSE(program.isNull());
    for (const bool withCheck : {false, true}) {
        OnNextBox([&](QMessageBox *box) {
            EXPECT_EQ(box->windowTitle(), ProgramTitle());
            EXPECT_EQ(box->windowIcon().pixmap(32).toImage(), program);
            Click(box, SB::Ok);
        });
        int32_t check = 0;
        const int32_t result = withCheck
                                   ? ShowMessageWithCheck(QStringLiteral("Early"), 48, QStringLiteral("Again"), check)
                                   : ShowMessage(QStringLiteral("Early"), 48);
        EXPECT_EQ(result, MrOk) << withCheck;
    }
    QApplication::setWindowIcon(before);
}

// Without an owner a box is centred on the screen, not over whichever
// window happens to be active.
TEST_F(MessageBoxesTest, WithoutAnOwnerTheBoxIsCentredOnTheScreen)
{
    QWidget active;
    active.setGeometry(20, 30, 300, 200);
    active.show();
    active.activateWindow();
    QApplication::setActiveWindow(&active);
    ASSERT_EQ(QApplication::activeWindow(), &active);
    OnNextBox([&](QMessageBox *box) {
        const QRect screen = box->screen()->availableGeometry();
        EXPECT_LE((box->frameGeometry().center() - screen.center()).manhattanLength(), 4)
            << box->frameGeometry().center().x() << "," << box->frameGeometry().center().y();
        Click(box, SB::Ok);
    });
    EXPECT_EQ(ShowMessage(QStringLiteral("Over the screen"), 64, nullptr), MrOk);
}

TEST_F(MessageBoxesTest, ButtonsSpeakTheInterfaceLanguageUnlessCaptionsAreGiven)
{
    SetLanguageName(QStringLiteral("German"));
    OnNextBox([](QMessageBox *box) {
        EXPECT_EQ(Button(box, SB::Yes)->text().remove(u'&'), QStringLiteral("Ja"));
        EXPECT_EQ(Button(box, SB::No)->text().remove(u'&'), QStringLiteral("Nein"));
        Click(box, SB::No);
    });
    EXPECT_EQ(ShowMessage(QStringLiteral("Deutsch?"), 36), MrNo);

    SetLanguageIndex(kEnglish);
    int32_t check = 0;
    OnNextBox([](QMessageBox *box) {
        EXPECT_EQ(Button(box, SB::Yes)->text(), QStringLiteral("Replace"));
        EXPECT_EQ(Button(box, SB::No)->text().remove(u'&'), QStringLiteral("No"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Own title"));
        Click(box, SB::Yes);
    });
    MessageBoxCaptions captions;
    captions.yes = QStringLiteral("Replace");
    EXPECT_EQ(MessageBoxEx(QStringLiteral("Replace?"), 4, QStringLiteral("Own title"), nullptr, captions,
                           QString(), check),
              MrYes);
}

// OK and Cancel read as in the program's dialogs in every language (Qt's
// own Finnish and Bulgarian word them otherwise).
TEST_F(MessageBoxesTest, OkAndCancelSpeakAsTheProgramsDialogs)
{
    for (int32_t language = 1; language <= kLanguageCount; ++language) {
        SetLanguageIndex(language);
        OnNextBox([language](QMessageBox *box) {
            EXPECT_EQ(Button(box, SB::Ok)->text(), GetText(103002)) << LanguageName(language).toStdString();
            EXPECT_EQ(Button(box, SB::Cancel)->text(), GetText(103009)) << LanguageName(language).toStdString();
            Click(box, SB::Cancel);
        });
        EXPECT_EQ(ShowMessage(QStringLiteral("OK?"), MbOkCancel), MrCancel);
        OnNextBox([](QMessageBox *box) { Click(box, SB::Ok); });
        int32_t check = 0;
        EXPECT_EQ(ShowMessageWithCheck(QStringLiteral("OK?"), MbOk, QStringLiteral("Again"), check), MrOk);
    }
}

TEST_F(MessageBoxesTest, StandardIconsByNumber)
{
    for (int32_t id : {32513, 32514, 32515, 32516})
        EXPECT_FALSE(GetStandardIcon(id).isNull()) << id;
    EXPECT_TRUE(GetStandardIcon(1).isNull());
}

// Screenshots of a check-box question for the documentation: run with
// QUILLMARK_SHOT_DIR set to the folder that receives the pictures.
TEST_F(MessageBoxesTest, CheckQuestionScreenshots)
{
    const QString folder = qEnvironmentVariable("QUILLMARK_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "QUILLMARK_SHOT_DIR not set";
    for (const auto &[language, file] : {std::pair{4, "message-check-en.png"}, std::pair{3, "message-check-de.png"}}) {
        SetLanguageIndex(language);
        OnNextBox([&, file = file](QMessageBox *box) {
            QTimer::singleShot(100, [box, &folder, file] {
                EXPECT_TRUE(box->grab().save(QDir(folder).filePath(QLatin1String(file))));
                Click(box, SB::No);
            });
        });
        int32_t check = 1;
        ShowMessageWithCheck(QStringLiteral("The label file was changed.\nDo you want to save the changes?"), 35,
                             GetText(110887), check);
    }
}

} // namespace KV_UNITY_ID
