// Collects the program's log lines (Qt messages) while it lives, so a test
// can check that none of them holds a secret.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace QuillmarkTest {

class LogCapture {
public:
    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::Record)) { Current() = this; }
    ~LogCapture()
    {
        qInstallMessageHandler(previous_);
        Current() = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines;

private:
    static LogCapture *&Current()
    {
        static LogCapture *current = nullptr;
        return current;
    }
    static void Record(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        if (Current())
            Current()->lines.append(text);
    }
    QtMessageHandler previous_;
};

} // namespace QuillmarkTest
