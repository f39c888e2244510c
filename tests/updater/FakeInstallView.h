// What the installation shows, recorded: the update window as a fake view,
// and a stand-in main program answering on the main program's channel in
// this process (it closes on request, ignores the request, or stays open).
#pragma once

#include "updater/Installer.h"
#include "updater/UpdaterChannel.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>
#include <QStringList>

class FakeInstallView : public OrvoUpdate::IInstallView {
public:
    struct Row {
        QStringList texts;
        QStringList icons;
        QColor color;
    };
    void SetComponentState(qsizetype row, const QString &text, const QString &icon, const QColor &color) override
    {
        rows[row].texts << text;
        rows[row].icons << icon;
        rows[row].color = color;
    }
    void SetInstallEnabled(bool enabled) override { installEnabled = enabled; }
    void SetBusyCursor(bool on) override { busy = on; }
    void BringToFront() override { ++broughtToFront; }
    void SetInstallRunning(bool running) override { runningChanges << running; }
    bool UnloadAccepted() const override { return unloadAccepted; }
    void Unload() override { ++unloaded; }
    QWidget *Owner() override { return nullptr; }

    QString LastText(qsizetype row) const { return rows.value(row).texts.value(rows.value(row).texts.size() - 1); }
    QString LastIcon(qsizetype row) const { return rows.value(row).icons.value(rows.value(row).icons.size() - 1); }

    QMap<qsizetype, Row> rows;
    bool installEnabled = true;
    bool busy = false;
    int broughtToFront = 0;
    QList<bool> runningChanges;
    bool unloadAccepted = false;
    int unloaded = 0;
};

class StandInMainProgram : public QObject {
public:
    enum Behaviour { ClosesOnRequest, IgnoresRequest, StaysOpen };
    explicit StandInMainProgram(Behaviour behaviour) : behaviour_(behaviour)
    {
        QDir().mkpath(OrvoUpdate::Channel::ChannelFolder());
        QLocalServer::removeServer(OrvoUpdate::Channel::MainProgramSocketPath());
        server_.listen(OrvoUpdate::Channel::MainProgramSocketPath());
        QObject::connect(&server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                    while (socket->canReadLine()) {
                        const QByteArray line = socket->readLine().trimmed();
                        requests << QString::fromLatin1(line);
                        if (line == OrvoUpdate::Channel::kMainRequestRunning)
                            socket->write(QByteArray(OrvoUpdate::Channel::kMainReplyRunning) + '\n');
                        else if (line == OrvoUpdate::Channel::kMainRequestClose && behaviour_ == StaysOpen)
                            socket->write(QByteArray(OrvoUpdate::Channel::kMainReplyKept) + '\n');
                        else if (line == OrvoUpdate::Channel::kMainRequestClose && behaviour_ == ClosesOnRequest) {
                            socket->write(QByteArray(OrvoUpdate::Channel::kMainReplyClosed) + '\n');
                            socket->flush();
                            Quit();
                        }
                    }
                });
                QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    bool Listening() const { return server_.isListening(); }
    // The program ends: its channel goes away.
    void Quit() { server_.close(); }
    QStringList requests;

private:
    Behaviour behaviour_;
    QLocalServer server_;
};
