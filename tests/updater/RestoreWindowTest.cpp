// The restore window: what it lists and says, its keys, its help page, the
// about box, and the restore through its button.
#include "InstallSandbox.h"
#include "updater/HelpPages.h"
#include "updater/RestorePoint.h"
#include "updater/RestoreWindow.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

// A restore point of three installed files, a help folder with the restore
// page, and the window on it; the help page opener is recorded.
struct RestoreWindowRun {
    explicit RestoreWindowRun(int32_t answer = kMrYes) : box(answer)
    {
        for (const char *file : {"Quillmark5", "libkv.so", "notes.txt"})
            InstallSandbox::WriteFile(InstallTargetOf("app", file), QByteArray("old ") + file);
        RunState().NeededComponents = {InstallSandbox::Component("Main program", "app", "Quillmark5"),
                                       InstallSandbox::Component("Engine", "app", "libkv.so", true),
                                       InstallSandbox::Component("Notes", "app", "notes.txt")};
        const RestorePointResult point = CreateRestorePoint(nullptr);
        for (const char *file : {"Quillmark5", "libkv.so", "notes.txt"})
            InstallSandbox::WriteFile(InstallTargetOf("app", file), QByteArray("new ") + file);
        box.messages->prompts.clear();
        box.messages->styles.clear();
        InstallSandbox::WriteFile(help.filePath("restore.html"), "<html></html>");
        SetUpdaterHelpFolder(help.path());
        SetHelpPageOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
        auto session = std::make_unique<RestoreSession>();
        opened_ = session->Open(point.filePath);
        window = std::make_unique<RestoreWindow>(std::move(session));
    }
    ~RestoreWindowRun()
    {
        window.reset();
        SetUpdaterHelpFolder(QString());
        SetHelpPageOpener(nullptr);
    }
    bool Opened() const { return opened_; }

    InstallSandbox box;
    QTemporaryDir help;
    std::unique_ptr<RestoreWindow> window;
    QList<QUrl> opened;

private:
    bool opened_ = false;
};

TEST(RestoreWindowTest, ListsTheRestorePoint)
{
    RestoreWindowRun run;
    ASSERT_TRUE(run.Opened());
    RestoreWindow &window = *run.window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Restore"));
    ASSERT_EQ(window.List()->topLevelItemCount(), 3);
    EXPECT_EQ(window.List()->topLevelItem(1)->text(1), QStringLiteral("Engine"));
    EXPECT_EQ(window.List()->topLevelItem(1)->text(2), GetLangText(69));
    EXPECT_EQ(window.StatusLabel()->text(), "3" + GetLangText(71));
    EXPECT_EQ(window.RestoreButton()->text(), GetLangText(84));
    EXPECT_EQ(window.ExitButton()->text(), GetLangText(4));
    EXPECT_EQ(window.RestoreButton()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    window.show();
    EXPECT_TRUE(window.HelpButton()->isVisible());
}

TEST(RestoreWindowTest, KeysAndHelp)
{
    RestoreWindowRun run;
    RestoreWindow &window = *run.window;
    window.show();
    const QUrl page = QUrl::fromLocalFile(run.help.filePath("restore.html"));
    QTest::keyClick(&window, Qt::Key_F1);
    QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(run.opened, QList<QUrl>{page}) << "F1 opens the page, Shift+F1 does nothing";
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(run.opened.size(), 2) << "Esc is the help button";
    EXPECT_TRUE(window.isVisible());

    // The page went missing after the window opened.
    QFile::remove(run.help.filePath("restore.html"));
    window.HelpButton()->click();
    EXPECT_EQ(run.opened.size(), 2);
    EXPECT_EQ(run.box.messages->prompts, QStringList{GetLangText(13)});
    EXPECT_TRUE(run.box.sandbox.LogText().contains("Help file not found"));

    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible()) << "Enter is the exit button";
}

TEST(RestoreWindowTest, NoHelpPageNoHelpButton)
{
    RestoreWindowRun run;
    QFile::remove(run.help.filePath("restore.html"));
    RestoreWindow window(std::make_unique<RestoreSession>());
    window.show();
    EXPECT_FALSE(window.HelpButton()->isVisible());
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_TRUE(run.opened.isEmpty());
    EXPECT_TRUE(run.box.messages->prompts.isEmpty());
}

