#include "app/shell/TabMnemonics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QWidget>

namespace Quillmark5 {

namespace {

QString CaptionOf(const QWidget *w)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->buddy() ? label->text() : QString();
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return group->title();
    return QString();
}

} // namespace

QChar CaptionAccessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;
    }
    return QChar();
}

QString WithFreeAccessKey(const QString &caption, QSet<QChar> &used)
{
    if (const QChar key = CaptionAccessKey(caption); !key.isNull()) {
        used.insert(key);
        return caption;
    }
    // Without a key every "&" is text: a doubled one already shows as one,
    // a single one (at the end) is doubled to show.
    QString plain;
    plain.reserve(caption.size() + 2);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        plain += caption[i];
        if (caption[i] != u'&')
            continue;
        if (i + 1 < caption.size() && caption[i + 1] == u'&')
            ++i;
        plain += u'&';
    }
    qsizetype at = -1;
    for (int pass = 0; pass < 2 && at < 0; ++pass) {
        for (qsizetype c = 0; c < plain.size(); ++c) {
            const bool wordStart = c == 0 || !plain[c - 1].isLetterOrNumber();
            if (plain[c].isLetterOrNumber() && (pass == 1 || wordStart) && !used.contains(plain[c].toLower())) {
                at = c;
                break;
            }
        }
    }
    if (at < 0)
        return plain;
    used.insert(plain[at].toLower());
    return plain.left(at) + u'&' + plain.mid(at);
}

void AddTabMnemonics(QTabWidget *tabs, const QStringList &laterCaptions)
{
    if (!tabs)
        return;
    QSet<QChar> used;
    const QWidget *scope = tabs->window();
    for (const QWidget *w : scope->findChildren<QWidget *>())
        if (const QChar key = CaptionAccessKey(CaptionOf(w)); !key.isNull())
            used.insert(key);
    for (const QString &caption : laterCaptions)
        if (const QChar key = CaptionAccessKey(caption); !key.isNull())
            used.insert(key);
    for (int i = 0; i < tabs->count(); ++i)
        if (const QChar key = CaptionAccessKey(tabs->tabText(i)); !key.isNull())
            used.insert(key);
    for (int i = 0; i < tabs->count(); ++i) {
        const QString caption = tabs->tabText(i);
        if (!caption.contains(u'&'))
            tabs->setTabText(i, WithFreeAccessKey(caption, used));
    }
}

} // namespace Quillmark5
