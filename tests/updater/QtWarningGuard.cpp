// Fails the running test on a warning that Qt prints only when it is misused:
// a network reply that is failed twice ("must only be called once"), e.g. a
// reply aborted after it had already ended with an error. Every message is
// passed on to the handler that was there before.
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace {

QtMessageHandler previousHandler = nullptr;

void FailOnMisuseWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QStringLiteral("must only be called once")))
        ADD_FAILURE() << "Qt warning: " << message.toStdString();
    if (previousHandler)
        previousHandler(type, context, message);
}

const bool kInstalled = [] {
    previousHandler = qInstallMessageHandler(FailOnMisuseWarning);
    return true;
}();

} // namespace
