#include "app/shell/SettingsNotices.h"

#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "app/shell/WriteFailureText.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QSet>
#include <QStringList>

namespace Quillmark5 {

namespace {

// text-ids: 120901 120902
constexpr int32_t kNotKeptText = 120901;
constexpr int32_t kSetAsideText = 120902;

struct SettingsNoticeState {
    QStringList pending;  // texts not told yet
    QSet<QString> noted;  // "kind:file" told or waiting
    int batches = 0;
    bool telling = false;
    bool toldLater = false; // a tell is waiting in the event loop
};

SettingsNoticeState &NoticeState()
{
    static SettingsNoticeState notices;
    return notices;
}

void NoteOnce(const QString &key, const QString &text)
{
    SettingsNoticeState &n = NoticeState();
    if (n.noted.contains(key))
        return;
    n.noted.insert(key);
    n.pending << text;
}

} // namespace

void NoteSettingsNotKept(const platform::WriteFailure &failure)
{
    NoteOnce(QStringLiteral("kept:") + failure.path, GetText(kNotKeptText) + QStringLiteral("\n\n") + WriteFailureDetails(failure));
}

void NoteSettingsSetAside(const QString &, const QString &aside)
{
    NoteOnce(QStringLiteral("aside:") + aside, GetText(kSetAsideText) + QStringLiteral("\n\n") + QDir::toNativeSeparators(aside));
}

void TellSettingsNotices()
{
    SettingsNoticeState &n = NoticeState();
    // A notice noted while one is shown (the box runs events) waits for
    // the loop below.
    if (n.batches > 0 || n.telling)
        return;
    n.telling = true;
    while (!n.pending.isEmpty()) {
        const QString text = n.pending.join(QStringLiteral("\n\n"));
        n.pending.clear();
        ShowMessage(text, MbOk | MbIconExclamation);
    }
    n.telling = false;
}

void TellSettingsNoticesLater()
{
    SettingsNoticeState &n = NoticeState();
    if (n.pending.isEmpty() || n.batches > 0)
        return;
    // A seam without windows (print mode's lines) tells at once.
    if (!CurrentMessageSeam().OpensWindows()) {
        TellSettingsNotices();
        return;
    }
    // No window can open without the widgets' application object: the
    // notices wait for the next TellSettingsNotices.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || !app->inherits("QApplication"))
        return;
    if (n.toldLater)
        return;
    n.toldLater = true;
    QMetaObject::invokeMethod(
        app,
        [] {
            NoticeState().toldLater = false;
            TellSettingsNotices();
        },
        Qt::QueuedConnection);
}

SettingsNoticeBatch::SettingsNoticeBatch() { ++NoticeState().batches; }

SettingsNoticeBatch::~SettingsNoticeBatch()
{
    if (NoticeState().batches == 1)
        WriteBatchedSettings();
    --NoticeState().batches;
    TellSettingsNotices();
}

bool SettingsBatchOpen() { return NoticeState().batches > 0; }

void ForgetSettingsNotices()
{
    SettingsNoticeState &n = NoticeState();
    n.pending.clear();
    n.noted.clear();
    n.toldLater = false;
}

} // namespace Quillmark5
