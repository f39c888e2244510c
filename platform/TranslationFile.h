// Compiled translation tables (the .qm files lrelease writes) read with a
// check first. Qt's translator trusts every offset and length inside a
// table, so a damaged file would make a later lookup read outside it; a
// table is therefore checked to have the shape lrelease gives our tables
// before the translator sees it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>
#include <memory>

namespace platform {

// Larger files are refused without being read; ours are about 100 KB.
constexpr qint64 kMaxTranslationFileSize = 16 * 1024 * 1024;

// True for a table made of the sections lrelease writes for id-based texts
// (the language, the hash table, the messages and the plural rules, each
// once and each inside the file), whose every hash entry points at a
// message record that ends inside the messages with an end mark after a
// bounded number of known fields. Tables naming other tables they depend
// on and tables with a context section are refused: ours have neither.
bool IsSoundTranslationTable(const QByteArray &bytes);

// The table of the file at path, read into memory, checked and loaded into
// a translator that keeps the bytes; nullptr when the file cannot be read,
// is larger than kMaxTranslationFileSize or is not sound. A table compiled
// into the program without compression (a ":/..." path) is checked and used
// where it lies, without a copy: its resource must stay registered as long
// as the translator lives, as one compiled into a library always is.
std::unique_ptr<QTranslator> LoadTranslationFile(const QString &path);

} // namespace platform
