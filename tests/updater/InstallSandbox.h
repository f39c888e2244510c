// An update program sandbox (UpdaterSandbox) with an install folder in the
// layout of `cmake --install` (bin/ and lib/), a data folder for the restore
// points, the own executable placed in the install folder's bin/, the
// English text table and a message seam that records every box. Puts the
// run state, the own executable and the status sink back afterwards.
#pragma once

#include "ScriptedUpdaterMessages.h"
#include "UpdaterSandbox.h"
#include "support/RestorePointMaker.h"
#include "updater/InstallTargets.h"
#include "updater/LanguageTable.h"
#include "updater/UpdateComponents.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterState.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

class InstallSandbox {
public:
    explicit InstallSandbox(int32_t answer = OrvoUpdate::kMrOk)
    {
        savedData_ = qgetenv("XDG_DATA_HOME");
        hadData_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", sandbox.Path("data").toUtf8());
        QDir().mkpath(Install("bin"));
        QDir().mkpath(Install("lib"));
        OrvoUpdate::ResetRunState();
        OrvoUpdate::UpdaterSharedState &state = OrvoUpdate::SharedState();
        state.InstallFolder = Install();
        state.AdminRights = true;
        state.MainProgramTitle = QStringLiteral("Quillmark");
        state.MainWindowCaptionPattern = QStringLiteral("Quillmark*");
        state.MainWindowClassPattern = QStringLiteral("QuillmarkMain");
        OrvoUpdate::SetOwnExecutablePath(Install("bin/OrvoUpdate"));
        OrvoUpdate::LoadLanguageTable();
        messages = ScriptedUpdaterMessages::Install(answer);
        OrvoUpdate::SetStatusTextSink([this](const QString &text, const QColor &color) {
            statusTexts << text;
            statusColors << color;
        });
    }
    ~InstallSandbox()
    {
        OrvoUpdate::SetStatusTextSink(nullptr);
        OrvoUpdate::SetOwnExecutablePath(QString());
        OrvoUpdate::ResetRunState();
        if (hadData_)
            qputenv("XDG_DATA_HOME", savedData_);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    InstallSandbox(const InstallSandbox &) = delete;
    InstallSandbox &operator=(const InstallSandbox &) = delete;

    QString Install(const QString &relative = QString()) const
    {
        return relative.isEmpty() ? sandbox.Path("install") : sandbox.Path("install/") + relative;
    }

    static bool WriteFile(const QString &path, const QByteArray &bytes, QFile::Permissions mode = {})
    {
        return OrvoUpdateTest::WriteFile(path, bytes, mode);
    }
    static OrvoUpdate::ComponentRecord Component(const QString &name, const QString &kind, const QString &file,
                                                 bool server = false)
    {
        return OrvoUpdateTest::Component(name, kind, file, server);
    }
    static QByteArray ReadFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every path below the install folder (hidden ones included) with its
    // type, mode and bytes, hashed: equal before and after means untouched.
    QByteArray TreeHash() const
    {
        QStringList lines;
        QDirIterator it(Install(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            QString line = path.mid(Install().size()) + QLatin1Char(' ')
                           + QString::number(int(info.permissions()), 16) + (info.isDir() ? " d" : " f");
            if (info.isFile())
                line += QLatin1Char(' ') + QString::fromLatin1(
                            QCryptographicHash::hash(ReadFile(path), QCryptographicHash::Sha256).toHex());
            lines << line;
        }
        lines.sort();
        return QCryptographicHash::hash(lines.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256);
    }

    UpdaterSandbox sandbox;
    std::shared_ptr<ScriptedUpdaterMessages> messages;
    QStringList statusTexts;
    QList<QColor> statusColors;

private:
    QByteArray savedData_;
    bool hadData_ = false;
};