TEST(RestoreWindowTest, LogoShowsTheAboutBox)
{
    RestoreWindowRun run;
    // The logo shows the suite's pointing finger, not the system's hand.
    auto *logo = run.window->findChild<QLabel *>(QStringLiteral("picLogo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(logo->cursor().pixmap().size(), QSize(32, 32));
    run.window->LogoClicked();
    ASSERT_EQ(run.box.messages->prompts.size(), 1);
    EXPECT_TRUE(run.box.messages->prompts[0].startsWith(QStringLiteral("OrvoUpdate v. ")));
    EXPECT_TRUE(run.box.messages->prompts[0].endsWith(QString::number(QDate::currentDate().year())));
    EXPECT_EQ(run.box.messages->styles[0], kMbIconInformation);
}

TEST(RestoreWindowTest, TheRestoreButton)
{
    const struct {
        const char *what;
        bool rights;
        int32_t answer;
        QStringList prompts;
        bool restored;
    } cases[] = {
        {"no rights", false, kMrYes, {"86"}, false},
        {"answered no", true, kMrNo, {"83"}, false},
        {"answered yes", true, kMrYes, {"83"}, true},
    };
    for (const auto &c : cases) {
        RestoreWindowRun run(c.answer);
        SharedState().AdminRights = c.rights;
        run.window->RestoreButton()->click();
        QStringList expected;
        for (const QString &id : c.prompts)
            expected << GetLangText(id.toInt());
        EXPECT_EQ(run.box.messages->prompts, expected) << c.what;
        EXPECT_EQ(InstallSandbox::ReadFile(run.box.Install("lib/libkv.so")),
                  c.restored ? QByteArray("old libkv.so") : QByteArray("new libkv.so"))
            << c.what;
        EXPECT_EQ(run.window->RestoreButton()->isEnabled(), !c.restored) << c.what;
        if (c.restored) {
            EXPECT_TRUE(run.window->StatusLabel()->text().startsWith(GetLangText(78) + "Quillmark\n")) << c.what;
            EXPECT_EQ(run.window->List()->topLevelItem(2)->text(2), GetLangText(77)) << c.what;
        }
    }
}

// Exit, Enter and the close box while the restore runs: the window waits
// for the restore to end, then closes; nothing is freed under the restore.
// Two restore points: three large files (the close comes once the first is
// being copied back) and a file of 40,000 lines (the close comes during the check
// pass, which stops at the last line, whose copy is missing).
TEST(RestoreWindowTest, ClosingDuringARestoreWaitsForItsEnd)
{
    const struct {
        const char *how;
        std::function<void(RestoreWindow &)> close;
    } ways[] = {
        {"Exit", [](RestoreWindow &window) { window.ExitButton()->click(); }},
        {"Enter", [](RestoreWindow &window) { QTest::keyClick(&window, Qt::Key_Return); }},
        {"close box", [](RestoreWindow &window) { window.windowHandle()->close(); }},
    };
    const QByteArray oldBytes(8 * 1024 * 1024, 'o');
    const QStringList files{"Quillmark5", "libkv.so", "data.bin"};
    for (const bool manyLines : {false, true}) {
        for (const auto &way : ways) {
            const std::string what = std::string(way.how) + (manyLines ? ", 40,000 lines" : ", large files");
            InstallSandbox box(kMrYes);
            RunState().NeededComponents.clear();
            for (const QString &file : files) {
                ASSERT_TRUE(InstallSandbox::WriteFile(InstallTargetOf("app", file), oldBytes));
                RunState().NeededComponents << InstallSandbox::Component(file, "app", file);
            }
            const RestorePointResult point = CreateRestorePoint(nullptr);
            ASSERT_FALSE(point.filePath.isEmpty());
            for (const QString &file : files)
                ASSERT_TRUE(InstallSandbox::WriteFile(InstallTargetOf("app", file), "new"));
            QString kvr = point.filePath;
            // When to close: a row's state column has got this text.
            QString closeAt = GetLangText(51);
            if (manyLines) {
                RestorePointData data;
                data.BackupFolder = point.backupFolder;
                data.AppInfo = QStringList{"Q*", "C", "Quillmark"};
                data.Components.fill(RestorePointEntry{"E", "app", "data.bin", false}, 39999);
                data.Components.append(RestorePointEntry{"Gone", "app", "gone.bin", false});
                InstallSandbox::WriteFile(InstallTargetOf("app", "gone.bin"), "installed");
                kvr = RestoreRoot() + "/many.kvr";
                ASSERT_TRUE(InstallSandbox::WriteFile(kvr, RestorePointText(data)));
                // A copy that was taken and has gone from the backup folder since.
                const QString record = BackupRecordPath(point.backupFolder);
                ASSERT_TRUE(InstallSandbox::WriteFile(record, InstallSandbox::ReadFile(record) + "app|gone.bin\n"));
                closeAt = GetLangText(39);
            }
            auto session = std::make_unique<RestoreSession>();
            ASSERT_TRUE(session->Open(kvr)) << what;
            QPointer<RestoreWindow> window = ShowRestoreWindow(std::move(session));
            int closeRequests = 0;
            QObject::connect(window->List(), &QTreeWidget::itemChanged, window, [&](QTreeWidgetItem *item, int column) {
                if (column == 2 && item->text(2) == closeAt && closeRequests++ == 0)
                    QTimer::singleShot(0, window, [&] { way.close(*window); });
            });
            window->RestoreButton()->click();
            ASSERT_FALSE(window.isNull()) << what << ": the window lives until the restore returns";
            EXPECT_GT(closeRequests, 0) << what;
            EXPECT_FALSE(window->Restoring()) << what;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(window.isNull()) << what << ": closed after the restore";
            delete window.data();

            const QString log = box.sandbox.LogText();
            EXPECT_TRUE(log.contains("Exit requested during the restore")) << what;
            if (manyLines) {
                // The check pass stopped: nothing restored, the box and the log say why.
                EXPECT_EQ(box.messages->prompts.value(1), GetLangText(74) + "\r\n\r\ngone.bin") << what;
                EXPECT_TRUE(log.contains("Backup copy is missing: " + point.backupFolder + "/gone.bin")) << what;
                for (const QString &file : files)
                    EXPECT_EQ(InstallSandbox::ReadFile(InstallTargetOf("app", file)), QByteArray("new")) << what;
            } else {
                EXPECT_TRUE(log.contains("Restore successful: " + kvr)) << what;
                for (const QString &file : files)
                    EXPECT_TRUE(InstallSandbox::ReadFile(InstallTargetOf("app", file)) == oldBytes) << what << " " << file.toStdString();
            }
        }
    }
}

} // namespace KV_UNITY_ID
