// Access keys for the captions of a window's tabs.
#pragma once

#include <QChar>
#include <QSet>
#include <QStringList>

class QTabWidget;

namespace Quillmark5 {

// Gives every tab caption without "&" an access key: the first letter of one
// of its words, else any of its letters, that neither another tab nor a
// control of the window uses already (the tab titles stay in view above
// every page, so they must differ from the keys of all pages). Call it once
// the window's controls exist; a caption with no free letter gets none.
// laterCaptions: captions a control takes later (their keys are kept free).
void AddTabMnemonics(QTabWidget *tabs, const QStringList &laterCaptions = {});

// The access key of a caption, lower case; null without one ("&&" is a
// plain ampersand).
QChar CaptionAccessKey(const QString &caption);

// The caption with an access key when it has none: the first letter of one
// of its words, else any of its letters, that is not in used; that letter
// joins used. A caption that has a key keeps it (the key joins used); one
// with no free letter stays as it is. Every "&" of a caption without a key
// is text: "&&" stays, a single "&" is doubled.
QString WithFreeAccessKey(const QString &caption, QSet<QChar> &used);

} // namespace Quillmark5
