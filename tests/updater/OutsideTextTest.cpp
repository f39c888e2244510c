// Text from outside the program (an update server's component names and
// error texts, the title on the command line, a restore-point file) shows
// exactly as written wherever the update program shows it: markup in it is
// never rendered.
#include "updater/MessageBoxes.h"
#include "updater/Restore.h"
#include "updater/RestorePoint.h"
#include "updater/RestoreWindow.h"
#include "updater/UpdateLog.h"
#include "updater/UpdateWindow.h"

#include "InstallSandbox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>

namespace KV_UNITY_ID {

using namespace OrvoUpdate;

namespace {

// A name that rendered as markup would lose its tags and draw a picture.
const QString kMarkup = QStringLiteral("<b>Main</b> program <img src=\"file:///etc/hostname\" width=4000>");

// What a label shows: the text of its document when it renders one, else
// its text.
QString ShownText(const QLabel *label)
{
    if (!label)
        return QStringLiteral("(no label)");
    if (const auto *document = label->findChild<QTextDocument *>())
        return document->toPlainText();
    return label->text();
}

// Shows a box through the program's own message seam and returns what its
// text label showed; the box is closed as soon as it is up.
QString ShownInMessageBox(const QString &prompt)
{
    QString shown = QStringLiteral("(no box)");
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = ShownText(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
            box->reject();
        }
    });
    poll.start();
    StandardUpdaterMessageSeam()->ShowBox(prompt, kMbRetryCancel | kMbIconStop, QStringLiteral("OrvoUpdate"), nullptr);
    return shown;
}

// A restore window on a restore point made now, with the shared state's
// title; nullptr when none could be made.
std::unique_ptr<RestoreWindow> RestoreWindowOnANewPoint()
{
    const RestorePointResult point =
        OrvoUpdateTest::MakeRestorePoint({InstallSandbox::Component("Main program", "app", "Quillmark5")});
    auto session = std::make_unique<RestoreSession>();
    if (!point.ok || !session->Open(point.filePath))
        return nullptr;
    return std::make_unique<RestoreWindow>(std::move(session));
}

// The label of a window that holds text, if any.
QString ShownLabelOf(const QWidget &window, const QString &text)
{
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text() == text)
            return ShownText(label);
    }
    return QStringLiteral("(no label with the text)");
}

} // namespace

TEST(OutsideText, ShowsAsWrittenNeverAsMarkup)
{
    struct Case {
        const char *where;
        std::function<QString()> shown;
    };
    const Case cases[] = {
        {"update window status line",
         [] {
             UpdateWindow window;
             SetStatusText(kMarkup, QColor(Qt::red));
             return ShownText(window.StatusLabel());
         }},
        {"update window title band",
         [] {
             SharedState().MainProgramTitle = kMarkup;
             UpdateWindow window;
             return ShownLabelOf(window, kMarkup);
         }},
        {"message box", [] { return ShownInMessageBox(kMarkup); }},
        {"restore window title",
         [] {
             SharedState().MainProgramTitle = kMarkup;
             const std::unique_ptr<RestoreWindow> window = RestoreWindowOnANewPoint();
             return window ? ShownLabelOf(*window, kMarkup) : QStringLiteral("(no restore point)");
         }},
        {"restore window status line",
         [] {
             const std::unique_ptr<RestoreWindow> window = RestoreWindowOnANewPoint();
             if (!window)
                 return QStringLiteral("(no restore point)");
             window->SetStatus(kMarkup);
             return ShownText(window->StatusLabel());
         }},
    };
    for (const Case &c : cases) {
        InstallSandbox box;
        LoadLanguageTable();
        EXPECT_EQ(c.shown().toStdString(), kMarkup.toStdString()) << c.where;
    }
}

} // namespace KV_UNITY_ID
