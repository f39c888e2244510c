#include "app/shell/SettingsNotices.h"

#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "app/shell/WriteFailureText.h"

#include <QDir>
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

void NoteSettingsSetAside(const QString &path, const QString &aside)
{
    NoteOnce(QStringLiteral("aside:") + path, GetText(kSetAsideText) + QStringLiteral("\n\n") + QDir::toNativeSeparators(aside));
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

SettingsNoticeBatch::SettingsNoticeBatch() { ++NoticeState().batches; }

SettingsNoticeBatch::~SettingsNoticeBatch()
{
    --NoticeState().batches;
    TellSettingsNotices();
}

void ForgetSettingsNotices()
{
    SettingsNoticeState &n = NoticeState();
    n.pending.clear();
    n.noted.clear();
}

} // namespace Quillmark5
