// The layout catalogue on disk: a folder tree of ".lpl" layout files, one
// folder per kind of paper (deeper folders allowed), one file per sheet.
// Listing a folder for the tree and searching the whole tree by a part of
// the file names work without a window; the search runs on any thread.
//
// Neither follows a symbolic link, nor lists one: a link to a folder could
// loop, and a link could lead out of the catalogue. Folders whose names
// begin with "." are left out.
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace kvLabelPrinter5 {
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// Brand (the name of the folder that holds the file) and model (the file
// name before its last ".") of a catalogue path. False, with both empty,
// when the path has no folder above the file's own, or the name no ".".
bool SplitLayoutPath(const QString &path, QString &brand, QString &model);

// True when the file name ends in ".lpl" (any letter case) and the part
// before it holds text, compared as plain characters in any letter case:
// no character of text is a wildcard.
bool LayoutNameMatches(const QString &fileName, const QString &text);

// What one catalogue folder holds for the tree: its sub-folders and its
// ".lpl" files (plain names), each in name order (letter case aside,
// numbers by value). A folder that cannot be read holds nothing.
struct CatalogueListing {
    QStringList folders;
    QStringList files;
};
CatalogueListing ListCatalogueFolder(const QString &folder);

// Every ".lpl" file under root, at any depth, whose name before ".lpl"
// holds text (LayoutNameMatches): a folder's own files first, in name
// order, then each sub-folder's, depth first, in name order. The search
// ends early, keeping what it found, once stop is set (checked after every
// folder entry); afterEntry, when set, runs after every entry. An empty
// text or a missing root finds nothing.
QStringList FindLayoutFiles(const QString &root, const QString &text, const std::atomic<bool> &stop,
                            const std::function<void()> &afterEntry = {});

// True when path names an existing regular file (no link) whose label-file
// flags, as the control reads them, hold the layout flag. A file the
// engine refuses (another program's label file) is no layout either.
bool IsLayoutFile(const kvLabelPrinter5::LabelPrinter &control, const QString &path);

} // namespace Quillmark5
