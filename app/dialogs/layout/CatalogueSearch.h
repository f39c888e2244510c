// The layout catalogue on disk: a folder tree of ".lpl" layout files, one
// folder per kind of paper (deeper folders allowed), one file per sheet.
// Listing a folder for the tree and searching the whole tree by a part of
// the file names work without a window; the search runs on any thread.
//
// Neither follows a symbolic link, nor lists one: a link to a folder could
// loop, and a link could lead out of the catalogue. Folders whose names
// begin with "." are left out.
#pragma once

#include "platform/VbLike.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

namespace kvLabelPrinter5 {
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// Brand (the name of the folder that holds the file) and model (the file
// name before its last ".") of a catalogue path. False, with both empty,
// when the path has no folder above the file's own, or the name no ".".
bool SplitLayoutPath(const QString &path, QString &brand, QString &model);

// Whether a file name is found by a search text, as the catalogue search
// has always found names: the name, in capitals, must match the pattern
// "*" text "*.LPL" twice, once where only "*" and "?" are wildcards (the
// file listing's pattern) and once with the Like operator's rules, where
// "#" also stands for a digit and brackets for a list. So "#" finds names
// that hold a "#" and a digit, "?" and "*" find every name, "[ab]" finds
// names holding "[ab]". Capitals are taken letter by letter ("ß" stays
// "ß"). An empty text, or a text with an unclosed "[", finds nothing.
class LayoutNameTest {
public:
    explicit LayoutNameTest(const QString &text);
    bool Matches(const QString &fileName) const;

private:
    std::optional<platform::LikePattern> listing_;
    std::optional<platform::LikePattern> name_;
};
bool LayoutNameMatches(const QString &fileName, const QString &text);

// What one catalogue folder holds for the tree: its sub-folders and its
// ".lpl" files (plain names), each in name order (letter case aside,
// numbers by value). A folder that cannot be read holds nothing.
struct CatalogueListing {
    QStringList folders;
    QStringList files;
};
CatalogueListing ListCatalogueFolder(const QString &folder);

// Every ".lpl" file under root, at any depth, whose name the text finds
// (LayoutNameTest): a folder's own files first, in name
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
