#include "app/shell/TabMnemonics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QWidget>

namespace Quillmark5 {

namespace {

// The access key of a caption, lower case; null without one ("&&" is a
// plain ampersand).
QChar AccessKey(const QString &caption)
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

void AddTabMnemonics(QTabWidget *tabs, const QStringList &laterCaptions)
{
    if (!tabs)
        return;
    QSet<QChar> used;
    const QWidget *scope = tabs->window();
    for (const QWidget *w : scope->findChildren<QWidget *>())
        if (const QChar key = AccessKey(CaptionOf(w)); !key.isNull())
            used.insert(key);
    for (const QString &caption : laterCaptions)
        if (const QChar key = AccessKey(caption); !key.isNull())
            used.insert(key);
    for (int i = 0; i < tabs->count(); ++i)
        if (const QChar key = AccessKey(tabs->tabText(i)); !key.isNull())
            used.insert(key);
    for (int i = 0; i < tabs->count(); ++i) {
        const QString caption = tabs->tabText(i);
        if (caption.contains(u'&'))
            continue;
        qsizetype at = -1;
        for (int pass = 0; pass < 2 && at < 0; ++pass) {
            for (qsizetype c = 0; c < caption.size(); ++c) {
                const bool wordStart = c == 0 || !caption[c - 1].isLetterOrNumber();
                if (caption[c].isLetterOrNumber() && (pass == 1 || wordStart) && !used.contains(caption[c].toLower())) {
                    at = c;
                    break;
                }
            }
        }
        if (at < 0)
            continue;
        used.insert(caption[at].toLower());
        tabs->setTabText(i, caption.left(at) + u'&' + caption.mid(at));
    }
}

} // namespace Quillmark5
