// The update program's message boxes as its windows ask them, shown through
// the program's own box one after the other and handed to a visitor while
// they are up: the question when the update is left unfinished (Yes, No),
// the download error (Retry, Cancel), the request to close the main program
// (OK, Cancel), a failed installation with the archive's own words, the
// restore question, and the start's boxes about the update address. Used by
// the language test and the gallery.
#pragma once

#include "updater/LanguageTable.h"
#include "updater/MessageBoxes.h"
#include "updater/UpdaterPaths.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace OrvoUpdateTest {

using BoxVisitor = std::function<void(const QString &name, QWidget &shown)>;

inline void ForEachUpdaterMessageBox(QWidget &updateWindow, QWidget &restoreWindow, const BoxVisitor &visit)
{
    using namespace OrvoUpdate;
    const QString program = QStringLiteral("Quillmark");
    const auto text = [](int32_t id) { return GetLangText(id); };
    struct Box {
        const char *name;
        QString prompt;
        int32_t style;
        QWidget *owner;
    };
    const Box boxes[] = {
        {"update-message-unfinished", text(21) + text(22), kMbYesNo | kMbIconInformation, &updateWindow},
        {"update-message-retry", text(31).replace(QLatin1String("|1"), QStringLiteral("Quillmark5 5.0.1")),
         kMbRetryCancel | kMbIconStop, &updateWindow},
        {"update-message-running", text(14).replace(QLatin1String("|1"), program), kMbOkCancel | kMbIconExclamation,
         &updateWindow},
        {"update-message-error",
         text(30) + QStringLiteral("archive entry \"bin/Quillmark5\" is damaged") + QStringLiteral("\r\n") + text(46),
         kMbIconStop, &updateWindow},
        {"update-message-restore", text(83), kMbYesNo | kMbIconExclamation, &restoreWindow},
        {"update-message-no-address", text(106), kMbIconInformation, nullptr},
        {"update-message-address-refused",
         text(107).replace(QLatin1String("|1"), QStringLiteral("http://updates.example.com/quillmark/update.txt")),
         kMbIconExclamation, nullptr},
    };
    const auto seam = StandardUpdaterMessageSeam();
    for (const Box &box : boxes) {
        // Waits for the box to come up, visits it and closes it.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!shown)
                return;
            poll.stop();
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            visit(QLatin1String(box.name), *shown);
            shown->done(0);
        });
        poll.start();
        QTimer::singleShot(5000, &poll, [&] {
            if (auto *stuck = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                stuck->done(0);
        });
        seam->ShowBox(box.prompt, box.style, UpdaterTitle(), box.owner);
    }
}

} // namespace OrvoUpdateTest
